// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three ways a calculation can fail, and the value-or-fault type that
// carries them back to the caller.

#include <utility>
#include <variant>

namespace velmira {

enum class CalculationFault {
  DivisionByZero,   // a divisor was zero; also zero divided by zero
  InvalidArgument,  // square root of a negative number
  Overflow,         // a value beyond the largest finite double
};

// Either a value or the fault that stopped its computation.
template <typename T>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : m_state(std::move(value)) {}      // NOLINT(google-explicit-constructor)
  Outcome(CalculationFault fault) : m_state(fault) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return std::holds_alternative<T>(m_state); }
  explicit operator bool() const { return ok(); }

  // Only valid when ok().
  const T& value() const { return *std::get_if<T>(&m_state); }
  // Only valid when !ok().
  CalculationFault fault() const { return *std::get_if<CalculationFault>(&m_state); }

 private:
  std::variant<T, CalculationFault> m_state;
};

}  // namespace velmira
