/*
 * Passes the list under the pointer to the main form, through helpers that do nothing while no
 * main form exists.
 */
#include "Forms/Controls/lists/WheelableListBox.h"

#include "host/Services.h"

namespace Orvane::Forms::Controls {

namespace Detail {

using Orvane::Application::MainForm;

void EnterMouseEnterPanel(Tools::IMouseEnterPanel* panel)
{
    if (MainForm::Exists())
        MainForm::SetMouseEnterPanel(panel);
}

void LeaveMouseEnterPanel()
{
    if (MainForm::Exists())
        MainForm::SetMouseEnterPanel(nullptr);
}

void ForgetMouseEnterPanel(Tools::IMouseEnterPanel* panel)
{
    // Another panel may have registered since, and its entry must survive this one's destruction.
    if (MainForm::Exists() && MainForm::MouseEnterPanel() == panel)
        MainForm::SetMouseEnterPanel(nullptr);
}

int WheelDelta(quintptr wParam)
{
    // The 16-bit cast restores the sign: 0xFF880000 gives 0xFF88, which is -120 rather than 65416.
    return static_cast<qint16>(static_cast<quint16>((wParam >> 16) & 0xFFFF));
}

} // namespace Detail

WheelableListBox::WheelableListBox(QWidget* parent) : MouseEnterPanelList(parent)
{
}
WheelableListBox::~WheelableListBox() = default;

WheelableNormalListBox::WheelableNormalListBox(QWidget* parent) : MouseEnterPanelList(parent)
{
}
WheelableNormalListBox::~WheelableNormalListBox() = default;

} // namespace Orvane::Forms::Controls
