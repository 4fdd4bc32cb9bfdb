/*
 * Gives each test an installed sample host on its own temporary settings file and takes it down
 * again afterwards. The free functions render or paint into ARGB32 images, probe those images by
 * exact colour, and send synthetic mouse events to widgets. Painting and probing share that image
 * format, and the mouse helpers all go through SendMouse.
 */
#include "support/OrvaneTest.h"

#include "OrvaneSampleHost.h"
#include "host/Services.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace Orvane::Test {

void OrvaneTest::SetUp()
{
    // The folder comes first because SettingsFile() builds its path from it, and Install needs
    // that path.
    dir_ = std::make_unique<QTemporaryDir>();
    // A fatal failure leaves SetUp at once, and GoogleTest then skips the test body.
    ASSERT_TRUE(dir_->isValid());
    SampleHost::Install(SettingsFile());
    SampleHost::SetScale(1.0);
    SampleHost::SetWorkingArea(kWorkingArea);
    SampleHost::ClearCommandLog();
    SampleHost::ClearErrorLog();
    Application::ModifierKeys::ClearOverride();
}

void OrvaneTest::TearDown()
{
    // Forms are closed and their pending events handled while the host is still installed.
    Application::FormManager::CloseAll();
    ProcessEvents();
    SampleHost::SetScale(1.0);
    Application::ModifierKeys::ClearOverride();
    // Drop the providers so the settings file is written and closed before
    // the folder goes away.
    SampleHost::Uninstall();
    dir_.reset();
}

QString OrvaneTest::SettingsFile() const { return dir_->filePath(QStringLiteral("settings.ini")); }

void OrvaneTest::RestartHost()
{
    // dir_ is kept, so the second installation reads the file that the first one left.
    SampleHost::Uninstall();
    SampleHost::Install(SettingsFile());
}

QImage RenderWidget(QWidget& widget)
{
    ProcessEvents();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    // Pixels the widget does not paint stay fully transparent and can be told from painted ones.
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage Paint(const QSize& size, const std::function<void(QPainter&)>& paint, const QColor& background)
{
    // At least one pixel each way, since a painter cannot open on an image without any.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    {
        // The inner scope ends the painter before the image is converted.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        paint(p);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QColor PixelAt(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return QColor();
    return image.pixelColor(x, y);
}

bool IsColor(const QImage& image, int x, int y, const QColor& expected)
{
    const QColor c = PixelAt(image, x, y);
    // An invalid QColor reports opaque black from rgba(), so without isValid() a point outside the
    // image would match black.
    return c.isValid() && c.rgba() == expected.rgba();
}

QRect InkBounds(const QImage& image, const QColor& background)
{
    // The start values lie outside the image, so the first hit sets all four. Ink in columns 3 and
    // 7 gives a width of 7 - 3 + 1 = 5; r still at -1 means no hit.
    int l = image.width(), t = image.height(), r = -1, b = -1;
    const QRgb bg = background.rgba();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != bg) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return r < 0 ? QRect() : QRect(l, t, r - l + 1, b - t + 1);
}

QRect ColorBounds(const QImage& image, const QColor& color)
{
    int l = image.width(), t = image.height(), r = -1, b = -1;
    const QRgb c = color.rgba();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == c) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return r < 0 ? QRect() : QRect(l, t, r - l + 1, b - t + 1);
}

int CountColor(const QImage& image, const QColor& color)
{
    int n = 0;
    const QRgb c = color.rgba();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == c;
    return n;
}

// A row of two background, two ink, one background, three ink and two background pixels gives 2,
// 1, 3.
QList<int> InkRuns(const QImage& image, int y, const QColor& background)
{
    QList<int> runs;
    int x = 0;
    while (x < image.width() && IsColor(image, x, y, background))
        ++x;
    bool ink = true;
    while (x < image.width()) {
        int length = 0;
        // While ink is true this counts pixels unlike the background, and while it is false those
        // equal to it.
        while (x < image.width() && IsColor(image, x, y, background) != ink) {
            ++length;
            ++x;
        }
        runs.append(length);
        ink = !ink;
    }
    // Runs start with ink and alternate, so an even count means that the last one is a gap.
    if (!runs.isEmpty() && runs.size() % 2 == 0)
        runs.removeLast(); // the trailing background
    return runs;
}

void ProcessEvents()
{
    // Handling an event can post new ones, so further passes pick up such follow-ups.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void SendMouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, modifiers);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QApplication::sendEvent(w, &e);
}

void Hover(QWidget* w, const QPoint& p) { SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }

void Click(QWidget* w, const QPoint& p)
{
    Hover(w, p);
    SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    // The last argument lists the buttons held after the event, hence none on release.
    SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void Press(QWidget* w, const QPoint& p, Qt::KeyboardModifiers modifiers)
{
    SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, modifiers);
}

void Release(QWidget* w, const QPoint& p)
{
    SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void DragTo(QWidget* w, const QPoint& p)
{
    // A move changes no button, so the left one appears only among those held.
    SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}

void DoubleClick(QWidget* w, const QPoint& p)
{
    Press(w, p);
    Release(w, p);
    // Qt sends this in place of a second press, so no press precedes it.
    SendMouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    Release(w, p);
}

} // namespace Orvane::Test
