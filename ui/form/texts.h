// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the main window that a user reads or hears, in UTF-8:
// captions, the description, accessible names and the fault messages; those
// of a quantity or a formula are in their tables, which it brings along.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/cylinder.h"
#include "calc/fault.h"
#include "calc/number_text.h"
#include "ui/form/controls.h"
#include "ui/form/formula_texts.h"
#include "ui/form/grid.h"
#include "ui/form/quantity_texts.h"

namespace velmira {

inline constexpr char kTitle[] = "Геометрия - прав, кръгов цилиндър";

// The title, then the four column heads.
inline constexpr std::array<const char*, kLabelCount> kLabelCaptions = {
    "Велмира", kQuantities[0].caption, kQuantities[1].caption, kQuantities[2].caption,
    kQuantities[3].caption};
inline constexpr const char* kOptionCaptions[kVariantCount] = {
    "Вариант 1", "Вариант 2", "Вариант 3", "Вариант 4", "Вариант 5", "Вариант 6"};
inline constexpr const char* kCommandCaptions[kCommandCount] = {"Изчисли", "Изчисти"};

// The language of every text a user hears, for a screen reader's voice.
inline constexpr char kTextLanguage[] = "bg";

// A quantity as a screen reader says it: "околна повърхнина S". It names
// a column's head, which shows only the letter ("Sок").
std::string QuantityName(Quantity q);
// What a screen reader calls a value cell: "Вариант 2, радиус R".
std::string CellName(int cell);
// What it calls a cell that is empty and takes no typing, while it has no
// focus: a review of the screen reads an empty cell by its name, and a row
// of them would be twenty words of names.
inline constexpr char kEmptyLockedCellName[] = "празно";
// An option's description, before any results: which two quantities the
// variant is given, "Вариант 3, дадени са височината H и обемът V".
std::string OptionGivens(VariantIndex v);
// Joins the givens and the results of the last calculation in the
// selected option's description.
inline constexpr char kGivensThenResults[] = "%1. %2";

// Said once after "Изчисли", and kept as the selected option's description:
// the row's four values as the cells show them, in the numbers of speech.
inline constexpr char kResultsAnnouncement[] =
    "Радиус %1, височина %2, околна повърхнина %3, обем %4.";
std::string ResultsAnnouncement(const CylinderValues& results);
// Ends what is said after "Изчисли": where to hear how it was solved.
inline constexpr char kSolutionHint[] = "Решението се отваря с F1.";
// Said after "Изчисти".
inline constexpr char kTableCleared[] = "Таблицата е изчистена";
// Said when "Копирай решението" has put the solution on the clipboard.
inline constexpr char kCopied[] = "Копирано";

inline constexpr char kDescriptionName[] = "Описание на задачата";
// Each line ends in a line break in the box; the blanks at the ends of lines
// 3 and 8 and the double blank in line 10 are part of the text.
inline constexpr const char* kDescriptionLines[] = {
    "Да се реализира проект представящ междупредметни връзки между Геометрия и Информатика.",
    "Тема на проекта: Велмира.",
    "Чрез проекта да се изчислява прав кръгов цилиндър по зададени два параметъра от набора: ",
    " - радиус на основата R;",
    " - височина на цилиндъра H;",
    " - околна повърхнина S;",
    " - обем на цилиндър V.",
    "Съобразно избраната начална комбинация от параметри на потребителя да се "
    "разрешава/забранява въвеждането на другите два параметъра. ",
    "Да се използват радиобутони за определяне на желаната комбинация от параметри и да се "
    "извеждат изчислените другите два параметъра на правия цилиндър.",
    "Прочетете допълнителен материал за прав кръгов цилиндър и връзката между параметри като: "
    "радиус на основата, височина, повърхнина  и обем.",
};

// What a result cell computes, for its tooltip; null for a given cell.
const char* ResultFormula(int cell);
// The same in words, for its accessible description; null for a given cell.
const char* ResultFormulaWords(int cell);

// A given cell's tooltip, and the end of a note on a given that holds no
// number: %1 is how a number is typed, "2,5 или 2.5".
inline constexpr char kTypeANumber[] = "Въведете число, например %1.";

// A text of this file with the arguments in place of %1, %2, ...
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The notes by a row about a given: %1 is the quantity's letter.
inline constexpr char kNoteEmpty[] = "%1 е празно и се чете като 0.";
// %2 is the text.
inline constexpr char kNoteNoNumber[] = "%1: „%2“ не е число и се чете като 0.";
// %2 is the number read, %3 the text left unread.
inline constexpr char kNoteUnread[] = "%1: прочетено е %2, а „%3“ не е част от числото.";
// Read by the grammar where the regional format would give another number:
// %2 the text, %3 the value read, %4 the other value as it is typed.
inline constexpr char kNoteOtherReading[] =
    "%1: „%2“ се чете като %3, защото точката е десетичен разделител. За %4 въведете %4.";
// A given written as the book writes it: %2 as read ("70π"), %3 " = " or
// " ≈ ", %4 its value as the grid shows it.
inline constexpr char kNoteBookNumber[] = "%1: прочетено е %2%3%4.";
// The unit of every value in the row: %2 its symbol.
inline constexpr char kNoteRowUnit[] = "%1: мерната единица на реда е%2.";
// A given brought to the row's unit: %2 as typed and converted ("20 cm = 2
// dm"), %3 the unit.
inline constexpr char kNoteConverted[] = "%1: %2; мерната единица на реда е%3.";
// %2 the unit as typed, %3 what it measures, %4 what the quantity needs.
inline constexpr char kNoteWrongUnit[] =
    "%1: „%2“ е мерна единица за %3, а не за %4, и е оставена настрана; числото е взето без нея.";
// What a unit to the power 1, 2 and 3 measures.
inline constexpr const char* kUnitKinds[] = {"дължина", "лице", "обем"};
// %2 is the quantity's name with its article (QuantityTexts::articled).
inline constexpr char kNoteNegative[] = "%1 е отрицателно, а %2 трябва да е положително число.";
// A text with direction controls, which show it otherwise than it reads
// ("\u202E5.2" shows as "2.5"), is not read; before kTypeANumber.
inline constexpr char kNoteDirection[] =
    "%1: текстът съдържа знаци, които обръщат посоката на писане, и се вижда различно от "
    "това, което би се прочело, затова се чете като 0.";
// Blanks that group no thousands, dropped: %2 is the number read.
inline constexpr char kNoteBlanks[] =
    "%1: интервалите в числото не разделят хилядите и са пропуснати; прочетено е %2.";
inline constexpr char kNoteUnderflow[] =
    "%1: числото е по-близо до нула от най-малкото число, с което програмата смята, и се "
    "чете като 0.";
inline constexpr char kNoteCut[] =
    "%1: поставеният текст е по-дълъг, отколкото клетката побира, и краят му е отрязан.";
// On a cell whose written value has more digits than a number of the program
// holds (std::numeric_limits<double>::max_digits10).
inline constexpr char kNoteNotSignificant[] =
    "%1: цифрите след седемнадесетата не са значещи: програмата пази до 17 значещи цифри от "
    "всяко число.";
// Joins the two ways to type a decimal under a regional decimal comma.
inline constexpr char kTypingOr[] = " или ";

// The fault report's box; its texts are FaultMessageFor's.
inline constexpr char kFaultTitle[] = "Грешка при изчислението";
inline constexpr char kFaultButton[] = "Добре";
// Where the given the fault is about was read as 0 for want of a number, it
// is named first, in the same sentence: %1 its letter, %2 the fault's text
// from its second letter on, after the first in small.
inline constexpr char kFaultFromEmpty[] = "%1 е празно, затова %2";
// %2 the text, %3 the fault's.
inline constexpr char kFaultFromNoNumber[] = "%1 съдържа „%2“, което не е число, затова %3";

// The fault report: one sentence, the cause first where it is a given; the
// explanation only on request; what a screen reader says of the sentence.
struct FaultReport {
  std::string text;
  std::string details;
  std::string spoken;
};
// `cellText` is what the fault's cell holds, `format` the regional one.
FaultReport FaultReportFor(CalculationFault fault, VariantIndex variant, int cell,
                           std::string_view cellText, const NumberFormat& format);

// The right-click menu of the value cells; the edit actions of given cells
// come from Qt's own texts, translated in app/translations/qt_bg.ts.
inline constexpr char kMenuCopy[] = "Копирай";
inline constexpr char kMenuCopyRow[] = "Копирай реда";
inline constexpr char kMenuShowSolution[] = "Покажи решението";

}  // namespace velmira
