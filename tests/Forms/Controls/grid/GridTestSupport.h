#pragma once

#include "Forms/Controls/grid/DataGridView.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

// Readable values in failure messages.
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << "QVariant(" << v.metaType().name() << ", \"" << v.toString().toStdString() << "\")";
}

namespace GridTest {

using namespace Orvane::Forms::Controls;
using Orvane::Test::SendMouse;

// Mouse input at a point in the grid's client coordinates, delivered to the
// viewport as the window system would.
inline void MouseAt(DataGridView& g, QEvent::Type type, const QPoint& client, Qt::MouseButton button,
    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(g.viewport(), type, g.ClientToViewport(client), button, buttons, modifiers);
}
inline void Press(DataGridView& g, const QPoint& client, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    MouseAt(g, QEvent::MouseButtonPress, client, Qt::LeftButton, Qt::LeftButton, m);
}
inline void DragTo(DataGridView& g, const QPoint& client)
{
    MouseAt(g, QEvent::MouseMove, client, Qt::NoButton, Qt::LeftButton);
}
inline void Release(DataGridView& g, const QPoint& client)
{
    MouseAt(g, QEvent::MouseButtonRelease, client, Qt::LeftButton, Qt::NoButton);
}
inline void HoverAt(DataGridView& g, const QPoint& client)
{
    MouseAt(g, QEvent::MouseMove, client, Qt::NoButton, Qt::NoButton);
}
inline void ClickAt(DataGridView& g, const QPoint& client)
{
    HoverAt(g, client);
    Press(g, client);
    Release(g, client);
}

// The centre of a cell, client coordinates.
inline QPoint CellCenter(const DataGridView& g, int column, int row)
{
    return g.GetCellDisplayRectangle(column, row).center();
}

// A shown grid of text columns "c0".."cN" holding "r,c" texts, no new row,
// rows of 20 pixels.
inline std::unique_ptr<DataGridView> MakeGrid(int rows, int columns, const QSize& size = QSize(420, 300))
{
    auto g = std::make_unique<DataGridView>();
    g->resize(size);
    g->SetAllowUserToAddRows(false);
    for (int c = 0; c < columns; ++c)
        g->Columns().Add(QStringLiteral("c%1").arg(c), QStringLiteral("C%1").arg(c));
    for (int c = 0; c < columns; ++c)
        g->Columns().Item(c)->SetWidth(80);
    QList<QVariantList> values;
    for (int r = 0; r < rows; ++r) {
        QVariantList v;
        for (int c = 0; c < columns; ++c)
            v << QStringLiteral("%1,%2").arg(r).arg(c);
        values << v;
    }
    g->Rows().AddRange(values);
    g->show();
    Orvane::Test::ProcessEvents();
    return g;
}

// The texts of one column, top to bottom (real rows).
inline QStringList ColumnTexts(const DataGridView& g, int column)
{
    QStringList t;
    for (int r = 0; r < g.RowCount(); ++r) {
        if (!g.IsNewRow(r))
            t << g.Value(column, r).toString();
    }
    return t;
}

inline void SelectBlock(DataGridView& g, int top, int left, int bottom, int right)
{
    g.ClearSelection();
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            g.SetCellSelected(c, r, true);
}

} // namespace GridTest
