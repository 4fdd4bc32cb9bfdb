/*
 * Declares a captioned wrapper that forwards tree access and draw mode to an inner general panel,
 * and re-raises that panel's DrawNode as its own.
 */
#pragma once

#include "Forms/Controls/panels/PartsSearchTargetGeneral.h"

class QLabel;

namespace Orvane::Forms::Controls::PartsSearchTarget {

// The parts-search panel under a caption.
class PartsSearchTargetWithLabel : public QWidget {
    Q_OBJECT
public:
    explicit PartsSearchTargetWithLabel(QWidget* parent = nullptr);

    // The forwarding methods use `general` without a null test, which holds once the constructor
    // has finished.
    ThreeStateCheckTreeView* TreeView() const { return general->TreeView(); }
    TreeViewDrawMode DrawMode() const { return general->DrawMode(); }
    void SetDrawMode(TreeViewDrawMode value) { general->SetDrawMode(value); }
    // The caption (the label takes the size of its text).
    void SetLabelText(const QString& value);

    PartsSearchTargetGeneral* General() const { return general; }
    QLabel* Label() const { return label; }

    QSize sizeHint() const override;

signals:
    void DrawNode(Orvane::Forms::Controls::DrawTreeNodeEventArgs& e);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label = nullptr;
    PartsSearchTargetGeneral* general = nullptr;
    // The y position, in device pixels, where the inner panel starts; set once, in the
    // constructor.
    int top = 0;
};

} // namespace Orvane::Forms::Controls::PartsSearchTarget
