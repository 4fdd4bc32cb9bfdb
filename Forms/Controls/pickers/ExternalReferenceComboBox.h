#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DocumentObjects.h"

#include <cstdint>

namespace Orvane::Forms::Controls {

// A list combo box that picks one attached drawing (external reference) by
// its identifier, or with ShowAllExternal the entry "List" standing for all
// of them. The value box's Value, SelectedIndex and Items are not used; the
// box raises SelectedChanged alone (none of the value box's drop-down or
// value events).
//
// Selection rule: an identifier that is not listed falls back to the
// whole-list entry (when shown) or to the first reference; without
// references to the whole-list entry or to none (0).
class ExternalReferenceComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(bool ShowAllExternal READ ShowAllExternal WRITE SetShowAllExternal)
    Q_CLASSINFO("ShowAllExternal", "2.スタイル")

public:
    static constexpr std::uint32_t AllExternalID = 0x80000000u;

    struct ExternalReferenceItem {
        std::uint32_t ExternalID = 0;
        QString GroupName; // never empty
        QString Name;
    };

    explicit ExternalReferenceComboBox(QWidget* parent = nullptr);
    ~ExternalReferenceComboBox() override;

    // Stored only: no repaint, no re-selection.
    bool ShowAllExternal() const { return showAllExternal; }
    void SetShowAllExternal(bool value) { showAllExternal = value; }
    std::uint32_t SelectedExternalID() const { return selectedExternalID; }
    void SetSelectedExternalID(std::uint32_t value);
    bool SelectedAllExternal() const { return selectedExternalID == AllExternalID; }
    void SetSelectedAllExternal(bool value) { SetSelectedExternalID(value ? AllExternalID : 0); }

    // Appends the setting's references (only the enabled ones with
    // enableOnly); the selection is not re-checked.
    void SetItems(const Tools::ExternalReferenceSetting& setting, bool enableOnly = true);
    void AddItem(std::uint32_t id, const QString& groupName, const QString& name);
    void AddItem(const Tools::ExternalReferenceSetting::Item& item);
    // Empties the list and the selection without an event or repaint.
    void ClearItems();
    const QList<ExternalReferenceItem>& ExternalReferenceItems() const { return externalReferenceItems; }

    // The text the box shows for the selection: "List", or the name with its
    // group in parentheses.
    QString DisplayText() const;

    // What assistive technology reads: the box as a combo box with the text it shows.
    QString AccessibleDefaultName() const override { return QStringLiteral("External reference"); }
    QString AccessibleValue() const override { return DisplayText(); }

signals:
    void SelectedChanged();

protected:
    void OnDropDown() override;
    void OnNextItem() override;
    void OnPrevItem() override;
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    void StoreSelection(std::uint32_t id);
    int IndexOfID(std::uint32_t id) const;

    QList<ExternalReferenceItem> externalReferenceItems;
    bool showAllExternal = false;
    std::uint32_t selectedExternalID = 0;
};

} // namespace Orvane::Forms::Controls
