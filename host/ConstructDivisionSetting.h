#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Orvane::Tools {

// One construction division of the host's division setting, drawn with a
// line pattern of the pattern table.
struct ConstructDivisionInfo {
    std::uint32_t ID = 0;
    QString Name;
    std::int16_t PatternID = 0; // a pattern number of PatternsEx
    bool LinesFlag = false; // draw a double line
};

// The host's construction division setting.
class ConstructDivisionSetting {
public:
    ConstructDivisionSetting() = default;
    explicit ConstructDivisionSetting(QList<ConstructDivisionInfo> infos) : infos_(std::move(infos)) { }

    QList<ConstructDivisionInfo> GetInfoList() const { return infos_; }
    void Add(const ConstructDivisionInfo& info) { infos_.append(info); }

private:
    QList<ConstructDivisionInfo> infos_;
};

} // namespace Orvane::Tools

Q_DECLARE_METATYPE(Orvane::Tools::ConstructDivisionInfo)
