// The painting core: every vector icon and the control chrome, at scale 1
// and again at scale 2.
#include "Gallery.h"

#include "Forms/ControlPaint.h"
#include "OrvaneSampleHost.h"
#include "host/DpiHelper.h"
#include "platform/SystemColors.h"

#include <QPainter>
#include <QWidget>

namespace {

using Orvane::Application::DpiHelper;
using Orvane::Forms::ButtonState;
using Orvane::Forms::ControlPaint;
using Orvane::Forms::TextBoxState;
using Orvane::Platform::SystemColors;

using IconFn = void (*)(QPainter&, const QColor&, int, int, int);

// Holds one icon routine with the common signature: painter, colour, left, top and size. The plus
// and minus boxes need a second colour and therefore cannot stand in this table.
struct NamedIcon {
    const char* name;
    IconFn draw;
};

// Each entry takes one column. The 13 icons and the two boxes make 15 columns of 36, at scale 2 of
// 72, so they end at 1088 of the page width of 1160. Longer tables need a wider page.
const NamedIcon kIcons[] = {
    { "DropDown", &ControlPaint::DrawDropDownIcon },
    { "DownArrow", &ControlPaint::DrawDownArrowIcon },
    { "UpArrow", &ControlPaint::DrawUpArrowIcon },
    { "LeftArrow", &ControlPaint::DrawLeftArrowIcon },
    { "RightArrow", &ControlPaint::DrawRightArrowIcon },
    { "DropDownCell", &ControlPaint::DrawDropDownCellIcon },
    { "DropUpCell", &ControlPaint::DrawDropUpCellIcon },
    { "DropLeftCell", &ControlPaint::DrawDropLeftCellIcon },
    { "DropRightCell", &ControlPaint::DrawDropRightCellIcon },
    { "Back", &ControlPaint::DrawBackIcon },
    { "Close", &ControlPaint::DrawCloseIcon },
    { "Pin", &ControlPaint::DrawPinIcon },
    { "PushedPin", &ControlPaint::DrawPushedPinIcon },
};

// Read by the same index as the names below, in loops that run to 4; a new state needs a new name
// and new loop bounds.
const ButtonState kStates[] = { ButtonState::Normal, ButtonState::Hot, ButtonState::Pressed, ButtonState::Disabled };
const char* const kStateNames[] = { "Normal", "Hot", "Pressed", "Disabled" };

// Paints the whole gallery from scratch on each paint event and keeps no state. paintEvent sets
// the host scale to 1 and then to 2 and lets paintHalf draw the same set each time; the height
// returned by the first run places the second. Inside paintHalf a running y moves down from
// section to section, so what a section draws and the amount it adds to y have to be changed
// together.
class PaintingPage final : public QWidget {
public:
    // Without this a layout could shrink the page and cut off the lower half.
    PaintingPage() { setMinimumSize(sizeHint()); }
    // Not scaled, because the page sets both scales itself. The first half uses 493 and the second
    // 920; with the margins the drawing ends at 1437, inside the 1560.
    QSize sizeHint() const override { return QSize(1160, 1560); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), SystemColors::Control());
        // The scale belongs to the host, and other controls read it too. It has to be put back
        // before this method ends, so a return added in between must restore it as well.
        const double saved = DpiHelper::Scale();
        Orvane::SampleHost::SetScale(1);
        const int used = paintHalf(p, QPoint(8, 8), QStringLiteral("Scale 1 (96 DPI)"));
        Orvane::SampleHost::SetScale(2);
        // Starts 16 below the first half: 8 + 493 + 16 = 517.
        paintHalf(p, QPoint(8, 8 + used + 16), QStringLiteral("Scale 2 (192 DPI)"));
        Orvane::SampleHost::SetScale(saved);
    }

private:
    // Draws one complete set at the current scale; returns the height used.
    int paintHalf(QPainter& p, QPoint origin, const QString& title)
    {
        // Looks up the scale at each call, so the same code lays out either half.
        auto s = [](int n) { return DpiHelper::ToDevice(n); };
        // Texts at the scale of the half, as a host's scaled UI font shows them.
        QFont font = this->font();
        // Qt reports a pixel size of -1 for a font that was set in points, so only one of the two
        // sizes can be scaled.
        if (font.pixelSize() > 0)
            font.setPixelSize(s(font.pixelSize()));
        else
            font.setPointSizeF(font.pointSizeF() * DpiHelper::Scale());
        const QColor text = SystemColors::ControlText();
        int y = origin.y();
        const int x0 = origin.x();
        // Takes its position from the caller and leaves y alone, unlike heading below.
        auto label = [&](int x, int top, int w, const QString& t) {
            ControlPaint::DrawTextItem(p, t, font, QRect(x, top, w, s(16)), text);
        };
        // Draws at the current y and then moves it down by 20, so it must be called before a
        // section uses y.
        auto heading = [&](const QString& t) {
            QFont bold = font;
            bold.setBold(true);
            ControlPaint::DrawTextItem(p, t, bold, QRect(x0, y, s(560), s(18)), text);
            y += s(20);
        };

        heading(title);

        // Icons at 11, 22 and 33, one column per icon.
        heading(QStringLiteral("Vector icons at 11, 22 and 33"));
        {
            const int col = s(36);
            int x = x0;
            // The icon sizes are real pixels and stay 11, 22 and 33 in both halves; only the
            // column width and the gaps scale.
            for (const NamedIcon& icon : kIcons) {
                int iy = y;
                for (int size : { 11, 22, 33 }) {
                    ControlPaint::FillRectangle(p, QRect(x, iy, size, size), SystemColors::Window());
                    // The window-coloured square painted just before has the icon's exact bounds,
                    // so an icon that leaves its box can be seen.
                    icon.draw(p, SystemColors::WindowText(), x, iy, size);
                    iy += size + s(4);
                }
                x += col;
            }
            // After the loop x stands one column past the last icon, which is where the plus boxes
            // go; the minus boxes take the column after that.
            int iy = y;
            for (int size : { 11, 22, 33 }) {
                ControlPaint::DrawPlusBoxIcon(p, SystemColors::WindowText(), SystemColors::Window(), x, iy, size);
                ControlPaint::DrawMinusBoxIcon(
                    p, SystemColors::WindowText(), SystemColors::Window(), x + col, iy, size);
                iy += size + s(4);
            }
            // Three icons, the gap after each and one more gap: 66 + 12 + 4 = 82 at scale 1, and
            // 66 + 24 + 8 = 98 at scale 2.
            y += 11 + 22 + 33 + 3 * s(4) + s(4);
        }

        // Buttons, cell buttons and icon buttons in the four states.
        heading(QStringLiteral("Buttons, cell buttons and icon buttons"));
        for (int i = 0; i < 4; ++i) {
            const int x = x0 + i * s(140);
            label(x, y, s(130), QString::fromLatin1(kStateNames[i]));
            // Leaves 18 for the state name; the rows of this column are placed relative to this
            // line.
            const int by = y + s(18);
            ControlPaint::DrawButton(
                p, QRect(x, by, s(75), s(23)), QStringLiteral("Button"), SystemColors::Control(), kStates[i]);
            ControlPaint::DrawImageButton(
                p, QRect(x + s(80), by, s(26), s(23)), QStringLiteral("Folder"), SystemColors::Control(), kStates[i]);
            ControlPaint::DrawCellButton(p, QRect(x, by + s(28), s(40), s(20)), QStringLiteral("..."), kStates[i]);
            ControlPaint::DrawImageCellButton(
                p, QRect(x + s(44), by + s(28), s(24), s(20)), QStringLiteral("Copy"), kStates[i]);
            // The four arrow cells are 20 wide and step by 22, which leaves a gap of 2.
            ControlPaint::DrawDropDownCellButton(p, QRect(x, by + s(52), s(20), s(20)), kStates[i]);
            ControlPaint::DrawDropUpCellButton(p, QRect(x + s(22), by + s(52), s(20), s(20)), kStates[i]);
            ControlPaint::DrawDropLeftCellButton(p, QRect(x + s(44), by + s(52), s(20), s(20)), kStates[i]);
            ControlPaint::DrawDropRightCellButton(p, QRect(x + s(66), by + s(52), s(20), s(20)), kStates[i]);
            const QColor fore = SystemColors::WindowText(), back = SystemColors::Window();
            const int iy = by + s(76);
            const int n = s(15);
            ControlPaint::DrawCloseIconButton(p, QRect(x, iy, n, n), fore, back, kStates[i]);
            // The pin button is drawn twice, with its flag off and on, to show both pictures in
            // each state.
            ControlPaint::DrawPinIconButton(p, QRect(x + s(18), iy, n, n), fore, back, false, kStates[i]);
            ControlPaint::DrawPinIconButton(p, QRect(x + s(36), iy, n, n), fore, back, true, kStates[i]);
            ControlPaint::DrawScrollIconButton(
                p, QRect(x + s(54), iy, n, n), fore, back, ControlPaint::ScrollButton::Up, kStates[i]);
            ControlPaint::DrawScrollIconButton(
                p, QRect(x + s(72), iy, n, n), fore, back, ControlPaint::ScrollButton::Left, kStates[i]);
            ControlPaint::DrawDropDownIconButton(p, QRect(x + s(90), iy, n, n), fore, back, kStates[i]);
        }
        // Adds up the tallest column: 18 for the name, 76 down to the icon row, 15 for the icons
        // and 10 of space, 119 in all.
        y += s(18) + s(76) + s(15) + s(10);

        // Check boxes: three check states by four button states.
        heading(QStringLiteral("Check boxes and spin buttons"));
        for (int i = 0; i < 4; ++i) {
            const int x = x0 + i * s(140);
            int cx = x;
            for (Qt::CheckState c : { Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked }) {
                ControlPaint::DrawCheckBox(p, QRect(cx, y, s(20), s(20)), c, kStates[i]);
                cx += s(22);
            }
            // The buttons are 24 high beside boxes of 20, so they start 2 higher to share the same
            // middle line. The pair ends 111 into a column of 140.
            ControlPaint::DrawUpDownBoxButton(p, QRect(cx + s(6), y - s(2), s(17), s(24)), kStates[i], true);
            ControlPaint::DrawUpDownBoxButton(p, QRect(cx + s(28), y - s(2), s(17), s(24)), kStates[i], false);
        }
        y += s(30);

        // Text boxes in their five states, combo boxes in the four.
        heading(QStringLiteral("Text boxes and combo boxes"));
        {
            // Text boxes have their own state type with five values, so the button state tables
            // cannot be used here.
            const TextBoxState states[] = { TextBoxState::Normal, TextBoxState::Hot, TextBoxState::Selected,
                TextBoxState::Disabled, TextBoxState::Readonly };
            const char* names[] = { "Normal", "Hot", "Selected", "Disabled", "Readonly" };
            for (int i = 0; i < 5; ++i) {
                const QRect r(x0 + i * s(110), y, s(100), s(22));
                ControlPaint::DrawTextBox(p, r, states[i]);
                // Shifts only the left edge by 2, so the text is indented while the right limit
                // stays. Just the disabled box uses grey text; the read-only one keeps the normal
                // colour.
                ControlPaint::DrawTextItem(p, QString::fromLatin1(names[i]), font,
                    ControlPaint::GetTextBoxItemBounds(r).adjusted(s(2), 0, 0, 0),
                    states[i] == TextBoxState::Disabled ? SystemColors::GrayText() : SystemColors::WindowText());
            }
            y += s(28);
            for (int i = 0; i < 4; ++i) {
                const QRect r(x0 + i * s(140), y, s(130), s(22));
                // The two flags before the state are enabled and focused. The first is derived
                // from the state, so that the disabled box is not passed as enabled.
                ControlPaint::DrawComboBox(p, QString(), QString::fromLatin1(kStateNames[i]), font, r,
                    kStates[i] != ButtonState::Disabled, false, kStates[i]);
            }
            y += s(28);
            // Combinations the loop above does not reach: focus, an image, and focus on a disabled
            // box.
            ControlPaint::DrawComboBox(p, QString(), QStringLiteral("Focused"), font, QRect(x0, y, s(130), s(22)), true,
                true, ButtonState::Normal);
            ControlPaint::DrawComboBox(p, QStringLiteral("Layer"), QStringLiteral("With image"), font,
                QRect(x0 + s(140), y, s(130), s(22)), true, false, ButtonState::Hot);
            ControlPaint::DrawComboBox(p, QString(), QStringLiteral("Disabled, focused"), font,
                QRect(x0 + s(280), y, s(130), s(22)), false, true, ButtonState::Disabled);
            ControlPaint::DrawComboButton(p, QRect(x0 + s(420), y, s(18), s(22)), ButtonState::Pressed);
            ControlPaint::DrawComboBoxButton(p, QRect(x0 + s(442), y, s(18), s(22)), ButtonState::Normal);
            y += s(30);
        }

        // Tabs, progress values, insert markers and frames.
        heading(QStringLiteral("Tabs, progress, insert markers and frames"));
        {
            const QColor tab = SystemColors::Window(), under(255, 200, 60), edge = SystemColors::ControlDark();
            ControlPaint::DrawTabItem(p, QRect(x0, y, s(60), s(22)), tab, under, edge, ControlPaint::TabAlignment::Top);
            ControlPaint::DrawTabItem(
                p, QRect(x0 + s(64), y, s(60), s(22)), tab, under, edge, ControlPaint::TabAlignment::Bottom);
            ControlPaint::DrawTabItem(
                p, QRect(x0 + s(128), y, s(22), s(50)), tab, under, edge, ControlPaint::TabAlignment::Left);
            // The right-hand tab uses the overload without the underline colour, so both forms are
            // shown.
            ControlPaint::DrawTabItem(
                p, QRect(x0 + s(154), y, s(22), s(50)), tab, edge, ControlPaint::TabAlignment::Right);
            int px = x0 + s(190);
            for (int value : { 0, 1, 50, 100 }) {
                ControlPaint::DrawProgressBar(p, QRect(px, y, s(80), s(14)), value);
                // The first %1 is replaced by the value and the last percent sign stays as text,
                // so 50 gives "50%".
                label(px, y + s(16), s(80), QStringLiteral("%1%").arg(value));
                px += s(88);
            }
            // The last progress bar ends at 190 + 3 * 88 + 80 = 534, so the marker at 545 stands
            // clear of it.
            const int mx = x0 + s(545);
            // The flag goes with the shape of the rectangle: true for the tall, narrow one and
            // false for the wide, flat one below.
            ControlPaint::DrawInsertLine(p, QRect(mx, y, s(8), s(50)), true, QColor(220, 0, 0));
            ControlPaint::DrawInsertLine(p, QRect(x0 + s(190), y + s(38), s(200), s(8)), false, QColor(220, 0, 0));
            ControlPaint::DrawRoundedRectangle(
                p, QRect(x0 + s(400), y + s(34), s(60), s(16)), s(4), SystemColors::ControlDark(), s(1));
            ControlPaint::DrawRectangleInner(
                p, QRect(x0 + s(470), y + s(34), s(60), s(16)), SystemColors::Highlight(), s(2));
            // The side tabs and the tall marker are 50 high and the frames end at 34 + 16 = 50,
            // which leaves 6 below the section.
            y += s(56);
        }
        // Measured from the origin and including the title and the space after the last section,
        // so the caller can add it to its own top margin.
        return y - origin.y();
    }
};

} // namespace

ORVANE_GALLERY_PAGE(10, "Painting", [] { return new PaintingPage; })
