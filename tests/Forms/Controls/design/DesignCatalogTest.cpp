// The control catalogue against the library's public headers, and the
// categories the controls declare for the designer.
#include "support/OrvaneTest.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/design/ControlCatalog.h"
#include "Forms/Controls/panels/SplitContainer.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;

namespace {

// Widget classes of the public headers that are not placed on forms, and why.
const QMap<QString, QString> kNotControls = {
    { "DropDownForm", "drop-down form, opened by its control" },
    { "DropDownFormListBox", "drop-down form" },
    { "DropDownFormListBoxWithCategory", "drop-down form" },
    { "DropDownFormCommand", "drop-down form" },
    { "DropDownFormColorPalette", "drop-down form" },
    { "DropDownFormRGBColorPalette", "drop-down form" },
    { "DropDownFormTextBox", "drop-down form" },
    { "DropDownFormHelp", "drop-down form" },
    { "DropDownFormFlatButtonList", "drop-down form" },
    { "CalculateDialog", "drop-down form" },
    { "DropDownFormCheckedListBox", "drop-down form" },
    { "DropDownFormElectricBoardManagement", "drop-down form" },
    { "DropDownFormExternalReference", "drop-down form" },
    { "DropDownFormIfcEntityClass", "drop-down form" },
    { "DropDownFormLayer", "drop-down form" },
    { "DropDownFormLayoutTree", "drop-down form" },
    { "DropDownFormPartsTree", "drop-down form" },
    { "DropDownFormPinList", "drop-down form" },
    { "DropDownFormPoint", "drop-down form" },
    { "DropDownFormPurposeMark", "drop-down form" },
    { "DropDownFormTreeView", "drop-down form" },
    { "DropDownFormZone", "drop-down form" },
    { "DropDownTreeSelect", "drop-down form" },
    { "LayerItemComboBox", "base class of the pattern and width pickers" },
    { "DropDownFormAlignment", "drop-down form" },
    { "DropDownFormTextAlignment", "drop-down form" },
    { "TextFormatSettingDetailDialog", "dialog the text format button opens" },
    { "TextFormatSettingInformationDialog", "dialog the text format button opens" },
    { "CaptionIconButton", "base class of the caption buttons" },
    { "DropDownFormSingleLineTextBox", "drop-down form" },
    { "TextEditDialog", "drop-down form" },
    { "ReportPreviewForm", "dialog the report writer opens" },
    { "ToolTip", "top-level tooltip window" },
    { "ContextMenuStrip", "pop-up menu, shown by the host" },
    { "SplitterPanel", "one of a split container's own panels" },
    { "PartsListViewItem", "a row of the parts list" },
    { "ValueBoxWithAliases", "base class of the text and list boxes" },
    { "ImageItemComboBox", "base class of the image pickers" },
    { "ImageSkinLabel", "abstract base of the skinned controls" },
    { "MarkNameComboBox", "base class of the mark pickers" },
    { "PlatformListBox", "stands in for the window system's list box" },
    { "PlatformListView", "stands in for the window system's list view" },
    { "PlatformTreeView", "stands in for the window system's tree view" },
    { "PlatformDataGridView", "stands in for the window system's grid" },
};

// Qt classes a control may derive from directly.
const QSet<QString> kQtWidgets = { "QWidget", "QFrame", "QLabel", "QLineEdit", "QPlainTextEdit", "QTextEdit",
    "QGroupBox", "QDialog", "QListView", "QTreeView", "QTableView", "QAbstractItemView", "QAbstractScrollArea",
    "QComboBox", "QMenu", "QAbstractButton", "QCheckBox", "QRadioButton", "QPushButton", "QToolButton", "QScrollArea",
    "QSplitter", "QSlider" };

// Reads a file below the source directory, which the build supplies as a string literal macro. A
// file that cannot be opened yields a null string, so its classes would simply be absent from the
// scan; the known names asserted in the first test guard against an empty result.
QString source(const QString& relative)
{
    QFile file(QStringLiteral(ORVANE_SOURCE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every Q_OBJECT widget class declared by a header of the umbrella header,
// found by following each class's first base (with or without Q_OBJECT) to
// a Qt widget.
QSet<QString> widgetClassesOfPublicHeaders()
{
    // Captures the path of each include under Forms/Controls, relative to the source directory, in
    // the form source() expects.
    static const QRegularExpression include(QStringLiteral("#include \"(Forms/Controls/[^\"]+\\.h)\""));
    // Group 1 is the class name, 2 the first base, 3 that base's first template argument and 4 a
    // Q_OBJECT directly after the brace. For "class A : public ns::Mix<ns::B> { Q_OBJECT", group 1
    // is A and group 3 is ns::B. Further bases are skipped over, and forward declarations do not
    // match.
    static const QRegularExpression declaration(QStringLiteral(
        "class\\s+(\\w+)(?:\\s+final)?\\s*:\\s*(?:public|protected)\\s+([\\w:]+(?:<\\s*([\\w:]+)[^>]*>)?)[^;{]*"
        "\\{(\\s*Q_OBJECT)?"));
    // Maps short class names to short base names, without namespaces, so two classes of the same
    // short name would share one entry.
    QMap<QString, QString> baseOf;
    QSet<QString> qObjects; // a base without Q_OBJECT still links the chain
    for (const auto& inc : include.globalMatch(source(QStringLiteral("OrvaneForms.h")))) {
        for (const auto& m : declaration.globalMatch(source(inc.captured(1)))) {
            // A template base (a mix-in over a control) counts as its first argument.
            QString base = m.captured(3).isEmpty() ? m.captured(2) : m.captured(3);
            if (!m.captured(4).isEmpty())
                qObjects.insert(m.captured(1));
            // Cuts the base down to the part after its last "::", so "ns::B" becomes "B". Without
            // a "::" the offset is -1, for which mid returns the whole name.
            baseOf.insert(
                m.captured(1), base.mid(base.lastIndexOf(QLatin1String("::")) + (base.contains("::") ? 2 : 0)));
        }
    }
    QSet<QString> widgets;
    for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
        QString base = it.value();
        // Follows the chain until a name that the headers do not declare. With A based on B and B
        // on QWidget, the base of A goes from B to QWidget and stops. The limit of 16 ends the
        // walk if short names form a loop.
        for (int depth = 0; depth < 16 && baseOf.contains(base); ++depth)
            base = baseOf.value(base);
        // The chain must end in a listed Qt widget, and the class itself must carry Q_OBJECT; a
        // link in the middle need not.
        if (kQtWidgets.contains(base) && qObjects.contains(it.key()))
            widgets.insert(it.key());
    }
    return widgets;
}

} // namespace

// Compares the header scan with the catalogue in both directions, so a new public widget must be
// given either a catalogue entry or a reason in kNotControls.
TEST_F(OrvaneTest, EveryPublicWidgetClassIsInTheCatalogueOrNamedAsNotAControl)
{
    const QSet<QString> widgets = widgetClassesOfPublicHeaders();
    // The scan itself must see the controls, or the check below proves nothing.
    // (CheckBox derives through a template, RGBColorComboBox through a base
    // without Q_OBJECT.)
    for (const char* known : { "FlatButton", "WheelableListBox", "DataGridView", "CheckBox", "RGBColorComboBox" })
        ASSERT_TRUE(widgets.contains(known)) << known;
    for (const QString& name : widgets)
        EXPECT_TRUE(ControlCatalog::Find(name) || kNotControls.contains(name))
            << name.toStdString() << " is a public widget with no catalogue entry";
    // The reverse direction: an entry whose class was renamed or left the umbrella header fails
    // here. A class may not be in both lists, so an exclusion has to go when its control is
    // catalogued.
    for (const ControlInfo& info : ControlCatalog::Controls()) {
        EXPECT_TRUE(widgets.contains(info.ShortName()))
            << info.ShortName().toStdString() << " is not in a public header";
        EXPECT_FALSE(kNotControls.contains(info.ShortName())) << info.ShortName().toStdString();
    }
}

TEST_F(OrvaneTest, CatalogueEntriesCreateTheirClassWithHeaderAndSize)
{
    // Full class names are collected to catch a control that is registered twice.
    QSet<QString> names;
    QWidget parent;
    for (const ControlInfo& info : ControlCatalog::Controls()) {
        SCOPED_TRACE(info.ShortName().toStdString());
        EXPECT_FALSE(names.contains(info.ClassName()));
        names.insert(info.ClassName());
        EXPECT_TRUE(QFile::exists(QStringLiteral(ORVANE_SOURCE_DIR "/") + info.header));
        EXPECT_TRUE(info.defaultSize.isValid() && !info.toolTip.isEmpty() && !info.family.isEmpty());
        QPointer<QWidget> widget = info.create(&parent);
        ASSERT_TRUE(widget);
        // The meta-object reports the nearest class that has Q_OBJECT, with its namespace. This
        // catches a factory that creates a different class, and a control that lacks the macro and
        // so reports its base's name.
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), info.ClassName());
        EXPECT_EQ(widget->parentWidget(), &parent);
        // Deleting here keeps earlier controls from piling up under the shared parent while later
        // ones are created.
        delete widget;
    }
    // The short and the qualified name must lead to the same entry, not just an equal one, since
    // pointers are compared. An unknown class gives null.
    EXPECT_EQ(ControlCatalog::Find("FlatButton"), ControlCatalog::Find("Orvane::Forms::Controls::FlatButton"));
    EXPECT_EQ(ControlCatalog::Find("QWidget"), nullptr);
}

TEST_F(OrvaneTest, CategoriesComeFromTheNearestClassInfo)
{
    const QMetaObject& button = FlatButton::staticMetaObject;
    EXPECT_EQ(ControlCatalog::Category(button, "ButtonText"), QString::fromUtf8("3.テキスト"));
    // objectName is declared by QObject, not by the button, so this checks that a category is also
    // found for an inherited property.
    EXPECT_EQ(ControlCatalog::Category(button, "objectName"), QString::fromUtf8("0.名前"));
    // An unknown property gives an empty category, the same answer as a property without one,
    // which the loop below skips.
    EXPECT_EQ(ControlCatalog::Category(button, "NoSuchProperty"), QString());
    EXPECT_TRUE(ControlCatalog::IsForbiddenCategory(QString::fromUtf8("X.使用禁止")));
    EXPECT_FALSE(ControlCatalog::IsForbiddenCategory(QString::fromUtf8("9.その他")));
    // What a catalogued control declares for one of its properties is a
    // category (one word: "3.テキスト", "動作", a class name), never a
    // sentence such as a property's description.
    for (const ControlInfo& info : ControlCatalog::Controls()) {
        const QMetaObject* meta = info.metaObject;
        // The count includes inherited properties and the index starts at 0, so the ones from
        // QObject and QWidget are covered too.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QString category = ControlCatalog::Category(*meta, meta->property(i).name());
            if (category.isEmpty())
                continue;
            // One space anywhere fails the match: "3.テキスト" passes, while "Text of the button"
            // would not.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\S+$")).match(category).hasMatch())
                << info.ShortName().toStdString() << "." << meta->property(i).name() << ": " << category.toStdString();
        }
    }
}

TEST_F(OrvaneTest, SplitContainerTakesOnePagePerPanelAsADesignerFormPlacesThem)
{
    SplitContainer split;
    split.resize(300, 200);
    split.SetSplitterDistance(100);
    // The first two pages are allocated without a parent because a successful AddPage puts them
    // under a panel, which then destroys them. The third lives on the stack, as it is meant to be
    // refused.
    auto* first = new QWidget;
    auto* second = new QWidget;
    QWidget third;
    // A null page is refused and must not use up a panel, since the two real pages still have to
    // fit.
    EXPECT_FALSE(split.AddPage(nullptr));
    EXPECT_TRUE(split.AddPage(first));
    EXPECT_TRUE(split.AddPage(second));
    EXPECT_FALSE(split.AddPage(&third)); // both panels hold one
    // A refused page must be left as it was, without a parent, so the caller still owns it.
    EXPECT_EQ(third.parentWidget(), nullptr);
    EXPECT_EQ(split.Page(0), first);
    EXPECT_EQ(split.Page(1), second);
    // With two panels the valid page indexes are 0 and 1, and one beyond them gives null.
    EXPECT_EQ(split.Page(2), nullptr);
    EXPECT_EQ(first->parentWidget(), split.Panel1());
    EXPECT_EQ(second->parentWidget(), split.Panel2());
    split.show();
    // The distance changes from 100 to 180 after the container is shown, so the pages must be
    // resized on a later move and not just when they are added.
    split.SetSplitterDistance(180); // the pages follow their panels
    Orvane::Test::ProcessEvents();
    // Compared with the contents rectangle, because a page fills the panel inside any frame or
    // margin, not its full size.
    EXPECT_EQ(first->size(), split.Panel1()->contentsRect().size());
    EXPECT_EQ(second->size(), split.Panel2()->contentsRect().size());
}
