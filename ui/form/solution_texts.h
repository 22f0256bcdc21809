// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the window "Решение" that a user reads or hears, in UTF-8.

#include "calc/cylinder.h"

namespace velmira {

inline constexpr char kSolutionTitle[] = "Решение";
inline constexpr char kSolutionTextName[] = "Решение стъпка по стъпка";
inline constexpr char kSolutionClose[] = "Затвори";

// The heading of a worked solution: the variant's caption, then these.
inline constexpr char kGivenAre[] = ": дадени са ";
inline constexpr char kSoughtAre[] = ", търсят се ";
inline constexpr char kAnd[] = " и ";

// Each computed quantity is headed by its name.
inline constexpr const char* kQuantityTitles[kQuantityCount] = {
    "Радиус на основата R", "Височина H", "Околна повърхнина S", "Обем V"};
// How the solver's values are written: the symbols of the formulas.
inline constexpr char kPiSymbol[] = "π";
inline constexpr char kTwoPiSymbol[] = "2π";
inline constexpr char kTimes[] = " · ";
inline constexpr char kPlus[] = " + ";
inline constexpr char kDividedBy[] = " ÷ ";
inline constexpr char kRoot[] = "√";
inline constexpr char kEquals[] = " = ";
inline constexpr char kAbout[] = " ≈ ";
inline constexpr char kTimesTenTo[] = " · 10";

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

// The drawing and its two formulas.
inline constexpr char kDrawingName[] = "Чертеж на прав кръгов цилиндър";
inline constexpr char kDrawingDescription[] =
    "Прав кръгов цилиндър: радиусът на основата R, височината H, оцветената околна "
    "повърхнина S и обемът V, който цилиндърът заема.";
inline constexpr const char* kDrawingLegend[kQuantityCount] = {
    "R – радиус на основата", "H – височина", "S – околна повърхнина", "V – обем"};
inline constexpr char kLateralFormula[] = "S = 2πRH";
inline constexpr char kVolumeFormula[] = "V = πR²H";

}  // namespace velmira
