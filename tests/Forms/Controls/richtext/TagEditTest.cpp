/*
 * Drives the tag editor through its layout, its inner text box and its painting, and checks the
 * helpers that measure and draw single chips on their own. GetLayout gives the rectangles of the
 * chips, the text box and the button, either for the current width or for a width passed in, and
 * the tests aim their clicks at them. Keys go to the inner text box and clicks to the editor
 * itself. Adding and removing each raise a cancellable event first and a second event once the
 * change is made. Painting is checked by single pixels or by comparing whole images. Layouts are
 * read again after a change, since chips move when tags come and go.
 */
#include "Forms/Controls/richtext/TagEdit.h"
#include "Forms/Controls/richtext/TagRender.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>

#include <functional>
#include <vector>

using namespace Orvane::Forms::Controls;
using Orvane::Platform::Bottom;
using Orvane::Platform::Right;
using Orvane::Test::Click;
using Orvane::Test::IsColor;
using Orvane::Test::OrvaneTest;
using Orvane::Test::Paint;

namespace {

TagPtr Text(const QString& t)
{
    return std::make_shared<TextTag>(t);
}

// Delivers both events straight to the widget, whether or not it has the focus. The widget must
// survive the press, because the release goes to the same pointer; a test whose handler deletes it
// sends the press alone.
void Key(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, m);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, m);
    QApplication::sendEvent(w, &release);
}

class TagEditTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        edit = std::make_unique<TagEdit>();
        edit->show();
        Orvane::Test::ProcessEvents();
    }
    void TearDown() override
    {
        // The editor is destroyed before the base class takes its environment down.
        edit.reset();
        OrvaneTest::TearDown();
    }
    void Type(const QString& text)
    {
        // Replaces whatever the box still holds, so text left by an earlier refused entry does not
        // mix in.
        edit->TextBox()->setText(text);
        Key(edit->TextBox(), Qt::Key_Return);
    }
    QStringList Texts() const
    {
        // A missing tag gets a marker of its own, which keeps it apart from a tag whose text is
        // empty.
        QStringList t;
        for (const TagPtr& tag : edit->Tags().ToList())
            t << (tag ? tag->Text() : QStringLiteral("<none>"));
        return t;
    }
    // The width of the control whose tag area is exactly `areaWidth` wide.
    int WidthForArea(int areaWidth) const
    {
        // What surrounds the tag area takes the same width at every control width, so one layout
        // is enough to measure it. If the area were 270 wide in a control of 300, an area of 100
        // would need a control of 130.
        const TagEditLayout l = edit->GetLayout(300);
        return areaWidth + (300 - l.TagArea.width());
    }

    std::unique_ptr<TagEdit> edit;
};

TEST_F(TagEditTest, EmptyEditorIsOneDefaultRowHighAndTheTextBoxFillsIt)
{
    for (double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(scale);
        // Set before the editor is built, so that it has the right height from the start and not
        // only after a later change of scale.
        Orvane::SampleHost::SetScale(scale);
        TagEdit fresh;
        const TagEditLayout l = fresh.GetLayout();
        EXPECT_EQ(fresh.height(), Orvane::Application::DpiHelper::ToDevice(22));
        EXPECT_EQ(l.Height, fresh.height());
        EXPECT_EQ(l.Rows, 1);
        EXPECT_EQ(l.TextBox.x(), l.TagArea.x());
        EXPECT_EQ(l.TextBox.width(), l.TagArea.width());
        // The real child widget must sit where the layout says, not just the computed rectangle.
        EXPECT_EQ(fresh.TextBox()->geometry(), l.TextBox);
        EXPECT_EQ(fresh.Prompt(), QString(""));
    }
}

TEST_F(TagEditTest, TagsThatExactlyFillARowStayOnItAndTheTextBoxWrapsBelow)
{
    edit->Tags().AddRange({ Text("Pipe"), Text("Duct"), std::make_shared<ColorTag>("Red", Qt::red) });
    // At 1000 wide the three chips stand on one row, which gives their natural sizes and gaps.
    const QList<QRect> natural = edit->GetLayout(1000).Chips;
    const int u = Orvane::Application::DpiHelper::ToDevice(1);
    // Right is the edge just past the last pixel, x plus width, unlike QRect::right(), which is
    // one less. The span therefore counts each pixel from the first chip to the last, gaps
    // included.
    const int filled = Right(natural.last()) - natural.first().x();
    const int rowHeight = edit->GetLayout().RowHeight;

    edit->resize(WidthForArea(filled), edit->height());
    TagEditLayout l = edit->GetLayout();
    for (const QRect& chip : l.Chips)
        EXPECT_EQ(chip.y(), l.TagArea.y());
    // The chips fill the first row to the last pixel, so the second row holds the text box alone.
    EXPECT_EQ(l.Rows, 2);
    EXPECT_EQ(l.TextBox.x(), l.TagArea.x());
    // A further row adds its own height and a gap of one unit to the 22 of a single row.
    EXPECT_EQ(edit->height(), 22 + rowHeight + u);
    EXPECT_EQ(edit->TextBox()->geometry(), l.TextBox);

    // One pixel less and the last chip starts the second row.
    edit->resize(WidthForArea(filled - 1), edit->height());
    l = edit->GetLayout();
    EXPECT_EQ(l.Chips[2].x(), l.TagArea.x());
    EXPECT_EQ(l.Chips[2].y(), l.TagArea.y() + rowHeight + u);

    // Removing tags shrinks the control back to one row.
    edit->Tags().Clear();
    // Changing the tags adjusts the height by itself; no resize is asked for here.
    EXPECT_EQ(edit->height(), 22);
}

TEST_F(TagEditTest, ATagWiderThanTheAreaStartsOnTheFirstRow)
{
    edit->resize(120, edit->height());
    edit->Tags().Add(Text(QString(60, QChar(u'W'))));
    const TagEditLayout l = edit->GetLayout();
    EXPECT_GT(l.Chips[0].width(), l.TagArea.width());
    // Wrapping it would not help, as no row is wide enough, so it must not leave an empty first
    // row behind.
    EXPECT_EQ(l.Chips[0].topLeft(), l.TagArea.topLeft());
    EXPECT_EQ(l.Rows, 2); // the text box goes below it
}

TEST_F(TagEditTest, ClickingTheChipAtTheEndOfARowRemovesThatChip)
{
    edit->Tags().AddRange({ Text("one"), Text("two"), Text("three"), Text("four") });
    const QList<QRect> natural = edit->GetLayout(1000).Chips;
    // Room for three chips and two spare pixels, which is too little for the fourth.
    edit->resize(WidthForArea(Right(natural[2]) - natural[0].x() + 2), edit->height());
    const TagEditLayout l = edit->GetLayout();
    // Stops the test if the wrap did not happen, since the click below is meant for the last chip
    // of a full row.
    ASSERT_EQ(l.Chips[3].y(), l.Chips[0].y() + l.RowHeight + 1); // "four" wrapped

    QStringList log;
    QObject::connect(
        edit.get(), &TagEdit::TagRemoving, [&](TagRemovingEventArgs& e) { log << "removing " + e.Tag()->Text(); });
    QObject::connect(
        edit.get(), &TagEdit::TagRemoved, [&](const TagEventArgs& e) { log << "removed " + e.Tag()->Text(); });
    const QRect last = l.Chips[2];
    // The last pixel column of the chip, where a hit test that is off by one would miss it or find
    // another chip.
    Click(edit.get(), QPoint(Right(last) - 1, last.y() + last.height() / 2));
    // The first event comes while the tag is still there and can be refused, the second after it
    // has gone.
    EXPECT_EQ(log, QStringList({ "removing three", "removed three" }));
    EXPECT_EQ(Texts(), QStringList({ "one", "two", "four" }));

    // A refusing handler keeps the tag.
    QObject::connect(edit.get(), &TagEdit::TagRemoving, [](TagRemovingEventArgs& e) { e.SetCancel(true); });
    // The layout is fetched again because the removal above has moved the chips.
    Click(edit.get(), edit->GetLayout().Chips[0].center());
    EXPECT_EQ(Texts(), QStringList({ "one", "two", "four" }));
}

TEST_F(TagEditTest, EnterAddsTextTagsButNotASecondOneWithTheSameText)
{
    QStringList log;
    QObject::connect(edit.get(), &TagEdit::TagAdding, [&](TagAddingEventArgs& e) { log << "adding " + e.Text(); });
    QObject::connect(edit.get(), &TagEdit::TagAdded, [&](const TagEventArgs& e) { log << "added " + e.Tag()->Text(); });
    Type("Pipe");
    EXPECT_EQ(Texts(), QStringList({ "Pipe" }));
    EXPECT_TRUE(edit->TextBox()->text().isEmpty());

    log.clear();
    Type("Pipe");
    // The duplicate is found only after the handlers were asked: the first event is raised, the
    // second is not. The box is emptied all the same, unlike after a refusal by a handler.
    EXPECT_EQ(log, QStringList({ "adding Pipe" }));
    EXPECT_EQ(Texts(), QStringList({ "Pipe" }));
    EXPECT_TRUE(edit->TextBox()->text().isEmpty());

    // Enter in the empty box and other keys add nothing.
    log.clear();
    Key(edit->TextBox(), Qt::Key_Return);
    edit->TextBox()->setText("x");
    // Tab is pressed with text in the box, so it is the key and not an empty box that keeps the
    // log empty.
    Key(edit->TextBox(), Qt::Key_Tab);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(TagEditTest, AddingHandlerMaySupplyItsOwnTagOrRefuse)
{
    // Added before the handler is connected, so this one is a plain text tag.
    Type("Red");
    QObject::connect(edit.get(), &TagEdit::TagAdding, [](TagAddingEventArgs& e) {
        if (e.Text() == "no")
            e.SetCancel(true);
        else
            e.SetCustomTag(std::make_shared<ColorTag>(e.Text(), Qt::red));
    });
    // A tag supplied by a handler is taken although the text "Red" is already present; without a
    // handler the second one would be dropped.
    Type("Red");
    ASSERT_EQ(edit->Tags().Count(), 2);
    EXPECT_NE(dynamic_cast<ColorTag*>(edit->Tags().Item(1).get()), nullptr);
    EXPECT_EQ(edit->Tags().Item(1)->Text(), "Red");

    Type("no");
    EXPECT_EQ(edit->Tags().Count(), 2);
    EXPECT_EQ(edit->TextBox()->text(), "no"); // a refused text stays
}

TEST_F(TagEditTest, SortPutsMissingTagsFirstThenOrdinalText)
{
    edit->Tags().AddRange({ Text("a"), nullptr, Text("B"), Text("\u00e9"), Text("Z"), nullptr });
    edit->Tags().Sort();
    // Ordinal order compares character codes and knows no language rules: B is 66, Z is 90, a is
    // 97 and é is 233. Capitals therefore come before small letters and é comes last.
    EXPECT_EQ(Texts(), QStringList({ "<none>", "<none>", "B", "Z", "a", "\u00e9" }));

    // Negating the default comparison reverses everything, so the missing tags go to the end and é
    // comes first.
    edit->Tags().Sort([](const TagPtr& a, const TagPtr& b) { return -TagCollection::CompareDefault(a, b); });
    EXPECT_EQ(Texts().first(), "\u00e9");
    // Out-of-range indexes are ignored, not fatal.
    edit->Tags().RemoveAt(99);
    edit->Tags().SetItem(-1, Text("x"));
    edit->Tags().Insert(-3, Text("x"));
    EXPECT_EQ(edit->Tags().Item(42), nullptr);
    // The two missing tags count as entries, and none of the calls with a bad index added or
    // removed one.
    EXPECT_EQ(edit->Tags().Count(), 6);
}

TEST_F(TagEditTest, ImageTagIconRefusesAMissingOrEmptyKey)
{
    // A null string is a missing key and has an exception type of its own; the empty string below
    // must raise a different one.
    EXPECT_THROW(ImageTagIcon(QString(), false), ArgumentNullError);
    try {
        ImageTagIcon icon(QStringLiteral(""), true, true);
        FAIL() << "an empty key was accepted";
    } catch (const ArgumentNullError&) {
        // This handler stands before the one for std::invalid_argument, so that the wrong
        // exception is reported here and cannot pass as the expected one.
        FAIL() << "an empty key is not a missing one";
    } catch (const std::invalid_argument&) {
    }
    // The third argument asks for the large icon; scaling stays off unless it is requested.
    const ImageTag tag("Valve", "Valve", true);
    EXPECT_EQ(tag.Icon()->ImageKey(), "Valve");
    EXPECT_TRUE(tag.Icon()->LargeIcon());
    EXPECT_FALSE(tag.Icon()->Scale());
}

TEST_F(TagEditTest, ChipSizeAndPartsFollowTheFontHeight)
{
    const QFont font = QApplication::font();
    const int fh = TagRender::FontHeight(font);
    const QSize plain = TagRender::MeasureTag("Pipe", font, false);
    const QSize icon = TagRender::MeasureTag("Pipe", font, true);
    EXPECT_EQ(plain.height(), fh + 4);
    // The icon is a square of the chip height less 6, and one pixel parts it from the text. With a
    // font height of 15 the chip is 19 high and the icon 13 wide, so the chip grows by 14, which
    // is 15 - 1.
    EXPECT_EQ(icon.width() - plain.width(), fh - 1);
    const ColorTag colour("Pipe", Qt::red);
    EXPECT_EQ(TagRender::MeasureTag(&colour, font), icon);

    // The text keeps its measured width beside the icon.
    const QRect chip(10, 5, icon.width(), icon.height());
    EXPECT_EQ(TagRender::TextBounds(chip, true).width(), plain.width() - 4);
    // Three pixels in from the left and top of the chip: 10 + 3 and 5 + 3.
    EXPECT_EQ(TagRender::IconBounds(chip), QRect(13, 8, icon.height() - 6, icon.height() - 6));
}

TEST_F(TagEditTest, ChipPaintsOutlineIconAndText)
{
    const QFont font = QApplication::font();
    const ColorTag tag("Pipe", QColor(0, 200, 0));
    const QSize size = TagRender::MeasureTag(&tag, font);
    // Two pixels of background stay free on each side, so an outline drawn too far out would be
    // seen there.
    const QRect chip(2, 2, size.width(), size.height());
    const QImage image = Paint(QSize(size.width() + 4, size.height() + 4),
        [&](QPainter& g) { TagRender::DrawTag(g, chip, &tag, font, Qt::black, QColor(250, 250, 200)); });
    // The outline covers the first and last pixel rows of the chip.
    const QColor border = TagRender::BorderColor();
    EXPECT_TRUE(IsColor(image, chip.center().x(), chip.y(), border));
    // Bottom is the edge past the chip, so one less is its last pixel row.
    EXPECT_TRUE(IsColor(image, chip.center().x(), Bottom(chip) - 1, border));
    EXPECT_TRUE(IsColor(image, chip.center().x(), chip.y() - 1, Qt::white));
    // Filled inside, the icon in front of the text, the text in its box.
    EXPECT_TRUE(IsColor(image, Right(chip) - 2, chip.center().y(), QColor(250, 250, 200)));
    EXPECT_TRUE(IsColor(
        image, TagRender::IconBounds(chip).center().x(), TagRender::IconBounds(chip).center().y(), QColor(0, 200, 0)));
    // Only the text is drawn in black, so the bounds of the black pixels are the bounds of the
    // text.
    const QRect ink = Orvane::Test::ColorBounds(image, Qt::black);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(TagRender::TextBounds(chip, true).contains(ink)) << ink.x() << "," << ink.width();
}

// Tags of every kind and text a chip must cope with: plain, coloured,
// labelled, with a host image, Japanese, ampersands, an unknown image, none.
QList<TagPtr> AssortedTags()
{
    return { Text("Pipe"), std::make_shared<ColorTag>("給水 12", QColor(0x2B6CC4)), std::make_shared<LabelTag>("A&B"),
        std::make_shared<ImageTag>("Folder", "Folder"), std::make_shared<ImageTag>("Lost", "NoSuchImage"), nullptr,
        Text("Level 9 j"), std::make_shared<LabelTag>("Duct", QColor(Qt::red)), Text("") };
}

// The editor draws all outlines in one pass, then each chip's text and
// icon, and keeps each chip's shaped text: every pixel must still be what
// drawing the chips one by one, from scratch, gives.
TEST_F(TagEditTest, ChipsPaintAsDrawnOneByOne)
{
    const QList<TagPtr> tags = AssortedTags();
    // At the host scales, and on a surface of device pixel ratio 2, where the
    // anti-aliased outlines of neighbouring chips come closest.
    for (const double scale : { 1.0, 2.0 }) {
        Orvane::SampleHost::SetScale(scale);
        QList<QRect> chips;
        int x = 2;
        for (int i = 0; i < tags.size(); ++i) {
            const QSize size = TagRender::MeasureTag(tags[i].get(), QApplication::font());
            // Chips alternate between two rows that touch, with one pixel between them sideways.
            // Outlines thus come close in both directions, where drawing them together could
            // differ from drawing them singly.
            chips.append(QRect(QPoint(x, 3 + (i % 2) * size.height()), size));
            x += size.width() + 1;
        }
        // Two rows of chips plus the margin of 3 above, repeated below.
        const QSize size(x + 2, 2 * chips[0].height() + 6);
        for (const qreal ratio : { 1.0, 2.0 }) {
            for (const QColor& back : { QColor(Qt::transparent), QColor(255, 250, 230) }) {
                SCOPED_TRACE(QStringLiteral("scale %1, ratio %2, back %3")
                                 .arg(scale)
                                 .arg(ratio)
                                 .arg(back.name(QColor::HexArgb))
                                 .toStdString());
                auto paint = [&](const std::function<void(QPainter&)>& draw) {
                    // The image has as many real pixels as the ratio asks for, while the chips
                    // keep their coordinates: at ratio 2 each unit covers two by two pixels.
                    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    // An opaque colour that differs from both chip backgrounds, so a transparent
                    // chip shows what lies under it.
                    image.fill(QColor(200, 220, 240));
                    QPainter p(&image);
                    draw(p);
                    return image;
                };
                auto oneByOne = [&](QPainter& p) {
                    for (int i = 0; i < tags.size(); ++i)
                        TagRender::DrawTag(p, chips[i], tags[i].get(), QApplication::font(), Qt::black, back);
                };
                // One entry for each chip, empty at first. The first painting fills them and the
                // second uses them again, which is why the same drawing is compared twice.
                std::vector<TagRender::ChipText> texts(static_cast<size_t>(tags.size()));
                auto inOnePass = [&](QPainter& p) {
                    // Outlines and fills come first for all chips; drawn after the content, a fill
                    // would cover text and icons.
                    TagRender::DrawBorders(p, chips, TagRender::BorderColor(), back);
                    for (int i = 0; i < tags.size(); ++i)
                        TagRender::DrawTagContent(
                            p, chips[i], tags[i].get(), QApplication::font(), Qt::black, texts[static_cast<size_t>(i)]);
                };
                const QImage expected = paint(oneByOne);
                EXPECT_EQ(paint(inOnePass), expected);
                EXPECT_EQ(paint(inOnePass), expected) << "from the kept texts";
            }
        }
    }
}

// A chip's kept text and width follow its tag: replaced, sorted or
// re-fonted chips paint as an editor that shows those tags from the start.
TEST_F(TagEditTest, KeptChipsFollowTheirTags)
{
    TagEdit kept; // neither editor is shown, so neither has the focus
    kept.resize(260, kept.height());
    kept.Tags().AddRange(AssortedTags());
    // Without this first painting nothing would have been kept yet, and the steps could not reveal
    // a stale text or width.
    Orvane::Test::RenderWidget(kept); // measured and painted once
    QFont bold = kept.font();
    bold.setBold(true);
    struct Step {
        const char* name;
        std::function<void(TagEdit&)> change;
    };
    // The steps build on each other, so their order matters. After sorting, the missing tag is at
    // index 0 and the empty text at index 1, and that empty one is what the third step removes.
    const Step steps[] = {
        { "replaced", [](TagEdit& e) { e.Tags().SetItem(0, Text("Pipes and ducts")); } },
        { "sorted", [](TagEdit& e) { e.Tags().Sort(); } },
        { "removed", [](TagEdit& e) { e.Tags().RemoveAt(1); } },
        { "font", [&](TagEdit& e) { e.setFont(bold); } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(kept);
        // Built anew for each step with the same size, font and tags, so it can hold nothing from
        // an earlier state and shows what the kept editor should look like.
        TagEdit fresh;
        fresh.resize(260, fresh.height());
        fresh.setFont(kept.font());
        fresh.Tags().AddRange(kept.Tags().ToList());
        EXPECT_EQ(Orvane::Test::RenderWidget(kept), Orvane::Test::RenderWidget(fresh));
    }
}

TEST_F(TagEditTest, LabelIconHasAHoleAndUnknownImagesDrawNothing)
{
    const QColor c(200, 30, 30);
    const QImage label
        = Paint(QSize(40, 40), [&](QPainter& g) { TagRender::DrawLabelIcon(g, QRect(0, 0, 40, 40), c); });
    // The hole is placed by a fraction of the icon size: 0.18 * 40 = 7.2, and one and a half times
    // that is 10.8, so pixel (10, 10) is probed.
    const double e = 0.18 * 40;
    EXPECT_TRUE(IsColor(label, int(1.5 * e), int(1.5 * e), Qt::white)); // the punched hole
    EXPECT_TRUE(IsColor(label, 20, 20, c));
    EXPECT_TRUE(IsColor(label, 38, 2, Qt::white)); // outside the tag shape

    const QImage none = Paint(QSize(20, 20), [](QPainter& g) {
        TagRender::DrawImageIcon(g, QRect(0, 0, 20, 20), QStringLiteral("NoSuchKey"), false, true);
    });
    // An unknown key is no error; the icon area just stays as it was.
    EXPECT_TRUE(Orvane::Test::InkBounds(none).isEmpty());
    const QImage known = Paint(QSize(20, 20),
        [](QPainter& g) { TagRender::DrawImageIcon(g, QRect(0, 0, 20, 20), QStringLiteral("Valve"), false, false); });
    const QRect ink = Orvane::Test::InkBounds(known);
    ASSERT_FALSE(ink.isEmpty());
    // Without scaling the picture keeps its size, and (20 - 16) / 2 leaves 2 pixels on each side.
    EXPECT_TRUE(QRect(2, 2, 16, 16).contains(ink)); // its own 16 pixels, centred
}

TEST_F(TagEditTest, DropDownButtonRaisesDropDownAndTracksItsState)
{
    QSignalSpy dropDown(edit.get(), &TagEdit::DropDown);
    const QPoint button = edit->GetLayout().Button.center();
    // A press with no move before it.
    Orvane::Test::SendMouse(edit.get(), QEvent::MouseButtonPress, button, Qt::LeftButton, Qt::LeftButton);
    // The press has to find the button from its own position, as no earlier move has marked it as
    // hot.
    EXPECT_TRUE(edit->IsButtonPressed());
    Orvane::Test::SendMouse(edit.get(), QEvent::MouseButtonRelease, button, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(edit->IsButtonPressed());
    // Press and release together count as one opening.
    EXPECT_EQ(dropDown.count(), 1);
    QEvent leave(QEvent::Leave);
    // The pointer events above may have left the button hot; leaving the control must clear that.
    QApplication::sendEvent(edit.get(), &leave);
    EXPECT_FALSE(edit->IsButtonHot());

    // Keyboard: F4 in the text box opens it, Backspace in the empty box
    // removes the last tag.
    Key(edit->TextBox(), Qt::Key_F4);
    EXPECT_EQ(dropDown.count(), 2);
    edit->Tags().AddRange({ Text("a"), Text("b") });
    Key(edit->TextBox(), Qt::Key_Backspace);
    EXPECT_EQ(Texts(), QStringList({ "a" }));
}

TEST_F(TagEditTest, ChipsCarryAccessibleNames)
{
    edit->Tags().AddRange({ Text("Pipe"), std::make_shared<LabelTag>("Draft"), nullptr });
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit.get());
    ASSERT_NE(iface, nullptr);
    // Three chips and the text box: a missing tag is still a child, so the child indexes match
    // those of the tags.
    ASSERT_EQ(iface->childCount(), 4);
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), "Pipe (text tag)");
    EXPECT_EQ(iface->child(1)->text(QAccessible::Name), "Draft (label tag)");
    EXPECT_EQ(iface->child(3)->object(), edit->TextBox());
    EXPECT_EQ(iface->indexOfChild(iface->child(1)), 1);
    const QRect chip = edit->GetLayout().Chips[1];
    // Accessibility uses screen coordinates, so the corner of the chip is mapped while its size
    // stays the same.
    EXPECT_EQ(iface->child(1)->rect(), QRect(edit->mapToGlobal(chip.topLeft()), chip.size()));
    // Removed from the back, so that index 1 still means the label tag in the next call.
    edit->Tags().RemoveAt(2);
    edit->Tags().RemoveAt(1);
    // The interface fetched at the start is asked again and must report the current children, one
    // chip and the text box.
    EXPECT_EQ(iface->childCount(), 2);
}

TEST_F(TagEditTest, HandlersThatClearOrDeleteDoNotCrashIt)
{
    edit->Tags().AddRange({ Text("a"), Text("b") });
    QSignalSpy removed(edit.get(), &TagEdit::TagRemoved);
    // Empties the list while the removal of one of its tags is still under way, so the index the
    // editor was about to use no longer exists.
    auto clearing = QObject::connect(edit.get(), &TagEdit::TagRemoving, [&](TagRemovingEventArgs&) { edit->Clear(); });
    Click(edit.get(), edit->GetLayout().Chips[0].center());
    EXPECT_EQ(edit->Tags().Count(), 0);
    EXPECT_EQ(removed.count(), 0); // the tag had already gone
    QObject::disconnect(clearing);

    // The other direction: the list is emptied while a tag is being added, and the new tag must
    // still arrive.
    QObject::connect(edit.get(), &TagEdit::TagAdding, [&](TagAddingEventArgs&) { edit->Tags().Clear(); });
    Type("c");
    EXPECT_EQ(Texts(), QStringList({ "c" }));

    // Deleting the control from its own events.
    for (int round = 0; round < 3; ++round) {
        // A plain pointer, because the handlers connected below delete the editor from inside its
        // own events.
        auto* doomed = new TagEdit;
        doomed->show();
        doomed->Tags().Add(Text("x"));
        QPointer<TagEdit> watch(doomed);
        QObject::connect(doomed, &TagEdit::TagRemoving, [doomed](TagRemovingEventArgs&) { delete doomed; });
        QObject::connect(doomed, &TagEdit::TagAdding, [doomed](TagAddingEventArgs&) { delete doomed; });
        QObject::connect(doomed, &TagEdit::DropDown, [doomed] { delete doomed; });
        // One round for each event: a click on a chip, Return in the text box, and a click on the
        // button.
        if (round == 0) {
            Click(doomed, doomed->GetLayout().Chips[0].center());
        } else if (round == 1) {
            doomed->TextBox()->setText("y");
            // Only the press is sent, since the text box is destroyed along with the editor while
            // the press is handled.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(doomed->TextBox(), &press);
        } else {
            Click(doomed, doomed->GetLayout().Button.center());
        }
        EXPECT_TRUE(watch.isNull()) << round;
    }
}

TEST_F(TagEditTest, HugeTextsAndUnknownImagesStillLayOutAndPaint)
{
    edit->resize(300, edit->height());
    // The first text has 1 << 20 characters, a little over a million, so measuring and painting
    // must cope with a chip far wider than the control.
    edit->Tags().AddRange({ Text(QString(1 << 20, QChar(u'x'))), std::make_shared<ImageTag>("i", "UnknownKey"),
        std::make_shared<ImageTag>("v", "Valve") });
    const TagEditLayout l = edit->GetLayout();
    EXPECT_EQ(l.Chips.size(), 3);
    // The huge chip keeps the first row to itself and the next one wraps below it, a row height
    // and one pixel further down.
    EXPECT_EQ(l.Chips[1].y(), l.Chips[0].y() + l.RowHeight + 1);
    const QImage image = Orvane::Test::RenderWidget(*edit);
    EXPECT_EQ(image.height(), edit->height());
    edit->setEnabled(false);
    const QImage disabled = Orvane::Test::RenderWidget(*edit);
    // A corner of the inner box that neither chips nor text reach, so the probe sees the
    // background of the disabled control.
    EXPECT_TRUE(
        IsColor(disabled, l.InnerBox.x() + 1, Bottom(l.InnerBox) - 2, Orvane::Platform::SystemColors::Control()));
}

} // namespace
