/*
 * A picker whose choice is read and set by name: SelectedEndOfUseTypeName forwards to the base's
 * SelectedName and SelectName, while this class adds the list of names, the accessible name and
 * the painting of a mark.
 */
#pragma once

#include "Forms/Controls/valuebox/MarkNameComboBox.h"

namespace Orvane::Forms::Controls {

// End-of-use marks ("Circle", "Rect", ... "None"); keeps its title column.
class EndOfUseComboBox : public MarkNameComboBox {
    Q_OBJECT
    Q_PROPERTY(QString SelectedEndOfUseTypeName READ SelectedEndOfUseTypeName WRITE SetSelectedEndOfUseTypeName)

public:
    static const QStringList& Names();

    explicit EndOfUseComboBox(QWidget* parent = nullptr);
    QString SelectedEndOfUseTypeName() const { return SelectedName(); }
    void SetSelectedEndOfUseTypeName(const QString& value) { SelectName(value); }
    QString AccessibleDefaultName() const override { return QStringLiteral("End-of-use mark"); }

protected:
    void DrawMark(DrawItemEventArgs& e, const QString& name) override;
};

} // namespace Orvane::Forms::Controls
