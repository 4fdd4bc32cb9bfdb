/*
 * Pairs a two-entry mode selector with a numeric box and presents the number as a radius or a
 * diameter. Only the shown number is stored, in the box; the selector's index says how to read it,
 * and the getters and setters halve or double on the way. A mode change passes through
 * OnModeChanged, which rewrites the number before SelectedChanged goes out.
 */
#include "Forms/Controls/panels/RadiusTextBox.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/panels/PanelsDetail.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DpiHelper.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

namespace {

using Orvane::Application::DpiHelper;

// The widest selector a label width may ask for.
constexpr int kMaxLabelWidth = 10000;

} // namespace

RadiusTextBox::RadiusTextBox(QWidget* parent) : QFrame(parent)
{
    PanelAccessibleDetail::InstallAccessibleFactory();
    setContentsMargins(0, 0, 0, 0);
    selector = new FlatComboBox(this);
    selector->setObjectName(QStringLiteral("Label"));
    selector->SetItemArray({ QStringLiteral("Radius"), QStringLiteral("Diameter") });
    // Selected before the signal is connected: OnModeChanged uses textBox, which does not exist
    // yet.
    selector->SetSelected(0);
    textBox = new ValueBox(this);
    textBox->setObjectName(QStringLiteral("TextBox"));
    textBox->SetStyle(ValueBoxStyle::TextBox);
    textBox->SetValueType(ValueType::Double);
    textBox->SetFormatString(QStringLiteral("{0} mm"));
    textBox->SetText(QStringLiteral("0"));
    setFocusProxy(textBox);

    // The conversion runs first, so the public handlers see the new value.
    connect(selector, &FlatComboBox::SelectedChanged, this, &RadiusTextBox::OnModeChanged);
    connect(textBox, &ValueBox::ValueChanged, this, &RadiusTextBox::TextChanged);
    Detail::OnFocusLeave(this, textBox, [this] { emit Leave(); });

    resize(sizeHint());
    // A hidden widget gets its resize event only when shown, so the first arrangement is made
    // directly.
    Arrange();
}

RadiusTextBox::~RadiusTextBox() = default;

QSize RadiusTextBox::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(130, 22));
}

void RadiusTextBox::Arrange()
{
    // labelWidth is in logical pixels, while the geometry below is in device pixels.
    const int x = DpiHelper::ToDevice(labelWidth);
    selector->setGeometry(0, 0, x, height());
    // A label wider than the control leaves the value box a width of zero, not a negative one.
    textBox->setGeometry(x, 0, std::max(width() - x, 0), height());
}

void RadiusTextBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    Arrange();
}

void RadiusTextBox::OnModeChanged()
{
    const double value = textBox->ValueDouble();
    // The selector has already switched, so IsDiameter() tells the new mode: a radius of 5 becomes
    // 10, and switching back makes it 5 again.
    if (std::isfinite(value))
        textBox->SetValueDouble(IsDiameter() ? value * 2 : value / 2);
    emit SelectedChanged();
}

bool RadiusTextBox::IsDiameter() const
{
    return selector->Selected() == 1;
}

void RadiusTextBox::SetIsDiameter(bool value)
{
    // Nothing is converted here; the selector's change signal leads to OnModeChanged, which does
    // it.
    selector->SetSelected(value ? 1 : 0);
}

double RadiusTextBox::Radius() const
{
    const double value = textBox->ValueDouble();
    return IsDiameter() ? value / 2 : value;
}

void RadiusTextBox::SetRadius(double value)
{
    // The mode stays as it is: a radius of 5 is written as 10 while diameters are shown.
    if (std::isfinite(value))
        textBox->SetValueDouble(IsDiameter() ? value * 2 : value);
}

double RadiusTextBox::Diameter() const
{
    const double value = textBox->ValueDouble();
    return IsDiameter() ? value : value * 2;
}

void RadiusTextBox::SetDiameter(double value)
{
    // The mirror of SetRadius: a diameter of 10 is written as 5 while radii are shown.
    if (std::isfinite(value))
        textBox->SetValueDouble(IsDiameter() ? value : value / 2);
}

bool RadiusTextBox::ReadOnly() const
{
    return textBox->ReadOnly();
}

void RadiusTextBox::SetReadOnly(bool value)
{
    textBox->SetReadOnly(value);
}

QString RadiusTextBox::FormatString() const
{
    return textBox->FormatString();
}

void RadiusTextBox::SetFormatString(const QString& value)
{
    textBox->SetFormatString(value);
}

void RadiusTextBox::SetHeaderLabel(const QString& value)
{
    if (value == headerLabel)
        return;
    headerLabel = value;
    // Built from the bare words, so a new suffix replaces the old one. The order must stay,
    // because IsDiameter takes index 1 for the diameter.
    selector->SetItemArray({ QStringLiteral("Radius") + value, QStringLiteral("Diameter") + value });
    selector->update();
}

void RadiusTextBox::SetLabelWidth(int value)
{
    // A negative width gives 0 and 20000 gives 10000, which bounds the value before Arrange scales
    // it.
    labelWidth = std::clamp(value, 0, kMaxLabelWidth);
    Arrange();
}

} // namespace Orvane::Forms::Controls
