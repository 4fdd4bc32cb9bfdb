/*
 * Paints a fixed layout of numbered colour boxes and turns pointer, keyboard and accessibility
 * input into one selected number. LogicalBoxBounds is the single source of the layout: painting,
 * hit testing, arrow keys and the accessible cells take their boxes from it. These inputs select
 * through SetSelectedColor, which stores the number, repaints and notifies; a left release, Space
 * or Enter raises ClickColorBox for whatever is selected. A handler of either signal may destroy
 * the palette, so code that runs after a notification needs a guard before it touches members.
 */
#include "Forms/Controls/palettes/ColorPalette.h"

#include "Forms/AccessibleFactoryDetail.h"
#include "Forms/ControlPaint.h"
#include "host/Colors.h"
#include "host/DpiHelper.h"
#include "platform/PlatformPaint.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <limits>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

namespace {

// Added to every box before scaling, so it is in 96 dpi units like the layout itself.
constexpr int kMargin = 6;

// The row of the 10..249 block for a last digit.
int rowOfDigit(int digit)
{
    // Indexed by the last digit: 8, 6, 4, 2, 0 run down from 44 to 104, then 1, 3, 5, 7, 9 from
    // 122 to 182. Rows are 15 apart, with a wider step of 18 between the two halves.
    static constexpr int y[10] = { 104, 122, 89, 137, 74, 152, 59, 167, 44, 182 };
    return y[digit];
}

QString rgbPart(const QColor& c)
{
    return QStringLiteral(" RGB=( %1 , %2 , %3 )").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString byLayerCaption(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("Layer color") : text;
}

// Every number with a box, in hit-test order.
const QList<int>& allNumbers()
{
    // Built once on first use. The order also fixes the accessible child indices and decides ties
    // in Neighbour, where the earlier number wins.
    static const QList<int> numbers = [] {
        QList<int> n;
        for (int i = 1; i <= 255; ++i)
            n.append(i);
        n.append(ColorPalette::ByLayerNumber);
        n.append(ColorPalette::ByPaperNumber);
        return n;
    }();
    return numbers;
}

// --- Accessibility: the palette is a table of colour cells ---

class PaletteAccessible;

// One box as an accessible cell. It has no QObject of its own, so it refers to the palette through
// a QPointer and answers with empty values once the palette is gone.
class ColorCellAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ColorCellAccessible(ColorPalette* palette, int number) : palette_(palette), number_(number) { }

    bool isValid() const override { return palette_ && palette_->IsShownNumber(number_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return palette_ ? palette_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(palette_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!palette_)
            return QString();
        if (t == QAccessible::Name) {
            if (number_ == ColorPalette::ByLayerNumber)
                return byLayerCaption(palette_->ByLayerText());
            if (number_ == ColorPalette::ByPaperNumber)
                return QStringLiteral("Paper color");
            const Tools::Colors* colors = palette_->Colors();
            // An entry that is not enabled has no name; trimmed() then removes the space left
            // after the number, giving "Colour 12".
            const QString name = colors && colors->IsEnableIndex(number_) ? colors->Item(number_).Name : QString();
            return QStringLiteral("Colour %1 %2").arg(number_).arg(name).trimmed();
        }
        if (t == QAccessible::Value)
            return palette_->StatusText(number_);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!palette_)
            return QRect();
        const QRect r = ColorPalette::BoxBounds(number_);
        return QRect(palette_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!palette_)
            return s;
        s.selectable = true;
        s.focusable = true;
        // The selected cell is also the focused one while the palette has keyboard focus, as the
        // boxes are not widgets that could take focus themselves.
        s.selected = palette_->SelectedColor() == number_;
        s.focused = s.selected && palette_->hasFocus();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the action part lies at another address than the
        // cell itself, and a void pointer loses the type needed to adjust it later.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        // Selects through the same setter as the pointer, so SelectedColorChanged follows;
        // ClickColorBox is not raised.
        if (name == pressAction() && palette_ && palette_->IsShownNumber(number_))
            palette_->SetSelectedColor(number_);
    }
    int Number() const { return number_; }

private:
    QPointer<ColorPalette> palette_;
    int number_;
};

// The palette as an accessible table whose children are the boxes shown at the moment. Cells are
// created on demand and kept by number, so a box keeps the same interface while optional boxes
// come and go.
class PaletteAccessible final : public QAccessibleWidget {
public:
    explicit PaletteAccessible(ColorPalette* palette) : QAccessibleWidget(palette, QAccessible::Table) { }
    ~PaletteAccessible() override
    {
        // The cells belong to no QObject, so Qt does not remove them along with one; they have to
        // be deleted by id here.
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // From 255 to 257, depending on the optional boxes. Index 0 is number 1; index 255 is the
    // by-layer box if shown, otherwise the by-paper box.
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<int> numbers = shown();
        if (index < 0 || index >= numbers.size())
            return nullptr;
        return cell(numbers.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only cells already handed out can match, so the search goes through the cache and
        // creates nothing. A cached cell whose box is now hidden also gives -1, because shown() no
        // longer contains its number.
        for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return static_cast<int>(shown().indexOf(it.key()));
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Accessibility clients pass screen coordinates, while HitTest expects client ones.
        const int n = palette()->HitTest(palette()->mapFromGlobal(QPoint(x, y)));
        return n < 0 ? nullptr : cell(n);
    }
    QAccessibleInterface* focusChild() const override
    {
        const int n = palette()->SelectedColor();
        // Reads the current selection, so SetSelectedColor must store the new number before it
        // asks for this cell.
        return palette()->IsShownNumber(n) ? cell(n) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return palette()->StatusText();
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = QStringLiteral("Colour palette");
        return s;
    }
    QAccessibleInterface* cell(int number) const
    {
        auto it = cells_.constFind(number);
        if (it != cells_.constEnd())
            return QAccessible::accessibleInterface(it.value());
        auto* iface = new ColorCellAccessible(palette(), number);
        // Registering gives the id under which later calls find this same interface again;
        // indexOfChild relies on that identity.
        cells_.insert(number, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }

private:
    ColorPalette* palette() const { return static_cast<ColorPalette*>(widget()); }
    QList<int> shown() const
    {
        QList<int> n;
        for (int number : allNumbers())
            if (palette()->IsShownNumber(number))
                n.append(number);
        return n;
    }
    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface* paletteAccessibleFactory(const QString& className, QObject* object)
{
    // Qt tries the names of the base classes too when it looks for an interface, so a class
    // derived from ColorPalette can also be served here.
    if (className == QLatin1String("Orvane::Forms::Controls::ColorPalette"))
        if (auto* palette = qobject_cast<ColorPalette*>(object))
            return new PaletteAccessible(palette);
    return nullptr;
}

} // namespace

ColorPalette::ColorPalette(QWidget* parent) : QWidget(parent)
{
    AccessibleFactoryDetail::InstallOnce(paletteAccessibleFactory);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // Hover mode needs move events while no button is pressed.
    setMouseTracking(true);
    DpiHelper::SetupDefaultFont(this);
    // The same size as sizeHint(). The last column of small boxes ends at 6 + 345 + 12 = 363,
    // which leaves a margin of 6 on the right.
    resize(DpiHelper::ToDevice(QSize(369, 223)));
}

ColorPalette::~ColorPalette() = default;

QSize ColorPalette::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(369, 223));
}

void ColorPalette::SetColors(const Orvane::Tools::Colors* value)
{
    // Only the pointer is kept, and it is read at each paint and status text, so the table must
    // live until it is replaced here or the palette is gone.
    colors = value;
    update();
}

void ColorPalette::SetByLayer(bool value)
{
    // Hiding the box does not change a selection of 0; IsShownNumber then keeps the focus cue and
    // the accessible focus off it.
    byLayer = value;
    update();
}

void ColorPalette::SetLayerColor(int value)
{
    layerColor = value;
    update();
}

void ColorPalette::SetByPaper(bool value)
{
    byPaper = value;
    update();
}

void ColorPalette::SetPaperColor(const QColor& value)
{
    paperColor = value;
    update();
}

void ColorPalette::SetSelectedColor(int value)
{
    // Hovering within one box calls this for every move; the test keeps repaints and signals to
    // real changes.
    if (selectedColor == value)
        return;
    selectedColor = value;
    update();
    // With keyboard focus on the palette, a screen reader has to be told that the focused cell
    // changed, since the widget focus itself stays where it is.
    if (IsShownNumber(value) && hasFocus()) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this)) {
            if (QAccessibleInterface* cell = iface->focusChild()) {
                QAccessibleEvent event(cell, QAccessible::Focus);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
    // Kept last: a handler may destroy the palette, and nothing after it uses a member.
    OnSelectedColorChanged();
}

void ColorPalette::OnSelectedColorChanged()
{
    emit SelectedColorChanged();
}

void ColorPalette::OnClickColorBox()
{
    emit ClickColorBox();
}

// --- Geometry ---

QRect ColorPalette::LogicalBoxBounds(int number)
{
    if (number >= 1 && number <= 9)
        return QRect(19 * (number - 1), 0, 16, 16);
    if (number >= 250 && number <= 255)
        return QRect(19 * (number - 250), 22, 16, 16);
    // Tens choose the column and the last digit the row: 137 lies in column 13 - 1 = 12, so x is
    // 180, and digit 7 gives y 167.
    if (number >= 10 && number <= 249)
        return QRect(15 * (number / 10 - 1), rowOfDigit(number % 10), 12, 12);
    if (number == ByLayerNumber)
        return QRect(181, 0, 150, 16);
    if (number == ByPaperNumber)
        return QRect(181, 22, 150, 16);
    return QRect();
}

QRect ColorPalette::BoxBounds(int number)
{
    const QRect r = LogicalBoxBounds(number);
    // A number without a box stays an empty rectangle instead of being moved by the margin.
    if (r.isEmpty())
        return r;
    return DpiHelper::ToDevice(r.translated(kMargin, kMargin));
}

bool ColorPalette::IsShownNumber(int number) const
{
    if (number >= 1 && number <= 255)
        return true;
    return (number == ByLayerNumber && byLayer) || (number == ByPaperNumber && byPaper);
}

int ColorPalette::HitTest(const QPoint& point) const
{
    for (int number : allNumbers()) {
        if (!IsShownNumber(number))
            continue;
        const QRect r = BoxBounds(number);
        // Right and bottom edges are exclusive, and a point in the gap between two boxes hits
        // nothing.
        if (point.x() >= r.x() && point.x() < r.x() + r.width() && point.y() >= r.y() && point.y() < r.y() + r.height())
            return number;
    }
    return -1;
}

QColor ColorPalette::tableColor(int number) const
{
    // An invalid colour stands for "no usable entry"; paintEvent tests for it.
    if (colors && colors->IsEnableIndex(number))
        return colors->Item(number).Color;
    return QColor();
}

QString ColorPalette::StatusText(int number) const
{
    if (number == ByLayerNumber && byLayer) {
        QString text = byLayerCaption(byLayerText);
        // The layer's own colour is added only when the table has it enabled; otherwise the
        // caption stands alone.
        if (colors && colors->IsEnableIndex(layerColor)) {
            const Tools::ColorItem& item = colors->Item(layerColor);
            text += QStringLiteral(" （") + item.Name + rgbPart(item.Color) + QStringLiteral("）");
        }
        return text;
    }
    // A paper colour that was never set counts as black, here as in paintEvent.
    if (number == ByPaperNumber && byPaper)
        return QStringLiteral("Paper color") + rgbPart(paperColor.isValid() ? paperColor : QColor(Qt::black));
    if (colors && colors->IsEnableIndex(number)) {
        const Tools::ColorItem& item = colors->Item(number);
        return item.Name + rgbPart(item.Color);
    }
    return QString();
}

QString ColorPalette::StatusText() const
{
    return StatusText(selectedColor);
}

// --- Painting ---

void ColorPalette::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QColor fore = palette().color(QPalette::WindowText);
    const QColor back = palette().color(QPalette::Window);
    const int u = DpiHelper::ToDevice(1);

    QFont statusFont(font().family());
    statusFont.setPointSizeF(DpiHelper::ToDevice(12.0));
    statusFont.setItalic(true);
    g.setFont(statusFont);
    g.setPen(fore);
    const QPoint status = DpiHelper::ToDevice(QPoint(6, 206));
    g.drawText(
        QRect(status, QPoint(width(), height())), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, StatusText());

    // Grows the box outward by `grow`, so a selection frame lies around the colour and not on it.
    auto outline = [&](const QRect& box, int grow) {
        ControlPaint::DrawRectangleInner(g, box.adjusted(-grow, -grow, grow, grow), fore, u);
    };
    const int selectionGrow = DpiHelper::ToDevice(2);

    if (byLayer) {
        const QRect box = BoxBounds(ByLayerNumber);
        outline(box, 0);
        const QRect inner = box.adjusted(u, u, -u, -u);
        const bool hasLayer = colors && colors->IsEnableIndex(layerColor);
        // Black stands in both without a table and for a layer number the table does not enable;
        // the flag passed to DrawColorItem below is true only in the second case.
        const QColor swatch = !colors ? QColor(Qt::black)
            : hasLayer                ? colors->Item(layerColor).Color
                                      : QColor(Qt::black);
        ControlPaint::DrawColorItem(
            g, swatch, byLayerCaption(byLayerText), colors && !hasLayer, font(), inner, fore, back);
        if (selectedColor == ByLayerNumber)
            outline(box, selectionGrow);
    }
    if (byPaper) {
        const QRect box = BoxBounds(ByPaperNumber);
        outline(box, 0);
        const QRect inner = box.adjusted(u, u, -u, -u);
        ControlPaint::DrawColorItem(g, paperColor.isValid() ? paperColor : QColor(Qt::black),
            QStringLiteral("Paper color"), false, font(), inner, fore, back);
        if (selectedColor == ByPaperNumber)
            outline(box, selectionGrow);
    }
    for (int n = 1; n <= 255; ++n) {
        const QRect box = BoxBounds(n);
        const QColor c = tableColor(n);
        // Without a table all boxes take the text colour; with one, an entry that is not enabled
        // takes the background colour and so blends into it.
        g.fillRect(box, colors ? (c.isValid() ? c : back) : fore);
    }
    // Drawn after all the boxes so that no neighbour's fill covers the frame.
    if (selectedColor >= 1 && selectedColor <= 255)
        outline(BoxBounds(selectedColor), selectionGrow);
    if (hasFocus() && IsShownNumber(selectedColor)) {
        // One unit outside the selection frame, so both remain visible.
        const QRect cue = BoxBounds(selectedColor)
                              .adjusted(-selectionGrow - u, -selectionGrow - u, selectionGrow + u, selectionGrow + u);
        Platform::PlatformPaint::DrawFocusRectangle(g, cue, fore, back);
    }
}

// --- Pointer ---

void ColorPalette::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (selectByClick)
        return;
    const int n = HitTest(event->position().toPoint());
    // Over a gap the last colour stays selected, which avoids flicker between neighbouring boxes.
    if (n >= 0)
        SetSelectedColor(n);
}

void ColorPalette::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!selectByClick)
        SetSelectedColor(defaultColor);
}

void ColorPalette::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from the parent and makes this widget receive the matching
    // release.
    event->accept();
}

void ColorPalette::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // SetSelectedColor notifies, and a handler may destroy the palette before the click is raised.
    QPointer<ColorPalette> self(this);
    const int n = HitTest(event->position().toPoint());
    if (n >= 0)
        SetSelectedColor(n);
    // The test is on the selection, not on the hit: a release in a gap still raises the click for
    // the colour already selected.
    if (self && selectedColor >= 0)
        OnClickColorBox();
}

// --- Keyboard ---

int ColorPalette::Neighbour(int from, int dx, int dy) const
{
    // With nothing selected, or a selected box that is hidden, each arrow key starts at number 1.
    if (!IsShownNumber(from))
        return 1;
    // Works in unscaled coordinates, so the path of the keys does not depend on the screen's
    // scaling.
    const QRect fr = LogicalBoxBounds(from);
    const QPoint c = fr.center();
    int best = from;
    long long bestScore = std::numeric_limits<long long>::max();
    for (int n : allNumbers()) {
        if (n == from || !IsShownNumber(n))
            continue;
        const QRect r = LogicalBoxBounds(n);
        const QPoint p = r.center();
        // Only boxes wholly beyond the current one in the key's direction;
        // the distance across it counts four times so that rows and
        // columns are kept.
        const bool beyond = dx > 0 ? r.x() >= fr.x() + fr.width()
            : dx < 0               ? r.x() + r.width() <= fr.x()
            : dy > 0               ? r.y() >= fr.y() + fr.height()
                                   : r.y() + r.height() <= fr.y();
        if (!beyond)
            continue;
        // Multiplying by the direction makes the distance positive for boxes that lie the key's
        // way.
        const int along = dx != 0 ? (p.x() - c.x()) * dx : (p.y() - c.y()) * dy;
        const int across = dx != 0 ? std::abs(p.y() - c.y()) : std::abs(p.x() - c.x());
        // Down from 9 leads to 118, with 42 + 4 * 4 = 58, rather than to 255, which is nearer in
        // height but scores 22 + 4 * 57 = 250.
        const long long score = along + 4LL * across;
        // Being strict, the comparison keeps the earlier number of allNumbers() on a tie. If no
        // box qualifies, `best` is still the starting number.
        if (score < bestScore) {
            bestScore = score;
            best = n;
        }
    }
    return best;
}

void ColorPalette::selectByKeyboard(int number)
{
    // A keyboard choice stays when the pointer later leaves.
    defaultColor = number;
    // Comes after the default is stored, since its handlers may destroy the palette.
    SetSelectedColor(number);
}

void ColorPalette::keyPressEvent(QKeyEvent* event)
{
    // Keys of the numeric pad carry this modifier; masking it lets them act like the main ones.
    // With Shift, Ctrl or Alt the key goes to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        selectByKeyboard(Neighbour(selectedColor, -1, 0));
        break;
    case Qt::Key_Right:
        selectByKeyboard(Neighbour(selectedColor, 1, 0));
        break;
    case Qt::Key_Up:
        selectByKeyboard(Neighbour(selectedColor, 0, -1));
        break;
    case Qt::Key_Down:
        selectByKeyboard(Neighbour(selectedColor, 0, 1));
        break;
    case Qt::Key_Home:
        selectByKeyboard(1);
        break;
    case Qt::Key_End:
        selectByKeyboard(255);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // With nothing selected the key is still consumed, but no click is raised.
        if (selectedColor >= 0)
            OnClickColorBox(); // may destroy the palette
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ColorPalette::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The focus cue is drawn only while the palette has focus, so gaining or losing it needs a
    // repaint.
    update();
}

void ColorPalette::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace Orvane::Forms::Controls
