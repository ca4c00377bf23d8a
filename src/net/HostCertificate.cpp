/*
 * Makes a P-256 key and a certificate signed with that same key through OpenSSL, then hands both
 * to Qt as PEM text held in memory. When a checked step fails, the result stays empty and Valid
 * tells the caller so.
 */
#include "net/HostCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <memory>

namespace {

QByteArray Pem(BIO* Bio)
{
    char* Data = nullptr;
    const long Size = BIO_get_mem_data(Bio, &Data);
    return QByteArray(Data, static_cast<qsizetype>(Size));
}

} // namespace

THostCertificate MakeHostCertificate()
{
    THostCertificate Out;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> Cert(X509_new(), X509_free);
    if (!Key || !Cert)
        return Out;
    unsigned char Serial[8];
    RAND_bytes(Serial, sizeof Serial);
    uint64_t Number = 0;
    for (unsigned char b : Serial)
        Number = Number << 8 | b;
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(Cert.get(), 2);
    // Dropping the lowest bit keeps the number below 2^63, so it stays positive in eight bytes of
    // DER.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(Cert.get()), Number >> 1);
    // The start lies an hour back, so a clock running a little behind still finds the certificate
    // in force.
    X509_gmtime_adj(X509_getm_notBefore(Cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(Cert.get()), 24 * 3600);
    X509_set_pubkey(Cert.get(), Key.get());
    X509_NAME* Name = X509_get_subject_name(Cert.get());
    X509_NAME_add_entry_by_txt(Name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zindaro host"), -1, -1, 0);
    X509_set_issuer_name(Cert.get(), Name);
    // Signing comes last because the signature covers all the fields set above; a later change
    // would break it.
    if (X509_sign(Cert.get(), Key.get(), EVP_sha256()) == 0)
        return Out;
    std::unique_ptr<BIO, decltype(&BIO_free)> CertBio(BIO_new(BIO_s_mem()), BIO_free), KeyBio(BIO_new(BIO_s_mem()), BIO_free);
    if (!PEM_write_bio_X509(CertBio.get(), Cert.get())
        || !PEM_write_bio_PrivateKey(KeyBio.get(), Key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return Out;
    Out.Certificate = QSslCertificate(Pem(CertBio.get()), QSsl::Pem);
    Out.Key = QSslKey(Pem(KeyBio.get()), QSsl::Ec, QSsl::Pem);
    return Out;
}
