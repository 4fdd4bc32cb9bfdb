#pragma once

#include <QCursor>
#include <QString>

namespace Orvane::Application {

// The host's named mouse cursors ("VSplit" for a vertical splitter bar that
// moves sideways, "HSplit" for a horizontal one). A host may install its own;
// unknown names give the arrow.
class Cursors {
public:
    static QCursor Item(const QString& name);
    static void SetItem(const QString& name, const QCursor& cursor);
    // Forgets every installed cursor (back to the defaults).
    static void Reset();
};

} // namespace Orvane::Application
