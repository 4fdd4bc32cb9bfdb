#pragma once

#include "Forms/Controls/buttons/FlatButton.h"

namespace Orvane::Forms::Controls {

// A radio button in flat-button form: always a themed button, its caption
// centred, checked by a click. The radio buttons that share a parent form a
// group: checking one unchecks the others among the parent's direct
// children, so groups on different panels never affect each other.
//
// CheckedChanged replaces the flat button's CheckedChange, which this
// control never raises. A click on a checked button keeps it checked (and
// still raises ButtonClick).
class FlatRadioButton : public FlatButton {
    Q_OBJECT
    Q_PROPERTY(QString Text READ ButtonText WRITE SetButtonText)
    Q_CLASSINFO("Text", "3.テキスト")
    Q_PROPERTY(bool TextAlignmentedLeft READ TextAlignmentedLeft WRITE SetTextAlignmentedLeft)
    Q_CLASSINFO("TextAlignmentedLeft", "3.テキスト")
    Q_PROPERTY(bool UseVisualStyleBackColor READ UseVisualStyleBackColor WRITE SetUseVisualStyleBackColor)
    Q_CLASSINFO("UseVisualStyleBackColor", "9.その他")

public:
    explicit FlatRadioButton(QWidget* parent = nullptr);
    ~FlatRadioButton() override;

    QString Text() const { return ButtonText(); }
    void SetText(const QString& value) { SetButtonText(value); }
    // True exactly when the caption is aligned Near (left); false centres it.
    bool TextAlignmentedLeft() const;
    void SetTextAlignmentedLeft(bool value);
    // Always false; kept so a form layout written for a plain radio button
    // still loads.
    bool UseVisualStyleBackColor() const { return false; }
    void SetUseVisualStyleBackColor(bool) { }

signals:
    void CheckedChanged();

protected:
    void OnButtonClick() override;
    // Unchecks the other radio buttons of the parent, then raises
    // CheckedChanged.
    void OnCheckedChange() override;
};

} // namespace Orvane::Forms::Controls
