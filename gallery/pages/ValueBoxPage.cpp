// Value boxes in each style and state: type, step with the arrow keys and the
// wheel, hold the step buttons, open the lists, right-click for the menu.
#include "Gallery.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/Application.h"
#include "host/DpiHelper.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Forms::ControlPaint;
using Orvane::Platform::DrawItemEventArgs;
using Orvane::Platform::DrawItemState;
using Orvane::Platform::MeasureItemEventArgs;

// Builds a table of rows, each showing one ValueBox configuration twice: with a title and as a
// bare box. The constructor describes each row as a small set-up function; Row creates the two
// boxes, runs the function on both and hands them to Watch, which reports their events in the
// label at the bottom. Widgets are created without a parent and become children of the page
// through its layouts, so they are deleted with it.
class ValueBoxPage final : public QWidget {
public:
    // The grid and its headings in row 0 must exist before the first Row call, because Row appends
    // at the grid's current row count.
    ValueBoxPage()
    {
        // The host\'s font at the host\'s scale, as the controls expect.
        Orvane::Application::DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Click a box to edit it; Up/Down step the items or the value, Left/Right step a list box, the wheel "
            "steps over the frame, a held step button repeats. Right-click a text box for the edit menu. The "
            "line at the bottom shows the last events."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        grid_ = new QGridLayout;
        grid_->setHorizontalSpacing(16);
        grid_->setVerticalSpacing(8);
        outer->addLayout(grid_);
        grid_->addWidget(new QLabel(QStringLiteral("<b>Kind</b>")), 0, 0);
        grid_->addWidget(new QLabel(QStringLiteral("<b>With title</b>")), 0, 1);
        grid_->addWidget(new QLabel(QStringLiteral("<b>Box only</b>")), 0, 2);

        // The set-up function below captures this by reference, which works because Row runs the
        // function before it returns and does not keep it.
        const auto& pipes = Orvane::Application::ValueLists().Item(QStringLiteral("PipeMaterial"));

        Row(QStringLiteral("Text box"), QStringLiteral("Name"),
            [](ValueBox& b) { b.SetValue(QStringLiteral("Supply line 1")); });
        Row(QStringLiteral("Combo box with items"), QStringLiteral("Material"), [&pipes](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ComboBox);
            for (const auto& item : pipes.Items())
                b.Items().Add(QVariant::fromValue(item));
            b.SetValue(QStringLiteral("SUS"));
        });
        Row(QStringLiteral("List combo box"), QStringLiteral("Shape"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ListComboBox);
            b.Items().AddRange(QStringList { "R", "C", "O" });
            // Texts and suffixes pair with the items by position, so the three lists keep the same
            // order: index 1 is item C, shown as Round with the suffix (D).
            b.SetDispleyTexts({ "Rectangular", "Round", "Oval" });
            b.SetSuffixTexts({ "  (W x H)", "  (D)", "  (W x H)" });
            b.SetSelectedIndex(1);
        });
        Row(QStringLiteral("Up-down 0 to 10"), QStringLiteral("Count"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::UpDownBox);
            b.SetValueType(ValueType::Integer);
            b.SetUpDownMinimum(0);
            b.SetUpDownMaximum(10);
            b.SetValue(QStringLiteral("5"));
        });
        Row(QStringLiteral("Up-down, decimal value"), QStringLiteral("Gap"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::UpDownBox);
            b.SetValueType(ValueType::Double);
            // In this pattern 0 is a required digit and # an optional one, so 12.5 reads "12.5 mm"
            // and 12 would read "12.0 mm".
            b.SetFormatString(QStringLiteral("{0:0.0#} mm"));
            b.SetValue(QStringLiteral("12.5"));
        });
        Row(QStringLiteral("Numeric, format string"), QStringLiteral("Slope"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ComboBox);
            b.SetValueType(ValueType::Integer);
            // The value and the items stay bare numbers; the pattern adds the rest, so 100 reads
            // 1/100.
            b.SetFormatString(QStringLiteral("1/{0}"));
            b.Items().AddRange(QStringList { "50", "100", "200" });
            b.SetValue(QStringLiteral("100"));
        });
        Row(QStringLiteral("Password"), QStringLiteral("Key"), [](ValueBox& b) {
            b.SetPasswordChar(QChar(0x25CF));
            b.SetValue(QStringLiteral("secret"));
        });
        Row(QStringLiteral("Read-only"), QStringLiteral("Layer"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ComboBox);
            b.SetReadOnly(true);
            b.SetValue(QStringLiteral("M-Piping"));
        });
        Row(QStringLiteral("Disabled"), QStringLiteral("System"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ComboBox);
            b.SetValue(QStringLiteral("Chilled water"));
            b.setEnabled(false);
        });
        Row(QStringLiteral("Long value, tip on overflow"), QStringLiteral("Route"), [](ValueBox& b) {
            // Hover: the whole value while it does not fit, the host's tip once it does.
            b.setToolTip(QStringLiteral("The route of the pipe"));
            b.SetShowToolTipWhenOverflow(true);
            b.SetValue(QStringLiteral("Basement - riser A - 3rd floor - plant room"));
        });
        Row(QStringLiteral("Empty value, grey text"), QStringLiteral("Remark"), [](ValueBox& b) {
            // No value is set in this row, since the grey text is meant for a box that is still
            // empty.
            b.SetEmptyValueDispleyText(QStringLiteral("(not set)"));
            b.SetEmptyValueDispleyGrayText(true);
        });
        Row(QStringLiteral("Colour items"), QStringLiteral("Colour"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ListComboBox);
            b.Items().AddRange(QStringList { "1", "2", "3", "4" });
            b.SetDispleyTexts({ "Red", "Yellow", "Green", "Cyan" });
            // Colours follow the order of the items and texts: index 2 is item 3, Green,
            // Qt::green. A new entry has to go into all three lists.
            b.SetColors(QList<QColor> { Qt::red, Qt::yellow, Qt::green, Qt::cyan });
            b.SetSelectedIndex(2);
        });
        Row(QStringLiteral("Image items"), QStringLiteral("Kind"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ListComboBox);
            QList<QPixmap> icons;
            for (const char* key : { "Pipe", "Duct", "Wire" }) {
                const QPixmap* icon = Orvane::Application::SmallImages().Item(QString::fromLatin1(key));
                // A missing icon still adds an empty pixmap, which keeps icons and items aligned.
                // Without it, a missing Duct icon would move the Wire icon from index 2 to index
                // 1.
                icons << (icon ? *icon : QPixmap());
                b.Items().Add(QString::fromLatin1(key));
            }
            b.SetImages(icons);
            b.SetSelectedIndex(0);
        });
        Row(QStringLiteral("Owner-drawn items"), QStringLiteral("Size"), [](ValueBox& b) {
            b.SetStyle(ValueBoxStyle::ListComboBox);
            b.Items().AddRange(QStringList { "15", "20", "25", "32", "40" });
            b.SetOwnerDrawItem(true);
            b.SetSelectedIndex(2);
            // A bar as long as the size, then the nominal size.
            QObject::connect(&b, &ValueBox::DrawItem, &b, [&b](DrawItemEventArgs& e) {
                e.DrawBackground();
                const QRect r = e.Bounds();
                // A negative index has no item to look up: the bar is skipped and the text stays
                // empty, but background and focus are still painted.
                if (e.Index() >= 0) {
                    const int length = b.ItemValueInteger(e.Index());
                    // The bar is 4 pixels high and centred: in a row 20 high it starts 8 below the
                    // top.
                    e.Graphics().fillRect(QRect(r.x() + 2, r.y() + r.height() / 2 - 2, length, 4), e.ForeColor());
                }
                // The text starts at 46 to clear the longest bar, which begins at 2 and ends at 42
                // for size 40. A size above 44 would run into the text.
                const QRect text(r.x() + 46, r.y(), r.width() - 46, r.height());
                ControlPaint::DrawTextItem(e.Graphics(),
                    e.Index() >= 0 ? QStringLiteral("%1A").arg(b.ItemValue(e.Index())) : QString(), e.Font(), text,
                    e.ForeColor());
                e.DrawFocusRectangle();
            });
            // Of these 90 pixels, 46 go to the bar column and 44 remain for the text.
            QObject::connect(&b, &ValueBox::MeasureItem, &b, [](MeasureItemEventArgs& e) { e.SetItemWidth(90); });
        });
        Row(QStringLiteral("Owner-drawn title"), QStringLiteral("Flow"), [](ValueBox& b) {
            b.SetValueType(ValueType::Double);
            b.SetValue(QStringLiteral("1.25"));
            b.SetTitleWidth(70);
            b.SetOwnerDrawTitle(true);
            QObject::connect(&b, &ValueBox::DrawTitle, &b, [](DrawItemEventArgs& e) {
                // A copy is made bold, so the font held by the event arguments is not changed.
                QFont bold = e.Font();
                bold.setBold(true);
                ControlPaint::DrawTextItem(
                    e.Graphics(), QStringLiteral("Flow ▶"), bold, e.Bounds(), QColor(0, 90, 160));
            });
        });

        log_ = new QLabel(QStringLiteral(" "));
        log_->setWordWrap(true);
        outer->addWidget(log_);
        // The stretch takes the spare height, which keeps the rows together at the top.
        outer->addStretch(1);
    }

private:
    using Setup = std::function<void(ValueBox&)>;

    void Row(const QString& name, const QString& title, const Setup& setup)
    {
        // Read once before anything is added, since the first addWidget already raises the count.
        // With only the headings present it is 1, so the first call fills row 1.
        const int r = grid_->rowCount();
        grid_->addWidget(new QLabel(name), r, 0);
        for (int column = 1; column <= 2; ++column) {
            auto* b = new ValueBox;
            b->setObjectName(QStringLiteral("%1/%2").arg(name).arg(column));
            // Sizes are given at 96 DPI; at a scale of 1.5 the titled box becomes 360 x 33 and the
            // bare one 255 x 33.
            b->setFixedSize(Orvane::Application::DpiHelper::ToDevice(QSize(column == 1 ? 240 : 170, 22)));
            if (column == 1)
                b->SetTitle(title);
            else
                b->SetBoxOnly(true);
            // Runs once per column, so a set-up function must give the same result when repeated
            // on a fresh box. Watch follows it so that changes made during set-up are not
            // reported: log_ is still null while the rows are being built.
            setup(*b);
            Watch(*b, name);
            grid_->addWidget(b, r, column, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    void Watch(ValueBox& b, const QString& name)
    {
        // Value and index are read when the signal arrives, not when it is connected. The
        // reference to the box stays valid because the connections end when the box, their sender,
        // is destroyed.
        auto note = [this, name, &b](const QString& what) {
            log_->setText(
                QStringLiteral("%1: %2 (value \"%3\", index %4)").arg(name, what, b.Value()).arg(b.SelectedIndex()));
        };
        QObject::connect(&b, &ValueBox::ValueChanged, this, [note] { note(QStringLiteral("ValueChanged")); });
        QObject::connect(
            &b, &ValueBox::SelectedIndexChanged, this, [note] { note(QStringLiteral("SelectedIndexChanged")); });
        QObject::connect(&b, &ValueBox::ValueEditEnd, this, [note] { note(QStringLiteral("ValueEditEnd")); });
        QObject::connect(&b, &ValueBox::DropDownSelected, this, [note] { note(QStringLiteral("DropDownSelected")); });
        QObject::connect(&b, &ValueBox::CalculateOpening, this,
            [note] { note(QStringLiteral("CalculateOpening (the calculator is not part of this page)")); });
    }

    QGridLayout* grid_ = nullptr;
    QLabel* log_ = nullptr;
};

} // namespace

// Each call builds a new page without a parent, so the caller has to take ownership of it.
ORVANE_GALLERY_PAGE(40, "Value box", [] { return new ValueBoxPage; });
