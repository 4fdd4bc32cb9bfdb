#pragma once

#include "Forms/Controls/richtext/TagCollection.h"
#include "Forms/Controls/richtext/TagRender.h"
#include "Forms/Controls/richtext/TagTypes.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace Orvane::Forms::Controls {

// A tag is about to be added from the text box; a handler may refuse it or
// supply a tag of its own.
class TagAddingEventArgs {
public:
    explicit TagAddingEventArgs(const QString& text) : text_(text) { }
    QString Text() const { return text_; }
    TagPtr CustomTag() const { return customTag_; }
    void SetCustomTag(const TagPtr& tag) { customTag_ = tag; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

private:
    QString text_;
    TagPtr customTag_;
    bool cancel_ = false;
};

// A chip was clicked; a handler may keep the tag.
class TagRemovingEventArgs {
public:
    explicit TagRemovingEventArgs(const TagPtr& tag) : tag_(tag) { }
    TagPtr Tag() const { return tag_; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

private:
    TagPtr tag_;
    bool cancel_ = false;
};

class TagEventArgs {
public:
    explicit TagEventArgs(const TagPtr& tag) : tag_(tag) { }
    TagPtr Tag() const { return tag_; }

private:
    TagPtr tag_;
};

// Where everything of a tag editor stands for a width (control coordinates).
struct TagEditLayout {
    QRect OuterBox; // the text box frame
    QRect InnerBox;
    QRect TagArea; // the first row's area; further rows continue below it
    QRect Button; // the drop-down button
    QList<QRect> Chips; // one per tag
    QRect TextBox;
    int RowHeight = 0;
    int Rows = 1; // chip rows plus the text box's own row when it wraps
    int Height = 0; // the control's height for that width
};

// An input box holding tags as rounded chips wrapped over as many rows as
// they need, followed by a text box: Enter adds the typed text as a tag, a
// click on a chip removes it, the drop-down button asks the host to offer
// tags. The control is always as high as its rows need.
class TagEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Prompt READ Prompt WRITE SetPrompt)
    Q_CLASSINFO("Prompt", "TagEdit")

public:
    enum class HitPart { None, Button, Tag };
    struct HitTestInfo {
        HitPart Part = HitPart::None;
        int Index = -1; // the tag, for HitPart::Tag
    };

    explicit TagEdit(QWidget* parent = nullptr);
    ~TagEdit() override;

    // The grey cue of the empty text box (also while it has the focus).
    QString Prompt() const { return prompt_; }
    void SetPrompt(const QString& value);
    TagCollection& Tags() { return tags_; }
    const TagCollection& Tags() const { return tags_; }
    // Clears the tags and the text box.
    void Clear();

    // The text box the user types new tags into.
    QLineEdit* TextBox() const { return textBox_; }

    TagEditLayout GetLayout() const { return GetLayout(width()); }
    TagEditLayout GetLayout(int width) const;
    HitTestInfo HitTest(const QPoint& point) const;
    bool IsButtonHot() const { return buttonHover_; }
    bool IsButtonPressed() const { return buttonPressed_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return GetLayout(width).Height; }

signals:
    void TagAdding(Orvane::Forms::Controls::TagAddingEventArgs& e);
    void TagAdded(const Orvane::Forms::Controls::TagEventArgs& e);
    void TagRemoving(Orvane::Forms::Controls::TagRemovingEventArgs& e);
    void TagRemoved(const Orvane::Forms::Controls::TagEventArgs& e);
    void DropDown();

protected:
    virtual void OnTagAdding(TagAddingEventArgs& e);
    virtual void OnTagAdded(const TagEventArgs& e);
    virtual void OnTagRemoving(TagRemovingEventArgs& e);
    virtual void OnTagRemoved(const TagEventArgs& e);
    virtual void OnDropDown();

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct LayoutCache;
    void BeginLayout(LayoutCache& c) const;
    void PlaceChip(LayoutCache& c, int width) const;
    void FinishLayout(LayoutCache& c) const;
    void OnTagsChanged(TagCollection::Change change, int index);
    int ChipWidth(int index) const;
    void UpdateHeight();
    void PlaceTextBox();
    void AddFromTextBox();
    void RemoveTag(int index);
    void SetButtonHover(bool value);
    void SetButtonPressed(bool value);

    QString prompt_;
    TagCollection tags_;
    // What each chip keeps between layouts and paints: its measured width
    // (-1 = not measured) and its shaped text.
    struct Chip {
        int width = -1;
        std::shared_ptr<TagRender::ChipText> text = std::make_shared<TagRender::ChipText>();
    };
    mutable QList<Chip> chips_;
    bool buttonHover_ = false;
    bool buttonPressed_ = false;
    HitTestInfo pressed_; // what the left button went down on
    bool pressActive_ = false;
    QLineEdit* textBox_;
    std::unique_ptr<LayoutCache> cache_;
};

} // namespace Orvane::Forms::Controls
