// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/value_cell.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "ui/window/behind_modal.h"
#include "ui/window/fit_font.h"

namespace velmira {
namespace {

// QLineEdit keeps this many pixels free on each side of its text.
constexpr int kInnerMargin = 2;
// It also keeps a pixel for the cursor after the last character.
constexpr int kCursorWidth = 1;

// How far the ink of a text reaches past its first and last advance.
struct Overhang {
  int left = 0;
  int right = 0;
};
Overhang OverhangOf(const QFontMetricsF& metrics, const QString& text) {
  if (text.isEmpty()) return {};
  return {static_cast<int>(std::ceil(std::max(0.0, -metrics.leftBearing(text.front())))),
          static_cast<int>(std::ceil(std::max(0.0, -metrics.rightBearing(text.back()))))};
}

// What tells a screen reader of the edit's selection: the line control,
// the edit's own child.
QObject* LineControl(const QLineEdit* edit) {
  for (QObject* child : edit->children()) {
    if (child->inherits("QWidgetLineControl")) return child;
  }
  return nullptr;
}

}  // namespace

ValueCell::ValueCell(const QFont& font, QWidget* parent) : QLineEdit(parent), m_fullFont(font) {
  setFont(m_fullFont);
  connect(this, &QLineEdit::textChanged, this, &ValueCell::FitText);
  connect(this, &QLineEdit::textChanged, this, &ValueCell::TellNameIfChanged);
  // Qt cuts a paste, a drop or a key past maxLength without a word; only
  // this signal tells, with the cut text in place. The edit it belongs to
  // follows with that same text; a key past the end makes no edit, and the
  // next edit, which changes the text, is one of its own.
  connect(this, &QLineEdit::inputRejected, this, [this] {
    m_cut = true;
    m_cutText = text();
  });
  connect(this, &QLineEdit::textEdited, this, [this] {
    m_edited = true;
    m_cut = m_cutText && *m_cutText == text();
    m_cutText.reset();
  });
}

QRect ValueCell::TextArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return contents.adjusted(kInnerMargin, 0, -kInnerMargin, 0);
}

int ValueCell::textAreaWidth() const { return TextArea().width(); }

bool ValueCell::Fits(const QFontMetricsF& metrics, const QString& text) const {
  const Overhang overhang = OverhangOf(metrics, text);
  const int used = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + kCursorWidth +
                   overhang.left + overhang.right;
  return used <= textAreaWidth();
}

void ValueCell::FitText() {
  const QString shown = text();
  const QFont fitted = FittingFont(
      m_fullFont, this, [&](const QFontMetricsF& metrics) { return Fits(metrics, shown); });
  if (fitted != font()) setFont(fitted);
  update();
}

QString ValueCell::drawnText() const {
  const QFontMetricsF metrics(font(), this);
  const QString shown = text();
  if (Fits(metrics, shown)) return shown;
  // The ellipsis is the last glyph; the first one's overhang is kept.
  const Overhang overhang = OverhangOf(metrics, shown.left(1) + QChar(0x2026));
  const qreal room = textAreaWidth() - kCursorWidth - overhang.left - overhang.right;
  return metrics.elidedText(shown, Qt::ElideRight, room);
}

void ValueCell::paintEvent(QPaintEvent* event) {
  // While the user edits, the text scrolls to the cursor as in any text box.
  if (hasFocus() || Fits(QFontMetricsF(font(), this), text())) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect area = TextArea();
  const QFontMetrics metrics(font(), this);
  // Placed as QLineEdit places a line: centred vertically.
  const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
  const QString drawn = drawnText();
  const int left = area.x() + OverhangOf(QFontMetricsF(font(), this), drawn).left;
  painter.setPen(palette().text().color());
  painter.setClipRect(area);
  painter.drawText(QPoint(left, top + metrics.ascent()), drawn);
}

void ValueCell::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitText();
}

void ValueCell::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::StyleChange) FitText();
  if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange) {
    TellNameIfChanged();
  }
}

bool ValueCell::namedBriefly() const {
  return text().isEmpty() && (isReadOnly() || !isEnabled()) && !hasFocus();
}

void ValueCell::TellNameIfChanged() {
  const bool brief = namedBriefly();
  if (brief == m_namedBriefly) return;
  m_namedBriefly = brief;
  // A screen reader keeps the names it has read until it hears of a change.
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}

void ValueCell::focusInEvent(QFocusEvent* event) {
  // Taking the focus moves the caret, and by Tab selects the text; a screen
  // reader that hears of the caret first takes it for a move inside some
  // other control and says nothing of the cell. So the focus is told first
  // (Qt tells it again afterwards, which a screen reader passes over). A
  // locked cell, clicked, has its full name again before that.
  TellNameIfChanged();
  QAccessibleEvent focus(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
      reason != Qt::ShortcutFocusReason) {
    QLineEdit::focusInEvent(event);
    return;
  }
  QFocusEvent plain(event->type(), Qt::OtherFocusReason);
  QLineEdit::focusInEvent(&plain);
  // The selection is read with the focus. Told apart, it reaches a screen
  // reader that lags behind a quick Tab once the cell has dropped it again,
  // and Orca says "Текстът не е избран." of a cell the user has left.
  const QSignalBlocker untold(LineControl(this));
  selectAll();
  update();
}

void ValueCell::focusOutEvent(QFocusEvent* event) {
  // Qt drops the selection of a cell that is left and tells a screen reader
  // so before the next control has the focus: Orca says "Текстът не е
  // избран." after each Tab. The selection goes here untold.
  const Qt::FocusReason reason = event->reason();
  if (hasSelectedText() && reason != Qt::ActiveWindowFocusReason &&
      reason != Qt::PopupFocusReason) {
    const QSignalBlocker untold(LineControl(this));
    deselect();
    update();
  }
  QLineEdit::focusOutEvent(event);
  // Named briefly again once the next control has told its focus: a screen
  // reader says a new name of the control it thinks focused.
  QMetaObject::invokeMethod(this, &ValueCell::TellNameIfChanged, Qt::QueuedConnection);
}

void ValueCell::WriteAsTyped(const QString& text) {
  if (BehindModal(this)) return;
  setText(text);
  // setText cuts to maxLength as silently as a paste does.
  if (text.size() > maxLength()) m_cutText = this->text();
  emit textEdited(this->text());
}

void ValueCell::ShowWritten(const QString& text) {
  setText(text);
  m_edited = m_cut = false;
  m_cutText.reset();
}

QRect ValueCell::CharacterRect(int offset) const {
  const QFontMetrics metrics(font(), this);
  const QString shown = text();
  // The caret is where the cell draws it; the character is measured from it.
  const int caretX = cursorRect().center().x();
  const int left = caretX + metrics.horizontalAdvance(shown.left(offset)) -
                   metrics.horizontalAdvance(shown.left(cursorPosition()));
  const QRect area = TextArea();
  return {left, area.y() + (area.height() - metrics.height() + 1) / 2,
          metrics.horizontalAdvance(shown.at(offset)), metrics.height()};
}

QString ResultToolTip(const QString& formula, const QString& value) {
  constexpr qsizetype kLineChars = 40;
  const QString oneLine = formula + QStringLiteral(" = ") + value;
  if (oneLine.size() <= kLineChars) return oneLine;
  QStringList lines{formula + QStringLiteral(" =")};
  qsizetype start = 0;
  while (value.size() - start > kLineChars) {
    qsizetype end = start + kLineChars;
    for (qsizetype i = end; i > start + kLineChars / 2; --i) {
      if (!value.at(i - 1).isDigit()) {
        end = i;
        break;
      }
    }
    lines << value.mid(start, end - start);
    start = end;
  }
  lines << value.mid(start);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace velmira
