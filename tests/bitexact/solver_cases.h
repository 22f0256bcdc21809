// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver inputs of the bit-exact table, made the same on every compiler:
// a fixed pseudo-random sequence (SplitMix64) and only operations that IEEE
// rounds exactly (+, -, *, /, sqrt, ldexp, nextafter), so the generator and
// the test that reads the table back agree on every case.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/cylinder.h"

namespace velmira::bitexact {

struct SolverCase {
  int variant;
  double first;
  double second;
};

inline constexpr int kCasesPerVariant = 20'000;

// Every variant in turn, kCasesPerVariant cases each.
std::vector<SolverCase> SolverCases();

// A digest of the cases themselves, kept in the table's header, so that a
// change in the inputs is told apart from a change in the results.
std::string CasesDigest(const std::vector<SolverCase>& cases);

// One line of the table: the bit patterns of the two computed quantities in
// hexadecimal, in column order (R, H, S, V), or the name of the fault.
std::string TableLine(int variant, const Outcome<CylinderValues>& outcome);

// The bit pattern of a double as 16 hexadecimal digits.
std::string Hex(double x);
std::string HexBits(std::uint64_t bits);

}  // namespace velmira::bitexact
