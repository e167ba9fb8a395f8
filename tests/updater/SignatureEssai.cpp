/*
 * Makes minisign keys and signature texts with libsodium, so that tests can sign packs without the
 * minisign program. The identifier drawn in NouvelleCle goes into both the public key line and the
 * signature line, which ties one to the other. Signature calls Signe twice, first over the content
 * or its hash, then over that result and the trusted comment; SigneFichier does the same for a
 * file on disk.
 */
#include "SignatureEssai.h"

#include <QFile>
#include <QFileInfo>

#include <sodium.h>

namespace {

const unsigned char* U(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

QByteArray Signe(const CleEssai& cle, const QByteArray& message)
{
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr, U(message),
                         static_cast<unsigned long long>(message.size()), U(cle.secrete));
    return signature;
}

} // namespace

QString CleEssai::ligne() const
{
    // 2 + 8 + 32 = 42 bytes, which Base64 turns into 56 characters without padding.
    return QString::fromLatin1(("Ed" + identifiant + publique).toBase64());
}

CleEssai NouvelleCle()
{
    // sodium_init returns 1 when it has already run, so only a negative value is a failure and
    // later calls still make keys.
    if (sodium_init() < 0)
        return {};
    CleEssai cle;
    cle.publique.resize(crypto_sign_PUBLICKEYBYTES);
    cle.secrete.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(cle.publique.data()),
                        reinterpret_cast<unsigned char*>(cle.secrete.data()));
    cle.identifiant.resize(8);
    randombytes_buf(cle.identifiant.data(), 8);
    return cle;
}

QByteArray Signature(const CleEssai& cle, const QByteArray& contenu, const QString& nom, bool prehache,
                     const QByteArray& commentaire)
{
    QByteArray message = contenu;
    if (prehache) {
        message.resize(crypto_generichash_BYTES_MAX);
        // Hashes contenu, not message, whose bytes were just resized to the 64 of the hash.
        crypto_generichash(reinterpret_cast<unsigned char*>(message.data()), crypto_generichash_BYTES_MAX, U(contenu),
                           static_cast<unsigned long long>(contenu.size()), nullptr, 0);
    }
    const QByteArray signature = Signe(cle, message);
    const QByteArray confiance =
        commentaire.isEmpty() ? "timestamp:1700000000\tfile:" + nom.toUtf8() + "\thashed" : commentaire;
    // Covers the raw signature bytes as well as the comment, so a comment cannot be moved to
    // another signature.
    const QByteArray globale = Signe(cle, signature + confiance);
    return "untrusted comment: signature from minisign secret key\n"
        + (QByteArray(prehache ? "ED" : "Ed") + cle.identifiant + signature).toBase64() + "\ntrusted comment: "
        + confiance + "\n" + globale.toBase64() + "\n";
}

void SigneFichier(const CleEssai& cle, const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    const QByteArray signature = Signature(cle, fichier.readAll(), QFileInfo(chemin).fileName());
    QFile sortie(chemin + QStringLiteral(".minisig"));
    if (sortie.open(QIODevice::WriteOnly))
        sortie.write(signature);
}
