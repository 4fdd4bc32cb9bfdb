/*
 * Builds the calculator form and runs its input loop. Keypad, step and editing buttons change only
 * the editor's text; the editor's change signal then leads to Evaluate, which refreshes Value and
 * the answer label when the expression is valid. Loading happens at the first show, so the opener
 * must assign Value before that. Confirm and Cancel record a result and close the form, and
 * OnClosed later uses that result to decide whether Value is reported. Changing the text can run
 * outside handlers, so code that continues afterwards first checks that the dialog still exists.
 */
#include "Forms/Controls/valuebox/CalculateDialog.h"

#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/MiniTitle.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/SettingsProvider.h"
#include "platform/SystemInformation.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include <cmath>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Orvane::Math::StringConvert;

namespace {

// Logical pixels at 96 DPI.
constexpr int kClientWidth = 301;
constexpr int kClientHeight = 187;

// The general format, up to 15 significant digits; no "-0".
QString numberText(double value)
{
    // Negative zero compares equal to 0.0 and is replaced by plain zero. Fifteen digits also hide
    // binary rounding noise: 0.1 + 0.2 gives "0.3". The C locale keeps the decimal point a "."
    // whatever the user's locale.
    return QLocale::c().toString(value == 0.0 ? 0.0 : value, 'g', 15);
}

// A font of the widget's family at a point size given for 96 DPI.
QFont sizedFont(const QWidget& widget, double points, bool bold)
{
    QFont f(widget.font().family());
    // The point size grows with the display scale: 10 points at a scale of 1.5 become 15.
    f.setPointSizeF(points * DpiHelper::Scale());
    f.setBold(bold);
    return f;
}

// One keypad button; x, y, w and h are logical pixels from the client area's corner. The name is
// also what the constructor matches to find the action of a command button.
struct KeyButton {
    const char* name;
    int x, y, w, h;
    const char* caption;
    const char* key; // inserted text; null for a command
};

// The keypad: digits, point, operators and parentheses insert their plain
// character whatever the full-width caption shows.
constexpr KeyButton kKeys[] = {
    { "button7", 124, 39, 28, 28, "７", "7" },
    { "button8", 152, 39, 28, 28, "８", "8" },
    { "button9", 180, 39, 28, 28, "９", "9" },
    { "button4", 124, 67, 28, 28, "４", "4" },
    { "button5", 152, 67, 28, 28, "５", "5" },
    { "button6", 180, 67, 28, 28, "６", "6" },
    { "button1", 124, 95, 28, 28, "１", "1" },
    { "button2", 152, 95, 28, 28, "２", "2" },
    { "button3", 180, 95, 28, 28, "３", "3" },
    { "button0", 124, 123, 56, 28, "０", "0" },
    { "buttonTen", 180, 123, 28, 28, "．", "." },
    { "buttonWaru", 211, 39, 28, 28, "／", "/" },
    { "buttonKakeru", 211, 67, 28, 28, "＊", "*" },
    { "buttonHiku", 211, 94, 28, 28, "－", "-" },
    { "buttonTasu", 211, 123, 28, 28, "＋", "+" },
    { "buttonClear", 242, 39, 28, 28, "Ｃ", nullptr },
    { "buttonBackSpace", 270, 39, 28, 28, "BS", nullptr },
    { "buttonCopy", 242, 67, 56, 28, "コピー", nullptr },
    { "buttonPaste", 242, 95, 56, 28, "ペースト", nullptr },
    { "buttonLeft", 242, 123, 28, 28, "（", "(" },
    { "buttonRight", 270, 123, 28, 28, "）", ")" },
    { "buttonOK", 124, 154, 115, 28, "＝", nullptr },
    { "buttonCancel", 242, 154, 56, 28, "キャンセル", nullptr },
};

// One step button; its position is relative to the group box, not to the form, and its size is the
// same for the whole table.
struct StepButton {
    const char* name;
    int x, y;
    const char* caption;
    int step;
};

// Inside the group box.
constexpr StepButton kSteps[] = {
    { "buttonAdd1000", 3, 15, "+1000", 1000 },
    { "buttonMinus1000", 58, 15, "-1000", -1000 },
    { "buttonAdd100", 3, 37, "+100", 100 },
    { "buttonMinus100", 58, 37, "-100", -100 },
    { "buttonAdd10", 3, 59, "+10", 10 },
    { "buttonMinus10", 58, 59, "-10", -10 },
    { "buttonAdd1", 3, 81, "+1", 1 },
    { "buttonMinus1", 58, 81, "-1", -1 },
};

// The frame of the step buttons: an etched line with the title over it, as
// the classic group box. (The themed group box decodes and scales its frame
// picture at every paint, the larger part of the dialog's first paint.)
class StepGroupBox final : public QGroupBox {
public:
    StepGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect frame = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        QPainter painter(this);
        qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
        // Erases the stretch of frame line behind the title, with 2 pixels to spare on both sides.
        // It must come after the frame and before the text.
        painter.fillRect(label.adjusted(-2, 0, 2, 0), palette().color(backgroundRole()));
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
    }
};

} // namespace

const QString CalculateDialog::SettingKey = QStringLiteral("CalculateDialog_Load.checkBoxRound");

CalculateDialog::CalculateDialog(QWidget* owner) : DropDownForm(owner)
{
    setObjectName(QStringLiteral("CalculateDialog"));
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    SetClientSize(DpiHelper::ToDevice(QSize(kClientWidth, kClientHeight)));
    const QPoint origin = ClientRectangle().topLeft();
    // Converts logical coordinates to device pixels and shifts them by the client area's corner.
    // It suits direct children of the form only; children of the group box are placed without the
    // shift.
    const auto at = [&](int x, int y, int w, int h) {
        return QRect(origin + DpiHelper::ToDevice(QPoint(x, y)), DpiHelper::ToDevice(QSize(w, h)));
    };

    miniTitle = new MiniTitle(this);
    miniTitle->setObjectName(QStringLiteral("miniTitle"));
    miniTitle->setGeometry(at(0, 0, kClientWidth, 11));
    miniTitle->SetDock(MiniTitle::DockStyle::Top);

    valueBox = new ValueBox(this);
    valueBox->setObjectName(QStringLiteral("valueBox"));
    valueBox->SetStyle(ValueBoxStyle::TextBox);
    valueBox->SetValueType(ValueType::Text);
    valueBox->setGeometry(at(3, 14, 175, 22));

    labelAns = new QLabel(QStringLiteral("000"), this);
    labelAns->setObjectName(QStringLiteral("labelAns"));
    labelAns->setGeometry(at(181, 14, 117, 22));
    labelAns->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelAns->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    labelAns->setLineWidth(Platform::SystemInformation::Border3DSize().width());
    labelAns->setAutoFillBackground(true);
    QPalette answer = labelAns->palette();
    // Colours are set per group, so the label keeps white on dark blue when the window is inactive
    // or disabled.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        answer.setColor(group, QPalette::Window, QColor(0x00, 0x00, 0x8B)); // dark blue
        answer.setColor(group, QPalette::WindowText, Qt::white);
    }
    labelAns->setPalette(answer);

    for (const KeyButton& k : kKeys) {
        FlatButton* b = AddButton(this, QLatin1String(k.name), at(k.x, k.y, k.w, k.h), QString::fromUtf8(k.caption));
        const QString name = QLatin1String(k.name);
        // A key text means insertion, and the rest are told apart by name. A new command row in
        // kKeys needs its own branch here, or its button does nothing.
        if (k.key) {
            // Copied into a QString that the lambda captures by value, since the handler runs long
            // after this loop has ended.
            const QString key = QLatin1String(k.key);
            connect(b, &FlatButton::ButtonClick, this, [this, key] { InsertKey(key); });
        } else if (name == u"buttonClear") {
            connect(b, &FlatButton::ButtonClick, this, [this] { valueBox->SetValue(QString()); });
        } else if (name == u"buttonBackSpace") {
            connect(b, &FlatButton::ButtonClick, this, &CalculateDialog::BackSpace);
        } else if (name == u"buttonCopy") {
            connect(b, &FlatButton::ButtonClick, valueBox, &ValueBox::Copy);
        } else if (name == u"buttonPaste") {
            connect(b, &FlatButton::ButtonClick, valueBox, &ValueBox::Paste);
        } else if (name == u"buttonOK") {
            connect(b, &FlatButton::ButtonClick, this, &CalculateDialog::Confirm);
        } else if (name == u"buttonCancel") {
            connect(b, &FlatButton::ButtonClick, this, &CalculateDialog::Cancel);
        }
    }

    groupBox1 = new StepGroupBox(QStringLiteral("加算・減算"), this);
    groupBox1->setObjectName(QStringLiteral("groupBox1"));
    groupBox1->setGeometry(at(4, 52, 116, 130));
    for (const StepButton& s : kSteps) {
        FlatButton* b = AddButton(groupBox1, QLatin1String(s.name),
            QRect(DpiHelper::ToDevice(QPoint(s.x, s.y)), DpiHelper::ToDevice(QSize(55, 22))), QLatin1String(s.caption));
        const int step = s.step;
        connect(b, &FlatButton::ButtonClick, this, [this, step] { Step(step); });
    }
    checkBoxRound = new CheckBox(QStringLiteral("値を丸める"), groupBox1);
    checkBoxRound->setObjectName(QStringLiteral("checkBoxRound"));
    checkBoxRound->setGeometry(QRect(DpiHelper::ToDevice(QPoint(3, 103)), DpiHelper::ToDevice(QSize(110, 22))));
    checkBoxRound->setContentsMargins(DpiHelper::ToDevice(4), 0, 0, 0);
    // Clicking the check box should leave the focus, and with it the caret, in the editor.
    checkBoxRound->SetNoFocus(true);

    // The editor alone takes the keyboard.
    setTabOrder(valueBox, checkBoxRound);
    // Button handlers write only the editor and rely on this connection to bring Value and the
    // answer label up to date.
    connect(valueBox, &ValueBox::ValueChanged, this, &CalculateDialog::Evaluate);

    // The host font came with the form (the children took it from there).
    labelAns->setFont(sizedFont(*labelAns, 10, true));
    valueBox->setFont(sizedFont(*valueBox, 12, false));
}

CalculateDialog::~CalculateDialog() = default;

FlatButton* CalculateDialog::AddButton(
    QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
{
    auto* b = new FlatButton(parent);
    b->setObjectName(name);
    b->SetFlatStyle(false);
    b->SetTextHorizontalAlignment(FlatButton::TextAlignment::Center);
    b->SetButtonText(caption);
    b->setGeometry(bounds);
    // The list serves lookup by name in Button; the Qt parent owns the widget and deletes it.
    buttons << b;
    return b;
}

FlatButton* CalculateDialog::Button(const QString& name) const
{
    for (FlatButton* b : buttons) {
        if (b->objectName() == name)
            return b;
    }
    // An unknown name gives null, so callers must check before using the result.
    return nullptr;
}

void CalculateDialog::showEvent(QShowEvent* event)
{
    // Later shows skip the load, so hiding and showing the form again keeps what the user typed. A
    // form that is already closed is not loaded.
    if (!loaded && !IsClosed()) {
        loaded = true;
        OnLoad();
    }
    DropDownForm::showEvent(event);
}

void CalculateDialog::OnLoad()
{
    // Falls back to unrounded steps when the setting has never been stored.
    checkBoxRound->setChecked(Application::Parameters().GetBoolean(SettingKey, false));
    valueBox->SetValue(Value);
}

void CalculateDialog::Evaluate()
{
    bool error = false;
    const double r = StringConvert::Calculate(valueBox->Value(), error);
    // Half-typed input such as "12+" may be rejected on the way to a valid expression; Value and
    // the label then stay untouched together.
    if (error)
        return; // the last valid result stays
    Value = numberText(r);
    labelAns->setText(Value);
}

void CalculateDialog::InsertKey(const QString& text)
{
    // Replaces the selection, so a key pressed after Step, which selects the whole text, starts a
    // new expression.
    valueBox->SetSelectedText(text);
}

void CalculateDialog::BackSpace()
{
    // A selection is deleted as a whole, without taking the character before it.
    if (valueBox->SelectionLength() > 0) {
        valueBox->SetSelectedText(QString());
        return;
    }
    const int p = valueBox->SelectionStart();
    // With the caret at the very start there is nothing to delete, and left(p - 1) would get a
    // negative length, which QString takes as the whole text.
    if (p <= 0)
        return;
    const QString text = valueBox->Value();
    QPointer<CalculateDialog> self(this);
    // For "12+3" with the caret at 3, left(2) gives "12" and mid(3) gives "3", so the text becomes
    // "123" and the caret goes to 2.
    valueBox->SetValue(text.left(p - 1) + text.mid(p));
    // Handlers of the text change may have destroyed the dialog, and valueBox with it.
    if (!self)
        return;
    valueBox->SetSelectionStart(p - 1);
    valueBox->SetSelectionLength(0);
}

double CalculateDialog::StepValue(double value, int step, bool round)
{
    double v = value + step;
    // Rounding goes toward zero, after the step is added: 1234 with step 100 gives 1334, then
    // 13.34 is cut to 13 and the result is 1300. With step -100 it gives 1134 and then 1100. For
    // negatives, -250 plus 100 is -150, which becomes -100.
    if (round && v != 0.0) {
        // The absolute value keeps the unit positive, so adding and subtracting round to the same
        // multiples.
        const double s = std::abs(step);
        v = std::trunc(v / s) * s;
    }
    return v;
}

void CalculateDialog::Step(int step)
{
    bool error = false; // not consulted: the step adds to whatever came out
    const double value = StringConvert::Calculate(valueBox->Value(), error);
    QPointer<CalculateDialog> self(this);
    // The result replaces the whole expression: "2*3" with step 10 becomes "16".
    valueBox->SetValue(numberText(StepValue(value, step, checkBoxRound->isChecked())));
    if (self)
        valueBox->SelectAll();
}

void CalculateDialog::Confirm()
{
    // Must be set before close(), because OnClosed reads it to decide whether to report.
    dialogResult = DialogResult::OK;
    close();
}

void CalculateDialog::Cancel()
{
    dialogResult = DialogResult::Cancel;
    close();
}

bool CalculateDialog::ProcessDialogKey(QKeyEvent& e)
{
    // The keypad flag is dropped so that Enter on the numeric keypad counts as unmodified.
    // Combinations with Ctrl, Shift or Alt are left unhandled.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        Confirm();
        return true;
    }
    if (e.key() == Qt::Key_Escape) {
        Cancel();
        return true;
    }
    return false;
}

void CalculateDialog::OnClosed()
{
    // Kept first, so that a Closed handler that takes the dialog (or its
    // owner) away cannot lose the choice.
    Application::Parameters().SetBoolean(SettingKey, checkBoxRound->isChecked());
    QPointer<CalculateDialog> self(this);
    DropDownForm::OnClosed();
    // Reported after the base has finished closing, and only if its handlers left the dialog
    // alive. A dismissal without Confirm leaves None or Cancel, so nothing is sent.
    if (self && dialogResult == DialogResult::OK)
        OnSelected(SelectedValueEventArgs(Value));
}

void CalculateDialog::OnSelected(const SelectedValueEventArgs& e)
{
    emit Selected(e);
}

} // namespace Orvane::Forms::Controls
