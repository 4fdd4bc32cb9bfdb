// Every attribute and mark item renderer with the sample host's tables, at
// scale 1 and 2, in the normal and the selected look.
#include "Gallery.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/SystemColors.h"

#include <QPainter>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

using namespace Orvane;
using Orvane::Forms::ControlPaint;
using Orvane::Forms::DrawColorType;
using Platform::SystemColors;

// One renderer call with its arguments already bound. The painter, font, place and colours arrive
// at draw time, which lets the same row be drawn at either scale and in either look.
struct Row {
    // font, bounds, fore, back
    std::function<void(QPainter&, const QFont&, const QRect&, const QColor&, const QColor&)> draw;
};

// A titled run of rows. The title takes a slot of its own in the columns, so a section fills one
// slot more than it has rows.
struct Section {
    QString title;
    std::vector<Row> rows;
};

// The size is in pixels, not points, so the rows do not depend on the screen's resolution: 12 at
// scale 1 and 24 at scale 2.
QFont RowFont(double scale)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(12 * scale));
    return font;
}

// Builds the rows without drawing anything. The closures keep pointers into the host's tables,
// which must therefore outlive the sections. The order inside a section matters, as MakeSampler
// takes rows from the front.
std::vector<Section> MakeSections()
{
    // Pointers, because the closures below capture by value. A captured reference would copy the
    // whole table into every row.
    const Tools::Colors* colors = &SampleHost::Colors();
    const Tools::Widths* widths = &SampleHost::Widths();
    const Tools::PatternsEx* patterns = &SampleHost::Patterns();
    const Tools::HatchStyles* hatches = &SampleHost::HatchStyles();
    std::vector<Section> sections;

    Section colorSection { QStringLiteral("Indexed colours"), {} };
    // The outer lambda may capture by reference, as it is called only inside this function. The
    // inner one outlives the function and so copies all it uses.
    const auto colorRow = [&](int no, int layer, QString byLayer = QString(), QString sub = QString()) {
        return Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
            // Either extra text alone is enough to pick the longer call. The other one then goes
            // in as an empty string.
            if (sub.isEmpty() && byLayer.isEmpty())
                ControlPaint::DrawColorItem(p, colors, no, layer, f, r, fc, bc);
            else
                ControlPaint::DrawColorItem(p, colors, no, layer, f, r, fc, bc, byLayer, sub);
        } };
    };
    // The special cases come before the full table so that the sampler, which takes five rows,
    // shows these and not the first plain colours. The "No colour" row is the sixth and so appears
    // only in the full block.
    colorSection.rows.push_back(colorRow(0, 5));
    colorSection.rows.push_back(colorRow(0, 999));
    colorSection.rows.push_back(colorRow(0, -1));
    colorSection.rows.push_back(colorRow(999, -1));
    colorSection.rows.push_back(colorRow(3, -1, QString(), QStringLiteral("note")));
    colorSection.rows.push_back(
        Row { [](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
            ControlPaint::DrawRGBNonColorItem(p, QStringLiteral("No colour"), f, r, fc, bc);
        } });
    for (int n = 1; n <= colors->Count(); ++n)
        colorSection.rows.push_back(colorRow(n, -1));
    sections.push_back(std::move(colorSection));

    Section cg { QStringLiteral("CG and true colours, layouts"), {} };
    // Each closure copies c. Held by reference, it would point at a loop variable that is gone by
    // the time the row is drawn.
    for (std::uint32_t c : { 0u, 0xFF000080u, 0xFFDC143Cu, 0xFF228B22u })
        cg.rows.push_back(Row { [c](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
            ControlPaint::DrawCGColorItem(p, c, f, r, fc, bc);
        } });
    cg.rows.push_back(Row { [](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
        ControlPaint::DrawCGColorItem(p, true, 0xFF4169E1u, f, r, fc, bc);
    } });
    for (std::uint32_t c : { 0u, 0xFF87CEEBu })
        cg.rows.push_back(Row { [c](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
            // Zero goes to the overload that takes a text to show, here "None".
            if (c)
                ControlPaint::DrawRGBColorItem(p, c, f, r, fc, bc);
            else
                ControlPaint::DrawRGBColorItem(p, c, QStringLiteral("None"), f, r, fc, bc);
        } });
    for (std::uint32_t c : { 0xFFFFFFFFu, 0xFFFFA500u, 0xFF2E8B57u })
        cg.rows.push_back(Row { [c](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
            // The mask drops the top byte and the rest is padded to six hex digits, so 0xFFFFA500
            // is captioned "Layout ffa500".
            ControlPaint::DrawLayoutItem(
                p, c, QStringLiteral("Layout %1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')), f, r, fc, bc);
        } });
    sections.push_back(std::move(cg));

    Section widthSection { QStringLiteral("Line widths"), {} };
    // Pairs of number and layer that go ahead of the table's own widths. The closure copies the
    // two structured bindings, which needs C++20.
    for (const auto& [no, layer] : { std::pair { 0, 12 }, std::pair { 0, -1 }, std::pair { 40, -1 } })
        widthSection.rows.push_back(
            Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                ControlPaint::DrawWidthItem(p, widths, no, layer, f, r, fc, bc);
            } });
    for (int n = 1; n <= widths->Count(); ++n)
        widthSection.rows.push_back(
            Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                ControlPaint::DrawWidthItem(p, widths, n, -1, f, r, fc, bc);
            } });
    sections.push_back(std::move(widthSection));

    Section patternSection { QStringLiteral("Line patterns (single, double)"), {} };
    patternSection.rows.push_back(
        Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
            ControlPaint::DrawPatternItem(p, patterns, 0, 4, f, r, fc, bc);
        } });
    patternSection.rows.push_back(
        Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
            ControlPaint::DrawPatternItem(p, patterns, 0, -1, f, r, fc, bc);
        } });
    // The list is a copy, so adding the custom IDs leaves the host's table as it was. They follow
    // the sorted numbers in the order the table gives them.
    QList<std::int16_t> numbers = patterns->Patterns().GetSortedNumbers();
    for (const auto& custom : patterns->CustomPatterns().Values())
        numbers.append(custom.ID);
    // The whole list runs once with single lines and then again with double ones, so the two forms
    // of a pattern stand a full list apart.
    for (bool lines : { false, true })
        for (std::int16_t n : numbers)
            patternSection.rows.push_back(
                Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                    ControlPaint::DrawPatternItem(p, patterns, n, -1, f, r, fc, bc, lines);
                } });
    sections.push_back(std::move(patternSection));

    Section hatchSection { QStringLiteral("Hatch styles, fonts, images"), {} };
    // Zero is put in front of the table's own keys, so the renderer is also seen with a number
    // that was not read from the table.
    QList<int> hatchNumbers { 0 };
    hatchNumbers += hatches->Keys();
    for (int n : hatchNumbers)
        hatchSection.rows.push_back(
            Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                ControlPaint::DrawHatchStyleItem(p, hatches, n, f, r, fc, bc);
            } });
    // Copying just the pointer is enough here, since string literals last as long as the program.
    for (const char* family : { "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Noto Sans CJK JP" })
        hatchSection.rows.push_back(
            Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                ControlPaint::DrawFontItem(p, QString::fromLatin1(family), QFontMetrics(f).height() - 2, r, fc, bc);
            } });
    // The last key is there to show what the renderer draws when it is given a name without an
    // image.
    for (const char* key : { "Folder", "Layer", "Pipe", "Valve", "no such image" })
        hatchSection.rows.push_back(
            Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                ControlPaint::DrawImageItem(p, QString::fromLatin1(key), QString::fromLatin1(key), f, r, fc, bc);
            } });
    sections.push_back(std::move(hatchSection));

    Section marks { QStringLiteral("Edge, omit and end-of-use marks"), {} };
    const QStringList edgeNames { "None", "Arrow", "OutsideArrow", "Circle", "FillCircle", "Triangle", "FillTriangle",
        "Slash", "ReverseSlash", "Cross", "HalfArrow", "HalfTriangle" };
    // Every name is drawn as it is and then reversed, with "(rev)" in the caption to tell them
    // apart. The 12 edge names give 24 rows this way, the 10 omit names below 20, and the
    // end-of-use marks add 5.
    for (bool reverse : { false, true })
        for (const QString& name : edgeNames)
            marks.rows.push_back(
                Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                    ControlPaint::DrawEdgeMarkItem(
                        p, name, reverse, reverse ? name + QStringLiteral(" (rev)") : name, f, r, fc, bc);
                } });
    const QStringList omitNames { "Arrow", "Triangle", "FillTriangle", "HalfArrow", "ReverseHalfArrow", "HalfTriangle",
        "ReverseHalfTriangle", "Wave", "FillCircle", "Nothing" };
    for (bool reverse : { false, true })
        for (const QString& name : omitNames)
            marks.rows.push_back(
                Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                    ControlPaint::DrawOmitMarkItem(p, name, reverse, QFontMetrics(f).height(), r, fc, bc);
                } });
    for (const char* name : { "Circle", "Rect", "CircleReverse", "RectReverse", "None" })
        marks.rows.push_back(
            Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                ControlPaint::DrawEndOfUseItem(p, QString::fromLatin1(name), QFontMetrics(f).height(), r, fc, bc);
            } });
    sections.push_back(std::move(marks));

    Section articles { QStringLiteral("Article marks, shading markup"), {} };
    // Makes a row from plain values. The mark's data and the pattern are settled now, while the
    // row is being built, and the closure copies the data and the pattern's pointer.
    const auto article = [&](bool empty, QVector<std::int16_t> power, QVector<std::int16_t> earth, QString sub,
                             QString align, int patternNo, bool lines) {
        Tools::ArticleMarkInfo info;
        info.EmptyPlumbing = empty;
        info.PowerLines = power;
        info.EarthLines = earth;
        info.Subscript = sub;
        // Contains guards the lookup, so a number the table lacks ends as a null pattern.
        const Tools::PatternItem* item = patterns->Contains(patternNo) ? &patterns->Item(patternNo) : nullptr;
        // The font argument has no name because this renderer takes a family name instead of a
        // ready font.
        return Row { [=](QPainter& p, const QFont&, const QRect& r, const QColor& fc, const QColor& bc) {
            ControlPaint::DrawArticleMarkItem(p, info, QStringLiteral("DejaVu Sans"), align, item, r, fc, bc, lines);
        } };
    };
    articles.rows.push_back(article(false, { 2 }, {}, "E", "Top", -1, false));
    articles.rows.push_back(article(false, { 3, 2 }, { 1 }, "16", "RightTop", -1, false));
    articles.rows.push_back(article(false, { 4 }, { 1, 1 }, "IV", "LeftBottom", 2, false));
    articles.rows.push_back(article(true, {}, {}, "E", "Bottom", -1, false));
    articles.rows.push_back(article(false, { 2 }, {}, QString(), QString(), 7, true));
    // The bound is inclusive, so indexes 0 to 4 give five rows in each direction.
    for (bool reverse : { false, true })
        for (int index = 0; index <= 4; ++index)
            articles.rows.push_back(
                Row { [=](QPainter& p, const QFont& f, const QRect& r, const QColor& fc, const QColor& bc) {
                    // The arguments object carries the painter, the place and the colours of a
                    // single drawing, so it is made anew each time. Its state stays None in the
                    // selected look too, where only the colours differ.
                    Platform::DrawItemEventArgs e(p, f, r, index, Platform::DrawItemState::None, fc, bc);
                    ControlPaint::DrawShadingMarkupArrowItem(e, reverse);
                } });
    sections.push_back(std::move(articles));
    return sections;
}

// Shows four blocks, one below the other: all the rows in the normal look at scale 1, then a short
// sample selected, and the sample again in both looks at scale 2. The rows are built once. Layout
// and Flow do both the measuring and the painting, so a change to the placing applies to both.
class ItemRenderersPage final : public QWidget {
public:
    ItemRenderersPage() : sections(MakeSections()), sampler(MakeSampler(sections)) { setMinimumSize(sizeHint()); }

    // Runs the whole layout without a painter, which walks the same slots as painting does and
    // returns the bottom.
    QSize sizeHint() const override { return QSize(kWidth, Layout(nullptr) + 8); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        Layout(&p);
    }

private:
    static constexpr int kColumnWidth = 200;
    // Seven columns at scale 1 and a margin of 8 on both sides.
    static constexpr int kWidth = 7 * kColumnWidth + 16;

    // The second look and the second scale take a few rows of every kind.
    static std::vector<Section> MakeSampler(const std::vector<Section>& all)
    {
        std::vector<Section> out;
        for (const Section& s : all) {
            Section part { s.title, {} };
            // A section with fewer than five rows is taken whole.
            for (std::size_t i = 0; i < s.rows.size() && i < 5; ++i)
                part.rows.push_back(s.rows[i]);
            out.push_back(std::move(part));
        }
        return out;
    }

    // Draws every block (or only measures it without a painter); returns the
    // bottom of the last one.
    int Layout(QPainter* p) const
    {
        // Each block starts 8 pixels below the bottom that the last one returned, so their order
        // here is their order on the page.
        int y = Flow(p, 8, 1.0, false, sections);
        y = Flow(p, y + 8, 1.0, true, sampler);
        // The host scale is shared by the whole program. It is doubled just for the last two
        // blocks and put back before returning, also when only measuring.
        const double saved = Application::DpiHelper::Scale();
        Application::DpiHelper::SetScale(2.0);
        y = Flow(p, y + 8, 2.0, false, sampler);
        y = Flow(p, y + 8, 2.0, true, sampler);
        Application::DpiHelper::SetScale(saved);
        return y;
    }

    // Lays the sections out in columns, top to bottom; returns the bottom.
    int Flow(QPainter* p, int top, double scale, bool selected, const std::vector<Section>& list) const
    {
        const QFont font = RowFont(scale);
        const int rowHeight = static_cast<int>(18 * scale);
        const int columnWidth = static_cast<int>(kColumnWidth * scale);
        // Scale 1 gives 1400 / 200 = 7 columns and scale 2 gives 1400 / 400 = 3. At least one is
        // kept because the count is a divisor below.
        const int columns = std::max(1, (kWidth - 16) / columnWidth);
        int total = 0;
        for (const Section& s : list)
            total += static_cast<int>(s.rows.size()) + 1;
        // Rounds up and adds a spare slot. 100 slots in 7 columns give 15 + 1 = 16 each, and the
        // last index, 99, still falls in the seventh column.
        const int perColumn = (total + columns - 1) / columns + 1;

        QFont bold = font;
        bold.setBold(true);
        // These two go to the renderers only. Titles lie on the page's own background and use its
        // text colour in both looks.
        const QColor fore = selected ? SystemColors::HighlightText() : SystemColors::WindowText();
        const QColor back = selected ? SystemColors::Highlight() : SystemColors::Window();
        const QColor text = palette().windowText().color();
        if (p) {
            p->setFont(bold);
            p->setPen(text);
            p->drawText(QRect(8, top, kWidth - 16, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                QStringLiteral("Scale %1, %2")
                    .arg(scale)
                    .arg(selected ? QStringLiteral("selected") : QStringLiteral("normal")));
        }
        // Moves past the caption with or without a painter, and before place() is used, since that
        // reads top by reference.
        top += rowHeight + 4;
        int slot = 0;
        int bottom = top;
        // Fills a column from top to bottom before going on to the next. With 16 slots to a column
        // at scale 1, index 18 is the third slot of the second column, at x 208 and 36 below top.
        const auto place = [&](int index) {
            return QRect(8 + (index / perColumn) * columnWidth, top + (index % perColumn) * rowHeight,
                columnWidth - static_cast<int>(8 * scale), rowHeight);
        };
        for (const Section& s : list) {
            // The slot is counted outside the painter test, or measuring and painting would come
            // apart. A section simply runs on into the next column when this one is full.
            const QRect head = place(slot++);
            if (p) {
                p->setFont(bold);
                p->setPen(text);
                p->drawText(head, Qt::AlignLeft | Qt::AlignBottom,
                    QFontMetrics(bold).elidedText(s.title, Qt::ElideRight, head.width()));
            }
            bottom = std::max(bottom, head.y() + head.height());
            for (const Row& row : s.rows) {
                const QRect r = place(slot++);
                if (p) {
                    // Keeps whatever pen, font or clip a renderer leaves behind from reaching the
                    // next row.
                    p->save();
                    row.draw(*p, font, r, fore, back);
                    p->restore();
                }
                // The last column is often the shortest, so the bottom is the lowest edge of all
                // slots and not that of the last one.
                bottom = std::max(bottom, r.y() + r.height());
            }
        }
        return bottom;
    }

    // Must stay declared before sampler: members are initialised in this order, and sampler is
    // made from it.
    std::vector<Section> sections;
    std::vector<Section> sampler;
};

} // namespace

ORVANE_GALLERY_PAGE(15, "Item renderers", [] { return new ItemRenderersPage; });
