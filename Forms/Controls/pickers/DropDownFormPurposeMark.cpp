/*
 * Edits one string that holds either a typed text or the name of a picked image, told apart by the
 * prefix up to the first colon. SetCellData keeps the handler, places the form and loads the
 * string into the matching editor; ResultValue builds the string back from the radio buttons and
 * the editors, and OnClosed hands it to the handler. The escape flag links the key handling to
 * OnClosed, which reports nothing once it is set. The constructor reads the host's value lists and
 * image stores, so these must exist before a form is created.
 */
#include "Forms/Controls/pickers/DropDownFormPurposeMark.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/buttons/RadioButton.h"
#include "Forms/Controls/pickers/PickerFormDetail.h"
#include "Forms/Controls/valuebox/ImageComboBox.h"
#include "Forms/Controls/valuebox/TextBoxWithUnit.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/Services.h"
#include "host/ValueLists.h"
#include "platform/SystemColors.h"

#include <QButtonGroup>
#include <QPointer>
#include <QRadioButton>

namespace Orvane::Forms::Controls {

using Application::DpiHelper;

const QString DropDownFormPurposeMark::CodePrefix = QStringLiteral("Code:");
const QString DropDownFormPurposeMark::PartsPathPrefix = QStringLiteral("CodePartsPath:");

DropDownFormPurposeMark::DropDownFormPurposeMark(QWidget* owner)
    : DropDownForm(owner),
      radioButton1(new RadioButton(QStringLiteral("文字"), this)),
      radioButton2(new RadioButton(QStringLiteral("線種"), this)),
      textBoxWithUnit1(new TextBoxWithUnit(this)),
      imageComboBox1(new ImageComboBox(this))
{
    SetFormBorderStyle(BorderStyle::FixedToolWindow);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Platform::SystemColors::Window());
    setPalette(pal);
    SetClientSize(DpiHelper::ToDevice(QSize(171, 43)));
    // Both start unchecked; once one is checked they exclude each other.
    auto* group = new QButtonGroup(this);
    group->addButton(radioButton1);
    group->addButton(radioButton2);
    textBoxWithUnit1->setFocusPolicy(Qt::StrongFocus);
    imageComboBox1->SetBoxOnly(true);
    imageComboBox1->setFocusPolicy(Qt::StrongFocus);

    // The host's purpose-mark line types, each with its image when the host
    // has one (32 x 16); an item without an image is listed by its name.
    QStringList keys;
    // Grows in step with keys: the image at position n belongs to the key at position n when the
    // ImageList is built below.
    QList<QPixmap> images;
    const Tools::ValueList& marks = Application::ValueLists().Item(QStringLiteral("PurposeMarkImage"));
    for (const Tools::ValueListItem& item : marks.Items()) {
        const QString key = QStringLiteral("Facility.PurposeMark.") + item.Value;
        if (Application::OtherImages().Item(key)) {
            keys.append(key);
            images.append(Application::OtherImages().CreateImageList(32, 16, { key }).Item(0));
        }
        imageComboBox1->AddItem(item.Name, key);
    }
    imageComboBox1->SetImageList(Application::ImageList(QSize(32, 16), keys, images));
    // Rows are only ever raised, to 18 units for a 16-unit image; a height that is already larger
    // is kept.
    imageComboBox1->SetItemHeight(std::max(imageComboBox1->ItemHeight(), DpiHelper::ToDevice(18)));

    // Moving the check from one button to the other fires both signals. ApplyChoice reads the
    // state of both buttons, so the order of the calls does not matter.
    connect(radioButton1, &QRadioButton::toggled, this, [this] { ApplyChoice(); });
    connect(radioButton2, &QRadioButton::toggled, this, [this] { ApplyChoice(); });
    setTabOrder(radioButton1, radioButton2);
    setTabOrder(radioButton2, textBoxWithUnit1);
    setTabOrder(textBoxWithUnit1, imageComboBox1);
    // A null event runs just the layout part, which gives the children their places before the
    // form is first shown.
    resizeEvent(nullptr);
}

DropDownFormPurposeMark::~DropDownFormPurposeMark() = default;

void DropDownFormPurposeMark::ApplyChoice()
{
    // With no choice made, both editors stay as they are, so either can be filled in and
    // ResultValue decides by their content.
    if (!radioButton1->isChecked() && !radioButton2->isChecked())
        return;
    textBoxWithUnit1->setEnabled(radioButton1->isChecked());
    imageComboBox1->setEnabled(radioButton2->isChecked());
}

void DropDownFormPurposeMark::SetCellData(
    const QRect& cellBounds, const QString& value, const ValueChangedEventHandler& handler)
{
    eventHandler = handler;
    // Widening comes before placing, because the bounds are computed from the current size. A 250
    // pixel cell widens a 180 pixel form to 250; a 100 pixel cell leaves it at 180.
    if (cellBounds.width() > width())
        resize(cellBounds.width(), height());
    setGeometry(ControlPaint::GetDropDownBounds(cellBounds, size()));
    // Cuts at the first colon only, so "Code:A:1" gives "A:1".
    const auto afterColon = [&value] { return value.mid(value.indexOf(u':') + 1); };
    // The two prefixes cannot be confused: "CodePartsPath:" has a P where "Code:" has its colon. A
    // value with neither prefix leaves the editors and the choice untouched.
    if (value.startsWith(CodePrefix)) {
        textBoxWithUnit1->SetValue(afterColon());
        radioButton1->setChecked(true);
    } else if (value.startsWith(PartsPathPrefix)) {
        imageComboBox1->SetText(afterColon());
        radioButton2->setChecked(true);
    }
}

// A checked text choice with an empty box still gives "Code:", which is not empty and so is
// reported. A checked image choice without a picked image gives an empty string, which OnClosed
// drops.
QString DropDownFormPurposeMark::ResultValue() const
{
    const QString code = textBoxWithUnit1->Value();
    const int image = imageComboBox1->SelectedIndex();
    const QString imageText = image >= 0 ? imageComboBox1->Text() : QString();
    if (radioButton1->isChecked())
        return CodePrefix + code;
    if (radioButton2->isChecked())
        return image >= 0 ? PartsPathPrefix + imageText : QString();
    if (!code.isEmpty())
        return CodePrefix + code;
    if (image >= 0)
        return PartsPathPrefix + imageText;
    return QString();
}

bool DropDownFormPurposeMark::ProcessDialogKey(QKeyEvent& e)
{
    return PickerFormDetail::HandleCommitKeys(*this, e, escape, [this] { close(); })
        || DropDownForm::ProcessDialogKey(e);
}

void DropDownFormPurposeMark::OnClosed()
{
    // Becomes null if the form is deleted during the base call, so no member may be read before it
    // has been tested.
    QPointer<DropDownFormPurposeMark> self(this);
    DropDownForm::OnClosed();
    if (!self || escape || !eventHandler)
        return;
    const QString value = ResultValue();
    if (value.isEmpty())
        return;
    PickerFormDetail::Report(eventHandler, value);
}

void DropDownFormPurposeMark::resizeEvent(QResizeEvent* event)
{
    if (event)
        DropDownForm::resizeEvent(event);
    const QRect c = ClientRectangle();
    const auto at = [&c](int x, int y) { return c.topLeft() + DpiHelper::ToDevice(QPoint(x, y)); };
    radioButton1->setGeometry(QRect(at(1, 1), DpiHelper::ToDevice(QSize(50, 20))));
    radioButton2->setGeometry(QRect(at(1, 21), DpiHelper::ToDevice(QSize(50, 20))));
    // Anchored left and right: the editors take the width the form gains.
    const int rightMargin = DpiHelper::ToDevice(171 - 60 - 108);
    // The margin is 171 - 60 - 108 = 3 units. At 100% scale a 171 wide client area gives editors
    // of 108, and one of 201 gives 138. The lower bound of 0 avoids a negative width on a very
    // narrow form.
    const int editorWidth = std::max(0, c.x() + c.width() - rightMargin - at(60, 0).x());
    textBoxWithUnit1->setGeometry(QRect(at(60, 2), QSize(editorWidth, DpiHelper::ToDevice(19))));
    imageComboBox1->setGeometry(QRect(at(60, 22), QSize(editorWidth, DpiHelper::ToDevice(20))));
}

} // namespace Orvane::Forms::Controls
