// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/task/task_relation.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/row_name.h"
#include "ui/form/task/task_texts.h"

namespace velmira {
namespace {

using test::PrintTo;
using TQ = TaskQuantity;

// Bulgarian: decimal comma, no-break space grouping.
NumberFormat Bulgarian() { return {",", "\u00A0", {3}, true, NegativePattern::LeadingMinus}; }

// A text and the relation it must give. The relation's fields are a quantity with its factor, a
// second quantity with its factor, and a constant: {H, 1, d, 1, 15} stands for 1·H = 1·d + 15.
struct ReadCase {
  const char* tag;
  const char* text;
  TaskRelation expected;
};

// The expected values show how a text is rearranged. A ratio is multiplied crosswise, so R : H = 2
// : 5 becomes 5R = 2H. The first quantity stays on the left and a second one beside it changes
// sign on its way to the right: R + H = 10 becomes R = −H + 10. Constants gather on the right, so
// -H + 3 = -R becomes −H = −R − 3. Factors are not scaled to 1: 2R = H keeps its 2. Letter case
// separates d from D, while r and h are taken as R and H.
const ReadCase kReadCases[] = {
    {"twice the radius", "H = 2R", {TQ::H, 1, TQ::R, 2, 0}},
    {"diameter plus a number", "H = d + 15", {TQ::H, 1, TQ::d, 1, 15}},
    {"lateral three bases", "S = 3B", {TQ::S, 1, TQ::B, 3, 0}},
    {"ratio", "R : H = 2 : 5", {TQ::R, 5, TQ::H, 2, 0}},
    {"ratio with a slash", "R/H = 2/5", {TQ::R, 5, TQ::H, 2, 0}},
    {"ratio to one number", "H : R = 3", {TQ::H, 1, TQ::R, 3, 0}},
    {"minus sign", "H = R \u2212 1", {TQ::H, 1, TQ::R, 1, -1}},
    {"hyphen minus", "H = R - 1", {TQ::H, 1, TQ::R, 1, -1}},
    {"en dash minus", "H = R \u2013 1", {TQ::H, 1, TQ::R, 1, -1}},
    {"decimal comma", "H = 1,5R", {TQ::H, 1, TQ::R, 1.5, 0}},
    {"decimal period too", "H = 1.5R", {TQ::H, 1, TQ::R, 1.5, 0}},
    {"middle dot", "H = 2\u00B7R", {TQ::H, 1, TQ::R, 2, 0}},
    {"asterisk and blanks", "  H=2 * R  ", {TQ::H, 1, TQ::R, 2, 0}},
    {"no break spaces", "H\u00A0=\u00A02R", {TQ::H, 1, TQ::R, 2, 0}},
    {"letters on one side", "H - R = 6", {TQ::H, 1, TQ::R, 1, 6}},
    {"sum of two", "R + H = 10", {TQ::R, 1, TQ::H, -1, 10}},
    {"factor on the left", "2R = H", {TQ::R, 2, TQ::H, 1, 0}},
    {"negative term first", "-H + 3 = -R", {TQ::H, -1, TQ::R, -1, -3}},
    {"division by a number", "R = H : 2", {TQ::R, 1, TQ::H, 0.5, 0}},
    {"full surface subscript", "S\u2081 = 4S", {TQ::S1, 1, TQ::S, 4, 0}},
    {"full surface digit", "S1 = 4S", {TQ::S1, 1, TQ::S, 4, 0}},
    {"small d big D", "D = 2d", {TQ::D, 1, TQ::d, 2, 0}},
    {"lower case r and h", "h = 3r", {TQ::H, 1, TQ::R, 3, 0}},
    {"Cyrillic En for H", "\u041D = \u0421", {TQ::H, 1, TQ::C, 1, 0}},
    {"Cyrillic Ve for B", "S = 2\u0412", {TQ::S, 1, TQ::B, 2, 0}},
    {"circumference and height", "H = C", {TQ::H, 1, TQ::C, 1, 0}},
    {"volume and surface", "V = Q + 0,5", {TQ::V, 1, TQ::Q, 1, 0.5}},
};

class ReadsRelation : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsRelation, AsTheBookWritesIt) {
  const ReadCase& c = GetParam();
  const RelationReading reading = ReadRelation(c.text, Bulgarian());
  // Stops before an empty result is dereferenced, and prints the reader's own reason for refusing.
  ASSERT_TRUE(reading.relation) << TextOf(reading.fault);
  // An exact comparison, so which quantity stands on the left, the signs and the scale must match
  // too, not just the meaning.
  EXPECT_EQ(*reading.relation, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadsRelation, testing::ValuesIn(kReadCases), test::ByTag());

// A text that must give no relation, and the fault that must be named for it.
struct RefuseCase {
  const char* tag;
  const char* text;
  RelationFault fault;
};

// Similar texts part ways here. "H = 5" names one quantity, whereas "H = H + 1" names it twice and
// loses it when the sides are brought together. "H + R = R + 5" names two, but R cancels, and "H =
// 0R" loses R through its factor. "R : H + 1 = 2" is refused as a ratio, although a colon before a
// plain number, as in "R = H : 2" above, is an ordinary division. Cyrillic Er is refused, while
// the Cyrillic En, Es and Ve of the table above are accepted.
const RefuseCase kRefuseCases[] = {
    {"empty", "", RelationFault::Empty},
    {"blanks only", "   ", RelationFault::Empty},
    {"no equals", "H 2R", RelationFault::NoEquals},
    {"two equals", "H = 2R = d", RelationFault::SeveralEquals},
    {"unknown letter", "H = 2x", RelationFault::UnknownCharacter},
    {"Cyrillic Er is no R", "H = 2\u0420", RelationFault::UnknownCharacter},
    {"two separators", "H = 1,5,5R", RelationFault::BadNumber},
    {"huge number",
     "H = 9999999999999999999999999999999999999999999999999999999999999999999999"
     "9999999999999999999999999999999999999999999999999999999999999999999999"
     "9999999999999999999999999999999999999999999999999999999999999999999999"
     "9999999999999999999999999999999999999999999999999999999999999999999999"
     "999999999999999999999999999999999999999999999999R",
     RelationFault::NumberTooLarge},
    {"empty right side", "H = ", RelationFault::MissingTerm},
    {"trailing plus", "H = R +", RelationFault::MissingTerm},
    {"two signs", "H = R + - 1", RelationFault::MissingTerm},
    {"times without letter", "H = 2 *", RelationFault::MissingTerm},
    {"number after letter", "H = R2", RelationFault::BadTerm},
    {"two numbers", "H = 2 3R", RelationFault::BadTerm},
    {"product of letters", "Q = RH", RelationFault::ProductOfQuantities},
    {"division by zero", "H = R : 0", RelationFault::DivisionByZero},
    {"numbers only", "2 = 3", RelationFault::NoQuantity},
    {"a value", "H = 5", RelationFault::OneQuantity},
    {"three quantities", "H = R + d", RelationFault::TooManyQuantities},
    {"same on both sides", "H = H + 1", RelationFault::QuantityDropsOut},
    {"cancels out", "H + R = R + 5", RelationFault::QuantityDropsOut},
    {"zero factor", "H = 0R", RelationFault::QuantityDropsOut},
    {"ratio of a sum", "R : H + 1 = 2", RelationFault::BadRatio},
    {"ratio with a letter", "R : H = 2 : d", RelationFault::BadRatio},
};

class RefusesRelation : public testing::TestWithParam<RefuseCase> {};

TEST_P(RefusesRelation, WithItsReason) {
  const RefuseCase& c = GetParam();
  const RelationReading reading = ReadRelation(c.text, Bulgarian());
  EXPECT_FALSE(reading.relation);
  EXPECT_EQ(reading.fault, c.fault);
  // Each fault in the table must also have a message to show the user.
  EXPECT_STRNE(TextOf(reading.fault), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesRelation, testing::ValuesIn(kRefuseCases), test::ByTag());

TEST(ReadRelation, ReadsNumbersInTheUsersFormat) {
  // Under a period grouping "1.500" is fifteen hundred, as in a given cell.
  const NumberFormat german{",", ".", {3}, true, NegativePattern::LeadingMinus};
  // The period is the grouping mark here and three digits follow it, so it groups. In the
  // Bulgarian format, which groups with a no-break space, the period of "1.5R" is read as a
  // decimal mark.
  EXPECT_EQ(ReadRelation("V = 1.500B", german).relation->rightFactor, 1500.0);
  EXPECT_EQ(ReadRelation("V = 1,5B", german).relation->rightFactor, 1.5);
  // The default format has the roles the other way round: the period is the decimal mark and the
  // comma groups.
  const NumberFormat english{};
  EXPECT_EQ(ReadRelation("V = 1.5B", english).relation->rightFactor, 1.5);
  EXPECT_EQ(ReadRelation("V = 1,500B", english).relation->rightFactor, 1500.0);
}

TEST(ReadRelation, CheckBoxRelationsAreTheirOwnReadings) {
  // Typing the relation must give the very value its check box stands for, so both ways lead to
  // the same facts. An empty result compares unequal to a relation, so a refused text fails the
  // check without being dereferenced.
  EXPECT_EQ(ReadRelation("H = 2R", Bulgarian()).relation, kSquareAxialSection);
  EXPECT_EQ(ReadRelation("H = C", Bulgarian()).relation, kSquareDevelopment);
}

}  // namespace
}  // namespace velmira
