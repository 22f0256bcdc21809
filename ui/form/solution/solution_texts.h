// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the window "Решение" that a user reads or hears, in UTF-8.

#include <string_view>

#include "calc/cylinder.h"
#include "calc/variants.h"
#include "ui/form/length_unit.h"
#include "ui/form/texts.h"

namespace velmira {

inline constexpr char kSolutionTitle[] = "Решение";
inline constexpr char kSolutionClose[] = "Затвори";
inline constexpr char kCopySolution[] = "Копирай решението";
inline constexpr char kPrintSolution[] = "Печат…";
// The printout's first line, for the pupil to fill in by hand.
inline constexpr char kPupilLine[] =
    "Име: ……………………………………………………\u00A0\u00A0\u00A0\u00A0Клас: …………\u00A0\u00A0\u00A0\u00A0№ ……";
inline constexpr char kNoPrinting[] =
    "Печатът не е достъпен: липсва модулът на програмата за печат. Преинсталирайте програмата.";
// Where the printer or the PDF file did not take the solution: %1 is the
// file, %2 one of the reasons below.
inline constexpr char kPrintFailed[] = "Решението не беше отпечатано.";
inline constexpr char kPdfNotWritten[] = "Решението не беше записано във файла „%1“: %2";
inline constexpr char kPdfNoFolder[] = "папката не съществува.";
inline constexpr char kPdfNoPermission[] = "няма право за запис.";
inline constexpr char kPdfDiskFull[] = "няма място на диска.";
// Any other fault of the write; %1 is the system's own words for it.
inline constexpr char kPdfWriteFailed[] = "записът не завърши (%1).";
inline constexpr char kUnitChoice[] = "Мерна единица:";
inline constexpr char kNoUnit[] = "без";
inline constexpr char kProgramSteps[] = "Как смята програмата";
// What a screen reader says of that section's state.
inline constexpr char kSectionClosed[] = "затворен раздел, Enter го отваря";
inline constexpr char kSectionOpen[] = "отворен раздел, Enter го затваря";

// The solution as a pupil writes it in the notebook.
inline constexpr char kGivenLine[] = "Дадено: ";
inline constexpr char kSoughtLine[] = "Търси се: ";
inline constexpr char kListSeparator[] = ", ";
// Between givens, whose numbers have decimal commas: "H = 12,5; V = 1570".
inline constexpr char kGivenSeparator[] = "; ";
inline constexpr char kSolutionHeading[] = "Решение:";
inline constexpr char kAnswerHeading[] = "Отговор:";
// An area and a volume where no unit is chosen.
inline constexpr char kSquareUnits[] = "кв. ед.";
inline constexpr char kCubicUnits[] = "куб. ед.";
// "С π ≈ 3,14:", the number in the user's format; where that working comes
// first, the one with π follows under kWithExactPi.
inline constexpr char kWithPi314Start[] = "С π ≈ ";
inline constexpr char kWithPi314End[] = ":";
inline constexpr char kWithExactPi[] = "С точната стойност на π:";
// The answer of the working that comes second: "Отговор с π ≈ 3,14:".
inline constexpr char kAnswerWithPi314Start[] = "Отговор с π ≈ ";
inline constexpr char kAnswerWithExactPi[] = "Отговор с точната стойност на π:";

// A solution's symbols as a screen reader says them. Longest symbols first
// where one begins another. The quantities' letters are said by their own
// table.
inline constexpr char kSpokenDividedBy[] = "делено на";
struct SpokenSymbol {
  std::string_view symbol;
  const char* spoken;
  bool factor;  // a letter or a closing bracket: next to another, they multiply
};
inline constexpr SpokenSymbol kSpokenSymbols[] = {
    {"π", "пи", true},
    {"√", "корен квадратен от", false},
    {"∛", "корен кубичен от", false},
    {"²", "на квадрат", true},
    {"³", "на куб", true},
    {"(", "отваря скоба", false},
    {")", "затваря скоба", true},
    {"≈", "приблизително равно на", false},
    {"=", "равно на", false},
    {"·", "по", false},
    {":", kSpokenDividedBy, false},
    {"/", kSpokenDividedBy, false},
    {"÷", kSpokenDividedBy, false},
    {"+", "плюс", false},
    {"-", "минус", false},
    {"\u2212", "минус", false},
    {"⁻", "на степен минус", false},
};
// Between two factors written side by side (πR²H), and before an exponent.
inline constexpr char kSpokenTimes[] = "по";
inline constexpr char kSpokenPower[] = "на степен";
inline constexpr char kSpokenTenToThe[] = "10 на степен";
// After a letter that opens a clause: "радиусът R е 1 сантиметър", "… е
// равен на 2 по пи"; with TaskQuantityTexts::equalTo between.
inline constexpr char kSpokenIs[] = "е";
inline constexpr char kSpokenIsAbout[] = "е приблизително";
inline constexpr char kSpokenEqualTo[] = "на";
// The same relations later in a chain, after a pause.
inline constexpr char kSpokenThenEquals[] = "равно на";
inline constexpr char kSpokenThenAbout[] = "приблизително равно на";
// A unit after 1, and after any other number.
struct SpokenUnit {
  LengthUnit unit;
  const char* one;
  const char* many;
};
inline constexpr SpokenUnit kSpokenUnits[] = {
    {LengthUnit::Millimetre, "милиметър", "милиметра"},
    {LengthUnit::Centimetre, "сантиметър", "сантиметра"},
    {LengthUnit::Decimetre, "дециметър", "дециметра"},
    {LengthUnit::Metre, "метър", "метра"},
};
// The litre and the millilitre, by the cube they are.
inline constexpr SpokenUnit kSpokenVolumeUnits[] = {
    {LengthUnit::Centimetre, "милилитър", "милилитра"},
    {LengthUnit::Decimetre, "литър", "литра"},
};
inline constexpr SpokenUnit kSpokenSquare = {LengthUnit::None, "квадратен ", "квадратни "};
inline constexpr SpokenUnit kSpokenCubic = {LengthUnit::None, "кубичен ", "кубични "};
// kSquareUnits and kCubicUnits said.
inline constexpr SpokenUnit kSpokenSquareUnits = {LengthUnit::None, "квадратна единица",
                                                  "квадратни единици"};
inline constexpr SpokenUnit kSpokenCubicUnits = {LengthUnit::None, "кубична единица",
                                                 "кубични единици"};

// Where the givens make no cylinder, instead of a solution (with
// QuantityTexts::mustBePositive).
inline constexpr char kNoCylinder[] = "С тези данни няма цилиндър.";
inline constexpr char kTooLarge[] =
    "Дадените са твърде големи: резултатът излиза извън числата, с които програмата смята.";
inline constexpr char kTooSmall[] = "Дадените са твърде малки: междинен резултат става нула.";
// Where the givens are so small that a product or a quotient of the formula
// for %1 falls below the numbers the program computes with.
inline constexpr char kTooSmallProduct[] =
    "Дадените са твърде малки: при изчисляването на %1 произведение на две числа излиза "
    "по-малко от най-малкото число, с което програмата смята, и се закръгля до нула.";
inline constexpr char kTooSmallQuotient[] =
    "Дадените са твърде малки: при изчисляването на %1 частно на две числа излиза по-малко "
    "от най-малкото число, с което програмата смята, и се закръгля до нула.";
// After either, where that zero is then a divisor.
inline constexpr char kTooSmallDivisor[] = " Затова после се получава деление на нула.";

// The heading of a worked solution: the variant's caption, then these.
inline constexpr char kGivenAre[] = ": дадени са ";
inline constexpr char kSoughtAre[] = ", търсят се ";
inline constexpr char kAnd[] = " и ";

// How the solver's values are written: the symbols of the formulas.
inline constexpr char kPiSymbol[] = "π";
inline constexpr char kFractionBar[] = "/";
inline constexpr char kTwoPiSymbol[] = "2π";
inline constexpr char kTimes[] = " · ";
inline constexpr char kPlus[] = " + ";
inline constexpr char kDividedBy[] = " ÷ ";
inline constexpr char kRoot[] = "√";
inline constexpr char kEquals[] = " = ";
inline constexpr char kAbout[] = " ≈ ";

inline constexpr char kPiNoteStart[] = "Програмата смята с π = ";
inline constexpr char kPiNoteMiddle[] = " и 2π = ";
inline constexpr char kPiNoteEnd[] = ".";
inline constexpr char kRoundingNote[] =
    "Всяко междинно число е точно такова, каквото го смята програмата, с толкова цифри, "
    "колкото са нужни, за да се получи отново същото число. "
    "В таблицата резултатите са закръглени до три цифри след десетичния разделител.";

// Shown before any calculation, and after a fault, a clear or a new variant.
inline constexpr char kNoSolutionHeading[] = "Още няма изчисление, което да се покаже.";
inline constexpr const char* kNoSolutionLines[] = {
    "Изберете вариант, въведете двете дадени стойности в реда му и натиснете „Изчисли“.",
    "Ако изчислението завърши с грешка, поправете стойностите и изчислете отново.",
    "След успешно изчисление тук се появява решението стъпка по стъпка.",
};

// The drawing and its two formulas; its legend is the quantities'. Its name
// and description are also a line of the solution, for the arrow keys, so
// they are sentences with no sign a voice reads aloud.
inline constexpr char kDrawingName[] = "Чертеж на прав кръгов цилиндър";
inline constexpr char kDrawingDescription[] =
    "Показани са радиусът на основата R, височината H, оцветената околна "
    "повърхнина S и обемът V, който цилиндърът заема.";
// "Чертеж на прав кръгов цилиндър. Показани са …"
inline constexpr char kDrawingLine[] = "%1. %2";
inline constexpr char kLateralFormula[] = "S = 2πRH";
inline constexpr char kVolumeFormula[] = "V = πR²H";

}  // namespace velmira
