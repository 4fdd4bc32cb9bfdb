#pragma once

#include "platform/TextRenderer.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QProxyStyle>
#include <QRect>
#include <QSize>
#include <QString>

class QAction;
class QMenu;
class QPainter;
class QPalette;
class QStyleOptionMenuItem;

namespace Orvane::Forms::Controls {

// The colours of the professional menu look.
struct ProfessionalColorTable {
    QColor MenuBorder;
    QColor ToolStripDropDownBackground;
    QColor ImageMarginGradientBegin;
    QColor ImageMarginGradientEnd;
    QColor MenuItemBorder;
    QColor MenuItemSelected;
    QColor MenuItemSelectedGradientBegin;
    QColor MenuItemSelectedGradientEnd;
    QColor SeparatorDark;
    QColor SeparatorLight;
    QColor CheckBackground;
    QColor CheckSelectedBackground;

    // The table for a palette: highlights tinted from its Highlight colour.
    static ProfessionalColorTable FromPalette(const QPalette& palette);
};

// What a drawing step of one menu entry gets. The painter is translated so
// that the entry's top-left corner is (0, 0): `Size` is the entry's size.
class ToolStripItemRenderEventArgs {
public:
    ToolStripItemRenderEventArgs(QPainter& graphics, QAction* item, QMenu* toolStrip, const QSize& size, bool selected)
        : Graphics(graphics), Item(item), ToolStrip(toolStrip), Size(size), Selected(selected)
    {
    }

    QPainter& Graphics;
    QAction* Item; // the entry
    QMenu* ToolStrip; // the menu it is drawn in (may be null)
    QSize Size;
    bool Selected; // highlighted (pointer or keyboard)
};

class ToolStripItemTextRenderEventArgs : public ToolStripItemRenderEventArgs {
public:
    using ToolStripItemRenderEventArgs::ToolStripItemRenderEventArgs;

    QString Text;
    QColor TextColor;
    QFont TextFont;
    QRect TextRectangle;
    Platform::TextFormatFlags TextFormat = Platform::TextFormatFlags::Default;
};

class ToolStripItemImageRenderEventArgs : public ToolStripItemRenderEventArgs {
public:
    using ToolStripItemRenderEventArgs::ToolStripItemRenderEventArgs;

    QPixmap Image; // at its natural size; null draws nothing
    QRect ImageRectangle;
};

class ToolStripArrowRenderEventArgs : public ToolStripItemRenderEventArgs {
public:
    using ToolStripItemRenderEventArgs::ToolStripItemRenderEventArgs;

    QRect ArrowRectangle;
    QColor ArrowColor;
};

// The professional look of pop-up menus as a style over the application's
// own: a light drop-down with an image margin at the left, highlighted
// entries framed and filled in the highlight colour, checked entries with a
// tinted box behind their image, separators as etched lines.
//
// Install it on a QMenu (the menu does not own its style; ContextMenuStrip
// manages that). Each entry is drawn in steps that a derived renderer may
// replace: background, check box, image, text, sub-menu arrow.
class ToolStripProfessionalRenderer : public QProxyStyle {
    Q_OBJECT
public:
    // The rectangles of one entry, in entry coordinates.
    struct ItemLayout {
        QRect image; // the icon slot
        QRect text; // the caption
        QRect shortcut; // the shortcut text, right-aligned before the arrow
        QRect arrow; // the sub-menu arrow area (a square at the right end)
    };
    static ItemLayout LayoutItem(const QSize& itemSize, int shortcutWidth);
    // The same for a menu whose image margin is `imageMarginWidth` wide.
    static ItemLayout LayoutItem(const QSize& itemSize, int shortcutWidth, int imageMarginWidth);
    // The width of the image margin: the icon size and its padding.
    static int ImageMarginWidth();
    // The image margin of a menu: none for a ContextMenuStrip that shows
    // neither its check margin nor its image margin.
    static int ImageMarginWidth(const QWidget* menu);
    // The icon size of menu entries: scaled 16.
    static int IconSize();

    // Uses a fresh instance of the application's style as base.
    explicit ToolStripProfessionalRenderer(QObject* parent = nullptr);

    // The colours for a menu (its palette; the application's without one).
    ProfessionalColorTable ColorTable(const QWidget* widget = nullptr) const;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;

protected:
    // The drawing steps of one entry, in this order.
    virtual void OnRenderMenuItemBackground(ToolStripItemRenderEventArgs& e) const;
    virtual void OnRenderItemCheck(ToolStripItemImageRenderEventArgs& e) const;
    virtual void OnRenderItemImage(ToolStripItemImageRenderEventArgs& e) const;
    virtual void OnRenderItemText(ToolStripItemTextRenderEventArgs& e) const;
    virtual void OnRenderArrow(ToolStripArrowRenderEventArgs& e) const;
    virtual void OnRenderSeparator(ToolStripItemRenderEventArgs& e) const;

private:
    void DrawMenuItem(const QStyleOptionMenuItem& option, QPainter& painter, const QWidget* widget) const;
    void DrawMenuBackground(const QRect& rect, QPainter& painter, const QWidget* widget) const;
};

} // namespace Orvane::Forms::Controls
