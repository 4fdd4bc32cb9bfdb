#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace Orvane::Platform {

// The desktop's shell: opens an address (a web page, a mail address, a local
// file) with the handler the user chose for it.
class Shell {
public:
    // Hands the address to the shell; false with a message in `error` when
    // it could not be opened.
    static bool Open(const QUrl& url, QString* error = nullptr);

    // Replaces the desktop shell (tests, hosts that open addresses
    // themselves); an empty function restores it.
    using Opener = std::function<bool(const QUrl& url, QString* error)>;
    static void SetOverride(Opener opener);
};

} // namespace Orvane::Platform
