/*
 * Passes an address to the installed opener, whose result and message come back unchanged, or else
 * to QDesktopServices, with one fixed message for a refusal.
 */
#include "platform/Shell.h"

#include <QDesktopServices>

namespace Orvane::Platform {

namespace {

Shell::Opener& shellOverride()
{
    static Shell::Opener opener;
    return opener;
}

} // namespace

bool Shell::Open(const QUrl& url, QString* error)
{
    if (shellOverride())
        return shellOverride()(url, error);
    if (QDesktopServices::openUrl(url))
        return true;
    if (error)
        *error = QStringLiteral("The system could not open the address.");
    return false;
}

void Shell::SetOverride(Opener opener)
{
    shellOverride() = std::move(opener);
}

} // namespace Orvane::Platform
