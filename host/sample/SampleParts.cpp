// The sample host's parts catalogue: pipe fittings, valves, duct parts and
// equipment with their properties and a drawn picture each.
#include "OrvaneSampleHost.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Orvane::SampleHost {

namespace {

// Plain character pointers allow the table to be constexpr. The name and the maker are read as
// UTF-8, the other texts as Latin-1, so those must stay ASCII.
struct Kind {
    // Goes into the part IDs, so each kind needs a code of its own.
    const char* code;
    const char* name; // shown name (Japanese, as a CAD catalogue lists it)
    const char* material;
    const char* maker;
    const char* unitMass; // kg at the first size
};

// The catalogue's part kinds; the picture of each is drawn below by index.
constexpr Kind kKinds[] = {
    { "EL90", "90°エルボ", "SGP", "東洋継手", "0.42" },
    { "EL45", "45°エルボ", "SGP", "東洋継手", "0.31" },
    { "TEE", "チーズ", "SGP", "東洋継手", "0.55" },
    { "RED", "径違いソケット", "SGP", "東洋継手", "0.20" },
    { "FLG", "フランジ 10K", "SS400", "北陸フランジ", "1.80" },
    { "GV", "仕切弁", "FC200", "日本バルブ", "3.10" },
    { "BV", "ボール弁", "CAC406", "日本バルブ", "0.95" },
    { "CV", "逆止弁", "FC200", "日本バルブ", "2.60" },
    { "STR", "Y形ストレーナ", "FC200", "日本バルブ", "2.20" },
    { "UN", "ユニオン", "SGP", "東洋継手", "0.38" },
    { "CAP", "キャップ", "SGP", "東洋継手", "0.12" },
    { "CRS", "クロス", "SGP", "東洋継手", "0.66" },
    { "DEL", "ダクトエルボ", "GI", "空調ダクト工業", "4.50" },
    { "DTE", "ダクトT", "GI", "空調ダクト工業", "6.20" },
    { "VD", "風量調整ダンパ", "GI", "空調ダクト工業", "5.10" },
    { "DIF", "アネモ形吹出口", "AL", "空研", "1.40" },
    { "GRL", "ガラリ", "AL", "空研", "2.30" },
    { "CT", "ケーブルラック", "ZAM", "電設資材", "3.80" },
    { "JB", "ジャンクションボックス", "SPCC", "電設資材", "0.60" },
    { "PMP", "ラインポンプ", "FC200", "荏原ポンプ", "18.0" },
    { "FCU", "ファンコイルユニット", "SECC", "空調機器", "32.0" },
    { "WH", "電気温水器", "SUS304", "住設機器", "41.0" },
    { "SP", "スプリンクラーヘッド", "C3604", "防災設備", "0.08" },
    { "FD", "床排水トラップ", "FC200", "排水器具", "2.90" },
};
// 24 at present. The switch in DrawKind goes by position, so a new kind belongs at the end of the
// table with a case of its own; inserting one earlier would shift the pictures of those after it.
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

// The first size is the reference for both the mass and the base part, so changing it alters the
// base IDs.
constexpr int kSizes[] = { 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200 };
constexpr int kSizeCount = static_cast<int>(std::size(kSizes));

// Draws the kind's symbol into a 100 x 80 design box.
void DrawKind(QPainter& p, int kind)
{
    const QColor body(70, 90, 120);
    const QColor light(150, 175, 205);
    const QColor accent(200, 90, 60);
    QPen outline(body, 2.0);
    outline.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(light);
    // Draws the line twice, first dark and 3 units wider, then light, which leaves an edge of 1.5
    // on each side. The flat caps keep the ends open. The outline pen is put back at the end, as
    // the shapes that follow rely on it.
    auto pipe = [&](QPointF a, QPointF b, double w = 12) {
        QPen pen(body, w + 3, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(a, b);
        pen.setColor(light);
        pen.setWidthF(w);
        p.setPen(pen);
        p.drawLine(a, b);
        p.setPen(outline);
    };
    // Two triangles that meet at (50, 48) on top of a pipe. The brush is left set to fill when it
    // returns.
    auto valveBody = [&](QColor fill) {
        pipe({ 8, 48 }, { 92, 48 });
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({ { 30, 34 }, { 50, 48 }, { 30, 62 } }));
        p.drawPolygon(QPolygonF({ { 70, 34 }, { 50, 48 }, { 70, 62 } }));
    };
    // A negative kind would stay negative here and end in the default case; PartsImage wraps it to
    // 0 to 23 beforehand.
    const int k = kind % kKindCount;
    switch (k) {
    case 0: {
        QPainterPath path;
        path.moveTo(14, 70);
        path.lineTo(14, 40);
        path.quadTo(14, 20, 34, 20);
        path.lineTo(86, 20);
        p.setBrush(Qt::NoBrush);
        // The bend needs a curve, so it repeats the two strokes of pipe, 15 and 12 wide, on a
        // path. The path must not be filled.
        p.setPen(QPen(body, 15, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(path);
        p.setPen(QPen(light, 12, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(path);
        break;
    }
    case 1:
        pipe({ 10, 66 }, { 48, 40 });
        // Starts at x = 46, a little before the first piece ends at 48, so that the flat ends
        // leave no gap at the bend.
        pipe({ 46, 41 }, { 92, 41 });
        break;
    case 2:
        pipe({ 8, 30 }, { 92, 30 });
        // The branch starts on the centre line of the run, so its light core breaks through the
        // run's lower edge and the two look joined.
        pipe({ 50, 30 }, { 50, 74 });
        break;
    case 3:
        p.drawPolygon(QPolygonF(
            { { 10, 28 }, { 50, 28 }, { 70, 36 }, { 92, 36 }, { 92, 52 }, { 70, 52 }, { 50, 60 }, { 10, 60 } }));
        break;
    case 4:
        pipe({ 8, 40 }, { 92, 40 });
        p.setBrush(body);
        p.drawRect(QRectF(42, 12, 8, 56));
        p.drawRect(QRectF(50, 12, 8, 56));
        break;
    case 5:
        valveBody(light);
        p.drawLine(QPointF(50, 48), QPointF(50, 18));
        p.drawLine(QPointF(38, 18), QPointF(62, 18));
        break;
    case 6:
        valveBody(light);
        p.setBrush(accent);
        p.drawEllipse(QPointF(50, 48), 7, 7);
        p.drawLine(QPointF(50, 41), QPointF(72, 20));
        break;
    case 7:
        pipe({ 8, 48 }, { 92, 48 });
        // valveBody does not fit here because the halves differ: the first still uses the light
        // brush from the start, the second the dark one.
        p.drawPolygon(QPolygonF({ { 30, 34 }, { 50, 48 }, { 30, 62 } }));
        p.setBrush(body);
        p.drawPolygon(QPolygonF({ { 70, 34 }, { 50, 48 }, { 70, 62 } }));
        break;
    case 8:
        pipe({ 8, 34 }, { 92, 34 });
        pipe({ 50, 34 }, { 74, 70 }, 14);
        break;
    case 9:
        pipe({ 8, 40 }, { 92, 40 });
        p.setBrush(light);
        p.drawPolygon(QPolygonF({ { 38, 24 }, { 62, 24 }, { 66, 40 }, { 62, 56 }, { 38, 56 }, { 34, 40 } }));
        break;
    case 10:
        pipe({ 8, 40 }, { 60, 40 });
        p.drawRoundedRect(QRectF(56, 26, 26, 28), 10, 10);
        break;
    case 11:
        pipe({ 8, 40 }, { 92, 40 });
        pipe({ 50, 6 }, { 50, 74 });
        break;
    case 12:
        p.drawPolygon(
            QPolygonF({ { 10, 74 }, { 10, 30 }, { 30, 10 }, { 92, 10 }, { 92, 40 }, { 40, 40 }, { 40, 74 } }));
        break;
    case 13:
        p.drawRect(QRectF(8, 14, 84, 28));
        p.drawRect(QRectF(36, 42, 28, 32));
        break;
    case 14:
        p.drawRect(QRectF(14, 20, 72, 40));
        p.setPen(QPen(accent, 3));
        p.drawLine(QPointF(24, 54), QPointF(76, 26));
        p.drawEllipse(QPointF(50, 40), 3, 3);
        break;
    case 15:
        // The ellipses are filled, so the largest has to come first. The radii are 34, 26, 18 and
        // 10; in the opposite order the last would hide the others.
        for (int r = 34; r >= 10; r -= 8)
            p.drawEllipse(QPointF(50, 40), r, r * 0.55);
        break;
    case 16:
        p.drawRect(QRectF(14, 12, 72, 56));
        for (int y = 20; y <= 60; y += 8)
            p.drawLine(QPointF(20, y), QPointF(80, y));
        break;
    case 17:
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8, 26), QPointF(92, 26));
        p.drawLine(QPointF(8, 54), QPointF(92, 54));
        for (int x = 14; x <= 86; x += 12)
            p.drawLine(QPointF(x, 26), QPointF(x, 54));
        break;
    case 18:
        p.drawRect(QRectF(26, 14, 48, 52));
        p.setBrush(accent);
        for (QPointF c : { QPointF(26, 40), QPointF(74, 40), QPointF(50, 14), QPointF(50, 66) })
            p.drawEllipse(c, 5, 5);
        break;
    case 19:
        pipe({ 8, 56 }, { 92, 56 });
        p.drawEllipse(QPointF(50, 46), 20, 20);
        p.drawRect(QRectF(38, 10, 24, 18));
        break;
    case 20:
        p.drawRect(QRectF(10, 22, 80, 38));
        for (int x = 20; x <= 50; x += 6)
            p.drawLine(QPointF(x, 30), QPointF(x, 52));
        p.drawEllipse(QPointF(70, 41), 11, 11);
        break;
    case 21:
        p.drawRoundedRect(QRectF(30, 6, 40, 68), 14, 14);
        p.setBrush(accent);
        p.drawRect(QRectF(44, 56, 12, 6));
        break;
    case 22:
        pipe({ 50, 4 }, { 50, 40 }, 10);
        p.drawPolygon(QPolygonF({ { 40, 40 }, { 60, 40 }, { 56, 54 }, { 44, 54 } }));
        p.setBrush(accent);
        p.drawRect(QRectF(30, 56, 40, 5));
        break;
    default:
        p.drawRect(QRectF(22, 16, 56, 20));
        pipe({ 50, 36 }, { 50, 74 });
        p.setBrush(Qt::NoBrush);
        // Kind 23 ends up in this default case. Qt counts arc angles in sixteenths of a degree,
        // and a negative span runs clockwise, so this is the lower half of the ellipse.
        p.drawArc(QRectF(32, 46, 36, 24), 0, -180 * 16);
        break;
    }
}

} // namespace

// Accepts any kind, also a negative one, and wraps it into the table. A size with a side of zero
// or less gives a null image.
QImage PartsImage(int kind, const QSize& size)
{
    // Keeps one image for each kind and size until the program ends. The catalogue asks for a
    // single size, so it adds at most 24 entries, however many parts it lists.
    static QHash<QString, QImage> cache;
    if (size.isEmpty())
        return {};
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1 +
    // 24 = 23, and 25 gives 1. Wrapping before the key is made lets kinds 1 and 25 share an entry.
    const int k = ((kind % kKindCount) + kKindCount) % kKindCount;
    const QString key = QStringLiteral("%1/%2x%3").arg(k).arg(size.width()).arg(size.height());
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(248, 248, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio keeps the whole design box visible. For 388 x 300 the ratios are 3.88 and
    // 3.75, so the drawing is 375 x 300 with a margin of 6.5 at the left and right.
    const double scale = std::min(size.width() / 100.0, size.height() / 80.0);
    // Comes before the scaling, as the margins are in pixels of the image.
    p.translate((size.width() - 100 * scale) / 2, (size.height() - 80 * scale) / 2);
    p.scale(scale, scale);
    DrawKind(p, k);
    // Painting has to be finished before the image is copied into the cache and returned.
    p.end();
    cache.insert(key, image);
    return image;
}

int PartsKindCount()
{
    return kKindCount;
}

// The index runs through the kinds first, then the sizes, then the series, so 24 x 12 = 288 parts
// come before a size repeats for its kind. Part 30 is kind 6 in the second size, "BV-20"; part 290
// is kind 2 in series 1, "TEE-15-1".
QList<CataloguePart> PartsCatalogue(int count)
{
    QList<CataloguePart> parts;
    // A negative count reserves nothing, the loop does not run, and the list comes back empty.
    parts.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const Kind& kind = kKinds[i % kKindCount];
        const int size = kSizes[(i / kKindCount) % kSizeCount];
        const int series = i / (kKindCount * kSizeCount);
        CataloguePart part;
        // Series 0 has no suffix, so its code in the first size equals the code of the base part
        // below. Later series add "-1", "-2" and so on, which keeps the IDs distinct, but they
        // still point to that same base.
        const QString code = QStringLiteral("%1-%2%3")
                                 .arg(QString::fromLatin1(kind.code))
                                 .arg(size)
                                 .arg(series > 0 ? QStringLiteral("-%1").arg(series) : QString());
        part.ID = Tools::PartsID(QStringLiteral("SampleCatalogue"), code);
        // Parts of one kind share their base part (the first size).
        part.BaseID = Tools::PartsID(QStringLiteral("SampleCatalogue"),
            QStringLiteral("%1-%2").arg(QString::fromLatin1(kind.code)).arg(kSizes[0]));
        // Grows in a straight line from the first size: 15 gives the factor 1 and 40 gives 2, so
        // "EL90" weighs 0.84 kg at 40.
        const double mass = QString::fromLatin1(kind.unitMass).toDouble() * (1.0 + (size - kSizes[0]) / 25.0);
        // The highlight sets below refer to these properties by the same text, so a renamed
        // property has to be changed there too.
        part.Properties = {
            { QStringLiteral("品名"), QString::fromUtf8(kind.name) },
            { QStringLiteral("呼び径"), QStringLiteral("%1A").arg(size) },
            { QStringLiteral("材質"), QString::fromLatin1(kind.material) },
            { QStringLiteral("メーカー"), QString::fromUtf8(kind.maker) },
            { QStringLiteral("型番"), code },
            { QStringLiteral("質量"), QStringLiteral("%1 kg").arg(mass, 0, 'f', 2) },
        };
        // Larger sizes are special orders: their size shows highlighted.
        if (size >= 100)
            part.HighlightValues.insert(QStringLiteral("呼び径"));
        // As 5 and 24 have no common factor, the marks spread over the kinds instead of falling on
        // the same few.
        if (i % 5 == 0)
            part.HighlightNames.insert(QStringLiteral("型番"));
        // Every seventh part has no picture of its own (the list's default
        // picture shows instead).
        if (i % 7 != 6)
            part.Image = PartsImage(i % kKindCount, QSize(388, 300));
        parts.append(part);
    }
    return parts;
}

} // namespace Orvane::SampleHost
