// Uses the scale, the settings and the tables of the sample host, and shows a
// form compiled from a Designer .ui file, through the installed headers only;
// loads the installed Designer plugin when there is one. Exits 0 when all
// answer; otherwise prints what did not.
#include <OrvaneForms.h>
#include <OrvaneSampleHost.h>

#include "ui_ToolWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdio>

#ifdef ORVANE_DESIGNER_PLUGIN
#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#endif

namespace {

// Raised by check() and read by main for the exit code, so one failed check does not stop the
// later ones.
int failures = 0;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what);
        ++failures;
    }
}

void hostAnswers()
{
    // The scale has to be set before ToDevice is called: 80 units become the 160 pixels checked
    // below.
    Orvane::SampleHost::SetScale(2.0);
    QWidget widget;
    widget.resize(Orvane::Application::DpiHelper::ToDevice(QSize(80, 22)));
    auto& settings = Orvane::Application::Parameters();
    settings.SetInt32("Consumer.Width", widget.width());
    check(settings.GetInt32("Consumer.Width", 0) == 160, "settings round trip at scale 2");
    check(Orvane::SampleHost::Colors().Count() > 0, "colour table");
    check(Orvane::SampleHost::Widths().IsEnableIndex(1), "width table");
    // Undoes scale 2 before formShows runs, which compares the form with a fixed 640 by 400.
    Orvane::SampleHost::SetScale(1.0);
}

void formShows()
{
    QWidget window;
    Ui::ToolWindow ui;
    // The created controls become children of window, which destroys them; ui only holds pointers
    // to them.
    ui.setupUi(&window);
    check(ui.pipeButton->ButtonText() == QStringLiteral("Pipe") && ui.pipeButton->CheckOnClick(), "flat button");
    check(ui.copyButton->Command() == QStringLiteral("Copy"), "command button");
    check(ui.routeButton->ButtonText() == QStringLiteral("Route"), "split button");
    check(ui.height->Title() == QStringLiteral("Height") && ui.height->Value() == QStringLiteral("2400"), "value box");
    check(ui.colour->Title() == QStringLiteral("Colour"), "colour picker");
    check(ui.pages->ButtonCount() == 4, "pagination bar");
    check(ui.top->parentWidget() == ui.reference && ui.bottom->parentWidget() == ui.reference, "group box children");
    // Checks the whole chain: leftLabel sits in splitPage1, and that page sits in the container's
    // Panel1.
    check(ui.split->Page(0) == ui.splitPage1 && ui.split->Page(1) == ui.splitPage2
            && ui.leftLabel->parentWidget() == ui.splitPage1 && ui.splitPage1->parentWidget() == ui.split->Panel1(),
        "split container pages");
    window.show();
    // Handles the events that show() has queued, so layout is settled before the grab.
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    check(image.size() == QSize(640, 400), "form painted");
    // The flat button paints its face, not a blank.
    const QImage button = ui.pipeButton->grab().toImage();
    bool drawn = false;
    // Walks the middle row until a pixel differs from the top left corner; a button of one flat
    // colour leaves drawn false.
    for (int x = 0; x < button.width() && !drawn; ++x)
        drawn = button.pixel(x, button.height() / 2) != button.pixel(0, 0);
    check(drawn, "flat button painted its text");
}

void pluginLoads()
{
#ifdef ORVANE_DESIGNER_PLUGIN
    QPluginLoader loader(QStringLiteral(ORVANE_DESIGNER_PLUGIN));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    // The cast gives null when the plugin did not load and also when its root object lacks the
    // interface. check() only counts the failure, so the pointer is tested again before use.
    check(collection, qPrintable(QStringLiteral("installed plugin: ") + loader.errorString()));
    if (collection)
        check(collection->customWidgets().size() > 12, "installed plugin lists the controls");
#endif
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The ini file may survive from an earlier run; this does no harm, as hostAnswers writes its
    // key before reading it.
    Orvane::SampleHost::Install(QDir::tempPath() + "/orvane-consumer.ini");
    hostAnswers();
    formShows();
    pluginLoads();
    return failures == 0 ? 0 : 1;
}
