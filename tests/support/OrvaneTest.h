#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;
class QPainter;

namespace Orvane::Test {

// The working area every test starts with (the offscreen screen is small).
inline const QRect kWorkingArea(0, 0, 1920, 1040);

// Base fixture: a fresh settings file per test, scale 1, the fixed working
// area, no modifier override. Derive test fixtures from it, or use
// TEST_F(OrvaneTest, ...) directly.
class OrvaneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file of this test.
    QString SettingsFile() const;
    // Reinstalls the sample host on the same settings file (a "later run").
    void RestartHost();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// Renders a widget (and its children) into an image of its size, at device
// pixel ratio 1, after pending layout and paint events.
QImage RenderWidget(QWidget& widget);
// An image of the given size filled with `background`, painted by `paint`
// with antialiasing off.
QImage Paint(const QSize& size, const std::function<void(QPainter&)>& paint,
             const QColor& background = Qt::white);

// Pixel probes.
QColor PixelAt(const QImage& image, int x, int y);
bool IsColor(const QImage& image, int x, int y, const QColor& expected);
// The bounding box of every pixel that is not `background` (empty when none).
QRect InkBounds(const QImage& image, const QColor& background = Qt::white);
// The bounding box of every pixel exactly `color`.
QRect ColorBounds(const QImage& image, const QColor& color);
// How many pixels are exactly `color`.
int CountColor(const QImage& image, const QColor& color);
// Lengths of the alternating runs of ink (not `background`) and gap along row
// y, from the first ink to the last: a dash pattern as drawn.
QList<int> InkRuns(const QImage& image, int y, const QColor& background = Qt::white);

// Processes pending events (layout, deferred calls, repaints).
void ProcessEvents();

// Mouse input delivered straight to a widget (no grab or window lookup), at a
// point in its coordinates.
void SendMouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The pointer moves there with no button held.
void Hover(QWidget* w, const QPoint& p);
// The pointer arrives, presses and releases the left button, as a user's click does.
void Click(QWidget* w, const QPoint& p);
// The left button goes down (or up) there, with no move before it.
void Press(QWidget* w, const QPoint& p, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Release(QWidget* w, const QPoint& p);
// The pointer moves there with the left button held.
void DragTo(QWidget* w, const QPoint& p);
// What a user's double click delivers: press, release, double click, release.
void DoubleClick(QWidget* w, const QPoint& p);

} // namespace Orvane::Test
