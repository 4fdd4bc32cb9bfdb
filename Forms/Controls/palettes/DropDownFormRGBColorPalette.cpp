/*
 * Wraps one colour palette widget in a drop-down window and turns its choice into a single result.
 * The property methods pass straight to the palette, which holds the state. A SelectColor signal
 * or Enter goes through commit, which marks the choice and closes the form. OnClosed then reports
 * the palette's colour, or stays silent when the form closed without a mark. The form's client
 * area follows the palette's size, so set up the zero row before asking for the bounds.
 */
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/palettes/RGBColorPalette.h"
#include "platform/SystemColors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace Orvane::Forms::Controls {

// The palette is a child of the form, so Qt deletes it together with the form.
DropDownFormRGBColorPalette::DropDownFormRGBColorPalette(QWidget* owner)
    : DropDownForm(owner), palette_(new RGBColorPalette(this))
{
    setObjectName(QStringLiteral("DropDownFormRGBColorPalette"));
    setAccessibleName(QStringLiteral("RGB colour palette"));
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    // The Window role passes down to the child palette, which paints its zero box, its other box
    // and the outer cell frames in that colour.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Platform::SystemColors::Window());
    setPalette(colours);
    palette_->move(ClientRectangle().topLeft());
    SetClientSize(palette_->size());
    // The form follows the palette's size (the zero row shows and hides).
    palette_->installEventFilter(this);
    connect(palette_, &RGBColorPalette::SelectColor, this, [this] { commit(); });
}

DropDownFormRGBColorPalette::~DropDownFormRGBColorPalette() = default;

std::uint32_t DropDownFormRGBColorPalette::SelectedColor() const
{
    return palette_->SelectedColor();
}
void DropDownFormRGBColorPalette::SetSelectedColor(std::uint32_t value)
{
    palette_->SetSelectedColor(value);
}
QString DropDownFormRGBColorPalette::RecentKey() const
{
    return palette_->RecentKey();
}
void DropDownFormRGBColorPalette::SetRecentKey(const QString& value)
{
    palette_->SetRecentKey(value);
}
bool DropDownFormRGBColorPalette::ShowNonZeroColor() const
{
    return palette_->ShowNonZeroColor();
}
void DropDownFormRGBColorPalette::SetShowNonZeroColor(bool value)
{
    palette_->SetShowNonZeroColor(value);
}
std::uint32_t DropDownFormRGBColorPalette::ZeroColor() const
{
    return palette_->ZeroColor();
}
void DropDownFormRGBColorPalette::SetZeroColor(std::uint32_t value)
{
    palette_->SetZeroColor(value);
}
QString DropDownFormRGBColorPalette::ZeroColorText() const
{
    return palette_->ZeroColorText();
}
void DropDownFormRGBColorPalette::SetZeroColorText(const QString& value)
{
    palette_->SetZeroColorText(value);
}
bool DropDownFormRGBColorPalette::EnabledZeroColor() const
{
    return palette_->EnabledZeroColor();
}
void DropDownFormRGBColorPalette::SetEnabledZeroColor(bool value)
{
    // Qt holds back the resize event of a hidden widget until it is shown, so the event filter
    // alone would be too late here. Setting the size at once lets a CalcBounds before Show use the
    // right height.
    palette_->SetEnabledZeroColor(value);
    SetClientSize(palette_->size());
}

void DropDownFormRGBColorPalette::CalcBounds(const QPoint& point)
{
    const QRect bounds(point.x(), point.y() - height(), width(), height());
    setGeometry(ControlPaint::BoundsInWorkingArea(bounds));
}

void DropDownFormRGBColorPalette::CalcBounds(const QRect& ownerBounds)
{
    setGeometry(ControlPaint::GetDropDownBounds(ownerBounds, size()));
}

bool DropDownFormRGBColorPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == palette_ && event->type() == QEvent::Resize)
        SetClientSize(palette_->size());
    return DropDownForm::eventFilter(watched, event);
}

void DropDownFormRGBColorPalette::commit()
{
    // A second click or Enter after closing has no effect.
    if (IsClosed())
        return;
    // The mark must be set before close(), because OnClosed reads it to tell a choice from a
    // dismissal.
    selected_ = true;
    close();
}

bool DropDownFormRGBColorPalette::ProcessDialogKey(QKeyEvent& e)
{
    // Enter on the number pad carries KeypadModifier, so it is masked out to count as a plain
    // Enter.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) {
        commit();
        return true;
    }
    return DropDownForm::ProcessDialogKey(e);
}

void DropDownFormRGBColorPalette::OnClosed()
{
    // The base handler may destroy the form, so the guard is tested before a member is read.
    QPointer<DropDownFormRGBColorPalette> self(this);
    DropDownForm::OnClosed();
    if (!self || reported_ || !selected_)
        return;
    // Set before the signal goes out, so that a handler that brings control back here cannot cause
    // a second report.
    reported_ = true;
    OnSelected(palette_->SelectedColor());
}

void DropDownFormRGBColorPalette::OnSelected(std::uint32_t color)
{
    emit Selected(color);
}

} // namespace Orvane::Forms::Controls
