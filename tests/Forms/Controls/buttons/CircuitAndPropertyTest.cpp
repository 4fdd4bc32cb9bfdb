/*
 * Tests two composite editors: one edits a circuit number through a type list and five text boxes,
 * the other picks a category and then a property within it. Both fixtures build a fresh widget
 * from the sample host's data before a test and drop it before the base tears down. The tests
 * drive the widgets through setters and simulated clicks, then read back geometry, item values and
 * the order of signals. WithProviders swaps the host's global providers while one body runs, so it
 * affects what is built or refilled inside that body. Two tests let a signal handler delete the
 * widget in the middle of a setter.
 */
#include "Forms/Controls/buttons/ElectricCircuitNumberInfoButton.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/buttons/SelectPropertyButton.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"
#include "support/OrvaneTest.h"

#if __has_include("Forms/Controls/pickers/DropDownFormPinList.h")
#include "Forms/Controls/grid/DataGridView.h"
#include "Forms/Controls/pickers/DropDownFormPinList.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#endif

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using namespace Orvane::Forms::Controls;
using Orvane::Test::OrvaneTest;
using Orvane::Tools::ElectricCircuitNumberInfoEx;
using Orvane::Tools::ElectricCircuitType;
using Changed = ElectricCircuitNumberInfoButton::ChangedControlType;

namespace {

// Gives the stored values, not the shown texts. For a circuit type that is "Lighting", while
// GetDisplayText gives "電灯 Lighting", so comparisons made with it do not depend on captions.
QStringList Names(const ValueBoxItems& items)
{
    QStringList names;
    for (const QVariant& item : items.ToList())
        names.append(ValueBox::GetItemValue(item));
    return names;
}

// Runs a body with the host's providers changed, then puts them back.
template <typename Change, typename Body> void WithProviders(Change change, Body body)
{
    // The change is made on a second copy, so the saved set stays as it was. A fatal assertion
    // inside the body returns from the body alone, and the providers are still put back.
    const Orvane::Application::Providers saved = Orvane::Application::InstalledProviders();
    Orvane::Application::Providers changed = saved;
    change(changed);
    Orvane::Application::InstallProviders(changed);
    body();
    Orvane::Application::InstallProviders(saved);
}

// Holds one editor per test, already filled with the sample host's circuit types.
class CircuitNumberTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the editor lives wholly inside the
        // base's span.
        OrvaneTest::SetUp();
        editor = std::make_unique<ElectricCircuitNumberInfoButton>();
        editor->SetCircuitTypeSetting(Orvane::SampleHost::CircuitTypeSetting());
    }
    void TearDown() override
    {
        // A test may have emptied the pointer already, as the deletion test does; resetting it
        // again then does nothing.
        editor.reset();
        OrvaneTest::TearDown();
    }
    // Finds the child by object name and reads it without a check, so the name must be that of an
    // existing child.
    QRect At(const char* name) const { return editor->findChild<QWidget*>(name)->geometry(); }
    std::unique_ptr<ElectricCircuitNumberInfoButton> editor;
};

TEST_F(CircuitNumberTest, ChildrenLaidOutInThreeRows)
{
    QStringList order;
    for (QObject* child : editor->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            order.append(w->objectName());
    // The comparison is on creation order as well as on names: children() lists the widgets in the
    // order they were added, so a child created earlier or later fails here even if it is placed
    // correctly.
    EXPECT_EQ(order,
        (QStringList { "NameLabel", "ParentBoardNameValueBox", "CircuitNumberLabel", "CircuitTypeValueBox",
            "CircuitNumberNameValueBox", "CircuitNumberSubScriptLabel", "CircuitNumberSubScriptValueBox",
            "CircuitNumberSubScript2Label", "CircuitNumberSubScript2ValueBox", "CircuitNumberSubScript3Label",
            "CircuitNumberSubScript3ValueBox", "DetailButton" }));
    EXPECT_EQ(editor->size(), QSize(260, 66));
    EXPECT_EQ(editor->HeadlineWidth(), 60);
    // A fresh editor is asked, because the fixture's own has already been given a type setting.
    EXPECT_EQ(ElectricCircuitNumberInfoButton().ChangedControl, Changed::None);

    // The size of 260 x 66 is three rows of 22. The detail button takes the last 22, so the boxes
    // end at 238. Labels start at 4 and end where the headline column ends, at 60. Neighbours are
    // 2 apart: in the second row 60 + 112 = 172, the next box starts at 174, and 174 + 64 = 238.
    const struct {
        const char* name;
        QRect at;
    } cases[] = {
        { "DetailButton", { 238, 0, 22, 44 } },
        { "NameLabel", { 4, 0, 56, 22 } },
        { "ParentBoardNameValueBox", { 60, 0, 178, 22 } },
        { "CircuitNumberLabel", { 4, 22, 56, 22 } },
        { "CircuitTypeValueBox", { 60, 22, 112, 22 } },
        { "CircuitNumberNameValueBox", { 174, 22, 64, 22 } },
        { "CircuitNumberSubScriptLabel", { 4, 44, 56, 22 } },
        { "CircuitNumberSubScriptValueBox", { 60, 44, 44, 22 } },
        { "CircuitNumberSubScript2Label", { 106, 44, 24, 22 } },
        { "CircuitNumberSubScript2ValueBox", { 132, 44, 44, 22 } },
        { "CircuitNumberSubScript3Label", { 178, 44, 24, 22 } },
        { "CircuitNumberSubScript3ValueBox", { 204, 44, 34, 22 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.name), c.at) << c.name;

    // The headline column and the scaling move the boxes.
    editor->SetHeadlineWidth(80);
    // The label keeps its left margin, 80 - 4 = 76, and the box gives up what the headline gains:
    // 238 - 80 = 158.
    EXPECT_EQ(At("NameLabel"), QRect(4, 0, 76, 22));
    EXPECT_EQ(At("ParentBoardNameValueBox"), QRect(80, 0, 158, 22));
    // Back to 60 first, so that the scaled values below are plain doubles of the table above.
    editor->SetHeadlineWidth(60);
    editor->ScaleControl(QSizeF(2, 2));
    EXPECT_EQ(editor->size(), QSize(520, 132));
    EXPECT_EQ(editor->HeadlineWidth(), 120);
    // The right edge is 520 - 44 = 476, and 476 - 120 leaves 356 for the box.
    EXPECT_EQ(At("ParentBoardNameValueBox"), QRect(120, 0, 356, 44));
    EXPECT_EQ(At("CircuitTypeValueBox"), QRect(120, 44, 224, 44));
    EXPECT_EQ(At("CircuitNumberNameValueBox"), QRect(348, 44, 128, 44)) << "the gap is scaled 2";
    EXPECT_EQ(At("DetailButton"), QRect(476, 0, 44, 88)) << "it spans the first two rows";
}

// The type box pairs a shown text with a stored member name. The text comes from the best source
// at hand, while the stored names and their order stay the same.
TEST_F(CircuitNumberTest, CircuitTypesFromTheSettingAndTheHostList)
{
    const ValueBox* types = editor->CircuitTypeValueBox();
    QStringList shown;
    for (int i = 0; i < types->Items().Count(); ++i)
        shown.append(types->GetDisplayText(i));
    EXPECT_EQ(shown,
        (QStringList { " ", "電灯 Lighting", "コンセント Outlet", "動力 (三相 200 V)", "非常照明 Emergency",
            "誘導灯 Guide light", "Spare" }))
        << "the setting's name, else the list's, else the member's";
    EXPECT_EQ(Names(types->Items()),
        (QStringList { "None", "Lighting", "Outlet", "Power", "EmergencyLighting", "GuideLight", "Spare" }));
    EXPECT_EQ(types->SelectedIndex(), 0);
    ASSERT_TRUE(types->Images().has_value());
    // One image for each of the seven items, matched by index, so an item without an icon still
    // needs its null entry.
    EXPECT_EQ(types->Images()->size(), 7);
    EXPECT_FALSE(types->Images()->at(1).isNull());
    EXPECT_TRUE(types->Images()->at(0).isNull()) << "the zero type has no icon";

    // Without the setting, the fourth text falls back from "動力 (三相 200 V)" to the host list's own
    // name. The box is refilled in place, so the pointer taken above stays usable.
    editor->SetCircuitTypeSetting(nullptr);
    EXPECT_EQ(types->GetDisplayText(3), "動力 Power");

    // Without the host's list the box stays empty and the type reads as zero.
    WithProviders([](auto& p) { p.valueLists = std::make_shared<Orvane::Tools::ValueLists>(); },
        [&] {
            // Setting the types again makes the box read the host's list anew, and that list is
            // now empty.
            editor->SetCircuitTypeSetting(Orvane::SampleHost::CircuitTypeSetting());
            EXPECT_EQ(types->Items().Count(), 0);
            EXPECT_EQ(editor->CircuitNumberInfo().CircuitType, ElectricCircuitType::None);
        });
}

// What is written must read back equal. The type goes through a list selection, so it survives
// only if the list holds it; the texts do not have that limit.
TEST_F(CircuitNumberTest, CircuitNumberInfoRoundTripAndNone)
{
    ElectricCircuitNumberInfoEx info;
    info.ParentBoardName = "L-1";
    info.CircuitType = ElectricCircuitType::Power;
    info.CircuitNumberName = "12";
    info.CircuitNumberSubScript = "a";
    info.CircuitNumberSubScript2 = "b";
    info.CircuitNumberSubScript3 = "c";
    editor->SetCircuitNumberInfo(info);
    EXPECT_EQ(editor->CircuitNumberInfo(), info);
    // The selection is the position in the list: None 0, Lighting 1, Outlet 2, Power 3.
    EXPECT_EQ(editor->CircuitTypeValueBox()->SelectedIndex(), 3);

    editor->SetCircuitNumberInfo(std::nullopt);
    const ElectricCircuitNumberInfoEx empty = editor->CircuitNumberInfo();
    EXPECT_EQ(empty, ElectricCircuitNumberInfoEx()) << "five empty texts and the first type";
    EXPECT_EQ(editor->CircuitTypeValueBox()->SelectedIndex(), 0);

    // A type the list does not hold: no selection, read back as zero.
    info.CircuitType = static_cast<ElectricCircuitType>(42);
    editor->SetCircuitNumberInfo(info);
    EXPECT_EQ(editor->CircuitTypeValueBox()->SelectedIndex(), -1);
    EXPECT_EQ(editor->CircuitNumberInfo().CircuitType, ElectricCircuitType::None);
    // A type that cannot be shown does not stop the other fields from being written.
    EXPECT_EQ(editor->CircuitNumberInfo().CircuitNumberName, "12");
}

// One shared signal serves six boxes, so a listener learns the source from ChangedControl and from
// the sender argument. Both have to name the same box.
TEST_F(CircuitNumberTest, EveryBoxReportsItselfAsTheChangedControl)
{
    // ChangedControl is read inside the handler, since it must already be set when the signal goes
    // out.
    std::vector<std::pair<Changed, QWidget*>> seen;
    QObject::connect(editor.get(), &ElectricCircuitNumberInfoButton::CircuitNumberInfoChanged,
        [&](QWidget* sender) { seen.emplace_back(editor->ChangedControl, sender); });
    const struct {
        ValueBox* box;
        Changed expected;
    } cases[] = {
        { editor->ParentBoardNameValueBox(), Changed::ParentBoardName },
        { editor->CircuitNumberNameValueBox(), Changed::CircuitNumberName },
        { editor->CircuitNumberSubScriptValueBox(), Changed::CircuitNumberSubScript },
        { editor->CircuitNumberSubScript2ValueBox(), Changed::CircuitNumberSubScript2 },
        { editor->CircuitNumberSubScript3ValueBox(), Changed::CircuitNumberSubScript3 },
    };
    for (const auto& c : cases) {
        // Cleared for each box, so the count of one below shows that a single write gives a single
        // report.
        seen.clear();
        c.box->SetValue("x");
        ASSERT_EQ(seen.size(), 1u) << int(c.expected);
        EXPECT_EQ(seen[0].first, c.expected);
        EXPECT_EQ(seen[0].second, c.box);
    }
    seen.clear();
    // The selection starts at 0, so moving to 2 is a real change of type.
    editor->CircuitTypeValueBox()->SetSelectedIndex(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(Changed::CircuitType, static_cast<QWidget*>(editor->CircuitTypeValueBox())));

    QSignalSpy detail(editor.get(), &ElectricCircuitNumberInfoButton::LoadDropDownButtonClicked);
    editor->show();
    Orvane::Test::Click(editor->LoadDropDownButton(), QPoint(5, 5));
    // Fatal on failure, because the next line reads the first recorded emission.
    ASSERT_EQ(detail.count(), 1);
    EXPECT_EQ(detail.at(0).at(0).value<QWidget*>(), editor->LoadDropDownButton());
}

TEST_F(CircuitNumberTest, NameHistoryMovesToTheFrontAndKeepsTwenty)
{
    // Each name goes in front, so after 21 calls the order is 21, 20, ... 2 and "1" has fallen off
    // the end.
    for (int i = 1; i <= 21; ++i)
        editor->AddCircuitNumberNameHistory(QString::number(i));
    QStringList names = editor->CircuitNumberNameList();
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), "21");
    EXPECT_EQ(names.last(), "2") << "the 21st name drops the oldest";

    // A name already listed is moved, not added: the size stays 20 and "7" occurs once.
    editor->AddCircuitNumberNameHistory("7");
    names = editor->CircuitNumberNameList();
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), "7");
    EXPECT_EQ(names.count("7"), 1);
    // Adding to the history also selects the entry, so the editor's value becomes the added name.
    EXPECT_EQ(editor->CircuitNumberNameValueBox()->SelectedIndex(), 0);
    EXPECT_EQ(editor->CircuitNumberInfo().CircuitNumberName, "7");

    editor->AddCircuitNumberNameHistory(QString());
    EXPECT_EQ(editor->CircuitNumberNameList(), names);

    // The list views keep the non-empty texts only.
    editor->SetParentBoardNameList({ "L-1", "", "P-1" });
    // A number among the texts: the string list has to skip it as well as the empty entry.
    editor->ParentBoardNameValueBox()->Items().Add(5);
    EXPECT_EQ(editor->ParentBoardNameList(), (QStringList { "L-1", "P-1" }));
    // The box itself keeps four items, the three given texts and the number; the filter applies to
    // the string view alone.
    EXPECT_EQ(editor->ParentBoardNameValueBox()->Items().Count(), 4);
}

// A listener may destroy the editor while the setter is still writing boxes. After a write that
// reports a change, the setter has to check that the editor still exists before it touches a
// member.
TEST_F(CircuitNumberTest, HandlerMayDeleteTheEditorWhileItIsWritten)
{
    QPointer<ElectricCircuitNumberInfoButton> guard(editor.get());
    QObject::connect(
        editor.get(), &ElectricCircuitNumberInfoButton::CircuitNumberInfoChanged, [this](QWidget*) { editor.reset(); });
    // Two texts are filled, so a second box is still waiting when the first one reports.
    ElectricCircuitNumberInfoEx info;
    info.ParentBoardName = "L-2";
    info.CircuitNumberName = "3";
    guard->SetCircuitNumberInfo(info);
    EXPECT_TRUE(guard.isNull());
}

// ------------------------------------------------------------ property selector

// A history that remembers what it was given and answers with a set text.
class FakeHistory final : public SelectPropertyButtonHistory {
public:
    // Keeps key and text joined as "key=text", so one string comparison checks both.
    void AddParameter(const QString& key, const QString& text) override { added.append(key + "=" + text); }
    // Calls back before it returns, unlike a real list that waits for the user. A test can
    // therefore check the selection right after the click.
    void Open(
        const QString& key, QWidget* owner, QWidget* button, std::function<void(const QString& text)> closed) override
    {
        opened.append(key);
        EXPECT_NE(owner, nullptr);
        EXPECT_NE(button, nullptr);
        closed(answer);
    }
    QStringList added;
    QStringList opened;
    QString answer;
};

// Gives each test a selector with the lists it draws on: categories, custom settings, external
// names, zones and entity trees. Nothing is selected yet, because the first showing does that.
class SelectPropertyTest : public OrvaneTest {
protected:
    void SetUp() override
    {
        OrvaneTest::SetUp();
        selector = std::make_unique<SelectPropertyButton>();
        selector->CategoryItems().AddRange(Orvane::SampleHost::SampleCategoryNames());
        selector->CustomPropertySettings = Orvane::SampleHost::SampleCustomPropertySettings();
        selector->LoadedExternalPropertyNames = Orvane::SampleHost::SampleLoadedExternalPropertyNames();
        selector->ZoneCategories = Orvane::SampleHost::SampleZoneCategories();
        selector->EntityTreeSettingNames = Orvane::SampleHost::SampleEntityTreeSettingNames();
    }
    void TearDown() override
    {
        selector.reset();
        OrvaneTest::TearDown();
    }
    // The events in the order they came, with the property value each saw.
    QStringList Record()
    {
        // The slots and the fixture share the list, so it lives as long as either needs it.
        auto events = std::make_shared<QStringList>();
        recorded = events;
        // Makes a slot that writes the signal's short name and the property at that moment, such
        // as "Value:x". The order of the entries is therefore the order of emission.
        auto add = [this, events](const char* name) {
            return [this, events, name] { events->append(QString(name) + ":" + selector->PropertyName()); };
        };
        QObject::connect(selector.get(), &SelectPropertyButton::CategoryChanged, add("Category"));
        QObject::connect(selector.get(), &SelectPropertyButton::PropertyValueChanged, add("Value"));
        QObject::connect(selector.get(), &SelectPropertyButton::PropertyUpdated, add("Updated"));
        // Nothing has happened yet at this point; the entries are read later through Events().
        return {};
    }
    // Record() must have been called first, since the pointer is null until then.
    QStringList Events() const { return *recorded; }

    std::unique_ptr<SelectPropertyButton> selector;
    std::shared_ptr<QStringList> recorded;
};

// The size of 330 x 44 is two rows of 22. The history button spans both at the right, leaving 308,
// and the dropper takes 22 of the lower row, leaving 286 for the property box.
TEST_F(SelectPropertyTest, LayoutAndTheDropperFlag)
{
    auto geometry = [this](const char* name) { return selector->findChild<QWidget*>(name)->geometry(); };
    EXPECT_EQ(selector->size(), QSize(330, 44));
    EXPECT_EQ(geometry("dropDownButtonHistory"), QRect(308, 0, 22, 44));
    EXPECT_EQ(geometry("comboBoxCategoryName"), QRect(0, 0, 308, 22));
    EXPECT_EQ(geometry("propertySpuitButton"), QRect(286, 22, 22, 22));
    EXPECT_EQ(geometry("comboBoxPropertyName"), QRect(0, 22, 286, 22));
    EXPECT_EQ(selector->CategoryTitle(), "Category");
    EXPECT_EQ(selector->PropertyNameTitleWidth(), 88);
    EXPECT_FALSE(selector->HistoryButton()->isEnabled());

    // Before the first showing the flag is only stored; the showing applies it.
    selector->SetShowSpuitButton(false);
    EXPECT_FALSE(selector->ShowSpuitButton());
    // The property box already takes the dropper's room before the showing: 286 + 22 = 308.
    EXPECT_EQ(geometry("comboBoxPropertyName").width(), 308);
    selector->show();
    EXPECT_TRUE(selector->SpuitButton()->isHidden());
    EXPECT_EQ(geometry("comboBoxPropertyName").width(), 308);
    selector->SetShowSpuitButton(true);
    EXPECT_FALSE(selector->SpuitButton()->isHidden());
    EXPECT_EQ(geometry("comboBoxPropertyName").width(), 286);
    selector->resize(400, 44);
    // With the dropper back, 400 - 22 - 22 = 356.
    EXPECT_EQ(geometry("comboBoxPropertyName").width(), 356);

    // Lengths are scaled at 192 DPI.
    Orvane::SampleHost::SetScale(2.0);
    SelectPropertyButton large;
    // A selector made after the scale is set has doubled lengths from the start; its property box
    // is 660 - 44 - 44 = 572 wide.
    EXPECT_EQ(large.size(), QSize(660, 88));
    EXPECT_EQ(large.HistoryButton()->geometry(), QRect(616, 0, 44, 88));
    EXPECT_EQ(large.PropertyBox()->geometry(), QRect(0, 44, 572, 44));
    EXPECT_EQ(large.CategoryTitleWidth(), 176);
}

// The category is announced while the property is still empty. The first property follows, and the
// update closes the sequence.
TEST_F(SelectPropertyTest, FirstShowingSelectsTheFirstCategoryAndProperty)
{
    Record();
    selector->show();
    EXPECT_EQ(selector->CategoryName(), "Basic");
    EXPECT_EQ(selector->PropertyName(), "画層");
    EXPECT_EQ(Events(), (QStringList { "Category:", "Value:画層", "Updated:画層" }));

    SelectPropertyButton other;
    // Set before the showing, because the showing is what would pick a category.
    other.NoSelectCategory = true;
    other.CategoryItems().AddRange(Orvane::SampleHost::SampleCategoryNames());
    other.show();
    EXPECT_EQ(other.CategoryBox()->SelectedIndex(), -1);
}

TEST_F(SelectPropertyTest, CategoryChangeOrderAndPreventEvent)
{
    // Chosen before recording starts, so that the change to "Duct" has an old property to empty.
    selector->SetCategoryName("Pipe");
    // Connected before the handler below. Slots run in connection order, so the category entry is
    // written before the handler adds its items.
    Record();
    // A handler that lists its own items.
    auto c = QObject::connect(selector.get(), &SelectPropertyButton::CategoryChanged, [this] {
        selector->PropertyItems().Add(QString("x"));
        selector->PropertyItems().Add(QString("y"));
        selector->PreventEvent = true;
    });
    selector->SetCategoryName("Duct");
    EXPECT_EQ(Names(selector->PropertyItems()), (QStringList { "x", "y" }));
    EXPECT_EQ(Events(), (QStringList { "Value:", "Category:", "Value:x", "Updated:x" }))
        << "the emptied value, the category, the first item, one update at the end";
    EXPECT_EQ(selector->PropertyBox()->Style(), ValueBoxStyle::ListComboBox);
    QObject::disconnect(c);

    // Without the handler the category's own properties; no first one when asked.
    selector->NoSelectProperty = true;
    recorded->clear();
    selector->SetCategoryName("Space");
    EXPECT_EQ(Names(selector->PropertyItems()),
        (QStringList { "Room", "防火区画", "空調ゾーン", "室名", "室番号", "天井高", "面積" }));
    // With no automatic choice there is no second "Value" entry; the closing update then carries
    // an empty property.
    EXPECT_EQ(selector->PropertyName(), "");
    EXPECT_EQ(selector->PropertyBox()->Style(), ValueBoxStyle::ComboBox) << "Space takes typed names";
    EXPECT_EQ(Events(), (QStringList { "Value:", "Category:", "Updated:" }));

    // Outside a category change each property change is an update.
    recorded->clear();
    selector->SetPropertyName("室名");
    EXPECT_EQ(Events(), (QStringList { "Value:室名", "Updated:室名" }));
}

// Where the names come from depends on the category: custom settings, external names, entity trees
// or the host's own properties.
TEST_F(SelectPropertyTest, PropertyNamesOfEachKindOfCategory)
{
    // Takes 面積 out of the Space list, which shows seven names elsewhere in these tests and six
    // here.
    selector->ExcludeIDs = QStringList { "Space.Area", "Pipe.Length" };
    const struct {
        const char* category;
        bool expressions;
        QStringList expected;
    } cases[] = {
        { "Custom", false, { "施工区分", "備考" } },
        { "Custom", true, { "施工区分", "概算金額 (面積×単価)", "系統+階", "備考" } },
        { "Custom (Revit)", false, { "Family", "Type Mark", "Assembly Code" } },
        { "Space", false, { "Room", "防火区画", "空調ゾーン", "室名", "室番号", "天井高" } },
        { "System management", false, { "系統: 給水", "系統: 排水", "系統: 空調" } },
        { "Pipe", false, { "材質", "口径", "保温" } },
        { "Hyperlink", false, { "アドレス", "リンク文字" } },
    };
    for (const auto& c : cases) {
        selector->CustomExpressionsPropertySelectable = c.expressions;
        // A detour, so that the next call is a real change. The first two cases both use "Custom",
        // and the expressions flag counts when the list is filled.
        selector->SetCategoryName("Basic");
        selector->SetCategoryName(c.category);
        EXPECT_EQ(selector->CategoryName(), c.category);
        EXPECT_EQ(Names(selector->PropertyItems()), c.expected) << c.category;
    }

    // Lists the owner did not set give nothing; unknown names select nothing.
    SelectPropertyButton bare;
    bare.CategoryItems().AddRange(Orvane::SampleHost::SampleCategoryNames());
    for (const char* category : { "Custom", "Custom (Revit)", "System management" }) {
        bare.SetCategoryName(category);
        EXPECT_EQ(bare.PropertyItems().Count(), 0) << category;
    }
    bare.SetCategoryName("No such category");
    // The last category chosen in the loop stays, since the unknown name matches no item.
    EXPECT_EQ(bare.CategoryName(), "System management");
}

// The box style is decided when a category is chosen, so a flag set in between does not show until
// the next category.
TEST_F(SelectPropertyTest, EditablePropertyBoxByCategory)
{
    EXPECT_TRUE(SelectPropertyButton::IsEnterablePropertyItem("Custom (Revit)"));
    EXPECT_TRUE(SelectPropertyButton::IsEnterablePropertyItem("Board information (primary side)"));
    EXPECT_FALSE(SelectPropertyButton::IsEnterablePropertyItem("Pipe"));
    EXPECT_FALSE(SelectPropertyButton::IsEnterablePropertyItem("custom"));

    selector->SetCategoryName("Hyperlink");
    EXPECT_EQ(selector->PropertyBox()->Style(), ValueBoxStyle::ComboBox);
    selector->SetPropertyCannotEdit(true);
    EXPECT_EQ(selector->PropertyBox()->Style(), ValueBoxStyle::ComboBox) << "applied at the next change";
    selector->SetCategoryName("Picture");
    EXPECT_EQ(selector->PropertyBox()->Style(), ValueBoxStyle::ListComboBox);
    selector->SetPropertyCannotEdit(false);
    // With this on, a category change leaves the style alone. "Picture" made it a plain list, and
    // "Hyperlink", which gave an editable box above, now keeps the list.
    selector->PropertyAlwaysEdit = true;
    selector->SetCategoryName("Hyperlink");
    EXPECT_EQ(selector->PropertyBox()->Style(), ValueBoxStyle::ListComboBox) << "left as it was";
}

// History entries are texts of the form [category]-[property]. Adding writes one under the key,
// and choosing one splits it and selects both parts in that order.
TEST_F(SelectPropertyTest, HistoryKeyAndTexts)
{
    auto history = std::make_shared<FakeHistory>();
    selector->SetHistory(history);
    // The trailing dots are cut from the key.
    selector->SetHistoryKey("Dialog.PropertyHistory...");
    EXPECT_EQ(selector->HistoryKey(), "Dialog.PropertyHistory");
    EXPECT_TRUE(selector->HistoryButton()->isEnabled());
    selector->EnableControls(false);
    EXPECT_FALSE(selector->HistoryButton()->isEnabled());
    EXPECT_FALSE(selector->CategoryBox()->isEnabled());
    // Enabling the controls again brings the history button back because a key is still set.
    selector->EnableControls(true);
    EXPECT_TRUE(selector->HistoryButton()->isEnabled());

    selector->SetCategoryName("Pipe");
    selector->SetPropertyName("口径");
    selector->AddHistory();
    EXPECT_EQ(history->added, QStringList { "Dialog.PropertyHistory=[Pipe]-[口径]" });

    // Choosing an entry selects its category, then its property.
    selector->show();
    // Moves away from "Pipe", so that arriving at "Duct" can only come from the chosen entry.
    selector->SetCategoryName("Basic");
    history->answer = "[Duct]-[風量]";
    Orvane::Test::Click(selector->HistoryButton(), QPoint(5, 5));
    EXPECT_EQ(history->opened, QStringList { "Dialog.PropertyHistory" });
    EXPECT_EQ(selector->CategoryName(), "Duct");
    EXPECT_EQ(selector->PropertyName(), "風量");

    // Texts that do not split into a bracketed pair change nothing.
    for (const char* text : { "[Pipe]-[材質]-[口径]", "Pipe-材質", "[]-[材質]", "[Pipe]-[]", "]-[", "" }) {
        history->answer = text;
        Orvane::Test::Click(selector->HistoryButton(), QPoint(5, 5));
        EXPECT_EQ(selector->CategoryName(), "Duct") << text;
        EXPECT_EQ(selector->PropertyName(), "風量") << text;
    }
    // This one splits well but names a category that is not listed, so the check against the list
    // has to stop it.
    history->answer = "[Unknown]-[x]";
    Orvane::Test::Click(selector->HistoryButton(), QPoint(5, 5));
    EXPECT_EQ(selector->CategoryName(), "Duct") << "an unknown category keeps the selection";

    // Cutting "[[A]]-[[B]]" at "]-[" leaves "[[A]" and "[B]]"; taking one outer bracket from each
    // gives "[A]" and "[B]". Names may hold brackets, but a second separator makes the text
    // ambiguous and it is refused.
    const struct {
        const char* text;
        bool ok;
        const char* category;
        const char* property;
    } cases[] = {
        { "[A]-[B]", true, "A", "B" },
        { "[[A]]-[[B]]", true, "[A]", "[B]" },
        { "[A]-[B]-[C]", false, "", "" },
        { "[A]-", false, "", "" },
        { "A]-[B", false, "", "" },
    };
    for (const auto& c : cases) {
        QString category, property;
        EXPECT_EQ(SelectPropertyButton::SplitHistoryText(c.text, category, property), c.ok) << c.text;
        // The two outputs are checked on success only; nothing is promised about them otherwise.
        if (c.ok) {
            EXPECT_EQ(category, c.category);
            EXPECT_EQ(property, c.property);
        }
    }

    selector->SetHistoryKey("");
    EXPECT_FALSE(selector->HistoryButton()->isEnabled());
    selector->AddHistory();
    EXPECT_EQ(history->added.size(), 1) << "no key, no history";
}

// Giving titles for a board table adds its category at the place the host's order assigns, without
// disturbing the selection.
TEST_F(SelectPropertyTest, BoardTableCategoriesJoinInTheHostOrder)
{
    selector->SetCategoryName("Picture");
    // Watched from here on, so the choice of "Picture" is not counted and any report would come
    // from the insertions.
    QSignalSpy categoryChanges(selector.get(), &SelectPropertyButton::CategoryChanged);
    selector->AddElBoardManagementPrimaryTableItemTitles({ "盤名", "回路数" });
    selector->AddElParentBoardManagementSecondaryTableItemTitles({ "親盤名" });
    QStringList expected = Orvane::SampleHost::SampleCategoryNames();
    expected.insert(expected.indexOf("Hyperlink"), "Board information (primary side)");
    // The position is looked up again, so this category lands between the one just inserted and
    // "Hyperlink".
    expected.insert(expected.indexOf("Hyperlink"), "Parent board information (secondary side)");
    EXPECT_EQ(Names(selector->CategoryItems()), expected);
    EXPECT_EQ(selector->CategoryName(), "Picture");
    EXPECT_EQ(selector->CategoryBox()->Text(), "Picture") << "the selection moves with its row";
    EXPECT_EQ(categoryChanges.count(), 0);

    // Given again: the titles change, the category is not listed twice.
    selector->AddElBoardManagementPrimaryTableItemTitles({ "盤名" });
    EXPECT_EQ(selector->CategoryItems().Count(), expected.size());
    selector->SetCategoryName("Board information (primary side)");
    EXPECT_EQ(Names(selector->PropertyItems()), QStringList { "盤名" });

    // A host whose order does not know the category: appended.
    WithProviders([](auto& p) { p.propertyInfos = nullptr; },
        [] {
            // Built inside the body, so it works while the host's order is absent.
            SelectPropertyButton bare;
            bare.CategoryItems().AddRange(QStringList { "Pipe", "Duct" });
            bare.AddElParentBoardManagementSecondaryTableItemTitles({ "親盤名" });
            EXPECT_EQ(Names(bare.CategoryItems()),
                (QStringList { "Pipe", "Duct", "Parent board information (secondary side)" }));
        });
}

TEST_F(SelectPropertyTest, HandlerMayDeleteTheSelector)
{
    QPointer<SelectPropertyButton> guard(selector.get());
    QObject::connect(selector.get(), &SelectPropertyButton::CategoryChanged, [this] { selector.reset(); });
    // Called through the guard, as the handler empties the fixture's own pointer during the call.
    guard->SetCategoryName("Pipe");
    EXPECT_TRUE(guard.isNull());
}

#if __has_include("Forms/Controls/pickers/DropDownFormPinList.h")
// The history through the pin-list drop-down: stored in the host settings,
// opened under the button, an entry chosen with Enter.
TEST_F(SelectPropertyTest, HistoryGoesThroughThePinList)
{
    // No history was set here, so this is the one the selector has by default.
    ASSERT_NE(selector->History(), nullptr);
    selector->SetHistoryKey("Test.PropertyHistory");
    selector->show();
    selector->SetCategoryName("Duct");
    selector->SetPropertyName("風量");
    selector->AddHistory();
    auto& settings = Orvane::Application::Parameters();
    // Entries are stored as a count plus one numbered name each.
    EXPECT_EQ(settings.GetInt32("Test.PropertyHistory.Count", 0), 1);
    EXPECT_EQ(settings.GetString("Test.PropertyHistory.0.Name", ""), "[Duct]-[風量]");

    selector->SetCategoryName("Basic");
    Orvane::Test::Click(selector->HistoryButton(), QPoint(5, 5));
    // The opened form is found as a child of the selector.
    auto* form = selector->findChild<DropDownFormPinList*>();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->RowCount(), 1);
    form->Grid()->selectRow(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form->Grid(), &enter);
    // Lets queued events run before the selection is read.
    Orvane::Test::ProcessEvents();
    EXPECT_EQ(selector->CategoryName(), "Duct");
    EXPECT_EQ(selector->PropertyName(), "風量");
}
#endif

} // namespace
