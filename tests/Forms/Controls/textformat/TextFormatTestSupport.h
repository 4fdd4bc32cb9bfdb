#pragma once

#include "Forms/Controls/textformat/TextFormatSettingInformationDialog.h"
#include "host/Providers.h"
#include "host/TextFormatSetting.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

namespace Orvane::Test {

// The setting that stops the large-text question.
inline const QString kIgnoreScalingReal = QStringLiteral("CmdPanel.TextCreatePanelFormat.IgnoreScalingReal");

// A named format in an installed family.
inline Orvane::Tools::TextFormatSetting Format(const char* name, double size, bool scaling = false)
{
    Orvane::Tools::TextFormatSetting f;
    f.FormatName = QString::fromUtf8(name);
    f.TextSize = size;
    f.Scaling = scaling;
    f.FamilyName = QStringLiteral("DejaVu Sans");
    return f;
}

// Answers modal dialogs instead of a user: each Show is recorded by the
// dialog's title, the large-text question gets its check box set as told,
// and `during` runs while the dialog is "up".
class ScriptedModalDialog final : public Orvane::Application::IModalDialog {
public:
    int answer = QDialog::Rejected;
    bool tickIsNext = false;
    std::function<void(QDialog*)> during;
    QStringList shown;

    int Show(QDialog* form, QWidget*) override
    {
        shown << form->windowTitle();
        if (auto* question = qobject_cast<Orvane::Forms::Controls::TextFormatSettingInformationDialog*>(form))
            question->SetIsNext(tickIsNext);
        if (during)
            during(form);
        return answer;
    }

    // Installs a fresh one in the facade, beside the host's other providers.
    static std::shared_ptr<ScriptedModalDialog> Install()
    {
        auto scripted = std::make_shared<ScriptedModalDialog>();
        Orvane::Application::Providers providers = Orvane::Application::InstalledProviders();
        providers.modalDialog = scripted;
        Orvane::Application::InstallProviders(providers);
        return scripted;
    }
};

} // namespace Orvane::Test
