#pragma once

#include <QString>

#include <vector>

namespace Orvane::Forms::Controls {

class DataGridViewColumn;

// Orders rows by the texts of one column that hold numbers split by
// separators ("12-3-45"), through the host's CompareDivideNumber; a missing
// row or an empty value counts as the empty text.
class DataGridViewRowDivideNumberSorter {
public:
    DataGridViewRowDivideNumberSorter(DataGridViewColumn* column, bool descending);

    DataGridViewColumn* Column() const { return column_; }
    bool Descending() const { return descending_; }
    // Negative, zero or positive for rows x and y (row indexes of the
    // column's grid), negated when descending.
    int Compare(int x, int y) const;
    // Prepares the texts of every row once, so that a sort's n log n
    // comparisons read prepared texts (the order does not change).
    void Prepare();

private:
    QString TextOf(int row) const;

    DataGridViewColumn* column_;
    bool descending_;
    // The prepared texts, packed in one buffer so that a sort's comparisons
    // stay in the cache.
    QString buffer_;
    std::vector<std::pair<int, int>> keys_; // offset and length in buffer_
};

} // namespace Orvane::Forms::Controls
