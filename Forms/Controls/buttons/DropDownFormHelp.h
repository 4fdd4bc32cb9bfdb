#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QString>
#include <QUrl>

class QFrame;
class QTextBrowser;

namespace Orvane::Forms::Controls {

// The pop-up of a help icon: one HTML page of the host's help folder in
// Qt's own HTML view, the form at least as large as the host wants that page
// (never smaller than its designed size), the text zoomed by the screen
// density. Escape closes it; it reports nothing.
//
// Links: web and mail addresses (http, https, mailto) go to the desktop
// shell; another page of the help folder is shown in the pop-up itself;
// anything else (other schemes, files outside the help folder, programs) is
// refused with the host's error box. The target is always the link's own
// address. Pictures and style sheets are read from the help folder only.
//
// The browser part takes no input (clicks, scrolling) unless EnabledBrowser.
class DropDownFormHelp : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormHelp(QWidget* owner = nullptr);
    ~DropDownFormHelp() override;

    // Shows the page `pageName` + ".html" of the help folder and grows the
    // form to the page's size from the host's table.
    void SetPageName(const QString& pageName);
    bool EnabledBrowser() const;
    void SetEnabledBrowser(bool value);

    // The page file shown (empty before a page is set).
    QString PageFile() const { return pageFile; }
    // Whether that page could be read.
    bool PageLoaded() const { return pageLoaded; }
    // The zoom applied to the page, in per cent of its 96-DPI size.
    int Zoom() const { return zoom; }
    QTextBrowser* Browser() const { return browser; }

    // The zoom for a screen density: device DPI x 100 / logical DPI.
    static int ZoomFor(int deviceDpi, int logicalDpi);
    // Whether a local file lies inside the host's help folder.
    static bool IsInsideHelpFolder(const QString& path);

    // What a click on a link does, by its address (relative addresses
    // resolved against `page`).
    enum class LinkAction { ScrollTo, ShowPage, OpenInShell, Refuse };
    static LinkAction ActionFor(const QUrl& link, const QUrl& page, QUrl* target = nullptr);

    // Follows a link as a click on it does.
    void OpenLink(const QUrl& link);

private:
    void LoadPage(const QString& file);
    void ApplyZoom();

    QFrame* panel1;
    QTextBrowser* browser;
    QString pageFile;
    bool pageLoaded = false;
    int zoom = 100;
};

} // namespace Orvane::Forms::Controls
