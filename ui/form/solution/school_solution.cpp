// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/school_solution.h"

#include <array>
#include <optional>
#include <utility>

#include "calc/cylinder.h"
#include "calc/fault.h"
#include "calc/readable_number.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/solution_texts.h"
#include "ui/form/solution/spoken_form.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

std::string Symbol(Quantity q) { return kQuantityNames[static_cast<int>(q)]; }

SolutionLine Line(LineRole role, std::string text) {
  SolutionLine line;
  line.role = role;
  line.spoken = SpokenForm(text);
  if (line.spoken == text) line.spoken.clear();
  line.pieces.push_back({TextPiece::Kind::Text, std::move(text)});
  return line;
}

// A value put into a formula: its text, and whether it is only approximate.
struct PutIn {
  std::string text;
  bool approximate = false;
};

// Whether a factor's text needs parentheses: a fraction or a power of ten
// ("0,75/π", "2 · 10²⁰"); squared, anything but a plain number.
bool Compound(const std::string& text, bool squared) {
  if (squared) {
    // Whole symbols, not their bytes, which a no-break space shares.
    for (const std::string_view symbol : {"/", "·", "√", "π"}) {
      if (text.find(symbol) != std::string::npos) return true;
    }
    return false;
  }
  std::string_view rest = text;
  if (rest.starts_with(kRoot)) rest.remove_prefix(rest.find(')') + 1);
  return rest.find('/') != std::string_view::npos ||
         rest.find(kTimes + 1) != std::string_view::npos;  // "·" without its blanks
}

// A formula of kSubstitutions with the numbers put in; with π = 3,14, "2π"
// becomes "2 · 3,14".
std::string Substituted(std::string_view formula, const std::array<PutIn, kQuantityCount>& values,
                        const std::string& pi, bool& approximate) {
  std::string out;
  for (std::size_t i = 0; i < formula.size();) {
    const std::size_t at = std::string_view("RHSV").find(formula[i]);
    if (at != std::string_view::npos) {
      const PutIn& value = values[at];
      approximate = approximate || value.approximate;
      const bool squared = formula.substr(i + 1).starts_with(kSquared);
      const bool wrap = Compound(value.text, squared);
      out += wrap ? "(" + value.text + ")" : value.text;
      ++i;
    } else if (formula.substr(i).starts_with(kPiSymbol)) {
      if (pi.empty()) {
        out += kPiSymbol;
      } else {
        // "2π" is a product of two numbers now.
        if (!out.empty() && out.back() == '2') out += kTimes;
        out += pi;
      }
      i += std::string_view(kPiSymbol).size();
    } else {
      out += formula[i++];
    }
  }
  return out;
}

// "= 30π см² ≈ 94,248 см²", "= 20 см²", "≈ 94,248 см²".
std::string Result(const std::string& exact, bool decimal, const std::string& approximate,
                   const std::string& unit) {
  if (!exact.empty() && decimal) return kEquals + exact + unit;
  std::string out;
  if (!exact.empty()) out += kEquals + exact + unit;
  return out + kAbout + approximate + unit;
}

void NoCylinder(std::vector<SolutionLine>& lines, const std::array<Quantity, 2>& given,
                const std::array<double, 2>& values, const Outcome<CylinderValues>& solved,
                const NumberFormat& format) {
  bool notPositive = false;
  for (std::size_t i = 0; i < 2; ++i) {
    if (values[i] > 0) continue;
    notPositive = true;
    lines.push_back(Line(LineRole::Note, Symbol(given[i]) + kEquals +
                                             FullNumber(values[i], format) + ": " +
                                             kMustBePositive[static_cast<int>(given[i])]));
  }
  if (!notPositive) {
    const bool large = !solved && solved.fault() == CalculationFault::Overflow;
    lines.push_back(Line(LineRole::Note, large ? kTooLarge : kTooSmall));
  }
  lines.push_back(Line(LineRole::Note, kNoCylinder));
}

}  // namespace

std::string UnitSuffix(Quantity quantity, LengthUnit unit) {
  for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) {
    if (symbol.unit != unit) continue;
    std::string out = std::string(" ") + symbol.cyrillic;
    if (quantity == Quantity::S) out += kSquared;
    if (quantity == Quantity::V) out += kCubed;
    return out;
  }
  return {};
}

SchoolSolution SchoolSolutionLines(VariantIndex variant, double first, double second,
                                   LengthUnit unit, const NumberFormat& format,
                                   RationalSolver solver) {
  SchoolSolution out;
  if (!IsVariant(variant)) {
    out.lines = NoSolutionLines();
    return out;
  }
  const Variant& v = VariantOf(variant);
  const std::array<double, 2> values = {first, second};
  auto& lines = out.lines;
  lines.push_back(Line(LineRole::Heading, kOptionCaptions[variant]));
  lines.push_back(Line(LineRole::Given,
                       kGivenLine + Symbol(v.given[0]) + kEquals + FullNumber(first, format) +
                           UnitSuffix(v.given[0], unit) + kListSeparator + Symbol(v.given[1]) +
                           kEquals + FullNumber(second, format) + UnitSuffix(v.given[1], unit)));
  lines.push_back(Line(LineRole::Given, kSoughtLine + Symbol(v.computed[0].quantity) +
                                            kListSeparator + Symbol(v.computed[1].quantity)));

  const Outcome<CylinderValues> solved = SolveCylinder(variant, first, second);
  if (solved) out.programSteps = WorkedSolutionLines(variant, first, second, format);
  const bool cylinder = first > 0 && second > 0 && solved && solved.value().R > 0 &&
                        solved.value().H > 0 && solved.value().S > 0 && solved.value().V > 0;
  if (!cylinder) {
    NoCylinder(lines, v.given, values, solved, format);
    return out;
  }
  const CylinderValues& grid = solved.value();
  std::optional<RationalSolution> rational;
  if (RationalSolution solution; solver && solver(variant, first, second, format, solution)) {
    rational = std::move(solution);
  }

  lines.push_back(Line(LineRole::Heading, kSolutionHeading));
  lines.push_back(Line(LineRole::Formula, kLateralFormula));
  lines.push_back(Line(LineRole::Formula, kVolumeFormula));

  std::array<PutIn, kQuantityCount> putIn;
  for (std::size_t i = 0; i < 2; ++i)
    putIn[static_cast<int>(v.given[i])] = {FullNumber(values[i], format)};
  std::array<std::string, 2> answers;
  for (std::size_t i = 0; i < 2; ++i) {
    const Quantity q = v.computed[i].quantity;
    const auto formula = static_cast<std::size_t>(v.computed[i].formula);
    if (*kDerivations[formula] != '\0')
      lines.push_back(Line(LineRole::Formula, kDerivations[formula]));
    bool approximate = false;
    const std::string put = Substituted(kSubstitutions[formula], putIn, {}, approximate);
    const std::string approx = ApproximateNumber(grid[q], format);
    const std::string unitText = UnitSuffix(q, unit);
    const RationalResult exact = rational ? rational->withPi[i] : RationalResult{};
    answers[i] = Symbol(q) + Result(exact.text, exact.decimal, approx, unitText);
    if (approximate) {
      // A value put in with three decimals, yet the result may be exact.
      const std::string result = exact.decimal ? exact.text : approx;
      lines.push_back(
          Line(LineRole::Formula, Symbol(q) + kAbout + put + kAbout + result + unitText));
    } else {
      lines.push_back(
          Line(LineRole::Formula,
               Symbol(q) + kEquals + put + Result(exact.text, exact.decimal, approx, unitText)));
    }
    putIn[static_cast<int>(q)] = exact.text.empty() ? PutIn{approx, true} : PutIn{exact.text};
  }
  lines.push_back(Line(LineRole::Heading, kAnswerHeading));
  for (const std::string& answer : answers) lines.push_back(Line(LineRole::Result, answer));

  if (!rational) return out;
  const std::string pi314 =
      FullNumber(static_cast<double>(kPi314Numerator) / kPi314Denominator, format);
  lines.push_back(Line(LineRole::Heading, kWithPi314Start + pi314 + kWithPi314End));
  for (std::size_t i = 0; i < 2; ++i)
    putIn[static_cast<int>(v.given[i])] = {FullNumber(values[i], format)};
  for (std::size_t i = 0; i < 2; ++i) {
    const Quantity q = v.computed[i].quantity;
    const auto formula = static_cast<std::size_t>(v.computed[i].formula);
    const RationalResult& r = rational->withPi314[i];
    bool approximate = false;
    const std::string put = Substituted(kSubstitutions[formula], putIn, pi314, approximate);
    const std::string approx = ApproximateNumber(r.value, format);
    const std::string unitText = UnitSuffix(q, unit);
    const std::string result = approximate       ? kAbout + (r.decimal ? r.text : approx) + unitText
                               : !r.text.empty() ? kEquals + r.text + unitText
                                                 : kAbout + approx + unitText;
    lines.push_back(
        Line(LineRole::Formula, Symbol(q) + (approximate ? kAbout : kEquals) + put + result));
    putIn[static_cast<int>(q)] = r.text.empty() ? PutIn{approx, true} : PutIn{r.text};
  }
  return out;
}

}  // namespace velmira
