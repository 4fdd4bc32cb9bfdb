/*
 * Paints either its ordinary label text or, once a mark name is set, that mark; the setters store
 * what the paint handler reads and repaint immediately.
 */
#include "Forms/Controls/buttons/EdgeMarkLabel.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/LabelDetail.h"

#include <QFontMetrics>
#include <QPainter>

namespace Orvane::Forms::Controls {

EdgeMarkLabel::EdgeMarkLabel(QWidget* parent) : QLabel(parent)
{
    LabelDetail::SetUpValueLabel(*this, QStringLiteral("なし"));
}

EdgeMarkLabel::~EdgeMarkLabel() = default;

void EdgeMarkLabel::SetEdgeMarkName(const QString& value)
{
    edgeMarkName = value;
    repaint();
}

void EdgeMarkLabel::SetReverse(bool value)
{
    reverse = value;
    repaint();
}

void EdgeMarkLabel::paintEvent(QPaintEvent* event)
{
    if (edgeMarkName.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect c = contentsRect();
    const QColor back = LabelDetail::BackColor(*this);
    ControlPaint::FillRectangle(painter, c, back);
    ControlPaint::DrawEdgeMarkItem(
        painter, edgeMarkName, reverse, QFontMetrics(font()).height(), c, LabelDetail::ForeColor(*this), back);
    // This path bypasses QLabel's painting, so the frame has to be drawn here, last, to lie over
    // the filled background.
    drawFrame(&painter);
}

} // namespace Orvane::Forms::Controls
