#pragma once

#include "host/Commands.h"
#include "host/Providers.h"

#include <QRect>
#include <QString>

class QWidget;

namespace Orvane::SampleHost::Detail {

// The drawing, view and tool commands of the sample host, on top of the
// file and edit commands of the sample tables.
void AddSampleCommands(Tools::CommandInfos& infos);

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
