#pragma once

#include "Forms/Controls/lists/ListBox.h"

#include <QMetaType>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Orvane::Forms::Controls {

// One row of a CheckedListBox. Its text is the text form of Value.
struct CheckedListBoxItem {
    CheckedListBoxItem() = default;
    explicit CheckedListBoxItem(const QVariant& value) : Value(value) { }
    CheckedListBoxItem(const QVariant& value, Qt::CheckState state) : Value(value), CheckState(state) { }
    CheckedListBoxItem(const QVariant& value, Qt::CheckState state, bool disabled)
        : Value(value), CheckState(state), Disabled(disabled)
    {
    }

    QVariant Value;
    QVariant Tag;
    Qt::CheckState CheckState = Qt::Unchecked;
    bool Disabled = false;
    bool Selected = false; // the row's mark in multi-select mode

    QString Text() const { return ListItemText(Value); }
    bool operator==(const CheckedListBoxItem& o) const
    {
        return Value == o.Value && Tag == o.Tag && CheckState == o.CheckState && Disabled == o.Disabled
            && Selected == o.Selected;
    }
};

// A list box whose rows are CheckedListBoxItem records drawn with a check
// box. The platform selection is not used: in multi-select mode the rows'
// own marks take its place, and a click on a marked row's check box sets
// every marked row.
class CheckedListBox : public ListBox {
    Q_OBJECT
    Q_PROPERTY(bool MultiSelectMode READ MultiSelectMode WRITE SetMultiSelectMode)
    Q_CLASSINFO("MultiSelectMode", "2.スタイル")
    Q_CLASSINFO("CheckAllButton", "5.チェック")
    Q_CLASSINFO("UncheckAllButton", "5.チェック")

public:
    explicit CheckedListBox(QWidget* parent = nullptr);
    ~CheckedListBox() override;

    bool MultiSelectMode() const { return multiSelectMode; }
    void SetMultiSelectMode(bool value);
    FlatButton* CheckAllButton() const { return checkAllButton; }
    void SetCheckAllButton(FlatButton* button);
    FlatButton* UncheckAllButton() const { return uncheckAllButton; }
    void SetUncheckAllButton(FlatButton* button);

    // The record of a row; none outside the rows or for a row that is no record.
    std::optional<CheckedListBoxItem> Item(int index) const;
    void SetItem(int index, const CheckedListBoxItem& item);
    QVariant ItemValue(int index) const;
    void SetItemValue(int index, const QVariant& value);
    QVariant ItemTag(int index) const;
    void SetItemTag(int index, const QVariant& value);
    Qt::CheckState ItemCheckState(int index) const;
    void SetItemCheckState(int index, Qt::CheckState state);
    // Indeterminate counts as checked.
    bool ItemChecked(int index) const;
    void SetItemChecked(int index, bool checked);
    bool ItemDisabled(int index) const;
    void SetItemDisabled(int index, bool disabled);
    bool ItemSelected(int index) const;
    QString ItemText(int index) const;

    int Add(const QVariant& value);
    int Add(const QVariant& value, Qt::CheckState state);
    int Add(const QVariant& value, Qt::CheckState state, bool disable);

    void SetChecked(const QString& itemText, bool checked);
    void SetChecked(const QStringList& itemTextList, bool checked);
    // Every character of `separator` separates on its own.
    void SetChecked(const QString& itemsText, const QString& separator, bool checked);
    void SetAllChecked(bool checked);
    QString GetCheckedItemsText(const QString& separator) const;
    QStringList GetCheckedItemList() const;

    int HotIndex() const { return hotIndex; }
    // The check area of a row (client coordinates).
    QRect CheckBounds(int index) const;

signals:
    void CheckBoxClick();

protected:
    virtual void OnCheckBoxClick();
    void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    bool Modify(int index, const std::function<void(CheckedListBoxItem&)>& change);
    void MarkRows(int row);

    bool multiSelectMode = false;
    int hotIndex = -1;
    int mouseDownIndex = -1;
    int beforeSelectIndex = -1;
    QPointer<FlatButton> checkAllButton;
    QPointer<FlatButton> uncheckAllButton;
    QMetaObject::Connection checkAllConnection;
    QMetaObject::Connection uncheckAllConnection;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::CheckedListBoxItem)
