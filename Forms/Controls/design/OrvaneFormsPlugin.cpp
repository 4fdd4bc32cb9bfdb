// The Qt Designer plugin: every control of the catalogue in the widget box
// group "Orvane Forms", its properties grouped by the design-time categories
// the controls declare.
#include "Forms/Controls/design/ControlCatalog.h"
#include "Forms/Controls/panels/SplitContainer.h"
#include "OrvaneSampleHost.h"
#include "host/Providers.h"

#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionFactory>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QDir>
#include <QIcon>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace {

using Orvane::Forms::Controls::ControlCatalog;
using Orvane::Forms::Controls::ControlInfo;
using Orvane::Forms::Controls::SplitContainer;

// A widget box icon: the family's colour and the capitals of the class name.
QIcon familyIcon(const ControlInfo& info)
{
    // The first two capitals stand for the control: "SplitContainer" gives "SC", "FlatButton"
    // gives "FB", and a name with one capital gives a single letter.
    QString letters;
    for (QChar c : info.ShortName())
        if (c.isUpper() && letters.size() < 2)
            letters += c;
    QIcon icon;
    // One pixmap of 22 pixels and one of 44. The pixel ratio set on each lets the code below draw
    // both in the same 22 by 22 coordinates, and the icon has a sharp image for high-DPI screens.
    for (int scale : { 1, 2 }) {
        QPixmap pixmap(22 * scale, 22 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hue comes from the family's name, so controls of one family share a colour without a
        // table to maintain. The remainder is taken before the cast, which keeps the hue between 0
        // and 359, the range fromHsv accepts.
        const QColor colour = QColor::fromHsv(static_cast<int>(qHash(info.family) % 360), 120, 190);
        painter.setPen(colour.darker(150));
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 21, 21), 4, 4);
        QFont font = painter.font();
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, letters);
        // Painting ends before the icon takes its copy, because pixmap data is implicitly shared
        // and should not be shared while a painter is active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Groups a managed widget's properties under the categories its class
// declares and hides the ones it forbids; idempotent.
void applyCategories(QDesignerFormEditorInterface* core, QWidget* widget)
{
    // Only classes listed in the catalogue are regrouped; a plain QWidget used as a page or as the
    // form itself keeps Designer's own groups.
    if (!widget || !ControlCatalog::Find(QString::fromLatin1(widget->metaObject()->className())))
        return;
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), widget);
    if (!sheet)
        return;
    // The sheet numbers its properties in its own way, so the category is looked up by property
    // name and the sheet's index is used only to write back to the sheet.
    for (int i = 0; i < sheet->count(); ++i) {
        const QByteArray name = sheet->propertyName(i).toLatin1();
        const QString category = ControlCatalog::Category(*widget->metaObject(), name.constData());
        if (category.isEmpty())
            continue;
        sheet->setPropertyGroup(i, category);
        if (ControlCatalog::IsForbiddenCategory(category))
            sheet->setVisible(i, false);
    }
}

// Covers a whole form: the main container, then its descendants. findChildren also returns the
// inner widgets that controls build for themselves; isManaged leaves those out, since they are not
// part of the edited form.
void applyCategories(QDesignerFormEditorInterface* core, QDesignerFormWindowInterface* form)
{
    if (!form || !form->mainContainer())
        return;
    applyCategories(core, form->mainContainer());
    for (QWidget* child : form->mainContainer()->findChildren<QWidget*>())
        if (form->isManaged(child))
            applyCategories(core, child);
}

void watchForms(QDesignerFormEditorInterface* core)
{
    QDesignerFormWindowManagerInterface* manager = core->formWindowManager();
    if (!manager)
        return;
    // Each added form gets a connection with the form itself as context, so the connection ends
    // with the form. The outer one lasts as long as the manager.
    QObject::connect(manager, &QDesignerFormWindowManagerInterface::formWindowAdded, manager,
        [core](QDesignerFormWindowInterface* form) {
            QObject::connect(form, &QDesignerFormWindowInterface::widgetManaged, form,
                [core](QWidget* widget) { applyCategories(core, widget); });
        });
    // Forms loaded from a file manage their widgets while loading; catch up
    // when such a form becomes the active one.
    QObject::connect(manager, &QDesignerFormWindowManagerInterface::activeFormWindowChanged, manager,
        [core](QDesignerFormWindowInterface* form) { applyCategories(core, form); });
}

// Designer itself has no host: give the controls the sample host's tables and
// images, with settings of their own, unless another host is installed.
void installDesignHost()
{
    // A set parameters provider counts as an installed host, and nothing is replaced then.
    if (Orvane::Application::InstalledProviders().parameters)
        return;
    const QString dir
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/OrvaneForms");
    // mkpath creates missing parent folders too and succeeds when the folder exists, so the
    // settings file has a place to be written.
    QDir().mkpath(dir);
    Orvane::SampleHost::Install(dir + QStringLiteral("/designer.ini"));
}

// A split container's two pages as Designer's pages of a container: its
// fixed panels, neither added to nor removed.
class SplitContainerPages final : public QObject, public QDesignerContainerExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerContainerExtension)

public:
    SplitContainerPages(SplitContainer* split, QObject* parent) : QObject(parent), split_(split) { }

    // Counts the panels that have a page at present; it becomes 0 when the split container has
    // been destroyed, because page() then returns null.
    int count() const override { return (page(0) ? 1 : 0) + (page(1) ? 1 : 0); }
    QWidget* widget(int index) const override { return index >= 0 && index < count() ? page(index) : nullptr; }
    // The index is limited when read, not when set: after setCurrentIndex(5) with two pages this
    // returns 1. The empty case comes first because std::clamp needs an upper bound that is not
    // below the lower one.
    int currentIndex() const override { return count() == 0 ? -1 : std::clamp(current_, 0, count() - 1); }
    void setCurrentIndex(int index) override { current_ = index; }
    bool canAddWidget() const override { return count() < 2; }
    void addWidget(QWidget* widget) override
    {
        if (split_)
            split_->AddPage(widget);
    }
    // The requested position is ignored; AddPage alone receives the widget.
    void insertWidget(int, QWidget* widget) override { addWidget(widget); }
    bool canRemove(int) const override { return false; }
    void remove(int) override { }

private:
    QWidget* page(int index) const { return split_ ? split_->Page(index) : nullptr; }

    // A guarded pointer, because this extension object is not a child of the split container and
    // may outlive it.
    QPointer<SplitContainer> split_;
    int current_ = 0;
};

class SplitContainerPagesFactory final : public QExtensionFactory {
public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override
    {
        // The result is null for other objects and for other extension ids, which tells the
        // extension manager that this factory has nothing to offer.
        auto* split = qobject_cast<SplitContainer*>(object);
        return split && iid == Q_TYPEID(QDesignerContainerExtension) ? new SplitContainerPages(split, parent) : nullptr;
    }
};

class ControlEntry final : public QDesignerCustomWidgetInterface {
public:
    explicit ControlEntry(const ControlInfo& info) : info_(info) { }

    QString name() const override { return info_.ClassName(); }
    QString group() const override { return QStringLiteral("Orvane Forms"); }
    QString toolTip() const override { return info_.toolTip; }
    QString whatsThis() const override { return info_.family + QStringLiteral(": ") + info_.toolTip; }
    QString includeFile() const override { return info_.header; }
    QIcon icon() const override { return familyIcon(info_); }
    bool isContainer() const override { return info_.container; }
    // The catalogue entry must have its create function set, since calling an empty std::function
    // throws.
    QWidget* createWidget(QWidget* parent) override { return info_.create(parent); }
    bool isInitialized() const override { return core_ != nullptr; }

    void initialize(QDesignerFormEditorInterface* core) override
    {
        if (core_)
            return;
        core_ = core;
        // Shared by all entries: the first one initialized does the work that is needed once per
        // Designer core, and the rest only remember the core. The guarded pointer resets when that
        // core is destroyed, so a later core is set up afresh even at the same address.
        static QPointer<QDesignerFormEditorInterface> watched;
        if (watched != core) {
            watched = core;
            installDesignHost();
            watchForms(core);
            QExtensionManager* extensions = core->extensionManager();
            // The factory is a child of the extension manager and is deleted with it.
            extensions->registerExtensions(
                new SplitContainerPagesFactory(extensions), Q_TYPEID(QDesignerContainerExtension));
        }
    }

    QString domXml() const override
    {
        QString object = info_.ShortName();
        // Turns the short name into an object name, "FlatButton" into "flatButton". The short name
        // must not be empty, as its first character is written to.
        object[0] = object[0].toLower();
        // The split container comes with its two pages, which uic hands back
        // to it through AddPage.
        const bool split = info_.metaObject == &SplitContainer::staticMetaObject;
        // The page names derive from the object name: "splitContainer" gives "splitContainerPage1"
        // and "splitContainerPage2". For other controls the text stays empty and its place in the
        // template vanishes.
        const QString pages = split ? QStringLiteral("<widget class=\"QWidget\" name=\"%1Page1\"/>"
                                                     "<widget class=\"QWidget\" name=\"%1Page2\"/>")
                                          .arg(object)
                                    : QString();
        const QString extra = split ? QStringLiteral("<customwidgets><customwidget><class>%1</class>"
                                                     "<addpagemethod>AddPage</addpagemethod>"
                                                     "</customwidget></customwidgets>")
                                          .arg(info_.ClassName())
                                    : QString();
        // The order of the arg calls matters. The first call fills %1 to %3 in one pass, each
        // single call then takes the lowest marker left (%4 for the width, %5 for the height), and
        // the last call fills %6 inside the widget element and %7 after it.
        return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">"
                              "<widget class=\"%2\" name=\"%3\">"
                              "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                              "<width>%4</width><height>%5</height></rect></property>%6"
                              "</widget>%7</ui>")
            .arg(info_.ShortName(), info_.ClassName(), object)
            .arg(info_.defaultSize.width())
            .arg(info_.defaultSize.height())
            .arg(pages, extra);
    }

private:
    // A reference into the catalogue's list, not a copy: the list must outlive the entry and must
    // not be changed meanwhile, or the reference dangles.
    const ControlInfo& info_;
    QDesignerFormEditorInterface* core_ = nullptr;
};

} // namespace

class OrvaneFormsPlugin final : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit OrvaneFormsPlugin(QObject* parent = nullptr) : QObject(parent)
    {
        // Iterates by reference, so each entry refers to the catalogue's own element rather than
        // to a temporary.
        for (const ControlInfo& info : ControlCatalog::Controls())
            entries_.append(new ControlEntry(info));
    }
    // The plugin owns the entries. customWidgets() hands out the same pointers, which are
    // therefore valid only while the plugin lives.
    ~OrvaneFormsPlugin() override { qDeleteAll(entries_); }

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return entries_; }

private:
    QList<QDesignerCustomWidgetInterface*> entries_;
};

#include "OrvaneFormsPlugin.moc"
