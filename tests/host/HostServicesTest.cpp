// The host facade's services as the sample host provides them: the form
// manager on deactivation, the main form's commands and window sizes.
#include "support/OrvaneTest.h"

#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace Orvane::Test {
namespace {

using Application::FormManager;

// A drop-down form that counts the closes it handled, as a real one
// unregisters itself there.
class DropForm final : public QWidget {
public:
    explicit DropForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) { resize(60, 40); }
    int closes = 0;
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++closes;
        FormManager::Remove(this);
        if (onClose)
            onClose();
        QWidget::closeEvent(e);
    }
};

// What the application is told when the user switches to another program.
void DeactivateApplication()
{
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &inactive);
}

void ActivateApplication()
{
    QEvent activate(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &activate);
    QApplicationStateChangeEvent active(Qt::ApplicationActive);
    QCoreApplication::sendEvent(qApp, &active);
}

TEST_F(OrvaneTest, FormManagerClosesEveryRegisteredFormWhenTheApplicationIsDeactivated)
{
    QWidget main;
    main.resize(300, 200);
    main.show();
    auto* first = new DropForm(&main);
    auto* second = new DropForm(&main);
    second->setAttribute(Qt::WA_DeleteOnClose);
    QWidget unregistered(&main, Qt::Tool);
    for (QWidget* w : { static_cast<QWidget*>(first), static_cast<QWidget*>(second), &unregistered })
        w->show();
    FormManager::AddDropDown(first);
    FormManager::AddDropDown(second);
    QPointer<DropForm> secondGuard(second);

    ActivateApplication(); // coming back does not close anything
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());

    DeactivateApplication();
    ProcessEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->closes, 1) << "closed without its close handling";
    EXPECT_FALSE(FormManager::IsRegistered(first));
    EXPECT_TRUE(secondGuard.isNull()) << "a form that deletes itself on close was not closed";
    EXPECT_TRUE(unregistered.isVisible()) << "a window that is no drop-down was closed";
    EXPECT_TRUE(main.isVisible());

    DeactivateApplication(); // nothing registered any more: nothing happens
    EXPECT_EQ(first->closes, 1);
}

TEST_F(OrvaneTest, FormManagerSurvivesAFormThatDeletesAnotherWhileClosing)
{
    QWidget main;
    main.show();
    auto* child = new DropForm(&main);
    auto* parent = new DropForm(&main); // opened the child; takes it down when it closes
    QPointer<DropForm> childGuard(child);
    parent->onClose = [&] { delete childGuard.data(); };
    child->show();
    parent->show();
    FormManager::AddDropDown(child);
    FormManager::AddDropDown(parent);
    DeactivateApplication(); // must not touch the child after the parent deleted it
    EXPECT_EQ(parent->closes, 1);
    EXPECT_TRUE(childGuard.isNull());
    EXPECT_FALSE(FormManager::IsRegistered(parent));
}

TEST_F(OrvaneTest, MainFormRunsCommandsAndReportsTheirStatus)
{
    QWidget caller;
    Application::MainForm::OnCommand("File.Open");
    Application::MainForm::OnCommand("Layer.Show|3", &caller);
    EXPECT_EQ(SampleHost::CommandLog(), QStringList({ "File.Open", "Layer.Show|3" }));

    SampleHost::SetCommandState("Edit.Undo", false, false);
    SampleHost::SetCommandState("View.Grid", true, true);
    SampleHost::SetCommandState("Snap", false, true);
    const struct {
        const char* command;
        bool enabled;
        bool checked;
    } cases[] = {
        { "Edit.Undo", false, false }, { "View.Grid", true, true }, { "Snap", false, true },
        { "No.Such.Command", true, false }, // reset, not left as it came in
    };
    for (const auto& c : cases) {
        Tools::CommandStatus status;
        status.Enabled = !c.enabled; // start from the opposite of the answer
        status.Checked = !c.checked;
        Application::MainForm::OnCommandStatus(c.command, status, &caller);
        EXPECT_EQ(status.Enabled, c.enabled) << c.command;
        EXPECT_EQ(status.Checked, c.checked) << c.command;
    }
    // A later change of state is what the next question gets.
    SampleHost::SetCommandState("Edit.Undo", true, false);
    Tools::CommandStatus undo;
    undo.Enabled = false;
    Application::MainForm::OnCommandStatus("Edit.Undo", undo);
    EXPECT_TRUE(undo.Enabled);

    // Without a host nothing runs and nothing breaks.
    SampleHost::Uninstall();
    EXPECT_FALSE(Application::MainForm::Exists());
    Application::MainForm::OnCommand("File.Close");
    Tools::CommandStatus none;
    Application::MainForm::OnCommandStatus("File.Close", none);
    SampleHost::Install(SettingsFile());
    EXPECT_EQ(SampleHost::CommandLog(), QStringList({ "File.Open", "Layer.Show|3" }));
}

TEST_F(OrvaneTest, WindowSizesAreStoredInLogicalPixelsAndRestoredWithinLimits)
{
    auto& params = Application::Parameters();
    QWidget window;
    window.resize(123, 45);
    EXPECT_FALSE(params.GetWindowSize("Dlg", &window)); // nothing stored: size kept
    EXPECT_EQ(window.size(), QSize(123, 45));
    EXPECT_EQ(params.GetWindowSize("Dlg", QSize(7, 8)), QSize(7, 8));

    SampleHost::SetScale(2.0);
    window.resize(640, 300);
    params.SetWindowSize("Dlg", &window);
    RestartHost(); // a later run, on a screen of another density
    SampleHost::SetScale(1.0);
    auto& again = Application::Parameters();
    EXPECT_EQ(again.GetWindowSize("Dlg", QSize()), QSize(320, 150));
    QWidget other;
    other.resize(10, 10);
    EXPECT_TRUE(again.GetWindowSize("Dlg", &other));
    EXPECT_EQ(other.size(), QSize(320, 150));

    QWidget bounded;
    bounded.setMinimumSize(400, 100);
    bounded.setMaximumSize(1000, 120);
    EXPECT_TRUE(again.GetWindowSize("Dlg", &bounded));
    EXPECT_EQ(bounded.size(), QSize(400, 120));

    // An empty size is not stored; a damaged one is not applied.
    again.SetWindowSize("Dlg", QSize(0, 50));
    EXPECT_EQ(again.GetWindowSize("Dlg", QSize()), QSize(320, 150));
    again.SetString("Broken.Width", "wide");
    again.SetInt32("Broken.Height", 100);
    EXPECT_FALSE(again.GetWindowSize("Broken", &other));
    EXPECT_EQ(other.size(), QSize(320, 150));
    EXPECT_FALSE(again.GetWindowSize("Dlg", static_cast<QWidget*>(nullptr)));
}

} // namespace
} // namespace Orvane::Test
