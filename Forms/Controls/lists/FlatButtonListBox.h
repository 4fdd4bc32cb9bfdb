#pragma once

#include "Forms/Controls/lists/PlatformListBox.h"

#include <QMetaType>
#include <QPixmap>
#include <QString>

namespace Orvane::Forms::Controls {

// A vertical menu of large flat button rows (an icon and a text) with hover
// highlighting and an optional pin image; rows are identified by keys.
class FlatButtonListBox : public PlatformListBox {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_CLASSINFO("ItemHeight", "FlatButtonListBox")
    Q_PROPERTY(bool ShowPin READ ShowPin WRITE SetShowPin)
    Q_CLASSINFO("ShowPin", "FlatButtonListBox")

public:
    struct ItemData {
        QString Key;
        QString Text;
        QPixmap Image; // may be null
        bool operator==(const ItemData& o) const
        {
            return Key == o.Key && Text == o.Text && Image.cacheKey() == o.Image.cacheKey();
        }
    };

    explicit FlatButtonListBox(QWidget* parent = nullptr);
    ~FlatButtonListBox() override;

    bool ShowPin() const { return showPin; }
    void SetShowPin(bool value);
    int ItemCount() const { return Items().Count(); }
    // Key of the selected row; empty when none is selected or it is no ItemData.
    QString SelectedKey() const;
    void SetSelectedKey(const QString& key);
    QString HilightKey() const;
    int HilightIndex() const { return hilightIndex; }

    int AddItem(const QPixmap& image, const QString& text, const QString& key);
    int AddItem(const QPixmap& image, const QString& text);
    void InsertItem(int index, const QPixmap& image, const QString& text, const QString& key);
    void InsertItem(int index, const QPixmap& image, const QString& text);
    void RemoveItem(int index);
    // Removes every row; the index is not used.
    void ClearItem(int index);
    int GetMaxWidth(int minWidth) const;
    void UpdateWidth(int minWidth);

    void ScaleControl(double factorX, double factorY);

signals:
    void HilightChanged();

protected:
    void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e) override;
    void OnMeasureItem(Orvane::Platform::MeasureItemEventArgs& e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void SetHilight(int index);

    int hilightIndex = -1;
    bool showPin = false;
};

} // namespace Orvane::Forms::Controls

Q_DECLARE_METATYPE(Orvane::Forms::Controls::FlatButtonListBox::ItemData)
