#pragma once

// Small helpers the owner-drawn labels share. Private to the library's
// sources: not installed, not in the umbrella header.

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QSize>
#include <QString>

#include <algorithm>

#include "Forms/Controls/buttons/ButtonFace.h"
#include "host/DpiHelper.h"
#include "platform/SystemColors.h"

namespace Orvane::Forms::Controls::LabelDetail {

// A label's background and text colours, as set (the disabled look is the
// painter's business, not the palette's).
inline QColor BackColor(const QWidget& label)
{
    return label.palette().color(QPalette::Active, label.backgroundRole());
}

inline QColor ForeColor(const QWidget& label)
{
    return label.palette().color(QPalette::Active, label.foregroundRole());
}

// The colour an owner-drawn label writes its text in: grey when disabled.
inline QColor TextColor(const QWidget& label)
{
    return label.isEnabled() ? ForeColor(label) : Platform::SystemColors::GrayText();
}

inline void SetBackColor(QWidget& label, const QColor& color)
{
    ButtonFace::SetPaletteColor(label, label.backgroundRole(), color);
}

// The start of an owner-drawn label: no focus, plain text, no automatic fill
// (the paint fills), the inner spacing (padding, logical pixels) and the
// design size.
inline void SetUpOwnerDrawn(QLabel& label, const QSize& designSize, int padding)
{
    label.setFocusPolicy(Qt::NoFocus);
    label.setTextFormat(Qt::PlainText);
    label.setAutoFillBackground(false);
    label.setContentsMargins(0, 0, 0, 0);
    label.setMargin(Application::DpiHelper::ToDevice(padding));
    label.resize(Application::DpiHelper::ToDevice(designSize));
}

// The start of a label that shows a value in a box: centred text on the
// window colour, a single-line border.
inline void SetUpValueLabel(QLabel& label, const QString& text)
{
    label.setAlignment(Qt::AlignCenter);
    SetBackColor(label, Platform::SystemColors::Window());
    label.setAutoFillBackground(true);
    label.setFrameShape(QFrame::Box);
    label.setFrameShadow(QFrame::Plain);
    label.setLineWidth(1);
    label.setText(text);
}

// Takes a control out of the focus chain (no click, no Tab gives it the
// focus) or puts it back with the policy it had; `remembered` keeps that.
inline void SetNoFocus(QWidget& control, bool value, Qt::FocusPolicy& remembered)
{
    if (value == (control.focusPolicy() == Qt::NoFocus))
        return;
    if (value) {
        remembered = control.focusPolicy();
        if (control.hasFocus())
            control.clearFocus();
        control.setFocusPolicy(Qt::NoFocus);
    } else {
        control.setFocusPolicy(remembered == Qt::NoFocus ? Qt::StrongFocus : remembered);
    }
}

// How many characters of a single-line text can show in `width` pixels, at
// most: a few per pixel, so that a huge text is cut before it is laid out.
inline qsizetype VisibleLength(int width)
{
    return 4 * static_cast<qsizetype>(std::max(width, 0)) + 64;
}

// The visible start of a left-aligned text, and the visible end of a text
// shown by its end.
inline QString HeadForWidth(const QString& text, int width)
{
    return text.size() > VisibleLength(width) ? text.left(VisibleLength(width)) : text;
}

inline QString TailForWidth(const QString& text, int width)
{
    return text.size() > VisibleLength(width) ? text.right(VisibleLength(width)) : text;
}

} // namespace Orvane::Forms::Controls::LabelDetail
