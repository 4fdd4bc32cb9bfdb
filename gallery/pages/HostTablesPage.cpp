// The sample host's CAD tables, drawn straight from the host data.
#include "Gallery.h"

#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

using namespace Orvane;

class HostTablesPage final : public QWidget {
public:
    HostTablesPage() { setMinimumSize(sizeHint()); }

    QSize sizeHint() const override { return QSize(1000, 1020); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QFontMetrics fm(font());
        int y = 8;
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
            const int col = (n - 1) % 32, row = (n - 1) / 32;
            const QRect r(8 + col * (cell + 2), y + row * (cell + 2), cell, cell);
            p.fillRect(r, colors.Item(n).Color);
            p.setPen(QColor(90, 90, 90));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(qGray(colors.Item(n).Color.rgb()) > 128 ? Qt::black : Qt::white);
            QFont small = font();
            small.setPixelSize(9);
            p.setFont(small);
            p.drawText(r, Qt::AlignCenter, QString::number(n));
            p.setFont(font());
        }
        y += 8 * (cell + 2) + 12;

        // Widths and patterns side by side.
        const int top = y;
        const Tools::Widths& widths = SampleHost::Widths();
        heading(QStringLiteral("Line widths"));
        const double pxPerMm = logicalDpiY() / 25.4;
        for (int n = 1; n <= widths.Count(); ++n) {
            const auto& w = widths.Item(n);
            const int penWidth = std::max(1, static_cast<int>(w.Width * pxPerMm + 0.5));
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
            QPen pen(palette().windowText().color(), 1, Qt::SolidLine, Qt::FlatCap);
            if (item->Pattern.size() >= 2) {
                QVector<qreal> dashes;
                for (double mm : item->Pattern)
                    dashes.append(std::max(1.0, std::round(mm * pxPerMm * 0.7)));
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
            p.save();
            p.setClipRect(sw);
            p.fillRect(sw, Qt::white);
            p.setPen(QPen(Qt::black, 1));
            if (h.Spacing <= 0) {
                p.fillRect(sw, QColor(80, 80, 80));
            } else {
                const double step = std::max(3.0, h.Spacing * pxPerMm * 0.6);
                const int families = h.Cross ? 2 : 1;
                for (int f = 0; f < families; ++f) {
                    p.save();
                    p.translate(sw.center());
                    p.rotate(-(h.Angle + f * 90));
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
        int x = 8;
        for (const QString& key : keys) {
            if (const QPixmap* small = Application::SmallImages().Item(key))
                p.drawPixmap(x, y + 8, *small);
            if (const QPixmap* large = Application::LargeImages().Item(key))
                p.drawPixmap(x + 20, y, *large);
            x += 60;
        }
    }
};

} // namespace

ORVANE_GALLERY_PAGE(0, "Host tables", [] { return new HostTablesPage; })
