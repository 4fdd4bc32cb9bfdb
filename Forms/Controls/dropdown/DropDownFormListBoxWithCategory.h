#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QList>
#include <QStringList>

namespace Orvane::Forms::Controls {

class ListBox;
class ValueBox;

// A list drop-down whose items are grouped in categories: a category
// selector (a list combo box) at the top and the items of the chosen
// category below it. The choice is a flat index over all items in the order
// they were added. A click on an item or Enter closes the form and then
// reports through Selected; Escape or a dismissal closes it without a report.
class DropDownFormListBoxWithCategory : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormListBoxWithCategory(QWidget* owner = nullptr);
    ~DropDownFormListBoxWithCategory() override;

    // Appends an item; a category different from the last one opens a new
    // category (so a name that comes back after another opens a second
    // category of that name: items of one category belong together).
    void AddItem(const QString& category, const QString& item);

    int SelectedIndex() const;
    void SetSelectedIndex(int index);

    int MinimumHeight() const { return minimumHeight_; }
    void SetMinimumHeight(int value) { minimumHeight_ = value; }
    int MaximumHeight() const { return maximumHeight_; }
    void SetMaximumHeight(int value) { maximumHeight_ = value; }

    // Sizes the form for the widest item and the longest category and places
    // it under (or, with dropup, over) cellBounds, in screen coordinates.
    void CalcBounds(const QRect& cellBounds);
    void CalcBounds(const QRect& cellBounds, bool dropup);

    // The categories in order, and the item texts of each.
    QStringList Categories() const;
    const QList<QStringList>& ItemsList() const { return itemsList_; }
    ValueBox* CategoryBox() const { return valueBox_; }
    ListBox* List() const { return listBox_; }

signals:
    void Selected(const Orvane::Forms::Controls::SelectedIndexEventArgs& e);

protected:
    virtual void OnSelected(const SelectedIndexEventArgs& e);
    bool ProcessDialogKey(QKeyEvent& e) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCategoryChanged();
    void commit();
    void layoutChildren();

    ListBox* listBox_;
    ValueBox* valueBox_;
    QList<QStringList> itemsList_;
    int minimumHeight_ = 0;
    int maximumHeight_;
    int maximumWidth_;
};

} // namespace Orvane::Forms::Controls
