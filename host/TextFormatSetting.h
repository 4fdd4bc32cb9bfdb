#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Orvane::Tools {

// The format of a CAD text: font, size and paragraph spacing. A named format
// (a "size set") carries its name; a format the user changed by hand is
// Custom and nameless.
class TextFormatSetting {
public:
    QString FormatName;
    // A format meant to be drawn at a standard scale (offered even where the
    // standard scale is not).
    bool Scaling = false;
    bool Custom = false;
    QString FamilyName;
    bool Bold = false;
    bool Italic = false;
    double Space = 0.0; // character spacing, mm
    double LineSpace = 0.0; // line spacing, mm
    double TextSize = 3.0; // mm
    double Magnification = 1.0; // width to height, 1 = 100 %
    double LeftRightMargin = 0.0; // mm
    double TopBottomMargin = 0.0; // mm

    void Copy(const TextFormatSetting& other) { *this = other; }
    TextFormatSetting Clone() const { return *this; }
    // Whether the two draw the same text: every field but the name and the
    // Scaling and Custom flags. Lengths compare to a micrometre's hundredth,
    // so a value that went through a box's text compares equal.
    bool EqualsData(const TextFormatSetting& other) const;
};

// A dimension line's style: the value's digits and position, the leader's
// gap and offset, and the arrows.
class MeasureStyleSetting {
public:
    // Where the value stands against the dimension line.
    enum class Alignment : std::int32_t { Bottom = 0, Center = 1, Top = 2 };

    QString StyleName;
    // The text format the style goes with.
    QString FormatName;
    bool Custom = false;
    double Gap = 1.6; // mm
    double Offset = 1.6; // mm
    QString ArrowType1 = QStringLiteral("FillCircle"); // edge mark names
    QString ArrowType2 = QStringLiteral("FillCircle");
    double ArrowWidth = 1.6; // mm
    double ArrowLength = 3.0; // mm
    double ArrowDiameter = 0.8; // mm
    // The index in the host's "DigitNumber" value list.
    int DigitNumber = 1;
    bool ShowZero = true; // a zero fractional part is shown
    bool ShowComma = false; // digit grouping
    Alignment BasePosition = Alignment::Bottom;

    void Copy(const MeasureStyleSetting& other) { *this = other; }
    MeasureStyleSetting Clone() const { return *this; }
    // Every field but the two names and the Custom flag.
    bool EqualsData(const MeasureStyleSetting& other) const;
};

// A decoration drawn round a text (a circle, a box...) and its pen.
class TextDecorationSetting {
public:
    // A value of the host's "TextDecoration" value list.
    QString DecorationType;
    double DecorationSize = 0.0; // mm, for sized decorations
    bool IsTentative = false;
    bool IsFixPos = false;
    std::int16_t Color = 0; // numbers of the host's tables; 0 = by layer
    std::int16_t Width = 0;
    std::int16_t PenPattern = 0;
    // A value of the host's "RouteInfomationTextViewType" value list.
    QString ViewType;

    void Copy(const TextDecorationSetting& other) { *this = other; }
    TextDecorationSetting Clone() const { return *this; }
    bool EqualsData(const TextDecorationSetting& other) const;
};

// An ordered list of named records, as the host keeps its formats and styles.
template <class Record> class SettingList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // The record at `index`; an empty record outside the list.
    const Record& Item(int index) const
    {
        static const Record empty;
        return index < 0 || index >= items_.size() ? empty : items_.at(index);
    }
    void Add(const Record& record) { items_.append(record); }
    void Clear() { items_.clear(); }
    // Makes this list a copy of `other`.
    void Copy(const SettingList& other) { items_ = other.items_; }
    const QList<Record>& Items() const { return items_; }

private:
    QList<Record> items_;
};

// The host's named text formats ("size sets").
class TextFormatSettings : public SettingList<TextFormatSetting> { };
// The host's named dimension styles.
class MeasureStyleSettings : public SettingList<MeasureStyleSetting> { };

} // namespace Orvane::Tools

Q_DECLARE_METATYPE(Orvane::Tools::TextFormatSetting)
Q_DECLARE_METATYPE(Orvane::Tools::MeasureStyleSetting)
Q_DECLARE_METATYPE(Orvane::Tools::TextDecorationSetting)
