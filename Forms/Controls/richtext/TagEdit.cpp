/*
 * Shows wrapped rows of tag chips, a text box and a drop-down button as one control whose height
 * follows from its width and its tags. A change to tags_ arrives in OnTagsChanged, which keeps
 * chips_ in step by index, extends or drops the cached layout and sets the height. Painting, hit
 * testing and accessibility take their rectangles from GetLayout. Enter and chip clicks lead to
 * AddFromTextBox and RemoveTag, which raise a cancellable event before the change and another
 * after it. Handlers may delete the control, so members are used after the first event only once a
 * QPointer check has passed.
 */
#include "Forms/Controls/richtext/TagEdit.h"

#include "Forms/AccessibleFactoryDetail.h"
#include "Forms/ControlPaint.h"
#include "Forms/Controls/richtext/TagRender.h"
#include "host/DpiHelper.h"
#include "platform/Geometry.h"
#include "platform/SystemColors.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <vector>

namespace Orvane::Forms::Controls {

using Orvane::Application::DpiHelper;

namespace {

// --- Accessibility: the chips are painted, so they get interfaces of their own ---

class TagChipAccessible final : public AccessibleFactoryDetail::PaintedPart<TagEdit> {
public:
    TagChipAccessible(TagEdit* edit, int index) : PaintedPart(edit, index) { }

    // The part stands for a position, not for a certain tag: after a removal it describes
    // whichever tag now has that index, and it turns invalid when the index reaches the count.
    bool isValid() const override { return owner_ && index_ < owner_->Tags().Count(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const TagPtr tag = owner_->Tags().Item(index_);
        const QString text = tag ? tag->Text() : QString();
        const QString kind = tag ? tag->KindName() : QStringLiteral("empty tag");
        switch (t) {
        case QAccessible::Name:
            return QStringLiteral("%1 (%2)").arg(text, kind);
        case QAccessible::Description:
            return QStringLiteral("Click to remove the tag");
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const TagEditLayout layout = owner_->GetLayout();
        // Checked against the layout's own list, since tags_ changes before OnTagsChanged brings
        // the layout up to date.
        if (index_ >= layout.Chips.size())
            return {};
        const QRect r = layout.Chips[index_];
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !owner_ || !owner_->isVisible();
        s.disabled = owner_ && !owner_->isEnabled();
        return s;
    }
};

class TagEditAccessible final : public QAccessibleWidget {
public:
    explicit TagEditAccessible(TagEdit* edit) : QAccessibleWidget(edit, QAccessible::Grouping, QStringLiteral("Tags"))
    {
    }

    // The text box is the last child, after the chips: with 3 tags, children 0 to 2 are chips and
    // 3 is the text box. child and indexOfChild must keep to the same numbering.
    int childCount() const override { return Edit()->Tags().Count() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        const int tags = Edit()->Tags().Count();
        if (index == tags)
            return QAccessible::queryAccessibleInterface(Edit()->TextBox());
        return chips_.At(index, tags, [this](int i) { return new TagChipAccessible(Edit(), i); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->object() == Edit()->TextBox())
            return Edit()->Tags().Count();
        return chips_.IndexOf(child, Edit()->Tags().Count());
    }
    // Chips are not widgets, so the base class cannot find them; the control's own hit test is
    // asked first.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const TagEdit::HitTestInfo hit = Edit()->HitTest(Edit()->mapFromGlobal(QPoint(x, y)));
        if (hit.Part == TagEdit::HitPart::Tag)
            return child(hit.Index);
        return QAccessibleWidget::childAt(x, y);
    }

private:
    TagEdit* Edit() const { return static_cast<TagEdit*>(widget()); }
    AccessibleFactoryDetail::PaintedParts chips_;
};

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TagEdit::TagEdit(QWidget* parent)
    : QWidget(parent),
      tags_([this](TagCollection::Change change, int index) { OnTagsChanged(change, index); }),
      textBox_(new QLineEdit(this)),
      cache_(std::make_unique<LayoutCache>())
{
    AccessibleFactoryDetail::InstallOnce(AccessibleFactoryDetail::FactoryOf<TagEdit, TagEditAccessible>);

    // Qt no longer clears the background with this attribute, so paintEvent must fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held and the drop-down button would
    // get no hover state.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    textBox_->setObjectName(QStringLiteral("textBox"));
    textBox_->setAccessibleName(QStringLiteral("New tag"));
    textBox_->setFrame(false);
    textBox_->setTextMargins(0, 0, 0, 0);
    // The frame drawn around the whole control shows the field; the text box
    // lies inside it without a background of its own.
    QPalette pal = textBox_->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    textBox_->setPalette(pal);
    textBox_->setAutoFillBackground(false);
    // The text box holds the keyboard focus, so the control's own keys have to be caught on their
    // way to it.
    textBox_->installEventFilter(this);
    setFocusProxy(textBox_);
    resize(DpiHelper::ToDevice(200), DpiHelper::ToDevice(22));
    UpdateHeight();
}

TagEdit::~TagEdit() = default;

void TagEdit::SetPrompt(const QString& value)
{
    // A missing prompt counts as an empty one.
    const QString v = value.isNull() ? QStringLiteral("") : value;
    if (v == prompt_)
        return;
    prompt_ = v;
    textBox_->setPlaceholderText(prompt_);
}

void TagEdit::Clear()
{
    // Goes straight to the list, so the removing and removed events are not raised; only RemoveTag
    // raises them.
    tags_.Clear();
    textBox_->clear();
}

// --- Layout ---

int TagEdit::ChipWidth(int index) const
{
    if (index < 0 || index >= chips_.size())
        return 0;
    // A negative width means not measured yet. Measuring waits until a layout asks, and the result
    // stays until OnTagsChanged or changeEvent resets it.
    Chip& chip = chips_[index];
    if (chip.width < 0)
        chip.width = TagRender::MeasureTag(tags_.Item(index).get(), font(), *chip.text).width();
    return chip.width;
}

// The row wrapping, one chip after the other; kept between calls so that a
// tag appended at the end costs one step, not a new pass over every chip.
struct TagEdit::LayoutCache {
    bool valid = false;
    int width = 0, u = 0, base = 0, textHeight = 0;
    int x = 0, rowTop = 0, chipRows = 1; // where the next chip goes
    TagEditLayout layout;
};

void TagEdit::BeginLayout(LayoutCache& c) const
{
    TagEditLayout& l = c.layout;
    l = TagEditLayout();
    // The first row lies where the tags of a one-row box would.
    const QRect firstOuter(c.u, c.u, c.width - 2 * c.u, c.base - 2 * c.u);
    l.TagArea = Platform::Inflate(ControlPaint::GetComboBoxItemBounds(firstOuter), -c.u, -c.u);
    // A font taller than the one-row area makes the rows grow instead of cutting off the text.
    l.RowHeight = std::max(l.TagArea.height(), TagRender::FontHeight(font()));
    c.x = 0;
    c.rowTop = 0;
    c.chipRows = 1;
}

void TagEdit::PlaceChip(LayoutCache& c, int w) const
{
    TagEditLayout& l = c.layout;
    // With an area 100 wide and u = 1, a chip of 60 leaves x at 61; a following chip of 50 would
    // end at 111 and starts a new row. The test for x != 0 lets a chip wider than the area stay on
    // the row it begins, without an empty row above it.
    if (c.x != 0 && c.x + w > l.TagArea.width()) {
        c.x = 0;
        c.rowTop += l.RowHeight + c.u;
        ++c.chipRows;
    }
    l.Chips.append(QRect(l.TagArea.x() + c.x, l.TagArea.y() + c.rowTop, w, l.RowHeight));
    c.x += w + c.u;
}

void TagEdit::FinishLayout(LayoutCache& c) const
{
    TagEditLayout& l = c.layout;
    const int areaWidth = l.TagArea.width();
    const int rowHeight = l.RowHeight;
    // Works on copies: c.x, c.rowTop and c.chipRows must stay where the last chip ended, so that
    // OnTagsChanged can place one more chip and run this step again.
    int x = c.x;
    int rows = c.chipRows;
    const int textWidth = std::min(areaWidth, DpiHelper::ToDevice(100));
    // The text box needs textWidth free or moves to a row of its own, and then takes all that is
    // left. With an area of 180 and a textWidth of 100, x = 70 keeps it on the row, 110 wide; x =
    // 90 would need 190, so it gets the next row at the full 180.
    if (x + textWidth > areaWidth) {
        x = 0;
        ++rows;
    }
    l.TextBox
        = QRect(l.TagArea.x() + x, l.TagArea.y() + (rowHeight + c.u) * (rows - 1) + (rowHeight - c.textHeight) / 2,
            std::max(areaWidth - x, 0), c.textHeight);
    l.Rows = rows;
    // The last term is the space above and below the tags in a one-row box. With u = 1, base 22
    // and both area and row 16 high, one row gives 16 + 6 = 22 and three rows give 2 + 48 + 6 =
    // 56.
    l.Height = (rows - 1) * c.u + rows * rowHeight + (c.base - l.TagArea.height());
    l.OuterBox = QRect(c.u, c.u, c.width - 2 * c.u, l.Height - 2 * c.u);
    l.InnerBox = ControlPaint::GetComboBoxItemBounds(l.OuterBox);
    l.Button = ControlPaint::GetComboBoxButtonBounds(l.OuterBox);
}

// One layout is cached, keyed by width, scaling and text box height. Tags and font are not part of
// the key, so whatever changes them must clear valid. Asking for another width, as sizeHint may,
// replaces the entry; the rebuild reuses the chip widths already measured.
TagEditLayout TagEdit::GetLayout(int width) const
{
    const int u = DpiHelper::ToDevice(1);
    const int base = DpiHelper::ToDevice(22);
    const int textHeight = textBox_->sizeHint().height();
    LayoutCache& c = *cache_;
    if (c.valid && c.width == width && c.u == u && c.base == base && c.textHeight == textHeight)
        return c.layout;
    c.valid = true;
    c.width = width;
    c.u = u;
    c.base = base;
    c.textHeight = textHeight;
    BeginLayout(c);
    c.layout.Chips.reserve(tags_.Count());
    for (int i = 0; i < tags_.Count(); ++i)
        PlaceChip(c, ChipWidth(i));
    FinishLayout(c);
    return c.layout;
}

TagEdit::HitTestInfo TagEdit::HitTest(const QPoint& point) const
{
    const TagEditLayout l = GetLayout();
    if (Platform::Contains(l.Button, point))
        return { HitPart::Button, -1 };
    for (int i = 0; i < l.Chips.size(); ++i) {
        if (Platform::Contains(l.Chips[i], point))
            return { HitPart::Tag, i };
    }
    return {};
}

QSize TagEdit::sizeHint() const
{
    const int w = DpiHelper::ToDevice(200);
    return QSize(w, GetLayout(w).Height);
}

QSize TagEdit::minimumSizeHint() const
{
    const int w = DpiHelper::ToDevice(60);
    // The height belongs to the current width when that is larger; at the minimum width the chips
    // could wrap into many more rows than the control needs.
    return QSize(w, GetLayout(std::max(width(), w)).Height);
}

void TagEdit::UpdateHeight()
{
    const int h = GetLayout(width()).Height;
    // Minimum and maximum are tested too, because the height can already be right without being
    // fixed, as may happen on the call from the constructor.
    if (h != height() || minimumHeight() != h || maximumHeight() != h) {
        setFixedHeight(h); // resizes; the resize places the text box
        updateGeometry();
    }
    // Needed even at an unchanged height: a chip added to or removed from the last row shifts the
    // text box sideways.
    PlaceTextBox();
    update();
}

void TagEdit::PlaceTextBox()
{
    textBox_->setGeometry(GetLayout(width()).TextBox);
}

void TagEdit::OnTagsChanged(TagCollection::Change change, int index)
{
    LayoutCache& c = *cache_;
    // The list has already changed, so a fourth tag arrives with index 3 and count 4. The cached
    // layout can be extended only if it holds exactly the 3 chips before it; otherwise it is
    // rebuilt.
    const bool appended = change == TagCollection::Change::Inserted && index == tags_.Count() - 1 && c.valid
        && c.layout.Chips.size() == index;
    switch (change) {
    case TagCollection::Change::Inserted:
        chips_.insert(index, Chip());
        break;
    case TagCollection::Change::Replaced:
        chips_[index] = Chip();
        break;
    case TagCollection::Change::Removed:
        chips_.removeAt(index);
        break;
    case TagCollection::Change::Cleared:
        chips_.clear();
        break;
    case TagCollection::Change::Sorted:
        // The entries of chips_ are not moved along with the tags, so each width may now belong to
        // another tag and is measured again.
        for (Chip& chip : chips_)
            chip.width = -1;
        break;
    }
    if (appended) {
        // Relies on the switch above having inserted the new entry into chips_; without it
        // ChipWidth would return 0.
        PlaceChip(c, ChipWidth(index));
        FinishLayout(c);
    } else {
        c.valid = false;
    }
    UpdateHeight();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TagEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int h = GetLayout(width()).Height;
    // Fixing the height causes a further resize. That ends the chain, since the height depends on
    // the width alone and matches the second time.
    if (h != height()) {
        // A new width may need another number of rows.
        setFixedHeight(h);
        updateGeometry();
    }
    PlaceTextBox();
    update();
}

void TagEdit::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        for (Chip& chip : chips_)
            chip.width = -1;
        cache_->valid = false;
        // Must come before UpdateHeight, because the layout takes the text box height from its
        // size hint, which follows the font.
        textBox_->setFont(font());
        UpdateHeight();
    } else if (e->type() == QEvent::EnabledChange || e->type() == QEvent::PaletteChange) {
        update();
    }
}

// --- Painting ---

void TagEdit::paintEvent(QPaintEvent* e)
{
    QPainter g(this);
    g.fillRect(e->rect(), palette().color(backgroundRole()));
    const TagEditLayout l = GetLayout();
    const bool enabled = isEnabled();
    // The focus normally sits in the text box, the control's focus proxy, yet the frame belongs to
    // the whole control.
    const bool focused = hasFocus() || textBox_->hasFocus();
    ControlPaint::DrawTextBox(
        g, l.OuterBox, !enabled ? TextBoxState::Disabled : (focused ? TextBoxState::Selected : TextBoxState::Normal));
    if (!enabled)
        ControlPaint::FillRectangle(g, l.InnerBox, Platform::SystemColors::Control());
    ButtonState state = ButtonState::Normal;
    if (!enabled)
        state = ButtonState::Disabled;
    else if (buttonPressed_)
        state = ButtonState::Pressed;
    else if (buttonHover_)
        state = ButtonState::Hot;
    ControlPaint::DrawComboBoxButton(g, l.Button, state);

    const QColor fore = enabled ? palette().color(foregroundRole()) : Platform::SystemColors::GrayText();
    // The chips to repaint: their outlines in one pass, then what each holds.
    const qsizetype count = std::min(l.Chips.size(), chips_.size());
    // Indexes are kept beside the outlines because skipped chips make the two numberings differ:
    // if only chips 4 and 5 are exposed, their outlines are 0 and 1.
    QList<qsizetype> shown;
    QList<QRect> outlines;
    for (qsizetype i = 0; i < count; ++i) {
        if (l.Chips[i].intersects(e->rect())) {
            shown.append(i);
            outlines.append(l.Chips[i]);
        }
    }
    TagRender::DrawBorders(g, outlines, TagRender::BorderColor(), QColor(Qt::transparent));
    for (const qsizetype i : std::as_const(shown))
        TagRender::DrawTagContent(g, l.Chips[i], tags_.Item(static_cast<int>(i)).get(), font(), fore, *chips_[i].text);
}

// --- Mouse ---

void TagEdit::SetButtonHover(bool value)
{
    // Called on each mouse move, so it repaints only on a real change, and then only the button.
    if (value == buttonHover_)
        return;
    buttonHover_ = value;
    update(GetLayout().Button);
}

void TagEdit::SetButtonPressed(bool value)
{
    if (value == buttonPressed_)
        return;
    buttonPressed_ = value;
    update(GetLayout().Button);
}

void TagEdit::mouseMoveEvent(QMouseEvent* e)
{
    SetButtonHover(HitTest(e->position().toPoint()).Part == HitPart::Button);
    QWidget::mouseMoveEvent(e);
}

void TagEdit::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    // QWidget's handler ignores the press, so accepting has to follow that call; otherwise the
    // event would go on to the parent.
    e->accept();
    const HitTestInfo hit = HitTest(e->position().toPoint());
    // A press with no move before it still counts as being on the button.
    if (hit.Part == HitPart::Button)
        SetButtonHover(true);
    if (buttonHover_)
        SetButtonPressed(true);
    pressed_ = hit;
    pressActive_ = true;
}

void TagEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    // Accepted before acting: a handler may delete the control, and an
    // ignored event would travel on to the parent through it.
    e->accept();
    SetButtonPressed(false);
    if (!pressActive_)
        return;
    // Cleared before acting, so a handler that runs its own event loop does not meet this press
    // again.
    pressActive_ = false;
    // A click acts on what it both pressed and released on.
    const HitTestInfo hit = HitTest(e->position().toPoint());
    // The mouse stays grabbed during a press, so the release can lie outside. A press on the empty
    // area would then match, as neither point hits a part; the rect test rules that out.
    if (hit.Part != pressed_.Part || hit.Index != pressed_.Index || !rect().contains(e->position().toPoint()))
        return;
    switch (hit.Part) {
    case HitPart::None:
        textBox_->setFocus(Qt::MouseFocusReason);
        break;
    case HitPart::Button:
        OnDropDown();
        break;
    case HitPart::Tag:
        RemoveTag(hit.Index);
        break;
    }
}

void TagEdit::leaveEvent(QEvent* e)
{
    SetButtonHover(false);
    SetButtonPressed(false);
    QWidget::leaveEvent(e);
}

// --- Adding and removing ---

void TagEdit::RemoveTag(int index)
{
    // This pointer keeps the tag alive after the list lets go of it, for the event at the end.
    const TagPtr tag = tags_.Item(index);
    if (index < 0 || index >= tags_.Count())
        return;
    QPointer<TagEdit> self(this);
    TagRemovingEventArgs removing(tag);
    OnTagRemoving(removing);
    if (!self || removing.Cancel())
        return;
    // By identity: a handler may have reordered or changed the tags.
    if (!tags_.Remove(tag))
        return;
    // Reached only if the tag was still in the list, so a handler that took it out itself causes
    // no second report. Nothing here uses the control afterwards, as this handler may delete it
    // too.
    OnTagRemoved(TagEventArgs(tag));
}

void TagEdit::AddFromTextBox()
{
    const QString text = textBox_->text();
    QPointer<TagEdit> self(this);
    TagAddingEventArgs adding(text);
    OnTagAdding(adding);
    if (!self || adding.Cancel())
        return;
    // Cleared only once the addition is allowed; a cancelled one leaves the text for further
    // editing.
    textBox_->clear();
    TagPtr tag = adding.CustomTag();
    if (!tag) {
        // Only plain text tags with exactly the same text count as duplicates: "Red" does not
        // block "red". A duplicate ends quietly with the box emptied and no added event, while a
        // tag supplied by the handler skips this test.
        for (const TagPtr& existing : tags_.ToList()) {
            if (dynamic_cast<const TextTag*>(existing.get()) && existing->Text() == text)
                return;
        }
        tag = std::make_shared<TextTag>(text);
    }
    tags_.Add(tag);
    OnTagAdded(TagEventArgs(tag));
}

bool TagEdit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == textBox_) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(e);
            if (key->isAccepted() && isEnter(key->key()) && !textBox_->text().isEmpty()) {
                // The handlers may have deleted the control, so the filter returns at once without
                // using a member. True keeps the key from the text box.
                AddFromTextBox();
                return true;
            }
            // Keyboard use of the rest of the control: Backspace in the
            // empty box removes the last tag, Alt+Down or F4 opens the
            // drop-down.
            if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::NoModifier && textBox_->text().isEmpty()
                && textBox_->cursorPosition() == 0 && tags_.Count() > 0) {
                RemoveTag(tags_.Count() - 1);
                return true;
            }
            if ((key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier))
                || (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier)) {
                OnDropDown();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The frame is drawn by this control but depends on the text box's focus. The event
            // itself still goes on to the box.
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// --- Events ---

void TagEdit::OnTagAdding(TagAddingEventArgs& e)
{
    // Slots answer through the reference, by cancelling or supplying a tag, and AddFromTextBox
    // reads it as soon as emit returns; a queued slot would come too late.
    emit TagAdding(e);
}
void TagEdit::OnTagAdded(const TagEventArgs& e)
{
    emit TagAdded(e);
}
void TagEdit::OnTagRemoving(TagRemovingEventArgs& e)
{
    emit TagRemoving(e);
}
void TagEdit::OnTagRemoved(const TagEventArgs& e)
{
    emit TagRemoved(e);
}
// Opens nothing itself: the signal is the whole effect, and a button click, Alt+Down and F4 all
// end here.
void TagEdit::OnDropDown()
{
    emit DropDown();
}

} // namespace Orvane::Forms::Controls
