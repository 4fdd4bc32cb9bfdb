/*
 * Forwards static service calls to the provider objects the host installed and supplies a fallback
 * where one is absent. A single process-wide record holds the providers; InstallProviders
 * overwrites it, and the calls read it when they run, so a replacement applies from the next call.
 * Commands to the main form also pass through a guard that keeps host exceptions from spreading.
 * The Windows flag, the modifier override and the mouse-enter panel live outside the record, so
 * installing providers leaves them as they were.
 */
#include "host/Services.h"

#include "host/Images.h"
#include "host/Providers.h"
#include "host/RGBColorNames.h"
#include "host/SettingsProvider.h"
#include "host/SpotPartsTree.h"
#include "host/TextFormatSetting.h"
#include "host/ValueLists.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QToolTip>
#include <QUuid>
#include <QWidget>

#include <exception>
#include <optional>

namespace Orvane::Application {
namespace {

// A function-local static is built on first use, so the record is ready even for a call made while
// other static objects are still being initialised.
Providers& providers()
{
    static Providers p;
    return p;
}

// The flag starts as true and holds whatever the setter stored last; the operating system is not
// queried.
bool& windows10Later()
{
    static bool value = true;
    return value;
}

// An empty optional means the real keyboard state counts. A stored value wins even when it is
// NoModifier, which is why a plain modifier value would not be enough here.
std::optional<Qt::KeyboardModifiers>& modifierOverride()
{
    static std::optional<Qt::KeyboardModifiers> value;
    return value;
}

// Held as a bare pointer and not deleted here, so whoever sets a panel must set null again before
// that panel is destroyed.
Tools::IMouseEnterPanel*& mouseEnterPanel()
{
    static Tools::IMouseEnterPanel* panel = nullptr;
    return panel;
}

// An empty path stays empty, because a separator added to it would name the root folder. "C:/data"
// becomes "C:/data/", and a path already ending in "/" is unchanged.
QString withSeparator(QString path)
{
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

} // namespace

// The record is overwritten in place, so a reference from InstalledProviders stays valid and shows
// the new contents. A reference obtained from ValueLists() or a similar accessor may dangle once
// the last owner of the old table releases it.
void InstallProviders(const Providers& p) { providers() = p; }
const Providers& InstalledProviders() { return providers(); }

// --- FormManager ---
void FormManager::AddDropDown(QWidget* form)
{
    if (form && providers().formManager)
        providers().formManager->AddDropDown(form);
}

void FormManager::Remove(QWidget* form)
{
    if (form && providers().formManager)
        providers().formManager->Remove(form);
}

void FormManager::CloseAll()
{
    if (providers().formManager)
        providers().formManager->CloseAll();
}

bool FormManager::IsRegistered(const QWidget* form)
{
    return form && providers().formManager && providers().formManager->IsRegistered(form);
}

// --- MainForm ---
namespace {
// A host call that throws must not unwind through the window system's event
// dispatch (the controls call these from their mouse handlers): the failure
// stays local and goes to the host's debug output.
template <class Call> bool callHost(const char* what, const QString& command, Call call)
{
    // The result tells only whether the call returned normally. Anything the host produces travels
    // through the variables the lambda captures.
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Message::Debug(QStringLiteral("MainForm"),
                       QStringLiteral("%1(%2) failed: %3").arg(QLatin1String(what), command, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        Message::Debug(QStringLiteral("MainForm"), QStringLiteral("%1(%2) failed").arg(QLatin1String(what), command));
    }
    return false;
}
} // namespace

void MainForm::OnCommand(const QString& command, QWidget* form)
{
    if (providers().mainForm)
        callHost("OnCommand", command, [&] { providers().mainForm->OnCommand(command, form); });
}

void MainForm::OnCommandStatus(const QString& command, Tools::CommandStatus& status, QWidget* form)
{
    if (!providers().mainForm)
        return;
    // A failed query leaves the status as it was before the call.
    const Tools::CommandStatus before = status;
    if (!callHost("OnCommandStatus", command, [&] { providers().mainForm->OnCommandStatus(command, status, form); }))
        status = before;
}

bool MainForm::OnCommandDropDown(const QString& command, const QRect& screenBounds, QWidget* owner,
                                 QWidget* commandForm)
{
    // Stays false when there is no main form or the host throws, so the caller then treats the
    // drop-down as not opened.
    bool opened = false;
    if (providers().mainForm)
        callHost("OnCommandDropDown", command,
                 [&] { opened = providers().mainForm->OnCommandDropDown(command, screenBounds, owner, commandForm); });
    return opened;
}

bool MainForm::Exists() { return providers().mainForm != nullptr; }
QWidget* MainForm::Widget() { return providers().mainForm ? providers().mainForm->Widget() : nullptr; }
Tools::IMouseEnterPanel* MainForm::MouseEnterPanel() { return mouseEnterPanel(); }
void MainForm::SetMouseEnterPanel(Tools::IMouseEnterPanel* panel) { mouseEnterPanel() = panel; }

// --- ShortcutKeys ---
QString ShortcutKeys::GetDisplayString(const QString& command)
{
    return providers().shortcutKeys ? providers().shortcutKeys->GetDisplayString(command) : QString();
}

namespace {
// Modifier and lock keys cannot form a shortcut alone, 0 and Key_unknown name no usable key, and
// Backspace and Delete serve to clear an existing shortcut.
bool defaultIsDisableKey(int keyCode)
{
    switch (keyCode) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
    case 0:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}
} // namespace

// Shares its key list with the facade's fallback, so a host that does not override this gives the
// same answers as having no host.
bool IShortcutKeys::IsDisableKey(int keyCode) const
{
    return defaultIsDisableKey(keyCode);
}

bool ShortcutKeys::IsDisableKey(int keyCode)
{
    return providers().shortcutKeys ? providers().shortcutKeys->IsDisableKey(keyCode) : defaultIsDisableKey(keyCode);
}

// --- MessageBox, ModalDialog ---
void MessageBox::ShowError(const QString& text, const QString& caption)
{
    if (providers().messageBox)
        providers().messageBox->ShowError(text, caption);
    else
        qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
}

int ModalDialog::Show(QDialog* form, QWidget* owner)
{
    if (!form)
        return QDialog::Rejected;
    if (providers().modalDialog)
        return providers().modalDialog->Show(form, owner);
    // The flags must be passed along: setParent with a parent alone resets them, and the dialog
    // would become an embedded child of the owner. From here on the owner also deletes the form
    // with its other children.
    if (owner && form->parentWidget() != owner)
        form->setParent(owner, form->windowFlags() | Qt::Dialog);
    // exec runs its own event loop, in which the form can be deleted, for instance together with
    // its owner. The guard then turns null and the call reports Rejected.
    QPointer<QDialog> guard(form);
    const int result = form->exec();
    return guard ? result : QDialog::Rejected;
}

// --- Windows ---
void Windows::SuspendDrawing(QWidget* control)
{
    // Suspensions are not counted: after two calls here, a single ResumeDrawing switches updates
    // on again.
    if (control)
        control->setUpdatesEnabled(false);
}

void Windows::ResumeDrawing(QWidget* control, bool redraw)
{
    if (!control)
        return;
    control->setUpdatesEnabled(true);
    if (redraw)
        control->update();
}

// --- Colours and machine ---
QColor SystemColors::Paper()
{
    return providers().environment ? providers().environment->Paper() : QColor(Qt::white);
}
QColor SystemColors::RibonItemBorder()
{
    return providers().environment ? providers().environment->RibonItemBorder() : QColor(0xD5, 0xE1, 0xF2);
}
QColor SystemColors::RibonItemText()
{
    return providers().environment ? providers().environment->RibonItemText() : QColor(0x15, 0x42, 0x8B);
}
bool ColorSettings::BlackBack() { return providers().environment && providers().environment->BlackBack(); }

bool MachineSpec::IsWindows10Later() { return windows10Later(); }
void MachineSpec::SetIsWindows10Later(bool value) { windows10Later() = value; }

// --- ModifierKeys ---
Qt::KeyboardModifiers ModifierKeys::Current()
{
    if (modifierOverride())
        return *modifierOverride();
    // Without an application object there is no keyboard state to ask for, so no modifier is
    // reported.
    return qGuiApp ? QGuiApplication::keyboardModifiers() : Qt::NoModifier;
}
// The mask covers Shift, Ctrl and Alt only, so this is still true while Meta is held or a keypad
// key is pressed.
bool ModifierKeys::None() { return (Current() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0; }
// Uses the same mask: Ctrl+Shift fails the comparison, while Ctrl with the keypad flag passes.
bool ModifierKeys::CtrlOnly()
{
    return (Current() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}
bool ModifierKeys::Ctrl() { return Current().testFlag(Qt::ControlModifier); }
bool ModifierKeys::Shift() { return Current().testFlag(Qt::ShiftModifier); }
bool ModifierKeys::Alt() { return Current().testFlag(Qt::AltModifier); }
void ModifierKeys::SetOverride(Qt::KeyboardModifiers modifiers) { modifierOverride() = modifiers; }
void ModifierKeys::ClearOverride() { modifierOverride().reset(); }

// --- ProgressBar ---
void ProgressBar::Start(bool canCancel, const QString& text, int minimum, int maximum, int step, int interval)
{
    if (providers().progressBar)
        providers().progressBar->Start(canCancel, text, minimum, maximum, step, interval);
}
void ProgressBar::Set(int value)
{
    if (providers().progressBar)
        providers().progressBar->Set(value);
}
// Without a progress bar this is false, so a loop that polls it runs to its end.
bool ProgressBar::IsCanceled() { return providers().progressBar && providers().progressBar->IsCanceled(); }
void ProgressBar::End()
{
    if (providers().progressBar)
        providers().progressBar->End();
}

// --- Temporary, Directories ---
QString Temporary::CreateFileName(const QString& extension)
{
    const QString dir = Directories::Temp();
    QDir().mkpath(dir);
    QString ext = extension;
    // ".txt", "..txt" and "txt" all reduce to "txt", since the dot is added back when the name is
    // built.
    while (ext.startsWith(u'.'))
        ext.remove(0, 1);
    // Only a plain extension: no separators may steer the name elsewhere.
    ext.remove(u'/');
    ext.remove(u'\\');
    // Draws a fresh UUID until the name is free. No file is created, so the caller has to create
    // it, and later remove it with DeleteFile.
    for (;;) {
        QString name = dir + QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!ext.isEmpty())
            name += u'.' + ext;
        if (!QFile::exists(name))
            return name;
    }
}

// Also false when the file does not exist or cannot be removed.
bool Temporary::DeleteFile(const QString& path) { return !path.isEmpty() && QFile::remove(path); }

QString Directories::Templates()
{
    return withSeparator(providers().environment ? providers().environment->Templates() : QString());
}
QString Directories::Helps()
{
    return withSeparator(providers().environment ? providers().environment->Helps() : QString());
}
QString Directories::Temp()
{
    QString dir = providers().environment ? providers().environment->Temp() : QString();
    // Unlike the template and help folders, this one is never empty: it falls back to an "orvane"
    // folder under the system's temporary path.
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/orvane");
    return withSeparator(dir);
}

// --- HelpIcon ---
QSize HelpIcon::Size(const QString& pageName)
{
    return providers().helpPages ? providers().helpPages->Size(pageName) : QSize();
}

// --- Debug ---
bool Debug::IsDebugMode() { return providers().environment && providers().environment->IsDebugMode(); }
bool Debug::IsOn(const QString& switchName)
{
    return providers().environment && providers().environment->IsDebugSwitchOn(switchName);
}
void Message::Debug(const QString& category, const QString& text)
{
    if (providers().environment)
        providers().environment->DebugMessage(category, text);
}

// --- ToolTip, ContextMenu ---
void ToolTip::Set(QWidget* control, const QString& text, int)
{
    // Passes an empty caption, which makes the Qt fallback show the text alone without a leading
    // line break.
    Set(control, QString(), text);
}

void ToolTip::Set(QWidget* control, const QString& caption, const QString& text)
{
    if (!control)
        return;
    if (providers().toolTip)
        providers().toolTip->Set(control, caption, text);
    else
        control->setToolTip(caption.isEmpty() ? text : caption + u'\n' + text);
}

void ContextMenu::Show(QMenu* menu, QWidget* control, const QPoint& clientPoint, Direction direction)
{
    if (!menu || !control)
        return;
    QPoint global = control->mapToGlobal(clientPoint);
    // The size hint is used because a menu that has not been shown yet has no final size.
    const QSize size = menu->sizeHint();
    switch (direction) {
    case Direction::Up:
    // Moves the menu up by its height so its bottom edge meets the point: with y = 500 and a
    // height of 120, the top lands at 380. Left does the same with the width.
    case Direction::AboveRight: global.ry() -= size.height(); break;
    case Direction::Left: global.rx() -= size.width(); break;
    default: break;
    }
    // popup returns at once, so the menu must outlive this call.
    menu->popup(global);
}

// --- Clipboard ---
bool Clipboard::IsEnableText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    // Empty text counts as no text, while text of blanks alone still counts.
    return data && data->hasText() && !data->text().isEmpty();
}

// --- Tables ---
Tools::ValueLists& ValueLists()
{
    // Without a provider, callers share this one table through a writable reference, so entries
    // added by one are seen by the others. It lasts until the process ends, hidden while a
    // provider is installed.
    static Tools::ValueLists empty;
    return providers().valueLists ? *providers().valueLists : empty;
}
Tools::ValueLists& ValueLists(Tools::SpotPartsTreeLanguage language)
{
    const auto& lists = providers().languageValueLists;
    const auto it = lists.constFind(static_cast<int>(language));
    // An entry holding a null pointer is treated like a missing language; both lead to the general
    // lists.
    if (it != lists.constEnd() && *it)
        return **it;
    return ValueLists();
}
Tools::RGBColorNames& RGBColorNames()
{
    // Follows the pattern of ValueLists(): the reference is valid with or without a host, so
    // callers need no null check.
    static Tools::RGBColorNames empty;
    return providers().rgbColorNames ? *providers().rgbColorNames : empty;
}
Tools::CommandInfos& CommandInfos()
{
    static Tools::CommandInfos empty;
    return providers().commandInfos ? *providers().commandInfos : empty;
}
Tools::TextFormatSettings& TextFormatSettings()
{
    static Tools::TextFormatSettings empty;
    return providers().textFormatSettings ? *providers().textFormatSettings : empty;
}
Tools::MeasureStyleSettings& MeasureStyleSettings()
{
    static Tools::MeasureStyleSettings empty;
    return providers().measureStyleSettings ? *providers().measureStyleSettings : empty;
}

} // namespace Orvane::Application
