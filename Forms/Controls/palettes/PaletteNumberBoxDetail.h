#pragma once

// The number box of the indexed palette drop-down. Private to the palettes:
// not installed, not in the umbrella header.
//
// An integer headline box; the form reaches it only through this class.

#include <QColor>
#include <QString>

#include <functional>

class QWidget;

namespace Orvane::Forms::Controls::PaletteDetail {

class NumberValueBox;

class PaletteNumberBox {
public:
    // A box titled `headline`, the title column `headlineWidth` wide (96 dpi).
    PaletteNumberBox(QWidget* parent, const QString& headline, int headlineWidth);

    QWidget* Widget() const;
    QString Text() const;
    void SetText(const QString& text);
    // Selects the whole text (for the next keystroke to replace it).
    void SelectAll();
    // Puts the caret after the text, nothing selected.
    void MoveCaretToEnd();
    void SetColors(const QColor& back, const QColor& fore);
    // Called after every change of the text, typed or set.
    void SetTextChangedHandler(std::function<void()> handler);

private:
    NumberValueBox* box_;
};

} // namespace Orvane::Forms::Controls::PaletteDetail
