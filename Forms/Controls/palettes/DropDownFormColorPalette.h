#pragma once

#include "Forms/Controls/dropdown/DropDownForm.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

namespace Orvane::Tools {
class Colors;
}

namespace Orvane::Forms::Controls {

class ColorPalette;
namespace PaletteDetail {
class PaletteNumberBox;
}

using DropDownFormColorPaletteSelectedEventHandler = std::function<void(QObject* sender, int colorNo)>;

// The borderless drop-down of the indexed colour picker: a ColorPalette and
// a box for typing a colour number (drawn over the status line's right
// end). A click on a box, or Enter, closes it and hands the palette's number
// to the Selected handler once; Escape or a dismissal closes it without.
// Digits typed while the palette has the focus go to the number box.
class DropDownFormColorPalette : public DropDownForm {
    Q_OBJECT
public:
    explicit DropDownFormColorPalette(QWidget* owner = nullptr);
    ~DropDownFormColorPalette() override;

    ColorPalette* Palette() const { return palette_; }
    // The number box's widget (for tests and focus).
    QWidget* NumberBox() const;
    QString NumberText() const;

    const Orvane::Tools::Colors* Colors() const;
    void SetColors(const Orvane::Tools::Colors* value);
    bool ByLayer() const;
    void SetByLayer(bool value);
    QString ByLayerText() const;
    void SetByLayerText(const QString& value);
    int LayerColor() const;
    void SetLayerColor(int value);
    bool ByPaper() const;
    void SetByPaper(bool value);
    QColor PaperColor() const;
    void SetPaperColor(const QColor& value);
    int SelectedColor() const;
    // Both the palette's selected and its default number.
    void SetSelectedColor(int value);
    // Black paper: the palette black with white, the box black with white
    // text, a white frame; otherwise the other way round.
    void SetBlackBack(bool value);

    const DropDownFormColorPaletteSelectedEventHandler& Selected() const { return selected_; }
    void SetSelected(DropDownFormColorPaletteSelectedEventHandler handler) { selected_ = std::move(handler); }

    void CalcBounds(const QRect& ownerBounds);

protected:
    void OnClosed() override;
    bool ProcessDialogKey(QKeyEvent& e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void commit();
    void onPaletteChanged();
    void onNumberChanged();

    ColorPalette* palette_;
    std::unique_ptr<PaletteDetail::PaletteNumberBox> numberBox_;
    DropDownFormColorPaletteSelectedEventHandler selected_;
    QColor frameColor_ = Qt::black;
    bool changingFromBox_ = false;
    bool writingBox_ = false;
    bool marked_ = false;
    bool reported_ = false;
};

} // namespace Orvane::Forms::Controls
