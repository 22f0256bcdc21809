// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/exact_form.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "calc/formula_arithmetic.h"
#include "calc/readable_number.h"
#include "ui/form/solution/solution_texts.h"

namespace velmira {
namespace {

// c · √r · π^(halfPi/2), with r free of the square factors that a bounded
// search finds, so that 45 under a root comes out as 3√5.
struct Exact {
  mpq_class c;
  mpq_class r = 1;
  int halfPi = 0;
};

// Square factors are looked for among the primes below this, then the rest
// is tried as a whole square: a bounded amount of work for any given.
constexpr unsigned long kLargestTrialPrime = 997;

// Takes the square factors out of n; returns what was taken (its root).
mpz_class TakeSquares(mpz_class& n) {
  mpz_class root = 1;
  for (unsigned long p = 2; p <= kLargestTrialPrime && p * p <= n; p += (p == 2 ? 1 : 2)) {
    const unsigned long square = p * p;
    while (mpz_divisible_ui_p(n.get_mpz_t(), square) != 0) {
      n /= square;
      root *= p;
    }
  }
  if (n > 1 && mpz_perfect_square_p(n.get_mpz_t()) != 0) {
    root *= sqrt(n);
    n = 1;
  }
  return root;
}

// As a pupil writes a root: √(n/m) = √(nm)/m, so that the number under it is
// whole and free of the square factors found (√(78,5π) = 0,5√(314π)). One
// form whatever the regional format writes.
Exact Normalised(Exact x) {
  x.c.canonicalize();
  x.r.canonicalize();
  const mpz_class den = x.r.get_den();
  mpz_class under = x.r.get_num() * den;
  const mpz_class out = TakeSquares(under);
  x.r = under;
  x.c *= mpq_class(out, den);
  x.c.canonicalize();
  return x;
}

// The exact answers' side of EvaluateFormula: nothing where a step has no
// exact form, and from there on.
class ExactArithmetic {
 public:
  using Value = std::optional<Exact>;
  explicit ExactArithmetic(const Exact& pi) : m_pi(pi) {}

  static Value Mul(const Value& a, const Value& b) {
    if (!a || !b) return std::nullopt;
    return Normalised({a->c * b->c, a->r * b->r, a->halfPi + b->halfPi});
  }
  static Value Div(const Value& a, const Value& b) {
    if (!a || !b) return std::nullopt;
    return Normalised({a->c / b->c, a->r / b->r, a->halfPi - b->halfPi});
  }
  // Only of like terms, as V + V.
  static Value Add(const Value& a, const Value& b) {
    if (!a || !b || a->r != b->r || a->halfPi != b->halfPi) return std::nullopt;
    return Normalised({a->c + b->c, a->r, a->halfPi});
  }
  // Only of a value without a root and with a whole power of π.
  Value Sqrt(const Value& x) {
    m_radicand = x;
    if (!x || x->r != 1 || x->halfPi % 2 != 0) return std::nullopt;
    return Normalised({1, x->c, x->halfPi / 2});
  }
  Value Pi() const { return m_pi; }
  Value TwoPi() const { return Mul(Exact{2, 1, 0}, m_pi); }

  // What the last formula took the root of; nothing where it took none.
  const Value& Radicand() const { return m_radicand; }
  void StartFormula() { m_radicand.reset(); }

 private:
  Exact m_pi;
  Value m_radicand;
};

// The decimal the user typed: the shortest digits that give the double back.
Exact FromDouble(double value) {
  const Scientific s = ToScientific(value, -1);
  const int exponent = s.exponent - (static_cast<int>(s.digits.size()) - 1);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  const mpz_class n(s.digits, 10);
  Exact x;
  x.c = exponent >= 0 ? mpq_class(n * scale) : mpq_class(n, scale);
  x.c.canonicalize();
  return x;
}

// The most significant digits of a number in an exact form; a number with
// more is no answer a pupil writes.
constexpr std::size_t kMostDigits = kMaxFixedExponent + 1;

// A whole number, written out; nothing if it is too long.
std::optional<std::string> IntegerText(const mpz_class& n, const NumberFormat& format,
                                       std::size_t most = kMostDigits) {
  const std::string digits = n.get_str();
  if (digits.size() > most) return std::nullopt;
  return DecimalText(digits, static_cast<int>(digits.size()) - 1, false, format);
}

mpq_class PowerOfTen(int exponent) {
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  return exponent >= 0 ? mpq_class(scale) : mpq_class(1, scale);
}

// How many decimals a rational has where it is a decimal: where its
// denominator has no prime factors but 2 and 5.
std::optional<int> DecimalsOf(const mpq_class& q) {
  mpz_class rest = q.get_den();
  const unsigned long twos =
      mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
  const unsigned long fives =
      mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (rest != 1) return std::nullopt;
  return static_cast<int>(std::max(twos, fives));
}

// A positive rational that is a decimal, written so; `decimals` gets how
// many it has after the separator.
std::optional<std::string> DecimalOf(const mpq_class& q, const NumberFormat& format,
                                     int* decimals = nullptr) {
  const std::optional<int> k = DecimalsOf(q);
  if (!k) return std::nullopt;
  const mpq_class scaled = q * PowerOfTen(*k);
  std::string digits = scaled.get_num().get_str();
  int exponent = static_cast<int>(digits.size()) - 1 - *k;
  int fraction = *k;
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    --fraction;
  }
  if (digits.size() > kMostDigits) return std::nullopt;
  if (decimals) *decimals = std::max(fraction, 0);
  return DecimalText(digits, exponent, false, format);
}

// The numerator and denominator of a coefficient: one decimal where it ends,
// else the two whole numbers, each of at most kMostFractionDigits.
struct Fraction {
  std::string numerator;
  std::string denominator;  // empty for a decimal
};

std::optional<Fraction> FractionOf(const mpq_class& q, const NumberFormat& format) {
  if (auto decimal = DecimalOf(q, format)) return Fraction{*decimal, {}};
  auto numerator = IntegerText(q.get_num(), format, kMostFractionDigits);
  auto denominator = IntegerText(q.get_den(), format, kMostFractionDigits);
  if (!numerator || !denominator) return std::nullopt;
  return Fraction{*numerator, *denominator};
}

std::string PiPower(int power) { return power == 1 ? kPiSymbol : kPiSymbol + Superscript(power); }

// "√40", "√π", "√(3,18)", "√(10π)": a pupil brackets what is under the root
// unless it is one whole number or π alone.
std::string RootText(const std::string& inner) {
  const bool bare =
      inner == kPiSymbol || inner.find_first_not_of("0123456789") == std::string::npos;
  return kRoot + (bare ? inner : "(" + inner + ")");
}

// c · π^k · √(r · π^j), j the sign of an odd power of π: 30π, 0,75/π,
// 0,4√(785/π), 3√(314π), 3√5, 1/(3π).
std::optional<std::string> ExactText(const Exact& x, const NumberFormat& format) {
  const int j = x.halfPi % 2 == 0 ? 0 : (x.halfPi > 0 ? 1 : -1);
  const int k = (x.halfPi - j) / 2;
  std::string root;
  if (x.r != 1 || j != 0) {
    // Whole, as Normalised leaves it.
    const auto radicand = IntegerText(x.r.get_num(), format);
    if (!radicand || x.r.get_den() != 1) return std::nullopt;
    std::string inner = x.r == 1 ? "" : *radicand;
    if (j > 0) inner += kPiSymbol;
    if (j < 0) inner = (inner.empty() ? "1" : inner) + kFractionBar + kPiSymbol;
    root = RootText(inner);
  }
  const auto coefficient = FractionOf(x.c, format);
  if (!coefficient) return std::nullopt;
  std::string top = coefficient->numerator == "1" && (k > 0 || !root.empty())
                        ? std::string()
                        : coefficient->numerator;
  if (k > 0) top += PiPower(k);
  top += root;
  std::string bottom = coefficient->denominator;
  if (k < 0) bottom += PiPower(-k);
  std::string text = top;
  if (!bottom.empty()) {
    const bool compound = !coefficient->denominator.empty() && k < 0;
    text += kFractionBar + (compound ? "(" + bottom + ")" : bottom);
  }
  return text;
}

double ToDouble(const Exact& x) {
  return x.c.get_d() * std::sqrt(x.r.get_d()) * std::pow(std::numbers::pi, x.halfPi / 2.0);
}

// A given as typed, in the working's π: numerator / denominator · π^k ·
// 10^tenPower.
Exact FromGiven(const ExactGiven& given, const Exact& pi) {
  Exact x = FromDouble(given.numerator);
  x.c /= FromDouble(given.denominator).c;
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(given.tenPower)));
  if (given.tenPower > 0) x.c *= scale;
  if (given.tenPower < 0) x.c /= scale;
  x.c.canonicalize();
  if (given.piPower == 1) x = *ExactArithmetic::Mul(x, pi);
  return x;
}

bool Positive(const ExactGiven& given) {
  return given.numerator > 0 && std::isfinite(given.numerator) && given.denominator > 0 &&
         std::isfinite(given.denominator) && (given.piPower == 0 || given.piPower == 1) &&
         std::abs(given.tenPower) <= kMostTenPower;
}

// "√(125,6/π)", "√40": a number under a root as it is before the root is
// taken, its fraction not simplified.
std::optional<std::string> RootStep(const Exact& radicand, const NumberFormat& format) {
  if (radicand.r != 1) return std::nullopt;
  const auto inner = ExactText(radicand, format);
  if (!inner) return std::nullopt;
  return RootText(*inner);
}

std::array<RationalResult, 2> WorkWithPi(VariantIndex variant,
                                         const std::array<ExactGiven, 2>& typed,
                                         const NumberFormat& format) {
  const Variant& v = VariantOf(variant);
  const Exact pi{1, 1, 2};
  std::array<ExactArithmetic::Value, kQuantityCount> q;
  q[static_cast<int>(v.given[0])] = FromGiven(typed[0], pi);
  q[static_cast<int>(v.given[1])] = FromGiven(typed[1], pi);
  ExactArithmetic arithmetic(pi);
  std::array<RationalResult, 2> out;
  for (std::size_t i = 0; i < 2; ++i) {
    arithmetic.StartFormula();
    const std::optional<Exact> found = EvaluateFormula(v.computed[i].formula, arithmetic, q);
    if (!found) break;
    const Exact& x = *found;
    q[static_cast<int>(v.computed[i].quantity)] = x;
    out[i].value = ToDouble(x);
    int decimals = 0;
    const std::optional<std::string> plain =
        x.r == 1 ? DecimalOf(x.c, format, &decimals) : std::nullopt;
    out[i].text = ExactText(x, format).value_or("");
    out[i].decimal = x.halfPi == 0 && plain && decimals <= 3;
    if (const auto& radicand = arithmetic.Radicand(); radicand && !out[i].text.empty()) {
      const std::string step = RootStep(*radicand, format).value_or("");
      if (step != out[i].text) out[i].rootStep = step;
    }
  }
  return out;
}

// The place of a positive rational's first digit: 0 for 1 to 9, -3 for
// 0,00…
int LeadingExponent(const mpq_class& q) {
  int e = static_cast<int>(mpz_sizeinbase(q.get_num().get_mpz_t(), 10)) -
          static_cast<int>(mpz_sizeinbase(q.get_den().get_mpz_t(), 10));
  while (q >= PowerOfTen(e + 1)) ++e;
  while (q < PowerOfTen(e)) --e;
  return e;
}

// How many decimals a number whose first digit is at `lead` is rounded to:
// the data's, two significant digits at least, no more digits than a
// solution writes; as a power of ten, three decimals of its first digit.
int RoundingDecimals(int lead, int dataDecimals) {
  if (lead < kMinFixedExponent || lead > kMaxFixedExponent) return 3 - lead;
  const int decimals = std::max(dataDecimals, kLeastSignificantDigits - 1 - lead);
  return std::min(decimals, static_cast<int>(kMostDigits) - 1 - lead);
}

// Half up, for a positive rational.
mpq_class Rounded(const mpq_class& q, int decimals) {
  const mpq_class t = q * PowerOfTen(decimals) + mpq_class(1, 2);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), t.get_num_mpz_t(), t.get_den_mpz_t());
  return mpq_class(whole) / PowerOfTen(decimals);
}

// √q rounded half up: ⌊√t + 1/2⌋ for t = q · 10^2d is m or m + 1, m = ⌊√⌊t⌋⌋.
mpq_class RoundedRoot(const mpq_class& q, int decimals) {
  const mpq_class t = q * PowerOfTen(2 * decimals);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), t.get_num_mpz_t(), t.get_den_mpz_t());
  mpz_class m = sqrt(whole);
  if (t >= mpq_class(m * m + m) + mpq_class(1, 4)) m += 1;
  return mpq_class(m) / PowerOfTen(decimals);
}

// A number of the working with π = 3,14 as a pupil writes it down.
struct Shown {
  mpq_class value;
  bool rounded = false;
  int decimals = 0;  // where rounded, to how many
};

// The exact value where it is a decimal of no more decimals than the
// rounding keeps, else rounded.
Shown ShownNumber(const mpq_class& q, int dataDecimals) {
  const int decimals = RoundingDecimals(LeadingExponent(q), dataDecimals);
  const mpq_class rounded = Rounded(q, decimals);
  return {rounded, rounded != q, decimals};
}

// The root of a shown number: exact where it is a decimal, else rounded.
Shown ShownRoot(const mpq_class& q, int dataDecimals) {
  // The root's first digit is at half the place of the number's, rounded down.
  const int lead = LeadingExponent(q);
  const int decimals = RoundingDecimals(lead / 2 - (lead < 0 && lead % 2 != 0), dataDecimals);
  const mpq_class rounded = RoundedRoot(q, decimals);
  return {rounded, rounded * rounded != q, decimals};
}

// A rounded number with every decimal it was rounded to, "7,00", so that it
// says how near it is; an exact one as it ends, "94,2".
std::optional<std::string> ShownText(const Shown& shown, const NumberFormat& format) {
  if (!shown.rounded) return DecimalOf(shown.value, format);
  const mpq_class scaled = shown.value * PowerOfTen(shown.decimals);
  if (scaled.get_den() != 1) return std::nullopt;
  const std::string digits = scaled.get_num().get_str();
  if (digits.size() > kMostDigits) return std::nullopt;
  return DecimalText(digits, static_cast<int>(digits.size()) - 1 - shown.decimals, false, format);
}

// The decimals of the data: the most of either given, where it is a decimal
// written out, not as a power of ten.
int DataDecimals(const std::array<Exact, 2>& given) {
  int most = kLeastDecimals;
  for (const Exact& g : given) {
    const int lead = g.c > 0 ? LeadingExponent(g.c) : 0;
    if (lead < kMinFixedExponent || lead > kMaxFixedExponent) continue;
    most = std::max(most, DecimalsOf(g.c).value_or(0));
  }
  return most;
}

// With π = 3,14, as a pupil works: each formula from the numbers shown
// before, an intermediate rounded where it does not end, and used so.
std::array<RationalResult, 2> WorkWith314(VariantIndex variant,
                                          const std::array<ExactGiven, 2>& typed,
                                          const NumberFormat& format) {
  const Variant& v = VariantOf(variant);
  // The data's decimals as typed: 70π has none, whatever 70 · 3,14 has.
  const Exact pi{1, 1, 2};
  const int data = DataDecimals({FromGiven(typed[0], pi), FromGiven(typed[1], pi)});
  const Exact pi314{mpq_class(kPi314Numerator, kPi314Denominator), 1, 0};
  std::array<ExactArithmetic::Value, kQuantityCount> q;
  q[static_cast<int>(v.given[0])] = FromGiven(typed[0], pi314);
  q[static_cast<int>(v.given[1])] = FromGiven(typed[1], pi314);
  ExactArithmetic arithmetic(pi314);
  std::array<RationalResult, 2> out;
  for (std::size_t i = 0; i < 2; ++i) {
    arithmetic.StartFormula();
    const std::optional<Exact> found = EvaluateFormula(v.computed[i].formula, arithmetic, q);
    const auto& radicand = arithmetic.Radicand();
    Shown shown;
    if (radicand && radicand->r == 1 && radicand->halfPi == 0 && radicand->c > 0) {
      const Shown under = ShownNumber(radicand->c, data);
      const auto underText = ShownText(under, format);
      if (!underText) break;
      out[i].rootStep = RootText(*underText);
      out[i].underRootRounded = under.rounded;
      shown = ShownRoot(under.value, data);
    } else if (found && found->r == 1 && found->halfPi == 0 && found->c > 0) {
      shown = ShownNumber(found->c, data);
    } else {
      break;
    }
    const auto text = ShownText(shown, format);
    if (!text) break;
    out[i].text = *text;
    out[i].rounded = shown.rounded;
    out[i].decimal = !shown.rounded;
    out[i].value = shown.value.get_d();
    q[static_cast<int>(v.computed[i].quantity)] = Exact{shown.value, 1, 0};
  }
  return out;
}

}  // namespace

bool SolveInRationals(VariantIndex variant, const ExactGiven& first, const ExactGiven& second,
                      const NumberFormat& format, RationalSolution& out) {
  if (!IsVariant(variant) || !Positive(first) || !Positive(second)) return false;
  const std::array<ExactGiven, 2> given = {first, second};
  out.withPi = WorkWithPi(variant, given, format);
  out.withPi314 = WorkWith314(variant, given, format);
  return true;
}

}  // namespace velmira

namespace velmira {
namespace {

// The cube root of a positive rational where it is one.
std::optional<mpq_class> ExactCubeRoot(const mpq_class& q) {
  mpz_class num, den;
  if (mpz_root(num.get_mpz_t(), q.get_num_mpz_t(), 3) == 0) return std::nullopt;
  if (mpz_root(den.get_mpz_t(), q.get_den_mpz_t(), 3) == 0) return std::nullopt;
  return mpq_class(num, den);
}

// The cube root of a shown number, as ShownRoot takes the square root:
// m = ⌊∛⌊t⌋⌋ for t = q · 10^(3·decimals), and m + 1 where t ≥ (m + ½)³.
Shown ShownCubeRoot(const mpq_class& q, int dataDecimals) {
  const int lead = LeadingExponent(q);
  const int rootLead = lead >= 0 ? lead / 3 : -((-lead + 2) / 3);
  const int decimals = RoundingDecimals(rootLead, dataDecimals);
  const mpq_class t = q * PowerOfTen(3 * decimals);
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), t.get_num_mpz_t(), t.get_den_mpz_t());
  mpz_class m;
  mpz_root(m.get_mpz_t(), whole.get_mpz_t(), 3);
  const mpq_class half(2 * m + 1, 2);
  if (t >= half * half * half) m += 1;
  const mpq_class rounded = mpq_class(m) / PowerOfTen(decimals);
  return {rounded, rounded * rounded * rounded != q, decimals};
}

// A decimal as the double nearest to it, so that the shortest digits of that
// double are its digits again (mpq's get_d truncates).
double NearestDouble(const mpq_class& decimal) {
  const int places = DecimalsOf(decimal).value_or(0);
  const mpq_class scaled = decimal * PowerOfTen(places);
  const std::string text = scaled.get_num().get_str() + "e-" + std::to_string(places);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// With π = 3,14 every value is c·√r with rational c and r, or the cube root
// of a rational at the end of the program: rounded as the variants' working
// rounds, where it does not end.
bool Shown314(const Shown& shown, const NumberFormat& format, ExactValue& out) {
  const std::optional<std::string> text = ShownText(shown, format);
  if (!text || shown.value <= 0) return false;
  out.text = *text;
  out.rounded = shown.rounded;
  out.decimal = !shown.rounded;
  out.value = NearestDouble(shown.value);
  return true;
}

}  // namespace

bool EvaluateExact(const ExactProgram& program, bool pi314, int decimals,
                   const NumberFormat& format, ExactValue& out) {
  out = {};
  const Exact pi =
      pi314 ? Exact{mpq_class(kPi314Numerator, kPi314Denominator), 1, 0} : Exact{1, 1, 2};
  std::vector<Exact> stack;
  // A cube root that does not end, kept as its radicand for the rounding.
  std::optional<mpq_class> openCubeRoot;
  for (const ExactOp& op : program) {
    if (openCubeRoot) return false;  // only the last operation may leave one
    using K = ExactOp::Kind;
    if (op.kind == K::Number) {
      if (!Positive(op.number) && op.number.numerator != 0) return false;
      stack.push_back(op.number.numerator == 0 ? Exact{0, 1, 0} : FromGiven(op.number, pi));
      continue;
    }
    if (op.kind == K::Pi) {
      stack.push_back(pi);
      continue;
    }
    if (stack.empty()) return false;
    Exact x = stack.back();
    stack.pop_back();
    std::optional<Exact> result;
    if (op.kind == K::Sqrt) {
      if (x.c < 0) return false;
      if (x.c == 0) {
        result = Exact{0, 1, 0};
      } else {
        // Of a value without a root and with a whole power of π only.
        if (x.r != 1 || x.halfPi % 2 != 0) return false;
        result = Normalised({1, x.c, x.halfPi / 2});
      }
    } else if (op.kind == K::Cbrt) {
      if (x.c <= 0 || x.r != 1 || x.halfPi % 6 != 0) return false;
      if (const auto root = ExactCubeRoot(x.c)) {
        result = Exact{*root, 1, x.halfPi / 3};
      } else if (pi314) {
        openCubeRoot = x.c;
        stack.push_back(x);
        continue;
      }
    } else {
      if (stack.empty()) return false;
      const Exact a = stack.back();
      stack.pop_back();
      const bool zeroA = a.c == 0;
      const bool zeroB = x.c == 0;
      switch (op.kind) {
        case K::Add: result = zeroA ? x : zeroB ? a : ExactArithmetic::Add(a, x); break;
        case K::Sub:
          result = zeroB ? a : ExactArithmetic::Add(a, Exact{-x.c, x.r, x.halfPi});
          if (zeroA) result = Exact{-x.c, x.r, x.halfPi};
          break;
        case K::Mul: result = zeroA || zeroB ? Exact{0, 1, 0} : *ExactArithmetic::Mul(a, x); break;
        case K::Div:
          if (zeroB) return false;
          result = zeroA ? Exact{0, 1, 0} : *ExactArithmetic::Div(a, x);
          break;
        default: return false;
      }
    }
    if (!result) return false;
    if (result->c == 0) *result = Exact{0, 1, 0};
    stack.push_back(*result);
  }
  if (stack.size() != 1) return false;
  const Exact& x = stack.back();
  if (x.c <= 0) return false;
  if (pi314) {
    if (openCubeRoot) return Shown314(ShownCubeRoot(*openCubeRoot, decimals), format, out);
    if (x.halfPi != 0) return false;
    return x.r == 1 ? Shown314(ShownNumber(x.c, decimals), format, out)
                    : Shown314(ShownRoot(x.c * x.c * x.r, decimals), format, out);
  }
  out.value = ToDouble(x);
  int places = 0;
  const std::optional<std::string> plain =
      x.r == 1 ? DecimalOf(x.c, format, &places) : std::nullopt;
  out.text = ExactText(x, format).value_or("");
  out.decimal = x.halfPi == 0 && plain && places <= 3;
  return !out.text.empty();
}

}  // namespace velmira
