#pragma once

#include "host/Commands.h"
#include "host/Images.h"
#include "host/Providers.h"

#include <QRect>
#include <QString>

#include <memory>

class QWidget;

namespace Orvane::SampleHost::Detail {

// The drawing, view and tool commands of the sample host, on top of the
// file and edit commands of the sample tables.
void AddSampleCommands(Tools::CommandInfos& infos);

// An icon store that also answers for command names, with the icon the
// command is registered with (hosts key their command icons by command).
// Every key still gives the same object each time.
class CommandIconStore final : public Application::ImageStore {
public:
    CommandIconStore(std::shared_ptr<Application::ImageStore> icons, std::shared_ptr<Tools::CommandInfos> commands);

    const QPixmap* Item(const QString& key) const override;
    const QPixmap* LayoutIcon(quint32 rgbColor) const override;

private:
    std::shared_ptr<Application::ImageStore> icons_;
    std::shared_ptr<Tools::CommandInfos> commands_;
};

// Shortcut texts of the sample commands.
class SampleShortcutKeys final : public Application::IShortcutKeys {
public:
    QString GetDisplayString(const QString& command) const override;
};

// The sample host's own command drop-downs: "Draw.Fitting" opens a menu of
// fitting kinds under screenBounds; choosing one runs "Draw.Fitting|<kind>"
// on commandForm. False for every other command.
bool OpenCommandDropDown(const QString& command, const QRect& screenBounds, QWidget* owner, QWidget* commandForm);

} // namespace Orvane::SampleHost::Detail
