#pragma once

#include "Forms/Controls/valuebox/IAccessibleValue.h"
#include "Forms/Controls/valuebox/ValueBox.h"

#include <QStringList>

namespace Orvane::Forms::Controls {

// The common part of the mark pickers: a fixed list of mark names, the
// selected name as Value (so the names are what the host stores), and
// `Reverse` to flip the mark. A name not in the list selects nothing.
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

// Omission marks ("Arrow", "Triangle", ... "Nothing").
class OmitMarkComboBox : public MarkNameComboBox {
    Q_OBJECT
    Q_PROPERTY(QString SelectedOmitMarkName READ SelectedOmitMarkName WRITE SetSelectedOmitMarkName)
    Q_CLASSINFO("BoxOnly", "2.スタイル")

public:
    static const QStringList& Names();

    explicit OmitMarkComboBox(QWidget* parent = nullptr);
    QString SelectedOmitMarkName() const { return SelectedName(); }
    void SetSelectedOmitMarkName(const QString& value) { SelectName(value); }
    QString AccessibleDefaultName() const override { return QStringLiteral("Omission mark"); }

protected:
    void DrawMark(DrawItemEventArgs& e, const QString& name) override;
};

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
