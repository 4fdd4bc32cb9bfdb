#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"
#include "Forms/ValueChangedEventHandler.h"

#include <QRect>
#include <QString>

class QLabel;

namespace Orvane::Forms::Controls {

class TextLinkBox;

// The rich-text cell editor: a link text box in a sizable drop-down, with a
// grey guide "Ctrl+Enterで改行します。" until the user starts. Enter closes it,
// Ctrl+Enter (and Alt+Enter) break the line, Escape closes it without a
// report; any other close (a click elsewhere) commits: the handler given to
// SetCellData receives the edited format string once.
class DropDownFormTextBox : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormTextBox(QWidget* owner = nullptr);

    // Loads the format string, keeps the handler, widens the form to the
    // cell when the cell is wider, and places it under the cell (screen
    // coordinates).
    void SetCellData(const QRect& cellBounds, const QString& value, Forms::ValueChangedEventHandler eventHandler);

    TextLinkBox* RichTextBox() const { return richTextBox; }
    QLabel* GuideLabel() const { return guideLabel; }

protected:
    bool ProcessDialogKey(QKeyEvent& e) override;
    void OnShown() override;
    void OnClosed() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeGuide();

    QWidget* client = nullptr;
    QLabel* guideLabel = nullptr;
    TextLinkBox* richTextBox = nullptr;
    bool escape = false;
    Forms::ValueChangedEventHandler eventHandler;
    // The guide keeps its distance from the client's right and bottom edges.
    QSize guideMargin;
};

} // namespace Orvane::Forms::Controls
