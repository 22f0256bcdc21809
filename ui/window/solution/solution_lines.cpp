// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/solution_lines.h"

#include <QAccessible>
#include <algorithm>

#include "ui/form/solution/spoken_form.h"
#include "ui/window/a11y/accessible_text.h"
#include "ui/window/solution/line_delegate.h"

namespace velmira {
namespace {

// One line: a list item whose name and text are the line as said aloud, one
// Bulgarian run. Newer screen readers read a list item's text before its
// name, and the written line's signs would be read out as punctuation.
class LineAccessible : public QAccessibleInterface, public AccessibleText {
 public:
  LineAccessible(SolutionLinesAccessible* list, int row) : m_list(list), m_row(row) {}

  bool isValid() const override { return Item() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_list->window(); }
  QAccessibleInterface* parent() const override { return m_list; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QString text(QAccessible::Text t) const override {
    const QListWidgetItem* item = Item();
    if (!item) return {};
    switch (t) {
      case QAccessible::Name: return item->data(Qt::AccessibleTextRole).toString();
      case QAccessible::Description: return item->data(Qt::AccessibleDescriptionRole).toString();
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const QListWidgetItem* item = Item();
    if (!item) return {};
    const QListWidget* list = m_list->lines();
    const QRect r = list->visualItemRect(item);
    return {list->viewport()->mapToGlobal(r.topLeft()), r.size()};
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    const QListWidgetItem* item = Item();
    if (!item) {
      s.invalid = true;
      return s;
    }
    const QListWidget* list = m_list->lines();
    s.selectable = true;
    s.focusable = true;
    s.readOnly = true;
    s.multiLine = false;
    const bool current = list->currentItem() == item;
    s.selected = current;
    s.focused = current && list->hasFocus();
    s.invisible = item->isHidden();
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : nullptr;
  }

  // QAccessibleTextInterface: the line as said, read-only, caret at its
  // start; a character is where its line is.
  using AccessibleText::text;
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {
    if (QListWidgetItem* item = Item()) m_list->lines()->scrollToItem(item);
  }

 protected:
  QString AllText() const override {
    const QListWidgetItem* item = Item();
    return item ? item->data(Qt::AccessibleTextRole).toString() : QString();
  }

 private:
  QListWidgetItem* Item() const {
    const QListWidget* list = m_list->lines();
    return list && m_row < list->count() ? list->item(m_row) : nullptr;
  }

  SolutionLinesAccessible* m_list;
  int m_row;
};

QAccessibleInterface* Create(const QString& className, QObject* object) {
  if (className != QLatin1String(SolutionLines::staticMetaObject.className())) return nullptr;
  return new SolutionLinesAccessible(static_cast<SolutionLines*>(object));
}

}  // namespace

SolutionLines::SolutionLines(QWidget* parent) : QListWidget(parent) {
  // Each line whole at the list's width, broken only where a formula may break.
  setItemDelegate(new SolutionLineDelegate(this));
  // Registered by the first list made, before anything can ask for its
  // interface; Qt keeps the factory once.
  QAccessible::installFactory(&Create);
}

void SolutionLines::ClearLines() {
  if (QAccessible::isActive()) {
    if (auto* self =
            dynamic_cast<SolutionLinesAccessible*>(QAccessible::queryAccessibleInterface(this))) {
      self->Forget();
    }
  }
  clear();
}

QModelIndex SolutionLines::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // QListView's End goes to the last row, hidden or not; the hidden ones are
  // a closed section's, at the end, so the line shown before them is meant.
  QModelIndex index = QListWidget::moveCursor(action, modifiers);
  while (index.isValid() && isRowHidden(index.row())) index = index.siblingAtRow(index.row() - 1);
  return index;
}

void SolutionLines::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // QListView tells a screen reader of the new current line as focused,
  // focus or not: filled anew while the unit list has the focus, the lines
  // would take it from the list box in the reader's eyes, and the window be
  // read again. Told only where the lines have the focus.
  if (hasFocus()) {
    QListWidget::currentChanged(current, previous);
  } else {
    QAbstractItemView::currentChanged(current, previous);
  }
}

void SolutionLines::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (currentRow() < 0) return;
  // The list tells a screen reader of its current line only when the line
  // changes; coming to the list, it should say the line too, after the
  // list's own focus event.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!hasFocus() || currentRow() < 0) return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentRow());
        QAccessible::updateAccessibility(&focus);
      },
      Qt::QueuedConnection);
}

std::vector<int> SolutionLines::VisibleRows() const {
  std::vector<int> rows;
  for (int row = 0; row < count(); ++row) {
    if (!item(row)->isHidden()) rows.push_back(row);
  }
  return rows;
}

SolutionLinesAccessible::SolutionLinesAccessible(SolutionLines* list)
    : QAccessibleWidget(list, QAccessible::List) {}

SolutionLinesAccessible::~SolutionLinesAccessible() { Forget(); }

SolutionLines* SolutionLinesAccessible::lines() const {
  return static_cast<SolutionLines*>(widget());
}

void SolutionLinesAccessible::Forget() {
  for (const auto& [row, id] : m_children) QAccessible::deleteAccessibleInterface(id);
  m_children.clear();
}

int SolutionLinesAccessible::childCount() const {
  return static_cast<int>(lines()->VisibleRows().size());
}

QAccessibleInterface* SolutionLinesAccessible::child(int index) const {
  const std::vector<int> rows = lines()->VisibleRows();
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  const int row = rows[static_cast<std::size_t>(index)];
  auto found = m_children.find(row);
  if (found == m_children.end()) {
    auto* line = new LineAccessible(const_cast<SolutionLinesAccessible*>(this), row);
    found = m_children.emplace(row, QAccessible::registerAccessibleInterface(line)).first;
  }
  return QAccessible::accessibleInterface(found->second);
}

int SolutionLinesAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<int> rows = lines()->VisibleRows();
  for (const auto& [row, id] : m_children) {
    if (QAccessible::accessibleInterface(id) != child) continue;
    const auto at = std::find(rows.begin(), rows.end(), row);
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
  }
  return -1;
}

QAccessibleInterface* SolutionLinesAccessible::focusChild() const {
  const int current = lines()->currentRow();
  const std::vector<int> rows = lines()->VisibleRows();
  const auto at = std::find(rows.begin(), rows.end(), current);
  return at == rows.end() ? nullptr : child(static_cast<int>(at - rows.begin()));
}

void AddSolutionLine(QListWidget* list, const SolutionLine& line) {
  // Under its heading, a line stands indented, as in a notebook.
  const QString indent = line.role == LineRole::Heading || line.role == LineRole::Note
                             ? QString()
                             : QStringLiteral("\u2003");
  const std::string plain = PlainText(line);
  const QString written = QString::fromStdString(plain);
  // SolutionLines' delegate sets it at the list's width.
  auto* item = new QListWidgetItem(indent + written, list);
  item->setData(SolutionLines::kWrittenRole, written);
  item->setData(Qt::AccessibleTextRole,
                line.spoken.empty() ? written : QString::fromStdString(line.spoken));
  if (line.role == LineRole::Heading) {
    QFont bold = list->font();
    bold.setBold(true);
    item->setFont(bold);
  }
}

}  // namespace velmira
