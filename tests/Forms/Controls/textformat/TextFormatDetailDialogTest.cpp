#include "Forms/Controls/buttons/DropDownFormHelp.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/buttons/HelpIcon.h"
#include "Forms/Controls/dropdown/DropDownFormListBox.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/textformat/TextFormatSettingDetailDialog.h"
#include "Forms/Controls/textformat/TextFormatSettingInformationDialog.h"
#include "Forms/Controls/valuebox/ColorComboBox.h"
#include "Forms/Controls/valuebox/EdgeMarkComboBox.h"
#include "Forms/Controls/valuebox/FontComboBox.h"
#include "Forms/Controls/valuebox/PatternComboBox.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/Controls/valuebox/WidthComboBox.h"
#include "Forms/MoveFocusByEnterKeyGroupList.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "support/OrvaneTest.h"
#include "tests/Forms/Controls/textformat/TextFormatTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::Click;
using Orvane::Test::Format;
using Orvane::Test::kIgnoreScalingReal;
using Orvane::Test::OrvaneTest;
using Orvane::Test::ProcessEvents;
using Orvane::Test::ScriptedModalDialog;
using Orvane::Tools::MeasureStyleSetting;
using Orvane::Tools::TextFormatSetting;
using Page = TextFormatSettingDetailDialog::TabPageType;
using Alignment = MeasureStyleSetting::Alignment;

namespace {

// Finds a descendant by type and object name, so renaming a widget in the dialog breaks the
// lookups here. A miss is recorded as a failure together with the name, but the null pointer is
// still returned and callers dereference it straight away.
template <class W> W* Child(const QWidget& dialog, const char* name)
{
    W* w = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// Fixture for the tests below. It adds the scripted modal dialog and two keyboard helpers to the
// common Orvane test setup.
class DetailDialogTest : public OrvaneTest {
protected:
    // The base setup runs first and the modal script is installed after it, before a test can
    // build a dialog that might ask something.
    void SetUp() override
    {
        OrvaneTest::SetUp();
        modal = ScriptedModalDialog::Install();
    }

    // Shows a dialog (not modally) and gives a box the keyboard.
    void Show(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        // Keyboard focus needs an active window, so the helper waits for activation. A failing
        // ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Types into a box as a user would: activate the window, focus the box, replace its text, then
    // move the focus to another widget. That last step matters because the dialog reacts to a
    // typed value when the box is left, not at each key. The large-text question can therefore
    // come up inside this call, so its scripted answer must be set beforehand.
    static void Type(ValueBox* box, const QString& text, QWidget* next)
    {
        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus(Qt::TabFocusReason);
        ProcessEvents();
        box->Editor()->selectAll();
        // Sending the keys of an empty string would do nothing and leave the selected old text in
        // place, so an empty value is entered by deleting the selection.
        if (text.isEmpty())
            QTest::keyClick(box->Editor(), Qt::Key_Delete);
        else
            QTest::keyClicks(box->Editor(), text);
        // Leaving the box commits the text. Neither widget is used after this line, which matters
        // to the test in which the dialog is destroyed while the question is up.
        next->setFocus(Qt::TabFocusReason);
        ProcessEvents();
    }

    // Holds the scripted answer, the tick for the question's check box, an optional callback to
    // run while a dialog is up, and the titles shown so far. The titles add up over a test, so
    // later checks compare running totals.
    std::shared_ptr<ScriptedModalDialog> modal;
};

} // namespace

// --- Pages and fitting ---

TEST_F(DetailDialogTest, KeepsTheGivenPagesInOrderEachOnce)
{
    // Six entries go in and three pages come out: the second Etc and the second Size are dropped
    // as duplicates, and 42 is dropped because it is no known page. The first occurrence decides
    // the order.
    TextFormatSettingDetailDialog dialog(
        { Page::Etc, Page::Size, Page::Etc, static_cast<Page>(42), Page::Symbol, Page::Size });
    EXPECT_EQ(dialog.TabPages(), (QList<Page> { Page::Etc, Page::Size, Page::Symbol }));
    auto* tabs = Child<QTabWidget>(dialog, "tabControl");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("その他"));
    EXPECT_FALSE(tabs->tabIcon(1).isNull());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("詳細"));

    // The nine-flag form: Size, Measure, Etc and Symbol as the flags ask.
    TextFormatSettingDetailDialog flags(true, false, false, true, false, false, false, true, false);
    // Three flags are set but four pages result, so flags and pages do not pair one to one. The
    // pages also come in a fixed order here, whereas the list form keeps the caller's order.
    EXPECT_EQ(flags.TabPages(), (QList<Page> { Page::Size, Page::Measure, Page::Etc, Page::Symbol }));
    TextFormatSettingDetailDialog sizeOnly(false, true, false, false, false, false, false, false, false);
    EXPECT_EQ(sizeOnly.TabPages(), QList<Page> { Page::Size });
}

TEST_F(DetailDialogTest, WithoutTheDimensionPageTheWindowIsLowerAndFitsItsPages)
{
    // Both dialogs are built after the scale is set, so they are laid out for it. At 2.0 the
    // expected size is 812 by 726 and the height difference is 230 instead of 115.
    for (double scale : { 1.0, 2.0 }) {
        SampleHost::SetScale(scale);
        TextFormatSettingDetailDialog measure({ Page::Size, Page::Measure, Page::Etc });
        TextFormatSettingDetailDialog plain({ Page::Size, Page::Etc });
        EXPECT_EQ(measure.size(), QSize(406, 363) * scale);
        EXPECT_EQ(measure.height() - plain.height(), 115 * scale);

        // Shown, the window keeps 3 pixels under the tallest page's lowest
        // child and loses the rest.
        for (TextFormatSettingDetailDialog* dialog : { &measure, &plain }) {
            Show(*dialog);
            auto* tabs = Child<QTabWidget>(*dialog, "tabControl");
            // The parent of a tab page is the stack inside QTabWidget, so this is the height
            // available to whichever page is showing.
            const int pageHeight = tabs->currentWidget()->parentWidget()->height();
            // Looks for the lowest edge among the direct children of every page, not just the
            // current one, because the window must fit the tallest. The test uses isHidden rather
            // than isVisible: widgets on a page that is not in front are invisible without having
            // been hidden themselves, and they still need their room.
            int tallest = 0;
            for (int t = 0; t < tabs->count(); ++t)
                for (QWidget* child : tabs->widget(t)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (!child->isHidden())
                        tallest = std::max(tallest, child->geometry().y() + child->height());
            // The gap scales as well: 3 pixels at 1.0 and 6 at 2.0.
            EXPECT_EQ(pageHeight - tallest, 3 * scale) << "scale " << scale;
            const QRect ok = Child<QPushButton>(*dialog, "buttonOK")->geometry();
            EXPECT_LE(ok.y() + ok.height(), dialog->height()) << "the buttons follow the bottom";
            dialog->hide();
        }
    }
    // The scale is set by a static call and not on a dialog, so it outlives the dialogs of the
    // loop and is put back by hand.
    SampleHost::SetScale(1.0);
}

// --- Text formats ---

TEST_F(DetailDialogTest, ANamedFormatStaysNamedUntilAFieldChanges)
{
    TextFormatSettingDetailDialog dialog({ Page::Size });
    TextFormatSetting named = Format("標準 3.5mm", 3.5);
    named.Magnification = 0.8;
    named.Space = 0.5;
    named.Bold = true;
    dialog.SetTextFormat(named);

    // Reading back without touching a field must return the loaded name and leave Custom false.
    // The name is kept beside the fields and is not rebuilt from them.
    TextFormatSetting read = dialog.TextFormat();
    EXPECT_FALSE(read.Custom);
    EXPECT_EQ(read.FormatName, named.FormatName);
    EXPECT_TRUE(read.Scaling); // a loaded format is a scaling one
    EXPECT_DOUBLE_EQ(read.TextSize, 3.5);
    EXPECT_NEAR(read.Magnification, 0.8, 1e-12);
    EXPECT_TRUE(read.Bold);
    EXPECT_EQ(read.FamilyName, QStringLiteral("DejaVu Sans"));

    // One changed field is enough to turn the format into a custom one and to clear its name.
    Child<FlatButton>(dialog, "buttonItalic")->SetChecked(true);
    read = dialog.TextFormat();
    EXPECT_TRUE(read.Custom);
    EXPECT_TRUE(read.FormatName.isEmpty());
    // Loading the named format again clears the custom state. The ASSERT makes sure of that, so
    // the Custom result after the font change can come from the font box alone.
    dialog.SetTextFormat(named);
    ASSERT_FALSE(dialog.TextFormat().Custom);
    Child<FontComboBox>(dialog, "comboBoxFont")->SetFamilyName(QStringLiteral("Noto Sans CJK JP"));
    EXPECT_TRUE(dialog.TextFormat().Custom);

    // Nothing loaded: a custom, nameless format; a missing value loads nothing.
    TextFormatSettingDetailDialog fresh({ Page::Size });
    fresh.SetTextFormat(std::nullopt);
    EXPECT_TRUE(fresh.TextFormat().FormatName.isEmpty());
    // With nothing loaded, the size read is the 3.0 the dialog starts with.
    EXPECT_DOUBLE_EQ(fresh.TextFormat().TextSize, 3.0);
}

TEST_F(DetailDialogTest, RecordsWithSizesOutOfRangeLoadAndReadBack)
{
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Etc });
    dialog.InitilizeTabPageEtc(true, true, true);
    dialog.SetStandardScale(100.0);
    Show(dialog);
    // The values cover negative, zero, huge, infinite and not-a-number input. With the standard
    // scale at 100, typing a large size would raise the question, so the loop also shows that
    // loading takes a different path from typing.
    for (double size :
        { -5.0, 0.0, 1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        TextFormatSetting f = Format("odd", size);
        f.Magnification = size;
        dialog.SetTextFormat(f);
        // Loading never asks; reading gives what the boxes hold.
        EXPECT_TRUE(modal->shown.isEmpty()) << size;
        const TextFormatSetting read = dialog.TextFormat();
        // Finite sizes must come back unchanged, even -5 and 1e300, so loading does not clamp
        // them. For infinity and NaN no value is required, just that loading and reading get
        // through without a question.
        if (std::isfinite(size)) {
            EXPECT_DOUBLE_EQ(read.TextSize, size);
        }
    }
}

TEST_F(DetailDialogTest, UndecidedTextSizeEmptiesTheSizeBox)
{
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Etc });
    dialog.InitilizeTabPageEtc(true, true, true);
    dialog.SetStandardScale(100.0);
    // Setting false on a decided size has no effect; it is the true value that empties the box and
    // makes the getter report undecided.
    EXPECT_FALSE(dialog.UndecidedTextSize());
    dialog.SetUndecidedTextSize(false);
    EXPECT_FALSE(dialog.UndecidedTextSize());
    dialog.SetUndecidedTextSize(true);
    EXPECT_TRUE(dialog.UndecidedTextSize());
    // The two spaces before "mm" are intended: the note is built around the size text, and that
    // text is empty here.
    EXPECT_EQ(
        Child<QLabel>(dialog, "labelPaperNote")->text(), QStringLiteral("( Display on any scale with size of  mm )"));
    // Loading a format fills the size box again, and both notes pick up the new size. 7.0 is
    // written as "7", without a decimal part.
    dialog.SetTextFormat(Format("a", 7.0));
    EXPECT_EQ(
        Child<QLabel>(dialog, "labelPaperNote")->text(), QStringLiteral("( Display on any scale with size of 7mm )"));
    EXPECT_EQ(Child<QLabel>(dialog, "labelRealNote")->text(), QStringLiteral("( Display with size of 7 mm in "));
}

// --- The large-text question ---

TEST_F(DetailDialogTest, TypingALargeSizeAsksButAChosenSizeSetOnTheSizePageDoesNot)
{
    // The dialog is given a pointer to this list. Declaring the list first means it is destroyed
    // after the dialog.
    Tools::TextFormatSettings sets;
    sets.Add(Format("看板 100mm", 100.0));
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Etc });
    dialog.InitilizeTabPageEtc(true, true, true);
    dialog.SetTextFormats(&sets);
    dialog.SetStandardScale(100.0);
    Show(dialog);

    // From the dialog's own list, with the size page up: no question.
    dialog.findChild<FlatButton*>(QStringLiteral("buttonLoadSizeSet"));
    Click(Child<FlatButton>(dialog, "buttonLoadSizeSet"), QPoint(5, 5));
    // The menu is filled from the list handed to SetTextFormats, one action per format with the
    // format name as its text.
    ContextMenuStrip* menu = dialog.LoadMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("看板 100mm"));
    // The action is triggered by code, so the menu is hidden explicitly afterwards instead of
    // being closed by a mouse click.
    menu->actions().at(0)->trigger();
    menu->hide();
    EXPECT_TRUE(modal->shown.isEmpty());
    // 100 mm is well above the size that raises the question, yet the format loads silently
    // because the size page is in front.
    EXPECT_DOUBLE_EQ(dialog.TextFormat().TextSize, 100.0);

    // Typed: asked once, when the box is left; Yes sets 1/1.
    modal->answer = QDialog::Accepted;
    Type(Child<ValueBox>(dialog, "comboBoxSize"), QStringLiteral("120"), Child<ValueBox>(dialog, "textBoxSpace"));
    EXPECT_EQ(modal->shown, QStringList { QStringLiteral("文字のサイズ") });
    // Accepting moves the standard scale from 100 to 1, which is drawing at real size.
    EXPECT_DOUBLE_EQ(dialog.StandardScale(), 1.0);
    // The second argument is the opposite of the expected result, so the check cannot pass on a
    // fallback value alone. The later check for true passes false for the same reason.
    EXPECT_FALSE(Application::Parameters().GetBoolean(kIgnoreScalingReal, true));

    // At 1/1 nothing is asked; at another scale No keeps it and the ticked
    // box stops the question for good.
    Type(Child<ValueBox>(dialog, "comboBoxSize"), QStringLiteral("130"), Child<ValueBox>(dialog, "textBoxSpace"));
    // The scale is 1 by now, so 130 mm raises nothing and the total stays at one.
    EXPECT_EQ(modal->shown.size(), 1);
    dialog.SetStandardScale(50.0);
    modal->answer = QDialog::Rejected;
    // Ticks the question's check box along with the No answer. The choice is stored in the
    // application parameters, not in the dialog.
    modal->tickIsNext = true;
    Type(Child<ValueBox>(dialog, "comboBoxSize"), QStringLiteral("140"), Child<ValueBox>(dialog, "textBoxSpace"));
    EXPECT_EQ(modal->shown.size(), 2);
    EXPECT_DOUBLE_EQ(dialog.StandardScale(), 50.0);
    EXPECT_TRUE(Application::Parameters().GetBoolean(kIgnoreScalingReal, false));
    // The scale is still 50 and 150 mm is large, so the stored choice alone keeps the total at
    // two.
    Type(Child<ValueBox>(dialog, "comboBoxSize"), QStringLiteral("150"), Child<ValueBox>(dialog, "textBoxSpace"));
    EXPECT_EQ(modal->shown.size(), 2);
}

TEST_F(DetailDialogTest, AChosenSizeSetOnTheEtcPageAsksWhileTheScaleShows)
{
    Tools::TextFormatSettings sets;
    // The two formats lie on either side of the limit: 50.0 mm asks and 49.9 mm does not, so the
    // limit itself counts as large.
    sets.Add(Format("看板 50mm", 50.0));
    sets.Add(Format("49.9mm", 49.9));
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Etc });
    dialog.InitilizeTabPageEtc(true, true, true);
    dialog.SetTextFormats(&sets);
    dialog.SetStandardScale(100.0);
    Show(dialog);
    // Index 1 is the Etc page. Bringing it to the front shows the scale group, and that visibility
    // is the condition for asking when a format is chosen from the menu.
    dialog.SetTabPageIndex(1);
    ProcessEvents();
    ASSERT_TRUE(Child<QGroupBox>(dialog, "groupBoxScale")->isVisible());
    Click(Child<FlatButton>(dialog, "buttonLoadSizeSet"), QPoint(5, 5)); // a click by code: the button is hidden
    ContextMenuStrip* menu = dialog.LoadMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    // The small format is chosen first while the record of shown dialogs is empty, so the single
    // entry counted at the end belongs to the 50 mm format.
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(modal->shown.isEmpty()) << "49.9 mm";
    menu->actions().at(0)->trigger();
    menu->hide();
    EXPECT_EQ(modal->shown.size(), 1) << "50 mm, asked once: the load itself asks nothing more";
}

TEST_F(DetailDialogTest, TheOwnerClosingWhileTheQuestionIsUpDoesNoHarm)
{
    auto owner = std::make_unique<QWidget>();
    // The dialog is a child of the owner and is deleted with it. The QPointer turns null at that
    // moment, which lets the test check that the dialog is gone without touching freed memory.
    QPointer<TextFormatSettingDetailDialog> dialog
        = new TextFormatSettingDetailDialog({ Page::Size, Page::Etc }, owner.get());
    dialog->InitilizeTabPageEtc(true, true, true);
    dialog->SetStandardScale(100.0);
    owner->show();
    Show(*dialog);
    modal->answer = QDialog::Accepted;
    // Runs while the question is open and destroys the owner, and with it the dialog and both
    // boxes. The accepted answer then arrives for a dialog that no longer exists, so the code
    // after the question must not use its members.
    modal->during = [&](QDialog*) { owner.reset(); };
    Type(Child<ValueBox>(*dialog, "comboBoxSize"), QStringLiteral("80"), Child<ValueBox>(*dialog, "textBoxSpace"));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(modal->shown.size(), 1);
}

// --- Standard scale ---

TEST_F(DetailDialogTest, StandardScaleReadsThePaperTheViewOrTheScale)
{
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Etc });
    dialog.InitilizeTabPageEtc(true, true, true);
    auto* paper = Child<QRadioButton>(dialog, "radioButtonPaper");
    auto* real = Child<QRadioButton>(dialog, "radioButtonReal");
    auto* scale = Child<ValueBox>(dialog, "comboBoxScale");
    // One row gives the scale to set, the scale expected back, whether the paper button is then
    // chosen, and the text in the scale box.
    struct Case {
        double set;
        double read;
        bool paper;
        const char* text;
    };
    // A positive scale is kept, 2.5 included. Zero and NaN mean paper size and read back as 0. A
    // negative value means the scale of the view and is normalised, so -7 reads back as -1. Where
    // there is no positive scale, the box shows the view's text in place of a number, even when it
    // is disabled.
    const Case cases[] = {
        { 100.0, 100.0, false, "100" },
        { 0.0, 0.0, true, "view to draw now" },
        { -1.0, -1.0, false, "view to draw now" },
        { -7.0, -1.0, false, "view to draw now" },
        { 2.5, 2.5, false, "2.5" },
        { std::numeric_limits<double>::quiet_NaN(), 0.0, true, "view to draw now" },
    };
    for (const Case& c : cases) {
        dialog.SetStandardScale(c.set);
        EXPECT_EQ(dialog.StandardScale(), c.read) << c.set;
        EXPECT_EQ(paper->isChecked(), c.paper) << c.set;
        EXPECT_EQ(real->isChecked(), !c.paper) << c.set;
        // The scale box can be edited just while real size is chosen; paper size needs no scale.
        EXPECT_EQ(scale->isEnabled(), !c.paper) << c.set;
        EXPECT_EQ(scale->Value(), QString::fromLatin1(c.text)) << c.set;
    }

    dialog.SetUndecidedStandardScale(false);
    EXPECT_FALSE(dialog.UndecidedStandardScale());
    dialog.SetUndecidedStandardScale(true);
    EXPECT_TRUE(dialog.UndecidedStandardScale());
    // Undecided clears the box completely. That differs from the view's scale, which is a row with
    // a text of its own.
    EXPECT_EQ(scale->SelectedIndex(), -1);
    EXPECT_TRUE(scale->Value().isEmpty());

    // Paper mode and a standard scale not offered both fix paper size.
    dialog.SetStandardScale(100.0);
    // Disabling overrides the scale of 100 set just before, so the reading becomes 0.
    dialog.SetEnabledStandardScale(false);
    EXPECT_EQ(dialog.StandardScale(), 0.0);
    EXPECT_FALSE(Child<QGroupBox>(dialog, "groupBoxScale")->isEnabled());
    // Enables the group and sets 100 again, so the zero read next can come from SetPaperMode
    // alone.
    dialog.SetEnabledStandardScale(true);
    dialog.SetStandardScale(100.0);
    dialog.SetPaperMode();
    EXPECT_EQ(dialog.StandardScale(), 0.0);
    EXPECT_FALSE(Child<QGroupBox>(dialog, "groupBoxScale")->isEnabled());
}

TEST_F(DetailDialogTest, TheScaleBoxSwitchesToPaperOnZeroAndShowsTheViewWhenEmpty)
{
    TextFormatSettingDetailDialog dialog({ Page::Etc });
    dialog.InitilizeTabPageEtc(true, true, true);
    Show(dialog);
    auto* scale = Child<ValueBox>(dialog, "comboBoxScale");
    auto* real = Child<QRadioButton>(dialog, "radioButtonReal");
    auto* billboard = Child<QCheckBox>(dialog, "checkBoxBillboard");

    // The box starts empty; choosing real size shows the view and reads -1.
    EXPECT_TRUE(scale->Value().isEmpty());
    EXPECT_FALSE(scale->isEnabled());
    Click(real, QPoint(5, 5));
    // Makes sure real size is chosen; setChecked does nothing on a radio button that is already
    // checked.
    real->setChecked(true);
    EXPECT_TRUE(scale->isEnabled());
    EXPECT_EQ(scale->Value(), TextFormatSettingDetailDialog::ViewToDrawNowText);
    EXPECT_EQ(dialog.StandardScale(), -1.0);

    // A typed scale; then "0", which is no scale: paper size.
    Type(scale, QStringLiteral("200"), billboard);
    EXPECT_EQ(dialog.StandardScale(), 200.0);
    // The box holds the denominator and the pattern adds the "1/", so a value of 200 stands for a
    // scale of 1/200.
    EXPECT_EQ(scale->FormatString(), QStringLiteral("1/{0}"));
    Type(scale, QStringLiteral("0"), billboard);
    EXPECT_EQ(dialog.StandardScale(), 0.0);
    EXPECT_TRUE(Child<QRadioButton>(dialog, "radioButtonPaper")->isChecked());
    // The rejected "0" does not stay in the box; the view's text replaces it.
    EXPECT_EQ(scale->Value(), TextFormatSettingDetailDialog::ViewToDrawNowText);
}

// --- Fields ---

TEST_F(DetailDialogTest, TheBackgroundBoxFollowsTheValueBothWays)
{
    // The check box means transparent, so it holds the opposite of the background value: false
    // checks it and true unchecks it.
    TextFormatSettingDetailDialog dialog({ Page::Etc });
    auto* transparent = Child<QCheckBox>(dialog, "checkBoxBackground");
    EXPECT_TRUE(dialog.Background());
    dialog.SetBackground(false);
    EXPECT_TRUE(transparent->isChecked());
    EXPECT_FALSE(dialog.Background());
    dialog.SetBackground(true); // the box is unchecked again
    EXPECT_FALSE(transparent->isChecked());
    EXPECT_TRUE(dialog.Background());
    // The box is unchecked already, so this changes nothing and the value must still read true.
    transparent->setChecked(false);
    EXPECT_TRUE(dialog.Background()) << "true while the transparency box is unchecked";

    dialog.SetBillboard(true);
    EXPECT_TRUE(Child<QCheckBox>(dialog, "checkBoxBillboard")->isChecked());
    EXPECT_TRUE(dialog.Billboard());
}

TEST_F(DetailDialogTest, BasePositionsMapTheirButtons)
{
    // The two pages have separate sets of three buttons. Both are loaded with the same values,
    // because they treat an unknown value differently.
    TextFormatSettingDetailDialog dialog({ Page::Measure, Page::MeasureWH });
    auto* top = Child<FlatButton>(dialog, "buttonBaseTop");
    auto* center = Child<FlatButton>(dialog, "buttonBaseCenter");
    auto* bottom = Child<FlatButton>(dialog, "buttonBaseBottom");
    auto* topWH = Child<FlatButton>(dialog, "buttonTopWH");
    auto* centerWH = Child<FlatButton>(dialog, "buttonCenterWH");
    auto* bottomWH = Child<FlatButton>(dialog, "buttonBottomWH");
    struct Case {
        int value;
        FlatButton* measure;
        FlatButton* wh;
    };
    // Anything unknown is the bottom for a dimension, the centre for W×H.
    const Case cases[] = { { 2, top, topWH }, { 1, center, centerWH }, { 0, bottom, bottomWH }, { 7, bottom, centerWH },
        { -1, bottom, centerWH } };
    // The cast lets 7 and -1 through, which name no position. In each set exactly one button may
    // be pressed, so the inner loops check the other two as well.
    for (const Case& c : cases) {
        dialog.SetMeasureBasePosition(static_cast<Alignment>(c.value));
        dialog.SetMeasureWHBasePosition(static_cast<Alignment>(c.value));
        for (FlatButton* b : { top, center, bottom })
            EXPECT_EQ(b->Checked(), b == c.measure) << c.value;
        for (FlatButton* b : { topWH, centerWH, bottomWH })
            EXPECT_EQ(b->Checked(), b == c.wh) << c.value;
    }
    // A click presses one; the readings follow.
    Click(top, QPoint(3, 3));
    // The last row of the table left the bottom button pressed. The click on top must both set the
    // reading and release bottom.
    EXPECT_EQ(dialog.MeasureBasePosition(), Alignment::Top);
    EXPECT_FALSE(bottom->Checked());
    // With no button pressed the reading falls back to the centre, the same choice as for an
    // unknown value.
    for (FlatButton* b : { topWH, centerWH, bottomWH })
        b->SetChecked(false);
    EXPECT_EQ(dialog.MeasureWHBasePosition(), Alignment::Center);
    bottomWH->SetChecked(true);
    EXPECT_EQ(dialog.MeasureWHBasePosition(), Alignment::Bottom);
}

TEST_F(DetailDialogTest, WordWrapEnablesTheWxHFields)
{
    TextFormatSettingDetailDialog dialog({ Page::MeasureWH });
    auto* spacing = Child<ValueBox>(dialog, "textBoxLineVacancyWH");
    // Word wrap is off at first, so the fields that depend on it start disabled.
    EXPECT_FALSE(spacing->isEnabled());
    EXPECT_FALSE(Child<FlatButton>(dialog, "buttonTopWH")->isEnabled());
    // Passes the wrap state, the line spacing and the base position in one call. Turning wrap on
    // must also enable the caption and the fields.
    dialog.InitilizeTabPageMeasureWH(true, 2.5, Alignment::Top);
    EXPECT_TRUE(dialog.MeasureWHWordwrap());
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_TRUE(Child<QLabel>(dialog, "labelBasePositionWH")->isEnabled());
    EXPECT_DOUBLE_EQ(dialog.MeasureWHLineVacancy(), 2.5);
    EXPECT_EQ(dialog.MeasureWHBasePosition(), Alignment::Top);
}

TEST_F(DetailDialogTest, ANamedStyleStaysNamedUntilAFieldChanges)
{
    TextFormatSettingDetailDialog dialog({ Page::Measure });
    MeasureStyleSetting style;
    style.StyleName = QStringLiteral("設備標準");
    style.FormatName = QStringLiteral("標準 3.5mm");
    style.Gap = 2.0;
    style.ArrowType1 = QStringLiteral("Arrow");
    style.ArrowType2 = QStringLiteral("Slash");
    style.DigitNumber = 2;
    style.ShowZero = false;
    style.ShowComma = true;
    style.BasePosition = Alignment::Center;
    dialog.SetMeasureStyle(style);
    MeasureStyleSetting read = dialog.MeasureStyle();
    EXPECT_FALSE(read.Custom);
    EXPECT_EQ(read.StyleName, style.StyleName);
    EXPECT_EQ(read.FormatName, style.FormatName);
    // The name checks above do not cover the field values, so EqualsData compares the data of the
    // two styles.
    EXPECT_TRUE(read.EqualsData(style));
    // The check box is worded the other way round from the field: ShowZero false means it is
    // checked.
    EXPECT_TRUE(Child<QCheckBox>(dialog, "checkBoxNoZero")->isChecked());

    Child<QCheckBox>(dialog, "checkBoxComma")->setChecked(false);
    read = dialog.MeasureStyle();
    EXPECT_TRUE(read.Custom);
    EXPECT_TRUE(read.StyleName.isEmpty());
    // A changed field clears the style name, but the name of the text format the style refers to
    // is kept.
    EXPECT_EQ(read.FormatName, style.FormatName);

    // A first mark the user chooses becomes the second too; unknown names
    // leave the marks unchanged.
    dialog.SetMeasureStyle(style);
    // Loading the style set two different marks, Arrow and Slash, so loading does not copy the
    // first to the second. Changing the first box afterwards does copy.
    auto* arrow1 = Child<EdgeMarkComboBox>(dialog, "comboBoxArrow1");
    auto* arrow2 = Child<EdgeMarkComboBox>(dialog, "comboBoxArrow2");
    EXPECT_TRUE(arrow2->Reverse());
    EXPECT_EQ(arrow2->SelectedEdgeMarkName(), QStringLiteral("Slash"));
    arrow1->SetSelectedEdgeMarkName(QStringLiteral("Cross"));
    EXPECT_EQ(arrow2->SelectedEdgeMarkName(), QStringLiteral("Cross"));
    MeasureStyleSetting unknown = style;
    unknown.ArrowType1 = QStringLiteral("NoSuchMark");
    // The second mark stood at Cross. Loading returns it to Slash, so an unknown first mark
    // neither blocks the second nor is copied over it.
    dialog.SetMeasureStyle(unknown);
    EXPECT_EQ(dialog.MeasureStyle().ArrowType2, QStringLiteral("Slash"));

    // A digit count the list does not hold selects nothing.
    style.DigitNumber = 99;
    dialog.SetMeasureStyle(style);
    EXPECT_EQ(dialog.MeasureStyle().DigitNumber, -1);
}

TEST_F(DetailDialogTest, DecorationTypeSelectsByValueAndEnablesTheDiameter)
{
    TextFormatSettingDetailDialog dialog({ Page::Decoration });
    // The numbers 3, 2 and 4 are the layer's color, width and pattern. They differ from the values
    // 5, 7 and 2 loaded below, so the checks can tell a decoration's own value from the layer's.
    dialog.InitilizeTabPageDecoration(&SampleHost::Colors(), 3, &SampleHost::Widths(), 2, &SampleHost::Patterns(), 4);
    EXPECT_TRUE(Child<ColorComboBox>(dialog, "comboBoxColor")->ByPaper());
    auto* diameter = Child<ValueBox>(dialog, "textBoxDecorationSize");
    Tools::TextDecorationSetting decoration;
    decoration.Color = 5;
    decoration.Width = 7;
    decoration.PenPattern = 2;
    decoration.DecorationType = QStringLiteral("SizedCircle");
    decoration.DecorationSize = 6.0;
    decoration.IsFixPos = true;
    decoration.ViewType = QStringLiteral("PlanOnly");
    dialog.SetTextDecoration(decoration);
    Tools::TextDecorationSetting read = dialog.TextDecoration();
    EXPECT_EQ(read.DecorationType, QStringLiteral("SizedCircle"));
    EXPECT_DOUBLE_EQ(read.DecorationSize, 6.0);
    EXPECT_TRUE(read.IsFixPos);
    EXPECT_FALSE(read.IsTentative);
    EXPECT_EQ(read.ViewType, QStringLiteral("PlanOnly"));
    EXPECT_EQ(read.Color, 5);
    EXPECT_EQ(read.Width, 7);
    EXPECT_EQ(read.PenPattern, 2);
    EXPECT_EQ(Child<ColorComboBox>(dialog, "comboBoxColor")->LayerColorNo(), 3);
    // The diameter applies to the sized circle. Changing to the plain circle disables the box
    // again.
    EXPECT_TRUE(diameter->isEnabled());
    decoration.DecorationType = QStringLiteral("Circle");
    dialog.SetTextDecoration(decoration);
    EXPECT_FALSE(diameter->isEnabled());
}

TEST_F(DetailDialogTest, MissingHostListsLeaveTheBoxesEmpty)
{
    // Works on a copy of the installed providers, so the others stay in place and just the value
    // lists are removed. It is installed before the dialog is built, so the boxes are filled
    // without them.
    Application::Providers providers = Application::InstalledProviders();
    providers.valueLists.reset();
    Application::InstallProviders(providers);
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Measure, Page::Decoration, Page::Etc });
    for (const char* name : { "comboBoxSize", "comboBoxRatio", "comboBoxDigitNumber", "comboBoxDecoration" })
        EXPECT_EQ(Child<ValueBox>(dialog, name)->Items().Count(), 0) << name;
    // Only the view's own row is left in the scale box.
    EXPECT_EQ(Child<ValueBox>(dialog, "comboBoxScale")->Items().Count(), 1);

    // Without the decoration list a type changes nothing.
    auto* type = Child<ValueBox>(dialog, "comboBoxDecoration");
    // The row is added by hand so that there is a selection to lose. Circle cannot be looked up
    // without the host's list, and the selection must stay on Square.
    type->Items().Add(QStringLiteral("Square"));
    type->SetSelectedIndex(0);
    Tools::TextDecorationSetting decoration;
    decoration.DecorationType = QStringLiteral("Circle");
    dialog.SetTextDecoration(decoration);
    EXPECT_EQ(type->SelectedIndex(), 0);

    // No lists to load from: the menus are empty, nothing breaks.
    dialog.SetTextFormats(nullptr);
    dialog.SetMeasureStyles(nullptr);
    // The click still opens a menu, but an empty one, and it has to be hidden afterwards.
    Click(Child<FlatButton>(dialog, "buttonLoadSizeSet"), QPoint(5, 5));
    EXPECT_TRUE(dialog.LoadMenu()->actions().isEmpty());
    dialog.LoadMenu()->hide();
}

// --- Hidden fields close their gaps ---

TEST_F(DetailDialogTest, HiddenDimensionFieldsCloseTheirGaps)
{
    // The three flags say which fields stay visible; shrink is the height that the hidden ones
    // give up.
    struct Case {
        bool base, noZero, comma;
        int shrink; // logical pixels
    };
    // The base position row is worth 18 pixels and each check box row 22. Hiding all three gives
    // 62, so the amounts simply add up.
    const Case cases[] = { { true, false, true, 18 }, { true, true, false, 22 }, { false, true, true, 22 },
        { false, false, false, 18 + 22 + 22 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << c.noZero << c.comma);
        // This dialog is left as built and serves as the reference for positions, so the test does
        // not depend on absolute coordinates.
        TextFormatSettingDetailDialog full({ Page::Measure });
        TextFormatSettingDetailDialog dialog({ Page::Measure });
        dialog.InitilizeTabPageMeasure(c.base, c.noZero, c.comma);
        auto* group = Child<QGroupBox>(dialog, "groupBoxMeasureValue");
        auto* fullGroup = Child<QGroupBox>(full, "groupBoxMeasureValue");
        // The group must lose the height and what stands below it must move up by the same amount,
        // or a gap would remain.
        EXPECT_EQ(fullGroup->height() - group->height(), c.shrink);
        EXPECT_EQ(
            Child<QGroupBox>(full, "groupBoxLeader")->y() - Child<QGroupBox>(dialog, "groupBoxLeader")->y(), c.shrink);
        EXPECT_EQ(
            Child<FlatButton>(full, "buttonLoadStyleSet")->y() - Child<FlatButton>(dialog, "buttonLoadStyleSet")->y(),
            c.shrink);
        // With the zero check box hidden and the comma one kept, the comma box takes over the free
        // row.
        if (!c.noZero && c.comma) {
            EXPECT_EQ(Child<QCheckBox>(dialog, "checkBoxComma")->y(), Child<QCheckBox>(full, "checkBoxNoZero")->y());
        }
        EXPECT_EQ(Child<FlatButton>(dialog, "buttonBaseTop")->isHidden(), !c.base);
    }
}

TEST_F(DetailDialogTest, HiddenTextAndEtcFieldsGiveTheirPlaceAway)
{
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Etc });
    // Positions are read before anything is hidden, because the calls below move the boxes.
    const QPoint lineSpace = Child<ValueBox>(dialog, "textBoxLineSpace")->pos();
    const QPoint topBottom = Child<ValueBox>(dialog, "textBoxTopBottomMargin")->pos();
    dialog.InitilizeTabPageText(false, false, true, false);
    EXPECT_EQ(Child<ValueBox>(dialog, "textBoxSpace")->pos(), lineSpace);
    EXPECT_EQ(Child<ValueBox>(dialog, "textBoxLeftRightMargin")->pos(), topBottom);
    EXPECT_FALSE(Child<QLabel>(dialog, "labelMargin")->isHidden());
    // No margin box is left by this call, so their shared caption goes too. In the call before,
    // one margin box remained and the caption stayed.
    dialog.InitilizeTabPageText(false, false, false, true);
    EXPECT_TRUE(Child<QLabel>(dialog, "labelMargin")->isHidden());

    // The Etc page of this dialog has not been initialised, so these are the positions with all
    // fields present.
    const int scaleTop = Child<QGroupBox>(dialog, "groupBoxScale")->y();
    const int billboardTop = Child<QCheckBox>(dialog, "checkBoxBillboard")->y();
    TextFormatSettingDetailDialog noScale({ Page::Etc });
    noScale.InitilizeTabPageEtc(false, true, true);
    EXPECT_FALSE(noScale.EnabledStandardScale());
    // With the scale group hidden the billboard box moves to the top, and the standard scale also
    // counts as not enabled.
    EXPECT_EQ(Child<QCheckBox>(noScale, "checkBoxBillboard")->y(), scaleTop);
    // The help icons keep beside their boxes.
    const int helpOffset
        = Child<HelpIcon>(dialog, "helpIconBackground")->y() - Child<QCheckBox>(dialog, "checkBoxBackground")->y();
    EXPECT_EQ(Child<HelpIcon>(noScale, "helpIconBillboard")->y(), scaleTop + helpOffset);
    TextFormatSettingDetailDialog noBillboard({ Page::Etc });
    noBillboard.InitilizeTabPageEtc(true, false, true);
    EXPECT_TRUE(noBillboard.EnabledStandardScale());
    EXPECT_EQ(Child<QCheckBox>(noBillboard, "checkBoxBackground")->y(), billboardTop);
    TextFormatSettingDetailDialog backgroundOnly({ Page::Etc });
    backgroundOnly.InitilizeTabPageEtc(false, false, true);
    // With both fields above it hidden, the background box moves up past two places, and its help
    // icon goes along.
    EXPECT_EQ(Child<QCheckBox>(backgroundOnly, "checkBoxBackground")->y(), scaleTop);
    EXPECT_EQ(Child<HelpIcon>(backgroundOnly, "helpIconBackground")->y(), scaleTop + helpOffset);
    EXPECT_TRUE(Child<HelpIcon>(backgroundOnly, "helpIconBillboard")->isHidden());
    EXPECT_EQ(Child<HelpIcon>(backgroundOnly, "helpIconBackground")->PageName(), QStringLiteral("TextCreatePanel3_3"));
}

TEST_F(DetailDialogTest, EnterKeyGroups)
{
    TextFormatSettingDetailDialog dialog({ Page::Size, Page::Measure });
    Forms::MoveFocusByEnterKeyGroupList list;
    dialog.MoveFocusByEnterKey(list);
    // The groups are made for the pages in the dialog: here Size and Measure give three groups of
    // 4, 2 and 3 controls. The order within a group is the order in which Enter moves.
    ASSERT_EQ(list.Groups().size(), 3);
    EXPECT_EQ(list.Groups().at(0).ControlList.size(), 4);
    EXPECT_EQ(list.Groups().at(1).ControlList.size(), 2);
    EXPECT_EQ(list.Groups().at(2).ControlList.size(), 3);
    EXPECT_EQ(list.Groups().at(2).ControlList.at(0)->objectName(), QStringLiteral("textBoxArrowWidth"));

    // Enter moves along a group, past hidden boxes, and at its end to OK; a
    // second Enter there accepts.
    dialog.InitilizeTabPageText(false, true, true, false);
    Show(dialog);
    auto* space = Child<ValueBox>(dialog, "textBoxSpace");
    space->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    QTest::keyClick(space->Editor(), Qt::Key_Return);
    auto* topBottom = Child<ValueBox>(dialog, "textBoxTopBottomMargin");
    EXPECT_TRUE(topBottom->Focused());
    EXPECT_TRUE(dialog.isVisible());
    // The Enter key of the number pad has a key code and modifier of its own and must move the
    // focus just like Return.
    QTest::keyClick(topBottom->Editor(), Qt::Key_Enter, Qt::KeypadModifier);
    auto* leftRight = Child<ValueBox>(dialog, "textBoxLeftRightMargin");
    // The next key goes to this box's editor, so the test stops here if the focus is elsewhere.
    ASSERT_TRUE(leftRight->Focused());
    QTest::keyClick(leftRight->Editor(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(dialog, "buttonOK"));
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DetailDialogTest, SymbolDirectionsByNameKeepTheirChoiceForUnknownNames)
{
    TextFormatSettingDetailDialog dialog({ Page::Symbol });
    EXPECT_EQ(dialog.ArchiBalloonXTypeName(), QStringLiteral("Plane"));
    dialog.SetArchiBalloonXTypeName(QStringLiteral("Lean"));
    dialog.SetArchiBalloonYTypeName(QStringLiteral("VerticalLean"));
    // A null string, a name in the wrong case and an unknown name must all be ignored, so names
    // are matched with their case. X keeps the Lean set before, and the arc direction keeps its
    // initial Plane.
    for (const QString& unknown : { QString(), QStringLiteral("lean"), QStringLiteral("Diagonal") }) {
        dialog.SetArchiBalloonXTypeName(unknown);
        dialog.SetArchiBalloonTypeName(unknown);
    }
    EXPECT_EQ(dialog.ArchiBalloonXTypeName(), QStringLiteral("Lean"));
    EXPECT_EQ(dialog.ArchiBalloonYTypeName(), QStringLiteral("VerticalLean"));
    EXPECT_EQ(dialog.ArchiBalloonTypeName(), QStringLiteral("Plane"));
}

TEST_F(DetailDialogTest, SymbolRowsAreImageBoxesAndHiddenRowsCloseUp)
{
    TextFormatSettingDetailDialog full({ Page::Symbol });
    auto* arc = Child<FlatComboBox>(full, "comboBoxSymbol3");
    EXPECT_EQ(arc->ItemImageKeyArray().value(1), QStringLiteral("ArchiBalloonLean"));
    EXPECT_EQ(Child<FlatComboBox>(full, "comboBoxSymbol1")->ItemImageKeyArray().value(0),
        QStringLiteral("ArchiXBalloonPlane"));
    // A choice from the row's list, while the dialog is modal.
    full.SetTabPageIndex(0);
    // open returns at once and leaves the dialog modal, so the test can go on sending input; exec
    // would block here.
    full.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&full));
    Click(arc, arc->rect().center());
    // The drop-down window is fetched after the click that opens it. The list must accept keys
    // although another window is modal, and Return takes the row at index 2.
    auto* list = qobject_cast<DropDownFormListBox*>(arc->DropDownWindow());
    ASSERT_TRUE(list);
    list->SetSelectedIndex(2);
    QTest::keyClick(list->List(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(full.ArchiBalloonTypeName(), QStringLiteral("VerticalLean"));
    full.reject();
    // With no selection the name is empty, not the first entry.
    arc->SetSelected(-1);
    EXPECT_EQ(full.ArchiBalloonTypeName(), QString());

    // The distance between two rows, taken from the untouched dialog, is the unit for the expected
    // positions below.
    const int pitch
        = Child<FlatComboBox>(full, "comboBoxSymbol2")->y() - Child<FlatComboBox>(full, "comboBoxSymbol1")->y();
    const QRect fullGroup = Child<QGroupBox>(full, "groupBoxSymbol")->geometry();
    const QRect fullArc = arc->geometry();
    struct Case {
        bool x, y, arc;
        int rowsUp; // how many pitches the arc's row moves up
        bool arcCaption, narrower;
    };
    // Hiding X or Y moves the arc row up by one pitch, and hiding both by two. Hiding the arc row
    // itself shortens the group but leaves the row's own position alone. The arc caption shows
    // when all three rows do, and the group gets narrower when the arc row stands alone.
    const Case cases[] = {
        { true, true, true, 0, true, false },
        { false, true, true, 1, false, false },
        { true, false, true, 1, false, false },
        { true, true, false, 0, false, false },
        { false, false, true, 2, false, true },
    };
    for (const Case& c : cases) {
        TextFormatSettingDetailDialog dialog({ Page::Symbol });
        dialog.InitilizeTabPageArchi(c.x, c.y, c.arc, false);
        // Counts the hidden rows; the group loses one pitch for each, whichever they are.
        const int hidden = int(!c.x) + int(!c.y) + int(!c.arc);
        const QRect group = Child<QGroupBox>(dialog, "groupBoxSymbol")->geometry();
        const QRect box = Child<FlatComboBox>(dialog, "comboBoxSymbol3")->geometry();
        EXPECT_EQ(group.height(), fullGroup.height() - hidden * pitch) << c.x << c.y << c.arc;
        EXPECT_EQ(box.y(), fullArc.y() - c.rowsUp * pitch) << c.x << c.y << c.arc;
        EXPECT_EQ(Child<QLabel>(dialog, "labelSymbol3")->isHidden(), !c.arcCaption);
        EXPECT_EQ(group.width() < fullGroup.width(), c.narrower);
        // The arc box moves left in the same case in which the group narrows, into the space of
        // the captions.
        EXPECT_EQ(box.x() < fullArc.x(), c.narrower);
        EXPECT_EQ(Child<FlatComboBox>(dialog, "comboBoxSymbol1")->isHidden(), !c.x);
    }
    TextFormatSettingDetailDialog xy({ Page::Symbol });
    // The rows above were initialised with a false fourth flag. It is true here, and the two
    // remaining rows are captioned by direction.
    xy.InitilizeTabPageArchi(true, true, false, true);
    EXPECT_EQ(Child<QLabel>(xy, "labelSymbol1")->text(), QStringLiteral("X direction"));
    EXPECT_EQ(Child<QLabel>(xy, "labelSymbol2")->text(), QStringLiteral("Y direction"));
}

TEST_F(DetailDialogTest, TheLargeTextQuestionAnswersYesOrNo)
{
    QWidget owner;
    // A fixed, roomy owner gives the centring check below a definite position to compare with.
    owner.setGeometry(200, 200, 600, 400);
    owner.show();
    struct Case {
        const char* action;
        int result;
    };
    const Case cases[] = { { "yes", QDialog::Accepted }, { "no", QDialog::Rejected }, { "escape", QDialog::Rejected },
        { "enter", QDialog::Accepted } };
    // A new dialog for each action, so that neither the result nor the tick carries over from the
    // previous one.
    for (const Case& c : cases) {
        TextFormatSettingInformationDialog question(&owner);
        EXPECT_EQ(question.windowTitle(), QStringLiteral("文字のサイズ"));
        EXPECT_FALSE(question.IsNext());
        question.SetIsNext(true);
        EXPECT_TRUE(question.IsNext());
        // These are lower bounds, so the dialog may grow beyond 389 by 130.
        EXPECT_GE(question.width(), 389);
        EXPECT_GE(question.height(), 130);
        question.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
        // Compares the centres of the frames, title bars included. The two pixels of tolerance
        // cover the rounding when sizes are halved.
        const QPoint offset = question.frameGeometry().center() - owner.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "centred on its owner";
        const QString action = QString::fromLatin1(c.action);
        // Return is sent to the dialog and not to a button, so it checks that Yes is the default.
        // Escape must count as No.
        if (action == QLatin1String("yes"))
            Click(question.YesButton(), QPoint(5, 5));
        else if (action == QLatin1String("no"))
            Click(question.NoButton(), QPoint(5, 5));
        else
            QTest::keyClick(&question, action == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_EQ(question.result(), c.result) << c.action;
        EXPECT_FALSE(question.isVisible());
    }
}
