// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/line_delegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListView>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/window/solution/line_breaks.h"

namespace velmira {
namespace {

QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// Room between the item's edge and its text, as Qt's styles leave it.
QMargins TextMargins(const QStyleOptionViewItem& option) {
  QStyle* style = StyleOf(option);
  const int h = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  const int v = style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, option.widget);
  return {h, v, h, v};
}

struct SetText {
  QStringList lines;
  qreal hang = 0;  // how far the lines after the first stand in
};

// The item's text in a text area `width` wide. A line that stands indented
// goes on indented twice, so that its continuation reads as one with it.
SetText Set(const QStyleOptionViewItem& option, qreal width) {
  const QFontMetricsF metrics(option.font);
  qsizetype indent = 0;
  while (indent < option.text.size() && option.text[indent].isSpace()) ++indent;
  SetText set;
  set.hang = std::min(2 * metrics.horizontalAdvance(option.text.left(indent)), width / 3);
  set.lines = SetAtWidth(option.text, width, set.hang,
                         [&](const QString& text) { return metrics.horizontalAdvance(text); });
  return set;
}

}  // namespace

QSize SolutionLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  // As wide as the list shows it: the list makes each item as wide as its
  // viewport, whatever rectangle it passes here.
  int width = opt.rect.width();
  if (const auto* view = qobject_cast<const QListView*>(opt.widget)) {
    width = view->viewport()->width() - 2 * view->spacing();
  }
  const QMargins margins = TextMargins(opt);
  const qreal textWidth = std::max(1, width - margins.left() - margins.right());
  const SetText set = Set(opt, textWidth);
  const qreal height = QFontMetricsF(opt.font).lineSpacing() * static_cast<qreal>(set.lines.size());
  return {std::max(width, 1),
          static_cast<int>(std::ceil(height)) + margins.top() + margins.bottom()};
}

void SolutionLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString text = opt.text;
  // The background, the selection and the focus, as the style draws them.
  opt.text.clear();
  StyleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  opt.text = text;

  const QRectF area = QRectF(opt.rect).marginsRemoved(TextMargins(opt));
  const SetText set = Set(opt, area.width());
  const QFontMetricsF metrics(opt.font);
  const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                          : QPalette::Inactive;
  painter->save();
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(
      group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  qreal baseline = area.top() + metrics.ascent();
  for (qsizetype i = 0; i < set.lines.size(); ++i) {
    painter->drawText(QPointF(area.left() + (i == 0 ? 0 : set.hang), baseline), set.lines[i]);
    baseline += metrics.lineSpacing();
  }
  painter->restore();
}

}  // namespace velmira
