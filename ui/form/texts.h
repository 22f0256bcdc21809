// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the main window that a user reads or hears, in UTF-8:
// captions, the description, accessible names and the fault messages.

#include "calc/cylinder.h"
#include "calc/fault.h"
#include "ui/form/controls.h"
#include "ui/form/grid.h"

namespace velmira {

inline constexpr char kTitle[] = "Геометрия - прав, кръгов цилиндър";

inline constexpr const char* kLabelCaptions[kLabelCount] = {"Велмира", "R", "H", "Sок", "V"};
inline constexpr const char* kOptionCaptions[kVariantCount] = {
    "Вариант 1", "Вариант 2", "Вариант 3", "Вариант 4", "Вариант 5", "Вариант 6"};
inline constexpr const char* kCommandCaptions[kCommandCount] = {"Изчисли", "Изчисти"};

// Screen readers say a cell's quantity with a plain S, not the label's "Sок".
inline constexpr const char* kQuantityNames[kQuantityCount] = {"R", "H", "S", "V"};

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

// A formula as the window writes it.
const char* FormulaText(Formula formula);
// What a result cell computes, for its accessible description and tooltip;
// null for a given cell.
const char* ResultFormula(int cell);

// Given cells say how typed numbers are read; a given read only up to a
// comma gets a note: %1 is what was read, as "R = 2", or both joined by " и ".
inline constexpr char kDecimalPeriodRule[] =
    "Десетичният разделител при въвеждане е точка, например 2.5.";
inline constexpr char kDecimalCommaRead[] = "Прочетено е %1: запетаята слага край на числото.";
inline constexpr char kDecimalCommaReadBoth[] = "Прочетени са %1: запетаята слага край на числата.";
inline constexpr char kReadValue[] = "%1 = %2";
inline constexpr char kReadValueSeparator[] = " и ";

// The fault report, in words a pupil understands, with what to check.
inline constexpr char kFaultTitle[] = "Грешка при изчислението";
inline constexpr char kFaultButton[] = "Добре";

struct FaultMessage {
  const char* text;
  const char* hint;
};
// The hint depends on the variant: it says which step of that variant's
// formulas can fail so and what in its givens makes it fail, true for every
// input that leads there.
FaultMessage FaultMessageFor(CalculationFault fault, VariantIndex variant);

// The right-click menu of the value cells; the edit actions of given cells
// come from Qt's own texts, translated in app/translations/qt_bg.ts.
inline constexpr char kMenuCopy[] = "Копирай";
inline constexpr char kMenuCopyRow[] = "Копирай реда";
inline constexpr char kMenuShowSolution[] = "Покажи решението";

}  // namespace velmira
