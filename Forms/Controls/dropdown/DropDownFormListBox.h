#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QFont>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <cstdint>

namespace Orvane::Tools {
class Colors;
class Widths;
class PatternsEx;
class HatchStyles;
class ValueList;
class ConstructDivisionSetting;
struct ConstructDivisionInfo;
} // namespace Orvane::Tools

namespace Orvane::Platform {
class DrawItemEventArgs;
}

namespace Orvane::Forms::Controls {

class ListBox;

// The list drop-down of value boxes, flat combo boxes and grid text cells:
// a list of rows filling a thin-framed drop-down form, the row under the
// pointer highlighted. A click on a row or Enter closes the form and then
// reports the choice through Selected; Escape or a dismissal closes it
// without a report.
//
// Call one SetDropDown... operation once, then SetSelectedIndex, then
// CalcBounds, then Show(owner).
class DropDownFormListBox : public DropDownForm {
    Q_OBJECT
public:
    // What the rows stand for.
    enum class ItemsMode : std::int16_t {
        DataSource = 0,
        CGColors = 1,
        Colors = 2,
        Widths = 3,
        Patterns = 4,
        HatchStyles = 5,
        Font = 6,
        EdgeMark = 7,
        Icons = 8,
        ConstructDivision = 9,
        OwnerDraw = 10,
    };

    explicit DropDownFormListBox(QWidget* owner = nullptr);
    ~DropDownFormListBox() override;

    // Text rows: each item shown by its text form (the Name of a value-list
    // item, a string as it is).
    void SetDropDownItems(const QVariantList& dataSource);
    // Text rows showing one member of each item (a key of a map, a property
    // of an object); items without it show their own text form.
    void SetDropDownItems(const QVariantList& dataSource, const QString& displayMember);
    // Text rows with an image each: OtherImages[propertyID + "." + value],
    // the value being the entry's Value for a value list, else empty.
    void SetDropDownItems(const QString& propertyID, const QVariantList& dataSource);
    void SetDropDownItems(const QString& propertyID, const Orvane::Tools::ValueList& dataSource);
    // True colours (32-bit ARGB), an optional by-layer row first and a final
    // "Color selection..." row.
    void SetDropDownItems(
        const QList<std::uint32_t>& cgColors, bool byLayer, bool byLayerColor, std::uint32_t layerCGColor);
    // The indexed colour table; with a layer colour number a by-layer row first.
    void SetDropDownItems(const Orvane::Tools::Colors& colors);
    void SetDropDownItems(const Orvane::Tools::Colors& colors, int layerColorNo);
    void SetDropDownItems(const Orvane::Tools::Widths& widths);
    void SetDropDownItems(const Orvane::Tools::Widths& widths, int layerWidthNo);
    void SetDropDownItems(const Orvane::Tools::PatternsEx& patterns);
    void SetDropDownItems(const Orvane::Tools::PatternsEx& patterns, int layerPatternNo);
    void SetDropDownItems(const Orvane::Tools::HatchStyles& hatchStyles);
    // Font families by name, each drawn in its own family. (Plain texts are
    // a data source: pass them as a QVariantList.)
    void SetDropDownItems(const QStringList& fontFamilies);
    void SetDropDownEdgeMarkItems(const QStringList& edgeMarkNames, const QStringList& texts);
    // Icons of the small image store by key, with a text each.
    void SetDropDownItems(const QStringList& imageKeys, const QStringList& texts);
    void SetDropDownItems(
        const Orvane::Tools::ConstructDivisionSetting& setting, const Orvane::Tools::PatternsEx& patterns);
    // `count` empty rows drawn by the DrawItem handler; itemHeight and
    // itemWidth apply when positive.
    void SetDropDownOwnerDrawItems(int count, int itemWidth, int itemHeight);

    ItemsMode GetItemsMode() const { return itemsMode_; }
    int RowCount() const;

    // The choice in the mode's numbering: the colour, width, pattern or
    // hatch number in those modes, the row elsewhere; -1 for none.
    int SelectedIndex() const;
    void SetSelectedIndex(int value);

    int MinimumHeight() const { return minimumHeight_; }
    void SetMinimumHeight(int value) { minimumHeight_ = value; }
    int MaximumHeight() const { return maximumHeight_; }
    void SetMaximumHeight(int value) { maximumHeight_ = value; }
    QFont ListFont() const;
    // The list inside (for the opener's tests and fine tuning).
    ListBox* List() const { return listBox_; }

    // Sizes the form from its rows and places it under (or, with dropup,
    // over) cellBounds, a rectangle in screen coordinates.
    void CalcBounds(const QRect& cellBounds);
    void CalcBounds(const QRect& cellBounds, bool dropup);

    // The content width the current mode needs for its widest row.
    int ContentWidth() const;

    // The form size for a list of rows: contentWidth wide, rowCount rows of
    // itemHeight, within the height limits, at least cellWidth wide. Frame
    // `border` on every side; a scroll bar of scrollBarWidth is added when
    // the rows do not all fit.
    static QSize CalcFormSize(int contentWidth, int rowCount, int itemHeight, int minimumHeight, int maximumHeight,
        int cellWidth, const QSize& border, int scrollBarWidth);

    // Text of the by-layer row; empty means the renderer's default.
    QString ByLayerText;

signals:
    void Selected(const Orvane::Forms::Controls::SelectedIndexEventArgs& e);
    // A row is to be drawn in OwnerDraw mode; the arguments are the list's.
    void DrawItem(Orvane::Platform::DrawItemEventArgs& e);

protected:
    virtual void OnSelected(const SelectedIndexEventArgs& e);
    virtual void OnDrawItem(Orvane::Platform::DrawItemEventArgs& e);
    bool ProcessDialogKey(QKeyEvent& e) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawRow(Orvane::Platform::DrawItemEventArgs& e);
    void setRows(int count);
    void commit();
    bool rowsHoldNumbers() const;
    bool countsFromOne() const;
    QString dataSourceText(int row) const;

    ListBox* listBox_;
    ItemsMode itemsMode_ = ItemsMode::DataSource;
    // The tables the rows are drawn from (the host's, outliving the form).
    const Orvane::Tools::Colors* colors_ = nullptr;
    const Orvane::Tools::Widths* widths_ = nullptr;
    const Orvane::Tools::PatternsEx* patterns_ = nullptr;
    const Orvane::Tools::HatchStyles* hatchStyles_ = nullptr;
    QVariantList dataSource_;
    QString displayMember_;
    QStringList values_; // value-list values behind the images
    QStringList texts_; // font families, edge mark names, image keys
    QStringList subTexts_; // the texts beside edge marks and icons
    QList<std::uint32_t> cgColors_;
    QList<int> numbers_; // pattern and hatch numbers held by the rows
    QList<Orvane::Tools::ConstructDivisionInfo> divisions_;
    int byLayerNo_ = 0;
    bool flag1_ = false; // a by-layer row first
    bool flag2_ = false; // true colours: the by-layer row follows the layer colour
    QString propertyID_;
    bool hasPropertyID_ = false;
    int minimumHeight_ = 0;
    int maximumHeight_;
    int itemWidthOfOwnerDraw_ = 0;
};

} // namespace Orvane::Forms::Controls
