// Text boxes: the link text box with a label format, the value boxes with a
// headline or a unit, the multi-line and shortcut-key boxes, and the text
// drop-downs, each also shown as it looks open.
#include "Gallery.h"

#include "Forms/Controls/richtext/TextLinkBox.h"
#include "Forms/Controls/valuebox/ComboBox.h"
#include "Forms/Controls/valuebox/ComboBoxWithHeadline.h"
#include "Forms/Controls/valuebox/ComboBoxWithUnit.h"
#include "Forms/Controls/valuebox/DropDownFormSingleLineTextBox.h"
#include "Forms/Controls/valuebox/DropDownFormTextBox.h"
#include "Forms/Controls/valuebox/DropDownTextEditor.h"
#include "Forms/Controls/valuebox/MultilineTextBox.h"
#include "Forms/Controls/valuebox/ShortcutKeyTextBox.h"
#include "Forms/Controls/valuebox/TextBox.h"
#include "Forms/Controls/valuebox/TextBoxWithHeadline.h"
#include "Forms/Controls/valuebox/TextBoxWithUnit.h"
#include "Forms/Controls/valuebox/TextEditDialog.h"
#include "host/DpiHelper.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace {

using namespace Orvane::Forms::Controls;
using Orvane::Application::DpiHelper;

// Within double braces, a link has five fields split by bars, and the last one is the text shown:
// the first line reads "Pipe 125A flow 12.5 m³/h". ClickedLinkSnapshot counts characters in that
// line, so a change to it must be carried over there.
const QString kLabelFormat = QStringLiteral("Pipe {{Size|2001|Pipe.NominalSize|Text|125A}} "
                                            "flow {{Flow|2001|Pipe.Flow|Double|12.5}} m³/h\r\n"
                                            "system {{System|2001|Pipe.System|Text|SUPPLY-1}}");

// A form as it looks open: laid out like a shown window, never on screen.
QPixmap Snapshot(QWidget& form)
{
    // Must be set before show: the form then gets its layout and show events without appearing on
    // the screen.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    // Handling one event can post others, such as layout requests, so a few rounds run before the
    // picture is taken. Other events pending in the application are delivered here too, while the
    // page is still being built.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QPixmap image = form.grab();
    form.hide();
    // The pixmap is a copy, so the caller may destroy the form straight away.
    return image;
}

// The link text box after a click in the middle of its second link: the
// caret has moved to the link's end. (Off screen the box cannot be the focus
// widget, so it is told it has the focus, which shows the caret.)
QPixmap ClickedLinkSnapshot()
{
    // A separate box without a parent, used only for the picture. It therefore needs its own font
    // setup, and it has the size of the live box so that the text wraps the same way.
    TextLinkBox box;
    box.setAttribute(Qt::WA_DontShowOnScreen);
    DpiHelper::SetupDefaultFont(&box);
    box.resize(DpiHelper::ToDevice(QSize(300, 64)));
    box.SetStringFormat(kLabelFormat);
    box.show();
    QApplication::processEvents();
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&box, &focus);
    // Coming from the start of the text.
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
    QApplication::sendEvent(&box, &home);
    // "flow 12.5": the press lands between "12" and ".5".
    QTextCursor c(box.document());
    // "Pipe 125A " is 10 characters, "flow " makes 15 and "12" makes 17, so position 17 is inside
    // the link, which runs from 15 to 19. This counts the shown text, not the longer format
    // string.
    c.setPosition(QStringLiteral("Pipe 125A flow 12").size());
    // cursorRect gives viewport coordinates, which is why the mouse events go to the viewport and
    // the global position is mapped from it.
    const QPoint p = box.cursorRect(c).center();
    const QPoint global = box.viewport()->mapToGlobal(p);
    QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &press);
    // A release reports the buttons still held, hence NoButton here where the press has
    // LeftButton.
    QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &release);
    // Lets work that the click put off, such as a caret move or repaint, finish before the grab.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return box.grab();
}

// The constructor builds the page from top to bottom: link box, value boxes, drop-downs. Later
// changes reach the user through two labels: format_ for the link box, events_ for the drop-downs.
class TextBoxesPage final : public QWidget {
public:
    TextBoxesPage()
    {
        DpiHelper::SetupDefaultFont(this);
        auto* outer = new QVBoxLayout(this);
        auto* intro = new QLabel(QStringLiteral(
            "The link text box keeps its links whole: the caret jumps over them, Backspace after one or Delete before "
            "one removes all of it, typing next to one is plain text, and a link copied here pastes as a link. A "
            "click inside a link reports it. Below: the value boxes with a headline or a unit, the multi-line and "
            "shortcut-key boxes, and the text drop-downs (the buttons open them; the pictures show them open)."));
        intro->setWordWrap(true);
        outer->addWidget(intro);

        // --- The link text box ---
        auto* linkRow = new QHBoxLayout;
        outer->addLayout(linkRow);
        auto* linkColumn = new QVBoxLayout;
        linkRow->addLayout(linkColumn);
        linkColumn->addWidget(new QLabel(QStringLiteral("<b>Link text box</b> (a label format with three links)")));
        link_ = new TextLinkBox;
        link_->setAccessibleName(QStringLiteral("Label format"));
        link_->setFixedSize(DpiHelper::ToDevice(QSize(300, 64)));
        link_->SetStringFormat(kLabelFormat);
        linkColumn->addWidget(link_);
        auto* buttons = new QHBoxLayout;
        auto* insert = new QPushButton(QStringLiteral("Insert a link at the caret"));
        auto* brace = new QPushButton(QStringLiteral("Braces on/off"));
        buttons->addWidget(insert);
        buttons->addWidget(brace);
        buttons->addStretch(1);
        linkColumn->addLayout(buttons);
        format_ = new QLabel;
        format_->setWordWrap(true);
        format_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        format_->setFixedWidth(DpiHelper::ToDevice(300));
        linkColumn->addWidget(format_);
        // The arguments follow the field order of the label format: name, number, key, type, shown
        // text. The click moved the focus to the button, so it is given back to the box.
        // ShowFormat comes last, so its heading replaces the one written by textChanged during the
        // insertion.
        QObject::connect(insert, &QPushButton::clicked, this, [this] {
            link_->InsertValue(QStringLiteral("Length"), 2001u, QStringLiteral("Pipe.Length"), QStringLiteral("Double"),
                QStringLiteral("3.2 m"));
            link_->setFocus();
            ShowFormat(QStringLiteral("InsertValue"));
        });
        QObject::connect(brace, &QPushButton::clicked, this, [this] {
            // The state is read again after the switch, so the message names the new setting.
            link_->SetAddBrace(!link_->AddBrace());
            ShowFormat(link_->AddBrace() ? QStringLiteral("AddBrace on") : QStringLiteral("AddBrace off"));
        });
        // Connected only now that link_ holds its text and format_ exists, because ShowFormat uses
        // both.
        QObject::connect(link_, &QTextEdit::textChanged, this, [this] { ShowFormat(QStringLiteral("textChanged")); });
        QObject::connect(link_, &TextLinkBox::LinkParameterClicked, this,
            [this] { ShowFormat(QStringLiteral("LinkParameterClicked at %1").arg(link_->textCursor().position())); });
        // The box was filled before textChanged was connected, so the first display has to be
        // asked for. The empty name leaves out the event line.
        ShowFormat(QString());

        auto* clickedColumn = new QVBoxLayout;
        linkRow->addSpacing(DpiHelper::ToDevice(16));
        linkRow->addLayout(clickedColumn);
        const QPixmap picture = ClickedLinkSnapshot();
        clickedColumn->addWidget(
            new QLabel(QStringLiteral("After a click inside \"12.5\": the caret moves to the link's end")));
        auto* clickedImage = new QLabel;
        clickedImage->setPixmap(picture);
        clickedColumn->addWidget(clickedImage);
        clickedColumn->addStretch(1);
        linkRow->addStretch(1);

        // --- The value-box variants and the small text boxes ---
        outer->addWidget(new QLabel(QStringLiteral("<b>Value boxes with a headline or a unit</b>")));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(DpiHelper::ToDevice(16));
        grid->setVerticalSpacing(DpiHelper::ToDevice(6));
        // Column 2 stays empty and takes the spare width, which keeps the names and boxes together
        // on the left.
        grid->setColumnStretch(2, 1);
        outer->addLayout(grid);
        const QSize boxSize = DpiHelper::ToDevice(QSize(200, 22));
        // The lambdas in these rows capture boxSize by reference; that works because AddRow calls
        // them before it returns and does not keep them.
        AddRow(grid, QStringLiteral("TextBoxWithHeadline"), [&] {
            auto* b = new TextBoxWithHeadline;
            b->SetLabelText(QStringLiteral("Name"));
            b->SetValue(QStringLiteral("Supply line 1"));
            b->setFixedSize(boxSize);
            return b;
        });
        AddRow(grid, QStringLiteral("ComboBoxWithHeadline"), [&] {
            auto* b = new ComboBoxWithHeadline;
            b->SetLabelText(QStringLiteral("Size"));
            b->Items().AddRange(QStringList { "20A", "25A", "32A", "40A", "50A" });
            // The sub texts go with the items by position, the third, 1 1/4", belonging to "32A".
            // Both lists need the same length and order.
            b->SetSubTexts({ "  (3/4\")", "  (1\")", "  (1 1/4\")", "  (1 1/2\")", "  (2\")" });
            b->SetValue(QStringLiteral("32A"));
            b->setFixedSize(boxSize);
            return b;
        });
        AddRow(grid, QStringLiteral("ComboBoxWithUnit + unit"), [&] {
            // WithUnit needs a finished box, so the inner lambda builds one and is called on the
            // spot.
            return WithUnit(
                [] {
                    auto* b = new ComboBoxWithUnit;
                    b->Items().AddRange(QStringList { "100", "150", "200" });
                    b->SetValue(QStringLiteral("150"));
                    return b;
                }(),
                QStringLiteral("mm"));
        });
        AddRow(grid, QStringLiteral("TextBoxWithUnit + unit"), [&] {
            auto* b = new TextBoxWithUnit;
            // The type is set first, so the text "2.5" arrives at a box that already expects a
            // number.
            b->SetValueType(ValueType::Double);
            b->SetValue(QStringLiteral("2.5"));
            return WithUnit(b, QStringLiteral("m/s"));
        });
        AddRow(grid, QStringLiteral("TextBox (empty, grey text)"), [&] {
            auto* b = new TextBox;
            // No value is set on this box, so the replacement text is what shows.
            b->SetEmptyValueDispleyText(QStringLiteral("(not set)"));
            b->SetEmptyValueDispleyGrayText(true);
            b->setFixedSize(boxSize);
            return b;
        });
        AddRow(grid, QStringLiteral("ComboBox, DropDownStyle = DropDownList"), [&] {
            auto* b = new ComboBox;
            b->Items().AddRange(QStringList { "Supply", "Return", "Exhaust" });
            b->SetDropDownStyle(Orvane::Platform::ComboBoxStyle::DropDownList);
            // Index 1 selects "Return"; the items must be in the list before this call.
            b->SetSelectedIndex(1);
            b->setFixedSize(boxSize);
            return b;
        });
        AddRow(grid, QStringLiteral("MultilineTextBox with a prompt"), [&] {
            auto* b = new MultilineTextBox;
            b->SetPrompt(QStringLiteral("Notes for the drawing (right-click for the menu)"));
            b->setFixedSize(DpiHelper::ToDevice(QSize(300, 48)));
            return b;
        });
        AddRow(grid, QStringLiteral("ShortcutKeyTextBox (press keys)"), [&] {
            auto* b = new ShortcutKeyTextBox;
            b->setText(QStringLiteral("Ctrl+Shift+S"));
            b->setFixedSize(boxSize);
            return b;
        });

        // --- The text drop-downs ---
        outer->addWidget(
            new QLabel(QStringLiteral("<b>Text drop-downs</b> (buttons open them; pictures show them open)")));
        auto* drops = new QHBoxLayout;
        drops->setSpacing(DpiHelper::ToDevice(16));
        outer->addLayout(drops);
        // Created before the drop-downs whose handlers write to it, but added to the layout after
        // them, so it appears underneath.
        events_ = new QLabel(QStringLiteral(" "));
        events_->setWordWrap(true);

        {
            // This form on the stack serves only for the picture and ends with the block. The
            // button creates another one for real use.
            DropDownFormSingleLineTextBox form;
            form.SetText(QStringLiteral("Riser A - 3rd floor"));
            form.move(0, 0);
            AddDropDown(drops, QStringLiteral("Growing single-line editor"), Snapshot(form), [this](QWidget* opener) {
                auto* f = new DropDownFormSingleLineTextBox(opener);
                f->SetText(QStringLiteral("Riser A"));
                // Places the editor directly under the button: for a button at global (100, 200)
                // with height 24, it opens at (100, 224).
                f->move(opener->mapToGlobal(QPoint(0, opener->height())));
                // The form is captured to read its final text; it is also the sender, so it exists
                // when the handler runs.
                QObject::connect(f, &DropDownFormSingleLineTextBox::EditEnd, this,
                    [this, f] { events_->setText(QStringLiteral("EditEnd: \"%1\"").arg(f->Text())); });
                f->Show(opener);
            });
        }
        {
            DropDownFormTextBox form;
            form.SetCellData(QRect(0, 0, 120, 20), kLabelFormat, {});
            AddDropDown(
                drops, QStringLiteral("Cell editor (DropDownTextEditor)"), Snapshot(form), [this](QWidget* opener) {
                    // A single editor is kept for all clicks, unlike the forms made anew by the
                    // two neighbouring buttons. Each ShowDropDown call therefore passes the
                    // opener, cell, text and callback again.
                    static DropDownTextEditor editor;
                    // The button plays the part of the cell: its rectangle in global coordinates.
                    const QRect cell(opener->mapToGlobal(QPoint(0, 0)), opener->size());
                    editor.ShowDropDown(opener, cell, kLabelFormat,
                        [this](const QString& value) { events_->setText(QStringLiteral("Committed: %1").arg(value)); });
                });
        }
        {
            TextEditDialog form;
            form.SetEditText(QStringLiteral("Layer M-Piping"));
            form.resize(DpiHelper::ToDevice(QSize(177, 21)));
            AddDropDown(drops, QStringLiteral("Borderless one-line editor"), Snapshot(form), [this](QWidget* opener) {
                auto* f = new TextEditDialog(opener);
                f->SetEditText(QStringLiteral("Layer M-Piping"));
                f->move(opener->mapToGlobal(QPoint(0, opener->height())));
                QObject::connect(f, &TextEditDialog::EditTextChanged, this, [this](const QString& text) {
                    events_->setText(QStringLiteral("EditTextChanged: \"%1\"").arg(text));
                });
                f->Show(opener);
            });
        }
        drops->addStretch(1);
        outer->addWidget(events_);
        outer->addStretch(1);
    }

    // The preferred size, scaled for the display at each call.
    QSize sizeHint() const override { return DpiHelper::ToDevice(QSize(1000, 760)); }

private:
    // Reads the format back from the box each time, so the label shows the box's present content
    // whatever event led here.
    void ShowFormat(const QString& event)
    {
        // The label shows rich text, so the format is escaped before it is put between tags;
        // otherwise a "<" typed in the box would be read as markup. The line break becomes a
        // visible sign because HTML would show it as a mere space.
        const QString format = link_->StringFormat().toHtmlEscaped().replace(QStringLiteral("\r\n"), "⏎");
        format_->setText((event.isEmpty() ? QString() : QStringLiteral("<i>%1</i><br>").arg(event))
            + QStringLiteral("StringFormat: <tt>%1</tt>").arg(format));
    }

    // Puts the box and its unit side by side in a new widget, which becomes the parent of both.
    // The size is set here, so callers need not set one. Zero margins keep the box in line with
    // those in the other rows.
    static QWidget* WithUnit(ValueBox* box, const QString& unit)
    {
        auto* pair = new QWidget;
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        box->setFixedSize(DpiHelper::ToDevice(QSize(120, 22)));
        row->addWidget(box);
        row->addWidget(new QLabel(unit));
        row->addStretch(1);
        return pair;
    }

    static void AddRow(QGridLayout* grid, const QString& name, const std::function<QWidget*()>& make)
    {
        // A new grid layout already counts one row, so the first entry lands in row 1 and each
        // later one in the row after the last.
        const int r = grid->rowCount();
        auto* label = new QLabel(name);
        QWidget* box = make();
        label->setBuddy(box); // the name assistive technology reads for the box
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    static void AddDropDown(
        QHBoxLayout* row, const QString& name, const QPixmap& picture, const std::function<void(QWidget*)>& open)
    {
        auto* column = new QVBoxLayout;
        auto* button = new QPushButton(name);
        // The function is copied into the connection, since the caller's reference is gone by the
        // time of a click. The button passes itself on as the opener, which the forms use as
        // parent and for their position.
        QObject::connect(button, &QPushButton::clicked, button, [button, open] { open(button); });
        column->addWidget(button);
        auto* image = new QLabel;
        image->setPixmap(picture);
        column->addWidget(image);
        column->addStretch(1);
        row->addLayout(column);
    }

    // All three are set during construction and belong to the page as child widgets. events_ is
    // assigned last of them, before the first drop-down is added.
    TextLinkBox* link_ = nullptr;
    QLabel* format_ = nullptr;
    QLabel* events_ = nullptr;
};

} // namespace

// Building this page also takes its pictures, so that work happens when the lambda is called, not
// at registration.
ORVANE_GALLERY_PAGE(42, "Text boxes", [] { return new TextBoxesPage; });
