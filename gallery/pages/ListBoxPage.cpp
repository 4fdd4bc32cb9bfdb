// List boxes: 100,000 rows reordered by drag and drop or by the up/down
// buttons, a checked list, a flat button list and an owner-drawn list whose
// height keeps to whole rows.
#include "Gallery.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/lists/CheckedListBox.h"
#include "Forms/Controls/lists/FlatButtonListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "OrvaneSampleHost.h"
#include "host/Colors.h"
#include "host/DpiHelper.h"
#include "host/Images.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using namespace Orvane::Forms::Controls;
using Dpi = Orvane::Application::DpiHelper;

// Builds four list controls side by side in the constructor and leaves the rest to signals. The
// handlers for row moves, check clicks and key selection format what happened and pass it to Log,
// which shows it in the label at the bottom. The controls do the moving, checking and selecting
// themselves; the page configures them and listens. The label is created near the end of the
// constructor, so nothing that leads to Log may fire before then.
class ListBoxPage final : public QWidget {
public:
    ListBoxPage()
    {
        // The host\'s font at the host\'s scale, as the controls expect.
        Orvane::Application::DpiHelper::SetupDefaultFont(this);
        // Widgets below are created without a parent. Adding them to a layout that is installed on
        // the page gives them the page as parent, and those in a nested layout follow when that
        // layout is added to the grid. That is why nothing here is deleted by hand.
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(
            QStringLiteral("Drag selected rows (Ctrl/Shift to select several) to reorder them, or use the buttons. "
                           "Below the rows the marker stays above the new-row placeholder. The line at the bottom "
                           "shows the last events."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        outer->addLayout(grid, 1);
        const QStringList headings = { QStringLiteral("100,000 rows, drag or buttons"), QStringLiteral("Checked list"),
            QStringLiteral("Flat button list"), QStringLiteral("Owner-drawn colours") };
        // Row 0 holds the headings and row 1 the lists, so the order of the headings must match
        // the columns 0 to 3 used further down.
        for (int c = 0; c < headings.size(); ++c)
            grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(headings[c])), 0, c);

        // Reorderable list.
        auto* rows = new ListBox;
        rows->setObjectName(QStringLiteral("rows"));
        rows->SetSelectionMode(PlatformListBox::SelectionMode::MultiExtended);
        rows->SetEnabledRowsMoveInsertByDragDrop(true);
        rows->SetAllowUserToAddRows(true);
        QVariantList values;
        // Room for the 100,000 numbered rows plus the placeholder, so the list does not reallocate
        // while it is filled.
        values.reserve(100001);
        // The size cycles through eight values from 15 to 50 in steps of 5: row 1 gives DN20, row
        // 7 gives DN50 and row 8 starts again at DN15.
        for (int i = 1; i <= 100000; ++i)
            values << QStringLiteral("配管 %1 DN%2").arg(i).arg(15 + (i % 8) * 5);
        // The placeholder has to be appended last, since the move marker is meant to stay above
        // it.
        values << QStringLiteral("(new row)");
        rows->Items().AddRange(values);
        // Two rows with a gap between them start selected, which the MultiExtended mode set above
        // permits.
        rows->SetSelected(2, true);
        rows->SetSelected(4, true);
        auto* up = new FlatButton;
        up->SetButtonImageKey(QStringLiteral("Up"));
        up->SetShowImage(true);
        up->SetButtonText(QStringLiteral("Up"));
        up->setFixedSize(Dpi::ToDevice(QSize(70, 24)));
        auto* down = new FlatButton;
        down->SetButtonImageKey(QStringLiteral("Down"));
        down->SetShowImage(true);
        down->SetButtonText(QStringLiteral("Down"));
        down->setFixedSize(Dpi::ToDevice(QSize(70, 24)));
        rows->SetRowsUpButton(up);
        rows->SetRowsDownButton(down);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(up);
        buttons->addWidget(down);
        buttons->addStretch();
        auto* first = new QVBoxLayout;
        first->addWidget(rows, 1);
        first->addLayout(buttons);
        grid->addLayout(first, 1, 0);
        // Lists at most five row indices and adds ",..." when there are more. Moving rows 2 and 4
        // with a button reads "rows 2,4 to N (button)"; six rows from 0 read "0,1,2,3,4,...".
        QObject::connect(rows, &ListBox::RowsMoveInsert, this, [this](ListBoxRowsMoveInsertEventArgs& e) {
            QStringList r;
            for (int i : e.RowIndexes().mid(0, 5))
                r << QString::number(i);
            Log(QStringLiteral("RowsMoveInsert rows %1%2 to %3 (%4)")
                    .arg(r.join(QLatin1Char(',')))
                    .arg(e.RowIndexes().size() > 5 ? QStringLiteral(",...") : QString())
                    .arg(e.TargetRowIndex())
                    .arg(e.DragDrop() ? QStringLiteral("drop") : QStringLiteral("button")));
        });
        // Extends the text already in the label, so it counts on the RowsMoveInsert handler having
        // written the last entry. A Log call between the two events would get the suffix instead.
        QObject::connect(rows, &ListBox::RowsMoveInserted, this,
            [this](ListBoxRowsMoveInsertEventArgs&) { Log(log_->text() + QStringLiteral(" -> moved")); });

        // Checked list with check-all buttons, multi-select marking.
        auto* checked = new CheckedListBox;
        checked->SetMultiSelectMode(true);
        const char* layers[] = { "0", "壁", "配管", "ダクト", "電気", "寸法", "文字", "補助線", "器具", "衛生" };
        // Items 0, 3, 6 and 9 start checked, and item 7 alone gets true as the last argument. The
        // bound 10 must follow the length of the array above.
        for (int i = 0; i < 10; ++i)
            checked->Add(QString::fromUtf8(layers[i]), i % 3 == 0 ? Qt::Checked : Qt::Unchecked, i == 7);
        // Item 2 was added unchecked by the loop; this gives the list one example of the third
        // check state.
        checked->SetItemCheckState(2, Qt::PartiallyChecked);
        auto* all = new FlatButton;
        all->SetButtonText(QStringLiteral("All"));
        all->setFixedSize(Dpi::ToDevice(QSize(60, 24)));
        auto* none = new FlatButton;
        none->SetButtonText(QStringLiteral("None"));
        none->setFixedSize(Dpi::ToDevice(QSize(60, 24)));
        checked->SetCheckAllButton(all);
        checked->SetUncheckAllButton(none);
        auto* checkButtons = new QHBoxLayout;
        checkButtons->addWidget(all);
        checkButtons->addWidget(none);
        checkButtons->addStretch();
        auto* second = new QVBoxLayout;
        second->addWidget(checked, 1);
        second->addLayout(checkButtons);
        grid->addLayout(second, 1, 1);
        QObject::connect(checked, &CheckedListBox::CheckBoxClick, this, [this, checked] {
            Log(QStringLiteral("Checked: %1").arg(checked->GetCheckedItemsText(QStringLiteral(", "))));
        });

        // Flat button list with pins.
        auto* menu = new FlatButtonListBox;
        menu->SetShowPin(true);
        const char* keys[] = { "Pipe", "Duct", "Wire", "Valve", "Grid", "Layer" };
        const char* names[] = { "配管", "ダクト", "配線", "バルブ", "通り芯", "レイヤー" };
        // Both arrays are read by the same index and must stay the same length and order. A key
        // with no small image yields a null pointer, in which case the entry gets an empty pixmap.
        for (int i = 0; i < 6; ++i) {
            const QPixmap* icon = Orvane::Application::SmallImages().Item(QString::fromLatin1(keys[i]));
            menu->AddItem(icon ? *icon : QPixmap(), QString::fromUtf8(names[i]), QString::fromLatin1(keys[i]));
        }
        // Selected before the handler is connected: the label does not exist yet, and Log would go
        // through a null pointer.
        menu->SetSelectedKey(QStringLiteral("Duct"));
        grid->addWidget(menu, 1, 2);
        QObject::connect(menu, &PlatformListBox::SelectedIndexChanged, this,
            [this, menu] { Log(QStringLiteral("Selected key: %1").arg(menu->SelectedKey())); });

        // Owner-drawn rows with the colour item renderer.
        auto* colours = new ListBox;
        colours->SetOwnerDrawItem(true);
        colours->SetItemHeight(Dpi::ToDevice(20));
        colours->SetSelectedByMouseMove(true);
        // The drawing handler below keeps referring to this table after the constructor has
        // returned, so the table must outlive the list.
        const Orvane::Tools::Colors& table = Orvane::SampleHost::Colors();
        // Stores the colour numbers themselves as items, from 1 up to 63 or the end of the table.
        // Row 0 therefore holds colour 1, and a table with fewer than two entries leaves the list
        // empty.
        for (int i = 1; i < std::min(table.Count(), 64); ++i)
            colours->Items().Add(i);
        QObject::connect(
            colours, &PlatformListBox::DrawItem, colours, [colours, &table](Orvane::Platform::DrawItemEventArgs& e) {
                if (e.Index() < 0)
                    return;
                // The colour number comes from the item, not from the row index, because the two
                // differ by one.
                Orvane::Forms::ControlPaint::DrawColorItem(e.Graphics(), &table,
                    colours->Items().Item(e.Index()).toInt(), 0, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
            });
        // Whole rows only: the list's height drops to the rows that fit.
        colours->SetIntegralHeight(true);
        // Starts checked to agree with the call above, and is set before the connection so that
        // the initial state triggers no second call.
        auto* integral = new CheckBox(QStringLiteral("Integral height"));
        integral->setChecked(true);
        QObject::connect(
            integral, &QCheckBox::toggled, colours, [colours](bool on) { colours->SetIntegralHeight(on); });
        auto* fourth = new QVBoxLayout;
        fourth->addWidget(colours, 1);
        fourth->addWidget(integral);
        grid->addLayout(fourth, 1, 3);

        // From here on the handlers can write to the label. It starts with a blank rather than no
        // text.
        log_ = new QLabel(QStringLiteral(" "));
        outer->addWidget(log_);
        resize(900, 460);
    }

private:
    // Replaces the previous entry; no history is kept.
    void Log(const QString& text) { log_->setText(text); }
    QLabel* log_ = nullptr;
};

} // namespace

// The rows are created when the lambda runs, so the cost of filling the big list falls on the call
// that makes the page.
ORVANE_GALLERY_PAGE(60, "List box", [] { return new ListBoxPage; });
