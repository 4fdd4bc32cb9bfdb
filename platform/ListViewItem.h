#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Orvane::Platform {

// How a list view arranges its items, with the window system's values.
enum class View { LargeIcon = 0, Details = 1, SmallIcon = 2, List = 3, Tile = 4 };

// One column of a details view.
struct ColumnHeader {
    QString Text;
    int Width = 60;
    Qt::Alignment TextAlign = Qt::AlignLeft;
};

// A group of items; items name their group by its index in the list view's
// groups.
struct ListViewGroup {
    QString Header;
    QString Name;
    Qt::Alignment HeaderAlignment = Qt::AlignLeft;
};

// One row of a list view, held by value: the cell texts (the first is the
// item's own text), its image, indent and group. A list view keeps its items
// in one array of these, never one object per row.
struct ListViewItem {
    QStringList SubItems;
    QString ImageKey; // preferred over ImageIndex when both are set
    int ImageIndex = -1;
    int IndentCount = 0;
    int Group = -1; // index into the list view's groups; -1 for none
    QVariant Tag;
    QColor ForeColor; // invalid: the list view's
    QColor BackColor;

    ListViewItem() = default;
    explicit ListViewItem(const QString& text) : SubItems { text } { }
    explicit ListViewItem(const QStringList& subItems, const QString& imageKey = {})
        : SubItems(subItems), ImageKey(imageKey)
    {
    }

    QString Text() const { return SubItems.isEmpty() ? QString() : SubItems.first(); }
    void SetText(const QString& text)
    {
        if (SubItems.isEmpty())
            SubItems.append(text);
        else
            SubItems.first() = text;
    }
    // The text of a column, empty beyond the item's cells.
    QString SubItemText(int column) const
    {
        return column >= 0 && column < SubItems.size() ? SubItems[column] : QString();
    }
    bool operator==(const ListViewItem& o) const = default;
};

} // namespace Orvane::Platform

Q_DECLARE_METATYPE(Orvane::Platform::ListViewItem)
