// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as a person sees it, kept in memory: a cell takes typing only
// when it is enabled (not a result cell) and not locked.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cylinder.h"
#include "ui/form/form_view.h"
#include "ui/form/grid.h"

namespace velmira {

class MemoryView : public FormView {
 public:
  std::string GetCellText(int cell) const override { return cells.at(cell); }
  void SetCellText(int cell, std::string_view text) override {
    cells.at(cell) = std::string(text);
    edits.at(cell) = {};
  }
  CellEdits GetCellEdits(int cell) const override { return edits.at(cell); }
  void SetCellLocked(int cell, bool isLocked) override { locked.at(cell) = isLocked; }
  void SelectOption(int option) override { selected = option; }
  void ReportFault(CalculationFault fault) override { faults.push_back(fault); }
  void NoteGiven(int cell, std::string_view note) override {
    notes.push_back({cell, std::string(note)});
  }

  // As a cell takes typing or a paste: it keeps at most maxLength bytes of
  // it, and says so where it kept fewer.
  bool Type(int cell, const std::string& text) {
    if (IsResultCell(cell) || locked.at(cell)) return false;
    cells.at(cell) = text.substr(0, maxLength);
    edits.at(cell) = {true, text.size() > maxLength};
    return true;
  }

  std::array<std::string, kCellCount> cells;
  std::array<bool, kCellCount> locked{};
  std::array<CellEdits, kCellCount> edits{};
  std::size_t maxLength = 32767;
  int selected = -1;
  std::vector<CalculationFault> faults;
  struct Note {
    int cell;
    std::string text;
    friend bool operator==(const Note&, const Note&) = default;
  };
  std::vector<Note> notes;
};

}  // namespace velmira
