// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/cell_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include "ui/form/task/task_form_texts.h"
#include "ui/form/texts.h"

namespace velmira {

// Builds a value cell's right-click menu and the text for copying its row, one line per quantity
// with no newline after the last; the caller supplies the row's actions.
QString RowClipboardText(const std::array<QString, kQuantityCount>& cellTexts) {
  QStringList lines;
  for (int q = 0; q < kQuantityCount; ++q) {
    lines << QString::fromUtf8(kQuantities[q].letter) + QStringLiteral(" = ") + cellTexts[q];
  }
  return lines.join(QLatin1Char('\n'));
}

std::unique_ptr<QMenu> CreateCellMenu(QLineEdit* cell, bool result, QWidget* parent,
                                      const CellMenuActions& actions) {
  std::unique_ptr<QMenu> menu;
  if (result) {
    // A disabled widget's child would be disabled too, so the menu is the
    // window's.
    menu = std::make_unique<QMenu>(parent);
    // The text is read when the action is chosen, so the cell must outlive the menu; whether it
    // can be chosen is settled here, once.
    menu->addAction(QString::fromUtf8(kMenuCopy),
                    [cell] { QGuiApplication::clipboard()->setText(cell->text()); })
        ->setEnabled(!cell->text().isEmpty());
  } else {
    // Qt hands ownership of this menu to the caller, so the unique_ptr deletes it, as it does the
    // one made above.
    menu.reset(cell->createStandardContextMenu());
    menu->addSeparator();
  }
  menu->addAction(QString::fromUtf8(kMenuCopyRow), actions.copyRow)->setEnabled(actions.rowHasText);
  menu->addSeparator();
  menu->addAction(QString::fromUtf8(kMenuShowSolution), actions.showSolution);
  menu->addAction(QString::fromUtf8(kMenuOtherTask), actions.showTask)
      ->setShortcut(QKeySequence(Qt::Key_F2));
  return menu;
}

}  // namespace velmira
