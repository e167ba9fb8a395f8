// The ".minisig" reader and the signature check of the update packs. From the input the harness
// builds a pack, signs it in minisign's format with the trusted key or another one, with a
// trusted comment and the name the pack is checked under, and may then change bytes of the
// signature file. A pack is accepted exactly when the trusted key signed it and a field of the
// trusted comment is "file:" and its name; a changed signature file is never accepted when the
// unchanged one would not be. Without a key, packs are accepted exactly when the rule says so.
// Input: one byte of choices (below), one byte of which the low bit says whether bytes are
// changed, then the pack, the trusted comment, the name (UTF-8) and the changes (pairs of a
// position byte and a value byte), joined by the byte 0x01.
#include "fuzz/Harnais.h"

#include "updater/SignaturePaquet.h"

#include <sodium.h>

#include <array>

namespace {

enum Choix : uint8_t {
    AutreCle = 1,          // signed by another key
    Prehache = 2,          // "ED": the BLAKE2b-512 hash of the file is signed
    FinsCRLF = 4,          // lines end with CR LF
    SansCle = 8,           // the rule has no key
    NonSignesAcceptes = 16,
    NomeLePaquet = 32,     // the comment gets the field "file:" and the name
    IdentifiantVole = 64,  // another key signs under the trusted key's id
};

struct Cle {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publique{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secrete{};
    QByteArray identifiant;
};

Cle CleDeGraine(unsigned char octet)
{
    Cle c;
    std::array<unsigned char, crypto_sign_SEEDBYTES> graine{};
    graine.fill(octet);
    crypto_sign_seed_keypair(c.publique.data(), c.secrete.data(), graine.data());
    c.identifiant = QByteArray(8, char(octet));
    return c;
}

QByteArray Signe(const Cle& cle, const QByteArray& message)
{
    QByteArray s(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(s.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<unsigned long long>(message.size()), cle.secrete.data());
    return s;
}

QByteArray Hache(const QByteArray& octets)
{
    QByteArray h(crypto_generichash_BYTES_MAX, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(h.data()), h.size(),
                       reinterpret_cast<const unsigned char*>(octets.constData()),
                       static_cast<unsigned long long>(octets.size()), nullptr, 0);
    return h;
}

const Cle& Confiance()
{
    static const Cle c = CleDeGraine(7);
    return c;
}

const Cle& Autre()
{
    static const Cle c = CleDeGraine(9);
    return c;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PrepareHarnais();
    if (sodium_init() < 0)
        EchecHarnais("libsodium started", __FILE__, __LINE__);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t choix = data[0];
    const bool modifie = data[1] & 1;
    const QList<QByteArray> parties = PartiesDe(data + 2, size - 2, 4);
    const QByteArray& paquet = parties[0];
    // One line of a file read 4096 bytes at most: no line break, and room left for the rest.
    QByteArray commentaire = parties[1].left(1000);
    const QString nom = QString::fromUtf8(parties[2].left(1000));
    if (choix & NomeLePaquet)
        commentaire += "\tfile:" + nom.toUtf8();
    commentaire.replace('\r', ' ').replace('\n', ' ');

    const Cle& signataire = (choix & (AutreCle | IdentifiantVole)) ? Autre() : Confiance();
    const QByteArray identifiant = (choix & IdentifiantVole) ? Confiance().identifiant : signataire.identifiant;
    const QByteArray algorithme = (choix & Prehache) ? "ED" : "Ed";
    const QByteArray signature = Signe(signataire, (choix & Prehache) ? Hache(paquet) : paquet);
    const QByteArray globale = Signe(signataire, signature + commentaire);
    const QByteArray fin = (choix & FinsCRLF) ? "\r\n" : "\n";
    QByteArray fichier = "untrusted comment: signature from minisign secret key" + fin
        + (algorithme + identifiant + signature).toBase64() + fin + "trusted comment: " + commentaire + fin
        + globale.toBase64() + fin;

    bool change = false;
    if (modifie) {
        const QByteArray& changements = parties[3];
        for (qsizetype i = 0; i + 1 < changements.size(); i += 2) {
            const qsizetype position = static_cast<uchar>(changements[i]) * fichier.size() / 256;
            change = change || fichier[position] != changements[i + 1];
            fichier[position] = changements[i + 1];
        }
    }

    RegleSignature regle;
    regle.nonSignesAcceptes = choix & NonSignesAcceptes;
    if (!(choix & SansCle)) {
        const QByteArray publique(reinterpret_cast<const char*>(Confiance().publique.data()), crypto_sign_PUBLICKEYBYTES);
        regle.clePublique = QString::fromLatin1(("Ed" + Confiance().identifiant + publique).toBase64());
    }

    const QString cheminPaquet = EcritFichierHarnais(QStringLiteral("E-1.zip"), paquet);
    const QString cheminSignature = EcritFichierHarnais(QStringLiteral("E-1.zip.minisig"), fichier);
    const bool accepte = ControleSignature(regle, cheminPaquet, cheminSignature, nom).isEmpty();

    bool attendu;
    if (choix & SansCle) {
        attendu = choix & NonSignesAcceptes;
    } else {
        bool nomme = false;
        for (const QByteArray& champ : commentaire.split('\t'))
            nomme = nomme || champ == "file:" + nom.toUtf8();
        attendu = signataire.identifiant == Confiance().identifiant && nomme;
    }
    if (change && !(choix & SansCle))
        EXIGE(!accepte || attendu);
    else
        EXIGE(accepte == attendu);

    // Without its signature file, a pack is accepted only when unsigned packs are.
    if (!(choix & SansCle))
        EXIGE(!ControleSignature(regle, cheminPaquet, QString(), nom).isEmpty());
    return 0;
}
