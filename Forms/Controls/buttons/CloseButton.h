#pragma once

#include "Forms/Controls/buttons/FlatButton.h"

namespace Orvane::Forms::Controls {

// A small close button (15 x 15) for a form's own caption strip: a
// two-pixel cross, framed while the pointer is over it. A completed click
// closes the parent when the parent is a window, and raises nothing; placed
// on anything else (a panel, a user control) it closes nothing.
class CloseButton : public FlatButton {
    Q_OBJECT
public:
    explicit CloseButton(QWidget* parent = nullptr);
    ~CloseButton() override;

    // The default size: 15 x 15, scaled.
    QSize sizeHint() const override;

    // The six lines of the cross for a client rectangle, already moved for
    // the pressed look (device pixels, both ends included).
    static QList<QLine> CrossLines(const QRect& client);

protected:
    void OnButtonClick() override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Orvane::Forms::Controls
