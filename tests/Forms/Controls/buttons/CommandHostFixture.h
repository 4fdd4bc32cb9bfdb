/*
 * Lets tests watch how controls talk to their host and decide what the host answers. The fixture
 * copies the installed providers, puts a recording main form in place of the real one and installs
 * the result, so a control's calls land in vectors in call order. Status answers come from a table
 * that a test fills beforehand, and flags make the calls throw or stay unanswered.
 */
#pragma once

#include "support/OrvaneTest.h"

#include "host/Commands.h"
#include "host/Providers.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Orvane::Test {

// A host main form that records what the controls ask of it and answers
// from a table (unknown commands: enabled, not checked).
class RecordingMainForm final : public Application::IMainForm {
public:
    struct Call {
        QString command;
        // A QPointer turns null once the widget is destroyed, so a record may outlive its form.
        QPointer<QWidget> form;
    };
    struct DropDownCall {
        QString command;
        QRect screenBounds;
        QPointer<QWidget> owner;
        QPointer<QWidget> commandForm;
    };

    void OnCommand(const QString& command, QWidget* form) override
    {
        if (throwOnCommand)
            throw std::runtime_error("command failed");
        // Recorded before the hook runs, so onCommand already finds this call in the list; a
        // throwing call leaves no record.
        commands.push_back({ command, form });
        if (onCommand)
            onCommand(command);
    }
    void OnCommandStatus(const QString& command, Tools::CommandStatus& status, QWidget* form) override
    {
        // Recorded before the throw, unlike a command, so failed queries still count.
        statusQueries.push_back({ command, form });
        if (throwOnStatus)
            throw std::runtime_error("status failed");
        if (silentStatus)
            return; // answers nothing: the status stays as it was passed
        const auto it = states.constFind(command);
        // Set("A", false, true) gives disabled but checked; a name without an entry gives enabled
        // and unchecked.
        status.Enabled = it == states.constEnd() || it->Enabled;
        status.Checked = it != states.constEnd() && it->Checked;
    }
    bool OnCommandDropDown(
        const QString& command, const QRect& screenBounds, QWidget* owner, QWidget* commandForm) override
    {
        if (throwOnCommand)
            throw std::runtime_error("drop-down failed");
        dropDowns.push_back({ command, screenBounds, owner, commandForm });
        return true;
    }
    QWidget* Widget() const override { return nullptr; }

    void Set(const QString& command, bool enabled, bool checked = false)
    {
        Tools::CommandStatus status;
        status.Enabled = enabled;
        status.Checked = checked;
        states.insert(command, status);
    }
    QStringList CommandNames() const
    {
        QStringList names;
        for (const Call& c : commands)
            names << c.command;
        return names;
    }

    std::vector<Call> commands;
    std::vector<Call> statusQueries;
    std::vector<DropDownCall> dropDowns;
    QHash<QString, Tools::CommandStatus> states;
    std::function<void(const QString&)> onCommand;
    bool throwOnCommand = false;
    bool throwOnStatus = false;
    bool silentStatus = false;
};

// The sample host with its main form replaced by a recording one.
class CommandHostTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        Application::Providers providers = Application::InstalledProviders();
        host = std::make_shared<RecordingMainForm>();
        // Only the main form is swapped; the other providers in the copy stay as they were.
        providers.mainForm = host;
        Application::InstallProviders(providers);
    }
    void TearDown() override
    {
        host.reset();
        OrvaneTest::TearDown();
    }

    std::shared_ptr<RecordingMainForm> host;
};

} // namespace Orvane::Test
