// Tags and list views: a tag editor with colour, label and image tags, list
// views in the details, tile (grouped) and list views with item moves, and a
// linked list view whose notes hold links.
#include "Gallery.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/LinkedListView.h"
#include "Forms/Controls/lists/ListView.h"
#include "Forms/Controls/richtext/TagEdit.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/Services.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/TextRenderer.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Application::DpiHelper;
using Orvane::Platform::ListViewItem;
using Orvane::Platform::View;

// The order of the tests is the precedence: an image key wins over Label, and Label wins over a
// bare colour. A sample with both an image key and Rgb therefore becomes an ImageTag, and its
// colour is not used.
TagPtr MakeTag(const Orvane::SampleHost::SampleTag& t)
{
    if (!t.ImageKey.isEmpty())
        return std::make_shared<ImageTag>(t.Text, t.ImageKey);
    // Rgb doubles as its own flag: 0 means no colour was given, so a label then uses the
    // constructor without one. QColor::fromRgb ignores the alpha bits, so the colour comes out
    // opaque.
    if (t.Label)
        return t.Rgb ? std::make_shared<LabelTag>(t.Text, QColor::fromRgb(t.Rgb)) : std::make_shared<LabelTag>(t.Text);
    if (t.Rgb)
        return std::make_shared<ColorTag>(t.Text, QColor::fromRgb(t.Rgb));
    return std::make_shared<TextTag>(t.Text);
}

// The parts; views that show no links get the notes' plain text.
QList<ListViewItem> PartItems(bool grouped, bool links = false)
{
    QList<ListViewItem> items;
    for (const auto& part : Orvane::SampleHost::SampleParts()) {
        // A copy, because the loop below rewrites the cells in place and the shared sample data
        // has to keep its link markup for the linked list view.
        QStringList cells = part.Cells;
        if (!links) {
            for (QString& cell : cells) {
                QString plain;
                // Joining only the segment texts keeps the words of a link and drops its target. A
                // cell without text ends up empty.
                for (const auto& segment : LinkedText::Split(cell))
                    plain += segment.Text;
                cell = plain;
            }
        }
        ListViewItem item(cells, part.ImageKey);
        // The part's group number is used only for a view that adds groups; the others get -1 for
        // each item.
        item.Group = grouped ? part.Group : -1;
        items.append(item);
    }
    return items;
}

// What a host of a list view typically draws: the cells in the details view
// (the list view adds its insert marker over them), the items elsewhere.
void DrawPartCells(ListView* view)
{
    // The view is both sender and context, so the captured pointer cannot outlive the connection.
    // The event arrives by non-const reference, which lets handlers like those below write their
    // answer back into it.
    QObject::connect(view, &ListView::DrawSubItem, view, [view](Orvane::Platform::DrawListViewSubItemEventArgs& e) {
        const bool selected = e.ItemState().testFlag(Orvane::Platform::ListViewItemState::Selected);
        const bool focused = view->hasFocus();
        QPainter& g = e.Graphics();
        QRect text = e.Bounds();
        // There are three states: selected with focus, selected without focus, and not selected.
        // The fill chosen here has to agree with the text colour chosen further down, where
        // HighlightText is used only on the Highlight fill.
        if (selected)
            g.fillRect(e.Bounds(),
                focused ? Orvane::Platform::SystemColors::Highlight() : Orvane::Platform::SystemColors::Control());
        else
            e.DrawBackground();
        // Only the first column carries the picture, and only if the view has a small image list.
        // The picture is looked up by the item's key, so the keys used to build the list must
        // match the parts' image keys.
        if (e.ColumnIndex() == 0 && view->SmallImageList()) {
            const auto* images = view->SmallImageList();
            const QPixmap image = images->Item(images->IndexOfKey(e.Item().ImageKey));
            const QSize size = images->ImageSize();
            // The picture is centred in the cell's height: a 16 pixel image in a 20 pixel row
            // starts 2 pixels down.
            g.drawPixmap(
                QRect(text.x() + 2, text.y() + (text.height() - size.height()) / 2, size.width(), size.height()),
                image);
            // Moves the left edge only; the right edge stays, so the text gets narrower. With a 16
            // pixel image drawn at x + 2, the text starts at x + 20, which leaves 2 pixels on
            // either side of the image.
            text.setLeft(text.x() + size.width() + 4);
        }
        using Orvane::Platform::TextFormatFlags;
        Orvane::Platform::TextRenderer::DrawText(g, e.SubItem(), e.Font(), text,
            selected && focused ? Orvane::Platform::SystemColors::HighlightText() : e.ForeColor(),
            TextFormatFlags::VerticalCenter | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis
                | TextFormatFlags::NoPrefix);
    });
    QObject::connect(view, &ListView::DrawColumnHeader, view,
        [](Orvane::Platform::DrawListViewColumnHeaderEventArgs& e) { e.SetDrawDefault(true); });
    // In the details view the DrawSubItem handler paints the cells, so default drawing is refused
    // there as well. The view mode is read at each event, so a later SetView is respected.
    QObject::connect(view, &ListView::DrawItem, view, [view](Orvane::Platform::DrawListViewItemEventArgs& e) {
        // The list view draws its tiles itself; the other views use the
        // platform's drawing.
        e.SetDrawDefault(view->View() != View::Tile && view->View() != View::Details);
    });
}

// Takes the base type so that it serves both ListView and LinkedListView. The columns must stay in
// the order of the cells in the sample parts, since items are filled by position.
void AddColumns(PlatformListView* view)
{
    view->Columns().Add(QStringLiteral("Part"), DpiHelper::ToDevice(150));
    view->Columns().Add(QStringLiteral("Size"), DpiHelper::ToDevice(64));
    view->Columns().Add(QStringLiteral("Material"), DpiHelper::ToDevice(70));
    view->Columns().Add(QStringLiteral("Note"), DpiHelper::ToDevice(170));
}

// The constructor builds the whole page and connects it; afterwards the page only reacts to
// signals. The handlers report through Log, so they may not fire before log_ exists, which is why
// the views are filled before their signals are connected.
class TagsAndListViewsPage final : public QWidget {
public:
    TagsAndListViewsPage()
    {
        // The page is a form of the host: its font follows the host scale.
        DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Type a tag and press Enter; click a chip to remove it; the drop-down button offers the host's tags "
            "(Backspace in the empty box removes the last tag, F4 opens the offer). Drag items in the list views "
            "to reorder them, or use the buttons; click a link in the notes."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        // Tag editor.
        auto* tagsRow = new QHBoxLayout;
        tags_ = new TagEdit;
        tags_->setObjectName(QStringLiteral("tags"));
        tags_->SetPrompt(QStringLiteral("Add a tag"));
        tags_->setFixedWidth(DpiHelper::ToDevice(380));
        // Filled before TagAdded is connected below: that handler writes to log_, which is still
        // null at this point.
        for (const auto& t : Orvane::SampleHost::SampleTags())
            tags_->Tags().Add(MakeTag(t));
        tagsRow->addWidget(tags_, 0, Qt::AlignTop);
        auto* sortButton = new FlatButton;
        sortButton->SetButtonText(QStringLiteral("Sort"));
        sortButton->setFixedSize(DpiHelper::ToDevice(60), DpiHelper::ToDevice(24));
        tagsRow->addWidget(sortButton, 0, Qt::AlignTop);
        tagsRow->addStretch();
        outer->addLayout(tagsRow);
        QObject::connect(sortButton, &FlatButton::ButtonClick, tags_, [this] { tags_->Tags().Sort(); });
        QObject::connect(tags_, &TagEdit::TagAdded, this,
            [this](const TagEventArgs& e) { Log(QStringLiteral("TagAdded %1").arg(e.Tag()->Text())); });
        // The event may come without a tag; the text logged is then empty.
        QObject::connect(tags_, &TagEdit::TagRemoved, this, [this](const TagEventArgs& e) {
            Log(QStringLiteral("TagRemoved %1").arg(e.Tag() ? e.Tag()->Text() : QString()));
        });
        QObject::connect(tags_, &TagEdit::TagAdding, this, [](TagAddingEventArgs& e) {
            // A typed "#rrggbb name" becomes a colour tag.
            const QString text = e.Text();
            // For "#ff0000 Hot", left(7) is the colour "#ff0000" and mid(8) is the text "Hot";
            // index 7 is the space between them. The length must exceed 8 so that at least one
            // character of text remains: "#ff0000 " alone is left as typed, as is text whose first
            // seven characters are no colour.
            if (text.startsWith(QLatin1Char('#')) && text.size() > 8 && QColor::isValidColorName(text.left(7)))
                e.SetCustomTag(std::make_shared<ColorTag>(text.mid(8), QColor::fromString(text.left(7))));
        });
        // The editor only signals that its drop-down was requested; the page supplies the content.
        QObject::connect(tags_, &TagEdit::DropDown, this, [this] { OfferTags(); });

        // List views.
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(DpiHelper::ToDevice(12));
        outer->addLayout(grid, 1);
        const QStringList headings
            = { QStringLiteral("Details: drag or buttons"), QStringLiteral("Tiles in groups"), QStringLiteral("List") };
        // The column numbers here are those used for the three views in row 1 below, so a new view
        // needs a heading at the same position.
        for (int c = 0; c < headings.size(); ++c)
            grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(headings[c])), 0, c);

        // This list serves the details, list and linked views, while the large one is used only by
        // the tiles. Both are built with the same keys, so a part's image key works in either
        // size.
        const auto small = Orvane::Application::SmallImages().CreateImageList(
            DpiHelper::ToDevice(16), DpiHelper::ToDevice(16), { "Pipe", "Duct", "Wire", "Valve", "Grid" });
        const auto large = Orvane::Application::LargeImages().CreateImageList(
            DpiHelper::ToDevice(32), DpiHelper::ToDevice(32), { "Pipe", "Duct", "Wire", "Valve", "Grid" });

        details_ = new ListView;
        details_->setObjectName(QStringLiteral("details"));
        details_->SetView(View::Details);
        details_->SetFullRowSelect(true);
        details_->SetGridLines(true);
        details_->SetSmallImageList(small);
        AddColumns(details_);
        // Ungrouped and with plain notes, because this view shows no links.
        details_->Items().AddRange(PartItems(false));
        details_->SetEnabledRowsMoveInsertByDragDrop(true);
        DrawPartCells(details_);
        auto* up = new FlatButton;
        up->SetButtonImageKey(QStringLiteral("Up"));
        up->SetShowImage(true);
        up->SetButtonText(QStringLiteral("Up"));
        up->setFixedSize(DpiHelper::ToDevice(70), DpiHelper::ToDevice(24));
        auto* down = new FlatButton;
        down->SetButtonImageKey(QStringLiteral("Down"));
        down->SetShowImage(true);
        down->SetButtonText(QStringLiteral("Down"));
        down->setFixedSize(DpiHelper::ToDevice(70), DpiHelper::ToDevice(24));
        // The buttons are handed to the list view, which works them; the page connects no click
        // handler of its own.
        details_->SetRowsUpButton(up);
        details_->SetRowsDownButton(down);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(up);
        buttons->addWidget(down);
        buttons->addStretch();
        details_->setMinimumSize(DpiHelper::ToDevice(330), DpiHelper::ToDevice(200));
        auto* first = new QVBoxLayout;
        first->addWidget(details_, 1);
        first->addLayout(buttons);
        grid->addLayout(first, 1, 0);
        // Only reports the move and leaves the event unchanged. Moving rows 1 and 2 to row 4 logs
        // "RowsMoveInsert 1,2 to 4".
        QObject::connect(details_, &ListView::RowsMoveInsert, this, [this](ListViewRowsMoveInsertEventArgs& e) {
            QStringList rows;
            for (int i : e.RowIndexes())
                rows << QString::number(i);
            Log(QStringLiteral("RowsMoveInsert %1 to %2").arg(rows.join(QLatin1Char(','))).arg(e.TargetRowIndex()));
        });

        auto* tiles = new ListView;
        tiles->setObjectName(QStringLiteral("tiles"));
        tiles->SetView(View::Tile);
        tiles->SetTileSize(QSize(DpiHelper::ToDevice(150), DpiHelper::ToDevice(44)));
        tiles->SetLargeImageList(large);
        AddColumns(tiles);
        // The groups go in before the items, whose Group numbers refer to them, so the order of
        // the sample groups matters.
        for (const QString& g : Orvane::SampleHost::SamplePartGroups())
            tiles->Groups().Add(g);
        tiles->Items().AddRange(PartItems(true));
        tiles->SetEnabledRowsMoveInsertByDragDrop(true);
        DrawPartCells(tiles);
        // Moves stay within the dragged item's group.
        QObject::connect(
            tiles, &ListView::Scrolled, tiles, [](ListViewScrollableEventArgs& e) { e.SetLimitScroll(true); });
        tiles->setMinimumSize(DpiHelper::ToDevice(330), DpiHelper::ToDevice(200));
        grid->addWidget(tiles, 1, 1);

        auto* plain = new ListView;
        plain->SetView(View::List);
        plain->SetSmallImageList(small);
        AddColumns(plain);
        plain->Items().AddRange(PartItems(false));
        DrawPartCells(plain);
        plain->setMinimumSize(DpiHelper::ToDevice(300), DpiHelper::ToDevice(200));
        grid->addWidget(plain, 1, 2);

        // Linked list view.
        outer->addWidget(new QLabel(QStringLiteral("<b>Linked list view</b>")));
        auto* linked = new LinkedListView;
        linked->setObjectName(QStringLiteral("linked"));
        linked->SetGridLines(true);
        linked->SetFullRowSelect(true);
        linked->SetSmallImageList(small);
        AddColumns(linked);
        // The second argument keeps the link markup in the cells; with the plain text the other
        // views get, there would be nothing to click.
        linked->Items().AddRange(PartItems(false, true));
        linked->setMinimumHeight(DpiHelper::ToDevice(150));
        outer->addWidget(linked, 1);
        QObject::connect(linked, &LinkedListView::LinkClick, this, [this](const LinkedListView::LinkClickEventArg& e) {
            // Text and Arg are filled in by one arg call, so a "%2" inside the link's text is not
            // taken for the place of Arg.
            Log(QStringLiteral("LinkClick \"%1\" arg \"%2\" (item %3)").arg(e.Text, e.Arg).arg(e.ItemIndex));
        });

        // The single space gives the line its height before anything has been logged.
        log_ = new QLabel(QStringLiteral(" "));
        outer->addWidget(log_);
        resize(DpiHelper::ToDevice(1100), DpiHelper::ToDevice(640));

        // Without a display nobody can drag: hold a drag over the details
        // view so that the picture shows its insert marker.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QTimer::singleShot(0, details_, [this] { HoldDemoDrag(); });
    }

private:
    // Each message replaces the one before; no history is kept.
    void Log(const QString& text) { log_->setText(text); }

    // Builds a new menu for each opening and lets it delete itself on closing, so the offer always
    // reflects the current samples. The editor is its parent, which also removes a menu still open
    // when the page goes.
    void OfferTags()
    {
        auto* menu = new QMenu(tags_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const auto& t : Orvane::SampleHost::SampleTags()) {
            QAction* action = menu->addAction(t.Text);
            // The sample is captured by value because the action fires long after the loop
            // variable is gone.
            QObject::connect(action, &QAction::triggered, tags_, [this, t] {
                // Duplicates are checked when an entry is chosen, not when the menu opens. The
                // comparison is exact, including case, and null entries are skipped. The tag is
                // added after the loop, so the list does not change while it is searched.
                for (const TagPtr& existing : tags_->Tags().ToList()) {
                    if (existing && existing->Text() == t.Text)
                        return;
                }
                tags_->Tags().Add(MakeTag(t));
            });
        }
        // The button's rectangle is in the editor's coordinates, as is the point passed to Show
        // together with the editor; the menu opens at the button's lower left corner.
        const QRect button = tags_->GetLayout().Button;
        Orvane::Application::ContextMenu::Show(menu, tags_, QPoint(button.x(), Orvane::Platform::Bottom(button)),
            Orvane::Application::ContextMenu::Direction::Down);
    }

    // Plays a left-button drag of the second item and sends no release, which is what keeps the
    // insert marker visible. It needs at least four items, as it uses the rectangles of rows 1 and
    // 3.
    void HoldDemoDrag()
    {
        QWidget* v = details_->viewport();
        auto send = [v](QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons) {
            // The event can live on the stack because sendEvent delivers it before returning. It
            // goes to the viewport, since the item rectangles are used as viewport coordinates.
            QMouseEvent e(type, QPointF(p), v->mapToGlobal(QPointF(p)), Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(v, &e);
        };
        const QPoint from = details_->GetItemRect(1).center();
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // A first step of one pixel comes before the jump to the target, so the view sees movement
        // near the pressed item first.
        send(QEvent::MouseMove, from + QPoint(1, 0), Qt::LeftButton);
        const QRect target = details_->GetItemRect(3);
        // Three quarters down the row lies in its lower half: for a row at y 60 with height 20,
        // the pointer is at 60 + 15 = 75.
        send(QEvent::MouseMove, QPoint(target.center().x(), target.y() + target.height() * 3 / 4), Qt::LeftButton);
    }

    // These pointers do not own their widgets: the layouts make them children of the page, which
    // deletes them. Only widgets needed after construction are kept.
    TagEdit* tags_ = nullptr;
    ListView* details_ = nullptr;
    QLabel* log_ = nullptr;
};

} // namespace

// The page is created by the lambda, so none of its widgets exist until the gallery calls it.
ORVANE_GALLERY_PAGE(70, "Tags and list views", [] { return new TagsAndListViewsPage; });
