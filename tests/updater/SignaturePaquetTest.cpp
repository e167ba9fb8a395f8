/*
 * Checks ControleSignature, which returns an empty string for an accepted pack and a French reason
 * for a refused one. Packs are signed with the test helpers, then altered, left unsigned or
 * checked under other settings. The last test signs with the real minisign program instead, so a
 * misreading of the format shared by the helpers and the checker would show.
 */
#include "SignatureEssai.h"
#include "updater/SignaturePaquet.h"

#include "support/Soutien.h"

#include <QProcess>

namespace {

struct Cas {
    // The cases fill these fields by position, so a field added in the middle shifts the values
    // after it.
    const char* nom;
    bool signature = true;            // a ".minisig" beside the pack
    bool prehache = true;
    int octetChange = -1;             // this byte of the pack changed after signing
    bool commentaireChange = false;   // the trusted comment edited after signing
    bool autreCle = false;            // signed by another key
    const char* nomSigne = "E-1.zip"; // the name the signature was made for
    const char* refus = "";           // expected reason, "" when accepted
};

} // namespace

TEST(SignaturePaquet, AcceptsOnlyAPackSignedByTheKeyForItsName)
{
    const Cas cas[] = {
        // Good signatures, hashed or not.
        {"prehashed signature", true, true},
        {"signature of the whole file", true, false},
        // Tampering and strangers.
        {"one byte changed", true, true, 10, false, false, "E-1.zip", "signature invalide"},
        {"trusted comment changed", true, true, -1, true, false, "E-1.zip", "commentaire de confiance invalide"},
        {"other key", true, true, -1, false, true, "E-1.zip", "signée par une autre clé"},
        {"no signature", false, true, -1, false, false, "E-1.zip", "signature absente"},
        // An old signed pack served under a new name.
        {"signed for another name", true, true, -1, false, false, "E-0.zip", "signature établie pour un autre fichier"},
    };
    const CleEssai cle = NouvelleCle();
    // A second key pair has its own random identifier as well as its own public key.
    const CleEssai autre = NouvelleCle();
    const RegleSignature regle{cle.ligne(), false};
    for (const Cas& c : cas) {
        DossierTest d;
        QByteArray contenu(1000, 'x');
        // The signature is made before the content changes below. Signing afterwards would cover
        // the changed byte and the tampering case would be accepted.
        QByteArray signature = Signature(c.autreCle ? autre : cle, contenu, T(c.nomSigne), c.prehache);
        if (c.octetChange >= 0)
            contenu[c.octetChange] = 'y';
        // Only the second signature covers this comment. The one over the content still holds,
        // hence a different reason from the changed byte.
        if (c.commentaireChange)
            signature.replace("timestamp:1700000000", "timestamp:1700000001");
        d.ecrit(QStringLiteral("E-1.zip"), contenu);
        // The pack is stored as E-1.zip whatever name was signed. For E-0.zip both signatures are
        // therefore valid, and only the name inside the trusted comment differs.
        if (c.signature)
            d.ecrit(QStringLiteral("E-1.zip.minisig"), signature);
        EXPECT_EQ(ControleSignature(regle, d.fichier(QStringLiteral("E-1.zip")), d.fichier(QStringLiteral("E-1.zip.minisig")),
                                    QStringLiteral("E-1.zip")),
                  T(c.refus))
            << c.nom;
    }
}

TEST(SignaturePaquet, WithoutAKeyOnlyTheUnsignedSettingLetsPacksThrough)
{
    DossierTest d;
    d.ecrit(QStringLiteral("E-1.zip"), "contenu");
    const QString paquet = d.fichier(QStringLiteral("E-1.zip"));
    // With no key and the unsigned setting off, the pack is refused for the missing key before any
    // signature file is given.
    EXPECT_EQ(ControleSignature(RegleSignature{{}, false}, paquet, {}, QStringLiteral("E-1.zip")),
              T("aucune clé de signature n'est configurée"));
    EXPECT_TRUE((RegleSignature{{}, false}.refuseTout()));
    EXPECT_EQ(ControleSignature(RegleSignature{{}, true}, paquet, {}, QStringLiteral("E-1.zip")), QString());
    EXPECT_FALSE((RegleSignature{{}, true}.refuseTout()));
    // A key that does not read is no key to trust.
    EXPECT_EQ(ControleSignature(RegleSignature{QStringLiteral("RWnotakey"), true}, paquet, {}, QStringLiteral("E-1.zip")),
              T("clé de signature des paramètres illisible"));
}

TEST(SignaturePaquet, AcceptsAPackSignedByMinisign)
{
    DossierTest d;
    d.ecrit(QStringLiteral("E-7.zip"), QByteArray(5000, 'z'));
    const QString pub = d.fichier(QStringLiteral("cle.pub"));
    const QString sec = d.fichier(QStringLiteral("cle.key"));
    QProcess cles;
    // Needs minisign on the search path. The -W option makes a secret key without a password, so
    // neither this command nor the signing below stops to ask for one.
    cles.start(QStringLiteral("minisign"), {QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), pub,
                                            QStringLiteral("-s"), sec});
    // Also false when the program could not start, so a machine without minisign fails here.
    ASSERT_TRUE(cles.waitForFinished(20000));
    ASSERT_EQ(cles.exitCode(), 0) << cles.readAllStandardError().toStdString();
    QProcess signe;
    // Without an output option, minisign writes the signature beside the pack, as E-7.zip.minisig.
    signe.start(QStringLiteral("minisign"),
                {QStringLiteral("-S"), QStringLiteral("-s"), sec, QStringLiteral("-m"), d.fichier(QStringLiteral("E-7.zip"))});
    ASSERT_TRUE(signe.waitForFinished(20000));
    ASSERT_EQ(signe.exitCode(), 0) << signe.readAllStandardError().toStdString();

    // The setting may hold the key line alone or the whole ".pub" file.
    const QString fichierPub = QString::fromLatin1(LitOctets(pub));
    // The first line of a ".pub" file is a comment and the key is the second. value(1) gives an
    // empty string if that line is missing, where an index would assert.
    const QString ligne = fichierPub.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(1);
    for (const QString& cle : {ligne, fichierPub})
        EXPECT_EQ(ControleSignature(RegleSignature{cle, false}, d.fichier(QStringLiteral("E-7.zip")),
                                    d.fichier(QStringLiteral("E-7.zip.minisig")), QStringLiteral("E-7.zip")),
                  QString());
    // The pack and its signature are unchanged. Only the expected name differs, so this checks
    // that the name minisign puts in its own trusted comment is read.
    EXPECT_EQ(ControleSignature(RegleSignature{ligne, false}, d.fichier(QStringLiteral("E-7.zip")),
                                d.fichier(QStringLiteral("E-7.zip.minisig")), QStringLiteral("E-8.zip")),
              T("signature établie pour un autre fichier"));
}
