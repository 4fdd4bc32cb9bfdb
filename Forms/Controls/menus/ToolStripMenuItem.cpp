#include "Forms/Controls/menus/ToolStripMenuItem.h"

#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "host/Images.h"

#include <QIcon>
#include <QPointer>

namespace Orvane::Forms::Controls {

namespace {

QPixmap hostIcon(const char* key)
{
    return Application::Images::GetSmallIcon(QLatin1String(key));
}

// The host hands out one object per key, so identity is the cache key.
bool isIcon(const QPixmap& image, const QPixmap& icon)
{
    return !icon.isNull() && !image.isNull() && image.cacheKey() == icon.cacheKey();
}

} // namespace

ToolStripMenuItem::ToolStripMenuItem(QObject* parent) : ToolStripMenuItem(QString(), parent)
{
}

ToolStripMenuItem::ToolStripMenuItem(const QString& text, QObject* parent) : QAction(text, parent)
{
    SetImage(hostIcon("None"));
    connect(this, &QAction::triggered, this, [this] { OnClick(); });
}

ToolStripMenuItem::~ToolStripMenuItem()
{
    // An open sub-menu may be running the event that destroys its entry.
    if (dropDown) {
        if (dropDown->isVisible())
            dropDown->deleteLater();
        else
            delete dropDown;
    }
}

void ToolStripMenuItem::SetImage(const QPixmap& value)
{
    if (image.cacheKey() == value.cacheKey() && image.isNull() == value.isNull())
        return;
    image = value;
    // The icon makes the menu reserve the image column and size the entry;
    // the renderer draws `image` itself.
    setIcon(value.isNull() ? QIcon() : QIcon(value));
}

void ToolStripMenuItem::SetChecked(bool value)
{
    if (checked == value)
        return;
    checked = value;
    OnCheckedChanged();
}

void ToolStripMenuItem::OnCheckedChanged()
{
    if (checked) {
        if (image.isNull() || isIcon(image, hostIcon("None")))
            SetImage(hostIcon("MenuCheck"));
    } else {
        if (image.isNull() || isIcon(image, hostIcon("MenuCheck")))
            SetImage(hostIcon("None"));
    }
    emit CheckedChanged();
}

void ToolStripMenuItem::OnClick()
{
    emit Click();
}

ContextMenuStrip* ToolStripMenuItem::DropDown()
{
    if (!dropDown) {
        dropDown = new ContextMenuStrip();
        setMenu(dropDown);
    }
    return dropDown;
}

bool ToolStripMenuItem::HasDropDownItems() const
{
    return dropDown && !dropDown->actions().isEmpty();
}

} // namespace Orvane::Forms::Controls
