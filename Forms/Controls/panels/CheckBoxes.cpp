/*
 * Keeps a list of keyed slots, some holding a check box and some blank, and places the boxes
 * column by column. Adding, removing, resizing and scaling end in PerformLayout, which works out
 * the positions afresh from the item order, the panel height and scaleFactor. The getters and
 * setters that take a key go through BoxOf and start no layout pass. The boxes are child widgets,
 * so they are deleted with the panel; items holds plain pointers to them, which must be cleared
 * when a box is deleted earlier.
 */
#include "Forms/Controls/panels/CheckBoxes.h"
#include "Forms/Controls/panels/PanelAccessibleDetail.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/CheckBox.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "platform/Geometry.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace Orvane::Forms::Controls {

namespace {

using Orvane::Application::DpiHelper;
using Orvane::Math::Calc;

constexpr double kRowHeight = 22;
constexpr int kBoxTextPadding = 16;

// The themed check glyph's width for the box's state.
int GlyphWidth(const CheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    // initFrom copies general widget state such as enabled and focus, but not the check state, so
    // it is added here for styles whose indicator width depends on it.
    switch (box.checkState()) {
    case Qt::Checked:
        option.state |= QStyle::State_On;
        break;
    case Qt::PartiallyChecked:
        option.state |= QStyle::State_NoChange;
        break;
    case Qt::Unchecked:
        option.state |= QStyle::State_Off;
        break;
    }
    return box.style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, &box);
}

} // namespace

CheckBoxes::CheckBoxes(QWidget* parent) : QWidget(parent), scaleFactor(DpiHelper::Scale(), DpiHelper::Scale())
{
    PanelAccessibleDetail::InstallAccessibleFactory();
}

CheckBoxes::~CheckBoxes() = default;

CheckBox* CheckBoxes::AddCheckBox(const QString& key, const QString& text, bool checked, bool isPenetrate)
{
    auto* box = new CheckBox(text, this);
    // The key doubles as the object name, which RemoveCheckBox and CheckKeys read back.
    box->setObjectName(key);
    box->setChecked(checked);
    box->SetUseVisualStyleBackColor(true);
    box->resize(DpiHelper::ToDevice(QSize(60, 22)));
    // A child created after its parent is already visible stays hidden until it is shown
    // explicitly.
    box->show();
    items.append(ItemSetting { key, box, isPenetrate });
    PerformLayout();
    return box;
}

void CheckBoxes::AddBlank(const QString& key)
{
    items.append(ItemSetting { key, nullptr, false });
    PerformLayout();
}

void CheckBoxes::RemoveCheckBox(const QString& key)
{
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->objectName() == key) {
            // With duplicate keys, the slot removed further down may not be the one that held this
            // widget; its pointer would dangle if it were not cleared here.
            for (ItemSetting& item : items) {
                if (item.Box == widget)
                    item.Box = nullptr; // the slot's box is gone with it
            }
            // The deletion changes the child list being iterated, so the loop has to end right
            // after it.
            delete widget;
            break;
        }
    }
    // Blank slots have no widget and are found by key alone. Just the first match is removed.
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].Key == key) {
            items.removeAt(i);
            break;
        }
    }
    PerformLayout();
}

void CheckBoxes::SetCheckAll(bool value)
{
    for (const ItemSetting& item : items) {
        if (item.Box)
            item.Box->setChecked(value);
    }
}

CheckBox* CheckBoxes::BoxOf(const QString& key) const
{
    for (const ItemSetting& item : items) {
        // The first match decides even when it is blank: the result is then null and a later box
        // with the same key is not reached.
        if (item.Key == key)
            return item.Box;
    }
    return nullptr;
}

bool CheckBoxes::Checked(const QString& key) const
{
    const CheckBox* box = BoxOf(key);
    return box && box->isChecked();
}

void CheckBoxes::SetChecked(const QString& key, bool value)
{
    if (CheckBox* box = BoxOf(key))
        box->setChecked(value);
}

bool CheckBoxes::Enabled(const QString& key) const
{
    const CheckBox* box = BoxOf(key);
    return box && box->isEnabled();
}

void CheckBoxes::SetEnabled(const QString& key, bool value)
{
    if (CheckBox* box = BoxOf(key))
        box->setEnabled(value);
}

bool CheckBoxes::Visible(const QString& key) const
{
    const CheckBox* box = BoxOf(key);
    // Tests the box's own hidden flag, so a box that was not hidden reads true even while the
    // panel itself is not on screen.
    return box && !box->isHidden();
}

void CheckBoxes::SetVisible(const QString& key, bool value)
{
    // A hidden box keeps its slot and still counts towards the width of its column.
    if (CheckBox* box = BoxOf(key))
        box->setVisible(value);
}

QStringList CheckBoxes::CheckKeys() const
{
    QStringList keys;
    for (const ItemSetting& item : items) {
        if (item.Box)
            keys.append(item.Box->objectName());
    }
    return keys;
}

void CheckBoxes::PerformLayout()
{
    const double rowHeight = kRowHeight * scaleFactor.height();
    // Written as a negation so that a NaN height is turned away as well as zero and negative ones.
    if (!(rowHeight > 0))
        return;
    const int rows = static_cast<int>(Calc::RoundDown(height() / rowHeight, 0));
    // When not even one row fits, the boxes keep the geometry they had.
    if (rows <= 0)
        return;
    const int count = static_cast<int>(items.size());
    // At scale 1 a height of 70 gives 70 / 22 = 3.18, so 3 rows; 7 items then need 2 full columns
    // plus 1 for the remainder.
    const int columns = count / rows + (count % rows ? 1 : 0);
    double x = 0;
    int i = 0;
    for (int column = 0; column < columns; ++column) {
        double y = 0;
        int columnWidth = 0;
        for (int row = 0; row < rows && i < count; ++row, ++i) {
            const ItemSetting& item = items[i];
            if (item.Box) {
                CheckBox& box = *item.Box;
                const int textWidth = ControlPaint::MeasureTextItem(box.text(), box.font()).width();
                // A text 40 wide with a 13 pixel glyph gives 40 + 16 + 13 = 69 at scale 1. The
                // padding follows the horizontal scale; the text and glyph are used as measured.
                const int w = static_cast<int>(textWidth + kBoxTextPadding * scaleFactor.width() + GlyphWidth(box));
                // y stays unrounded between rows so that errors do not add up: at scale 1.25 it
                // runs 0, 27.5, 55, while the box height is cut to 27.
                box.setGeometry(static_cast<int>(Calc::Round(x, 0)), static_cast<int>(Calc::Round(y, 0)), w,
                    static_cast<int>(rowHeight));
                if (!item.IsPenetrate)
                    columnWidth = std::max(columnWidth, w);
            }
            y += rowHeight;
        }
        // A column of nothing but blanks and penetrating boxes has width 0 and advances x by the
        // gap alone.
        x += blankSizeOfColumn + columnWidth;
    }
}

void CheckBoxes::ScaleControl(const QSizeF& factor)
{
    const double fx = factor.width();
    const double fy = factor.height();
    if (!std::isfinite(fx) || !std::isfinite(fy) || fx <= 0 || fy <= 0)
        return;
    const QRect g = geometry();
    setGeometry(Platform::RoundHalfEvenToInt(g.x() * fx), Platform::RoundHalfEvenToInt(g.y() * fy),
        Platform::RoundHalfEvenToInt(g.width() * fx), Platform::RoundHalfEvenToInt(g.height() * fy));
    // The resize above may already have run a layout with the old factor, so the new one is stored
    // and PerformLayout called again.
    scaleFactor = factor;
    blankSizeOfColumn = Platform::RoundHalfEvenToInt(blankSizeOfColumn * fx);
    PerformLayout();
}

void CheckBoxes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PerformLayout();
}

} // namespace Orvane::Forms::Controls
