#pragma once

#include "host/Interfaces.h"
#include "host/PropertyInfos.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Orvane::Forms::Controls {

class FlatButton;
class ValueBox;
class ValueBoxItems;

// Where a property selector keeps its history of chosen properties: by
// default the pin-list drop-down over the host settings. A host may give its
// own.
class SelectPropertyButtonHistory {
public:
    virtual ~SelectPropertyButtonHistory() = default;
    // Records a use of the text in the history stored under the key.
    virtual void AddParameter(const QString& key, const QString& text) = 0;
    // Opens the history of the key under `button`, aligned to its right edge
    // and owned by `owner`; `closed` is called once with the chosen text
    // (empty for none).
    virtual void Open(
        const QString& key, QWidget* owner, QWidget* button, std::function<void(const QString& text)> closed)
        = 0;

    // The pin-list history, kept in the host settings (the default).
    static std::shared_ptr<SelectPropertyButtonHistory> PinList();
};

// A two-row selector of a property: a category list and a property box, a
// dropper button whose clicks go to the owner, and a drop-down of the
// properties chosen before.
//
// A category change runs in a fixed order: the property items are emptied,
// CategoryChanged is raised (a handler that fills the items itself sets
// PreventEvent), the control lists the category's properties unless
// prevented, sets whether the property box takes typing, selects the first
// property and raises PropertyUpdated once at the end. Property changes
// made meanwhile raise PropertyValueChanged only; outside a category change
// each one is followed by PropertyUpdated.
class SelectPropertyButton : public QWidget, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "PropertyUpdated")
    Q_PROPERTY(bool ShowSpuitButton READ ShowSpuitButton WRITE SetShowSpuitButton)
    Q_CLASSINFO("ShowSpuitButton", "SelectPropertyButton")
    Q_PROPERTY(bool PropertyCannotEdit READ PropertyCannotEdit WRITE SetPropertyCannotEdit)
    Q_CLASSINFO("PropertyCannotEdit", "SelectPropertyButton")
    Q_PROPERTY(QString CategoryTitle READ CategoryTitle WRITE SetCategoryTitle)
    Q_CLASSINFO("CategoryTitle", "SelectPropertyButton")
    Q_PROPERTY(int CategoryTitleWidth READ CategoryTitleWidth WRITE SetCategoryTitleWidth)
    Q_CLASSINFO("CategoryTitleWidth", "SelectPropertyButton")
    Q_PROPERTY(QString PropertyNameTitle READ PropertyNameTitle WRITE SetPropertyNameTitle)
    Q_CLASSINFO("PropertyNameTitle", "SelectPropertyButton")
    Q_PROPERTY(int PropertyNameTitleWidth READ PropertyNameTitleWidth WRITE SetPropertyNameTitleWidth)
    Q_CLASSINFO("PropertyNameTitleWidth", "SelectPropertyButton")
    Q_PROPERTY(QString HistoryKey READ HistoryKey WRITE SetHistoryKey)
    Q_CLASSINFO("HistoryKey", "SelectPropertyButton")
    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "SelectPropertyButton")
    Q_PROPERTY(QString CategoryName READ CategoryName WRITE SetCategoryName DESIGNABLE false)
    Q_PROPERTY(QString PropertyName READ PropertyName WRITE SetPropertyName DESIGNABLE false)
    Q_PROPERTY(bool SelectSpuitButton READ SelectSpuitButton WRITE SetSelectSpuitButton DESIGNABLE false)

public:
    // What the owner gives before the category changes.
    std::shared_ptr<const Tools::CustomPropertySettings> CustomPropertySettings;
    bool CustomExpressionsPropertySelectable = false;
    std::shared_ptr<const Tools::LoadedExternalPropertyNames> LoadedExternalPropertyNames;
    std::optional<QStringList> ZoneCategories;
    std::optional<QStringList> EntityTreeSettingNames;
    std::optional<QStringList> ExcludeIDs;
    // Set by a CategoryChanged handler that fills the property items itself.
    bool PreventEvent = false;
    // A category change never changes whether the property box takes typing.
    bool PropertyAlwaysEdit = false;
    // No first category is selected when the control is first shown.
    bool NoSelectCategory = false;
    // No first property is selected after a category change.
    bool NoSelectProperty = false;

    explicit SelectPropertyButton(QWidget* parent = nullptr);
    ~SelectPropertyButton() override;

    bool ShowSpuitButton() const;
    void SetShowSpuitButton(bool value);
    // Applied at the next category change.
    bool PropertyCannotEdit() const { return propertyCannotEdit; }
    void SetPropertyCannotEdit(bool value) { propertyCannotEdit = value; }
    QString CategoryTitle() const;
    void SetCategoryTitle(const QString& value);
    int CategoryTitleWidth() const;
    void SetCategoryTitleWidth(int value);
    QString PropertyNameTitle() const;
    void SetPropertyNameTitle(const QString& value);
    int PropertyNameTitleWidth() const;
    void SetPropertyNameTitleWidth(int value);
    // The key prefix of the history, without trailing full stops; an empty
    // key disables the history button.
    QString HistoryKey() const { return historyKey; }
    void SetHistoryKey(const QString& value);
    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }
    QString GetHelpTopic() const override { return helpTopic; }

    QString CategoryName() const;
    // Selects the first category listed with that text; nothing when none is.
    void SetCategoryName(const QString& value);
    QString PropertyName() const;
    void SetPropertyName(const QString& value);
    ValueBoxItems& CategoryItems();
    ValueBoxItems& PropertyItems();
    bool SelectSpuitButton() const;
    void SetSelectSpuitButton(bool value);

    ValueBox* CategoryBox() const { return categoryBox; }
    ValueBox* PropertyBox() const { return propertyBox; }
    FlatButton* SpuitButton() const { return spuitButton; }
    FlatButton* HistoryButton() const { return historyButton; }

    // The history this control uses (none: the history button opens nothing).
    std::shared_ptr<SelectPropertyButtonHistory> History() const { return history; }
    void SetHistory(std::shared_ptr<SelectPropertyButtonHistory> value) { history = std::move(value); }

    // Records "[category]-[property]" in the history of the key.
    void AddHistory();
    void EnableControls(bool enabled);
    // The property names of the two board tables; the category joins the list
    // in the host's order when it is missing.
    void AddElBoardManagementPrimaryTableItemTitles(const QStringList& titles);
    void AddElParentBoardManagementSecondaryTableItemTitles(const QStringList& titles);

    // Whether the user may type a property name of the category that is not
    // listed.
    static bool IsEnterablePropertyItem(const QString& categoryName);
    // The text a history entry holds, and its parts (false for a text that
    // is not "[category]-[property]" with both parts).
    static QString HistoryText(const QString& category, const QString& property);
    static bool SplitHistoryText(const QString& text, QString& category, QString& property);

    // 330 x 44, scaled.
    QSize sizeHint() const override;

signals:
    void CategoryChanged();
    void PropertyValueChanged();
    void PropertyUpdated();
    void SpuitButtonClicked();

protected:
    virtual void OnCategoryChanged();
    virtual void OnPropertyValueChanged();
    virtual void OnPropertyUpdated();
    // The history closed with a text: selects its category, then its property.
    virtual void OnHistoryClosed(const QString& text);
    // The property names of a category from the owner's lists and the host.
    QStringList PropertyNamesOf(const QString& categoryName) const;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LayoutChildren();
    void OnLoad();
    void RunCategoryChange();
    void PropertyChanged();
    void OpenHistory();
    void AddTableCategory(const QString& category);

    ValueBox* categoryBox = nullptr;
    ValueBox* propertyBox = nullptr;
    FlatButton* spuitButton = nullptr;
    FlatButton* historyButton = nullptr;
    std::shared_ptr<SelectPropertyButtonHistory> history;
    QString helpTopic;
    QString historyKey;
    bool propertyCannotEdit = false;
    bool showSpuitButton = true;
    bool loaded = false;
    bool inCategoryChange = false;
    // Set while an inserted category moves the selection along with it.
    bool followingSelection = false;
    std::optional<QStringList> primaryTableItemTitles;
    std::optional<QStringList> secondaryTableItemTitles;
};

} // namespace Orvane::Forms::Controls
