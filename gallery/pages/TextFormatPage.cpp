// Text format settings: the two setting panels with an event log, the detail
// dialog (opened for real, and each of its pages as it looks), and the
// alignment drop-downs open, with cells that open them and an article mark
// whose subscript follows the chosen place.
#include "Gallery.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/textformat/DropDownFormAlignment.h"
#include "Forms/Controls/textformat/DropDownFormArticleMarkSubscriptAlignmentEditor.h"
#include "Forms/Controls/textformat/DropDownFormTextAlignment.h"
#include "Forms/Controls/textformat/DropDownFormTextAlignmentEditor.h"
#include "Forms/Controls/textformat/DropDownFormTextAlignmentHideAutoEditor.h"
#include "Forms/Controls/textformat/MeasureStyleSettingButton.h"
#include "Forms/Controls/textformat/TextFormatSettingButton.h"
#include "Forms/Controls/textformat/TextFormatSettingDetailDialog.h"
#include "OrvaneSampleHost.h"
#include "host/Application.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

using namespace Orvane;
using namespace Orvane::Forms::Controls;
using Orvane::Forms::ControlPaint;
using Page = TextFormatSettingDetailDialog::TabPageType;

// A window as it looks shown, but never on screen.
QPixmap Snapshot(QWidget& window)
{
    // Must be set before show(): the window then gets its layout, polish and visible state as
    // usual, but nothing appears on the user's screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    // Showing a window posts layout and polish events, and handling those can post more. Several
    // passes let the layout settle before the grab. They also run other pending events, so callers
    // must expect handlers to fire during this call.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // grab() renders into a pixmap of its own, so the picture stays valid after the window is
    // hidden or destroyed. The caller keeps ownership of the window.
    const QPixmap image = window.grab();
    window.hide();
    return image;
}

// The label has no parent yet; adding it to a layout gives it one. Top-left alignment keeps the
// picture at its own size in the corner when the layout makes the label larger.
QLabel* Picture(const QPixmap& pixmap)
{
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Builds the line that the log shows for a format. Magnification is a ratio, so 0.8 prints as "80
// %"; the last percent sign in the pattern is plain text. All five strings go into one arg() call,
// so a percent sign inside a format or family name is not taken for a placeholder.
QString FormatText(const Tools::TextFormatSetting& f)
{
    return QStringLiteral("%1%2  %3  %4 mm  %5 %")
        .arg(f.Custom ? QStringLiteral("(custom)") : f.FormatName, f.Bold ? QStringLiteral(" bold") : QString(),
            f.FamilyName, QString::number(f.TextSize), QString::number(f.Magnification * 100.0));
}

// The dialog with every page, filled from the sample host.
TextFormatSettingDetailDialog* MakeDialog(QWidget* parent)
{
    // The registrations at the end of the file ask for these pages by index 0 to 5 and title them
    // in this order. Adding, removing or moving a page here means changing those entries too.
    auto* dialog = new TextFormatSettingDetailDialog(
        { Page::Size, Page::Measure, Page::MeasureWH, Page::Decoration, Page::Etc, Page::Symbol }, parent);
    dialog->InitilizeTabPageEtc(true, true, true);
    dialog->InitilizeTabPageArchi(true, true, true, false);
    // The colour, width and pattern tables go in by address, as do the format and style lists
    // below. They belong to the host, and the dialog is not handed its own copy here.
    dialog->InitilizeTabPageDecoration(&SampleHost::Colors(), 3, &SampleHost::Widths(), 2, &SampleHost::Patterns(), 1);
    dialog->SetTextFormats(&Application::TextFormatSettings());
    dialog->SetMeasureStyles(&Application::MeasureStyleSettings());
    // The indexes count from 0, so this starts on the second text format, while the dimension
    // style below starts on the first. The host lists need at least that many entries.
    dialog->SetTextFormat(Application::TextFormatSettings().Item(1));
    dialog->SetMeasureStyle(Application::MeasureStyleSettings().Item(0));
    dialog->SetStandardScale(100.0);
    dialog->SetBackground(false);
    dialog->InitilizeTabPageMeasureWH(true, 1.5, Tools::MeasureStyleSetting::Alignment::Center);
    // A filled-in decoration gives the decoration page something to show: a sized circle of size
    // 8. The object is local, so it is complete before being passed on.
    Tools::TextDecorationSetting decoration;
    decoration.DecorationType = QStringLiteral("SizedCircle");
    decoration.DecorationSize = 8.0;
    decoration.Color = 5;
    decoration.Width = 3;
    decoration.PenPattern = 1;
    decoration.ViewType = QStringLiteral("Always");
    dialog->SetTextDecoration(decoration);
    // The dialog is returned unshown. With a parent, Qt's object tree owns it; with a null parent,
    // the caller must delete it.
    return dialog;
}

// A cell of a property sheet whose value one of the alignment editors edits.
class EditorCell final : public QPushButton {
public:
    // The editor must not be null, because Refresh() uses it at once. The callback may be empty.
    // The starting value is not reported through it, so whatever follows the cell has to begin
    // with the same value.
    EditorCell(std::shared_ptr<Forms::ValueEditor> editor, QString value, std::function<void(const QString&)> changed)
        : editor_(std::move(editor)), value_(std::move(value)), changed_(std::move(changed))
    {
        setMinimumWidth(140);
        Refresh();
        connect(this, &QPushButton::clicked, this, [this] {
            // The cell rectangle is in screen coordinates, since the button's own position is
            // relative to its parent. A 140 by 24 button whose corner is at screen point (200,
            // 300) gives the rectangle (200, 300, 140, 24).
            const QRect cell(mapToGlobal(QPoint(0, 0)), size());
            // The choice comes back through a callback that may outlive this button. The guarded
            // pointer turns null when the cell is destroyed, and the callback then does nothing.
            QPointer<EditorCell> self(this);
            editor_->ShowDropDown(this, cell, value_, [self](const QString& v) {
                if (!self)
                    return;
                // The value is stored first because Refresh() reads value_. The outside callback
                // runs last, when the cell already shows the new choice.
                self->value_ = v;
                self->Refresh();
                // Calling an empty std::function throws, so a cell built without a listener skips
                // this step.
                if (self->changed_)
                    self->changed_(v);
            });
        });
    }

private:
    // Shows the editor's readable text and then the raw value in brackets, so both forms can be
    // compared. A cell holding LeftBottom ends in "[LeftBottom]".
    void Refresh() { setText(editor_->ValueToDisplayText(value_) + QStringLiteral("   [") + value_ + u']'); }

    std::shared_ptr<Forms::ValueEditor> editor_;
    QString value_;
    std::function<void(const QString&)> changed_;
};

// An article mark whose subscript stands where the editor put it.
class ArticleMarkSample final : public QWidget {
public:
    // The widget paints itself and gives no size hint, so without a minimum size the layout could
    // squeeze it to nothing.
    ArticleMarkSample() { setMinimumSize(160, 48); }
    void SetAlignment(const QString& value)
    {
        // Stores the value and asks for a repaint; the drawing itself happens later in
        // paintEvent(), which reads alignment_.
        alignment_ = value;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The mark's content is rebuilt with the same values at each paint, so alignment_ is the
        // part that changes between choices. Font family and colours come from the widget and
        // follow its current palette.
        Tools::ArticleMarkInfo info;
        info.PowerLines = { 3 };
        info.EarthLines = { 1 };
        info.Subscript = QStringLiteral("E");
        ControlPaint::DrawArticleMarkItem(p, info, font().family(), alignment_, nullptr, rect(),
            palette().color(QPalette::WindowText), palette().color(QPalette::Base), false);
    }

private:
    // Matches the starting value of the subscript cell on the page. The cell does not announce its
    // first value, so the two must be kept equal or they disagree until the first choice.
    QString alignment_ = QStringLiteral("Top");
};

// The constructor builds three groups: setting buttons, detail dialog and alignment drop-downs.
// Their signals and callbacks end in Note(), which writes to the one log label in the first group.
class TextFormatPage final : public QWidget {
public:
    TextFormatPage()
    {
        auto* outer = new QVBoxLayout(this);
        outer->addWidget(new QLabel(QStringLiteral(
            "The setting panels: the first row picks the font, the second the size and aspect ratio. The button "
            "beside them opens the detail dialog; the tall button on the right lists the host's size sets (a size "
            "of 50 mm or more asks whether the standard scale should become 1/1). The dimension panel adds the "
            "arrow and a split button: its main part opens the dialog on the dimension page, its arrow lists the "
            "host's dimension styles.")));
        // The label was created inside the addWidget() call and no pointer was kept, so it is
        // fetched back as the layout's first item. The property is set by name; a misspelt name
        // would compile and simply leave the text unwrapped.
        outer->itemAt(0)->widget()->setProperty("wordWrap", true);

        auto* panels = new QGroupBox(QStringLiteral("Setting buttons"));
        auto* grid = new QGridLayout(panels);
        auto* text = new TextFormatSettingButton;
        text->SetEnabledSpuitButton(true);
        text->SetEnabledSpuitSelectButton(true);
        text->SetEnabledBillboard(true);
        text->SetEnabledArchiXType(true);
        text->SetEnabledArchiYType(true);
        text->SetTextFormat(Application::TextFormatSettings().Item(1));
        // The size is read after the options and format are set, then fixed 120 units wider,
        // converted to device pixels. The height stays as the panel has it. The dimension panel
        // below is treated the same way.
        text->setFixedSize(text->size() + QSize(Application::DpiHelper::ToDevice(120), 0));
        auto* measure = new MeasureStyleSettingButton;
        measure->SetWHNotation(true);
        measure->SetTextFormat(Application::TextFormatSettings().Item(0));
        measure->SetMeasureStyle(Application::MeasureStyleSettings().Item(0));
        measure->setFixedSize(measure->size() + QSize(Application::DpiHelper::ToDevice(120), 0));
        auto* arrowToggle = new QPushButton(QStringLiteral("Hide the arrow row"));
        arrowToggle->setCheckable(true);
        // Note() writes to this label, so it has to exist before any of the signals connected
        // below can fire.
        log = new QLabel(QStringLiteral("Events appear here."));
        log->setWordWrap(true);
        grid->addWidget(new QLabel(QStringLiteral("TextFormatSettingButton")), 0, 0);
        grid->addWidget(text, 0, 1, Qt::AlignLeft);
        grid->addWidget(new QLabel(QStringLiteral("MeasureStyleSettingButton")), 1, 0);
        grid->addWidget(measure, 1, 1, Qt::AlignLeft);
        grid->addWidget(arrowToggle, 1, 2, Qt::AlignTop);
        grid->addWidget(log, 2, 0, 1, 3);
        outer->addWidget(panels);

        // The signal is used as a plain notice; the handler asks the panel for its current format
        // when it runs.
        connect(text, &TextFormatSettingButton::TextFormatChanged, this,
            [this, text] { Note(QStringLiteral("TextFormatChanged: ") + FormatText(text->TextFormat())); });
        connect(text, &TextFormatSettingButton::StyleDialogChanged, this, [this, text] {
            Note(QStringLiteral("StyleDialogChanged: scale %1, background %2")
                     .arg(text->StandardScale())
                     .arg(text->Background()));
        });
        connect(text, &TextFormatSettingButton::TextFormatSpuitButtonClick, this,
            [this] { Note(QStringLiteral("TextFormatSpuitButtonClick")); });
        connect(text, &TextFormatSettingButton::TextFormatSpuitSelectButtonClick, this,
            [this] { Note(QStringLiteral("TextFormatSpuitSelectButtonClick")); });
        connect(measure, &MeasureStyleSettingButton::MeasureStyleChanged, this, [this, measure] {
            const Tools::MeasureStyleSetting& s = measure->MeasureStyle();
            // A custom style is logged as "(custom)" in place of its name. The three texts fill
            // the first placeholders in one call, and the gap then fills the fourth.
            Note(QStringLiteral("MeasureStyleChanged: %1 %2/%3, gap %4")
                     .arg(s.Custom ? QStringLiteral("(custom)") : s.StyleName, s.ArrowType1, s.ArrowType2)
                     .arg(s.Gap));
        });
        // The button is checked while the row is hidden, so the flag is inverted: checking it
        // passes false to SetEnableMeasureArrow(). The caption names what the next click will do.
        connect(arrowToggle, &QPushButton::toggled, measure, [measure, arrowToggle](bool hide) {
            measure->SetEnableMeasureArrow(!hide);
            // The panel had its size fixed above, so the height is fixed again from what it
            // reports after the switch. The width is left alone.
            measure->setFixedHeight(measure->height());
            arrowToggle->setText(hide ? QStringLiteral("Show the arrow row") : QStringLiteral("Hide the arrow row"));
        });

        auto* dialogs = new QGroupBox(QStringLiteral("Detail dialog"));
        auto* dialogRow = new QHBoxLayout(dialogs);
        auto* open = new QPushButton(QStringLiteral("Open the detail dialog with every page..."));
        dialogRow->addWidget(open);
        dialogRow->addWidget(new QLabel(QStringLiteral("Each page as it looks follows this page in the gallery.")));
        dialogRow->addStretch();
        outer->addWidget(dialogs);
        connect(open, &QPushButton::clicked, this, [this] {
            auto* dialog = MakeDialog(this);
            // A new dialog is made for each click. Without this attribute, closed dialogs would
            // pile up as children of the page until the page itself went.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // Deletion on close is deferred to the event loop, so the dialog can still be read
            // when finished() arrives. The format is logged on acceptance only.
            connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
                Note(result == QDialog::Accepted ? QStringLiteral("OK: ") + FormatText(dialog->TextFormat())
                                                 : QStringLiteral("Cancelled"));
            });
            // open() returns at once and leaves the dialog window-modal. The result therefore
            // comes through finished(), and the dialog must live on the heap to outlast this
            // handler.
            dialog->open();
        });

        auto* alignments = new QGroupBox(QStringLiteral("Alignment drop-downs"));
        auto* row = new QGridLayout(alignments);
        // Both forms as they open: the text form on a point placed by hand,
        // the index form on the centre.
        DropDownFormTextAlignment textForm(true, true);
        // The value is given as text in the same notation that the editor cells below use, while
        // the index form takes a number.
        textForm.SetCellData(QRect(0, 0, 80, 20), QStringLiteral("Center:Manualed"), nullptr);
        DropDownFormAlignment indexForm(true);
        indexForm.SetSelectedIndex(4);
        DropDownFormTextAlignment subscriptForm(false, false);
        subscriptForm.SetCellData(QRect(0, 0, 80, 20), QStringLiteral("RightTop"), nullptr);
        row->addWidget(new QLabel(QStringLiteral("DropDownFormTextAlignment")), 0, 0);
        row->addWidget(new QLabel(QStringLiteral("DropDownFormAlignment")), 0, 1);
        row->addWidget(new QLabel(QStringLiteral("Article mark subscript")), 0, 2);
        // The three forms are local objects that end with this constructor; only their pixmaps
        // stay on the page. Each snapshot runs the event loop while the page is still being built.
        row->addWidget(Picture(Snapshot(textForm)), 1, 0);
        row->addWidget(Picture(Snapshot(indexForm)), 1, 1);
        row->addWidget(Picture(Snapshot(subscriptForm)), 1, 2);

        // Created before the cells because the third cell's callback captures it, although it is
        // placed in the layout below them.
        auto* sample = new ArticleMarkSample;
        auto* cells = new QVBoxLayout;
        cells->addWidget(new QLabel(QStringLiteral(
            "Cells with the three editors (click one; arrows move the choice, Enter or Space takes it, Escape "
            "leaves it):")));
        cells->addWidget(new EditorCell(std::make_shared<DropDownFormTextAlignmentEditor>(),
            QStringLiteral("Center:Manualed"), [this](const QString& v) { Note(QStringLiteral("Text: ") + v); }));
        cells->addWidget(new EditorCell(std::make_shared<DropDownFormTextAlignmentHideAutoEditor>(),
            QStringLiteral("LeftBottom"), [this](const QString& v) { Note(QStringLiteral("Base point: ") + v); }));
        // This callback first moves the subscript in the sample and then logs the value. The
        // editor's text is handed on unchanged, so both sides share one notation.
        cells->addWidget(new EditorCell(std::make_shared<DropDownFormArticleMarkSubscriptAlignmentEditor>(),
            QStringLiteral("Top"), [this, sample](const QString& v) {
                sample->SetAlignment(v);
                Note(QStringLiteral("Subscript: ") + v);
            }));
        auto* index = new QPushButton(QStringLiteral("Open the index form"));
        cells->addWidget(index);
        cells->addWidget(sample);
        cells->addStretch();
        // The cells span both grid rows in column 3, beside the headings and pictures of columns 0
        // to 2. The empty column 4 takes the spare width and keeps everything to the left.
        row->addLayout(cells, 0, 3, 2, 1);
        row->setColumnStretch(4, 1);
        outer->addWidget(alignments);
        connect(index, &QPushButton::clicked, this, [this, index] {
            // A fresh form is made at each click, with the button as its parent. Selection, bounds
            // and signal are all set up before Show(), so it opens in place on the last choice.
            auto* form = new DropDownFormAlignment(true, index);
            form->SetSelectedIndex(lastIndex);
            // Like the editor cells, the form is positioned from the button's rectangle in screen
            // coordinates.
            form->CalcBounds(QRect(index->mapToGlobal(QPoint(0, 0)), index->size()));
            connect(form, &DropDownFormAlignment::Selected, this, [this](int i) {
                // Remembered so that the next form opens on this choice.
                lastIndex = i;
                Note(QStringLiteral("Selected: %1").arg(i));
            });
            form->Show(index);
        });
        outer->addStretch();
    }

private:
    // Puts the newest line on top and keeps four. After events a, b, c, d and e the label reads e,
    // d, c, b, and a is gone.
    void Note(const QString& line)
    {
        lines.prepend(line);
        while (lines.size() > 4)
            lines.removeLast();
        log->setText(lines.join(u'\n'));
    }

    QLabel* log = nullptr;
    QStringList lines;
    // Starts on the same index as the form pictured above, until the user chooses another.
    int lastIndex = 4;
};

// One page of the detail dialog as it looks.
class DialogPage final : public QWidget {
public:
    // The index is a position in the page list of MakeDialog(): 0 is the size page and 2 is
    // MeasureWH, for example.
    explicit DialogPage(int index)
    {
        auto* layout = new QVBoxLayout(this);
        // Built without a parent, so the unique_ptr is the sole owner and deletes the dialog when
        // the constructor ends. What remains is a still picture that takes no input.
        std::unique_ptr<TextFormatSettingDetailDialog> dialog(MakeDialog(nullptr));
        // The page must be chosen before the snapshot, which shows whichever page is current.
        dialog->SetTabPageIndex(index);
        layout->addWidget(Picture(Snapshot(*dialog)));
        layout->addStretch();
    }
};

} // namespace

// The page is passed as a function, so its widgets are built when that function is called, not
// when this line registers it.
ORVANE_GALLERY_PAGE(75, "Text format", [] { return new TextFormatPage; });
// This and the following entries differ in title and page index alone. Each call builds its own
// dialog, so the pictures share no state.
ORVANE_GALLERY_PAGE(76, "Text format dialog: size", [] { return new DialogPage(0); });
ORVANE_GALLERY_PAGE(77, "Text format dialog: dimension", [] { return new DialogPage(1); });
ORVANE_GALLERY_PAGE(78, "Text format dialog: WxH", [] { return new DialogPage(2); });
ORVANE_GALLERY_PAGE(79, "Text format dialog: design", [] { return new DialogPage(3); });
ORVANE_GALLERY_PAGE(80, "Text format dialog: other", [] { return new DialogPage(4); });
ORVANE_GALLERY_PAGE(81, "Text format dialog: symbols", [] { return new DialogPage(5); });
