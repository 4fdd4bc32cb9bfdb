/*
 * Checks the help icon and the pop-up form it opens, from a mouse press through loading a page to
 * following the links in it. A page name set on the icon or form is resolved to an .html file in
 * the help folder, and the same folder decides which relative links and resources the form
 * accepts. A link ends at the shell, which a fixture override can replace with a recorder, in the
 * pop-up itself, or as an entry in the host's error log. The shell override, the help folder
 * variable and the debug switch are process-wide, so TearDown resets them.
 */
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/DropDownFormHelp.h"
#include "Forms/Controls/buttons/HelpIcon.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
namespace Fixture = Orvane::Test;
using Action = DropDownFormHelp::LinkAction;

const QString kWrapPage = QStringLiteral("TextFormatSettingDetailDlg.WordwrapWH"); // 300 x 200

class HelpIconTest : public OrvaneTest {
protected:
    // Undoes the process-wide settings whichever test ran, so a test may change them without
    // cleaning up after itself, even when a fatal assertion ends it early.
    void TearDown() override
    {
        // The recorder captures this fixture by pointer, and the next test gets a new fixture;
        // left installed, it would write into a destroyed list.
        Platform::Shell::SetOverride({});
        qunsetenv("ORVANE_HELPS");
        SampleHost::SetDebugSwitch(HelpIcon::DebugSwitchName, false);
        OrvaneTest::TearDown();
    }

    // Addresses handed to the shell, instead of opening them.
    void RecordShell(bool succeed = true)
    {
        // The address is stored before success is decided, so a failing shell still leaves a
        // record in opened. The error text is written on failure, and then only if the caller
        // passed somewhere to put it.
        Platform::Shell::SetOverride([this, succeed](const QUrl& url, QString* error) {
            opened << url;
            if (!succeed && error)
                *error = QStringLiteral("No handler");
            return succeed;
        });
    }

    // Folder and name are joined as they are, so Helps() has to end in a separator for the result
    // to be a page's path.
    QUrl Page(const QString& name) const { return QUrl::fromLocalFile(Application::Directories::Helps() + name); }

    QList<QUrl> opened;
};

TEST_F(HelpIconTest, FormGrowsToThePageSizeAndZoomsByTheScreenDensity)
{
    // The zoom is the first density as a percentage of the second: 100 * 144 / 96 = 150, while 100
    // * 100 / 96 = 104.16 is cut to 104.
    EXPECT_EQ(DropDownFormHelp::ZoomFor(144, 96), 150);
    EXPECT_EQ(DropDownFormHelp::ZoomFor(192, 96), 200);
    EXPECT_EQ(DropDownFormHelp::ZoomFor(120, 96), 125);
    EXPECT_EQ(DropDownFormHelp::ZoomFor(100, 96), 104) << "whole per cent, rounded down";

    struct Case {
        double scale;
        QString page;
        QSize atLeast;
        int zoom;
    };
    // The design size is 148 x 68 scaled, plus 2 unscaled pixels each way. That gives 150 x 70 at
    // scale 1 and 298 x 138 at scale 2, not 300 x 140.
    const Case cases[] = {
        { 1.0, kWrapPage, { 300, 200 }, 100 },
        { 1.5, kWrapPage, { 450, 300 }, 150 },
        // A page the host gives no size (smaller than the design): the design size.
        { 1.0, QStringLiteral("NoSuchPage"), { 150, 70 }, 100 },
        { 2.0, QStringLiteral("NoSuchPage"), { 298, 138 }, 200 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        SCOPED_TRACE(c.page.toStdString());
        // Set before the form is built, because its size is read straight after construction and
        // must already be in device pixels.
        SampleHost::SetScale(c.scale);
        DropDownFormHelp form;
        const QSize designed = form.size();
        EXPECT_EQ(designed, Application::DpiHelper::ToDevice(QSize(148, 68)) + QSize(2, 2));
        form.SetPageName(c.page);
        EXPECT_GE(form.width(), c.atLeast.width());
        EXPECT_GE(form.height(), c.atLeast.height());
        // expandedTo takes the larger value for width and height separately. At scale 1.5 the
        // design is 224 x 104 and the 300 x 200 page becomes 450 x 300, so the page wins; a page
        // smaller than the design leaves the design size.
        EXPECT_EQ(
            form.size(), designed.expandedTo(Application::DpiHelper::ToDevice(Application::HelpIcon::Size(c.page))));
        EXPECT_EQ(form.Zoom(), c.zoom);
        // The page's text grows from the application font by the zoom.
        const QFont base = QApplication::font();
        EXPECT_NEAR(form.Browser()->document()->defaultFont().pointSizeF(), base.pointSizeF() * c.zoom / 100.0, 0.01);
    }
}

TEST_F(HelpIconTest, PressOpensAFreshPopUpUnderTheIconEveryTime)
{
    QWidget window;
    window.setGeometry(200, 200, 300, 200);
    auto* icon = new HelpIcon(&window);
    icon->move(40, 30);
    window.show();
    EXPECT_EQ(icon->size(), QSize(16, 16));
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->cursor().shape(), Qt::WhatsThisCursor);

    // No page: nothing opens.
    Fixture::SendMouse(icon, QEvent::MouseButtonPress, QPoint(8, 8), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(icon->OpenedHelp(), nullptr);

    icon->SetPageName(kWrapPage);
    icon->SetEnabledBrowser(true);
    Fixture::SendMouse(icon, QEvent::MouseButtonPress, QPoint(8, 8), Qt::RightButton, Qt::RightButton);
    // Held weakly because closing may delete the form; the check after the closing press accepts a
    // null pointer as well as a closed form.
    QPointer<DropDownFormHelp> first = icon->OpenedHelp();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->PageLoaded());
    EXPECT_TRUE(first->PageFile().endsWith(kWrapPage + QStringLiteral(".html")));
    EXPECT_TRUE(first->EnabledBrowser());
    EXPECT_TRUE(Application::FormManager::IsRegistered(first));
    // The point (0, height) is one row below the icon's last row, so the pop-up touches the icon
    // without covering it.
    const QPoint under = icon->mapToGlobal(QPoint(0, icon->height()));
    EXPECT_EQ(first->geometry().topLeft(), under);
    EXPECT_TRUE(first->Browser()->toPlainText().contains(QStringLiteral("Wrap within the frame")));

    // A press on the icon while its pop-up is open closes it; the next press
    // opens a fresh one.
    first->setProperty("first", true);
    Fixture::SendMouse(icon, QEvent::MouseButtonPress, QPoint(8, 8), Qt::LeftButton, Qt::LeftButton);
    Fixture::SendMouse(icon, QEvent::MouseButtonRelease, QPoint(8, 8), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(first.isNull() || first->IsClosed());
    Fixture::SendMouse(icon, QEvent::MouseButtonPress, QPoint(8, 8), Qt::LeftButton, Qt::LeftButton);
    ASSERT_NE(icon->OpenedHelp(), nullptr);
    // The marker property was put on the first form alone. Comparing addresses would not do, since
    // a new form could be given the memory of a deleted one.
    EXPECT_FALSE(icon->OpenedHelp()->property("first").toBool()) << "a fresh pop-up";
    EXPECT_FALSE(icon->OpenedHelp()->IsClosed());

    // Escape closes it and it unregisters.
    QPointer<DropDownFormHelp> second = icon->OpenedHelp();
    QTest::keyClick(second, Qt::Key_Escape);
    // The form is dereferenced after Escape, so closing has to leave the object alive for the
    // moment, marked as closed and already dropped by the form manager.
    EXPECT_TRUE(second->IsClosed());
    EXPECT_FALSE(Application::FormManager::IsRegistered(second));
}

TEST_F(HelpIconTest, BrowserTakesInputOnlyWhenEnabled)
{
    DropDownFormHelp form;
    EXPECT_FALSE(form.EnabledBrowser());
    // The panel is found by its object name, so renaming it breaks this test.
    auto* panel = form.findChild<QFrame*>(QStringLiteral("panel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_FALSE(form.Browser()->isEnabled());
    EXPECT_EQ(form.Browser()->objectName(), QStringLiteral("webBrowser1"));
    EXPECT_EQ(form.Browser()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(form.Browser()->acceptDrops());
    EXPECT_EQ(form.Browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    form.SetEnabledBrowser(true);
    EXPECT_TRUE(form.Browser()->isEnabled());
}

TEST_F(HelpIconTest, DebugSwitchShowsThePageFileAsTooltip)
{
    HelpIcon icon;
    icon.SetPageName(kWrapPage);
    icon.show();
    EXPECT_TRUE(icon.toolTip().isEmpty());
    SampleHost::SetDebugSwitch(HelpIcon::DebugSwitchName, true);
    // Flipping the switch need not change the tooltip by itself; the resize and the event pass
    // give the icon the occasion to notice it.
    icon.resize(20, 20);
    Fixture::ProcessEvents();
    EXPECT_EQ(icon.toolTip(), kWrapPage + QStringLiteral(".html"));
}

TEST_F(HelpIconTest, LinksOpenOnlyWebMailAndHelpPages)
{
    // Relative links are judged against the page they appear on, so the base is a page inside the
    // help folder.
    const QUrl page = Page(kWrapPage + QStringLiteral(".html"));
    struct Case {
        const char* link;
        Action action;
    };
    // A relative link has to name an existing page inside the help folder: NoSuchPage.html lies
    // inside but is missing, and ../sample/SampleHost.cpp climbs out. A bare fragment scrolls the
    // current page, while Piping.Slope.html#top names another page and loads it. QUrl reads the
    // drive letter of C:/Windows/System32/cmd.exe as a scheme, so that link is refused like the
    // other unlisted schemes.
    const Case cases[] = {
        { "https://www.example.com/drainage", Action::OpenInShell },
        { "http://example.com", Action::OpenInShell },
        { "mailto:support@example.com", Action::OpenInShell },
        { "Piping.Slope.html", Action::ShowPage },
        { "Piping.Slope.html#top", Action::ShowPage },
        { "#top", Action::ScrollTo },
        { "file:///bin/sh", Action::Refuse },
        { "../../../../../../../bin/sh", Action::Refuse },
        { "../sample/SampleHost.cpp", Action::Refuse },
        { "NoSuchPage.html", Action::Refuse },
        { "javascript:alert(1)", Action::Refuse },
        { "ftp://example.com/file", Action::Refuse },
        { "smb://server/share/tool.exe", Action::Refuse },
        { "C:/Windows/System32/cmd.exe", Action::Refuse },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(DropDownFormHelp::ActionFor(QUrl(QString::fromLatin1(c.link)), page), c.action);
    }
}

TEST_F(HelpIconTest, LinkTargetComesFromTheLinkAndRefusalsShowTheErrorBox)
{
    // Installed before the first link so that no browser or mail program starts on the machine
    // running the tests.
    RecordShell();
    DropDownFormHelp form;
    form.SetPageName(QStringLiteral("Piping.Slope"));
    ASSERT_TRUE(form.PageLoaded());

    // Whatever the page shows as status text, the address opened is the link's.
    form.OpenLink(QUrl(QStringLiteral("https://www.example.com/drainage")));
    EXPECT_EQ(opened, (QList<QUrl> { QUrl(QStringLiteral("https://www.example.com/drainage")) }));
    EXPECT_TRUE(SampleHost::ErrorLog().isEmpty());

    form.OpenLink(QUrl(QStringLiteral("file:///bin/sh")));
    EXPECT_EQ(opened.size(), 1) << "a program is never handed to the shell";
    ASSERT_EQ(SampleHost::ErrorLog().size(), 1);
    // An entry reads caption, colon, message, and the caption is the link itself. The size is
    // asserted first because first() needs a non-empty list.
    EXPECT_TRUE(SampleHost::ErrorLog().first().startsWith(QStringLiteral("file:///bin/sh: ")));

    // Another help page shows in the pop-up itself.
    form.OpenLink(QUrl(QStringLiteral("TextFormatSettingDetailDlg.WordwrapWH.html")));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(form.PageFile().endsWith(QStringLiteral("TextFormatSettingDetailDlg.WordwrapWH.html")));
    EXPECT_TRUE(form.Browser()->toPlainText().contains(QStringLiteral("Wrap within the frame")));

    // A shell that fails: its message, the link as caption.
    SampleHost::ClearErrorLog();
    // Replaces the succeeding recorder. The opened list keeps its earlier entry, so from here the
    // error log is what gets checked.
    RecordShell(false);
    form.OpenLink(QUrl(QStringLiteral("mailto:support@example.com")));
    EXPECT_EQ(SampleHost::ErrorLog(), QStringList { QStringLiteral("mailto:support@example.com: No handler") });
}

TEST_F(HelpIconTest, PagesReadNothingOutsideTheHelpFolder)
{
    DropDownFormHelp form;
    form.SetPageName(kWrapPage);
    QTextBrowser* browser = form.Browser();
    EXPECT_TRUE(
        browser->loadResource(QTextDocument::HtmlResource, Page(QStringLiteral("Piping.Slope.html"))).isValid());
    // Reading /dev/zero reaches no end, so a browser that tried would hang or exhaust memory
    // instead of failing neatly.
    EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(QStringLiteral("/dev/zero")))
                     .isValid());
    // A relative address is resolved against the loaded page, so the leading ../ steps would leave
    // the help folder.
    EXPECT_FALSE(
        browser->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("../../../CMakeLists.txt")))
            .isValid());
    EXPECT_FALSE(DropDownFormHelp::IsInsideHelpFolder(Application::Directories::Helps()))
        << "the folder itself is no page";
}

TEST_F(HelpIconTest, MissingPageOrFolderShowsANoticeAndNoCrash)
{
    {
        DropDownFormHelp form;
        form.SetPageName(QStringLiteral("NoSuchPage"));
        EXPECT_FALSE(form.PageLoaded());
        EXPECT_TRUE(form.Browser()->toPlainText().contains(QStringLiteral("NoSuchPage.html")));
    }
    // The notice in the pop-up is matched by a line in the debug log; last() needs at least one
    // entry there.
    EXPECT_TRUE(SampleHost::DebugLog().last().contains(QStringLiteral("NoSuchPage.html")));

    // kWrapPage loads from the normal folder, so here the absent folder is the cause of the
    // failure and not the page name.
    qputenv("ORVANE_HELPS", QByteArray("/nonexistent/orvane-help"));
    RecordShell();
    HelpIcon icon;
    icon.SetPageName(kWrapPage);
    DropDownFormHelp* form = icon.OpenHelp();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->PageLoaded());
    // Without the folder even the name of a normally present page is refused: one error entry, and
    // the shell is not asked.
    form->OpenLink(QUrl(QStringLiteral("Piping.Slope.html")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(SampleHost::ErrorLog().size(), 1);
}

} // namespace
