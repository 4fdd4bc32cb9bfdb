/*
 * Shows a 32-bit colour as a swatch and lets the user replace it from a drop-down palette. A left
 * press builds a palette from the button's present settings, and the colour it reports comes back
 * through SetSelectedColor, which stores it, schedules a repaint and announces the change. The
 * selection lives in two fields, and selectedEmpty outranks selectedColor both in painting and in
 * what the palette is given.
 */
#include "Forms/Controls/buttons/RGBColorButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/LabelDetail.h"
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#include "host/DpiHelper.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Platform::SystemColors;

RGBColorButton::RGBColorButton(QWidget* parent) : QLabel(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    LabelDetail::SetUpOwnerDrawn(*this, QSize(40, 22), 4);
}

RGBColorButton::~RGBColorButton() = default;

QSize RGBColorButton::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(40, 22));
}

void RGBColorButton::SetSelectedColor(std::uint32_t value)
{
    // An equal value still counts as a change while the selection is empty: with 0 stored, setting
    // 0 must turn the blank swatch into the struck-through one.
    if (!selectedEmpty && selectedColor == value)
        return;
    selectedEmpty = false;
    selectedColor = value;
    update();
    OnSelectedColorChanged();
}

void RGBColorButton::SetSelectedEmpty(bool value)
{
    if (selectedEmpty == value)
        return;
    // selectedColor keeps its value meanwhile, so clearing the flag later brings the earlier
    // colour back.
    selectedEmpty = value;
    update();
    OnSelectedColorChanged();
}

void RGBColorButton::OnSelectedColorChanged()
{
    emit SelectedColorChanged();
}

void RGBColorButton::OpenPalette()
{
    auto* form = new DropDownFormRGBColorPalette(this);
    form->SetRecentKey(recentKey);
    if (!selectedEmpty)
        form->SetSelectedColor(selectedColor);
    form->SetEnabledZeroColor(enabledZeroColor);
    form->SetZeroColor(zeroColor);
    form->SetZeroColorText(zeroColorText);
    form->SetShowNonZeroColor(true);
    form->CalcBounds(QRect(mapToGlobal(QPoint(0, 0)), size()));
    connect(form, &DropDownFormRGBColorPalette::Selected, this, &RGBColorButton::SetSelectedColor);
    palette = form;
    form->Show(this);
}

void RGBColorButton::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Accepting after the base call keeps the press from travelling on to the parent widget,
    // whatever the base left in the event.
    event->accept();
    if (event->button() == Qt::LeftButton && isEnabled())
        OpenPalette();
}

QRect RGBColorButton::SwatchBounds(const QRect& client)
{
    // A 40 x 22 client gives a 36 x 18 swatch at (2, 2).
    return client.adjusted(2, 2, -2, -2);
}

void RGBColorButton::paintEvent(QPaintEvent*)
{
    QRect c = rect();
    if (c.isEmpty())
        return;
    QPainter painter(this);
    const QColor control = SystemColors::Control();
    if (isEnabled())
        Platform::PlatformPaint::DrawBorder3D(painter, c, Platform::Border3DStyle::RaisedOuter);
    else
        ControlPaint::DrawRectangleInner(painter, c, control);
    c = c.adjusted(1, 1, -1, -1);
    ControlPaint::DrawRectangleInner(painter, c, control);
    c = SwatchBounds(rect());
    if (selectedEmpty) {
        ControlPaint::FillRectangle(painter, c, control);
    } else if (selectedColor == 0) {
        ControlPaint::FillRectangle(painter, c, Qt::white);
        painter.setPen(ControlPaintDetail::OnePixelPen(Qt::red));
        // The last row and column lie at size minus 1: the 36 x 18 swatch at (2, 2) is struck from
        // (2, 19) to (37, 2).
        painter.drawLine(c.x(), c.y() + c.height() - 1, c.x() + c.width() - 1, c.y());
    } else {
        // fromRgba keeps the alpha byte, which the plain QColor constructor for a QRgb ignores.
        ControlPaint::FillRectangle(painter, c, QColor::fromRgba(selectedColor));
    }
}

} // namespace Orvane::Forms::Controls
