#pragma once

#include "Forms/Controls/menus/ToolStripProfessionalRenderer.h"

namespace Orvane::Forms::Controls {

// The renderer of the library's menus: the professional look, with the
// two-part split entries drawn as two framed parts (the main part filled only
// while the pointer is over it and it is enabled), a split entry whose main
// part is disabled greyed in text and image, and a drawn sub-menu arrow.
class ContextMenuStripRenderer : public ToolStripProfessionalRenderer {
    Q_OBJECT
public:
    explicit ContextMenuStripRenderer(QObject* parent = nullptr);

    // The main and arrow rectangles of a split entry of that size, in entry
    // coordinates, as its background frames them.
    static QRect SplitMainBounds(const QSize& entrySize);
    static QRect SplitArrowBounds(const QSize& entrySize);

protected:
    void OnRenderMenuItemBackground(ToolStripItemRenderEventArgs& e) const override;
    void OnRenderItemText(ToolStripItemTextRenderEventArgs& e) const override;
    void OnRenderItemImage(ToolStripItemImageRenderEventArgs& e) const override;
    void OnRenderArrow(ToolStripArrowRenderEventArgs& e) const override;
};

} // namespace Orvane::Forms::Controls
