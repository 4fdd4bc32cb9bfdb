// Flat buttons in every layout and state; hover, press and toggle them.
#include "Gallery.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "host/DpiHelper.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace {

using Orvane::Application::DpiHelper;
using Orvane::Forms::Controls::FlatButton;

// Lays out a table of buttons in which a row is one configuration and a column is one state. The
// local row lambda in the constructor builds each line of four buttons from a single setup
// function, and a last line built by hand adds the combination that the columns leave out. Watch
// connects the buttons of the table to Log, which shows the latest events at the bottom of the
// page.
class FlatButtonPage final : public QWidget {
public:
    FlatButtonPage()
    {
        // The page follows the host scale like a dialog: its font and the
        // buttons' design sizes.
        DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral("Hover, press and release the buttons; checkable ones toggle. "
                                                "The line at the bottom shows the last events."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        grid_ = new QGridLayout;
        grid_->setHorizontalSpacing(DpiHelper::ToDevice(16));
        grid_->setVerticalSpacing(DpiHelper::ToDevice(10));
        outer->addLayout(grid_);

        // The first heading belongs to the row names; the other four must match the column numbers
        // tested in the row lambda below.
        const QStringList headings = { QStringLiteral("Layout"), QStringLiteral("Enabled"), QStringLiteral("Checked"),
            QStringLiteral("Disabled"), QStringLiteral("Flat style off") };
        for (int c = 0; c < headings.size(); ++c) {
            auto* h = new QLabel(QStringLiteral("<b>%1</b>").arg(headings[c]));
            grid_->addWidget(h, 0, c);
        }

        using Setup = std::function<void(FlatButton&)>;
        // Adds one table line: the name in column 0 and four separate buttons in columns 1 to 4,
        // all given the same setup. Column 1 stays as setup left it, 2 is checked, 3 disabled and
        // 4 has the flat style off. The headings already occupy row 0, so rowCount() gives 1 for
        // the first call and the next free row after that.
        auto row = [this](const QString& name, QSize size, const Setup& setup) {
            const int r = grid_->rowCount();
            grid_->addWidget(new QLabel(name), r, 0);
            for (int column = 1; column <= 4; ++column) {
                auto* b = new FlatButton;
                b->setObjectName(QStringLiteral("%1/%2").arg(name).arg(column));
                // An empty size keeps the button's own default size.
                b->setFixedSize(size.isEmpty() ? b->sizeHint() : DpiHelper::ToDevice(size));
                // Comes after the size is fixed, so a default size is that of a button without
                // text or image. It comes before the column's state, so the state wins if a setup
                // touches the same property.
                setup(*b);
                if (column == 2)
                    b->SetChecked(true);
                if (column == 3)
                    b->setEnabled(false);
                if (column == 4)
                    b->SetFlatStyle(false);
                // Connected after SetChecked above, so the initial check mark is not logged. At
                // this point log_ is still null, and a logged event would use it.
                Watch(*b, name);
                grid_->addWidget(b, r, column, Qt::AlignLeft | Qt::AlignVCenter);
            }
        };

        // A default QSize is -1 x -1 and counts as empty, which selects the button's own
        // sizeHint().
        row(QStringLiteral("Text only, default size"), QSize(),
            [](FlatButton& b) { b.SetButtonText(QStringLiteral("配管")); });
        row(QStringLiteral("Icon + text"), QSize(100, 24), [](FlatButton& b) {
            b.SetShowImage(true);
            b.SetButtonImageKey(QStringLiteral("Pipe"));
            b.SetButtonText(QStringLiteral("Pipe"));
        });
        row(QStringLiteral("Vertical, large icon"), QSize(72, 60), [](FlatButton& b) {
            b.SetShowImage(true);
            b.SetLargeImage(true);
            b.SetVertical(true);
            b.SetButtonImageKey(QStringLiteral("Duct"));
            b.SetButtonText(QStringLiteral("Duct"));
        });
        row(QStringLiteral("Image right, offset 4"), QSize(110, 24), [](FlatButton& b) {
            b.SetShowImage(true);
            b.SetImageToRight(true);
            b.SetImageOffset(4);
            b.SetButtonImageKey(QStringLiteral("Settings"));
            b.SetButtonText(QStringLiteral("Settings"));
        });
        row(QStringLiteral("Colour icon"), QSize(100, 24), [](FlatButton& b) {
            b.SetShowColorIcon(true);
            b.SetIconColor(QColor(220, 40, 40));
            b.SetButtonText(QStringLiteral("Red"));
        });
        row(QStringLiteral("Drop-down at right"), QSize(110, 24), [](FlatButton& b) {
            b.SetShowImage(true);
            b.SetButtonImageKey(QStringLiteral("Layer"));
            b.SetButtonText(QStringLiteral("Layer"));
            b.SetDropDownButton(true);
        });
        row(QStringLiteral("Drop-down at right, framed mark"), QSize(110, 24), [](FlatButton& b) {
            b.SetButtonText(QStringLiteral("Pattern"));
            b.SetDropDownButton(true);
            b.SetDropDownButtonFlatStyle(false);
        });
        row(QStringLiteral("Drop-down at bottom"), QSize(72, 66), [](FlatButton& b) {
            b.SetShowImage(true);
            b.SetLargeImage(true);
            b.SetVertical(true);
            b.SetButtonImageKey(QStringLiteral("Valve"));
            b.SetButtonText(QStringLiteral("Valve"));
            b.SetDropDownButton(true);
            b.SetDropDownMarkAlignmentBottom(true);
        });
        row(QStringLiteral("Checkable (click toggles)"), QSize(100, 24), [](FlatButton& b) {
            b.SetShowImage(true);
            b.SetButtonImageKey(QStringLiteral("Grid"));
            b.SetButtonText(QStringLiteral("Grid"));
            b.SetCheckOnClick(true);
        });
        // Within this row the disabled button is not checked, as the check mark is set in column 2
        // alone. The pair after the table shows what the option is for.
        row(QStringLiteral("Show disabled checked"), QSize(100, 24), [](FlatButton& b) {
            b.SetShowImage(true);
            b.SetButtonImageKey(QStringLiteral("Wire"));
            b.SetButtonText(QStringLiteral("Wire"));
            b.SetCheckOnClick(true);
            b.SetShowDisableChecked(true);
        });
        row(QStringLiteral("Centred, two lines"), QSize(90, 40), [](FlatButton& b) {
            b.SetTextHorizontalAlignment(FlatButton::TextAlignment::Center);
            b.SetButtonText(QStringLiteral("Auto route\nall pipes"));
        });
        row(QStringLiteral("Too long: runs on / whole lines"), QSize(100, 30),
            [](FlatButton& b) { b.SetButtonText(QStringLiteral("Route every pipe of the floor")); });
        row(QStringLiteral("... beside a colour icon"), QSize(100, 30), [](FlatButton& b) {
            b.SetShowColorIcon(true);
            b.SetIconColor(QColor(40, 120, 220));
            b.SetButtonText(QStringLiteral("Route every pipe of the floor"));
        });
        row(QStringLiteral("Caption button mode"), QSize(100, 24), [](FlatButton& b) {
            b.SetCaptionButtonMode(true);
            b.SetShowImage(true);
            b.SetButtonImageKey(QStringLiteral("Help"));
            b.SetButtonText(QStringLiteral("&Help"));
        });

        // The disabled checked pair side by side, the case that is easy to get wrong.
        const int r = grid_->rowCount();
        grid_->addWidget(new QLabel(QStringLiteral("Disabled + checked: plain / shown")), r, 0);
        // The pair differs in label and in SetShowDisableChecked: k = 0 is "Plain" without it in
        // column 1, k = 1 is "Shown" with it in column 2. Both are checked and disabled, which no
        // column of the table sets together. They are not watched, so they never appear in the
        // event line.
        for (int k = 0; k < 2; ++k) {
            auto* b = new FlatButton;
            b->setFixedSize(DpiHelper::ToDevice(QSize(100, 24)));
            b->SetButtonText(k == 0 ? QStringLiteral("Plain") : QStringLiteral("Shown"));
            b->SetChecked(true);
            b->SetShowDisableChecked(k == 1);
            b->setEnabled(false);
            grid_->addWidget(b, r, 1 + k, Qt::AlignLeft | Qt::AlignVCenter);
        }

        // Created after the buttons so that it sits below the grid in the layout; the handlers
        // need it from the first user event on.
        log_ = new QLabel(QStringLiteral("Events: (none yet)"));
        outer->addWidget(log_);
        outer->addStretch(1);
    }

private:
    // The handlers get their own copy of the row name, so the four buttons of a row report under
    // the same name and cannot be told apart in the log.
    void Watch(FlatButton& b, const QString& name)
    {
        connect(&b, &FlatButton::ButtonClick, this, [this, name] { Log(QStringLiteral("ButtonClick: ") + name); });
        // The state is read when the signal arrives, so the line shows the button's new state as
        // "on" or "off" if the button changes before it signals.
        connect(&b, &FlatButton::CheckedChange, this, [this, name, &b] {
            Log(QStringLiteral("CheckedChange: %1 (%2)").arg(name, b.Checked() ? u"on" : u"off"));
        });
    }

    // Puts the newest event first and keeps three. After events A, B, C and D the label reads
    // "Events: D  |  C  |  B".
    void Log(const QString& line)
    {
        lines_.prepend(line);
        while (lines_.size() > 3)
            lines_.removeLast();
        log_->setText(QStringLiteral("Events: ") + lines_.join(QStringLiteral("  |  ")));
    }

    QGridLayout* grid_ = nullptr;
    QLabel* log_ = nullptr;
    // Newest first, at most three entries once Log has returned.
    QStringList lines_;
};

} // namespace

// The macro names its constant after the line number, so two registrations in one source file must
// stand on different lines.
ORVANE_GALLERY_PAGE(20, "Flat button", [] { return new FlatButtonPage; });
