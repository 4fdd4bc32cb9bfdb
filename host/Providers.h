#pragma once

#include <QColor>
#include <QCursor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <QMap>

#include <memory>
#include <optional>

#include "host/Commands.h"
#include "host/Services.h"

class QDialog;
class QWidget;

namespace Orvane::Application {

class ImageStore;
class SettingsProvider;
class ITouchWindow;
class ICursors;
class IShell;
class IPropertyInfos;
} // namespace Orvane::Application

namespace Orvane::Tools {
struct IfcEntityInfos;
} // namespace Orvane::Tools

namespace Orvane::Application {

// What a host implements to serve the facade. Every interface is optional;
// the facade falls back to a neutral default for a missing one.

class IFormManager {
public:
    virtual ~IFormManager() = default;
    virtual void AddDropDown(QWidget* form) = 0;
    virtual void Remove(QWidget* form) = 0;
    virtual void CloseAll() = 0;
    virtual bool IsRegistered(const QWidget* form) const = 0;
};

// What a form manager may ask of a registered drop-down form that implements
// it (the library's drop-down forms do); other forms are simply closed.
class IDropDownForm {
public:
    virtual ~IDropDownForm() = default;
    // Whether a press at a screen point, delivered to `widget`, lands on the
    // button that opened the form. Such a press only closes the form: passed
    // on, it would make the opener open it again.
    virtual bool IsOpenerButtonAt(const QWidget* widget, const QPoint& globalPos) const = 0;
    // Closes the form (through its normal close) because the user turned to
    // `target`, a window of the application, or to another application
    // (nullptr); the form then leaves the activation where the user put it.
    virtual void Dismiss(QWidget* target) = 0;
};

class IMainForm {
public:
    virtual ~IMainForm() = default;
    virtual void OnCommand(const QString& command, QWidget* form) = 0;
    virtual void OnCommandStatus(const QString& command, Tools::CommandStatus& status, QWidget* form) = 0;
    virtual bool OnCommandDropDown(
        const QString& command, const QRect& screenBounds, QWidget* owner, QWidget* commandForm)
        = 0;
    virtual QWidget* Widget() const = 0;
};

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual void ShowError(const QString& text, const QString& caption) = 0;
};

class IModalDialog {
public:
    virtual ~IModalDialog() = default;
    virtual int Show(QDialog* form, QWidget* owner) = 0;
};

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void Start(bool canCancel, const QString& text, int minimum, int maximum, int step, int interval) = 0;
    virtual void Set(int value) = 0;
    virtual bool IsCanceled() const = 0;
    virtual void End() = 0;
};

class IToolTip {
public:
    virtual ~IToolTip() = default;
    virtual void Set(QWidget* control, const QString& caption, const QString& text) = 0;
};

class IShortcutKeys {
public:
    virtual ~IShortcutKeys() = default;
    // The display text of the command's shortcut ("Ctrl+O"), or "" for none.
    virtual QString GetDisplayString(const QString& command) const = 0;
    // Whether a key clears a shortcut instead of making one; by default the
    // keys ShortcutKeys::IsDisableKey names.
    virtual bool IsDisableKey(int keyCode) const;
};

// Colours, folders and switches of the host's environment.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;
    virtual QColor Paper() const = 0;
    virtual QColor RibonItemBorder() const = 0;
    virtual QColor RibonItemText() const = 0;
    virtual bool BlackBack() const = 0;
    virtual QString Templates() const = 0;
    virtual QString Helps() const = 0;
    virtual QString Temp() const = 0;
    virtual bool IsDebugMode() const = 0;
    virtual bool IsDebugSwitchOn(const QString& name) const = 0;
    virtual void DebugMessage(const QString& category, const QString& text) = 0;
};

// The sizes of the host's help pages (HelpIcon::Size).
class IHelpPages {
public:
    virtual ~IHelpPages() = default;
    virtual QSize Size(const QString& pageName) const = 0;
};

struct Providers {
    std::shared_ptr<ImageStore> smallImages;
    std::shared_ptr<ImageStore> largeImages;
    std::shared_ptr<ImageStore> otherImages;
    std::shared_ptr<SettingsProvider> parameters;
    std::shared_ptr<IFormManager> formManager;
    std::shared_ptr<IMainForm> mainForm;
    std::shared_ptr<IMessageBox> messageBox;
    std::shared_ptr<IModalDialog> modalDialog;
    std::shared_ptr<IProgressBar> progressBar;
    std::shared_ptr<IToolTip> toolTip;
    std::shared_ptr<IShortcutKeys> shortcutKeys;
    std::shared_ptr<IEnvironment> environment;
    std::shared_ptr<Tools::ValueLists> valueLists;
    std::shared_ptr<Tools::RGBColorNames> rgbColorNames;
    std::shared_ptr<Tools::CommandInfos> commandInfos;
    std::shared_ptr<ITouchWindow> touchWindow;
    std::shared_ptr<ICursors> cursors;
    std::shared_ptr<IShell> shell;
    std::shared_ptr<IPropertyInfos> propertyInfos;
    std::shared_ptr<IHelpPages> helpPages;
    std::shared_ptr<Tools::TextFormatSettings> textFormatSettings;
    std::shared_ptr<Tools::MeasureStyleSettings> measureStyleSettings;
    // Value lists per language (key: the value of a SpotPartsTreeLanguage).
    QMap<int, std::shared_ptr<Tools::ValueLists>> languageValueLists;
    // The IFC schema records per version (key: the value of an
    // IfcSchemaVersionInfo::Versions).
    QMap<int, std::shared_ptr<const Tools::IfcEntityInfos>> ifcEntityInfos;
};

// Replaces every provider at once (missing ones fall back to the defaults).
void InstallProviders(const Providers& providers);
const Providers& InstalledProviders();

} // namespace Orvane::Application
