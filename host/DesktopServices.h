#pragma once

#include <QCursor>
#include <QString>

#include <optional>

class QWidget;

namespace Orvane::Application {

// What a host implements for touch input, its named cursors and opening web
// pages (host/Providers.h); every member has a harmless default without them.
class ITouchWindow {
public:
    virtual ~ITouchWindow() = default;
    virtual void RegisterGestureEvent(QWidget* control, int gestureType) = 0;
    virtual void ReleaseGestureEvent(QWidget* control) = 0;
};

class ICursors {
public:
    virtual ~ICursors() = default;
    // The host's cursor for a key, none for an unknown key.
    virtual std::optional<QCursor> Item(const QString& key) const = 0;
};

class IShell {
public:
    virtual ~IShell() = default;
    // Opens a web address in the default browser; false with a message when
    // that fails.
    virtual bool OpenUrl(const QString& address, QString& error) = 0;
};

// Touch gestures of a control, from the moment it is shown until it is
// destroyed.
class TouchWindow {
public:
    static void RegisterGestureEvent(QWidget* control, int gestureType);
    static void ReleaseGestureEvent(QWidget* control);
};

class Cursors {
public:
    // Whether the host has named cursors at all.
    static bool Exists();
    static std::optional<QCursor> Item(const QString& key);
};

class MachineInfo {
public:
    // The display scale factor (1 at 96 DPI).
    static double ScaleFactor();
};

class Shell {
public:
    // Opens a web page in the default browser. Only http and https addresses
    // are opened: anything else (a file, a program, another scheme) is refused
    // with a message, so an address from data can never start a program.
    static bool OpenUrl(const QString& address, QString& error);
};

} // namespace Orvane::Application

namespace Orvane::Tools {

class Cursors {
public:
    // The height a cursor image of cursorSize really has on a screen with the
    // given scale factor.
    static int ConvertToTruthSize(double scaleFactor, int cursorSize);
};

} // namespace Orvane::Tools
