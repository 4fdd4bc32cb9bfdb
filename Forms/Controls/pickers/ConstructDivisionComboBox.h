#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/ConstructDivisionSetting.h"

#include <cstdint>
#include <optional>

namespace Orvane::Tools {
class PatternsEx;
}

namespace Orvane::Forms::Controls {

// A list combo box of the host's construction divisions, each drawn with its
// line pattern (a double line where the division says so). The items are
// the division records; changes are reported by SelectedIndexChanged.
// Without both the pattern table and a setting the box draws nothing in its
// frame, reads SelectedID 0 and ignores writes.
class ConstructDivisionComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
public:
    explicit ConstructDivisionComboBox(QWidget* parent = nullptr);
    ~ConstructDivisionComboBox() override;

    QSize sizeHint() const override;

    // The host's pattern table; it must outlive the box. Setting it refills
    // the items.
    const Tools::PatternsEx* Patterns() const { return patterns; }
    void SetPatterns(const Tools::PatternsEx* value);
    const std::optional<Tools::ConstructDivisionSetting>& ConstructDivisionSetting() const { return setting; }
    void SetConstructDivisionSetting(const std::optional<Tools::ConstructDivisionSetting>& value);
    std::uint32_t SelectedID() const;
    // Selects the first division with that ID, else the first division.
    void SetSelectedID(std::uint32_t value);
    // Stored only: each division's own flag decides its drawing.
    bool LinesFlag() const { return linesFlag; }
    void SetLinesFlag(bool value) { linesFlag = value; }

    // The selected division's name; empty for none.
    QString SelectedName() const;
    // The division at an item index; none outside the items.
    std::optional<Tools::ConstructDivisionInfo> Info(int index) const;

    // What assistive technology reads: the box as a combo box with the division it shows.
    QString AccessibleDefaultName() const override { return QStringLiteral("Construction division"); }
    QString AccessibleValue() const override { return SelectedName(); }

protected:
    void OnMeasureItem(MeasureItemEventArgs& e) override;
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    void Refill();
    bool HasTables() const { return patterns && setting; }

    const Tools::PatternsEx* patterns = nullptr;
    std::optional<Tools::ConstructDivisionSetting> setting;
    bool linesFlag = false;
};

} // namespace Orvane::Forms::Controls
