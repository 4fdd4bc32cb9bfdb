#include "Forms/Controls/buttons/RGBColorButton.h"

#include "Forms/ControlPaint.h"
#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/LabelDetail.h"
#include "host/DpiHelper.h"
#include "host/Services.h"
#include "platform/PlatformPaint.h"
#include "platform/SystemColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

// The true-colour palette drop-down, where the library has it.
#if __has_include("Forms/Controls/palettes/DropDownFormRGBColorPalette.h")
#include "Forms/Controls/palettes/DropDownFormRGBColorPalette.h"
#define ORVANE_HAS_RGB_PALETTE 1
#else
#define ORVANE_HAS_RGB_PALETTE 0
#endif

namespace Orvane::Forms::Controls {

using Platform::SystemColors;

namespace {

RGBColorButton::PaletteOpener& installedOpener()
{
    static RGBColorButton::PaletteOpener opener;
    return opener;
}

QWidget* openLibraryPalette([[maybe_unused]] RGBColorButton& button,
    [[maybe_unused]] const RGBColorButton::PaletteRequest& request,
    [[maybe_unused]] std::function<void(std::uint32_t)> chosen)
{
#if ORVANE_HAS_RGB_PALETTE
    auto* form = new DropDownFormRGBColorPalette(&button);
    form->SetRecentKey(request.recentKey);
    if (request.hasSelectedColor)
        form->SetSelectedColor(request.selectedColor);
    form->SetEnabledZeroColor(request.enabledZeroColor);
    form->SetZeroColor(request.zeroColor);
    form->SetZeroColorText(request.zeroColorText);
    form->SetShowNonZeroColor(request.showNonZeroColor);
    form->CalcBounds(request.screenBounds);
    QObject::connect(form, &DropDownFormRGBColorPalette::Selected, &button, std::move(chosen));
    form->Show(&button);
    return form;
#else
    return nullptr;
#endif
}

} // namespace

RGBColorButton::RGBColorButton(QWidget* parent) : QLabel(parent)
{
    LabelDetail::SetUpOwnerDrawn(*this, QSize(40, 22), 4);
}

RGBColorButton::~RGBColorButton() = default;

QSize RGBColorButton::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(40, 22));
}

void RGBColorButton::SetPaletteOpener(PaletteOpener opener)
{
    installedOpener() = std::move(opener);
}

bool RGBColorButton::HasPalette()
{
    return installedOpener() || ORVANE_HAS_RGB_PALETTE;
}

void RGBColorButton::SetSelectedColor(std::uint32_t value)
{
    if (!selectedEmpty && selectedColor == value)
        return;
    selectedEmpty = false;
    selectedColor = value;
    update();
    OnSelectedColorChanged();
}

void RGBColorButton::SetSelectedEmpty(bool value)
{
    if (selectedEmpty == value)
        return;
    selectedEmpty = value;
    update();
    OnSelectedColorChanged();
}

void RGBColorButton::OnSelectedColorChanged()
{
    emit SelectedColorChanged();
}

RGBColorButton::PaletteRequest RGBColorButton::MakePaletteRequest() const
{
    PaletteRequest r;
    r.recentKey = recentKey;
    r.hasSelectedColor = !selectedEmpty;
    r.selectedColor = selectedColor;
    r.enabledZeroColor = enabledZeroColor;
    r.zeroColor = zeroColor;
    r.zeroColorText = zeroColorText;
    r.showNonZeroColor = true;
    r.screenBounds = QRect(mapToGlobal(QPoint(0, 0)), size());
    return r;
}

void RGBColorButton::OpenPalette()
{
    const PaletteRequest request = MakePaletteRequest();
    QPointer<RGBColorButton> self(this);
    auto chosen = [self](std::uint32_t color) {
        if (self)
            self->SetSelectedColor(color);
    };
    QWidget* opened
        = installedOpener() ? installedOpener()(*this, request, chosen) : openLibraryPalette(*this, request, chosen);
    if (!self)
        return;
    palette = opened;
    if (!opened && !HasPalette())
        Application::Message::Debug(QStringLiteral("RGBColorButton"), QStringLiteral("No colour palette to open."));
}

void RGBColorButton::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && isEnabled())
        OpenPalette();
}

QRect RGBColorButton::SwatchBounds(const QRect& client)
{
    return client.adjusted(2, 2, -2, -2);
}

void RGBColorButton::paintEvent(QPaintEvent*)
{
    QRect c = rect();
    if (c.isEmpty())
        return;
    QPainter painter(this);
    const QColor control = SystemColors::Control();
    if (isEnabled())
        Platform::PlatformPaint::DrawBorder3D(painter, c, Platform::Border3DStyle::RaisedOuter);
    else
        ControlPaint::DrawRectangleInner(painter, c, control);
    c = c.adjusted(1, 1, -1, -1);
    ControlPaint::DrawRectangleInner(painter, c, control);
    c = SwatchBounds(rect());
    if (selectedEmpty) {
        ControlPaint::FillRectangle(painter, c, control);
    } else if (selectedColor == 0) {
        ControlPaint::FillRectangle(painter, c, Qt::white);
        painter.setPen(ControlPaintDetail::OnePixelPen(Qt::red));
        painter.drawLine(c.x(), c.y() + c.height() - 1, c.x() + c.width() - 1, c.y());
    } else {
        ControlPaint::FillRectangle(painter, c, QColor::fromRgba(selectedColor));
    }
}

} // namespace Orvane::Forms::Controls
