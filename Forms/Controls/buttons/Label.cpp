/*
 * Draws a label either through Qt or, with the path ellipsis on, by itself. In the second case
 * PathEllipsisText shortens the text to the current width and paintEvent draws the result, both
 * using pathFlags so that measuring and drawing follow the same rules. The stored text is never
 * changed.
 */
#include "Forms/Controls/buttons/Label.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/LabelDetail.h"
#include "platform/TextRenderer.h"

#include <QPainter>

namespace Orvane::Forms::Controls {

using Platform::TextFormatFlags;

namespace {

// Left and top alignment add no flag, being what remains when no other is set.
TextFormatFlags pathFlags(Qt::Alignment alignment, bool useMnemonic)
{
    TextFormatFlags f
        = TextFormatFlags::SingleLine | TextFormatFlags::PathEllipsis | TextFormatFlags::NoFullWidthCharacterBreak;
    if (alignment & Qt::AlignVCenter)
        f |= TextFormatFlags::VerticalCenter;
    else if (alignment & Qt::AlignBottom)
        f |= TextFormatFlags::Bottom;
    if (alignment & Qt::AlignHCenter)
        f |= TextFormatFlags::HorizontalCenter;
    else if (alignment & Qt::AlignRight)
        f |= TextFormatFlags::Right;
    if (!useMnemonic)
        f |= TextFormatFlags::NoPrefix;
    return f;
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent)
{
}

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

Label::~Label() = default;

void Label::SetPathEllipsis(bool value)
{
    if (pathEllipsis == value)
        return;
    pathEllipsis = value;
    update();
}

void Label::SetUseMnemonic(bool value)
{
    if (useMnemonic == value)
        return;
    useMnemonic = value;
    update();
}

QString Label::PathEllipsisText() const
{
    const TextFormatFlags flags = pathFlags(alignment(), useMnemonic);
    const int pad = Platform::TextRenderer::HorizontalPadding(font(), flags);
    QString shown = text();
    // Only the two ends of a huge text can show; the middle goes anyway.
    const qsizetype keep = LabelDetail::VisibleLength(width());
    // At width 100 keep is 4 * 100 + 64 = 464, so a text over 928 characters is reduced to its
    // first and last 464 before the costly measuring.
    if (shown.size() > 2 * keep)
        shown = shown.left(keep) + shown.right(keep);
    // The padding comes off both sides, since the drawing needs that room too.
    return Platform::TextRenderer::PathElidedText(shown, font(), contentsRect().width() - 2 * pad, flags);
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!pathEllipsis) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect c = contentsRect();
    QPainter painter(this);
    // QLabel's painting is bypassed in this mode, so the background has to be filled here.
    ControlPaint::FillRectangle(painter, rect(), LabelDetail::BackColor(*this));
    // The set colour also when disabled.
    Platform::TextRenderer::DrawText(
        painter, PathEllipsisText(), font(), c, LabelDetail::ForeColor(*this), pathFlags(alignment(), useMnemonic));
    // The frame is skipped along with QLabel's painting, and is drawn last so the fill does not
    // cover it.
    drawFrame(&painter);
}

} // namespace Orvane::Forms::Controls
