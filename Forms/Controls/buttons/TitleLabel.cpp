/*
 * Draws a heading band afresh at each paint event from the label's current text, font, colours and
 * size, so no paint state is kept between calls. LabelDetail supplies the colours and the head of
 * the text that is drawn. TitleFont and TextBounds derive the drawing font and rectangle on
 * demand, with the indent scaled by DpiHelper.
 */
#include "Forms/Controls/buttons/TitleLabel.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/LabelDetail.h"
#include "host/DpiHelper.h"
#include "platform/PlatformPaint.h"

#include <QLinearGradient>
#include <QPainter>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Platform::PlatformPaint;

TitleLabel::TitleLabel(QWidget* parent) : QLabel(parent)
{
    LabelDetail::SetUpOwnerDrawn(*this, QSize(80, 22), 5);
}

TitleLabel::~TitleLabel() = default;

QSize TitleLabel::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(80, 22));
}

QFont TitleLabel::TitleFont() const
{
    QFont f = font();
    f.setBold(true);
    // Qt reports a pixel size of -1 for a font set in points, so this picks the unit in use. 11
    // pixels give 13.2, cut to 13; 9 points give 10.8 and keep the fraction.
    if (f.pixelSize() > 0)
        f.setPixelSize(static_cast<int>(f.pixelSize() * 1.2));
    else
        f.setPointSizeF(f.pointSizeF() * 1.2);
    return f;
}

QRect TitleLabel::TextBounds() const
{
    const QRect c = rect();
    const int indent = DpiHelper::ToDevice(15);
    return QRect(c.x() + indent, c.y(), c.width() - indent, c.height());
}

void TitleLabel::paintEvent(QPaintEvent*)
{
    const QRect c = rect();
    if (c.isEmpty())
        return;
    QPainter painter(this);
    const QColor back = LabelDetail::BackColor(*this);
    QLinearGradient gradient(c.topLeft(), QPoint(c.x(), c.y() + c.height()));
    gradient.setColorAt(0, PlatformPaint::Light(back));
    gradient.setColorAt(1, PlatformPaint::Dark(back));
    painter.fillRect(c, gradient);
    ControlPaint::DrawTextItem(
        painter, LabelDetail::HeadForWidth(text(), width()), TitleFont(), TextBounds(), LabelDetail::ForeColor(*this));
}

} // namespace Orvane::Forms::Controls
