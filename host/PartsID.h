#pragma once

#include <QHashFunctions>
#include <QMetaType>
#include <QString>

namespace Orvane::Tools {

// The host's identifier of a catalogue part: a catalogue and a part code,
// written as "catalogue/code" in its full form. A default-constructed
// identifier is the null identifier (no part).
class PartsID {
public:
    PartsID() = default;
    PartsID(QString catalog, QString code) : catalog_(std::move(catalog)), code_(std::move(code)), null_(false) { }
    // From the full form; the text after the last '/' is the code.
    static PartsID FromFullID(const QString& fullID)
    {
        const qsizetype slash = fullID.lastIndexOf(u'/');
        if (slash < 0)
            return PartsID(QString(), fullID);
        return PartsID(fullID.left(slash), fullID.mid(slash + 1));
    }

    bool IsNull() const { return null_; }
    const QString& Catalog() const { return catalog_; }
    const QString& Code() const { return code_; }
    // The unique text key of the part.
    QString FullID() const { return catalog_.isEmpty() ? code_ : catalog_ + u'/' + code_; }

    friend bool operator==(const PartsID& a, const PartsID& b)
    {
        if (a.null_ || b.null_)
            return a.null_ == b.null_;
        return a.catalog_ == b.catalog_ && a.code_ == b.code_;
    }
    friend bool operator!=(const PartsID& a, const PartsID& b) { return !(a == b); }

private:
    QString catalog_;
    QString code_;
    bool null_ = true;
};

} // namespace Orvane::Tools

Q_DECLARE_METATYPE(Orvane::Tools::PartsID)
