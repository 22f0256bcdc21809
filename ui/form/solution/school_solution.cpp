// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/school_solution.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/cylinder.h"
#include "calc/fault.h"
#include "calc/readable_number.h"
#include "calc/underflow.h"
#include "ui/form/formula_texts.h"
#include "ui/form/quantity_texts.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/solution_texts.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

std::string Symbol(Quantity q) { return TextsOf(q).letter; }

SolutionLine Line(LineRole role, std::string text) {
  SolutionLine line;
  line.role = role;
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

// A formula's substitution with the numbers put in; with π = 3,14, "2π"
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

// "Вариант 2", "Дадено: R = 1; V = 10", "Търси се: H, S".
void TaskLines(std::vector<SolutionLine>& lines, VariantIndex variant,
               const std::array<SolutionGiven, 2>& givens, LengthUnit unit,
               const NumberFormat& format) {
  const Variant& v = VariantOf(variant);
  lines.push_back(Line(LineRole::Heading, kOptionCaptions[variant]));
  lines.push_back(Line(LineRole::Given, kGivenLine + Symbol(v.given[0]) + kEquals +
                                            GivenStatement(v.given[0], givens[0], unit, format) +
                                            kGivenSeparator + Symbol(v.given[1]) + kEquals +
                                            GivenStatement(v.given[1], givens[1], unit, format)));
  lines.push_back(Line(LineRole::Given, kSoughtLine + Symbol(v.computed[0].quantity) +
                                            kListSeparator + Symbol(v.computed[1].quantity)));
}

// A given put into a formula: exactly as the book writes it, and with π =
// 3,14 its π as that number.
std::string GivenPutIn(const SolutionGiven& given, double value, const std::string& pi,
                       const NumberFormat& format) {
  if (!IsBookForm(given.exact) && given.exact.tenPower == 0) return FullNumber(value, format);
  if (given.exact.piPower == 0 || pi.empty()) return ExactGivenText(given.exact, format);
  ExactGiven coefficient = given.exact;
  coefficient.piPower = 0;
  return ExactGivenText(coefficient, format) + kTimes + pi;
}

bool IsCylinder(const std::array<double, 2>& givens, const Outcome<CylinderValues>& solved) {
  if (!(givens[0] > 0) || !(givens[1] > 0) || !solved) return false;
  const CylinderValues& c = solved.value();
  return c.R > 0 && c.H > 0 && c.S > 0 && c.V > 0;
}

// What made a quantity zero or a divisor zero, where the givens are positive.
std::string TooSmall(VariantIndex variant, const std::array<double, 2>& values) {
  const std::optional<Underflow> underflow = FirstUnderflow(variant, values[0], values[1]);
  if (!underflow) return kTooSmall;
  const std::string_view pattern =
      underflow->operation == Operation::Divide ? kTooSmallQuotient : kTooSmallProduct;
  const std::string_view letter = TextsOf(underflow->quantity).letter;
  const std::size_t at = pattern.find("%1");
  std::string text = std::string(pattern.substr(0, at)) + std::string(letter) +
                     std::string(pattern.substr(at + 2));
  if (underflow->dividedBy) text += kTooSmallDivisor;
  return text;
}

void NoCylinder(std::vector<SolutionLine>& lines, VariantIndex variant,
                const std::array<Quantity, 2>& given, const std::array<double, 2>& values,
                const Outcome<CylinderValues>& solved, const NumberFormat& format) {
  bool notPositive = false;
  for (std::size_t i = 0; i < 2; ++i) {
    if (values[i] > 0) continue;
    notPositive = true;
    lines.push_back(Line(LineRole::Note, Symbol(given[i]) + kEquals +
                                             FullNumber(values[i], format) + ": " +
                                             TextsOf(given[i]).mustBePositive));
  }
  if (!notPositive) {
    const bool large = !solved && solved.fault() == CalculationFault::Overflow;
    lines.push_back(Line(LineRole::Note, large ? kTooLarge : TooSmall(variant, values)));
  }
  lines.push_back(Line(LineRole::Note, kNoCylinder));
}

// One working of the two computed quantities: with π as it is, and, where
// there are exact answers, with π = 3,14.
struct Working {
  std::string pi;                       // the number put in for π; empty for π itself
  std::array<RationalResult, 2> exact;  // empty texts where there is none
  std::array<double, 2> approximate;    // what the approximations say
};

// With π = 3,14 nothing was rounded: the data were made for it.
bool Unrounded(const Working& working) {
  return std::none_of(working.exact.begin(), working.exact.end(),
                      [](const RationalResult& r) { return r.rounded || r.underRootRounded; });
}

// The working a pupil reads first comes first: with π = 3,14 where the data
// were made for it, as a textbook answers such a task, else with π. Data
// written with π or as a fraction (S = 70π, R = ½) were made for π itself.
std::vector<Working> Workings(const Variant& v, const CylinderValues& grid,
                              const std::optional<RationalSolution>& rational, bool bookForms,
                              const NumberFormat& format) {
  // With π itself the approximations are the grid's.
  Working withPi{{}, {}, {grid[v.computed[0].quantity], grid[v.computed[1].quantity]}};
  if (!rational) return {withPi};
  withPi.exact = rational->withPi;
  const auto& with314 = rational->withPi314;
  if (with314[0].text.empty() || with314[1].text.empty()) return {withPi};
  Working pupils{FullNumber(static_cast<double>(kPi314Numerator) / kPi314Denominator, format),
                 with314,
                 {with314[0].value, with314[1].value}};
  if (Unrounded(pupils) && !bookForms) return {pupils, withPi};
  return {withPi, pupils};
}

// A working's lines and its answer: each computed quantity's formula with
// the numbers put in and its result. How a formula follows from the base
// ones is said the first time.
struct WorkingText {
  std::vector<SolutionLine> lines;
  std::array<std::string, 2> answers;  // "S = 30π cm² ≈ 94,248 cm²"
};

// What both workings do alike: the givens put in, and for each computed
// quantity its derivation where asked; `step` writes the quantity's line and
// answer from what is put in and says what the next line puts in for it.
template <class Step>
WorkingText Worked(const Variant& v, const std::array<double, 2>& givens,
                   const std::array<SolutionGiven, 2>& exact, const Working& working, bool derive,
                   const NumberFormat& format, Step step) {
  WorkingText out;
  std::array<PutIn, kQuantityCount> putIn;
  for (std::size_t i = 0; i < 2; ++i)
    putIn[static_cast<int>(v.given[i])] = {GivenPutIn(exact[i], givens[i], working.pi, format)};
  for (std::size_t i = 0; i < 2; ++i) {
    const Quantity q = v.computed[i].quantity;
    const FormulaTexts& formula = TextsOf(v.computed[i].formula);
    if (derive && *formula.derivation != '\0')
      out.lines.push_back(Line(LineRole::Formula, formula.derivation));
    putIn[static_cast<int>(q)] = step(i, q, formula, putIn, out);
  }
  return out;
}

WorkingText WithPi(const Variant& v, const std::array<double, 2>& givens,
                   const std::array<SolutionGiven, 2>& exact, const Working& working, bool derive,
                   LengthUnit unit, const NumberFormat& format) {
  return Worked(
      v, givens, exact, working, derive, format,
      [&](std::size_t i, Quantity q, const FormulaTexts& formula,
          const std::array<PutIn, kQuantityCount>& putIn, WorkingText& out) {
        bool approximate = false;
        const std::string put = Substituted(formula.substitution, putIn, {}, approximate);
        const std::string approx = ApproximateNumber(working.approximate[i], format);
        const std::string unitText = UnitSuffix(q, unit);
        const RationalResult& r = working.exact[i];
        const std::string result = Result(r.text, r.decimal, approx, unitText);
        out.answers[i] = Symbol(q) + result;
        if (approximate) {
          // A value put in with three decimals, yet the result may be exact.
          const std::string shown = r.decimal ? r.text : approx;
          out.lines.push_back(
              Line(LineRole::Formula, Symbol(q) + kAbout + put + kAbout + shown + unitText));
        } else {
          const std::string root = r.rootStep.empty() ? "" : kEquals + r.rootStep;
          out.lines.push_back(Line(LineRole::Formula, Symbol(q) + kEquals + put + root + result));
        }
        return r.text.empty() ? PutIn{approx, true} : PutIn{r.text};
      });
}

// With π = 3,14 every number is what the numbers shown before give, and
// "≈" says where it was rounded.
WorkingText With314(const Variant& v, const std::array<double, 2>& givens,
                    const std::array<SolutionGiven, 2>& exact, const Working& working, bool derive,
                    LengthUnit unit, const NumberFormat& format) {
  return Worked(v, givens, exact, working, derive, format,
                [&](std::size_t i, Quantity q, const FormulaTexts& formula,
                    const std::array<PutIn, kQuantityCount>& putIn, WorkingText& out) {
                  bool approximate = false;
                  const std::string put =
                      Substituted(formula.substitution, putIn, working.pi, approximate);
                  const RationalResult& r = working.exact[i];
                  const std::string unitText = UnitSuffix(q, unit);
                  std::string line = Symbol(q) + (approximate ? kAbout : kEquals) + put;
                  if (!r.rootStep.empty())
                    line += (r.underRootRounded ? kAbout : kEquals) + r.rootStep;
                  line += (r.rounded ? kAbout : kEquals) + r.text + unitText;
                  out.lines.push_back(Line(LineRole::Formula, line));
                  const bool about = approximate || r.rounded || r.underRootRounded;
                  out.answers[i] = Symbol(q) + (about ? kAbout : kEquals) + r.text + unitText;
                  return PutIn{r.text, about};
                });
}

// A litre or a millilitre, however typed, in Latin letters as the lines
// write units: "l", "ml".
const char* LatinSymbol(const TypedUnit& typed) {
  for (const VolumeUnitSymbol& symbol : kVolumeUnitSymbols) {
    if (symbol.cube == typed.length) return symbol.latin;
  }
  return typed.symbol;
}

}  // namespace

std::string UnitSuffix(Quantity quantity, LengthUnit unit) {
  for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) {
    if (symbol.unit != unit) continue;
    // In Latin letters, as SI and the textbooks write them.
    std::string out = std::string(" ") + symbol.latin;
    if (quantity == Quantity::S) out += kSquared;
    if (quantity == Quantity::V) out += kCubed;
    return out;
  }
  if (quantity == Quantity::S) return std::string(" ") + kSquareUnits;
  if (quantity == Quantity::V) return std::string(" ") + kCubicUnits;
  return {};
}

std::string GivenStatement(Quantity quantity, const SolutionGiven& given, LengthUnit unit,
                           const NumberFormat& format) {
  ExactGiven asTyped = given.exact;
  asTyped.tenPower = 0;
  const std::string number =
      given.written.empty() ? ExactGivenText(asTyped, format) : given.written;
  if (given.typed.length == LengthUnit::None) return number + UnitSuffix(quantity, unit);
  const std::string typedUnit = given.typed.symbol != nullptr
                                    ? std::string(" ") + LatinSymbol(given.typed)
                                    : UnitSuffix(quantity, given.typed.length);
  if (given.exact.tenPower == 0 && given.typed.symbol == nullptr) return number + typedUnit;
  return number + typedUnit + kEquals + ExactGivenText(given.exact, format) +
         UnitSuffix(quantity, unit);
}

namespace {

SchoolSolution Written(VariantIndex variant, const std::array<SolutionGiven, 2>& exact,
                       LengthUnit unit, const NumberFormat& format, RationalSolver solver) {
  SchoolSolution out;
  if (!IsVariant(variant)) {
    out.lines = NoSolutionLines();
    return out;
  }
  const Variant& v = VariantOf(variant);
  // The doubles the grid was computed from; a given beyond them is no cylinder.
  std::array<double, 2> givens{};
  for (std::size_t i = 0; i < 2; ++i) {
    const Outcome<double> value = ValueOf(exact[i].exact);
    givens[i] = value ? value.value() : 0.0;
  }
  const double first = givens[0];
  const double second = givens[1];
  auto& lines = out.lines;
  TaskLines(lines, variant, exact, unit, format);

  const Outcome<CylinderValues> solved = SolveCylinder(variant, first, second);
  if (solved) out.programSteps = WorkedSolutionLines(variant, first, second, format);
  if (!IsCylinder(givens, solved)) {
    NoCylinder(lines, variant, v.given, givens, solved, format);
    return out;
  }
  std::optional<RationalSolution> rational;
  if (RationalSolution solution;
      solver && solver(variant, exact[0].exact, exact[1].exact, format, solution)) {
    rational = std::move(solution);
  }

  lines.push_back(Line(LineRole::Heading, kSolutionHeading));
  lines.push_back(Line(LineRole::Formula, kLateralFormula));
  lines.push_back(Line(LineRole::Formula, kVolumeFormula));
  bool opening = true;
  const bool bookForms = IsBookForm(exact[0].exact) || IsBookForm(exact[1].exact);
  for (const Working& working : Workings(v, solved.value(), rational, bookForms, format)) {
    const bool withPi = working.pi.empty();
    // The opening working with π needs no heading: the formulas have π.
    if (!withPi) {
      lines.push_back(Line(LineRole::Heading, kWithPi314Start + working.pi + kWithPi314End));
    } else if (!opening) {
      lines.push_back(Line(LineRole::Heading, kWithExactPi));
    }
    const WorkingText text = withPi ? WithPi(v, givens, exact, working, opening, unit, format)
                                    : With314(v, givens, exact, working, opening, unit, format);
    lines.insert(lines.end(), text.lines.begin(), text.lines.end());
    // The opening answer is the answer; the other says how it differs.
    std::string heading = kAnswerHeading;
    if (!opening) {
      heading = withPi ? std::string(kAnswerWithExactPi)
                       : kAnswerWithPi314Start + working.pi + kWithPi314End;
    }
    lines.push_back(Line(LineRole::Heading, heading));
    for (const std::string& answer : text.answers) lines.push_back(Line(LineRole::Result, answer));
    opening = false;
  }
  return out;
}

}  // namespace

SchoolSolution SchoolSolutionLines(VariantIndex variant, double first, double second,
                                   LengthUnit unit, const NumberFormat& format,
                                   RationalSolver solver) {
  std::array<SolutionGiven, 2> givens;
  givens[0].exact.numerator = first;
  givens[1].exact.numerator = second;
  return SchoolSolutionLines(variant, givens, unit, format, solver);
}

SchoolSolution SchoolSolutionLines(VariantIndex variant, const std::array<SolutionGiven, 2>& exact,
                                   LengthUnit unit, const NumberFormat& format,
                                   RationalSolver solver) {
  SchoolSolution out = Written(variant, exact, unit, format, solver);
  // The program's steps come with theirs.
  SetSpokenForms(out.lines, format);
  return out;
}

}  // namespace velmira
