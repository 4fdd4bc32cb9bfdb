#pragma once

#include <QAction>

namespace Orvane::Forms::Controls {

// A separator line of the library's menus: created disabled and named
// "Separator".
class ToolStripSeparator : public QAction {
    Q_OBJECT
public:
    explicit ToolStripSeparator(QObject* parent = nullptr);
};

} // namespace Orvane::Forms::Controls
