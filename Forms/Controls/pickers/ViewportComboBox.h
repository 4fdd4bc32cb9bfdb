#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/DocumentObjects.h"

#include <cstdint>
#include <optional>

namespace Orvane::Forms::Controls {

// A list combo box that picks a layout (LayoutMode) or a viewport of a
// layout by its identifier. The value box's Value, SelectedIndex and Items
// are not used; the box raises SelectedChanged alone.
//
// Every write of SelectedID (also of the current value) repaints and raises
// SelectedChanged; an identifier that is not listed selects the first layout,
// or in viewport mode the last viewport of the first layout that has any.
// Without layouts writes are ignored and the box opens nothing.
class ViewportComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(bool LayoutMode READ LayoutMode WRITE SetLayoutMode)
    Q_CLASSINFO("LayoutMode", "2.スタイル")

public:
    using Layout = Tools::DocumentInformation::Layout;

    explicit ViewportComboBox(QWidget* parent = nullptr);
    ~ViewportComboBox() override;

    // Stored only.
    bool LayoutMode() const { return layoutMode; }
    void SetLayoutMode(bool value) { layoutMode = value; }
    std::uint32_t SelectedID() const { return selectedID; }
    void SetSelectedID(std::uint32_t value);
    // Stores the layouts (none: no layouts); no re-selection, no repaint.
    void SetItems(const std::optional<QList<Layout>>& layouts);
    const std::optional<QList<Layout>>& Layouts() const { return layouts; }

    // The name (layout mode) or title of the selected entry; empty for none.
    QString DisplayText() const;

    // What assistive technology reads: the box as a combo box with the text it shows.
    QString AccessibleDefaultName() const override
    {
        return layoutMode ? QStringLiteral("Layout") : QStringLiteral("Viewport");
    }
    QString AccessibleValue() const override { return DisplayText(); }

signals:
    void SelectedChanged();

protected:
    void OnDropDown() override;
    void OnNextItem() override;
    void OnPrevItem() override;
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    // The identifiers in tree order.
    QList<std::uint32_t> StepOrder() const;
    void StoreSelection(std::uint32_t id);
    bool HasLayouts() const { return layouts && !layouts->isEmpty(); }

    bool layoutMode = false;
    std::optional<QList<Layout>> layouts;
    std::uint32_t selectedID = 0;
};

} // namespace Orvane::Forms::Controls
