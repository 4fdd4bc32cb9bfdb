/*
 * Stacks one button per zone in a scrolling column and reports the index of the one chosen.
 * SetItems creates the buttons, fits the form to them and keeps the chosen index, which OnShown
 * uses to place the focus. A click and the Space key, caught by the event filter on each button,
 * both end in Choose, which emits Selected and then closes. Reported indexes match positions in
 * the button list because that list starts empty, so SetItems is to be called once per form, and
 * before CalcBounds, which uses the resulting size.
 */
#include "Forms/Controls/pickers/DropDownFormZone.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "host/DpiHelper.h"
#include "platform/Deferred.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

DropDownFormZone::DropDownFormZone(QWidget* owner)
    : DropDownForm(owner), scrollArea(new QScrollArea(this)), container(new QWidget)
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The container keeps the size it is given, so SetItems has to set it once the number of rows
    // is known.
    scrollArea->setWidgetResizable(false);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of the container, which was created without a parent.
    scrollArea->setWidget(container);
    PickerFormDetail::FillClientArea(*this, scrollArea);
}

DropDownFormZone::~DropDownFormZone() = default;

void DropDownFormZone::SetItems(const Tools::ZoneCategory& zoneCategory, int selected)
{
    const int formWidth = width();
    const int rowHeight = DpiHelper::ToDevice(44);
    QRect r(0, 0, formWidth, rowHeight);
    int i = 0;
    for (const Tools::ZoneData& zone : zoneCategory) {
        auto* button = new FlatButton(container);
        // An ampersand in a zone name is shown as it is instead of marking a shortcut key.
        button->SetUseMnemonic(false);
        button->SetButtonText(zone.Name);
        button->SetIconColor(zone.Color);
        button->SetShowText(true);
        button->SetShowImage(false);
        button->SetShowColorIcon(true);
        button->SetLargeImage(false);
        button->SetVertical(false);
        button->setGeometry(r);
        button->SetChecked(i == selected);
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        const int index = i;
        connect(button, &FlatButton::ButtonClick, this, [this, index] { Choose(index); });
        buttons.append(button);
        r.translate(0, rowHeight);
        ++i;
    }
    // After the loop the rectangle stands just below the last row, so its top is the total height.
    // At 100% scale 3 zones give 132, and 12 give 528, which is above the limit of 440 and makes
    // the column scroll.
    const int total = r.y();
    const int limit = DpiHelper::ToDevice(440);
    // SetClientSize takes the inner size, so both side borders are taken off to keep the outer
    // width. With a 3 pixel border, 200 becomes 194.
    const int clientWidth = formWidth - 2 * FrameBorderSize().width();
    SetClientSize(QSize(clientWidth, std::min(total, limit)));
    // When the zones scroll, the buttons leave room for the scroll bar.
    const int buttonWidth
        = total > limit ? clientWidth - scrollArea->verticalScrollBar()->sizeHint().width() : clientWidth;
    for (FlatButton* button : buttons)
        button->resize(buttonWidth, rowHeight);
    container->resize(buttonWidth, total);
    // Focus order follows the zones.
    for (int k = 1; k < buttons.size(); ++k)
        setTabOrder(buttons.at(k - 1), buttons.at(k));
    selectedIndex = selected;
    // An index of -1 or past the end scrolls nowhere. The call comes last because it depends on
    // the final button and container sizes.
    if (selected >= 0 && selected < buttons.size())
        scrollArea->ensureWidgetVisible(buttons.at(selected), 0, 0);
}

void DropDownFormZone::OnShown()
{
    DropDownForm::OnShown();
    // The chosen zone takes the keyboard once showing has given it to the
    // first button.
    if (selectedIndex >= 0 && selectedIndex < buttons.size())
        Platform::BeginInvoke(buttons.at(selectedIndex), [b = buttons.at(selectedIndex)] { b->setFocus(); });
}

bool DropDownFormZone::IsScrolling() const
{
    return container->height() > scrollArea->viewport()->height();
}

void DropDownFormZone::CalcBounds(const QRect& cellBounds)
{
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
}

void DropDownFormZone::Choose(int index)
{
    // Once the form is closed, a further click or key press cannot report a second choice.
    if (IsClosed())
        return;
    // A receiver of Selected may delete the form, so close is called only if it still exists.
    QPointer<DropDownFormZone> self(this);
    emit Selected(index);
    if (self)
        close();
}

bool DropDownFormZone::ProcessDialogKey(QKeyEvent& e)
{
    if (PickerFormDetail::IsEnter(e) || PickerFormDetail::IsEscape(e)) {
        close();
        return true;
    }
    return DropDownForm::ProcessDialogKey(e);
}

bool DropDownFormZone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The cast pointer is only looked up in the list, never followed, so an object that is not
        // a zone button gives -1 and goes to the base class.
        const int index = static_cast<int>(buttons.indexOf(static_cast<FlatButton*>(watched)));
        const auto* key = static_cast<QKeyEvent*>(event);
        if (index >= 0 && key->modifiers() == Qt::NoModifier) {
            // Stays -1 unless an arrow key was pressed. The ends are clamped: with 5 buttons, Down
            // on index 4 stays at 4 and Up on 0 stays at 0, and the key still counts as handled.
            int target = -1;
            if (key->key() == Qt::Key_Down)
                target = std::min(index + 1, static_cast<int>(buttons.size()) - 1);
            else if (key->key() == Qt::Key_Up)
                target = std::max(index - 1, 0);
            if (target >= 0) {
                buttons.at(target)->setFocus();
                scrollArea->ensureWidgetVisible(buttons.at(target), 0, 0);
                return true;
            }
            if (key->key() == Qt::Key_Space) {
                Choose(index);
                return true;
            }
        }
    }
    return DropDownForm::eventFilter(watched, event);
}

} // namespace Orvane::Forms::Controls
