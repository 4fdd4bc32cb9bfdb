/*
 * Starts the gallery either as an interactive window or, with --screenshots, as a batch run that
 * saves each registered page as a PNG and exits. Both ways install the sample host first, because
 * page constructors read its tables, and uninstall it once the pages are gone but while the
 * application object still exists. In screenshot mode the exit code is 0, or 1 as soon as a
 * picture cannot be saved; otherwise it is the event loop's result.
 */
#include "Gallery.h"

#include "OrvaneSampleHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTextStream>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// Index 0 with the title "Flat button" gives 01-flat-button.png: the number is one-based and
// padded to two digits, and each character that is not a letter or number becomes a hyphen.
QString pageFileName(int index, const QString& title)
{
    QString slug;
    for (QChar c : title.toLower())
        slug += c.isLetterOrNumber() ? c : QChar(u'-');
    return QStringLiteral("%1-%2.png").arg(index + 1, 2, 10, QLatin1Char('0')).arg(slug);
}

// The offscreen platform reports every window operation it cannot do
// (raise, size hints); in screenshot mode that is expected, not news.
QtMessageHandler previousHandler = nullptr;

// Messages without the prefix go on to the handler installed before this one, or to stderr if
// there was none.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fputs(qUtf8Printable(message + QLatin1Char('\n')), stderr);
}

// Writes one PNG per page; works without a display.
int writeScreenshots(const QString& dir)
{
    previousHandler = qInstallMessageHandler(quietOffscreen);
    QDir().mkpath(dir);
    QTextStream out(stdout);
    const auto& pages = Orvane::Gallery::Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        QWidget* page = pages[i].factory();
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->show();
        // Grows the hint to at least 640 x 400, then caps it at 2400 x 4000: 1100 x 700 stays as
        // it is, 500 x 5000 becomes 640 x 4000.
        const QSize hint = page->sizeHint().expandedTo(QSize(640, 400)).boundedTo(QSize(2400, 4000));
        page->resize(hint);
        // Handling one batch of events can post more, such as layout requests, so the queue is run
        // several times before the grab.
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
        const QString file = QDir(dir).filePath(pageFileName(static_cast<int>(i), pages[i].title));
        if (!page->grab().save(file)) {
            out << "could not write " << file << Qt::endl;
            delete page;
            return 1;
        }
        out << file << Qt::endl;
        delete page;
    }
    out << pages.size() << " page(s) written to " << QDir(dir).absolutePath() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    // AppConfigLocation depends on the application name, so this must come before the default
    // settings path is built below.
    QApplication::setApplicationName(QStringLiteral("Orvane Forms gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every control of Orvane Forms on a page."));
    parser.addHelpOption();
    QCommandLineOption screenshots(QStringLiteral("screenshots"),
        QStringLiteral("Write one PNG per page into <dir> and exit."), QStringLiteral("dir"));
    QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("Host scale factor (1 = 96 DPI)."),
        QStringLiteral("factor"), QStringLiteral("1"));
    QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Settings file."), QStringLiteral("file"));
    parser.addOptions({ screenshots, scale, settings });
    parser.process(app);

    QString settingsFile = parser.value(settings);
    if (settingsFile.isEmpty())
        settingsFile
            = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/gallery.ini");
    Orvane::SampleHost::Install(settingsFile);
    Orvane::SampleHost::SetScale(parser.value(scale).toDouble());

    if (parser.isSet(screenshots)) {
        const int rc = writeScreenshots(parser.value(screenshots));
        Orvane::SampleHost::Uninstall(); // release host images while the application exists
        return rc;
    }

    std::unique_ptr<QWidget> window(Orvane::Gallery::CreateMainWindow());
    Orvane::SampleHost::SetMainWindow(window.get());
    window->show();
    const int rc = app.exec();
    // The host lets go of the window before it is destroyed, and the window goes before Uninstall
    // because its pages' draw handlers refer to host tables.
    Orvane::SampleHost::SetMainWindow(nullptr);
    window.reset();
    Orvane::SampleHost::Uninstall();
    return rc;
}
