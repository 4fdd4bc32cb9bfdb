/*
 * Gives pop-up menus their look as a proxy style: it answers the menu's questions about metrics,
 * hints and entry sizes, and paints the panel, its frame and the entries. For an entry,
 * drawControl leads to DrawMenuItem, which finds the action, moves the painter to the entry's
 * corner and runs the virtual drawing steps. sizeFromContents reserves the same margins, gaps and
 * arrow square that LayoutItem later divides up, so a change to one needs a matching change in the
 * other. Colours are not stored but derived from the palette at each use, so a palette change
 * shows at the next paint.
 */
#include "Forms/Controls/menus/ToolStripProfessionalRenderer.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/menus/ContextMenuStrip.h"
#include "Forms/Controls/menus/ToolStripMenuItem.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "platform/Geometry.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"

#include <QAction>
#include <QApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;
using Platform::TextFormatFlags;

namespace {

// Blends channel by channel, with the weight held to 0..1. A channel of 0 in `a` and 255 in `b` at
// weight 0.25 comes out at about 191. Alpha is not blended: the result is opaque.
QColor mix(const QColor& a, const QColor& b, double amountOfA)
{
    const double t = std::clamp(amountOfA, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() * t + b.redF() * (1 - t)),
        static_cast<float>(a.greenF() * t + b.greenF() * (1 - t)),
        static_cast<float>(a.blueF() * t + b.blueF() * (1 - t)))
        .toRgb();
}

// QProxyStyle takes ownership of its base style, so it must get a new instance; handing it the
// application's own style object would tie that object's life to one renderer. Fusion stands in
// when the factory cannot create a style of that name.
QStyle* freshApplicationStyle()
{
    QStyle* app = QApplication::style();
    QStyle* base = app ? QStyleFactory::create(app->name()) : nullptr;
    return base ? base : QStyleFactory::create(QStringLiteral("Fusion"));
}

// The entry an item option belongs to.
QAction* actionOf(const QStyleOption& option, const QWidget* widget)
{
    // The style option carries no action, so it is looked up by the centre of the entry's
    // rectangle. The result is null when the widget is not a menu, which is why the later steps
    // test the entry before using it.
    const auto* menu = qobject_cast<const QMenu*>(widget);
    return menu ? menu->actionAt(option.rect.center()) : nullptr;
}

// The image an entry shows: a library item's own image, else the action's
// icon at the menu's icon size and the painter's pixel ratio.
QPixmap entryImage(const QAction* action, const QPainter& painter)
{
    if (!action)
        return QPixmap();
    // A library item's answer is final even when its image is null; its QAction icon is not tried.
    if (const auto* item = qobject_cast<const ToolStripMenuItem*>(action))
        return item->Image();
    if (action->icon().isNull())
        return QPixmap();
    const int size = ToolStripProfessionalRenderer::IconSize();
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    return action->icon().pixmap(QSize(size, size), dpr);
}

bool entryChecked(const QAction* action)
{
    if (!action)
        return false;
    // Must come before the QAction test: a library item keeps its own Checked state, which the
    // action's checkable state does not follow.
    if (const auto* item = qobject_cast<const ToolStripMenuItem*>(action))
        return item->Checked();
    return action->isCheckable() && action->isChecked();
}

} // namespace

// ---------------------------------------------------------------- colours

ProfessionalColorTable ProfessionalColorTable::FromPalette(const QPalette& palette)
{
    // Reads the Active group throughout, so the colours do not fade when the window is inactive.
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor dark = palette.color(QPalette::Active, QPalette::Dark);
    ProfessionalColorTable t;
    t.MenuBorder = dark;
    t.ToolStripDropDownBackground = mix(window, base, 0.4);
    // Equal begin and end colours make DrawMenuBackground fill the margin flat instead of building
    // a gradient.
    t.ImageMarginGradientBegin = window;
    t.ImageMarginGradientEnd = window;
    t.MenuItemBorder = highlight;
    t.MenuItemSelected = mix(highlight, base, 0.25);
    t.MenuItemSelectedGradientBegin = t.MenuItemSelected;
    t.MenuItemSelectedGradientEnd = t.MenuItemSelected;
    t.SeparatorDark = mix(dark, window, 0.6);
    t.SeparatorLight = base;
    t.CheckBackground = mix(highlight, base, 0.35);
    t.CheckSelectedBackground = mix(highlight, base, 0.5);
    return t;
}

// ---------------------------------------------------------------- layout

int ToolStripProfessionalRenderer::IconSize()
{
    return DpiHelper::ToDevice(16);
}

int ToolStripProfessionalRenderer::ImageMarginWidth()
{
    return IconSize() + DpiHelper::ToDevice(8);
}

// The column disappears only when both margins are off; a plain QMenu or a null widget gets the
// full width. Sizing, background, entries and separators all ask here, which keeps their columns
// aligned.
int ToolStripProfessionalRenderer::ImageMarginWidth(const QWidget* menu)
{
    const auto* strip = qobject_cast<const ContextMenuStrip*>(menu);
    if (strip && !strip->ShowImageMargin() && !strip->ShowCheckMargin())
        return 0;
    return ImageMarginWidth();
}

ToolStripProfessionalRenderer::ItemLayout ToolStripProfessionalRenderer::LayoutItem(
    const QSize& itemSize, int shortcutWidth)
{
    return LayoutItem(itemSize, shortcutWidth, ImageMarginWidth());
}

// Works inwards from both ends. At scale 1, a 200 x 22 entry with a margin of 24 and a shortcut
// width of 50 has its arrow square at x 178, the shortcut at 128 and the text from 30 to 128 - 16
// = 112, so 82 wide. Without a shortcut the text runs up to the arrow, 148 wide. Widths are held
// at 0 or more, so a narrow entry yields empty rectangles, not negative ones.
ToolStripProfessionalRenderer::ItemLayout ToolStripProfessionalRenderer::LayoutItem(
    const QSize& itemSize, int shortcutWidth, int imageMarginWidth)
{
    const int w = itemSize.width();
    const int h = itemSize.height();
    const int icon = IconSize();
    ItemLayout l;
    l.image = QRect(DpiHelper::ToDevice(4), (h - icon) / 2, icon, icon);
    l.arrow = QRect(w - h, 0, h, h);
    const int textLeft = imageMarginWidth + DpiHelper::ToDevice(6);
    const int shortcutRight = l.arrow.x();
    l.shortcut = QRect(shortcutRight - std::max(0, shortcutWidth), 0, std::max(0, shortcutWidth), h);
    const int textRight = shortcutWidth > 0 ? l.shortcut.x() - DpiHelper::ToDevice(16) : l.arrow.x();
    l.text = QRect(textLeft, 0, std::max(0, textRight - textLeft), h);
    return l;
}

// ---------------------------------------------------------------- style

ToolStripProfessionalRenderer::ToolStripProfessionalRenderer(QObject* parent) : QProxyStyle(freshApplicationStyle())
{
    // QProxyStyle's constructors take no parent, so it is set afterwards.
    setParent(parent);
}

ProfessionalColorTable ToolStripProfessionalRenderer::ColorTable(const QWidget* widget) const
{
    return ProfessionalColorTable::FromPalette(widget ? widget->palette() : QApplication::palette());
}

int ToolStripProfessionalRenderer::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_SmallIconSize:
        return IconSize();
    // Not scaled, unlike the margins; DrawMenuBackground reads it back to keep the image margin
    // inside the frame.
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return DpiHelper::ToDevice(2);
    case PM_SubMenuOverlap:
        return DpiHelper::ToDevice(-3);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ToolStripProfessionalRenderer::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    // Without the first hint QMenu would not make a disabled entry active, and the frame-only
    // branches of the background steps would not be reached.
    switch (hint) {
    case SH_Menu_AllowActiveAndDisabled: // disabled entries highlight with a frame
        return 1;
    case SH_Menu_FlashTriggeredItem:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QSize ToolStripProfessionalRenderer::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    if (type != CT_MenuItem)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(size.width(), DpiHelper::ToDevice(6));
    // The height also sets the width of the arrow square, so it is added to the width. At scale 1,
    // contents of 100 x 16 give a height of 22 and a width of 24 + 6 + 100 + 8 + 22 = 160.
    // LayoutItem then leaves 160 - 22 - 30 = 108 for the text, the 8 being slack.
    const int h = std::max(DpiHelper::ToDevice(22), size.height() + DpiHelper::ToDevice(6));
    int w = ImageMarginWidth(widget) + DpiHelper::ToDevice(6) + size.width() + DpiHelper::ToDevice(8) + h;
    // The shortcut column itself is added by the menu.
    if (item && item->reservedShortcutWidth > 0)
        w += DpiHelper::ToDevice(16);
    return QSize(w, h);
}

void ToolStripProfessionalRenderer::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenu:
        DrawMenuBackground(option->rect, *painter, widget);
        return;
    case PE_FrameMenu:
        ControlPaint::DrawRectangleInner(*painter, option->rect, ColorTable(widget).MenuBorder);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ToolStripProfessionalRenderer::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case CE_MenuItem:
        // An option of another type falls through to the base style.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            DrawMenuItem(*item, *painter, widget);
            return;
        }
        break;
    case CE_MenuEmptyArea:
        DrawMenuBackground(option->rect, *painter, widget);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ToolStripProfessionalRenderer::DrawMenuBackground(
    const QRect& rect, QPainter& painter, const QWidget* widget) const
{
    const ProfessionalColorTable colors = ColorTable(widget);
    ControlPaint::FillRectangle(painter, rect, colors.ToolStripDropDownBackground);
    // The image margin runs down the left side, behind every entry's icon.
    const int frame = pixelMetric(PM_MenuPanelWidth, nullptr, widget);
    const int left = rect.x() + frame;
    const int marginWidth = ImageMarginWidth(widget);
    if (marginWidth == 0)
        return;
    // Entries start after the frame and the horizontal margin, so that margin is added to make the
    // band end where their image column ends. At scale 1 the band starts at 1 and is 2 + 24 = 26
    // wide; an entry starts at 3 and its column of 24 also ends at 27.
    const int width = pixelMetric(PM_MenuHMargin, nullptr, widget) + marginWidth;
    const QRect margin(left, rect.y() + frame, width, rect.height() - 2 * frame);
    if (colors.ImageMarginGradientBegin == colors.ImageMarginGradientEnd) {
        ControlPaint::FillRectangle(painter, margin, colors.ImageMarginGradientBegin);
    } else {
        QLinearGradient gradient(margin.topLeft(), QPoint(Platform::Right(margin), margin.y()));
        gradient.setColorAt(0, colors.ImageMarginGradientBegin);
        gradient.setColorAt(1, colors.ImageMarginGradientEnd);
        painter.fillRect(margin, gradient);
    }
}

void ToolStripProfessionalRenderer::DrawMenuItem(
    const QStyleOptionMenuItem& option, QPainter& painter, const QWidget* widget) const
{
    QAction* action = actionOf(option, widget);
    auto* menu = qobject_cast<QMenu*>(const_cast<QWidget*>(widget));
    const QSize size = option.rect.size();
    const bool selected = option.state.testFlag(State_Selected);
    const bool enabled = option.state.testFlag(State_Enabled);

    // The steps draw in entry coordinates, so the shift must be undone on both ways out, or
    // whatever is painted next would be displaced.
    painter.save();
    painter.translate(option.rect.topLeft());

    if (option.menuItemType == QStyleOptionMenuItem::Separator) {
        ToolStripItemRenderEventArgs e(painter, action, menu, size, false);
        OnRenderSeparator(e);
        painter.restore();
        return;
    }

    ToolStripItemRenderEventArgs background(painter, action, menu, size, selected);
    OnRenderMenuItemBackground(background);

    const int marginWidth = ImageMarginWidth(widget);
    const ItemLayout layout = LayoutItem(size, option.reservedShortcutWidth, marginWidth);

    // Without the margin there is no column for images or check marks.
    if (marginWidth > 0) {
        ToolStripItemImageRenderEventArgs image(painter, action, menu, size, selected);
        image.Image = entryImage(action, painter);
        image.ImageRectangle = layout.image;
        // The check step comes before the null test because it may put the host's check mark into
        // image.Image for a plain action without an image. It also paints the tinted box, which
        // has to lie under the image.
        if (entryChecked(action))
            OnRenderItemCheck(image);
        if (!image.Image.isNull())
            OnRenderItemImage(image);
    }

    QString caption = option.text;
    QString shortcut;
    // The menu joins caption and shortcut with a tab: "Open\tCtrl+O" splits at index 4 into "Open"
    // and "Ctrl+O". Without a tab the whole text is the caption.
    if (const qsizetype tab = caption.indexOf(QLatin1Char('\t')); tab >= 0) {
        shortcut = caption.mid(tab + 1);
        caption.truncate(tab);
    }
    TextFormatFlags flags
        = TextFormatFlags::SingleLine | TextFormatFlags::VerticalCenter | TextFormatFlags::EndEllipsis;
    if (!styleHint(SH_UnderlineShortcut, &option, widget))
        flags |= TextFormatFlags::HidePrefix;
    const QColor textColor = enabled ? Platform::SystemColors::MenuText() : Platform::SystemColors::GrayText();

    ToolStripItemTextRenderEventArgs text(painter, action, menu, size, selected);
    text.Text = caption;
    text.TextColor = textColor;
    text.TextFont = option.font;
    text.TextRectangle = layout.text;
    text.TextFormat = flags;
    OnRenderItemText(text);
    // Uses the same virtual step as the caption, so a derived renderer that changes text colour
    // affects both.
    if (!shortcut.isEmpty()) {
        ToolStripItemTextRenderEventArgs keys(painter, action, menu, size, selected);
        keys.Text = shortcut;
        keys.TextColor = textColor;
        keys.TextFont = option.font;
        keys.TextRectangle = layout.shortcut;
        // The menu reserved exactly the widest shortcut's width.
        keys.TextFormat = flags | TextFormatFlags::Right | TextFormatFlags::NoPadding;
        OnRenderItemText(keys);
    }

    if (option.menuItemType == QStyleOptionMenuItem::SubMenu) {
        ToolStripArrowRenderEventArgs arrow(painter, action, menu, size, selected);
        arrow.ArrowRectangle = layout.arrow;
        arrow.ArrowColor = textColor;
        OnRenderArrow(arrow);
    }
    painter.restore();
}

// ---------------------------------------------------------------- steps

void ToolStripProfessionalRenderer::OnRenderMenuItemBackground(ToolStripItemRenderEventArgs& e) const
{
    if (!e.Selected)
        return;
    const ProfessionalColorTable colors = ColorTable(e.ToolStrip);
    const int b = DpiHelper::ToDevice(2);
    // At scale 1 a 200 x 22 entry gets a frame at x 2, 195 wide and 21 high. The fill below starts
    // at 3, 1 and measures 194 x 20, so the left and top lines stay uncovered.
    const QRect frame(b, 0, e.Size.width() - 2 * b - 1, e.Size.height() - 1);
    ControlPaint::DrawRectangle(e.Graphics, frame, colors.MenuItemBorder);
    if (e.Item && !e.Item->isEnabled())
        return; // a highlighted disabled entry shows its frame only
    ControlPaint::FillRectangle(e.Graphics, QRect(frame.x() + 1, frame.y() + 1, frame.width() - 1, frame.height() - 1),
        colors.MenuItemSelected);
}

void ToolStripProfessionalRenderer::OnRenderItemCheck(ToolStripItemImageRenderEventArgs& e) const
{
    const ProfessionalColorTable colors = ColorTable(e.ToolStrip);
    const int d = DpiHelper::ToDevice(2);
    QRect box = Platform::Inflate(e.ImageRectangle, d, d);
    // Clipped to the entry, so that the enlarged box cannot paint over its neighbours.
    box = Platform::Intersect(box, QRect(0, 0, e.Size.width(), e.Size.height()));
    ControlPaint::FillRectangle(e.Graphics, box, e.Selected ? colors.CheckSelectedBackground : colors.CheckBackground);
    ControlPaint::DrawRectangleInner(e.Graphics, box, colors.MenuItemBorder);
    // A checked plain action without an image still shows the host's mark.
    if (e.Image.isNull() && !qobject_cast<ToolStripMenuItem*>(e.Item))
        e.Image = Application::Images::GetSmallIcon(QStringLiteral("MenuCheck"));
}

void ToolStripProfessionalRenderer::OnRenderItemImage(ToolStripItemImageRenderEventArgs& e) const
{
    if (e.Image.isNull())
        return;
    // Images larger than the slot are fitted into it; smaller ones keep
    // their size, centred.
    QPixmap image = e.Image;
    // Sizes are compared in logical pixels: a 64 x 64 pixel image with a ratio of 2 counts as 32 x
    // 32. In a slot of 16 it is scaled to 16 * 2 = 32 real pixels, and setting the ratio again
    // makes it measure 16, still sharp on a dense screen.
    const QSize natural = image.deviceIndependentSize().toSize();
    if (natural.width() > e.ImageRectangle.width() || natural.height() > e.ImageRectangle.height()) {
        const qreal dpr = image.devicePixelRatio();
        image = image.scaled(natural.scaled(e.ImageRectangle.size(), Qt::KeepAspectRatio) * dpr, Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
        image.setDevicePixelRatio(dpr);
    }
    // Measured again because scaling may have changed it. A 40 x 20 image fitted into a slot of 16
    // x 16 becomes 16 x 8 and is drawn 4 below the slot's top.
    const QSize size = image.deviceIndependentSize().toSize();
    const int x = e.ImageRectangle.x() + (e.ImageRectangle.width() - size.width()) / 2;
    const int y = e.ImageRectangle.y() + (e.ImageRectangle.height() - size.height()) / 2;
    if (e.Item && !e.Item->isEnabled())
        Platform::PlatformPaint::DrawImageDisabled(e.Graphics, image, x, y, Platform::SystemColors::Menu());
    else
        e.Graphics.drawPixmap(x, y, image);
}

void ToolStripProfessionalRenderer::OnRenderItemText(ToolStripItemTextRenderEventArgs& e) const
{
    Platform::TextRenderer::DrawText(e.Graphics, e.Text, e.TextFont, e.TextRectangle, e.TextColor, e.TextFormat);
}

void ToolStripProfessionalRenderer::OnRenderArrow(ToolStripArrowRenderEventArgs& e) const
{
    const QRect& r = e.ArrowRectangle;
    const int h = (DpiHelper::ToDevice(9) - 1) / 2;
    // Half of h is added so that the triangle, not its tip, is centred. For an arrow square of 22
    // at x 178 with h 4, the tip is at 178 + 26 / 2 = 191 and the base at 187, either side of the
    // middle at 189.
    const int x = r.x() + (r.width() + h) / 2;
    const int y = r.y() + r.height() / 2;
    ControlPaint::FillPolygon(
        e.Graphics, QPolygon({ QPoint(x, y), QPoint(x - h, y - h), QPoint(x - h, y + h) }), e.ArrowColor);
}

void ToolStripProfessionalRenderer::OnRenderSeparator(ToolStripItemRenderEventArgs& e) const
{
    const ProfessionalColorTable colors = ColorTable(e.ToolStrip);
    // Starts where LayoutItem starts the text, leaving the image column clear.
    const int left = ImageMarginWidth(e.ToolStrip) + DpiHelper::ToDevice(6);
    // With the scaled height of 6 from sizeFromContents at scale 1, the dark line is on row 2 and
    // the light one on row 3, the middle two of rows 0 to 5.
    const int y = e.Size.height() / 2 - 1;
    const int width = e.Size.width() - left;
    ControlPaint::FillRectangle(e.Graphics, QRect(left, y, width, 1), colors.SeparatorDark);
    ControlPaint::FillRectangle(e.Graphics, QRect(left, y + 1, width, 1), colors.SeparatorLight);
}

} // namespace Orvane::Forms::Controls
