#pragma once

#include <QGroupBox>
#include <QSet>

class QRadioButton;

namespace Orvane::Forms::Controls {

// A group box that reports which of its radio buttons is selected, by index.
// Its radio buttons are its direct children; every child widget counts in the
// index, radio button or not, and the index runs against the child order: the
// last child added has index 0.
//
// SelectedChanged is raised whenever one of its radio buttons becomes
// checked, by the user or by code. A radio button is watched from when it is
// added (a button made with the group box as parent from the next pass of the
// event loop, or at once when the group box is asked about its selection)
// until it is removed.
class RadioGroupBox : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int SelectedIndex READ SelectedIndex WRITE SetSelectedIndex)
    Q_CLASSINFO("SelectedIndex", "RadioGroupBox")
    Q_PROPERTY(bool HideBorder READ HideBorder WRITE SetHideBorder)
    Q_CLASSINFO("HideBorder", "RadioGroupBox")

public:
    explicit RadioGroupBox(QWidget* parent = nullptr);

    // GetRadioButtonIndex(SelectedRadioButton()); -1 for none.
    int SelectedIndex() const;
    // Checks the radio button at that index; an index that falls on another
    // kind of child changes nothing, and one out of range clears the
    // selection.
    void SetSelectedIndex(int value);
    // The first checked radio button in child order, or none.
    QRadioButton* SelectedRadioButton() const;
    // Checks the given radio button (nothing for none).
    void SetSelectedRadioButton(QRadioButton* radio);
    // -1 for none or a control that is not a child; else child count - its
    // position - 1.
    int GetRadioButtonIndex(const QWidget* radio) const;

    // While set, nothing of the group box itself is painted.
    bool HideBorder() const { return hideBorder; }
    void SetHideBorder(bool value);

    QSize sizeHint() const override { return QSize(150, 78); }

signals:
    void SelectedChanged();

protected:
    void childEvent(QChildEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QWidget*> ChildWidgets() const;
    void Watch(QObject* child);
    void WatchAll() const;

    bool hideBorder = false;
    QSet<QObject*> watched;
};

} // namespace Orvane::Forms::Controls
