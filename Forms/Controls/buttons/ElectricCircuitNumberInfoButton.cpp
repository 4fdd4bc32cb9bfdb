/*
 * Builds a compact editor from labels, value boxes and a button, places them by hand, and converts
 * between the boxes and one circuit number value. A change in any of the six boxes goes through
 * OnChanged, which notes the source and then emits the signal. SetCircuitTypeSetting fills the
 * type box, so it has to run before SetCircuitNumberInfo can select a type there. Signal handlers
 * may delete the control, so SetCircuitNumberInfo and AddCircuitNumberNameHistory check a QPointer
 * before they go on. Layout depends on the current size, the logical headline width and the last
 * scale factor.
 */
#include "Forms/Controls/buttons/ElectricCircuitNumberInfoButton.h"
#include "Forms/Controls/buttons/ButtonAccessibleDetail.h"

#include "Forms/ControlPaintDetail.h"
#include "Forms/Controls/buttons/FlatButton.h"
#include "Forms/Controls/valuebox/ValueBox.h"
#include "Forms/LanguageText.h"
#include "host/DpiHelper.h"
#include "host/Images.h"
#include "host/MathFunctions.h"
#include "host/Services.h"
#include "host/ValueLists.h"
#include "platform/Geometry.h"
#include "platform/TextRenderer.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace Orvane::Forms::Controls {

using Orvane::Platform::Bottom;
using Orvane::Platform::Right;
using Orvane::Platform::TextFormatFlags;

namespace {

using ControlPaintDetail::RoundToInt;

// A label that ends a text too long for it with an ellipsis, and then shows
// the whole text as its tooltip.
class EllipsisLabel final : public QLabel {
public:
    EllipsisLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        const QRect r = contentsRect();
        const TextFormatFlags flags = TextFormatFlags::Left | TextFormatFlags::VerticalCenter
            | TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis;
        // Only the active and disabled colours are used, so the text looks the same when its
        // window loses the focus.
        const QColor color = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
        Platform::TextRenderer::DrawText(
            g, Platform::TextRenderer::CutToBounds(text(), font(), r), font(), r, color, flags);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        const int needed = Platform::TextRenderer::MeasureText(text(), font()).width();
        // The empty string takes an earlier tooltip away once the label is wide enough again.
        setToolTip(needed > contentsRect().width() ? text() : QString());
    }
};

// The parent owns the label. The bounds are a starting point: LayoutChildren sets the position
// anew but keeps the height, and for the "(2)" and "(3)" labels the width as well.
QLabel* makeLabel(const QString& name, const QString& text, const QRect& bounds, QWidget* parent)
{
    auto* label = new EllipsisLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(bounds);
    return label;
}

ValueBox* makeBox(const QString& name, ValueBoxStyle style, const QRect& bounds, QWidget* parent)
{
    auto* box = new ValueBox(parent);
    box->setObjectName(name);
    box->SetStyle(style);
    box->setGeometry(bounds);
    return box;
}

} // namespace

ElectricCircuitNumberInfoButton::ElectricCircuitNumberInfoButton(QWidget* parent) : QFrame(parent)
{
    ButtonAccessibleDetail::InstallAccessibleFactory();
    using Text = LanguageText::ElectricCircuitNumberInfoButton;
    boardNameLabel = makeLabel(QStringLiteral("NameLabel"), Text::Text01, QRect(4, 0, 46, 22), this);
    parentBoardNameBox
        = makeBox(QStringLiteral("ParentBoardNameValueBox"), ValueBoxStyle::ComboBox, QRect(50, 0, 188, 22), this);
    circuitNumberLabel = makeLabel(QStringLiteral("CircuitNumberLabel"), Text::Text02, QRect(4, 22, 46, 22), this);
    circuitTypeBox
        = makeBox(QStringLiteral("CircuitTypeValueBox"), ValueBoxStyle::ListComboBox, QRect(50, 22, 90, 22), this);
    circuitNumberNameBox
        = makeBox(QStringLiteral("CircuitNumberNameValueBox"), ValueBoxStyle::ComboBox, QRect(112, 22, 96, 22), this);
    subScriptLabels[0]
        = makeLabel(QStringLiteral("CircuitNumberSubScriptLabel"), Text::Text03, QRect(4, 44, 46, 22), this);
    subScriptBoxes[0] = makeBox(
        QStringLiteral("CircuitNumberSubScriptValueBox"), ValueBoxStyle::ComboBox, QRect(50, 44, 30, 22), this);
    subScriptLabels[1]
        = makeLabel(QStringLiteral("CircuitNumberSubScript2Label"), QStringLiteral("(2)"), QRect(80, 44, 24, 22), this);
    subScriptBoxes[1] = makeBox(
        QStringLiteral("CircuitNumberSubScript2ValueBox"), ValueBoxStyle::ComboBox, QRect(104, 44, 30, 22), this);
    subScriptLabels[2] = makeLabel(
        QStringLiteral("CircuitNumberSubScript3Label"), QStringLiteral("(3)"), QRect(134, 44, 24, 22), this);
    subScriptBoxes[2] = makeBox(
        QStringLiteral("CircuitNumberSubScript3ValueBox"), ValueBoxStyle::ComboBox, QRect(158, 44, 30, 22), this);
    detailButton = new FlatButton(this);
    detailButton->setObjectName(QStringLiteral("DetailButton"));
    // The width of 22 lasts until ScaleControl changes it; LayoutChildren works out the position
    // and the height.
    detailButton->setGeometry(238, 0, 22, 44);
    detailButton->SetDropDownButton(true);
    detailButton->SetFlatStyle(false);
    detailButton->SetShowText(false);

    setContentsMargins(0, 0, 0, 0);
    resize(260, 66);

    using C = ChangedControlType;
    connect(parentBoardNameBox, &ValueBox::TextChanged, this,
        [this] { OnChanged(C::ParentBoardName, parentBoardNameBox); });
    // The type box reports a change of its selection, while the five other boxes report a change
    // of their text.
    connect(
        circuitTypeBox, &ValueBox::SelectedIndexChanged, this, [this] { OnChanged(C::CircuitType, circuitTypeBox); });
    connect(circuitNumberNameBox, &ValueBox::TextChanged, this,
        [this] { OnChanged(C::CircuitNumberName, circuitNumberNameBox); });
    // Same order as subScriptBoxes, since the loop pairs the two by index.
    const C subScripts[3] = { C::CircuitNumberSubScript, C::CircuitNumberSubScript2, C::CircuitNumberSubScript3 };
    for (int i = 0; i < 3; ++i) {
        ValueBox* box = subScriptBoxes[i];
        const C source = subScripts[i];
        // box and source are captured by value because both end with the loop pass, long before
        // the lambda runs.
        connect(box, &ValueBox::TextChanged, this, [this, box, source] { OnChanged(source, box); });
    }
    connect(detailButton, &FlatButton::ButtonClick, this, [this] { emit LoadDropDownButtonClicked(detailButton); });
    // Qt holds back the resize event of a widget that is not yet shown, so the children are placed
    // here explicitly.
    LayoutChildren();
}

ElectricCircuitNumberInfoButton::~ElectricCircuitNumberInfoButton() = default;

QSize ElectricCircuitNumberInfoButton::sizeHint() const
{
    return Application::DpiHelper::ToDevice(QSize(260, 66));
}

// --- Headline and scaling ---

int ElectricCircuitNumberInfoButton::HeadlineWidth() const
{
    // The default 60 at a factor of 1.5 gives 90; the field itself stays in logical pixels.
    return RoundToInt(headlineWidth * scaleFactor.width());
}

void ElectricCircuitNumberInfoButton::SetHeadlineWidth(int value)
{
    headlineWidth = value;
    LayoutChildren();
}

void ElectricCircuitNumberInfoButton::ScaleControl(const QSizeF& factor)
{
    // The children are scaled before the control because its resize event lays them out again
    // using their heights.
    for (QObject* child : children()) {
        // A ValueBox is a QWidget too, so it has to be tested first or it would only get new
        // bounds.
        if (auto* box = qobject_cast<ValueBox*>(child))
            box->ScaleControl(factor); // its title and list sizes too
        else if (auto* w = qobject_cast<QWidget*>(child))
            w->setGeometry(Platform::ScaleBounds(w->geometry(), factor.width(), factor.height()));
    }
    // Lays the children out by the old factor; the pass below uses the new one.
    setGeometry(Platform::ScaleBounds(geometry(), factor.width(), factor.height()));
    scaleFactor = factor;
    LayoutChildren();
}

float ElectricCircuitNumberInfoButton::LineHeight() const
{
    // The height of 66 gives rows of 22; a height not divisible by three keeps its fraction, which
    // is rounded only when a child is placed.
    return height() / 3.0f;
}

void ElectricCircuitNumberInfoButton::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutChildren();
}

void ElectricCircuitNumberInfoButton::LayoutChildren()
{
    const double L = LineHeight();
    const double s = scaleFactor.width();
    const int hw = headlineWidth;
    const int gap = RoundToInt(2 * s);
    // Centres a child of height h in its row. With rows of 22, a child 20 high in row 2 gets (22 -
    // 20) * 0.5 + 44 = 45.
    auto rowTop = [L](int h, int row) { return RoundToInt((L - h) * 0.5 + row * L); };
    // Changes position and width only; the height is whatever the constructor or the last scaling
    // gave the child.
    auto place = [](QWidget* w, int x, int y, int width) { w->setGeometry(x, y, width, w->height()); };

    // The detail button spans from the first row to the circuit number
    // label's bottom where that label stands before this pass moves it.
    const int buttonTop = RoundToInt((L - boardNameLabel->height()) * 0.5);
    // Reads the label's geometry, so this has to stay ahead of the place() call for
    // circuitNumberLabel.
    const int buttonHeight = Bottom(circuitNumberLabel->geometry()) - buttonTop;
    detailButton->setGeometry(width() - detailButton->width(), buttonTop, detailButton->width(), buttonHeight);

    const int labelX = RoundToInt(4 * s);
    const int labelWidth = RoundToInt((hw - 4) * s);
    const int boxX = RoundToInt(hw * s);
    place(boardNameLabel, labelX, rowTop(boardNameLabel->height(), 0), labelWidth);
    // Fills the space between the headline and the button. At the starting size this is 260 - 22 -
    // 60 = 178, the width from which the rows below take their shares.
    place(parentBoardNameBox, boxX, rowTop(parentBoardNameBox->height(), 0), width() - detailButton->width() - boxX);
    const int boardWidth = parentBoardNameBox->width();
    const int boardRight = Right(parentBoardNameBox->geometry());

    place(circuitNumberLabel, labelX, rowTop(circuitNumberLabel->height(), 1), labelWidth);
    // 63 per cent of the board box, cut to whole pixels: 178 gives 112.
    place(circuitTypeBox, boxX, rowTop(circuitTypeBox->height(), 1), static_cast<int>(std::trunc(boardWidth * 0.63)));
    const int numberX = Right(circuitTypeBox->geometry()) + gap;
    // Takes what is left up to the board box's right edge, so the pixels lost by truncation do not
    // show as a ragged edge.
    place(circuitNumberNameBox, numberX, circuitTypeBox->y(), boardRight - numberX);

    place(subScriptLabels[0], labelX, rowTop(subScriptLabels[0]->height(), 2), labelWidth);
    // A quarter of 178 is 44.5, cut to 44, for the first two boxes of this row.
    const int quarter = static_cast<int>(std::trunc(boardWidth * 0.25));
    place(subScriptBoxes[0], boxX, rowTop(subScriptBoxes[0]->height(), 2), quarter);
    // The labels and boxes further along take their top from the first box, so the row stays level
    // even where their heights differ.
    const int top = subScriptBoxes[0]->y();
    place(subScriptLabels[1], Right(subScriptBoxes[0]->geometry()) + gap, top, subScriptLabels[1]->width());
    place(subScriptBoxes[1], Right(subScriptLabels[1]->geometry()) + gap, top, quarter);
    place(subScriptLabels[2], Right(subScriptBoxes[1]->geometry()) + gap, top, subScriptLabels[2]->width());
    const int thirdX = Right(subScriptLabels[2]->geometry()) + gap;
    // The last box has no fixed share: it takes the remainder and so ends level with the two rows
    // above.
    place(subScriptBoxes[2], thirdX, top, boardRight - thirdX);
}

// --- The value ---

Tools::ElectricCircuitNumberInfoEx ElectricCircuitNumberInfoButton::CircuitNumberInfo() const
{
    Tools::ElectricCircuitNumberInfoEx info;
    info.ParentBoardName = parentBoardNameBox->Value();
    info.CircuitNumberName = circuitNumberNameBox->Value();
    info.CircuitNumberSubScript = subScriptBoxes[0]->Value();
    info.CircuitNumberSubScript2 = subScriptBoxes[1]->Value();
    info.CircuitNumberSubScript3 = subScriptBoxes[2]->Value();
    const QVariant selected = circuitTypeBox->SelectedItem();
    // Without a selected type item the variant holds another type or nothing, and CircuitType
    // keeps its default. The item's Value is the enum name, not the text on display.
    if (selected.metaType() == QMetaType::fromType<Tools::ValueListItem>())
        info.CircuitType
            = Math::StringConvert::ToEnum<Tools::ElectricCircuitType>(selected.value<Tools::ValueListItem>().Value);
    return info;
}

void ElectricCircuitNumberInfoButton::SetCircuitNumberInfo(
    const std::optional<Tools::ElectricCircuitNumberInfoEx>& value)
{
    // Each box raises its change as it is written; a handler may delete us.
    QPointer<ElectricCircuitNumberInfoButton> self(this);
    // No value becomes a default one, so the loop below writes its texts in the same way.
    const Tools::ElectricCircuitNumberInfoEx info = value.value_or(Tools::ElectricCircuitNumberInfoEx());
    ValueBox* boxes[]
        = { parentBoardNameBox, circuitNumberNameBox, subScriptBoxes[0], subScriptBoxes[1], subScriptBoxes[2] };
    const QString texts[] = { info.ParentBoardName, info.CircuitNumberName, info.CircuitNumberSubScript,
        info.CircuitNumberSubScript2, info.CircuitNumberSubScript3 };
    for (int i = 0; i < 5; ++i) {
        boxes[i]->SetValue(texts[i]);
        // After a deletion the pointers in boxes dangle as well, so the test has to follow each
        // single write.
        if (!self)
            return;
    }
    if (!value) {
        // Selecting may run a handler too, but no member is touched afterwards, so no further test
        // is needed.
        circuitTypeBox->SetSelectedIndex(0);
        return;
    }
    // Types are matched by enum name because the displayed text can come from the setting and
    // differ from it.
    const QString name = Tools::ToString(info.CircuitType);
    // Stays -1 when no item matches, which clears the selection instead of keeping the previous
    // type.
    int index = -1;
    for (int i = 0; i < circuitTypeBox->Items().Count(); ++i) {
        const QVariant item = circuitTypeBox->Items().Item(i);
        if (item.metaType() == QMetaType::fromType<Tools::ValueListItem>()
            && item.value<Tools::ValueListItem>().Value == name) {
            index = i;
            break;
        }
    }
    circuitTypeBox->SetSelectedIndex(index);
}

void ElectricCircuitNumberInfoButton::SetCircuitTypeSetting(
    std::shared_ptr<const Tools::ElectricCircuitTypeSetting> value)
{
    // Stored first, as the loop below asks this setting for the names.
    circuitTypeSetting = std::move(value);
    // Items and pictures go before the list is looked up, so a missing list leaves an empty box
    // and not the old types.
    circuitTypeBox->Items().Clear();
    circuitTypeBox->SetImages(std::nullopt);
    const QString listName = QStringLiteral("ExtendedDecoration");
    if (!Application::ValueLists().Contains(listName))
        return;
    const Tools::ValueList& list = Application::ValueLists().Item(listName);
    QStringList keys;
    for (const auto& [n, type] : Tools::EnumNames(Tools::ElectricCircuitType {})) {
        // The text is chosen in steps: the setting's own name, then the value list's name, and
        // last the enum name. The zero type gets a single space instead of the list's name; that
        // is not empty, so the last step leaves it alone.
        QString name = circuitTypeSetting ? circuitTypeSetting->Name(type) : QString();
        if (name.isEmpty())
            name = type == Tools::ElectricCircuitType {} ? QStringLiteral(" ") : list.NameOfValue(n);
        if (name.isEmpty())
            name = n;
        circuitTypeBox->Items().Add(QVariant::fromValue(Tools::ValueListItem { name, n }));
        // One key for each item in the same order, so that pictures and items correspond by index.
        keys.append(QStringLiteral("Text.ExtendedDecoration.") + n);
    }
    circuitTypeBox->SetImages(Application::Images::GetOthers(keys));
    if (circuitTypeBox->Items().Count() > 0)
        circuitTypeBox->SetSelectedIndex(0);
}

// --- Item lists ---

QStringList ElectricCircuitNumberInfoButton::TextItems(const ValueBox* box)
{
    QStringList texts;
    for (const QVariant& item : box->Items().ToList()) {
        // Items that are not strings, such as the value list items of the type box, are passed
        // over.
        if (item.metaType() == QMetaType::fromType<QString>() && !item.toString().isEmpty())
            texts.append(item.toString());
    }
    return texts;
}

void ElectricCircuitNumberInfoButton::SetTextItems(ValueBox* box, const QStringList& items)
{
    // Replaces the whole list. Empty strings are added as they come, but TextItems leaves them out
    // when reading back.
    box->Items().Clear();
    for (const QString& text : items)
        box->Items().Add(text);
}

QStringList ElectricCircuitNumberInfoButton::ParentBoardNameList() const
{
    return TextItems(parentBoardNameBox);
}
void ElectricCircuitNumberInfoButton::SetParentBoardNameList(const QStringList& value)
{
    SetTextItems(parentBoardNameBox, value);
}
QStringList ElectricCircuitNumberInfoButton::CircuitNumberNameList() const
{
    return TextItems(circuitNumberNameBox);
}
void ElectricCircuitNumberInfoButton::SetCircuitNumberNameList(const QStringList& value)
{
    SetTextItems(circuitNumberNameBox, value);
}
// The name without a number belongs to index 0, SubScript2 to index 1 and SubScript3 to index 2.
QStringList ElectricCircuitNumberInfoButton::CircuitNumberSubScriptList() const
{
    return TextItems(subScriptBoxes[0]);
}
void ElectricCircuitNumberInfoButton::SetCircuitNumberSubScriptList(const QStringList& value)
{
    SetTextItems(subScriptBoxes[0], value);
}
QStringList ElectricCircuitNumberInfoButton::CircuitNumberSubScript2List() const
{
    return TextItems(subScriptBoxes[1]);
}
void ElectricCircuitNumberInfoButton::SetCircuitNumberSubScript2List(const QStringList& value)
{
    SetTextItems(subScriptBoxes[1], value);
}
QStringList ElectricCircuitNumberInfoButton::CircuitNumberSubScript3List() const
{
    return TextItems(subScriptBoxes[2]);
}
void ElectricCircuitNumberInfoButton::SetCircuitNumberSubScript3List(const QStringList& value)
{
    SetTextItems(subScriptBoxes[2], value);
}

void ElectricCircuitNumberInfoButton::AddCircuitNumberNameHistory(const QString& name)
{
    if (name.isEmpty())
        return;
    ValueBoxItems& items = circuitNumberNameBox->Items();
    // Removing first makes a known name move instead of appearing twice: adding B to A, B, C gives
    // B, A, C.
    items.Remove(name);
    items.Insert(0, name);
    // The selection below can raise a change whose handler deletes this control; items refers into
    // one of its boxes and would then dangle.
    QPointer<ElectricCircuitNumberInfoButton> self(this);
    circuitNumberNameBox->SetSelectedIndex(0);
    if (!self)
        return;
    // The newest name is in front, so trimming from the end drops the oldest and leaves the
    // selected index 0 alone. A loop is needed because SetCircuitNumberNameList sets no limit: 25
    // names plus a new one lose six here.
    while (items.Count() > MaxCircuitNumberNameHistory)
        items.RemoveAt(items.Count() - 1);
}

void ElectricCircuitNumberInfoButton::OnChanged(ChangedControlType source, QWidget* sender)
{
    // Set before the signal so that handlers can read it; it is not reset afterwards and keeps
    // naming the last source. Nothing follows the emit, because a handler may have deleted the
    // control.
    ChangedControl = source;
    emit CircuitNumberInfoChanged(sender);
}

} // namespace Orvane::Forms::Controls
