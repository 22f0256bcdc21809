// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/task/task_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/answer_lines.h"
#include "tests/support/row_name.h"
#include "tests/support/task_memory_view.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/task/task_form_texts.h"
#include "ui/form/task/task_quantity_texts.h"
#include "ui/form/task/task_texts.h"

namespace velmira {
namespace {

using Q = TaskQuantity;

// Bulgarian settings: a decimal comma, thousands apart with a space.
NumberFormat Bulgarian() { return {",", " ", {3}, true, NegativePattern::LeadingMinus}; }

// These tests act as the user: they fill the fields, relation, checks and sought marks of an
// in-memory view, call Calculate, then read back what the form wrote. GoogleTest builds a new
// fixture for each test, so nothing one test writes into the view reaches another.
class TaskFormTest : public ::testing::Test {
 protected:
  // The expected texts depend on this format: 1570,796 is matched with its thousands apart and a
  // decimal comma, so a change to Bulgarian() changes the expected strings too.
  TaskFormTest() : form(view, Bulgarian()) {}

  // As the window calls it where the exact answers' module is found.
  void Calculate(ExactEvaluator exact = &EvaluateExact) { form.Calculate(exact); }

  // A plain byte search: case counts, and an empty `part` is found in every text, so an empty
  // expectation would prove nothing.
  bool Contains(const std::string& text, const std::string& part) const {
    return text.find(part) != std::string::npos;
  }
  // Each line gets its own newline, so a test can ask for the end of a line by searching for a
  // text with "\n" after it. Failed checks print the whole solution from here.
  std::string Lines() const {
    std::string all;
    for (const SolutionLine& line : view.report.lines) all += PlainText(line) + "\n";
    return all;
  }

  // Must stay declared before `form`: members are built in this order, and the form's constructor
  // takes the view.
  TaskMemoryView view;
  TaskForm form;
};

using test::AnswerLines;

// A task as the book gives it, and what the fields then show.
struct BookTask {
  // Gives the test its name through test::RowName, and is what PrintTo writes. GoogleTest refuses
  // two tests of the same name in one suite, so the tags must differ.
  const char* tag;
  // Texts just as a user would type them, units and π included. A quantity left out is an empty
  // field.
  std::map<Q, std::string> typed;
  std::string relation;
  // A checked square is a fact like a typed value: Q = 36 with SquareAxialSection already fixes a
  // cylinder.
  std::vector<TaskCheck> checks;
  // Where this is empty nothing is marked, and the form fills in every quantity that was not
  // typed.
  std::vector<Q> sought;
  std::map<Q, std::string> shown;  // every other field stays empty
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// BookTask. Without it a failure would show the row as raw bytes.
void PrintTo(const BookTask& row, std::ostream* out) { *out << row.tag; }

// Adds only WithParamInterface, because TaskFormTest already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class BookTaskTest : public TaskFormTest, public ::testing::WithParamInterface<BookTask> {};

// All input goes into the view before the one Calculate. Every field is checked afterwards, so a
// value written where none was asked for fails just as a missing one does.
TEST_P(BookTaskTest, WritesWhatTheTaskAsks) {
  const BookTask& task = GetParam();
  for (const auto& [q, text] : task.typed) view.Field(q) = text;
  view.relation = task.relation;
  for (const TaskCheck check : task.checks) view.Check(check);
  for (const Q q : task.sought) view.Seek(q);
  Calculate();

  // An ASSERT, since the next check dereferences the outcome and must not run without one.
  ASSERT_TRUE(form.LastOutcome());
  EXPECT_EQ(form.LastOutcome()->kind, TaskOutcomeKind::Cylinders) << view.report.outcome;
  // Walks the quantities by number, which needs the TaskQuantity values to run from 0 to
  // kTaskQuantityCount − 1 without gaps.
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    const Q q = static_cast<Q>(i);
    std::string expected;
    if (const auto typed = task.typed.find(q); typed != task.typed.end()) expected = typed->second;
    // Comes after the typed text so that `shown` wins where a quantity is in both maps. In the
    // first row d keeps "10", S1 becomes "942,478", and H must stay empty although the relation
    // makes it 25.
    if (const auto shown = task.shown.find(q); shown != task.shown.end()) expected = shown->second;
    EXPECT_EQ(view.Field(q), expected) << TextsOf(q).letter;
  }
  // The outcome text serves refusals and a second cylinder, so a single cylinder leaves it empty.
  EXPECT_EQ(view.report.outcome, "");
  // Said once: every value written, by its name and letter.
  for (const auto& [q, text] : task.shown) {
    // Looks for name, spoken letter and value with single spaces between them, in the manner of
    // "радиус R 2,000". The order of the values among themselves is left open.
    EXPECT_TRUE(Contains(view.report.announcement,
                         std::string(TextsOf(q).name) + " " + TextsOf(q).spokenLetter + " " + text))
        << view.report.announcement;
  }
}

// The numbers can be checked by hand. From d = 10: R = 5, H = 25 and S1 = 2π · 5 · 30 = 300π ≈
// 942,478. From S = 70π and H = 7: R = 70π : 14π = 5. The square section of area 36 has side 6, so
// R = 3, H = 6 and V = 54π ≈ 169,646. In the square development C = H = 10, so S = 100. For two
// units, H = 2 dm = 20 cm and V = π · 25 · 20 = 500π ≈ 1570,796.
INSTANTIATE_TEST_SUITE_P(
    Book, BookTaskTest,
    ::testing::Values(BookTask{"diameter and height d plus 15",
                               {{Q::d, "10"}},
                               "H = d + 15",
                               {},
                               {Q::S1},
                               {{Q::S1, "942,478"}}},
                      BookTask{"height and lateral surface with pi",
                               {{Q::H, "7"}, {Q::S, "70π"}},
                               "",
                               {},
                               {Q::R, Q::S1, Q::V},
                               {{Q::R, "5,000"}, {Q::S1, "376,991"}, {Q::V, "549,779"}}},
                      BookTask{"axial section a square of area 36",
                               {{Q::Q, "36"}},
                               "",
                               {TaskCheck::SquareAxialSection},
                               {Q::V},
                               {{Q::V, "169,646"}}},
                      BookTask{"full surface 48 pi and height 5",
                               {{Q::S1, "48pi"}, {Q::H, "5"}},
                               "",
                               {},
                               {Q::R},
                               {{Q::R, "3,000"}}},
                      BookTask{"development a square of side 10",
                               {{Q::C, "10"}},
                               "",
                               {TaskCheck::SquareDevelopment},
                               {Q::H, Q::S},
                               {{Q::H, "10,000"}, {Q::S, "100,000"}}},
                      BookTask{"ratio of radius to height",
                               {{Q::V, "20π"}},
                               "R : H = 2 : 5",
                               {},
                               {Q::R, Q::H},
                               {{Q::R, "2,000"}, {Q::H, "5,000"}}},
                      BookTask{"nothing marked gives all",
                               {{Q::R, "3"}, {Q::H, "4"}},
                               "",
                               {},
                               {},
                               {{Q::d, "6,000"},
                                {Q::C, "18,850"},
                                {Q::B, "28,274"},
                                {Q::S, "75,398"},
                                {Q::S1, "131,947"},
                                {Q::V, "113,097"},
                                {Q::Q, "24,000"},
                                {Q::D, "7,211"}}},
                      BookTask{"lengths in two units",
                               {{Q::d, "10 см"}, {Q::H, "2 dm"}},
                               "",
                               {},
                               {Q::V},
                               {{Q::V, "1 570,796"}}}),
    [](const auto& info) { return test::RowName(info.param.tag); });

// The sides follow from (2R + H)² = 25 + 24 = 49 and (2R − H)² = 25 − 24 = 1, so they are 4 and 3.
// The fields hold one cylinder, the one with the smaller radius; the other is told in the outcome
// and the announcement.
TEST_F(TaskFormTest, TwoCylindersShowTheFirstAndSayTheSecond) {
  // 2R·H = 12 and (2R)² + H² = 25: the rectangle 3 × 4 either way up.
  view.Field(Q::Q) = "12";
  view.Field(Q::D) = "5";
  view.Seek(Q::R);
  view.Seek(Q::H);
  Calculate();
  EXPECT_EQ(view.Field(Q::R), "1,500");
  EXPECT_EQ(view.Field(Q::H), "4,000");
  EXPECT_EQ(view.report.outcome, Fill(kTwoCylinders, {"R = 2,000; H = 3,000"}));
  EXPECT_TRUE(
      Contains(view.report.announcement, "Втори цилиндър, радиус R 2,000, височина H 3,000"))
      << view.report.announcement;
  // The exact lines drop trailing zeros: "1,5" where the field shows "1,500". With no π in these
  // answers, each value stands once, the first cylinder's pair before the second's.
  if (kExactForms) {
    EXPECT_EQ(AnswerLines(view.report.lines),
              (std::vector<std::string>{"R = 1,5", "H = 4", "R = 2", "H = 3"}))
        << Lines();
  }
}

// Facts that fix no cylinder, and what the window says instead.
struct NoAnswer {
  const char* tag;
  std::map<Q, std::string> typed;
  std::string relation;
  // The full text expected in the window. Rows build it from the named texts and Fill, so a
  // reworded message needs no change here.
  std::string outcome;
};

void PrintTo(const NoAnswer& row, std::ostream* out) { *out << row.tag; }

class NoAnswerTest : public TaskFormTest, public ::testing::WithParamInterface<NoAnswer> {};

// Nothing is marked as sought, so every quantity is asked for and each untyped field is one the
// form might have filled.
TEST_P(NoAnswerTest, SaysWhyAndWritesNothing) {
  const NoAnswer& row = GetParam();
  for (const auto& [q, text] : row.typed) view.Field(q) = text;
  view.relation = row.relation;
  Calculate();
  EXPECT_EQ(view.report.outcome, row.outcome);
  // Said without the signs that a voice reads aloud.
  EXPECT_EQ(view.report.announcement, SpokenForm(row.outcome, Bulgarian()));
  // Typed fields are passed over, since they hold text by right; the rest must still be empty.
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    if (!row.typed.contains(static_cast<Q>(i))) {
      EXPECT_EQ(view.fields[i], "") << i;
    }
  }
}

// Two independent facts fix a cylinder, and a relation counts as one: R, H and H = 2R make three.
// The values d = 10 and C = 10π both give R = 5, one fact said twice. For Q = 36 and D = 5, (2R −
// H)² would be 25 − 72, which is negative, so no such sides exist. The last three rows each fail
// on a single input: a sign, a missing equals sign, a division by zero.
INSTANTIATE_TEST_SUITE_P(Facts, NoAnswerTest,
                         ::testing::Values(NoAnswer{"nothing typed", {}, "", kNoFacts},
                                           NoAnswer{"one value", {{Q::R, "3"}}, "", kOneFact},
                                           NoAnswer{"three values",
                                                    {{Q::R, "3"}, {Q::H, "4"}, {Q::V, "5"}},
                                                    "",
                                                    Fill(kTooManyFacts, {"3"})},
                                           NoAnswer{"two values and a relation",
                                                    {{Q::R, "3"}, {Q::H, "4"}},
                                                    "H = 2R",
                                                    Fill(kTooManyFacts, {"3"})},
                                           NoAnswer{"diameter and circumference say the same",
                                                    {{Q::d, "10"}, {Q::C, "10π"}},
                                                    "",
                                                    kDependentFacts},
                                           NoAnswer{"diagonal too short for the area",
                                                    {{Q::Q, "36"}, {Q::D, "5"}},
                                                    "",
                                                    TextOf(NoCylinderReason::NoPositiveRoot)},
                                           NoAnswer{"negative radius",
                                                    {{Q::R, "-5"}, {Q::H, "3"}},
                                                    "",
                                                    TextOf(NoCylinderReason::GivenNotPositive)},
                                           NoAnswer{"relation without equals",
                                                    {{Q::R, "3"}},
                                                    "H 2R",
                                                    Fill(kRelationUnread,
                                                         {TextOf(RelationFault::NoEquals)})},
                                           NoAnswer{"fraction over zero",
                                                    {{Q::R, "1/0"}, {Q::H, "3"}},
                                                    "",
                                                    Fill(kGivenDividesByZero, {"R"})}),
                         [](const auto& info) { return test::RowName(info.param.tag); });

// R = 3 is a good given, so the relation alone stops the calculation: RH multiplies two
// quantities, which the reader of relations refuses.
TEST_F(TaskFormTest, ARelationRefusedIsNotedByItsField) {
  view.Field(Q::R) = "3";
  view.relation = "H = RH";
  Calculate();
  EXPECT_EQ(view.relationNote, TextOf(RelationFault::ProductOfQuantities));
  // The refusal comes before any solving, so there is no outcome to keep.
  EXPECT_FALSE(form.LastOutcome());
}

// After the first Calculate the fields for H, S1 and others hold text the program wrote. Were that
// text taken as typed, the second run would have too many facts. With d = 20: R = 10, H = 35 and
// S1 = 2π · 10 · 45 = 900π ≈ 2827,433.
TEST_F(TaskFormTest, ResultsCalculatedAgainAreNoGivens) {
  view.Field(Q::d) = "10";
  view.relation = "H = d + 15";
  Calculate();
  // Stops the test here if no result was written, as the second run would then prove nothing.
  ASSERT_EQ(view.Field(Q::S1), "942,478");
  // A new diameter: the fields the program wrote are worked out again.
  view.Field(Q::d) = "20";
  Calculate();
  EXPECT_EQ(view.report.outcome, "");
  EXPECT_EQ(view.Field(Q::H), "35,000");
  EXPECT_EQ(view.Field(Q::S1), "2 827,433");
}

// The first run writes 113,097 for V. Once the user replaces that text it counts as typed, and R,
// H and V are three facts, one too many.
TEST_F(TaskFormTest, AResultTheUserRetypesIsAGiven) {
  view.Field(Q::R) = "3";
  view.Field(Q::H) = "4";
  Calculate();
  view.Field(Q::V) = "100";
  Calculate();
  EXPECT_EQ(view.report.outcome, Fill(kTooManyFacts, {"3"}));
  // The results of the last calculation go; what was typed stays.
  EXPECT_EQ(view.Field(Q::S), "");
  EXPECT_EQ(view.Field(Q::V), "100");
}

// The givens are the same in both runs and only the marks change, so an old result must be emptied
// even though its value would still be right.
TEST_F(TaskFormTest, AnUnmarkedResultGoesWhenOthersAreSought) {
  view.Field(Q::R) = "3";
  view.Field(Q::H) = "4";
  Calculate();
  ASSERT_EQ(view.Field(Q::S), "75,398");
  view.Seek(Q::V);
  Calculate();
  EXPECT_EQ(view.Field(Q::V), "113,097");
  EXPECT_EQ(view.Field(Q::S), "");
}

// V and R are set to empty texts to show that an empty field is no given. H has no note, because
// its cm is the only unit typed and nothing is converted.
TEST_F(TaskFormTest, NotesSayHowAGivenWasRead) {
  view.Field(Q::S) = "70π";
  view.Field(Q::H) = "7 cm";
  view.Field(Q::V) = "";
  view.Field(Q::R) = "";
  view.Seek(Q::R);
  Calculate();
  EXPECT_EQ(view.Field(Q::R), "5,000");
  EXPECT_TRUE(Contains(view.Note(Q::S), "70π")) << view.Note(Q::S);
  EXPECT_EQ(view.Note(Q::H), "");
}

// The cm typed with d becomes the task's unit, and 2 dm is turned into 20 cm. The units are typed
// in Cyrillic, while the note writes them in Latin letters.
TEST_F(TaskFormTest, AGivenInAnotherUnitIsConverted) {
  view.Field(Q::d) = "10 см";
  view.Field(Q::H) = "2 дм";
  Calculate();
  EXPECT_TRUE(Contains(view.Note(Q::H), "2 dm = 20 cm")) << view.Note(Q::H);
  EXPECT_TRUE(Contains(view.Note(Q::H), "мерната единица на задачата е cm")) << view.Note(Q::H);
}

TEST_F(TaskFormTest, ANegativeGivenIsNotedByName) {
  view.Field(Q::D) = "-5";
  view.Field(Q::H) = "3";
  Calculate();
  EXPECT_TRUE(Contains(view.Note(Q::D), "диагоналът на осното сечение")) << view.Note(Q::D);
}

// Each kind of input is filled and a calculation run first, so Clear has something to remove
// everywhere.
TEST_F(TaskFormTest, ClearEmptiesEverything) {
  view.Field(Q::Q) = "36";
  view.relation = "H = 2R";
  view.Check(TaskCheck::SquareDevelopment);
  view.Seek(Q::V);
  Calculate();
  form.Clear();
  // A value-initialised object of the view's own type stands for "empty", so the check covers
  // every entry, however many quantities there are.
  EXPECT_EQ(view.fields, decltype(view.fields){});
  EXPECT_EQ(view.sought, decltype(view.sought){});
  EXPECT_EQ(view.checks, decltype(view.checks){});
  EXPECT_EQ(view.relation, "");
  EXPECT_EQ(view.report.outcome, "");
  EXPECT_FALSE(form.LastOutcome());
}

// A task typed into the window, and the school solution it shows.
struct SolvedTask {
  const char* tag;
  std::map<Q, std::string> typed;
  std::string relation;
  std::vector<Q> sought;
  std::string given;  // the first line
  // The answers with π, each a whole line or its beginning.
  std::vector<std::string> answers;
};

void PrintTo(const SolvedTask& row, std::ostream* out) { *out << row.tag; }

class SolvedTaskTest : public TaskFormTest, public ::testing::WithParamInterface<SolvedTask> {};

// The skip comes first because exact answers such as "300π" are written only where the exact forms
// are built.
TEST_P(SolvedTaskTest, TheLinesAreTheSchoolSolution) {
  if (!kExactForms) GTEST_SKIP() << "the answers with π need the exact forms";
  const SolvedTask& task = GetParam();
  for (const auto& [q, text] : task.typed) view.Field(q) = text;
  view.relation = task.relation;
  for (const Q q : task.sought) view.Seek(q);
  Calculate();
  // An ASSERT, since front() on an empty vector is undefined.
  ASSERT_FALSE(view.report.lines.empty());
  EXPECT_EQ(PlainText(view.report.lines.front()), task.given);
  const std::vector<std::string> answers = AnswerLines(view.report.lines);
  for (const std::string& expected : task.answers) {
    bool found = false;
    // The space after the expected text lets a unit or an approximation follow, yet keeps "R = 5"
    // from matching "R = 50".
    for (const std::string& a : answers)
      found = found || a == expected || a.starts_with(expected + " ");
    EXPECT_TRUE(found) << "no answer \"" << expected << "\" in\n" << Lines();
  }
  // The working with 3,14 has its own heading in each of these solutions; the newline makes sure
  // the heading ends there.
  EXPECT_TRUE(Contains(Lines(), "С π ≈ 3,14:\n")) << Lines();
}

// The third row works in cm: R = 5 and H = 20 give V = π · 25 · 20 = 500π.
INSTANTIATE_TEST_SUITE_P(Book, SolvedTaskTest,
                         ::testing::Values(SolvedTask{"diameter and height d plus 15",
                                                      {{Q::d, "10"}},
                                                      "H = d + 15",
                                                      {Q::S1},
                                                      "Дадено: d = 10; H = d + 15",
                                                      {"S₁ = 300π кв. ед."}},
                                           SolvedTask{"height and lateral surface with pi",
                                                      {{Q::H, "7"}, {Q::S, "70π"}},
                                                      "",
                                                      {Q::R, Q::V},
                                                      "Дадено: H = 7; S = 70π кв. ед.",
                                                      {"R = 5", "V = 175π куб. ед."}},
                                           // In the unit typed first; the other given converted.
                                           SolvedTask{"lengths in two units",
                                                      {{Q::d, "10 см"}, {Q::H, "2 dm"}},
                                                      "",
                                                      {Q::V},
                                                      "Дадено: d = 10 cm; H = 2 dm = 20 cm",
                                                      {"V = 500π cm³"}}),
                         [](const auto& info) { return test::RowName(info.param.tag); });

// Where the exact answers' module is missing: the approximations alone.
TEST_F(TaskFormTest, WithoutTheExactFormsTheApproximationsAlone) {
  // The same task as the first solved row, so the missing evaluator is the only difference.
  view.Field(Q::d) = "10";
  view.relation = "H = d + 15";
  view.Seek(Q::S1);
  Calculate(nullptr);
  // Compares the whole list: one rounded answer with "≈" and no second one worked with 3,14.
  EXPECT_EQ(AnswerLines(view.report.lines), std::vector<std::string>{"S₁ ≈ 942,478 кв. ед."})
      << Lines();
  EXPECT_FALSE(Contains(Lines(), "3,14")) << Lines();
  // The field shows the same value with or without the exact evaluator.
  EXPECT_EQ(view.Field(Q::S1), "942,478");
}

}  // namespace
}  // namespace velmira
