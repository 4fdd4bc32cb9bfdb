/*
 * Drives the value boxes, their text drop-downs and the small text boxes as a layout loader or a
 * user would: properties set by name, key clicks, mouse events and rendered pictures. Plain
 * control tests run on OrvaneTest, while the drop-down tests add a shown, active owner window that
 * the pop-ups open over. A drop-down test loads text, shows the pop-up, types, then ends the edit
 * by Enter, Escape, an outside click or close, and checks what was reported. Several tests reuse
 * one control across table rows, so the row order matters there.
 */
#include "Forms/ControlPaint.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/richtext/TextLinkBox.h"
#include "Forms/Controls/valuebox/ComboBox.h"
#include "Forms/Controls/valuebox/ComboBoxWithHeadline.h"
#include "Forms/Controls/valuebox/ComboBoxWithUnit.h"
#include "Forms/Controls/valuebox/DropDownFormSingleLineTextBox.h"
#include "Forms/Controls/valuebox/DropDownFormTextBox.h"
#include "Forms/Controls/valuebox/DropDownTextEditor.h"
#include "Forms/Controls/valuebox/MultilineTextBox.h"
#include "Forms/Controls/valuebox/ShortcutKeyTextBox.h"
#include "Forms/Controls/valuebox/TextBox.h"
#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"
#include "Forms/Controls/valuebox/TextBoxWithUnit.h"
#include "Forms/Controls/valuebox/TextEditDialog.h"
#include "host/Services.h"
#include "platform/SystemColors.h"
#include "support/OrvaneTest.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the same namespace as
// QString. The macros open that namespace when Qt is built with one and expand to nothing
// otherwise. With it, a failed comparison prints readable quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Forms::ControlPaint;
using Orvane::Platform::ComboBoxStyle;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;

// --- The value-box variants ---

TEST_F(OrvaneTest, VariantsPresetTheirStyleTitleAndBox)
{
    const struct {
        const char* name;
        // A factory, not a ready object, so that each control is built inside its own loop pass
        // and is gone before the next is made.
        std::function<ValueBox*()> make;
        ValueBoxStyle style;
        bool boxOnly;
        // The variants with a headline start at 50, and the box-only ones hold -1.
        int titleWidth;
    } cases[] = {
        { "TextBoxWithHeadline", [] { return new TextBoxWithHeadline; }, ValueBoxStyle::TextBox, false, 50 },
        { "ComboBoxWithHeadline", [] { return new ComboBoxWithHeadline; }, ValueBoxStyle::ComboBox, false, 50 },
        { "ComboBoxWithUnit", [] { return new ComboBoxWithUnit; }, ValueBoxStyle::ComboBox, true, -1 },
        { "TextBoxWithUnit", [] { return new TextBoxWithUnit; }, ValueBoxStyle::TextBox, true, -1 },
        { "TextBox", [] { return new TextBox; }, ValueBoxStyle::TextBox, true, -1 },
        { "ComboBox", [] { return new ComboBox; }, ValueBoxStyle::ComboBox, true, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held as the base type, so all variants go through the same ValueBox getters. The
        // metaobject lookups below are virtual and still see the concrete class.
        std::unique_ptr<ValueBox> box(c.make());
        EXPECT_EQ(box->Style(), c.style);
        EXPECT_EQ(box->BoxOnly(), c.boxOnly);
        EXPECT_EQ(box->TitleWidth(), c.titleWidth);
        EXPECT_EQ(box->Value(), "");
        // className() includes the namespaces. sizeof counts the closing NUL, so the prefix is 26
        // - 1 = 25 characters and the pointer lands on, for example, "TextBox". A class in another
        // namespace would make this offset wrong.
        EXPECT_STREQ(box->metaObject()->className() + sizeof("Orvane::Forms::Controls::") - 1, c.name);
        // Value and Text are re-declared for the designer under "4.値".
        const QMetaObject* meta = box->metaObject();
        // indexOfClassInfo returns -1 when the key is missing, so the ASSERT stops before that
        // index is used. It ends the whole test, and the remaining rows are then not run.
        const int info = meta->indexOfClassInfo("Text");
        ASSERT_GE(info, 0);
        EXPECT_STREQ(meta->classInfo(info).value(), "4.値");
    }
}

// setProperty takes the name as a string, so a renamed or dropped property is no compile error: Qt
// would just store a dynamic property of that name. The typed getters afterwards prove that the
// value really reached the control.
TEST_F(OrvaneTest, OldPropertyNamesReachTheNewPropertiesThroughTheLayoutLoader)
{
    ComboBoxWithHeadline box;
    // A layout written for the earlier control sets the old names by name.
    box.setProperty("LabelText", "Size");
    box.setProperty("HeadlineWidth", 80);
    box.setProperty("EmptyText", "(none)");
    box.setProperty("SubTexts", QStringList { " mm", " in" });
    box.setProperty("DropDownHeight", 120);
    // Both switches are written true and must still read false below. They are accepted so that an
    // old layout loads, but they change nothing.
    box.setProperty("AutoUpdateDropDownWidth", true);
    box.setProperty("FormattingEnabled", true);
    EXPECT_EQ(box.Title(), "Size");
    EXPECT_EQ(box.TitleWidth(), 80);
    EXPECT_EQ(box.EmptyValueDispleyText(), "(none)");
    EXPECT_EQ(box.SuffixTexts(), QStringList({ " mm", " in" }));
    EXPECT_EQ(box.DropDownMaximumHeight(), 120);
    EXPECT_FALSE(box.AutoUpdateDropDownWidth()) << "always false; writes are ignored";
    EXPECT_FALSE(box.FormattingEnabled());
    // And the old names read the new properties back.
    box.SetTitle("Length");
    // This is the reverse direction: the title was set through the new setter and is read by the
    // old name. The width stays 80, since changing the title must not touch it.
    EXPECT_EQ(box.property("LabelText").toString(), "Length");
    EXPECT_EQ(box.property("HeadlineWidth").toInt(), 80);

    const QMetaObject* meta = box.metaObject();
    // The bare name is the key for the designer category, and the name with ".Description" is the
    // key for the notice shown with it. Both strings are matched exactly.
    EXPECT_STREQ(meta->classInfo(meta->indexOfClassInfo("LabelText")).value(), "X.使用禁止");
    EXPECT_STREQ(meta->classInfo(meta->indexOfClassInfo("LabelText.Description")).value(), "Use Title instead.");
}

// The mapping loses information. Simple is stored as ListComboBox and so reads back as
// DropDownList, which is why the table has separate columns for what is written and what is read.
TEST_F(OrvaneTest, DropDownStyleMapsToTheValueBoxStyle)
{
    ComboBox box;
    const struct {
        ComboBoxStyle written;
        ValueBoxStyle style;
        ComboBoxStyle read;
    } cases[] = {
        { ComboBoxStyle::DropDownList, ValueBoxStyle::ListComboBox, ComboBoxStyle::DropDownList },
        { ComboBoxStyle::DropDown, ValueBoxStyle::ComboBox, ComboBoxStyle::DropDown },
        { ComboBoxStyle::Simple, ValueBoxStyle::ListComboBox, ComboBoxStyle::DropDownList },
    };
    // One box serves all rows, and neighbouring rows expect different styles, so a setter that
    // ignored a write would be caught by the row that follows.
    for (const auto& c : cases) {
        box.SetDropDownStyle(c.written);
        EXPECT_EQ(box.Style(), c.style) << static_cast<int>(c.written);
        EXPECT_EQ(box.DropDownStyle(), c.read);
    }
    // Any style but ListComboBox reads DropDown.
    for (ValueBoxStyle s : { ValueBoxStyle::TextBox, ValueBoxStyle::UpDownBox }) {
        box.SetStyle(s);
        EXPECT_EQ(box.DropDownStyle(), ComboBoxStyle::DropDown);
    }
}

TEST_F(OrvaneTest, ComboBoxWithHeadlineFindsValuesAndReportsSelectedValueChanged)
{
    ComboBoxWithHeadline box;
    box.Items().AddRange(QStringList { "10", "20", "30" });
    // The first item has the value "10" but shows "20", which is the value of the second.
    // IndexOf("20") has to give 1; a search through display texts would give 0. For the same
    // reason "ten", a display text only, gives -1.
    box.SetDispleyTexts({ "20", "ten", "thirty" }); // display texts that look like other values
    EXPECT_EQ(box.IndexOf("20"), 1);
    EXPECT_EQ(box.IndexOf("ten"), -1);
    EXPECT_EQ(box.IndexOf("30"), 2);

    QStringList order;
    // Both handlers append to one list, so it records the order of the two signals as well as
    // their number. Listeners to SelectedValueChanged can rely on SelectedIndexChanged having come
    // first.
    QObject::connect(&box, &ValueBox::SelectedIndexChanged, [&] { order << "SelectedIndexChanged"; });
    QObject::connect(&box, &ComboBoxWithHeadline::SelectedValueChanged, [&] { order << "SelectedValueChanged"; });
    box.SetValue("30");
    EXPECT_EQ(order, QStringList({ "SelectedIndexChanged", "SelectedValueChanged" }));
    // Setting the value it already has must raise neither signal, so the list keeps its two
    // entries.
    box.SetValue("30");
    EXPECT_EQ(order.size(), 2);
    box.UpdateDropDownWidth(); // nothing to do: the list is measured when it opens
}

// In design mode the old names can be written but read back as defaults, and a value that came
// through an old name survives the default written later to the new one.
TEST_F(OrvaneTest, InTheDesignerOldNamesReadDefaultsAndALayoutsOldNameWins)
{
    ComboBoxWithHeadline box;
    box.SetDesignMode(true);
    // As the designer loads an old layout: old names first, then the new
    // properties at their defaults.
    box.setProperty("LabelText", "Flow");
    box.setProperty("HeadlineWidth", 70);
    box.setProperty("EmptyText", "-");
    box.setProperty("Text", "5");
    // These writes come last, yet must not win. Title, for example, was set to "Flow" through
    // LabelText, and the empty Title that follows leaves it at "Flow". Without this rule, loading
    // an old layout would wipe the values just read from it.
    box.setProperty("Title", "");
    box.setProperty("TitleWidth", -1);
    box.setProperty("EmptyValueDispleyText", "");
    box.setProperty("Value", "");
    EXPECT_EQ(box.Title(), "Flow");
    EXPECT_EQ(box.TitleWidth(), 70);
    EXPECT_EQ(box.EmptyValueDispleyText(), "-");
    EXPECT_EQ(box.Value(), "5");
    // The old names read their defaults, so they are not written back.
    EXPECT_EQ(box.property("LabelText").toString(), "");
    EXPECT_EQ(box.property("HeadlineWidth").toInt(), -1);
    EXPECT_EQ(box.property("EmptyText").toString(), "");
    EXPECT_EQ(box.property("Text").toString(), "");
    box.SetDropDownMaximumHeight(150);
    box.SetStyle(ValueBoxStyle::ListComboBox);
    // The old name reads its default of 300 although 150 was just set through the new property.
    // DropDownStyle likewise reads DropDown while the style is ListComboBox.
    EXPECT_EQ(box.DropDownHeight(), 300);
    EXPECT_EQ(box.DropDownStyle(), ComboBoxStyle::DropDown);

    // A new layout that never wrote the old names keeps its new properties.
    TextBoxWithHeadline fresh;
    // Without an earlier write through an old name, a new property takes its value in design mode
    // as usual.
    fresh.SetDesignMode(true);
    fresh.setProperty("Title", "Name");
    EXPECT_EQ(fresh.Title(), "Name");
    // Outside the designer the old names behave as the new ones.
    box.SetDesignMode(false);
    // The 150 stored in design mode was kept all along; leaving the mode makes the old name show
    // it.
    EXPECT_EQ(box.DropDownHeight(), 150);
    EXPECT_EQ(box.property("LabelText").toString(), "Flow");
}

// --- The text drop-downs ---

class TextDropDownTest : public OrvaneTest {
protected:
    // The base fixture is set up first and torn down last, so the owner lives entirely inside it.
    // If the window does not become active, the ASSERT fails the set-up and GoogleTest skips the
    // test body, but TearDown still runs.
    void SetUp() override
    {
        OrvaneTest::SetUp();
        owner = std::make_unique<QWidget>();
        owner->setGeometry(100, 100, 400, 300);
        owner->show();
        owner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
    }
    void TearDown() override
    {
        // Forms are closed while the owner they were given still exists. The reset after it does
        // nothing when a test has already destroyed the owner.
        Orvane::Application::FormManager::CloseAll();
        owner.reset();
        OrvaneTest::TearDown();
    }
    // The click goes to the owner itself, near its top left corner at about (105, 105) on the
    // screen, not to the pop-up. The last argument is the set of buttons still held after the
    // event, hence LeftButton on the press and NoButton on the release.
    void ClickOutside()
    {
        Fixture::SendMouse(owner.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        Fixture::SendMouse(owner.get(), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    }

    // Held by a unique_ptr so that a test can destroy the window halfway through, as the handler
    // that deletes the owner does.
    std::unique_ptr<QWidget> owner;
};

TEST_F(TextDropDownTest, SingleLineEditorGrowsWithItsTextAndNeverShrinks)
{
    auto* form = new DropDownFormSingleLineTextBox(owner.get());
    form->setGeometry(150, 150, 60, form->height());
    form->SetText("ab");
    form->Show(owner.get());
    const int start = form->width();
    // The editor reaches one pixel past the client area on the left, right and top. With a client
    // width of 58 it is 60 wide and covers x = -1 to 58, so its outermost columns are cut off.
    EXPECT_EQ(form->TextBox()->geometry(), QRect(-1, -1, form->ClientRectangle().width() + 2, 19));

    // End puts the caret behind "ab", so the new letters are appended. Forty wide letters are
    // meant to need far more than the initial 60 pixels.
    QTest::keyClick(form->TextBox(), Qt::Key_End);
    QTest::keyClicks(form->TextBox(), QString(40, u'W'));
    const int grown = form->width();
    EXPECT_GT(grown, start);
    EXPECT_GE(grown, form->TextBox()->fontMetrics().horizontalAdvance(form->Text()));
    EXPECT_EQ(form->TextBox()->width(), form->ClientRectangle().width() + 2) << "the editor follows the form";

    // Clearing changes the text too, so the width is worked out with nothing to show and still has
    // to stay at its largest value.
    form->TextBox()->clear();
    EXPECT_EQ(form->width(), grown) << "never shrinks";
    form->close();
}

TEST_F(TextDropDownTest, SingleLineEditorEscapePutsTheTextBackWithoutTextChangedAndStillEnds)
{
    struct Case {
        const char* name;
        std::function<void(DropDownFormSingleLineTextBox*)> finish;
        QString text;
    } cases[] = {
        { "Escape", [](auto* f) { QTest::keyClick(f->TextBox(), Qt::Key_Escape); }, "start" },
        { "Enter", [](auto* f) { QTest::keyClick(f->TextBox(), Qt::Key_Return); }, "startx" },
        { "dismissal", [this](auto*) { ClickOutside(); }, "startx" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new DropDownFormSingleLineTextBox(owner.get());
        form->SetText("start");
        // One list for both signals shows that typing x gives the single TextChanged and that
        // EditEnd follows it. If Escape announced the restored text, a second TextChanged would
        // appear here.
        QStringList events;
        QString textAtEnd;
        QObject::connect(form, &DropDownFormSingleLineTextBox::TextChanged, [&] { events << "TextChanged"; });
        QObject::connect(form, &DropDownFormSingleLineTextBox::EditEnd, [&, form] {
            events << "EditEnd";
            // The text is read inside the handler, as a listener would see it. On Escape "startx"
            // must therefore be back to "start" before EditEnd is emitted, not after.
            textAtEnd = form->Text();
        });
        form->Show(owner.get());
        QTest::keyClick(form->TextBox(), Qt::Key_End);
        QTest::keyClick(form->TextBox(), Qt::Key_X);
        c.finish(form);
        EXPECT_EQ(events, QStringList({ "TextChanged", "EditEnd" }));
        EXPECT_EQ(textAtEnd, c.text);
        // The form is read after it has closed, so closing must not delete it on the spot.
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(TextDropDownTest, CellEditorKeysAndOutsideClickFollowCommitOnClose)
{
    const QRect cell(200, 200, 80, 20);
    struct Case {
        const char* name;
        std::function<void(DropDownFormTextBox*)> finish;
        // nullopt means that no report came at all, which an empty string could not tell apart
        // from a report of empty text.
        std::optional<QString> reported;
    } cases[] = {
        { "Enter", [](auto* f) { QTest::keyClick(f->RichTextBox(), Qt::Key_Return); }, "a\r\nb" },
        { "Escape", [](auto* f) { QTest::keyClick(f->RichTextBox(), Qt::Key_Escape); }, std::nullopt },
        { "outside click", [this](auto*) { ClickOutside(); }, "a\r\nb" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new DropDownFormTextBox(owner.get());
        std::optional<QString> reported;
        int reports = 0;
        form->SetCellData(cell, "a", [&](const QString& v) {
            reported = v;
            ++reports;
        });
        form->Show(owner.get());
        TextLinkBox* text = form->RichTextBox();
        EXPECT_TRUE(form->GuideLabel()->isVisible());
        // The caret must stand behind the "a" when the editor opens: the line break and the "b"
        // typed next then give "a\r\nb". The report uses CR LF for the break.
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(form->isVisible()) << "Ctrl+Enter breaks the line";
        EXPECT_FALSE(form->GuideLabel()->isVisible()) << "typing hides the guide";
        QTest::keyClick(text, Qt::Key_B);
        c.finish(form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(reported, c.reported);
        // Enter both commits and closes the form, and closing by an outside click commits too. The
        // two paths must not report the same edit twice; for Escape the count is 0.
        EXPECT_LE(reports, 1);
    }
}

TEST_F(TextDropDownTest, CellEditorSitsUnderTheCellAtLeastAsWideAsIt)
{
    auto* form = new DropDownFormTextBox(owner.get());
    // The designed width is taken before SetCellData changes it. A cell 50 pixels wider than that
    // forces the form to grow, which a narrower cell would not show.
    const int designed = form->width();
    form->SetCellData(QRect(300, 200, designed + 50, 20), "{{L|1|P|T|v}} x", {});
    EXPECT_EQ(form->width(), designed + 50);
    // The expected place is computed from the form's final size, so the form has to be widened
    // before it is positioned.
    EXPECT_EQ(form->geometry(), ControlPaint::GetDropDownBounds(QRect(300, 200, designed + 50, 20), form->size()));
    EXPECT_EQ(form->RichTextBox()->StringFormat(), "{{L|1|P|T|v}} x");
    EXPECT_EQ(form->RichTextBox()->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(form->RichTextBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Narrow: the guide would start left of x = 10, so it goes.
    form->Show(owner.get());
    EXPECT_TRUE(form->GuideLabel()->isVisible());
    // At exactly the label's own width, the label cannot start at x = 10 and still fit, so the
    // resize has to hide it.
    form->resize(form->GuideLabel()->width(), form->height());
    EXPECT_FALSE(form->GuideLabel()->isVisible());
    // Without a handler it closes without a report.
    form->close();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TextDropDownTest, TextEditorShowsThePlainTextAndOpensTheCellEditor)
{
    DropDownTextEditor editor;
    EXPECT_FALSE(editor.IsDialog());
    // A link in double braces is shown by its last part, here "Office", and an escaped brace by
    // the brace alone. In the string itself the end reads \{1\}, which becomes {1}.
    EXPECT_EQ(editor.ValueToDisplayText("Room {{Name|42|Room.Name|Text|Office}}, \\{1\\}"), "Room Office, {1}");
    QString value;
    editor.ShowDropDown(owner.get(), QRect(150, 150, 100, 20), "v {{L|1|P|T|x}}", [&](const QString& v) { value = v; });
    // ShowDropDown hands back no form here, so the test finds it among the owner's children. The
    // editor must therefore make the form a child of the widget it is given.
    auto* form = owner->findChild<DropDownFormTextBox*>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // Ctrl+End moves to the end of the whole document, so the "z" lands behind the link. The value
    // reported must hold the link's full markup, not the shortened display text.
    QTest::keyClick(form->RichTextBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(form->RichTextBox(), Qt::Key_Z);
    QTest::keyClick(form->RichTextBox(), Qt::Key_Return);
    EXPECT_EQ(value, "v {{L|1|P|T|x}}z");
}

TEST_F(TextDropDownTest, BorderlessEditorReportsAChangedTextOnEveryClose)
{
    struct Case {
        const char* name;
        // Only ways that close the dialog are listed. Escape is tried inside the loop instead,
        // because here it leaves the dialog open.
        std::function<void(TextEditDialog*)> close;
    } cases[] = {
        { "Enter", [](auto* d) { QTest::keyClick(d->TextBox(), Qt::Key_Return); } },
        { "dismissal", [this](auto*) { ClickOutside(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dialog = new TextEditDialog(owner.get());
        dialog->SetEditText("old");
        QStringList reports;
        QObject::connect(dialog, &TextEditDialog::EditTextChanged, [&](const QString& t) { reports << t; });
        dialog->Show(owner.get());
        EXPECT_EQ(dialog->size(), QSize(177, 21));
        QTest::keyClick(dialog->TextBox(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << "Escape does not close it";
        // The text is replaced by code, not typed, so the report has to come from comparing the
        // text at closing with the one given to SetEditText.
        dialog->TextBox()->setText("new");
        c.close(dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(reports, QStringList { "new" });
    }
    // Unchanged: nothing to report.
    auto* dialog = new TextEditDialog(owner.get());
    dialog->SetEditText("same");
    // The spy is attached after SetEditText, so it covers showing and closing. Text equal to the
    // starting text must give no signal.
    QSignalSpy spy(dialog, &TextEditDialog::EditTextChanged);
    dialog->Show(owner.get());
    dialog->close();
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(TextDropDownTest, AHandlerMayDeleteTheOwnerWhenAPopUpReports)
{
    auto* form = new DropDownFormTextBox(owner.get());
    QPointer<DropDownFormTextBox> watch(form);
    // The handler destroys the owner, and the form with it, while the form is still handling the
    // Enter key. After calling the handler, the form's code must not touch its own members without
    // checking that it still exists.
    form->SetCellData(QRect(150, 150, 80, 20), "x", [this](const QString&) { owner.reset(); });
    form->Show(owner.get());
    QTest::keyClick(form->RichTextBox(), Qt::Key_Return);
    EXPECT_EQ(owner, nullptr);
    // QPointer turns null when its object is destroyed, so this proves the form went with its
    // owner. The raw form pointer must not be used from here on.
    EXPECT_TRUE(watch.isNull());
}

// --- The small text boxes ---

// The bounding box of the pixels that differ between two images of one size,
// and the darkest of them in the second.
struct Difference {
    QRect bounds;
    // Starts at white, the largest grey value, and stays there when the images are equal.
    int darkest = 255;
};
// Compares pixel by pixel and widens a box around those that differ. If just (3, 4) and (7, 5)
// differ, then l = 3, t = 4, r = 7 and bt = 5, giving QRect(3, 4, 5, 2).
Difference Diff(const QImage& a, const QImage& b)
{
    Difference d;
    // The limits start inside out, so the first differing pixel sets all four of them.
    int l = a.width(), t = a.height(), r = -1, bt = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                bt = std::max(bt, y);
                d.darkest = std::min(d.darkest, qGray(b.pixel(x, y)));
            }
    // r still at -1 means that nothing differed, and the null rectangle then answers isEmpty()
    // with true. The + 1 is needed because r and bt are themselves part of the box.
    d.bounds = r < 0 ? QRect() : QRect(l, t, r - l + 1, bt - t + 1);
    return d;
}

TEST_F(OrvaneTest, MultilineTextBoxDrawsItsPromptInGreyOnlyWhileEmpty)
{
    MultilineTextBox box;
    box.resize(240, 60);
    box.setCursorWidth(0); // no caret in the pictures
    box.show();
    // The whole widget is rendered, then cut to the viewport. This drops the frame and makes the
    // picture's coordinates start at the viewport's corner, so they can be compared with
    // viewport()->rect().
    auto area = [&box] { return Fixture::RenderWidget(box).copy(box.viewport()->geometry()); };
    const QImage plain = area();
    box.SetPrompt("Notes for the drawing");
    const Difference prompt = Diff(plain, area());
    ASSERT_FALSE(prompt.bounds.isEmpty());
    EXPECT_TRUE(ControlPaint::GetTextBoxItemBounds(box.viewport()->rect()).contains(prompt.bounds))
        << "inside the text box's item bounds";
    // Grey, not the black of the text.
    EXPECT_GE(prompt.darkest, 128);

    box.setPlainText("typed");
    const QImage typed = area();
    // The prompt is removed while the text stays. Equal pictures before and after mean that it was
    // not being drawn over "typed".
    box.SetPrompt(QString());
    EXPECT_TRUE(Diff(typed, area()).bounds.isEmpty()) << "no prompt over text";

    // Right-aligned text puts the prompt on the right.
    box.clear();
    box.SetPrompt("Notes for the drawing");
    QTextOption option = box.document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    box.document()->setDefaultTextOption(option);
    // The empty picture from the start is still the baseline, so the difference is the prompt
    // alone. A shift of more than 20 pixels rules out mere rounding.
    EXPECT_GT(Diff(plain, area()).bounds.left(), prompt.bounds.left() + 20);
}

TEST_F(OrvaneTest, MultilineTextBoxMenuFollowsSelectionClipboardAndReadOnly)
{
    MultilineTextBox box;
    box.setPlainText("abc");
    ContextMenuStrip* menu = box.EditMenu();
    // Writes each item as its name, then " hidden" if invisible, then "+" if enabled. "copy+" is
    // thus visible and usable, "cut" visible but disabled, and "cut hidden" neither visible nor
    // enabled.
    auto state = [menu] {
        QStringList s;
        for (QAction* a : menu->actions())
            s << a->objectName() + (a->isVisible() ? "" : " hidden") + (a->isEnabled() ? "+" : "");
        return s;
    };
    QApplication::clipboard()->clear();
    // The items are brought up to date on aboutToShow, so emitting it by hand refreshes them
    // without opening the menu. It has to be emitted again after each change of selection,
    // clipboard or read-only state.
    emit menu->aboutToShow();
    EXPECT_EQ(state(), QStringList({ "cut", "copy", "paste" }));
    box.selectAll();
    QApplication::clipboard()->setText("t");
    emit menu->aboutToShow();
    EXPECT_EQ(state(), QStringList({ "cut+", "copy+", "paste+" }));
    box.setReadOnly(true);
    emit menu->aboutToShow();
    EXPECT_EQ(state(), QStringList({ "cut hidden", "copy+", "paste hidden" }));

    // The items run the box's own operations.
    box.setReadOnly(false);
    // The selection made above is still in place, so cut empties the box and replaces the "t" on
    // the clipboard with "abc".
    menu->actions().at(0)->trigger();
    EXPECT_EQ(box.toPlainText(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
}

TEST_F(OrvaneTest, MultilineTextBoxOpensNoMenuForARightButtonReleasedOutside)
{
    QWidget window;
    window.resize(300, 200);
    auto* box = new MultilineTextBox(&window);
    box->setGeometry(10, 10, 200, 80);
    window.show();
    QSignalSpy shown(box->EditMenu(), &QMenu::aboutToShow);
    QWidget* area = box->viewport();
    Fixture::SendMouse(area, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    // Positions are relative to the viewport, and the box is 200 by 80, so (250, 150) lies outside
    // it even though the press was inside.
    Fixture::SendMouse(area, QEvent::MouseButtonRelease, QPoint(250, 150), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(shown.count(), 0);
    Fixture::SendMouse(area, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    Fixture::SendMouse(area, QEvent::MouseButtonRelease, QPoint(6, 6), Qt::RightButton, Qt::NoButton);
    // The spy counts over both clicks, so 1 means that the second one alone opened the menu.
    EXPECT_EQ(shown.count(), 1);
    // The second click really opened the menu, so it is hidden before the window and its children
    // are destroyed.
    box->EditMenu()->hide();
}

TEST_F(OrvaneTest, ShortcutKeyTextBoxHoldsWholeKeyCombinationsOnly)
{
    QWidget window;
    auto* box = new ShortcutKeyTextBox(&window);
    window.show();
    box->setFocus();
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    } cases[] = {
        { Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+S" },
        { Qt::Key_A, Qt::NoModifier, "A" }, // a letter is a key, not a typed character
        { Qt::Key_F5, Qt::AltModifier, "Alt+F5" },
        { Qt::Key_Control, Qt::ControlModifier, "" }, // a modifier alone
        { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" }, // not a paste
        { Qt::Key_Backspace, Qt::NoModifier, "" },
        { Qt::Key_Delete, Qt::ShiftModifier, "" },
    };
    // All rows use the same box, so each key must replace what the last one left. Ctrl alone has
    // to clear "Alt+F5", and Backspace has to clear "Ctrl+V", rather than be held as keys
    // themselves.
    for (const auto& c : cases) {
        // With known text on the clipboard, a real paste on Ctrl+V would show up as "pasted"
        // instead of the key name.
        QApplication::clipboard()->setText("pasted");
        QTest::keyClick(box, Qt::Key(c.key), c.mods);
        EXPECT_EQ(box->text(), c.text) << c.key;
    }
    // Typed text never gets in, however it comes.
    box->setText("Ctrl+S");
    // Each letter counts as a whole combination and replaces the one before: "Ctrl+S", then X, Y
    // and finally Z.
    QTest::keyClicks(box, "xyz");
    EXPECT_EQ(box->text(), "Z");
    QInputMethodEvent ime;
    // An input method commits text without key events, so blocking keys alone would let it in. The
    // box has to refuse this event separately.
    ime.setCommitString("漢字");
    QApplication::sendEvent(box, &ime);
    EXPECT_EQ(box->text(), "Z");
    // A line edit's standard context menu offers Paste, which would be one more way for free text
    // to get in.
    EXPECT_EQ(box->contextMenuPolicy(), Qt::PreventContextMenu);
}

} // namespace
