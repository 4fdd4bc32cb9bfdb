/*
 * Exercises the numbered-colour palette in three ways: its fixed box geometry, the palette as a
 * widget of its own, and the palette inside the drop-down of a combo box. Tests that need only a
 * palette build one and give it the sample host's colour table before use. The drop-down tests
 * take a shown window and a focused box from the shared fixture, open the form with the mouse or
 * keyboard, and check the number that ends up in the box. The host's scale and colour table are
 * shared state, so a test that changes the scale sets it back.
 */
#include "Forms/Controls/palettes/ColorPalette.h"
#include "Forms/Controls/palettes/DropDownFormColorPalette.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "PickerDropDownFixture.h"
#include "host/Application.h"
#include "support/OrvaneTest.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::Hover;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;

namespace {

using ColorPaletteTest = OrvaneTest;

TEST_F(ColorPaletteTest, BoxesFollowTheClassicArrangement)
{
    // Coordinates are unscaled and leave out the margin of 6. In the small-box block the tens pick
    // the column and the last digit the row: 128 has x = (12 - 1) * 15 = 165. Digit 8 is the top
    // row at y 44, and 0 is the last row above the gap at 104; digit 1 starts below it at 122 and
    // 9 ends at 182. A number without a box gives an empty rectangle.
    const struct {
        int number;
        QRect logical;
    } cases[] = {
        { 1, QRect(0, 0, 16, 16) },
        { 9, QRect(152, 0, 16, 16) },
        { 250, QRect(0, 22, 16, 16) },
        { 255, QRect(95, 22, 16, 16) },
        { 10, QRect(0, 104, 12, 12) },
        { 128, QRect(165, 44, 12, 12) },
        { 249, QRect(345, 182, 12, 12) },
        { 131, QRect(180, 122, 12, 12) },
        { 0, QRect(181, 0, 150, 16) },
        { 999, QRect(181, 22, 150, 16) },
        { 256, QRect() },
        { -1, QRect() },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorPalette::LogicalBoxBounds(c.number), c.logical) << c.number;
        if (!c.logical.isEmpty()) {
            EXPECT_EQ(ColorPalette::BoxBounds(c.number), c.logical.translated(6, 6)) << c.number;
        }
    }
    // The margin is scaled together with the box: x = (165 + 6) * 2 = 342, y = (44 + 6) * 2 = 100,
    // side 12 * 2 = 24.
    SampleHost::SetScale(2.0);
    EXPECT_EQ(ColorPalette::BoxBounds(128), QRect(342, 100, 24, 24));

    ColorPalette palette;
    palette.SetColors(&SampleHost::Colors());
    SampleHost::SetScale(1.0);
    // The palette was built at scale 2 and is probed at scale 1, so hit testing has to follow the
    // current scale. The point is the top left pixel of box 128: 165 + 6 and 44 + 6.
    EXPECT_EQ(palette.HitTest(QPoint(171, 50)), 128);
    EXPECT_EQ(palette.HitTest(QPoint(190, 10)), -1); // by layer hidden
    palette.SetByLayer(true);
    EXPECT_EQ(palette.HitTest(QPoint(190, 10)), 0);
    EXPECT_EQ(palette.HitTest(QPoint(3, 3)), -1); // the margin
}

TEST_F(ColorPaletteTest, SwatchesAreSharpAtAnyPixelRatio)
{
    const Tools::Colors& colors = SampleHost::Colors();
    for (double ratio : { 1.0, 2.0 }) {
        ColorPalette palette;
        palette.SetColors(&colors);
        // The image is allocated in device pixels while the palette draws in logical ones. At
        // ratio 2 the box at (171, 50) must start exactly at pixel (342, 100) and end at (365,
        // 123).
        QImage image(palette.size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::gray);
        palette.render(&image);
        const QRect box = ColorPalette::BoxBounds(128);
        // The box's own edge pixels in device pixels are the pure table colour.
        const QColor expected = colors.Item(128).Color;
        EXPECT_EQ(image.pixel(box.x() * ratio, box.y() * ratio), expected.rgb()) << ratio;
        EXPECT_EQ(
            image.pixel((box.x() + box.width()) * ratio - 1, (box.y() + box.height()) * ratio - 1), expected.rgb())
            << ratio;
        // The first pixel right of the box must already differ; an edge smeared over two pixels
        // would fail here or in the corner checks above.
        EXPECT_NE(image.pixel((box.x() + box.width()) * ratio, box.y() * ratio), expected.rgb()) << ratio;
    }
}

TEST_F(ColorPaletteTest, StatusLineNamesTheColourUnderThePointer)
{
    const Tools::Colors& colors = SampleHost::Colors();
    ColorPalette palette;
    palette.SetColors(&colors);
    palette.SetDefaultColor(5);
    palette.SetSelectedColor(5);
    palette.show();
    ProcessEvents();
    const QColor c = colors.Item(12).Color;
    Hover(&palette, ColorPalette::BoxBounds(12).center());
    EXPECT_EQ(palette.SelectedColor(), 12);
    EXPECT_EQ(palette.StatusText(),
        colors.Item(12).Name + QStringLiteral(" RGB=( %1 , %2 , %3 )").arg(c.red()).arg(c.green()).arg(c.blue()));
    // The leave event is sent by hand, so the result doesn't depend on where the real pointer is.
    // The selection made by hovering is dropped for 5, which was set as both default and
    // selection.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&palette, &leave);
    EXPECT_EQ(palette.SelectedColor(), 5);
    EXPECT_TRUE(palette.StatusText().startsWith(colors.Item(5).Name));

    palette.SetByLayer(true);
    palette.SetLayerColor(1);
    palette.SetSelectedColor(0);
    EXPECT_EQ(palette.StatusText(), "Layer color （Red RGB=( 255 , 0 , 0 )）");
    palette.SetByPaper(true);
    palette.SetPaperColor(Qt::white);
    palette.SetSelectedColor(999);
    EXPECT_EQ(palette.StatusText(), "Paper color RGB=( 255 , 255 , 255 )");
    // 999 stays selected here, but with the paper box withdrawn it has no text to show.
    palette.SetByPaper(false);
    EXPECT_EQ(palette.StatusText(), "");
}

TEST_F(ColorPaletteTest, ReleaseOutsideEveryBoxStillReportsTheSelection)
{
    ColorPalette palette;
    palette.SetColors(&SampleHost::Colors());
    palette.SetSelectByClick(true);
    QSignalSpy click(&palette, &ColorPalette::ClickColorBox);
    // (2, 2) lies in the margin, so the click hits no box and can only report a selection that
    // already exists.
    Click(&palette, QPoint(2, 2));
    EXPECT_EQ(click.count(), 0); // nothing selected yet
    palette.SetSelectedColor(40);
    Click(&palette, QPoint(2, 2));
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(palette.SelectedColor(), 40);
    Click(&palette, ColorPalette::BoxBounds(77).center());
    EXPECT_EQ(click.count(), 2);
    EXPECT_EQ(palette.SelectedColor(), 77);
}

TEST_F(ColorPaletteTest, ArrowsMoveToTheNeighbourInThatDirection)
{
    ColorPalette palette;
    palette.SetColors(&SampleHost::Colors());
    palette.SetByLayer(true);
    palette.SetByPaper(true);
    // Both optional boxes are switched on above because the moves from 9 to 0 and from 0 to 999
    // need them as targets. Where nothing lies in the direction, the number itself comes back, as
    // for 1 to the left and 249 downwards.
    const struct {
        int from, dx, dy, to;
    } cases[] = {
        { 128, 1, 0, 138 },
        { 128, -1, 0, 118 },
        { 128, 0, 1, 126 },
        { 128, 0, -1, 9 }, // from the top row of the block to the large boxes
        { 120, 0, 1, 121 }, // the gap between digits 0 and 1
        { 1, 0, 1, 250 },
        { 1, -1, 0, 1 },
        { 9, 1, 0, 0 },
        { 0, 0, 1, 999 },
        { 249, 0, 1, 249 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(palette.Neighbour(c.from, c.dx, c.dy), c.to) << c.from << " " << c.dx << "," << c.dy;
}

class ColorDropDownTest : public Orvane::Test::PickerDropDownFixture<ColorComboBox, DropDownFormColorPalette> {
protected:
    void SetUp() override
    {
        // The base creates the box, so the colours can be set only after it has run.
        PickerDropDownFixture::SetUp();
        box->SetColors(&SampleHost::Colors());
    }
    static void Type(DropDownFormColorPalette* form, const QString& text)
    {
        auto* number = qobject_cast<ValueBox*>(form->NumberBox());
        number->setFocus();
        ProcessEvents();
        // Selecting the old text makes the first key replace it; otherwise "42" would be appended
        // to the number already shown.
        number->Editor()->selectAll();
        QTest::keyClicks(number->Editor(), text);
    }
};

TEST_F(ColorDropDownTest, TypedNumbersSelectOnlyWhatThePaletteOffers)
{
    box->SetColorNo(7);
    box->SetByLayer(false);
    DropDownFormColorPalette* form = Open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->NumberText(), "7");
    // Without the by-layer box 0 is not on offer, so the selection stays at 7 whatever the editor
    // shows.
    Type(form, "0");
    EXPECT_EQ(form->SelectedColor(), 7);
    // Each keystroke selects: "3", "30", then "300" is no colour.
    Type(form, "300");
    EXPECT_EQ(form->SelectedColor(), 30);
    Type(form, "42");
    EXPECT_EQ(form->SelectedColor(), 42);
    // Keys reach the focused editor, as a user's do.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(box->ColorNo(), 7);

    // Offering by-layer is set on the box before the form is opened, and the same "0" is now
    // accepted.
    box->SetByLayer(true);
    form = Open();
    ASSERT_TRUE(form);
    Type(form, "0");
    EXPECT_EQ(form->SelectedColor(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box->ColorNo(), 0);
}

TEST_F(ColorDropDownTest, KeyboardAlonePicksAColour)
{
    box->SetColorNo(128);
    Focus(box);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    ProcessEvents();
    DropDownFormColorPalette* form = OpenForm();
    ASSERT_TRUE(form);
    ColorPalette* palette = form->Palette();
    palette->setFocus();
    // Right goes one column on, from 128 to 138; Down goes to the next even digit, 136.
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Down);
    EXPECT_EQ(form->NumberText(), "136");
    QTest::keyClick(palette, Qt::Key_Return);
    EXPECT_EQ(box->ColorNo(), 136);

    // Digits typed on the palette go to the number box.
    Focus(box);
    QTest::keyClick(box, Qt::Key_F4);
    ProcessEvents();
    form = OpenForm();
    ASSERT_TRUE(form);
    form->Palette()->setFocus();
    QTest::keyClicks(form->Palette(), "2");
    // The first digit moves the focus to the number box, so the second goes to whatever has the
    // focus now. The "2" has to replace the old 136 for the result to be 25.
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(form->SelectedColor(), 25);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(box->ColorNo(), 25);
}

TEST_F(ColorDropDownTest, BlackBackTurnsThePaletteBlack)
{
    DropDownFormColorPalette form;
    form.SetColors(&SampleHost::Colors());
    form.SetBlackBack(true);
    QImage image = Orvane::Test::RenderWidget(form);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)); // the frame
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::black)); // the palette
    form.SetBlackBack(false);
    image = Orvane::Test::RenderWidget(form);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white));
}

TEST_F(ColorDropDownTest, AHandlerClosingTheWindowFromTheChoiceIsSafe)
{
    // Resetting the window destroys the box and its form while the box is still raising its
    // signal. Code that runs after the signal must not touch either object, and the test itself
    // looks only at the window afterwards.
    QObject::connect(box, &ColorComboBox::SelectedColorChanged, [this] { window.reset(); });
    DropDownFormColorPalette* form = Open();
    ASSERT_TRUE(form);
    form->Palette()->SetSelectByClick(true);
    Click(form->Palette(), ColorPalette::BoxBounds(30).center());
    ProcessEvents();
    EXPECT_FALSE(window);
}

TEST_F(ColorPaletteTest, CellsAreAccessibleByNumberAndName)
{
    ColorPalette palette;
    palette.SetColors(&SampleHost::Colors());
    palette.SetByLayer(true);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&palette);
    ASSERT_TRUE(iface);
    // The 255 numbered colours come first, so colour 1 has index 0, and the by-layer cell is last
    // at index 255.
    EXPECT_EQ(iface->childCount(), 256);
    QAccessibleInterface* first = iface->child(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(QAccessible::Name), "Colour 1 Red");
    EXPECT_EQ(first->text(QAccessible::Value), "Red RGB=( 255 , 0 , 0 )");
    EXPECT_EQ(iface->indexOfChild(first), 0);
    EXPECT_EQ(iface->child(255)->text(QAccessible::Name), "Layer color");
    palette.SetSelectedColor(1);
    // The interface was fetched before the selection changed, so its state must be read from the
    // palette at each query.
    EXPECT_TRUE(first->state().selected);
    EXPECT_EQ(iface->text(QAccessible::Value), "Red RGB=( 255 , 0 , 0 )");
}

} // namespace
