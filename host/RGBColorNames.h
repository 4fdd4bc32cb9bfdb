#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Orvane::Tools {

// A named family of true colours (a palette page).
class RGBColorName {
public:
    RGBColorName() = default;
    RGBColorName(QString name, QList<QPair<std::uint32_t, QString>> members);

    QString Name() const { return name_; }
    int Count() const { return static_cast<int>(members_.size()); }
    // The member at an index; false (colour untouched) outside the family.
    bool GetColor(int index, QColor& color) const;
    std::uint32_t Rgb(int index) const;
    QString MemberName(int index) const;

private:
    QString name_;
    QList<QPair<std::uint32_t, QString>> members_;
};

// Names of true colours keyed by their 24-bit RGB value.
class RGBColorNames {
public:
    void AddFamily(const RGBColorName& family);

    // The colour's name within its family, empty when it has none.
    QString Item(std::uint32_t rgb) const;
    // The family by name, or an empty family.
    const RGBColorName& Item(const QString& familyName) const;
    // The name with the family prefixed ("Blue / Navy"), empty when unnamed.
    QString FullName(std::uint32_t rgb) const;
    // A short form shown after a by-layer text: "（Navy）".
    QString SubName(std::uint32_t rgb) const;
    QString SubFullName(std::uint32_t rgb) const;
    QStringList Names() const { return order_; }
    bool Contains(const QString& familyName) const { return families_.contains(familyName); }
    // The family a colour belongs to, empty when none.
    QString FindCategoryName(std::uint32_t rgb) const;

private:
    QHash<QString, RGBColorName> families_;
    QStringList order_;
    QHash<std::uint32_t, QPair<QString, QString>> byRgb_; // rgb -> (family, name)
};

} // namespace Orvane::Tools
