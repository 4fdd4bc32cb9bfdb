#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/Controls/trees/TreeNode.h"
#include "Forms/ValueChangedEventHandler.h"
#include "host/IfcEntityInfos.h"

class QRadioButton;

namespace Orvane::Forms::Controls {

class PlatformTreeView;

// The IFC entity class or type of an element: automatic, or picked from the
// host's schema tree. The value text is "True" or "False" (automatic or
// not), the entity class and the entity type (empty for a class), joined by
// "|".
//
// Enter, a click on a node, choosing "自動" and a dismissal close the form
// and report ClassValue to the handler in Selected; Escape reports nothing.
// Every close stores the form's size for the next opening.
class DropDownFormIfcEntityClass : public DropDownForm {
    Q_OBJECT
public:
    static const QString WidthKey;
    static const QString HeightKey;

    explicit DropDownFormIfcEntityClass(
        Tools::IfcSchemaVersionInfo::Versions version = Tools::IfcSchemaVersionInfo::Versions::IFC4,
        QWidget* owner = nullptr);
    ~DropDownFormIfcEntityClass() override;

    // The automatic flag text, the automatic pair and the manual pair (each
    // "class|type"). An empty flag text leaves both choices unchecked.
    void SetData(
        const QString& isAutoSelectStr, const QString& autoEntityClassType, const QString& manualEntityClassType);
    const ValueChangedEventHandler& Selected() const { return eventHandler; }
    void SetSelected(const ValueChangedEventHandler& handler) { eventHandler = handler; }
    bool IsAutoSelect() const;
    void SetIsAutoSelect(bool value);
    bool IsManualSelect() const;
    void SetIsManualSelect(bool value);
    QString ClassValue() const;
    // The stored size (device pixels), at least as wide as the cell, under it.
    void CalcBounds(const QRect& cellBounds);

    QRadioButton* AutoButton() const { return radioButtonAuto; }
    QRadioButton* SelectButton() const { return radioButtonSelect; }
    PlatformTreeView* Tree() const { return treeViewEntityClass; }
    // The node of a class (and type), depth first in tree order; null for none.
    TreeNode FindNode(const QString& entityClass, const QString& entityType) const;

protected:
    void OnShown() override;
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildTree(Tools::IfcSchemaVersionInfo::Versions version);
    void OnChoiceChanged(QRadioButton* button, bool checked);
    void ApplyChoice();

    QRadioButton* radioButtonAuto;
    QRadioButton* radioButtonSelect;
    PlatformTreeView* treeViewEntityClass;
    QString autoEntityClass;
    QString autoEntityType;
    QString manualEntityClass;
    QString manualEntityType;
    QString initValue;
    bool escape = false;
    bool settingChoice = false;
    ValueChangedEventHandler eventHandler;
};

} // namespace Orvane::Forms::Controls
