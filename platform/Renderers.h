#pragma once

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace Orvane::Platform {

// Themed states, with the window system's values.
enum class PushButtonState { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4, Default = 5 };
enum class ComboBoxState { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4 };
enum class ThemedTextBoxState { Normal = 1, Hot = 2, Selected = 3, Disabled = 4, Readonly = 5, Assist = 6 };
enum class CheckBoxState {
    UncheckedNormal = 1,
    UncheckedHot = 2,
    UncheckedPressed = 3,
    UncheckedDisabled = 4,
    CheckedNormal = 5,
    CheckedHot = 6,
    CheckedPressed = 7,
    CheckedDisabled = 8,
    MixedNormal = 9,
    MixedHot = 10,
    MixedPressed = 11,
    MixedDisabled = 12,
};

// Whether themed rendering is on. It is on whenever the application has a
// style; a test (or a host that wants the classic look) may turn it off, and
// every renderer's IsSupported() then reports false.
class VisualStyles {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
};

// The themed renderers draw with the application's active style.
class ButtonRenderer {
public:
    static bool IsSupported();
    static void DrawButton(QPainter& painter, const QRect& bounds, bool focused, PushButtonState state);
    static void DrawButton(QPainter& painter, const QRect& bounds, const QString& text, const QFont& font, bool focused,
        PushButtonState state);
    // The image is drawn at imageBounds (greyed when the state is Disabled).
    static void DrawButton(QPainter& painter, const QRect& bounds, const QPixmap& image, const QRect& imageBounds,
        bool focused, PushButtonState state);
};

class CheckBoxRenderer {
public:
    static bool IsSupported();
    static QSize GetGlyphSize(CheckBoxState state);
    // The glyph at its theme size, or at `glyphSize` when one is given.
    static void DrawCheckBox(
        QPainter& painter, const QPoint& glyphLocation, CheckBoxState state, const QSize& glyphSize = QSize());
};

class ComboBoxRenderer {
public:
    static bool IsSupported();
    // The frame and field of a combo box (without its button).
    static void DrawTextBox(QPainter& painter, const QRect& bounds, ComboBoxState state);
    // The drop-down button with its arrow.
    static void DrawDropDownButton(QPainter& painter, const QRect& bounds, ComboBoxState state);
};

class TextBoxRenderer {
public:
    static bool IsSupported();
    static void DrawTextBox(QPainter& painter, const QRect& bounds, ThemedTextBoxState state);
};

class ProgressBarRenderer {
public:
    static bool IsSupported();
    // The empty bar (groove).
    static void DrawHorizontalBar(QPainter& painter, const QRect& bounds);
    // The filled part, covering `bounds`.
    static void DrawHorizontalChunks(QPainter& painter, const QRect& bounds);
};

} // namespace Orvane::Platform
