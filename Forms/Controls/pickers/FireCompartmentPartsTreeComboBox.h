#pragma once

#include "Forms/Controls/valuebox/ValueBox.h"
#include "host/FireCompartmentPartsInfos.h"

#include <QMetaType>

#include <utility>

namespace Orvane::Forms::Controls {

// A combo box whose value is the name of a fire-compartment part, picked in
// a tree of the parts grouped by type; the chosen part's type and
// certification number are kept in Classification and CertificationNumber.
// The drop-down opens 210 pixels wider than the box; its size and collapsed
// groups are kept in the host settings under DropSizeKey and
// CollapseNamesKey when those are set.
class FireCompartmentPartsTreeComboBox : public ValueBox {
    Q_OBJECT
    Q_PROPERTY(QString DropSizeKey READ DropSizeKey WRITE SetDropSizeKey)
    Q_CLASSINFO("DropSizeKey", "5.ドロップダウン")
    Q_PROPERTY(QString CollapseNamesKey READ CollapseNamesKey WRITE SetCollapseNamesKey)
    Q_CLASSINFO("CollapseNamesKey", "5.ドロップダウン")

public:
    // A part: its type, name and certification number. Its text is the name,
    // with the certification number in parentheses when there is one.
    struct Item {
        QString Type;
        QString Name;
        QString CertificationNumber;
        QString Text() const
        {
            return CertificationNumber.isEmpty() ? Name
                                                 : Name + QLatin1Char('(') + CertificationNumber + QLatin1Char(')');
        }
        bool operator==(const Item& o) const = default;
    };

    explicit FireCompartmentPartsTreeComboBox(QWidget* parent = nullptr);
    ~FireCompartmentPartsTreeComboBox() override;

    // Groups the parts by type, in order.
    void SetGroupItems(const Tools::FireCompartmentPartsInfos& infos);
    const QList<std::pair<QString, QList<Item>>>& GroupItems() const { return groupItems; }
    QString Classification() const { return classification; }
    void SetClassification(const QString& value) { classification = value; }
    QString CertificationNumber() const { return certificationNumber; }
    void SetCertificationNumber(const QString& value) { certificationNumber = value; }
    QString DropSizeKey() const { return dropSizeKey; }
    void SetDropSizeKey(const QString& value) { dropSizeKey = value; }
    QString CollapseNamesKey() const { return collapseNamesKey; }
    void SetCollapseNamesKey(const QString& value) { collapseNamesKey = value; }

signals:
    // Raised with every ValueChanged.
    void SelectedChanged();
    // A part was chosen in the tree (after Value and the part's fields were set).
    void TreeDropDownSelected();

protected:
    void OnDropDown() override;
    void OnValueChanged() override;
    virtual void OnSelectedChanged();

private:
    void Choose(class DropDownFormTreeView& form, const QString& path);

    QList<std::pair<QString, QList<Item>>> groupItems;
    QString dropSizeKey;
    QString collapseNamesKey;
    QString classification;
    QString certificationNumber;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::FireCompartmentPartsTreeComboBox::Item)
