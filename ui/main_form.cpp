// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_form.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "velmira/publisher.h"

namespace velmira {
namespace {

// ---------------------------------------------------------------------------
// Layout tables. Places and sizes are in twips from the top left corner of
// the client area; at 15 twips a logical pixel Qt's high-DPI scaling does
// the rest.

constexpr int kTwipsPerPixel = 15;

struct Twips {
  int left, top, width, height;
};

QRect ToPixels(Twips t) {
  return {t.left / kTwipsPerPixel, t.top / kTwipsPerPixel, t.width / kTwipsPerPixel,
          t.height / kTwipsPerPixel};
}

struct Rgb {
  int red, green, blue;
};

QColor ToColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

constexpr Twips kClientArea{0, 0, 6915, 5160};
constexpr Rgb kFormBack{192, 192, 255};
constexpr char kTitle[] = "Геометрия - прав, кръгов цилиндър";
constexpr char kFontFamily[] = "Times New Roman";
constexpr int kFontPoints = 12;

struct LabelRow {
  const char* caption;
  Twips place;
  int tabIndex;
};
constexpr Rgb kLabelBack{255, 192, 128};
constexpr LabelRow kLabels[kLabelCount] = {
    {"Велмира", {840, 0, 4935, 375}, 2}, {"R", {1560, 480, 975, 375}, 6},
    {"H", {2520, 480, 975, 375}, 7},     {"Sок", {3480, 480, 975, 375}, 8},
    {"V", {4440, 480, 975, 375}, 9},
};

constexpr Rgb kOptionBack{192, 255, 192};
constexpr const char* kOptionCaptions[kVariantCount] = {"Вариант 1", "Вариант 2", "Вариант 3",
                                                        "Вариант 4", "Вариант 5", "Вариант 6"};
constexpr int kOptionTabIndex[kVariantCount] = {3, 4, 5, 22, 29, 34};
constexpr Twips OptionPlace(int k) { return {120, 840 + 360 * k, 1455, 375}; }

constexpr Rgb kResultCellBack{255, 192, 192};
constexpr Twips CellPlace(int cell) {
  const int k = cell / kQuantityCount;
  const int q = cell % kQuantityCount;
  return {1560 + 960 * q, 840 + 360 * k, 975, 405};
}
constexpr int CellTabIndex(int cell) {
  if (cell < 12) return 10 + cell;
  if (cell < 16) return 23 + (cell - 12);
  if (cell < 20) return 30 + (cell - 16);
  return 35 + (cell - 20);
}
// Screen readers say a cell's quantity with a plain S, not the label's "Sок".
constexpr const char* kQuantityNames[kQuantityCount] = {"R", "H", "S", "V"};

// What a result cell computes, for its accessible description and tooltip.
const char* ResultFormula(int cell) {
  switch (cell) {
    case 2:
    case 6:
    case 10: return "S = 2π·R·H";
    case 3:
    case 15:
    case 19: return "V = π·R²·H";
    case 5: return "H = V ÷ (π·R²)";
    case 8: return "R = √(V ÷ (π·H))";
    case 12: return "R = S ÷ (2π·H)";
    case 17:
    case 21: return "H = S ÷ (2π·R)";
    case 20: return "R = 2V ÷ S";
    default: return nullptr;
  }
}

struct CommandRow {
  const char* caption;
  Twips place;
  Rgb back;
  int tabIndex;
};
constexpr CommandRow kCommands[kCommandCount] = {
    {"Изчисли", {5640, 960, 1215, 375}, {128, 255, 128}, 27},
    {"Изчисти", {5640, 1920, 1215, 375}, {255, 0, 0}, 28},
};

constexpr Twips kDescriptionPlace{120, 3240, 6735, 1815};
constexpr int kDescriptionTabIndex = 0;
constexpr char kDescriptionName[] = "Описание на задачата";
// Each line ends in a line break in the box; the blanks at the ends of lines
// 3 and 8 and the double blank in line 10 are part of the text.
constexpr const char* kDescriptionLines[] = {
    "Да се реализира проект представящ междупредметни връзки между Геометрия и Информатика.",
    "Тема на проекта: Велмира.",
    "Чрез проекта да се изчислява прав кръгов цилиндър по зададени два параметъра от набора: ",
    " - радиус на основата R;",
    " - височина на цилиндъра H;",
    " - околна повърхнина S;",
    " - обем на цилиндър V.",
    "Съобразно избраната начална комбинация от параметри на потребителя да се "
    "разрешава/забранява въвеждането на другите два параметъра. ",
    "Да се използват радиобутони за определяне на желаната комбинация от параметри и да се "
    "извеждат изчислените другите два параметъра на правия цилиндър.",
    "Прочетете допълнителен материал за прав кръгов цилиндър и връзката между параметри като: "
    "радиус на основата, височина, повърхнина  и обем.",
};

// The fault report, in words a pupil understands, with what to check.
constexpr char kFaultTitle[] = "Грешка при изчислението";
constexpr char kFaultButton[] = "OK";
constexpr char kDivisionText[] = "При изчислението се получава деление на нула.";
// Which givens of each variant end up as a divisor.
constexpr const char* kDivisionHints[kVariantCount] = {
    "Проверете въведените стойности.",
    "Проверете дали радиусът R не е нула. Празна клетка се смята за нула.",
    "Проверете дали височината H не е нула. Празна клетка се смята за нула.",
    "Проверете дали височината H не е нула. Празна клетка се смята за нула.",
    "Проверете дали радиусът R не е нула. Празна клетка се смята за нула.",
    "Проверете дали околната повърхнина S и обемът V не са нула. "
    "Празна клетка се смята за нула.",
};
constexpr char kRootText[] = "Не може да се извлече квадратен корен от отрицателно число.";
constexpr char kRootHint[] =
    "Радиусът се получава като квадратен корен от V ÷ (π·H). Обемът V и височината H "
    "трябва да са положителни числа.";
constexpr char kOverflowText[] = "Получава се число, твърде голямо за програмата.";
constexpr char kOverflowHint[] =
    "Проверете дали въведените стойности не са прекалено големи, например с много цифри или "
    "със степен като 1e300.";

// ---------------------------------------------------------------------------

QString Utf8(const char* text) { return QString::fromUtf8(text); }

QFont WindowFont() { return QFont(Utf8(kFontFamily), kFontPoints); }

// A fixed background gets a fixed text colour, so that a dark desktop theme
// cannot put light text on it.
void FixColours(QWidget* widget, QColor back, std::initializer_list<QPalette::ColorRole> backRoles,
                std::initializer_list<QPalette::ColorRole> textRoles) {
  QPalette palette = widget->palette();
  for (const auto role : backRoles) palette.setColor(role, back);
  for (const auto role : textRoles) palette.setColor(role, Qt::black);
  widget->setPalette(palette);
}

// A push button whose face is its button colour in every style; styles such
// as Fusion would tint it with a gradient of their own.
class ColourButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QBrush face = palette().button();
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
    if (isDown()) option.rect.translate(1, 1);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect().adjusted(4, 4, -4, -4);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }
};

QIcon WindowIcon() {
  QIcon icon(QPixmap(QStringLiteral(":/icons/velmira-32.png")));
  // The 32-pixel picture blurs when scaled up; only then is rendering the
  // drawing worth its cost.
  if (qGuiApp->devicePixelRatio() > 1.0) {
    icon.addFile(QStringLiteral(":/icons/velmira.svg"));
  }
  return icon;
}

}  // namespace

QString WindowCaption(const QString& publisherUrl) {
  const QString title = Utf8(kTitle);
  return publisherUrl.isEmpty() ? title : publisherUrl + QStringLiteral("  ") + title;
}

MainForm::MainForm(NumberFormat format, QWidget* parent)
    : QWidget(parent), m_logic(*this, std::move(format)) {
  setFixedSize(ToPixels(kClientArea).size());
  setWindowTitle(WindowCaption(Utf8(kHomepageUrl)));
  setFont(WindowFont());

  // Focus order follows the tab indexes of the tables.
  std::vector<std::pair<int, QWidget*>> tabOrder;

  for (int i = 0; i < kLabelCount; ++i) {
    const LabelRow& row = kLabels[i];
    auto* label = new QLabel(Utf8(row.caption), this);
    label->setGeometry(ToPixels(row.place));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    FixColours(label, ToColor(kLabelBack), {QPalette::Window}, {QPalette::WindowText});
    label->setAccessibleName(label->text());
    Label1[i] = label;
  }

  m_optionGroup = new QButtonGroup(this);
  for (int k = 0; k < kVariantCount; ++k) {
    auto* option = new QRadioButton(Utf8(kOptionCaptions[k]), this);
    option->setGeometry(ToPixels(OptionPlace(k)));
    option->setAutoFillBackground(true);
    // Buttons fill with the Button role; the caption is drawn in WindowText.
    FixColours(option, ToColor(kOptionBack), {QPalette::Window, QPalette::Button},
               {QPalette::WindowText, QPalette::ButtonText});
    option->setAccessibleName(option->text());
    m_optionGroup->addButton(option, k);
    tabOrder.emplace_back(kOptionTabIndex[k], option);
    Option1[k] = option;
  }
  Option1[0]->setChecked(true);

  QFont cellFont = WindowFont();
  cellFont.setWeight(QFont::Bold);
  for (int cell = 0; cell < kCellCount; ++cell) {
    auto* text = new QLineEdit(this);
    text->setGeometry(ToPixels(CellPlace(cell)));
    text->setFont(cellFont);
    const int variant = cell / kQuantityCount;
    text->setAccessibleName(Utf8(kQuantityNames[cell % kQuantityCount]) + QStringLiteral(", ") +
                            Utf8(kOptionCaptions[variant]));
    if (IsResultCell(cell)) {
      // Disabled for good, yet its text must stay as readable as a given's.
      text->setEnabled(false);
      FixColours(text, ToColor(kResultCellBack), {QPalette::Base}, {QPalette::Text});
      const QString formula = Utf8(ResultFormula(cell));
      text->setAccessibleDescription(formula);
      text->setToolTip(formula);
    }
    connect(text, &QLineEdit::returnPressed, this, [this, cell] { Text2ReturnPressed(cell); });
    tabOrder.emplace_back(CellTabIndex(cell), text);
    Text2[cell] = text;
  }

  m_commandGroup = new QButtonGroup(this);
  m_commandGroup->setExclusive(false);
  for (int i = 0; i < kCommandCount; ++i) {
    const CommandRow& row = kCommands[i];
    auto* command = new ColourButton(Utf8(row.caption), this);
    command->setGeometry(ToPixels(row.place));
    FixColours(command, ToColor(row.back), {QPalette::Button}, {QPalette::ButtonText});
    command->setAccessibleName(command->text());
    // Enter on a focused button presses it, as Space does.
    command->setAutoDefault(true);
    m_commandGroup->addButton(command, i);
    tabOrder.emplace_back(row.tabIndex, command);
    Command1[i] = command;
  }

  auto* description = new QPlainTextEdit(this);
  description->setGeometry(ToPixels(kDescriptionPlace));
  description->setReadOnly(true);
  // Read-only, but a keyboard user can still move through and select the text.
  description->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  description->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  description->setTabChangesFocus(true);
  QString lines;
  for (const char* line : kDescriptionLines) lines += Utf8(line) + QLatin1Char('\n');
  description->setPlainText(lines);
  description->setAccessibleName(Utf8(kDescriptionName));
  tabOrder.emplace_back(kDescriptionTabIndex, description);
  Text1[0] = description;

  std::sort(tabOrder.begin(), tabOrder.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
  }
  description->setFocus();

  connect(m_optionGroup, &QButtonGroup::idClicked, this, &MainForm::Option1Click);
  connect(m_commandGroup, &QButtonGroup::idClicked, this, &MainForm::Command1Click);
}

MainForm::~MainForm() = default;

void MainForm::OnLoad() { m_logic.OnLoad(); }

std::string MainForm::GetCellText(int cell) const { return Text2.at(cell)->text().toStdString(); }

void MainForm::SetCellText(int cell, std::string_view text) {
  QLineEdit* edit = Text2.at(cell);
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  edit->setText(shown);
  // A number wider than its cell shows its leading digits, not its tail.
  edit->setCursorPosition(0);
  // A disabled result cell cannot be scrolled: its tooltip has all of it.
  if (const char* formula = ResultFormula(cell)) {
    const QString f = Utf8(formula);
    edit->setToolTip(shown.isEmpty() ? f : f + QStringLiteral(" = ") + shown);
  }
}

void MainForm::SetCellLocked(int cell, bool locked) { Text2.at(cell)->setReadOnly(locked); }

void MainForm::SelectOption(int option) { Option1.at(option)->setChecked(true); }

void MainForm::ReportFault(CalculationFault fault) {
  QString text;
  QString hint;
  switch (fault) {
    case CalculationFault::DivisionByZero:
      text = Utf8(kDivisionText);
      hint = Utf8(kDivisionHints[m_logic.CurrentVariant()]);
      break;
    case CalculationFault::InvalidArgument:
      text = Utf8(kRootText);
      hint = Utf8(kRootHint);
      break;
    case CalculationFault::Overflow:
      text = Utf8(kOverflowText);
      hint = Utf8(kOverflowHint);
      break;
  }
  if (!m_faultBox) {
    m_faultBox =
        new QMessageBox(QMessageBox::Warning, Utf8(kFaultTitle), QString(), QMessageBox::Ok, this);
    QAbstractButton* ok = m_faultBox->button(QMessageBox::Ok);
    ok->setText(Utf8(kFaultButton));
    ok->setAccessibleName(Utf8(kFaultButton));
    m_faultBox->setEscapeButton(ok);
  }
  m_faultBox->setText(text);
  m_faultBox->setInformativeText(hint);
  m_faultBox->exec();
}

void MainForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToColor(kFormBack));
  if (!m_iconRequested) {
    m_iconRequested = true;
    QMetaObject::invokeMethod(this, &MainForm::SetIcon, Qt::QueuedConnection);
  }
}

void MainForm::SetIcon() {
  // The first image read makes Qt look through its image plugins, which
  // costs more than the rest of the first frame's painting; the frame does
  // not need the icon, so it follows the frame.
  const QIcon icon = WindowIcon();
  setWindowIcon(icon);
  QApplication::setWindowIcon(icon);
}

void MainForm::Option1Click(int index) { m_logic.OnOptionClick(index); }

void MainForm::Command1Click(int index) { m_logic.OnCommandClick(index); }

void MainForm::Text2ReturnPressed(int index) {
  // Only a cell the user can type into calculates; a locked one refuses.
  if (Text2.at(index)->isReadOnly()) return;
  Command1Click(static_cast<int>(Command::Calculate));
}

}  // namespace velmira
