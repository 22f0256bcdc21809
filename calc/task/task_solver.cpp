// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/task/task_solver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "calc/cylinder.h"

// Finds the cylinders that two facts fix. SolveTask turns each fact into a polynomial equation in
// R and H and cleans it, because Solver picks its route by the sizes of the polynomials. Solver
// gets one unknown first, from an equation free of the other or else from the resultant, and puts
// each root back to find the second. Keep checks each pair against the facts as given, and Finish
// turns the cylinders and the flags set on the way into the outcome.
static_assert(FLT_EVAL_METHOD == 0, "the solver needs double arithmetic without excess precision");

namespace velmira {
namespace {

// Σ h[j](R) · H^j, j = 0..2: every fact is such an equation = 0, or a
// quantity such an expression. Only D's square needs H².
struct InRH {
  // h[j] is the factor of H^j, itself a polynomial in R: V = 5 has h[0] = −5, h[1] = πR² and an
  // empty h[2].
  std::array<Polynomial, 3> h;
};

InRH operator+(const InRH& a, const InRH& b) {
  InRH s;
  for (std::size_t j = 0; j < 3; ++j) s.h[j] = a.h[j] + b.h[j];
  return s;
}
InRH operator*(double factor, const InRH& a) {
  InRH s;
  for (std::size_t j = 0; j < 3; ++j) s.h[j] = factor * a.h[j];
  return s;
}
InRH operator-(const InRH& a, const InRH& b) { return a + (-1.0) * b; }

// The square of an expression linear in H.
InRH Squared(const InRH& a) {
  InRH s;
  s.h[0] = a.h[0] * a.h[0];
  s.h[1] = 2.0 * (a.h[0] * a.h[1]);
  s.h[2] = a.h[1] * a.h[1];
  return s;
}

InRH Constant(double c) {
  InRH e;
  e.h[0] = Polynomial::Constant(c);
  return e;
}

InRH Term(double c, std::size_t powerOfR, std::size_t powerOfH) {
  InRH e;
  e.h[powerOfH] = Polynomial::Monomial(c, powerOfR);
  return e;
}

// The quantity in R and H; D only as its square, DSquared().
InRH Expression(TaskQuantity q) {
  switch (q) {
    case TaskQuantity::R: return Term(1.0, 1, 0);
    case TaskQuantity::d: return Term(2.0, 1, 0);
    case TaskQuantity::C: return Term(TwoPiLiteral, 1, 0);
    case TaskQuantity::B: return Term(PiLiteral, 2, 0);
    case TaskQuantity::H: return Term(1.0, 0, 1);
    case TaskQuantity::S: return Term(TwoPiLiteral, 1, 1);
    case TaskQuantity::S1: return Term(TwoPiLiteral, 2, 0) + Term(TwoPiLiteral, 1, 1);
    case TaskQuantity::V: return Term(PiLiteral, 2, 1);
    case TaskQuantity::Q: return Term(2.0, 1, 1);
    case TaskQuantity::D:
    case TaskQuantity::kCount: break;
  }
  // D ends here as the zero expression, so callers have to take it aside first.
  return {};
}

InRH DSquared() { return Term(4.0, 2, 0) + Term(1.0, 0, 2); }

InRH EquationOf(TaskQuantity q, double value) {
  if (q == TaskQuantity::D) return DSquared() - Constant(value * value);
  return Expression(q) - Constant(value);
}

// a·X = c·Y + b; with D on one side, that side alone, squared.
InRH EquationOf(const TaskRelation& r) {
  if (r.left == TaskQuantity::D || r.right == TaskQuantity::D) {
    const bool leftD = r.left == TaskQuantity::D;
    const TaskQuantity other = leftD ? r.right : r.left;
    const InRH diagonal = leftD ? (r.rightFactor / r.leftFactor) * Expression(other) +
                                      Constant(r.constant / r.leftFactor)
                                : (r.leftFactor / r.rightFactor) * Expression(other) -
                                      Constant(r.constant / r.rightFactor);
    // Squaring can cancel H²: "D = H + 2" becomes (H + 2)² − 4R² − H² = 4 + 4H − 4R², of degree
    // one in H. It also lets in cylinders with D = −(H + 2), which Fits turns away later.
    return Squared(diagonal) - DSquared();
  }
  return r.leftFactor * Expression(r.left) - r.rightFactor * Expression(r.right) -
         Constant(r.constant);
}

// After this an empty polynomial means zero and a size is the degree plus one. The tests below
// rely on both, so they hold for cleaned equations.
InRH Cleaned(const InRH& e) {
  InRH c;
  for (std::size_t j = 0; j < 3; ++j) c.h[j] = Cleaned(e.h[j]);
  return c;
}

bool IsZero(const InRH& e) {
  return std::all_of(e.h.begin(), e.h.end(), [](const Polynomial& p) { return p.Size() == 0; });
}
bool IsFinite(const InRH& e) {
  return std::all_of(e.h.begin(), e.h.end(), [](const Polynomial& p) { return p.IsFinite(); });
}
bool OnlyR(const InRH& e) { return e.h[1].Size() == 0 && e.h[2].Size() == 0; }
// A bare constant passes this test and OnlyR: "d = 2R + 3" leaves −3. Solve asks for OnlyH first,
// and Step then marks the facts inconsistent.
bool OnlyH(const InRH& e) {
  return std::all_of(e.h.begin(), e.h.end(), [](const Polynomial& p) { return p.Size() <= 1; });
}
std::size_t DegreeInH(const InRH& e) { return e.h[2].Size() > 0 ? 2 : (e.h[1].Size() > 0 ? 1 : 0); }

// The equation with R = r: a polynomial in H.
Polynomial AtRadius(const InRH& e, double r) {
  Polynomial p;
  for (std::size_t j = 0; j < 3; ++j) {
    const Polynomial& c = e.h[j];
    double value = 0.0;
    double magnitude = 0.0;
    // Horner's scheme, for the magnitudes too, so that Cleaned can still tell a rounding error
    // from a value once r is put in.
    for (std::size_t i = c.Size(); i-- > 0;) {
      value = value * r + c.coefficients[i];
      magnitude = magnitude * r + c.magnitudes[i];
    }
    p.coefficients.push_back(value);
    p.magnitudes.push_back(magnitude);
  }
  return p;
}

// The equation with H = h: a polynomial in R.
Polynomial AtHeight(const InRH& e, double h) { return e.h[0] + h * e.h[1] + (h * h) * e.h[2]; }

// An equation free of R: its polynomial in H.
Polynomial InHeight(const InRH& e) {
  Polynomial p;
  for (const Polynomial& c : e.h) {
    p.coefficients.push_back(c.Coefficient(0));
    p.magnitudes.push_back(c.Size() > 0 ? c.magnitudes[0] : 0.0);
  }
  return p;
}

// The resultant of the two in H: zero exactly where they share an H.
Polynomial Resultant(const InRH& e1, const InRH& e2) {
  // Both degrees must be at least 1; Solve ensures it by sending equations free of H to ByRadius.
  const std::size_t n1 = DegreeInH(e1);
  const std::size_t n2 = DegreeInH(e2);
  const Polynomial &a1 = e1.h[2], &b1 = e1.h[1], &c1 = e1.h[0];
  const Polynomial &a2 = e2.h[2], &b2 = e2.h[1], &c2 = e2.h[0];
  // For H = 2R and V = 10, b1 = 1, c1 = −2R, b2 = πR² and c2 = −10, which gives 2πR³ − 10.
  if (n1 == 1 && n2 == 1) return b1 * c2 - b2 * c1;
  // With one equation linear, H = −c1/b1 goes into the quadratic one, multiplied through by b1² so
  // that no division by a polynomial is needed.
  if (n1 == 1) return a2 * (c1 * c1) - b2 * (b1 * c1) + c2 * (b1 * b1);
  if (n2 == 1) return a1 * (c2 * c2) - b1 * (b2 * c2) + c1 * (b2 * b2);
  const Polynomial ac = a1 * c2 - a2 * c1;
  return ac * ac - (a1 * b2 - a2 * b1) * (b1 * c2 - b2 * c1);
}

// A fact checked against a cylinder found, within the rounding of the search.
constexpr double kFitTolerance = 1e-7;

bool Fits(const TaskValues& v, TaskQuantity q, double value) {
  return std::fabs(v[IndexOf(q)] - value) <= kFitTolerance * std::fabs(value);
}

bool Fits(const TaskValues& v, const TaskRelation& r) {
  const double left = r.leftFactor * v[IndexOf(r.left)];
  const double right = r.rightFactor * v[IndexOf(r.right)];
  // The difference itself is near zero, so the tolerance is taken from the sizes of the terms: H =
  // R + 5 with H = 8 and R = 3 has the scale 16.
  const double scale = std::fabs(left) + std::fabs(right) + std::fabs(r.constant);
  return std::fabs(left - right - r.constant) <= kFitTolerance * scale;
}

// Serves one Solve, as the flags and the outcome pile up over the steps. It keeps a reference to
// the facts, which must outlive it.
class Solver {
 public:
  explicit Solver(const TaskFacts& facts) : m_facts(facts) {}

  TaskOutcome Solve(const InRH& first, const InRH& second) {
    if (OnlyH(first) || OnlyH(second)) {
      const bool firstH = OnlyH(first);
      ByHeight(firstH ? first : second, firstH ? second : first);
    } else if (OnlyR(first) || OnlyR(second)) {
      const bool firstR = OnlyR(first);
      ByRadius(firstR ? first : second, firstR ? second : first);
    } else {
      ByResultant(first, second);
    }
    return Finish();
  }

 private:
  // Solves one step and keeps the hardest step for the outcome.
  PositiveRoots Step(const Polynomial& p, TaskUnknown unknown) {
    if (!p.IsFinite()) m_outOfRange = true;
    PositiveRoots roots = FindPositiveRoots(p);
    if (roots.identicallyZero) m_dependent = true;
    // Only a monomial is left: the facts agree on everything but a number.
    const auto& c = roots.equation.coefficients;
    // Cleaning sets rounding errors to exactly 0.0, so the count is exact. R = 5 with d = 2 leaves
    // the constant 8 and lands here; with d = 10 nothing is left, and the facts are dependent.
    if (!c.empty() && std::count(c.begin(), c.end(), 0.0) + 1 == std::ptrdiff_t(c.size())) {
      m_inconsistent = true;
    }
    // Relies on RootMethod being declared in order of difficulty. Among equally hard steps the
    // first stays; the size test lets the first step in even when its method is None.
    if (roots.method > m_outcome.method || m_outcome.equation.Size() == 0) {
      m_outcome.method = roots.method;
      m_outcome.unknown = unknown;
      m_outcome.equation = roots.equation;
    }
    return roots;
  }

  void ByHeight(const InRH& heightOnly, const InRH& other) {
    // Binding the loop to the member `roots` keeps the temporary PositiveRoots alive until the
    // loop ends.
    for (const double h : Step(InHeight(heightOnly), TaskUnknown::H).roots) {
      for (const double r : Step(AtHeight(other, h), TaskUnknown::R).roots) Keep(r, h);
    }
  }

  void ByRadius(const InRH& radiusOnly, const InRH& other) {
    for (const double r : Step(radiusOnly.h[0], TaskUnknown::R).roots) {
      for (const double h : Step(AtRadius(other, r), TaskUnknown::H).roots) Keep(r, h);
    }
  }

  void ByResultant(const InRH& first, const InRH& second) {
    for (const double r : Step(Resultant(first, second), TaskUnknown::R).roots) {
      // H from the simpler of the two; the other is checked with the rest.
      Polynomial inH = Cleaned(AtRadius(first, r));
      const Polynomial alternative = Cleaned(AtRadius(second, r));
      // An empty polynomial holds for every H at this radius and so fixes none; the other equation
      // has to supply H.
      if (inH.Size() == 0 || (alternative.Size() > 0 && alternative.Size() < inH.Size())) {
        inH = alternative;
      }
      // Not through Step, so the resultant stays the reported equation and a leftover constant at
      // one radius does not mark the facts inconsistent.
      for (const double h : FindPositiveRoots(inH).roots) Keep(r, h);
    }
  }

  void Keep(double r, double h) {
    const TaskValues v = TaskValuesOf(r, h);
    for (const double x : v) {
      if (!std::isfinite(x)) {
        m_outOfRange = true;
        return;
      }
    }
    // Tests the facts themselves, not the equations, which drops the extra roots that squaring and
    // the resultant bring in.
    for (std::size_t q = 0; q < kTaskQuantityCount; ++q) {
      if (m_facts.values[q] && !Fits(v, static_cast<TaskQuantity>(q), *m_facts.values[q])) return;
    }
    for (const TaskRelation& relation : m_facts.relations) {
      if (!Fits(v, relation)) return;
    }
    m_outcome.cylinders.push_back(v);
  }

  TaskOutcome Finish() {
    auto& found = m_outcome.cylinders;
    const auto R = [](const TaskValues& v) { return v[IndexOf(TaskQuantity::R)]; };
    const auto H = [](const TaskValues& v) { return v[IndexOf(TaskQuantity::H)]; };
    std::sort(found.begin(), found.end(), [&](const TaskValues& a, const TaskValues& b) {
      return R(a) < R(b) || (R(a) == R(b) && H(a) < H(b));
    });

    // Dependence outweighs cylinders already found, since those would be chance picks from an
    // endless family.
    if (m_dependent) {
      m_outcome.kind = TaskOutcomeKind::Dependent;
      found.clear();
    } else if (!found.empty()) {
      m_outcome.kind = TaskOutcomeKind::Cylinders;
    } else {
      m_outcome.kind = TaskOutcomeKind::NoCylinder;
      // H = 3 with H = R + 5 leaves −2 − R = 0: two terms, so not inconsistent, but no positive
      // root.
      m_outcome.reason = m_outOfRange     ? NoCylinderReason::OutOfRange
                         : m_inconsistent ? NoCylinderReason::Inconsistent
                                          : NoCylinderReason::NoPositiveRoot;
    }
    return m_outcome;
  }

  const TaskFacts& m_facts;
  TaskOutcome m_outcome;
  bool m_dependent = false;
  bool m_inconsistent = false;
  bool m_outOfRange = false;
};

TaskOutcome Without(TaskOutcomeKind kind, NoCylinderReason reason = NoCylinderReason::None) {
  TaskOutcome outcome;
  outcome.kind = kind;
  outcome.reason = reason;
  return outcome;
}

}  // namespace

TaskOutcome SolveTask(const TaskFacts& facts) {
  const auto values = std::count_if(facts.values.begin(), facts.values.end(),
                                    [](const std::optional<double>& v) { return v.has_value(); });
  // Also guarantees that both equations passed to Solve exist.
  if (std::size_t(values) + facts.relations.size() != 2) {
    return Without(TaskOutcomeKind::NotTwoFacts);
  }
  std::vector<InRH> equations;
  for (std::size_t q = 0; q < kTaskQuantityCount; ++q) {
    if (!facts.values[q]) continue;
    const double value = *facts.values[q];
    // Written as a negation so that NaN is refused too.
    if (!(value > 0.0)) {
      return Without(TaskOutcomeKind::NoCylinder, NoCylinderReason::GivenNotPositive);
    }
    if (!std::isfinite(value)) {
      return Without(TaskOutcomeKind::NoCylinder, NoCylinderReason::OutOfRange);
    }
    equations.push_back(EquationOf(static_cast<TaskQuantity>(q), value));
  }
  for (const TaskRelation& relation : facts.relations) equations.push_back(EquationOf(relation));
  for (InRH& e : equations) {
    if (!IsFinite(e)) return Without(TaskOutcomeKind::NoCylinder, NoCylinderReason::OutOfRange);
    e = Cleaned(e);
    // A fact that holds for every cylinder ("d = 2R") fixes nothing.
    if (IsZero(e)) return Without(TaskOutcomeKind::Dependent);
  }
  return Solver(facts).Solve(equations[0], equations[1]);
}

}  // namespace velmira
