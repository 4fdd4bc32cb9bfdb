#include "Forms/Controls/lists/WheelableListBox.h"

#include "host/Services.h"

#include <QCursor>
#include <QEnterEvent>

namespace Orvane::Forms::Controls {

namespace {

using Orvane::Application::MainForm;

void Enter(Tools::IMouseEnterPanel* panel)
{
    if (MainForm::Exists())
        MainForm::SetMouseEnterPanel(panel);
}

void Leave()
{
    if (MainForm::Exists())
        MainForm::SetMouseEnterPanel(nullptr);
}

// A destroyed panel must not stay registered.
void Forget(Tools::IMouseEnterPanel* panel)
{
    if (MainForm::Exists() && MainForm::MouseEnterPanel() == panel)
        MainForm::SetMouseEnterPanel(nullptr);
}

int WheelDelta(quintptr wParam)
{
    return static_cast<qint16>(static_cast<quint16>((wParam >> 16) & 0xFFFF));
}

} // namespace

WheelableListBox::WheelableListBox(QWidget* parent) : FlatButtonListBox(parent)
{
}
WheelableListBox::~WheelableListBox()
{
    Forget(this);
}

void WheelableListBox::OnMouseWheel(const QPoint&, int)
{
    setFocus(Qt::MouseFocusReason);
}
void WheelableListBox::OnMouseWheel(quintptr wParam)
{
    OnMouseWheel(viewport()->mapFromGlobal(QCursor::pos()), WheelDelta(wParam));
}

void WheelableListBox::enterEvent(QEnterEvent* e)
{
    Enter(this);
    FlatButtonListBox::enterEvent(e);
}

void WheelableListBox::leaveEvent(QEvent* e)
{
    Leave();
    FlatButtonListBox::leaveEvent(e);
}

WheelableNormalListBox::WheelableNormalListBox(QWidget* parent) : ListBox(parent)
{
}
WheelableNormalListBox::~WheelableNormalListBox()
{
    Forget(this);
}

void WheelableNormalListBox::OnMouseWheel(const QPoint&, int)
{
    setFocus(Qt::MouseFocusReason);
}
void WheelableNormalListBox::OnMouseWheel(quintptr wParam)
{
    OnMouseWheel(viewport()->mapFromGlobal(QCursor::pos()), WheelDelta(wParam));
}

void WheelableNormalListBox::enterEvent(QEnterEvent* e)
{
    Enter(this);
    ListBox::enterEvent(e);
}

void WheelableNormalListBox::leaveEvent(QEvent* e)
{
    Leave();
    ListBox::leaveEvent(e);
}

} // namespace Orvane::Forms::Controls
