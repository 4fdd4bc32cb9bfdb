#pragma once

#include "Forms/Controls/panels/PartsSearchTargetGeneral.h"

class QRadioButton;

namespace Orvane::Forms::Controls::PartsSearchTarget {

// The parts-search panel under a pair of radio buttons ("区分" category,
// checked at first, and "グループ" group).
class PartsSearchTargetWithRadioButton : public QWidget {
    Q_OBJECT
public:
    explicit PartsSearchTargetWithRadioButton(QWidget* parent = nullptr);

    ThreeStateCheckTreeView* TreeView() const { return general->TreeView(); }
    TreeViewDrawMode DrawMode() const { return general->DrawMode(); }
    void SetDrawMode(TreeViewDrawMode value) { general->SetDrawMode(value); }

    void SetLeftRadioButtonText(const QString& value);
    void SetRightRadioButtonText(const QString& value);
    bool LeftRadioButtonChecked() const;
    void SetLeftRadioButtonChecked(bool value);
    bool RightRadioButtonChecked() const;
    void SetRightRadioButtonChecked(bool value);

    PartsSearchTargetGeneral* General() const { return general; }
    QRadioButton* LeftRadioButton() const { return left; }
    QRadioButton* RightRadioButton() const { return right; }

    QSize sizeHint() const override;

signals:
    void DrawNode(Orvane::Forms::Controls::DrawTreeNodeEventArgs& e);
    // The radio buttons' own changes (raised for the one checked and the one
    // unchecked).
    void LeftRadioButtonCheckedChanged();
    void RightRadioButtonCheckedChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* radioPanel = nullptr;
    QRadioButton* left = nullptr;
    QRadioButton* right = nullptr;
    PartsSearchTargetGeneral* general = nullptr;
    int top = 0;
};

} // namespace Orvane::Forms::Controls::PartsSearchTarget
