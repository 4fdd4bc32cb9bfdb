#pragma once

#include <QColor>
#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

#include "host/Commands.h"
#include "host/Interfaces.h"

class QDialog;
class QMenu;
class QWidget;

namespace Orvane::Tools {
class ValueLists;
class RGBColorNames;
class CommandInfos;
class TextFormatSettings;
class MeasureStyleSettings;
enum class SpotPartsTreeLanguage;
} // namespace Orvane::Tools

// The host application facade. The controls reach the host only through these
// members; a host installs its providers (host/Providers.h), and every member
// has a harmless default before that.
namespace Orvane::Application {

// Drop-down forms register while shown; the manager dismisses them (through
// their normal close) on a click outside them or when the application loses
// activation.
class FormManager {
public:
    static void AddDropDown(QWidget* form);
    static void Remove(QWidget* form);
    static void CloseAll();
    static bool IsRegistered(const QWidget* form);
};

class MainForm {
public:
    static void OnCommand(const QString& command, QWidget* form = nullptr);
    static void OnCommandStatus(const QString& command, Tools::CommandStatus& status, QWidget* form = nullptr);
    // Lets the host open a command's own drop-down under a screen rectangle;
    // false when the host has none for that command.
    static bool OnCommandDropDown(const QString& command, const QRect& screenBounds, QWidget* owner,
                                  QWidget* commandForm = nullptr);
    // Whether a host main form exists.
    static bool Exists();
    static QWidget* Widget();
    static Tools::IMouseEnterPanel* MouseEnterPanel();
    static void SetMouseEnterPanel(Tools::IMouseEnterPanel* panel);
};

class ShortcutKeys {
public:
    // The display text of the command's shortcut ("Ctrl+O"), or "" for none.
    static QString GetDisplayString(const QString& command);
    // Whether a key (a Qt::Key) clears a shortcut instead of making one: a
    // modifier or lock key on its own, an unknown key, Backspace, Delete.
    static bool IsDisableKey(int keyCode);
};

class MessageBox {
public:
    static void ShowError(const QString& text, const QString& caption);
};

class ModalDialog {
public:
    // Shows the dialog modally and returns its result code.
    static int Show(QDialog* form, QWidget* owner = nullptr);
};

class Windows {
public:
    static void SuspendDrawing(QWidget* control);
    static void ResumeDrawing(QWidget* control, bool redraw = true);
};

class SystemColors {
public:
    static QColor Paper();
    static QColor RibonItemBorder();
    static QColor RibonItemText();
};

class ColorSettings {
public:
    static bool BlackBack();
};

class MachineSpec {
public:
    static bool IsWindows10Later();
    static void SetIsWindows10Later(bool value);
};

// The keyboard modifiers held right now (from the last input event; a test
// may override them).
class ModifierKeys {
public:
    static Qt::KeyboardModifiers Current();
    static bool None();     // no modifier
    static bool CtrlOnly(); // Ctrl alone
    static bool Ctrl();     // Ctrl, maybe with others
    static bool Shift();    // Shift, maybe with others
    static bool Alt();
    static void SetOverride(Qt::KeyboardModifiers modifiers);
    static void ClearOverride();
};

class ProgressBar {
public:
    static void Start(bool canCancel, const QString& text, int minimum, int maximum, int step, int interval);
    static void Set(int value);
    static bool IsCanceled();
    static void End();
};

class Temporary {
public:
    // A new, unused file name in the host's temporary folder with the given
    // extension (without its dot).
    static QString CreateFileName(const QString& extension);
    static bool DeleteFile(const QString& path);
};

class Directories {
public:
    // Folders end with a separator.
    static QString Templates();
    static QString Helps();
    static QString Temp();
};

// The host's table of help page sizes: the size (logical pixels at 96 DPI)
// a help page wants its pop-up to have; an empty size for a page the host
// does not list.
class HelpIcon {
public:
    static QSize Size(const QString& pageName);
};

class Debug {
public:
    // Whether the host runs in debug mode, and a named debug switch's state.
    static bool IsDebugMode();
    static bool IsOn(const QString& switchName);
};

class Message {
public:
    static void Debug(const QString& category, const QString& text);
};

class ToolTip {
public:
    static void Set(QWidget* control, const QString& text, int kind = 1);
    static void Set(QWidget* control, const QString& caption, const QString& text);
};

class ContextMenu {
public:
    // AboveRight: the menu's bottom-left corner at the point (it opens upward).
    enum class Direction { Default, Up, Down, Left, Right, AboveRight };
    static void Show(QMenu* menu, QWidget* control, const QPoint& clientPoint,
                     Direction direction = Direction::Default);
};

class Clipboard {
public:
    // Whether the clipboard holds text that a paste would insert.
    static bool IsEnableText();
};

// Tables the host owns.
Tools::ValueLists& ValueLists();
// The value lists of one language (the default lists when the host has none
// for it).
Tools::ValueLists& ValueLists(Tools::SpotPartsTreeLanguage language);
Tools::RGBColorNames& RGBColorNames();
Tools::CommandInfos& CommandInfos();
// The host's named text formats and dimension styles (empty lists when the
// host has none).
Tools::TextFormatSettings& TextFormatSettings();
Tools::MeasureStyleSettings& MeasureStyleSettings();

} // namespace Orvane::Application
