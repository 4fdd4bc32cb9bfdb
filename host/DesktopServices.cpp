/*
 * Passes touch, cursor and web page requests to the providers the host has installed, looking them
 * up on each call. Without a provider, touch calls do nothing, cursor lookups return nullopt and
 * OpenUrl uses QDesktopServices. The size functions need no provider and work from a scale factor
 * alone.
 */
#include "host/DesktopServices.h"

#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/Providers.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace Orvane::Application {

void TouchWindow::RegisterGestureEvent(QWidget* control, int gestureType)
{
    if (control && InstalledProviders().touchWindow)
        InstalledProviders().touchWindow->RegisterGestureEvent(control, gestureType);
}

void TouchWindow::ReleaseGestureEvent(QWidget* control)
{
    if (control && InstalledProviders().touchWindow)
        InstalledProviders().touchWindow->ReleaseGestureEvent(control);
}

bool Cursors::Exists()
{
    return InstalledProviders().cursors != nullptr;
}

std::optional<QCursor> Cursors::Item(const QString& key)
{
    if (!InstalledProviders().cursors)
        return std::nullopt;
    return InstalledProviders().cursors->Item(key);
}

double MachineInfo::ScaleFactor()
{
    return DpiHelper::Scale();
}

bool Shell::OpenUrl(const QString& address, QString& error)
{
    error.clear();
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) {
        error = QStringLiteral("No web address is given.");
        return false;
    }
    // StrictMode rejects malformed input instead of repairing it. The host test below also refuses
    // an http address that names no server.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        error = QStringLiteral("Only web pages (http or https) can be opened: %1").arg(trimmed);
        return false;
    }
    // An installed shell decides alone: its result and message are returned as they are, with no
    // second attempt through Qt.
    if (InstalledProviders().shell)
        return InstalledProviders().shell->OpenUrl(url.toString(QUrl::FullyEncoded), error);
    if (!QDesktopServices::openUrl(url)) {
        error = QStringLiteral("The web page could not be opened: %1").arg(trimmed);
        return false;
    }
    return true;
}

} // namespace Orvane::Application

namespace Orvane::Tools {

int Cursors::ConvertToTruthSize(double scaleFactor, int cursorSize)
{
    // The negated test also catches NaN. Size 32 gives 48 at 1.5 but stays 32 at 0 or 65.
    if (!(scaleFactor > 0.0) || scaleFactor > 64.0)
        return cursorSize;
    return static_cast<int>(Math::Calc::Round(cursorSize * scaleFactor));
}

} // namespace Orvane::Tools
