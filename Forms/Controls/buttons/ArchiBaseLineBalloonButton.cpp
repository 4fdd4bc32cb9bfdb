/*
 * Lets the user switch the ends of grid lines on and off by clicking the sides of a small drawing,
 * where a checked end carries a labelled balloon. GetSideBounds fixes the four side rectangles
 * that both painting and hit-testing use. The pointer handlers keep hotSides, pushSides and the
 * last pointer position; a release over a pushed side goes through WriteChecked to SetCheckState
 * and then raises CheckedChanged. SideButtonState merges those flags with the check states into
 * the button faces, which paintEvent draws beneath the lines and balloons.
 */
#include "Forms/Controls/buttons/ArchiBaseLineBalloonButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Platform::Bottom;
using Orvane::Platform::Contains;
using Orvane::Platform::PushButtonState;
using Orvane::Platform::Right;
using Orvane::Platform::SystemColors;

namespace {

using ControlPaintDetail::RoundToInt;

// Cuts toward zero where RoundToInt rounds: 7.9 gives 7.
int trunc(double x)
{
    return static_cast<int>(std::trunc(x));
}

// Qt counts dash lengths in pen widths, so the pattern grows with the width. Flat caps keep each
// dash at its stated length; square caps would lengthen the dashes and eat into the gaps.
QPen gridPen(const QColor& color, int width, const QVector<qreal>& dashes)
{
    QPen pen(color, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern(dashes);
    return pen;
}

} // namespace

ArchiBaseLineBalloonButton::ArchiBaseLineBalloonButton(QWidget* parent) : QLabel(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    setMouseTracking(true);
    // Neither Tab nor a click moves the focus here.
    setFocusPolicy(Qt::NoFocus);
    setMargin(0);
    resize(sizeHint());
}

ArchiBaseLineBalloonButton::~ArchiBaseLineBalloonButton() = default;

QSize ArchiBaseLineBalloonButton::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(66, 66));
}

// In an 80 by 80 client, Top is (20, 0) sized 40 by 20, Bottom (20, 60) sized 40 by 20, Left (0,
// 20) sized 20 by 40 and Right (60, 20) sized 20 by 40; the corners and the middle belong to no
// side. In two-balloon mode Left and Right are the two 40 by 80 halves.
ArchiBaseLineBalloonButton::SideBounds ArchiBaseLineBalloonButton::GetSideBounds(const QRect& c, bool twoBalloonMode)
{
    const int W = c.width(), H = c.height();
    SideBounds b;
    if (twoBalloonMode) {
        // Zero height leaves Top and Bottom no area for the pointer to hit in this mode.
        b.Top = QRect(c.x(), c.y(), W, 0);
        b.Bottom = QRect(c.x(), Bottom(c), W, 0);
        b.Left = QRect(c.x(), c.y(), RoundToInt(W / 2.0), H);
        // Measured back from the right edge, so the rounding of an odd width shows in the middle
        // and not at the outer edge.
        b.Right = QRect(Right(c) - RoundToInt(W / 2.0), c.y(), RoundToInt(W / 2.0), H);
        return b;
    }
    b.Top = QRect(c.x() + RoundToInt(W / 4.0), c.y(), RoundToInt(W / 2.0), RoundToInt(H / 4.0));
    b.Bottom
        = QRect(c.x() + RoundToInt(W / 4.0), c.y() + H - RoundToInt(H / 4.0), RoundToInt(W / 2.0), RoundToInt(H / 4.0));
    b.Left = QRect(c.x(), c.y() + RoundToInt(H / 4.0), RoundToInt(W / 4.0), RoundToInt(H / 2.0));
    b.Right
        = QRect(c.x() + W - RoundToInt(W / 4.0), c.y() + RoundToInt(H / 4.0), RoundToInt(W / 4.0), RoundToInt(H / 2.0));
    return b;
}

QRect ArchiBaseLineBalloonButton::sideRect(Side side) const
{
    const SideBounds b = GetSideBounds();
    switch (side) {
    case Side::Top:
        return b.Top;
    case Side::Left:
        return b.Left;
    case Side::Bottom:
        return b.Bottom;
    case Side::Right:
        return b.Right;
    }
    return {};
}

ArchiBaseLineBalloonButton::Side ArchiBaseLineBalloonButton::opposite(Side side)
{
    switch (side) {
    case Side::Top:
        return Side::Bottom;
    case Side::Bottom:
        return Side::Top;
    case Side::Left:
        return Side::Right;
    case Side::Right:
        return Side::Left;
    }
    return side;
}

// --- States ---

void ArchiBaseLineBalloonButton::SetCheckState(Side side, Qt::CheckState value)
{
    // Raises no CheckedChanged; the signal follows a click in mouseReleaseEvent, so code that sets
    // a state here gets no echo.
    states[index(side)] = value;
    repaint();
}

void ArchiBaseLineBalloonButton::WriteChecked(Side side, bool value)
{
    if (value) {
        SetCheckState(side, Qt::Checked);
        return;
    }
    SetCheckState(side, Qt::Unchecked);
    // In select mode, turning one end off turns its opposite on. With Left alone checked, a click
    // on Left moves the check to Right, while a click on Right leaves both checked.
    if (selectMode)
        SetCheckState(opposite(side), Qt::Checked);
}

void ArchiBaseLineBalloonButton::SetSelectMode(bool value)
{
    // Top and Left keep the lead: Bottom is set to the negation of Top and Right to that of Left,
    // whichever value the flag takes.
    selectMode = value;
    SetBottomChecked(!TopChecked());
    SetRightChecked(!LeftChecked());
}

void ArchiBaseLineBalloonButton::SetTwoBalloonMode(bool value)
{
    twoBalloonMode = value;
    repaint();
}

// The order of the tests is the priority. A checked side looks pressed whatever the pointer does;
// an unchecked one sinks only while it is held with the pointer inside, and rises again when the
// pointer is dragged off. Hot comes before partially checked, so a partially checked side loses
// its pressed look under the pointer.
PushButtonState ArchiBaseLineBalloonButton::SideButtonState(Side side) const
{
    const int i = index(side);
    if (states[i] == Qt::Checked)
        return isEnabled() ? PushButtonState::Pressed : PushButtonState::Disabled;
    if (!isEnabled())
        return PushButtonState::Disabled;
    if (pushSides[i] && Contains(sideRect(side), pointer))
        return PushButtonState::Pressed;
    if (hotSides[i])
        return PushButtonState::Hot;
    if (states[i] == Qt::PartiallyChecked)
        return PushButtonState::Pressed;
    return PushButtonState::Normal;
}

// --- Painting ---

void ArchiBaseLineBalloonButton::DrawGridLine(QPainter& g, QPointF from, QPointF to, Side startSide, Side endSide,
    double shift, double d, const QString& label, int u, const QColor& color, const QFont& font)
{
    // A balloon at each checked end; the line then starts (ends) that far in,
    // its dashes counted from the balloon's edge.
    const QPointF along = startSide == Side::Top ? QPointF(0, 1) : QPointF(1, 0);
    QPen pen = gridPen(color, u, { 8, 1, 2, 1 });
    if (IsChecked(startSide)) {
        DrawBalloon(g, startSide, from.x(), from.y(), d, label, u, color, font);
        // Moved only after the balloon is drawn, because the balloon is centred on the unshortened
        // end.
        from += along * shift;
        pen.setDashOffset(shift);
    }
    if (IsChecked(endSide)) {
        DrawBalloon(g, endSide, to.x(), to.y(), d, label, u, color, font);
        to -= along * shift;
    }
    ControlPaintDetail::PainterScope scope(g, pen);
    g.drawLine(from, to);
}

void ArchiBaseLineBalloonButton::DrawBalloon(QPainter& g, Side side, double cx, double cy, double d,
    const QString& label, int u, const QColor& color, const QFont& font)
{
    // Position and size are cut to whole pixels: a centre of 40 with d 7.5 gives a circle that
    // starts at 36 and is 7 wide.
    const int s = trunc(d);
    const QRect square(trunc(cx - d / 2), trunc(cy - d / 2), s, s);
    {
        ControlPaintDetail::PainterScope scope(g);
        // A checked side gets a solid outline whose fill hides the button face below it; otherwise
        // the circle is dashed and unfilled, and the face shows through.
        if (CheckState(side) == Qt::Checked) {
            g.setPen(QPen(color, u));
            g.setBrush(SystemColors::Window());
        } else {
            g.setPen(gridPen(color, u, { 3, 1 }));
            g.setBrush(Qt::NoBrush);
        }
        g.drawEllipse(square);
    }
    const QSize text = ControlPaint::MeasureTextItem(label, font);
    // The label is centred on the circle and moved right by u. A label wider than the circle gets
    // a negative offset and overhangs both edges.
    const QRect bounds(square.x() + (square.width() - text.width()) / 2 + u,
        square.y() + (square.height() - text.height()) / 2, text.width(), text.height());
    ControlPaint::DrawTextItem(g, label, font, bounds, color);
}

void ArchiBaseLineBalloonButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QRect c = rect();
    const double W = c.width(), H = c.height();
    ControlPaint::FillRectangle(g, c, palette().color(backgroundRole()));
    const int u = DpiHelper::ToDevice(1);
    const SideBounds sides = GetSideBounds();
    // Top and Bottom have no height in two-balloon mode, so there are no faces to draw for them.
    if (!twoBalloonMode) {
        ControlPaint::DrawButton(g, sides.Top, SideButtonState(Side::Top));
        ControlPaint::DrawButton(g, sides.Bottom, SideButtonState(Side::Bottom));
    }
    ControlPaint::DrawButton(g, sides.Left, SideButtonState(Side::Left));
    ControlPaint::DrawButton(g, sides.Right, SideButtonState(Side::Right));

    double d, gap, e, f, x0 = 0, y0;
    int verticalCount, horizontalCount;
    if (!twoBalloonMode) {
        // A 72 by 72 client gives d and e 8, gap and f 1, x0 27 and y0 45. The columns then stand
        // at x 27, 36 and 45, the rows at y 45, 36 and 27, which puts the middle line of each set
        // on the centre.
        d = W / 3 / 3;
        gap = d * 0.125;
        x0 = c.x() + W / 2 - (gap + d);
        e = H / 3 / 3;
        f = e * 0.125;
        y0 = c.y() + H / 2 + (f + e);
        verticalCount = 3;
        horizontalCount = 3;
    } else {
        // The same 72 by 72 client now gives a balloon of 18 and a single row at y 27, three
        // eighths of the way down, which leaves room for the captions below.
        d = W * 0.25;
        gap = d * 0.125;
        e = d;
        f = gap;
        y0 = c.y() + (H * 0.75) * 0.5;
        verticalCount = 0;
        horizontalCount = 1;
    }
    const QColor color = isEnabled() ? SystemColors::ControlText() : SystemColors::ControlDark();
    QFont labelFont(QApplication::font().family());
    // QFont accepts only pixel sizes above zero, so a tiny control still gets 1; an e of 8 gives
    // 6.
    labelFont.setPixelSize(std::max(1, static_cast<int>(std::lround(e * 0.8))));

    for (int i = 0; i < verticalCount; ++i) {
        const double x = x0 + i * (gap + d);
        DrawGridLine(g, QPointF(x, sides.Top.y() + sides.Top.height() * 0.5),
            QPointF(x, sides.Bottom.y() + sides.Bottom.height() * 0.5), Side::Top, Side::Bottom, e * 0.5, d,
            QString::number(i + 1), u, color, labelFont);
    }
    for (int i = 0; i < horizontalCount; ++i) {
        // Rows are counted upwards from y0, so A is the lowest line.
        const double y = y0 - i * (f + e);
        DrawGridLine(g, QPointF(sides.Left.x() + sides.Left.width() * 0.5, y),
            QPointF(sides.Right.x() + sides.Right.width() * 0.5, y), Side::Left, Side::Right, d * 0.5, d,
            QString(QChar(u'A' + i)), u, color, labelFont);
    }
    if (twoBalloonMode) {
        const QColor fore = palette().color(foregroundRole());
        // Keeps the captions this far above the lower edge of their halves.
        const int lift = DpiHelper::ToDevice(4);
        const QString start = QStringLiteral("Start");
        const QString end = QStringLiteral("End");
        const QSize startSize = ControlPaint::MeasureTextItem(start, font());
        const QSize endSize = ControlPaint::MeasureTextItem(end, font());
        ControlPaint::DrawTextItem(g, start, font(),
            QRect(sides.Left.x() + (sides.Left.width() - startSize.width()) / 2,
                Bottom(sides.Left) - lift - startSize.height(), startSize.width(), startSize.height()),
            fore);
        ControlPaint::DrawTextItem(g, end, font(),
            QRect(sides.Right.x() + sides.Right.width() / 2 - endSize.width() / 2,
                Bottom(sides.Right) - lift - endSize.height(), endSize.width(), endSize.height()),
            fore);
    }
}

// --- Pointer ---

bool ArchiBaseLineBalloonButton::UpdateHot(const QPoint& p)
{
    bool changed = false;
    // Goes through all four sides without stopping early, so one call both clears the side just
    // left and marks the one entered. The result tells the caller whether a repaint is due.
    for (Side side : { Side::Top, Side::Left, Side::Bottom, Side::Right }) {
        const bool now = Contains(sideRect(side), p);
        changed |= now != hotSides[index(side)];
        hotSides[index(side)] = now;
    }
    return changed;
}

void ArchiBaseLineBalloonButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Stored before the repaint, as SideButtonState tests a pushed side against it.
    pointer = event->position().toPoint();
    if (UpdateHot(pointer))
        repaint();
}

void ArchiBaseLineBalloonButton::leaveEvent(QEvent* event)
{
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        any |= hotSides[i] || pushSides[i];
        // Forgetting the pushed sides means that a release after the pointer has left toggles
        // nothing.
        hotSides[i] = pushSides[i] = false;
    }
    // The client starts at (0, 0), so this point lies in none of the side rectangles.
    pointer = QPoint(-1, -1);
    if (any)
        repaint();
    QLabel::leaveEvent(event);
}

void ArchiBaseLineBalloonButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    pointer = event->position().toPoint();
    // A press with no move before it (a tap) still finds its side.
    bool repaintNeeded = UpdateHot(pointer);
    for (int i = 0; i < 4; ++i) {
        // Taken from the hot flags just refreshed; a press in a corner or in the middle pushes no
        // side.
        pushSides[i] = hotSides[i];
        // A side that was already hot still needs a repaint, because its face changes from hot to
        // pressed.
        repaintNeeded |= pushSides[i];
    }
    if (repaintNeeded)
        repaint();
}

void ArchiBaseLineBalloonButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    pointer = event->position().toPoint();
    // Makes wasHot below speak of the release point: pressing Left and letting go elsewhere
    // toggles nothing.
    UpdateHot(pointer);
    QPointer<ArchiBaseLineBalloonButton> self(this);
    bool pushed = false;
    for (Side side : { Side::Top, Side::Left, Side::Bottom, Side::Right }) {
        const int i = index(side);
        if (!pushSides[i])
            continue;
        pushed = true;
        const bool wasHot = hotSides[i];
        // Cleared before the state is written, because SetCheckState repaints at once and would
        // still see the side as pushed.
        pushSides[i] = hotSides[i] = false;
        if (wasHot && isEnabled()) {
            WriteChecked(side, !IsChecked(side));
            OnCheckedChanged();
            // A handler may delete the button; the loop then ends without touching a member.
            if (!self)
                return;
        }
    }
    // Also covers a release away from the pushed side, where no state changed and nothing else has
    // redrawn the face.
    if (pushed)
        repaint();
}

void ArchiBaseLineBalloonButton::OnCheckedChanged()
{
    emit CheckedChanged();
}

} // namespace Orvane::Forms::Controls
