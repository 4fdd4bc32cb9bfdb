#pragma once

#include "Forms/Controls/textformat/TextFormatSettingButton.h"

namespace Orvane::Forms::Controls {

class EdgeMarkComboBox;

// The text format panel of a dimension line: the font, size and ratio rows
// of TextFormatSettingButton and a third row with the arrow (edge mark) and
// a split button that opens the detail dialog on its dimension page or
// lists the host's named dimension styles. The arrow row may be hidden.
class MeasureStyleSettingButton : public TextFormatSettingButton {
    Q_OBJECT
    Q_PROPERTY(bool EnableMeasureArrow READ EnableMeasureArrow WRITE SetEnableMeasureArrow)
    Q_CLASSINFO("EnableMeasureArrow", "MeasureStyleSettingButton")
    Q_PROPERTY(bool VisibleBasePosition READ VisibleBasePosition WRITE SetVisibleBasePosition)
    Q_CLASSINFO("VisibleBasePosition", "MeasureStyleSettingButton")
    Q_PROPERTY(bool VisiblenNoZeroInDecimalPart READ VisiblenNoZeroInDecimalPart WRITE SetVisiblenNoZeroInDecimalPart)
    Q_CLASSINFO("VisiblenNoZeroInDecimalPart", "MeasureStyleSettingButton")
    Q_PROPERTY(bool VisibleCommaSeparated READ VisibleCommaSeparated WRITE SetVisibleCommaSeparated)
    Q_CLASSINFO("VisibleCommaSeparated", "MeasureStyleSettingButton")
    Q_PROPERTY(bool WHNotation READ WHNotation WRITE SetWHNotation)
    Q_CLASSINFO("WHNotation", "MeasureStyleSettingButton")
    Q_PROPERTY(bool IsWordwrapWH READ IsWordwrapWH WRITE SetIsWordwrapWH)
    Q_CLASSINFO("IsWordwrapWH", "MeasureStyleSettingButton")
    Q_PROPERTY(double LineVacancyWH READ LineVacancyWH WRITE SetLineVacancyWH)
    Q_CLASSINFO("LineVacancyWH", "MeasureStyleSettingButton")

public:
    explicit MeasureStyleSettingButton(QWidget* parent = nullptr);
    ~MeasureStyleSettingButton() override;

    // Shows the arrow row; a change grows or shrinks the panel by the row.
    bool EnableMeasureArrow() const { return enableMeasureArrow; }
    void SetEnableMeasureArrow(bool value);

    const Orvane::Tools::MeasureStyleSetting& MeasureStyle() const { return measureStyle; }
    // Takes a copy, shows its first arrow, then raises MeasureStyleChanged; a
    // missing value changes nothing.
    void SetMeasureStyle(const std::optional<Orvane::Tools::MeasureStyleSetting>& value);
    const Orvane::Tools::MeasureStyleSettings& MeasureStyles() const { return measureStyles; }
    void SetMeasureStyles(const Orvane::Tools::MeasureStyleSettings& value) { measureStyles.Copy(value); }

    // What the dialog's dimension page shows.
    bool VisibleBasePosition() const { return visibleBasePosition; }
    void SetVisibleBasePosition(bool value) { visibleBasePosition = value; }
    bool VisiblenNoZeroInDecimalPart() const { return visibleNoZero; }
    void SetVisiblenNoZeroInDecimalPart(bool value) { visibleNoZero = value; }
    bool VisibleCommaSeparated() const { return visibleComma; }
    void SetVisibleCommaSeparated(bool value) { visibleComma = value; }
    // The dialog gets the W×H notation page.
    bool WHNotation() const { return whNotation; }
    void SetWHNotation(bool value) { whNotation = value; }
    bool IsWordwrapWH() const { return wordwrapWH; }
    void SetIsWordwrapWH(bool value) { wordwrapWH = value; }
    double LineVacancyWH() const { return lineVacancyWH; }
    void SetLineVacancyWH(double value) { lineVacancyWH = value; }
    Orvane::Tools::MeasureStyleSetting::Alignment BasePositionWH() const { return basePositionWH; }
    void SetBasePositionWH(Orvane::Tools::MeasureStyleSetting::Alignment value) { basePositionWH = value; }

    EdgeMarkComboBox* ArrowComboBox() const { return comboBoxArrow; }
    SplitFlatButton* MeasureDetailButton() const { return buttonMeasureDetail; }

    QSize sizeHint() const override;

signals:
    void MeasureStyleChanged();

protected:
    // A third of the height while the arrow row shows, else half.
    int LineHeight() const override;
    TextFormatSettingDetailDialog* CreateTextFormatSettingDetailDialog() override;
    void OnTextFormatSettingDetailDialogOK(TextFormatSettingDetailDialog& dialog) override;
    void LayoutChildren() override;

private:
    void OnMeasureDetailClick();
    void ShowStyles();

    Orvane::Tools::MeasureStyleSettings measureStyles;
    Orvane::Tools::MeasureStyleSetting measureStyle;
    bool enableMeasureArrow = true;
    bool visibleBasePosition = true;
    bool visibleNoZero = true;
    bool visibleComma = true;
    bool whNotation = false;
    bool wordwrapWH = false;
    double lineVacancyWH = 0.0;
    Orvane::Tools::MeasureStyleSetting::Alignment basePositionWH
        = Orvane::Tools::MeasureStyleSetting::Alignment::Bottom;
    QLabel* labelArrow = nullptr;
    EdgeMarkComboBox* comboBoxArrow = nullptr;
    SplitFlatButton* buttonMeasureDetail = nullptr;
};

} // namespace Orvane::Forms::Controls
