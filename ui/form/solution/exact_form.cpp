// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/exact_form.h"

#include <gmpxx.h>

#include <array>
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

Exact Normalised(Exact x) {
  x.c.canonicalize();
  x.r.canonicalize();
  mpz_class num = x.r.get_num();
  mpz_class den = x.r.get_den();
  const mpz_class out = TakeSquares(num);
  const mpz_class under = TakeSquares(den);
  x.r = mpq_class(num, den);
  x.r.canonicalize();
  x.c *= mpq_class(out, under);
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
  static Value Sqrt(const Value& x) {
    if (!x || x->r != 1 || x->halfPi % 2 != 0) return std::nullopt;
    return Normalised({1, x->c, x->halfPi / 2});
  }
  Value Pi() const { return m_pi; }
  Value TwoPi() const { return Mul(Exact{2, 1, 0}, m_pi); }

 private:
  Exact m_pi;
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

// A whole number of a fraction, written out; nothing if it is too long.
std::optional<std::string> IntegerText(const mpz_class& n, const NumberFormat& format) {
  const std::string digits = n.get_str();
  if (digits.size() > kMostDigits) return std::nullopt;
  return DecimalText(digits, static_cast<int>(digits.size()) - 1, false, format);
}

// A positive rational whose denominator has no prime factors but 2 and 5, as a
// decimal; `decimals` gets how many it has after the separator.
std::optional<std::string> DecimalOf(const mpq_class& q, const NumberFormat& format,
                                     int* decimals = nullptr) {
  mpz_class rest = q.get_den();
  const unsigned long twos =
      mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
  const unsigned long fives =
      mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (rest != 1) return std::nullopt;
  const unsigned long k = std::max(twos, fives);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, k);
  const mpz_class m = q.get_num() * scale / q.get_den();
  std::string digits = m.get_str();
  int exponent = static_cast<int>(digits.size()) - 1 - static_cast<int>(k);
  int fraction = static_cast<int>(k);
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    --fraction;
  }
  if (digits.size() > kMostDigits) return std::nullopt;
  if (decimals) *decimals = std::max(fraction, 0);
  return DecimalText(digits, exponent, false, format);
}

// The numerator and denominator of a coefficient: one decimal where it ends,
// else the two whole numbers.
struct Fraction {
  std::string numerator;
  std::string denominator;  // empty for a decimal
};

std::optional<Fraction> FractionOf(const mpq_class& q, const NumberFormat& format) {
  if (auto decimal = DecimalOf(q, format)) return Fraction{*decimal, {}};
  auto numerator = IntegerText(q.get_num(), format);
  auto denominator = IntegerText(q.get_den(), format);
  if (!numerator || !denominator) return std::nullopt;
  return Fraction{*numerator, *denominator};
}

std::string PiPower(int power) { return power == 1 ? kPiSymbol : kPiSymbol + Superscript(power); }

// c · π^k · √(r · π^j), j the sign of an odd power of π: 30π, 0,75/π,
// 4√(1,5π), √(1,5/π), 3√5, 1/(3π).
std::optional<std::string> ExactText(const Exact& x, const NumberFormat& format) {
  const int j = x.halfPi % 2 == 0 ? 0 : (x.halfPi > 0 ? 1 : -1);
  const int k = (x.halfPi - j) / 2;
  std::string root;
  if (x.r != 1 || j != 0) {
    const auto radicand = FractionOf(x.r, format);
    if (!radicand) return std::nullopt;
    std::string top = x.r == 1 ? "" : radicand->numerator;
    std::string bottom = radicand->denominator;
    if (j > 0) top += kPiSymbol;
    if (j < 0) bottom += kPiSymbol;
    if (top.empty()) top = "1";
    // p/(qπ): a denominator of two factors stands in parentheses.
    const bool twoFactors = j < 0 && !radicand->denominator.empty();
    const std::string inner =
        bottom.empty() ? top : top + kFractionBar + (twoFactors ? "(" + bottom + ")" : bottom);
    const bool bare = inner.find_first_not_of("0123456789") == std::string::npos;
    root = kRoot + (bare ? inner : "(" + inner + ")");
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

std::size_t Characters(std::string_view text) {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

// The shorter of c·√r and √(c²r), the first where they are as long: 3√5,
// but √(28,26/π) rather than 0,6√(78,5/π).
std::optional<std::string> ShortestText(const Exact& x, const NumberFormat& format) {
  auto text = ExactText(x, format);
  if (x.r != 1 && x.c != 1 && x.halfPi >= -1 && x.halfPi <= 1) {
    const auto inside = ExactText({1, x.c * x.c * x.r, x.halfPi}, format);
    if (inside && (!text || Characters(*inside) < Characters(*text))) text = inside;
  }
  if (text && Characters(*text) > kMaxExactLength) return std::nullopt;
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

std::array<RationalResult, 2> Work(VariantIndex variant, const std::array<ExactGiven, 2>& typed,
                                   const Exact& pi, bool symbolic, const NumberFormat& format) {
  const Variant& v = VariantOf(variant);
  std::array<ExactArithmetic::Value, kQuantityCount> q;
  q[static_cast<int>(v.given[0])] = FromGiven(typed[0], pi);
  q[static_cast<int>(v.given[1])] = FromGiven(typed[1], pi);
  ExactArithmetic arithmetic(pi);
  std::array<RationalResult, 2> out;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<Exact> found = EvaluateFormula(v.computed[i].formula, arithmetic, q);
    if (!found) break;
    const Exact& x = *found;
    q[static_cast<int>(v.computed[i].quantity)] = x;
    out[i].value = ToDouble(x);
    int decimals = 0;
    const std::optional<std::string> plain =
        x.r == 1 ? DecimalOf(x.c, format, &decimals) : std::nullopt;
    out[i].text = symbolic ? ShortestText(x, format).value_or("") : plain.value_or("");
    out[i].decimal = x.halfPi == 0 && plain && decimals <= 3;
  }
  return out;
}

}  // namespace

bool SolveInRationals(VariantIndex variant, const ExactGiven& first, const ExactGiven& second,
                      const NumberFormat& format, RationalSolution& out) {
  if (!IsVariant(variant) || !Positive(first) || !Positive(second)) return false;
  const std::array<ExactGiven, 2> given = {first, second};
  out.withPi = Work(variant, given, Exact{1, 1, 2}, true, format);
  out.withPi314 = Work(variant, given, Exact{mpq_class(kPi314Numerator, kPi314Denominator), 1, 0},
                       false, format);
  return true;
}

}  // namespace velmira
