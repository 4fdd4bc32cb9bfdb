/*
 * Shows a ColorPalette with a number box over its status line in a borderless drop-down, and
 * reports the chosen number once, after closing. The palette holds the selection: its changes are
 * written to the box and accepted typed numbers go back to it, with two flags that stop the echo.
 * A palette click or Enter marks the form and closes it; OnClosed calls the handler only when that
 * mark is set, so closing without it reports nothing.
 */
#include "Forms/Controls/palettes/DropDownFormColorPalette.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/palettes/ColorPalette.h"
#include "Forms/Controls/palettes/PaletteNumberBoxDetail.h"
#include "host/Colors.h"
#include "host/DpiHelper.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

DropDownFormColorPalette::DropDownFormColorPalette(QWidget* owner)
    : DropDownForm(owner), palette_(new ColorPalette(this))
{
    setObjectName(QStringLiteral("DropDownFormColorPalette"));
    setAccessibleName(QStringLiteral("Indexed colour palette"));
    SetFormBorderStyle(BorderStyle::None);
    SetClientSize(DpiHelper::ToDevice(QSize(371, 225)));
    // Leaves one unit free on each side (371 - 2 = 369), where the form's own fill shows as the
    // frame.
    palette_->setGeometry(DpiHelper::ToDevice(QRect(1, 1, 369, 223)));
    numberBox_ = std::make_unique<PaletteDetail::PaletteNumberBox>(this, QStringLiteral("インデックス"), 70);
    // Over the right end of the palette's status line.
    numberBox_->Widget()->setGeometry(DpiHelper::ToDevice(QRect(260, 202, 110, 22)));
    numberBox_->Widget()->raise();
    // Needs both the palette and the number box, so it comes after their creation.
    SetBlackBack(false);

    connect(palette_, &ColorPalette::SelectedColorChanged, this, [this] { onPaletteChanged(); });
    connect(palette_, &ColorPalette::ClickColorBox, this, [this] { commit(); });
    numberBox_->SetTextChangedHandler([this] { onNumberChanged(); });
    // Lets the form see digits typed on the palette before the palette handles them.
    palette_->installEventFilter(this);
}

DropDownFormColorPalette::~DropDownFormColorPalette() = default;

QWidget* DropDownFormColorPalette::NumberBox() const
{
    return numberBox_->Widget();
}

QString DropDownFormColorPalette::NumberText() const
{
    return numberBox_->Text();
}

const Orvane::Tools::Colors* DropDownFormColorPalette::Colors() const
{
    return palette_->Colors();
}
void DropDownFormColorPalette::SetColors(const Orvane::Tools::Colors* value)
{
    palette_->SetColors(value);
}
bool DropDownFormColorPalette::ByLayer() const
{
    return palette_->ByLayer();
}
void DropDownFormColorPalette::SetByLayer(bool value)
{
    palette_->SetByLayer(value);
}
QString DropDownFormColorPalette::ByLayerText() const
{
    return palette_->ByLayerText();
}
void DropDownFormColorPalette::SetByLayerText(const QString& value)
{
    palette_->SetByLayerText(value);
}
int DropDownFormColorPalette::LayerColor() const
{
    return palette_->LayerColor();
}
void DropDownFormColorPalette::SetLayerColor(int value)
{
    palette_->SetLayerColor(value);
}
bool DropDownFormColorPalette::ByPaper() const
{
    return palette_->ByPaper();
}
void DropDownFormColorPalette::SetByPaper(bool value)
{
    palette_->SetByPaper(value);
}
QColor DropDownFormColorPalette::PaperColor() const
{
    return palette_->PaperColor();
}
void DropDownFormColorPalette::SetPaperColor(const QColor& value)
{
    palette_->SetPaperColor(value);
}
int DropDownFormColorPalette::SelectedColor() const
{
    return palette_->SelectedColor();
}

void DropDownFormColorPalette::SetSelectedColor(int value)
{
    // The default is set as well, so that a hover preview returns to this number when the pointer
    // leaves.
    palette_->SetDefaultColor(value);
    palette_->SetSelectedColor(value);
}

void DropDownFormColorPalette::SetBlackBack(bool value)
{
    const QColor back = value ? QColor(Qt::black) : QColor(Qt::white);
    const QColor fore = value ? QColor(Qt::white) : QColor(Qt::black);
    QPalette colours = palette_->palette();
    // Set for all three groups, so the colours stay the same when the form is inactive or
    // disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colours.setColor(group, QPalette::Window, back);
        colours.setColor(group, QPalette::WindowText, fore);
    }
    palette_->setPalette(colours);
    numberBox_->SetColors(back, fore);
    frameColor_ = fore;
    update();
}

void DropDownFormColorPalette::CalcBounds(const QRect& ownerBounds)
{
    setGeometry(ControlPaint::GetDropDownBounds(ownerBounds, size()));
}

void DropDownFormColorPalette::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), frameColor_);
}

void DropDownFormColorPalette::onPaletteChanged()
{
    const int n = palette_->SelectedColor();
    // Marks the write as the form's own, so onNumberChanged does not take it for typing.
    writingBox_ = true;
    numberBox_->SetText(n < 0 ? QString() : QString::number(n));
    writingBox_ = false;
    // Selecting the text lets the next digit replace it. During typing this would be wrong: after
    // "1", the "2" of "12" would overwrite it.
    if (!changingFromBox_)
        numberBox_->SelectAll();
}

void DropDownFormColorPalette::onNumberChanged()
{
    if (changingFromBox_ || writingBox_)
        return;
    bool ok = false;
    const int n = numberBox_->Text().trimmed().toInt(&ok);
    // Empty or non-numeric text leaves the selection as it was.
    if (!ok)
        return;
    const Tools::Colors* colors = palette_->Colors();
    // Table numbers above 255 have no box and are refused; 0 and 999 are also accepted while their
    // boxes are shown. Each intermediate number counts, so typing 255 can select 2 and 25 on the
    // way.
    const bool allowed = (colors && colors->IsEnableIndex(n) && n <= 255)
        || (n == ColorPalette::ByLayerNumber && palette_->ByLayer())
        || (n == ColorPalette::ByPaperNumber && palette_->ByPaper());
    if (!allowed)
        return;
    // Held during the selection because the palette's signal comes back into onPaletteChanged
    // before SetSelectedColor returns.
    changingFromBox_ = true;
    // A typed number stays when the pointer later leaves the palette.
    palette_->SetDefaultColor(n);
    palette_->SetSelectedColor(n);
    changingFromBox_ = false;
}

bool DropDownFormColorPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == palette_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // A plain digit starts a new number: it replaces the box's text, and the caret goes behind
        // it so that the next digit is appended.
        if (text.size() == 1 && text.at(0).isDigit() && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            numberBox_->Widget()->setFocus(Qt::OtherFocusReason);
            numberBox_->SetText(text);
            numberBox_->MoveCaretToEnd();
            return true;
        }
    }
    return DropDownForm::eventFilter(watched, event);
}

void DropDownFormColorPalette::commit()
{
    // Ignores a second click or Enter once the form has closed.
    if (IsClosed())
        return;
    // Must be set before close(), because OnClosed reads it to tell a choice from a dismissal.
    marked_ = true;
    close();
}

bool DropDownFormColorPalette::ProcessDialogKey(QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    // Enter commits from the number box too, with the number the palette holds, even if the text
    // in the box was not accepted.
    if (mods == Qt::NoModifier && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) {
        commit();
        return true;
    }
    return DropDownForm::ProcessDialogKey(e);
}

void DropDownFormColorPalette::OnClosed()
{
    QPointer<DropDownFormColorPalette> self(this);
    DropDownForm::OnClosed();
    // The base class call may destroy the form, so the guard is tested before any member.
    if (!self || reported_ || !marked_ || !selected_)
        return;
    // Set before the handler runs, so a repeated OnClosed cannot report twice.
    reported_ = true;
    // The handler may destroy the form (with its owner): a copy runs.
    const DropDownFormColorPaletteSelectedEventHandler handler = selected_;
    // The number can be -1, since Enter commits even with nothing selected.
    handler(this, palette_->SelectedColor());
}

} // namespace Orvane::Forms::Controls
