// The Designer plugin loaded as Designer loads it: every catalogued control
// listed, described and created.
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/design/ControlCatalog.h"
#include "Forms/Controls/panels/PaginationButtonsBar.h"
#include "Forms/Controls/panels/SplitContainer.h"

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QSet>
#include <QUiLoader>
#include <QWidget>

#include <memory>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;

namespace {

// Finds the built plugin in ORVANE_PLUGIN_DIR. The wildcards on both sides let the name match
// whatever prefix and extension the platform gives its libraries. The result is an empty string
// when the directory is missing or holds no match, which the caller checks before loading.
QString pluginFile()
{
    const QDir dir(QStringLiteral(ORVANE_PLUGIN_DIR));
    const QStringList found = dir.entryList({ QStringLiteral("*OrvaneFormsDesigner*") }, QDir::Files);
    return found.isEmpty() ? QString() : dir.filePath(found.first());
}

} // namespace

TEST_F(OrvaneTest, DesignerPluginListsAndCreatesEveryControl)
{
    const QString file = pluginFile();
    ASSERT_FALSE(file.isEmpty()) << "no plugin in " ORVANE_PLUGIN_DIR;
    QPluginLoader loader(file);
    // instance() loads the library on first use and returns null when that fails; the reason is
    // then in errorString().
    QObject* instance = loader.instance();
    ASSERT_TRUE(instance) << loader.errorString().toStdString();
    EXPECT_EQ(loader.metaData().value("IID").toString(),
        QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    // The cast gives null unless the plugin's object declares this interface to the meta-object
    // system, so inheriting from it alone would not pass.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(instance);
    ASSERT_TRUE(collection);

    QSet<QString> listed;
    // Serves as the parent for every control created in the loop, and outlives them all.
    QWidget form;
    for (QDesignerCustomWidgetInterface* entry : collection->customWidgets()) {
        SCOPED_TRACE(entry->name().toStdString());
        listed.insert(entry->name());
        const ControlInfo* info = ControlCatalog::Find(entry->name());
        // This has to stop the test, because the checks below read the header, container flag and
        // default size through info.
        ASSERT_TRUE(info);
        EXPECT_EQ(entry->group(), QStringLiteral("Orvane Forms"));
        EXPECT_FALSE(entry->icon().isNull());
        EXPECT_FALSE(entry->toolTip().isEmpty());
        EXPECT_EQ(entry->includeFile(), info->header);
        EXPECT_EQ(entry->isContainer(), info->container);
        const QString xml = entry->domXml();
        EXPECT_TRUE(xml.contains(QStringLiteral("class=\"%1\"").arg(entry->name())));
        // The split container's pages come with it, and uic hands them back.
        const bool split = entry->name().endsWith(QStringLiteral("::SplitContainer"));
        // Only plain QWidget elements are counted, so a control's own element does not add to the
        // number: two pages for the split container, none for the others.
        EXPECT_EQ(xml.count(QStringLiteral("<widget class=\"QWidget\"")), split ? 2 : 0);
        EXPECT_EQ(xml.contains(QStringLiteral("<addpagemethod>AddPage</addpagemethod>")), split);
        EXPECT_TRUE(xml.contains(QStringLiteral("<width>%1</width>").arg(info->defaultSize.width())));
        QWidget* widget = entry->createWidget(&form);
        ASSERT_TRUE(widget);
        // The name comes from the meta-object, so a control class without Q_OBJECT would report
        // its base class here and fail.
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), entry->name());
        widget->resize(info->defaultSize);
        widget->show(); // shown and painted once, as on a form
        Orvane::Test::RenderWidget(*widget);
        delete widget;
    }
    QSet<QString> catalogued;
    for (const ControlInfo& info : ControlCatalog::Controls())
        catalogued.insert(info.ClassName());
    // The loop only catches entries the catalogue does not know. Comparing the two sets also
    // catches a catalogued control that the plugin leaves out.
    EXPECT_EQ(listed, catalogued);
}

// The same form a host compiles with uic, loaded at run time through the
// plugin: the controls, their properties and the split container's pages.
TEST_F(OrvaneTest, FormLoaderBuildsTheControlsOfADesignerFormThroughThePlugin)
{
    QUiLoader loader;
    // Without the default search paths, the loader can take custom widgets only from the plugin
    // directory added next.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(ORVANE_PLUGIN_DIR));
    EXPECT_TRUE(loader.availableWidgets().contains(QStringLiteral("Orvane::Forms::Controls::FlatButton")));
    QFile file(QStringLiteral(ORVANE_FORM_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // load() returns null when the form cannot be built. Otherwise the widget has no parent and
    // belongs to the caller, so the unique_ptr deletes it on every way out.
    std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_TRUE(form) << loader.errorString().toStdString();
    auto* pipe = form->findChild<FlatButton*>(QStringLiteral("pipeButton"));
    auto* pages = form->findChild<PaginationButtonsBar*>(QStringLiteral("pages"));
    auto* split = form->findChild<SplitContainer*>(QStringLiteral("split"));
    // findChild() matches both class and object name, so a pointer is also null when the loader
    // built a widget of some other class under that name.
    ASSERT_TRUE(pipe && pages && split);
    EXPECT_EQ(pipe->ButtonText(), QStringLiteral("Pipe"));
    EXPECT_TRUE(pipe->CheckOnClick());
    EXPECT_EQ(pages->ButtonCount(), 4);
    ASSERT_TRUE(split->Page(0) && split->Page(1));
    EXPECT_EQ(split->Page(0)->objectName(), QStringLiteral("splitPage1"));
    EXPECT_EQ(split->Page(1)->objectName(), QStringLiteral("splitPage2"));
    // The search starts at the second page, so the label is found only if the loader put it inside
    // that page and not on the first one or on the form.
    EXPECT_TRUE(split->Page(1)->findChild<QWidget*>(QStringLiteral("rightLabel")));
    form->show();
    Orvane::Test::RenderWidget(*form);
}
