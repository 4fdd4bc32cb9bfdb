/*
 * Holds a table of drawing functions keyed by icon name and turns them into pixmaps on demand. The
 * table is built at first use, from the glyphs below and those that three other functions add to
 * it. Item looks a key up there, while LayoutIcon makes its own drawing from a colour. Both hand
 * the drawing to render, which maps the 16 x 16 grid onto the pixels of the screen. The results
 * stay in the store's cache under a key that includes the host scale, so a new scale leads to a
 * new pixmap and the earlier one remains.
 */
#include "host/sample/SampleIcons.h"

#include "host/DpiHelper.h"
#include "host/sample/SampleHostDialogs.h"
#include "host/sample/SampleSpecialPickers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace Orvane::SampleHost::Detail {
namespace {

using Glyph = IconGlyph;

// Glyphs are drawn on a 16 x 16 design grid.
const QHash<QString, Glyph>& glyphs()
{
    // The lambda runs once, at the first call, and the table is const from then on. Iterators from
    // separate calls of glyphs() therefore belong to the same hash and can be compared.
    static const QHash<QString, Glyph> table = [] {
        QHash<QString, Glyph> g;
        // The glyphs capture these colours and the helpers below by copy. They have to, because
        // they run after this builder has returned and a captured reference would dangle.
        const QColor ink(0x30, 0x3A, 0x46), blue(0x2B, 0x6C, 0xC4), yellow(0xE8, 0xB4, 0x2C),
            red(0xD0, 0x3B, 0x32), green(0x2E, 0x9D, 0x4B), paper(0xFA, 0xFA, 0xFA);
        // Sets the pen only; the brush stays as it was. Round caps add half the width beyond each
        // end, so a stroke of 2.0 from 3 to 13 covers 2 to 14. Keep that margin in mind near the
        // edge of the grid.
        auto pen = [](QPainter& p, const QColor& c, qreal w = 1.2) {
            p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        };
        g.insert(QStringLiteral("Folder"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(yellow);
            QPainterPath path;
            // Outlines with a 1.0 pen lie on half coordinates. A line centred on 1.5 covers 1 to
            // 2, which is one whole pixel when the icon is 16 pixels wide, so straight edges stay
            // sharp.
            path.moveTo(1.5, 4);
            path.lineTo(6, 4);
            path.lineTo(7.5, 5.5);
            path.lineTo(14.5, 5.5);
            path.lineTo(14.5, 13.5);
            path.lineTo(1.5, 13.5);
            path.closeSubpath();
            p.drawPath(path);
        });
        g.insert(QStringLiteral("File"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(paper);
            QPainterPath path;
            path.moveTo(3.5, 1.5);
            path.lineTo(10, 1.5);
            path.lineTo(12.5, 4);
            path.lineTo(12.5, 14.5);
            path.lineTo(3.5, 14.5);
            path.closeSubpath();
            p.drawPath(path);
            p.drawLine(QPointF(5.5, 7), QPointF(10.5, 7));
            p.drawLine(QPointF(5.5, 9.5), QPointF(10.5, 9.5));
            p.drawLine(QPointF(5.5, 12), QPointF(9, 12));
        });
        g.insert(QStringLiteral("FolderOpen"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(yellow.lighter(115));
            // The back is left open on purpose of its stroke: filling closes the path by itself,
            // but no line is drawn along the closing side, which the front flap then covers.
            QPainterPath back;
            back.moveTo(1.5, 13.5);
            back.lineTo(1.5, 4);
            back.lineTo(6, 4);
            back.lineTo(7.5, 5.5);
            back.lineTo(12.5, 5.5);
            back.lineTo(12.5, 7.5);
            p.drawPath(back);
            p.setBrush(yellow);
            p.drawPolygon(QPolygonF({ QPointF(1.5, 13.5), QPointF(4, 7.5), QPointF(15, 7.5), QPointF(12.5, 13.5) }));
        });
        // Expand all / collapse all: a folder with a plus or a minus.
        for (const bool plus : { true, false }) {
            // Each pass copies its own value of plus into the lambda, so the two entries differ
            // although they share this code.
            g.insert(plus ? QStringLiteral("FolderPlus") : QStringLiteral("FolderMinus"), [=](QPainter& p) {
                pen(p, ink, 1.0);
                p.setBrush(yellow);
                QPainterPath path;
                path.moveTo(1.5, 3);
                path.lineTo(5.5, 3);
                path.lineTo(7, 4.5);
                path.lineTo(13.5, 4.5);
                path.lineTo(13.5, 12.5);
                path.lineTo(1.5, 12.5);
                path.closeSubpath();
                p.drawPath(path);
                // The sign lies over the folder's lower right corner, so it is drawn after it.
                // With the round caps its ends reach 15.3 to the right and 15.8 downwards, still
                // inside the grid.
                pen(p, blue, 1.6);
                p.drawLine(QPointF(8.5, 12), QPointF(14.5, 12));
                if (plus)
                    p.drawLine(QPointF(11.5, 9), QPointF(11.5, 15));
            });
        }
        // Board management: boards (linked to a drawing entity: with a dot),
        // main lines (new: with a plus) and circuits.
        auto board = [=](QPainter& p, bool linked) {
            pen(p, ink, 1.0);
            p.setBrush(QColor(0xDD, 0xE3, 0xEA));
            p.drawRect(QRectF(3.5, 1.5, 9, 13));
            p.drawLine(QPointF(5.5, 5), QPointF(10.5, 5));
            p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
            if (linked) {
                // Without an outline the dot keeps its size of 5 units. It comes last because it
                // covers the lower right corner of the frame.
                p.setPen(Qt::NoPen);
                p.setBrush(green);
                p.drawEllipse(QRectF(9, 10, 5, 5));
            }
        };
        g.insert(QStringLiteral("ElectricBoardManagementInfoBoardItem"), [=](QPainter& p) { board(p, false); });
        g.insert(
            QStringLiteral("ElectricBoardManagementInfoBoardItemWithEntityLink"), [=](QPainter& p) { board(p, true); });
        auto mainLine = [=](QPainter& p, bool isNew) {
            pen(p, red, 1.8);
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            pen(p, red, 1.2);
            p.drawLine(QPointF(5, 4), QPointF(5, 12));
            if (isNew) {
                pen(p, green, 1.6);
                p.drawLine(QPointF(11, 1.5), QPointF(11, 6.5));
                p.drawLine(QPointF(8.5, 4), QPointF(13.5, 4));
            }
        };
        g.insert(QStringLiteral("ElectricBoardManagementInfoMainLineItem"), [=](QPainter& p) { mainLine(p, false); });
        g.insert(QStringLiteral("ElectricBoardManagementInfoMainLineItemNew"), [=](QPainter& p) { mainLine(p, true); });
        g.insert(QStringLiteral("ElectricBoardManagementInfoCircuit"), [=](QPainter& p) {
            pen(p, blue, 1.3);
            // drawPath fills an open path as well, so with a brush set the two halves of the wave
            // would come out solid.
            p.setBrush(Qt::NoBrush);
            QPainterPath wave;
            wave.moveTo(1.5, 8);
            wave.cubicTo(4, 3, 6, 3, 8, 8);
            wave.cubicTo(10, 13, 12, 13, 14.5, 8);
            p.drawPath(wave);
        });
        g.insert(QStringLiteral("Help"), [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(blue);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            pen(p, Qt::white, 1.6);
            QPainterPath q;
            q.moveTo(5.8, 6);
            q.cubicTo(5.8, 3.5, 10.2, 3.5, 10.2, 6);
            q.cubicTo(10.2, 7.8, 8, 7.8, 8, 9.6);
            p.setBrush(Qt::NoBrush);
            p.drawPath(q);
            // With a round cap a point becomes a disc as wide as the pen, here 1.6, which makes
            // the dot of the question mark.
            p.drawPoint(QPointF(8, 12));
        });
        g.insert(QStringLiteral("PinON"), [=](QPainter& p) {
            pen(p, ink, 1.2);
            p.setBrush(red);
            p.drawRect(QRectF(5.5, 2, 5, 6));
            p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
            p.drawLine(QPointF(8, 8), QPointF(8, 14.5));
        });
        // The same parts as in PinON, turned a quarter clockwise: the 5 x 6 head becomes 6 x 5,
        // and the stem of 6.5 units points left instead of down.
        g.insert(QStringLiteral("PinOFF"), [=](QPainter& p) {
            pen(p, ink, 1.2);
            p.setBrush(paper);
            p.drawRect(QRectF(8, 5.5, 6, 5));
            p.drawLine(QPointF(8, 3.5), QPointF(8, 12.5));
            p.drawLine(QPointF(8, 8), QPointF(1.5, 8));
        });
        g.insert(QStringLiteral("Cut"), [=](QPainter& p) {
            pen(p, ink, 1.2);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(2, 10, 4, 4));
            p.drawEllipse(QRectF(10, 10, 4, 4));
            p.drawLine(QPointF(5.5, 10.5), QPointF(11, 2));
            p.drawLine(QPointF(10.5, 10.5), QPointF(5, 2));
        });
        g.insert(QStringLiteral("Copy"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(paper);
            // The rear sheet goes first, so that the filled front sheet hides the part where they
            // overlap.
            p.drawRect(QRectF(2.5, 2.5, 8, 9));
            p.drawRect(QRectF(5.5, 5.5, 8, 9));
        });
        g.insert(QStringLiteral("Paste"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(QColor(0xC8, 0x9B, 0x5A));
            p.drawRect(QRectF(2.5, 2.5, 10, 12));
            p.setBrush(paper);
            p.drawRect(QRectF(6.5, 6.5, 7, 8));
            p.setBrush(ink);
            p.drawRect(QRectF(5.5, 1.5, 4, 2));
        });
        g.insert(QStringLiteral("Layer"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            // Counts down so that the lowest sheet is drawn first. Sheet 2 spans y 8.5 to 14.5 and
            // sheet 0 spans 2.5 to 8.5, and each sheet covers part of the one below it.
            for (int i = 2; i >= 0; --i) {
                QPolygonF diamond({QPointF(8, 2.5 + i * 3), QPointF(14.5, 5.5 + i * 3), QPointF(8, 8.5 + i * 3),
                                   QPointF(1.5, 5.5 + i * 3)});
                p.setBrush(i == 0 ? blue : (i == 1 ? green : yellow));
                p.drawPolygon(diamond);
            }
        });
        g.insert(QStringLiteral("Dropper"), [=](QPainter& p) {
            pen(p, ink, 1.2);
            p.setBrush(paper);
            p.drawLine(QPointF(2, 14), QPointF(9, 7));
            p.setBrush(ink);
            p.drawEllipse(QRectF(9, 2, 5, 5));
        });
        g.insert(QStringLiteral("Pipe"), [=](QPainter& p) {
            // The three lines are separate strokes, and their round caps fill the corners where
            // they meet.
            pen(p, blue, 2.2);
            p.drawLine(QPointF(2, 12), QPointF(8, 12));
            p.drawLine(QPointF(8, 12), QPointF(8, 4));
            p.drawLine(QPointF(8, 4), QPointF(14, 4));
        });
        g.insert(QStringLiteral("Duct"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(QColor(0xB8, 0xC7, 0xD6));
            p.drawRect(QRectF(1.5, 5.5, 13, 5));
            p.drawLine(QPointF(5.5, 5.5), QPointF(5.5, 10.5));
            p.drawLine(QPointF(10.5, 5.5), QPointF(10.5, 10.5));
        });
        g.insert(QStringLiteral("Wire"), [=](QPainter& p) {
            pen(p, red, 1.4);
            QPainterPath w;
            w.moveTo(1.5, 12);
            w.cubicTo(5, 2, 11, 14, 14.5, 4);
            p.setBrush(Qt::NoBrush);
            p.drawPath(w);
        });
        g.insert(QStringLiteral("Grid"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            // The step of 3.66 is about a third of the side of 11. The last line falls at 2.5 + 3
            // x 3.66 = 13.48 and so meets the ends of the crossing lines at 13.5.
            for (int i = 0; i < 4; ++i) {
                p.drawLine(QPointF(2.5 + i * 3.66, 2.5), QPointF(2.5 + i * 3.66, 13.5));
                p.drawLine(QPointF(2.5, 2.5 + i * 3.66), QPointF(13.5, 2.5 + i * 3.66));
            }
        });
        g.insert(QStringLiteral("Installed"), [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(green);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            pen(p, Qt::white, 1.8);
            // drawPolyline neither closes nor fills the shape, so the tick stays open although the
            // green brush is still set.
            p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
        });
        // Nothing drawn: new menu items carry it to keep their image column.
        g.insert(QStringLiteral("None"), [](QPainter&) {});
        g.insert(QStringLiteral("MenuCheck"), [=](QPainter& p) {
            pen(p, ink, 1.8);
            p.drawPolyline(QPolygonF({QPointF(3.5, 8.5), QPointF(6.5, 11.5), QPointF(12.5, 4.5)}));
        });
        g.insert(QStringLiteral("DisplayOff"), [=](QPainter& p) {
            pen(p, ink, 1.1);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(2, 5, 12, 6));
            p.drawEllipse(QRectF(6.5, 6.5, 3, 3));
            // The bar has to come after the eye in order to cross it out.
            pen(p, red, 1.5);
            p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
        });
        g.insert(QStringLiteral("Hyperlink"), [=](QPainter& p) {
            pen(p, blue, 1.4);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(1.5, 5.5, 7, 5), 2.5, 2.5);
            p.drawRoundedRect(QRectF(7.5, 5.5, 7, 5), 2.5, 2.5);
        });
        g.insert(QStringLiteral("Picture"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(QColor(0xD9, 0xEC, 0xFA));
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            p.setBrush(green);
            p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6.5, 7), QPointF(10, 11), QPointF(12, 9), QPointF(14, 13)}));
            p.setBrush(yellow);
            p.drawEllipse(QRectF(10, 4, 3, 3));
        });
        g.insert(QStringLiteral("Viewport"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(paper);
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            p.setBrush(QColor(0xD9, 0xEC, 0xFA));
            p.drawRect(QRectF(4.5, 5.5, 7, 5));
        });
        // The colours are opaque and do not mix. Where the discs overlap the later one shows, so
        // green lies over red and blue over both.
        g.insert(QStringLiteral("CGColor"), [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(red);
            p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
            p.setBrush(green);
            p.drawEllipse(QRectF(6.5, 1.5, 8, 8));
            p.setBrush(blue);
            p.drawEllipse(QRectF(4, 6.5, 8, 8));
        });
        g.insert(QStringLiteral("TextFormatDetail"), [=](QPainter& p) {
            pen(p, ink, 1.6);
            p.drawLine(QPointF(3, 3), QPointF(13, 3));
            p.drawLine(QPointF(8, 3), QPointF(8, 13.5));
            pen(p, blue, 1.0);
            p.drawLine(QPointF(10.5, 10), QPointF(14.5, 10));
            p.drawLine(QPointF(10.5, 13), QPointF(14.5, 13));
        });
        g.insert(QStringLiteral("MeasureStyleDetail"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.drawLine(QPointF(2, 3), QPointF(2, 13));
            p.drawLine(QPointF(14, 3), QPointF(14, 13));
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            p.setBrush(ink);
            // The tips touch the two end lines at x = 2 and x = 14, so moving those lines means
            // moving the arrows too.
            p.drawPolygon(QPolygonF({QPointF(2, 8), QPointF(5, 6.5), QPointF(5, 9.5)}));
            p.drawPolygon(QPolygonF({QPointF(14, 8), QPointF(11, 6.5), QPointF(11, 9.5)}));
        });
        g.insert(QStringLiteral("Add"), [=](QPainter& p) {
            pen(p, green, 2.0);
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
        });
        g.insert(QStringLiteral("Delete"), [=](QPainter& p) {
            pen(p, red, 2.0);
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        });
        g.insert(QStringLiteral("Up"), [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(14, 11), QPointF(2, 11)}));
        });
        g.insert(QStringLiteral("Down"), [=](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPolygon(QPolygonF({QPointF(8, 13), QPointF(14, 5), QPointF(2, 5)}));
        });
        g.insert(QStringLiteral("Settings"), [=](QPainter& p) {
            pen(p, ink, 1.2);
            p.setBrush(QColor(0xC0, 0xC8, 0xD0));
            QPainterPath gear;
            for (int i = 0; i < 8; ++i) {
                // A transform set up as translate, then rotate, turns the points first and moves
                // them afterwards. The tooth is therefore given around the origin. For i = 2 (90
                // degrees) its corner (1.5, -7) turns to (7, 1.5) and lands on (15, 9.5).
                QTransform t;
                t.translate(8, 8);
                t.rotate(i * 45);
                gear.addPolygon(t.map(QPolygonF({QPointF(-1.5, -7), QPointF(1.5, -7), QPointF(1.5, -4), QPointF(-1.5, -4)})));
            }
            gear.addEllipse(QPointF(8, 8), 4.8, 4.8);
            p.drawPath(gear.simplified());
            p.setBrush(paper);
            // The hole is a pale disc painted on top, not a gap in the shape, so the background
            // does not show through it.
            p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
        });
        g.insert(QStringLiteral("Print"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(paper);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.setBrush(QColor(0x9A, 0xA5, 0xB1));
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            // The front sheet is drawn after the grey body because it overlaps the body's lower
            // edge.
            p.setBrush(paper);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
        });
        g.insert(QStringLiteral("Valve"), [=](QPainter& p) {
            pen(p, ink, 1.0);
            p.setBrush(blue);
            p.drawPolygon(QPolygonF({QPointF(1.5, 4), QPointF(8, 8), QPointF(1.5, 12)}));
            p.drawPolygon(QPolygonF({QPointF(14.5, 4), QPointF(8, 8), QPointF(14.5, 12)}));
        });
        // These calls fill the same hash, and QHash::insert replaces the value of an existing key.
        // A name inserted again here would therefore take the place of the glyph above, so names
        // must differ across all the sources.
        AddHostDialogGlyphs(g);
        AddTextFormatGlyphs(g);
        Detail::AddSpecialPickerGlyphs(g);
        return g;
    }();
    return table;
}

std::shared_ptr<QPixmap> render(int logicalSize, const std::function<void(QPainter&)>& draw)
{
    // Two factors apply: the host scale, through ToDevice, and the screen's pixel ratio. With
    // device = 24 and dpr = 2 the pixmap has 48 x 48 pixels, the painter sees 24 x 24 units, and
    // the scale of 24 / 16 = 1.5 stretches the grid over them.
    const int device = Application::DpiHelper::ToDevice(logicalSize);
    // qGuiApp is null while there is no application object, and the ratio then counts as 1.
    const qreal dpr = qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
    auto pixmap = std::make_shared<QPixmap>(QSize(device, device) * dpr);
    // Must be set before the painter starts, as it makes the painter work in units of device size
    // instead of raw pixels.
    pixmap->setDevicePixelRatio(dpr);
    // A new pixmap has undefined content, so it is cleared before the glyph leaves parts of it
    // blank.
    pixmap->fill(Qt::transparent);
    // The painter is declared after the pixmap and so ends before the caller receives the finished
    // picture.
    QPainter p(pixmap.get());
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(device / 16.0, device / 16.0);
    draw(p);
    return pixmap;
}

} // namespace

// The size is kept unscaled. The host scale is applied when an icon is drawn, so one store can
// serve several scales.
SampleIconStore::SampleIconStore(int logicalSize) : logicalSize_(logicalSize) {}

QStringList SampleIconStore::KnownKeys()
{
    QStringList keys = glyphs().keys();
    // QHash has no fixed order, so sorting is what makes the list the same on each run.
    keys.sort();
    return keys;
}

// Returns null for a key that is not in the table. The pointer belongs to the store: no entry is
// removed from cache_, so it stays valid until the store is destroyed, and callers must not delete
// it. The key "None" gives a real, fully transparent pixmap, not null.
const QPixmap* SampleIconStore::Item(const QString& key) const
{
    auto glyph = glyphs().constFind(key);
    if (glyph == glyphs().constEnd())
        return nullptr;
    const QString cacheKey = key + u'@' + QString::number(Application::DpiHelper::Scale());
    // operator[] adds an empty slot for a new key, which the next step fills. The check above
    // comes first so that unknown keys leave no empty entries behind. The reference stays good
    // during the drawing because render does not touch the cache.
    auto& slot = cache_[cacheKey];
    if (!slot)
        slot = render(logicalSize_, glyph.value());
    return slot.get();
}

// Supplies the icon only to a store of logical size 16; for other sizes the result is null, which
// callers have to handle. Ownership is as for Item.
const QPixmap* SampleIconStore::LayoutIcon(quint32 rgbColor) const
{
    if (logicalSize_ != 16)
        return nullptr;
    // The mask drops the top byte, so 0xFF2B6CC4 and 0x2B6CC4 share one entry, "Layout#2b6cc4@1"
    // at scale 1. The prefix keeps these entries apart from the glyph names in the same cache.
    const QString cacheKey = QStringLiteral("Layout#%1@%2").arg(rgbColor & 0xFFFFFF, 6, 16, QLatin1Char('0')).arg(Application::DpiHelper::Scale());
    auto& slot = cache_[cacheKey];
    if (!slot) {
        // fromRgb ignores the alpha byte and gives an opaque colour, so the masked value does not
        // turn out transparent.
        const QColor colour = QColor::fromRgb(rgbColor & 0xFFFFFF);
        slot = render(logicalSize_, [colour](QPainter& p) {
            p.setPen(QPen(QColor(0x30, 0x3A, 0x46), 1.0));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 3.5, 13, 10));
            p.setBrush(colour);
            // The coloured band is drawn over the top 3 units of the white page, with the same
            // outline.
            p.drawRect(QRectF(1.5, 3.5, 13, 3));
        });
    }
    return slot.get();
}

} // namespace Orvane::SampleHost::Detail
