#pragma once

#include "Forms/Controls/grid/DataGridViewCell.h"
#include "Forms/Controls/grid/DataGridViewTypes.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace Orvane::Forms::Controls {

class PlatformDataGridView;

// A column of the grid: header, width, visibility, read-only flag, sort
// mode, fill share, bound property and the cell template that gives every
// cell of the column its kind.
class DataGridViewColumn : public QObject {
    Q_OBJECT
public:
    // Takes the template (none: cells of the column have no kind yet).
    explicit DataGridViewColumn(DataGridViewCell* cellTemplate = nullptr);
    ~DataGridViewColumn() override;

    PlatformDataGridView* DataGridView() const { return grid_; }
    // The position in the grid's columns, -1 outside a grid.
    int Index() const;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    QString HeaderText() const { return headerText_; }
    void SetHeaderText(const QString& text);
    int Width() const { return width_; }
    // A width below the minimum becomes the minimum. In a filling column
    // the fill weights change so that the column takes that width.
    void SetWidth(int value);
    int MinimumWidth() const { return minimumWidth_; }
    void SetMinimumWidth(int value);
    int DividerWidth() const { return dividerWidth_; }
    void SetDividerWidth(int value) { dividerWidth_ = std::max(value, 0); }
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool Resizable() const { return resizable_; }
    void SetResizable(bool value);
    DataGridViewColumnSortMode SortMode() const { return sortMode_; }
    void SetSortMode(DataGridViewColumnSortMode value) { sortMode_ = value; }
    DataGridViewAutoSizeColumnMode AutoSizeMode() const { return autoSizeMode_; }
    void SetAutoSizeMode(DataGridViewAutoSizeColumnMode value);
    // Fill is the column's own mode or, when not set, the grid's.
    bool IsFill() const;
    float FillWeight() const { return fillWeight_; }
    void SetFillWeight(float value);
    QString DataPropertyName() const { return dataPropertyName_; }
    void SetDataPropertyName(const QString& name) { dataPropertyName_ = name; }
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant& tag) { tag_ = tag; }

    const DataGridViewCellStyle& DefaultCellStyle() const { return defaultCellStyle_; }
    void SetDefaultCellStyle(const DataGridViewCellStyle& style);
    // The header cell's own style (alignment, colours).
    const DataGridViewCellStyle& HeaderCellStyle() const { return headerCellStyle_; }
    void SetHeaderCellStyle(const DataGridViewCellStyle& style);

    DataGridViewCell* CellTemplate() const { return cellTemplate_.get(); }
    // Takes the template; a kind this column does not hold is refused
    // (InvalidCastException) and the old template kept.
    void SetCellTemplate(DataGridViewCell* cellTemplate);

    // A new column of the same kind with the same settings (outside any grid).
    DataGridViewColumn* Clone() const;

protected:
    // Refuses a template this column does not hold (throws).
    virtual void CheckCellTemplate(DataGridViewCell* cellTemplate) const;
    virtual DataGridViewColumn* CreateInstance() const;
    virtual void CopySettingsTo(DataGridViewColumn& clone) const;
    // Repaints the column's cells.
    void InvalidateColumn() const;

private:
    friend class PlatformDataGridView;
    friend class DataGridViewCell;
    void AttachTemplate();

    PlatformDataGridView* grid_ = nullptr;
    QString headerText_;
    int width_ = 100;
    int minimumWidth_ = 5;
    int dividerWidth_ = 0;
    bool visible_ = true;
    bool readOnly_ = false;
    bool resizable_ = true;
    DataGridViewColumnSortMode sortMode_ = DataGridViewColumnSortMode::NotSortable;
    DataGridViewAutoSizeColumnMode autoSizeMode_ = DataGridViewAutoSizeColumnMode::NotSet;
    float fillWeight_ = 100.0f;
    QString dataPropertyName_;
    QVariant tag_;
    DataGridViewCellStyle defaultCellStyle_;
    DataGridViewCellStyle headerCellStyle_;
    std::unique_ptr<DataGridViewCell> cellTemplate_;
};

// A column of text cells (sortable by clicking its header).
class DataGridViewTextBoxColumn : public DataGridViewColumn {
    Q_OBJECT
public:
    DataGridViewTextBoxColumn();

protected:
    DataGridViewTextBoxColumn(DataGridViewCell* cellTemplate);
    void CheckCellTemplate(DataGridViewCell* cellTemplate) const override;
    DataGridViewColumn* CreateInstance() const override;
};

// A column of check boxes.
class DataGridViewCheckBoxColumn : public DataGridViewColumn {
    Q_OBJECT
public:
    DataGridViewCheckBoxColumn();
    // Set on the template (and so on every shared cell).
    QVariant TrueValue() const;
    void SetTrueValue(const QVariant& v);
    QVariant FalseValue() const;
    void SetFalseValue(const QVariant& v);

protected:
    void CheckCellTemplate(DataGridViewCell* cellTemplate) const override;
    DataGridViewColumn* CreateInstance() const override;
};

// A column of item choices.
class DataGridViewComboBoxColumn : public DataGridViewColumn {
    Q_OBJECT
public:
    DataGridViewComboBoxColumn();
    QStringList Items() const;
    void SetItems(const QStringList& items);

protected:
    void CheckCellTemplate(DataGridViewCell* cellTemplate) const override;
    DataGridViewColumn* CreateInstance() const override;
};

} // namespace Orvane::Forms::Controls
