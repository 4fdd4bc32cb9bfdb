// A full paint of a flat button with icon, text and drop-down mark, against
// a stock auto-raise tool button with icon, text and menu arrow of the same
// size and state, both rendered into the same kind of image.
#include <benchmark/benchmark.h>

#include "Forms/Controls/buttons/FlatButton.h"
#include "host/Images.h"

#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QToolButton>

namespace {

using Orvane::Forms::Controls::FlatButton;

// Both buttons and the target image share this size, so each render covers the image exactly and
// the two timings compare equal areas.
constexpr QSize kSize(110, 24);
const QString kText = QStringLiteral("Layer");
// The flat button is given this key, while the tool button gets the picture that SmallImages holds
// under it.
const QString kKey = QStringLiteral("Layer");

// A new QImage has undefined pixels, hence the white fill before the first render blends onto it.
QImage Target()
{
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void FlatButtonPaint(benchmark::State& state, bool checked)
{
    FlatButton button;
    button.resize(kSize);
    button.SetShowImage(true);
    button.SetButtonImageKey(kKey);
    button.SetButtonText(kText);
    button.SetDropDownButton(true);
    button.SetChecked(checked);
    QImage image = Target();
    // The button is configured once above, so the timed loop holds only the paint. The image isn't
    // cleared between passes.
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void ToolButtonPaint(benchmark::State& state, bool checked)
{
    QToolButton button;
    // setMenu does not take ownership, so the menu lives on the stack beside the button for the
    // whole run.
    QMenu menu;
    button.resize(kSize);
    button.setAutoRaise(true);
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // When the key has no picture the pointer is null and the button paints without an icon.
    if (const QPixmap* icon = Orvane::Application::SmallImages().Item(kKey))
        button.setIcon(QIcon(*icon));
    button.setIconSize(QSize(16, 16));
    button.setText(kText);
    button.setMenu(&menu);
    button.setPopupMode(QToolButton::InstantPopup);
    // Must come before setChecked, which QAbstractButton ignores while the button is not
    // checkable; the checked run would otherwise paint the idle state.
    button.setCheckable(true);
    button.setChecked(checked);
    QImage image = Target();
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_FlatButton_Idle(benchmark::State& state)
{
    FlatButtonPaint(state, false);
}
void BM_ToolButton_Idle(benchmark::State& state)
{
    ToolButtonPaint(state, false);
}
void BM_FlatButton_Checked(benchmark::State& state)
{
    FlatButtonPaint(state, true);
}
void BM_ToolButton_Checked(benchmark::State& state)
{
    ToolButtonPaint(state, true);
}

} // namespace

BENCHMARK(BM_FlatButton_Idle);
BENCHMARK(BM_ToolButton_Idle);
BENCHMARK(BM_FlatButton_Checked);
BENCHMARK(BM_ToolButton_Checked);
