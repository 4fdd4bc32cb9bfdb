#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QStringList>

namespace Orvane::Forms::Controls {

// A list combo box that picks several of its items at once: the checked item
// texts joined by Separator (CheckedItemsText). The box shows them joined by
// DisplaySeparator and opens a checked list; Value and SelectedIndex are not
// used, and DroppedDown and DropDownClosed stay untouched.
class CheckedListComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(QString Separator READ Separator WRITE SetSeparator)
    Q_CLASSINFO("Separator", "4.値")
    Q_PROPERTY(QString DisplaySeparator READ DisplaySeparator WRITE SetDisplaySeparator)
    Q_CLASSINFO("DisplaySeparator", "4.値")

public:
    explicit CheckedListComboBox(QWidget* parent = nullptr);
    ~CheckedListComboBox() override;

    // Null is stored as empty; a change repaints and raises
    // CheckedItemsTextChanged.
    QString CheckedItemsText() const { return checkedItemsText; }
    void SetCheckedItemsText(const QString& value);
    // Every character splits CheckedItemsText on its own; the whole text joins.
    QString Separator() const { return separator; }
    void SetSeparator(const QString& value);
    QString DisplaySeparator() const { return displaySeparator; }
    void SetDisplaySeparator(const QString& value);
    // CheckedItemsText split at every separator character, empty parts dropped.
    QStringList GetCheckedItems() const;
    // What the box shows: CheckedItemsText with DisplaySeparator for Separator.
    QString DisplayText() const;

    // What assistive technology reads: the box as a combo box with the text it shows.
    QString AccessibleDefaultName() const override { return QStringLiteral("Checked list"); }
    QString AccessibleValue() const override { return DisplayText(); }

signals:
    void CheckedItemsTextChanged();

protected:
    void OnDropDown() override;
    void OnNextItem() override { }
    void OnPrevItem() override { }
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    QString separator = QStringLiteral(",");
    QString displaySeparator = QStringLiteral(", ");
    QString checkedItemsText;
};

} // namespace Orvane::Forms::Controls
