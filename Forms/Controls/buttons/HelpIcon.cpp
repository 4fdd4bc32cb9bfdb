/*
 * Shows a help picture and opens a pop-up for the named page on a mouse press. The page name
 * drives both the pop-up and the debug tooltip, and without a name neither is produced. Each
 * opening builds a new form, places it by the icon's screen rectangle and remembers it in a
 * QPointer.
 */
#include "Forms/Controls/buttons/HelpIcon.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/DropDownFormHelp.h"
#include "host/DesktopServices.h"
#include "host/DpiHelper.h"
#include "host/Services.h"

#include <QEvent>
#include <QMouseEvent>

namespace Orvane::Forms::Controls {

const QString HelpIcon::DebugSwitchName = QStringLiteral("ヒントファイル名の表示");

HelpIcon::HelpIcon(QWidget* parent) : QLabel(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    // A press leaves the keyboard focus on the setting being edited.
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setPixmap(ControlPaintDetail::StoreImage(QStringLiteral("Help")));
    // Without a host cursor of that name the inherited cursor stays.
    if (const std::optional<QCursor> cursor = Application::Cursors::Item(QStringLiteral("Help")))
        setCursor(*cursor);
    resize(sizeHint());
}

HelpIcon::~HelpIcon() = default;

QSize HelpIcon::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(16, 16));
}

void HelpIcon::SetPageName(const QString& value)
{
    pageName = value;
    ShowFileNameTip();
}

void HelpIcon::ShowFileNameTip()
{
    if (pageName.isEmpty() || !Application::Debug::IsOn(DebugSwitchName))
        return;
    Application::ToolTip::Set(this, QString(), pageName + QStringLiteral(".html"));
}

bool HelpIcon::event(QEvent* e)
{
    // The window system lays a control out when it is shown and resized.
    if (e->type() == QEvent::Show || e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)
        ShowFileNameTip();
    return QLabel::event(e);
}

DropDownFormHelp* HelpIcon::OpenHelp()
{
    if (pageName.isEmpty())
        return nullptr;
    auto* form = new DropDownFormHelp(this);
    form->SetPageName(pageName);
    form->SetEnabledBrowser(enabledBrowser);
    QWidget* parent = parentWidget();
    // Geometry is relative to the parent, so the parent maps it to the screen; an icon without a
    // parent maps its own origin.
    const QRect screen
        = parent ? QRect(parent->mapToGlobal(geometry().topLeft()), size()) : QRect(mapToGlobal(QPoint(0, 0)), size());
    form->setGeometry(ControlPaint::GetDropDownBounds(screen, form->size()));
    opened = form;
    form->Show(this);
    return form;
}

void HelpIcon::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Accepted after the base call, which may leave the press ignored and so pass it on to the
    // parent.
    event->accept();
    OpenHelp();
}

} // namespace Orvane::Forms::Controls
