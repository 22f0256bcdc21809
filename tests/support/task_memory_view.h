// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The task window as a person sees it, kept in memory.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form/task/task_view.h"

namespace velmira {

// Holds the task window's state in plain arrays, one slot per quantity or check box, so a test can
// play the user and then read what was written back. The overrides and the short helpers Field,
// Seek and Check work on the same public members, so a value set one way is seen the other way.
// Setting a value notifies nobody; whoever sets it must then run the code that should read it.
class TaskMemoryView : public TaskView {
 public:
  std::string GetFieldText(TaskQuantity q) const override { return fields.at(IndexOf(q)); }
  void SetFieldText(TaskQuantity q, std::string_view text) override {
    fields.at(IndexOf(q)) = std::string(text);
  }
  bool IsSought(TaskQuantity q) const override { return sought.at(IndexOf(q)); }
  void SetSought(TaskQuantity q, bool isSought) override { sought.at(IndexOf(q)) = isSought; }
  std::string GetRelationText() const override { return relation; }
  void SetRelationText(std::string_view text) override { relation = std::string(text); }
  bool IsChecked(TaskCheck check) const override { return checks.at(Index(check)); }
  void SetChecked(TaskCheck check, bool checked) override { checks.at(Index(check)) = checked; }
  void NoteField(TaskQuantity q, std::string_view note) override {
    fieldNotes.at(IndexOf(q)) = std::string(note);
  }
  void NoteRelation(std::string_view note) override { relationNote = std::string(note); }
  // Clears notes alone: texts, ticks and the last report stay as they were.
  void ForgetNotes() override {
    fieldNotes = {};
    relationNote.clear();
  }
  // Keeps the latest report and counts the calls, so a second equal report can be told from none.
  void ShowReport(const TaskReport& shown) override {
    report = shown;
    ++reports;
  }

  std::string& Field(TaskQuantity q) { return fields.at(IndexOf(q)); }
  const std::string& Field(TaskQuantity q) const { return fields.at(IndexOf(q)); }
  const std::string& Note(TaskQuantity q) const { return fieldNotes.at(IndexOf(q)); }
  void Seek(TaskQuantity q) { sought.at(IndexOf(q)) = true; }
  void Check(TaskCheck check) { checks.at(Index(check)) = true; }

  std::array<std::string, kTaskQuantityCount> fields;
  std::array<bool, kTaskQuantityCount> sought{};
  std::string relation;
  std::array<bool, kTaskCheckCount> checks{};
  std::array<std::string, kTaskQuantityCount> fieldNotes;
  std::string relationNote;
  TaskReport report;
  int reports = 0;

 private:
  // The enumerator's value is the slot; at() throws on one outside the array.
  static std::size_t Index(TaskCheck check) { return static_cast<std::size_t>(check); }
};

}  // namespace velmira
