// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a task's solution under each "Отговор" heading, with π and
// with π ≈ 3,14; a heading about a cylinder of two is none of them.

#include <string>
#include <vector>

#include "ui/form/solution/solution_text.h"

namespace velmira::test {

inline std::vector<std::string> AnswerLines(const std::vector<SolutionLine>& lines) {
  std::vector<std::string> out;
  bool in = false;
  for (const SolutionLine& line : lines) {
    const std::string text = PlainText(line);
    if (line.role == LineRole::Heading) {
      if (text.find("цилиндър") == std::string::npos) in = text.starts_with("Отговор");
      continue;
    }
    if (in) out.push_back(text);
  }
  return out;
}

}  // namespace velmira::test
