#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/ValueChangedEventHandler.h"

class QRadioButton;

namespace Orvane::Forms::Controls {

class ImageComboBox;
class TextBoxWithUnit;

// A purpose mark as a code text ("Code:" + text) or as a line-type image of
// the host's list "PurposeMarkImage" ("CodePartsPath:" + the image's name).
//
// Which of the two is reported: the checked choice ("文字" the text,
// "線種" the image); with neither checked, the text when one was typed,
// else the image when one is chosen, else nothing. SetCellData checks the
// choice that matches the value it is given. Enter and a dismissal close the
// form and report once to the handler; Escape reports nothing.
class DropDownFormPurposeMark : public DropDownForm {
    Q_OBJECT
public:
    static const QString CodePrefix;
    static const QString PartsPathPrefix;

    explicit DropDownFormPurposeMark(QWidget* owner = nullptr);
    ~DropDownFormPurposeMark() override;

    void SetCellData(const QRect& cellBounds, const QString& value, const ValueChangedEventHandler& eventHandler);
    // The value the form reports now (empty for none).
    QString ResultValue() const;

    QRadioButton* TextButton() const { return radioButton1; }
    QRadioButton* ImageButton() const { return radioButton2; }
    TextBoxWithUnit* TextBox() const { return textBoxWithUnit1; }
    ImageComboBox* ImageBox() const { return imageComboBox1; }

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyChoice();

    QRadioButton* radioButton1;
    QRadioButton* radioButton2;
    TextBoxWithUnit* textBoxWithUnit1;
    ImageComboBox* imageComboBox1;
    bool escape = false;
    ValueChangedEventHandler eventHandler;
};

} // namespace Orvane::Forms::Controls
