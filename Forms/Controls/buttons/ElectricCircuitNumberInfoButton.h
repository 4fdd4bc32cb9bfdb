#pragma once

#include "host/ElectricCircuit.h"
#include "host/Interfaces.h"

#include <QFrame>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QLabel;

namespace Orvane::Forms::Controls {

class FlatButton;
class ValueBox;

// A three-row editor for the circuit number of an electric circuit: the parent
// board name; the circuit type and number; up to three additional characters;
// and a tall detail button beside the first two rows.
//
// Every change of a box raises CircuitNumberInfoChanged with that box as
// sender; ChangedControl names it while the handler runs. The label column
// is HeadlineWidth wide (logical pixels, by the factor of the last
// ScaleControl).
class ElectricCircuitNumberInfoButton : public QFrame, public Orvane::Tools::IHelpTopic {
    Q_OBJECT
    Q_CLASSINFO("DefaultEvent", "CircuitNumberInfoChanged")
    Q_PROPERTY(int HeadlineWidth READ HeadlineWidth WRITE SetHeadlineWidth)
    Q_CLASSINFO("HeadlineWidth", "ElectricCircuitNumberInfoButton")
    Q_PROPERTY(QString HelpTopic READ HelpTopic WRITE SetHelpTopic)
    Q_CLASSINFO("HelpTopic", "ElectricCircuitNumberInfoButton")

public:
    enum class ChangedControlType : std::int32_t {
        None = 0,
        ParentBoardName = 1,
        CircuitType = 2,
        CircuitNumberName = 3,
        CircuitNumberSubScript = 4,
        CircuitNumberSubScript2 = 5,
        CircuitNumberSubScript3 = 6,
    };
    Q_ENUM(ChangedControlType)

    // The child that raised the last change.
    ChangedControlType ChangedControl = ChangedControlType::None;

    // At most this many names stay in the circuit number's history.
    static constexpr int MaxCircuitNumberNameHistory = 20;

    explicit ElectricCircuitNumberInfoButton(QWidget* parent = nullptr);
    ~ElectricCircuitNumberInfoButton() override;

    // The stored logical width scaled by the factor's width (rounded).
    int HeadlineWidth() const;
    // Stores the logical width and lays the children out again.
    void SetHeadlineWidth(int value);
    QString HelpTopic() const { return helpTopic; }
    void SetHelpTopic(const QString& value) { helpTopic = value; }
    QString GetHelpTopic() const override { return helpTopic; }

    ValueBox* ParentBoardNameValueBox() const { return parentBoardNameBox; }
    ValueBox* CircuitTypeValueBox() const { return circuitTypeBox; }
    ValueBox* CircuitNumberNameValueBox() const { return circuitNumberNameBox; }
    ValueBox* CircuitNumberSubScriptValueBox() const { return subScriptBoxes[0]; }
    ValueBox* CircuitNumberSubScript2ValueBox() const { return subScriptBoxes[1]; }
    ValueBox* CircuitNumberSubScript3ValueBox() const { return subScriptBoxes[2]; }
    FlatButton* LoadDropDownButton() const { return detailButton; }

    // The edited circuit number, read from the boxes; a circuit type item
    // that is not selected reads as the zero type.
    Tools::ElectricCircuitNumberInfoEx CircuitNumberInfo() const;
    // None empties the five text boxes and selects the first circuit type; a
    // type the list does not hold leaves the type box without a selection.
    void SetCircuitNumberInfo(const std::optional<Tools::ElectricCircuitNumberInfoEx>& value);

    // The names of the circuit types; writing refills the type box from the
    // host's "ExtendedDecoration" list (empty without that list).
    std::shared_ptr<const Tools::ElectricCircuitTypeSetting> CircuitTypeSetting() const { return circuitTypeSetting; }
    void SetCircuitTypeSetting(std::shared_ptr<const Tools::ElectricCircuitTypeSetting> value);

    // The non-empty text items of a box in order; writing replaces the items.
    QStringList ParentBoardNameList() const;
    void SetParentBoardNameList(const QStringList& value);
    QStringList CircuitNumberNameList() const;
    void SetCircuitNumberNameList(const QStringList& value);
    QStringList CircuitNumberSubScriptList() const;
    void SetCircuitNumberSubScriptList(const QStringList& value);
    QStringList CircuitNumberSubScript2List() const;
    void SetCircuitNumberSubScript2List(const QStringList& value);
    QStringList CircuitNumberSubScript3List() const;
    void SetCircuitNumberSubScript3List(const QStringList& value);

    // Moves (or adds) a name to the front of the circuit number's items and
    // selects it; the oldest names beyond 20 drop off. An empty name does
    // nothing.
    void AddCircuitNumberNameHistory(const QString& name);

    // The window system's scaling: the control and its children by the
    // factor, which the layout then uses.
    void ScaleControl(const QSizeF& factor);
    QSizeF ScaleFactor() const { return scaleFactor; }
    // Places the children by the current size, headline width and factor.
    void LayoutChildren();

    // 260 x 66, scaled.
    QSize sizeHint() const override;

signals:
    // A box changed; sender is that box.
    void CircuitNumberInfoChanged(QWidget* sender);
    // The detail button was clicked; sender is the button.
    void LoadDropDownButtonClicked(QWidget* sender);

protected:
    // A third of the height.
    float LineHeight() const;
    void OnChanged(ChangedControlType source, QWidget* sender);

    void resizeEvent(QResizeEvent* event) override;

private:
    static QStringList TextItems(const ValueBox* box);
    static void SetTextItems(ValueBox* box, const QStringList& items);

    QLabel* boardNameLabel = nullptr;
    ValueBox* parentBoardNameBox = nullptr;
    QLabel* circuitNumberLabel = nullptr;
    ValueBox* circuitTypeBox = nullptr;
    ValueBox* circuitNumberNameBox = nullptr;
    QLabel* subScriptLabels[3] = {};
    ValueBox* subScriptBoxes[3] = {};
    FlatButton* detailButton = nullptr;

    std::shared_ptr<const Tools::ElectricCircuitTypeSetting> circuitTypeSetting;
    QString helpTopic;
    QSizeF scaleFactor { 1.0, 1.0 };
    int headlineWidth = 60;
};

} // namespace Orvane::Forms::Controls
