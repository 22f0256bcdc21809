// SPDX-License-Identifier: GPL-3.0-or-later
// ReadRelation on any text, under a decimal comma and under a period. What
// it reads must be a relation the solver can take (two different quantities,
// finite nonzero factors), and written back in the plainest form it must read
// again as the same relation. Each relation read is then solved with a
// value beside it: every cylinder given must have a positive, finite R and H.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/task/task_relation.h"
#include "calc/task/task_solver.h"

namespace {

using velmira::TaskQuantity;
using velmira::TaskRelation;

constexpr const char* kLetters[] = {"R", "d", "C", "B", "H", "S", "S1", "V", "Q", "D"};

[[noreturn]] void Fail(const char* what, std::size_t size) {
  std::fprintf(stderr, "ReadRelation: %s on %zu bytes\n", what, size);
  std::abort();
}

std::string Number(double x) {
  char buffer[400];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr;
  return std::string(buffer, end);
}

// a·X = c·Y + b with every number in its shortest fixed form.
std::string Written(const TaskRelation& r) {
  std::string text = Number(r.leftFactor) + "\u00B7" + kLetters[velmira::IndexOf(r.left)] + " = " +
                     Number(r.rightFactor) + "*" + kLetters[velmira::IndexOf(r.right)];
  text += std::signbit(r.constant) ? " - " : " + ";
  text += Number(std::fabs(r.constant));
  return text;
}

bool Valid(const TaskRelation& r) {
  return r.left != r.right && std::isfinite(r.leftFactor) && r.leftFactor != 0.0 &&
         std::isfinite(r.rightFactor) && r.rightFactor != 0.0 && std::isfinite(r.constant);
}

void CheckSolved(const velmira::TaskFacts& facts, std::size_t size) {
  const velmira::TaskOutcome outcome = velmira::SolveTask(facts);
  for (const velmira::TaskValues& v : outcome.cylinders) {
    const double R = v[velmira::IndexOf(TaskQuantity::R)];
    const double H = v[velmira::IndexOf(TaskQuantity::H)];
    if (!(R > 0.0 && H > 0.0 && std::isfinite(R) && std::isfinite(H))) {
      Fail("a cylinder without a positive, finite R and H", size);
    }
  }
  if (outcome.kind == velmira::TaskOutcomeKind::Cylinders && outcome.cylinders.empty()) {
    Fail("cylinders reported, none given", size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const velmira::NumberFormat period{};
  const velmira::NumberFormat comma{
      ",", "\u00A0", {3}, true, velmira::NegativePattern::LeadingMinus};
  for (const velmira::NumberFormat& format : {period, comma}) {
    const velmira::RelationReading reading = velmira::ReadRelation(input, format);
    if (!reading.relation) continue;
    const TaskRelation& r = *reading.relation;
    if (!Valid(r)) Fail("an invalid relation read", size);

    const velmira::RelationReading again = velmira::ReadRelation(Written(r), period);
    if (!again.relation) Fail("its own writing refused", size);
    if (!(again.relation->left == r.left && again.relation->right == r.right &&
          again.relation->leftFactor == r.leftFactor &&
          again.relation->rightFactor == r.rightFactor && again.relation->constant == r.constant)) {
      Fail("its own writing read differently", size);
    }

    CheckSolved(velmira::TaskFacts{}.Given(TaskQuantity::H, 2.0).Related(r), size);
    CheckSolved(velmira::TaskFacts{}.Given(TaskQuantity::V, 10.0).Related(r), size);
    CheckSolved(velmira::TaskFacts{}.Related(r).Related(velmira::kSquareAxialSection), size);
  }
  return 0;
}
