/*
 * Builds the sample host's service set and keeps what those services record in one process-wide
 * State. Install() assembles a Providers object piece by piece and hands it over in a single call;
 * Uninstall() flushes the settings and puts an empty set in its place. Logs, command states and
 * debug switches live in State, not in the service objects, so they survive a reinstall and the
 * free functions can reach them at any time. Dialogs open only on a display platform; headless
 * runs record errors and go on without blocking.
 */
#include "OrvaneSampleHost.h"

#include "host/DpiHelper.h"
#include "host/Providers.h"
#include "host/sample/SampleCommands.h"
#include "host/sample/SampleFormManager.h"
#include "host/sample/SampleHostDialogs.h"
#include "host/sample/SampleIcons.h"
#include "host/sample/SampleSpecialPickers.h"
#include "host/sample/SampleSettings.h"
#include "host/sample/SampleTables.h"
#include "host/sample/SampleTrees.h"
#include "platform/Screens.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSet>

namespace Orvane::SampleHost {
namespace {

// Created by the first state() call, which therefore also builds the colour, width, pattern and
// hatch tables. Nothing here resets it as a whole; the Clear functions empty one log each.
struct State {
    Tools::Colors colors = Detail::MakeColors();
    Tools::Widths widths = Detail::MakeWidths();
    Tools::PatternsEx patterns = Detail::MakePatterns();
    Tools::HatchStyles hatchStyles = Detail::MakeHatchStyles();
    QStringList commandLog;
    QStringList errorLog;
    QStringList debugLog;
    QHash<QString, Tools::CommandStatus> commandStates;
    QSet<QString> debugSwitches;
    // Not owned. When the window is destroyed this reads null, so later dialogs simply open
    // without a parent.
    QPointer<QWidget> mainWindow;
};

State& state()
{
    static State s;
    return s;
}

// The host's debug log: kept for the gallery and tests, and printed.
void debugMessage(const QString& category, const QString& text)
{
    constexpr qsizetype kKeep = 1000;
    QStringList& log = state().debugLog;
    // The two-argument arg() replaces both markers in one pass, so a "%2" inside the category is
    // not taken for a marker.
    log.append(QStringLiteral("[%1] %2").arg(category, text));
    // Drops the oldest entries: the 1001st message removes one from the front.
    if (log.size() > kKeep)
        log.remove(0, log.size() - kKeep);
    // The text is passed as an argument, never as the format, so percent signs in a message print
    // as they are.
    qDebug("[%s] %s", qUtf8Printable(category), qUtf8Printable(text));
}

// False without a GUI application too; the null test comes first and ends the check there.
bool interactive()
{
    return qGuiApp && QGuiApplication::platformName() != QLatin1String("offscreen")
           && QGuiApplication::platformName() != QLatin1String("minimal");
}

class SampleMainForm final : public Application::IMainForm {
public:
    // Runs nothing. The name is appended in call order, repeats included, for CommandLog() to
    // return.
    void OnCommand(const QString& command, QWidget*) override { state().commandLog.append(command); }
    void OnCommandStatus(const QString& command, Tools::CommandStatus& status, QWidget*) override
    {
        // A command that SetCommandState() never set gets a reset status, so values left in the
        // caller's object from an earlier query do not leak through.
        auto it = state().commandStates.constFind(command);
        if (it != state().commandStates.constEnd())
            status = it.value();
        else
            status.Reset();
    }
    bool OnCommandDropDown(const QString& command, const QRect& screenBounds, QWidget* owner,
                           QWidget* commandForm) override
    {
        return Detail::OpenCommandDropDown(command, screenBounds, owner, commandForm);
    }
    QWidget* Widget() const override { return state().mainWindow; }
};

class SampleMessageBox final : public Application::IMessageBox {
public:
    void ShowError(const QString& text, const QString& caption) override
    {
        // Recorded before the platform test, so ErrorLog() has the entry whether or not a box is
        // shown.
        state().errorLog.append(caption + QStringLiteral(": ") + text);
        if (!interactive())
            return; // headless: recorded only, never blocks
        // open() returns at once, so the box must outlive this call: it lives on the heap and
        // deletes itself when closed.
        auto* box = new QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, state().mainWindow);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
};

// Start() comes first, then Set() as work advances, then End(). Headless, dialog_ stays null,
// which turns Set() and End() into no-ops.
class SampleProgressBar final : public Application::IProgressBar {
public:
    void Start(bool canCancel, const QString& text, int minimum, int maximum, int, int) override
    {
        // Cleared before the platform test, so a cancel from the previous run does not stop the
        // next one.
        canceled_ = false;
        if (!interactive())
            return;
        // A null cancel text makes QProgressDialog leave out its button.
        dialog_ = new QProgressDialog(text, canCancel ? QObject::tr("Cancel") : QString(), minimum, maximum,
                                      state().mainWindow);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        dialog_->setMinimumDuration(500);
        QObject::connect(dialog_, &QProgressDialog::canceled, [this] { canceled_ = true; });
    }
    void Set(int value) override
    {
        if (dialog_)
            dialog_->setValue(value);
    }
    bool IsCanceled() const override { return canceled_; }
    void End() override
    {
        if (dialog_)
            dialog_->close();
        // Closing deletes the dialog only later, from the event loop. Clearing the pointer now
        // makes a late Set() do nothing.
        dialog_.clear();
    }

private:
    QPointer<QProgressDialog> dialog_;
    bool canceled_ = false;
};

class SampleToolTip final : public Application::IToolTip {
public:
    void Set(QWidget* control, const QString& caption, const QString& text) override
    {
        // With a caption the tip is rich text, so both parts are escaped and "a<b" shows
        // literally. Without one the text goes to Qt unchanged.
        if (control)
            control->setToolTip(caption.isEmpty() ? text : QStringLiteral("<b>%1</b><br>%2").arg(caption.toHtmlEscaped(), text.toHtmlEscaped()));
    }
};

class SampleEnvironment final : public Application::IEnvironment {
public:
    QColor Paper() const override { return QColor(Qt::white); }
    QColor RibonItemBorder() const override { return QColor(0xD5, 0xE1, 0xF2); }
    QColor RibonItemText() const override { return QColor(0x15, 0x42, 0x8B); }
    bool BlackBack() const override { return false; }
    QString Templates() const override { return TemplatesFolder(); }
    QString Helps() const override { return HelpFolder(); }
    // The process id keeps two running hosts apart. The folder is only named here, not created;
    // the trailing slash lets a file name be appended directly.
    QString Temp() const override { return QDir::tempPath() + QStringLiteral("/orvane-%1/").arg(QCoreApplication::applicationPid()); }
    bool IsDebugMode() const override { return !state().debugSwitches.isEmpty(); }
    bool IsDebugSwitchOn(const QString& name) const override { return state().debugSwitches.contains(name); }
    void DebugMessage(const QString& category, const QString& text) override { debugMessage(category, text); }
};

// The sizes the sample help pages want for their pop-ups (logical pixels).
class SampleHelpPages final : public Application::IHelpPages {
public:
    QSize Size(const QString& pageName) const override
    {
        static const QHash<QString, QSize> sizes = {
            { QStringLiteral("TextFormatSettingDetailDlg.WordwrapWH"), QSize(300, 200) },
            { QStringLiteral("CalculateDialog.Round"), QSize(260, 130) },
            { QStringLiteral("Piping.Slope"), QSize(340, 260) },
        };
        // A page not in the table yields a default QSize, which isValid() reports as false.
        return sizes.value(pageName);
    }
};

} // namespace

void Install(const QString& settingsFile)
{
    Application::Providers p;
    // One shared object goes to both command icon stores and to p.commandInfos. The sample
    // commands are added before anything else receives it.
    auto commandInfos = std::make_shared<Tools::CommandInfos>(Detail::MakeCommandInfos());
    Detail::AddSampleCommands(*commandInfos);
    p.smallImages = std::make_shared<Detail::CommandIconStore>(std::make_shared<Detail::SampleIconStore>(16), commandInfos);
    p.largeImages = std::make_shared<Detail::CommandIconStore>(std::make_shared<Detail::SampleIconStore>(32), commandInfos);
    p.otherImages = std::make_shared<Detail::SampleIconStore>(24);
    p.parameters = std::make_shared<Detail::IniSettings>(
        settingsFile, [](const QString& text) { debugMessage(QStringLiteral("Settings"), text); });
    p.formManager = std::make_shared<Detail::SampleFormManager>();
    p.mainForm = std::make_shared<SampleMainForm>();
    p.messageBox = std::make_shared<SampleMessageBox>();
    p.progressBar = std::make_shared<SampleProgressBar>();
    p.toolTip = std::make_shared<SampleToolTip>();
    p.environment = std::make_shared<SampleEnvironment>();
    p.valueLists = std::make_shared<Tools::ValueLists>(Detail::MakeValueLists());
    // This and the later value list calls dereference p.valueLists, so it has to be created first.
    Detail::AddPickerValueLists(*p.valueLists);
    Detail::AddHostDialogValueLists(*p.valueLists);
    Detail::AddTextFormatValueLists(*p.valueLists);
    p.textFormatSettings = std::make_shared<Tools::TextFormatSettings>(Detail::MakeTextFormatSettings());
    p.measureStyleSettings = std::make_shared<Tools::MeasureStyleSettings>(Detail::MakeMeasureStyleSettings());
    Detail::AddSpecialPickerValueLists(*p.valueLists);
    p.rgbColorNames = std::make_shared<Tools::RGBColorNames>(Detail::MakeRGBColorNames());
    p.languageValueLists = Detail::MakeLanguageValueLists();
    p.ifcEntityInfos = Detail::MakeIfcEntityInfos();
    p.commandInfos = commandInfos;
    p.shortcutKeys = std::make_shared<Detail::SampleShortcutKeys>();
    // Fills the touch, cursor, shell and property fields of p, so it must run before
    // InstallProviders().
    Detail::AddHostDialogProviders(p);
    p.helpPages = std::make_shared<SampleHelpPages>();
    Application::InstallProviders(p);
}

// Also works with nothing installed: a null parameters pointer just skips the flush.
void Uninstall()
{
    // Written while the host can still report a failure.
    if (const auto& settings = Application::InstalledProviders().parameters)
        settings->Flush();
    Application::InstallProviders(Application::Providers());
}

void SetScale(double factor) { Application::DpiHelper::SetScale(factor); }
void SetWorkingArea(const QRect& area) { Platform::SetWorkingAreaOverride(area); }

// These four return the live tables in State, not copies, so an edit is seen by every later
// reader.
Tools::Colors& Colors() { return state().colors; }
Tools::Widths& Widths() { return state().widths; }
Tools::PatternsEx& Patterns() { return state().patterns; }
Tools::HatchStyles& HatchStyles() { return state().hatchStyles; }

void SetMainWindow(QWidget* window) { state().mainWindow = window; }
QStringList CommandLog() { return state().commandLog; }
void ClearCommandLog() { state().commandLog.clear(); }
void SetCommandState(const QString& command, bool enabled, bool checked)
{
    // Replaces the command's earlier entry, which then holds until it is set again.
    Tools::CommandStatus status;
    status.Enabled = enabled;
    status.Checked = checked;
    state().commandStates.insert(command, status);
}
QStringList ErrorLog() { return state().errorLog; }
void ClearErrorLog() { state().errorLog.clear(); }
QStringList DebugLog()
{
    return state().debugLog;
}
void ClearDebugLog()
{
    state().debugLog.clear();
}
void SetDebugSwitch(const QString& name, bool on)
{
    if (on)
        state().debugSwitches.insert(name);
    else
        state().debugSwitches.remove(name);
}

// Tries the environment variable, then the source folder, then the installed one, afresh on each
// call. The override is not checked for existence. A relative value is resolved against the
// current directory: "help" in /work gives "/work/help/".
QString HelpFolder()
{
    const QString override = qEnvironmentVariable("ORVANE_HELPS");
    if (!override.isEmpty())
        return QDir(override).absolutePath() + u'/';
    // A build tree uses the pages beside the sources; an installed host the
    // copy installed with it.
    const QString source = QStringLiteral(ORVANE_SOURCE_HELPS);
    if (QDir(source).exists())
        return source + u'/';
    return QStringLiteral(ORVANE_INSTALLED_HELPS) + u'/';
}

// Same search order as HelpFolder(), with its own variable and folders. The result ends in a slash
// as well.
QString TemplatesFolder()
{
    const QString override = qEnvironmentVariable("ORVANE_TEMPLATES");
    if (!override.isEmpty())
        return QDir(override).absolutePath() + u'/';
    // A build tree uses the templates beside the sources; an installed host
    // the copy installed with it.
    const QString source = QStringLiteral(ORVANE_SOURCE_TEMPLATES);
    if (QDir(source).exists())
        return source + u'/';
    return QStringLiteral(ORVANE_INSTALLED_TEMPLATES) + u'/';
}

} // namespace Orvane::SampleHost
