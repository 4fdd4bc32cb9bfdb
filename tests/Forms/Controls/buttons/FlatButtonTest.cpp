/*
 * Checks a flat button from the outside: property defaults, mouse handling, layout rectangles and
 * painted pixels. Most tests run a table of cases, usually on a fresh button for each, so that
 * hot, pressed and checked state cannot leak from one case to the next. Input goes through a small
 * driver that sends mouse events to the widget, and a log notes the raised events together with
 * the checked state at that moment. Painting is checked by rendering the button into an image and
 * measuring which pixels differ from a known background or match a known colour, so the colours
 * have to be set before the rendering.
 */
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"
#include "platform/SystemInformation.h"
#include "platform/Validation.h"

#include <QApplication>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <optional>
#include <vector>

namespace {

using namespace Orvane;
using Forms::Controls::FlatButton;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;
using State = FlatButton::ButtonState;
using Align = FlatButton::TextAlignment;

// The pixel checks lean on this pair: whatever is not kBack counts as ink, and exact kFore pixels
// show text, the swatch's frame or the drop-down triangle.
const QColor kBack(255, 255, 255);
const QColor kFore(0, 0, 255);

// Mouse input sent straight to the button, as the window system delivers it.
class Mouse {
public:
    explicit Mouse(QWidget& w) : w_(w) { }

    void Move(QPoint p) { Send(QEvent::MouseMove, p, Qt::NoButton); }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        // The held set changes before the event goes out, because Qt counts the pressed button
        // among the held ones in its own press event.
        held_ |= b;
        Send(QEvent::MouseButtonPress, p, b);
    }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        // On a release Qt no longer counts the released button as held, so it is taken out before
        // sending. Other buttons pressed earlier stay in the set.
        held_ &= ~Qt::MouseButtons(b);
        Send(QEvent::MouseButtonRelease, p, b);
    }
    void Leave()
    {
        // Leaving carries no position and does not touch the held buttons, so a test can leave in
        // the middle of a press and still send the release afterwards.
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&w_, &e);
    }
    // Enter, press and release at the centre.
    void Click()
    {
        const QPoint c = w_.rect().center();
        Move(c);
        Press(c);
        Release(c);
    }

private:
    // The button that changed and the set still held are separate arguments: a drag passes no
    // changed button, but held_ still reports the left one.
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton b) { Fixture::SendMouse(&w_, type, p, b, held_); }

    QWidget& w_;
    // Starts out empty. A temporary driver therefore knows nothing of presses sent through another
    // one; the hot and pressed states live in the button itself.
    Qt::MouseButtons held_;
};

// Records the button's events in the order they are raised.
struct EventLog {
    explicit EventLog(FlatButton& b)
    {
        // Checked is read when the signal arrives, not when the connection is made, so the text
        // tells whether a toggle came before or after the event. The connections have no context
        // object and last as long as the button, so the log must stay alive while the button can
        // still raise events.
        QObject::connect(&b, &FlatButton::CheckedChange,
            [this, &b] { events.push_back(b.Checked() ? "CheckedChange(on)" : "CheckedChange(off)"); });
        QObject::connect(&b, &FlatButton::ButtonClick,
            [this, &b] { events.push_back(b.Checked() ? "ButtonClick(on)" : "ButtonClick(off)"); });
    }
    std::vector<std::string> events;
};

// Call this before rendering. Without it the checks against kBack and kFore would compare with
// whatever colours the button has by default.
void UseColours(FlatButton& b)
{
    b.SetBackColor(kBack);
    b.SetForeColor(kFore);
}

class FlatButtonTest : public OrvaneTest { };

// ---------------------------------------------------------------- defaults

TEST_F(FlatButtonTest, FreshButtonHasTheDesignDefaultsAndCategories)
{
    FlatButton b;
    EXPECT_EQ(b.size(), QSize(80, 22));
    EXPECT_EQ(b.sizeHint(), QSize(80, 22));
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(b.contentsMargins(), QMargins());
    EXPECT_FALSE(b.AutoSize());
    // The setter can be called but has no effect: AutoSize still reads false afterwards, so the
    // button keeps its fixed size.
    b.SetAutoSize(true);
    EXPECT_FALSE(b.AutoSize());

    struct Case {
        const char* property;
        QVariant value;
        const char* category; // nullptr: hidden from the designer
    };
    const Case cases[] = {
        { "FlatStyle", true, "2.スタイル" },
        { "DropDownButton", false, "2.スタイル" },
        { "DropDownButtonFlatStyle", true, "2.スタイル" },
        { "DropDownMarkAlignmentBottom", false, "2.スタイル" },
        { "DdropDownMarkButtonSize", 0, "2.スタイル" },
        { "ShowText", true, "3.テキスト" },
        { "ButtonText", QString(), "3.テキスト" },
        { "TextHorizontalAlignment", QVariant::fromValue(Align::Auto), "3.テキスト" },
        { "TextVerticalAlignment", QVariant::fromValue(Align::Auto), "3.テキスト" },
        { "ClipText", false, "3.テキスト" },
        { "TextSingleLine", false, "3.テキスト" },
        { "ShowImage", false, "4.アイコン" },
        { "ButtonImageKey", QString(), "4.アイコン" },
        { "LargeImage", false, "4.アイコン" },
        { "ShowColorIcon", false, "4.アイコン" },
        { "IconColor", QColor(), "4.アイコン" },
        { "Vertical", false, "4.アイコン" },
        { "ImageToRight", false, "4.アイコン" },
        { "ImageOffset", 0, "4.アイコン" },
        { "Checked", false, "5.チェック" },
        { "CheckOnClick", false, "5.チェック" },
        { "ShowDisableChecked", false, "5.チェック" },
        { "HelpTopic", QString(), "8.ヘルプ" },
        { "CausesValidation", false, "9.その他" },
        { "AutoSize", false, nullptr },
        { "CaptionButtonMode", false, nullptr },
    };
    const QMetaObject* meta = b.metaObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // Properties are looked up by their exact string, odd spellings included, so renaming one
        // fails here. The assertion that follows stops the test before a negative index is used.
        const int index = meta->indexOfProperty(c.property);
        ASSERT_GE(index, 0);
        const QMetaProperty property = meta->property(index);
        EXPECT_EQ(property.read(&b), c.value);
        EXPECT_EQ(property.isDesignable(), c.category != nullptr);
        // The category is kept as class information under the property's own name. A hidden
        // property must have no such entry, for which Qt returns a negative index.
        const int info = meta->indexOfClassInfo(c.property);
        if (c.category) {
            ASSERT_GE(info, 0);
            EXPECT_STREQ(meta->classInfo(info).value(), c.category);
        } else {
            EXPECT_LT(info, 0);
        }
    }
    EXPECT_STREQ(meta->classInfo(meta->indexOfClassInfo("DefaultEvent")).value(), "ButtonClick");

    // The host reads the help topic through its own interface.
    b.SetHelpTopic(QStringLiteral("pipe-routing"));
    EXPECT_EQ(static_cast<const Tools::IHelpTopic&>(b).GetHelpTopic(), QStringLiteral("pipe-routing"));
}

TEST_F(FlatButtonTest, DefaultSizeFollowsTheHostScale)
{
    struct Case {
        double scale;
        QSize size;
        QRect text; // of an icon-and-text button
    };
    // At scale 1 the margin is 3, the icon slot 16 and the gap 1, so the text starts at 3 + 16 + 1
    // = 20 and is 80 - 20 - 3 = 57 wide and 22 - 6 = 16 high.
    const Case cases[] = {
        { 1.0, { 80, 22 }, { 20, 3, 57, 16 } },
        // Margin 6, a 32-pixel icon slot and a gap of 2.
        { 2.0, { 160, 44 }, { 40, 6, 114, 32 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // The scale has to be set before the button is built, since the test reads the size
        // straight after construction with no resize in between.
        SampleHost::SetScale(c.scale);
        FlatButton b;
        EXPECT_EQ(b.sizeHint(), c.size);
        EXPECT_EQ(b.size(), c.size);
        b.SetShowImage(true);
        // A key without an icon leaves the nominal slot in place, so the expected text rectangle
        // does not depend on the size of a real icon.
        b.SetButtonImageKey(QStringLiteral("NoSuchIcon"));
        b.SetButtonText(QStringLiteral("Pipe"));
        EXPECT_EQ(b.GetTextBounds(), c.text);
    }
}

// A setter the button hides from its own type.
template <typename T>
concept CanSetAlignment = requires(T& b)
{
    // A requires expression only asks whether the call would compile. A setter that is
    // inaccessible or deleted makes the concept false instead of breaking the build, which is what
    // lets the test assert its absence.
    b.setAlignment(Qt::AlignRight);
};
template <typename T>
concept CanSetWordWrap = requires(T& b)
{
    b.setWordWrap(true);
};
template <typename T>
concept CanSetTextInteraction = requires(T& b)
{
    b.setTextInteractionFlags(Qt::TextSelectableByMouse);
};
template <typename T>
concept CanSetNum = requires(T& b)
{
    b.setNum(3);
};

TEST_F(FlatButtonTest, InheritedLabelSettersAgreeWithTheButtonOrAreHidden)
{
    // The label's own placement, wrapping and interaction setters would be
    // silently ignored by the painting: they do not compile on a button ...
    static_assert(CanSetAlignment<QLabel> && !CanSetAlignment<FlatButton>);
    // The QLabel half of each line proves that the concept can be true at all; a misspelt call
    // would be false for both types and make the button half meaningless.
    static_assert(CanSetWordWrap<QLabel> && !CanSetWordWrap<FlatButton>);
    static_assert(CanSetTextInteraction<QLabel> && !CanSetTextInteraction<FlatButton>);
    static_assert(CanSetNum<QLabel> && !CanSetNum<FlatButton>);

    FlatButton b;
    UseColours(b);
    // ... nor can a property write (a form layout, a designer) set them.
    const Qt::Alignment alignment = b.alignment();
    EXPECT_FALSE(b.setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight))));
    EXPECT_FALSE(b.setProperty("wordWrap", true));
    EXPECT_FALSE(b.setProperty("textInteractionFlags", int(Qt::TextSelectableByMouse)));
    // The false results above are not proof enough, because setProperty also returns false when it
    // merely stores a dynamic property under an unknown name. Comparing the label's real values
    // shows that nothing got through.
    EXPECT_EQ(b.alignment(), alignment);
    EXPECT_EQ(b.textInteractionFlags(), QLabel().textInteractionFlags());
    for (const char* name : { "text", "alignment", "wordWrap", "margin", "textInteractionFlags" }) {
        SCOPED_TRACE(name);
        const QMetaProperty property = b.metaObject()->property(b.metaObject()->indexOfProperty(name));
        EXPECT_FALSE(property.isDesignable());
    }

    // The label's text is the button's text, whichever name sets it.
    const QImage blank = Fixture::RenderWidget(b);
    b.setText(QStringLiteral("Pipe"));
    EXPECT_EQ(b.ButtonText(), QStringLiteral("Pipe"));
    EXPECT_EQ(b.text(), QStringLiteral("Pipe"));
    const QImage drawn = Fixture::RenderWidget(b);
    EXPECT_GT(Fixture::CountColor(drawn, kFore), 0);
    EXPECT_TRUE(b.setProperty("text", QStringLiteral("Duct")));
    EXPECT_EQ(b.ButtonText(), QStringLiteral("Duct"));
    // QLabel::setText is not virtual, so hiding it in C++ does not by itself cover a call by name.
    // This goes through the meta-object and must still end up in the button's text.
    EXPECT_TRUE(QMetaObject::invokeMethod(&b, "setText", Q_ARG(QString, QStringLiteral("Valve"))));
    EXPECT_EQ(b.ButtonText(), QStringLiteral("Valve"));
    b.SetButtonText(QStringLiteral("Wire"));
    EXPECT_EQ(b.property("text").toString(), QStringLiteral("Wire"));

    // clear() empties the text and the label's image alike.
    QPixmap image(16, 16);
    image.fill(Qt::red);
    // The image comes from the label's own pixmap here, with no image key set, so GetButtonImage
    // has to fall back on it.
    b.setPixmap(image);
    b.SetShowImage(true);
    EXPECT_FALSE(b.GetButtonImage().isNull());
    b.clear();
    EXPECT_TRUE(b.ButtonText().isEmpty());
    EXPECT_TRUE(b.GetButtonImage().isNull());
    // ShowImage is still on, yet the picture must equal the one taken before any text or image was
    // set: an empty slot paints nothing.
    EXPECT_EQ(Fixture::RenderWidget(b), blank);
}

// ---------------------------------------------------------------- events

TEST_F(FlatButtonTest, ClickFollowsHotPressedAndEndsIdle)
{
    FlatButton b;
    EventLog log(b);
    Mouse mouse(b);

    EXPECT_EQ(b.PaintState(), State::Normal);
    mouse.Move({ 10, 10 });
    EXPECT_EQ(b.PaintState(), State::Hot);
    mouse.Press({ 10, 10 });
    EXPECT_EQ(b.PaintState(), State::Pressed);
    // A press alone raises nothing; the click belongs to the release.
    EXPECT_TRUE(log.events.empty());
    mouse.Release({ 10, 10 });
    EXPECT_EQ(log.events, (std::vector<std::string> { "ButtonClick(off)" }));
    // Not hot again until the pointer moves.
    EXPECT_EQ(b.PaintState(), State::Normal);
    mouse.Move({ 11, 10 });
    EXPECT_EQ(b.PaintState(), State::Hot);
    mouse.Leave();
    EXPECT_EQ(b.PaintState(), State::Normal);
}

TEST_F(FlatButtonTest, OnlyALeftPressAndReleaseOverTheButtonClicks)
{
    struct Case {
        const char* name;
        std::function<void(Mouse&)> gesture;
        bool clicks;
    };
    // The button is 80 by 22, so the first point lies near its middle and the second 40 pixels
    // beyond its right edge.
    const QPoint in(40, 11), out(120, 11);
    const Case cases[] = {
        { "press, move off, release",
            [&](Mouse& m) {
                m.Move(in);
                m.Press(in);
                m.Move(out);
                m.Release(out);
            },
            false },
        { "press, off and back on, release",
            [&](Mouse& m) {
                m.Move(in);
                m.Press(in);
                m.Move(out);
                // Moving off the button only suspends the press. Coming back with the left button
                // still held revives it, so this release clicks.
                m.Move(in);
                m.Release(in);
            },
            true },
        { "press, leave, release",
            [&](Mouse& m) {
                m.Move(in);
                m.Press(in);
                // A leave event drops the press for good. The release lies inside the button, yet
                // raises nothing, because no new press came before it.
                m.Leave();
                m.Release(in);
            },
            false },
        { "press with no move before it",
            [&](Mouse& m) {
                m.Press(in);
                m.Release(in);
            },
            true },
        { "right button",
            [&](Mouse& m) {
                m.Move(in);
                m.Press(in, Qt::RightButton);
                m.Release(in, Qt::RightButton);
            },
            false },
        { "release without press",
            [&](Mouse& m) {
                m.Move(in);
                m.Release(in);
            },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatButton b;
        EventLog log(b);
        Mouse mouse(b);
        c.gesture(mouse);
        EXPECT_EQ(log.events.size(), c.clicks ? 1u : 0u);
        // Holds for each gesture, clicking or not: once the buttons are up, the button must not be
        // left looking pressed.
        EXPECT_NE(b.PaintState(), State::Pressed);
    }
}

TEST_F(FlatButtonTest, CheckOnClickTogglesBeforeTheClickIsRaised)
{
    FlatButton b;
    b.SetCheckOnClick(true);
    EventLog log(b);
    Mouse mouse(b);

    mouse.Click();
    EXPECT_TRUE(b.Checked());
    // Checked paints pressed whatever the mouse does.
    EXPECT_EQ(b.PaintState(), State::Pressed);
    mouse.Move({ 5, 5 });
    mouse.Leave();
    EXPECT_EQ(b.PaintState(), State::Pressed);

    mouse.Click();
    EXPECT_FALSE(b.Checked());
    // In each pair the change comes first and the click already reports the new state, so a
    // ButtonClick handler can read Checked and act on it.
    EXPECT_EQ(log.events,
        (std::vector<std::string> {
            "CheckedChange(on)", "ButtonClick(on)", "CheckedChange(off)", "ButtonClick(off)" }));
}

TEST_F(FlatButtonTest, CheckedRaisesOnlyOnAChange)
{
    FlatButton b;
    EventLog log(b);
    // False is already the current value, so this must stay silent. Of the two calls with true
    // further down, only the first changes anything and is logged.
    b.SetChecked(false);
    EXPECT_TRUE(log.events.empty());
    b.SetChecked(true);
    b.SetChecked(true);
    EXPECT_EQ(log.events, (std::vector<std::string> { "CheckedChange(on)" }));
    // Without CheckOnClick a click leaves Checked alone.
    Mouse(b).Click();
    EXPECT_EQ(log.events, (std::vector<std::string> { "CheckedChange(on)", "ButtonClick(on)" }));
}

TEST_F(FlatButtonTest, DisabledButtonNeverClicksNorStaysPressed)
{
    FlatButton b;
    // With the toggle on, a click that slipped through would show twice, in the log and in
    // Checked.
    b.SetCheckOnClick(true);
    EventLog log(b);
    Mouse mouse(b);

    b.setEnabled(false);
    mouse.Click();
    EXPECT_EQ(b.PaintState(), State::Disabled);

    // Disabled in the middle of a press: the release is lost, and the button
    // must not come back looking pressed.
    b.setEnabled(true);
    mouse.Move({ 10, 10 });
    mouse.Press({ 10, 10 });
    b.setEnabled(false);
    mouse.Release({ 10, 10 });
    b.setEnabled(true);
    EXPECT_EQ(b.PaintState(), State::Normal);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(b.Checked());
}

TEST_F(FlatButtonTest, CausesValidationAsksTheFormBeforeThePress)
{
    struct Case {
        bool causesValidation;
        // Three cases in one field: no validator at all, one that refuses and one that agrees.
        // With none registered the press goes ahead as if validation had passed.
        std::optional<bool> validatorAnswer; // none: the form has no validator
        int expectedValidations;
        bool clicks;
    };
    const Case cases[] = {
        { false, false, 0, true },
        { true, false, 1, false },
        { true, true, 1, true },
        { true, std::nullopt, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.causesValidation << "/" << c.validatorAnswer.value_or(-1));
        QWidget form;
        auto* b = new FlatButton(&form);
        b->SetCausesValidation(c.causesValidation);
        int validations = 0;
        if (c.validatorAnswer) {
            Platform::SetFormValidator(&form, [&](QWidget* f) {
                EXPECT_EQ(f, &form);
                ++validations;
                return *c.validatorAnswer;
            });
        }
        EventLog log(*b);
        Mouse mouse(*b);
        mouse.Move({ 10, 10 });
        mouse.Press({ 10, 10 });
        // A refused press leaves the button hot, so the question is asked before the pressed state
        // is set. The release then has no press to complete and raises no click.
        EXPECT_EQ(b->PaintState(), c.clicks ? State::Pressed : State::Hot);
        mouse.Release({ 10, 10 });
        // Counted after the release, so asking a second time on the way up would show as 2 instead
        // of 1.
        EXPECT_EQ(validations, c.expectedValidations);
        EXPECT_EQ(log.events.size(), c.clicks ? 1u : 0u);
    }
}

TEST_F(FlatButtonTest, ValidatorRegistrationEndsOnRemovalOrWithTheForm)
{
    {
        QWidget form;
        auto* b = new FlatButton(&form);
        b->SetCausesValidation(true);
        Platform::SetFormValidator(&form, [](QWidget*) { return false; });
        // An empty function takes the registration away. The validator set just before would have
        // refused the press, so the click that follows proves it is no longer asked.
        Platform::SetFormValidator(&form, {});
        EXPECT_FALSE(Platform::HasFormValidator(&form));
        EventLog log(*b);
        Mouse(*b).Click();
        EXPECT_EQ(log.events.size(), 1u);
    }

    // A validator that closes its form.
    auto* form = new QWidget;
    // The QPointer turns null when the form deletes its child, which is how the test sees that the
    // deferred deletion has really happened.
    QPointer<FlatButton> b = new FlatButton(form);
    b->SetCausesValidation(true);
    Platform::SetFormValidator(form, [](QWidget* f) {
        // Deferred deletion keeps the form and the button alive until the press has been handled;
        // they go when the test processes events.
        f->deleteLater();
        return false;
    });
    Mouse mouse(*b);
    mouse.Move({ 10, 10 });
    mouse.Press({ 10, 10 });
    Fixture::ProcessEvents();
    EXPECT_TRUE(b.isNull());
    EXPECT_FALSE(Platform::HasFormValidator(form)); // the registration went with the form
}

TEST_F(FlatButtonTest, APressWithNoMoveBeforeItClicks)
{
    // A tap, or a window opened under a pointer that has not moved: the press
    // is the first event the button sees.
    FlatButton b;
    UseColours(b);
    EventLog log(b);
    // Kept as the reference for the rest of the test: pressed and hot pictures must differ from
    // it, and after the leave the picture must match it again exactly.
    const QImage idle = Fixture::RenderWidget(b);
    // With no position given, QTest clicks the middle of the widget, and it sends no move first.
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(log.events, (std::vector<std::string> { "ButtonClick(off)" }));

    // Held down, it shows pressed at once.
    const QPoint c = b.rect().center();
    Fixture::SendMouse(&b, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(b.PaintState(), State::Pressed);
    EXPECT_NE(Fixture::RenderWidget(b), idle);
    Fixture::SendMouse(&b, QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
    // Two in total: the tap above logged the first click, this press and release the second.
    EXPECT_EQ(log.events.size(), 2u);

    // Entering the client area makes it hot, before any move.
    const QPointF at(c);
    // The button has no parent here, so its local and window positions are the same point and only
    // the global one needs mapping.
    QEnterEvent enter(at, at, b.mapToGlobal(at));
    QApplication::sendEvent(&b, &enter);
    EXPECT_EQ(b.PaintState(), State::Hot);
    EXPECT_NE(Fixture::RenderWidget(b), idle);
    Mouse(b).Leave();
    EXPECT_EQ(Fixture::RenderWidget(b), idle);
}

TEST_F(FlatButtonTest, AHandlerMayDeleteTheButtonFromEveryEvent)
{
    struct Case {
        const char* name;
        bool checkOnClick;
        bool onCheckedChange; // else on ButtonClick
        std::function<void(FlatButton*)> act;
    };
    const auto click = [](FlatButton* b) { Fixture::Click(b, b->rect().center()); };
    const auto tap = [](FlatButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    const Case cases[] = {
        { "ButtonClick of a click", false, false, click },
        { "ButtonClick of a tap", false, false, tap },
        { "ButtonClick after the toggle", true, false, click },
        { "CheckedChange of a toggling click", true, true, click },
        { "CheckedChange of SetChecked", false, true, [](FlatButton* b) { b->SetChecked(true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        QPointer<FlatButton> b = new FlatButton(&form);
        b->SetCheckOnClick(c.checkOnClick);
        int raised = 0;
        const auto deleteIt = [&] {
            ++raised;
            // The button dies while its own signal is still being raised, so no code that runs
            // after the signal, in the mouse handling or in SetChecked, may touch a member. The
            // parent form forgets a deleted child, so nothing is deleted twice when the form goes
            // out of scope.
            delete b.data();
        };
        if (c.onCheckedChange)
            QObject::connect(b, &FlatButton::CheckedChange, deleteIt);
        else
            QObject::connect(b, &FlatButton::ButtonClick, deleteIt);
        c.act(b);
        Fixture::ProcessEvents();
        // Exactly one call: where a toggling click is cut short at CheckedChange, the rest of that
        // click must not carry on with the dead button.
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(b.isNull());
    }
}

// ---------------------------------------------------------------- layout

TEST_F(FlatButtonTest, LayoutRectanglesForEachCombination)
{
    using Options = FlatButton::LayoutOptions;
    struct Case {
        const char* name;
        Options options;
        QRect text, image, mark;
        double scale = 1.0;
    };
    // Starts from the default options and fixes the mark at 16 pixels, so the expected rectangles
    // do not vary with the system's scroll bar width.
    auto opts = [](auto&& edit) {
        Options o;
        o.dropDownMarkButtonSize = 16;
        edit(o);
        return o;
    };
    const QRect client(0, 0, 100, 40);
    // At scale 1 the margin is 3, which leaves 94 by 34 inside the client. A 16-pixel slot and a
    // gap of 1 put the text at 20, with 97 - 20 = 77 left. Without an image or a mark, those
    // rectangles fall back to the text area and the whole client.
    const Case cases[] = {
        { "text only", opts([](Options&) {}), { 3, 3, 94, 34 }, { 3, 3, 94, 34 }, client },
        { "icon + text", opts([](Options& o) { o.showImage = true; }), { 20, 3, 77, 34 }, { 3, 3, 16, 34 }, client },
        { "icon + text, offset 4", opts([](Options& o) {
             // The offset pushes the image from 3 to 7 and the text from 20 to 24. The slot keeps
             // its width, so the text pays for it: 97 - 24 = 73.
             o.showImage = true;
             o.imageOffset = 4;
         }),
            { 24, 3, 73, 34 }, { 7, 3, 16, 34 }, client },
        { "icon + text, real image size", opts([](Options& o) {
             // The real width replaces the nominal 16, so the text starts at 3 + 20 + 1 = 24. The
             // height of 12 plays no part: the slot still spans all 34 rows.
             o.showImage = true;
             o.imageSize = QSize(20, 12);
         }),
            { 24, 3, 73, 34 }, { 3, 3, 20, 34 }, client },
        { "image right", opts([](Options& o) {
             // Measured from the right inner edge: the slot starts at 97 - 16 = 81, and the text
             // ends one pixel before it, 81 - 1 - 3 = 77 wide.
             o.showImage = true;
             o.imageToRight = true;
         }),
            { 3, 3, 77, 34 }, { 81, 3, 16, 34 }, client },
        { "image right, offset 4", opts([](Options& o) {
             // Here the offset works leftwards, away from the right edge: 81 - 4 = 77 for the
             // image and 77 - 1 - 3 = 73 for the text width.
             o.showImage = true;
             o.imageToRight = true;
             o.imageOffset = 4;
         }),
            { 3, 3, 73, 34 }, { 77, 3, 16, 34 }, client },
        { "vertical", opts([](Options& o) {
             // The slot now takes 16 rows instead of columns, so the text starts at row 3 + 16 + 1
             // = 20 and keeps 37 - 20 = 17 rows.
             o.showImage = true;
             o.vertical = true;
         }),
            { 3, 20, 94, 17 }, { 3, 3, 94, 16 }, client },
        { "large colour icon", opts([](Options& o) {
             // A large slot is 32 wide even when it only holds a colour: the text starts at 3 + 32
             // + 1 = 36 and keeps 97 - 36 = 61.
             o.showColorIcon = true;
             o.largeImage = true;
         }),
            { 36, 3, 61, 34 }, { 3, 3, 32, 34 }, client },
        { "drop-down right, text only", opts([](Options& o) { o.dropDownButton = true; }), { 3, 3, 81, 34 },
            { 3, 3, 81, 34 }, { 84, 0, 16, 40 } },
        { "drop-down bottom, text only", opts([](Options& o) {
             // The mark takes the last 16 rows from 40 - 16 = 24 across the full width. The text
             // runs right up to it, 24 - 3 = 21 rows, with no margin in between.
             o.dropDownButton = true;
             o.dropDownMarkAlignmentBottom = true;
         }),
            { 3, 3, 94, 21 }, { 3, 3, 94, 21 }, { 0, 24, 100, 16 } },
        { "drop-down right, image only", opts([](Options& o) {
             o.showText = false;
             o.showImage = true;
             o.dropDownButton = true;
         }),
            { 3, 3, 81, 34 }, { 3, 3, 81, 34 }, { 84, 0, 16, 40 } },
        { "drop-down right, icon + text", opts([](Options& o) {
             // Only the text gives way to the mark, 84 - 20 = 64 wide; the image keeps the place
             // it has without a drop-down.
             o.showImage = true;
             o.dropDownButton = true;
         }),
            { 20, 3, 64, 34 }, { 3, 3, 16, 34 }, { 84, 0, 16, 40 } },
        { "drop-down bottom, icon + text", opts([](Options& o) {
             // The mark sits below the text alone, with the same left edge and width, while the
             // image beside it keeps its full 34 rows.
             o.showImage = true;
             o.dropDownButton = true;
             o.dropDownMarkAlignmentBottom = true;
         }),
            { 20, 3, 77, 21 }, { 3, 3, 16, 34 }, { 20, 24, 77, 16 } },
        { "drop-down right, vertical", opts([](Options& o) {
             // The mark stands beside the text only, in rows 20 to 36, so the image above keeps
             // the full inner width of 94.
             o.showImage = true;
             o.vertical = true;
             o.dropDownButton = true;
         }),
            { 3, 20, 81, 17 }, { 3, 3, 94, 16 }, { 84, 20, 16, 17 } },
        { "drop-down bottom, vertical", opts([](Options& o) {
             // The tightest case: the image ends at row 18 and the mark begins at 24, which leaves
             // the text 24 - 20 = 4 rows.
             o.showImage = true;
             o.vertical = true;
             o.dropDownButton = true;
             o.dropDownMarkAlignmentBottom = true;
         }),
            { 3, 20, 94, 4 }, { 3, 3, 94, 16 }, { 0, 24, 100, 16 } },
        // The image at the right end moves left of the mark instead of under it.
        { "drop-down right, image right", opts([](Options& o) {
             // The slot starts at 84 - 16 = 68, flush with the mark, and the text ends a pixel
             // before it: 68 - 1 - 3 = 64 wide.
             o.showImage = true;
             o.imageToRight = true;
             o.dropDownButton = true;
         }),
            { 3, 3, 64, 34 }, { 68, 3, 16, 34 }, { 84, 0, 16, 40 } },
        { "drop-down, nothing shown", opts([](Options& o) {
             // With neither text nor image the mark gets the whole client, and the bottom setting
             // no longer matters.
             o.showText = false;
             o.dropDownButton = true;
             o.dropDownMarkAlignmentBottom = true;
         }),
            { 3, 3, 94, 34 }, { 3, 3, 94, 34 }, client },
        { "icon + text at scale 2", opts([](Options& o) { o.showImage = true; }), { 40, 6, 54, 28 }, { 6, 6, 32, 28 },
            client, 2.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleHost::SetScale(c.scale);
        // The function gets no scale as an argument but follows the host's, hence the call before
        // it. At scale 2 the margin is 6, the slot 32 and the gap 2, so the text starts at 40 and
        // is 94 - 40 = 54 wide.
        const FlatButton::Bounds b = FlatButton::GetBounds(client, c.options);
        EXPECT_EQ(b.text, c.text);
        EXPECT_EQ(b.image, c.image);
        EXPECT_EQ(b.mark, c.mark);
    }
}

TEST_F(FlatButtonTest, LayoutTakesTheImageFromTheStoreAndTheMarkSizeFromTheSystem)
{
    FlatButton b;
    b.resize(100, 40);
    b.SetShowImage(true);
    b.SetDropDownButton(true);
    b.SetLargeImage(true);
    b.SetButtonImageKey(QStringLiteral("Folder"));
    const QPixmap* large = Application::LargeImages().Item(QStringLiteral("Folder"));
    ASSERT_NE(large, nullptr);
    // The layout works in logical pixels, so the icon's width is taken in device-independent
    // units; on a dense screen the raw pixel width would be larger.
    const int w = large->deviceIndependentSize().toSize().width();
    const int scrollBar = Platform::SystemInformation::VerticalScrollBarWidth();
    FlatButton::Bounds bounds = b.GetBounds();
    EXPECT_EQ(bounds.image, QRect(3, 3, w, 34));
    EXPECT_EQ(bounds.mark, QRect(100 - scrollBar, 0, scrollBar, 40));
    // The mark already covers the right margin of 3, so only scrollBar - 3 comes off the inner
    // width. With w = 32 and a scroll bar of 16 that is 94 - 33 - 13 = 48, from 36 up to the mark
    // at 84.
    EXPECT_EQ(b.GetTextBounds(), QRect(3 + w + 1, 3, 94 - w - 1 - (scrollBar - 3), 34));

    // An unknown key keeps the nominal slot; a negative mark size means the system width too.
    b.SetButtonImageKey(QStringLiteral("NoSuchIcon"));
    b.SetDdropDownMarkButtonSize(-5);
    bounds = b.GetBounds();
    // LargeImage is still on, so the nominal slot is 32 rather than 16.
    EXPECT_EQ(bounds.image.width(), 32);
    EXPECT_EQ(bounds.mark.width(), scrollBar);
    EXPECT_TRUE(b.GetButtonImage().isNull());
}

// ---------------------------------------------------------------- painting

TEST_F(FlatButtonTest, FlatButtonShowsABorderOnlyWhileHot)
{
    FlatButton b;
    UseColours(b);
    // The button has no text and no image, so any ink would have to be a border or a face, and an
    // idle flat button shows neither.
    EXPECT_TRUE(Fixture::InkBounds(Fixture::RenderWidget(b), kBack).isEmpty());

    Mouse(b).Move({ 5, 5 });
    const QRect hot = Fixture::InkBounds(Fixture::RenderWidget(b), kBack);
    // One pixel less than the 80 by 22 button on each side, so the test does not depend on whether
    // the border touches the very edge.
    EXPECT_GE(hot.width(), 78);
    EXPECT_GE(hot.height(), 20);

    b.SetFlatStyle(false);
    Mouse(b).Leave();
    EXPECT_FALSE(Fixture::InkBounds(Fixture::RenderWidget(b), kBack).isEmpty());
}

TEST_F(FlatButtonTest, DisabledCheckedLooksPressedOnlyWithShowDisableChecked)
{
    auto render = [](bool flat, bool enabled, bool checked, bool showDisableChecked) {
        FlatButton b;
        UseColours(b);
        b.SetFlatStyle(flat);
        b.SetChecked(checked);
        b.SetShowDisableChecked(showDisableChecked);
        // Disabling comes last, after the state and style have been set, and each call builds a
        // new button, so no earlier combination can affect the picture.
        b.setEnabled(enabled);
        return Fixture::RenderWidget(b);
    };
    const QImage pressed = render(true, true, true, false);
    // If this reference were blank, the comparisons with it below could pass with nothing drawn at
    // all.
    ASSERT_FALSE(Fixture::InkBounds(pressed, kBack).isEmpty());

    // Flat: nothing, unless shown checked, which is the pressed face.
    EXPECT_TRUE(Fixture::InkBounds(render(true, false, true, false), kBack).isEmpty());
    EXPECT_EQ(render(true, false, true, true), pressed);
    EXPECT_TRUE(Fixture::InkBounds(render(true, false, false, true), kBack).isEmpty());
    // Flat style off: the disabled themed button, checked or not.
    const QImage disabled = render(false, false, false, false);
    EXPECT_EQ(render(false, false, true, false), disabled);
    EXPECT_NE(disabled, pressed);
    // The same picture as the flat reference: once shown as checked, the pressed face does not
    // depend on FlatStyle or on being enabled.
    EXPECT_EQ(render(false, false, true, true), pressed);
}

TEST_F(FlatButtonTest, DropDownMarkIsCentredInItsAreaAndGreyWhenDisabled)
{
    struct Case {
        bool enabled;
        double scale;
        QSize size;
        int markSize;
        QRect mark; // the triangle's pixels
    };
    // Centring rounds down: an 11-pixel mark in a 16 by 22 area leaves 5 and 11 pixels over,
    // halved to 2 and 5, hence the offset to (66, 5).
    const Case cases[] = {
        // Mark area (64, 0, 16, 22): the 11-pixel mark at (66, 5), a triangle
        // from (x+1, y+3) to (x+9, y+3) with its tip at (x+5, y+7).
        { true, 1.0, { 80, 22 }, 16, { 67, 8, 9, 5 } },
        { false, 1.0, { 80, 22 }, 16, { 67, 8, 9, 5 } },
        // Scale 2: area (48, 0, 32, 44), a 22-pixel mark at (53, 11), tip at (63, 25).
        { true, 2.0, { 80, 44 }, 32, { 55, 17, 17, 9 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " @" << c.scale);
        SampleHost::SetScale(c.scale);
        FlatButton b;
        UseColours(b);
        b.resize(c.size);
        b.SetDropDownButton(true);
        b.SetDdropDownMarkButtonSize(c.markSize);
        b.setEnabled(c.enabled);
        const QColor colour = c.enabled ? kFore : Platform::SystemColors::GrayText();
        // Looks for the exact colour, so a triangle drawn in the wrong one gives other bounds and
        // fails even if its shape is right.
        EXPECT_EQ(Fixture::ColorBounds(Fixture::RenderWidget(b), colour), c.mark);
    }
}

TEST_F(FlatButtonTest, ColourSwatchIsCentredAndLosesToAnImage)
{
    // Differs from both button colours, so exact matches can only come from the swatch and not
    // from its frame or the background.
    const QColor swatch(1, 254, 3);
    FlatButton b;
    UseColours(b);
    b.SetShowColorIcon(true);
    b.SetIconColor(swatch);
    // Image slot (3, 3, 16, 16); the 14 x 11 swatch centred in it, framed in ForeColor.
    QImage image = Fixture::RenderWidget(b);
    // The slot leaves 2 columns and 5 rows over, halved to 1 and 2, which puts the frame at (4,
    // 5). The fill lies one pixel inside it, 12 by 9.
    EXPECT_EQ(Fixture::ColorBounds(image, kFore), QRect(4, 5, 14, 11));
    EXPECT_EQ(Fixture::ColorBounds(image, swatch), QRect(5, 6, 12, 9));

    // Unchanged when disabled.
    b.setEnabled(false);
    EXPECT_EQ(Fixture::ColorBounds(Fixture::RenderWidget(b), swatch), QRect(5, 6, 12, 9));
    b.setEnabled(true);

    b.SetShowImage(true);
    b.SetButtonImageKey(QStringLiteral("Folder"));
    image = Fixture::RenderWidget(b);
    EXPECT_EQ(Fixture::CountColor(image, swatch), 0);
    EXPECT_FALSE(Fixture::InkBounds(image, kBack).isEmpty());

    // An empty colour, or an unknown key, draws nothing in the slot.
    b.SetButtonImageKey(QStringLiteral("NoSuchIcon"));
    // The colour is still set and ShowColorIcon still on, but ShowImage has priority even when its
    // key finds nothing, so the swatch does not come back.
    EXPECT_TRUE(Fixture::InkBounds(Fixture::RenderWidget(b), kBack).isEmpty());
    b.SetShowImage(false);
    b.SetIconColor(QColor());
    EXPECT_TRUE(Fixture::InkBounds(Fixture::RenderWidget(b), kBack).isEmpty());
}

TEST_F(FlatButtonTest, TextIsPlacedByTheAlignmentRules)
{
    struct Case {
        Align horizontal, vertical;
        bool verticalLayout;
        int column, row; // which third of the button holds the text's centre
    };
    // Auto depends on the layout: side by side it means left and centred vertically, in the
    // vertical layout centred both ways. An explicit setting wins in either.
    const Case cases[] = {
        { Align::Auto, Align::Auto, false, 0, 1 },
        { Align::Auto, Align::Auto, true, 1, 1 },
        { Align::Near, Align::Near, false, 0, 0 },
        { Align::Center, Align::Far, false, 1, 2 },
        { Align::Far, Align::Center, false, 2, 1 },
        { Align::Near, Align::Far, true, 0, 2 },
    };
    // Both modes run through the same table, since caption mode must not change where the text
    // goes.
    for (const bool caption : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "caption " << caption << " h " << int(c.horizontal) << " v "
                                            << int(c.vertical) << " vertical " << c.verticalLayout);
            FlatButton b;
            UseColours(b);
            b.resize(150, 60);
            b.SetCaptionButtonMode(caption);
            b.SetButtonText(QStringLiteral("Pipe"));
            b.SetTextHorizontalAlignment(c.horizontal);
            b.SetTextVerticalAlignment(c.vertical);
            b.SetVertical(c.verticalLayout);
            const QRect ink = Fixture::InkBounds(Fixture::RenderWidget(b), kBack);
            ASSERT_FALSE(ink.isEmpty());
            // Integer division turns the centre into a third: x from 0 to 49 gives 0, 50 to 99
            // gives 1 and 100 to 149 gives 2.
            EXPECT_EQ(ink.center().x() * 3 / 150, c.column);
            EXPECT_EQ(ink.center().y() * 3 / 60, c.row);
            // Drawn in ForeColor, inside the button's inner margin give or take the overhang.
            EXPECT_GT(Fixture::CountColor(Fixture::RenderWidget(b), kFore), 0);
            EXPECT_GE(ink.left(), 1);
            EXPECT_LE(ink.right(), 148);
        }
    }
}

TEST_F(FlatButtonTest, TextWrapsByTheButtonsFlags)
{
    // Taken from the button's own font, so the height limits below follow whatever font the
    // platform supplies.
    const int line = QFontMetrics(FlatButton().font()).height();
    struct Case {
        const char* name;
        QSize size;
        QString text;
        std::function<void(FlatButton&)> setup;
        // The text's ink against the text rectangle (Right/Bottom exclusive).
        std::function<void(const QRect& ink, const QRect& text)> check;
    };
    const Case cases[] = {
        // Unclipped text breaks only at spaces: the full-width run stays one
        // line and runs on past the text rectangle.
        { "full-width run, not clipped", { 60, 60 }, QStringLiteral("配管配管配管 配管"), [](FlatButton&) {},
            [&](const QRect& ink, const QRect& text) { EXPECT_GT(ink.x() + ink.width(), Platform::Right(text) + 2); } },
        // Clipped text may break between full-width characters, and keeps inside.
        { "full-width run, clipped", { 60, 60 }, QStringLiteral("配管配管配管 配管"),
            [](FlatButton& b) { b.SetClipText(true); },
            [&](const QRect& ink, const QRect& text) { EXPECT_LE(ink.x() + ink.width(), Platform::Right(text) + 2); } },
        { "wrapped", { 60, 60 }, QStringLiteral("Auto route all pipes"), [](FlatButton&) {},
            [&](const QRect& ink, const QRect&) { EXPECT_GT(ink.height(), line); } },
        { "single line", { 60, 60 }, QStringLiteral("Auto route all pipes"),
            [](FlatButton& b) { b.SetTextSingleLine(true); },
            [&](const QRect& ink, const QRect&) { EXPECT_LE(ink.height(), line); } },
        // Too tall for its rectangle: the lines run on below it ...
        { "too tall", { 80, line * 3 / 2 + 6 }, QStringLiteral("Auto\nroute\npipes"), [](FlatButton&) {},
            [&](const QRect& ink, const QRect& text) { EXPECT_GT(ink.y() + ink.height(), Platform::Bottom(text)); } },
        // ... except beside a colour icon, where only whole lines show.
        { "too tall beside a colour icon", { 80, line * 3 / 2 + 6 }, QStringLiteral("Auto\nroute\npipes"),
            [](FlatButton& b) {
                // The button is one and a half lines high plus both margins, so one whole line
                // fits. With 12-pixel lines the text rectangle is 18 high, and a second line,
                // needing 24, has to be left out.
                b.SetShowColorIcon(true);
                b.SetIconColor(QColor(1, 254, 3));
            },
            [&](const QRect& ink, const QRect& text) {
                EXPECT_LE(ink.y() + ink.height(), Platform::Bottom(text));
                EXPECT_GE(ink.y(), text.y());
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatButton b;
        UseColours(b);
        b.resize(c.size);
        b.SetButtonText(c.text);
        c.setup(b);
        // Read after the setup has run, because options such as the colour icon move the text
        // rectangle.
        const QRect text = b.GetTextBounds();
        // The text's own pixels: right of the icon slot.
        const QImage image = Fixture::RenderWidget(b);
        // The copy starts counting at 0 from its own left edge, so the result is shifted back by
        // text.x() before it can be compared with the text rectangle.
        const QRect ink = Fixture::InkBounds(image.copy(text.x(), 0, image.width() - text.x(), image.height()), kBack)
                              .translated(text.x(), 0);
        // An empty rectangle would pass the checks that only set an upper limit, so missing text
        // has to fail here.
        ASSERT_FALSE(ink.isEmpty());
        c.check(ink, text);
    }
}

TEST_F(FlatButtonTest, DropDownMarkAreaGetsItsOwnFrameOnlyWhenAskedAndIdle)
{
    struct Case {
        const char* name;
        bool flatStyle;
        bool markFlatStyle;
        bool enabled;
        bool hot;
        bool markFramed; // ink in the mark area beside the mark
        bool faceFramed; // ink at the button's left edge
    };
    const Case cases[] = {
        { "flat, plain mark", true, true, true, false, false, false },
        { "flat, framed mark", true, false, true, false, true, false },
        { "flat, framed mark, disabled", true, false, false, false, true, false },
        { "flat, framed mark, hot", true, false, true, true, true, true },
        { "flat style off", false, false, true, false, true, true },
    };
    // The reference keeps the plain mark style. The hot case below asks for a framed mark, so
    // equal pictures show that the request has no effect while the button is hot.
    const QImage hotPlain = [] {
        FlatButton b;
        UseColours(b);
        b.SetDropDownButton(true);
        Mouse(b).Move({ 5, 5 });
        return Fixture::RenderWidget(b);
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatButton b;
        UseColours(b);
        b.SetDropDownButton(true);
        b.SetFlatStyle(c.flatStyle);
        b.SetDropDownButtonFlatStyle(c.markFlatStyle);
        b.setEnabled(c.enabled);
        if (c.hot)
            Mouse(b).Move({ 5, 5 });
        // With a 16-pixel mark on the 80-pixel button the area starts at 64 and the triangle at
        // 67, so the two columns 64 and 65 can only hold ink from a frame.
        const QRect mark = b.GetBounds().mark;
        const QImage image = Fixture::RenderWidget(b);
        // Columns at the mark area's left edge and at the button's, clear of the triangle.
        EXPECT_EQ(!Fixture::InkBounds(image.copy(mark.x(), 0, 2, b.height()), kBack).isEmpty(), c.markFramed);
        EXPECT_EQ(!Fixture::InkBounds(image.copy(0, 0, 2, b.height()), kBack).isEmpty(), c.faceFramed);
        // A hot button is framed once, as a whole.
        if (c.hot) {
            EXPECT_EQ(image, hotPlain);
        }
    }
}

TEST_F(FlatButtonTest, DisabledImageIsGreyedInItsSlot)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    for (const bool caption : { false, true }) {
        SCOPED_TRACE(caption);
        FlatButton b;
        UseColours(b);
        b.SetCaptionButtonMode(caption);
        b.SetShowImage(true);
        b.setPixmap(red);
        const QRect slot = b.GetBounds().image;
        // The whole image has 16 x 16 = 256 pixels; asking for more than 200 tolerates a few lost
        // at the edges but not a missing or badly clipped image.
        EXPECT_GT(Fixture::CountColor(Fixture::RenderWidget(b), Qt::red), 200);
        b.setEnabled(false);
        const QImage disabled = Fixture::RenderWidget(b);
        EXPECT_EQ(Fixture::CountColor(disabled, Qt::red), 0);
        // The greyed image is still there, in its slot.
        const QRect ink = Fixture::InkBounds(disabled, kBack);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(slot.contains(ink));
        const QColor grey = Fixture::PixelAt(disabled, ink.center().x(), ink.center().y());
        // Pure red would differ by 255 between these channels. A limit of 40 accepts a slightly
        // tinted grey but not a merely paler red.
        EXPECT_LT(std::abs(grey.red() - grey.green()), 40);
    }
}

TEST_F(FlatButtonTest, DisabledTextIsGrey)
{
    FlatButton b;
    UseColours(b);
    b.SetButtonText(QStringLiteral("Duct"));
    b.setEnabled(false);
    const QImage image = Fixture::RenderWidget(b);
    EXPECT_EQ(Fixture::CountColor(image, kFore), 0);
    // Needed beside the check above, which would also pass if the disabled text were not drawn at
    // all.
    EXPECT_GT(Fixture::CountColor(image, Platform::SystemColors::GrayText()), 0);
}

TEST_F(FlatButtonTest, TextOverLengthIsWhatTheButtonMustGrowBy)
{
    for (const bool caption : { false, true }) {
        SCOPED_TRACE(caption);
        FlatButton b;
        b.SetCaptionButtonMode(caption);
        EXPECT_EQ(b.GetTextOverLength(), 0);
        b.SetButtonText(QStringLiteral("OK"));
        EXPECT_EQ(b.GetTextOverLength(), 0);

        b.SetButtonText(QStringLiteral("配管ルートの自動作成と確認"));
        const int over = b.GetTextOverLength();
        EXPECT_GT(over, 0);
        // Growing by exactly the reported amount must be enough. Taking 2 pixels off again must
        // not be, so the answer may be at most one pixel too large.
        b.resize(b.width() + over, b.height());
        EXPECT_EQ(b.GetTextOverLength(), 0);
        b.resize(b.width() - 2, b.height());
        EXPECT_GT(b.GetTextOverLength(), 0);
    }
}

TEST_F(FlatButtonTest, HostileInputNeitherCrashesNorMisreports)
{
    // Ten characters repeated 20000 times make 200000, with line breaks and ampersands throughout.
    const QString huge = QString(QStringLiteral("配管 & duct\n")).repeated(20000);
    struct Case {
        QSize size;
        QString text;
        int imageOffset;
        int markSize;
    };
    // The rows cover an empty button, a single pixel, a lone ampersand, which Qt may read as a
    // mnemonic prefix, and offsets and mark sizes that are negative or far larger than the button.
    const Case cases[] = {
        { { 0, 0 }, huge, 0, 0 },
        { { 1, 1 }, QString(), -50, -1 },
        { { 4, 4 }, QStringLiteral("&"), 5000, 100000 },
        { { 80, 22 }, huge, 0, 0 },
        { { 600, 400 }, QString(QChar(0x3042)).repeated(5000), -7, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        for (const bool caption : { false, true }) {
            FlatButton b;
            b.resize(c.size);
            b.SetCaptionButtonMode(caption);
            b.SetButtonText(c.text);
            b.SetShowImage(true);
            b.SetShowColorIcon(true);
            b.SetIconColor(Qt::red);
            b.SetButtonImageKey(QStringLiteral("Pipe"));
            b.SetImageOffset(c.imageOffset);
            b.SetDropDownButton(true);
            b.SetDdropDownMarkButtonSize(c.markSize);
            // The layout variants are derived from the numbers to keep the table small: the
            // offsets -50 and -7 give the vertical layout, and only the mark size of 100000 puts
            // the image on the right.
            b.SetVertical(c.imageOffset < 0);
            b.SetImageToRight(c.markSize > 10);
            EXPECT_GE(b.GetTextOverLength(), 0);
            // An empty size gives no picture to compare, so that row only goes through the
            // measuring and the click.
            if (!c.size.isEmpty()) {
                EXPECT_EQ(Fixture::RenderWidget(b).size(), c.size);
            }
            // Nothing is checked after the click: getting through it without a crash is the test.
            Mouse(b).Click();
        }
    }
}

} // namespace
