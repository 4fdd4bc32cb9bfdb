#pragma once

#include "host/Images.h"

#include <QHash>
#include <QPixmap>

#include <functional>
#include <memory>

class QPainter;

namespace Orvane::SampleHost::Detail {

// A glyph draws on a 16 x 16 design grid.
using IconGlyph = std::function<void(QPainter&)>;
// The glyphs of the text format controls (SampleTextFormatIcons.cpp).
void AddTextFormatGlyphs(QHash<QString, IconGlyph>& glyphs);

// Icons drawn with vector strokes for a set of keys, at the host scale and
// the screen's pixel ratio, so they stay crisp at 2x. Each (key, scale) is
// drawn once and then handed out as the same object.
class SampleIconStore final : public Application::ImageStore {
public:
    explicit SampleIconStore(int logicalSize);

    const QPixmap* Item(const QString& key) const override;
    const QPixmap* LayoutIcon(quint32 rgbColor) const override;

    static QStringList KnownKeys();

private:
    int logicalSize_;
    mutable QHash<QString, std::shared_ptr<QPixmap>> cache_;
};

} // namespace Orvane::SampleHost::Detail
