/*
 * Sets up a QAction as a separator that cannot be triggered, findable by object name.
 */
#include "Forms/Controls/menus/ToolStripSeparator.h"

namespace Orvane::Forms::Controls {

ToolStripSeparator::ToolStripSeparator(QObject* parent) : QAction(parent)
{
    setSeparator(true);
    setEnabled(false);
    setObjectName(QStringLiteral("Separator"));
}

} // namespace Orvane::Forms::Controls
