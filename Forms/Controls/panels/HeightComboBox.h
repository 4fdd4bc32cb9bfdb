#pragma once

#include "Forms/Controls/panels/HeightHistory.h"

#include <QFrame>
#include <QList>

namespace Orvane::Forms::Controls {

class FlatComboBox;
class ValueBox;

// The height of a pipe route: a reference choice (top end, centre or bottom
// end of the section) beside a height box that offers the recent heights
// and, optionally, the entry "The same as main pipe".
//
// The events are the inner controls': TextChanged is the height box's
// ValueChanged, ComboBoxSelectedIndexChanged its SelectedIndexChanged, Leave
// the focus leaving it, VerticalAlignmentChanged the reference selector's
// SelectedChanged (also when VerticalAlignment is written).
class HeightComboBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int VerticalAlignment READ VerticalAlignment WRITE SetVerticalAlignment)
    Q_CLASSINFO("VerticalAlignment", "4.値")
    Q_PROPERTY(bool UseConnectHeight READ UseConnectHeight WRITE SetUseConnectHeight)
    Q_CLASSINFO("UseConnectHeight", "4.値")
    Q_PROPERTY(bool ConnectHeight READ ConnectHeight WRITE SetConnectHeight DESIGNABLE false)
    Q_PROPERTY(double RouteHeight READ RouteHeight WRITE SetRouteHeight)
    Q_CLASSINFO("RouteHeight", "4.値")
    Q_PROPERTY(QString RouteHeightText READ RouteHeightText WRITE SetRouteHeightText)
    Q_CLASSINFO("RouteHeightText", "4.値")
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_CLASSINFO("ReadOnly", "2.スタイル")
    Q_PROPERTY(QString FormatString READ FormatString WRITE SetFormatString)
    Q_CLASSINFO("FormatString", "4.値")

public:
    // The entry that stands for the main pipe's height.
    static const QString ConnectEntry;

    explicit HeightComboBox(QWidget* parent = nullptr);
    ~HeightComboBox() override;

    // 0 centre, 1 top end, 2 bottom end; any other value selects the centre.
    int VerticalAlignment() const;
    void SetVerticalAlignment(int value);
    bool UseConnectHeight() const { return useConnectHeight; }
    void SetUseConnectHeight(bool value);
    // Whether the box shows the connect entry (only with UseConnectHeight).
    // Writing true shows it, false selects the highest recorded height;
    // ignored without UseConnectHeight or with too few items.
    bool ConnectHeight() const;
    void SetConnectHeight(bool value);
    // The height box's value; 0 while it shows the connect entry. A height
    // that is not a finite number is refused.
    double RouteHeight() const;
    void SetRouteHeight(double value);
    QString RouteHeightText() const;
    void SetRouteHeightText(const QString& value);
    // A read-only height box is disabled; the reference stays usable.
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    QString FormatString() const;
    void SetFormatString(const QString& value);

    // Records a height (refused when not finite) and refills the items; the
    // text in the box stays.
    void AddHistory(double height);
    // Records the box's value, unless it shows the connect entry.
    void AddHistory();
    void ClearHistory();
    QList<double> GetHistories() const { return history.Values(); }
    void SetHistories(const QList<double>& heights);

    FlatComboBox* ReferenceSelector() const { return selector; }
    ValueBox* HeightBox() const { return heightBox; }

    QSize sizeHint() const override;

signals:
    void TextChanged();
    void ComboBoxSelectedIndexChanged();
    void Leave();
    void VerticalAlignmentChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillItems();
    void Arrange();

    FlatComboBox* selector = nullptr;
    ValueBox* heightBox = nullptr;
    bool useConnectHeight = false;
    HeightHistory history;
};

} // namespace Orvane::Forms::Controls
