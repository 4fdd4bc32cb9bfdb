/*
 * Holds the values that two kinds of label-based button share and turns them into what the paint
 * code needs. Setters that affect the look go through SetAndRepaint, so a changed value schedules
 * an update of the label, while colours live in the label's palette and have no field here.
 * Measuring and drawing both take the caption from the virtual GetButtonText(), so an override
 * changes both together.
 */
#include "Forms/Controls/buttons/ButtonProperties.h"

#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "platform/TextRenderer.h"

#include <QLabel>

#include <algorithm>
#include <climits>

namespace Orvane::Forms::Controls {

using Platform::TextFormatFlags;

// The body already calls into the label, so the QLabel must be constructed first: a class deriving
// from both has to list QLabel ahead of this base.
ButtonProperties::ButtonProperties(QLabel& label) : label(label)
{
    label.setFocusPolicy(Qt::NoFocus);
    label.setMouseTracking(true);
    label.setMargin(0);
    label.setAutoFillBackground(false);
    // Qt no longer erases the area before a paint event, so the button's own painting must cover
    // every pixel.
    label.setAttribute(Qt::WA_OpaquePaintEvent);
}

ButtonProperties::~ButtonProperties() = default;

QSize ButtonProperties::DefaultSize()
{
    return Application::DpiHelper::ToDevice(QSize(80, 22));
}

void ButtonProperties::Repaint()
{
    label.update();
}

void ButtonProperties::SetFlatStyle(bool value)
{
    SetAndRepaint(flatStyle, value);
}

void ButtonProperties::SetShowText(bool value)
{
    SetAndRepaint(showText, value);
}

void ButtonProperties::SetButtonText(const QString& value)
{
    SetAndRepaint(buttonText, value);
}

void ButtonProperties::SetShowImage(bool value)
{
    SetAndRepaint(showImage, value);
}

void ButtonProperties::SetButtonImageKey(const QString& value)
{
    SetAndRepaint(buttonImageKey, value);
}

void ButtonProperties::SetLargeImage(bool value)
{
    SetAndRepaint(largeImage, value);
}

void ButtonProperties::SetVertical(bool value)
{
    SetAndRepaint(vertical, value);
}

QColor ButtonProperties::BackColor() const
{
    return label.palette().color(label.backgroundRole());
}

void ButtonProperties::SetBackColor(const QColor& value)
{
    ButtonFace::SetPaletteColor(label, label.backgroundRole(), value);
}

QColor ButtonProperties::ForeColor() const
{
    return label.palette().color(label.foregroundRole());
}

void ButtonProperties::SetForeColor(const QColor& value)
{
    ButtonFace::SetPaletteColor(label, label.foregroundRole(), value);
}

QString ButtonProperties::GetHelpTopic() const
{
    return helpTopic;
}

QString ButtonProperties::GetButtonText() const
{
    return buttonText;
}

QPixmap ButtonProperties::OwnOrKeyedImage() const
{
    const QPixmap own = label.pixmap();
    if (!own.isNull())
        return own;
    if (buttonImageKey.isEmpty())
        return QPixmap();
    return ControlPaintDetail::StoreImage(buttonImageKey, largeImage);
}

int ButtonProperties::TextOverLength(const QRect& textBounds) const
{
    TextFormatFlags flags = TextFormatFlags::SingleLine | TextFormatFlags::VerticalCenter;
    if (!useMnemonic)
        flags |= TextFormatFlags::NoPrefix;
    // The INT_MAX limits leave the measured width unconstrained, so it can exceed the bounds.
    const int width
        = Platform::TextRenderer::MeasureText(GetButtonText(), label.font(), QSize(INT_MAX, INT_MAX), flags).width();
    // A text 95 wide in bounds 80 wide gives 15, one 60 wide gives 0. A negative bounds width
    // counts as 0, so the result is never more than the text's width.
    return std::max(0, width - std::max(0, textBounds.width()));
}

void ButtonProperties::DrawCaption(
    QPainter& painter, const QRect& bounds, const QColor& color, const ButtonFace::TextFormat& format, int d)
{
    caption.Draw(painter, GetButtonText(), label.font(), bounds, color, format, d);
}

} // namespace Orvane::Forms::Controls
