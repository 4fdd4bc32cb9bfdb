#pragma once

#include "Forms/Controls/lists/LinkedText.h"
#include "Forms/Controls/lists/ListView.h"

#include <functional>
#include <optional>

namespace Orvane::Forms::Controls {

// A details view whose cell texts may hold inline links
// (<link arg="...">text</link>): links are drawn underlined in the hot-track
// colour, show a hand cursor and raise LinkClick.
class LinkedListView : public ListView {
    Q_OBJECT
public:
    struct LinkClickEventArg {
        Platform::ListViewItem Item; // the item (a copy)
        int ItemIndex = -1;
        QString SubItem; // the cell's text
        int ColumnIndex = -1;
        QString Text; // the link text
        QString Arg; // the link's argument, empty when absent
    };
    using LinkClickEventHandler = std::function<void(const LinkClickEventArg& e)>;

    explicit LinkedListView(QWidget* parent = nullptr);

    // The link at a client point, none when there is none.
    std::optional<LinkClickEventArg> LinkAt(const QPoint& point) const;

signals:
    void LinkClick(const Orvane::Forms::Controls::LinkedListView::LinkClickEventArg& e);

protected:
    void OnDrawOriginalSubItem(Platform::DrawListViewSubItemEventArgs& e) override;
    void OnDrawColumnHeader(Platform::DrawListViewColumnHeaderEventArgs& e) override;
    void OnScroll(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Where a cell's text starts: past the indent and the image of the first column.
    int TextStart(int index, int column, const QRect& cell) const;
    LinkedText::Measure PlainMeasure() const;
    LinkedText::Measure LinkMeasure() const;
    QFont LinkFont() const;

    int pressedItem = -1;
    int pressedColumn = -1;
};

} // namespace Orvane::Forms::Controls
