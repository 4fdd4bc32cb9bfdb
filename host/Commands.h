#pragma once

#include <QHash>
#include <QString>

namespace Orvane::Tools {

// What the host says of a command right now.
struct CommandStatus {
    bool Enabled = true;
    bool Checked = false;
    void Reset()
    {
        Enabled = true;
        Checked = false;
    }
};

struct CommandInfo {
    QString Name;
    QString HelpTopic;
    QString ImageKey;
};

// The host's texts for shortcut keys.
class ShortcutKeys {
public:
    // "Ctrl+Shift+Alt+" before the key's name ("Ctrl+S", "Shift+F5", "Del");
    // `keyCode` is a Qt::Key.
    static QString KeyToString(bool control, bool shift, bool alt, int keyCode);
};

class CommandInfos {
public:
    // The registered command, or nullptr.
    const CommandInfo* Item(const QString& command) const;
    void Add(const QString& command, const CommandInfo& info) { infos_.insert(command, info); }

private:
    QHash<QString, CommandInfo> infos_;
};

} // namespace Orvane::Tools
