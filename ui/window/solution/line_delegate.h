// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a line of the solution whole at the list's width: set in as many
// lines as it needs where the solution allows a break, each item as tall as
// its lines, a continuation indented under its start. Qt's own delegate
// measures an item at one width and draws it at another, and breaks where
// Unicode allows ("10¹⁷/ π"); what it cannot fit, it elides.

#include <QStyledItemDelegate>

namespace velmira {

class SolutionLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace velmira
