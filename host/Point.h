#pragma once

#include <QString>

namespace Orvane::Math {

// A point in model space. Its text form is "x,y,z", each coordinate in the
// shortest general number form.
struct Point {
    double X = 0;
    double Y = 0;
    double Z = 0;

    QString ToString() const;
    // The point of a text; a coordinate that is missing or not a number reads 0.
    static Point Parse(const QString& text);
    // The same, telling which coordinates the text held.
    static Point Parse(const QString& text, bool& hasX, bool& hasY, bool& hasZ);
};

} // namespace Orvane::Math
