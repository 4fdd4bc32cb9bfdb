/*
 * Checks the application layer through an installed sample host, then the text and number helpers
 * of StringConvert and Math::Calc. The TEST_F cases run on the OrvaneTest fixture and reach the
 * host through Application's static accessors, while the plain TEST cases call static functions
 * and need no host. Settings and scale belong to the host and not to a local object, so the order
 * of setting, restarting and reading matters within a test. The calculator tests are tables of
 * text, error flag and value that ExpectCalculations runs row by row.
 */
#include "support/OrvaneTest.h"

#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QFile>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <vector>

using namespace Orvane;
using Orvane::Test::OrvaneTest;
using Math::StringConvert;

TEST_F(OrvaneTest, SettingsReturnDefaultsForAbsentKeysAndPersistAcrossRuns)
{
    auto& params = Application::Parameters();
    EXPECT_EQ(params.GetInt32("Missing", 7), 7);
    EXPECT_EQ(params.GetString("Missing", "x"), "x");
    EXPECT_TRUE(params.GetBoolean("Missing", true));

    params.SetInt32("Panel.Width", -12);
    params.SetUInt32("Palette.Custom0", 0xFF8800u);
    params.SetBoolean("Dialog.Check", true);
    params.SetString("Recent", QStringLiteral("赤 / red"));
    params.SetDots("Drop.Width", 300);
    // The restart makes the values come back from storage and not from memory. Parameters() is
    // asked again below, so the test does not rely on the earlier reference outliving the old
    // host.
    RestartHost();

    auto& again = Application::Parameters();
    // The fallbacks passed here differ from the stored values, so a lost key cannot pass as a
    // successful read.
    EXPECT_EQ(again.GetInt32("Panel.Width", 0), -12);
    EXPECT_EQ(again.GetUInt32("Palette.Custom0", 0), 0xFF8800u);
    EXPECT_TRUE(again.GetBoolean("Dialog.Check", false));
    EXPECT_EQ(again.GetString("Recent", ""), QStringLiteral("赤 / red"));
    EXPECT_EQ(again.GetDots("Drop.Width", 0, true), 300);
}

TEST_F(OrvaneTest, SettingsOfTheWrongTypeGiveTheDefault)
{
    auto& params = Application::Parameters();
    params.SetString("Key", "not a number");
    EXPECT_EQ(params.GetInt32("Key", 5), 5);
    EXPECT_EQ(params.GetUInt32("Key", 6u), 6u);
    EXPECT_FALSE(params.GetBoolean("Key", false));
    // A stored -1 must not wrap round to 4294967295 when read as unsigned; it counts as unreadable
    // and gives the fallback 9.
    params.SetInt32("Neg", -1);
    EXPECT_EQ(params.GetUInt32("Neg", 9u), 9u);
}

TEST_F(OrvaneTest, DotsAreStoredInLogicalPixels)
{
    // The scale has to differ between writing and reading. Writing at 2.0 stores 400 / 2.0 = 200,
    // which reads as 200 at scale 1.0; had device pixels been stored, 400 would come back.
    SampleHost::SetScale(2.0);
    Application::Parameters().SetDots("W", 400); // 400 device px at 192 DPI
    SampleHost::SetScale(1.0);
    EXPECT_EQ(Application::Parameters().GetDots("W", 0, true), 200);
}

TEST_F(OrvaneTest, RemoveStartsWithRemovesOnlyThePrefix)
{
    auto& params = Application::Parameters();
    params.SetString("History.0", "a");
    params.SetString("History.1", "b");
    // This key shares its first six letters with the prefix and differs at the seventh, so it has
    // to survive.
    params.SetString("Historic", "keep");
    params.RemoveStartsWith("History.");
    EXPECT_FALSE(params.Contains("History.0"));
    EXPECT_FALSE(params.Contains("History.1"));
    EXPECT_TRUE(params.Contains("Historic"));
}

TEST_F(OrvaneTest, CorruptSettingsFileGivesDefaultsAndIsNotOverwritten)
{
    // The host goes first because uninstalling writes pending settings, which could otherwise land
    // on top of the bytes placed here.
    SampleHost::Uninstall();
    // The length is spelled out because the data begins with a zero byte, where a measured C
    // string would end. Ten bytes are the nine written here plus the literal's terminating zero.
    QByteArray garbage("\x00\xff\xfe[[[=\x01\x02", 10);
    {
        // The block closes the file, which puts the bytes on disk before Install reads them.
        QFile f(SettingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    SampleHost::Install(SettingsFile());
    EXPECT_EQ(Application::Parameters().GetInt32("Any", 3), 3);
    // Settings remain usable in memory after a damaged load: the fallback 3 gives way to the
    // stored 4.
    Application::Parameters().SetInt32("Any", 4);
    EXPECT_EQ(Application::Parameters().GetInt32("Any", 3), 4);
    // Uninstalling writes the new value back, so the comparison below also covers the moment when
    // fresh settings go to the original path.
    SampleHost::Uninstall();
    // The damaged content is kept aside, byte for byte.
    QFile aside(SettingsFile() + ".corrupt");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage);
    SampleHost::Install(SettingsFile());
}

TEST_F(OrvaneTest, ScaleConvertsLogicalPixels)
{
    using Application::DpiHelper;
    EXPECT_EQ(DpiHelper::ToDevice(20), 20);
    SampleHost::SetScale(2.0);
    EXPECT_EQ(DpiHelper::ToDevice(20), 40);
    // Position and size are both scaled, so a rectangle keeps its place relative to others.
    EXPECT_EQ(DpiHelper::ToDevice(QRect(1, 2, 3, 4)), QRect(2, 4, 6, 8));
    // 192 is the base of 96 DPI times the scale of 2.0.
    EXPECT_EQ(DpiHelper::DeviceDpi(), 192);
    SampleHost::SetScale(1.5);
    EXPECT_EQ(DpiHelper::ToDevice(3), 5); // 4.5 rounds away from zero
    SampleHost::SetScale(0.0); // ignored
    // The last valid scale stays in force after the zero, which would have shrunk every size to
    // nothing.
    EXPECT_EQ(DpiHelper::Scale(), 1.5);
}

TEST_F(OrvaneTest, ImageStoresHandOutTheSameObjectAndNothingForUnknownKeys)
{
    // Equal pointers show that a second lookup returns the stored object and not a new pixmap, so
    // a caller must not delete what it gets.
    const QPixmap* a = Application::SmallImages().Item("Folder");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, Application::SmallImages().Item("Folder"));
    // Sizes are compared in device-independent units, which leaves the pixmap's pixel ratio out of
    // the result.
    EXPECT_EQ(a->deviceIndependentSize().toSize(), QSize(16, 16));
    EXPECT_EQ(Application::LargeImages().Item("Folder")->deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_EQ(Application::SmallImages().Item("NoSuchKey"), nullptr);
    // The unknown key sits between two known ones on purpose: dropping it would move "File" from
    // index 2 to 1 and break callers that address images by position.
    const auto list = Application::SmallImages().CreateImageList(16, 16, {"Folder", "NoSuchKey", "File"});
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list.Item(1).isNull()); // unknown keys keep their slot
}

TEST_F(OrvaneTest, FormManagerClosesRegisteredFormsOnOutsideClick)
{
    QWidget main;
    main.resize(200, 200);
    main.show();
    // Qt::Tool makes the form a window of its own although it has a parent, and WA_DeleteOnClose
    // ties its destruction to closing.
    auto* form = new QWidget(&main, Qt::Tool | Qt::FramelessWindowHint);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->resize(50, 50);
    form->show();
    // QPointer turns null when the widget is destroyed, so the test can see the deletion without
    // touching freed memory.
    QPointer<QWidget> guard(form);
    Application::FormManager::AddDropDown(form);
    EXPECT_TRUE(Application::FormManager::IsRegistered(form));

    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(5, 5)); // inside: stays
    EXPECT_TRUE(form->isVisible());
    QTest::mouseClick(&main, Qt::LeftButton, {}, QPoint(150, 150));
    Orvane::Test::ProcessEvents();
    // Closing such a widget posts a deferred delete, which processEvents leaves queued when no
    // event loop is running. Sending it explicitly destroys the form before the guard is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(Application::FormManager::IsRegistered(guard));
}

TEST_F(OrvaneTest, FormManagerForgetsDestroyedForms)
{
    auto* form = new QWidget;
    Application::FormManager::AddDropDown(form);
    // The form is deleted without being closed first, so the manager has to learn of it from the
    // destruction itself.
    delete form;
    // From here on the pointer is nothing but an address to look up; reading through it would
    // touch freed memory.
    EXPECT_FALSE(Application::FormManager::IsRegistered(form));
    Application::FormManager::CloseAll(); // must not touch the dead form
}

// One row of a calculator table. The value is not looked at when an error is expected, so those
// rows carry 0.
struct Calculation {
    QString text;
    bool error;
    double value;
};

// Each text evaluates to its value, or sets the error flag.
void ExpectCalculations(const std::vector<Calculation>& cases)
{
    for (const auto& c : cases) {
        // The flag starts as the opposite of what is expected, so a Calculate that forgets to set
        // it fails in both directions.
        bool error = !c.error;
        const double v = StringConvert::Calculate(c.text, error);
        // The text is cut to 40 characters because some rows are thousands of characters long and
        // would flood the output.
        EXPECT_EQ(error, c.error) << c.text.left(40).toStdString() << " gave " << v;
        if (!c.error) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text.toStdString();
        }
    }
}

TEST(Calculate, EvaluatesOrFlagsEveryInput)
{
    // The long rows probe limits: 100000 ones exceed the range of a double, and 5000 nested
    // parentheses must end in an error and not exhaust the stack, although the expression itself
    // is well formed.
    ExpectCalculations({
        { "1+2*3", false, 7 },
        { "(1200 + 350) / 2", false, 775 },
        { "２＋３", false, 5 }, // full-width input
        { "10×3÷4", false, 7.5 },
        { "", true, 0 },
        { "   ", true, 0 },
        { "1+", true, 0 },
        { "abc", true, 0 },
        { "1/0", true, 0 },
        { "10^400", true, 0 }, // overflow
        { "a=5", true, 0 }, // no assignments
        { "1?2:3", true, 0 },
        { QString(100000, u'1'), true, 0 },
        { QString(5000, u'(') + "1" + QString(5000, u')'), true, 0 },
    });
}

// Commas, superscripts and constants: read as the user means them, or an
// error - never a different number.
TEST(Calculate, ThousandsSeparatorsSuperscriptsAndConstants)
{
    // A comma groups digits when exactly three follow it, so "1,5" and "1,0000" fail. Within a
    // call, "max(1,2)" has two arguments, but "max(100,200)" could also mean 100200 and is
    // refused; a space or inner parentheses settle it. Neighbouring superscripts form one
    // exponent: "2²³" is 2 to the 23rd, 8388608, and not 4 cubed, 64.
    ExpectCalculations({
        { "1,000.5", false, 1000.5 },
        { "12,345,678.9", false, 12345678.9 },
        { "-1,234 + 1", false, -1233 },
        { "(1,000)*2", false, 2000 },
        { "１，０００．５", false, 1000.5 }, // full-width
        { "1,5", true, 0 },
        { "1,0000", true, 0 },
        { "1, 000", true, 0 },
        { "1,000,00", true, 0 },
        { "0.5,000", true, 0 },
        { "1e3,000", true, 0 },
        { ",5", true, 0 },
        { "1,", true, 0 },
        { "max(1,2)", false, 2 },
        { "max(100, 200)", false, 200 },
        { "max((1,000), 2)", false, 1000 },
        { "max(100,200)", true, 0 }, // one number or two: refused
        { "2²", false, 4 },
        { "10³", false, 1000 },
        { "10⁻³", false, 0.001 },
        { "(1+2)²", false, 9 },
        { "2²³", false, 8388608 },
        { "²", true, 0 },
        { "2⁻", true, 0 },
        { "H₂", true, 0 }, // subscripts are no digits
        { "2①", true, 0 }, // nor are circled digits
        { "pi", false, M_PI },
        { "2*pi", false, 2 * M_PI },
        { "e", false, M_E },
        { "e^2", false, M_E * M_E },
        { "_pi", false, M_PI },
        { "1e3", false, 1000 }, // still a number, not 1 times e
        { "2e", true, 0 },
    });
    // A number the converter reads is the same number to the calculator.
    for (const QString text : { "1,000.5", "12,345,678.9", "１，２３４", "-7.25" }) {
        // The flag starts true, so a successful calculation has to clear it. The fallback -1
        // equals none of these numbers and cannot pass for a match.
        bool error = true;
        EXPECT_DOUBLE_EQ(StringConvert::Calculate(text, error), StringConvert::ToDouble(text, -1))
            << text.toStdString();
        EXPECT_FALSE(error);
    }
}

TEST(Conversions, ReturnTheFallbackOnGarbage)
{
    EXPECT_EQ(StringConvert::ToInt32(" 42 ", -1), 42);
    EXPECT_EQ(StringConvert::ToInt32("４２", -1), 42);
    EXPECT_EQ(StringConvert::ToInt32("2.5", -1), 2); // halves to even
    EXPECT_EQ(StringConvert::ToInt32("x", -1), -1);
    // Values out of range give the fallback and are not clipped or wrapped: this one exceeds
    // 2147483647, and the -3 below does not become 4294967293.
    EXPECT_EQ(StringConvert::ToInt32("99999999999", -1), -1);
    EXPECT_EQ(StringConvert::ToUInt32("-3", 7u), 7u);
    EXPECT_DOUBLE_EQ(StringConvert::ToDouble("1,234.5", 0), 1234.5);
    // Many number parsers accept "nan"; here it counts as garbage, so no NaN reaches the caller.
    EXPECT_DOUBLE_EQ(StringConvert::ToDouble("nan", -2), -2);
    // Superscript and circled digits are no digits of the number.
    EXPECT_DOUBLE_EQ(StringConvert::ToDouble("2²", -1), -1);
    EXPECT_EQ(StringConvert::ToInt32("10³", -1), -1);
    EXPECT_EQ(StringConvert::ToInt32("①", -1), -1);
    EXPECT_EQ(StringConvert::ToInt32("　１２　", -1), 12); // ideographic spaces
    // 1e300 fits a double but not a float, whose limit is near 3.4e38, so the fallback comes back
    // instead of infinity.
    EXPECT_FLOAT_EQ(StringConvert::ToSingle("1e300", -1.0f), -1.0f);
    // For "TRUE" and "0" the fallback is the opposite of the answer, which proves the text was
    // read; "maybe" just returns its fallback.
    EXPECT_TRUE(StringConvert::ToBoolean("TRUE", false));
    EXPECT_FALSE(StringConvert::ToBoolean("0", true));
    EXPECT_TRUE(StringConvert::ToBoolean("maybe", true));
}

TEST(Rounding, RoundAndRoundDown)
{
    // Halves move away from zero here, unlike ToInt32, where "2.5" gives 2.
    EXPECT_DOUBLE_EQ(Math::Calc::Round(2.5), 3.0);
    EXPECT_DOUBLE_EQ(Math::Calc::Round(-2.5), -3.0);
    // The double nearest to 2.675 lies slightly below it, yet the result has to be the 2.68 that
    // the decimal text suggests.
    EXPECT_DOUBLE_EQ(Math::Calc::Round(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(Math::Calc::RoundDown(2.679, 2), 2.67);
    // Rounding down cuts towards zero, so a negative number becomes -2.67 and not -2.68.
    EXPECT_DOUBLE_EQ(Math::Calc::RoundDown(-2.679, 2), -2.67);
}

TEST(CompareDivideNumber, OrdersNumberByNumber)
{
    // Compared as plain text, "10" would come before "9"; the parts between the dashes count as
    // numbers. Leading zeros make no difference, and a shorter list sorts before its own
    // extension.
    EXPECT_LT(StringConvert::CompareDivideNumber("1-2-9", "1-2-10"), 0);
    EXPECT_GT(StringConvert::CompareDivideNumber("10", "9"), 0);
    EXPECT_EQ(StringConvert::CompareDivideNumber("01-2", "1-2"), 0);
    EXPECT_LT(StringConvert::CompareDivideNumber("1-2", "1-2-1"), 0);
    EXPECT_LT(StringConvert::CompareDivideNumber("A-1", "B-1"), 0);
    // Both numbers are far too long for a 64-bit integer, so the order must come from the digits:
    // 50 of them are less than 51, whatever they are.
    EXPECT_LT(StringConvert::CompareDivideNumber(QString(50, u'9'), QString(51, u'1')), 0); // no overflow
}

TEST(StringFormat, SplitsAndJoinsLinks)
{
    // The five lists run in parallel with one entry per part. Plain text fills just the value and
    // leaves an empty name, and the escaped braces lose their backslashes, so "\{2\}" becomes
    // "{2}".
    QStringList names, entities, properties, types, values;
    StringConvert::DivStringFormat("Size {{Pipe|12|Dia|mm|50A}} x \\{2\\}", names, entities, properties, types, values);
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values, QStringList({"Size ", "50A", " x {2}"}));
    EXPECT_EQ(names, QStringList({"", "Pipe", ""}));
    EXPECT_EQ(properties.at(1), "Dia");
    // The round trip is checked by splitting again and not by comparing texts, which leaves the
    // joiner free in how it writes escapes.
    const QString joined = StringConvert::JoinStringFormat(names, entities, properties, types, values);
    QStringList n2, e2, p2, t2, v2;
    StringConvert::DivStringFormat(joined, n2, e2, p2, t2, v2);
    EXPECT_EQ(v2, values);
    EXPECT_EQ(n2, names);
    // Malformed links stay as text.
    const auto parts = StringConvert::DivStringFormat("{{broken|x}} and {{");
    // The first link has two fields where a full one has five, and the second is never closed.
    // Both remain in a single text part with nothing dropped.
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts.first().Value, "{{broken|x}} and {{");
}

TEST_F(OrvaneTest, SampleTablesAreRealistic)
{
    // Indices run from 1 to Count(), so 0 and 257 are refused while the last valid index equals
    // the count.
    EXPECT_EQ(SampleHost::Colors().Count(), 256);
    EXPECT_TRUE(SampleHost::Colors().IsEnableIndex(1));
    EXPECT_FALSE(SampleHost::Colors().IsEnableIndex(0));
    EXPECT_FALSE(SampleHost::Colors().IsEnableIndex(257));
    EXPECT_EQ(SampleHost::Colors().Item(1).Name, "Red");
    EXPECT_TRUE(SampleHost::Widths().IsEnableIndex(SampleHost::Widths().Count()));
    EXPECT_TRUE(SampleHost::Patterns().Contains(2));
    EXPECT_TRUE(SampleHost::Patterns().Contains(101)); // a custom pattern
    EXPECT_TRUE(SampleHost::Patterns().Item(1).Pattern.isEmpty()); // continuous
    EXPECT_EQ(Application::ValueLists().Item("PipeMaterial").IndexOfValue("SUS"), 2);
    // An unknown list name gives an empty list, so callers can go on without a check.
    EXPECT_EQ(Application::ValueLists().Item("Nope").Count(), 0);
    // Navy is 0x000080, which means that blue sits in the lowest byte of these colour numbers.
    EXPECT_EQ(Application::RGBColorNames().Item(0x000080u), "Navy");
    EXPECT_EQ(Application::RGBColorNames().FindCategoryName(0x000080u), "Blues");
    EXPECT_NE(Application::CommandInfos().Item("File.Open"), nullptr);
}
