// The small labels and caption icon buttons, the flat combo box in its
// three styles, the help icon and the calculator. The drop-downs are also
// shown as they look open (rendered pictures); the live controls beside
// them open the real ones.
#include "Gallery.h"

#include "Forms/Controls/buttons/CaretLabel.h"
#include "Forms/Controls/buttons/CheckBox.h"
#include "Forms/Controls/buttons/CloseButton.h"
#include "Forms/Controls/buttons/ColorLabel.h"
#include "Forms/Controls/buttons/DockingHideButton.h"
#include "Forms/Controls/buttons/DropDownFormFlatButtonList.h"
#include "Forms/Controls/buttons/DropDownFormHelp.h"
#include "Forms/Controls/buttons/EdgeMarkLabel.h"
#include "Forms/Controls/buttons/FlatComboBox.h"
#include "Forms/Controls/buttons/FlatOffsetButton.h"
#include "Forms/Controls/buttons/FlatPinButton.h"
#include "Forms/Controls/buttons/FlatRadioButton.h"
#include "Forms/Controls/buttons/HelpIcon.h"
#include "Forms/Controls/buttons/Label.h"
#include "Forms/Controls/buttons/MiniTitle.h"
#include "Forms/Controls/buttons/RGBColorButton.h"
#include "Forms/Controls/buttons/RadioButton.h"
#include "Forms/Controls/buttons/ScrollLabel.h"
#include "Forms/Controls/buttons/TitleLabel.h"
#include "Forms/Controls/valuebox/CalculateDialog.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "OrvaneSampleHost.h"
#include "host/Colors.h"
#include "host/DpiHelper.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Application::DpiHelper;

// The tags make QLabel read the text as rich text. The words go in unescaped, so a heading with
// "<" or "&" would be taken as markup.
QLabel* Heading(const char* text)
{
    return new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(text)));
}

// Sizes on this page are written for scale 1 and go through here, so the controls grow with the
// host scale.
QSize Scaled(int w, int h)
{
    return DpiHelper::ToDevice(QSize(w, h));
}

// A drop-down as it looks open: shown off screen, pictured, closed again.
QLabel* Picture(DropDownForm* form)
{
    // The attribute must be set before show(). The form is then laid out and counts as visible to
    // Qt without a window appearing.
    form->setAttribute(Qt::WA_DontShowOnScreen);
    form->show();
    // Showing a form posts further events, such as those for its layout. A few rounds let them run
    // before the picture is taken. Other events waiting in the program are handled here too.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto* label = new QLabel;
    // The pixmap is a copy, so the label does not need the form after this. The grab has to come
    // before the form is closed.
    label->setPixmap(form->grab());
    form->close();
    return label;
}

// The constructor builds everything, one band of controls after another in a single column. The
// live controls report what they did through Log(), which writes to the line near the top, while
// the open drop-downs are still pictures made by Picture().
class LabelsPage final : public QWidget {
public:
    LabelsPage()
    {
        // The page follows the host scale like a dialog.
        DpiHelper::SetupDefaultFont(this);
        // Widgets made without a parent get the page as theirs once the layout that holds them is
        // joined to this one, and are deleted with it.
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "Radio-style flat buttons group by their panel. A colour button opens the colour palette. The caption "
            "buttons track the pointer; the strip's "
            "pin toggles, its close button closes the little window. Hover the scrolling label to read its end. "
            "A right click in the numeric box opens the calculator."));
        intro->setWordWrap(true);
        outer->addWidget(intro);
        // Starts as a space and not empty, so the line has text to take its height from before
        // anything is logged. It is made ahead of the controls because their handlers write to it.
        log_ = new QLabel(QStringLiteral(" "));
        outer->addWidget(log_);

        outer->addWidget(Heading("Radio-style flat buttons (two panels, two groups)"));
        auto* radios = new QHBoxLayout;
        for (const QStringList& group : { QStringList { "Supply", "Return", "Exhaust" }, QStringList { "mm", "in" } }) {
            auto* panel = new QFrame;
            panel->setFrameShape(QFrame::StyledPanel);
            auto* row = new QHBoxLayout(panel);
            for (int i = 0; i < group.size(); ++i) {
                // The panel is the parent because the buttons group by it: each of the two panels
                // keeps its own checked button.
                auto* r = new FlatRadioButton(panel);
                r->SetText(group.at(i));
                r->setFixedSize(Scaled(72, 24));
                // The first button of each group starts checked. This comes before the connect, so
                // the starting choice is not logged.
                r->SetChecked(i == 0);
                // The test lets only a button that is now on report itself, so one that goes off
                // as another is chosen stays silent.
                connect(r, &FlatRadioButton::CheckedChanged, this, [this, r] {
                    if (r->Checked())
                        Log(QStringLiteral("Radio: ") + r->Text());
                });
                row->addWidget(r);
            }
            radios->addWidget(panel);
        }
        radios->addStretch(1);
        outer->addLayout(radios);

        outer->addWidget(Heading("Caption icon buttons and title strips"));
        auto* icons = new QHBoxLayout;
        icons->setSpacing(DpiHelper::ToDevice(6));
        const QColor captionBack(0xD5, 0xE1, 0xF2), captionFore(0x15, 0x42, 0x8B);
        auto* close = new CloseButton;
        close->SetBackColor(captionBack);
        close->SetForeColor(captionFore);
        close->setFixedSize(Scaled(15, 15));
        icons->addWidget(close, 0, Qt::AlignTop);
        auto* hide = new DockingHideButton;
        icons->addWidget(hide);
        for (const auto direction : { FlatOffsetButton::ScrollButton::Up, FlatOffsetButton::ScrollButton::Down,
                 FlatOffsetButton::ScrollButton::Left, FlatOffsetButton::ScrollButton::Right }) {
            auto* offset = new FlatOffsetButton;
            offset->SetDirection(direction);
            icons->addWidget(offset);
        }
        // One pin starts out and one pushed in. The handler turns the state over itself, and with
        // the pin as context the connection ends when the pin does.
        for (const bool pushed : { false, true }) {
            auto* pin = new FlatPinButton;
            pin->SetPushed(pushed);
            connect(pin, &CaptionIconButton::Click, pin, [pin] { pin->SetPushed(!pin->Pushed()); });
            icons->addWidget(pin);
        }
        for (CaptionIconButton* b : findChildren<CaptionIconButton*>())
            b->setFixedSize(Scaled(16, 16));
        // The click is only logged here; nothing on the page is hidden.
        connect(hide, &CaptionIconButton::Click, this, [this] { Log(QStringLiteral("Hide button clicked")); });

        // A small tool window: its strip at the top with both buttons.
        auto* tool = new QFrame;
        tool->setFrameShape(QFrame::Box);
        // The little window has no layout: its strip and text are placed by hand inside this fixed
        // size.
        tool->setFixedSize(Scaled(180, 60));
        auto* strip = new MiniTitle(tool);
        strip->resize(Scaled(180, 22));
        strip->SetDock(MiniTitle::DockStyle::Top);
        strip->SetShowPinButton(true);
        connect(strip, &MiniTitle::CloseButtonClick, this, [this] { Log(QStringLiteral("Strip close button")); });
        auto* toolText = new QLabel(QStringLiteral("Tool window"), tool);
        // The strip above is 22 high, so a top of 30 leaves the text clear of it.
        toolText->move(DpiHelper::ToDevice(8), DpiHelper::ToDevice(30));
        icons->addSpacing(DpiHelper::ToDevice(12));
        icons->addWidget(tool);
        auto* title = new TitleLabel;
        title->setText(QStringLiteral("Sanitary risers"));
        // A palette is handed out as a copy, so it has to be changed and then set back on the
        // label.
        QPalette band = title->palette();
        band.setColor(QPalette::Window, QColor(0x7A, 0x9C, 0xC8));
        title->setPalette(band);
        title->setFixedSize(Scaled(180, 24));
        icons->addWidget(title);
        icons->addStretch(1);
        outer->addLayout(icons);

        outer->addWidget(Heading("Labels"));
        auto* labels = new QGridLayout;
        int row = 0;
        // Adds a caption and its control to the next grid row. It counts rows by reference, and
        // only the second call moves the count on, so both cells share a row. Every control gets
        // the same fixed size, so what is passed in must fit 220 by 22 at scale 1.
        const auto addRow = [&](const char* caption, QWidget* w) {
            labels->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
            w->setFixedSize(Scaled(220, 22));
            labels->addWidget(w, row++, 1);
        };
        auto* caret = new CaretLabel;
        caret->setText(QStringLiteral("C:\\Projects\\Tower B\\Sanitary riser 04.dwg"));
        caret->SetShowCaret(true);
        QPalette field = caret->palette();
        field.setColor(QPalette::Window, Qt::white);
        caret->setPalette(field);
        // A plain child widget does not fill its own background, so the white set in the palette
        // would not show without this.
        caret->setAutoFillBackground(true);
        addRow("Caret label (long text: its end shows)", caret);
        auto* scroll = new ScrollLabel;
        scroll->setText(QStringLiteral("Hover me: Sanitary riser 04, ground floor to roof, 100A cast iron"));
        addRow("Scrolling label", scroll);
        auto* path = new Forms::Controls::Label;
        path->setText(QStringLiteral("C:\\Projects\\Tower B\\Drawings\\Plumbing\\Sanitary riser 04.dwg"));
        path->SetPathEllipsis(true);
        addRow("Path ellipsis", path);
        auto* edge = new EdgeMarkLabel;
        edge->SetEdgeMarkName(QStringLiteral("Arrow"));
        addRow("Edge mark label (Arrow)", edge);
        addRow("Edge mark label (none)", new EdgeMarkLabel);
        auto* color = new ColorLabel;
        color->SetColors(&SampleHost::Colors());
        color->SetColorNo(3);
        addRow("Colour label (colour 3)", color);
        addRow("Colour label without a table", new ColorLabel);
        auto* swatches = new QWidget;
        auto* swatchRow = new QHBoxLayout(swatches);
        // The holder is made 22 high by addRow and so are the swatches; the default margins would
        // leave too little room.
        swatchRow->setContentsMargins(0, 0, 0, 0);
        for (const std::uint32_t colour : { 0xFF2E8B57u, 0u, 0xFFFFFFFFu }) {
            auto* swatch = new RGBColorButton;
            swatch->SetRecentKey(QStringLiteral("Gallery"));
            // In this list the all-ones value marks the button with nothing chosen and is not
            // passed on as a colour. Zero does go through SetSelectedColor, for the button with no
            // colour.
            if (colour == 0xFFFFFFFFu)
                swatch->SetSelectedEmpty(true);
            else
                swatch->SetSelectedColor(colour);
            swatch->setFixedSize(Scaled(40, 22));
            // Connected after the starting colours are set, so only later choices are logged.
            // Eight padded hex digits keep the top byte and leading zeros: 0 reads as #00000000.
            connect(swatch, &RGBColorButton::SelectedColorChanged, this, [this, swatch] {
                Log(QStringLiteral("Colour: #%1").arg(swatch->SelectedColor(), 8, 16, QLatin1Char('0')));
            });
            swatchRow->addWidget(swatch);
        }
        swatchRow->addStretch(1);
        addRow("Colour buttons (a colour, no colour, none chosen)", swatches);
        auto* boxes = new QWidget;
        auto* boxRow = new QHBoxLayout(boxes);
        boxRow->setContentsMargins(0, 0, 0, 0);
        auto* check = new CheckBox(QStringLiteral("Round (no focus)"));
        check->SetNoFocus(true);
        auto* radio = new RadioButton(QStringLiteral("Metric"));
        radio->SetNoFocus(true);
        radio->setChecked(true);
        boxRow->addWidget(check);
        boxRow->addWidget(radio);
        addRow("Focus-less check box and radio button", boxes);
        labels->setColumnStretch(2, 1);
        outer->addLayout(labels);

        outer->addWidget(Heading("Flat combo box: list, menu and button grid (the grid shown open)"));
        auto* combos = new QHBoxLayout;
        // The two lists run side by side: the first fitting shows the first image key, and so on.
        // Keep them the same length when adding one.
        const QStringList fittings { "Elbow", "Tee", "Reducer", "Valve", "Cap" };
        const QStringList keys { "Pipe", "Duct", "Wire", "Valve", "Layer" };
        for (const auto style : { FlatComboBox::DropDownStyleFlags::ListBox, FlatComboBox::DropDownStyleFlags::Menu,
                 FlatComboBox::DropDownStyleFlags::Button }) {
            auto* combo = new FlatComboBox;
            combo->SetDropDownStyle(style);
            combo->SetItemArray(fittings);
            combo->SetItemImageKeyArray(keys);
            combo->SetShowImage(true);
            combo->SetNoSelectedText(QStringLiteral("(choose)"));
            // The list style starts with nothing selected, which brings up the "(choose)" text.
            // The others start on index 1, "Tee".
            combo->SetSelected(style == FlatComboBox::DropDownStyleFlags::ListBox ? -1 : 1);
            combo->setFixedSize(Scaled(120, 24));
            connect(combo, &FlatComboBox::SelectedChanged, this,
                [this, combo] { Log(QStringLiteral("Combo: ") + combo->SelectedItem()); });
            combos->addWidget(combo, 0, Qt::AlignTop);
        }
        auto* grid = new DropDownFormFlatButtonList;
        // Takes the same fittings and image keys as the live combos, so the picture can be
        // compared with the grid that the last one opens.
        grid->SetItems(fittings, keys, true, 0, 1);
        combos->addWidget(Picture(grid), 0, Qt::AlignTop);
        combos->addStretch(1);
        outer->addLayout(combos);

        outer->addWidget(Heading("Help icon and its pop-up; the calculator of a numeric box (shown open)"));
        auto* bottom = new QHBoxLayout;
        auto* helpColumn = new QVBoxLayout;
        auto* helpRow = new QHBoxLayout;
        helpRow->addWidget(new QLabel(QStringLiteral("折り返して表示する")));
        auto* help = new HelpIcon;
        help->SetPageName(QStringLiteral("TextFormatSettingDetailDlg.WordwrapWH"));
        helpRow->addWidget(help);
        auto* slopeHelp = new HelpIcon;
        slopeHelp->SetPageName(QStringLiteral("Piping.Slope"));
        slopeHelp->SetEnabledBrowser(true);
        helpRow->addWidget(new QLabel(QStringLiteral("Slope (links work)")));
        helpRow->addWidget(slopeHelp);
        helpRow->addStretch(1);
        helpColumn->addLayout(helpRow);
        auto* page = new DropDownFormHelp;
        // The same page name as the first help icon above, so the picture shows the page which
        // that icon is set to.
        page->SetPageName(QStringLiteral("TextFormatSettingDetailDlg.WordwrapWH"));
        helpColumn->addWidget(Picture(page));
        helpColumn->addStretch(1);
        bottom->addLayout(helpColumn);

        auto* calcColumn = new QVBoxLayout;
        auto* number = new ValueBox;
        number->SetValueType(ValueType::Double);
        number->SetTitle(QStringLiteral("Length"));
        number->SetValue(QStringLiteral("12"));
        number->setFixedSize(Scaled(180, 22));
        // The text is read back from the box when the signal comes, so the log shows the value
        // that the box then holds.
        connect(number, &ValueBox::CalculateSelected, this,
            [this, number] { Log(QStringLiteral("Calculator: ") + number->Value()); });
        calcColumn->addWidget(number);
        auto* calculator = new CalculateDialog;
        calculator->Value = QStringLiteral("12");
        // Set here as well as in Picture() because this form is shown before it gets there.
        // Without it the calculator would come up on the screen.
        calculator->setAttribute(Qt::WA_DontShowOnScreen);
        calculator->show();
        // Position 2 is just behind the "12", so the keys that follow go in after it and the
        // picture shows a sum being typed.
        calculator->Editor()->SetSelectionStart(2);
        calculator->InsertKey(QStringLiteral("*"));
        calculator->InsertKey(QStringLiteral("3"));
        // The form is already shown, so the show() in Picture() changes nothing, and the keys
        // typed above are in the picture.
        calcColumn->addWidget(Picture(calculator));
        calcColumn->addStretch(1);
        bottom->addLayout(calcColumn);
        bottom->addStretch(1);
        outer->addLayout(bottom);
        // Takes up spare height at the bottom, so the bands above stay together at the top.
        outer->addStretch(1);
    }

private:
    // Replaces the line, so only the latest event can be read.
    void Log(const QString& text) { log_->setText(text); }

    QLabel* log_;
};

} // namespace

ORVANE_GALLERY_PAGE(30, "Labels, combo, help, calculator", [] { return new LabelsPage; });
