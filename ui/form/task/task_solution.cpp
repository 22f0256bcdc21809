// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/task/task_solution.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "calc/readable_number.h"
#include "calc/task/task_solver.h"
#include "ui/form/solution/school_solution.h"
#include "ui/form/solution/solution_texts.h"
#include "ui/form/task/task_quantity_texts.h"
#include "ui/form/task/task_solution_texts.h"
#include "ui/form/task/task_texts.h"

namespace velmira {
namespace {

using TQ = TaskQuantity;
using Op = ExactOp::Kind;

// Turns a task with two facts into the lines of a written solution and its answers. Written solves
// the facts first and stops with a note where no cylinder follows; otherwise Work goes through the
// whole working with π and, given an evaluator, again with 3,14. A Working holds the quantities
// known so far: Start puts in the givens, Reduce derives R and H, Complete adds what is sought and
// Answers reads it off. Each value carries its text, its number and, where there is one, its exact
// program, so that later lines build on earlier ones.
std::string Letter(TQ q) { return TextsOf(q).letter; }

SolutionLine Line(LineRole role, std::string text) {
  SolutionLine line;
  line.role = role;
  line.pieces.push_back({TextPiece::Kind::Text, std::move(text)});
  return line;
}

// Replaces the first %1, then the first %2 and so on; a mark the text lacks is passed over. The
// search runs over the text already filled, so a value must not itself contain a later mark.
std::string Fill(std::string text, std::initializer_list<std::string> values) {
  int n = 1;
  for (const std::string& value : values) {
    const std::string mark = "%" + std::to_string(n++);
    if (const auto at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), value);
  }
  return text;
}

// " cm", " cm²", " cm³"; without a unit " кв. ед." and " куб. ед.".
std::string UnitOf(TQ q, LengthUnit unit) {
  const QuantityKind kind = TextsOf(q).kind;
  // A unit the table does not hold falls through to the words below, and there a length gets no
  // text at all.
  for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) {
    if (symbol.unit != unit) continue;
    std::string out = std::string(" ") + symbol.latin;
    if (kind == QuantityKind::Area) out += kSquared;
    if (kind == QuantityKind::Volume) out += kCubed;
    return out;
  }
  if (kind == QuantityKind::Area) return std::string(" ") + kSquareUnits;
  if (kind == QuantityKind::Volume) return std::string(" ") + kCubicUnits;
  return {};
}

// The grid's quantity of the same kind, for the variants' statement of a given.
Quantity GridQuantityOf(TQ q) {
  // Only the kind of unit counts here: D and C both pass as R, Q and B both as S.
  switch (TextsOf(q).kind) {
    case QuantityKind::Area: return Quantity::S;
    case QuantityKind::Volume: return Quantity::V;
    case QuantityKind::Length: break;
  }
  return Quantity::R;
}

// Exact programs in postfix order.
ExactProgram Number(const ExactGiven& given) { return {ExactOp{Op::Number, given}}; }
ExactProgram Number(double value) {
  ExactGiven given;
  given.numerator = value;
  return Number(given);
}
ExactProgram PiProgram() { return {ExactOp{Op::Pi, {}}}; }
// Puts b's operations after a's and the operator last, so 2 · R becomes 2, R, Mul. If either
// operand has no program the result has none, which keeps a value derived from a rounded one from
// being given as exact.
std::optional<ExactProgram> Apply(const std::optional<ExactProgram>& a,
                                  const std::optional<ExactProgram>& b, Op op) {
  if (!a || !b) return std::nullopt;
  ExactProgram out = *a;
  out.insert(out.end(), b->begin(), b->end());
  out.push_back({op, {}});
  return out;
}
std::optional<ExactProgram> Apply(const std::optional<ExactProgram>& a, Op op) {
  if (!a) return std::nullopt;
  ExactProgram out = *a;
  out.push_back({op, {}});
  return out;
}
using Prog = std::optional<ExactProgram>;
// With these operators a formula can be written as ordinary arithmetic, and C++ precedence sets
// the postfix order: Num(2) * R * H becomes 2, R, Mul, H, Mul.
Prog operator+(const Prog& a, const Prog& b) { return Apply(a, b, Op::Add); }
Prog operator-(const Prog& a, const Prog& b) { return Apply(a, b, Op::Sub); }
Prog operator*(const Prog& a, const Prog& b) { return Apply(a, b, Op::Mul); }
Prog operator/(const Prog& a, const Prog& b) { return Apply(a, b, Op::Div); }
Prog Sqrt(const Prog& a) { return Apply(a, Op::Sqrt); }
Prog Cbrt(const Prog& a) { return Apply(a, Op::Cbrt); }
// A negative number enters a program as a subtraction, −3 as 0, 3, Sub, so the number operations
// built here hold no sign.
Prog Num(double v) { return v >= 0 ? Prog(Number(v)) : Prog(Number(0.0)) - Prog(Number(-v)); }

// A value of the working: what it is put into a formula as, and exactly.
struct Val {
  bool known = false;
  double value = 0.0;
  // Empty where the value has no exact form; whatever is computed from it then has no exact form
  // either.
  Prog program;
  std::string text;
  bool approximate = false;  // the text is rounded
  bool decimal = true;       // the exact text needs no approximation beside it
};

// Whether a number's text needs brackets as a factor: a fraction, a sum, a
// product, a power of ten; squared, anything but a plain number.
bool Compound(const std::string& text, bool squared) {
  if (text.find('/') != std::string::npos || text.find(' ') != std::string::npos ||
      text.starts_with("−") || text.starts_with("-"))
    return true;
  if (!squared) return false;
  // A root or a product is clear as a factor but not under a power: √3² would square the 3 alone,
  // and 2π² only the π.
  for (const std::string_view symbol : {"√", "π", "·"}) {
    if (text.find(symbol) != std::string::npos) return true;
  }
  return false;
}

// Mostly references: the task, the outcome and the format must outlive the context, and the
// context in turn each Working that refers to it.
struct Context {
  const TaskStatement& task;
  const TaskOutcome& outcome;
  LengthUnit unit;
  const NumberFormat& format;
  ExactEvaluator exact;
  int decimals;
};

// A linear link between H and R the relation states: H = αR + β.
struct Linear {
  // β may be negative, and then its text begins with a minus. H = d + 15 becomes α = 2, β = 15.
  Val alpha;
  Val beta;
};

// One pass of the working, for one choice of π and one cylinder. Start comes first, then Reduce,
// Complete and Answers, because each relies on what the earlier ones left in m_known. Lines are
// added as values are found, so the order of the steps is the order the pupil reads.
class Working {
 public:
  Working(const Context& c, bool pi314, const TaskValues* cylinder)
      : m_c(c), m_pi314(pi314), m_cylinder(cylinder) {}

  bool Failed() const { return m_failed; }
  bool Rounded() const { return m_rounded; }
  const std::vector<SolutionLine>& Lines() const { return m_lines; }
  std::vector<SolutionLine>& Lines() { return m_lines; }

  void Start() {
    for (const TaskGiven& g : m_c.task.givens) SetGiven(g);
  }

  // Reduces the facts to R and H; false where the working cannot go on
  // alone (it branches or falls back to the key equation).
  bool Reduce() {
    // Each Step adds a quantity or a link between H and R. With S = 60 and C = 12, the first round
    // gives H = 60 : 12 = 5 and the second R = 12 : (2π). The bound of 12 rounds ends the loop
    // even if steps went on succeeding without reaching both R and H.
    for (int round = 0; round < 12 && !(Has(TQ::R) && Has(TQ::H)); ++round) {
      if (!Step()) return false;
    }
    return Has(TQ::R) && Has(TQ::H);
  }

  // After R and H: every sought quantity not known yet.
  void Complete(const std::vector<TQ>& sought) {
    for (const TQ q : sought) {
      // A given that is also sought keeps its typed form; deriving it again would overwrite it and
      // add a needless line.
      if (!Has(q)) FromRadiusAndHeight(q);
    }
  }

  std::vector<SolutionLine> Answers(const std::vector<TQ>& sought) const {
    std::vector<SolutionLine> out;
    for (const TQ q : sought) {
      const Val& v = m_known[IndexOf(q)];
      const std::string unit = UnitOf(q, m_c.unit);
      std::string text = Letter(q);
      // A rounded value gets ≈ alone. An exact one gets =, and a form such as 45π is followed by
      // its approximation as well.
      if (v.approximate) {
        text += kAbout + v.text + unit;
      } else {
        text += kEquals + v.text + unit;
        if (!v.decimal) text += kAbout + Approx(v.value) + unit;
      }
      SolutionLine line = velmira::Line(LineRole::Result, text);
      // The number and the cell's text come from the unrounded value, not from the text shown in
      // the line.
      line.value = v.value;
      line.cellText = FormatResult(v.value, m_c.format);
      out.push_back(std::move(line));
    }
    return out;
  }

  // Sets R and H from a cylinder the key equation gave, as roots found.
  void SetRoot(TQ q, double value) {
    Val v;
    v.known = true;
    v.value = value;
    // A root that three decimals hold exactly, such as 2,5, keeps a program and can lead to exact
    // results. Any other is shown rounded and without a program, so the exact forms stop there.
    v.approximate = RoundedToThreeDecimals(value) != value;
    v.text = v.approximate ? Approx(value) : Plain(value);
    v.decimal = true;
    if (!v.approximate) v.program = Num(value);
    m_known[IndexOf(q)] = v;
  }
  void SetFrom(TQ q, const Val& v) { m_known[IndexOf(q)] = v; }
  // A root of the search that is no number of three decimals exactly.
  void MarkApproximate(TQ q) {
    Val& v = m_known[IndexOf(q)];
    // SetRoot's own test is not enough: a root may equal its three-decimal rounding and still fail
    // to give the givens exactly. Call this after SetRoot, which replaces the whole entry.
    v.approximate = true;
    v.program.reset();
  }
  const Val& Known(TQ q) const { return m_known[IndexOf(q)]; }

  // Q with D: the two sides of the axial section, shared by both cylinders.
  bool SidesOfAxialSection(Val& shorter, Val& longer) {
    // Only for Q and D with neither side found yet; otherwise nothing is written and the caller
    // takes the key equation.
    if (!Has(TQ::Q) || !Has(TQ::D) || Has(TQ::R) || Has(TQ::H)) return false;
    Line(LineRole::Formula, "2R · H = Q, (2R)² + H² = D²");
    // Adding and subtracting 2 · 2R · H = 2Q turns D² = (2R)² + H² into two squares, (2R + H)² =
    // D² + 2Q and (2R − H)² = D² − 2Q. With D = 5 and Q = 12 the sum is √49 = 7 and the difference
    // √1 = 1, so the sides are 3 and 4.
    const Val sum = Derived(0.0, "2R + H", "√(D² + 2Q)",
                            "√(" + Put(TQ::D, true) + "² + 2 · " + Put(TQ::Q) + ")",
                            Sqrt(P(TQ::D) * P(TQ::D) + Num(2) * P(TQ::Q)), TQ::D);
    const Val difference = Derived(0.0, "|2R − H|", "√(D² − 2Q)",
                                   "√(" + Put(TQ::D, true) + "² − 2 · " + Put(TQ::Q) + ")",
                                   Sqrt(P(TQ::D) * P(TQ::D) - Num(2) * P(TQ::Q)), TQ::D);
    // Half of the sum less the difference is the shorter side. Both sides are computed without a
    // line of their own, as the note in Work states them.
    shorter = Derived(0.0, "", "", "(" + sum.text + " − " + difference.text + ") : 2",
                      (sum.program - difference.program) / Num(2), TQ::D, false);
    longer = Derived(0.0, "", "", "(" + sum.text + " + " + difference.text + ") : 2",
                     (sum.program + difference.program) / Num(2), TQ::D, false);
    return true;
  }

  void Push(LineRole role, std::string text) {
    m_lines.push_back(velmira::Line(role, std::move(text)));
  }

 private:
  void Line(LineRole role, std::string text) { Push(role, std::move(text)); }

  bool Has(TQ q) const { return m_known[IndexOf(q)].known; }
  const Prog& P(TQ q) const { return m_known[IndexOf(q)].program; }

  std::string Approx(double value) const { return ApproximateNumber(value, m_c.format); }
  std::string Pi() const {
    return m_pi314 ? FullNumber(double(kPi314Numerator) / kPi314Denominator, m_c.format)
                   : std::string(kPiSymbol);
  }
  // With 3,14 a multiplication sign has to part the two numbers, or they would read as 23,14.
  std::string TwoPi() const { return m_pi314 ? "2" + std::string(kTimes) + Pi() : "2π"; }
  std::string Plain(double v) const { return FullNumber(v, m_c.format); }

  // The value of q as it is put into a formula.
  std::string Put(TQ q, bool squared = false) {
    const Val& v = m_known[IndexOf(q)];
    // Remembers that a rounded number has gone into the line being built. Derived reads the flag
    // to choose ≈ and then clears it, so each Put for a line has to run before that line's
    // Derived.
    m_approximateIn = m_approximateIn || v.approximate;
    return Compound(v.text, squared) ? "(" + v.text + ")" : v.text;
  }
  std::string PutVal(const Val& v, bool squared = false) {
    m_approximateIn = m_approximateIn || v.approximate;
    return Compound(v.text, squared) ? "(" + v.text + ")" : v.text;
  }

  // Evaluates a program; `numeric` is the value where there is no exact one
  // (the cylinder's, with π). A line "lhs = symbolic = substituted = result".
  Val Derived(double numeric, const std::string& lhs, const std::string& symbolic,
              const std::string& substituted, const Prog& program, TQ unitOf, bool line = true) {
    Val v;
    v.known = true;
    v.value = numeric;
    ExactValue ev;
    // Exact needs three things: a program, an evaluator and the evaluator's consent. If one is
    // lacking, the branches below fall back or give up.
    const bool exact =
        program && m_c.exact && m_c.exact(*program, m_pi314, m_c.decimals, m_c.format, ev);
    // Only a left side that is a single letter gets a unit; "2R + H" has spaces in it and gets
    // none.
    const std::string unit = lhs.empty() || lhs.find(' ') != std::string::npos
                                 ? std::string()
                                 : UnitOf(unitOf, m_c.unit);
    std::string result;
    if (m_pi314) {
      // There is no falling back on the cylinder's number here: it was calculated with π, and
      // mixing it in would spoil a working with 3,14. The whole pass counts as failed instead.
      if (!exact) {
        m_failed = true;
        return v;
      }
      v.value = ev.value;
      v.text = ev.text;
      v.approximate = ev.rounded || m_approximateIn;
      m_rounded = m_rounded || ev.rounded;
      // With 3,14 the next formula goes on from the number just found, as in a working by hand,
      // and not from the longer program behind it.
      v.program = Num(ev.value);
      result = (ev.rounded ? kAbout : kEquals) + ev.text + unit;
    } else if (exact) {
      // A numeric of 0 means that no cylinder's number is at hand, so the evaluator's is taken.
      v.value = numeric == 0.0 ? ev.value : numeric;
      v.text = ev.text;
      v.decimal = ev.decimal;
      v.program = program;
      result = kEquals + ev.text + unit;
      if (!ev.decimal) result += kAbout + Approx(v.value) + unit;
    } else {
      v.value = numeric == 0.0 && ev.value != 0.0 ? ev.value : numeric;
      v.text = Approx(v.value);
      v.approximate = true;
      result = kAbout + v.text + unit;
    }
    if (line) {
      std::string text = lhs;
      if (!symbolic.empty()) text += kEquals + symbolic;
      text += (m_approximateIn ? kAbout : kEquals) + substituted;
      // Leaves out a result that would only repeat what was put in: with H = R and R = 5 the line
      // stays "H = R = 5".
      if (v.text != substituted) text += result;
      Line(LineRole::Formula, text);
    }
    // Cleared even when no line was written, so that ≈ does not spread to the next formula.
    m_approximateIn = false;
    return v;
  }

  double Numeric(TQ q) const { return m_cylinder ? (*m_cylinder)[IndexOf(q)] : 0.0; }

  // Takes the same formula in three shapes, in letters, with numbers put in and as a program. They
  // are written separately at each call and nothing compares them, so a change to one has to be
  // made in all three. The value found replaces any earlier one for q.
  void Set(TQ q, const std::string& symbolic, const std::string& substituted, const Prog& program) {
    m_known[IndexOf(q)] = Derived(Numeric(q), Letter(q), symbolic, substituted, program, q);
  }

  void SetGiven(const TaskGiven& g) {
    Val v;
    v.known = true;
    v.program = Number(g.given.exact);
    v.value = ValueOf(g.given.exact) ? ValueOf(g.given.exact).value() : 0.0;
    // The coefficient is written apart from π: a given of 45π becomes 45 · 3,14, with the value
    // 141,3. That value has to come from the evaluator, so without one the pass fails.
    if (m_pi314 && g.given.exact.piPower != 0) {
      ExactGiven coefficient = g.given.exact;
      coefficient.piPower = 0;
      v.text = ExactGivenText(coefficient, m_c.format) + kTimes + Pi();
      ExactValue ev;
      if (!m_c.exact || !m_c.exact(*v.program, true, m_c.decimals, m_c.format, ev)) m_failed = true;
      v.value = ev.value;
    } else {
      v.text = ExactGivenText(g.given.exact, m_c.format);
    }
    m_known[IndexOf(g.quantity)] = v;
  }

  // q's exact program from those of R and H.
  Prog ProgramOf(TQ q) const {
    // Only the programs a formula uses have to exist: B comes from R alone, while S has no program
    // when either R or H was rounded.
    const Prog R = P(TQ::R);
    const Prog H = P(TQ::H);
    switch (q) {
      case TQ::R: return R;
      case TQ::d: return Num(2) * R;
      case TQ::C: return Num(2) * PiProgram() * R;
      case TQ::B: return PiProgram() * R * R;
      case TQ::H: return H;
      case TQ::S: return Num(2) * PiProgram() * R * H;
      case TQ::S1: return Num(2) * PiProgram() * R * (R + H);
      case TQ::V: return PiProgram() * R * R * H;
      case TQ::Q: return Num(2) * R * H;
      case TQ::D: return Sqrt(Num(4) * R * R + H * H);
      case TQ::kCount: break;
    }
    return std::nullopt;
  }

 public:
  // Whether R and H, as exact as they stand, give every given exactly.
  bool FitsGivensExactly() const {
    // Without an evaluator nothing can be confirmed, so the answer is no.
    if (!m_c.exact) return false;
    for (const TaskGiven& g : m_c.task.givens) {
      ExactValue fromRH, given;
      const Prog p = ProgramOf(g.quantity);
      if (!p || !m_c.exact(*p, false, 0, m_c.format, fromRH)) return false;
      if (!m_c.exact(Number(g.given.exact), false, 0, m_c.format, given)) return false;
      // Written forms are compared, not doubles, so being merely close is not enough. For S = 30π,
      // the values R = 3 and H = 5 give 2π · 3 · 5, which has to come out as the same text.
      if (fromRH.text != given.text) return false;
    }
    return true;
  }

 private:
  // q from R alone, or from R and H, by its formula.
  void FromRadiusAndHeight(TQ q) {
    // The caller sees to it that R is known, and H too for S, S₁, V, Q and D. Asked for R or H
    // themselves, it changes nothing.
    const Prog R = P(TQ::R);
    const Prog H = P(TQ::H);
    switch (q) {
      case TQ::d: Set(q, "2R", "2" + std::string(kTimes) + Put(TQ::R), Num(2) * R); break;
      case TQ::C: Set(q, "2πR", TwoPi() + kTimes + Put(TQ::R), Num(2) * PiProgram() * R); break;
      case TQ::B:
        Set(q, "πR²", Pi() + kTimes + Put(TQ::R, true) + kSquared, PiProgram() * R * R);
        break;
      case TQ::S:
        Set(q, "2πRH", TwoPi() + kTimes + Put(TQ::R) + kTimes + Put(TQ::H),
            Num(2) * PiProgram() * R * H);
        break;
      case TQ::S1:
        Set(q, "2πR(R + H)",
            TwoPi() + kTimes + Put(TQ::R) + kTimes + "(" + Put(TQ::R) + kPlus + Put(TQ::H) + ")",
            Num(2) * PiProgram() * R * (R + H));
        break;
      case TQ::V:
        Set(q, "πR²H", Pi() + kTimes + Put(TQ::R, true) + kSquared + kTimes + Put(TQ::H),
            PiProgram() * R * R * H);
        break;
      case TQ::Q:
        Set(q, "2RH", "2" + std::string(kTimes) + Put(TQ::R) + kTimes + Put(TQ::H), Num(2) * R * H);
        break;
      case TQ::D:
        Set(q, "√((2R)² + H²)",
            "√((2" + std::string(kTimes) + Put(TQ::R) + ")² + " + Put(TQ::H, true) + "²)",
            Sqrt(Num(4) * R * R + H * H));
        break;
      case TQ::R:
      case TQ::H:
      case TQ::kCount: break;
    }
  }

  bool Known2(TQ q) {
    if (Has(q)) return true;
    // More than a lookup: d, C and B can be derived as soon as R is known, the others once H is
    // known too, and deriving one writes its line into the solution.
    const bool rOnly = q == TQ::d || q == TQ::C || q == TQ::B;
    if (Has(TQ::R) && (rOnly || Has(TQ::H))) {
      FromRadiusAndHeight(q);
      return true;
    }
    return false;
  }

  // One step of the reduction; false where none is left.
  bool Step() {
    // The order of these tests chooses the route the pupil reads, the short ones first. V = 60 and
    // B = 12 give H = 60 : 12 = 5 here; if B were looked at first, the working would go through R
    // = √(12 : π).
    if (!Has(TQ::H) && Has(TQ::V) && Has(TQ::B)) {
      Set(TQ::H, "V : B", Put(TQ::V) + " : " + Put(TQ::B), P(TQ::V) / P(TQ::B));
      return true;
    }
    if (!Has(TQ::H) && Has(TQ::S) && Has(TQ::C)) {
      Set(TQ::H, "S : C", Put(TQ::S) + " : " + Put(TQ::C), P(TQ::S) / P(TQ::C));
      return true;
    }
    // V = 45π and S = 30π give R = 90π : 30π = 3, with no need of H.
    if (!Has(TQ::R) && Has(TQ::S) && Has(TQ::V)) {
      // V : S = R : 2.
      Set(TQ::R, "2V : S", "2" + std::string(kTimes) + Put(TQ::V) + " : " + Put(TQ::S),
          Num(2) * P(TQ::V) / P(TQ::S));
      return true;
    }
    // V = 45π and Q = 30 give R = 90π : (30π) = 3.
    if (!Has(TQ::R) && Has(TQ::Q) && Has(TQ::V)) {
      // V : Q = πR : 2.
      Set(TQ::R, "2V : (πQ)",
          "2" + std::string(kTimes) + Put(TQ::V) + " : (" + Pi() + kTimes + Put(TQ::Q) + ")",
          Num(2) * P(TQ::V) / (PiProgram() * P(TQ::Q)));
      return true;
    }
    // S₁ = 48π and Q = 30 leave 48π − 30π = 18π; divided by 2π that is 9, so R = 3.
    if (!Has(TQ::R) && Has(TQ::Q) && Has(TQ::S1)) {
      // S₁ = 2πR² + πQ.
      Set(TQ::R, "√((S₁ − πQ) : (2π))",
          "√((" + Put(TQ::S1) + " − " + Pi() + kTimes + Put(TQ::Q) + ") : (" + TwoPi() + "))",
          Sqrt((P(TQ::S1) - PiProgram() * P(TQ::Q)) / (Num(2) * PiProgram())));
      return true;
    }
    // Finds only B; the next round takes R from it. S₁ = 48π and S = 30π give B = 9π and then R =
    // 3. Without the test for B this step would match again in every round and R would not be
    // reached.
    if (!Has(TQ::R) && !Has(TQ::B) && Has(TQ::S) && Has(TQ::S1)) {
      // S₁ = 2B + S.
      Set(TQ::B, "(S₁ − S) : 2", "(" + Put(TQ::S1) + " − " + Put(TQ::S) + ") : 2",
          (P(TQ::S1) - P(TQ::S)) / Num(2));
      return true;
    }
    // Each of these three depends on R alone, so one of them is enough whatever the other fact is.
    if (!Has(TQ::R)) {
      if (Has(TQ::d)) return Set(TQ::R, "d : 2", Put(TQ::d) + " : 2", P(TQ::d) / Num(2)), true;
      if (Has(TQ::C))
        return Set(TQ::R, "C : (2π)", Put(TQ::C) + " : (" + TwoPi() + ")",
                   P(TQ::C) / (Num(2) * PiProgram())),
               true;
      if (Has(TQ::B))
        return Set(TQ::R, "√(B : π)", "√(" + Put(TQ::B) + " : " + Pi() + ")",
                   Sqrt(P(TQ::B) / PiProgram())),
               true;
    }
    if (m_linear && Has(TQ::R) && !Has(TQ::H)) {
      const Linear& l = *m_linear;
      std::string symbolic = PutVal(l.alpha) + "R";
      std::string put = PutVal(l.alpha) + kTimes + Put(TQ::R);
      // A factor of 1 is dropped, so the line says R and not 1R.
      if (l.alpha.value == 1.0 && !l.alpha.approximate) {
        symbolic = "R";
        put = Put(TQ::R);
      }
      Prog program = l.alpha.program * P(TQ::R);
      if (l.beta.value != 0.0) {
        // The text shows the sign and then the size of β, while the program adds β with its own
        // sign. For H = 2R − 5 and R = 10 the line reads 2 · 10 − 5 and gives 15.
        const bool minus = l.beta.value < 0;
        const std::string b = minus ? PutVal(Negated(l.beta)) : PutVal(l.beta);
        symbolic += (minus ? " − " : kPlus) + b;
        put += (minus ? " − " : kPlus) + b;
        program = program + l.beta.program;
      }
      Set(TQ::H, symbolic, put, program);
      return true;
    }
    // Tried before the general formulas, as a relation with one side known gives the other
    // directly.
    if (!m_relationUsed && m_c.task.relation && RelationWithKnownSide(*m_c.task.relation))
      return true;
    if (Has(TQ::R) && !Has(TQ::H)) {
      const std::string tp = TwoPi();
      if (Has(TQ::S))
        return Set(TQ::H, "S : (2πR)", Put(TQ::S) + " : (" + tp + kTimes + Put(TQ::R) + ")",
                   P(TQ::S) / (Num(2) * PiProgram() * P(TQ::R))),
               true;
      if (Has(TQ::V))
        return Set(TQ::H, "V : (πR²)",
                   Put(TQ::V) + " : (" + Pi() + kTimes + Put(TQ::R, true) + kSquared + ")",
                   P(TQ::V) / (PiProgram() * P(TQ::R) * P(TQ::R))),
               true;
      if (Has(TQ::Q))
        return Set(TQ::H, "Q : (2R)", Put(TQ::Q) + " : (2" + kTimes + Put(TQ::R) + ")",
                   P(TQ::Q) / (Num(2) * P(TQ::R))),
               true;
      // From S₁ = 2πR(R + H): with S₁ = 48π and R = 3, 48π : 6π = 8 is R + H, so H = 5.
      if (Has(TQ::S1))
        return Set(TQ::H, "S₁ : (2πR) − R",
                   Put(TQ::S1) + " : (" + tp + kTimes + Put(TQ::R) + ") − " + Put(TQ::R),
                   P(TQ::S1) / (Num(2) * PiProgram() * P(TQ::R)) - P(TQ::R)),
               true;
      if (Has(TQ::D))
        return Set(TQ::H, "√(D² − (2R)²)",
                   "√(" + Put(TQ::D, true) + "² − (2" + kTimes + Put(TQ::R) + ")²)",
                   Sqrt(P(TQ::D) * P(TQ::D) - Num(4) * P(TQ::R) * P(TQ::R))),
               true;
    }
    if (Has(TQ::H) && !Has(TQ::R)) {
      const std::string tp = TwoPi();
      if (Has(TQ::S))
        return Set(TQ::R, "S : (2πH)", Put(TQ::S) + " : (" + tp + kTimes + Put(TQ::H) + ")",
                   P(TQ::S) / (Num(2) * PiProgram() * P(TQ::H))),
               true;
      if (Has(TQ::V))
        return Set(TQ::R, "√(V : (πH))",
                   "√(" + Put(TQ::V) + " : (" + Pi() + kTimes + Put(TQ::H) + "))",
                   Sqrt(P(TQ::V) / (PiProgram() * P(TQ::H)))),
               true;
      if (Has(TQ::Q))
        return Set(TQ::R, "Q : (2H)", Put(TQ::Q) + " : (2" + kTimes + Put(TQ::H) + ")",
                   P(TQ::Q) / (Num(2) * P(TQ::H))),
               true;
      // The root is the whole diameter, hence the halving: D = 5 and H = 4 give 2R = 3 and R =
      // 1,5.
      if (Has(TQ::D))
        return Set(TQ::R, "√(D² − H²) : 2",
                   "√(" + Put(TQ::D, true) + "² − " + Put(TQ::H, true) + "²) : 2",
                   Sqrt(P(TQ::D) * P(TQ::D) - P(TQ::H) * P(TQ::H)) / Num(2)),
               true;
      if (Has(TQ::S1)) {
        Line(LineRole::Formula, "2πR(R + H) = S₁ → R² + HR − S₁ : (2π) = 0");
        // Of the two roots this is the one that can be a radius; the other, with −√, is negative.
        // With H = 5 and S₁ = 48π the root is √(25 + 96) = 11 and R = (−5 + 11) : 2 = 3.
        return Set(TQ::R, "(−H + √(H² + 2S₁ : π)) : 2",
                   "(−" + Put(TQ::H) + " + √(" + Put(TQ::H, true) + "² + 2" + kTimes + Put(TQ::S1) +
                       " : " + Pi() + ")) : 2",
                   (Sqrt(P(TQ::H) * P(TQ::H) + Num(2) * P(TQ::S1) / PiProgram()) - P(TQ::H)) /
                       Num(2)),
               true;
      }
    }
    // Comes after every rule that needs a known R or H. It counts as a step even when it finds
    // only the link H = αR + β, which the next round then uses.
    if (!m_linear && !m_relationUsed && RelationAsLinear()) return true;
    if (m_linear && Has(TQ::H) && !Has(TQ::R)) {
      // H = αR + β: R = (H − β) : α.
      const Linear& l = *m_linear;
      std::string symbolic = "H";
      std::string put = Put(TQ::H);
      Prog program = P(TQ::H);
      if (l.beta.value != 0.0) {
        // Moving β across turns its sign: H = 2R − 5 is written R = (H + 5) : 2. The program
        // subtracts the signed β, which comes to the same.
        const bool minus = l.beta.value < 0;
        const std::string b = PutVal(minus ? Negated(l.beta) : l.beta);
        symbolic = "(H" + std::string(minus ? kPlus : " − ") + b + ")";
        put = "(" + put + (minus ? kPlus : " − ") + b + ")";
        program = program - l.beta.program;
      }
      symbolic += " : " + PutVal(l.alpha);
      put += " : " + PutVal(l.alpha);
      Set(TQ::R, symbolic, put, program / l.alpha.program);
      return true;
    }
    if (m_linear && !Has(TQ::R)) return FromLinear();
    return false;
  }

  Val Negated(const Val& v) const {
    Val n = v;
    n.value = -v.value;
    n.program = Num(0) - v.program;
    // Meant for a negative value: the sign is cut from the text, but none is put before a positive
    // one. The minus sign takes several bytes in UTF-8, so its whole length is removed.
    if (n.text.starts_with("−")) n.text = n.text.substr(std::string_view("−").size());
    return n;
  }

  // A relation a·X = c·Y + b with one side known gives the other.
  bool RelationWithKnownSide(const TaskRelation& r) {
    // Known2 may derive a side, such as C from R, but is asked only while the other side is
    // unknown, so at most one side is derived here. If both sides are known, or neither, the
    // relation stays unused.
    const bool left = Has(r.left) || (!Has(r.right) && Known2(r.left));
    const bool right = Has(r.right) || (!Has(r.left) && Known2(r.right));
    if (left == right) return false;
    // Marks the relation as spent, so that it is not worked a second time.
    m_relationUsed = true;
    const TQ known = left ? r.left : r.right;
    const TQ unknown = left ? r.right : r.left;
    // unknown = (f·known + g) : h
    const double f = left ? r.leftFactor : r.rightFactor;
    // Solving for the right side takes the constant across and turns its sign; solving for the
    // left keeps it. For 2H = 3R + 4 with R = 2, f = 3, g = 4 and h = 2 give H = (3 · 2 + 4) : 2 =
    // 5.
    const double g = left ? -r.constant : r.constant;
    const double h = left ? r.rightFactor : r.leftFactor;
    std::string symbolic = f == 1.0 ? Letter(known) : Plain(f) + Letter(known);
    std::string put = f == 1.0 ? Put(known) : Plain(f) + kTimes + Put(known);
    Prog program = Num(f) * P(known);
    if (g != 0.0) {
      symbolic += (g < 0 ? " − " : kPlus) + Plain(std::fabs(g));
      put += (g < 0 ? " − " : kPlus) + Plain(std::fabs(g));
      program = program + Num(g);
    }
    if (h != 1.0) {
      // Brackets are needed only round a sum; a product can be divided as it stands.
      const bool wrap = g != 0.0;
      symbolic = (wrap ? "(" + symbolic + ")" : symbolic) + " : " + Plain(h);
      put = (wrap ? "(" + put + ")" : put) + " : " + Plain(h);
      program = program / Num(h);
    }
    Set(unknown, symbolic, put, program);
    return true;
  }

  // A quantity as k · R^i · H^j, where it is one.
  struct Monomial {
    double k = 1.0;
    // Kept apart from k so that the text can show the sign π, or 3,14, instead of a rounded
    // product.
    bool pi = false;
    int i = 0;
    int j = 0;
  };
  static std::optional<Monomial> MonomialOf(TQ q) {
    switch (q) {
      case TQ::R: return Monomial{1, false, 1, 0};
      case TQ::d: return Monomial{2, false, 1, 0};
      case TQ::C: return Monomial{2, true, 1, 0};
      case TQ::B: return Monomial{1, true, 2, 0};
      case TQ::H: return Monomial{1, false, 0, 1};
      case TQ::S: return Monomial{2, true, 1, 1};
      case TQ::V: return Monomial{1, true, 2, 1};
      case TQ::Q: return Monomial{2, false, 1, 1};
      // S₁ and D contain a sum, so they are no single product of powers, and a relation that names
      // one cannot become a link here.
      default: return std::nullopt;
    }
  }

  Prog MonomialFactor(const Monomial& m) const {
    Prog p = Num(m.k);
    return m.pi ? p * PiProgram() : p;
  }

  // The relation as H = αR + β, or a value of R or H it fixes.
  bool RelationAsLinear() {
    if (!m_c.task.relation) return false;
    const TaskRelation& r = *m_c.task.relation;
    const auto x = MonomialOf(r.left);
    const auto y = MonomialOf(r.right);
    if (!x || !y) return false;
    m_relationUsed = true;
    // Dividing the sides subtracts the exponents. V = 3B leaves R⁰H¹ and fixes H = 3; B = 2C
    // leaves R¹H⁰ and fixes R = 4.
    const int di = x->i - y->i;
    const int dj = x->j - y->j;
    // a·kx·R^i·H^j = c·ky·R^i'·H^j' + b
    const Prog a = Num(r.leftFactor) * MonomialFactor(*x);
    const Prog c = Num(r.rightFactor) * MonomialFactor(*y);
    // True when each side is a length: R, d, C or H to the first power.
    const bool linear = x->i + x->j == 1 && y->i + y->j == 1;
    // A constant beside an area or a volume leaves no link of the form H = αR + β. The relation is
    // handed back unused and the reduction ends.
    if (r.constant != 0.0 && !linear) {
      m_relationUsed = false;
      return false;
    }
    if (r.constant == 0.0 && !(di == 1 && dj == -1) && !(di == -1 && dj == 1)) {
      // R^di·H^dj = c·ky : (a·kx): R or H alone.
      Line(LineRole::Formula, m_c.task.relationText + " → " + Expanded(r.leftFactor, r.left) +
                                  " = " + Expanded(r.rightFactor, r.right));
      const Prog m = c / a;
      const double mv = (r.rightFactor * y->k * (y->pi ? PiLiteral : 1.0)) /
                        (r.leftFactor * x->k * (x->pi ? PiLiteral : 1.0));
      if (di == 0 && std::abs(dj) == 1) {
        // With H on the right alone, dj is −1 and the ratio is turned over, in the text and in the
        // program alike.
        Set(TQ::H, "", RatioText(r, dj < 0), dj > 0 ? m : Num(1) / m);
        return true;
      }
      // R² is fixed where the sides differ by two powers of R: V = 3H leaves πR² = 3, so R = √(3 :
      // π).
      if (dj == 0 && (std::abs(di) == 1 || std::abs(di) == 2)) {
        const Prog base = di > 0 ? m : Num(1) / m;
        const std::string text = RatioText(r, di < 0);
        if (std::abs(di) == 1) {
          Set(TQ::R, "", text, base);
        } else {
          Set(TQ::R, "", "√(" + text + ")", Sqrt(base));
        }
        (void)mv;
        return true;
      }
      // What is left fixes neither R nor H alone; V = 2C, for instance, settles only the product R
      // · H.
      m_relationUsed = false;
      return false;
    }
    // Linear in R and H: H = αR + β.
    Linear l;
    if (linear && x->j == 1 && y->i == 1) {
      l.alpha = Value(c / a, r.rightFactor * y->k * (y->pi ? PiLiteral : 1.0) / r.leftFactor);
      l.beta = Value(Num(r.constant) / Num(r.leftFactor), r.constant / r.leftFactor);
    } else if (linear && y->j == 1 && x->i == 1) {
      // Here H stands on the right, so the constant changes sides and sign: R = H − 3 gives α = 1
      // and β = 3.
      l.alpha = Value(a / c, r.leftFactor * x->k * (x->pi ? PiLiteral : 1.0) / r.rightFactor);
      l.beta = Value(Num(-r.constant) / Num(r.rightFactor), -r.constant / r.rightFactor);
    } else {
      // S and B, V and S: a ratio of R and H.
      const bool hOverR = (dj == 1 && di == -1);
      const double cv = r.rightFactor * y->k * (y->pi ? PiLiteral : 1.0);
      const double av = r.leftFactor * x->k * (x->pi ? PiLiteral : 1.0);
      l.alpha = hOverR ? Value(c / a, cv / av) : Value(a / c, av / cv);
      l.beta = Value(Num(0), 0.0);
    }
    m_linear = l;
    std::string text = "H = ";
    if (!(l.alpha.value == 1.0 && !l.alpha.approximate)) text += PutVal(l.alpha);
    text += "R";
    if (l.beta.value != 0.0)
      text += (l.beta.value < 0 ? " − " : kPlus) +
              (l.beta.value < 0 ? Negated(l.beta).text : l.beta.text);
    // This line does not go through Derived, so the flag PutVal may have set is cleared by hand;
    // otherwise the next formula would get ≈ without cause.
    m_approximateIn = false;
    const std::string& typed = m_c.task.relationText;
    // When the pupil already typed the relation in this very form, it is written once, without the
    // arrow.
    Line(LineRole::Formula, typed.empty() || typed == text ? text : typed + " → " + text);
    return true;
  }

  // "3 · πR²": a side of a relation with the quantity's formula.
  std::string Expanded(double factor, TQ q) const {
    // Indexed by TaskQuantity and so bound to the order of that enum. The two blanks stand for S₁
    // and D, which the caller has already turned away for want of a monomial.
    static constexpr const char* kInRH[] = {"R",    "2R", "2πR",  "πR²", "H",
                                            "2πRH", "",   "πR²H", "2RH", ""};
    const std::string f = kInRH[IndexOf(q)];
    return factor == 1.0 ? f : Plain(factor) + kTimes + f;
  }

  // "c · ky : (a · kx)" of a relation that fixes R or H, as a number.
  std::string RatioText(const TaskRelation& r, bool inverted) {
    // Both monomials are used unchecked below; the caller has made sure that they exist.
    const auto x = MonomialOf(r.left);
    const auto y = MonomialOf(r.right);
    const auto factor = [&](double f, const Monomial& m) {
      std::string t;
      const double k = f * m.k;
      // A coefficient of 1 before π is left out, so the text is "π" and not "1π".
      if (k != 1.0 || !m.pi) t = Plain(k);
      if (m.pi) t += m_pi314 ? (t.empty() ? Pi() : kTimes + Pi()) : kPiSymbol;
      return t;
    };
    std::string top = factor(r.rightFactor, *y);
    std::string bottom = factor(r.leftFactor, *x);
    if (inverted) std::swap(top, bottom);
    // A divisor that is a product needs brackets, as in 3 : (2π), while a lone π does not.
    const bool wrap = bottom.find(' ') != std::string::npos ||
                      (bottom.find("π") != std::string::npos && bottom != kPiSymbol);
    return top + " : " + (wrap ? "(" + bottom + ")" : bottom);
  }

  Val Value(const Prog& program, double numeric) {
    if (numeric < 0) {
      // The exact forms are of positive numbers: −x is x with its sign.
      Val v = Value(Num(0) - program, -numeric);
      v.value = -v.value;
      v.program = Num(0) - v.program;
      v.text = "−" + v.text;
      return v;
    }
    Val v;
    v.known = true;
    v.value = numeric;
    ExactValue ev;
    // A form the evaluator had to round is not taken as exact, since α and β go into every later
    // formula.
    if (program && m_c.exact && m_c.exact(*program, m_pi314, 6, m_c.format, ev) && !ev.rounded) {
      v.program = program;
      v.text = ev.text;
      if (m_pi314) v.value = ev.value;
    } else {
      // With 3,14 a rounded factor is not accepted, so the whole pass fails.
      if (m_pi314) m_failed = true;
      v.text = Approx(numeric);
      v.approximate = RoundedToThreeDecimals(numeric) != numeric;
      // A number that three decimals hold exactly, such as 2,5, is still a usable operand even
      // without an exact form from the evaluator.
      if (!v.approximate) v.program = Num(numeric);
    }
    return v;
  }

  // With H = αR + β, R from the other fact.
  bool FromLinear() {
    const Linear& l = *m_linear;
    const std::string a = PutVal(l.alpha);
    const Prog A = l.alpha.program;
    // With β = 0, putting αR for H leaves a single power of R in each formula, so one root or one
    // division gives R. For H = 2R and V = 54π, R = ∛(54π : (2π)) = 3.
    if (l.beta.value == 0.0) {
      if (Has(TQ::V)) {
        Line(LineRole::Formula, "V = πR² · " + a + "R");
        return Set(TQ::R, "∛(V : (" + a + "π))",
                   "∛(" + Put(TQ::V) + " : (" + PutVal(l.alpha) + kTimes + Pi() + "))",
                   Cbrt(P(TQ::V) / (A * PiProgram()))),
               true;
      }
      if (Has(TQ::S)) {
        Line(LineRole::Formula, "S = 2πR · " + a + "R");
        return Set(TQ::R, "√(S : (2π · " + a + "))",
                   "√(" + Put(TQ::S) + " : (" + TwoPi() + kTimes + PutVal(l.alpha) + "))",
                   Sqrt(P(TQ::S) / (Num(2) * PiProgram() * A))),
               true;
      }
      // R + αR makes the factor 1 + α: with H = 2R and S₁ = 54π, R = √(54π : (2π · 3)) = 3.
      if (Has(TQ::S1)) {
        Line(LineRole::Formula, "S₁ = 2πR(R + " + a + "R)");
        return Set(TQ::R, "√(S₁ : (2π(1 + " + a + ")))",
                   "√(" + Put(TQ::S1) + " : (" + TwoPi() + kTimes + "(1 + " + PutVal(l.alpha) +
                       ")))",
                   Sqrt(P(TQ::S1) / (Num(2) * PiProgram() * (Num(1) + A)))),
               true;
      }
      if (Has(TQ::Q)) {
        Line(LineRole::Formula, "Q = 2R · " + a + "R");
        return Set(TQ::R, "√(Q : (2 · " + a + "))",
                   "√(" + Put(TQ::Q) + " : (2" + kTimes + PutVal(l.alpha) + "))",
                   Sqrt(P(TQ::Q) / (Num(2) * A))),
               true;
      }
      // D² = (4 + α²)R², so D is divided by the root instead of being put under it.
      if (Has(TQ::D)) {
        Line(LineRole::Formula, "D² = (2R)² + (" + a + "R)²");
        return Set(TQ::R, "D : √(4 + " + a + "²)",
                   Put(TQ::D) + " : √(4 + " + PutVal(l.alpha, true) + "²)",
                   P(TQ::D) / Sqrt(Num(4) + A * A)),
               true;
      }
      return false;
    }
    // A quadratic a₂R² + βR − k = 0 with its positive root, where the facts
    // fit one cylinder: S₁ = 2πR(R + αR + β), S = 2πR(αR + β), Q = 2R(αR + β).
    if (m_c.outcome.cylinders.size() != 1) return false;
    TQ fact = TQ::kCount;
    // V is not among these: with β it gives a cubic, which is left to the key equation.
    for (const TQ q : {TQ::S1, TQ::S, TQ::Q}) {
      if (Has(q)) {
        fact = q;
        break;
      }
    }
    if (fact == TQ::kCount) return false;
    const bool negative = l.beta.value < 0;
    const std::string b = PutVal(negative ? Negated(l.beta) : l.beta);
    const std::string plusB = (negative ? " − " : kPlus) + b;
    const std::string plusBR = (negative ? " − " : kPlus) + (b == "1" ? std::string() : b) + "R";
    const bool full = fact == TQ::S1;
    // S₁ contains R + H = (1 + α)R + β, hence the added 1; S and Q contain H alone, so for them α
    // itself is the leading factor.
    const Val a2 = full ? Value(Num(1) + A, 1.0 + l.alpha.value) : l.alpha;
    const std::string formula = fact == TQ::S1  ? "S₁ = 2πR(R + H)"
                                : fact == TQ::S ? "S = 2πRH"
                                                : "Q = 2RH";
    const std::string k = fact == TQ::Q ? Letter(fact) + " : 2" : Letter(fact) + " : (2π)";
    const std::string kPut =
        fact == TQ::Q ? Put(fact) + " : 2" : Put(fact) + " : (" + TwoPi() + ")";
    // The constant term once the formula is divided by its common factor, 2 for Q and 2π for S and
    // S₁.
    const Prog K = fact == TQ::Q ? P(fact) / Num(2) : P(fact) / (Num(2) * PiProgram());
    const std::string a2Text = a2.value == 1.0 && !a2.approximate ? "" : PutVal(a2);
    Line(LineRole::Formula, formula + ", H = " + (l.alpha.value == 1.0 ? "" : a) + "R" + plusB +
                                " → " + a2Text + "R²" + plusBR + " − " + k + " = 0");
    m_approximateIn = false;
    Line(LineRole::Formula, kTaskPositiveRoot);
    // For H = R + 2 and S = 30π, a₂ = 1, β = 2 and k = 15, so R = (−2 + √(4 + 60)) : 2 = 3. With
    // a₂ and k positive the root is larger than |β|, which makes this solution positive. A
    // negative β turns the leading −β into a plain number.
    Set(TQ::R, "",
        "(" + (negative ? b : "−" + b) + " + √(" + PutVal(l.beta, true) + "² + 4" + kTimes +
            PutVal(a2) + kTimes + "(" + kPut + "))) : (2" + kTimes + PutVal(a2) + ")",
        (Sqrt(l.beta.program * l.beta.program + Num(4) * a2.program * K) - l.beta.program) /
            (Num(2) * a2.program));
    return true;
    return false;
  }

  const Context& m_c;
  bool m_pi314;
  // Supplies the number for a value without an exact form; when null, Numeric gives 0 instead.
  const TaskValues* m_cylinder;
  // Indexed by TaskQuantity; an entry counts only once its `known` is set.
  std::array<Val, kTaskQuantityCount> m_known{};
  std::optional<Linear> m_linear;
  // True once the relation has been turned into a value or a link; both ways of using it look here
  // first.
  bool m_relationUsed = false;
  bool m_approximateIn = false;
  // Set only in a pass with 3,14 and not cleared again; Work then reports the pass as not fit to
  // show.
  bool m_failed = false;
  bool m_rounded = false;
  std::vector<SolutionLine> m_lines;
};

std::vector<TQ> SoughtOf(const TaskStatement& task) {
  std::vector<TQ> out;
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    if (task.sought[i]) out.push_back(static_cast<TQ>(i));
  }
  if (out.empty()) {
    // No mark means that everything is asked for, the givens included.
    for (std::size_t i = 0; i < kTaskQuantityCount; ++i) out.push_back(static_cast<TQ>(i));
  }
  return out;
}

// "6,283R³ − 301,593R + 282,743", the key equation's numbers rounded.
std::string PolynomialText(const Polynomial& p, TaskUnknown unknown, const NumberFormat& format) {
  const std::string x = unknown == TaskUnknown::R ? "R" : "H";
  // Divided by the power of the unknown it has as a factor, whose root 0 is
  // no cylinder, and by its leading coefficient.
  std::size_t low = 0;
  while (low + 1 < p.Size() && p.Coefficient(low) == 0.0) ++low;
  const double lead = p.Size() > 0 ? p.Coefficient(p.Size() - 1) : 1.0;
  std::string out;
  for (std::size_t power = p.Size(); power-- > low;) {
    const std::size_t i = power - low;
    // Dividing by the leading coefficient takes the common factor out: 2πR³ − 96πR + 90π is
    // written as R³ − 48R + 45 = 0.
    const double c = p.Coefficient(power) / lead;
    if (c == 0.0) continue;
    const bool first = out.empty();
    out += c < 0 ? (first ? "−" : " − ") : (first ? "" : " + ");
    const double m = std::fabs(c);
    const double near = RoundedToThreeDecimals(m);
    // The division leaves tiny errors in the last digits. A coefficient this close to a number of
    // three decimals is written as that number, so 48 does not appear as a rounded value.
    const std::string number =
        std::fabs(near - m) <= 1e-12 * m ? FullNumber(near, format) : ApproximateNumber(m, format);
    // A coefficient of 1 is left out before the unknown but kept when it is the constant term.
    if (number != "1" || i == 0) out += number;
    if (i >= 1) out += x;
    if (i >= 2) out += Superscript(static_cast<int>(i));
  }
  return out + " = 0";
}

std::string FactsStatement(const TaskStatement& task, LengthUnit unit, const NumberFormat& format) {
  std::string out;
  const auto add = [&](const std::string& s) {
    if (!out.empty()) out += kGivenSeparator;
    out += s;
  };
  for (const TaskGiven& g : task.givens) {
    add(Letter(g.quantity) + kEquals +
        GivenStatement(GridQuantityOf(g.quantity), g.given, unit, format));
  }
  if (!task.relationText.empty()) add(task.relationText);
  if (task.squareAxialSection) add("осното сечение е квадрат (H = 2R)");
  if (task.squareDevelopment) add("развивката на околната повърхнина е квадрат (H = C)");
  return out;
}

int DataDecimals(const TaskStatement& task, const NumberFormat& format) {
  // At least two decimals, and more if a given was typed with more: 12,125 raises it to 3. The
  // evaluator receives this count.
  int most = 2;
  for (const TaskGiven& g : task.givens) {
    const std::string text = FullNumber(g.given.exact.numerator, format);
    const auto at = text.find(format.decimalSeparator);
    if (at != std::string::npos) {
      most = std::max(most, static_cast<int>(text.size() - at - format.decimalSeparator.size()));
    }
  }
  return most;
}

// Says why two facts amount to one. Two givens out of R, d, C and B both fix the radius and
// nothing else, such as R = 3 with d = 6; then the note names that radius and says that the height
// is missing.
void DependentLines(std::vector<SolutionLine>& lines, const TaskStatement& task,
                    const NumberFormat& format) {
  bool radiusOnly = task.givens.size() == 2;
  for (const TaskGiven& g : task.givens) {
    radiusOnly = radiusOnly && (g.quantity == TQ::R || g.quantity == TQ::d || g.quantity == TQ::C ||
                                g.quantity == TQ::B);
  }
  std::string what = kTaskSameThing;
  if (radiusOnly) {
    const TaskValues v = [&] {
      const TaskGiven& g = task.givens.front();
      const double value = ValueOf(g.given.exact) ? ValueOf(g.given.exact).value() : 0.0;
      double r = value;
      if (g.quantity == TQ::d) r = value / 2;
      if (g.quantity == TQ::C) r = value / TwoPiLiteral;
      if (g.quantity == TQ::B) r = std::sqrt(value / PiLiteral);
      // The height of 1 is arbitrary, as only R is read from these values.
      return TaskValuesOf(r, 1.0);
    }();
    what = Fill(kTaskBothGiveRadius, {ApproximateNumber(v[IndexOf(TQ::R)], format)});
  } else if (task.givens.size() == 1 && !task.relationText.empty()) {
    what = Fill(kTaskAlwaysTrue, {task.relationText});
  }
  lines.push_back(Line(LineRole::Note, Fill(kTaskDependent, {what})));
  lines.push_back(Line(LineRole::Note, radiusOnly ? kTaskMissingHeight : kTaskMissing));
}

struct WorkingResult {
  std::vector<SolutionLine> lines;
  // False means that the lines must not be shown.
  bool ok = true;
  // Becomes true only in a pass with 3,14, when the evaluator had to round a result.
  bool rounded = false;
  // R or H has π in it or no exact form: the data hid a π ≈ 3,14.
  bool hiddenPi = false;
};

// A root the search found near a number of three decimals is that number
// where it gives the givens exactly: R = 3, not R ≈ 3,000.
std::optional<double> ExactRoot(const Context& c, const TaskValues& v, TQ unknown) {
  const double root = v[IndexOf(unknown)];
  const double near = RoundedToThreeDecimals(root);
  // The tolerance is relative to the root, and the negated comparison also turns away a NaN.
  if (!(std::fabs(near - root) <= 1e-9 * root)) return std::nullopt;
  // Tries the rounded root in a working of its own, whose lines are thrown away. Being close is
  // not enough: the reduction has to go through and give back each given exactly.
  Working trial(c, false, &v);
  trial.Start();
  trial.SetRoot(unknown, near);
  if (trial.Reduce() && trial.FitsGivensExactly()) return near;
  return std::nullopt;
}

// One working of the whole task, with π or with π ≈ 3,14.
WorkingResult Work(const Context& c, bool pi314, const std::vector<TQ>& sought) {
  WorkingResult out;
  const auto& cylinders = c.outcome.cylinders;
  Working w(c, pi314, &cylinders.front());
  w.Start();
  const auto answer = [&](Working& one, std::vector<SolutionLine>& body,
                          std::vector<SolutionLine>& answers) {
    // Complete has to run before the lines are copied, as it adds the formulas of the sought
    // quantities. The answers are gathered separately because they all stand together at the end.
    one.Complete(sought);
    body.insert(body.end(), one.Lines().begin(), one.Lines().end());
    const auto a = one.Answers(sought);
    answers.insert(answers.end(), a.begin(), a.end());
  };
  std::vector<SolutionLine> answers;
  if (w.Reduce() && cylinders.size() == 1) {
    for (const TQ q : {TQ::R, TQ::H}) {
      const Val& v = w.Known(q);
      // A π or a rounded number in R or H shows that the givens do not come out even with the
      // exact π; Written weighs this when it chooses the order of the two solutions.
      out.hiddenPi = out.hiddenPi || v.approximate || v.text.find(kPiSymbol) != std::string::npos;
    }
    answer(w, out.lines, answers);
  } else if (pi314) {
    // The branch below starts from cylinders calculated with π, so it has no counterpart for 3,14.
    out.ok = false;
    return out;
  } else {
    // Two cylinders, or the key equation: each cylinder from its root.
    std::vector<std::pair<Val, Val>> sides;
    Val shorter, longer;
    const bool axial = w.SidesOfAxialSection(shorter, longer);
    const auto& eq = c.outcome.equation;
    if (!axial) {
      if (w.Known(TQ::S1).known && w.Known(TQ::V).known) {
        w.Push(LineRole::Formula,
               "S₁ = 2πR² + 2πRH, H = V : (πR²) → S₁ = 2πR² + 2V : R → "
               "2πR³ − S₁R + 2V = 0");
      }
      w.Push(LineRole::Formula, PolynomialText(eq, c.outcome.unknown, c.format));
      w.Push(LineRole::Note, c.outcome.method == RootMethod::Numeric ? kTaskNumeric : kTaskSolved);
      std::string roots;
      const TQ unknown = c.outcome.unknown == TaskUnknown::R ? TQ::R : TQ::H;
      for (const TaskValues& v : cylinders) {
        if (!roots.empty()) roots += kTaskOr;
        const std::optional<double> exactRoot = ExactRoot(c, v, unknown);
        roots += Letter(unknown) +
                 (exactRoot ? kEquals + FullNumber(*exactRoot, c.format)
                            : kAbout + ApproximateNumber(v[IndexOf(unknown)], c.format));
      }
      w.Push(LineRole::Step, (cylinders.size() > 1 ? kTaskRootsAre : kTaskRootIs) + roots + ".");
    } else if (shorter.text != longer.text) {
      w.Push(LineRole::Note, Fill(kTaskSidesSwapped, {shorter.text, longer.text}));
    } else {
      w.Push(LineRole::Note, Fill(kTaskSidesEqual, {shorter.text}));
    }
    if (cylinders.size() > 1) w.Push(LineRole::Note, kTaskTwoCylinders);
    // Includes what w wrote before its reduction stopped, such as the relation brought to the form
    // H = αR + β.
    out.lines = w.Lines();
    for (std::size_t i = 0; i < cylinders.size(); ++i) {
      // Each cylinder starts from the givens again, so that no value of the first gets into the
      // second.
      Working one(c, false, &cylinders[i]);
      one.Start();
      const TaskValues& v = cylinders[i];
      if (axial) {
        // The first cylinder has the shorter side as 2R.
        const bool first = v[IndexOf(TQ::R)] * 2 <= v[IndexOf(TQ::H)];
        Val diameter = first ? shorter : longer;
        // The text stays exact while the number is replaced by the solver's own for this cylinder.
        diameter.value = v[IndexOf(TQ::d)];
        Val height = first ? longer : shorter;
        height.value = v[IndexOf(TQ::H)];
        one.Push(LineRole::Formula, "2R = " + diameter.text + ", H = " + height.text);
        one.SetFrom(TQ::d, diameter);
        one.SetFrom(TQ::H, height);
        // With d and H in place, the reduction only has to write R = d : 2.
        one.Reduce();
      } else {
        const TQ unknown = c.outcome.unknown == TaskUnknown::R ? TQ::R : TQ::H;
        const std::optional<double> exactRoot = ExactRoot(c, v, unknown);
        one.SetRoot(unknown, exactRoot.value_or(v[IndexOf(unknown)]));
        if (!exactRoot) one.MarkApproximate(unknown);
        // Where no rule leads from the root to the other side, that side is taken from the solved
        // cylinder.
        if (!one.Reduce()) {
          for (const TQ q : {TQ::R, TQ::H}) {
            if (!one.Known(q).known) one.SetRoot(q, v[IndexOf(q)]);
          }
        }
      }
      // The headings go into the working and into the answers alike, as each lists the two
      // cylinders one after the other.
      if (cylinders.size() > 1) {
        out.lines.push_back(
            Line(LineRole::Heading, i == 0 ? kTaskFirstCylinder : kTaskSecondCylinder));
        answers.push_back(
            Line(LineRole::Heading, i == 0 ? kTaskFirstCylinder : kTaskSecondCylinder));
      }
      answer(one, out.lines, answers);
    }
  }
  out.ok = !w.Failed();
  out.rounded = w.Rounded();
  out.lines.push_back(Line(LineRole::Heading, kAnswerHeading));
  out.lines.insert(out.lines.end(), answers.begin(), answers.end());
  return out;
}

}  // namespace

namespace {

std::vector<SolutionLine> Written(const TaskStatement& task, LengthUnit unit,
                                  const NumberFormat& format, ExactEvaluator exact) {
  std::vector<SolutionLine> lines;
  const std::vector<TQ> sought = SoughtOf(task);
  lines.push_back(Line(LineRole::Given, kGivenLine + FactsStatement(task, unit, format)));
  std::string soughtText;
  for (const TQ q : sought) {
    if (!soughtText.empty()) soughtText += kListSeparator;
    soughtText += Letter(q);
  }
  lines.push_back(Line(LineRole::Given, kSoughtLine + soughtText));

  TaskFacts facts;
  for (const TaskGiven& g : task.givens) {
    const Outcome<double> value = ValueOf(g.given.exact);
    // The facts for the solver are plain numbers; the typed exact forms stay in the task and serve
    // the written working.
    facts.Given(g.quantity, value ? value.value() : 0.0);
  }
  if (task.relation) facts.Related(*task.relation);
  if (task.squareAxialSection) facts.Related(kSquareAxialSection);
  if (task.squareDevelopment) facts.Related(kSquareDevelopment);
  const TaskOutcome outcome = SolveTask(facts);

  // Each early return keeps the lines of what is given and sought and adds the reason why no
  // solution follows.
  switch (outcome.kind) {
    case TaskOutcomeKind::NotTwoFacts:
      lines.push_back(Line(LineRole::Note, kTaskNotTwoFacts));
      return lines;
    case TaskOutcomeKind::Dependent: DependentLines(lines, task, format); return lines;
    case TaskOutcomeKind::NoCylinder:
      lines.push_back(Line(LineRole::Note, TextOf(outcome.reason)));
      return lines;
    case TaskOutcomeKind::Cylinders:
    case TaskOutcomeKind::kCount: break;
  }

  // The checked boxes are relations like the typed one; the first stated is
  // worked first.
  TaskStatement worked = task;
  if (!worked.relation && (task.squareAxialSection || task.squareDevelopment)) {
    worked.relation = task.squareAxialSection ? kSquareAxialSection : kSquareDevelopment;
    worked.relationText = task.squareAxialSection ? "H = 2R" : "H = C";
  }
  const Context context{worked, outcome, unit, format, exact, DataDecimals(task, format)};

  lines.push_back(Line(LineRole::Heading, kSolutionHeading));
  // Formulas are listed only for quantities that the task gives, relates or asks for.
  std::vector<bool> used(kTaskQuantityCount, false);
  for (const TaskGiven& g : task.givens) used[IndexOf(g.quantity)] = true;
  if (worked.relation) {
    used[IndexOf(worked.relation->left)] = true;
    used[IndexOf(worked.relation->right)] = true;
  }
  for (const TQ q : sought) used[IndexOf(q)] = true;
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    if (used[i] && *kTaskFormulas[i] != '\0')
      lines.push_back(Line(LineRole::Formula, kTaskFormulas[i]));
  }

  const WorkingResult withPi = Work(context, false, sought);
  WorkingResult with314;
  bool bookForms = false;
  for (const TaskGiven& g : task.givens) bookForms = bookForms || IsBookForm(g.given.exact);
  if (exact) with314 = Work(context, true, sought);
  const bool show314 = exact && with314.ok && !with314.lines.empty();
  const std::string pi314 = FullNumber(double(kPi314Numerator) / kPi314Denominator, format);
  // Finds the answer heading by its text, which has to be the one Work wrote. With two solutions
  // on show, the second needs a heading that tells its answers from the first.
  const auto retitle = [&](std::vector<SolutionLine>& ls, const std::string& heading) {
    for (SolutionLine& l : ls) {
      if (l.role == LineRole::Heading && PlainText(l) == kAnswerHeading)
        l = Line(LineRole::Heading, heading);
    }
  };
  // C = 18,84 is such a case: 18,84 : 6,28 gives R = 3, while 18,84 : (2π) does not come out even.
  // A result rounded even with 3,14, or a given in book form, keeps the solution with π first.
  if (show314 && !with314.rounded && !bookForms && withPi.hiddenPi) {
    // The data were made for π ≈ 3,14: that answer is read first.
    lines.push_back(Line(LineRole::Heading, kWithPi314Start + pi314 + kWithPi314End));
    lines.insert(lines.end(), with314.lines.begin(), with314.lines.end());
    WorkingResult second = withPi;
    retitle(second.lines, kAnswerWithExactPi);
    lines.push_back(Line(LineRole::Heading, kWithExactPi));
    lines.insert(lines.end(), second.lines.begin(), second.lines.end());
  } else {
    lines.insert(lines.end(), withPi.lines.begin(), withPi.lines.end());
    if (show314) {
      retitle(with314.lines, kAnswerWithPi314Start + pi314 + kWithPi314End);
      lines.push_back(Line(LineRole::Heading, kWithPi314Start + pi314 + kWithPi314End));
      lines.insert(lines.end(), with314.lines.begin(), with314.lines.end());
    }
  }
  return lines;
}

}  // namespace

std::vector<SolutionLine> TaskSolutionLines(const TaskStatement& task, LengthUnit unit,
                                            const NumberFormat& format, ExactEvaluator exact) {
  std::vector<SolutionLine> lines = Written(task, unit, format, exact);
  // Runs over the finished list, so the notes that end a solution early get their spoken forms
  // too.
  SetSpokenForms(lines, format);
  return lines;
}

}  // namespace velmira
