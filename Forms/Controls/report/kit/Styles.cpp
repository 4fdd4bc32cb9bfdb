/*
 * Reads a workbook's style sheet as an XML tree and derives new cell formats from it. Load must
 * come first, since the tables hang off the root element it provides. Format follows the ids of
 * one cellXfs entry into the font, fill, border and number format tables and caches the result.
 * The With methods leave existing entries alone: they append a changed copy and return its index,
 * so cells that share the old index keep their look. The same request made again gets the index it
 * got before, and each new entry empties the format cache.
 */
#include "Forms/Controls/report/kit/Workbook.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace Orvane::Forms::Controls::ReportKit {

namespace {

// Entries 0-7 are repeated as 8-15, so indexes 0 and 8 both give black. The alpha byte is added in
// PaletteColor.
constexpr std::uint32_t kPalette[64] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 0-7 (legacy)
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 8-15
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, // 16-23
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, // 24-31
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, // 32-39
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, // 40-47
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, // 48-55
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333, // 56-63
};

// Turns "x:font" into "font", so that files with and without a namespace prefix are read alike.
std::string localName(const pugi::xml_node& n)
{
    const char* s = n.name();
    const char* c = std::strchr(s, ':');
    return c ? c + 1 : s;
}

pugi::xml_node child(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_node c : n.children())
        if (localName(c) == name)
            return c;
    return {};
}

// Ids such as fontId are positions counted from 0. Counting elements alone keeps a comment or
// white space from shifting them. An index out of range gives an empty node, whose attributes read
// as missing.
pugi::xml_node nth(const pugi::xml_node& n, int index)
{
    int i = 0;
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_element)
            continue;
        if (i++ == index)
            return c;
    }
    return {};
}

int countElements(const pugi::xml_node& n)
{
    int i = 0;
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element)
            ++i;
    return i;
}

// Works on lightness: a negative tint scales it down, a positive one moves it towards 1. Lightness
// 0.4 becomes 0.2 with tint -0.5 and 0.2 + 0.5 = 0.7 with tint 0.5. Qt reports a hue of -1 for
// greys, which is replaced by 0.
QColor applyTint(QColor c, double tint)
{
    if (tint == 0)
        return c;
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    l = float(tint < 0 ? l * (1.0 + tint) : l * (1.0 - tint) + (1.0 - (1.0 - tint)));
    return QColor::fromHslF(h < 0 ? 0 : h, s, std::clamp(l, 0.0f, 1.0f), a);
}

const std::map<std::string, int>& builtinFormats()
{
    // Codes with fixed ids, which a file may use without listing them in numFmts. WithNumberFormat
    // searches by code and Format by id. The escaped question marks keep the compiler from reading
    // a trigraph, which would put a backslash into the string.
    static const std::map<std::string, int> m = { { "General", 0 }, { "0", 1 }, { "0.00", 2 }, { "#,##0", 3 },
        { "#,##0.00", 4 }, { "0%", 9 }, { "0.00%", 10 }, { "0.00E+00", 11 }, { "# ?/?", 12 }, { "# ?\?/?\?", 13 },
        { "mm-dd-yy", 14 }, { "d-mmm-yy", 15 }, { "d-mmm", 16 }, { "mmm-yy", 17 }, { "h:mm AM/PM", 18 },
        { "h:mm:ss AM/PM", 19 }, { "h:mm", 20 }, { "h:mm:ss", 21 }, { "m/d/yy h:mm", 22 }, { "@", 49 } };
    return m;
}

} // namespace

QColor PaletteColor(int index)
{
    if (index >= 0 && index < 64)
        return QColor(QRgb(0xFF000000u | kPalette[index]));
    if (index == 65)
        return Qt::white; // system background
    return Qt::black; // 64: system foreground
}

// The document is the one source of truth. cache and ready run parallel to cellXfs and can be
// rebuilt from it at will. derived maps a request to the index it produced; it outlives
// clearCaches because entries are appended and not moved, so old indexes stay good.
struct Styles::Impl {
    pugi::xml_document doc;
    std::vector<QColor> theme;
    std::vector<CellFormat> cache;
    std::vector<char> ready;
    std::map<std::string, int> derived;

    pugi::xml_node root() { return doc.document_element(); }
    std::string prefix()
    {
        std::string n = root().name();
        auto c = n.find(':');
        return c == std::string::npos ? std::string() : n.substr(0, c + 1);
    }
    // Finds a top-level table or creates it after the last existing table that precedes it in the
    // schema. In a file with fonts and borders but no fills, the new fills goes right after fonts;
    // numFmts, which has no predecessor, goes to the front.
    pugi::xml_node container(const char* name)
    {
        pugi::xml_node n = child(root(), name);
        if (n)
            return n;
        // Keep the schema's order of the top-level tables.
        static const char* order[] = { "numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs" };
        pugi::xml_node after;
        for (const char* o : order) {
            if (std::strcmp(o, name) == 0)
                break;
            if (pugi::xml_node f = child(root(), o))
                after = f;
        }
        const std::string full = prefix() + name;
        return after ? root().insert_child_after(full.c_str(), after) : root().prepend_child(full.c_str());
    }
    void updateCount(pugi::xml_node n)
    {
        pugi::xml_attribute a = n.attribute("count");
        if (!a)
            a = n.append_attribute("count");
        a.set_value(countElements(n));
    }
    // Returns the position of the new entry. The item is copied deeply, so callers can build it in
    // a temporary document and let that go.
    int append(const char* table, const pugi::xml_node& item)
    {
        pugi::xml_node t = container(table);
        t.append_copy(item);
        updateCount(t);
        return countElements(t) - 1;
    }
    // Falls back to entry 0 for an index out of range, and fills an empty table with one plain
    // entry so that there is an entry 0.
    pugi::xml_node xf(int index)
    {
        pugi::xml_node t = container("cellXfs");
        if (countElements(t) == 0) {
            pugi::xml_node x = t.append_child((prefix() + "xf").c_str());
            x.append_attribute("numFmtId") = 0;
            x.append_attribute("fontId") = 0;
            x.append_attribute("fillId") = 0;
            x.append_attribute("borderId") = 0;
            updateCount(t);
        }
        pugi::xml_node n = nth(t, index);
        return n ? n : nth(t, 0);
    }
    // An absent or automatic colour gives the fallback untinted. Otherwise rgb is tried before
    // indexed and theme, and the tint comes last. The result of an rgb value is opaque whatever
    // alpha it names: both "FF0000" and "80FF0000" give solid red.
    QColor color(const pugi::xml_node& c, QColor fallback)
    {
        if (!c || c.attribute("auto").as_bool())
            return fallback;
        QColor out = fallback;
        if (pugi::xml_attribute rgb = c.attribute("rgb")) {
            const std::string v = rgb.value();
            bool ok = false;
            const uint argb = QString::fromStdString(v).toUInt(&ok, 16);
            if (ok)
                out = QColor(QRgb(v.size() <= 6 ? (0xFF000000u | argb) : (argb | 0xFF000000u)));
        } else if (pugi::xml_attribute idx = c.attribute("indexed")) {
            out = PaletteColor(idx.as_int());
        } else if (pugi::xml_attribute th = c.attribute("theme")) {
            int i = th.as_int();
            // Theme references count light before dark, while the theme list has dark first. Theme
            // 0 therefore takes entry 1, which is white in the default list that Load sets up.
            static const int swap[] = { 1, 0, 3, 2 };
            if (i < 4)
                i = swap[i];
            if (i >= 0 && std::size_t(i) < theme.size())
                out = theme[std::size_t(i)];
        }
        return applyTint(out, BoundedNumber(c.attribute("tint").as_double(), -1.0, 1.0, 0.0));
    }
    void clearCaches()
    {
        cache.clear();
        ready.clear();
    }
};

Styles::Styles() : d(std::make_unique<Impl>())
{
}
Styles::~Styles() = default;

// Replaces the whole state. Without usable XML it builds a minimal style sheet with one font, two
// fills, one border and one cell format. derived must be cleared too, because its indexes belong
// to the previous document.
void Styles::Load(const std::string& xml, const std::vector<QColor>& themeColors)
{
    d->doc.reset();
    d->theme = themeColors;
    if (d->theme.empty())
        for (QRgb c : { 0x000000u, 0xFFFFFFu, 0x44546Au, 0xE7E6E6u, 0x4472C4u, 0xED7D31u, 0xA5A5A5u, 0xFFC000u,
                 0x5B9BD5u, 0x70AD47u, 0x0563C1u, 0x954F72u })
            d->theme.push_back(QColor(QRgb(0xFF000000u | c)));
    if (!xml.empty())
        if (auto parsed = Workbook::ParseXml(xml))
            d->doc.reset(*parsed);
    if (!d->doc.document_element()) {
        auto r = d->doc.append_child("styleSheet");
        r.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
        auto f = r.append_child("fonts").append_child("font");
        f.append_child("sz").append_attribute("val") = 11;
        f.append_child("name").append_attribute("val") = "Calibri";
        // Excel reserves the first two fills for none and gray125, so fills added later start at
        // index 2.
        auto fills = r.append_child("fills");
        fills.append_child("fill").append_child("patternFill").append_attribute("patternType") = "none";
        fills.append_child("fill").append_child("patternFill").append_attribute("patternType") = "gray125";
        auto b = r.append_child("borders").append_child("border");
        for (const char* s : { "left", "right", "top", "bottom", "diagonal" })
            b.append_child(s);
        d->xf(0);
        dirty_ = true;
    }
    d->clearCaches();
    d->derived.clear();
}

std::string Styles::Serialize() const
{
    struct W : pugi::xml_writer {
        std::string s;
        void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), size); }
    } w;
    d->doc.save(w, "", pugi::format_raw | pugi::format_no_declaration);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + w.s;
}

int Styles::XfCount() const
{
    return countElements(d->container("cellXfs"));
}

// An index out of range is read as 0. The reference points into the cache, so it ends when a With
// method adds a format or Load runs; copy what must last longer.
const CellFormat& Styles::Format(int xfIndex)
{
    const int n = std::max(1, XfCount());
    if (xfIndex < 0 || xfIndex >= n)
        xfIndex = 0;
    if (d->cache.size() != std::size_t(n)) {
        d->cache.assign(std::size_t(n), CellFormat {});
        d->ready.assign(std::size_t(n), 0);
    }
    std::vector<char>& ready = d->ready;
    CellFormat& f = d->cache[std::size_t(xfIndex)];
    if (ready[std::size_t(xfIndex)])
        return f;
    ready[std::size_t(xfIndex)] = 1;
    f = CellFormat {};
    pugi::xml_node x = d->xf(xfIndex);
    if (pugi::xml_node font = nth(child(d->root(), "fonts"), x.attribute("fontId").as_int())) {
        if (auto v = child(font, "name"))
            f.fontName = QString::fromUtf8(v.attribute("val").value());
        if (auto v = child(font, "sz"))
            f.fontSize = BoundedNumber(v.attribute("val").as_double(11), 1.0, 409.0, 11.0);
        // The element alone switches the flag on; a val attribute can switch it off again, as in a
        // b element with val 0.
        auto flag = [&](const char* nm) {
            pugi::xml_node v = child(font, nm);
            return v && (!v.attribute("val") || v.attribute("val").as_bool());
        };
        f.bold = flag("b");
        f.italic = flag("i");
        f.strike = flag("strike");
        if (auto u = child(font, "u")) {
            const std::string val = u.attribute("val").value();
            f.underline = (val == "double" || val == "doubleAccounting") ? 2 : (val == "none" ? 0 : 1);
        }
        if (auto va = child(font, "vertAlign")) {
            const std::string val = va.attribute("val").value();
            f.vertAlign = val == "superscript" ? 1 : (val == "subscript" ? 2 : 0);
        }
        f.fontColor = d->color(child(font, "color"), Qt::black);
    }
    // A solid fill shows its fgColor, and other patterns are reduced to that colour as well. With
    // no pattern, the default fill of CellFormat stays.
    if (pugi::xml_node fill = nth(child(d->root(), "fills"), x.attribute("fillId").as_int())) {
        pugi::xml_node p = child(fill, "patternFill");
        const std::string type = p.attribute("patternType").value();
        if (p && !type.empty() && type != "none")
            f.fill = d->color(child(p, "fgColor"), Qt::black);
    }
    if (pugi::xml_node border = nth(child(d->root(), "borders"), x.attribute("borderId").as_int())) {
        // The same order as the side argument of WithBorder, so edges[i] is side i. It differs
        // from the schema's order.
        const char* sides[] = { "left", "top", "right", "bottom" };
        for (int i = 0; i < 4; ++i)
            if (pugi::xml_node s = child(border, sides[i])) {
                f.edges[i].style = QString::fromUtf8(s.attribute("style").value());
                f.edges[i].color = d->color(child(s, "color"), Qt::black);
            }
    }
    if (pugi::xml_node a = child(x, "alignment")) {
        f.horizontal = QString::fromUtf8(a.attribute("horizontal").value());
        f.vertical = QString::fromUtf8(a.attribute("vertical").value());
        f.wrap = a.attribute("wrapText").as_bool();
    }
    f.numFmtId = x.attribute("numFmtId").as_int();
    // The file's own table is searched for ids above 49 and for 14, so a file can override 14. An
    // id found in neither table leaves numFmt empty.
    if (f.numFmtId >= 164 || f.numFmtId == 14 || f.numFmtId > 49) {
        for (pugi::xml_node nf : child(d->root(), "numFmts").children())
            if (nf.attribute("numFmtId").as_int() == f.numFmtId)
                f.numFmt = QString::fromUtf8(nf.attribute("formatCode").value());
    }
    if (f.numFmt.isEmpty())
        for (const auto& [code, id] : builtinFormats())
            if (id == f.numFmtId)
                f.numFmt = QString::fromStdString(code);
    return f;
}

namespace {

// Reuses an existing colour element, which keeps its place among its siblings. Its old attributes
// go first, or a former theme or tint would remain beside the new colour.
void setColor(pugi::xml_node parent, const std::string& name, ColorSpec c)
{
    // For a name without a colon, find returns npos, and adding 1 wraps to 0, so the whole name is
    // used.
    pugi::xml_node n = child(parent, name.substr(name.find(':') + 1).c_str());
    if (!n)
        n = parent.append_child(name.c_str());
    n.remove_attributes();
    switch (c.kind) {
    case ColorSpec::Kind::Auto:
        n.append_attribute("auto") = 1;
        break;
    case ColorSpec::Kind::Indexed:
        n.append_attribute("indexed") = int(c.value);
        break;
    case ColorSpec::Kind::Rgb: {
        char buf[16];
        std::snprintf(buf, sizeof buf, "FF%06X", unsigned(c.value & 0xFFFFFFu));
        n.append_attribute("rgb") = buf;
        break;
    }
    }
}

// The kind is part of the key because indexed 8 and RGB 8 are different colours.
std::string key(ColorSpec c)
{
    return std::to_string(int(c.kind)) + ":" + std::to_string(c.value);
}

} // namespace

// Settles the format id first, from the built-in codes, then from a numFmts entry with the same
// code, then as a new entry. The cell format is then copied with that id and with
// applyNumberFormat set.
int Styles::WithNumberFormat(int xfIndex, const std::string& code)
{
    const std::string k = std::to_string(xfIndex) + "|nf|" + code;
    if (auto it = d->derived.find(k); it != d->derived.end())
        return it->second;
    int id = -1;
    if (auto b = builtinFormats().find(code); b != builtinFormats().end())
        id = b->second;
    pugi::xml_node table = d->container("numFmts");
    // Custom ids start at 164: an empty table gives 164, and one whose highest id is 170 gives
    // 171.
    int maxId = 163;
    for (pugi::xml_node nf : table.children()) {
        maxId = std::max(maxId, nf.attribute("numFmtId").as_int());
        if (id < 0 && code == nf.attribute("formatCode").value())
            id = nf.attribute("numFmtId").as_int();
    }
    if (id < 0) {
        id = maxId + 1;
        pugi::xml_node nf = table.append_child((d->prefix() + "numFmt").c_str());
        nf.append_attribute("numFmtId") = id;
        nf.append_attribute("formatCode") = code.c_str();
        d->updateCount(table);
    } else if (countElements(table) == 0) {
        // container may have created the table just for the search, so one left empty is taken out
        // again.
        d->root().remove_child(table);
    }
    pugi::xml_node x = d->xf(xfIndex);
    pugi::xml_node copy = x;
    const int result = [&] {
        pugi::xml_document tmp;
        pugi::xml_node c = tmp.append_copy(copy);
        c.remove_attribute("numFmtId");
        c.prepend_attribute("numFmtId") = id;
        if (!c.attribute("applyNumberFormat"))
            c.append_attribute("applyNumberFormat");
        c.attribute("applyNumberFormat") = 1;
        return d->append("cellXfs", c);
    }();
    dirty_ = true;
    d->clearCaches();
    d->derived[k] = result;
    return result;
}

// Copies the entry's font, so size, name and flags carry over and only the colour differs. The
// handle x is still good after the font is appended, since pugixml leaves existing nodes where
// they are.
int Styles::WithFontColor(int xfIndex, ColorSpec color)
{
    const std::string k = std::to_string(xfIndex) + "|fc|" + key(color);
    if (auto it = d->derived.find(k); it != d->derived.end())
        return it->second;
    pugi::xml_node x = d->xf(xfIndex);
    pugi::xml_node fonts = d->container("fonts");
    pugi::xml_document tmp;
    pugi::xml_node font = nth(fonts, x.attribute("fontId").as_int());
    pugi::xml_node f = font ? tmp.append_copy(font) : tmp.append_child((d->prefix() + "font").c_str());
    pugi::xml_node colorNode = child(f, "color");
    if (!colorNode) {
        // <color> sits after the style flags and before the size in the schema.
        pugi::xml_node sz = child(f, "sz");
        colorNode = sz ? f.insert_child_after((d->prefix() + "color").c_str(), sz)
                       : f.append_child((d->prefix() + "color").c_str());
    }
    setColor(f, d->prefix() + "color", color);
    const int fontId = d->append("fonts", f);
    pugi::xml_document tx;
    pugi::xml_node c = tx.append_copy(x);
    c.attribute("fontId") ? void(c.attribute("fontId").set_value(fontId)) : void(c.append_attribute("fontId") = fontId);
    if (!c.attribute("applyFont"))
        c.append_attribute("applyFont");
    c.attribute("applyFont") = 1;
    const int result = d->append("cellXfs", c);
    dirty_ = true;
    d->clearCaches();
    d->derived[k] = result;
    return result;
}

// The new fill replaces the old one entirely, pattern included. The chosen colour goes into
// fgColor, the one a solid pattern shows and the one Format reads back.
int Styles::WithFill(int xfIndex, ColorSpec color)
{
    const std::string k = std::to_string(xfIndex) + "|fill|" + key(color);
    if (auto it = d->derived.find(k); it != d->derived.end())
        return it->second;
    pugi::xml_document tmp;
    const std::string p = d->prefix();
    pugi::xml_node fill = tmp.append_child((p + "fill").c_str());
    pugi::xml_node pf = fill.append_child((p + "patternFill").c_str());
    pf.append_attribute("patternType") = "solid";
    setColor(pf, p + "fgColor", color);
    pf.append_child((p + "bgColor").c_str()).append_attribute("indexed") = 64;
    const int fillId = d->append("fills", fill);
    pugi::xml_node x = d->xf(xfIndex);
    pugi::xml_document tx;
    pugi::xml_node c = tx.append_copy(x);
    c.attribute("fillId") ? void(c.attribute("fillId").set_value(fillId)) : void(c.append_attribute("fillId") = fillId);
    if (!c.attribute("applyFill"))
        c.append_attribute("applyFill");
    c.attribute("applyFill") = 1;
    const int result = d->append("cellXfs", c);
    dirty_ = true;
    d->clearCaches();
    d->derived[k] = result;
    return result;
}

// Changes one edge and keeps the other ones. The border is copied, missing edges are added so that
// the wanted one is sure to exist, and the result is rebuilt in schema order. An empty style
// leaves an empty edge element, which means no line.
int Styles::WithBorder(int xfIndex, int side, const std::string& style, ColorSpec color)
{
    const std::string k = std::to_string(xfIndex) + "|b|" + std::to_string(side) + "|" + style + "|" + key(color);
    if (auto it = d->derived.find(k); it != d->derived.end())
        return it->second;
    const std::string p = d->prefix();
    pugi::xml_node x = d->xf(xfIndex);
    pugi::xml_node borders = d->container("borders");
    pugi::xml_document tmp;
    pugi::xml_node old = nth(borders, x.attribute("borderId").as_int());
    pugi::xml_node b = old ? tmp.append_copy(old) : tmp.append_child((p + "border").c_str());
    // The schema's order of the edges.
    static const char* order[] = { "left", "right", "top", "bottom", "diagonal" };
    for (const char* o : order)
        if (!child(b, o))
            b.append_child((p + o).c_str());
    std::vector<pugi::xml_node> edges;
    for (const char* o : order)
        edges.push_back(child(b, o));
    // Edges added above ended up last, so the element is built anew in order. Its attributes are
    // carried over, and other child elements follow after the edges.
    pugi::xml_document sorted;
    pugi::xml_node nb = sorted.append_child(b.name());
    for (pugi::xml_attribute a : b.attributes())
        nb.append_attribute(a.name()) = a.value();
    for (pugi::xml_node e : edges)
        nb.append_copy(e);
    for (pugi::xml_node c : b.children())
        if (std::find(std::begin(order), std::end(order), localName(c)) == std::end(order)
            && c.type() == pugi::node_element)
            nb.append_copy(c);
    static const char* sideNames[] = { "left", "top", "right", "bottom" };
    // side & 3 keeps the index within the four names. The edge is emptied first so that no old
    // style or colour is left in it.
    pugi::xml_node edge = child(nb, sideNames[side & 3]);
    edge.remove_attributes();
    while (edge.first_child())
        edge.remove_child(edge.first_child());
    if (!style.empty()) {
        edge.append_attribute("style") = style.c_str();
        setColor(edge, p + "color", color);
    }
    const int borderId = d->append("borders", nb);
    pugi::xml_document tx;
    pugi::xml_node c = tx.append_copy(x);
    c.attribute("borderId") ? void(c.attribute("borderId").set_value(borderId))
                            : void(c.append_attribute("borderId") = borderId);
    if (!c.attribute("applyBorder"))
        c.append_attribute("applyBorder");
    c.attribute("applyBorder") = 1;
    const int result = d->append("cellXfs", c);
    dirty_ = true;
    d->clearCaches();
    d->derived[k] = result;
    return result;
}

} // namespace Orvane::Forms::Controls::ReportKit
