// SPDX-License-Identifier: GPL-3.0-or-later
// The grid model of the form logic's soak, this time against the real window
// on the offscreen platform, driven only by mouse clicks, keys and the
// clipboard as a user would. The seed is fixed unless VELMIRA_SOAK_SEED says
// otherwise (see SoakSeed), and a failure names it for a replay.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <string>

#include "tests/soak/soak_model.h"
#include "tests/support/poller.h"
#include "ui/window/main_form.h"
#include "ui/window/typed_text.h"

namespace velmira {
namespace {

using soak::GridModel;
using soak::SoakText;

// What the window hands the form logic of a cell's text.
std::string Plain(const std::string& text) {
  return PlainTypedText(QString::fromStdString(text)).toStdString();
}

constexpr int kEvents = 5'000;

// Answers every modal message box with Escape and keeps what the last one
// said. The box opens in a nested event loop, so this polls.
class FaultBoxCloser {
 public:
  FaultBoxCloser()
      : m_poller([this] {
          auto* box = test::ActiveModal<QMessageBox>();
          if (box == nullptr) return false;
          ++shown;
          text = box->text();
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
          if (box->isVisible()) box->reject();  // fail the check, not hang the run
          return false;                         // and answer a second box too
        }) {}
  void Arm() {
    shown = 0;
    text.clear();
    m_poller.Start();
  }
  void Disarm() { m_poller.Stop(); }

  int shown = 0;
  QString text;

 private:
  test::Poller m_poller;
};

// The words of each fault's message that tell it apart.
QString FaultWords(CalculationFault fault) {
  switch (fault) {
    case CalculationFault::DivisionByZero: return QStringLiteral("деление на нула");
    case CalculationFault::InvalidArgument: return QStringLiteral("квадратен корен");
    case CalculationFault::Overflow: return QStringLiteral("твърде голямо");
  }
  return {};
}

// Qt's offscreen platform warns about every message box; nothing else is
// kept from the log.
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message);
QtMessageHandler g_previousHandler = nullptr;
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
  g_previousHandler(type, context, message);
}

class MainFormSoak : public ::testing::Test {
 protected:
  MainFormSoak() {
    g_previousHandler = qInstallMessageHandler(DropOffscreenNoise);
    form.OnLoad();
    form.show();
    Activate();
  }

  // The offscreen platform has no window manager to hand the activation back
  // to the window when a message box closes.
  void Activate() {
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == &form) return;
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // Clicks the description, then the cell: a cell that takes no focus leaves
  // the keys that follow to a box that refuses them. Returns where they go.
  QWidget* FocusCell(int cell) {
    Click(form.text1()->viewport());
    Click(form.text2(cell));
    return QApplication::focusWidget();
  }

  ~MainFormSoak() override { qInstallMessageHandler(g_previousHandler); }

  MainForm form{NumberFormat{}};
};

TEST_F(MainFormSoak, EveryUserActionKeepsTheGridAsTheModelSays) {
  const std::uint64_t seed = soak::SoakSeed();
  SCOPED_TRACE("replay with VELMIRA_SOAK_SEED=" + std::to_string(seed));
  const NumberFormat format{};
  GridModel model;
  model.Load();
  SoakText source(seed);
  FaultBoxCloser closer;
  QClipboard* clipboard = QGuiApplication::clipboard();
  int faults = 0;
  int results = 0;

  int event = 0;
  std::string what;
  const auto where = [&] { return "event " + std::to_string(event) + ": " + what; };

  for (; event < kEvents; ++event) {
    Activate();
    std::optional<CalculationFault> expectedFault;
    bool pressed = false;  // a key or button that may calculate
    bool calculated = false;

    const std::uint64_t kind = source.Below(20);
    const int cell = source.Cell(model.variant);
    if (kind < 2) {
      const int option = static_cast<int>(source.Below(kVariantCount));
      what = "click option " + std::to_string(option);
      Click(form.option1(option));
      model.Option(option);
    } else if (kind < 13) {
      // Keys at the end of the cell's text, or over all of it.
      const bool replace = source.Below(3) == 0;
      const bool paste = source.Below(4) == 0;
      const bool backspace = !paste && source.Below(6) == 0;
      // Keys carry printable ASCII; the rest comes by the clipboard.
      const std::string text = paste ? source.Text(model.cells, false) : source.Number(" ,x");
      what = std::string(paste       ? "paste"
                         : backspace ? "backspace"
                                     : "type") +
             (replace ? " over " : " into ") + std::to_string(cell) + " \"" + text.substr(0, 40) +
             "\"";
      QWidget* focus = FocusCell(cell);
      ASSERT_NE(focus, nullptr) << where();
      QTest::keyClick(focus, replace ? Qt::Key_A : Qt::Key_End,
                      replace ? Qt::ControlModifier : Qt::NoModifier);
      // No key at all leaves a selection standing; a paste replaces it even
      // with nothing.
      const bool selectionGoes = replace && (paste || backspace || !text.empty());
      QString edited = selectionGoes ? QString() : QString::fromStdString(model.cells[cell]);
      if (backspace) {
        QTest::keyClick(focus, Qt::Key_Backspace);
        if (!replace) edited.chop(1);
      } else if (paste) {
        clipboard->setText(QString::fromStdString(text));
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        edited += QString::fromStdString(text);
      } else {
        QTest::keyClicks(focus, QString::fromStdString(text));
        edited += QString::fromStdString(text);
      }
      edited.truncate(form.text2(cell)->maxLength());
      const std::string before = model.cells[cell];
      const bool changed = edited.toStdString() != before || (selectionGoes && !before.empty());
      model.Edit(cell, edited.toStdString(), changed);
    } else if (kind < 18) {
      // The calculate button, or Enter in a cell, which calculates only
      // where the user could type.
      const bool enter = kind == 17;
      what = enter ? "Enter in cell " + std::to_string(cell) : std::string("click Изчисли");
      QWidget* focus = enter ? FocusCell(cell) : nullptr;
      calculated = !enter || model.Editable(cell);
      pressed = true;
      closer.Arm();
      if (enter) {
        QTest::keyClick(focus, Qt::Key_Return);
      } else {
        Click(form.command1(0));
      }
      closer.Disarm();
      if (calculated) expectedFault = model.Calculate(format, Plain);
    } else {
      what = "click Изчисти";
      Click(form.command1(1));
      model.Clear();
    }

    // A fault leaves the model as it was, so the cells are checked below.
    if (pressed) {
      ASSERT_EQ(closer.shown, expectedFault ? 1 : 0) << where();
      if (expectedFault) {
        ASSERT_TRUE(closer.text.contains(FaultWords(*expectedFault)))
            << closer.text.toStdString() << "; " << where();
      }
    }
    if (calculated) ++(expectedFault ? faults : results);
    ASSERT_EQ(form.Logic().CurrentVariant(), model.variant) << where();
    for (int k = 0; k < kVariantCount; ++k) {
      ASSERT_EQ(form.option1(k)->isChecked(), k == model.variant)
          << "option " << k << "; " << where();
    }
    int editable = 0;
    for (int i = 0; i < kCellCount; ++i) {
      const QLineEdit* text = form.text2(i);
      ASSERT_EQ(text->text().toStdString(), model.cells[i]) << "cell " << i << "; " << where();
      ASSERT_EQ(text->isReadOnly(), model.locked[i]) << "cell " << i << "; " << where();
      ASSERT_EQ(text->isEnabled(), !IsResultCell(i)) << "cell " << i << "; " << where();
      if (text->isEnabled() && !text->isReadOnly()) {
        ++editable;
        ASSERT_EQ(i / kQuantityCount, model.variant)
            << "cell " << i << " takes typing; " << where();
      }
    }
    ASSERT_EQ(editable, 2) << where();
  }
  // Each kind of fault is left to the longer soak of the form logic.
  EXPECT_GT(faults, 0);
  EXPECT_GT(results, 0);
}

}  // namespace
}  // namespace velmira
