// The sample host's CAD tables, drawn straight from the host data, and its
// calculator and settings file to try.
#include "Gallery.h"

#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

using namespace Orvane;

// Calculate as a value box calls it, and settings written through the host's
// provider, with the host's debug log (where the settings file reports why a
// write did not reach it).
class HostServicesPanel final : public QWidget {
public:
    // The grid is filled row by row: the expression and its result, then the setting with its two
    // buttons, the stored value, and the log. Signals reach only calculate() and refresh(), which
    // read the fields again, so neither needs to know what changed.
    explicit HostServicesPanel(QWidget* parent) : QWidget(parent)
    {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        expression_ = new QLineEdit(QStringLiteral("12,345,678.9 + 2² × pi"), this);
        result_ = new QLabel(this);
        grid->addWidget(new QLabel(QStringLiteral("Calculate"), this), 0, 0);
        grid->addWidget(expression_, 0, 1, 1, 2);
        grid->addWidget(result_, 0, 3, 1, 2);
        connect(expression_, &QLineEdit::textChanged, this, &HostServicesPanel::calculate);
        expression_->setAccessibleName(QStringLiteral("Expression"));

        key_ = new QLineEdit(QStringLiteral("Gallery.Note"), this);
        value_ = new QLineEdit(this);
        key_->setAccessibleName(QStringLiteral("Setting key"));
        value_->setAccessibleName(QStringLiteral("Setting value"));
        auto* set = new QPushButton(QStringLiteral("Set"), this);
        auto* write = new QPushButton(QStringLiteral("Write now"), this);
        stored_ = new QLabel(this);
        grid->addWidget(new QLabel(QStringLiteral("Setting"), this), 1, 0);
        grid->addWidget(key_, 1, 1);
        grid->addWidget(value_, 1, 2);
        grid->addWidget(set, 1, 3);
        grid->addWidget(write, 1, 4);
        grid->addWidget(stored_, 2, 1, 1, 4);
        // Refreshing right after the store shows the new value at once, not at the next timer
        // tick.
        connect(set, &QPushButton::clicked, this, [this] {
            Application::Parameters().SetString(key_->text(), value_->text());
            refresh();
        });
        // Enter in the value field goes through the button's own click, so both ways of setting
        // take the same path.
        connect(value_, &QLineEdit::returnPressed, set, &QPushButton::click);
        connect(write, &QPushButton::clicked, this, [this] {
            Application::Parameters().Flush();
            refresh();
        });
        // Each edit of the key looks it up again, so the label below speaks for the key now in the
        // field, even one half typed.
        connect(key_, &QLineEdit::textChanged, this, &HostServicesPanel::refresh);

        log_ = new QPlainTextEdit(this);
        log_->setReadOnly(true);
        log_->setAccessibleName(QStringLiteral("Debug log"));
        log_->setPlaceholderText(QStringLiteral("The host's debug log is empty."));
        grid->addWidget(new QLabel(QStringLiteral("Debug log"), this), 3, 0, Qt::AlignTop);
        grid->addWidget(log_, 3, 1, 1, 4);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);

        // Write-backs happen later, from the event loop: show what they said.
        auto* poll = new QTimer(this);
        // The timer is a child of the panel and stops with it. A line that reaches the log from
        // the event loop can show up to a second late.
        connect(poll, &QTimer::timeout, this, &HostServicesPanel::refresh);
        poll->start(1000);
        // The fields got their first text before or without a connected signal, so nothing has
        // been worked out yet. Both labels would stay blank without these two calls.
        calculate();
        refresh();
    }

private:
    void calculate()
    {
        bool error = false;
        const double v = Math::StringConvert::Calculate(expression_->text(), error);
        // Twelve significant digits are kept: 12345691.46637 shows as 12345691.4664. When the
        // error flag is set the number in v is left out altogether.
        result_->setText(error ? QStringLiteral("not an expression") : QStringLiteral("= %1").arg(v, 0, 'g', 12));
    }

    // Shows what the host holds now and changes nothing there, so the buttons, the key field and
    // the timer can all call it freely.
    void refresh()
    {
        const auto& params = Application::Parameters();
        // Contains is asked first so that a key stored with an empty value shows as a pair of
        // quotes, apart from a key that is not there.
        stored_->setText(params.Contains(key_->text())
                ? QStringLiteral("Stored: \"%1\"").arg(params.GetString(key_->text(), QString()))
                : QStringLiteral("Not stored."));
        // Keeps the last 50 lines: of 120 lines it starts at 70, and of 20 lines the difference is
        // -30, which max raises to 0, so the whole log shows.
        const QString text
            = SampleHost::DebugLog().mid(std::max<qsizetype>(0, SampleHost::DebugLog().size() - 50)).join(u'\n');
        // Setting the text drops the reader's selection and scroll position, so it is done only on
        // a change. Otherwise the timer would do that every second.
        if (log_->toPlainText() != text)
            log_->setPlainText(text);
    }

    // These are children of the panel, which Qt deletes with it. The constructor sets them all
    // before its first calculate() or refresh().
    QLineEdit* expression_;
    QLabel* result_;
    QLineEdit* key_;
    QLineEdit* value_;
    QLabel* stored_;
    QPlainTextEdit* log_;
};

// The tables are painted by hand, while the services panel below them is a real child widget.
// drawTables serves both to measure and to paint, so the height found in the constructor and the
// painted tables come from the same steps. The panel's place, the size hint and the last heading
// all rest on servicesTop_.
class HostTablesPage final : public QWidget {
public:
    HostTablesPage()
    {
        // The tables' height depends on the host scale (the icons): measure it.
        QImage scratch(1, 1, QImage::Format_ARGB32);
        // The one-pixel image only gives drawTables a painter to work with. What it draws is
        // clipped away and just the returned bottom is used.
        QPainter measure(&scratch);
        // Leaves room for the heading that paintEvent draws. With tables ending at 500 and a font
        // height of 16 the panel starts at 548, and the heading takes 520 to 540.
        servicesTop_ = drawTables(measure) + QFontMetrics(font()).height() + 32;
        (new HostServicesPanel(this))->setGeometry(8, servicesTop_, kContentWidth, kServicesHeight);
        // Must follow the measuring, since sizeHint() adds servicesTop_.
        setMinimumSize(sizeHint());
    }

    QSize sizeHint() const override { return QSize(kContentWidth + 16, servicesTop_ + kServicesHeight + 8); }

protected:
    // The heading is drawn here and not in drawTables because it is placed back from servicesTop_,
    // which is not known while drawTables is measuring.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        drawTables(p);
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(palette().windowText().color());
        const int h = QFontMetrics(bold).height();
        p.drawText(QRect(8, servicesTop_ - h - 12, 400, h + 4), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Calculator and settings"));
    }

private:
    // The hatch names reach furthest right, to 760 + 52 + 180 = 992, which is the left margin of 8
    // plus this width.
    static constexpr int kContentWidth = 984;
    static constexpr int kServicesHeight = 170;

    // Draws the tables; returns the bottom of what it drew.
    int drawTables(QPainter& p) const
    {
        const QFontMetrics fm(font());
        // y is the running top edge: heading() and the loops below move it down as they draw, and
        // the later columns set it back.
        int y = 8;
        // Takes y by reference and moves it past the heading, then restores the plain font for the
        // rows. It starts at the left margin, so the two columns further right draw their headings
        // themselves.
        auto heading = [&](const QString& text) {
            QFont bold = font();
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(palette().windowText().color());
            p.drawText(QRect(8, y, width() - 16, fm.height() + 4), Qt::AlignLeft | Qt::AlignVCenter, text);
            p.setFont(font());
            y += fm.height() + 8;
        };

        // Indexed colours: 256 swatches, 32 to a row, with their numbers.
        const Tools::Colors& colors = SampleHost::Colors();
        heading(QStringLiteral("Indexed colours (%1)").arg(colors.Count()));
        const int cell = 28;
        for (int n = 1; n <= colors.Count(); ++n) {
            // Numbers start at 1 and cells at 0: 32 is the last cell of the first row, 33 opens
            // the second, and 256 lands in column 31 of row 7.
            const int col = (n - 1) % 32, row = (n - 1) / 32;
            const QRect r(8 + col * (cell + 2), y + row * (cell + 2), cell, cell);
            p.fillRect(r, colors.Item(n).Color);
            p.setPen(QColor(90, 90, 90));
            // An outline one pixel wide covers one pixel more than its rectangle each way, so it
            // is shrunk to stay on the swatch.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // The number is black on light colours and white on dark ones: pure yellow has a grey
            // value of 215 and gets black, pure blue has 39 and gets white.
            p.setPen(qGray(colors.Item(n).Color.rgb()) > 128 ? Qt::black : Qt::white);
            QFont small = font();
            small.setPixelSize(9);
            p.setFont(small);
            p.drawText(r, Qt::AlignCenter, QString::number(n));
            p.setFont(font());
        }
        // Eight rows of 32 hold 256 swatches, which makes 8 * 30 + 12 = 252 pixels. The step is
        // fixed and does not follow Count().
        y += 8 * (cell + 2) + 12;

        // Widths and patterns side by side.
        const int top = y;
        const Tools::Widths& widths = SampleHost::Widths();
        heading(QStringLiteral("Line widths"));
        const double pxPerMm = logicalDpiY() / 25.4;
        for (int n = 1; n <= widths.Count(); ++n) {
            const auto& w = widths.Item(n);
            // Rounds to whole pixels but keeps at least one. At 96 dpi a millimetre is 3.78
            // pixels, so 0.5 mm gives 2, and 0.1 mm would give 0 and is raised to 1.
            const int penWidth = std::max(1, static_cast<int>(w.Width * pxPerMm + 0.5));
            // Flat caps keep every sample from 16 to 96. Other caps would lengthen a line by half
            // its width at both ends.
            p.setPen(QPen(palette().windowText().color(), penWidth, Qt::SolidLine, Qt::FlatCap));
            const int cy = y + fm.height() / 2;
            p.drawLine(16, cy, 96, cy);
            p.setPen(palette().windowText().color());
            p.drawText(QRect(108, y, 200, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, w.Name);
            y += fm.height() + 4;
        }
        const int widthsBottom = y;

        y = top;
        const int x0 = 340;
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(
            QRect(x0, y, 300, fm.height() + 4), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Line patterns"));
        p.setFont(font());
        y += fm.height() + 8;
        const Tools::PatternsEx& patterns = SampleHost::Patterns();
        QList<const Tools::PatternItem*> all;
        for (auto n : patterns.Patterns().GetSortedNumbers())
            all.append(&patterns.Item(n));
        for (const auto& c : patterns.CustomPatterns().Values())
            all.append(&c);
        for (const Tools::PatternItem* item : all) {
            // Qt counts dash lengths in pen widths, so the width of 1 lets the lengths below be
            // plain pixels.
            QPen pen(palette().windowText().color(), 1, Qt::SolidLine, Qt::FlatCap);
            // A pattern with fewer than two lengths has no dash and gap to repeat and stays a
            // solid line.
            if (item->Pattern.size() >= 2) {
                QVector<qreal> dashes;
                // Lengths are drawn at 0.7 of their size, rounded, and at least one pixel: at 96
                // dpi 3 mm becomes 8, and 0.1 mm becomes 1 where rounding alone would lose it.
                for (double mm : item->Pattern)
                    dashes.append(std::max(1.0, std::round(mm * pxPerMm * 0.7)));
                // Qt wants dashes and gaps in pairs, so an odd list repeats its last length: 8, 2,
                // 1 becomes 8, 2, 1, 1.
                if (dashes.size() % 2)
                    dashes.append(dashes.last());
                pen.setDashPattern(dashes);
            }
            p.setPen(pen);
            const int cy = y + fm.height() / 2;
            p.drawLine(x0 + 8, cy, x0 + 160, cy);
            p.setPen(palette().windowText().color());
            p.drawText(QRect(x0 + 170, y, 220, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("%1  %2").arg(item->ID).arg(item->Name));
            y += fm.height() + 4;
        }

        // Hatch styles as swatches.
        y = top;
        const int x1 = 760;
        p.setFont(bold);
        p.drawText(
            QRect(x1, y, 220, fm.height() + 4), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hatch styles"));
        p.setFont(font());
        y += fm.height() + 8;
        const Tools::HatchStyles& hatches = SampleHost::HatchStyles();
        for (int key : hatches.Keys()) {
            const auto& h = hatches.Item(key);
            const QRect sw(x1 + 4, y, 40, 24);
            // The clip holds the hatch lines inside the swatch. The matching restore lifts it
            // before the outline and the name are drawn.
            p.save();
            p.setClipRect(sw);
            p.fillRect(sw, Qt::white);
            p.setPen(QPen(Qt::black, 1));
            // A spacing of zero or less has no lines to step through and is shown as a solid fill.
            if (h.Spacing <= 0) {
                p.fillRect(sw, QColor(80, 80, 80));
            } else {
                // The floor of 3 pixels keeps close hatches readable and the loop short: at 96 dpi
                // 2 mm gives 4.5, while 1 mm would give 2.3 and becomes 3.
                const double step = std::max(3.0, h.Spacing * pxPerMm * 0.6);
                // A cross hatch is the same set of lines drawn again a quarter turn on.
                const int families = h.Cross ? 2 : 1;
                for (int f = 0; f < families; ++f) {
                    p.save();
                    p.translate(sw.center());
                    // Qt turns clockwise for positive angles because y runs down. The minus sign
                    // makes Angle count anticlockwise.
                    p.rotate(-(h.Angle + f * 90));
                    // The swatch's corners lie about 23 pixels from its centre, so lines reaching
                    // 60 each way cover it at any angle.
                    for (double t = -60; t <= 60; t += step)
                        p.drawLine(QPointF(-60, t), QPointF(60, t));
                    p.restore();
                }
            }
            p.restore();
            p.setPen(QColor(90, 90, 90));
            p.drawRect(sw.adjusted(0, 0, -1, -1));
            p.setPen(palette().windowText().color());
            p.drawText(QRect(x1 + 52, y, 180, 24), Qt::AlignLeft | Qt::AlignVCenter, h.Name);
            y += 28;
        }

        // The icon store at the current scale.
        y = std::max(widthsBottom, y) + 12;
        p.setFont(bold);
        p.drawText(QRect(8, y, 400, fm.height() + 4), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Small and large icons"));
        p.setFont(font());
        y += fm.height() + 8;
        const QStringList keys
            = { QStringLiteral("Folder"), QStringLiteral("File"), QStringLiteral("Help"), QStringLiteral("PinON"),
                  QStringLiteral("PinOFF"), QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                  QStringLiteral("Layer"), QStringLiteral("Dropper"), QStringLiteral("Pipe"), QStringLiteral("Duct"),
                  QStringLiteral("Wire"), QStringLiteral("Grid"), QStringLiteral("Valve"), QStringLiteral("Settings") };
        // Each key's small icon beside its large one, in rows that fit.
        int x = 8, rowHeight = 0;
        for (const QString& key : keys) {
            const QPixmap* small = Application::SmallImages().Item(key);
            const QPixmap* large = Application::LargeImages().Item(key);
            // These are logical sizes, the units the painter lays out in. A missing image gives
            // QSize(), whose sides are -1, so the key still takes a narrow step and nothing is
            // drawn for it.
            const QSize s = small ? small->deviceIndependentSize().toSize() : QSize();
            const QSize l = large ? large->deviceIndependentSize().toSize() : QSize();
            const int step = s.width() + 4 + l.width() + 8;
            // Breaks the row when the pair would pass 992. Icons of 16 and 32 step by 60 and all
            // fit in one row; 32 and 64 step by 108, nine to a row. The test on x keeps a pair
            // wider than the page from leaving an empty row.
            if (x > 8 && x + step > kContentWidth + 8) {
                x = 8;
                y += rowHeight + 8;
                rowHeight = 0;
            }
            rowHeight = std::max({ rowHeight, s.height(), l.height() });
            // The small icon is centred on the height of the large one: 16 beside 32 starts 8
            // pixels lower.
            if (small)
                p.drawPixmap(x, y + (l.height() - s.height()) / 2, *small);
            if (large)
                p.drawPixmap(x + s.width() + 4, y, *large);
            x += step;
        }
        return y + rowHeight;
    }

    int servicesTop_ = 0;
};

} // namespace

ORVANE_GALLERY_PAGE(0, "Host tables", [] { return new HostTablesPage; })
