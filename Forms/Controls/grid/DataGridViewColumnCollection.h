#pragma once

#include <QList>

namespace Orvane::Forms::Controls {

class DataGridView;
class DataGridViewColumn;

// An ordered set of columns of one grid (the columns auto-fill leaves out).
// A column removed from the grid leaves the set too.
class DataGridViewColumnCollection {
public:
    // A collection needs its grid (none is refused: ArgumentNullException).
    explicit DataGridViewColumnCollection(Controls::DataGridView* dataGridView);

    // A column that is not in the grid's columns is refused
    // (ArgumentException); one already here is not added twice.
    void Add(DataGridViewColumn* column);
    bool Remove(DataGridViewColumn* column);
    void Clear();
    bool Contains(const DataGridViewColumn* column) const;
    // Copies the columns into `array` from `index` on (growing it as needed).
    void CopyTo(QList<DataGridViewColumn*>& array, int index) const;
    int Count() const { return static_cast<int>(columns_.size()); }
    // nullptr outside the collection.
    DataGridViewColumn* Item(int index) const;
    bool IsReadOnly() const { return false; }
    Controls::DataGridView* DataGridView() const { return owner_; }

    QList<DataGridViewColumn*>::const_iterator begin() const { return columns_.cbegin(); }
    QList<DataGridViewColumn*>::const_iterator end() const { return columns_.cend(); }

private:
    Controls::DataGridView* owner_;
    QList<DataGridViewColumn*> columns_;
};

} // namespace Orvane::Forms::Controls
