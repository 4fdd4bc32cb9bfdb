/*
 * Provides the touch, cursor, shell and property services of the host, together with the glyphs,
 * skins and sample rows its dialogs show. Pictures are painted in code: skins go through drawn(),
 * which maps a logical grid to the host scale and screen ratio, while layer previews are
 * fixed-size images from floorPlan(). AddHostDialogProviders() places the services in a Providers
 * set, and the glyph and value list functions fill containers the caller owns. Opened addresses
 * and gesture registrations go to one static state, so they outlast the service objects and can be
 * queried through the public functions.
 */
#include "host/sample/SampleHostDialogs.h"

#include "OrvaneSampleHost.h"
#include "host/DesktopServices.h"
#include "host/DpiHelper.h"
#include "host/ElectricCircuit.h"
#include "host/PropertyInfos.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <cmath>

namespace Orvane::SampleHost {
namespace {

const QColor kInk(0x30, 0x3A, 0x46);
const QColor kBlue(0x2B, 0x6C, 0xC4);
const QColor kRed(0xD0, 0x3B, 0x32);
const QColor kGreen(0x2E, 0x9D, 0x4B);
const QColor kYellow(0xE8, 0xB4, 0x2C);

// The controls are not owned. A destroyed one turns into a null entry, which stays until the next
// register or release call sweeps it out.
struct HostDialogState {
    QStringList openedUrls;
    QList<QPointer<QWidget>> gestureControls;
};

HostDialogState& dialogState()
{
    static HostDialogState s;
    return s;
}

// Guards OpenUrl(), so that headless runs never start a browser.
bool interactive()
{
    return qGuiApp && QGuiApplication::platformName() != QLatin1String("offscreen")
        && QGuiApplication::platformName() != QLatin1String("minimal");
}

// Sets the pen only. The brush stays as the previous drawing step left it, so callers that draw
// closed shapes must set their own.
void pen(QPainter& p, const QColor& c, qreal w = 1.2)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An eye; open with its pupil, or closed as a lid line.
void eye(QPainter& p, bool open, const QColor& colour)
{
    pen(p, colour, 1.1);
    // A closed lid needs the transparent brush: drawPath() fills an open path as if its ends were
    // joined, which would paint the area under the curve.
    p.setBrush(open ? QColor(0xFF, 0xFF, 0xFF) : QColor(Qt::transparent));
    QPainterPath lid;
    // The control point is not on the curve: the lid peaks halfway between y 8 and 1.5, at 4.75.
    // The lower lid mirrors it at 11.25, which leaves room for the pupil from 5.5 to 10.5.
    lid.moveTo(1.5, 8);
    lid.quadTo(8, 1.5, 14.5, 8);
    if (open)
        lid.quadTo(8, 14.5, 1.5, 8);
    p.drawPath(lid);
    if (open) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
    }
}

// A magnifier, filled when searching is on.
void magnifier(QPainter& p, bool on, const QColor& colour)
{
    pen(p, colour, 1.4);
    p.setBrush(on ? QColor(0xD9, 0xEC, 0xFA) : QColor(Qt::transparent));
    p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    // The handle starts just outside the lens rim, but the wide pen with its round cap reaches
    // back over the rim, so no gap shows.
    pen(p, colour, 2.2);
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
}

// A badge for the lower right corner. Call it after the base glyph, which would otherwise cover
// it; it also leaves its own pen, brush and font on the painter.
void question(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
    pen(p, kInk, 1.0);
    QFont f = p.font();
    // A pixel size counts in the painter's own units, so the mark grows with the grid. A point
    // size would depend on the device resolution as well.
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(8.5, 8.5, 7, 7), Qt::AlignCenter, QStringLiteral("?"));
}

// Crosses out what is already painted, so it too must come after the base glyph.
void invalid(QPainter& p)
{
    pen(p, kRed, 1.5);
    p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
}

// Keeps a list of registered controls beside the actual gesture grabs, so that
// IsGestureRegistered() can answer. Both methods call into the control, which must be alive and
// not null.
class SampleTouchWindow final : public Application::ITouchWindow {
public:
    void RegisterGestureEvent(QWidget* control, int) override
    {
        auto& list = dialogState().gestureControls;
        // A null QPointer equals every entry whose control has been destroyed, so this one call
        // sweeps them all out.
        list.removeAll(QPointer<QWidget>());
        // Registering twice keeps a single entry. The grabs below are still repeated, which Qt
        // accepts.
        if (!list.contains(control))
            list.append(control);
        control->grabGesture(Qt::PanGesture);
        control->grabGesture(Qt::TapGesture);
    }
    void ReleaseGestureEvent(QWidget* control) override
    {
        // Harmless for a control that was never registered: nothing matches and the list stays as
        // it is.
        dialogState().gestureControls.removeAll(control);
        dialogState().gestureControls.removeAll(QPointer<QWidget>());
        control->ungrabGesture(Qt::PanGesture);
        control->ungrabGesture(Qt::TapGesture);
    }
};

class SampleCursors final : public Application::ICursors {
public:
    // Keys are compared exactly, case included. For any other key the empty result leaves the
    // choice of cursor to the caller.
    std::optional<QCursor> Item(const QString& key) const override
    {
        if (key == QLatin1String("Help"))
            return QCursor(Qt::WhatsThisCursor);
        if (key == QLatin1String("Hand"))
            return QCursor(Qt::PointingHandCursor);
        return std::nullopt;
    }
};

class SampleShell final : public Application::IShell {
public:
    bool OpenUrl(const QString& address, QString& error) override
    {
        // Recorded before the attempt, so addresses that fail to open are listed as well.
        dialogState().openedUrls.append(address);
        if (!interactive())
            return true; // headless: recorded only
        if (!QDesktopServices::openUrl(QUrl(address))) {
            // The error text is written only on failure; on success the caller's string keeps its
            // old content.
            error = QStringLiteral("The web page could not be opened: %1").arg(address);
            return false;
        }
        return true;
    }
};

// Kept in a list rather than a hash because the order of the entries is the order
// GetCategoryList() returns.
struct CategoryEntry {
    QString Category;
    QList<Tools::PropertyInfo> Infos;
};

class SamplePropertyInfos final : public Application::IPropertyInfos {
public:
    // Fills the table once; afterwards the const methods only read it. Each info pairs a property
    // key with the title to display.
    SamplePropertyInfos()
    {
        auto add = [this](const QString& category, QList<Tools::PropertyInfo> infos) {
            entries_.append({ category, std::move(infos) });
        };
        add(QStringLiteral("Basic"),
            { { QStringLiteral("Basic.Layer"), QStringLiteral("画層") },
                { QStringLiteral("Basic.Color"), QStringLiteral("色") },
                { QStringLiteral("Basic.LineType"), QStringLiteral("線種") },
                { QStringLiteral("Basic.LineWidth"), QStringLiteral("線幅") } });
        // Has no properties of its own, but the entry must stay: GetCategoryList() inserts the
        // external categories right after it.
        add(QStringLiteral("Custom"), {});
        add(QStringLiteral("Space"),
            { { QStringLiteral("Zone.ZoneProperty_Area"), QStringLiteral("ゾーン面積") },
                { QStringLiteral("Space.RoomName"), QStringLiteral("室名") },
                { QStringLiteral("Space.RoomNumber"), QStringLiteral("室番号") },
                { QStringLiteral("Space.CeilingHeight"), QStringLiteral("天井高") },
                { QStringLiteral("Space.Area"), QStringLiteral("面積") } });
        add(QStringLiteral("System management"), {});
        add(QStringLiteral("Parts information"),
            { { QStringLiteral("Parts.Name"), QStringLiteral("部材名") },
                { QStringLiteral("Parts.Maker"), QStringLiteral("メーカー") },
                { QStringLiteral("Parts.Model"), QStringLiteral("型番") },
                { QStringLiteral("Parts.Size"), QStringLiteral("サイズ") } });
        add(QStringLiteral("Parts parameter"),
            { { QStringLiteral("Param.Flow"), QStringLiteral("流量") },
                { QStringLiteral("Param.Pressure"), QStringLiteral("圧力") },
                { QStringLiteral("Param.Power"), QStringLiteral("消費電力") } });
        add(QStringLiteral("Pipe"),
            { { QStringLiteral("Pipe.Material"), QStringLiteral("材質") },
                { QStringLiteral("Pipe.Diameter"), QStringLiteral("口径") },
                { QStringLiteral("Pipe.Length"), QStringLiteral("長さ") },
                { QStringLiteral("Pipe.Insulation"), QStringLiteral("保温") } });
        add(QStringLiteral("Duct"),
            { { QStringLiteral("Duct.Shape"), QStringLiteral("形状") },
                { QStringLiteral("Duct.Size"), QStringLiteral("サイズ") },
                { QStringLiteral("Duct.AirFlow"), QStringLiteral("風量") } });
        add(QStringLiteral("Board information (primary side)"), {});
        add(QStringLiteral("Parent board information (secondary side)"), {});
        add(QStringLiteral("Hyperlink"),
            { { QStringLiteral("Link.Address"), QStringLiteral("アドレス") },
                { QStringLiteral("Link.Text"), QStringLiteral("リンク文字") } });
        add(QStringLiteral("Picture"), { { QStringLiteral("Picture.File"), QStringLiteral("ファイル名") } });
    }

    // The match is exact. An unknown category and a known one without properties, such as
    // "Custom", both give an empty list, so callers cannot tell them apart by the result.
    QList<Tools::PropertyInfo> GetInfos(const QString& category, bool) const override
    {
        for (const CategoryEntry& e : entries_) {
            if (e.Category == category)
                return e.Infos;
        }
        return {};
    }

    // Gives the built-in categories in table order; a null `loaded` adds nothing. Otherwise the
    // external titles come between "Custom" and "Space".
    QStringList GetCategoryList(const Tools::LoadedExternalPropertyNames* loaded) const override
    {
        QStringList categories;
        for (const CategoryEntry& e : entries_) {
            categories.append(e.Category);
            // External categories follow the user's own custom properties.
            if (e.Category == QLatin1String("Custom") && loaded) {
                for (const QString& key : loaded->Keys()) {
                    const QString title = Tools::ExternalProperties::ToShortTitle(key);
                    // A key that has no short title is left out rather than shown as a blank row.
                    if (!title.isEmpty())
                        categories.append(title);
                }
            }
        }
        return categories;
    }

private:
    QList<CategoryEntry> entries_;
};

// --- Drawn bitmaps ---

qreal ratio()
{
    // Never below 1, so a bitmap is not made smaller than its device size; also 1 when there is no
    // application object yet.
    return qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

// A pixmap of a logical size at the host scale, drawn on a grid of that
// logical size.
QPixmap drawn(QSize logical, const std::function<void(QPainter&, const QRectF&)>& draw)
{
    // Two factors multiply here. If ToDevice() turns 112 by 44 into 168 by 66 at a host scale of
    // 1.5, a screen ratio of 2 gives a pixmap of 336 by 132 real pixels.
    const QSize device = Application::DpiHelper::ToDevice(logical);
    const qreal dpr = ratio();
    QPixmap pixmap(device * dpr);
    // Set before the painter is created, so that the painter already applies the screen ratio and
    // only the host scale is left to add.
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content; without this the corners outside the rounded faces would
    // show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = Application::DpiHelper::Scale();
    // From here on the callback works in logical units, and the same coordinates fit at every
    // scale.
    p.scale(s, s);
    draw(p, QRectF(QPointF(0, 0), QSizeF(logical)));
    return pixmap;
}

// Only the pointer state. Whether a button is checked is passed separately as `on`, so each face
// exists in two colourings.
enum class Face { Up, Hover, Down };

void skinFace(QPainter& p, const QRectF& r, Face face, bool on)
{
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    QColor top = on ? QColor(0x4A, 0x8E, 0xE0) : QColor(0xF4, 0xF6, 0xF9);
    QColor bottom = on ? QColor(0x2B, 0x6C, 0xC4) : QColor(0xD8, 0xDE, 0xE6);
    // Lighter end colours for hover. When pressed, the two ends change places, so the darker one
    // is on top and the face looks sunken.
    if (face == Face::Hover) {
        top = top.lighter(108);
        bottom = bottom.lighter(112);
    } else if (face == Face::Down) {
        std::swap(top, bottom);
        // Runs after the swap, so it darkens what was the bottom colour.
        top = top.darker(112);
    }
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(face == Face::Hover ? kBlue : QColor(0x8A, 0x96, 0xA3), 1.0));
    p.setBrush(fill);
    // The half-unit inset keeps the whole one-unit border inside the rectangle; on the edge
    // itself, half of it would be cut off.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void skinText(QPainter& p, const QRectF& r, const QString& text, bool on)
{
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(on ? QColor(Qt::white) : kInk);
    p.drawText(r, Qt::AlignCenter, text);
}

// Paints a preview that depends only on its arguments: the seed moves the inner walls and the
// route, the colour marks the layer's system. The size is fixed in pixels and ignores the host
// scale.
QImage floorPlan(int seed, const QColor& system)
{
    const QSize size(720, 512);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xFC, 0xFC, 0xFA));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Grid lines.
    p.setPen(QPen(QColor(0xC8, 0xCE, 0xD6), 2, Qt::DashDotLine));
    // Lines fall at x 80, 240, 400 and 560, and at y 70, 210, 350 and 490. The outer walls below
    // start and end on this grid vertically and start on it at the left.
    for (int x = 80; x < size.width(); x += 160)
        p.drawLine(x, 0, x, size.height());
    for (int y = 70; y < size.height(); y += 140)
        p.drawLine(0, y, size.width(), y);
    // Rooms.
    p.setPen(QPen(kInk, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(80, 70, 560, 420);
    p.setPen(QPen(kInk, 3));
    // The seed picks x 240 or 400 for the upright wall and y 210, 280 or 350 for the cross wall.
    // Seed 5 gives 400 and 350.
    p.drawLine(80 + 160 * (1 + seed % 2), 70, 80 + 160 * (1 + seed % 2), 490);
    p.drawLine(80, 210 + 70 * (seed % 3), 640, 210 + 70 * (seed % 3));
    // The layer's own system.
    p.setPen(QPen(system, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath route;
    route.moveTo(120, 460);
    // The horizontal run lies at y 120, 150, 180 or 210 by seed modulo 4. The final drop ends 20
    // higher per seed: seed 6 runs at 180 and ends at 300, still below the run.
    route.lineTo(120, 120 + 30 * (seed % 4));
    route.lineTo(600, 120 + 30 * (seed % 4));
    route.lineTo(600, 420 - 20 * seed);
    p.drawPath(route);
    p.setPen(Qt::NoPen);
    p.setBrush(system);
    // Four outlets at x 200, 320, 440 and 560. They use the same y expression as the run, so
    // change both together or the dots leave the line.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(200 + 120 * i, 120 + 30 * (seed % 4)), 14, 14);
    return image;
}

} // namespace

namespace Detail {

// Adds painting functions by key, replacing any entry that already has the key. The shapes are
// laid out for a grid of 16 by 16 units, which the caller must have set up on the painter.
void AddHostDialogGlyphs(QHash<QString, std::function<void(QPainter&)>>& g)
{
    g.insert(QStringLiteral("DisplayOn"), [](QPainter& p) { eye(p, true, kBlue); });
    g.insert(QStringLiteral("DisplayOn_Question"), [](QPainter& p) {
        eye(p, true, kBlue);
        question(p);
    });
    g.insert(QStringLiteral("DisplayOff_Invalid"), [](QPainter& p) {
        eye(p, false, QColor(0x9A, 0xA5, 0xB1));
        invalid(p);
    });
    g.insert(QStringLiteral("Search2"), [](QPainter& p) { magnifier(p, true, kInk); });
    g.insert(QStringLiteral("Search2_Question"), [](QPainter& p) {
        magnifier(p, true, kInk);
        question(p);
    });
    g.insert(QStringLiteral("Search0"), [](QPainter& p) { magnifier(p, false, QColor(0x9A, 0xA5, 0xB1)); });
    g.insert(QStringLiteral("Search0_Invalid"), [](QPainter& p) {
        magnifier(p, false, QColor(0x9A, 0xA5, 0xB1));
        invalid(p);
    });
    // Circuit types: a letter in a coloured tag.
    const struct {
        const char* name;
        const char* letter;
        QColor colour;
    } types[] = {
        { "Lighting", "L", kYellow },
        { "Outlet", "C", kBlue },
        { "Power", "P", kRed },
        { "EmergencyLighting", "E", kGreen },
        { "GuideLight", "G", kGreen.darker(130) },
    };
    for (const auto& t : types) {
        // Copies for the lambda to capture. The functions run after this one has returned, when
        // the local `types` array no longer exists.
        const QString letter = QString::fromLatin1(t.letter);
        const QColor colour = t.colour;
        // The key is the prefix plus the type name, for example "Text.ExtendedDecoration.Outlet".
        g.insert(QStringLiteral("Text.ExtendedDecoration.") + QLatin1String(t.name), [letter, colour](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2.5, 2.5);
            QFont f = p.font();
            f.setPixelSize(9);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(1.5, 2.5, 13, 11), Qt::AlignCenter, letter);
        });
    }
}

// Each pair is a title and a value. The values repeat the names in the `types` table of
// AddHostDialogGlyphs(), so a new circuit type needs an entry in both places.
void AddHostDialogValueLists(Tools::ValueLists& lists)
{
    lists.Add(QStringLiteral("ExtendedDecoration"),
        Tools::ValueList({ { QStringLiteral("電灯 Lighting"), QStringLiteral("Lighting") },
            { QStringLiteral("コンセント Outlet"), QStringLiteral("Outlet") },
            { QStringLiteral("動力 Power"), QStringLiteral("Power") },
            { QStringLiteral("非常照明 Emergency"), QStringLiteral("EmergencyLighting") },
            { QStringLiteral("誘導灯 Guide light"), QStringLiteral("GuideLight") } }));
}

// Sets four fields and leaves the others alone. The touch and shell objects hold no data
// themselves, so making new ones keeps earlier registrations and recorded addresses.
void AddHostDialogProviders(Application::Providers& providers)
{
    providers.touchWindow = std::make_shared<SampleTouchWindow>();
    providers.cursors = std::make_shared<SampleCursors>();
    providers.shell = std::make_shared<SampleShell>();
    providers.propertyInfos = std::make_shared<SamplePropertyInfos>();
}

} // namespace Detail

// --- Public sample data ---

QStringList OpenedUrls()
{
    return dialogState().openedUrls;
}

void ClearOpenedUrls()
{
    dialogState().openedUrls.clear();
}

// Only compares addresses and never uses `control` itself. Null gives false, and so does a control
// that has been destroyed, since its entry reads null.
bool IsGestureRegistered(const QWidget* control)
{
    for (const QPointer<QWidget>& w : dialogState().gestureControls) {
        if (w && w.data() == control)
            return true;
    }
    return false;
}

QList<SampleLayerThumbnail> SampleLayerThumbnails()
{
    // Built by the first call, so the previews are painted once. Callers receive a copy and can
    // change it without affecting the next caller.
    static const QList<SampleLayerThumbnail> layers = [] {
        const QString layer = QStringLiteral("Layer");
        const QString folder = QStringLiteral("Folder");
        const QString f1 = QStringLiteral("1F");
        const QString f2 = QStringLiteral("2F");
        QList<SampleLayerThumbnail> list;
        auto add = [&](const QString& group, const QString& name, const QString& key, int count, int display,
                       int search, const QColor& system, int seed) {
            SampleLayerThumbnail t;
            t.Group = group;
            t.Name = name;
            t.ImageKey = key;
            t.EntityCount = count;
            t.Display = display;
            t.Search = search;
            // An invalid colour means no preview: the last row passes QColor(), and its seed of 7
            // goes unused.
            if (system.isValid())
                t.Thumbnail = floorPlan(seed, system);
            list.append(t);
            // Returns an index, not a reference, because a later append may move the elements of
            // the list.
            return static_cast<int>(list.size()) - 1;
        };
        add(f1, QStringLiteral("建築-壁 Walls"), layer, 1284, 2, 2, kInk, 0);
        add(f1, QStringLiteral("衛生-給水 Water supply"), layer, 356, 2, 0, kBlue, 1);
        add(f1, QStringLiteral("衛生-排水 Drainage"), layer, 201, 1, 2, QColor(0x8B, 0x5A, 0x2B), 2);
        add(f1, QStringLiteral("空調 HVAC"), folder, 3, 2, 1, kGreen, 3);
        const int off = add(f1, QStringLiteral("電気-幹線 Main feeders"), layer, 88, 0, 0, kRed, 4);
        // Changed after adding, as `add` has no parameter for the parent and disabled flags; the
        // other rows keep the type's defaults.
        list[off].ParentDisplay = false;
        list[off].ParentSearch = false;
        const int locked = add(f2, QStringLiteral("建具 Doors and windows"), layer, 64, 2, 2, kInk, 5);
        list[locked].DisabledDisplay = true;
        list[locked].DisabledSearch = true;
        add(f2, QStringLiteral("Electrical - lighting fixtures and emergency lighting circuits, east core"), layer, 412,
            2, 2, kYellow, 6);
        add(f2, QStringLiteral("下書き Sketch (no preview)"), layer, 0, 0, 2, QColor(), 7);
        return list;
    }();
    return layers;
}

QList<SampleAddin> SampleAddins()
{
    return {
        { QStringLiteral("配管ルート自動作成\nAuto pipe routing"), QStringLiteral("Pipe"),
            QStringLiteral("https://example.com/addins/pipe-routing"), true },
        { QStringLiteral("ダクト風量計算 Duct airflow calculation"), QStringLiteral("Duct"),
            QStringLiteral("https://example.com/addins/duct-airflow"), false },
        { QStringLiteral("幹線サイズ選定 Feeder sizing for distribution boards and panels"), QStringLiteral("Wire"),
            QStringLiteral("https://example.com/addins/feeder-sizing"), false },
        { QStringLiteral("Local tools (no web page)"), QStringLiteral("NoSuchIcon"),
            QStringLiteral("file:///usr/bin/env"), false },
    };
}

// Makes either a plain button with one pressed image or a rocker with one per half. Downs and
// RectDowns run in parallel: entry i of RectDowns is the area that belongs to image i.
SampleButtonSkin SampleImageButtonSkin(bool rocker)
{
    SampleButtonSkin skin;
    const QSize size(112, 44);
    if (!rocker) {
        auto face = [size](Face f) {
            return drawn(size, [f](QPainter& p, const QRectF& r) {
                skinFace(p, r, f, false);
                // The label drops by one unit when pressed, so it moves with the sunken face.
                skinText(p, r.translated(0, f == Face::Down ? 1 : 0), QStringLiteral("全体表示 Fit"), false);
            });
        };
        skin.Up = face(Face::Up);
        skin.Hover = face(Face::Hover);
        skin.Downs = { face(Face::Down) };
        // Given in device units through the same conversion drawn() uses, so that the area matches
        // the bitmap at any scale.
        skin.RectDowns = { QRect(QPoint(0, 0), Application::DpiHelper::ToDevice(size)) };
        return skin;
    }
    // A zoom rocker: the pressed half follows the pointer.
    auto rockerFace = [size](Face f, int pressedHalf) {
        // The whole face is painted unpressed first, even for Face::Down; pressedHalf then picks
        // the half to repaint, with -1 for neither.
        return drawn(size, [f, pressedHalf](QPainter& p, const QRectF& r) {
            skinFace(p, r, f == Face::Down ? Face::Up : f, false);
            const QRectF left(r.x(), r.y(), r.width() / 2, r.height());
            const QRectF right(r.x() + r.width() / 2, r.y(), r.width() / 2, r.height());
            if (pressedHalf >= 0) {
                p.save();
                // The pressed face is painted at full size and clipped, not squeezed into the
                // half. That way its outline and rounded corners line up with the face beneath.
                p.setClipRect(pressedHalf == 0 ? left : right);
                skinFace(p, r, Face::Down, false);
                // Removes the clip again; otherwise the divider and the label of the other half
                // would be cut away.
                p.restore();
            }
            p.setPen(QPen(QColor(0x8A, 0x96, 0xA3), 1.0));
            p.drawLine(QPointF(r.center().x(), r.y() + 6), QPointF(r.center().x(), r.bottom() - 6));
            skinText(p, left, QStringLiteral("−"), false);
            skinText(p, right, QStringLiteral("+"), false);
        });
    };
    skin.Up = rockerFace(Face::Up, -1);
    skin.Hover = rockerFace(Face::Hover, -1);
    // Left half first, in the same order as RectDowns below.
    skin.Downs = { rockerFace(Face::Down, 0), rockerFace(Face::Down, 1) };
    const QSize device = Application::DpiHelper::ToDevice(size);
    // The right half takes what remains after the integer division, so an odd width leaves no gap:
    // 141 splits into 70 and 71.
    skin.RectDowns = { QRect(0, 0, device.width() / 2, device.height()),
        QRect(device.width() / 2, 0, device.width() - device.width() / 2, device.height()) };
    return skin;
}

// Six faces from one painter: three pointer states, each unchecked and checked. The checked ones
// differ in colours and in the label text.
SampleCheckSkin SampleImageCheckButtonSkin()
{
    const QSize size(112, 44);
    auto face = [size](Face f, bool on) {
        return drawn(size, [f, on](QPainter& p, const QRectF& r) {
            skinFace(p, r, f, on);
            skinText(p, r.translated(0, f == Face::Down ? 1 : 0),
                on ? QStringLiteral("直交 ON") : QStringLiteral("直交 OFF"), on);
        });
    };
    SampleCheckSkin skin;
    skin.Up = face(Face::Up, false);
    skin.Hover = face(Face::Hover, false);
    skin.Down = face(Face::Down, false);
    skin.CheckUp = face(Face::Up, true);
    skin.CheckHover = face(Face::Hover, true);
    skin.CheckDown = face(Face::Down, true);
    return skin;
}

// Returns the track and thumb bitmaps in a normal and a hover version, plus their geometry in
// device units. The horizontal and vertical forms share the drawing code and swap the axes.
SampleTrackSkin SampleImageTrackBarSkin(bool horizontal)
{
    const QSize size = horizontal ? QSize(200, 32) : QSize(32, 160);
    const QSize thumb = horizontal ? QSize(14, 28) : QSize(28, 14);
    auto back = [size, horizontal](bool hover) {
        return drawn(size, [hover, horizontal](QPainter& p, const QRectF& r) {
            p.setPen(QPen(hover ? kBlue : QColor(0x8A, 0x96, 0xA3), 1.0));
            p.setBrush(QColor(0xF4, 0xF6, 0xF9));
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            p.setPen(Qt::NoPen);
            // Runs from left to right, or from bottom to top for the vertical bar, so the blue end
            // is at the right or at the top.
            QLinearGradient g(horizontal ? r.topLeft() : r.bottomLeft(), horizontal ? r.topRight() : r.topLeft());
            g.setColorAt(0, QColor(0xD8, 0xDE, 0xE6));
            g.setColorAt(1, kBlue);
            p.setBrush(g);
            // A groove six units thick, centred across the bar and eight units short of each end:
            // 184 long in the 200-unit bar, 144 in the 160-unit one.
            const QRectF groove = horizontal ? QRectF(8, r.center().y() - 3, r.width() - 16, 6)
                                             : QRectF(r.center().x() - 3, 8, 6, r.height() - 16);
            p.drawRoundedRect(groove, 3, 3);
        });
    };
    auto val = [thumb](bool hover) {
        // Under the pointer the thumb takes the pressed, checked look, which is blue, instead of
        // the lighter hover face.
        return drawn(
            thumb, [hover](QPainter& p, const QRectF& r) { skinFace(p, r, hover ? Face::Down : Face::Up, hover); });
    };
    SampleTrackSkin skin;
    skin.Back = back(false);
    skin.BackHover = back(true);
    skin.Val = val(false);
    skin.ValHover = val(true);
    const QSize device = Application::DpiHelper::ToDevice(size);
    const QSize t = Application::DpiHelper::ToDevice(thumb);
    // The thumb rectangle at the start of the track, centred across it. At scale 1 a 28-unit thumb
    // in a 32-unit bar leaves a margin of 2 on both sides.
    skin.TrackSize = horizontal ? QRect(0, (device.height() - t.height()) / 2, t.width(), t.height())
                                : QRect((device.width() - t.width()) / 2, 0, t.width(), t.height());
    skin.Size = device;
    return skin;
}

// Makes a new object on each call, so a caller may edit its own. Only the Power name is set here;
// the other types keep what the constructor gave them.
std::shared_ptr<Tools::ElectricCircuitTypeSetting> CircuitTypeSetting()
{
    auto setting = std::make_shared<Tools::ElectricCircuitTypeSetting>();
    setting->SetName(Tools::ElectricCircuitType::Power, QStringLiteral("動力 (三相 200 V)"));
    return setting;
}

QStringList SampleBoardNames()
{
    return { QStringLiteral("L-1"), QStringLiteral("L-2"), QStringLiteral("P-1"), QStringLiteral("EL-1"),
        QStringLiteral("MDP") };
}

QStringList SampleZoneCategories()
{
    return { QStringLiteral("部屋"), QStringLiteral("盤テリトリー"), QStringLiteral("防火区画"),
        QStringLiteral("空調ゾーン") };
}

QStringList SampleEntityTreeSettingNames()
{
    return { QStringLiteral("系統: 給水"), QStringLiteral("系統: 排水"), QStringLiteral("系統: 空調") };
}

// One list mixing the three setting classes, held through pointers so that each keeps its own
// type. The two plain settings enclose the expression and the combination one.
std::shared_ptr<Tools::CustomPropertySettings> SampleCustomPropertySettings()
{
    auto settings = std::make_shared<Tools::CustomPropertySettings>();
    settings->Add(std::make_shared<Tools::CustomPropertySetting>(QStringLiteral("施工区分")));
    settings->Add(std::make_shared<Tools::CustomExpressionsPropertySetting>(QStringLiteral("概算金額 (面積×単価)")));
    settings->Add(std::make_shared<Tools::CustomCombinationPropertySetting>(QStringLiteral("系統+階")));
    settings->Add(std::make_shared<Tools::CustomPropertySetting>(QStringLiteral("備考")));
    return settings;
}

std::shared_ptr<Tools::LoadedExternalPropertyNames> SampleLoadedExternalPropertyNames()
{
    auto names = std::make_shared<Tools::LoadedExternalPropertyNames>();
    names->Add(QStringLiteral("External.Revit"),
        { QStringLiteral("Family"), QStringLiteral("Type Mark"), QStringLiteral("Assembly Code") });
    return names;
}

QStringList SampleCategoryNames()
{
    QStringList categories;
    // Held in a local variable because GetCategoryList() gets only the raw pointer; the object has
    // to live until that call returns.
    const auto loaded = SampleLoadedExternalPropertyNames();
    for (const QString& c : Application::PropertyInfos::GetCategoryList(loaded.get())) {
        // The two board tables join the list when the owner gives their titles.
        if (c == QLatin1String("Board information (primary side)")
            || c == QLatin1String("Parent board information (secondary side)"))
            continue;
        categories.append(c);
    }
    return categories;
}

} // namespace Orvane::SampleHost
