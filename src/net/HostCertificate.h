// The host's own TLS certificate, made afresh at each start (a P-256 key, self-signed, valid a
// day). No authority vouches for it: the join code does, as the handshake binds the
// certificate's fingerprint into both answers of the challenge.
#pragma once

#include <QSslCertificate>
#include <QSslKey>

struct THostCertificate {
    QSslCertificate Certificate;
    QSslKey Key;
    bool Valid() const { return !Certificate.isNull() && !Key.isNull(); }
};

THostCertificate MakeHostCertificate();
