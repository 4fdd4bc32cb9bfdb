/*
 * Keeps an ordered list of a grid's columns without owning them: taking one out drops the pointer
 * and deletes nothing. Add, Remove and Clear queue a repaint of the grid only when the list really
 * changes. Membership in the grid is tested only in Add, so a column that leaves the grid has to
 * be taken out through Remove.
 */
#include "Forms/Controls/grid/DataGridViewColumnCollection.h"

#include "Forms/Controls/grid/DataGridView.h"
#include "platform/Exceptions.h"

namespace Orvane::Forms::Controls {

DataGridViewColumnCollection::DataGridViewColumnCollection(Controls::DataGridView* dataGridView) : owner_(dataGridView)
{
    // The other methods use owner_ without testing it, so null has to be stopped here.
    if (!dataGridView)
        throw Platform::ArgumentNullException("dataGridView");
}

void DataGridViewColumnCollection::Add(DataGridViewColumn* column)
{
    if (!column)
        throw Platform::ArgumentNullException("dataGridViewColumn");
    if (!owner_->Columns().Contains(column))
        throw Platform::ArgumentException("the column is not a column of this grid", "dataGridViewColumn");
    if (columns_.contains(column))
        return;
    columns_.append(column);
    owner_->viewport()->update();
}

bool DataGridViewColumnCollection::Remove(DataGridViewColumn* column)
{
    const bool removed = columns_.removeOne(column);
    if (removed)
        owner_->viewport()->update();
    return removed;
}

void DataGridViewColumnCollection::Clear()
{
    if (columns_.isEmpty())
        return;
    columns_.clear();
    owner_->viewport()->update();
}

bool DataGridViewColumnCollection::Contains(const DataGridViewColumn* column) const
{
    return columns_.contains(const_cast<DataGridViewColumn*>(column));
}

void DataGridViewColumnCollection::CopyTo(QList<DataGridViewColumn*>& array, int index) const
{
    if (index < 0)
        throw Platform::ArgumentOutOfRangeException("index", "the index must not be negative");
    // Grows the array but never shrinks it. With 2 columns, index 3 and an array of 2, the size
    // becomes 5, slot 2 is null and slots 3 and 4 are filled.
    if (array.size() < index + columns_.size())
        array.resize(index + columns_.size());
    for (qsizetype i = 0; i < columns_.size(); ++i)
        array[index + i] = columns_[i];
}

DataGridViewColumn* DataGridViewColumnCollection::Item(int index) const
{
    return index >= 0 && index < columns_.size() ? columns_[index] : nullptr;
}

} // namespace Orvane::Forms::Controls
