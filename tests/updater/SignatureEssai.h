#pragma once
// Signing keys and minisign signatures made by the tests, with libsodium.
#include <QByteArray>
#include <QString>

struct CleEssai {
    QByteArray identifiant;   // 8 bytes
    QByteArray publique;      // 32 bytes
    QByteArray secrete;       // 64 bytes
    // The public key as minisign writes it ("RW..."): the value of "[CLE_PUBLIQUE_RMO]".
    QString ligne() const;
};
CleEssai NouvelleCle();

// The text of a ".minisig" file for the content. The trusted comment is minisign's
// ("timestamp:...\tfile:NAME\thashed") unless one is given; prehache signs the BLAKE2b hash.
QByteArray Signature(const CleEssai& cle, const QByteArray& contenu, const QString& nom, bool prehache = true,
                     const QByteArray& commentaire = {});

// Writes chemin + ".minisig" for the file, under the name of the file.
void SigneFichier(const CleEssai& cle, const QString& chemin);
