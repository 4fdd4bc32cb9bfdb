#pragma once

#include "Forms/Controls/valuebox/MarkNameComboBox.h"

namespace Orvane::Forms::Controls {

// Edge marks ("None", "Arrow", ...). With MarkVisible each row is labelled
// from the host's "EdgeMark" value list (no rows without that list).
class EdgeMarkComboBox : public MarkNameComboBox {
    Q_OBJECT
    Q_PROPERTY(QString SelectedEdgeMarkName READ SelectedEdgeMarkName WRITE SetSelectedEdgeMarkName)
    Q_PROPERTY(bool MarkVisible READ MarkVisible WRITE SetMarkVisible)
    Q_CLASSINFO("BoxOnly", "2.スタイル")

public:
    static const QStringList& Names();

    explicit EdgeMarkComboBox(QWidget* parent = nullptr);
    QString SelectedEdgeMarkName() const { return SelectedName(); }
    void SetSelectedEdgeMarkName(const QString& value) { SelectName(value); }
    bool MarkVisible() const { return markVisible; }
    void SetMarkVisible(bool value)
    {
        markVisible = value;
        update();
    }
    QString AccessibleDefaultName() const override { return QStringLiteral("Edge mark"); }

protected:
    void DrawMark(DrawItemEventArgs& e, const QString& name) override;

private:
    bool markVisible = false;
};

} // namespace Orvane::Forms::Controls
