/*
 * Looks a cursor name up in one process-wide map of installed cursors before trying the built-in
 * names, so an installed cursor also replaces a built-in one until Reset.
 */
#include "host/Cursors.h"

#include <QHash>

namespace Orvane::Application {

namespace {

QHash<QString, QCursor>& installed()
{
    static QHash<QString, QCursor> cursors;
    return cursors;
}

} // namespace

QCursor Cursors::Item(const QString& name)
{
    const auto it = installed().constFind(name);
    if (it != installed().constEnd())
        return *it;
    // Qt names the shape after the direction of movement, hence SplitH for a vertical bar.
    if (name == QLatin1String("VSplit"))
        return QCursor(Qt::SplitHCursor);
    if (name == QLatin1String("HSplit"))
        return QCursor(Qt::SplitVCursor);
    return QCursor(Qt::ArrowCursor);
}

void Cursors::SetItem(const QString& name, const QCursor& cursor)
{
    installed().insert(name, cursor);
}

void Cursors::Reset()
{
    installed().clear();
}

} // namespace Orvane::Application
