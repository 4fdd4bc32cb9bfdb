#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QTabWidget;

namespace Orvane::Tools {
class RGBColorName;
}

namespace Orvane::Forms::Controls {

class RGBColorPaletteCell;

// A true-colour picker: a zero-colour row on top (the value 0, "No color" or
// an inherited colour such as the layer's), a tabbed grid of 84 named
// colours per colour category of the host, an "Other colors" button that
// opens the system colour dialog, and a row of 14 recently used colours.
//
// Colours are 32-bit ARGB values; 0 is the zero colour, and every colour the
// grid or the dialog yields is opaque, so a chosen colour is 0 only when the
// zero box was clicked. The dialog's custom colours are shared by every
// palette (host settings); the recent row belongs to RecentKey, so each kind
// of picker keeps its own list.
//
// Keyboard: the arrow keys move the selection over the cells (rows: zero
// box, the six grid rows, "Other colors", the recent row), Page Up / Page
// Down switch the category page, Space or Enter act as a click on the
// current cell. Tab leaves the palette.
class RGBColorPalette : public QWidget {
    Q_OBJECT
    Q_PROPERTY(std::uint32_t SelectedColor READ SelectedColor WRITE SetSelectedColor)
    Q_CLASSINFO("SelectedColor", "RGBColorPalette")
    Q_PROPERTY(QString RecentKey READ RecentKey WRITE SetRecentKey)
    Q_CLASSINFO("RecentKey", "RGBColorPalette")
    Q_PROPERTY(bool EnabledRecentColor READ EnabledRecentColor WRITE SetEnabledRecentColor)
    Q_CLASSINFO("EnabledRecentColor", "RGBColorPalette")
    Q_PROPERTY(bool ShowNonZeroColor READ ShowNonZeroColor WRITE SetShowNonZeroColor)
    Q_CLASSINFO("ShowNonZeroColor", "RGBColorPalette")
    Q_PROPERTY(std::uint32_t ZeroColor READ ZeroColor WRITE SetZeroColor)
    Q_CLASSINFO("ZeroColor", "RGBColorPalette")
    Q_PROPERTY(QString ZeroColorText READ ZeroColorText WRITE SetZeroColorText)
    Q_CLASSINFO("ZeroColorText", "RGBColorPalette")
    Q_PROPERTY(bool EnabledZeroColor READ EnabledZeroColor WRITE SetEnabledZeroColor)
    Q_CLASSINFO("EnabledZeroColor", "RGBColorPalette")

public:
    static constexpr int GridColumns = 14;
    static constexpr int GridRows = 6;
    static constexpr int RecentCount = 14;
    static constexpr int CustomColorCount = 16;

    // What a cell of the palette is.
    enum class CellKind { Zero, Other, Recent, Grid };
    // A cell by kind: the grid at (column 1..14, row 0..5), the recent row
    // at index 1..14 (Column), the zero and other boxes without numbers.
    struct CellId {
        CellKind Kind = CellKind::Zero;
        int Column = 0;
        int Row = 0;
        friend bool operator==(const CellId&, const CellId&) = default;
    };

    explicit RGBColorPalette(QWidget* parent = nullptr);
    ~RGBColorPalette() override;

    std::uint32_t SelectedColor() const { return selectedColor; }
    void SetSelectedColor(std::uint32_t value);
    QString RecentKey() const { return recentKey; }
    void SetRecentKey(const QString& value);
    bool EnabledRecentColor() const { return enabledRecentColor; }
    void SetEnabledRecentColor(bool value) { enabledRecentColor = value; }
    bool ShowNonZeroColor() const { return showNonZeroColor; }
    void SetShowNonZeroColor(bool value);
    std::uint32_t ZeroColor() const { return zeroColor; }
    void SetZeroColor(std::uint32_t value);
    QString ZeroColorText() const { return zeroText; }
    void SetZeroColorText(const QString& value);
    bool EnabledZeroColor() const { return enabledZeroColor; }
    void SetEnabledZeroColor(bool value);

    // The 16 custom colours of the colour dialog (0x00BBGGRR), white where
    // none is stored.
    static QList<std::int32_t> LoadCustomColor();
    // Writes the 16 keys: element i while there is one, else white. Nothing
    // for a missing array.
    static void SaveCustomColor(const QList<std::int32_t>* colors);
    static void SaveCustomColor(const QList<std::int32_t>& colors) { SaveCustomColor(&colors); }

    // The built-in colour of a grid cell (column 1..14, row 0..5), shown
    // before a category is loaded and without a colour-name table.
    static QColor BuiltInColor(int column, int row);

    // --- Inspection (tests, accessibility, the drop-down form) ---
    // The cell drawn as selected (the zero box, a recent or a grid cell), if any.
    bool HasSelectedCell() const { return hasSelectedCell; }
    CellId SelectedCell() const { return selectedCell; }
    // Whether a cell is drawn selected (grid cells: by their colour).
    bool IsCellDrawnSelected(const CellId& id) const;
    // The cell the keyboard is on.
    CellId CurrentCell() const { return currentCell; }
    // The cell's widget and its colour (invalid for the zero and other boxes).
    QWidget* CellWidget(const CellId& id) const;
    QColor CellColor(const CellId& id) const;
    QTabWidget* TabControl() const { return tabControlColorSet; }
    // The category page loaded into the grid, or an empty text.
    QString LoadedCategory() const { return loadedCategory; }
    // Acts as a click on a cell.
    void ClickCell(const CellId& id);

signals:
    // A colour was chosen by a click (grid, recent cell, zero box or the
    // colour dialog); SelectedColor already holds it.
    void SelectColor();
    // A colour was chosen in the colour dialog; raised just before SelectColor.
    void SelectOtherColor();

protected:
    virtual void OnSelectColor();
    virtual void OnSelectOtherColor();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class RGBColorPaletteCell;

    void buildLayout();
    void setupPages();
    void loadCategory(int page);
    void onCurrentPageChanged(int page);
    void storeRecentColor();
    void loadRecentColor();
    void updateZeroToolTip();
    void openColorDialog();
    void moveCurrent(int dx, int dy);
    void setCurrentCell(const CellId& id);
    void selectCellByKeyboard(const CellId& id);
    void cellEntered(RGBColorPaletteCell* cell);
    void cellLeft(RGBColorPaletteCell* cell);
    void paintCell(RGBColorPaletteCell& cell, QPainter& g);
    bool isCellSelected(const RGBColorPaletteCell& cell) const;
    RGBColorPaletteCell* cellOf(const CellId& id) const;
    void updateAccessibleValue(RGBColorPaletteCell* cell);

    std::uint32_t selectedColor = 0;
    bool hasSelectedCell = false;
    CellId selectedCell;
    QPointer<RGBColorPaletteCell> hotCell;
    bool enabledZeroColor = true;
    std::uint32_t zeroColor = 0;
    QString zeroText;
    bool showNonZeroColor = false;
    bool enabledRecentColor = false;
    QString recentKey;

    CellId currentCell;
    // The grid or recent column the arrow keys keep while crossing the
    // single boxes.
    int keyboardColumn = 1;
    QString loadedCategory;
    bool categoryLoaded = false;

    RGBColorPaletteCell* zeroBox = nullptr;
    RGBColorPaletteCell* otherBox = nullptr;
    std::array<RGBColorPaletteCell*, RecentCount> recentBoxes {};
    std::array<RGBColorPaletteCell*, GridColumns * GridRows> gridBoxes {};
    QTabWidget* tabControlColorSet = nullptr;
    QWidget* panelColors = nullptr;
    QLabel* recentCaption = nullptr;
};

} // namespace Orvane::Forms::Controls
