#pragma once

#include <QList>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

namespace Orvane::Forms::Controls {

class CheckBox;

// A panel of keyed check boxes laid out in columns that fill its height:
// rows of 22 pixels (scaled) from the top, as many as fit, then the next
// column. A blank item only takes a slot; a penetrating box may reach into
// the next column, so it does not widen its own.
//
// A key that names no item, or a blank item, reads false and ignores writes;
// of two items with the same key the first answers.
class CheckBoxes : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BlankSizeOfColumn READ BlankSizeOfColumn WRITE SetBlankSizeOfColumn)

public:
    struct ItemSetting {
        QString Key;
        CheckBox* Box = nullptr; // none for a blank slot
        bool IsPenetrate = false;
    };

    explicit CheckBoxes(QWidget* parent = nullptr);
    ~CheckBoxes() override;

    CheckBox* AddCheckBox(const QString& key, const QString& text, bool checked, bool isPenetrate = false);
    void AddBlank(const QString& key);
    void RemoveCheckBox(const QString& key);
    void SetCheckAll(bool value);

    bool Checked(const QString& key) const;
    void SetChecked(const QString& key, bool value);
    bool Enabled(const QString& key) const;
    void SetEnabled(const QString& key, bool value);
    bool Visible(const QString& key) const;
    void SetVisible(const QString& key, bool value);
    // The keys of all boxes in item order, checked or not; blanks left out.
    QStringList CheckKeys() const;
    const QList<ItemSetting>& Items() const { return items; }

    // Extra pixels between columns; writing it does not lay the boxes out
    // again by itself (the next layout pass uses it).
    int BlankSizeOfColumn() const { return blankSizeOfColumn; }
    void SetBlankSizeOfColumn(int value) { blankSizeOfColumn = value; }

    // Scales the panel as a form scales its children: its bounds, the row
    // height and the gap between columns. A factor that is not a finite
    // positive number is ignored.
    void ScaleControl(const QSizeF& factor);
    // The factor the row height and box widths are scaled by (the host scale
    // at first, as for a form designed at 96 DPI).
    QSizeF ScaleFactor() const { return scaleFactor; }

    // Places the boxes (every size change and item change does it).
    void PerformLayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CheckBox* BoxOf(const QString& key) const;

    QList<ItemSetting> items;
    int blankSizeOfColumn = 0;
    QSizeF scaleFactor;
};

} // namespace Orvane::Forms::Controls
