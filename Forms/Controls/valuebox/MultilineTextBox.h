#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace Orvane::Forms::Controls {

class ContextMenuStrip;

// A multi-line text box with a grey prompt shown while it is empty, and an
// edit menu of its own (Cut, Copy, Paste) that opens when the right button is
// released over the text area (not after a press dragged out of it), or from
// the keyboard's menu key.
class MultilineTextBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString Prompt READ Prompt WRITE SetPrompt)

public:
    explicit MultilineTextBox(QWidget* parent = nullptr);

    // Drawn in the grey text colour, aligned as the text, while the box is empty.
    QString Prompt() const { return prompt; }
    void SetPrompt(const QString& value);
    // The menu; its items are set for the box's state each time it opens.
    ContextMenuStrip* EditMenu() const { return menu; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void prepareMenu();
    void openMenu(const QPoint& viewportPoint);

    QString prompt;
    ContextMenuStrip* menu = nullptr;
};

} // namespace Orvane::Forms::Controls
