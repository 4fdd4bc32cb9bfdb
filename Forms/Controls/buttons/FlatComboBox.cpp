/*
 * Keeps a choice as an index into a set of entries, shows that entry's text and icon on a flat
 * button and opens a pop-up to change it. A click runs the base handling, then builds a fresh
 * list, menu or button grid according to the style. The list and the grid report back through
 * DropDownChosen, while menu entries call SetSelected directly. The index counts in the button
 * items when UsesButtonItems holds and in the plain items otherwise. A handler may delete the
 * control, so events are raised last or followed by a QPointer test.
 */
#include "Forms/Controls/buttons/FlatComboBox.h"

#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "Forms/Controls/menus/ToolStripSeparator.h"
#include "host/Images.h"
#include "host/MathFunctions.h"
#include "host/Services.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

const QString FlatComboBox::Separator = DropDownFormFlatButtonList::Separator;

FlatComboBox::FlatComboBox(QWidget* parent) : FlatButton(parent)
{
    SetDropDownButton(true);
    SetDropDownButtonFlatStyle(false);
}

FlatComboBox::~FlatComboBox() = default;

void FlatComboBox::SetItemArray(const QStringList& value)
{
    items = value;
    update();
}

void FlatComboBox::SetItemImageKeyArray(const QStringList& value)
{
    itemImageKeys = value;
    update();
}

void FlatComboBox::SetSelected(int value)
{
    if (selected == value)
        return;
    selected = value;
    update();
    // Raised last, because a handler may delete this control; no member may be touched after it.
    OnSelectedChanged();
}

QString FlatComboBox::SelectedItem() const
{
    if (UsesButtonItems())
        return selected >= 0 && selected < buttonItems->size() ? buttonItems->at(selected).Text : QString();
    // value() gives an empty string for an index out of range, including -1, so no test is needed
    // here, unlike with at() above.
    return items.value(selected);
}

void FlatComboBox::SetSelectedItem(const QString& value)
{
    // Text that matches no entry gives -1, which clears the choice.
    SetSelected(IndexOf(value));
}

void FlatComboBox::SetSelectedText(const QString& value)
{
    const int index = IndexOf(value);
    if (selected == index)
        return;
    selected = index;
    update();
}

void FlatComboBox::SetDropDownStyle(DropDownStyleFlags value)
{
    dropDownStyle = value;
    update();
}

void FlatComboBox::SetNoSelectedText(const QString& value)
{
    noSelectedText = value;
    update();
}

void FlatComboBox::SetNoSelectedImageKey(const QString& value)
{
    noSelectedImageKey = value;
    update();
}

void FlatComboBox::SetHideSelectedText(bool value)
{
    hideSelectedText = value;
    update();
}

void FlatComboBox::AddButtonItem(int row, int column, const QString& text, const QString& imageKey)
{
    if (!buttonItems)
        buttonItems.emplace();
    buttonItems->append(Item { row, column, text, imageKey });
}

void FlatComboBox::ClearButtonItem()
{
    buttonItems.reset();
}

bool FlatComboBox::UsesButtonItems() const
{
    // A list that exists but is empty still counts: after AddButtonItem, only ClearButtonItem
    // brings the button style back to the plain items.
    return dropDownStyle == DropDownStyleFlags::Button && buttonItems.has_value();
}

int FlatComboBox::EntryCount() const
{
    return static_cast<int>(UsesButtonItems() ? buttonItems->size() : items.size());
}

int FlatComboBox::IndexOf(const QString& item) const
{
    if (UsesButtonItems()) {
        for (int i = 0; i < buttonItems->size(); ++i) {
            if (buttonItems->at(i).Text == item)
                return i;
        }
        return -1;
    }
    return static_cast<int>(items.indexOf(item));
}

QString FlatComboBox::GetButtonText() const
{
    if (hideSelectedText)
        return QString();
    // The index is not adjusted when entries are replaced, so one past the end is treated as
    // nothing chosen.
    if (selected >= 0 && selected < EntryCount())
        return SelectedItem();
    return noSelectedText;
}

QString FlatComboBox::ImageKeyOfSelection() const
{
    if (UsesButtonItems()) {
        if (selected >= 0 && selected < buttonItems->size())
            return buttonItems->at(selected).ImageKey;
        return noSelectedImageKey;
    }
    if (selected >= 0 && selected < itemImageKeys.size())
        return itemImageKeys.at(selected);
    // A chosen entry without a key of its own gets no icon rather than the one for nothing chosen.
    // With 3 items, 2 keys and selected 2, the test above fails (2 < 2), this one holds (2 < 3)
    // and the key is empty.
    if (selected >= 0 && selected < items.size())
        return QString();
    return noSelectedImageKey;
}

QPixmap FlatComboBox::GetButtonImage() const
{
    const QString key = ImageKeyOfSelection();
    if (key.isEmpty())
        return QPixmap();
    return ControlPaintDetail::StoreImage(key, LargeImage());
}

QWidget* FlatComboBox::DropDownWindow() const
{
    // The pointer can outlive the showing of a pop-up that is hidden but not yet destroyed, hence
    // the visibility test.
    return dropDown && dropDown->isVisible() ? dropDown.data() : nullptr;
}

QRect FlatComboBox::ScreenBounds() const
{
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void FlatComboBox::OnButtonClick()
{
    // The base click handling may run handlers that delete this control; the guard is tested
    // before any member is used again.
    QPointer<FlatComboBox> self(this);
    FlatButton::OnButtonClick();
    if (!self)
        return;
    // Forgets the previous pop-up, so that DropDownWindow does not report it when there are no
    // entries and nothing opens below.
    dropDown = nullptr;
    switch (dropDownStyle) {
    case DropDownStyleFlags::ListBox:
        OpenListBox();
        break;
    case DropDownStyleFlags::Menu:
        OpenMenu();
        break;
    case DropDownStyleFlags::Button:
        OpenButtons();
        break;
    }
}

void FlatComboBox::OpenListBox()
{
    if (items.isEmpty())
        return;
    auto* form = new DropDownFormListBox(this);
    // Keys are used only when they pair off with the items one to one; 3 items with 2 keys open as
    // plain text rows.
    if (items.size() == itemImageKeys.size()) {
        form->SetDropDownItems(itemImageKeys, items);
    } else {
        QVariantList rows;
        rows.reserve(items.size());
        // as_const keeps the loop from detaching the shared list, which would copy it.
        for (const QString& item : std::as_const(items))
            rows << item;
        form->SetDropDownItems(rows);
    }
    form->SetSelectedIndex(selected);
    form->CalcBounds(ScreenBounds());
    connect(form, &DropDownFormListBox::Selected, this,
        [this](const SelectedIndexEventArgs& e) { DropDownChosen(e.Index()); });
    dropDown = form;
    form->Show(this);
}

void FlatComboBox::OpenMenu()
{
    if (items.isEmpty())
        return;
    auto* menu = new ContextMenuStrip(this);
    menu->SetOpener(this);
    // One flag governs both margins; without them the entries also get no image and no check mark
    // below.
    if (!showCheckMarginFlag) {
        menu->SetShowCheckMargin(false);
        menu->SetShowImageMargin(false);
    }
    for (int i = 0; i < items.size(); ++i) {
        // A separator still takes up an index. For "A", Separator, "B" the entry "B" is named "2",
        // which matches its place in items.
        if (items.at(i) == Separator) {
            menu->addAction(new ToolStripSeparator(menu));
            continue;
        }
        auto* entry = new ToolStripMenuItem(items.at(i), menu);
        // The name carries the item index to the click handler, which parses it back and takes -1
        // when that fails.
        entry->SetName(QString::number(i));
        if (showCheckMarginFlag) {
            if (i < itemImageKeys.size()) {
                // The lookup yields a pointer; null becomes an empty pixmap.
                const QPixmap* image = Application::SmallImages().Item(itemImageKeys.at(i));
                entry->SetImage(image ? *image : QPixmap());
            }
            entry->SetChecked(i == selected);
        }
        connect(entry, &ToolStripMenuItem::Click, this, [this, entry] {
            const int index = Orvane::Math::StringConvert::ToInt32(entry->Name(), -1);
            // Tested at click time, since items may have been shortened while the menu was open.
            if (index >= 0 && index < items.size())
                SetSelected(index);
        });
        menu->addAction(entry);
    }
    // Each click builds a fresh menu; a closed one is done with.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // deleteLater waits for the event loop, so an entry's click can still be handled after the
    // menu hides. The QPointer then clears itself.
    dropDown = menu;
    Application::ContextMenu::Show(menu, this, QPoint(0, height()));
}

void FlatComboBox::OpenButtons()
{
    const bool withButtonItems = buttonItems.has_value();
    // Only the source that will be shown is tested: an empty button item list opens nothing, even
    // if items has entries.
    if (withButtonItems ? buttonItems->isEmpty() : items.isEmpty())
        return;
    auto* form = new DropDownFormFlatButtonList(this);
    form->ItemWidth = itemWidth;
    if (withButtonItems)
        form->SetItems(*buttonItems, ShowText(), selected);
    else
        form->SetItems(items, itemImageKeys, ShowText(), buttonBreakCount, selected);
    form->CalcBounds(ScreenBounds());
    connect(form, &DropDownFormFlatButtonList::Selected, this,
        [this](const SelectedIndexEventArgs& e) { DropDownChosen(e.Index()); });
    dropDown = form;
    form->Show(this);
}

void FlatComboBox::DropDownChosen(int index)
{
    // The entries may have changed since the pop-up was filled, so the reported index is checked
    // against the present count.
    if (index < 0 || index >= EntryCount())
        return;
    QPointer<FlatComboBox> self(this);
    // Returns without an event when the index is unchanged, yet OnDropDownSelected still runs
    // below. The guard covers a SelectedChanged handler that deletes this control.
    SetSelected(index);
    if (self)
        OnDropDownSelected();
}

void FlatComboBox::OnSelectedChanged()
{
    emit SelectedChanged();
}

void FlatComboBox::OnDropDownSelected()
{
    emit DropDownSelected();
}

} // namespace Orvane::Forms::Controls
