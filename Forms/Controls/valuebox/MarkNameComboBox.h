#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QStringList>

namespace Orvane::Forms::Controls {

// The common part of the mark pickers (EdgeMarkComboBox, OmitMarkComboBox,
// EndOfUseComboBox): a fixed list of mark names, the selected name as Value
// (so the names are what the host stores), and `Reverse` to flip the mark.
// A name not in the list selects nothing.
class MarkNameComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(bool Reverse READ Reverse WRITE SetReverse)

public:
    bool Reverse() const { return reverse; }
    void SetReverse(bool value)
    {
        reverse = value;
        update();
    }

    QString AccessibleValue() const override { return SelectedName(); }

protected:
    MarkNameComboBox(const QStringList& names, bool boxOnly, QWidget* parent);

    QString SelectedName() const;
    void SelectName(const QString& name);
    void OnMeasureItem(MeasureItemEventArgs& e) override;
    // The mark row i; the box's focus cue follows.
    virtual void DrawMark(DrawItemEventArgs& e, const QString& name) = 0;
    void OnDrawItem(DrawItemEventArgs& e) override;

private:
    bool reverse = false;
};

} // namespace Orvane::Forms::Controls
