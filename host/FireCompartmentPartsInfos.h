#pragma once

#include <QList>
#include <QString>

namespace Orvane::Tools {

// A part that may pass through a fire compartment, by type, with its
// certification number.
struct FireCompartmentPartsInfo {
    QString PartsType;
    QString PartsName;
    QString CertificationNumber;
};

struct FireCompartmentPartsInfos {
    QList<FireCompartmentPartsInfo> PartsInfos;
};

} // namespace Orvane::Tools
