/*
 * Runs a two-row selector in which choosing a category refills the list of properties. The
 * category box's index signal leads to RunCategoryChange, which has PropertyNamesOf gather names
 * from the owner's lists or the host; the property box's value signal leads to PropertyChanged.
 * Two flags, inCategoryChange and followingSelection, tell these handlers which changes the
 * control makes itself. The owner's lists must be in place before a category change, since they
 * are read at that moment. A signal handler may destroy the control, so the longer event paths
 * test a QPointer before touching members again.
 */
#include "Forms/Controls/buttons/SelectPropertyButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/LanguageText.h"
#include "host/DpiHelper.h"

#include <QPointer>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Text = LanguageText::SelectPropertyButton;

SelectPropertyButton::SelectPropertyButton(QWidget* parent)
    : QWidget(parent), history(SelectPropertyButtonHistory::PinList())
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    categoryBox = new ValueBox(this);
    categoryBox->setObjectName(QStringLiteral("comboBoxCategoryName"));
    categoryBox->SetStyle(ValueBoxStyle::ListComboBox);
    categoryBox->SetTitle(Text::Title01);
    categoryBox->SetTitleWidth(DpiHelper::ToDevice(88));

    propertyBox = new ValueBox(this);
    propertyBox->setObjectName(QStringLiteral("comboBoxPropertyName"));
    propertyBox->SetStyle(ValueBoxStyle::ComboBox);
    propertyBox->SetTitle(Text::Title02);
    propertyBox->SetTitleWidth(DpiHelper::ToDevice(88));

    spuitButton = new FlatButton(this);
    spuitButton->setObjectName(QStringLiteral("propertySpuitButton"));
    spuitButton->SetButtonImageKey(QStringLiteral("Dropper"));
    spuitButton->SetShowImage(true);
    spuitButton->SetFlatStyle(false);

    historyButton = new FlatButton(this);
    historyButton->setObjectName(QStringLiteral("dropDownButtonHistory"));
    historyButton->SetDropDownButton(true);
    historyButton->SetShowText(false);
    historyButton->SetFlatStyle(false);
    // No key is set yet; SetHistoryKey enables the button once there is one.
    historyButton->setEnabled(false);

    setContentsMargins(0, 0, 0, 0);
    resize(sizeHint());

    // Connected after the boxes are set up, so none of the setup above reaches the handlers. An
    // index change made under followingSelection is the same category on a new row and must not
    // empty the property list.
    connect(categoryBox, &ValueBox::SelectedIndexChanged, this, [this] {
        if (!followingSelection)
            RunCategoryChange();
    });
    connect(propertyBox, &ValueBox::ValueChanged, this, [this] { PropertyChanged(); });
    connect(spuitButton, &FlatButton::ButtonClick, this, [this] { emit SpuitButtonClicked(); });
    connect(historyButton, &FlatButton::ButtonClick, this, [this] { OpenHistory(); });
    // A hidden widget gets its resize event only when it is shown, so the children are placed once
    // by hand.
    LayoutChildren();
}

SelectPropertyButton::~SelectPropertyButton() = default;

QSize SelectPropertyButton::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(330, 44));
}

// --- Layout and loading ---

void SelectPropertyButton::LayoutChildren()
{
    const int row = DpiHelper::ToDevice(22);
    historyButton->setGeometry(width() - DpiHelper::ToDevice(22), 0, DpiHelper::ToDevice(22), DpiHelper::ToDevice(44));
    const int x0 = width() - historyButton->width();
    categoryBox->setGeometry(0, 0, x0, row);
    spuitButton->setGeometry(x0 - row, row, row, row);
    // At 330 x 44 and scale 1 the history button takes the last 22 pixels, the category box is 308
    // wide, and the property box is 286 wide with the dropper beside it or 308 without.
    propertyBox->setGeometry(0, row, ShowSpuitButton() ? x0 - spuitButton->width() : x0, row);
}

void SelectPropertyButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void SelectPropertyButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show loads; later ones leave the user's selection alone.
    if (!loaded)
        OnLoad();
}

void SelectPropertyButton::OnLoad()
{
    // Set before the selection below, so that a CategoryChanged handler which shows or hides the
    // dropper acts on the button itself and not just on the stored wish.
    loaded = true;
    QPointer<SelectPropertyButton> self(this);
    if (categoryBox->SelectedIndex() < 0 && !NoSelectCategory && CategoryItems().Count() > 0) {
        categoryBox->SetSelectedIndex(0);
        if (!self)
            return;
    }
    // Applies the wish stored before loading: the button's real state is now compared with it, and
    // a stored false hides the button here.
    SetShowSpuitButton(showSpuitButton);
}

bool SelectPropertyButton::ShowSpuitButton() const
{
    // Before the first show the button's own hidden state does not reflect the wish, so the stored
    // value answers. Afterwards isHidden is asked and not isVisible, which would also be false
    // whenever a parent is hidden.
    return loaded ? !spuitButton->isHidden() : showSpuitButton;
}

void SelectPropertyButton::SetShowSpuitButton(bool value)
{
    if (!loaded) {
        showSpuitButton = value;
        LayoutChildren();
        return;
    }
    if (value == ShowSpuitButton())
        return;
    showSpuitButton = value;
    spuitButton->setVisible(value);
    // The property box gives up (or takes back) the dropper's room.
    LayoutChildren();
}

// --- Simple properties ---

QString SelectPropertyButton::CategoryTitle() const
{
    return categoryBox->Title();
}
void SelectPropertyButton::SetCategoryTitle(const QString& value)
{
    categoryBox->SetTitle(value);
}
int SelectPropertyButton::CategoryTitleWidth() const
{
    return categoryBox->TitleWidth();
}
void SelectPropertyButton::SetCategoryTitleWidth(int value)
{
    categoryBox->SetTitleWidth(value);
}
QString SelectPropertyButton::PropertyNameTitle() const
{
    return propertyBox->Title();
}
void SelectPropertyButton::SetPropertyNameTitle(const QString& value)
{
    propertyBox->SetTitle(value);
}
int SelectPropertyButton::PropertyNameTitleWidth() const
{
    return propertyBox->TitleWidth();
}
void SelectPropertyButton::SetPropertyNameTitleWidth(int value)
{
    propertyBox->SetTitleWidth(value);
}

void SelectPropertyButton::SetHistoryKey(const QString& value)
{
    historyKey = value;
    // "Grid.." is stored as "Grid"; a key made up of full stops alone ends empty and disables the
    // button.
    while (historyKey.endsWith(u'.'))
        historyKey.chop(1);
    historyButton->setEnabled(!historyKey.isEmpty());
}

QString SelectPropertyButton::CategoryName() const
{
    return categoryBox->Value();
}

void SelectPropertyButton::SetCategoryName(const QString& value)
{
    const int index = categoryBox->IndexOfDisplayText(value);
    if (index >= 0)
        categoryBox->SetSelectedIndex(index);
}

QString SelectPropertyButton::PropertyName() const
{
    return propertyBox->Value();
}

void SelectPropertyButton::SetPropertyName(const QString& value)
{
    propertyBox->SetValue(value);
}

ValueBoxItems& SelectPropertyButton::CategoryItems()
{
    return categoryBox->Items();
}

ValueBoxItems& SelectPropertyButton::PropertyItems()
{
    return propertyBox->Items();
}

bool SelectPropertyButton::SelectSpuitButton() const
{
    return spuitButton->Checked();
}

void SelectPropertyButton::SetSelectSpuitButton(bool value)
{
    spuitButton->SetChecked(value);
}

void SelectPropertyButton::EnableControls(bool enabled)
{
    categoryBox->setEnabled(enabled);
    propertyBox->setEnabled(enabled);
    spuitButton->setEnabled(enabled);
    // Enabling the control must not bring back a history button that has no key.
    historyButton->setEnabled(enabled && !historyKey.isEmpty());
}

// --- Categories ---

bool SelectPropertyButton::IsEnterablePropertyItem(const QString& name)
{
    // The prefix test also admits the longer names that begin with Text01, which PropertyNamesOf
    // looks up as external properties.
    return name.startsWith(Text::Text01) || name == Text::Text02 || name == Text::Text03 || name == Text::Text04
        || name == Text::Text05 || name == Text::Text06 || name == Text::Text07
        || name == Text::TextParentBoardManagementSecondaryTable || name == Text::TextBoardManagementPrimaryTable;
}

// The category's name decides the source, and a source the owner has not supplied gives an empty
// list. Names that match none of the special texts go to the host's own property list.
QStringList SelectPropertyButton::PropertyNamesOf(const QString& name) const
{
    QStringList names;
    // The exact name has to be tested before the prefix, because it matches the prefix too.
    if (name == Text::Text01) {
        if (CustomPropertySettings) {
            for (const auto& setting : CustomPropertySettings->Settings()) {
                if (!setting)
                    continue;
                // Expression and combination settings are listed only when
                // CustomExpressionsPropertySelectable is set; other settings are listed in either
                // case.
                const bool computed = dynamic_cast<const Tools::CustomExpressionsPropertySetting*>(setting.get())
                    || dynamic_cast<const Tools::CustomCombinationPropertySetting*>(setting.get());
                if (!computed || CustomExpressionsPropertySelectable)
                    names.append(setting->PropertyName);
            }
        }
    } else if (name.startsWith(Text::Text01)) {
        // The short title shown to the user is turned into the key under which the loaded names
        // are stored.
        const QString key = Tools::ExternalProperties::ToCategoryFromShortTitle(name);
        if (LoadedExternalPropertyNames && LoadedExternalPropertyNames->ContainsKey(key))
            names = LoadedExternalPropertyNames->Item(key);
    } else if (name == Text::Text02) {
        if (ZoneCategories) {
            // A room category is listed under the fixed name "Room", a board territory is left
            // out, and other zones keep their own names.
            for (const QString& zone : *ZoneCategories) {
                if (Tools::ZoneCategory::IsRoomCategoryName(zone))
                    names.append(QStringLiteral("Room"));
                else if (!Tools::ZoneCategory::IsBoardTerritoryCategoryName(zone))
                    names.append(zone);
            }
        }
        // The host's "Space" properties follow the zones. Exclusion goes by ID, while the list
        // holds the Name.
        for (const Tools::PropertyInfo& info : Application::PropertyInfos::GetInfos(QStringLiteral("Space"), true)) {
            if (info.ID.startsWith(QLatin1String("Zone.ZoneProperty_"))
                || (ExcludeIDs && ExcludeIDs->contains(info.ID)))
                continue;
            names.append(info.Name);
        }
    } else if (name == Text::Text03) {
        if (EntityTreeSettingNames)
            names = *EntityTreeSettingNames;
    } else if (name == Text::TextParentBoardManagementSecondaryTable) {
        if (secondaryTableItemTitles)
            names = *secondaryTableItemTitles;
    } else if (name == Text::TextBoardManagementPrimaryTable) {
        if (primaryTableItemTitles)
            names = *primaryTableItemTitles;
    } else {
        names = Application::PropertyInfos::GetNameList(name, true, ExcludeIDs ? &*ExcludeIDs : nullptr);
    }
    return names;
}

void SelectPropertyButton::RunCategoryChange()
{
    QPointer<SelectPropertyButton> self(this);
    // From here until the flag is cleared, PropertyChanged holds back PropertyUpdated, so emptying
    // the box and selecting the first property end in the single update below.
    inCategoryChange = true;
    PropertyItems().Clear();
    propertyBox->SetValue(QString());
    if (!self)
        return;
    // Cleared before the event is raised, so a handler's request holds for this one change only.
    PreventEvent = false;
    OnCategoryChanged();
    if (!self)
        return;
    const QString name = CategoryName();
    if (!PreventEvent) {
        for (const QString& property : PropertyNamesOf(name))
            PropertyItems().Add(property);
    }
    // propertyCannotEdit outranks PropertyAlwaysEdit. With PropertyAlwaysEdit alone the style
    // stays as it was, and with neither flag the category decides.
    if (propertyCannotEdit)
        propertyBox->SetStyle(ValueBoxStyle::ListComboBox);
    else if (!PropertyAlwaysEdit)
        propertyBox->SetStyle(IsEnterablePropertyItem(name) ? ValueBoxStyle::ComboBox : ValueBoxStyle::ListComboBox);
    // Items filled in by a handler that set PreventEvent count here too, so the first of them is
    // selected.
    if (!NoSelectProperty && PropertyItems().Count() > 0) {
        propertyBox->SetSelectedIndex(0);
        if (!self)
            return;
    }
    // The flag is still set here, so a handler that changes the property does not set off another
    // PropertyUpdated.
    OnPropertyUpdated();
    if (!self)
        return;
    inCategoryChange = false;
}

void SelectPropertyButton::PropertyChanged()
{
    QPointer<SelectPropertyButton> self(this);
    OnPropertyValueChanged();
    if (self && !inCategoryChange)
        OnPropertyUpdated();
}

void SelectPropertyButton::AddElBoardManagementPrimaryTableItemTitles(const QStringList& titles)
{
    // Replaces any earlier titles. If the category is already selected, the property box shows the
    // new ones only after another category change.
    primaryTableItemTitles = titles;
    AddTableCategory(Text::TextBoardManagementPrimaryTable);
}

void SelectPropertyButton::AddElParentBoardManagementSecondaryTableItemTitles(const QStringList& titles)
{
    secondaryTableItemTitles = titles;
    AddTableCategory(Text::TextParentBoardManagementSecondaryTable);
}

void SelectPropertyButton::AddTableCategory(const QString& category)
{
    ValueBoxItems& items = CategoryItems();
    if (items.Contains(category))
        return;
    // Finds the first listed category that the host's order puts after the new one. With the order
    // A, B, C and A, C listed, B goes in at index 1.
    const QStringList order = Application::PropertyInfos::GetCategoryList(LoadedExternalPropertyNames.get());
    const qsizetype place = order.indexOf(category);
    int insertAt = -1;
    if (place >= 0) {
        for (int i = 0; i < items.Count(); ++i) {
            // A listed category unknown to the host's order gives -1, which is never greater than
            // place, so it is passed over.
            const qsizetype other = order.indexOf(ValueBox::GetItemValue(items.Item(i)));
            if (other > place) {
                insertAt = i;
                break;
            }
        }
    }
    // Reached with -1 when the host does not know the category or nothing listed comes after it;
    // it then goes to the end.
    if (insertAt < 0) {
        items.Add(category);
        return;
    }
    items.Insert(insertAt, category);
    // The selected category moves down with its row; it stays the selection
    // without running a category change.
    const int selected = categoryBox->SelectedIndex();
    // Inserting at 1 moves a selection at 2 to 3 and leaves one at 0 alone. With nothing selected
    // the index is -1, which is below any insertAt.
    if (selected >= insertAt) {
        followingSelection = true;
        categoryBox->SetSelectedIndex(selected + 1);
        followingSelection = false;
    }
}

// --- History ---

QString SelectPropertyButton::HistoryText(const QString& category, const QString& property)
{
    // The two-argument form of arg fills both places in one pass, so a "%2" inside the category
    // text is not replaced by the property.
    return QStringLiteral("[%1]-[%2]").arg(category, property);
}

bool SelectPropertyButton::SplitHistoryText(const QString& text, QString& category, QString& property)
{
    // "[Door]-[Width]" splits into "[Door" and "Width]", and the outer brackets are cut off below.
    // A name that itself contains "]-[" gives more than two parts and is refused.
    const QStringList parts = text.split(QStringLiteral("]-["));
    // The parts must not be empty, because chopped(1) needs at least one character to remove.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return false;
    category = parts[0].mid(1);
    property = parts[1].chopped(1);
    // "[]-[Width]" fails only here, after both output strings have been written, so callers must
    // not use them when the result is false.
    return !category.isEmpty() && !property.isEmpty();
}

void SelectPropertyButton::AddHistory()
{
    // Without a key or a history object nothing is recorded.
    if (!historyKey.isEmpty() && history)
        history->AddParameter(historyKey, HistoryText(CategoryName(), PropertyName()));
}

void SelectPropertyButton::OpenHistory()
{
    if (historyKey.isEmpty() || !history)
        return;
    QPointer<SelectPropertyButton> self(this);
    // The callback holds a QPointer because the history may close after the control is gone; an
    // empty text means nothing was chosen.
    history->Open(historyKey, this, historyButton, [self](const QString& text) {
        if (self && !text.isEmpty())
            self->OnHistoryClosed(text);
    });
}

void SelectPropertyButton::OnHistoryClosed(const QString& text)
{
    QString category, property;
    if (!SplitHistoryText(text, category, property))
        return;
    QPointer<SelectPropertyButton> self(this);
    // The category has to come first: its change empties the property box and may select the first
    // property, which would overwrite a name set earlier.
    SetCategoryName(category);
    if (self)
        SetPropertyName(property);
}

// --- Events ---

void SelectPropertyButton::OnCategoryChanged()
{
    // Raised through a virtual method, so a subclass can act before the signal or hold it back.
    emit CategoryChanged();
}

void SelectPropertyButton::OnPropertyValueChanged()
{
    emit PropertyValueChanged();
}

void SelectPropertyButton::OnPropertyUpdated()
{
    emit PropertyUpdated();
}

} // namespace Orvane::Forms::Controls
