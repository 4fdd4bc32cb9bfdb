#pragma once

#include "Forms/Controls/buttons/DropDownFormFlatButtonList.h"
#include "Forms/Controls/buttons/FlatButton.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace Orvane::Forms::Controls {

// A flat button that acts as a small selection box: it shows the chosen
// entry's text and icon beside a framed drop-down mark, and a click opens
// the entries as a list drop-down, a context menu or a grid of large icon
// buttons (DropDownStyle).
//
// The choice is an index (Selected, -1 for none). A choice from the list or
// the grid sets Selected (SelectedChanged when it changed) and then raises
// DropDownSelected, also when the same entry was chosen again; a choice from
// the menu sets Selected only. Handlers may delete the combo box from any
// of its events.
class FlatComboBox : public FlatButton {
    Q_OBJECT
    Q_PROPERTY(QStringList ItemArray READ ItemArray WRITE SetItemArray)
    Q_CLASSINFO("ItemArray", "6.アイテム")
    Q_PROPERTY(QStringList ItemImageKeyArray READ ItemImageKeyArray WRITE SetItemImageKeyArray)
    Q_CLASSINFO("ItemImageKeyArray", "6.アイテム")
    Q_PROPERTY(int Selected READ Selected WRITE SetSelected NOTIFY SelectedChanged)
    Q_CLASSINFO("Selected", "6.アイテム")
    Q_PROPERTY(DropDownStyleFlags DropDownStyle READ DropDownStyle WRITE SetDropDownStyle)
    Q_CLASSINFO("DropDownStyle", "2.スタイル")
    Q_PROPERTY(bool ShowCheckMarginFlag READ ShowCheckMarginFlag WRITE SetShowCheckMarginFlag)
    Q_CLASSINFO("ShowCheckMarginFlag", "2.スタイル")
    Q_PROPERTY(int ButtonBreakCount READ ButtonBreakCount WRITE SetButtonBreakCount)
    Q_CLASSINFO("ButtonBreakCount", "6.アイテム")
    Q_PROPERTY(int ItemWidth READ ItemWidth WRITE SetItemWidth)
    Q_CLASSINFO("ItemWidth", "6.アイテム")
    Q_PROPERTY(QString NoSelectedText READ NoSelectedText WRITE SetNoSelectedText)
    Q_CLASSINFO("NoSelectedText", "6.アイテム")
    Q_PROPERTY(QString NoSelectedImageKey READ NoSelectedImageKey WRITE SetNoSelectedImageKey)
    Q_CLASSINFO("NoSelectedImageKey", "6.アイテム")
    Q_PROPERTY(bool HideSelectedText READ HideSelectedText WRITE SetHideSelectedText)
    Q_CLASSINFO("HideSelectedText", "3.テキスト")
    Q_PROPERTY(QString SelectedItem READ SelectedItem WRITE SetSelectedItem DESIGNABLE false)
    Q_PROPERTY(QString SelectedText READ SelectedText WRITE SetSelectedText DESIGNABLE false)

public:
    enum class DropDownStyleFlags : std::int32_t { ListBox = 0, Menu = 1, Button = 2 };
    Q_ENUM(DropDownStyleFlags)

    using Item = DropDownFormFlatButtonList::Item;
    // The entry text that stands for a separator line in the menu style.
    static const QString Separator;

    explicit FlatComboBox(QWidget* parent = nullptr);
    ~FlatComboBox() override;

    // Copies of the entries and their image keys; writing replaces them.
    QStringList ItemArray() const { return items; }
    void SetItemArray(const QStringList& value);
    QStringList ItemImageKeyArray() const { return itemImageKeys; }
    void SetItemImageKeyArray(const QStringList& value);
    // The live collections (changes repaint at the next paint).
    QStringList& Items() { return items; }
    QStringList& ItemImageKeys() { return itemImageKeys; }

    int Selected() const { return selected; }
    // A different value is stored, repaints and raises SelectedChanged.
    void SetSelected(int value);
    // The chosen entry's text ("" for none); setting it selects the entry with
    // that text (none when there is none), raising SelectedChanged.
    QString SelectedItem() const;
    void SetSelectedItem(const QString& value);
    // Reads as SelectedItem; setting it selects by text without raising
    // SelectedChanged.
    QString SelectedText() const { return SelectedItem(); }
    void SetSelectedText(const QString& value);

    DropDownStyleFlags DropDownStyle() const { return dropDownStyle; }
    // Repaints: the button style may show its button items instead.
    void SetDropDownStyle(DropDownStyleFlags value);
    bool ShowCheckMarginFlag() const { return showCheckMarginFlag; }
    void SetShowCheckMarginFlag(bool value) { showCheckMarginFlag = value; }
    int ButtonBreakCount() const { return buttonBreakCount; }
    void SetButtonBreakCount(int value) { buttonBreakCount = value; }
    int ItemWidth() const { return itemWidth; }
    void SetItemWidth(int value) { itemWidth = value; }
    QString NoSelectedText() const { return noSelectedText; }
    void SetNoSelectedText(const QString& value);
    QString NoSelectedImageKey() const { return noSelectedImageKey; }
    void SetNoSelectedImageKey(const QString& value);
    bool HideSelectedText() const { return hideSelectedText; }
    void SetHideSelectedText(bool value);

    // Button items: entries placed by row and column, used by the button
    // style instead of the items.
    void AddButtonItem(int row, int column, const QString& text, const QString& imageKey);
    void ClearButtonItem();
    const std::optional<QList<Item>>& ButtonItems() const { return buttonItems; }

    // The index of the first entry with that text (the button items' in
    // the button style when there are any); -1 for none.
    int IndexOf(const QString& item) const;

    // Null when HideSelectedText; else the chosen entry's text, or
    // NoSelectedText with nothing chosen.
    QString GetButtonText() const override;
    // The chosen entry's icon (NoSelectedImageKey's with nothing chosen).
    QPixmap GetButtonImage() const override;

    // The drop-down shown now (list or grid form, or the menu), if any.
    QWidget* DropDownWindow() const;

signals:
    void SelectedChanged();
    void DropDownSelected();

protected:
    // The flat button's click handling, then the drop-down by style.
    void OnButtonClick() override;
    virtual void OnSelectedChanged();
    virtual void OnDropDownSelected();

private:
    bool UsesButtonItems() const;
    // The number of entries the choice counts in.
    int EntryCount() const;
    QString ImageKeyOfSelection() const;
    void OpenListBox();
    void OpenMenu();
    void OpenButtons();
    // A choice reported by the list or the grid.
    void DropDownChosen(int index);
    QRect ScreenBounds() const;

    QStringList items;
    QStringList itemImageKeys;
    std::optional<QList<Item>> buttonItems;
    int selected = -1;
    DropDownStyleFlags dropDownStyle = DropDownStyleFlags::ListBox;
    int buttonBreakCount = 0;
    int itemWidth = 60;
    bool showCheckMarginFlag = true;
    QString noSelectedText;
    QString noSelectedImageKey;
    bool hideSelectedText = false;
    QPointer<QWidget> dropDown;
};

} // namespace Orvane::Forms::Controls
