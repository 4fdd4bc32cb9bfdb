/*
 * Gives the mark-name picker its list of omission marks and publishes the base's protected name
 * selection as a Qt property.
 */
#pragma once

#include "Forms/Controls/valuebox/MarkNameComboBox.h"

namespace Orvane::Forms::Controls {

// Omission marks ("Arrow", "Triangle", ... "Nothing").
class OmitMarkComboBox : public MarkNameComboBox {
    Q_OBJECT
    Q_PROPERTY(QString SelectedOmitMarkName READ SelectedOmitMarkName WRITE SetSelectedOmitMarkName)
    Q_CLASSINFO("BoxOnly", "2.スタイル")

public:
    // Static because the constructor passes the list to its base class, before this object's own
    // part is built.
    static const QStringList& Names();

    explicit OmitMarkComboBox(QWidget* parent = nullptr);
    QString SelectedOmitMarkName() const { return SelectedName(); }
    void SetSelectedOmitMarkName(const QString& value) { SelectName(value); }
    QString AccessibleDefaultName() const override { return QStringLiteral("Omission mark"); }

protected:
    void DrawMark(DrawItemEventArgs& e, const QString& name) override;
};

} // namespace Orvane::Forms::Controls
