// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>

#include "ui/window/a11y/announcer.h"
#include "ui/window/a11y/notification_accessible.h"
#include "ui/window/a11y/plain_text_accessible.h"
#include "ui/window/a11y/value_cell_accessible.h"
#include "ui/window/main_form.h"
#include "ui/window/notice_balloon.h"
#include "ui/window/solution/solution_lines.h"
#include "ui/window/value_cell.h"

namespace velmira {
namespace {

QAccessibleInterface* Create(const QString& className, QObject* object) {
  if (className == QLatin1String(ValueCell::staticMetaObject.className())) {
    return new ValueCellAccessible(static_cast<ValueCell*>(object));
  }
  if (className == QLatin1String(NoticeBalloon::staticMetaObject.className()) ||
      className == QLatin1String(Announcer::staticMetaObject.className())) {
    return new NotificationAccessible(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String(QPlainTextEdit::staticMetaObject.className())) {
    return new PlainTextAccessible(static_cast<QPlainTextEdit*>(object));
  }
  if (className == QLatin1String(SolutionLines::staticMetaObject.className())) {
    return new SolutionLinesAccessible(static_cast<SolutionLines*>(object));
  }
  // A plain top-level widget would be a "filler"; a screen reader announces
  // a window by its frame.
  if (className == QLatin1String(MainForm::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&Create);
    return true;
  }();
  (void)installed;
}

}  // namespace velmira
