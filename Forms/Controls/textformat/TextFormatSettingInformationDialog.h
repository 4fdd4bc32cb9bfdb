#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace Orvane::Forms::Controls {

// The question asked when a text of 50 mm or more is chosen: whether the
// standard scale should become 1/1 so the text is drawn at its real size.
// The result is Yes (QDialog::Accepted, the "はい" button, also Enter) or No
// (QDialog::Rejected, "いいえ", also Escape). IsNext is the box that stops
// the question for good; the caller stores it.
class TextFormatSettingInformationDialog : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool IsNext READ IsNext WRITE SetIsNext)
public:
    explicit TextFormatSettingInformationDialog(QWidget* owner = nullptr);
    ~TextFormatSettingInformationDialog() override;

    // The "次回から表示しない" box.
    bool IsNext() const;
    void SetIsNext(bool value);

    QPushButton* YesButton() const { return yesButton; }
    QPushButton* NoButton() const { return noButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* nextBox = nullptr;
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;
};

} // namespace Orvane::Forms::Controls
