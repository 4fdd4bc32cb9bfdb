#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QStringList>

namespace Orvane::Forms::Controls {

// The font picker: the installed font families, each drawn in itself. A
// name that is not installed falls back to "Calibri", then "Microsoft Sans
// Serif", then the first family.
class FontComboBox : public ValueBox, public IAccessibleValue {
    Q_OBJECT
    Q_PROPERTY(QString FamilyName READ FamilyName WRITE SetFamilyName)
    Q_CLASSINFO("BoxOnly", "2.スタイル")

public:
    explicit FontComboBox(QWidget* parent = nullptr);
    // With an explicit list of families instead of the installed ones.
    FontComboBox(const QStringList& families, QWidget* parent = nullptr);
    ~FontComboBox() override;

    QString FamilyName() const;
    void SetFamilyName(const QString& value);
    bool ContainsFamilyName(const QString& name) const;

    QString AccessibleDefaultName() const override;
    QString AccessibleValue() const override { return FamilyName(); }

protected:
    void OnDrawItem(DrawItemEventArgs& e) override;
    void OnMeasureItem(MeasureItemEventArgs& e) override;

private:
    int indexOfFamily(const QString& name) const;
};

} // namespace Orvane::Forms::Controls
