#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <memory>
#include <stdexcept>

class QPainter;

namespace Orvane::Forms::Controls {

// A required argument was not given at all (an empty one is a plain
// std::invalid_argument).
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const char* parameterName) : std::invalid_argument(parameterName) { }
};

// The small picture in front of a chip's text.
class ITagIcon {
public:
    virtual ~ITagIcon() = default;
    virtual void Draw(QPainter& graphics, const QRect& bounds) const = 0;
};

// A tag: a text and an optional icon. Tags are immutable values shared by
// pointer (std::shared_ptr<ITag>); a collection may also hold a missing tag.
class ITag {
public:
    virtual ~ITag() = default;
    virtual QString Text() const = 0;
    // The icon, owned by the tag; none for a plain text tag.
    virtual const ITagIcon* Icon() const = 0;
    // What kind of tag this is, in words, for assistive technology.
    virtual QString KindName() const;
};

using TagPtr = std::shared_ptr<ITag>;

// A filled, outlined circle.
class ColorTagIcon final : public ITagIcon {
public:
    explicit ColorTagIcon(const QColor& color) : color_(color) { }
    QColor Color() const { return color_; }
    void Draw(QPainter& graphics, const QRect& bounds) const override;

private:
    QColor color_;
};

// A price-tag shape with a punched hole.
class LabelTagIcon final : public ITagIcon {
public:
    static QColor DefaultColor() { return QColor(221, 221, 221); }
    LabelTagIcon() : color_(DefaultColor()) { }
    explicit LabelTagIcon(const QColor& color) : color_(color) { }
    QColor Color() const { return color_; }
    void Draw(QPainter& graphics, const QRect& bounds) const override;

private:
    QColor color_;
};

// One of the host's images, by key. Throws ArgumentNullError for a null key
// and std::invalid_argument for an empty one.
class ImageTagIcon final : public ITagIcon {
public:
    ImageTagIcon(const QString& imageKey, bool largeIcon, bool scale);
    ImageTagIcon(const QString& imageKey, bool largeIcon) : ImageTagIcon(imageKey, largeIcon, false) { }
    QString ImageKey() const { return imageKey_; }
    bool LargeIcon() const { return largeIcon_; }
    bool Scale() const { return scale_; }
    void Draw(QPainter& graphics, const QRect& bounds) const override;

private:
    QString imageKey_;
    bool largeIcon_;
    bool scale_;
};

class TextTag final : public ITag {
public:
    explicit TextTag(const QString& text) : text_(text) { }
    QString Text() const override { return text_; }
    const ITagIcon* Icon() const override { return nullptr; }
    QString KindName() const override;

private:
    QString text_;
};

class ColorTag final : public ITag {
public:
    ColorTag(const QString& text, const QColor& color) : text_(text), icon_(color) { }
    QString Text() const override { return text_; }
    const ColorTagIcon* Icon() const override { return &icon_; }
    QString KindName() const override;

private:
    QString text_;
    ColorTagIcon icon_;
};

class LabelTag final : public ITag {
public:
    explicit LabelTag(const QString& text) : text_(text) { }
    LabelTag(const QString& text, const QColor& color) : text_(text), icon_(color) { }
    QString Text() const override { return text_; }
    const LabelTagIcon* Icon() const override { return &icon_; }
    QString KindName() const override;

private:
    QString text_;
    LabelTagIcon icon_;
};

// The icon is unscaled; the small image unless `largeIcon`.
class ImageTag final : public ITag {
public:
    ImageTag(const QString& text, const QString& imageKey, bool largeIcon = false)
        : text_(text), icon_(imageKey, largeIcon, false)
    {
    }
    QString Text() const override { return text_; }
    const ImageTagIcon* Icon() const override { return &icon_; }
    QString KindName() const override;

private:
    QString text_;
    ImageTagIcon icon_;
};

} // namespace Orvane::Forms::Controls
