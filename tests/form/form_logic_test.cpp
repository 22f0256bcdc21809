// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/form_logic.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/memory_view.h"
#include "tests/support/row_name.h"
#include "tests/support/variant_table.h"

namespace velmira {
namespace {

using test::PrintTo;

// The in-memory window, also recording every call in order.
class RecordingView : public MemoryView {
 public:
  // The base class is called first in each override, so the cells and locks are up to date as well
  // as logged.
  void SetCellText(int cell, std::string_view text) override {
    MemoryView::SetCellText(cell, text);
    // An empty text leaves a blank at the end of the entry, as in "text 8 ", and the expected
    // lists below are built with it.
    calls.push_back("text " + std::to_string(cell) + " " + std::string(text));
  }
  void SetCellLocked(int cell, bool isLocked) override {
    MemoryView::SetCellLocked(cell, isLocked);
    // Locking and unlocking get different words, so a test can tell a cell that was closed from
    // one that was opened.
    calls.push_back((isLocked ? "lock " : "unlock ") + std::to_string(cell));
  }
  void SelectOption(int option) override {
    MemoryView::SelectOption(option);
    calls.push_back("select " + std::to_string(option));
  }
  void ReportFault(CalculationFault fault) override {
    MemoryView::ReportFault(fault);
    // The fault is logged as its number, which lets it share one list of strings with the other
    // calls.
    calls.push_back("fault " + std::to_string(static_cast<int>(fault)));
  }
  void NoteGiven(int cell, std::string_view note) override {
    MemoryView::NoteGiven(cell, note);
    // The wording is given_reading_test's; here only where and when.
    calls.push_back("note " + std::to_string(cell));
  }

  // One list for all kinds of call, because the tests check their order across kinds, such as
  // notes before a fault. A test clears it just before the action it checks.
  std::vector<std::string> calls;
};

class FormLogicTest : public ::testing::Test {
 protected:
  // Loads the form and then drops the calls this made, so a test starts from variant 0 with an
  // empty log. Tests of the loading itself, or of other formats, build their own view and logic.
  explicit FormLogicTest(NumberFormat format = NumberFormat{}) : logic(view, std::move(format)) {
    logic.OnLoad();
    view.calls.clear();
  }

  // Command 0 calculates and command 1 clears; other numbers are ignored, as a test below checks.
  void Calculate() { logic.OnCommandClick(0); }
  // The grid has four cells to a variant, in the order R, H, S, V. Variant 2 therefore owns cells
  // 8 to 11.
  std::vector<std::string> Row(int variant) const {
    return {view.cells.begin() + 4 * variant, view.cells.begin() + 4 * variant + 4};
  }
  // Result cells are left out even when unlocked, because an option click unlocks all four cells
  // of its row. The lock alone does not tell which cells are for typing.
  std::vector<int> EditableCells() {
    std::vector<int> editable;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (!IsResultCell(cell) && !view.locked[cell]) editable.push_back(cell);
    }
    return editable;
  }

  // Must stay declared before logic: members are built in this order, and logic is constructed
  // with the view.
  RecordingView view;
  FormLogic logic;
};

// Cells 0 to 3 get no call at all on loading. They are the row of the variant selected first, and
// stay as the view has them.
TEST(FormLogicLoad, SelectsTheFirstVariantThenLocksCellsFourOnwards) {
  RecordingView view;
  FormLogic logic(view, NumberFormat{});
  logic.OnLoad();
  std::vector<std::string> expected = {"select 0"};
  for (int cell = 4; cell < 24; ++cell) expected.push_back("lock " + std::to_string(cell));
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(logic.CurrentVariant(), 0);
}

TEST_F(FormLogicTest, AfterLoadOnlyCellsZeroAndOneTakeTyping) {
  EXPECT_EQ(EditableCells(), test::GivenCellsOf(0));
}

// The calls go cell by cell, text and then lock, over the whole grid before a cell is opened. The
// chosen row is closed too and opened again at the end, so the outcome does not depend on which
// variant was open before.
TEST_F(FormLogicTest, OptionClickEmptiesAndLocksEveryCellThenOpensItsRow) {
  logic.OnOptionClick(2);
  std::vector<std::string> expected;
  for (int cell = 0; cell < 24; ++cell) {
    expected.push_back("text " + std::to_string(cell) + " ");
    expected.push_back("lock " + std::to_string(cell));
  }
  for (int cell = 8; cell < 12; ++cell) expected.push_back("unlock " + std::to_string(cell));
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(logic.CurrentVariant(), 2);
}

// Adds a parameter to the fixture, so that the TEST_P suites below can use view, logic and the
// helpers directly.
template <typename Row>
class FormLogicTable : public FormLogicTest, public testing::WithParamInterface<Row> {};

std::string VariantRowName(const testing::TestParamInfo<int>& info) {
  return test::VariantName(info.param);
}

using FormLogicVariant = FormLogicTable<int>;

// The remainder keeps the starting variant in range: the last one, 5, is reached from 0.
TEST_P(FormLogicVariant, EachVariantOpensExactlyItsTwoGivenCells) {
  // From another variant, so that the click has cells to close too.
  logic.OnOptionClick((GetParam() + 1) % kVariantCount);
  logic.OnOptionClick(GetParam());
  EXPECT_EQ(EditableCells(), test::GivenCellsOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Variants, FormLogicVariant, testing::Range(0, kVariantCount),
                         VariantRowName);

// The values lie just below the range, just above it and far above it. An empty log shows that the
// row was not even emptied.
TEST_F(FormLogicTest, OptionOutsideTheGroupDoesNothing) {
  for (int option : {-1, 6, 40000}) logic.OnOptionClick(option);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(logic.CurrentVariant(), 0);
}

struct CalculateCase {
  const char* tag;
  int variant;
  std::string first;
  std::string second;
  // All four cells, the givens included, since a calculation writes those back in the display
  // format.
  std::vector<std::string> row;
  std::vector<std::string> notes;  // after the row is written
};

// The surface is the lateral one: S = 2πRH and V = πR²H. With R = 2 and H = 3 both are 12π, shown
// as 37.699. From S = 10 and V = 20 the radius is 2V/S = 4 and the height 10/(8π), shown as 0.398.
// In the last row the blank in " 1 2abc" is passed over and the letters end the number, giving 12;
// "2,5" ends at the comma and gives 2.
const CalculateCase kCalculateCases[] = {
    {"empty givens give zeros",
     0,
     "",
     "",
     {"0.000", "0.000", "0.000", "0.000"},
     {"note 0", "note 1"}},
    {"typed integers", 0, "2", "3", {"2.000", "3.000", "37.699", "37.699"}, {}},
    {"radius and volume", 1, "1", "10", {"1.000", "3.183", "20.000", "10.000"}, {}},
    {"height and volume", 2, "3", "37.699", {"2.000", "3.000", "37.699", "37.699"}, {}},
    {"height and surface", 3, "2", "30", {"2.387", "2.000", "30.000", "35.810"}, {}},
    {"radius and surface", 4, "3", "40", {"3.000", "2.122", "40.000", "60.000"}, {}},
    {"surface and volume", 5, "10", "20", {"4.000", "0.398", "10.000", "20.000"}, {}},
    {"text read by the grammar",
     0,
     " 1 2abc",
     "2,5",
     {"12.000", "2.000", "150.796", "904.779"},
     {"note 0", "note 1"}},
};

using FormLogicCalculate = FormLogicTable<CalculateCase>;

TEST_P(FormLogicCalculate, CalculateWritesTheRowInOrderRHSV) {
  const CalculateCase& c = GetParam();
  logic.OnOptionClick(c.variant);
  // Asserted, because a calculation on a cell that did not take the text would be about other
  // givens than the row's.
  ASSERT_TRUE(view.Type(test::GivenCellOf(c.variant, 0), c.first));
  ASSERT_TRUE(view.Type(test::GivenCellOf(c.variant, 1), c.second));
  // The option click has filled the log with its own calls, which are not what this test is about.
  view.calls.clear();
  Calculate();
  EXPECT_EQ(Row(c.variant), c.row);
  std::vector<std::string> expected;
  for (int q = 0; q < 4; ++q) {
    expected.push_back("text " + std::to_string(4 * c.variant + q) + " " + c.row[q]);
  }
  // The notes follow all four texts, so they speak of a row that is already on the screen.
  expected.insert(expected.end(), c.notes.begin(), c.notes.end());
  EXPECT_EQ(view.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormLogicCalculate, testing::ValuesIn(kCalculateCases),
                         test::ByTag());

struct FaultCase {
  const char* tag;
  int variant;
  std::string first;
  std::string second;
  CalculationFault fault;
  std::vector<std::string> notes;  // before the fault: they often say why
};

// An empty given counts as zero, so finding H from R and V divides by zero. A negative V would
// need the square root of a negative number. The product 1e200 · 1e200 is past the double range
// though both factors fit, while 1e400 is already too large as a given.
const FaultCase kFaultCases[] = {
    {"empty radius", 1, "", "5", CalculationFault::DivisionByZero, {"note 4"}},
    {"both empty", 1, "", "", CalculationFault::DivisionByZero, {"note 4", "note 7"}},
    {"negative volume", 2, "2", "-1", CalculationFault::InvalidArgument, {"note 11"}},
    {"overflowing product", 0, "1e200", "1e200", CalculationFault::Overflow, {}},
    {"first given beyond the double range", 0, "1e400", "1", CalculationFault::Overflow, {}},
    {"second given beyond the double range", 0, "1", "1e400", CalculationFault::Overflow, {}},
};

using FormLogicFault = FormLogicTable<FaultCase>;

TEST_P(FormLogicFault, FaultIsReportedAndNoCellChanges) {
  const FaultCase& c = GetParam();
  logic.OnOptionClick(c.variant);
  view.Type(test::GivenCellOf(c.variant, 0), c.first);
  view.Type(test::GivenCellOf(c.variant, 1), c.second);
  // Copies and not references, so that they keep the state from before the calculation.
  const auto before = view.cells;
  const auto lockedBefore = view.locked;
  view.calls.clear();
  Calculate();
  // The givens too keep the text as typed: nothing is written unless the whole row could be worked
  // out.
  EXPECT_EQ(view.cells, before);
  EXPECT_EQ(view.locked, lockedBefore);
  std::vector<std::string> expected = c.notes;
  expected.push_back("fault " + std::to_string(static_cast<int>(c.fault)));
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(logic.CurrentVariant(), c.variant);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormLogicFault, testing::ValuesIn(kFaultCases), test::ByTag());

// Variant 0 is calculated first so that its row has results to lose, and then variant 2 is opened.
TEST_F(FormLogicTest, SwitchingVariantEmptiesTheResultsOfTheLastOne) {
  view.Type(0, "2");
  view.Type(1, "3");
  Calculate();
  logic.OnOptionClick(2);
  for (const auto& text : view.cells) EXPECT_EQ(text, "");
  EXPECT_EQ(EditableCells(), test::GivenCellsOf(2));
}

// Clearing sends texts and no lock calls, unlike an option click, so the open row stays open and
// ready for typing.
TEST_F(FormLogicTest, ClearEmptiesEveryCellAndKeepsTheVariant) {
  logic.OnOptionClick(1);
  view.Type(4, "1");
  view.Type(7, "10");
  Calculate();
  view.calls.clear();
  logic.OnCommandClick(1);
  std::vector<std::string> expected;
  for (int cell = 0; cell < 24; ++cell) expected.push_back("text " + std::to_string(cell) + " ");
  EXPECT_EQ(view.calls, expected);
  EXPECT_EQ(logic.CurrentVariant(), 1);
  EXPECT_EQ(EditableCells(), test::GivenCellsOf(1));
}

TEST_F(FormLogicTest, OtherCommandsDoNothing) {
  // Typing adds nothing to the log, so the log can be checked for emptiness without clearing it
  // first.
  view.Type(0, "2");
  for (int command : {-1, 2, 99}) logic.OnCommandClick(command);
  EXPECT_TRUE(view.calls.empty());
}

// Calculating twice must not turn display text into another number.
struct RecalculateCase {
  const char* tag;
  NumberFormat format;
  int variant;
  std::string first;
  std::string second;
  // The texts expected after the second calculation, and so after the first one as well.
  std::vector<std::string> row;
};

NumberFormat Comma() { return {",", ".", {3}, true, NegativePattern::LeadingMinus}; }

// In the last row R = 0.0005 and H = 1000000 give S = 1000π, shown as 3.141,593. The cell shows R
// as 0,001, and a second calculation from that text would give 6.283,185.
const RecalculateCase kRecalculateCases[] = {
    {"grouped given, period setting",
     NumberFormat{},
     0,
     "10000",
     "2",
     {"10,000.000", "2.000", "125,663.706", "628,318,530.718"}},
    {"comma setting", Comma(), 0, "2.5", "4", {"2,500", "4,000", "62,832", "78,540"}},
    {"comma setting, grouped result fed back",
     Comma(),
     1,
     "1000.25",
     "5000000",
     {"1.000,250", "1,591", "9.997,501", "5.000.000,000"}},
    // Read back as its rounded "0,001", the radius would double the surface.
    {"typed precision kept",
     Comma(),
     0,
     "0.0005",
     "1000000",
     {"0,001", "1.000.000,000", "3.141,593", "0,785"}},
};

class FormLogicRecalculate : public testing::TestWithParam<RecalculateCase> {};

// Builds its own view and logic because the fixture has loaded its form before the row's format is
// known.
TEST_P(FormLogicRecalculate, GivesTheSameValuesUnderEveryRegionalSetting) {
  const RecalculateCase& c = GetParam();
  RecordingView view;
  FormLogic logic(view, c.format);
  logic.OnLoad();
  logic.OnOptionClick(c.variant);
  view.Type(test::GivenCellOf(c.variant, 0), c.first);
  view.Type(test::GivenCellOf(c.variant, 1), c.second);
  logic.OnCommandClick(0);
  // Copied out because the second calculation writes over the same cells.
  const std::vector<std::string> once(view.cells.begin() + 4 * c.variant,
                                      view.cells.begin() + 4 * c.variant + 4);
  logic.OnCommandClick(0);
  const std::vector<std::string> twice(view.cells.begin() + 4 * c.variant,
                                       view.cells.begin() + 4 * c.variant + 4);
  // Compared with the first run as well as with the expected row, so a failure tells a drift
  // between runs from a result wrong from the start.
  EXPECT_EQ(twice, once);
  EXPECT_EQ(twice, c.row);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormLogicRecalculate, testing::ValuesIn(kRecalculateCases),
                         test::ByTag());

// S gives away which height was used. With 3.0004 it comes to 37.702, with the shown 3.000 it
// would be 37.699.
TEST_F(FormLogicTest, RewrittenGivenCountsAsTheValueItWasReadAs) {
  // Not as the shown "3.000": the value typed, unrounded.
  logic.OnOptionClick(2);
  view.Type(9, "3.0004");
  view.Type(11, "37.699");
  Calculate();
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2.000", "3.000", "37.702", "37.699"}));
  Calculate();
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2.000", "3.000", "37.702", "37.699"}));
}

// The remembered value holds for the text the program wrote, and typing ends it. The comma in the
// new text is read as a group sign, so R is 10000.5.
TEST_F(FormLogicTest, RetypedGivenIsReadAsTyped) {
  view.Type(0, "10000");
  view.Type(1, "2");
  Calculate();
  ASSERT_EQ(view.cells[0], "10,000.000");
  view.Type(0, "10,000.5");  // changed by the user: a typed number again
  Calculate();
  EXPECT_EQ(Row(0),
            (std::vector<std::string>{"10,000.500", "2.000", "125,669.989", "628,381,364.142"}));
}

// Comparing texts would not be enough here, since old and new are equal; that the cell was typed
// in has to count. S moves from 7.757 to 7.760 because R is now 1.235 and not 1.23456.
TEST_F(FormLogicTest, RetypingTheShownTextReadsItAsTyped) {
  view.Type(0, "1.23456");
  view.Type(1, "1");
  Calculate();
  ASSERT_EQ(Row(0), (std::vector<std::string>{"1.235", "1.000", "7.757", "4.788"}));
  // The same text as the program wrote, but typed: the value it shows.
  view.Type(0, "1.235");
  Calculate();
  EXPECT_EQ(Row(0), (std::vector<std::string>{"1.235", "1.000", "7.760", "4.792"}));
  ASSERT_TRUE(logic.LastCalculation());
  // The exact comparison shows that nothing of the earlier 1.23456 is left.
  EXPECT_EQ(logic.LastCalculation()->first, 1.235);
}

// What a calculation says of its cells besides the givens' readings: a text
// the cell cut, and a written value whose digits go past those a double
// holds.
struct CellNoteCase {
  const char* tag;
  int variant;
  std::string first;
  std::string second;
  std::size_t maxLength;  // of the view's cells
  std::vector<MemoryView::Note> notes;
};

// The part after the cell's letter. It also serves below to pick out the notes about a cut, and
// must be defined before the table that is built from it.
const std::string kCut =
    ": поставеният текст е по-дълъг, отколкото клетката побира, и краят му е отрязан.";
const std::string kNotSignificant =
    ": цифрите след седемнадесетата не са значещи: програмата пази до 17 значещи цифри от "
    "всяко число.";

// Five characters of "2.5000000001" leave "2.500", and five of "1 2 3 4 5" leave "1 2 3", read as
// 123. A text of exactly the allowed length is not cut and gets no note. The three decimals count
// as digits: fourteen digits before the decimal sign make seventeen and pass, fifteen make
// eighteen and are noted.
const CellNoteCase kCellNoteCases[] = {
    {"cut paste", 0, "2.5000000001", "1", 5, {{0, "R" + kCut}}},
    {"cut paste with its reading",
     0,
     "2.5",
     "1 2 3 4 5",
     5,
     {{1, "H" + kCut +
              " H: интервалите в числото не разделят хилядите и са пропуснати; прочетено е 123."}}},
    {"nothing cut", 0, "2.5", "1", 3, {}},
    // H = 1 ÷ (2π · 1e-200) has 200 digits before the decimal point.
    {"result past seventeen digits", 4, "1e-200", "1", 32767, {{17, "H" + kNotSignificant}}},
    {"given and results past seventeen digits",
     0,
     "1e20",
     "1",
     32767,
     {{0, "R" + kNotSignificant}, {2, "S" + kNotSignificant}, {3, "V" + kNotSignificant}}},
    // "12,345,678,901,234.000" and "9,696,273,622,190.000": seventeen and
    // sixteen digits.
    {"seventeen digits", 0, "0.5", "12345678901234", 32767, {}},
    // H and S have eighteen, V seventeen.
    {"eighteen digits",
     0,
     "0.5",
     "123456789012345",
     32767,
     {{1, "H" + kNotSignificant}, {2, "S" + kNotSignificant}}},
};

using FormLogicCellNote = FormLogicTable<CellNoteCase>;

TEST_P(FormLogicCellNote, TellsWhatTheCellsTextsHide) {
  const CellNoteCase& c = GetParam();
  // Set before the typing, because that is when a text is cut to the length.
  view.maxLength = c.maxLength;
  logic.OnOptionClick(c.variant);
  view.Type(test::GivenCellOf(c.variant, 0), c.first);
  view.Type(test::GivenCellOf(c.variant, 1), c.second);
  Calculate();
  EXPECT_EQ(view.notes, c.notes);
  // The program's own texts are no cut paste, and say the same again.
  view.notes.clear();
  Calculate();
  std::vector<MemoryView::Note> again;
  // Drops a note whole when it speaks of a cut, even if a reading follows in the same note: after
  // the first run the cell holds the program's own text, and neither applies any more.
  for (const MemoryView::Note& note : c.notes) {
    if (note.text.find(kCut) == std::string::npos) again.push_back(note);
  }
  EXPECT_EQ(view.notes, again);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormLogicCellNote, testing::ValuesIn(kCellNoteCases),
                         test::ByTag());

// Once a cell is emptied, the program forgets what it wrote there: the same
// display text typed anew is read as typed, the value it shows, no longer as
// the unrounded value behind it.
struct ForgetCase {
  const char* tag;
  NumberFormat format;
  // Option 0 is the variant already open, so the same cells are emptied and can be typed in again.
  int emptiedBy;  // an option click (0 to 5) or -1 for the clear button
  std::string typed;
  std::string surface;  // what S shows after the display text is typed anew
};

// With H = 2, a radius of 3.0004 gives S = 37.704, and the shown 3.000 gives 37.699. The surface
// thus tells which of the two was used.
const ForgetCase kForgetCases[] = {
    {"clear, period decimal", NumberFormat{}, -1, "3.0004", "37.699"},
    {"option click, period decimal", NumberFormat{}, 0, "3.0004", "37.699"},
    {"clear, comma decimal", Comma(), -1, "3.0004", "37,699"},
    {"option click, comma decimal", Comma(), 0, "3.0004", "37,699"},
};

class FormLogicForget : public testing::TestWithParam<ForgetCase> {};

TEST_P(FormLogicForget, EmptyingACellForgetsWhatTheProgramWroteThere) {
  const ForgetCase& c = GetParam();
  RecordingView view;
  FormLogic logic(view, c.format);
  logic.OnLoad();
  view.Type(0, c.typed);
  view.Type(1, "2");
  logic.OnCommandClick(0);
  // Kept as a copy, since the cell is emptied before this text is typed into it again.
  const std::string shown = view.cells[0];
  const std::string surface = view.cells[2];
  // If the two surfaces were equal, the last check of this test would pass without showing
  // anything.
  ASSERT_NE(surface, c.surface);
  // Before emptying, the shown text still counts as the value behind it.
  logic.OnCommandClick(0);
  ASSERT_EQ(view.cells[2], surface);

  if (c.emptiedBy < 0) {
    logic.OnCommandClick(1);
  } else {
    logic.OnOptionClick(c.emptiedBy);
  }
  ASSERT_EQ(view.cells[0], "");
  view.Type(0, shown);
  view.Type(1, "2");
  logic.OnCommandClick(0);
  EXPECT_EQ(view.cells[0], shown);
  // The radius cell looks the same whether or not the old value was forgotten, so the surface
  // decides.
  EXPECT_EQ(view.cells[2], c.surface);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormLogicForget, testing::ValuesIn(kForgetCases), test::ByTag());

// Each row has two givens and two results. In row 1, for instance, R and V are typed in cells 4
// and 7, and cells 5 and 6 are results.
TEST(Cells, GivenAndResultCellsMatchTheGrid) {
  std::string results;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (IsResultCell(cell)) results += std::to_string(cell) + " ";
  }
  EXPECT_EQ(results, "2 3 5 6 8 10 12 15 17 19 20 21 ");
}

// The givens as the book writes them and in units, as the window hands
// them over: the row's values, and the notes by the row.
struct BookRow {
  const char* tag;
  VariantIndex variant;
  const char* first;
  const char* second;
  // With None the row takes its unit from the givens; a chosen unit goes before theirs, and both
  // givens are converted to it.
  LengthUnit chosen;
  std::vector<std::string> row;
  std::vector<MemoryView::Note> notes;  // cells as in the grid
};

class BookRows : public testing::TestWithParam<BookRow> {};

// The format has no group sign, so thousands stand together in the expected texts, as in 3769,911.
TEST_P(BookRows, AreReadExactlyInTheRowsUnit) {
  const BookRow& c = GetParam();
  MemoryView view;
  FormLogic logic(view, NumberFormat{",", "", {}});
  logic.OnLoad();
  logic.OnOptionClick(c.variant);
  logic.ChooseUnit(c.chosen);
  view.Type(GivenCell(c.variant, 0), c.first);
  view.Type(GivenCell(c.variant, 1), c.second);
  logic.OnCommandClick(0);
  // A wrong unit is no fault: the row is still calculated, and the matter is told in a note.
  EXPECT_TRUE(view.faults.empty());
  EXPECT_EQ(std::vector<std::string>(view.cells.begin() + 4 * c.variant,
                                     view.cells.begin() + 4 * c.variant + 4),
            c.row);
  EXPECT_EQ(view.notes, c.notes);
}

// H = 7 and S = 70π give R = 70π/(14π) = 5 exactly. For 3 dm and 20 cm the first given sets the
// unit, so H becomes 2; with centimetres chosen the same row is 30 and 20, and the note moves to
// the given that was converted. A volume follows the cube of the length unit: 500000 ml are 0,5
// m³, and with R = 1 the height is 0,5/π, shown as 0,159.
INSTANTIATE_TEST_SUITE_P(
    Typed, BookRows,
    testing::Values(
        BookRow{"multiple of pi",
                3,
                "7",
                "70π",
                LengthUnit::None,
                {"5,000", "7,000", "219,911", "549,779"},
                {{14, "S: прочетено е 70π ≈ 219,911."}}},
        BookRow{"vulgar fraction",
                0,
                "½",
                "4",
                LengthUnit::None,
                {"0,500", "4,000", "12,566", "3,142"},
                {{0, "R: прочетено е ½ = 0,5."}}},
        BookRow{"the first given's unit",
                0,
                "3 dm",
                "20 cm",
                LengthUnit::None,
                {"3,000", "2,000", "37,699", "56,549"},
                {{1, "H: 20 cm = 2 dm; мерната единица на реда е dm."}}},
        BookRow{"the chosen unit",
                0,
                "3 dm",
                "20 cm",
                LengthUnit::Centimetre,
                {"30,000", "20,000", "3769,911", "56548,668"},
                {{0, "R: 3 dm = 30 cm; мерната единица на реда е cm."}}},
        BookRow{"one unit said once",
                0,
                "3 dm",
                "2 dm",
                LengthUnit::None,
                {"3,000", "2,000", "37,699", "56,549"},
                {{0, "R: мерната единица на реда е dm."}}},
        BookRow{"a wrong unit set aside, the number kept",
                0,
                "3 cm²",
                "5",
                LengthUnit::None,
                {"3,000", "5,000", "94,248", "141,372"},
                {{0,
                  "R: „cm²“ е мерна единица за лице, а не за дължина, и е оставена настрана; "
                  "числото е взето без нея."}}},
        BookRow{"millilitres in cubic metres",
                1,
                "1 m",
                "500000 ml",
                LengthUnit::None,
                {"1,000", "0,159", "1,000", "0,500"},
                {{7, "V: 500000 ml = 0,5 m³; мерната единица на реда е m."}}}),
    test::ByTag());

// What the program wrote back is worked again as it was typed: the same
// results, and in another unit the same givens converted.
TEST(BookRowsAgain, KeepTheirExactValueAndTheirUnit) {
  MemoryView view;
  FormLogic logic(view, NumberFormat{",", "", {}});
  logic.OnLoad();
  logic.OnOptionClick(3);
  view.Type(GivenCell(3, 0), "7 cm");
  view.Type(GivenCell(3, 1), "70π cm²");
  logic.OnCommandClick(0);
  // The row of variant 3 is cells 12 to 15, with H and S as the givens in 13 and 14.
  const std::vector<std::string> first(view.cells.begin() + 12, view.cells.begin() + 16);
  EXPECT_EQ(first, (std::vector<std::string>{"5,000", "7,000", "219,911", "549,779"}));
  logic.OnCommandClick(0);
  EXPECT_EQ(std::vector<std::string>(view.cells.begin() + 12, view.cells.begin() + 16), first);
  ASSERT_TRUE(logic.LastCalculation());
  // The surface is still held as a multiple of π after two calculations, although its cell shows
  // just 219,911.
  EXPECT_EQ(logic.LastCalculation()->givens[1].exact.piPower, 1);

  // Choosing a unit works the row shown again in it.
  logic.ChooseUnit(LengthUnit::Millimetre);
  // Lengths grow by 10, the surface by 100 and the volume by 1000. The digits show that the exact
  // values were converted: the shown 219,911 times 100 would give 21991,100, not 21991,149.
  EXPECT_EQ(std::vector<std::string>(view.cells.begin() + 12, view.cells.begin() + 16),
            (std::vector<std::string>{"50,000", "70,000", "21991,149", "549778,714"}));
  EXPECT_EQ(logic.LastCalculation()->unit, LengthUnit::Millimetre);
  // A cell edited since keeps its text until "Изчисли".
  view.Type(GivenCell(3, 0), "1");
  // The edited cell no longer matches the last calculation, so choosing a unit does not work the
  // row again, and LastCalculation stays in millimetres.
  logic.ChooseUnit(LengthUnit::Metre);
  EXPECT_EQ(view.cells[GivenCell(3, 0)], "1");
  EXPECT_EQ(logic.LastCalculation()->unit, LengthUnit::Millimetre);
}

}  // namespace
}  // namespace velmira
