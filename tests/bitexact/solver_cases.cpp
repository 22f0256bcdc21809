// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/bitexact/solver_cases.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "calc/cylinder.h"

namespace velmira::bitexact {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }

 private:
  std::uint64_t m_state;
};

// Values where the formulas change behaviour: zero, the ends of the double
// range, the subnormals, squares and products that just overflow or just
// vanish, and the pi literals themselves.
const std::array<double, 30> kEdges = {
    0.0,
    kTiny,
    2 * kTiny,
    std::numeric_limits<double>::min(),
    std::ldexp(1.0, -537),  // its square is below the subnormals
    std::ldexp(1.0, -538),
    std::ldexp(1.0, -1022),
    1e-308,
    1e-160,
    1e-154,
    0.001,
    0.0005,
    0.5,
    1.0,
    2.0,
    3.0,
    10.0,
    PiLiteral,
    TwoPiLiteral,
    37.699,
    1e154,
    std::ldexp(1.0, 511),  // its square just fits
    std::ldexp(1.0, 512),  // its square overflows
    1.3407807929942596e154,
    1e200,
    1e308,
    kMax / 2,
    kMax / PiLiteral,
    kMax / TwoPiLiteral,
    kMax,
};

double Nudge(double x, int ulps) {
  for (; ulps > 0; --ulps) x = std::nextafter(x, kInfinity);
  for (; ulps < 0; ++ulps) x = std::nextafter(x, -kInfinity);
  return std::isfinite(x) ? x : kMax;
}

double RandomBits(SplitMix64& rng) {
  for (;;) {
    const double x = std::bit_cast<double>(rng.Next());
    if (std::isfinite(x)) return x;
  }
}

// What a pupil types: up to six digits with up to three decimals.
double Typed(SplitMix64& rng) {
  constexpr std::array<double, 4> kDivisors = {1, 10, 100, 1000};
  // One draw per statement: the order of evaluation of operands and
  // arguments differs between compilers.
  const auto digits = static_cast<double>(rng.Below(1'000'000));
  return digits / kDivisors[rng.Below(kDivisors.size())];
}

double Edge(SplitMix64& rng) {
  const double edge = kEdges[rng.Below(kEdges.size())];
  return Nudge(edge, static_cast<int>(rng.Below(7)) - 3);
}

// A partner for `other` that puts the variant's first operations right at
// the edge of overflow, or of underflow to zero, so that faults and their
// absence are both tested a few units in the last place apart.
double Partner(int variant, double other, bool otherIsFirst, SplitMix64& rng) {
  const double edge = rng.Below(2) ? kMax : kTiny;
  const double pi = PiLiteral, twoPi = TwoPiLiteral;
  double x = 0;
  switch (variant) {
    case 0: x = edge / (twoPi * other); break;  // S of R, H
    case 1:
      x = otherIsFirst ? edge * ((pi * other) * other)  // V for R
                       : std::sqrt(other / edge / pi);
      break;  // R for V
    case 2:
      x = otherIsFirst ? edge * (pi * other)  // V for H
                       : other / edge / pi;
      break;  // H for V
    case 3:
    case 4:
      x = otherIsFirst ? edge * (twoPi * other)  // S for H or R
                       : other / edge / twoPi;
      break;  // H or R for S
    case 5:
      x = otherIsFirst ? edge * other / 2  // V for S
                       : (other + other) / edge;
      break;  // S for V
  }
  if (!std::isfinite(x)) x = other;
  return Nudge(x, static_cast<int>(rng.Below(7)) - 3);
}

double Given(SplitMix64& rng) {
  const std::uint64_t kind = rng.Below(10);
  double x = kind < 3 ? RandomBits(rng) : kind < 6 ? Typed(rng) : Edge(rng);
  if (kind >= 3 && rng.Below(5) == 0) x = -x;
  return x;
}

}  // namespace

std::vector<SolverCase> SolverCases() {
  SplitMix64 rng(0x56656C6D697261u);
  std::vector<SolverCase> cases;
  cases.reserve(static_cast<std::size_t>(kVariantCount) * kCasesPerVariant);
  for (int variant = 0; variant < kVariantCount; ++variant) {
    for (int i = 0; i < kCasesPerVariant; ++i) {
      double first = Given(rng);
      double second = Given(rng);
      switch (rng.Below(5)) {
        case 0: second = Partner(variant, first, true, rng); break;
        case 1: first = Partner(variant, second, false, rng); break;
        default: break;
      }
      cases.push_back({variant, first, second});
    }
  }
  return cases;
}

std::string CasesDigest(const std::vector<SolverCase>& cases) {
  std::uint64_t h = 0xCBF29CE484222325u;  // FNV-1a over the bits, byte by byte
  const auto mix = [&h](std::uint64_t word) {
    for (int i = 0; i < 8; ++i, word >>= 8) h = (h ^ (word & 0xFF)) * 0x100000001B3u;
  };
  for (const auto& c : cases) {
    mix(static_cast<std::uint64_t>(c.variant));
    mix(std::bit_cast<std::uint64_t>(c.first));
    mix(std::bit_cast<std::uint64_t>(c.second));
  }
  return HexBits(h);
}

std::string TableLine(int variant, const Outcome<CylinderValues>& outcome) {
  if (!outcome.ok()) {
    switch (outcome.fault()) {
      case CalculationFault::DivisionByZero: return "DivisionByZero";
      case CalculationFault::InvalidArgument: return "InvalidArgument";
      case CalculationFault::Overflow: return "Overflow";
    }
  }
  const auto given = GivenQuantities(variant);
  std::string line;
  for (int q = 0; q < kQuantityCount; ++q) {
    const auto quantity = static_cast<Quantity>(q);
    if (quantity == given[0] || quantity == given[1]) continue;
    if (!line.empty()) line.push_back(' ');
    line += Hex(outcome.value()[quantity]);
  }
  return line;
}

std::string Hex(double x) { return HexBits(std::bit_cast<std::uint64_t>(x)); }

std::string HexBits(std::uint64_t bits) {
  std::array<char, 16> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
  const auto size = static_cast<std::size_t>(end - digits.data());
  return std::string(16 - size, '0') + std::string(digits.data(), size);
}

}  // namespace velmira::bitexact
