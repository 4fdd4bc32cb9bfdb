// List drop-downs: value boxes for the host's colour, width, pattern and hatch
// numbers and a categorised list, each opening its list drop-down; and every
// row mode of the list form, rendered as it opens.
#include "Gallery.h"
#include "host/DpiHelper.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/dropdown/DropDownFormListBoxWithCategory.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/ValueBoxItemWithCategory.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/MeasureItemEventArgs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Forms::ControlPaint;
using Orvane::Gallery::Snapshot;
using Orvane::Platform::DrawItemEventArgs;
using Orvane::Platform::MeasureItemEventArgs;

// A list combo box whose items are attribute numbers, measured and drawn by
// one of the item renderers (row 0 is the by-layer entry when present).
using DrawNumber = std::function<void(DrawItemEventArgs& e, int number)>;
using MeasureNumber = std::function<int(int number, const QFont& font)>;

// Stores each number as its decimal text, so the box's value is the number itself and not a row
// position. The two handlers turn a row index back into the number with ItemValueInteger and pass
// it to the given renderer. They hold their own copies of draw and measure, which therefore may be
// temporaries, but whatever those capture by reference must outlive the box.
void SetupNumberBox(
    ValueBox& box, const QList<int>& numbers, int selected, const DrawNumber& draw, const MeasureNumber& measure)
{
    box.SetStyle(ValueBoxStyle::ListComboBox);
    for (int n : numbers)
        box.Items().Add(QString::number(n));
    box.SetOwnerDrawItem(true);
    box.SetValue(QString::number(selected));
    QObject::connect(&box, &ValueBox::DrawItem, &box, [&box, draw](DrawItemEventArgs& e) {
        // A negative index stands for no item, so there is no number to look up and just the
        // background is painted.
        if (e.Index() < 0) {
            e.DrawBackground();
            return;
        }
        draw(e, box.ItemValueInteger(e.Index()));
        e.DrawFocusRectangle();
    });
    // Sets the width alone; the row height stays as the event brought it.
    QObject::connect(&box, &ValueBox::MeasureItem, &box, [&box, measure](MeasureItemEventArgs& e) {
        e.SetItemWidth(measure(box.ItemValueInteger(e.Index()), box.font()));
    });
}

// Shows live boxes at the top and bottom and still pictures of the list forms in between. The live
// boxes are made by AddBox, or by hand for the last one, and all report through Watch to the one
// log line. The pictures come from forms that exist just long enough to be filled, sized and
// grabbed, so they cannot react to the mouse. Everything is built in the constructor, which needs
// the sample host to be installed already.
class DropDownsPage final : public QWidget {
public:
    DropDownsPage()
    {
        // The host\'s font at the host\'s scale, as the controls expect.
        Orvane::Application::DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Click a box to open its list: the row under the pointer is highlighted; a click or Enter chooses it, "
            "Escape, a click elsewhere or a second click on the box's button closes the list without a choice. The "
            "arrow keys, Page Up and Page Down move through the rows; after the list closes the keys go to the box "
            "again. The line below shows the events of the last choice."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(8);
        outer->addLayout(grid);

        // These refer to the host's own tables, and the draw and measure handlers below keep using
        // them after the constructor returns. The host must therefore stay installed for as long
        // as the page lives.
        const Tools::Colors& colors = SampleHost::Colors();
        const Tools::Widths& widths = SampleHost::Widths();
        const Tools::PatternsEx& patterns = SampleHost::Patterns();
        const Tools::HatchStyles& hatches = SampleHost::HatchStyles();
        const int layerColor = 3;
        const int layerWidth = 2;
        const int layerPattern = 1;

        // Row 0 holds number 0 and row n holds colour n, so index and number agree in this box.
        // The width box below is numbered the same way; the pattern and hatch boxes take their
        // numbers from the tables, where the two can differ.
        QList<int> colorNumbers { 0 };
        for (int n = 1; n <= colors.Count(); ++n)
            colorNumbers << n;
        // The outer lambda runs inside AddBox, so it may capture the constructor's locals by
        // reference. The inner ones run later, when the list is drawn or measured, and so take the
        // layer number by value.
        AddBox(grid, QStringLiteral("Colour (layer colour 3)"), [&](ValueBox& b) {
            SetupNumberBox(
                b, colorNumbers, 1,
                [&colors, layerColor](DrawItemEventArgs& e, int n) {
                    ControlPaint::DrawColorItem(
                        e.Graphics(), &colors, n, layerColor, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
                },
                [&colors, layerColor](int n, const QFont& font) {
                    return ControlPaint::MeasureColorItem(&colors, n, layerColor, font).width();
                });
        });

        QList<int> widthNumbers { 0 };
        for (int n = 1; n <= widths.Count(); ++n)
            widthNumbers << n;
        AddBox(grid, QStringLiteral("Line width (layer width 2)"), [&](ValueBox& b) {
            SetupNumberBox(
                b, widthNumbers, 3,
                [&widths, layerWidth](DrawItemEventArgs& e, int n) {
                    ControlPaint::DrawWidthItem(
                        e.Graphics(), &widths, n, layerWidth, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
                },
                [&widths, layerWidth](int n, const QFont& font) {
                    return ControlPaint::MeasureWidthItem(&widths, n, layerWidth, font).width();
                });
        });

        // Three runs in a fixed order: 0, the standard numbers in ascending order, then the IDs of
        // the custom patterns. With standard numbers 1, 2, 5 and a custom ID 101 the rows would be
        // 0, 1, 2, 5, 101, and row 3 would mean pattern 5.
        QList<int> patternNumbers { 0 };
        for (std::int16_t n : patterns.Patterns().GetSortedNumbers())
            patternNumbers << n;
        for (const Tools::PatternItem& custom : patterns.CustomPatterns().Values())
            patternNumbers << custom.ID;
        AddBox(grid, QStringLiteral("Line pattern (layer pattern 1)"), [&](ValueBox& b) {
            // value(2) is the number in the third row, the second real pattern. If the table is
            // too short for that, value() returns 0, which is the number of the first row, so the
            // selection still names an existing entry.
            SetupNumberBox(
                b, patternNumbers, patternNumbers.value(2),
                [&patterns, layerPattern](DrawItemEventArgs& e, int n) {
                    ControlPaint::DrawPatternItem(
                        e.Graphics(), &patterns, n, layerPattern, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
                },
                [&patterns, layerPattern](int n, const QFont& font) {
                    return ControlPaint::MeasurePatternItem(&patterns, n, layerPattern, font).width();
                });
        });

        // Hatches have no layer argument in their renderer, but the list still starts with 0. The
        // first real hatch is therefore at position 1, which is the one selected below.
        QList<int> hatchNumbers { 0 };
        hatchNumbers << hatches.Keys();
        AddBox(grid, QStringLiteral("Hatch"), [&](ValueBox& b) {
            SetupNumberBox(
                b, hatchNumbers, hatchNumbers.value(1),
                [&hatches](DrawItemEventArgs& e, int n) {
                    ControlPaint::DrawHatchStyleItem(
                        e.Graphics(), &hatches, n, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
                },
                [&hatches](int n, const QFont& font) {
                    return ControlPaint::MeasureHatchStyleItem(&hatches, n, font).width();
                });
        });

        AddBox(grid, QStringLiteral("Fittings by category"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ListComboBox);
            const struct {
                const char* category;
                const char* name;
            } items[] = { { "Elbow", "90° long radius" }, { "Elbow", "90° short radius" }, { "Elbow", "45°" },
                { "Tee", "Equal tee" }, { "Tee", "Reducing tee" }, { "Reducer", "Concentric" },
                { "Reducer", "Eccentric" }, { "Valve", "Gate valve" }, { "Valve", "Globe valve" },
                { "Valve", "Check valve" }, { "Valve", "Butterfly valve" } };
            // Codes run on across the categories in the order of the table, from 100 for the first
            // elbow to 110 for the butterfly valve.
            int code = 100;
            for (const auto& item : items)
                b.Items().Add(QVariant::fromValue(ValueBoxItemWithCategory(
                    QString::fromUtf8(item.category), QString::fromUtf8(item.name), QString::number(code++))));
            // Counted from zero over the items as added: the three elbows are 0 to 2, so 3 is
            // "Equal tee" with code 103.
            b.SetSelectedIndex(3);
        });

        AddBox(grid, QStringLiteral("Long list (100,000 rows)"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ComboBox);
            QStringList rows;
            rows.reserve(100000);
            // Padding to six digits makes 50000 read "Riser 050000", the exact text that SetValue
            // looks for below. Changing the width here means changing that text too.
            for (int i = 1; i <= 100000; ++i)
                rows << QStringLiteral("Riser %1").arg(i, 6, 10, QLatin1Char('0'));
            b.Items().AddRange(rows);
            b.SetValue(QStringLiteral("Riser 050000"));
        });

        // A space instead of an empty text gives the label the height of one line before the first
        // event arrives.
        log_ = new QLabel(QStringLiteral(" "));
        log_->setWordWrap(true);
        outer->addWidget(log_);

        // Every row mode of the list form, as it looks when open.
        auto* heading = new QLabel(QStringLiteral("<b>The list form's row modes</b> (rendered, not interactive)"));
        outer->addWidget(heading);
        auto* previews = new QHBoxLayout;
        previews->setSpacing(12);
        outer->addLayout(previews);
        // Preview calls the lambda before it returns, so capturing the constructor's locals by
        // reference is fine here and in the calls that follow.
        Preview(previews, QStringLiteral("Colours, by layer"), [&](DropDownFormListBox& f) {
            f.SetDropDownItems(colors, layerColor);
            f.SetSelectedIndex(0);
        });
        Preview(previews, QStringLiteral("Widths"), [&](DropDownFormListBox& f) {
            f.SetDropDownItems(widths);
            f.SetSelectedIndex(2);
        });
        Preview(previews, QStringLiteral("Patterns, by layer"), [&](DropDownFormListBox& f) {
            f.SetDropDownItems(patterns, layerPattern);
            f.SetSelectedIndex(patternNumbers.value(1));
        });
        Preview(previews, QStringLiteral("Hatches"), [&](DropDownFormListBox& f) {
            f.SetDropDownItems(hatches);
            f.SetSelectedIndex(0);
        });
        Preview(previews, QStringLiteral("True colours"), [](DropDownFormListBox& f) {
            // The colours are written as 0xAARRGGBB with full alpha. The last argument repeats the
            // second colour of the list.
            f.SetDropDownItems(
                QList<std::uint32_t> { 0xffff0000u, 0xff006400u, 0xff4169e1u, 0xff87ceebu }, true, true, 0xff006400u);
            f.SetSelectedIndex(2);
        });
        Preview(previews, QStringLiteral("Icons"), [](DropDownFormListBox& f) {
            f.SetDropDownItems(QStringList { "Pipe", "Duct", "Wire", "Valve", "Layer" },
                QStringList { "Piping", "Ducting", "Wiring", "Valves", "Layers" });
            f.SetSelectedIndex(1);
        });
        Preview(previews, QStringLiteral("Fonts"), [](DropDownFormListBox& f) {
            f.SetDropDownItems(QStringList { "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Noto Sans CJK JP" });
            f.SetSelectedIndex(0);
        });
        {
            // Repeats the steps of Preview by hand, because Preview creates a plain
            // DropDownFormListBox itself and this picture needs the form with categories.
            auto* column = new QVBoxLayout;
            column->addWidget(new QLabel(QStringLiteral("Categories")));
            DropDownFormListBoxWithCategory form;
            for (const char* item : { "Equal tee", "Reducing tee", "Cross" })
                form.AddItem(QStringLiteral("Tee"), QString::fromLatin1(item));
            form.AddItem(QStringLiteral("Valve"), QStringLiteral("Gate valve"));
            form.SetSelectedIndex(1);
            // Snapshot shows and grabs the form without sizing it, so the bounds must be worked
            // out first, and after the items are in. The rectangle plays the part of the box that
            // the list would open from.
            form.CalcBounds(QRect(0, 0, 120, 22));
            auto* image = new QLabel;
            image->setPixmap(Snapshot(form));
            column->addWidget(image);
            column->addStretch(1);
            previews->addLayout(column);
        }
        previews->addStretch(1);

        // A box at the bottom edge: near the bottom of the screen its list
        // opens above it.
        outer->addStretch(1);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(new QLabel(QStringLiteral("At the bottom (opens above near the screen's bottom edge):")));
        auto* last = new ValueBox;
        last->setFixedSize(Orvane::Application::DpiHelper::ToDevice(QSize(200, 22)));
        last->SetTitle(QStringLiteral("Colour"));
        // Uses the same numbers as the first colour box, but passes -1 where that one passes a
        // layer colour. It does not go through AddBox because it sits in a row of its own below
        // the stretch, at the page's bottom edge.
        SetupNumberBox(
            *last, colorNumbers, 5,
            [&colors](DrawItemEventArgs& e, int n) {
                ControlPaint::DrawColorItem(
                    e.Graphics(), &colors, n, -1, e.Font(), e.Bounds(), e.ForeColor(), e.BackColor());
            },
            [&colors](
                int n, const QFont& font) { return ControlPaint::MeasureColorItem(&colors, n, -1, font).width(); });
        Watch(*last, QStringLiteral("Bottom colour"));
        bottom->addWidget(last);
        bottom->addStretch(1);
        outer->addLayout(bottom);
    }

    // Replaces the size the layout would ask for. The screenshot run reads this value, and 1100 x
    // 700 lies within its limits, so it is used unchanged.
    QSize sizeHint() const override { return QSize(1100, 700); }

private:
    // Appends a labelled box as a new grid row. QGridLayout reports one row even when it is empty,
    // so the first box lands in row 1 and row 0 stays unused.
    void AddBox(QGridLayout* grid, const QString& name, const std::function<void(ValueBox&)>& setup)
    {
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(name), r, 0);
        auto* box = new ValueBox;
        box->setFixedSize(Orvane::Application::DpiHelper::ToDevice(QSize(220, 22)));
        // Setup must come before Watch. It sets values and selections, and a change signal handled
        // now would reach log_ while it is still null, since the log label is created after the
        // grid is filled.
        setup(*box);
        Watch(*box, name);
        grid->addWidget(box, r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Adds a column with a caption and a picture of the open list. The form is a local without a
    // parent: fill sets its content, CalcBounds its size, and Snapshot copies its look into a
    // pixmap. The label keeps the pixmap, so the form can be destroyed on return.
    void Preview(QHBoxLayout* row, const QString& name, const std::function<void(DropDownFormListBox&)>& fill)
    {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(name));
        DropDownFormListBox form;
        // Set before CalcBounds, so that the limit is in place when the bounds are worked out.
        form.SetMaximumHeight(160);
        fill(form);
        form.CalcBounds(QRect(0, 0, 100, 22));
        auto* image = new QLabel;
        image->setPixmap(Snapshot(form));
        column->addWidget(image);
        column->addStretch(1);
        row->addLayout(column);
    }

    // Collects the signals of one opening of a list into a single line. DropDown empties the
    // collection, and each later signal adds its name and rewrites the line with the box's value
    // and index at that moment. A signal that comes without a new opening is added to the names
    // already there.
    void Watch(ValueBox& b, const QString& name)
    {
        QObject::connect(&b, &ValueBox::DropDown, this, [this] { events_.clear(); });
        // The braced list needs one pair type for all its entries, so a signal added here must
        // have the same signature as the others. One with different arguments needs its own
        // connect, as DropDown has above.
        for (auto [signal, text] : { std::pair { &ValueBox::DropDownClosed, "DropDownClosed" },
                 std::pair { &ValueBox::ValueChanged, "ValueChanged" },
                 std::pair { &ValueBox::SelectedIndexChanged, "SelectedIndexChanged" },
                 std::pair { &ValueBox::DropDownSelected, "DropDownSelected" } }) {
            const QString event = QString::fromLatin1(text);
            QObject::connect(&b, signal, this, [this, name, event, &b] {
                events_ << event;
                // The first arg call fills %1 to %3 in one pass, the second puts the index into
                // %4. A result could read: Hatch: ValueChanged (value "4", index 2).
                log_->setText(QStringLiteral("%1: %2 (value \"%3\", index %4)")
                                  .arg(name, events_.join(QStringLiteral(", ")), b.Value())
                                  .arg(b.SelectedIndex()));
            });
        }
    }

    // Null until the constructor has filled the grid; the handlers made by Watch use it without a
    // check, so no watched box may signal earlier.
    QLabel* log_ = nullptr;
    // Names of the signals since the last opening, oldest first. All boxes on the page share the
    // list, so opening one box also drops what another had reported.
    QStringList events_;
};

} // namespace

// Runs during static initialisation, before main. The factory creates nothing yet; the page is
// built when the gallery or the screenshot run calls it. Order 45 places it after pages with lower
// numbers, such as the flat buttons at 20.
ORVANE_GALLERY_PAGE(45, "Drop-downs", [] { return new DropDownsPage; });
