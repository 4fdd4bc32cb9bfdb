/*
 * Shows a true-colour palette made of a zero box, tabbed pages of grid colours, a box that opens a
 * colour dialog and a row of recent colours. One grid of cells serves the whole tab control:
 * changing page recolours it and moves it to that page. Mouse, keyboard and accessibility presses
 * meet in ClickCell, which updates the selection and then signals it, while the arrow keys change
 * the selection without a signal. Cells hold only their colour and press state; selection, hover
 * and the keyboard position live in the palette, which also paints them. Recent and custom colours
 * are kept in the host's settings.
 */
#include "Forms/Controls/palettes/RGBColorPalette.h"

#include "Forms/AccessibleFactoryDetail.h"
#include "Forms/ControlPaint.h"
#include "host/DpiHelper.h"
#include "host/RGBColorNames.h"
#include "host/Services.h"
#include "host/SettingsProvider.h"
#include "platform/SystemColors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTabWidget>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Platform::SystemColors;

namespace {

// Prefix of the settings keys; the index from 0 is appended to it.
const QString kCustomColorKey = QStringLiteral("RGBColorPalette.CustomColor.");
// White reads the same in red-first and blue-first byte order, so this default needs no
// conversion.
constexpr std::int32_t kWhiteCustom = 0xFFFFFF;
// Opaque white as ARGB, used both for a missing recent entry and for one that is not opaque.
constexpr std::uint32_t kRecentDefault = 0xFFFFFFFFu;

int toDevice(int n)
{
    return DpiHelper::ToDevice(n);
}

QRect toDevice(int x, int y, int w, int h)
{
    return QRect(toDevice(x), toDevice(y), toDevice(w), toDevice(h));
}

// The host's colour-name table, or none when it has no categories.
const Tools::RGBColorNames* colorNames()
{
    const Tools::RGBColorNames& names = Application::RGBColorNames();
    return names.Names().isEmpty() ? nullptr : &names;
}

// The alpha byte is part of the value. Opaque black is therefore 0xFF000000 and cannot be mistaken
// for 0, which stands for the zero colour.
std::uint32_t argbOf(const QColor& color)
{
    return static_cast<std::uint32_t>(color.rgba());
}

QString rgbText(const QColor& c)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The hue columns of the built-in palette, row 0.
constexpr int kHues[12][3]
    = { { 255, 0, 0 }, { 255, 127, 0 }, { 255, 255, 0 }, { 127, 255, 0 }, { 0, 255, 0 }, { 0, 255, 127 },
          { 0, 255, 255 }, { 0, 127, 255 }, { 0, 0, 255 }, { 127, 0, 255 }, { 255, 0, 255 }, { 255, 0, 127 } };

// Tints or darkens one component of a hue for a grid row; row must be 0 to 5. For orange (255,
// 127, 0), row 1 gives (255, 223, 191) and row 4 gives (191, 95, 0).
int shade(int component, int row)
{
    // Rows 1..5 of a hue column: what 255, 127 and 0 become.
    static constexpr int table[6][3]
        = { { 255, 127, 0 }, { 255, 223, 191 }, { 255, 191, 127 }, { 255, 159, 63 }, { 191, 95, 0 }, { 127, 63, 0 } };
    // Any component other than 255 and 127 is treated as 0, so the hue table may use just these
    // three values.
    const int slot = component == 255 ? 0 : component == 127 ? 1 : 2;
    return table[row][slot];
}

} // namespace

// One cell of the palette: its background is the colour it offers; the
// palette paints its frames and reacts to the pointer on it.
class RGBColorPaletteCell final : public QWidget {
public:
    // The palette is passed apart from the parent because the grid cells sit in a panel inside the
    // tab control. Cells refuse the focus: the palette keeps it and tracks the current cell
    // itself.
    RGBColorPaletteCell(RGBColorPalette* palette, QWidget* parent, RGBColorPalette::CellId id, const QString& name)
        : QWidget(parent), palette_(palette), id_(id)
    {
        setObjectName(name);
        setAttribute(Qt::WA_Hover, false);
        setFocusPolicy(Qt::NoFocus);
    }

    RGBColorPalette* Palette() const { return palette_; }
    const RGBColorPalette::CellId& Id() const { return id_; }
    const QColor& Color() const { return color_; }
    void SetColor(const QColor& color)
    {
        if (color_ == color)
            return;
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        palette_->paintCell(*this, g);
    }
    void enterEvent(QEnterEvent* event) override
    {
        QWidget::enterEvent(event);
        palette_->cellEntered(this);
    }
    void leaveEvent(QEvent* event) override
    {
        QWidget::leaveEvent(event);
        palette_->cellLeft(this);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        // A press with another button clears the mark, so a left release after it is no click.
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // A click needs a left press and a left release on the same cell; dragging out before the
        // release cancels it.
        const bool click
            = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click)
            palette_->ClickCell(id_); // may destroy the palette: nothing after it
    }

private:
    RGBColorPalette* palette_;
    RGBColorPalette::CellId id_;
    QColor color_;
    bool pressed_ = false;
};

namespace {

// A cell reads as a button named after its colour, with the RGB value as
// its value; pressing it is a click.
class CellAccessible final : public QAccessibleWidget {
public:
    explicit CellAccessible(RGBColorPaletteCell* cell) : QAccessibleWidget(cell, QAccessible::Button) { }

    QString text(QAccessible::Text t) const override
    {
        // The description is filled by updateAccessibleValue with the RGB text, which is why it
        // serves as the value here.
        if (t == QAccessible::Value)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        auto* c = cell();
        RGBColorPalette* p = c->Palette();
        s.selectable = true;
        s.selected = p->IsCellDrawnSelected(c->Id());
        // A cell has no focus of its own, so its focused state is made up from the palette's focus
        // and the current cell.
        s.focused = p->hasFocus() && p->CurrentCell() == c->Id();
        return s;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& name) override
    {
        // Takes the same path as a mouse click, including the checks for a disabled palette and a
        // disabled zero box.
        if (name == pressAction())
            cell()->Palette()->ClickCell(cell()->Id());
    }

private:
    RGBColorPaletteCell* cell() const { return static_cast<RGBColorPaletteCell*>(widget()); }
};

// The palette reads its selected colour as its value.
class PaletteAccessible final : public QAccessibleWidget {
public:
    explicit PaletteAccessible(RGBColorPalette* palette) : QAccessibleWidget(palette, QAccessible::Grouping) { }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        auto* p = static_cast<RGBColorPalette*>(widget());
        const std::uint32_t color = p->SelectedColor();
        // 0 is no real colour, so it reads as the zero box's text. Other colours read as their
        // name from the host's table, or as RGB numbers when there is none.
        if (color == 0)
            return p->ZeroColorText();
        const Tools::RGBColorNames* names = colorNames();
        const QString name = names ? names->FullName(color) : QString();
        return name.isEmpty() ? rgbText(QColor::fromRgba(color)) : name;
    }
};

QAccessibleInterface* cellAccessibleFactory(const QString& className, QObject* object)
{
    // The cell class has no Q_OBJECT and so no class name of its own to compare; a dynamic_cast
    // recognises it instead.
    if (auto* cell = dynamic_cast<RGBColorPaletteCell*>(object))
        return new CellAccessible(cell);
    if (className == QLatin1String("Orvane::Forms::Controls::RGBColorPalette"))
        if (auto* palette = qobject_cast<RGBColorPalette*>(object))
            return new PaletteAccessible(palette);
    // Null tells Qt that this factory does not handle the object, so that it goes on looking.
    return nullptr;
}

} // namespace

// The zero text is set before buildLayout, which already uses it to name the zero box. setupPages
// comes after buildLayout because it renames and extends the tabs made there.
RGBColorPalette::RGBColorPalette(QWidget* parent) : QWidget(parent), zeroText(QStringLiteral("No color"))
{
    AccessibleFactoryDetail::InstallOnce(cellAccessibleFactory);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Colour palette"));
    buildLayout();
    DpiHelper::SetupDefaultFont(this);
    setupPages();
}

RGBColorPalette::~RGBColorPalette() = default;

// Columns count from 1 and rows from 0; outside the grid the result is an invalid colour. Columns
// 1 and 2 are light and dark greys, the rest are shades of the hue table. Column 4, row 2 takes
// the hue (255, 127, 0) and gives (255, 191, 127).
QColor RGBColorPalette::BuiltInColor(int column, int row)
{
    if (column < 1 || column > GridColumns || row < 0 || row >= GridRows)
        return QColor();
    if (column == 1) {
        static constexpr int light[6] = { 255, 229, 205, 178, 153, 127 };
        return QColor(light[row], light[row], light[row]);
    }
    if (column == 2) {
        static constexpr int dark[6] = { 0, 114, 89, 63, 38, 12 };
        return QColor(dark[row], dark[row], dark[row]);
    }
    const int* hue = kHues[column - 3];
    return QColor(shade(hue[0], row), shade(hue[1], row), shade(hue[2], row));
}

void RGBColorPalette::buildLayout()
{
    resize(toDevice(224), toDevice(211));

    zeroBox = new RGBColorPaletteCell(this, this, { CellKind::Zero, 0, 0 }, QStringLiteral("zeroBox"));
    zeroBox->setGeometry(toDevice(3, 3, 218, 20));

    tabControlColorSet = new QTabWidget(this);
    tabControlColorSet->setObjectName(QStringLiteral("tabControlColorSet"));
    tabControlColorSet->setGeometry(toDevice(3, 26, 222, 123));
    tabControlColorSet->setFocusPolicy(Qt::TabFocus);
    tabControlColorSet->setUsesScrollButtons(true);
    // The page the designer laid out; renamed by the host's first category.
    tabControlColorSet->addTab(new QWidget, QStringLiteral("Standard"));

    // The only grid panel; loadCategory moves it to whichever page is being shown.
    panelColors = new QWidget(tabControlColorSet->widget(0));
    panelColors->setObjectName(QStringLiteral("panelColors"));
    panelColors->setGeometry(toDevice(1, 3, 210, 92));
    for (int c = 1; c <= GridColumns; ++c) {
        for (int r = 0; r < GridRows; ++r) {
            const QString name
                = r == 0 ? QStringLiteral("color%1Box").arg(c) : QStringLiteral("color%1Box%2").arg(c).arg(r);
            auto* cell = new RGBColorPaletteCell(this, panelColors, { CellKind::Grid, c, r }, name);
            // The base row stands 2 units apart from its shades: row 0 starts at 0, row 1 at 17
            // and row 5 at 77, which ends at the panel's height of 92.
            const int y = r == 0 ? 0 : 17 + 15 * (r - 1);
            cell->setGeometry(toDevice(15 * (c - 1), y, 15, 15));
            cell->SetColor(BuiltInColor(c, r));
            // Cells are stored column by column. cellOf and loadCategory use the same formula, so
            // all three must change together. With six rows, column 2, row 3 is index 9.
            gridBoxes[(c - 1) * GridRows + r] = cell;
            updateAccessibleValue(cell);
        }
    }

    otherBox = new RGBColorPaletteCell(this, this, { CellKind::Other, 0, 0 }, QStringLiteral("otherBox"));
    otherBox->setGeometry(toDevice(8, 152, 80, 20));
    otherBox->setAccessibleName(QStringLiteral("Other colors"));

    recentCaption = new QLabel(QStringLiteral("最近使用した色"), this);
    recentCaption->move(toDevice(8), toDevice(177));
    recentCaption->adjustSize();

    // Yellow through magenta, then (255, 0, 127) in the rest.
    for (int i = 1; i <= RecentCount; ++i) {
        auto* cell
            = new RGBColorPaletteCell(this, this, { CellKind::Recent, i, 0 }, QStringLiteral("recentBox%1").arg(i));
        cell->setGeometry(toDevice(8 + 15 * (i - 1), 194, 15, 15));
        cell->SetColor(i <= 9 ? BuiltInColor(4 + i, 0) : QColor(255, 0, 127));
        recentBoxes[i - 1] = cell;
        updateAccessibleValue(cell);
    }
    updateAccessibleValue(zeroBox);

    // Connected last, because adding the first tab already changes the current page and the
    // handler needs the finished grid.
    connect(tabControlColorSet, &QTabWidget::currentChanged, this, [this](int page) { onCurrentPageChanged(page); });
}

void RGBColorPalette::setupPages()
{
    const Tools::RGBColorNames* names = colorNames();
    // Without a colour table the single page stays and the grid keeps its built-in colours.
    if (!names)
        return;
    const QStringList categories = names->Names();
    // Keeps the page handler quiet while tabs are set up. Colours are loaded later, by
    // SetSelectedColor, a page change or the first showing.
    QSignalBlocker block(tabControlColorSet);
    for (int i = 0; i < categories.size(); ++i) {
        // With three categories the existing page takes the first name and two empty pages are
        // added for the others.
        if (i < tabControlColorSet->count())
            tabControlColorSet->setTabText(i, categories.at(i));
        else
            tabControlColorSet->addTab(new QWidget, categories.at(i));
    }
}

void RGBColorPalette::onCurrentPageChanged(int page)
{
    loadCategory(page);
}

// Recolours the shared grid from the category that the page's tab names, then brings the grid to
// that page. A page out of range or a tab title the table does not know leaves everything as it
// was.
void RGBColorPalette::loadCategory(int page)
{
    const Tools::RGBColorNames* names = colorNames();
    if (!names || page < 0 || page >= tabControlColorSet->count())
        return;
    const QString text = tabControlColorSet->tabText(page);
    if (!names->Contains(text))
        return;
    const Tools::RGBColorName& category = names->Item(text);
    for (RGBColorPaletteCell* cell : gridBoxes) {
        // The category numbers its colours in the order of gridBoxes, column by column from 0.
        const int index = (cell->Id().Column - 1) * GridRows + cell->Id().Row;
        QColor color;
        if (category.GetColor(index, color)) {
            cell->setToolTip(names->FullName(argbOf(color)));
            cell->SetColor(color);
        } else {
            // A category may hold fewer colours than the grid has cells; those left over turn
            // black.
            cell->SetColor(Qt::black);
        }
        updateAccessibleValue(cell);
    }
    QWidget* target = tabControlColorSet->widget(page);
    // setParent hides a widget and puts it at the origin of its new parent, so the panel has to be
    // placed and shown again.
    if (panelColors->parentWidget() != target) {
        panelColors->setParent(target);
        panelColors->move(toDevice(1), toDevice(3));
        panelColors->show();
    }
    // Remembered so that SetSelectedColor can skip a reload when the grid already shows this
    // category.
    loadedCategory = text;
    categoryLoaded = true;
}

void RGBColorPalette::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A palette shown without a colour still shows the colours of the page
    // its tab names, not the built-in ones under a category's name.
    if (!categoryLoaded)
        loadCategory(tabControlColorSet->currentIndex());
}

// --- Selected colour ---

void RGBColorPalette::SetSelectedColor(std::uint32_t value)
{
    // The value is kept even if no cell holds it, so a caller reads back what it set. The rest of
    // the method chooses the page and the cell to mark; no selection signal is sent.
    selectedColor = value;
    hasSelectedCell = false;
    int targetPage = -1;
    if (value == 0) {
        hasSelectedCell = true;
        selectedCell = zeroBox->Id();
    } else if (const Tools::RGBColorNames* names = colorNames()) {
        // The category that holds the colour decides the page, found by comparing its name with
        // the tab titles.
        const QString category = names->FindCategoryName(value);
        if (!category.isEmpty()) {
            for (int i = 0; i < tabControlColorSet->count(); ++i) {
                if (tabControlColorSet->tabText(i) == category) {
                    targetPage = i;
                    break;
                }
            }
        }
        for (RGBColorPaletteCell* cell : gridBoxes) {
            if (argbOf(cell->Color()) == value) {
                hasSelectedCell = true;
                selectedCell = cell->Id();
                break;
            }
        }
    }
    if (!hasSelectedCell) {
        // The recent cells are a fallback. They must already hold their stored colours, which is
        // why the recent key has to be set before the selected colour.
        for (RGBColorPaletteCell* cell : recentBoxes) {
            if (argbOf(cell->Color()) == value) {
                hasSelectedCell = true;
                selectedCell = cell->Id();
                break;
            }
        }
    }
    // A colour without a category of its own, and 0 too, leads to the first page.
    const int page = targetPage >= 0 ? targetPage : 0;
    // Setting the index to its present value sends no signal, so a page that is already current is
    // loaded by hand if the grid does not show it yet.
    if (tabControlColorSet->currentIndex() != page)
        tabControlColorSet->setCurrentIndex(page); // loads it
    else if (!categoryLoaded || loadedCategory != tabControlColorSet->tabText(page))
        loadCategory(page);
    if (hasSelectedCell) {
        setCurrentCell(selectedCell);
    } else {
        // The keyboard starts on the colour's cell of the page now loaded.
        for (RGBColorPaletteCell* cell : gridBoxes) {
            if (argbOf(cell->Color()) == value) {
                setCurrentCell(cell->Id());
                break;
            }
        }
    }
    update();
    for (QWidget* w : findChildren<RGBColorPaletteCell*>())
        w->update();
}

// --- Zero row ---

void RGBColorPalette::SetShowNonZeroColor(bool value)
{
    // paintCell looks at this flag only while zeroColor is 0.
    showNonZeroColor = value;
    zeroBox->update();
}

void RGBColorPalette::SetZeroColor(std::uint32_t value)
{
    // This is just the colour the zero box displays. Choosing the box sets the selected colour to
    // 0 whatever is shown here.
    zeroColor = value;
    updateZeroToolTip();
    updateAccessibleValue(zeroBox);
    zeroBox->update();
}

void RGBColorPalette::SetZeroColorText(const QString& value)
{
    zeroText = value;
    updateAccessibleValue(zeroBox);
    zeroBox->update();
}

void RGBColorPalette::updateZeroToolTip()
{
    if (zeroColor == 0)
        return;
    const Tools::RGBColorNames* names = colorNames();
    zeroBox->setToolTip(zeroText + u' ' + (names ? names->SubFullName(zeroColor) : QString()));
}

void RGBColorPalette::SetEnabledZeroColor(bool value)
{
    // The move below is relative, so repeating it for an unchanged value would shift the contents
    // twice.
    if (enabledZeroColor == value)
        return;
    enabledZeroColor = value;
    // The distance is the height the zero row takes up. At 96 dpi with the box at 3 and the tabs
    // at 26, hiding gives -23: the tabs go to 3, the box to -20 and the height shrinks by 23.
    // Showing again gives 3 - (-20) = 23, which restores the layout.
    const int d = value ? tabControlColorSet->y() - zeroBox->y() : zeroBox->y() - tabControlColorSet->y();
    for (QObject* child : children()) {
        // Grid cells travel with the tab control, since only direct children are moved. A colour
        // dialog is also a child but is a window of its own and stays in place.
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            w->move(w->x(), w->y() + d);
    }
    resize(width(), height() + d);
    zeroBox->setVisible(value);
    // The keyboard must not stay on a hidden box that ClickCell would refuse, so it goes to the
    // first grid cell.
    if (!value && currentCell.Kind == CellKind::Zero)
        currentCell = CellId { CellKind::Grid, 1, 0 };
}

// --- Settings ---

QList<std::int32_t> RGBColorPalette::LoadCustomColor()
{
    QList<std::int32_t> colors;
    colors.reserve(CustomColorCount);
    const Application::SettingsProvider& settings = Application::Parameters();
    // Entries missing from the settings come back as white, so the list has CustomColorCount
    // entries in any case.
    for (int i = 0; i < CustomColorCount; ++i)
        colors.append(settings.GetInt32(kCustomColorKey + QString::number(i), kWhiteCustom));
    return colors;
}

void RGBColorPalette::SaveCustomColor(const QList<std::int32_t>* colors)
{
    // Null leaves the stored colours untouched, unlike an empty list, which overwrites them all
    // with white.
    if (!colors)
        return;
    Application::SettingsProvider& settings = Application::Parameters();
    // A short list is filled up with white and surplus entries are ignored.
    for (int i = 0; i < CustomColorCount; ++i)
        settings.SetInt32(kCustomColorKey + QString::number(i), i < colors->size() ? colors->at(i) : kWhiteCustom);
}

void RGBColorPalette::SetRecentKey(const QString& value)
{
    recentKey = value;
    loadRecentColor();
}

void RGBColorPalette::loadRecentColor()
{
    // Without a key the cells keep the colours they have, at first those from buildLayout.
    if (recentKey.isEmpty())
        return;
    const QString prefix = recentKey + QStringLiteral(".RecentColor");
    const Application::SettingsProvider& settings = Application::Parameters();
    const Tools::RGBColorNames* names = colorNames();
    for (int i = 0; i < RecentCount; ++i) {
        std::uint32_t argb = settings.GetUInt32(prefix + QString::number(i), kRecentDefault);
        // The palette stores opaque colours only; anything else in the file
        // is not one of its entries, and would pick the zero colour.
        if ((argb >> 24) != 0xFFu)
            argb = kRecentDefault;
        RGBColorPaletteCell* cell = recentBoxes[i];
        cell->SetColor(QColor::fromRgba(argb));
        if (names)
            cell->setToolTip(names->FullName(argb));
        updateAccessibleValue(cell);
    }
}

void RGBColorPalette::storeRecentColor()
{
    // Without a key there is no place to store the list, so nothing is remembered.
    if (recentKey.isEmpty())
        return;
    const QString prefix = recentKey + QStringLiteral(".RecentColor");
    Application::SettingsProvider& settings = Application::Parameters();
    // n is the next slot to write. The selected colour goes to slot 0 and the others follow in
    // their old order without it. With A, B, C in the cells and B selected, the settings get B, A,
    // C. The cells are not recoloured here; they show the new order after the next
    // loadRecentColor.
    int n = 0;
    if (selectedColor != 0) {
        settings.SetUInt32(prefix + u'0', selectedColor);
        n = 1;
    }
    for (RGBColorPaletteCell* cell : recentBoxes) {
        // When the selected colour is new to the list, the row is one too many and its last colour
        // drops out.
        if (n >= RecentCount)
            break;
        const std::uint32_t argb = argbOf(cell->Color());
        if (argb != selectedColor)
            settings.SetUInt32(prefix + QString::number(n++), argb);
    }
}

// --- Clicks ---

void RGBColorPalette::ClickCell(const CellId& id)
{
    // The one way in for mouse, Space or Enter, and accessibility presses. Ids outside the
    // palette, a disabled palette and a switched-off zero box are ignored.
    RGBColorPaletteCell* cell = cellOf(id);
    if (!cell || !isEnabled() || (id.Kind == CellKind::Zero && !enabledZeroColor))
        return;
    setCurrentCell(id);
    // The other box is no colour itself, so the selection stays as it is unless the dialog is
    // accepted.
    if (id.Kind == CellKind::Other) {
        openColorDialog();
        return;
    }
    // Fetched before the selection is overwritten, so that the old cell can be redrawn without its
    // frame.
    RGBColorPaletteCell* previous = hasSelectedCell ? cellOf(selectedCell) : nullptr;
    hasSelectedCell = true;
    selectedCell = id;
    if (id.Kind == CellKind::Zero) {
        selectedColor = 0;
    } else {
        selectedColor = argbOf(cell->Color());
    }
    // Grid cells are drawn selected by colour: any of them may change.
    for (RGBColorPaletteCell* grid : gridBoxes)
        grid->update();
    if (previous)
        previous->repaint();
    // repaint draws at once, so the new selection is visible before the handlers of SelectColor
    // run; update would wait for the event loop.
    cell->repaint();
    if (id.Kind == CellKind::Recent)
        storeRecentColor();
    // Must come last: a handler may close the drop-down and destroy this palette.
    OnSelectColor();
}

void RGBColorPalette::openColorDialog()
{
    // The dialog runs an event loop and the signals below run foreign handlers; either may destroy
    // the palette, so this guard is tested after them.
    QPointer<RGBColorPalette> self(this);
    auto* dialog = new QColorDialog(this);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    if (selectedColor != 0)
        dialog->setCurrentColor(QColor::fromRgba(selectedColor));
    const QList<std::int32_t> custom = LoadCustomColor();
    // The limit is the smaller of the two counts, so neither the list nor the dialog's slots are
    // overrun.
    for (int i = 0; i < CustomColorCount && i < QColorDialog::customCount(); ++i) {
        // Stored as 0x00BBGGRR, the dialog's own form.
        const std::uint32_t bgr = static_cast<std::uint32_t>(custom.at(i));
        // The lowest byte is red. 0x00FF8000 unpacks to red 0, green 128 and blue 255.
        QColorDialog::setCustomColor(i, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
    }
    // The dialog is a child of the palette and may be gone when Show returns, so it is reached
    // through a guard too.
    QPointer<QColorDialog> guard(dialog);
    const int result = Application::ModalDialog::Show(dialog, this);
    if (!self)
        return; // the palette went away while the dialog was open
    // The colour has to be read before the dialog is deleted. If the dialog is gone the colour is
    // invalid and the method ends below.
    const QColor chosen = guard ? guard->currentColor() : QColor();
    delete guard.data();
    // On cancel, neither the custom colours nor the recent list is written to the settings.
    if (result != QDialog::Accepted || !chosen.isValid())
        return;
    QList<std::int32_t> saved;
    for (int i = 0; i < CustomColorCount && i < QColorDialog::customCount(); ++i) {
        const QColor c = QColorDialog::customColor(i);
        // Reverses the unpacking above: red 0, green 128 and blue 255 become 0x00FF8000 again.
        saved.append(static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16)));
    }
    SaveCustomColor(saved);
    QColor opaque = chosen;
    // Full opacity is needed because loadRecentColor replaces any entry with another alpha by
    // white.
    opaque.setAlpha(255);
    selectedColor = argbOf(opaque);
    // Stored before the signals, since a handler may destroy the palette.
    storeRecentColor();
    OnSelectOtherColor();
    if (!self)
        return;
    OnSelectColor();
}

void RGBColorPalette::OnSelectColor()
{
    emit SelectColor();
}

void RGBColorPalette::OnSelectOtherColor()
{
    emit SelectOtherColor();
}

// --- Hover ---

void RGBColorPalette::cellEntered(RGBColorPaletteCell* cell)
{
    // At most one cell is hot. The former one is redrawn here in case its leave event has not come
    // yet.
    RGBColorPaletteCell* previous = hotCell;
    hotCell = cell;
    if (previous && previous != cell)
        previous->update();
    cell->update();
}

void RGBColorPalette::cellLeft(RGBColorPaletteCell* cell)
{
    // A late leave event from a cell that is no longer hot must not clear the mark of the new one.
    if (hotCell != cell)
        return;
    hotCell = nullptr;
    cell->update();
}

// --- Keyboard ---

RGBColorPaletteCell* RGBColorPalette::cellOf(const CellId& id) const
{
    // Turns an id into its cell, or null when the column or row is outside the palette. Column and
    // row are ignored for the zero and other boxes, which exist once each.
    switch (id.Kind) {
    case CellKind::Zero:
        return zeroBox;
    case CellKind::Other:
        return otherBox;
    case CellKind::Recent:
        return id.Column >= 1 && id.Column <= RecentCount ? recentBoxes[id.Column - 1] : nullptr;
    case CellKind::Grid:
        if (id.Column < 1 || id.Column > GridColumns || id.Row < 0 || id.Row >= GridRows)
            return nullptr;
        return gridBoxes[(id.Column - 1) * GridRows + id.Row];
    }
    return nullptr;
}

QWidget* RGBColorPalette::CellWidget(const CellId& id) const
{
    return cellOf(id);
}

QColor RGBColorPalette::CellColor(const CellId& id) const
{
    const RGBColorPaletteCell* cell = cellOf(id);
    // The zero and other boxes offer no colour of their own, so they give an invalid one, as does
    // an unknown id.
    if (!cell || id.Kind == CellKind::Zero || id.Kind == CellKind::Other)
        return QColor();
    return cell->Color();
}

void RGBColorPalette::setCurrentCell(const CellId& id)
{
    RGBColorPaletteCell* previous = cellOf(currentCell);
    currentCell = id;
    // The zero and other boxes have no column. Remembering the last real one lets the keyboard
    // return to it after crossing them.
    if (id.Kind == CellKind::Grid || id.Kind == CellKind::Recent)
        keyboardColumn = id.Column;
    if (previous)
        previous->update();
    if (RGBColorPaletteCell* cell = cellOf(id)) {
        cell->update();
        if (hasFocus()) {
            // Qt's focus stays on the palette while the current cell moves, so assistive tools are
            // told about the new cell explicitly.
            QAccessibleEvent event(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void RGBColorPalette::selectCellByKeyboard(const CellId& id)
{
    // Moves the selection along with the keyboard but sends no signal and stores no recent colour,
    // so a host that closes on SelectColor stays open while the user browses. Apart from the other
    // box, the id must name an existing cell, as its colour is read unchecked.
    setCurrentCell(id);
    // The other box can be reached by the keyboard, but the selected colour stays until the box is
    // pressed.
    if (id.Kind == CellKind::Other)
        return;
    RGBColorPaletteCell* previous = hasSelectedCell ? cellOf(selectedCell) : nullptr;
    RGBColorPaletteCell* cell = cellOf(id);
    hasSelectedCell = true;
    selectedCell = id;
    selectedColor = id.Kind == CellKind::Zero ? 0u : argbOf(cell->Color());
    for (RGBColorPaletteCell* grid : gridBoxes)
        grid->update();
    if (previous)
        previous->update();
    cell->update();
}

// Rows top to bottom: zero box, grid rows 0..5, other box, recent row.
void RGBColorPalette::moveCurrent(int dx, int dy)
{
    // The whole palette is treated as nine rows, so one step of dy crosses from one part to the
    // next. A call moves by column or by row; dy counts only when dx is 0.
    struct Pos {
        int row; // 0 zero, 1..6 grid, 7 other, 8 recent
        int column;
    };
    auto toPos = [](const CellId& id) -> Pos {
        switch (id.Kind) {
        case CellKind::Zero:
            return { 0, 1 };
        case CellKind::Grid:
            return { 1 + id.Row, id.Column };
        case CellKind::Other:
            return { 7, 1 };
        case CellKind::Recent:
            return { 8, id.Column };
        }
        return { 1, 1 };
    };
    auto toId = [](const Pos& p) -> CellId {
        if (p.row == 0)
            return { CellKind::Zero, 0, 0 };
        if (p.row == 7)
            return { CellKind::Other, 0, 0 };
        if (p.row == 8)
            return { CellKind::Recent, p.column, 0 };
        return { CellKind::Grid, p.column, p.row - 1 };
    };
    auto singleRow = [](int row) { return row == 0 || row == 7; };

    Pos p = toPos(currentCell);
    // toPos gives these boxes column 1 as a filler; the remembered column replaces it. From grid
    // column 9, going Down over the other box therefore ends on recent cell 9.
    if (singleRow(p.row))
        p.column = keyboardColumn;
    if (dx != 0) {
        if (singleRow(p.row))
            return;
        // Left and Right stop at the edges and do not wrap. The recent row shares this limit, so
        // it needs as many cells as the grid has columns.
        p.column = std::clamp(p.column + dx, 1, GridColumns);
        keyboardColumn = p.column;
    } else {
        int row = p.row + dy;
        // A switched-off zero row is stepped over. Up from the top grid row gives 0, then -1, and
        // the range check below ends the move.
        if (row == 0 && !enabledZeroColor)
            row += dy;
        if (row < (enabledZeroColor ? 0 : 1) || row > 8)
            return;
        p.row = row;
        if (!singleRow(row))
            p.column = keyboardColumn;
    }
    selectCellByKeyboard(toId(p));
}

void RGBColorPalette::keyPressEvent(QKeyEvent* event)
{
    // Arrows and Enter on the number pad carry KeypadModifier and should act like the plain keys.
    // Other modifiers leave the key to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrent(-1, 0);
        break;
    case Qt::Key_Right:
        moveCurrent(1, 0);
        break;
    case Qt::Key_Up:
        moveCurrent(0, -1);
        break;
    case Qt::Key_Down:
        moveCurrent(0, 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int count = tabControlColorSet->count();
        const int step = event->key() == Qt::Key_PageDown ? 1 : -1;
        // The page count is added before the remainder so that it cannot turn negative. With three
        // pages, PageUp on page 0 gives (0 - 1 + 3) % 3 = 2. The index change loads the new page
        // through the tab's signal.
        tabControlColorSet->setCurrentIndex((tabControlColorSet->currentIndex() + step + count) % count);
        break;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ClickCell(currentCell); // may destroy the palette
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void RGBColorPalette::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The focus cue is drawn only while the palette has the focus, so the current cell is
    // repainted on gaining it and again on losing it.
    if (RGBColorPaletteCell* cell = cellOf(currentCell))
        cell->update();
}

void RGBColorPalette::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (RGBColorPaletteCell* cell = cellOf(currentCell))
        cell->update();
}

// --- Painting ---

bool RGBColorPalette::IsCellDrawnSelected(const CellId& id) const
{
    const RGBColorPaletteCell* cell = cellOf(id);
    return cell && isCellSelected(*cell);
}

bool RGBColorPalette::isCellSelected(const RGBColorPaletteCell& cell) const
{
    // Grid cells are matched by colour because they change colour with the page: the mark
    // disappears on a page without the colour and shows on each cell that has it. Other cells are
    // matched by id, so a recent cell with the same colour stays unmarked unless it was the one
    // chosen.
    if (cell.Id().Kind == CellKind::Grid)
        return argbOf(cell.Color()) == selectedColor;
    return hasSelectedCell && selectedCell == cell.Id();
}

void RGBColorPalette::paintCell(RGBColorPaletteCell& cell, QPainter& g)
{
    // Paints from the outside in: the fill, a one-pixel state frame, a one-pixel dark border, then
    // the text of the two wide boxes. A 15-pixel cell keeps 11 pixels of plain colour.
    const QColor paletteBack = palette().color(QPalette::Window);
    const CellKind kind = cell.Id().Kind;
    const bool colourCell = kind == CellKind::Grid || kind == CellKind::Recent;
    const QColor back = colourCell ? cell.Color() : paletteBack;
    QRect r = cell.rect();
    g.fillRect(r, back);

    const bool selected = isCellSelected(cell);
    // A selected cell keeps its sunken frame under the pointer.
    const bool hot = !selected && hotCell == &cell;
    // The outer frame in the palette's colour: sunken when selected, raised
    // when hot, invisible otherwise.
    const int u = 1;
    QColor topLeft = paletteBack;
    QColor bottomRight = paletteBack;
    if (selected) {
        topLeft = paletteBack.darker(170);
        bottomRight = paletteBack.lighter(120);
    } else if (hot) {
        topLeft = paletteBack.lighter(120);
        bottomRight = paletteBack.darker(170);
    }
    g.fillRect(QRect(r.x(), r.y(), r.width(), u), topLeft);
    g.fillRect(QRect(r.x(), r.y(), u, r.height()), topLeft);
    g.fillRect(QRect(r.x(), r.y() + r.height() - u, r.width(), u), bottomRight);
    g.fillRect(QRect(r.x() + r.width() - u, r.y(), u, r.height()), bottomRight);
    r.adjust(u, u, -u, -u);
    ControlPaint::DrawRectangleInner(g, r, SystemColors::ControlDark(), 1);
    r.adjust(u, u, -u, -u);

    const QColor fore = isEnabled() ? palette().color(QPalette::WindowText) : SystemColors::ControlDark();
    if (kind == CellKind::Other) {
        ControlPaint::DrawTextItem(g, QStringLiteral("Other colors"), font(), r, fore);
    } else if (kind == CellKind::Zero) {
        QRect item = r;
        // The zero box has three looks: the no-colour item, plain text, or a sample of zeroColor
        // beside the text. Each is measured by its own function and centred; in a width of 214, an
        // item 100 wide starts 57 to the right.
        if (zeroColor == 0 && showNonZeroColor) {
            const int w = ControlPaint::MeasureRGBColorItem(zeroText, font()).width();
            item.translate((r.width() - w) / 2, 0);
            item.setWidth(w);
            ControlPaint::DrawRGBNonColorItem(g, zeroText, font(), item, fore, back);
        } else if (zeroColor == 0) {
            const int w = ControlPaint::MeasureTextItem(zeroText, font()).width();
            item.translate((r.width() - w) / 2, 0);
            item.setWidth(w);
            ControlPaint::DrawTextItem(g, zeroText, font(), item, fore);
        } else {
            const int w = ControlPaint::MeasureColorItem(zeroText, font()).width();
            item.translate((r.width() - w) / 2, 0);
            item.setWidth(w);
            ControlPaint::DrawRGBColorItem(g, zeroColor, zeroText, font(), item, fore, back);
        }
    }
    // The keyboard's cell shows a focus cue while the palette has the focus.
    if (hasFocus() && cell.Id() == currentCell) {
        // The cue has to stand out from the cell: white dots on a dark colour such as black, black
        // dots elsewhere.
        const QColor cue = colourCell && cell.Color().lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
        QPen pen(cue, 1, Qt::DotLine);
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom lines just outside the rectangle, hence -3
        // against 2. In a 15-pixel cell the cue covers pixels 2 to 12, two from each edge.
        g.drawRect(cell.rect().adjusted(2, 2, -3, -3));
    }
}

// Refreshes the name and description that CellAccessible reports. It has to be called after each
// change of a cell's colour or of the zero box's text or colour.
void RGBColorPalette::updateAccessibleValue(RGBColorPaletteCell* cell)
{
    switch (cell->Id().Kind) {
    case CellKind::Zero:
        cell->setAccessibleName(zeroText);
        cell->setAccessibleDescription(zeroColor == 0 ? QString() : rgbText(QColor::fromRgba(zeroColor)));
        break;
    case CellKind::Other:
        // The name of this box is fixed in buildLayout and does not depend on a colour.
        break;
    case CellKind::Grid:
    case CellKind::Recent: {
        const Tools::RGBColorNames* names = colorNames();
        QString name = names ? names->FullName(argbOf(cell->Color())) : QString();
        if (name.isEmpty())
            name = rgbText(cell->Color());
        cell->setAccessibleName(QStringLiteral("Colour ") + name);
        cell->setAccessibleDescription(rgbText(cell->Color()));
        break;
    }
    }
}

} // namespace Orvane::Forms::Controls
