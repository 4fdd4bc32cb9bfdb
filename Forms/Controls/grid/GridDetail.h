#pragma once

// Helpers private to the grid's sources (not installed).
#include "Forms/Controls/grid/DataGridViewTypes.h"
#include "platform/TextRenderer.h"

#include <QVariant>

namespace Orvane::Forms::Controls::Detail {

inline bool IsNumberValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

inline bool IsIntegerValue(const QVariant& v)
{
    return IsNumberValue(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

// How a style lays out a text: its alignment (`notSet` when it has none),
// word-wrapped when its wrap mode is True (or, with `wrapUnlessFalse`, when
// it is not False), otherwise on one line, cut with an end ellipsis when
// `ellipsis`.
inline Platform::TextFormatFlags StyleTextFlags(const DataGridViewCellStyle& style,
    DataGridViewContentAlignment notSet = DataGridViewContentAlignment::MiddleLeft, bool wrapUnlessFalse = false,
    bool ellipsis = true)
{
    using A = DataGridViewContentAlignment;
    using Platform::TextFormatFlags;
    const A a = style.Alignment() == A::NotSet ? notSet : style.Alignment();
    TextFormatFlags f = TextFormatFlags::NoPrefix;
    if (a == A::TopCenter || a == A::MiddleCenter || a == A::BottomCenter)
        f |= TextFormatFlags::HorizontalCenter;
    else if (a == A::TopRight || a == A::MiddleRight || a == A::BottomRight)
        f |= TextFormatFlags::Right;
    if (a == A::MiddleLeft || a == A::MiddleCenter || a == A::MiddleRight)
        f |= TextFormatFlags::VerticalCenter;
    else if (a == A::BottomLeft || a == A::BottomCenter || a == A::BottomRight)
        f |= TextFormatFlags::Bottom;
    const bool wrap = wrapUnlessFalse ? style.WrapMode() != DataGridViewTriState::False
                                      : style.WrapMode() == DataGridViewTriState::True;
    if (wrap)
        f |= TextFormatFlags::WordBreak;
    else
        f |= ellipsis ? TextFormatFlags::SingleLine | TextFormatFlags::EndEllipsis : TextFormatFlags::SingleLine;
    return f;
}

} // namespace Orvane::Forms::Controls::Detail
