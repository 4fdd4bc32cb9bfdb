#pragma once

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace Orvane::Forms::Controls {

// A window cut to an S-shaped ribbon between two points (or several ribbons,
// one per pair of points): it shows its back colour (blue) only inside the
// ribbons. A new wire holds the ribbon from (320, 200) to (433, 263).
class Wire : public QWidget {
    Q_OBJECT
public:
    explicit Wire(QWidget* parent = nullptr);

    // The window region becomes the ribbon from s to e.
    void SetConnectLine(const QPoint& s, const QPoint& e);
    // One ribbon for each pair (points[0], points[1]), (points[2], points[3]),
    // ...; a last unpaired point is ignored. No pair: nothing is shown.
    void SetConnectLine(const QList<QPoint>& points);

    // The ribbons currently shown.
    QRegion Region() const { return region; }

    // The outline of one ribbon from s to e (one closed figure).
    static QPainterPath RibbonPath(const QPoint& s, const QPoint& e);
    // The region of the ribbons of all pairs of points.
    static QRegion RibbonRegion(const QList<QPoint>& points);

    QSize sizeHint() const override { return QSize(150, 150); }

private:
    void ApplyRegion(const QRegion& value);

    QRegion region;
};

} // namespace Orvane::Forms::Controls
