/*
 * Fills a drop-down list in one of several modes, then measures, draws and reports its rows. A
 * filling call stores the mode and its table or texts, and gives the inner list nothing but a row
 * count. Sizing, painting and selection then switch on the mode and look the content up again by
 * row number, so these branches must agree on what a row stands for. Filling comes first, because
 * selecting needs the rows and CalcBounds needs their count, height and texts. A click or Enter
 * ends in commit, which closes the form before the choice is signalled.
 */
#include "Forms/Controls/dropdown/DropDownFormListBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/DropDownFormDetail.h"
#include "Forms/Controls/lists/ListBox.h"
#include "Forms/LanguageText.h"
#include "host/Application.h"
#include "platform/DrawItemEventArgs.h"
#include "platform/SystemInformation.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMetaProperty>

#include <algorithm>

namespace Orvane::Forms::Controls {

namespace {

using Application::DpiHelper;

// The text a data-source row shows for one member: a key of a map, a
// property of an object; the row's own text form otherwise.
QString memberText(const QVariant& item, const QString& member)
{
    if (!member.isEmpty()) {
        // A key that is present wins even when its value is null, as the test is for the key and
        // not for the value. A missing key falls through to the item's own text.
        if (item.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = item.toMap();
            if (map.contains(member))
                return ListItemText(map.value(member));
        } else if (item.typeId() == QMetaType::QVariantHash) {
            const QVariantHash hash = item.toHash();
            if (hash.contains(member))
                return ListItemText(hash.value(member));
        } else if (auto* object = item.value<QObject*>()) {
            // A variant that holds no object gives a null pointer here, so plain strings and
            // numbers skip this branch. An unknown property name reads as an invalid variant and
            // falls through as well.
            const QVariant v = object->property(member.toUtf8().constData());
            if (v.isValid())
                return ListItemText(v);
        }
    }
    return ListItemText(item);
}

// Only a variant holding exactly a ValueListItem has a value. Other items give an empty string
// instead of being skipped, which keeps values_ parallel to dataSource_.
QString valueOf(const QVariant& item)
{
    if (item.metaType() == QMetaType::fromType<Tools::ValueListItem>())
        return item.value<Tools::ValueListItem>().Value;
    return QString();
}

} // namespace

// The list is a child of the form and is destroyed with it. The height limit is scaled to device
// pixels here, as are the row heights it is compared with.
DropDownFormListBox::DropDownFormListBox(QWidget* owner)
    : DropDownForm(owner), listBox_(new ListBox(this)), maximumHeight_(DpiHelper::ToDevice(300))
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    // The list fills the client area; no layout, which would impose the
    // list's minimum size on the window (an empty list is two lines tall).
    listBox_->setMinimumSize(0, 0);
    // CalcFormSize allows for the form's border and the rows only. A frame on the list or a
    // horizontal scroll bar would take its space from the rows.
    listBox_->setFrameShape(QFrame::NoFrame);
    listBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Owner drawing routes the rows to drawRow through the connection below. The list's items are
    // bare indexes and have no text of their own to show.
    listBox_->SetOwnerDrawItem(true);
    listBox_->SetSelectedByMouseMove(true);
    DropDownFormDetail::FitRowsToFont(*listBox_, DpiHelper::ToDevice(16));
    // A starting size only; CalcBounds replaces it once the rows are known.
    SetClientSize(QSize(159, 153));
    listBox_->setGeometry(ClientRectangle());

    connect(listBox_, &PlatformListBox::DrawItem, this, [this](Platform::DrawItemEventArgs& e) { drawRow(e); });
    connect(listBox_, &ListBox::ItemClick, this, [this] { commit(); });
}

// Defined here because the header only forward-declares ConstructDivisionInfo, and destroying
// divisions_ needs the complete type.
DropDownFormListBox::~DropDownFormListBox() = default;

// With no layout in place, this is what carries a new form size, such as the one CalcBounds sets,
// on to the list.
void DropDownFormListBox::resizeEvent(QResizeEvent* event)
{
    DropDownForm::resizeEvent(event);
    listBox_->setGeometry(ClientRectangle());
}

// --- Filling ---

void DropDownFormListBox::setRows(int count)
{
    // The rows only carry their index; everything drawn comes from the
    // mode's own table (no value per row, whatever the count).
    listBox_->Items().SetIndexRows(count);
}

void DropDownFormListBox::SetDropDownItems(const QVariantList& dataSource)
{
    SetDropDownItems(dataSource, QString());
}

// The image state is cleared too, so a form filled earlier with a property ID goes back to plain
// text rows. The overload with a property ID builds on this and sets that state again afterwards.
void DropDownFormListBox::SetDropDownItems(const QVariantList& dataSource, const QString& displayMember)
{
    itemsMode_ = ItemsMode::DataSource;
    dataSource_ = dataSource;
    displayMember_ = displayMember;
    hasPropertyID_ = false;
    propertyID_.clear();
    values_.clear();
    setRows(static_cast<int>(dataSource_.size()));
}

void DropDownFormListBox::SetDropDownItems(const QString& propertyID, const QVariantList& dataSource)
{
    // This has to come first: it resets hasPropertyID_, propertyID_ and values_, which are filled
    // in below.
    SetDropDownItems(dataSource, QString());
    hasPropertyID_ = true;
    propertyID_ = propertyID;
    values_.clear();
    for (const QVariant& item : dataSource_)
        values_.append(valueOf(item));
    // Rows grow to fit the tallest image.
    int height = listBox_->ItemHeight();
    // The search starts from the present row height, so rows grow and never shrink. At 96 DPI a
    // 24-pixel image in 16-pixel rows gives max(16, 24 + 4) = 28. A value without an image leaves
    // the height alone.
    for (const QString& v : std::as_const(values_))
        if (const QPixmap* image = Application::OtherImages().Item(propertyID_ + QLatin1Char('.') + v))
            height = std::max(height, image->height() + DpiHelper::ToDevice(4));
    if (height != listBox_->ItemHeight())
        DropDownFormDetail::FitRowsToFont(*listBox_, height);
}

void DropDownFormListBox::SetDropDownItems(const QString& propertyID, const Tools::ValueList& dataSource)
{
    QVariantList items;
    items.reserve(dataSource.Count());
    // Each entry is wrapped whole, so that valueOf can later take the Value out for the image key
    // while the row text still comes from the same item.
    for (const Tools::ValueListItem& item : dataSource.Items())
        items.append(QVariant::fromValue(item));
    SetDropDownItems(propertyID, items);
}

void DropDownFormListBox::SetDropDownItems(
    const QList<std::uint32_t>& cgColors, bool byLayer, bool byLayerColor, std::uint32_t layerCGColor)
{
    itemsMode_ = ItemsMode::CGColors;
    cgColors_ = cgColors;
    flag1_ = byLayer;
    flag2_ = byLayerColor;
    // The colour is kept bit for bit in a signed number, so one with its top bit set is negative
    // here. Measuring and drawing cast it back to 32 unsigned bits.
    byLayerNo_ = static_cast<int>(layerCGColor);
    // One extra row closes the list and another opens it when byLayer is set. Five colours with
    // byLayer make 7 rows: 0 is the by-layer row, 1 to 5 the colours, 6 the closing text.
    setRows((byLayer ? 2 : 1) + static_cast<int>(cgColors_.size()));
}

void DropDownFormListBox::SetDropDownItems(const Tools::Colors& colors)
{
    itemsMode_ = ItemsMode::Colors;
    colors_ = &colors;
    // Without a by-layer row, row 0 stands for colour 1. The cleared flag is what makes
    // countsFromOne apply that shift.
    flag1_ = false;
    byLayerNo_ = 0;
    setRows(colors.Count());
}

void DropDownFormListBox::SetDropDownItems(const Tools::Colors& colors, int layerColorNo)
{
    itemsMode_ = ItemsMode::Colors;
    colors_ = &colors;
    // The by-layer row takes number 0, so from here on a row and its colour number are equal and
    // need no shift.
    flag1_ = true;
    byLayerNo_ = layerColorNo;
    setRows(1 + colors.Count());
}

void DropDownFormListBox::SetDropDownItems(const Tools::Widths& widths)
{
    itemsMode_ = ItemsMode::Widths;
    widths_ = &widths;
    // Widths are numbered like colours: row 0 is width 1 here, and number 0 belongs to the
    // by-layer row of the next overload.
    flag1_ = false;
    byLayerNo_ = 0;
    setRows(widths.Count());
}

void DropDownFormListBox::SetDropDownItems(const Tools::Widths& widths, int layerWidthNo)
{
    itemsMode_ = ItemsMode::Widths;
    widths_ = &widths;
    flag1_ = true;
    byLayerNo_ = layerWidthNo;
    setRows(1 + widths.Count());
}

void DropDownFormListBox::SetDropDownItems(const Tools::PatternsEx& patterns)
{
    itemsMode_ = ItemsMode::Patterns;
    patterns_ = &patterns;
    flag1_ = false;
    byLayerNo_ = 0;
    // Pattern numbers can have gaps, so they are listed row by row: the enabled ones in ascending
    // order, then the custom IDs. With 1, 2 and 5 enabled and a custom 40, the rows hold 1, 2, 5,
    // 40 and row 2 reports 5.
    numbers_.clear();
    for (std::int16_t n : patterns.Patterns().GetSortedNumbers())
        if (patterns.Patterns().IsEnableIndex(n))
            numbers_.append(n);
    for (const Tools::PatternItem& custom : patterns.CustomPatterns().Values())
        numbers_.append(custom.ID);
    setRows(static_cast<int>(numbers_.size()));
}

void DropDownFormListBox::SetDropDownItems(const Tools::PatternsEx& patterns, int layerPatternNo)
{
    // The plain overload clears the flag and the layer number, so it must run before they are set.
    // Putting 0 in front then moves every pattern down one row, and the row count is set again to
    // match.
    SetDropDownItems(patterns);
    flag1_ = true;
    byLayerNo_ = layerPatternNo;
    numbers_.prepend(0);
    setRows(static_cast<int>(numbers_.size()));
}

void DropDownFormListBox::SetDropDownItems(const Tools::HatchStyles& hatchStyles)
{
    itemsMode_ = ItemsMode::HatchStyles;
    hatchStyles_ = &hatchStyles;
    numbers_.clear();
    numbers_.append(0); // "Nothing"
    numbers_.append(hatchStyles.Keys());
    setRows(static_cast<int>(numbers_.size()));
}

void DropDownFormListBox::SetDropDownItems(const QStringList& fontFamilies)
{
    itemsMode_ = ItemsMode::Font;
    texts_ = fontFamilies;
    setRows(static_cast<int>(texts_.size()));
}

void DropDownFormListBox::SetDropDownEdgeMarkItems(const QStringList& edgeMarkNames, const QStringList& texts)
{
    itemsMode_ = ItemsMode::EdgeMark;
    texts_ = edgeMarkNames;
    subTexts_ = texts;
    // The names alone decide the number of rows. Should the texts be fewer, the remaining rows are
    // drawn with an empty text.
    setRows(static_cast<int>(texts_.size()));
}

void DropDownFormListBox::SetDropDownItems(const QStringList& imageKeys, const QStringList& texts)
{
    itemsMode_ = ItemsMode::Icons;
    texts_ = imageKeys;
    subTexts_ = texts;
    setRows(static_cast<int>(texts_.size()));
}

void DropDownFormListBox::SetDropDownItems(
    const Tools::ConstructDivisionSetting& setting, const Tools::PatternsEx& patterns)
{
    itemsMode_ = ItemsMode::ConstructDivision;
    // The pattern table is kept by pointer and is asked again for each division's pattern when its
    // row is drawn.
    patterns_ = &patterns;
    divisions_ = setting.GetInfoList();
    setRows(static_cast<int>(divisions_.size()));
}

void DropDownFormListBox::SetDropDownOwnerDrawItems(int count, int itemWidth, int itemHeight)
{
    itemsMode_ = ItemsMode::OwnerDraw;
    // The height passes through the font fit, so a value too small for a line of text is raised. A
    // width or height of zero or less keeps the current setting, and a negative count gives an
    // empty list.
    if (itemHeight > 0)
        DropDownFormDetail::FitRowsToFont(*listBox_, itemHeight);
    if (itemWidth > 0)
        itemWidthOfOwnerDraw_ = itemWidth;
    setRows(std::max(count, 0));
}

int DropDownFormListBox::RowCount() const
{
    return listBox_->Items().Count();
}

QFont DropDownFormListBox::ListFont() const
{
    return listBox_->font();
}

// --- Selection in the mode's numbering ---

bool DropDownFormListBox::rowsHoldNumbers() const
{
    return itemsMode_ == ItemsMode::Patterns || itemsMode_ == ItemsMode::HatchStyles;
}

// Once a by-layer row stands first it holds number 0, and rows already match their numbers.
bool DropDownFormListBox::countsFromOne() const
{
    return (itemsMode_ == ItemsMode::Colors || itemsMode_ == ItemsMode::Widths) && !flag1_;
}

// Turns the list's row into the mode's number. Row 4 of a colour list reads 5 without a by-layer
// row and 4 with one; in a pattern list holding 0, 1, 2, 5, row 3 reads 5.
int DropDownFormListBox::SelectedIndex() const
{
    const int row = listBox_->SelectedIndex();
    if (row < 0 || row >= RowCount())
        return -1; // no selection reads -1 in every mode, never the by-layer number 0
    if (countsFromOne())
        return row + 1;
    if (rowsHoldNumbers())
        return row < numbers_.size() ? numbers_.at(row) : -1;
    return row;
}

// The inverse of SelectedIndex, so the rows must be filled first. In a colour list without a
// by-layer row, 5 selects row 4, and 0 becomes row -1, which clears the selection.
void DropDownFormListBox::SetSelectedIndex(int value)
{
    int row = value;
    if (countsFromOne()) {
        if (value != -1)
            row = value - 1;
    } else if (rowsHoldNumbers()) {
        // A number that no row holds, -1 included, selects the first row in these modes instead of
        // clearing the selection.
        row = static_cast<int>(numbers_.indexOf(value));
        if (row < 0)
            row = 0;
    }
    if (row < 0)
        listBox_->SetSelectedIndex(-1); // any negative row clears the selection
    else if (row < RowCount())
        listBox_->SetSelectedIndex(row);
}

// --- Sizing and placement ---

QSize DropDownFormListBox::CalcFormSize(int contentWidth, int rowCount, int itemHeight, int minimumHeight,
    int maximumHeight, int cellWidth, const QSize& border, int scrollBarWidth)
{
    // Negative widths and counts are taken as zero. Content 120 wide with ten 16-pixel rows and a
    // one-pixel border makes 122 by 162, before the limits and the opener's width are applied.
    const QSize size(2 * border.width() + std::max(contentWidth, 0),
        2 * border.height() + std::max(rowCount, 0) * std::max(itemHeight, 1));
    return DropDownFormDetail::LimitFormSize(
        size, itemHeight, minimumHeight, maximumHeight, cellWidth, border, scrollBarWidth);
}

// Each case has to measure what drawRow paints for the same mode, in the list's font; otherwise
// rows are cut or the form is too wide. ByLayerText counts towards the width, so it should be set
// before CalcBounds.
int DropDownFormListBox::ContentWidth() const
{
    const QFont font = ListFont();
    const QString byLayerText = ByLayerText;
    switch (itemsMode_) {
    case ItemsMode::DataSource: {
        int w = 0;
        for (int i = 0; i < dataSource_.size(); ++i) {
            const QString text = dataSourceText(i);
            if (hasPropertyID_) {
                const QPixmap* image
                    = Application::OtherImages().Item(propertyID_ + QLatin1Char('.') + values_.value(i));
                w = std::max(w, ControlPaint::MeasureImageItem(image, text, font).width());
            } else {
                w = std::max(w, ControlPaint::MeasureTextItem(text, font).width());
            }
        }
        return w;
    }
    case ItemsMode::CGColors:
        // The closing "Color selection..." row must fit as well.
        return std::max(ControlPaint::MeasureCGColorItemMaxWidth(
                            cgColors_, flag1_, flag2_, static_cast<std::uint32_t>(byLayerNo_), font),
            ControlPaint::MeasureTextItem(LanguageText::DropDownFormListBox::Text01, font).width());
    case ItemsMode::Colors:
        // A layer number of -1 tells the renderer that there is no by-layer row. An empty
        // ByLayerText selects the call without that argument, which leaves the renderer's own text
        // in place.
        return byLayerText.isEmpty()
            ? ControlPaint::MeasureColorItemMaxWidth(colors_, flag1_ ? byLayerNo_ : -1, font)
            : ControlPaint::MeasureColorItemMaxWidth(colors_, flag1_ ? byLayerNo_ : -1, font, byLayerText);
    case ItemsMode::Widths:
        return byLayerText.isEmpty()
            ? ControlPaint::MeasureWidthItemMaxWidth(widths_, flag1_ ? byLayerNo_ : -1, font)
            : ControlPaint::MeasureWidthItemMaxWidth(widths_, flag1_ ? byLayerNo_ : -1, font, byLayerText);
    case ItemsMode::Patterns:
        return byLayerText.isEmpty()
            ? ControlPaint::MeasurePatternItemMaxWidth(patterns_, flag1_ ? byLayerNo_ : -1, font)
            : ControlPaint::MeasurePatternItemMaxWidth(patterns_, flag1_ ? byLayerNo_ : -1, font, byLayerText);
    case ItemsMode::HatchStyles:
        return ControlPaint::MeasureHatchStyleItemMaxWidth(hatchStyles_, font);
    case ItemsMode::Font:
        return ControlPaint::MeasureFontItemMaxWidth(texts_, QFontMetrics(font).height());
    case ItemsMode::EdgeMark:
        return ControlPaint::MeasureEdgeMarkItemMaxWidth(subTexts_, font);
    case ItemsMode::Icons:
        return ControlPaint::MeasureImageItemMaxWidth(subTexts_, font);
    case ItemsMode::ConstructDivision: {
        int w = 0;
        for (const Tools::ConstructDivisionInfo& info : divisions_)
            w = std::max(w, ControlPaint::MeasureTextItem(info.Name, font).width());
        // The row shows a pattern as well as the name, so the widest name gets a fixed 50 scaled
        // pixels on top.
        return w + DpiHelper::ToDevice(50);
    }
    case ItemsMode::OwnerDraw:
        return itemWidthOfOwnerDraw_;
    }
    return 0;
}

void DropDownFormListBox::CalcBounds(const QRect& cellBounds)
{
    CalcBounds(cellBounds, false);
}

// Works from the current rows, row height and limits, so a later change to any of them needs
// another call. The border and scroll bar sizes come from the system, not from the list.
void DropDownFormListBox::CalcBounds(const QRect& cellBounds, bool dropup)
{
    const QSize size = CalcFormSize(ContentWidth(), RowCount(), listBox_->ItemHeight(), minimumHeight_, maximumHeight_,
        cellBounds.width(), Platform::SystemInformation::BorderSize(),
        Platform::SystemInformation::VerticalScrollBarWidth());
    setGeometry(
        dropup ? ControlPaint::GetDropUpBounds(cellBounds, size) : ControlPaint::GetDropDownBounds(cellBounds, size));
}

// --- Drawing ---

QString DropDownFormListBox::dataSourceText(int row) const
{
    return memberText(dataSource_.value(row), displayMember_);
}

void DropDownFormListBox::drawRow(Platform::DrawItemEventArgs& e)
{
    const int row = e.Index();
    QPainter& g = e.Graphics();
    // This test stands before the range check, so a DrawItem handler gets whatever index the list
    // raises and has to cope with one that has no row.
    if (itemsMode_ == ItemsMode::OwnerDraw) {
        OnDrawItem(e);
        return;
    }
    // An index without a row, as an empty list may raise, is painted as plain background and never
    // reaches the table lookups below.
    if (row < 0 || row >= RowCount()) {
        ControlPaint::FillRectangle(g, e.Bounds(), listBox_->palette().base().color());
        return;
    }
    const QFont& font = e.Font();
    const QRect& b = e.Bounds();
    const QColor& fore = e.ForeColor();
    const QColor& back = e.BackColor();
    switch (itemsMode_) {
    case ItemsMode::DataSource:
        if (hasPropertyID_)
            ControlPaint::DrawImageItem(g,
                Application::OtherImages().Item(propertyID_ + QLatin1Char('.') + values_.value(row)),
                dataSourceText(row), font, b, fore, back);
        else
            ControlPaint::DrawTextItem(g, dataSourceText(row), font, b, fore, back);
        break;
    case ItemsMode::CGColors: {
        // With a by-layer row the colours start at row 1. For two colours, rows 1 and 2 give 0 and
        // 1, while row 3 gives 2, past the end, and so draws the closing text.
        const int colorRow = flag1_ ? row - 1 : row;
        if (flag1_ && row == 0)
            ControlPaint::DrawCGColorItem(g, flag2_, static_cast<std::uint32_t>(byLayerNo_), font, b, fore, back);
        else if (colorRow >= 0 && colorRow < cgColors_.size())
            ControlPaint::DrawCGColorItem(g, cgColors_.at(colorRow), font, b, fore, back);
        else
            ControlPaint::DrawTextItem(g, LanguageText::DropDownFormListBox::Text01, font, b, fore, back);
        break;
    }
    case ItemsMode::Colors: {
        // The same numbering as SelectedIndex; if the two differed, the user would pick one colour
        // and the opener would be told another.
        const int n = flag1_ ? row : row + 1;
        const int layer = flag1_ ? byLayerNo_ : -1;
        if (ByLayerText.isEmpty())
            ControlPaint::DrawColorItem(g, colors_, n, layer, font, b, fore, back);
        else
            ControlPaint::DrawColorItem(g, colors_, n, layer, font, b, fore, back, ByLayerText);
        break;
    }
    case ItemsMode::Widths: {
        const int n = flag1_ ? row : row + 1;
        const int layer = flag1_ ? byLayerNo_ : -1;
        if (ByLayerText.isEmpty())
            ControlPaint::DrawWidthItem(g, widths_, n, layer, font, b, fore, back);
        else
            ControlPaint::DrawWidthItem(g, widths_, n, layer, font, b, fore, back, ByLayerText);
        break;
    }
    case ItemsMode::Patterns: {
        // The number comes from the row's entry in numbers_, where a by-layer row holds 0, so no
        // shift is needed here.
        const int layer = flag1_ ? byLayerNo_ : -1;
        if (ByLayerText.isEmpty())
            ControlPaint::DrawPatternItem(g, patterns_, numbers_.value(row), layer, font, b, fore, back);
        else
            ControlPaint::DrawPatternItem(g, patterns_, numbers_.value(row), layer, font, b, fore, back, ByLayerText);
        break;
    }
    case ItemsMode::HatchStyles:
        ControlPaint::DrawHatchStyleItem(g, hatchStyles_, numbers_.value(row), font, b, fore, back);
        break;
    case ItemsMode::Font:
        ControlPaint::DrawFontItem(g, texts_.value(row), QFontMetrics(font).height(), b, fore, back);
        break;
    case ItemsMode::EdgeMark:
        ControlPaint::DrawEdgeMarkItem(g, texts_.value(row), false, subTexts_.value(row), font, b, fore, back);
        break;
    case ItemsMode::Icons:
        ControlPaint::DrawImageItem(g, texts_.value(row), subTexts_.value(row), font, b, fore, back);
        break;
    case ItemsMode::ConstructDivision: {
        // The row is in range, since this mode makes one row per division and rows past the end
        // were turned away above.
        const Tools::ConstructDivisionInfo& info = divisions_.at(row);
        // A division whose pattern ID is not in the table is still drawn, with its name and an
        // empty pattern.
        const QVector<double> pattern = patterns_ && patterns_->Contains(info.PatternID)
            ? patterns_->Item(info.PatternID).Pattern
            : QVector<double>();
        ControlPaint::DrawPatternItem(g, pattern, info.Name, false, font, b, fore, back, info.LinesFlag);
        break;
    }
    // Handled before the switch; the case is listed so that the switch names every mode.
    case ItemsMode::OwnerDraw:
        break;
    }
}

// An override that does not call this one keeps the DrawItem signal from being sent.
void DropDownFormListBox::OnDrawItem(Platform::DrawItemEventArgs& e)
{
    emit DrawItem(e);
}

// --- Choosing ---

void DropDownFormListBox::OnSelected(const SelectedIndexEventArgs& e)
{
    emit Selected(e);
}

// With no row selected, Enter still closes the form and reports -1, so receivers of Selected must
// accept that value.
void DropDownFormListBox::commit()
{
    DropDownFormDetail::CommitSelection(*this, [this](int index) { OnSelected(SelectedIndexEventArgs(index)); });
}

bool DropDownFormListBox::ProcessDialogKey(QKeyEvent& e)
{
    // The list's own keys are tried first. When they are handled the base call is skipped, which
    // matters because closing may already have destroyed this form.
    return DropDownFormDetail::HandleListDialogKey(*this, e, [this] { commit(); }) || DropDownForm::ProcessDialogKey(e);
}

} // namespace Orvane::Forms::Controls
