#pragma once

#include <QFrame>

namespace Orvane::Forms::Controls {

class FlatComboBox;
class ValueBox;

// A length entered as a radius or as a diameter. The box always shows the
// value in the current mode: switching the mode (by the user or through
// IsDiameter) doubles or halves the shown value so the length stays the same.
//
// The events are the inner controls': TextChanged is the value box's
// ValueChanged, Leave the focus leaving it, SelectedChanged the mode
// selector's (raised after the conversion).
class RadiusTextBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(bool IsDiameter READ IsDiameter WRITE SetIsDiameter)
    Q_CLASSINFO("IsDiameter", "RadiusTextBox")
    Q_PROPERTY(double Radius READ Radius WRITE SetRadius)
    Q_CLASSINFO("Radius", "RadiusTextBox")
    Q_PROPERTY(double Diameter READ Diameter WRITE SetDiameter)
    Q_CLASSINFO("Diameter", "RadiusTextBox")
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_CLASSINFO("ReadOnly", "RadiusTextBox")
    Q_PROPERTY(QString FormatString READ FormatString WRITE SetFormatString)
    Q_CLASSINFO("FormatString", "RadiusTextBox")
    Q_PROPERTY(QString HeaderLabel READ HeaderLabel WRITE SetHeaderLabel)
    Q_CLASSINFO("HeaderLabel", "RadiusTextBox")
    Q_PROPERTY(int LabelWidth READ LabelWidth WRITE SetLabelWidth)
    Q_CLASSINFO("LabelWidth", "RadiusTextBox")

public:
    explicit RadiusTextBox(QWidget* parent = nullptr);
    ~RadiusTextBox() override;

    bool IsDiameter() const;
    void SetIsDiameter(bool value);
    // Lengths that are not finite numbers are refused.
    double Radius() const;
    void SetRadius(double value);
    double Diameter() const;
    void SetDiameter(double value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    QString FormatString() const;
    void SetFormatString(const QString& value);
    // A suffix of both entries ("(A)" gives "Radius(A)" and "Diameter(A)").
    QString HeaderLabel() const { return headerLabel; }
    void SetHeaderLabel(const QString& value);
    // The selector's width (logical pixels); the value box takes the rest.
    int LabelWidth() const { return labelWidth; }
    void SetLabelWidth(int value);

    FlatComboBox* ModeSelector() const { return selector; }
    ValueBox* TextBox() const { return textBox; }

    QSize sizeHint() const override;

signals:
    void TextChanged();
    void Leave();
    void SelectedChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void OnModeChanged();

    FlatComboBox* selector = nullptr;
    ValueBox* textBox = nullptr;
    QString headerLabel;
    int labelWidth = 50;
};

} // namespace Orvane::Forms::Controls
