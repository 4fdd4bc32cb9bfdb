/*
 * Stores column settings and, once the column is in a grid, passes changes on to it as a column
 * change, a width request or a plain repaint. The column owns one template cell that points back
 * to the column and its grid, so AttachTemplate has to run again when the template or grid_
 * changes. Clone gets an object of the right class from CreateInstance and then copies the
 * settings onto it. The derived columns differ mainly in the template they start with and the
 * kinds of cell they let in.
 */
#include "Forms/Controls/grid/DataGridViewColumn.h"

#include "Forms/Controls/grid/PlatformDataGridView.h"
#include "platform/Exceptions.h"

namespace Orvane::Forms::Controls {

// Takes ownership of the template without calling CheckCellTemplate: a virtual call from here
// would not reach a derived class. Derived constructors must therefore pass a fitting cell
// themselves.
DataGridViewColumn::DataGridViewColumn(DataGridViewCell* cellTemplate) : cellTemplate_(cellTemplate)
{
    AttachTemplate();
}

DataGridViewColumn::~DataGridViewColumn() = default;

int DataGridViewColumn::Index() const
{
    // Looked up on each call, so there is no stored position to update when columns move.
    return grid_ ? grid_->Columns().IndexOf(this) : -1;
}

void DataGridViewColumn::AttachTemplate()
{
    if (!cellTemplate_)
        return;
    cellTemplate_->column_ = this;
    cellTemplate_->grid_ = grid_;
    // Row -1 marks the template as a cell of no row.
    cellTemplate_->rowIndex_ = -1;
}

void DataGridViewColumn::SetHeaderText(const QString& text)
{
    if (text == headerText_)
        return;
    headerText_ = text;
    if (grid_)
        grid_->ColumnChanged(this);
}

void DataGridViewColumn::SetWidth(int value)
{
    value = std::max(value, minimumWidth_);
    if (grid_) {
        // Inside a grid the grid receives the clamped width and width_ is not written here. With a
        // minimum of 5, a request for 3 reaches it as 5.
        grid_->ColumnWidthSet(this, value);
        return;
    }
    width_ = value;
}

void DataGridViewColumn::SetMinimumWidth(int value)
{
    // The minimum itself cannot go below 2. It is stored before SetWidth runs because the clamp
    // there reads it: a column 100 wide that gets a minimum of 120 asks for a width of 120.
    minimumWidth_ = std::max(value, 2);
    if (width_ < minimumWidth_)
        SetWidth(minimumWidth_);
}

void DataGridViewColumn::SetVisible(bool value)
{
    if (value == visible_)
        return;
    visible_ = value;
    if (grid_)
        grid_->ColumnChanged(this);
}

void DataGridViewColumn::SetReadOnly(bool value)
{
    if (value == readOnly_)
        return;
    readOnly_ = value;
    InvalidateColumn();
}

void DataGridViewColumn::SetResizable(bool value)
{
    if (value == resizable_)
        return;
    resizable_ = value;
    if (grid_)
        grid_->ColumnChanged(this);
}

void DataGridViewColumn::SetAutoSizeMode(DataGridViewAutoSizeColumnMode value)
{
    if (value == autoSizeMode_)
        return;
    autoSizeMode_ = value;
    if (grid_)
        grid_->ColumnChanged(this);
}

bool DataGridViewColumn::IsFill() const
{
    // The column's own mode wins in both directions: any set mode other than Fill keeps the column
    // out of filling, even in a grid whose mode is Fill.
    if (autoSizeMode_ != DataGridViewAutoSizeColumnMode::NotSet)
        return autoSizeMode_ == DataGridViewAutoSizeColumnMode::Fill;
    return grid_ && grid_->AutoSizeColumnsMode() == DataGridViewAutoSizeColumnMode::Fill;
}

void DataGridViewColumn::SetFillWeight(float value)
{
    // The negated test also refuses NaN, which a test for value <= 0 would let through.
    if (!(value > 0.0f))
        throw Platform::ArgumentOutOfRangeException("FillWeight", "the fill weight must be greater than 0");
    if (value == fillWeight_)
        return;
    fillWeight_ = value;
    if (grid_)
        grid_->ColumnChanged(this);
}

void DataGridViewColumn::SetDefaultCellStyle(const DataGridViewCellStyle& style)
{
    if (style == defaultCellStyle_)
        return;
    defaultCellStyle_ = style;
    InvalidateColumn();
}

void DataGridViewColumn::SetHeaderCellStyle(const DataGridViewCellStyle& style)
{
    if (style == headerCellStyle_)
        return;
    headerCellStyle_ = style;
    if (grid_)
        grid_->ColumnChanged(this);
}

void DataGridViewColumn::CheckCellTemplate(DataGridViewCell* cellTemplate) const
{
    Q_UNUSED(cellTemplate);
}

void DataGridViewColumn::SetCellTemplate(DataGridViewCell* cellTemplate)
{
    // Owned before the check, so that a refused template is deleted when the check throws, while
    // cellTemplate_ is still untouched. Null passes the checks and leaves the column without a
    // template.
    std::unique_ptr<DataGridViewCell> taken(cellTemplate);
    CheckCellTemplate(cellTemplate);
    cellTemplate_ = std::move(taken);
    AttachTemplate();
    InvalidateColumn();
}

// A derived column must override this, or Clone returns a plain base column for it.
DataGridViewColumn* DataGridViewColumn::CreateInstance() const
{
    return new DataGridViewColumn;
}

DataGridViewColumn* DataGridViewColumn::Clone() const
{
    DataGridViewColumn* c = CreateInstance();
    CopySettingsTo(*c);
    return c;
}

// Writes the fields directly, so neither the setters' clamping nor their grid calls run. A new
// setting has to be added here to survive Clone; grid_ is left out on purpose of staying outside a
// grid.
void DataGridViewColumn::CopySettingsTo(DataGridViewColumn& clone) const
{
    clone.setObjectName(objectName());
    clone.headerText_ = headerText_;
    clone.width_ = width_;
    clone.minimumWidth_ = minimumWidth_;
    clone.dividerWidth_ = dividerWidth_;
    clone.visible_ = visible_;
    clone.readOnly_ = readOnly_;
    clone.resizable_ = resizable_;
    clone.sortMode_ = sortMode_;
    clone.autoSizeMode_ = autoSizeMode_;
    clone.fillWeight_ = fillWeight_;
    clone.dataPropertyName_ = dataPropertyName_;
    clone.tag_ = tag_;
    clone.defaultCellStyle_ = defaultCellStyle_;
    clone.headerCellStyle_ = headerCellStyle_;
    // Replaces the template made by the clone's constructor with a copy of this one. Handing over
    // the same pointer would give one cell two owners.
    clone.cellTemplate_.reset(cellTemplate_ ? cellTemplate_->Clone() : nullptr);
    clone.AttachTemplate();
}

void DataGridViewColumn::InvalidateColumn() const
{
    if (grid_)
        grid_->InvalidateColumn(Index());
}

// --- DataGridViewTextBoxColumn ---

DataGridViewTextBoxColumn::DataGridViewTextBoxColumn() : DataGridViewTextBoxColumn(new DataGridViewTextBoxCell)
{
}

// Lets a derived column bring its own kind of text box cell while keeping the automatic sort mode.
DataGridViewTextBoxColumn::DataGridViewTextBoxColumn(DataGridViewCell* cellTemplate) : DataGridViewColumn(cellTemplate)
{
    SetSortMode(DataGridViewColumnSortMode::Automatic);
}

void DataGridViewTextBoxColumn::CheckCellTemplate(DataGridViewCell* cellTemplate) const
{
    // Cells derived from the text box cell pass as well, since qobject_cast accepts subclasses.
    if (cellTemplate && !qobject_cast<DataGridViewTextBoxCell*>(cellTemplate))
        throw Platform::InvalidCastException("the cell template must be a text box cell");
}

DataGridViewColumn* DataGridViewTextBoxColumn::CreateInstance() const
{
    return new DataGridViewTextBoxColumn;
}

// --- DataGridViewCheckBoxColumn ---

DataGridViewCheckBoxColumn::DataGridViewCheckBoxColumn() : DataGridViewColumn(new DataGridViewCheckBoxCell)
{
    DataGridViewCellStyle s;
    s.SetAlignment(DataGridViewContentAlignment::MiddleCenter);
    // The column has no grid yet, so this stores the style without a repaint.
    SetDefaultCellStyle(s);
}

namespace {
DataGridViewCheckBoxCell* CheckTemplate(const DataGridViewColumn* c)
{
    // Null when the column has no template or one of another kind; the getters then return an
    // invalid QVariant and the setters store nothing.
    return qobject_cast<DataGridViewCheckBoxCell*>(c->CellTemplate());
}
} // namespace

QVariant DataGridViewCheckBoxColumn::TrueValue() const
{
    auto* t = CheckTemplate(this);
    return t ? t->TrueValue() : QVariant();
}
void DataGridViewCheckBoxColumn::SetTrueValue(const QVariant& v)
{
    if (auto* t = CheckTemplate(this))
        t->SetTrueValue(v);
    InvalidateColumn();
}
QVariant DataGridViewCheckBoxColumn::FalseValue() const
{
    auto* t = CheckTemplate(this);
    return t ? t->FalseValue() : QVariant();
}
void DataGridViewCheckBoxColumn::SetFalseValue(const QVariant& v)
{
    if (auto* t = CheckTemplate(this))
        t->SetFalseValue(v);
    InvalidateColumn();
}

void DataGridViewCheckBoxColumn::CheckCellTemplate(DataGridViewCell* cellTemplate) const
{
    if (cellTemplate && !qobject_cast<DataGridViewCheckBoxCell*>(cellTemplate))
        throw Platform::InvalidCastException("the cell template must be a check box cell");
}

DataGridViewColumn* DataGridViewCheckBoxColumn::CreateInstance() const
{
    return new DataGridViewCheckBoxColumn;
}

// --- DataGridViewComboBoxColumn ---

DataGridViewComboBoxColumn::DataGridViewComboBoxColumn() : DataGridViewColumn(new DataGridViewComboBoxCell)
{
}

QStringList DataGridViewComboBoxColumn::Items() const
{
    auto* t = qobject_cast<DataGridViewComboBoxCell*>(CellTemplate());
    return t ? t->Items() : QStringList();
}

void DataGridViewComboBoxColumn::SetItems(const QStringList& items)
{
    // The list lives in the template, not in the column, so without a template the items are
    // dropped and Items stays empty.
    if (auto* t = qobject_cast<DataGridViewComboBoxCell*>(CellTemplate()))
        t->SetItems(items);
    InvalidateColumn();
}

void DataGridViewComboBoxColumn::CheckCellTemplate(DataGridViewCell* cellTemplate) const
{
    if (cellTemplate && !qobject_cast<DataGridViewComboBoxCell*>(cellTemplate))
        throw Platform::InvalidCastException("the cell template must be a combo box cell");
}

DataGridViewColumn* DataGridViewComboBoxColumn::CreateInstance() const
{
    return new DataGridViewComboBoxColumn;
}

} // namespace Orvane::Forms::Controls
