// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the window "Задача с цилиндър" that a user reads or hears,
// in UTF-8; those of a quantity are in its row (task_quantity_texts.h), a
// relation's faults and the reasons for no cylinder in task_texts.h.

#include <array>

#include "ui/form/solution/solution_texts.h"
#include "ui/form/task/task_view.h"

namespace velmira {

inline constexpr char kTaskTitle[] = "Задача с цилиндър";
inline constexpr char kTaskIntro[] =
    "Въведете данните на задачата така, както са дадени в учебника: две величини или една "
    "величина и връзка. Отбележете „търси се“ до величините, които задачата пита; без отметка "
    "се изчисляват всички.";
inline constexpr char kSoughtCaption[] = "търси се";
// A sought mark's accessible name: %1 the field's.
inline constexpr char kSoughtName[] = "търси се %1";
inline constexpr char kRelationCaption[] = "връзка";
inline constexpr char kRelationHint[] = "например H = 2R, H = d + 15, R : H = 2 : 5";
inline constexpr std::array<const char*, kTaskCheckCount> kTaskCheckCaptions = {
    "осното сечение е квадрат",
    "развивката на околната повърхнина е квадрат",
};
inline constexpr char kTaskCalculate[] = "Изчисли";
inline constexpr char kTaskClear[] = "Изчисти";
inline constexpr char kTaskClose[] = "Затвори";
inline constexpr char kTaskSolutionName[] = "Решение на задачата";
// The cells' menu, and the key that opens the window from the others.
inline constexpr char kMenuOtherTask[] = "Друга задача…";

// Fewer or more than two facts.
inline constexpr char kNoFacts[] =
    "Няма данни. Въведете две величини или една величина и връзка и натиснете „Изчисли“.";
inline constexpr char kOneFact[] =
    "Дадена е само една величина или връзка. Цилиндърът се определя от две: две величини или "
    "една величина и връзка.";
// %1 how many.
inline constexpr char kTooManyFacts[] =
    "Дадени са %1 данни, а цилиндърът се определя от две. Оставете две: две величини или една "
    "величина и връзка.";
inline constexpr char kDependentFacts[] =
    "Двете данни казват едно и също и не определят цилиндъра: всяка от тях следва от другата. "
    "Заменете едната с величина или връзка, която не следва от другата.";
// Two cylinders: the fields show the first.
inline constexpr char kTwoCylinders[] =
    "На данните отговарят два цилиндъра. В полетата е първият; вторият: %1.";
inline constexpr char kFirstCylinder[] = "Първи цилиндър";
inline constexpr char kSecondCylinder[] = "Втори цилиндър";
// A relation refused: %1 why.
inline constexpr char kRelationUnread[] = "Връзката не може да се прочете: %1";
// A given that reads as no number the calculation takes: %1 the letter.
inline constexpr char kGivenDividesByZero[] = "%1: в дадената се дели на нула.";
inline constexpr char kGivenTooLarge[] = "%1: дадената е твърде голяма за пресмятането.";
// A given brought to the task's unit: %2 as typed and converted, %3 the unit.
inline constexpr char kNoteTaskUnit[] = "%1: %2; мерната единица на задачата е%3.";

// A value as the results say it: %1 the name and the letter, %2 the value.
inline constexpr char kSaidValue[] = "%1 %2";
inline constexpr char kSaidSeparator[] = "; ";

// The line shown in place of a solution.
inline constexpr char kTaskNoSolution[] =
    "Въведете данните на задачата и натиснете „Изчисли“; тук ще се появи решението.";

// The drawing, in words: %1 the marked quantities, by name and letter.
inline constexpr char kTaskDrawingName[] = "Чертеж на цилиндъра от задачата";
inline constexpr char kTaskDrawingBare[] = "Прав кръгов цилиндър; още няма дадени величини.";
inline constexpr char kTaskDrawingMarked[] = "Прав кръгов цилиндър; отбелязани са дадените: %1.";
inline constexpr char kTaskDrawingDevelopment[] =
    "До него е развивката на околната повърхнина: правоъгълник със страни обиколката на "
    "основата C и височината H, между двете основи.";
inline constexpr char kTaskDrawingAxialSection[] =
    "До него е осното сечение: правоъгълник със страни диаметъра 2R и височината H, с "
    "диагонала голямо D.";

}  // namespace velmira
