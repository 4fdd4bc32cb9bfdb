/*
 * Shows one local HTML page in a browser widget inside a pop-up and decides what a click on its
 * links may do. A page comes in by name or through a followed link; both ways meet in LoadPage,
 * which records the file, shows it or a short notice, and then applies the zoom. Clicks travel
 * from the browser's signal to OpenLink, which lets ActionFor decide and then carries the decision
 * out. The same folder test serves those decisions and the browser's own loading of pages and
 * pictures.
 */
#include "Forms/Controls/buttons/DropDownFormHelp.h"

#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

// The designed client size (logical pixels).
constexpr int kClientWidth = 148;
constexpr int kClientHeight = 68;

// A page or a picture of a help page is read only when it lies in the help
// folder: a page must never make the pop-up read other files (a device, a
// private file).
class HelpBrowser final : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) { }

    QVariant loadResource(int type, const QUrl& name) override
    {
        // An absolute address passes through resolved() unchanged; a relative one is taken from
        // the page now showing. QTextBrowser also fetches the page itself through this method, so
        // setSource is bound by the same test.
        const QUrl url = source().resolved(name);
        if (!url.isLocalFile() || !DropDownFormHelp::IsInsideHelpFolder(url.toLocalFile()))
            return QVariant();
        return QTextBrowser::loadResource(type, url);
    }
};

} // namespace

DropDownFormHelp::DropDownFormHelp(QWidget* owner) : DropDownForm(owner)
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    SetClientSize(DpiHelper::ToDevice(QSize(kClientWidth, kClientHeight)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("panel1"));
    // A disabled parent disables its children, so this one flag keeps mouse and keyboard from the
    // browser until SetEnabledBrowser(true).
    panel1->setEnabled(false);
    layout->addWidget(panel1);
    auto* inner = new QVBoxLayout(panel1);
    inner->setContentsMargins(0, 0, 0, 0);

    browser = new HelpBrowser(panel1);
    browser->setObjectName(QStringLiteral("webBrowser1"));
    browser->setAcceptDrops(false);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->setMinimumSize(20, 20);
    browser->setFrameShape(QFrame::NoFrame);
    // Without this the browser would follow a clicked link by itself; anchorClicked is still
    // emitted, so OpenLink makes the choice.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    // A page that takes no input still reads as a page, not greyed out.
    QPalette pal = browser->palette();
    for (const QPalette::ColorRole role : { QPalette::Text, QPalette::Base, QPalette::WindowText, QPalette::Window })
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    browser->setPalette(pal);
    inner->addWidget(browser);
    setTabOrder(panel1, browser);
    connect(browser, &QTextBrowser::anchorClicked, this, &DropDownFormHelp::OpenLink);
}

DropDownFormHelp::~DropDownFormHelp() = default;

bool DropDownFormHelp::EnabledBrowser() const
{
    return panel1->isEnabled();
}

void DropDownFormHelp::SetEnabledBrowser(bool value)
{
    panel1->setEnabled(value);
}

int DropDownFormHelp::ZoomFor(int deviceDpi, int logicalDpi)
{
    if (deviceDpi <= 0 || logicalDpi <= 0)
        return 100;
    // The division drops the fraction: 144 over 96 gives 150, and 100 over 96 gives 104.
    return static_cast<int>(static_cast<unsigned>(deviceDpi) * 100u / static_cast<unsigned>(logicalDpi));
}

bool DropDownFormHelp::IsInsideHelpFolder(const QString& path)
{
    // canonicalFilePath resolves symbolic links and ".." and is empty for a path that does not
    // exist, so a missing file counts as outside.
    const QString folder = QFileInfo(Application::Directories::Helps()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty())
        return false;
    // The added slash keeps a sibling folder out: "/x/help2/a.html" does not start with
    // "/x/help/". A directory inside the folder fails the isFile test.
    return file.startsWith(folder + QLatin1Char('/')) && QFileInfo(file).isFile();
}

void DropDownFormHelp::SetPageName(const QString& pageName)
{
    const QSize s = DpiHelper::ToDevice(Application::HelpIcon::Size(pageName));
    // Each side only grows: a 300 x 50 page in a 148 x 68 form gives 300 x 68, and a smaller page
    // set later leaves that size.
    resize(std::max(width(), s.width()), std::max(height(), s.height()));
    LoadPage(Application::Directories::Helps() + pageName + QStringLiteral(".html"));
}

void DropDownFormHelp::LoadPage(const QString& file)
{
    // The path is kept even when the file cannot be read, so PageFile then names the page that was
    // asked for.
    pageFile = file;
    pageLoaded = QFileInfo(file).isFile() && QFileInfo(file).isReadable();
    if (pageLoaded) {
        browser->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    } else {
        Application::Message::Debug(QStringLiteral("Help"), QStringLiteral("Help page not found: %1").arg(file));
        browser->setPlainText(QStringLiteral("The help page %1 is not available.").arg(QFileInfo(file).fileName()));
    }
    ApplyZoom();
}

void DropDownFormHelp::ApplyZoom()
{
    zoom = ZoomFor(DpiHelper::DeviceDpi(), DpiHelper::LogicalDpi());
    // The page is drawn at its 96-DPI size times the zoom: the text grows
    // from the application's font, not from the form's already scaled one.
    QFont base = QApplication::font();
    // pixelSize() is -1 for a font set in points, so the font is scaled in its own unit. At 150
    // per cent, 13 pixels become 19 and 9 points become 13.5.
    if (base.pixelSize() > 0)
        base.setPixelSize(std::max(1, base.pixelSize() * zoom / 100));
    else
        base.setPointSizeF(base.pointSizeF() * zoom / 100.0);
    browser->document()->setDefaultFont(base);
}

DropDownFormHelp::LinkAction DropDownFormHelp::ActionFor(const QUrl& link, const QUrl& page, QUrl* target)
{
    const QUrl url = link.isRelative() ? page.resolved(link) : link;
    // Filled before any decision, so the caller can name the address of a refused link too.
    if (target)
        *target = url;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        return url.isValid() ? LinkAction::OpenInShell : LinkAction::Refuse;
    if (!url.isLocalFile())
        return LinkAction::Refuse;
    const QString file = url.toLocalFile();
    // This has to come before the page test below, which would load the same file again. A bare
    // "#part" resolves to the current page plus a fragment and ends here.
    if (page.isLocalFile() && QFileInfo(file) == QFileInfo(page.toLocalFile()) && url.hasFragment())
        return LinkAction::ScrollTo;
    const QString suffix = QFileInfo(file).suffix().toLower();
    if ((suffix == u"html" || suffix == u"htm") && IsInsideHelpFolder(file))
        return LinkAction::ShowPage;
    return LinkAction::Refuse;
}

void DropDownFormHelp::OpenLink(const QUrl& link)
{
    QUrl target;
    switch (ActionFor(link, browser->source(), &target)) {
    case LinkAction::ScrollTo:
        browser->scrollToAnchor(target.fragment());
        return;
    case LinkAction::ShowPage:
        // LoadPage takes a plain path without the fragment, and the anchor exists only once the
        // new page is in place, so the scroll follows as its own step.
        LoadPage(target.toLocalFile());
        if (target.hasFragment())
            browser->scrollToAnchor(target.fragment());
        return;
    case LinkAction::OpenInShell: {
        QString error;
        if (!Platform::Shell::Open(target, &error))
            Application::MessageBox::ShowError(error, target.toString());
        return;
    }
    case LinkAction::Refuse:
        break;
    }
    // The other actions have returned by now, so only a refusal gets here.
    Application::MessageBox::ShowError(
        QStringLiteral("Help links open only web pages, mail addresses and pages of the help folder."),
        target.toDisplayString());
}

} // namespace Orvane::Forms::Controls
