/*
 * Compares grid rows by one column's text, either from keys computed beforehand or straight from
 * the cells. Prepare reads each row once and packs the keys into one buffer; Compare uses them
 * while their number equals the grid's row count, and otherwise reads both texts again. Run
 * Prepare before a sort, and again once the texts or the row order have changed, because only the
 * count is checked.
 */
#include "Forms/Controls/grid/DataGridViewRowDivideNumberSorter.h"

#include "Forms/Controls/grid/DataGridViewColumn.h"
#include "Forms/Controls/grid/PlatformDataGridView.h"
#include "host/MathFunctions.h"

namespace Orvane::Forms::Controls {

using Orvane::Math::StringConvert;

DataGridViewRowDivideNumberSorter::DataGridViewRowDivideNumberSorter(DataGridViewColumn* column, bool descending)
    : column_(column), descending_(descending)
{
}

QString DataGridViewRowDivideNumberSorter::TextOf(int row) const
{
    if (!column_ || !column_->DataGridView())
        return {};
    const QVariant v = column_->DataGridView()->Value(column_->Index(), row);
    if (!v.isValid() || v.isNull() || !v.canConvert<QString>())
        return {};
    return v.toString();
}

void DataGridViewRowDivideNumberSorter::Prepare()
{
    // Cleared before the column test, so a column without a grid leaves no old keys behind.
    keys_.clear();
    buffer_.clear();
    if (!column_ || !column_->DataGridView())
        return;
    const int n = column_->DataGridView()->RowCount();
    keys_.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        const QString key = StringConvert::DivideNumberKey(TextOf(r));
        // Offsets are kept, not views, because the buffer may move as it grows. Keys of 4 and 6
        // characters give (0, 4) and (4, 6).
        keys_.emplace_back(static_cast<int>(buffer_.size()), static_cast<int>(key.size()));
        buffer_ += key;
    }
}

int DataGridViewRowDivideNumberSorter::Compare(int x, int y) const
{
    int c;
    const int n = static_cast<int>(keys_.size());
    const bool fresh = column_ && column_->DataGridView() && column_->DataGridView()->RowCount() == n;
    // A row outside the prepared range takes the slower path below, which does not index keys_.
    if (fresh && n > 0 && x >= 0 && y >= 0 && x < n && y < n) {
        const auto& [xo, xl] = keys_[static_cast<size_t>(x)];
        const auto& [yo, yl] = keys_[static_cast<size_t>(y)];
        const QStringView all(buffer_);
        c = StringConvert::CompareDivideNumberKeys(all.mid(xo, xl), all.mid(yo, yl));
    } else
        c = StringConvert::CompareDivideNumber(TextOf(x), TextOf(y));
    return descending_ ? -c : c;
}

} // namespace Orvane::Forms::Controls
