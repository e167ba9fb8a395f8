/*
 * Decides whether a pack may be taken, and returns the first reason against it as a French phrase.
 * ControleSignature drives the helpers in a fixed order: the rule, the configured key, the
 * signature file, the key id, the signature of the pack, the signature of the trusted comment, and
 * last the name inside that comment. Text that cannot be decoded becomes an empty array, which the
 * exact size checks then reject. Nothing is kept between two calls.
 */
#include "updater/SignaturePaquet.h"

#include "core/ClesBrouillage.h"
#include "platform/Chemins.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <sodium.h>

namespace {

// The key and the signature share one layout, algorithm (2 bytes) then key id (8) then payload: a
// decoded key is 2 + 8 + 32 = 42 bytes, a decoded signature 2 + 8 + 64 = 74.
constexpr qsizetype kTailleIdentifiant = 8;

// Strict decoding: one invalid character gives an empty array rather than a partial one, so
// callers must check the size.
QByteArray DecodeBase64(const QString& texte)
{
    const auto resultat = QByteArray::fromBase64Encoding(texte.trimmed().toLatin1(),
                                                         QByteArray::AbortOnBase64DecodingErrors);
    return resultat ? *resultat : QByteArray();
}

// The base64 line of a public key, given alone or as the whole ".pub" file.
QByteArray ClePublique(const QString& texte)
{
    QString ligne;
    // The last line that is not an untrusted comment wins, so a bare key and a two-line ".pub"
    // both work. When none is left, the empty result fails the size check of ControleSignature.
    for (const QString& l : texte.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!l.trimmed().startsWith(QLatin1String("untrusted comment:")))
            ligne = l;
    return DecodeBase64(ligne);
}

struct Signature {
    QByteArray algorithme;    // "Ed" or "ED"
    QByteArray identifiant;   // key id, 8 bytes
    QByteArray signature;     // 64 bytes
    QByteArray commentaire;   // the trusted comment, as signed
    QByteArray globale;       // 64 bytes
};

// Fills the signature from the file's bytes. On false some fields may already be set, so they must
// not be used.
bool LitSignature(const QByteArray& octets, Signature& s)
{
    QList<QByteArray> lignes = octets.split('\n');
    // The CR must go because the trusted comment is signed byte for byte: one left at its end
    // would make the global signature fail.
    for (QByteArray& l : lignes)
        if (l.endsWith('\r'))
            l.chop(1);
    // The count is tested before any line is indexed. A final newline gives a fifth, empty
    // element, which is accepted.
    if (lignes.size() < 4 || !lignes[0].startsWith("untrusted comment:") || !lignes[2].startsWith("trusted comment: "))
        return false;
    const QByteArray premiere = DecodeBase64(QString::fromLatin1(lignes[1]));
    if (premiere.size() != 2 + kTailleIdentifiant + crypto_sign_BYTES)
        return false;
    s.algorithme = premiere.left(2);
    s.identifiant = premiere.mid(2, kTailleIdentifiant);
    s.signature = premiere.mid(2 + kTailleIdentifiant);
    // sizeof counts the closing NUL, hence the -1: 18 - 1 = 17 characters skipped.
    s.commentaire = lignes[2].mid(int(sizeof("trusted comment: ")) - 1);
    s.globale = DecodeBase64(QString::fromLatin1(lignes[3]));
    // The size matters for memory as well as form: Verifie passes a bare pointer, from which
    // libsodium reads 64 bytes.
    return s.globale.size() == crypto_sign_BYTES && (s.algorithme == "Ed" || s.algorithme == "ED");
}

// What was signed: the file itself, or its BLAKE2b-512 hash for a prehashed signature.
bool MessageSigne(const QString& chemin, bool prehache, QByteArray& message)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    // Without prehashing, Ed25519 needs the whole message, so the pack is held in memory. The
    // error is tested afterwards because readAll returns what it could read even when it fails.
    if (!prehache) {
        message = fichier.readAll();
        return fichier.error() == QFileDevice::NoError;
    }
    crypto_generichash_state etat;
    crypto_generichash_init(&etat, nullptr, 0, crypto_generichash_BYTES_MAX);
    // The prehashed form reads 64 KiB at a time, so memory use does not grow with the pack.
    QByteArray tampon(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 lu = fichier.read(tampon.data(), tampon.size());
        if (lu < 0)
            return false;
        if (lu == 0)
            break;
        crypto_generichash_update(&etat, reinterpret_cast<const unsigned char*>(tampon.constData()),
                                  static_cast<unsigned long long>(lu));
    }
    message.resize(crypto_generichash_BYTES_MAX);
    crypto_generichash_final(&etat, reinterpret_cast<unsigned char*>(message.data()), crypto_generichash_BYTES_MAX);
    return true;
}

// The caller must have checked that the signature is 64 bytes and the key 32, since neither length
// is passed on.
bool Verifie(const QByteArray& signature, const QByteArray& message, const QByteArray& cle)
{
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       static_cast<unsigned long long>(message.size()),
                                       reinterpret_cast<const unsigned char*>(cle.constData()))
        == 0;
}

// The trusted comment names the pack: one of its tab-separated fields is "file:" and the name.
bool NommePaquet(const QByteArray& commentaire, const QString& nomPaquet)
{
    // Whole fields are compared, case included: "timestamp:1", tab, "file:E-01.zip" names
    // "E-01.zip" but neither "E-01.zi" nor "e-01.zip".
    const QByteArray attendu = "file:" + nomPaquet.toUtf8();
    for (const QByteArray& champ : commentaire.split('\t'))
        if (champ == attendu)
            return true;
    return false;
}

} // namespace

RegleSignature RegleSignatureParametres()
{
    RegleSignature regle;
    regle.clePublique = ClePubliqueMisesAJour();
    regle.nonSignesAcceptes = PaquetsNonSignesAcceptes();
    return regle;
}

QString TexteRegleSignature(const RegleSignature& regle)
{
    if (regle.signatureExigee())
        return QStringLiteral("Seules les mises à jour signées par l'éditeur sont installées.");
    if (regle.nonSignesAcceptes)
        return QStringLiteral("Attention : aucune clé de signature n'est configurée, les mises à jour non signées "
                              "sont acceptées.");
    return QStringLiteral("Aucune clé de signature n'est configurée : aucune mise à jour ne sera téléchargée ni "
                          "installée.");
}

QString ControleSignature(const RegleSignature& regle, const QString& cheminPaquet, const QString& cheminSignature,
                          const QString& nomPaquet)
{
    // Without a key the rule alone answers, and no file is opened.
    if (!regle.signatureExigee())
        return regle.nonSignesAcceptes ? QString()
                                       : QStringLiteral("aucune clé de signature n'est configurée");
    // sodium_init returns 1 when already initialised, so repeating it for each pack is harmless
    // and only a negative value is a failure.
    if (sodium_init() < 0)
        return QStringLiteral("vérification des signatures impossible");
    const QByteArray cle = ClePublique(regle.clePublique);
    if (cle.size() != 2 + kTailleIdentifiant + crypto_sign_PUBLICKEYBYTES || !cle.startsWith("Ed"))
        return QStringLiteral("clé de signature des paramètres illisible");

    QFile fichierSignature(ResoutSansCasse(cheminSignature));
    if (cheminSignature.isEmpty() || !fichierSignature.open(QIODevice::ReadOnly))
        return QStringLiteral("signature absente");
    Signature s;
    // Reading stops at 4096 bytes, which bounds the memory whatever the size of the file.
    if (!LitSignature(fichierSignature.read(4096), s))
        return QStringLiteral("signature illisible");
    // The id is not covered by either signature: it serves to give a clearer reason, and proves
    // nothing by itself.
    if (s.identifiant != cle.mid(2, kTailleIdentifiant))
        return QStringLiteral("signée par une autre clé");
    const QByteArray clePublique = cle.mid(2 + kTailleIdentifiant);
    QByteArray message;
    if (!MessageSigne(ResoutSansCasse(cheminPaquet), s.algorithme == "ED", message))
        return QStringLiteral("paquet illisible");
    if (!Verifie(s.signature, message, clePublique))
        return QStringLiteral("signature invalide");
    // Must come before NommePaquet: the comment can be believed only once this signature, over the
    // 64 signature bytes followed by the comment, has been verified.
    if (!Verifie(s.globale, s.signature + s.commentaire, clePublique))
        return QStringLiteral("commentaire de confiance invalide");
    // The name is given apart from the path because a pack being downloaded is checked while its
    // file still ends in ".part".
    if (!NommePaquet(s.commentaire, nomPaquet))
        return QStringLiteral("signature établie pour un autre fichier");
    return {};
}
