/*
 * Draws a cross in place of the flat button's face and closes the parent window on a click.
 * Painting takes its hot and pressed states from FlatButton, whose click handling leads to
 * OnButtonClick().
 */
#include "Forms/Controls/buttons/CloseButton.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

using Platform::Bottom;
using Platform::Right;

CloseButton::CloseButton(QWidget* parent) : FlatButton(parent)
{
    // sizeHint() resolves to this class's version here; a call from the base constructor could not
    // reach it.
    resize(sizeHint());
}

CloseButton::~CloseButton() = default;

QSize CloseButton::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(15, 15));
}

QList<QLine> CloseButton::CrossLines(const QRect& c)
{
    const int l = c.x(), t = c.y(), r = Right(c), b = Bottom(c);
    // Each diagonal is a line with a neighbour on either side. For l = t = 0 and r = b = 15 the
    // first runs (3,3) to (11,11), beside (4,3) to (11,10) and (3,4) to (10,11).
    return {
        QLine(l + 3, t + 3, r - 4, b - 4),
        QLine(l + 4, t + 3, r - 4, b - 5),
        QLine(l + 3, t + 4, r - 5, b - 4),
        QLine(l + 3, b - 4, r - 4, t + 3),
        QLine(l + 4, b - 4, r - 4, t + 4),
        QLine(l + 3, b - 5, r - 5, t + 3),
    };
}

void CloseButton::OnButtonClick()
{
    QWidget* parent = parentWidget();
    if (parent && parent->isWindow())
        parent->close();
}

void CloseButton::paintEvent(QPaintEvent*)
{
    QRect c = rect();
    if (c.isEmpty())
        return;
    QPainter painter(this);
    const QColor fore = ForeColor();
    ControlPaint::FillRectangle(painter, c, BackColor());
    if (IsHot())
        ControlPaint::DrawRectangleInner(painter, c, fore);
    // Moved after the frame is drawn, so only the cross shifts when pressed.
    if (IsHot() && IsMouseDown())
        c.translate(1, 1);
    painter.setPen(ControlPaintDetail::OnePixelPen(fore));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QLine& line : CrossLines(c))
        painter.drawLine(line);
}

} // namespace Orvane::Forms::Controls
