/*
 * Implements lookups in the host's tables of colours, widths, patterns, hatches, value lists,
 * colour names and commands, and builds shortcut text. Lookups that return a reference answer a
 * miss with a shared static empty object, so the reference stays valid; those that return a
 * pointer answer with null. Colour and width numbers start at 1, while positions in value lists
 * and colour families start at 0. Colour names are held by family and also in a reverse index by
 * RGB value, which AddFamily fills and the naming methods read.
 */
#include "host/Colors.h"
#include "host/Commands.h"
#include "host/HatchStyles.h"
#include "host/Patterns.h"
#include "host/RGBColorNames.h"
#include "host/ValueLists.h"
#include "host/Widths.h"

#include <QKeySequence>

namespace Orvane::Tools {

// --- Colors ---
const ColorItem& Colors::Item(int index) const
{
    static const ColorItem empty;
    // Numbers are one-based: 1 reads position 0, and 0 or a number past the end gives the empty
    // item.
    if (index < 1 || index > items_.size())
        return empty;
    return items_.at(index - 1);
}

void Colors::SetItem(int index, const ColorItem& item)
{
    if (index < 1)
        return;
    // Fills the gap with default items so the number can be used as a position: setting number 5
    // in a table of two appends three items and then overwrites position 4.
    while (items_.size() < index)
        items_.append(ColorItem());
    items_[index - 1] = item;
}

bool Colors::IsEnableIndex(int index) const { return index >= 1 && index <= items_.size() && items_.at(index - 1).Color.isValid(); }

int Colors::IndexOfColor(const QColor& color) const
{
    // Entries without a valid colour are skipped. rgb() leaves out transparency, so colours
    // differing only in alpha match, and the lowest number wins when a colour occurs twice. The
    // result is one-based to suit Item.
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).Color.isValid() && items_.at(i).Color.rgb() == color.rgb())
            return i + 1;
    return -1;
}

// --- Widths ---
const WidthItem& Widths::Item(int index) const
{
    static const WidthItem empty;
    if (index < 1 || index > items_.size())
        return empty;
    return items_.at(index - 1);
}

bool Widths::IsEnableIndex(int index) const { return index >= 1 && index <= items_.size(); }

// --- Patterns ---
QList<std::int16_t> StandardPatterns::GetSortedNumbers() const { return order_; }

const PatternItem* StandardPatterns::Find(std::int16_t number) const
{
    // The pointer refers to the stored item itself, so it should not be kept across changes to the
    // table.
    auto it = items_.constFind(number);
    return it == items_.constEnd() ? nullptr : &it.value();
}

void StandardPatterns::Add(const PatternItem& item)
{
    // Adding an existing ID replaces its item but keeps its original place in the order; without
    // the test the number would be listed twice.
    if (!items_.contains(item.ID))
        order_.append(item.ID);
    items_.insert(item.ID, item);
}

const PatternItem* CustomPatternList::Find(std::int16_t id) const
{
    for (const PatternItem& item : items_)
        if (item.ID == id)
            return &item;
    return nullptr;
}

bool PatternsEx::Contains(int number) const
{
    const auto n = static_cast<std::int16_t>(number);
    return standard_.Find(n) || custom_.Find(n);
}

const PatternItem& PatternsEx::Item(int number) const
{
    static const PatternItem empty;
    const auto n = static_cast<std::int16_t>(number);
    // The standard table is asked first, so a custom pattern with the same number is hidden by the
    // standard one.
    if (const PatternItem* p = standard_.Find(n))
        return *p;
    if (const PatternItem* p = custom_.Find(n))
        return *p;
    return empty;
}

// --- Hatch styles ---
const HatchStyle& HatchStyles::Item(int number) const
{
    static const HatchStyle empty;
    auto it = items_.constFind(number);
    return it == items_.constEnd() ? empty : it.value();
}

// --- Value lists ---
const ValueListItem& ValueList::Item(int index) const
{
    static const ValueListItem empty;
    // Zero-based, unlike the colour and width tables.
    if (index < 0 || index >= items_.size())
        return empty;
    return items_.at(index);
}

QStringList ValueList::GetValueArray() const
{
    QStringList out;
    out.reserve(items_.size());
    for (const auto& item : items_)
        out.append(item.Value);
    return out;
}

QStringList ValueList::GetNameArray() const
{
    QStringList out;
    out.reserve(items_.size());
    for (const auto& item : items_)
        out.append(item.Name);
    return out;
}

QString ValueList::NameOfValue(const QString& value) const
{
    const int i = IndexOfValue(value);
    // An empty result can also mean an item whose name is empty; IndexOfValue tells the two apart.
    return i < 0 ? QString() : items_.at(i).Name;
}

int ValueList::IndexOfValue(const QString& value) const
{
    // With duplicate values the first item wins.
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).Value == value)
            return i;
    return -1;
}

const ValueList& ValueLists::Item(const QString& name) const
{
    static const ValueList empty;
    auto it = lists_.constFind(name);
    return it == lists_.constEnd() ? empty : it.value();
}

// --- RGB colour names ---
RGBColorName::RGBColorName(QString name, QList<QPair<std::uint32_t, QString>> members)
    : name_(std::move(name)), members_(std::move(members))
{
}

bool RGBColorName::GetColor(int index, QColor& color) const
{
    if (index < 0 || index >= members_.size())
        return false;
    // Only the low 24 bits count, as red, green and blue: 0xFF102030 gives red 0x10, green 0x20,
    // blue 0x30. On a bad index the caller's colour is left untouched.
    color = QColor::fromRgb(static_cast<QRgb>(members_.at(index).first & 0xFFFFFFu));
    return true;
}

std::uint32_t RGBColorName::Rgb(int index) const
{
    // Returns the stored number unmasked. 0 is also what black gives, so GetColor is the way to
    // detect a bad index.
    return index < 0 || index >= members_.size() ? 0u : members_.at(index).first;
}

QString RGBColorName::MemberName(int index) const
{
    return index < 0 || index >= members_.size() ? QString() : members_.at(index).second;
}

void RGBColorNames::AddFamily(const RGBColorName& family)
{
    if (!families_.contains(family.Name()))
        order_.append(family.Name());
    families_.insert(family.Name(), family);
    for (int i = 0; i < family.Count(); ++i) {
        const std::uint32_t rgb = family.Rgb(i) & 0xFFFFFFu;
        // The first family to register a colour keeps it in the reverse index. A later family with
        // the same RGB value still lists its member, but lookups by colour report the earlier
        // name.
        if (!byRgb_.contains(rgb))
            byRgb_.insert(rgb, {family.Name(), family.MemberName(i)});
    }
}

QString RGBColorNames::Item(std::uint32_t rgb) const { return byRgb_.value(rgb & 0xFFFFFFu).second; }

const RGBColorName& RGBColorNames::Item(const QString& familyName) const
{
    static const RGBColorName empty;
    auto it = families_.constFind(familyName);
    return it == families_.constEnd() ? empty : it.value();
}

QString RGBColorNames::FullName(std::uint32_t rgb) const
{
    const auto entry = byRgb_.value(rgb & 0xFFFFFFu);
    // An unknown colour yields a default pair; the test keeps a bare " / " from being returned.
    if (entry.second.isEmpty())
        return QString();
    return entry.first + QStringLiteral(" / ") + entry.second;
}

QString RGBColorNames::SubName(std::uint32_t rgb) const
{
    const QString name = Item(rgb);
    // The name is put in full-width brackets, and an unknown colour gives no brackets at all.
    return name.isEmpty() ? QString() : QStringLiteral("（") + name + QStringLiteral("）");
}

QString RGBColorNames::SubFullName(std::uint32_t rgb) const
{
    const QString name = FullName(rgb);
    return name.isEmpty() ? QString() : QStringLiteral("（") + name + QStringLiteral("）");
}

QString RGBColorNames::FindCategoryName(std::uint32_t rgb) const { return byRgb_.value(rgb & 0xFFFFFFu).first; }

// --- Commands ---
const CommandInfo* CommandInfos::Item(const QString& command) const
{
    auto it = infos_.constFind(command);
    // Null for an unknown command, so callers must test the result.
    return it == infos_.constEnd() ? nullptr : &it.value();
}

// --- Shortcut keys ---
QString ShortcutKeys::KeyToString(bool control, bool shift, bool alt, int keyCode)
{
    // Modifiers come in the fixed order Ctrl, Shift, Alt: control and alt with Qt::Key_O give
    // "Ctrl+Alt+O". The key code should carry no modifier bits of its own, or they would be
    // printed a second time. PortableText keeps the key name independent of the user's language.
    QString text;
    if (control)
        text += QStringLiteral("Ctrl+");
    if (shift)
        text += QStringLiteral("Shift+");
    if (alt)
        text += QStringLiteral("Alt+");
    return text + QKeySequence(keyCode).toString(QKeySequence::PortableText);
}

} // namespace Orvane::Tools
