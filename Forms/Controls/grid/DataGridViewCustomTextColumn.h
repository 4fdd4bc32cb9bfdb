#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/grid/DataGridViewColumn.h"
#include "Forms/Controls/grid/DataGridViewCustomTextCell.h"
#include "host/ValueLists.h"

#include <optional>

namespace Orvane::Forms::Controls {

// A column of custom text cells: the defaults of the cells' seven settings,
// the host value list its drop-down buttons open, and the column-wide form of
// the cells' events (each cell's event is passed on here).
class DataGridViewCustomTextColumn : public DataGridViewTextBoxColumn {
    Q_OBJECT
public:
    DataGridViewCustomTextColumn();

    bool ShowDropDownButton() const { return showDropDownButton_; }
    void SetShowDropDownButton(bool value);
    bool ShowImageButton() const { return showImageButton_; }
    void SetShowImageButton(bool value);
    bool ShowTextButton() const { return showTextButton_; }
    void SetShowTextButton(bool value);
    QString ButtonImageKey() const { return buttonImageKey_; }
    void SetButtonImageKey(const QString& value);
    QString ButtonText() const { return buttonText_; }
    void SetButtonText(const QString& value);
    // 0: square buttons. A negative width is refused
    // (ArgumentOutOfRangeException).
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int value);
    QString FormatString() const { return formatString_; }
    void SetFormatString(const QString& value);

    // The host value list the cells show names from and drop down (none by
    // default).
    std::optional<Orvane::Tools::ValueList> ValueList;

    // The cells' events, passed on from each cell (the cell given).
    virtual void OnDropDownButtonClicked(DataGridViewCustomTextCell* cell, const DataGridViewCellEventArgs& e);
    virtual void OnImageButtonClicked(DataGridViewCustomTextCell* cell, const DataGridViewCellEventArgs& e);
    virtual void OnTextButtonClicked(DataGridViewCustomTextCell* cell, const DataGridViewCellEventArgs& e);
    virtual void OnCellContentPainting(DataGridViewCustomTextCell* cell, DataGridViewCellContentPaintingEventArgs& e);
    virtual void OnCellIndividualAttribute(
        DataGridViewCustomTextCell* cell, DataGridViewCellIndividualAttributeEventArgs& e);
    virtual void OnValueListSelecting(DataGridViewCustomTextCell* cell, SelectingIndexEventArgs& e);

signals:
    void DropDownButtonClicked(Orvane::Forms::Controls::DataGridViewCustomTextCell* cell,
        const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void ImageButtonClicked(Orvane::Forms::Controls::DataGridViewCustomTextCell* cell,
        const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void TextButtonClicked(Orvane::Forms::Controls::DataGridViewCustomTextCell* cell,
        const Orvane::Forms::Controls::DataGridViewCellEventArgs& e);
    void CellContentPainting(Orvane::Forms::Controls::DataGridViewCustomTextCell* cell,
        Orvane::Forms::Controls::DataGridViewCellContentPaintingEventArgs& e);
    void CellIndividualAttribute(Orvane::Forms::Controls::DataGridViewCustomTextCell* cell,
        Orvane::Forms::Controls::DataGridViewCellIndividualAttributeEventArgs& e);
    // A value-list choice about to be stored in the cell; Cancel refuses it.
    void ValueListSelecting(
        Orvane::Forms::Controls::DataGridViewCustomTextCell* cell, Orvane::Forms::Controls::SelectingIndexEventArgs& e);

protected:
    // Only a DataGridViewCustomTextCell itself (not another kind) is taken.
    void CheckCellTemplate(DataGridViewCell* cellTemplate) const override;
    DataGridViewColumn* CreateInstance() const override;
    void CopySettingsTo(DataGridViewColumn& clone) const override;

private:
    bool showDropDownButton_ = false;
    bool showImageButton_ = false;
    bool showTextButton_ = false;
    QString buttonImageKey_;
    QString buttonText_;
    int buttonWidth_ = 0;
    QString formatString_;
};

} // namespace Orvane::Forms::Controls
