/*
 * Reads a spreadsheet package into editable sheets and writes a chosen list of pages back as a new
 * package. Open follows relationships from the package to the workbook, theme, styles, shared
 * strings and sheets, and has to run before the other operations, because they rely on the trees
 * and lists it fills. Loading a sheet moves rows, columns, merges, breaks and the drawing out of
 * its XML tree into plain structures; the rest of the tree is kept, and writing puts both back
 * together in schema order. Large parts are located by text search and parsed in chunks, charged
 * against one memory budget. Saving builds on copies of the package, content types and workbook
 * tree, then drops the parts that no relationship reaches.
 */
#include "Forms/Controls/report/kit/Workbook.h"

#include "Forms/Controls/report/kit/KitErrors.h"

#include <pugixml.hpp>

#include <QDate>

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <unordered_map>

namespace Orvane::Forms::Controls::ReportKit {

namespace {

constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The same text has two roles: above it is the namespace bound to the r prefix, here it is the
// stem to which Save adds an ending such as /drawing to form a relationship type.
constexpr const char* kRelTypeBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kWorksheetType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kDrawingType = "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr const char* kSstType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";

// Output is appended, so several print calls run together until s is cleared. LoadRow uses this to
// join the children of an inline string; WriteSheet clears it between elements.
struct StringWriter : pugi::xml_writer {
    std::string s;
    void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), size); }
};

// Cuts at the first colon, so "x:row" and "row" both compare as "row". Packages may bind the main
// namespace to a prefix, and comparing full names would miss their elements.
std::string localName(const char* s)
{
    const char* c = std::strchr(s, ':');
    return c ? c + 1 : s;
}

// Gives the first element with this local name, or a null node. A null pugixml node answers
// queries with empty results, so calls can be nested without a test at each level, as Open does
// for the theme.
pugi::xml_node child(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_node c : n.children())
        if (c.type() == pugi::node_element && localName(c.name()) == name)
            return c;
    return {};
}

// Accepts whatever prefix is bound to the relationship namespace: "r:id" matches, a plain "id"
// does not, since at least one character must stand before the colon.
std::string relId(const pugi::xml_node& n)
{
    for (pugi::xml_attribute a : n.attributes()) {
        const std::string nm = a.name();
        if (nm.size() > 3 && nm.compare(nm.size() - 3, 3, ":id") == 0)
            return a.value();
    }
    return {};
}

// The slash stays on the result, so a name can be appended directly: "xl/workbook.xml" gives
// "xl/", and a part at the top level gives an empty folder.
std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty name stands for the package
// itself and gives "_rels/.rels", which is how Open finds its starting point.
std::string relsPathOf(const std::string& part)
{
    const auto slash = part.rfind('/');
    if (slash == std::string::npos)
        return "_rels/" + part + ".rels";
    return part.substr(0, slash + 1) + "_rels/" + part.substr(slash + 1) + ".rels";
}

// Resolves a relationship target against the folder of its source part;
// empty when it would leave the package.
std::string resolveTarget(const std::string& baseFolder, const std::string& target)
{
    // A leading slash means the target counts from the package root, so the base folder is left
    // out.
    std::string joined = (!target.empty() && target[0] == '/') ? target.substr(1) : baseFolder + target;
    std::vector<std::string> segs;
    std::size_t start = 0;
    // Rebuilds the path segment by segment: "xl/worksheets/" with "../drawings/drawing1.xml"
    // becomes "xl/drawings/drawing1.xml". The last segment has no slash after it, so end falls
    // back to the size and start then passes it, which ends the loop.
    while (start <= joined.size()) {
        std::size_t end = joined.find('/', start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string seg = joined.substr(start, end - start);
        if (seg == "..") {
            if (segs.empty())
                return {};
            segs.pop_back();
        } else if (!seg.empty() && seg != ".") {
            segs.push_back(seg);
        }
        start = end + 1;
    }
    std::string out;
    for (std::size_t i = 0; i < segs.size(); ++i)
        out += (i ? "/" : "") + segs[i];
    return out;
}

// The reverse of resolveTarget: for a part in "xl/worksheets/", a target in the same folder is cut
// to its bare name. An empty folder matches every target and returns it unchanged.
std::string relativeTarget(const std::string& fromFolder, const std::string& target)
{
    if (target.compare(0, fromFolder.size(), fromFolder) == 0)
        return target.substr(fromFolder.size());
    // One level up covers every part layout we write (xl/worksheets -> xl/...).
    const std::string parent = folderOf(fromFolder.substr(0, fromFolder.empty() ? 0 : fromFolder.size() - 1));
    // From "xl/worksheets/" the parent is "xl/", so "xl/drawings/drawing1.xml" becomes
    // "../drawings/drawing1.xml".
    if (!parent.empty() && target.compare(0, parent.size(), parent) == 0)
        return "../" + target.substr(parent.size());
    // An absolute target is the fallback for other layouts; resolveTarget takes the slash off
    // again when reading.
    return "/" + target;
}

// Relationship types are compared by their ending, whatever base address comes before it. The size
// test comes first because the subtraction is unsigned and would wrap for a short string.
bool endsWith(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A part without a relationships part gives an empty list, not an error. Internal targets come out
// as full package paths, ready for Contains and Get, while external ones stay as written.
std::vector<Relationship> parseRels(const ZipPackage& pkg, const std::string& part)
{
    std::vector<Relationship> rels;
    const std::string path = relsPathOf(part);
    if (!pkg.Contains(path))
        return rels;
    auto dom = Workbook::ParseXml(pkg.Get(path));
    const std::string base = folderOf(part);
    for (pugi::xml_node r : dom->document_element().children()) {
        if (localName(r.name()) != "Relationship")
            continue;
        Relationship rel;
        rel.id = r.attribute("Id").value();
        rel.type = r.attribute("Type").value();
        rel.external = std::string(r.attribute("TargetMode").value()) == "External";
        rel.target = rel.external ? r.attribute("Target").value() : resolveTarget(base, r.attribute("Target").value());
        if (!rel.external && rel.target.empty())
            continue; // leaves the package: ignored
        rels.push_back(rel);
    }
    return rels;
}

// Turns the full paths held in memory back into targets relative to the part's folder, so
// parseRels on the result gives the same paths again. External targets are written as they are.
std::string writeRels(const std::vector<Relationship>& rels, const std::string& part)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const std::string folder = folderOf(part);
    for (const Relationship& r : rels) {
        out += "<Relationship Id=\"" + XmlEscape(r.id, true) + "\" Type=\"" + XmlEscape(r.type, true) + "\" Target=\""
            + XmlEscape(r.external ? r.target : relativeTarget(folder, r.target), true) + "\"";
        if (r.external)
            out += " TargetMode=\"External\"";
        out += "/>";
    }
    return out + "</Relationships>";
}

std::string plainTextOf(const pugi::xml_node& si)
{
    // Text runs in document order, without the phonetic guide (rPh) that
    // Excel does not show. Walked without recursion.
    std::string text;
    // An item without children leaves the text empty. The walk keeps no stack: it finds its way
    // back through parent links.
    pugi::xml_node n = si.first_child();
    while (n) {
        bool descend = false;
        if (n.type() == pugi::node_element) {
            const std::string ln = localName(n.name());
            if (ln == "t")
                text += n.text().get();
            else
                descend = ln != "rPh" && ln != "phoneticPr" && n.first_child();
        }
        if (descend) {
            n = n.first_child();
            continue;
        }
        // Climbs to the nearest ancestor that still has a sibling. Reaching si means the item is
        // done; without that stop the walk would run on into the next shared string.
        while (n && !n.next_sibling() && n != si)
            n = n.parent();
        if (!n || n == si)
            break;
        n = n.next_sibling();
    }
    return text;
}

// Called without a precision, to_chars gives the shortest text that reads back as the same double,
// and it ignores the locale, so the decimal sign is a point as XML numbers need: 0.1 gives "0.1".
std::string numberText(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The sequence in which the schema wants the children of a worksheet. WriteSheet uses the
// positions to slot its own elements between those kept in the tree, so an entry out of place here
// would put elements in the wrong order in the file.
const std::vector<std::string>& worksheetOrder()
{
    static const std::vector<std::string> order = { "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols",
        "sheetData", "sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState",
        "dataConsolidate", "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations",
        "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
        "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF",
        "drawingHF", "picture", "oleObjects", "controls", "webPublishItems", "tableParts", "extLst" };
    return order;
}

// These are the elements LoadSheet takes out of the tree and WriteSheet writes from the sheet's
// own data. The two must agree: one left in the tree but listed here would be written twice, and
// one removed but not listed would be lost.
bool isManaged(const std::string& n)
{
    return n == "dimension" || n == "cols" || n == "sheetData" || n == "mergeCells" || n == "rowBreaks"
        || n == "colBreaks" || n == "drawing";
}

// Gives -1 for a name the order does not know. WriteSheet then writes such an element where it
// stands, without first flushing anything.
int orderIndex(const std::string& n)
{
    const auto& o = worksheetOrder();
    auto it = std::find(o.begin(), o.end(), n);
    return it == o.end() ? -1 : int(it - o.begin());
}

// Relationship types that CopySheet leaves out when a copy gets parts of its own.
bool isSheetSpecificType(const std::string& type)
{
    return endsWith(type, "/table") || endsWith(type, "/pivotTable") || endsWith(type, "/queryTable");
}

} // namespace

// Makes text fit for element content or, with the flag set, for a value in double quotes. In
// attributes, line breaks and tabs become character references, because a parser turns raw ones
// into spaces.
std::string XmlEscape(const std::string& text, bool attribute)
{
    std::string out;
    out.reserve(text.size() + 8);
    // Read as unsigned, so that the bytes of a multi-byte UTF-8 character, 0x80 and up, do not
    // count as below 0x20 and pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            if (attribute)
                out += "&quot;";
            else
                out += '"';
            break;
        case '\n':
            if (attribute)
                out += "&#10;";
            else
                out += '\n';
            break;
        case '\r':
            out += attribute ? "&#13;" : "\r";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        // Uses the _xHHHH_ form of spreadsheet strings: 0x1F has the halves 1 and 15 and gives
        // "_x001F_".
        default:
            // Control characters are not allowed in XML 1.0.
            if (c < 0x20)
                out += "_x00" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15] + "_";
            else
                out += char(c);
        }
    }
    return out;
}

// NaN has to be caught first, since clamp would hand it back unchanged. The fallback may lie
// outside the range on purpose: callers pass -1 to mean that no size is set.
double BoundedNumber(double v, double lo, double hi, double fallback)
{
    return std::isnan(v) ? fallback : std::clamp(v, lo, hi);
}

// The length is passed along, so a null character inside the text does not cut it short.
std::string Utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), std::size_t(b.size()));
}

// Parses one whole part under limits on size and depth. Failures leave as KitError, with
// MemoryError for too many nodes and FileCannotOpen for the rest, which lets LoadSheet catch one
// type and try again on the full text.
std::unique_ptr<pugi::xml_document> Workbook::ParseXml(const std::string& xml)
{
    // Package parts never carry a document type; refusing one keeps entity
    // tricks out.
    if (xml.find("<!DOCTYPE") != std::string::npos || xml.find("<!ENTITY") != std::string::npos)
        throw KitError(ErrorNo::FileCannotOpen, "document type declarations are not accepted");
    // A tree costs tens of bytes per node: bounded before it is built.
    if (std::size_t(std::count(xml.begin(), xml.end(), '<')) > kMaxParsedNodes)
        throw KitError(ErrorNo::MemoryError, "XML part too large");
    auto doc = std::make_unique<pugi::xml_document>();
    // pugixml copies the buffer here, so the tree does not depend on the life of the string passed
    // in.
    const pugi::xml_parse_result r
        = doc->load_buffer(xml.data(), xml.size(), pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_utf8);
    if (!r || !doc->document_element())
        throw KitError(ErrorNo::FileCannotOpen, std::string("malformed XML part: ") + r.description());
    // The parser itself does not recurse; the depth is bounded on the tree it
    // built, whatever markup (comments, processing instructions) surrounded it.
    if (TreeDepth(*doc) > kMaxXmlDepth)
        throw KitError(ErrorNo::FileCannotOpen, "XML nesting too deep");
    return doc;
}

namespace {

// The '>' that ends the tag starting at `at`, outside quoted values.
std::size_t tagEnd(const std::string& xml, std::size_t at)
{
    // Holds the quote character that opened the current value, or 0 outside one. A '>' inside a
    // value is legal XML, and so is the other kind of quote, so only the same character closes it.
    char quote = 0;
    for (std::size_t i = at + 1; i < xml.size(); ++i) {
        const char c = xml[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}

// Tells whether a comment, CDATA section or processing instruction starts in the range. Text
// inside one can look like a tag, so FindSpan cannot rely on its plain search there and gives up.
bool hidesMarkup(const std::string& xml, std::size_t from, std::size_t to)
{
    for (const char* s : { "<!", "<?" }) {
        const std::size_t at = xml.find(s, from);
        if (at != std::string::npos && at < to)
            return true;
    }
    return false;
}

// Characters that may follow a tag name. Without this test a search for one name would also stop
// at longer names that begin with it.
bool isTagEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
}

} // namespace

// Locates one element by text search, with no tree built. For "<sst><si/></sst>" as root it gives
// open 0, contentBegin 5, contentEnd 10 and close 16. No result does not mean that the part is
// bad, only that the caller must parse it whole.
std::optional<Workbook::XmlSpan> Workbook::FindSpan(const std::string& xml, const std::string& name, bool isRoot)
{
    constexpr auto npos = std::string::npos;
    // The root element: after the declaration, comments and processing
    // instructions of the prolog.
    std::size_t root = 0;
    for (;;) {
        root = xml.find('<', root);
        if (root == npos)
            return std::nullopt;
        if (xml.compare(root, 4, "<!--") == 0) {
            // root moves onto the terminator, and the step at the end of the loop carries on from
            // there, so a '<' inside the comment is not taken for the root element.
            root = xml.find("-->", root);
            if (root == npos)
                return std::nullopt;
        } else if (xml.compare(root, 2, "<?") == 0) {
            root = xml.find("?>", root);
            if (root == npos)
                return std::nullopt;
        } else if (xml.compare(root, 2, "<!") == 0) {
            // What remains under "<!" is a document type. The caller's ParseXml then meets it and
            // refuses the part.
            return std::nullopt;
        } else {
            break;
        }
        ++root;
    }
    std::size_t nameEnd = root + 1;
    while (nameEnd < xml.size() && !isTagEnd(xml[nameEnd]))
        ++nameEnd;
    const std::string rootName = xml.substr(root + 1, nameEnd - root - 1);
    const std::size_t colon = rootName.find(':');
    XmlSpan span;
    // The colon is kept, so the prefix can be put in front of any name: "x:" or nothing.
    span.prefix = colon == npos ? std::string() : rootName.substr(0, colon + 1);
    const std::size_t rootEnd = tagEnd(xml, root);
    // A self-closed root such as "<sst/>" has no content to span.
    if (rootEnd == npos || xml[rootEnd - 1] == '/')
        return std::nullopt;
    std::size_t open = root, openEnd = rootEnd;
    if (isRoot) {
        if (rootName != span.prefix + name)
            return std::nullopt;
    } else {
        const std::string tag = "<" + span.prefix + name;
        open = rootEnd;
        // Repeats until the match is a whole name, followed by a space, slash or '>', and not the
        // start of a longer one.
        do {
            open = xml.find(tag, open + 1);
        } while (open != npos && (open + tag.size() >= xml.size() || !isTagEnd(xml[open + tag.size()])));
        // The region checked starts at the root tag, since a comment anywhere before the match
        // might contain the match itself.
        if (open == npos || hidesMarkup(xml, rootEnd, open))
            return std::nullopt;
        openEnd = tagEnd(xml, open);
        if (openEnd == npos || xml[openEnd - 1] == '/')
            return std::nullopt;
    }
    span.open = open;
    span.contentBegin = openEnd + 1;
    const std::string closeTag = "</" + span.prefix + name;
    // Takes the first closing tag of that name, which fits the two elements looked for here, as
    // neither nests in itself.
    span.contentEnd = xml.find(closeTag, span.contentBegin);
    if (span.contentEnd == npos || hidesMarkup(xml, span.contentBegin, span.contentEnd))
        return std::nullopt;
    std::size_t k = span.contentEnd + closeTag.size();
    while (k < xml.size() && std::isspace(static_cast<unsigned char>(xml[k])))
        ++k;
    // XML allows blanks between the name and the '>' of a closing tag. Any other character means a
    // longer name was matched.
    if (k >= xml.size() || xml[k] != '>')
        return std::nullopt;
    span.close = k + 1;
    return span;
}

// Feeds the span's child elements to the callback, one small tree at a time. Cuts fall right after
// a child's closing tag, so each piece is a complete fragment by itself.
void Workbook::ForEachChunk(const std::string& xml, const XmlSpan& span, const std::string& child,
    const std::function<void(const pugi::xml_node&)>& each)
{
    // About a megabyte of text per tree: a few thousand rows.
    const std::size_t chunk = chunkSize_;
    const std::string childEnd = "</" + span.prefix + child + ">";
    // One document is reused for all pieces. Loading the next piece destroys the nodes of the
    // last, so the callback has to copy what it wants to keep.
    pugi::xml_document doc;
    for (std::size_t pos = span.contentBegin; pos < span.contentEnd;) {
        std::size_t cut = span.contentEnd;
        // The search starts a full chunk ahead, so a piece is at least that long. When no closing
        // tag follows inside the span, as with self-closed children, the rest is taken as one
        // piece and the node limit below decides.
        if (span.contentEnd - pos > chunk) {
            const std::size_t e = xml.find(childEnd, pos + chunk);
            if (e != std::string::npos && e + childEnd.size() <= span.contentEnd)
                cut = e + childEnd.size();
        }
        if (std::size_t(std::count(xml.begin() + std::ptrdiff_t(pos), xml.begin() + std::ptrdiff_t(cut), '<'))
            > kMaxParsedNodes)
            throw KitError(ErrorNo::MemoryError, "XML element too large");
        // The fragment flag lets a piece hold many top-level elements, or just blanks, without the
        // error for a missing root. Prefixes declared on the real root cause no trouble, as
        // pugixml does not resolve namespaces.
        const pugi::xml_parse_result r = doc.load_buffer(xml.data() + pos, cut - pos,
            (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_doctype, pugi::encoding_utf8);
        if (!r)
            throw KitError(ErrorNo::FileCannotOpen, std::string("malformed XML part: ") + r.description());
        // The chunk sits inside the root (and the span's element).
        if (TreeDepth(doc) + 2 > kMaxXmlDepth)
            throw KitError(ErrorNo::FileCannotOpen, "XML nesting too deep");
        for (pugi::xml_node n : doc.children())
            if (n.type() == pugi::node_element)
                each(n);
        // The cut lies beyond pos in both cases, so the loop moves forward each time.
        pos = cut;
    }
}

// Compared before subtracting, because the counter is unsigned and would wrap to a huge budget.
// Open sets the full amount again for each workbook.
void Workbook::Charge(std::size_t bytes)
{
    if (bytes > budgetLeft_)
        throw KitError(ErrorNo::MemoryError, "the template needs more memory than a workbook may use");
    budgetLeft_ -= bytes;
}

// Counts element levels below the given node: a document with <a><b>text</b></a> gives 2, as the
// text node adds no level. It walks by parent links instead of recursion, so deep input cannot
// exhaust the stack before it is measured.
int Workbook::TreeDepth(const pugi::xml_node& root)
{
    int depth = 0, deepest = 0;
    pugi::xml_node n = root.first_child();
    while (n) {
        if (n.type() == pugi::node_element)
            deepest = std::max(deepest, depth + 1);
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        // depth has to drop once for each parent climbed, to stay in step with the descent.
        while (n && !n.next_sibling() && n != root) {
            n = n.parent();
            --depth;
        }
        if (!n || n == root)
            break;
        n = n.next_sibling();
    }
    return deepest;
}

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

// Loads in order of need: the content types and workbook first, then the theme before the styles
// that take its colours, then the shared strings before the sheets, whose cells are checked
// against them. Trouble found on the way is thrown as KitError.
void Workbook::Open(const QString& fileName)
{
    budgetLeft_ = kMemoryBudget;
    package_.Read(fileName);
    sheets_.clear();
    sheetPaths_.clear();
    names_.clear();
    sst_.clear();
    sstText_.clear();
    if (!package_.Contains("[Content_Types].xml"))
        throw KitError(ErrorNo::FileCannotOpen, "not an Open XML package");
    contentTypes_ = ParseXml(package_.Get("[Content_Types].xml"));
    // The empty part name asks for the relationships of the package itself, one of which names the
    // workbook part.
    for (const Relationship& r : parseRels(package_, ""))
        if (endsWith(r.type, "/officeDocument") && !r.external)
            workbookPath_ = r.target;
    if (workbookPath_.empty() || !package_.Contains(workbookPath_))
        throw KitError(ErrorNo::FileCannotOpen, "the package has no workbook part");
    workbookDom_ = ParseXml(package_.Get(workbookPath_));
    if (localName(workbookDom_->document_element().name()) != "workbook")
        throw KitError(ErrorNo::FileCannotOpen, "the workbook part is not a workbook");
    workbookRels_ = parseRels(package_, workbookPath_);

    for (const Relationship& r : workbookRels_) {
        if (r.external)
            continue;
        // The theme gets a pass of its own because the relationships may list it after the styles,
        // which are loaded with its colours.
        if (endsWith(r.type, "/theme") && package_.Contains(r.target)) {
            auto theme = ParseXml(package_.Get(r.target));
            pugi::xml_node scheme = child(child(theme->document_element(), "themeElements"), "clrScheme");
            for (pugi::xml_node c : scheme.children()) {
                // Each entry of the scheme wraps one colour element. A system colour keeps its
                // usable hex value in lastClr, while its val holds only a name; other kinds keep
                // the hex in val.
                pugi::xml_node v = c.first_child();
                const char* hex
                    = localName(v.name()) == "sysClr" ? v.attribute("lastClr").value() : v.attribute("val").value();
                theme_.push_back(QColor(QString::fromLatin1("#") + QString::fromLatin1(hex)));
            }
        }
    }
    for (const Relationship& r : workbookRels_) {
        if (r.external)
            continue;
        if (endsWith(r.type, "/styles")) {
            stylesPath_ = r.target;
            styles_.Load(package_.Get(r.target), theme_);
        } else if (endsWith(r.type, "/sharedStrings") && package_.Contains(r.target)) {
            sstPath_ = r.target;
            // Each item is stored twice under the same index: the raw XML, which goes back out
            // with its formatting, and the plain text for reading. Cells refer to items by
            // position, so elements that are not items are skipped without taking a number.
            auto add = [&](const pugi::xml_node& si) {
                if (localName(si.name()) != "si")
                    return;
                StringWriter w;
                si.print(w, "", pugi::format_raw);
                std::string text = plainTextOf(si);
                Charge(2 * sizeof(std::string) + w.s.size() + text.size());
                sst_.push_back(std::move(w.s));
                sstText_.push_back(std::move(text));
            };
            const std::string& xml = package_.Get(r.target);
            // The chunked way is tried first; when the text search cannot place the list, the part
            // is parsed as one tree with the same callback.
            if (const std::optional<XmlSpan> items = FindSpan(xml, "sst", true)) {
                ForEachChunk(xml, *items, "si", add);
            } else {
                auto sst = ParseXml(xml);
                for (pugi::xml_node si : sst->document_element().children())
                    add(si);
            }
        }
    }
    // The styles are loaded even when the package has no such part, so that they still receive the
    // theme.
    if (stylesPath_.empty())
        styles_.Load({}, theme_);

    pugi::xml_node wb = workbookDom_->document_element();
    std::vector<std::string> templateNames;
    for (pugi::xml_node s : child(wb, "sheets").children()) {
        if (localName(s.name()) != "sheet")
            continue;
        const std::string id = relId(s);
        auto rel = std::find_if(
            workbookRels_.begin(), workbookRels_.end(), [&](const Relationship& r) { return r.id == id; });
        // Every sheet is listed here, charts included, because localSheetId counts them all. With
        // a chart sheet before Data, the number 1 means Data, although Data is the first entry in
        // sheets_.
        templateNames.push_back(s.attribute("name").value());
        if (rel == workbookRels_.end() || !endsWith(rel->type, RelType::Worksheet) || !package_.Contains(rel->target))
            continue; // chart and dialog sheets are not pages
        auto sheet = std::make_unique<Sheet>();
        sheet->name = sheet->templateName = s.attribute("name").value();
        LoadSheet(*sheet, rel->target, package_.Get(rel->target));
        sheetPaths_.push_back(rel->target);
        sheets_.push_back(std::move(sheet));
    }
    if (sheets_.empty())
        throw KitError(ErrorNo::FileCannotOpen, "the workbook has no worksheet");

    for (pugi::xml_node dn : child(wb, "definedNames").children()) {
        if (localName(dn.name()) != "definedName")
            continue;
        DefinedName name;
        name.name = dn.attribute("name").value();
        name.formula = dn.text().get();
        // The sheet number is left out of the kept attributes, as Save gives each name the
        // position of the page it is written for.
        for (pugi::xml_attribute a : dn.attributes())
            if (std::strcmp(a.name(), "name") != 0 && std::strcmp(a.name(), "localSheetId") != 0)
                name.attributes.emplace_back(a.name(), a.value());
        if (pugi::xml_attribute local = dn.attribute("localSheetId")) {
            const int index = local.as_int(-1);
            if (index < 0 || std::size_t(index) >= templateNames.size())
                continue;
            // No sheet is found when the name belongs to a chart or dialog sheet, and the name is
            // dropped with it.
            Sheet* owner = FindSheet(templateNames[std::size_t(index)]);
            if (!owner)
                continue;
            std::string refSheet;
            auto range = ParseRangeA1(name.formula, &refSheet);
            // A print area of one block is kept as a range. One with several blocks has a comma,
            // does not fit a single range, and stays a formula among the local names.
            if (name.name == "_xlnm.Print_Area" && range && name.formula.find(',') == std::string::npos)
                owner->printArea = range;
            else
                owner->localNames.push_back(name);
        } else {
            names_.push_back(name);
        }
    }
}

// Reads one row into the sheet. nextRow is held by the caller, so rows that give no number go on
// counting across chunk borders.
void Workbook::LoadRow(Sheet& sheet, const pugi::xml_node& r, int& nextRow)
{
    const int ri = r.attribute("r") ? r.attribute("r").as_int() - 1 : nextRow;
    // Row numbers are 1-based in the file, so "1" becomes 0 here and a "0" is refused as -1.
    if (ri < 0 || ri >= MaxRows)
        throw KitError(ErrorNo::FileCannotOpen, "bad row number");
    nextRow = ri + 1;
    // A row number that occurs twice adds to the row already there, and is charged once.
    auto [at, newRow] = sheet.rows.try_emplace(ri);
    if (newRow)
        Charge(kRowCost);
    Row& row = at->second;
    // Heights are held between 0 and 409. A value that is not a number gives -1, which WriteSheet
    // takes as no height and leaves out.
    if (r.attribute("ht"))
        row.height = BoundedNumber(r.attribute("ht").as_double(), 0.0, 409.0, -1.0);
    row.customHeight = r.attribute("customHeight").as_bool();
    row.hidden = r.attribute("hidden").as_bool();
    // The style number of a row counts only together with this flag, and WriteSheet writes the two
    // as a pair.
    if (r.attribute("customFormat").as_bool())
        row.style = r.attribute("s").as_int();
    int nextCol = 0;
    for (pugi::xml_node c : r.children()) {
        if (localName(c.name()) != "c")
            continue;
        // A cell without a reference stands right after the one before it. A given reference must
        // name the row it is found in, so "B3" inside row 4 fails the open.
        int ci = nextCol;
        if (pugi::xml_attribute ref = c.attribute("r")) {
            auto pos = ParseA1(ref.value());
            if (!pos || pos->row != ri)
                throw KitError(ErrorNo::FileCannotOpen, "bad cell reference");
            ci = pos->col;
        }
        if (ci < 0 || ci >= MaxColumns)
            throw KitError(ErrorNo::FileCannotOpen, "bad column number");
        nextCol = ci + 1;
        Cell cell;
        cell.style = c.attribute("s").as_int();
        const std::string t = c.attribute("t").value();
        const char* v = child(c, "v").text().get();
        // The answer stored with a template formula is marked as unknown, because the cells it was
        // worked out from may be filled later. WriteSheet then calculates it again or writes the
        // formula alone.
        if (pugi::xml_node f = child(c, "f")) {
            cell.hasFormula = true;
            cell.answerKnown = false;
            cell.formula = f.text().get();
            // Kept as ready markup with a leading space, for instance for shared or array
            // formulas, so it can be written straight after the tag name. Evaluate leaves formulas
            // with such attributes alone.
            for (pugi::xml_attribute a : f.attributes())
                cell.formulaAttrs += std::string(" ") + a.name() + "=\"" + XmlEscape(a.value(), true) + "\"";
        }
        // A formula without a stored answer becomes an Empty cell that still has its formula, and
        // WriteSheet does not skip it.
        const bool hasValue = child(c, "v") || child(c, "is");
        if (!hasValue) {
            cell.kind = Cell::Kind::Empty;
        } else if (t == "s") {
            cell.kind = Cell::Kind::Shared;
            cell.sst = std::atoi(v);
            // An index outside the list makes the cell empty, so later lookups do not meet a
            // number that points nowhere.
            if (cell.sst < 0 || std::size_t(cell.sst) >= sst_.size()) {
                cell.kind = Cell::Kind::Empty;
                cell.sst = -1;
            }
        } else if (t == "str" || t == "d") {
            // Dates written as text are kept as text too. If the cell has no formula, Save moves
            // the text into the shared strings.
            cell.kind = Cell::Kind::Text;
            cell.text = v;
        } else if (t == "inlineStr") {
            // The plain text is for reading; the markup of the runs is kept beside it, so the
            // formatting comes back out unchanged.
            cell.kind = Cell::Kind::Inline;
            pugi::xml_node is = child(c, "is");
            cell.text = plainTextOf(is);
            StringWriter w;
            for (pugi::xml_node k : is.children())
                k.print(w, "", pugi::format_raw);
            cell.raw = w.s;
        } else if (t == "b") {
            cell.kind = Cell::Kind::Bool;
            cell.number = std::atoi(v) ? 1 : 0;
        } else if (t == "e") {
            cell.kind = Cell::Kind::Error;
            cell.text = v;
        } else {
            // Numbers are the default type, so a missing or unlisted type attribute ends here.
            cell.kind = Cell::Kind::Number;
            cell.number = std::strtod(v, nullptr);
        }
        // What the cell costs in memory, beyond the fixed part, if it is new.
        const std::size_t heap = (cell.text.size() > 15 ? cell.text.size() : 0) + cell.raw.str().size()
            + cell.formula.str().size() + cell.formulaAttrs.str().size();
        // A repeated reference replaces the earlier cell without a second charge. Short text is
        // not counted above, since common string implementations hold about 15 characters inside
        // the object itself.
        auto [slot, newCell] = row.cells.try_emplace(ci);
        if (newCell)
            Charge(kCellCost + heap);
        slot->second = std::move(cell);
    }
}

// Splits a worksheet part in two: the structures filled here, and a tree holding everything else,
// which WriteSheet prints as it is. Each element that is read into a structure and written from it
// is therefore removed from the tree.
void Workbook::LoadSheet(Sheet& sheet, const std::string& path, const std::string& xml)
{
    // The rows are parsed a chunk at a time, not as one tree of the whole
    // sheet (ten times the part's size in memory): the rest of the sheet is
    // parsed with an empty placeholder in their place.
    std::optional<XmlSpan> data = FindSpan(xml, "sheetData", false);
    if (data) {
        try {
            sheet.dom_
                = ParseXml(xml.substr(0, data->open) + "<" + data->prefix + "sheetData/>" + xml.substr(data->close));
        } catch (const KitError&) {
            data.reset(); // the whole part decides, and reports, what is wrong
        }
    }
    if (!data)
        sheet.dom_ = ParseXml(xml);
    pugi::xml_node ws = sheet.dom_->document_element();
    if (pugi::xml_node fmt = child(ws, "sheetFormatPr")) {
        sheet.defaultRowHeight = BoundedNumber(fmt.attribute("defaultRowHeight").as_double(15), 0.0, 409.0, 15.0);
        // An explicit width wins. Otherwise it is the base character count plus 5/7 of a
        // character, so 8 gives about 8.71. With neither attribute the sheet keeps its initial
        // value.
        if (fmt.attribute("defaultColWidth"))
            sheet.defaultColWidth = BoundedNumber(fmt.attribute("defaultColWidth").as_double(), 0.0, 255.0, -1.0);
        else if (fmt.attribute("baseColWidth"))
            sheet.defaultColWidth
                = BoundedNumber(fmt.attribute("baseColWidth").as_double() + 5.0 / 7.0, 0.0, 255.0, -1.0);
    }
    if (pugi::xml_node ps = child(ws, "pageSetup")) {
        sheet.landscape = std::string(ps.attribute("orientation").value()) == "landscape";
        sheet.paperSize = ps.attribute("paperSize").as_int(9);
        // Held between 10 and 400 percent, with 100 when the file gives none.
        sheet.printScale = std::clamp(ps.attribute("scale").as_int(100), 10, 400);
    }
    // The sheet's current margin serves as the default for both a missing attribute and a value
    // that is not a number, so a partial element changes only what it names.
    if (pugi::xml_node pm = child(ws, "pageMargins")) {
        const char* names[] = { "left", "top", "right", "bottom" };
        for (int i = 0; i < 4; ++i)
            sheet.margins[i]
                = BoundedNumber(pm.attribute(names[i]).as_double(sheet.margins[i]), 0.0, 10.0, sheet.margins[i]);
    }
    // The file counts from 1 and includes both ends: min 2 and max 4 become 1 to 3. The order and
    // the limits are checked here, and a bad range fails the open.
    if (pugi::xml_node cols = child(ws, "cols")) {
        for (pugi::xml_node c : cols.children()) {
            ColRange r;
            r.min = c.attribute("min").as_int(1) - 1;
            r.max = c.attribute("max").as_int(1) - 1;
            if (r.min < 0 || r.max < r.min || r.max >= MaxColumns)
                throw KitError(ErrorNo::FileCannotOpen, "bad column range");
            if (c.attribute("width"))
                r.width = BoundedNumber(c.attribute("width").as_double(), 0.0, 255.0, -1.0);
            r.customWidth = c.attribute("customWidth").as_bool();
            r.hidden = c.attribute("hidden").as_bool();
            r.style = c.attribute("style") ? c.attribute("style").as_int() : -1;
            sheet.cols.push_back(r);
        }
        ws.remove_child(cols);
    }
    int nextRow = 0;
    if (data) {
        // Refused before any row is parsed when even the bare cells would
        // not fit the memory a workbook may use.
        std::size_t rows = 0, cells = 0;
        const std::string rowTag = "<" + data->prefix + "row", cellTag = "<" + data->prefix + "c";
        // Matches a whole tag name at this position: "<c" followed by a blank, slash or '>' is a
        // cell, while a longer name that starts with c is not.
        auto opens = [&](std::size_t at, const std::string& tag) {
            return xml.compare(at, tag.size(), tag) == 0 && at + tag.size() < xml.size()
                && std::strchr(" \t\r\n/>", xml[at + tag.size()]) != nullptr;
        };
        // When no further '<' is found, the position is npos, the largest value, so the same
        // comparison ends the loop.
        for (std::size_t at = xml.find('<', data->contentBegin); at < data->contentEnd; at = xml.find('<', at + 1)) {
            if (opens(at, cellTag))
                ++cells;
            else if (opens(at, rowTag))
                ++rows;
        }
        // Divides the budget instead of multiplying the counts, which could overflow. The second
        // test depends on the first: once the rows are known to fit, the subtraction cannot wrap.
        if (rows > budgetLeft_ / kRowCost || cells > (budgetLeft_ - rows * kRowCost) / kCellCost)
            throw KitError(ErrorNo::MemoryError, "the template needs more memory than a workbook may use");
        // nextRow is captured by reference, so the numbering continues from one chunk to the next.
        ForEachChunk(xml, *data, "row", [&](const pugi::xml_node& r) {
            if (localName(r.name()) == "row")
                LoadRow(sheet, r, nextRow);
        });
    } else if (pugi::xml_node d = child(ws, "sheetData")) {
        for (pugi::xml_node r : d.children())
            if (localName(r.name()) == "row")
                LoadRow(sheet, r, nextRow);
    }
    // Whether it is the empty placeholder or the full data, the element must leave the tree, or
    // WriteSheet would print it beside its own.
    if (pugi::xml_node d = child(ws, "sheetData"))
        ws.remove_child(d);
    if (pugi::xml_node merges = child(ws, "mergeCells")) {
        // A merge whose reference cannot be read is skipped; it does not fail the open.
        for (pugi::xml_node m : merges.children())
            if (auto r = ParseRangeA1(m.attribute("ref").value()))
                sheet.merges.push_back(*r);
        ws.remove_child(merges);
    }
    // Both kinds share one loop, and the first letter of the name picks the set. Numbers of zero
    // or less, or beyond the row limit, are ignored.
    for (const char* b : { "rowBreaks", "colBreaks" }) {
        if (pugi::xml_node breaks = child(ws, b)) {
            for (pugi::xml_node brk : breaks.children()) {
                const int id = brk.attribute("id").as_int();
                if (id > 0 && id < MaxRows)
                    (b[0] == 'r' ? sheet.rowBreaks : sheet.colBreaks).insert(id);
            }
            ws.remove_child(breaks);
        }
    }
    // The used range changes as the sheet is filled, so the stored one is dropped and worked out
    // again when writing.
    if (pugi::xml_node dim = child(ws, "dimension"))
        ws.remove_child(dim);
    std::string drawingId;
    if (pugi::xml_node dr = child(ws, "drawing")) {
        drawingId = relId(dr);
        ws.remove_child(dr);
    }
    // The drawing's relationship is kept apart from the others, because Save adds it again under
    // the same id. Left in the list as well, that id would be written twice.
    for (const Relationship& r : parseRels(package_, path)) {
        if (r.id == drawingId && endsWith(r.type, RelType::Drawing) && package_.Contains(r.target)) {
            sheet.drawing = std::make_unique<Drawing>();
            sheet.drawing->path = r.target;
            sheet.drawing->original = package_.Get(r.target);
            sheet.drawing->rels = parseRels(package_, r.target);
            sheet.drawing->Dom(); // a malformed drawing fails the open, not a later paint
            sheet.drawingRelId = r.id;
            reserved_.insert(r.target);
        } else {
            sheet.rels.push_back(r);
        }
    }
}

// Looks up by the current name, not the template name, and compares case too. The workbook keeps
// ownership of the sheet returned; an unknown name gives null.
Sheet* Workbook::FindSheet(const std::string& name)
{
    for (auto& s : sheets_)
        if (s->name == name)
            return s.get();
    return nullptr;
}

// Also takes the -1 of a cell that has no shared item, and gives empty text for it.
std::string Workbook::SharedText(int index) const
{
    return index >= 0 && std::size_t(index) < sstText_.size() ? sstText_[std::size_t(index)] : std::string();
}

// The value without its number format; CellText applies the format. Fifteen significant digits
// hide binary rounding, so 0.1 + 0.2 reads as 0.3.
QString Workbook::PlainText(const Cell& cell) const
{
    switch (cell.kind) {
    case Cell::Kind::Shared:
        return QString::fromStdString(SharedText(cell.sst));
    case Cell::Kind::Text:
    case Cell::Kind::Inline:
    case Cell::Kind::Error:
        return QString::fromStdString(cell.text);
    case Cell::Kind::Bool:
        return cell.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Cell::Kind::Number:
        return QString::number(cell.number, 'g', 15);
    case Cell::Kind::Empty:
        break;
    }
    return {};
}

namespace {

// Covers the common number and date codes, not the whole format language. The code is cut down to
// one section, then split into a prefix, a digit pattern and a suffix.
QString formatNumber(double v, int id, const QString& code)
{
    QString c = code;
    if (c.isEmpty() || c == QLatin1String("General")) {
        // Whole numbers below 1e11 are shown in full. Others get ten significant digits, so 1e11
        // itself comes out in exponent form.
        if (v == std::floor(v) && std::fabs(v) < 1e11)
            return QString::number(qint64(v));
        QString s = QString::number(v, 'g', 10);
        return s;
    }
    // First section only (positive numbers), without colour and quotes.
    const int semi = c.indexOf(u';');
    // A negative value takes the second section and loses its sign, because that section shows the
    // sign in its own way: -5 with "0.00;(0.00)" gives "(5.00)". If nothing follows the semicolon,
    // the first section is used and the minus is kept.
    if (semi >= 0) {
        if (v < 0 && c.size() > semi + 1) {
            c = c.mid(semi + 1);
            v = -v;
            const int s2 = c.indexOf(u';');
            if (s2 >= 0)
                c = c.left(s2);
        } else {
            c = c.left(semi);
        }
    }
    // Takes out bracketed parts such as [Red], whose letters would otherwise end up in the text.
    c.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")));
    const bool isDate = id == 14 || (id >= 15 && id <= 22)
        || (c.contains(u'y') || (c.contains(u'd') && !c.contains(u'0')) || c.contains(QLatin1String("mm")));
    if (isDate && !c.contains(u'0')) {
        // Day numbers count from 30 December 1899, which is right from 1 March 1900 (61) on: 45292
        // gives 2024/01/01. The fraction is the time of day and is dropped.
        const QDate date = QDate(1899, 12, 30).addDays(qint64(std::floor(v)));
        if (c.contains(u'y'))
            return date.toString(QStringLiteral("yyyy/MM/dd"));
        return date.toString(QStringLiteral("MM/dd"));
    }
    QString prefix, suffix;
    int first = -1, last = -1;
    // The digit pattern runs from the first to the last placeholder. "#,##0.00 kg" splits into
    // "#,##0.00" and " kg", and 1234.5 comes out as "1,234.50 kg".
    for (int i = 0; i < c.size(); ++i)
        if (c[i] == u'0' || c[i] == u'#' || c[i] == u'.' || c[i] == u',' || c[i] == u'?') {
            if (first < 0)
                first = i;
            last = i;
        }
    // With no placeholder at all, the code itself is the text to show.
    if (first < 0)
        return c;
    auto literal = [](QString s) {
        s.remove(u'"');
        s.remove(u'\\');
        s.remove(u'_');
        return s;
    };
    prefix = literal(c.left(first));
    suffix = literal(c.mid(last + 1));
    const QString body = c.mid(first, last - first + 1);
    // The sign is found in the suffix, and the value is scaled before rounding: 0.125 with "0.0%"
    // gives "12.5%".
    if (suffix.contains(u'%'))
        v *= 100;
    const int dot = body.indexOf(u'.');
    const int decimals = dot < 0 ? 0 : int(body.mid(dot + 1).count(u'0') + body.mid(dot + 1).count(u'#'));
    const bool thousands = body.contains(u',');
    QString digits = QString::number(std::fabs(v), 'f', decimals);
    if (thousands) {
        // Commas go in from the right, so positions further left stay valid. Stopping above 0
        // avoids a leading comma: "123456" gets one at 3 and becomes "123,456".
        const int p = digits.indexOf(u'.');
        int intEnd = p < 0 ? int(digits.size()) : p;
        for (int i = intEnd - 3; i > 0; i -= 3)
            digits.insert(i, u',');
    }
    return prefix + (v < 0 ? QStringLiteral("-") : QString()) + digits + suffix;
}

} // namespace

// Works out one of five simple functions over plain ranges. No result means the formula is beyond
// this code, and WriteSheet then leaves the answer to the program that opens the file.
std::optional<double> Workbook::Evaluate(const Sheet& sheet, const Cell& cell)
{
    if (!cell.hasFormula || !cell.formulaAttrs.empty())
        return std::nullopt;
    static const QRegularExpression re(
        QStringLiteral("^\\s*(SUM|AVERAGE|MIN|MAX|COUNT)\\(([A-Za-z0-9$:,\\s]+)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromStdString(cell.formula));
    if (!m.hasMatch())
        return std::nullopt;
    const QString fn = m.captured(1).toUpper();
    double sum = 0, mn = 0, mx = 0;
    long count = 0;
    for (const QString& arg : m.captured(2).split(u',')) {
        // One argument that is not a range drops the whole formula, since a total over the
        // remaining ones would be wrong.
        auto range = ParseRangeA1(Utf8(arg.trimmed()));
        if (!range)
            return std::nullopt;
        // Rows and cells are ordered maps, so the work grows with the cells present and not with
        // the size of the range; a range over whole columns costs little on a small sheet.
        for (auto it = sheet.rows.lower_bound(range->row1); it != sheet.rows.end() && it->first <= range->row2; ++it)
            for (auto ct = it->second.cells.lower_bound(range->col1);
                 ct != it->second.cells.end() && ct->first <= range->col2; ++ct) {
                const Cell& c = ct->second;
                // A cell inside its own range is recognised by address, so the caller must pass
                // the cell stored in the sheet, not a copy of it.
                if (&c == &cell || c.kind != Cell::Kind::Number || (c.hasFormula && !c.answerKnown))
                    continue;
                sum += c.number;
                // The first number found sets both extremes; the starting zeros would otherwise
                // win over values that are all positive or all negative.
                mn = count ? std::min(mn, c.number) : c.number;
                mx = count ? std::max(mx, c.number) : c.number;
                ++count;
            }
    }
    if (fn == QLatin1String("SUM"))
        return sum;
    if (fn == QLatin1String("COUNT"))
        return double(count);
    // An average of no numbers has no value, while MIN and MAX of none are 0.
    if (count == 0)
        return fn == QLatin1String("AVERAGE") ? std::nullopt : std::optional<double>(0.0);
    if (fn == QLatin1String("AVERAGE"))
        return sum / double(count);
    return fn == QLatin1String("MIN") ? mn : mx;
}

QString Workbook::CellText(const Cell& cell)
{
    if (cell.kind == Cell::Kind::Number) {
        const CellFormat& f = styles_.Format(cell.style);
        return formatNumber(cell.number, f.numFmtId, f.numFmt);
    }
    return PlainText(cell);
}

// One counter serves all stems, so numbers may have gaps, but a name is not given out twice.
// reserved_ is needed beside the package because a new drawing takes its name here and is stored
// only in Save.
std::string Workbook::NewPartName(const std::string& folder, const std::string& stem, const std::string& extension)
{
    for (;;) {
        const std::string name = folder + stem + std::to_string(++partCounter_) + extension;
        if (!package_.Contains(name) && !reserved_.count(name)) {
            reserved_.insert(name);
            return name;
        }
    }
}

// Updates the entry of the part or adds one. Part names carry a leading slash in the content types
// but not in the package. This changes the list kept by the workbook, whereas Save edits a copy.
void Workbook::SetOverride(const std::string& path, const std::string& contentType)
{
    pugi::xml_node types = contentTypes_->document_element();
    for (pugi::xml_node o : types.children())
        if (localName(o.name()) == "Override" && o.attribute("PartName").value() == "/" + path) {
            o.attribute("ContentType") = contentType.c_str();
            return;
        }
    pugi::xml_node o = types.append_child("Override");
    o.append_attribute("PartName") = ("/" + path).c_str();
    o.append_attribute("ContentType") = contentType.c_str();
}

// An entry for this extension is kept as it is, whatever type it names; the comparison ignores
// case, so "PNG" covers "png".
void Workbook::EnsureDefault(const std::string& extension, const std::string& contentType)
{
    pugi::xml_node types = contentTypes_->document_element();
    for (pugi::xml_node o : types.children())
        if (localName(o.name()) == "Default"
            && QString::fromUtf8(o.attribute("Extension").value())
                    .compare(QString::fromStdString(extension), Qt::CaseInsensitive)
                == 0)
            return;
    pugi::xml_node o = types.prepend_child("Default");
    o.append_attribute("Extension") = extension.c_str();
    o.append_attribute("ContentType") = contentType.c_str();
}

// Stores the image at once and returns its path, which the caller has to put in a relationship, as
// Save drops media that nothing refers to. An extension other than "png" is registered as JPEG.
std::string Workbook::AddMedia(const std::string& bytes, const std::string& extension)
{
    const std::string path = NewPartName("xl/media/", "image", "." + extension);
    package_.Set(path, bytes);
    EnsureDefault(extension, extension == "png" ? "image/png" : "image/jpeg");
    return path;
}

// Creates the drawing on first use and returns the same one afterwards. The sheet gets no
// relationship here: Save adds it under the id chosen below.
Drawing& Workbook::EnsureDrawing(Sheet& sheet)
{
    if (!sheet.drawing) {
        sheet.drawing = std::make_unique<Drawing>();
        sheet.drawing->path = NewPartName("xl/drawings/", "drawing", ".xml");
        sheet.drawing->dirty = true;
        sheet.drawing->Dom();
        // Looks for the first free id among the sheet's relationships: with rId1 and rId2 taken it
        // settles on rId3.
        int n = 1;
        for (;;) {
            const std::string id = "rId" + std::to_string(n++);
            if (std::none_of(sheet.rels.begin(), sheet.rels.end(), [&](const Relationship& r) { return r.id == id; })) {
                sheet.drawingRelId = id;
                break;
            }
        }
    }
    return *sheet.drawing;
}

// The caller owns the copy, which is not added to the workbook and still has the source's name.
// With reuseParts its relationships lead to the same parts as the source's; otherwise the parts
// that belong to one sheet are duplicated, so both can be written side by side.
std::unique_ptr<Sheet> Workbook::CopySheet(const Sheet& src, bool reuseParts)
{
    auto copy = std::make_unique<Sheet>();
    copy->name = src.name;
    copy->templateName = src.templateName;
    copy->rows = src.rows;
    copy->cols = src.cols;
    copy->merges = src.merges;
    copy->rowBreaks = src.rowBreaks;
    copy->colBreaks = src.colBreaks;
    copy->printArea = src.printArea;
    copy->localNames = src.localNames;
    copy->defaultRowHeight = src.defaultRowHeight;
    copy->defaultColWidth = src.defaultColWidth;
    copy->landscape = src.landscape;
    copy->paperSize = src.paperSize;
    std::copy(std::begin(src.margins), std::end(src.margins), std::begin(copy->margins));
    copy->printScale = src.printScale;
    // A deep copy, so changes to one sheet's tree do not show in the other.
    copy->dom_->reset(*src.dom_);
    copy->drawingRelId = src.drawingRelId;
    // Parts that belong to one sheet are duplicated; shared media are not.
    auto duplicate = [&](const std::string& path) {
        const auto dot = path.rfind('.');
        const auto slash = path.rfind('/');
        std::string stem = path.substr(slash + 1, dot - slash - 1);
        // The old number is removed before a new one is added: "chart12" becomes "chart" and then,
        // say, "chart57" instead of "chart1257".
        while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back())))
            stem.pop_back();
        const std::string np = NewPartName(folderOf(path), stem, dot == std::string::npos ? "" : path.substr(dot));
        package_.Set(np, package_.Get(path));
        // The relationships can be copied byte for byte, because the new part lies in the same
        // folder and relative targets still resolve.
        if (package_.Contains(relsPathOf(path)))
            package_.Set(relsPathOf(np), package_.Get(relsPathOf(path)));
        for (pugi::xml_node o : contentTypes_->document_element().children())
            if (o.attribute("PartName").value() == "/" + path) {
                // The new part needs the same content type as its source. The loop ends here,
                // right after the list it walks has grown.
                SetOverride(np, o.attribute("ContentType").value());
                break;
            }
        return np;
    };
    if (reuseParts) {
        copy->rels = src.rels;
        if (src.drawing)
            copy->drawing = src.drawing->Clone();
        return copy;
    }
    // Each relationship is taken by value, so a new target in the copy leaves the source's as it
    // was.
    for (Relationship r : src.rels) {
        if (isSheetSpecificType(r.type))
            continue; // tables and pivots carry workbook-unique names
        if (!r.external && package_.Contains(r.target) && !endsWith(r.type, RelType::Image))
            r.target = duplicate(r.target);
        copy->rels.push_back(r);
    }
    // The drawing gets a new path and its charts are duplicated, while its images keep pointing at
    // the shared media.
    if (src.drawing) {
        copy->drawing = src.drawing->Clone();
        copy->drawing->path = NewPartName("xl/drawings/", "drawing", ".xml");
        for (Relationship& r : copy->drawing->rels)
            if (!r.external && endsWith(r.type, RelType::Chart) && package_.Contains(r.target))
                r.target = duplicate(r.target);
    }
    // Tables referenced from the copy's worksheet are gone with their relationships.
    pugi::xml_node ws = copy->dom_->document_element();
    if (pugi::xml_node tp = child(ws, "tableParts"))
        ws.remove_child(tp);
    return copy;
}

// Builds the part as text: the kept elements are printed as they are, and the managed ones go in
// between by schema order. Texts without a formula are written by their shared number, so Save has
// to assign those numbers before calling this.
std::string Workbook::WriteSheet(Sheet& sheet, const std::string& drawingRelId, bool firstSheet) const
{
    pugi::xml_node ws = sheet.dom_->document_element();
    std::string rootName = ws.name();
    const auto colon = rootName.find(':');
    const std::string p = colon == std::string::npos ? std::string() : rootName.substr(0, colon + 1);
    std::string out;
    std::size_t cellCount = 0;
    for (const auto& [ri, row] : sheet.rows)
        cellCount += row.cells.size();
    // A rough guess of 40 bytes per cell, to avoid growing a large string step by step.
    out.reserve(4096 + cellCount * 40);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<" + rootName;
    bool hasR = false;
    for (pugi::xml_attribute a : ws.attributes()) {
        out += std::string(" ") + a.name() + "=\"" + XmlEscape(a.value(), true) + "\"";
        // The drawing element below is written with the prefix r, so it matters whether that very
        // prefix is bound to the namespace. If it is not, the declaration is added, but only for a
        // sheet with a drawing.
        if (std::string(a.value()) == kRelNs)
            hasR = std::string(a.name()) == "xmlns:r" || hasR;
    }
    if (!hasR && !drawingRelId.empty())
        out += std::string(" xmlns:r=\"") + kRelNs + "\"";
    out += ">";

    // Writes nothing for an empty collection, as the schema does not allow lists such as
    // mergeCells without entries. The sheet data is written even when there are no rows, since a
    // worksheet must have it.
    auto emitManaged = [&](const std::string& name) {
        if (name == "dimension") {
            out += "<" + p + "dimension ref=\"" + RangeA1(sheet.UsedRange()) + "\"/>";
        } else if (name == "cols" && !sheet.cols.empty()) {
            out += "<" + p + "cols>";
            for (const ColRange& c : sheet.cols) {
                const double w = c.width >= 0 ? c.width : sheet.ColWidthChars(-1);
                out += "<" + p + "col min=\"" + std::to_string(c.min + 1) + "\" max=\"" + std::to_string(c.max + 1)
                    + "\" width=\"" + numberText(w) + "\"";
                if (c.style >= 0)
                    out += " style=\"" + std::to_string(c.style) + "\"";
                if (c.hidden)
                    out += " hidden=\"1\"";
                if (c.customWidth)
                    out += " customWidth=\"1\"";
                out += "/>";
            }
            out += "</" + p + "cols>";
        } else if (name == "sheetData") {
            out += "<" + p + "sheetData>";
            const std::string cTag = "<" + p + "c r=\"";
            for (const auto& [ri, row] : sheet.rows) {
                const std::string rowNum = std::to_string(ri + 1);
                out += "<" + p + "row r=\"" + rowNum + "\"";
                if (row.style >= 0)
                    out += " s=\"" + std::to_string(row.style) + "\" customFormat=\"1\"";
                if (row.height >= 0)
                    out += " ht=\"" + numberText(row.height) + "\"";
                if (row.customHeight)
                    out += " customHeight=\"1\"";
                if (row.hidden)
                    out += " hidden=\"1\"";
                out += ">";
                for (const auto& [ci, cell] : row.cells) {
                    // An empty cell without style or formula carries no information. A styled one
                    // is kept for its borders and fill.
                    if (cell.kind == Cell::Kind::Empty && cell.style == 0 && !cell.hasFormula)
                        continue;
                    if (cell.hasFormula && !cell.answerKnown) {
                        // A template formula: its result is worked out again,
                        // or left for the reader to calculate.
                        out += cTag + ColumnName(ci) + rowNum + '"';
                        if (cell.style)
                            out += " s=\"" + std::to_string(cell.style) + "\"";
                        out += "><" + p + "f" + cell.formulaAttrs.str() + ">" + XmlEscape(cell.formula) + "</" + p
                            + "f>";
                        if (auto v = Evaluate(sheet, cell))
                            out += "<" + p + "v>" + numberText(*v) + "</" + p + "v>";
                        out += "</" + p + "c>";
                        continue;
                    }
                    out += cTag;
                    out += ColumnName(ci);
                    out += rowNum;
                    out += '"';
                    if (cell.style)
                        out += " s=\"" + std::to_string(cell.style) + "\"";
                    // Stays null for numbers and empty cells, because a number is what a reader
                    // assumes when the type is missing.
                    const char* t = nullptr;
                    switch (cell.kind) {
                    case Cell::Kind::Bool:
                        t = "b";
                        break;
                    case Cell::Kind::Error:
                        t = "e";
                        break;
                    case Cell::Kind::Shared:
                        t = "s";
                        break;
                    case Cell::Kind::Text:
                        // A formula's text answer is written in place, while plain text goes out
                        // as an index into the shared strings. The value written further down
                        // makes the same choice and has to agree with this type.
                        t = cell.hasFormula ? "str" : "s";
                        break;
                    case Cell::Kind::Inline:
                        t = "inlineStr";
                        break;
                    default:
                        break;
                    }
                    if (t)
                        out += std::string(" t=\"") + t + "\"";
                    out += ">";
                    // The formula must come before the value in a cell.
                    if (cell.hasFormula)
                        out += "<" + p + "f" + cell.formulaAttrs.str() + ">" + XmlEscape(cell.formula) + "</" + p
                            + "f>";
                    switch (cell.kind) {
                    case Cell::Kind::Number:
                    case Cell::Kind::Bool:
                        out += "<" + p + "v>" + numberText(cell.number) + "</" + p + "v>";
                        break;
                    case Cell::Kind::Error:
                        out += "<" + p + "v>" + XmlEscape(cell.text) + "</" + p + "v>";
                        break;
                    case Cell::Kind::Shared:
                        out += "<" + p + "v>" + std::to_string(cell.sst) + "</" + p + "v>";
                        break;
                    case Cell::Kind::Text:
                        if (cell.hasFormula)
                            out += "<" + p + "v>" + XmlEscape(cell.text) + "</" + p + "v>";
                        else
                            out += "<" + p + "v>" + std::to_string(cell.sst) + "</" + p + "v>";
                        break;
                    case Cell::Kind::Inline:
                        out += "<" + p + "is>" + cell.raw.str() + "</" + p + "is>";
                        break;
                    case Cell::Kind::Empty:
                        break;
                    }
                    out += "</" + p + "c>";
                }
                out += "</" + p + "row>";
            }
            out += "</" + p + "sheetData>";
        } else if (name == "mergeCells" && !sheet.merges.empty()) {
            out += "<" + p + "mergeCells count=\"" + std::to_string(sheet.merges.size()) + "\">";
            for (const CellRange& m : sheet.merges)
                out += "<" + p + "mergeCell ref=\"" + RangeA1(m) + "\"/>";
            out += "</" + p + "mergeCells>";
        } else if ((name == "rowBreaks" && !sheet.rowBreaks.empty())
            || (name == "colBreaks" && !sheet.colBreaks.empty())) {
            const bool r = name == "rowBreaks";
            const auto& set = r ? sheet.rowBreaks : sheet.colBreaks;
            const std::string n = std::to_string(set.size());
            out += "<" + p + name + " count=\"" + n + "\" manualBreakCount=\"" + n + "\">";
            // max is the last index across the sheet, so a row break spans all columns and a
            // column break all rows.
            for (int id : set)
                out += "<" + p + "brk id=\"" + std::to_string(id) + "\" max=\""
                    + std::to_string(r ? MaxColumns - 1 : MaxRows - 1) + "\" man=\"1\"/>";
            out += "</" + p + name + ">";
        } else if (name == "drawing" && !drawingRelId.empty()) {
            out += "<" + p + "drawing r:id=\"" + XmlEscape(drawingRelId, true) + "\"/>";
        }
    };
    const auto& order = worksheetOrder();
    // Moves only forward, so each managed element is written at most once.
    std::size_t next = 0; // next managed element (by order) not yet written
    // Writes the managed elements that belong before the given position. If sheetFormatPr (3) is
    // the first kept element, dimension (1) goes out before it; a pageMargins (20) after that
    // brings out cols, sheetData and mergeCells.
    auto flushUpTo = [&](int index) {
        for (; next < order.size() && int(next) < index; ++next)
            if (isManaged(order[next]))
                emitManaged(order[next]);
    };
    StringWriter w;
    for (pugi::xml_node c : ws.children()) {
        if (c.type() != pugi::node_element)
            continue;
        const int index = orderIndex(localName(c.name()));
        if (index >= 0)
            flushUpTo(index);
        w.s.clear();
        c.print(w, "", pugi::format_raw);
        // The 16 characters removed are the attribute with its leading blank. The search looks for
        // exactly this spelling.
        if (!firstSheet && localName(c.name()) == "sheetViews") {
            // Only the first page is selected; several selected tabs would
            // open grouped.
            for (std::size_t pos; (pos = w.s.find(" tabSelected=\"1\"")) != std::string::npos;)
                w.s.erase(pos, 16);
        }
        out += w.s;
    }
    // Brings out what belongs after the last kept element, often the breaks and the drawing.
    flushUpTo(int(order.size()));
    out += "</" + rootName + ">";
    return out;
}

// An empty list stands for all sheets of the workbook, in their order.
void Workbook::Save(const QString& fileName)
{
    Save(fileName, {});
}

// Writes the given sheets as pages, in the order given; they may include copies that the workbook
// does not hold. The package is changed only in a copy, but text cells get their shared number
// stored, so the sheets are not constant here. progress is called after each page with the number
// written so far.
void Workbook::Save(
    const QString& fileName, const std::vector<Sheet*>& requested, const std::function<void(int)>& progress)
{
    std::vector<Sheet*> sheets = requested;
    if (sheets.empty())
        for (auto& s : sheets_)
            sheets.push_back(s.get());
    ZipPackage out = package_;
    pugi::xml_document types;
    types.reset(*contentTypes_);
    // Takes out a part together with its relationships and its content type entry, as either of
    // them left behind would describe a part that no longer exists.
    auto removePart = [&](const std::string& path) {
        out.Remove(path);
        out.Remove(relsPathOf(path));
        for (pugi::xml_node o : types.document_element().children())
            if (o.attribute("PartName").value() == "/" + path) {
                types.document_element().remove_child(o);
                break;
            }
    };
    auto setOverride = [&](const std::string& path, const char* type) {
        for (pugi::xml_node o : types.document_element().children())
            if (o.attribute("PartName").value() == "/" + path) {
                o.attribute("ContentType") = type;
                return;
            }
        pugi::xml_node o = types.document_element().append_child("Override");
        o.append_attribute("PartName") = ("/" + path).c_str();
        o.append_attribute("ContentType") = type;
    };
    std::vector<Relationship> wbRels;
    // The old sheets go before the new ones are stored, which frees names such as "sheet1.xml" for
    // them. The calculation chain goes too, because it lists formula cells by sheet and position.
    for (const Relationship& r : workbookRels_) {
        if (endsWith(r.type, RelType::Worksheet) || endsWith(r.type, "/calcChain") || endsWith(r.type, "/chartsheet")
            || endsWith(r.type, "/dialogsheet")) {
            if (!r.external)
                removePart(r.target);
            continue;
        }
        wbRels.push_back(r);
    }

    // Shared strings: the template's items keep their numbers, new texts follow.
    std::unordered_map<std::string, int> newStrings;
    // Points at the keys inside the map. A node-based map does not move its keys when it grows, so
    // the pointers stay good.
    std::vector<const std::string*> newOrder;
    for (Sheet* s : sheets)
        for (auto& [ri, row] : s->rows)
            for (auto& [ci, cell] : row.cells)
                if (cell.kind == Cell::Kind::Text && !cell.hasFormula) {
                    // Numbers continue after the template's items: with 10 of them, the texts A,
                    // B, A get 10, 11 and 10. Equal texts share one item.
                    auto [it, inserted] = newStrings.emplace(cell.text, int(sst_.size() + newOrder.size()));
                    if (inserted)
                        newOrder.push_back(&it->first);
                    cell.sst = it->second;
                }
    // Without new texts the template's own list stays in the package untouched.
    if (!newOrder.empty()) {
        std::string sstPath = sstPath_.empty() ? folderOf(workbookPath_) + "sharedStrings.xml" : sstPath_;
        std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" uniqueCount=\""
            + std::to_string(sst_.size() + newOrder.size()) + "\">";
        for (const std::string& si : sst_)
            x += si;
        for (const std::string* t : newOrder) {
            // Readers may drop blanks at the ends of a text unless it is marked to preserve them.
            const bool keepSpace = !t->empty()
                && (std::isspace(static_cast<unsigned char>(t->front()))
                    || std::isspace(static_cast<unsigned char>(t->back())));
            x += keepSpace ? "<si><t xml:space=\"preserve\">" : "<si><t>";
            x += XmlEscape(*t);
            x += "</t></si>";
        }
        x += "</sst>";
        out.Set(sstPath, std::move(x));
        // A list that the template did not have must also be linked from the workbook and given a
        // content type, or readers would not find it.
        if (sstPath_.empty()) {
            wbRels.push_back({ "rIdOrvSst", std::string(kRelTypeBase) + "/sharedStrings", sstPath, false });
            setOverride(sstPath, kSstType);
        }
    }
    if (styles_.Dirty()) {
        std::string stylesPath = stylesPath_.empty() ? folderOf(workbookPath_) + "styles.xml" : stylesPath_;
        out.Set(stylesPath, styles_.Serialize());
        if (stylesPath_.empty()) {
            wbRels.push_back({ "rIdOrvStyles", std::string(kRelTypeBase) + "/styles", stylesPath, false });
            setOverride(stylesPath, "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
        }
    }

    // The sheets, with their relationships and drawings.
    pugi::xml_document wb;
    wb.reset(*workbookDom_);
    pugi::xml_node root = wb.document_element();
    pugi::xml_node sheetsNode = child(root, "sheets");
    std::string prefix = root.name();
    prefix = prefix.find(':') == std::string::npos ? std::string() : prefix.substr(0, prefix.find(':') + 1);
    while (sheetsNode.first_child())
        sheetsNode.remove_child(sheetsNode.first_child());
    std::map<std::string, std::string> firstPageName; // template name -> output name
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Sheet& s = *sheets[i];
        // emplace keeps the first entry, so when a template sheet Data became the pages Data_1 and
        // Data_2, global names follow Data_1.
        firstPageName.emplace(s.templateName, s.name);
        const std::string path = folderOf(workbookPath_) + "worksheets/sheet" + std::to_string(i + 1) + ".xml";
        std::vector<Relationship> rels = s.rels;
        std::string drawingId;
        if (s.drawing) {
            drawingId = s.drawingRelId;
            // LoadSheet kept this relationship out of the sheet's list, so it is added here, under
            // the id that the drawing element refers to.
            rels.push_back({ drawingId, std::string(kRelTypeBase) + "/drawing", s.drawing->path, false });
            out.Set(s.drawing->path, s.drawing->Serialize());
            // The relationships are written when the drawing was changed, when there are none in
            // the package, or when the drawing is new to it. In other cases the copy of the
            // original ones is still right.
            if (s.drawing->dirty || !out.Contains(relsPathOf(s.drawing->path)) || !package_.Contains(s.drawing->path)) {
                if (s.drawing->rels.empty())
                    out.Remove(relsPathOf(s.drawing->path));
                else
                    out.Set(relsPathOf(s.drawing->path), writeRels(s.drawing->rels, s.drawing->path));
            }
            setOverride(s.drawing->path, kDrawingType);
        }
        out.Set(path, WriteSheet(s, drawingId, i == 0));
        if (!rels.empty())
            out.Set(relsPathOf(path), writeRels(rels, path));
        setOverride(path, kWorksheetType);
        const std::string rid = "rIdOrvSheet" + std::to_string(i + 1);
        wbRels.push_back({ rid, std::string(kRelTypeBase) + "/worksheet", path, false });
        pugi::xml_node node = sheetsNode.append_child((prefix + "sheet").c_str());
        node.append_attribute("name") = s.name.c_str();
        // Ids are given out from 1 again, which keeps them unique although pages may be copies of
        // the same sheet.
        node.append_attribute("sheetId") = int(i + 1);
        node.append_attribute("r:id") = rid.c_str();
        if (progress)
            progress(int(i + 1));
    }
    if (!root.attribute("xmlns:r"))
        root.append_attribute("xmlns:r") = kRelNs;
    if (pugi::xml_node views = child(root, "bookViews"))
        for (pugi::xml_node v : views.children()) {
            // Both numbers are positions in the sheet list. With fewer pages than the template had
            // sheets they could point past the end, and then go back to the first page.
            if (v.attribute("activeTab").as_int() >= int(sheets.size()))
                v.attribute("activeTab") = 0;
            if (v.attribute("firstSheet").as_int() >= int(sheets.size()))
                v.attribute("firstSheet") = 0;
        }
    for (pugi::xml_node s : sheetsNode.children())
        s.remove_attribute("state");

    // Defined names: global ones follow their sheet's first page, local ones
    // are written for every page.
    if (pugi::xml_node dn = child(root, "definedNames"))
        root.remove_child(dn);
    // The names are built in a document of their own, because their place in the workbook depends
    // on which other elements it has.
    pugi::xml_document namesDoc;
    pugi::xml_node names = namesDoc.append_child((prefix + "definedNames").c_str());
    // Moves a global name to the first page made from its template sheet. If no page was made from
    // that sheet, the whole formula becomes #REF!.
    auto renameRefs = [&](std::string formula) {
        for (auto& t : sheets_) {
            auto it = firstPageName.find(t->templateName);
            const std::string from = QuoteSheetName(t->templateName) + "!";
            const std::string to = it == firstPageName.end() ? std::string() : QuoteSheetName(it->second) + "!";
            if (from == to)
                continue;
            for (std::size_t pos = formula.find(from); pos != std::string::npos; pos = formula.find(from, pos)) {
                if (to.empty())
                    return std::string("#REF!");
                formula.replace(pos, from.size(), to);
                // Continues behind the inserted name. The new name may contain the old one, and
                // searching from the same place would then replace it without end.
                pos += to.size();
            }
        }
        return formula;
    };
    // A local number of -1 marks a global name, which is written without a sheet number.
    auto addName = [&](const DefinedName& n, int local, const std::string& formula) {
        pugi::xml_node node = names.append_child((prefix + "definedName").c_str());
        node.append_attribute("name") = n.name.c_str();
        if (local >= 0)
            node.append_attribute("localSheetId") = local;
        for (const auto& [k, v] : n.attributes)
            node.append_attribute(k.c_str()) = v.c_str();
        node.text().set(formula.c_str());
    };
    for (const DefinedName& n : names_)
        addName(n, -1, renameRefs(n.formula));
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Sheet& s = *sheets[i];
        const std::string from = QuoteSheetName(s.templateName) + "!";
        const std::string to = QuoteSheetName(s.name) + "!";
        // The print area is written from the page's range with the page's own name, so it follows
        // rows added while filling if the range was updated.
        if (s.printArea)
            addName({ "_xlnm.Print_Area", {}, {} }, int(i), to + RangeA1(*s.printArea, true));
        for (const DefinedName& n : s.localNames) {
            std::string f = n.formula;
            for (std::size_t pos = f.find(from); pos != std::string::npos && from != to; pos = f.find(from, pos)) {
                f.replace(pos, from.size(), to);
                pos += to.size();
            }
            addName(n, int(i), f);
        }
    }
    // The schema wants the names after the sheets and after function groups and external
    // references, so the last of these that exists marks the place.
    if (names.first_child()) {
        pugi::xml_node after = sheetsNode;
        for (const char* n : { "functionGroups", "externalReferences" })
            if (pugi::xml_node f = child(root, n))
                after = f;
        root.insert_copy_after(names, after);
    }
    // Filled cells change formula results: readers recalculate on open.
    pugi::xml_node calc = child(root, "calcPr");
    // The calculation settings come right after the names, or after the sheets when there are
    // none.
    if (!calc) {
        pugi::xml_node after = child(root, "definedNames") ? child(root, "definedNames") : sheetsNode;
        calc = root.insert_child_after((prefix + "calcPr").c_str(), after);
    }
    if (!calc.attribute("fullCalcOnLoad"))
        calc.append_attribute("fullCalcOnLoad");
    calc.attribute("fullCalcOnLoad") = 1;
    StringWriter w;
    wb.save(w, "", pugi::format_raw | pugi::format_no_declaration);
    out.Set(workbookPath_, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + w.s);
    out.Set(relsPathOf(workbookPath_), writeRels(wbRels, workbookPath_));

    // Drop parts that nothing refers to any more (pages not written, removed
    // calculation chains), so the package stays consistent.
    std::set<std::string> reachable;
    // Starts from the package itself and follows relationships outward. A part is queued only when
    // it is first reached, so parts that refer to each other do not loop for ever.
    std::deque<std::string> queue { "" };
    while (!queue.empty()) {
        const std::string part = queue.front();
        queue.pop_front();
        for (const Relationship& r : parseRels(out, part))
            if (!r.external && out.Contains(r.target) && reachable.insert(r.target).second)
                queue.push_back(r.target);
    }
    // Goes over a copy of the names, since removing parts changes the list.
    for (const std::string& name : std::vector<std::string>(out.Names())) {
        if (name == "[Content_Types].xml" || reachable.count(name))
            continue;
        const bool isRels = name.find("_rels/") != std::string::npos && endsWith(name, ".rels");
        if (isRels) {
            // Keep the relationships of reachable parts (and the package's own).
            const std::string folder = name.substr(0, name.find("_rels/"));
            // Works out which part the relationships belong to: "xl/_rels/workbook.xml.rels" gives
            // "xl/workbook.xml". The 11 is the length of "_rels/" plus ".rels". For the package's
            // own file nothing is left after the folder, so both are equal and it is kept.
            const std::string src
                = folder + name.substr(name.find("_rels/") + 6, name.size() - name.find("_rels/") - 11);
            if (src == folder || reachable.count(src))
                continue;
        }
        removePart(name);
    }
    for (pugi::xml_node o = types.document_element().first_child(); o;) {
        // Taken before the node may be removed, since a removed node has no next one to go to.
        pugi::xml_node nextNode = o.next_sibling();
        if (localName(o.name()) == "Override") {
            // The leading slash is cut off to get the name used in the package. Entries for parts
            // that are not there are removed.
            const std::string part = std::string(o.attribute("PartName").value()).substr(1);
            if (!out.Contains(part))
                types.document_element().remove_child(o);
        }
        o = nextNode;
    }
    StringWriter tw;
    types.save(tw, "", pugi::format_raw | pugi::format_no_declaration);
    out.Set("[Content_Types].xml", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + tw.s);
    // The target file is first touched here, so an error in the steps above leaves it as it was.
    out.Write(fileName, compressionLevel_);
}

} // namespace Orvane::Forms::Controls::ReportKit
