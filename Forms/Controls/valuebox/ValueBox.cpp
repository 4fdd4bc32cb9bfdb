/*
 * Runs a value box that paints its own title, frame, button and text, and shows a child line edit
 * only while the user edits. The editor's text is the store of the value even while hidden;
 * selectedIndex is kept beside it, and storeValue brings the two together. Focus entering the box
 * starts edit mode in every style but the list box, and the editor losing the focus ends it. Keys,
 * wheel, step buttons and the drop-down change the value through the setters, whose signals may
 * lead a handler to delete the box, hence the QPointer checks after them.
 */
#include "Forms/Controls/valuebox/ValueBox.h"

#include "Forms/ControlPaint.h"
#include "Forms/Controls/dropdown/TextItemWidthBatch.h"
#include "Forms/Controls/dropdown/ValueBoxListDropDown.h"
#include "Forms/Controls/valuebox/CalculateDialog.h"
#include "Forms/Controls/valuebox/PickerAccessibleDetail.h"
#include "Forms/Controls/valuebox/ValueBoxPaintDetail.h"
#include "Forms/LanguageText.h"
#include "host/DpiHelper.h"
#include "host/MathFunctions.h"
#include "host/Services.h"
#include "host/ValueLists.h"
#include "platform/Format.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;
using Orvane::Math::StringConvert;
using Orvane::Platform::DrawItemState;
using Orvane::Platform::DrawItemStates;
using Orvane::Platform::SystemColors;

namespace {

// Auto-repeat of a held step button: the first repeat comes at this tick,
// then every fifth tick, and every tick from kRepeatFast on.
constexpr int kRepeatStart = 50;
constexpr int kRepeatFast = 200;
// With this interval the first repeat of a held button comes after about 500 ms (tick 50), the
// next ones 50 ms apart (55, 60, 65), and from tick 200, about 2 s, one every 10 ms.
constexpr int kRepeatInterval = 10; // ms

QString emptyText()
{
    return QStringLiteral("");
}

QString replaceLineBreaks(QString text)
{
    // The pair goes first, so that a Windows line break becomes one space; replacing the single
    // characters first would leave two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

// Whether the host converter takes the text as a number (it answers its
// fallback otherwise, so two different fallbacks tell the cases apart).
bool convertsToInt32(const QString& text)
{
    return StringConvert::ToInt32(text, 0) == StringConvert::ToInt32(text, 1);
}

// A text read as NaN also counts as no number here, because NaN never equals itself.
bool convertsToDouble(const QString& text)
{
    return StringConvert::ToDouble(text, 0.0) == StringConvert::ToDouble(text, 1.0);
}

// Steps are computed in 64 bits and cut back here: 2147483647 plus a pitch of 1 stays 2147483647
// instead of overflowing.
std::int32_t saturateToInt32(qint64 v)
{
    return static_cast<std::int32_t>(
        std::clamp<qint64>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

Qt::Alignment toQtAlignment(Orvane::Platform::HorizontalAlignment align)
{
    switch (align) {
    case Orvane::Platform::HorizontalAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Orvane::Platform::HorizontalAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// Keeps what the user types or pastes on one line. Values set by code pass
// unchanged (the box says when).
class ValueBoxLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Corrects the input in place and never rejects it, so a paste of several lines is taken as
    // one line rather than refused.
    State validate(QString& input, int&) const override
    {
        if (!PassThrough && (input.contains(u'\n') || input.contains(u'\r')))
            input = replaceLineBreaks(input);
        return Acceptable;
    }

    // Set by setEditorText just for the length of its setText call. Left on, it would let pasted
    // line breaks into the editor.
    bool PassThrough = false;
};

// The embedded editor: reports losing the focus, clicks and command keys to
// its box.
//
// A handler may delete the box while the editor is still inside one of its
// own calls (typing, a focus change, a click). The editor counts those calls,
// so that the box then hands it over to be deleted once the call is done.
class ValueBoxTextBox final : public QLineEdit {
public:
    explicit ValueBoxTextBox(ValueBox* owner) : QLineEdit(owner), owner_(owner) { }

    // Called from the box's destructor. From then on the event handlers see a null owner_ and do
    // only what QLineEdit does.
    void Detach() { owner_ = nullptr; }
    bool IsBusy() const { return busy_ > 0; }

    // Marks a call into the box made from inside the editor.
    class Call {
    public:
        explicit Call(ValueBoxTextBox& editor) : editor_(editor) { ++editor_.busy_; }
        ~Call() { --editor_.busy_; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        ValueBoxTextBox& editor_;
    };

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // A context menu or other pop-up does not end editing.
        if (!owner_ || event->reason() == Qt::PopupFocusReason || owner_->holdEditEnd)
            return;
        const Call call(*this);
        owner_->endEditMode();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (owner_) {
            // The box gets the key before the line edit does. Once ProcessCmdKey has handled it
            // the box may be gone, so nothing of owner_ is touched after that. Typing runs outside
            // this guard; onEditorTextChanged sets its own.
            const Call call(*this);
            if (owner_->ProcessCmdKey(event->key(), event->modifiers() & ~Qt::KeypadModifier)) {
                event->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        // A press that is dragged out of the editor before the release is no click.
        if (owner_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            const Call call(*this);
            owner_->onEditorClick();
        }
    }

private:
    ValueBox* owner_;
    // A count and not a flag, because calls nest: a stepping key is handled inside keyPressEvent
    // and changes the text, which enters onEditorTextChanged with a second Call.
    int busy_ = 0;
};

// --- Layout ---

namespace {

// The layout rule, with the title's measured width asked for only when the
// rule needs it.
template <class MeasureTitle>
ValueBox::Layout layoutOf(
    const QRect& client, bool boxOnly, const QString& title, int titleWidth, MeasureTitle measureTitle)
{
    // Without a title column the frame takes the whole client area, with none of the one-unit
    // margins the titled layout keeps above, below and at the right.
    if (boxOnly)
        return { QRect(client.x(), client.y(), 0, client.height()), client };

    const int d = DpiHelper::ToDevice(1);
    int titleX = 0;
    int titleW = 0;
    // A negative width fits the column to the title's text, a positive one fixes it, and zero, or
    // a negative width with an empty title, leaves no column. Only the first case calls
    // measureTitle.
    if (titleWidth < 0 && !title.isEmpty()) {
        titleX = client.x() + DpiHelper::ToDevice(4);
        titleW = measureTitle() + DpiHelper::ToDevice(1);
    } else if (titleWidth > 0) {
        titleX = client.x() + DpiHelper::ToDevice(4);
        // The gap at the left is part of the fixed width: with a width of 50 at 1:1 scale the
        // title starts at 4 and is 46 wide, so the frame starts at 50. The width itself is not
        // scaled here; ScaleControl does that.
        titleW = titleWidth - DpiHelper::ToDevice(4);
    } else {
        titleX = client.x() + d;
        titleW = 0;
    }
    ValueBox::Layout layout;
    layout.Title = QRect(titleX, client.y(), titleW, client.height());
    const int titleRight = titleX + titleW;
    layout.Frame
        = QRect(titleRight, client.y() + d, (Platform::Right(client) - d) - titleRight, client.height() - 2 * d);
    return layout;
}

} // namespace

// Applies the same rule as currentLayout to any inputs, but keeps no measurement, so a title that
// has to be fitted is measured anew on each call.
ValueBox::Layout ValueBox::CalcLayout(
    const QRect& client, bool boxOnly, const QString& title, int titleWidth, const QFont& font)
{
    return layoutOf(
        client, boxOnly, title, titleWidth, [&] { return ControlPaint::MeasureTextItem(title, font).width(); });
}

// The layout of this box; the title is measured once per title and font.
ValueBox::Layout ValueBox::currentLayout() const
{
    return layoutOf(rect(), boxOnly, title, titleWidth, [this] {
        const QFont f = font();
        // Every paint and mouse move asks for the layout, hence the stored width. As title and
        // font are the key, neither SetTitle nor a font change has to reset it.
        if (!titleMeasure || titleMeasure->title != title || titleMeasure->font != f)
            titleMeasure = TitleMeasure { title, f, ControlPaint::MeasureTextItem(title, f).width() };
        return titleMeasure->width;
    });
}

QRect ValueBox::CalcEditorBounds(const QRect& frame, ValueBoxStyle style, int editorHeight)
{
    QRect r = style == ValueBoxStyle::TextBox ? ControlPaint::GetTextBoxItemBounds(frame)
                                              : ControlPaint::GetComboBoxItemBounds(frame);
    // Moves the left edge in and keeps the right one, then centres the editor vertically: in an
    // item area 20 high, an editor of 16 sits 2 below the top.
    const int inset = DpiHelper::ToDevice(2);
    r = QRect(r.x() + inset, r.y() + (r.height() - editorHeight) / 2, r.width() - inset, editorHeight);
    return r;
}

// --- Construction ---

ValueBox::ValueBox(QWidget* parent) : QWidget(parent), paintLayers(std::make_unique<ValueBoxPaintDetail::Layers>())
{
    textBox = new ValueBoxTextBox(this);
    textBox->setFrame(false);
    textBox->setMaxLength(ValueMaxLength::Text);
    // Owned by the editor, so the two share one lifetime. setEditorText relies on this when a
    // handler deletes the box during setText.
    editorValidator = new ValueBoxLineValidator(textBox);
    textBox->setValidator(editorValidator);
    // Tab reaches the box, which takes the strong focus policy below; the editor gets the focus
    // from a click or from beginEditMode.
    textBox->setFocusPolicy(Qt::ClickFocus);
    // Qt then defers the context menu to the parent, so a right click in the editor arrives at the
    // box's contextMenuEvent.
    textBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Drops are the box's to take (AllowDrop); the editor takes none itself.
    textBox->setAcceptDrops(false);
    // Disabled and hidden is the resting state; IsEditing reads exactly these two flags.
    textBox->setEnabled(false);
    textBox->hide();
    // Typed text and text set by code both come through this connection, which is why storeValue
    // raises no ValueChanged of its own.
    connect(textBox, &QLineEdit::textChanged, this, [this] { onEditorTextChanged(); });

    items = new ValueBoxItems(this);
    connect(items, &ValueBoxItems::Cleared, this, [this] { onItemsCleared(); });

    upDownTimer = new QTimer(this);
    upDownTimer->setInterval(kRepeatInterval);
    connect(upDownTimer, &QTimer::timeout, this, [this] { UpDownTimerTick(); });

    contextMenu = new QMenu(this);
    const struct {
        const QString& text;
        const char* name;
    } entries[] = {
        { LanguageText::ValueBox::Text01, "cut" },
        { LanguageText::ValueBox::Text02, "copy" },
        { LanguageText::ValueBox::Text03, "paste" },
        { LanguageText::ValueBox::Text04, "delete" },
    };
    // The object name identifies an entry, not its language-dependent text. ContextMenuOpening and
    // onMenuItemClicked compare against the same names, so a renamed entry has to change there
    // too.
    for (const auto& entry : entries) {
        QAction* action = contextMenu->addAction(entry.text);
        action->setObjectName(QString::fromLatin1(entry.name));
        const QString name = action->objectName();
        connect(action, &QAction::triggered, this, [this, name] { onMenuItemClicked(name); });
    }

    setFocusPolicy(Qt::StrongFocus);
    // Hot states need move events while no button is held, which Qt sends only with tracking on.
    setMouseTracking(true);
    // Qt no longer erases the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
    PickerDetail::InstallAccessibleFactory();
}

ValueBox::~ValueBox()
{
    // The editor may still report a focus change while the children go.
    textBox->Detach();
    upDownTimer->stop();
    // Deleted by a handler called from inside the editor (typing, a focus
    // change, a click): the call returns into the editor, so it goes later,
    // once the call is done.
    if (textBox->IsBusy()) {
        // Taken out of the children first, or the QWidget destructor would delete the editor while
        // its own code is still on the stack.
        textBox->setParent(nullptr);
        textBox->deleteLater();
    }
}

QSize ValueBox::sizeHint() const
{
    return DpiHelper::ToDevice(QSize(120, 22));
}

QLineEdit* ValueBox::Editor() const
{
    return textBox;
}

// --- Style properties ---

void ValueBox::SetStyle(ValueBoxStyle value)
{
    if (style == value)
        return;
    style = value;
    applyEditorEchoMode();
    if (IsEditing()) {
        if (style == ValueBoxStyle::ListComboBox) {
            // A list box is never edited: the box takes the focus back, and
            // edit mode ends once that focus change is over (a handler of
            // the events at its end may delete the box).
            const QPointer<ValueBox> self(this);
            // With the proxy still set, setFocus would hand the focus straight back to the editor.
            // The style is already ListComboBox here, so the focus-in that follows does not start
            // edit mode again.
            setFocusProxy(nullptr);
            holdEditEnd = true;
            setFocus(Qt::OtherFocusReason);
            holdEditEnd = false;
            endEditMode();
            if (!self)
                return;
        } else {
            // Text boxes and boxes with a button leave the editor different areas, so an open
            // editor has to move.
            placeEditor();
        }
    }
    update();
}

bool ValueBox::ReadOnly() const
{
    return textBox->isReadOnly();
}

void ValueBox::SetReadOnly(bool value)
{
    // The editor holds the only read-only flag. Keys, mouse, wheel, context menu and painting all
    // ask for it through ReadOnly().
    textBox->setReadOnly(value);
    // The editor matches the read-only face painted around it.
    QPalette colors = textBox->palette();
    colors.setColor(QPalette::Base, value ? SystemColors::Control() : SystemColors::Window());
    colors.setColor(QPalette::Text, value ? SystemColors::ControlText() : SystemColors::WindowText());
    textBox->setPalette(colors);
    update();
}

void ValueBox::SetPasswordChar(QChar value)
{
    // A null character turns masking off. The style sheet wants the character's code as a number,
    // so '*' is written as 42.
    passwordChar = value;
    if (passwordChar.isNull())
        textBox->setStyleSheet(QString());
    else
        textBox->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                   .arg(static_cast<int>(passwordChar.unicode())));
    applyEditorEchoMode();
    update();
}

// A list box's editor is never shown: it holds the value without laying out
// a display text on every change.
void ValueBox::applyEditorEchoMode()
{
    QLineEdit::EchoMode mode = passwordChar.isNull() ? QLineEdit::Normal : QLineEdit::Password;
    if (style == ValueBoxStyle::ListComboBox)
        mode = QLineEdit::NoEcho;
    textBox->setEchoMode(mode);
}

void ValueBox::SetTextAlign(HorizontalAlignment value)
{
    textAlign = value;
    textBox->setAlignment(toQtAlignment(value));
    update();
}

void ValueBox::SetBoxOnly(bool value)
{
    boxOnly = value;
    // The frame moves with this setting, so an open editor has to follow at once. A hidden one
    // needs nothing, as beginEditMode places it.
    if (IsEditing())
        placeEditor();
    update();
}

void ValueBox::SetTitle(const QString& value)
{
    title = value;
    if (IsEditing())
        placeEditor();
    update();
}

void ValueBox::SetTitleWidth(int value)
{
    titleWidth = value;
    if (IsEditing())
        placeEditor();
    update();
}

// --- Value ---

QString ValueBox::Value() const
{
    const QString text = textBox->text();
    return text.isNull() ? emptyText() : text;
}

void ValueBox::SetValue(const QString& value)
{
    // Null is replaced before the lookup, because IndexOfValue answers -1 for a null text without
    // looking at the items.
    const QString v = value.isNull() ? emptyText() : value;
    storeValue(v, IndexOfValue(v));
}

// Sets value and selection together, value first. With items A and B and A selected, storing B
// raises ValueChanged while the old index still stands, then sets index 1 and raises
// SelectedIndexChanged. Each signal comes only if its part changed, so moving between two items of
// equal value raises just the second.
void ValueBox::storeValue(const QString& value, int index)
{
    if (textBox->text() != value) {
        // False means that a handler deleted the box, so no member may be touched any more.
        if (!setEditorText(value)) // raises ValueChanged through the editor
            return;
        update();
        // A ValueChanged handler that stored another value has also set the
        // selection for it.
        if (textBox->text() != value)
            return;
    }
    if (selectedIndex != index) {
        selectedIndex = index;
        update();
        OnSelectedIndexChanged();
    }
}

QString ValueBox::Text() const
{
    // A text box at rest answers what it shows, such as the name of the selected item. While
    // editing, and for the numeric types, the answer is the stored value.
    if (valueType == Controls::ValueType::Text && !IsEditing())
        return GetDisplayText(selectedIndex);
    return Value();
}

void ValueBox::SetText(const QString& value)
{
    if (valueType == Controls::ValueType::Text) {
        // Display texts are tried first, so the name of an item selects it, and the first match
        // wins. A text no item shows is stored as the value itself.
        const int index = IndexOfDisplayText(value);
        if (index >= 0) {
            SetSelectedIndex(index);
            return;
        }
    }
    SetValue(value);
}

// Only up-down boxes have limits, and equal limits mean none. The upper one counts only while the
// minimum is below the maximum; the lower one counts whenever the two differ. OnUp and OnDown make
// the same two tests, so a change here has to be made there as well. Answers whether the value was
// moved.
bool ValueBox::clampLimits(double& value) const
{
    if (style != ValueBoxStyle::UpDownBox)
        return false;
    if (upDownMinimum < upDownMaximum && value > upDownMaximum) {
        value = upDownMaximum;
        return true;
    }
    if (upDownMinimum != upDownMaximum && value < upDownMinimum) {
        value = upDownMinimum;
        return true;
    }
    return false;
}

double ValueBox::ValueDouble() const
{
    // Limits what is read, not what is stored: with a maximum of 100 a typed 150 reads as 100
    // here, while Value() still answers 150 until endEditMode rewrites it.
    double v = StringConvert::ToDouble(Value());
    clampLimits(v);
    return v;
}

void ValueBox::SetValueDouble(double value)
{
    clampLimits(value);
    if (value == 0.0)
        value = 0.0; // no "-0"
    // Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2, which is
    // 0.30000000000000004, is stored as 0.3.
    SetValue(QString::number(value, 'g', 15));
}

float ValueBox::ValueSingle() const
{
    double v = StringConvert::ToSingle(Value());
    clampLimits(v);
    return static_cast<float>(v);
}

void ValueBox::SetValueSingle(float value)
{
    double v = value;
    clampLimits(v);
    if (v == 0.0)
        v = 0.0;
    // The limits were applied in double, so the result goes back through float. Seven digits then
    // hide the widening: 0.1f is about 0.100000001 as a double and is stored as 0.1.
    SetValue(QString::number(static_cast<double>(static_cast<float>(v)), 'g', 7));
}

std::int32_t ValueBox::ValueInteger() const
{
    // Every 32-bit integer is exact in a double, so using the shared clampLimits loses nothing.
    double v = StringConvert::ToInt32(Value());
    clampLimits(v);
    return static_cast<std::int32_t>(v);
}

void ValueBox::SetValueInteger(std::int32_t value)
{
    double v = value;
    clampLimits(v);
    SetValue(QString::number(static_cast<std::int32_t>(v)));
}

void ValueBox::SetValueType(Controls::ValueType value)
{
    // This also replaces the typing limit, so a SetMaxLength meant to last has to come after it.
    // The stored text is neither converted nor checked against the new type.
    valueType = value;
    switch (value) {
    case Controls::ValueType::Integer:
        // Input methods compose text for scripts a number does not need, so they are off for the
        // numeric types and on again for text.
        textBox->setAttribute(Qt::WA_InputMethodEnabled, false);
        maxLength = ValueMaxLength::Integer;
        break;
    case Controls::ValueType::Double:
        textBox->setAttribute(Qt::WA_InputMethodEnabled, false);
        maxLength = ValueMaxLength::Double;
        break;
    default:
        textBox->setAttribute(Qt::WA_InputMethodEnabled, true);
        maxLength = ValueMaxLength::Text;
        break;
    }
    applyEditorMaxLength();
}

void ValueBox::SetSelectedIndex(int value)
{
    // An index out of range, -1 included, clears the value along with the selection. A valid index
    // goes to storeValue as it is and not through a lookup by value, or the second of two items
    // with equal values could not be selected.
    int index = -1;
    QString v = emptyText();
    if (value >= 0 && value < items->Count()) {
        index = value;
        v = ItemValue(value);
    }
    storeValue(v, index);
}

QVariant ValueBox::SelectedItem() const
{
    return items->Item(selectedIndex);
}

void ValueBox::SetSelectedItem(const QVariant& item)
{
    // If the lookup answers -1, this empties the value as well, since SetSelectedIndex treats that
    // as no item.
    SetSelectedIndex(items->IndexOf(item));
}

void ValueBox::SetDispleyTexts(const QStringList& value)
{
    displeyTexts = value;
    update();
}

void ValueBox::SetImages(const std::optional<QList<QPixmap>>& value)
{
    images = value;
    update();
}

void ValueBox::SetColors(const std::optional<QList<QColor>>& value)
{
    colors = value;
    update();
}

void ValueBox::SetOwnerDrawItem(bool value)
{
    ownerDrawItem = value;
    update();
}

// --- Items ---

QString ValueBox::GetItemValue(const QVariant& item)
{
    if (!item.isValid() || item.isNull())
        return emptyText();
    // The two item types with a value of their own are recognised by their exact meta type;
    // whatever else a variant holds stands for itself by its string form.
    if (item.metaType() == QMetaType::fromType<Orvane::Tools::ValueListItem>())
        return item.value<Orvane::Tools::ValueListItem>().Value;
    if (item.metaType() == QMetaType::fromType<ValueBoxItemWithCategory>())
        return item.value<ValueBoxItemWithCategory>().Value;
    return item.toString();
}

QString ValueBox::ItemValue(int index) const
{
    if (index < 0 || index >= items->Count())
        return emptyText();
    return GetItemValue(items->Item(index));
}

std::int32_t ValueBox::ItemValueInteger(int index) const
{
    return StringConvert::ToInt32(ItemValue(index));
}

float ValueBox::ItemValueSingle(int index) const
{
    return StringConvert::ToSingle(ItemValue(index));
}

double ValueBox::ItemValueDouble(int index) const
{
    return StringConvert::ToDouble(ItemValue(index));
}

int ValueBox::IndexOf(const QVariant& item) const
{
    return items->IndexOf(item);
}

int ValueBox::IndexOfValue(const QString& value) const
{
    if (value.isNull())
        return -1;
    // The map is built on the first lookup and again once the items' revision has moved on, so
    // repeated lookups on an unchanged list do not walk it. Since insert replaces an earlier
    // entry, the items A, B, A end with A at index 0.
    if (valueIndexRevision != items->Revision()) {
        valueIndex.clear();
        const int count = items->Count();
        valueIndex.reserve(count);
        // Backwards, so that the first of equal values is the one kept.
        for (int i = count - 1; i >= 0; --i)
            valueIndex.insert(GetItemValue(items->Item(i)), i);
        valueIndexRevision = items->Revision();
    }
    return valueIndex.value(value, -1);
}

int ValueBox::IndexOfDisplayText(const QString& text) const
{
    if (text.isNull())
        return -1;
    const int count = items->Count();
    // Walks the items on each call: display texts also depend on DispleyTexts, the format and the
    // value type, which the revision behind the value map does not follow.
    for (int i = 0; i < count; ++i)
        if (GetDisplayText(i) == text)
            return i;
    return -1;
}

int ValueBox::FindNearItem(const QString& value) const
{
    if (value.isNull())
        return -1;
    // Among 10, 100 and 120 the text "10" finds the exact item, "12" finds 120 by its beginning
    // and "7" finds nothing. An exact match wins even when an earlier item starts with the same
    // text.
    const int exact = IndexOfValue(value);
    if (exact >= 0)
        return exact;
    const int count = items->Count();
    for (int i = 0; i < count; ++i)
        if (GetItemValue(items->Item(i)).startsWith(value))
            return i;
    return -1;
}

void ValueBox::onItemsCleared()
{
    // Emptying the list drops the selection quietly; the value stays.
    selectedIndex = -1;
    update();
}

// --- Display texts ---

QString ValueBox::FormatText(const QString& text) const
{
    // An empty text is not formatted, so that a format with a unit in it does not show the unit
    // alone.
    if (text.isEmpty() || formatString.isEmpty())
        return text;
    switch (valueType) {
    case Controls::ValueType::Integer: {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        // A text that does not parse is shown as it stands: "12.5" in an Integer box stays "12.5",
        // without the format.
        return ok ? Platform::FormatComposite(formatString, QVariant(v)) : text;
    }
    case Controls::ValueType::Double: {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        return ok && std::isfinite(v) ? Platform::FormatComposite(formatString, QVariant(v)) : text;
    }
    default:
        return Platform::FormatComposite(formatString, QVariant(text));
    }
}

QString ValueBox::GetDisplayText(int index) const
{
    if (index >= 0 && index < items->Count()) {
        // DispleyTexts may be shorter than the item list. Rows beyond its end fall back to the
        // item's own name, then to its formatted value.
        if (index < displeyTexts.size())
            return displeyTexts.at(index);
        const QVariant item = items->Item(index);
        if (item.metaType() == QMetaType::fromType<Orvane::Tools::ValueListItem>())
            return item.value<Orvane::Tools::ValueListItem>().Name;
        if (item.metaType() == QMetaType::fromType<ValueBoxItemWithCategory>()) {
            const auto c = item.value<ValueBoxItemWithCategory>();
            if (!c.DisplayText.isEmpty())
                return c.DisplayText;
            // The placeholders are in reverse order: category Fruit and name Apple give
            // "Apple(Fruit)".
            return Platform::FormatComposite(QStringLiteral("{1}({0})"), QVariantList { c.Category, c.Name });
        }
        return FormatText(GetItemValue(item));
    }
    // No item stands at this index, so the stored value is shown. The order matters: the text for
    // an empty value comes before the mask, and the mask before the format, so a password never
    // reaches FormatText here.
    const QString value = Value();
    if (value.isEmpty() && !emptyValueDispleyText.isEmpty())
        return emptyValueDispleyText;
    if (!passwordChar.isNull())
        return maskedText(static_cast<int>(value.size()));
    return FormatText(value);
}

QString ValueBox::GetDisplayItemText(int index) const
{
    QString text = GetDisplayText(index);
    // Suffixes belong to the list rows only; the closed box takes its text from faceText, which
    // leaves them out.
    if (index >= 0 && index < suffixTexts.size())
        text += suffixTexts.at(index);
    return text;
}

QString ValueBox::maskedText(int length) const
{
    return QString(length, passwordChar);
}

// What the closed box paints for an index. A password box shows its mask
// even when the value belongs to an item, so no item text gives it away.
QString ValueBox::faceText(int index) const
{
    if (!passwordChar.isNull() && index >= 0 && index < items->Count()) {
        const QString value = Value();
        if (value.isEmpty() && !emptyValueDispleyText.isEmpty())
            return emptyValueDispleyText;
        return maskedText(static_cast<int>(value.size()));
    }
    return GetDisplayText(index);
}

// What a list row paints: the display text with its suffix, or for a
// password box the mask of the row's value.
QString ValueBox::rowText(int index) const
{
    if (!passwordChar.isNull())
        return maskedText(static_cast<int>(ItemValue(index).size()));
    return GetDisplayItemText(index);
}

// --- The editor ---

bool ValueBox::IsEditing() const
{
    // Both tests look at the editor alone. isVisible and isEnabled would also turn false when the
    // box or a parent is hidden or disabled, and edit mode would seem to be over although nothing
    // had ended it.
    return textBox->isEnabledTo(this) && !textBox->isHidden();
}

bool ValueBox::Focused() const
{
    return hasFocus() || textBox->hasFocus();
}

bool ValueBox::setEditorText(const QString& text)
{
    // A value set by code is kept whole: lift the typing limit to its length.
    if (text.size() > textBox->maxLength())
        textBox->setMaxLength(static_cast<int>(text.size()));
    const QPointer<ValueBox> self(this);
    ValueBoxLineValidator* validator = editorValidator;
    validator->PassThrough = true;
    textBox->setText(text);
    // The validator lives with the editor, which outlives a deleted box
    // until the call is done.
    validator->PassThrough = false;
    if (!self)
        return false;
    // Brings the lifted limit down again, to the usual one or to the length of this text if that
    // is longer.
    applyEditorMaxLength();
    return true;
}

void ValueBox::applyEditorMaxLength()
{
    // A limit of 0 stands for the Text default. QLineEdit cuts a text longer than its maximum,
    // hence the max: with a limit of 10 and a value of 14 characters the editor's limit stays 14.
    const int limit = maxLength > 0 ? maxLength : ValueMaxLength::Text;
    textBox->setMaxLength(std::max<int>(limit, static_cast<int>(textBox->text().size())));
}

QString ValueBox::SelectedText() const
{
    return textBox->selectedText();
}

void ValueBox::SetSelectedText(const QString& value)
{
    const QPointer<ValueBox> self(this);
    textBox->insert(value);
    if (!self)
        return;
    // Inserting changes the text but not selectedIndex. Outside edit mode the text is stored once
    // more so that the index follows; while editing, endEditMode does this. Paste and the context
    // menu work the same way.
    if (!IsEditing()) {
        SetValue(textBox->text());
        if (!self)
            return;
    }
    update();
}

int ValueBox::SelectionStart() const
{
    // Without a selection QLineEdit reports no start, so the cursor stands in for it and
    // SelectionLength answers 0.
    return textBox->hasSelectedText() ? textBox->selectionStart() : textBox->cursorPosition();
}

void ValueBox::SetSelectionStart(int value)
{
    const int length = SelectionLength();
    textBox->setSelection(std::clamp(value, 0, static_cast<int>(textBox->text().size())), length);
}

int ValueBox::SelectionLength() const
{
    return textBox->hasSelectedText() ? textBox->selectionLength() : 0;
}

void ValueBox::SetSelectionLength(int value)
{
    const int start = SelectionStart();
    // The length is cut at the end of the text: from position 4 of "abcdef", a length of 5 selects
    // 2 characters.
    const int available = static_cast<int>(textBox->text().size()) - start;
    textBox->setSelection(start, std::clamp(value, 0, std::max(0, available)));
}

void ValueBox::SetMaxLength(int value)
{
    // Zero or less takes the limit back to the default that applyEditorMaxLength falls back to.
    maxLength = std::max(0, value);
    applyEditorMaxLength();
}

void ValueBox::onEditorTextChanged()
{
    // The signal comes from inside the editor, so it is marked busy: a handler that deletes the
    // box then leaves the editor alive until the call has returned.
    const ValueBoxTextBox::Call call(*textBox);
    const QPointer<ValueBox> self(this);
    // With events held back during editing nothing is raised per keystroke; endEditMode raises one
    // ValueChanged if the text differs in the end.
    if (!IsEditing() || !disabledValueChangedEventsWhileEditing)
        OnValueChanged();
    if (self && !IsEditing())
        update();
}

void ValueBox::onEditorClick()
{
    emit Click();
}

void ValueBox::SelectAll()
{
    textBox->selectAll();
}

void ValueBox::Copy()
{
    // The editor copies only what it echoes; a password is never copied.
    const QLineEdit::EchoMode mode = textBox->echoMode();
    // QLineEdit copies nothing in the no-echo mode that list boxes use, so that mode is lifted for
    // the copy and put back after it. With a password character set it stays as it is.
    if (mode == QLineEdit::NoEcho && passwordChar.isNull())
        textBox->setEchoMode(QLineEdit::Normal);
    textBox->copy();
    textBox->setEchoMode(mode);
}

void ValueBox::Paste()
{
    const QPointer<ValueBox> self(this);
    textBox->paste();
    if (self && !IsEditing())
        SetValue(textBox->text());
}

void ValueBox::Clear()
{
    // While editing, this counts like typing and the selection follows when editing ends.
    // Otherwise SetValue updates value and index together.
    if (IsEditing())
        textBox->clear();
    else
        SetValue(emptyText());
}

void ValueBox::placeEditor()
{
    // The editor keeps its natural height, which depends on the font; that is why changeEvent
    // places it again after a font change.
    textBox->setGeometry(CalcEditorBounds(BoxBounds(), style, textBox->sizeHint().height()));
}

void ValueBox::beginEditMode()
{
    placeEditor();
    // The baseline endEditMode compares with when ValueChanged is held back during editing.
    textBeforeEditing = Value();
    applyEditorMaxLength();
    // A disabled or hidden widget cannot take the focus, so both flags change before the setFocus
    // below. Once both have changed, IsEditing answers true.
    textBox->setEnabled(true);
    textBox->show();
    // While editing, the editor stands in for the box: a click on the frame
    // or the buttons leaves the focus with it (instead of ending edit mode
    // on every step), and Shift+Tab from it goes on past the box.
    setFocusProxy(textBox);
    // The editor is announced by the box's own name (title or host's name).
    if (QAccessibleInterface* box = QAccessible::queryAccessibleInterface(this))
        textBox->setAccessibleName(box->text(QAccessible::Name));
    textBox->setFocus(Qt::OtherFocusReason);
    textBox->selectAll();
}

void ValueBox::endEditMode()
{
    // Outside edit mode there is nothing to end, so a second call for the same loss of focus
    // raises no second ValueEditEnd.
    if (!IsEditing())
        return;
    if (style == ValueBoxStyle::UpDownBox) {
        // Rewrites a number in its standard form within the limits; a text
        // that is not a number stays as the user typed it.
        const QPointer<ValueBox> self(this);
        // With a maximum of 100, a typed 250 is rewritten as 100. This happens while IsEditing is
        // still true, so with events held back during editing the rewrite raises no ValueChanged
        // here and is part of the comparison further down.
        const QString text = textBox->text();
        if (valueType == Controls::ValueType::Integer && convertsToInt32(text))
            SetValueInteger(ValueInteger());
        else if (valueType == Controls::ValueType::Double && convertsToDouble(text))
            SetValueDouble(ValueDouble());
        if (!self)
            return;
    }
    update();
    // Must go before the setFocus below, which would otherwise be passed on to the editor.
    setFocusProxy(nullptr);
    // When another window took the focus, leave the box as this window's
    // focus widget (before the editor is disabled, which would pass it on),
    // so that coming back resumes editing.
    if (window()->focusWidget() == textBox && !window()->isActiveWindow())
        setFocus(Qt::ActiveWindowFocusReason);
    textBox->setEnabled(false);
    textBox->hide();
    const QPointer<ValueBox> self(this);
    // Typing changed the text but not selectedIndex. Storing the same text again looks up its
    // item, and SelectedIndexChanged is raised if the selection moved.
    SetValue(textBox->text());
    if (!self)
        return;
    // Compares the start and the end only: a 5 changed to 6 and back to 5 raises nothing.
    if (disabledValueChangedEventsWhileEditing && textBox->text() != textBeforeEditing.value_or(QString())) {
        OnValueChanged();
        if (!self)
            return;
    }
    OnValueEditEnd();
}

// --- Steps ---

void ValueBox::UpButton()
{
    OnUp();
}

void ValueBox::DownButton()
{
    OnDown();
}

// Moves by index alone, without the NextItem signal or the search for a near item that OnNextItem
// has. Of three items, a step up from index 2 goes to 0 with loop and stays put without it; with
// no selection it takes item 0.
void ValueBox::UpSelectedIndex(bool loop)
{
    const int count = items->Count();
    if (count == 0)
        return;
    if (selectedIndex >= 0 && selectedIndex < count) {
        if (selectedIndex + 1 < count)
            SetSelectedIndex(selectedIndex + 1);
        else if (loop)
            SetSelectedIndex(0);
    } else {
        SetSelectedIndex(0);
    }
}

void ValueBox::DownSelectedIndex(bool loop)
{
    const int count = items->Count();
    if (count == 0)
        return; // selecting item 0 of nothing would empty the value
    if (selectedIndex >= 0 && selectedIndex < count) {
        if (selectedIndex > 0)
            SetSelectedIndex(selectedIndex - 1);
        else if (loop)
            SetSelectedIndex(count - 1);
    } else {
        // Without a selection this starts at the first item too, unlike OnPrevItem, which falls
        // back to the last one.
        SetSelectedIndex(0);
    }
}

// --- Tool tip ---

void ValueBox::SetToolTipText(const QString& text)
{
    // A paint with overflow tips on calls this with an empty text whenever the text fits. Until a
    // first overflow such calls end here, so the host's own tip is left alone.
    if (!toolTipCreated && text.isEmpty())
        return;
    toolTipCreated = true;
    if (!toolTipText || *toolTipText != text) {
        toolTipText = text;
        // Without an overflow text the tip the host gave the box shows again.
        settingToolTip = true;
        // setToolTip sends ToolTipChange straight away; without the flag, event() would take the
        // overflow text for a tip set by the host and remember it.
        setToolTip(text.isEmpty() ? hostToolTip : text);
        settingToolTip = false;
        if (text.isEmpty() && QToolTip::isVisible())
            QToolTip::hideText();
    }
}

// --- Scaling ---

void ValueBox::ScaleControl(const QSizeF& factor)
{
    const QRect g = geometry();
    setGeometry(Platform::RoundHalfEvenToInt(g.x() * factor.width()),
        Platform::RoundHalfEvenToInt(g.y() * factor.height()), Platform::RoundHalfEvenToInt(g.width() * factor.width()),
        Platform::RoundHalfEvenToInt(g.height() * factor.height()));
    // Only a fixed width is scaled. The negative value that means fitting to the title has to keep
    // its sign: -1 times 0.4 would round to 0, which means no column.
    if (titleWidth > 0)
        titleWidth = Platform::RoundHalfEvenToInt(titleWidth * factor.width());
    // A width of 0, which DropDownListItemWidth takes as fitting to the rows, stays 0 under any
    // factor.
    dropDownWidth = Platform::RoundHalfEvenToInt(dropDownWidth * factor.width());
    itemHeight = Platform::RoundHalfEvenToInt(itemHeight * factor.height());
    dropDownMinimumHeight = Platform::RoundHalfEvenToInt(dropDownMinimumHeight * factor.height());
    dropDownMaximumHeight = Platform::RoundHalfEvenToInt(dropDownMaximumHeight * factor.height());
    if (IsEditing())
        placeEditor();
    update();
}

// --- Geometry queries ---

QRect ValueBox::BoxBounds() const
{
    return currentLayout().Frame;
}

QRect ValueBox::TitleBounds() const
{
    return currentLayout().Title;
}

// --- Extension points ---

bool ValueBox::IsShowImage() const
{
    // A list that is set but empty still selects the layout with pictures. GetImage then gives
    // null pixmaps, which the callers pass on as nullptr.
    return images.has_value();
}

QPixmap ValueBox::GetImage(int index) const
{
    if (!images || index < 0 || index >= images->size())
        return QPixmap();
    return images->at(index);
}

bool ValueBox::IsShowColor() const
{
    return colors.has_value();
}

QColor ValueBox::GetColor(int index) const
{
    if (!colors || index < 0 || index >= colors->size())
        return QColor();
    return colors->at(index);
}

void ValueBox::OnValueChanged()
{
    const QPointer<ValueBox> self(this);
    emit ValueChanged();
    if (self)
        emit TextChanged();
}

void ValueBox::OnSelectedIndexChanged()
{
    emit SelectedIndexChanged();
}

void ValueBox::OnValueEditEnd()
{
    emit ValueEditEnd();
}

void ValueBox::OnDropDown()
{
    SetToolTipText(QString()); // hides an overflow tip
    const QPointer<ValueBox> self(this);
    // Raised before the list opens, so a handler can still fill or change the items it will show.
    emit DropDown();
    if (!self || ownerDropDown)
        return; // the owner shows its own pop-up
    OpenDropDownList();
}

void ValueBox::OnDropDownClosed()
{
    emit DropDownClosed();
}

void ValueBox::OnDropDownSelected()
{
    emit DropDownSelected();
}

void ValueBox::OnNextItem()
{
    const QPointer<ValueBox> self(this);
    emit NextItem();
    if (!self || ownerDropDown)
        return;
    // Counted after the signal, because a NextItem handler may have changed the items.
    const int count = items->Count();
    if (selectedIndex >= 0 && selectedIndex < count) {
        if (selectedIndex + 1 < count)
            SetSelectedIndex(selectedIndex + 1);
    } else {
        // A typed text with no selection goes to its near item rather than one step on: with 10,
        // 20 and 30 in the list, "2" moves to 20. If nothing matches, the first item is taken.
        const int near = FindNearItem(Value());
        if (near >= 0)
            SetSelectedIndex(near);
        else if (count > 0)
            SetSelectedIndex(0);
    }
    if (self)
        SelectAll();
}

void ValueBox::OnPrevItem()
{
    const QPointer<ValueBox> self(this);
    emit PrevItem();
    if (!self || ownerDropDown)
        return;
    const int count = items->Count();
    if (selectedIndex >= 0 && selectedIndex < count) {
        if (selectedIndex - 1 >= 0)
            SetSelectedIndex(selectedIndex - 1);
    } else {
        // The same search as in OnNextItem, but with no match it ends at the last item instead of
        // the first.
        const int near = FindNearItem(Value());
        if (near >= 0)
            SetSelectedIndex(near);
        else if (count > 0)
            SetSelectedIndex(count - 1);
    }
    if (self)
        SelectAll();
}

void ValueBox::OnUp()
{
    const QPointer<ValueBox> self(this);
    if (valueType == Controls::ValueType::Integer) {
        // At the limit nothing is stored and no event is raised; the text is only selected.
        // ValueInteger answers the limited value, so a typed number above the maximum counts as
        // being at it.
        if (upDownMinimum < upDownMaximum && ValueInteger() == upDownMaximum) {
            SelectAll();
            return;
        }
        // The setter applies the limits, so a step may overshoot: with a maximum of 100 and a
        // pitch of 10, 95 gives 105 and is stored as 100.
        SetValueInteger(saturateToInt32(static_cast<qint64>(ValueInteger()) + upDownPitch));
        if (!self)
            return;
    } else if (valueType == Controls::ValueType::Double) {
        if (upDownMinimum < upDownMaximum && ValueDouble() == static_cast<double>(upDownMaximum)) {
            SelectAll();
            return;
        }
        SetValueDouble(ValueDouble() + static_cast<double>(upDownPitch));
        if (!self)
            return;
    } else {
        // A Text box has nothing to step, so it returns without an event or a selection.
        return;
    }
    SelectAll();
    // While editing the editor's own event is deferred; outside edit mode
    // the value setter has already raised it.
    if (disabledValueChangedEventsWhileEditing && IsEditing())
        OnValueChanged();
}

void ValueBox::OnDown()
{
    const QPointer<ValueBox> self(this);
    if (valueType == Controls::ValueType::Integer) {
        // Equal limits mean none, so stepping down goes on below them. The test matches the lower
        // limit in clampLimits, not the stricter one in OnUp.
        if (upDownMinimum != upDownMaximum && ValueInteger() == upDownMinimum) {
            SelectAll();
            return;
        }
        SetValueInteger(saturateToInt32(static_cast<qint64>(ValueInteger()) - upDownPitch));
        if (!self)
            return;
    } else if (valueType == Controls::ValueType::Double) {
        if (upDownMinimum != upDownMaximum && ValueDouble() == static_cast<double>(upDownMinimum)) {
            SelectAll();
            return;
        }
        SetValueDouble(ValueDouble() - static_cast<double>(upDownPitch));
        if (!self)
            return;
    } else {
        return;
    }
    SelectAll();
    if (disabledValueChangedEventsWhileEditing && IsEditing())
        OnValueChanged();
}

QSize ValueBox::measureItem(int index, const QString& text, const QFont& font) const
{
    // Picks between picture, colour and plain text in the same order as OnDrawItem. If the two
    // differed, the measured width would not fit what is drawn.
    if (IsShowImage()) {
        const QPixmap image = GetImage(index);
        return ControlPaint::MeasureImageItem(image.isNull() ? nullptr : &image, text, font);
    }
    if (IsShowColor())
        return ControlPaint::MeasureColorItem(text, font);
    return ControlPaint::MeasureTextItem(text, font);
}

void ValueBox::OnMeasureItem(MeasureItemEventArgs& e)
{
    if (ownerDrawItem) {
        emit MeasureItem(e);
        return;
    }
    // Plain text rows go to the batch while there is one. Rows with a picture or a colour have
    // measuring functions of their own and are measured one by one below.
    if (textWidthBatch && !IsShowImage() && !IsShowColor()) {
        e.SetItemWidth(textWidthBatch->Add(e.Index(), rowText(e.Index())));
        return;
    }
    // While the list drop-down measures, in the list's font.
    e.SetItemWidth(
        measureItem(e.Index(), rowText(e.Index()), textWidthBatch ? textWidthBatch->Font() : font()).width());
}

void ValueBox::OnDrawItem(DrawItemEventArgs& e)
{
    if (ownerDrawItem) {
        emit DrawItem(e);
        return;
    }
    // Draws both the closed box and the list rows; paintEvent sets ComboBoxEdit for the box. The
    // box is drawn even at index -1, where it shows the stored value, while a row without an index
    // draws nothing.
    const bool isBox = e.State().testFlag(DrawItemState::ComboBoxEdit);
    if (!isBox && e.Index() < 0)
        return;

    QColor fore = e.ForeColor();
    QString text;
    if (isBox) {
        // Grey applies only when faceText is about to answer the text for an empty value, so the
        // value of a selected item is never greyed by this.
        const bool isItem = e.Index() >= 0 && e.Index() < items->Count();
        if (emptyValueDispleyGrayText && !isItem && Value().isEmpty() && !emptyValueDispleyText.isEmpty())
            fore = SystemColors::GrayText();
        text = faceText(e.Index());
    } else {
        text = rowText(e.Index());
    }

    QPainter& g = e.Graphics();
    if (IsShowImage()) {
        const QPixmap image = GetImage(e.Index());
        ControlPaint::DrawImageItem(
            g, image.isNull() ? nullptr : &image, text, e.Font(), e.Bounds(), fore, e.BackColor());
    } else if (IsShowColor()) {
        ControlPaint::DrawColorItem(
            g, DrawColorType::Normal, GetColor(e.Index()), text, e.Font(), e.Bounds(), fore, e.BackColor());
    } else if (isBox) {
        // The face goes through the picture layers that hideEvent clears; list rows are drawn
        // directly.
        paintLayers->FacePicture.Paint(g, text, e.Font(), e.Bounds(), fore, e.BackColor(), textAlign);
    } else {
        ControlPaint::DrawTextItem(g, text, e.Font(), e.Bounds(), fore, e.BackColor(), textAlign);
    }

    if (!isBox)
        return;
    e.DrawFocusRectangle();
    if (showToolTipWhenOverflow) {
        // Whether the text fits is decided at paint time, as changes of text, font and size all
        // lead to a repaint. No overflow tip is given while the visible editor covers the text.
        const QSize size = measureItem(e.Index(), text, font());
        if (size.width() > e.Bounds().width() && !textBox->isVisible())
            SetToolTipText(text);
        else
            SetToolTipText(QString());
    }
}

void ValueBox::OnDrawTitle(DrawItemEventArgs& e)
{
    if (ownerDrawTitle) {
        emit DrawTitle(e);
        return;
    }
    QRect bounds = e.Bounds();
    // One unit wider than the layout, so the title's background reaches under the frame's edge.
    // The frame is painted afterwards, over it.
    bounds.setWidth(bounds.width() + DpiHelper::ToDevice(1));
    ControlPaint::DrawTextItem(e.Graphics(), title, e.Font(), bounds, e.ForeColor());
    // Stays false when a DrawTitle handler paints instead, which tells paintEvent that it does not
    // know what lies under the frame's edge.
    titlePaintedByBox = true;
}

void ValueBox::OnCalculateOpening()
{
    emit CalculateOpening();
}

void ValueBox::OnCalculateClosed()
{
    emit CalculateClosed();
}

void ValueBox::OnCalculateSelected()
{
    emit CalculateSelected();
}

// The box's own list drop-down (plain or with categories).
void ValueBox::OpenDropDownList()
{
    ValueBoxListDropDown::Open(*this);
}

void ValueBox::OpenCalculator(const QString& value)
{
    auto* dialog = new CalculateDialog(this);
    dialog->Value = value;
    const QRect box = BoxBounds();
    // The box's corner is turned into screen coordinates for placing the calculator, and the
    // dialog's own size goes into the result.
    dialog->setGeometry(ControlPaint::GetDropDownBounds(QRect(mapToGlobal(box.topLeft()), box.size()), dialog->size()));
    connect(dialog, &CalculateDialog::Selected, this,
        [this](const SelectedValueEventArgs& e) { CalculatorSelected(e.Value()); });
    connect(dialog, &CalculateDialog::Closed, this, &ValueBox::CalculatorClosed);
    dialog->Show(this);
}

bool ValueBox::ProcessCmdKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Answers whether the key was used; false lets it go on to the line edit or to QWidget. Each
    // false comes before any handler has run, so the box still exists then. Left and Right step
    // only in a list box, as in the editable styles they move the cursor.
    if (ReadOnly() || modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Down:
        if (style == ValueBoxStyle::ComboBox || style == ValueBoxStyle::ListComboBox)
            OnNextItem();
        else if (style == ValueBoxStyle::UpDownBox)
            OnDown();
        else
            return false;
        return true;
    case Qt::Key_Up:
        if (style == ValueBoxStyle::ComboBox || style == ValueBoxStyle::ListComboBox)
            OnPrevItem();
        else if (style == ValueBoxStyle::UpDownBox)
            OnUp();
        else
            return false;
        return true;
    case Qt::Key_Right:
        if (style != ValueBoxStyle::ListComboBox)
            return false;
        OnNextItem();
        return true;
    case Qt::Key_Left:
        if (style != ValueBoxStyle::ListComboBox)
            return false;
        OnPrevItem();
        return true;
    default:
        return false;
    }
}

// --- Drop-down plumbing ---

int ValueBox::DropDownListItemWidth()
{
    // Zero means fitting to the rows: the measured width plus two units twice, so 4 more at 1:1
    // scale.
    if (dropDownWidth != 0)
        return dropDownWidth;
    // OnMeasureItem for every row (ValueBoxListDropDown::MeasureItems).
    return ValueBoxListDropDown::MeasureItems(*this) + 2 * DpiHelper::ToDevice(2);
}

int ValueBox::DropDownListSelectedIndex() const
{
    // A combo box may hold typed text that belongs to no item, so the list opens at the nearest
    // match. The other styles go by the selection.
    return style == ValueBoxStyle::ComboBox ? FindNearItem(Value()) : selectedIndex;
}

void ValueBox::DropDownListShown()
{
    droppedDown = true;
}

void ValueBox::DropDownListSelected(int index)
{
    const QPointer<ValueBox> self(this);
    // Picking the row that is already selected, with its value unchanged, raises neither
    // ValueChanged nor SelectedIndexChanged, but DropDownSelected still follows.
    SetSelectedIndex(index);
    if (!self)
        return;
    if (IsEditing())
        SelectAll();
    OnDropDownSelected();
}

void ValueBox::DropDownListClosed()
{
    // Cleared before the signal, so a DropDownClosed handler already finds the box closed.
    droppedDown = false;
    OnDropDownClosed();
}

void ValueBox::CalculatorSelected(const QString& value)
{
    const QPointer<ValueBox> self(this);
    // The result is stored as the text it comes as. Limits take effect when the value is read as a
    // number or when editing ends.
    SetValue(value);
    if (self)
        OnCalculateSelected();
}

void ValueBox::CalculatorClosed()
{
    OnCalculateClosed();
}

// --- Context menu ---

bool ValueBox::ContextMenuOpening()
{
    // Answers whether the text menu may pop up. A list box has none, and an editable number box
    // opens the calculator in its place. A read-only number box does get the menu, where at most
    // copy is enabled.
    const QPointer<ValueBox> self(this);
    if (!Focused()) {
        setFocus(Qt::OtherFocusReason); // starts edit mode in the editable styles
        if (!self)
            return false;
    }
    if (style == ValueBoxStyle::ListComboBox)
        return false;
    const bool readOnly = ReadOnly();
    if (!readOnly && (valueType == Controls::ValueType::Integer || valueType == Controls::ValueType::Double)) {
        OnCalculateOpening();
        if (self)
            OpenCalculator(textBox->text());
        return false;
    }
    const bool selection = textBox->hasSelectedText();
    // Cut and copy would put a hidden password on the clipboard, so both are off. Paste and delete
    // reveal nothing and stay available.
    const bool password = !passwordChar.isNull();
    for (QAction* action : contextMenu->actions()) {
        const QString name = action->objectName();
        if (name == u"copy")
            action->setEnabled(selection && !password);
        else if (name == u"cut")
            action->setEnabled(!readOnly && selection && !password);
        else if (name == u"paste")
            action->setEnabled(!readOnly && Orvane::Application::Clipboard::IsEnableText());
        else if (name == u"delete")
            action->setEnabled(!readOnly && selection);
    }
    return true;
}

void ValueBox::onMenuItemClicked(const QString& name)
{
    const QPointer<ValueBox> self(this);
    if (name == u"cut")
        textBox->cut();
    else if (name == u"copy")
        textBox->copy();
    else if (name == u"paste")
        textBox->paste();
    else if (name == u"delete")
        textBox->insert(QString()); // replaces the selection with nothing
    // If the box is not in edit mode, the changed text is stored once more so that selectedIndex
    // matches it.
    if (self && !IsEditing())
        SetValue(textBox->text());
}

void ValueBox::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // popup returns at once; the chosen entry arrives later through onMenuItemClicked.
    if (ContextMenuOpening())
        contextMenu->popup(event->globalPos());
}

// --- Pointer ---

bool ValueBox::updateHotState(const QPoint& point)
{
    const QRect box = BoxBounds();
    const bool inBox = Platform::Contains(box, point);
    bool inButton = false;
    bool inUp = false;
    // In a list box the whole frame acts as the button, and a text box has none. The up part is
    // the top half of the button, rounded down: of 21 rows the first 10 step up and the other 11
    // step down.
    switch (style) {
    case ValueBoxStyle::ComboBox:
        inButton = Platform::Contains(ControlPaint::GetComboBoxButtonBounds(box), point);
        break;
    case ValueBoxStyle::ListComboBox:
        inButton = inBox;
        break;
    case ValueBoxStyle::UpDownBox: {
        const QRect button = ControlPaint::GetComboBoxButtonBounds(box);
        inButton = Platform::Contains(button, point);
        inUp = Platform::Contains(QRect(button.x(), button.y(), button.width(), button.height() / 2), point);
        break;
    }
    default:
        break;
    }
    // Movement within the same part repaints nothing. The answer tells whether a state changed.
    if (hotBox == inBox && hotButton == inButton && hotUpButton == inUp)
        return false;
    hotBox = inBox;
    hotButton = inButton;
    hotUpButton = inUp;
    update();
    return true;
}

void ValueBox::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    updateHotState(event->position().toPoint());
}

void ValueBox::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!(hotBox || hotButton || hotUpButton || pushBox || pushButton || pushUpButton))
        return;
    hotBox = hotButton = hotUpButton = false;
    // The push flags go too, so a later release finds no press to complete, and a running repeat
    // ends.
    pushBox = pushButton = pushUpButton = false;
    stopUpDownTimer();
    update();
}

void ValueBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || ReadOnly())
        return;
    // A press always follows a move, but synthetic input may skip the move.
    updateHotState(event->position().toPoint());
    if (hotButton) {
        pushButton = true;
        // Remembers which half was pressed. Repeat and release act only while the pointer is over
        // that same half.
        pushUpButton = hotUpButton;
        if (style == ValueBoxStyle::UpDownBox) {
            // Starts from zero, because mouseReleaseEvent tells a short click from a held button
            // by this count.
            upDownTimerTickCounter = 0;
            upDownTimer->start();
        }
        update();
    } else if (hotBox) {
        pushBox = true;
        update();
    }
}

void ValueBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    updateHotState(point);
    const QPointer<ValueBox> self(this);
    if (hotButton && pushButton) {
        if (style == ValueBoxStyle::UpDownBox) {
            // A short click steps once, on release. From tick 50 on the timer has already been
            // stepping, and one more step here would overshoot what the user saw.
            if (hotUpButton == pushUpButton && upDownTimerTickCounter < kRepeatStart) {
                if (pushUpButton)
                    OnUp();
                else
                    OnDown();
            }
        } else {
            OnDropDown();
        }
    } else if (hotBox && pushBox && IsEditing() && textBox->geometry().contains(point)) {
        emit Click();
    }
    // The step, DropDown and Click handlers above may all have deleted the box.
    if (!self)
        return;
    pushBox = pushButton = pushUpButton = false;
    stopUpDownTimer();
    update();
}

void ValueBox::UpDownTimerTick()
{
    // The timer runs on while the pointer is off the pressed half, but the count stands still:
    // left at tick 30 and entered again, the wait goes on from 31.
    if (!(hotButton && pushButton && hotUpButton == pushUpButton))
        return;
    ++upDownTimerTickCounter;
    if (upDownTimerTickCounter >= kRepeatStart
        && (upDownTimerTickCounter >= kRepeatFast || upDownTimerTickCounter % 5 == 0)) {
        if (pushUpButton)
            OnUp();
        else
            OnDown();
    }
}

bool ValueBox::IsUpDownTimerActive() const
{
    return upDownTimer->isActive();
}

void ValueBox::stopUpDownTimer()
{
    if (upDownTimer->isActive())
        upDownTimer->stop();
}

void ValueBox::wheelEvent(QWheelEvent* event)
{
    // Ignoring the event passes it to the parent, so a surrounding view can scroll when the
    // pointer is on the title or the box is read-only.
    if (ReadOnly() || !Platform::Contains(BoxBounds(), event->position().toPoint())) {
        event->ignore();
        return;
    }
    // Only the sign counts, so each event makes at most one step however large its delta. A
    // sideways turn makes none but is still accepted.
    const int delta = event->angleDelta().y();
    if (delta < 0) {
        if (style == ValueBoxStyle::ComboBox || style == ValueBoxStyle::ListComboBox)
            OnNextItem();
        else if (style == ValueBoxStyle::UpDownBox)
            OnDown();
    } else if (delta > 0) {
        if (style == ValueBoxStyle::ComboBox || style == ValueBoxStyle::ListComboBox)
            OnPrevItem();
        else if (style == ValueBoxStyle::UpDownBox)
            OnUp();
    }
    event->accept();
}

// --- Focus and keys ---

void ValueBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // beginEditMode passes the focus on to the editor at once, for a read-only box too. A list box
    // keeps the focus and gets its keys in keyPressEvent.
    if (style != ValueBoxStyle::ListComboBox)
        beginEditMode();
}

void ValueBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ValueBox::keyPressEvent(QKeyEvent* event)
{
    // F4 or Alt+Down (Alt+Up) open the drop-down from the keyboard.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool dropDownKey = (event->key() == Qt::Key_F4 && mods == Qt::NoModifier)
        || ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && mods == Qt::AltModifier);
    // hasFocus follows the focus proxy, so this also answers true while the editor has the focus
    // and has left the key unhandled. The test further down asks for the box itself, so that no
    // key is stepped twice.
    if (dropDownKey && hasFocus() && !ReadOnly()
        && (style == ValueBoxStyle::ComboBox || style == ValueBoxStyle::ListComboBox)) {
        event->accept();
        OnDropDown();
        return;
    }
    // Keys that reach the box from its editor were offered already.
    if (QApplication::focusWidget() == this && ProcessCmdKey(event->key(), event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ValueBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The editor is not in a Qt layout, so it has to be moved by hand along with the frame.
    if (IsEditing())
        placeEditor();
    update();
}

void ValueBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    paintLayers->Clear(); // a hidden box keeps no pictures
}

bool ValueBox::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ToolTipChange && !settingToolTip) {
        // The host set a tip of its own: it shows whenever no overflow text does.
        hostToolTip = toolTip();
        // An overflow text in force wins over the new tip, which waits in hostToolTip until
        // SetToolTipText is given an empty text.
        if (toolTipText && !toolTipText->isEmpty()) {
            settingToolTip = true;
            setToolTip(*toolTipText);
            settingToolTip = false;
        }
    }
    return handled;
}

void ValueBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && IsEditing())
        placeEditor();
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::PaletteChange)
        update();
}

// --- Painting ---

void ValueBox::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The box's own colours, not the disabled group's: a disabled box greys
    // only what it paints grey itself (TitleAlwaysEnabled keeps the title).
    const QColor backColor = palette().color(QPalette::Active, backgroundRole());
    const QColor foreColor = palette().color(QPalette::Active, foregroundRole());
    const bool enabled = isEnabled();
    const bool readOnly = ReadOnly();
    const bool focused = Focused();

    // Covers every pixel, as the opaque paint attribute requires; the title and frame are drawn
    // over it.
    ControlPaint::FillRectangle(g, rect(), backColor);
    const Layout layout = currentLayout();

    // Whatever else paints the title may reach under the frame's edge.
    bool underFrameKnown = true;
    if (!title.isEmpty() && !boxOnly) {
        const QColor titleColor = !enabled && !titleAlwaysEnabled ? SystemColors::GrayText() : foreColor;
        DrawItemEventArgs e(g, font(), layout.Title, -1, DrawItemState::None, titleColor, backColor);
        // Reset for each paint, so the flag tells who drew the title this time.
        titlePaintedByBox = false;
        OnDrawTitle(e);
        underFrameKnown = titlePaintedByBox;
    }

    ValueBoxPaintDetail::Chrome chrome;
    chrome.Frame = layout.Frame;
    // The first match wins: a disabled or read-only box shows no focus or hot look, and a focused
    // one stays in its selected look under the pointer.
    if (!enabled)
        chrome.BoxState = TextBoxState::Disabled;
    else if (readOnly)
        chrome.BoxState = TextBoxState::Readonly;
    else if (focused)
        chrome.BoxState = TextBoxState::Selected;
    else if (hotBox)
        chrome.BoxState = TextBoxState::Hot;

    QRect item = ControlPaint::GetTextBoxItemBounds(layout.Frame);
    if (style != ValueBoxStyle::TextBox) {
        chrome.ButtonKind = style == ValueBoxStyle::UpDownBox ? ValueBoxPaintDetail::Chrome::Button::UpDown
                                                              : ValueBoxPaintDetail::Chrome::Button::DropDown;
        // Pressed shows only while the pointer is over the half that was pressed. Dragged to the
        // other half, the button looks neither pressed nor hot until the release.
        if (!enabled || readOnly)
            chrome.ButtonPartState = ButtonState::Disabled;
        else if (hotButton && pushButton && hotUpButton == pushUpButton)
            chrome.ButtonPartState = ButtonState::Pressed;
        else if (hotButton && !pushButton)
            chrome.ButtonPartState = ButtonState::Hot;
        chrome.HotUp = hotUpButton;
        item = ControlPaint::GetComboBoxItemBounds(layout.Frame);
    }
    // The frame, its field and the button, as one picture while unchanged.
    paintLayers->ChromePicture.Paint(g, chrome, backColor, underFrameKnown);

    // In a very small box the frame and button may leave no room for the item, and then no text is
    // drawn.
    if (item.width() > 0 && item.height() > 0) {
        g.save();
        // Keeps a text, or what a DrawItem handler paints, off the frame and the button. The
        // restore below undoes the clip.
        g.setClipRect(item, Qt::IntersectClip);
        DrawItemStates state = DrawItemState::ComboBoxEdit;
        QColor fore = SystemColors::WindowText();
        QColor back = SystemColors::Window();
        if (!enabled) {
            state |= DrawItemState::Disabled;
            fore = SystemColors::GrayText();
            back = SystemColors::Control();
        } else if (readOnly) {
            fore = SystemColors::ControlText();
            back = SystemColors::Control();
        } else if (focused && !IsEditing()) {
            // The highlight is for a box that holds the focus without editing, as a list box does;
            // in edit mode the editor shows its own selection.
            state |= DrawItemState::Focus;
            fore = SystemColors::HighlightText();
            back = SystemColors::Highlight();
        }
        DrawItemEventArgs e(g, font(), item, selectedIndex, state, fore, back);
        OnDrawItem(e);
        g.restore();
    }
}

} // namespace Orvane::Forms::Controls
