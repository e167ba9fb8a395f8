/*
 * Checks the text format in which a bracketed key is followed by its value up to CR LF, from
 * single keys up to whole files. LitCle and EcritCle work on text in memory, while the file
 * functions convert between that text and Windows-1252 bytes. LitCleFichierCrypte joins both,
 * reading a key from a file that may be scrambled. The last test follows the same format into the
 * settings file found through the global DossierRessources.
 */
#include "core/Script.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Globals.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

TEST(LitCle, ReadsTheFirstOccurrenceToTheEndOfItsLine)
{
    struct Cas { const char* cle; const char* texte; const char* attendu; };
    // Spaces around the value are cut but tabs are kept. The key must match exactly, case
    // included, and may stand in the middle of a line.
    const Cas cas[] = {
        {"[NOM]", "[NOM]  Dupont \r\n", "Dupont"},
        {"[NOM]", "[NOM]premier\r\n[NOM]second\r\n", "premier"},
        {"[NOM]", "[_NOM]Dupont\r\n", ""},
        {"[NOM]", "[A]x[NOM]milieu\r\n[B]y", "milieu"},
        {"[B]", "[A]x\r\n[B]fin sans retour", "fin sans retour"},
        {"[A]", "[A]\r\n", ""},
        {"[A]", "", ""},
        {"[A]", "[A]\tavec tab\t \r\n", "\tavec tab\t"},
        {"[A]", "[A]a|b¬c\r\n", "a|b¬c"},
        {"[A]", "[a]minuscule\r\n", ""},
        // A lone LF is not a line end.
        {"[A]", "[A]un\ndeux\r\n", "un\ndeux"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LitCle(T(c.cle), T(c.texte)), T(c.attendu)) << c.cle << " in " << c.texte;
}

TEST(LitCle, AKeyWithoutBracketsWarnsThenReadsOn)
{
    // The recorder must exist before the call, as it collects the warning that the call raises.
    EnregistreurMessages messages;
    // The bare key is searched for as it stands, so it matches inside "[NOM]" and the value begins
    // at the closing bracket.
    EXPECT_EQ(LitCle(QStringLiteral("NOM"), QStringLiteral("[NOM]Dupont\r\n")), QStringLiteral("]Dupont"));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].titre, QStringLiteral("Débogage programme."));
    EXPECT_EQ(messages.messages[0].texte,
              QStringLiteral("Attention : Erreur dans la clé NOM\r\nLe programme va néanmoins continuer."));
    EXPECT_EQ(messages.messages[0].icone, IconeMessage::Exclamation);
}

TEST(EcritCle, ReplacesTheFirstOccurrenceOrAppends)
{
    struct Cas { const char* cle; const char* texte; const char* valeur; const char* attendu; };
    // Before a key is appended, the text is given a line end if it has none. This also holds for
    // an empty text, which is why the first result begins with CR LF.
    const Cas cas[] = {
        {"[A]", "", "v", "\r\n[A]v\r\n"},
        {"[B]", "[A]1\r\n[B]2\r\n[C]3\r\n", "deux", "[A]1\r\n[B]deux\r\n[C]3\r\n"},
        {"[B]", "[A]1\r\n[B]2\r\n[B]4\r\n", "x", "[A]1\r\n[B]x\r\n[B]4\r\n"},
        {"[C]", "[A]1", "3", "[A]1\r\n[C]3\r\n"},
        {"[A]", "[A]1", "  espaces  ", "[A]  espaces  \r\n"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EcritCle(T(c.cle), T(c.texte), T(c.valeur)), T(c.attendu)) << c.cle << " in " << c.texte;
    // A value written with spaces reads back without them.
    EXPECT_EQ(LitCle(QStringLiteral("[A]"), EcritCle(QStringLiteral("[A]"), {}, QStringLiteral("  x  "))), QStringLiteral("x"));
}

TEST(ChargeFichierTexte, EndsEveryLineWithCrLf)
{
    DossierTest d;
    struct Cas { QByteArray octets; const char* attendu; };
    // A lone CR counts as a line end and becomes CR LF, while a lone LF stays as an ordinary
    // character. A missing last line end is added, except to an empty file.
    const Cas cas[] = {
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\nb\r\n", "a\nb\r\n"},
        {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
        {"\r\n", "\r\n"},
        {"", ""},
        {"\xAC\x9C\x92\x80", "¬œ’€\r\n"},
    };
    int i = 0;
    for (const Cas& c : cas) {
        // Each case gets its own file name, so no case reads what an earlier one wrote.
        const QString nom = QStringLiteral("f%1.txt").arg(i++);
        d.ecrit(nom, c.octets);
        EXPECT_EQ(ChargeFichierTexte(d.fichier(nom)), T(c.attendu)) << c.octets.toStdString();
    }
    EXPECT_EQ(ChargeFichierTexte(d.fichier(QStringLiteral("absent.txt"))), QString());
    // A folder given in place of a file reads as empty text, like a missing file.
    EXPECT_EQ(ChargeFichierTexte(d.chemin()), QString());
}

TEST(SauveFichierTexte, WritesTheExactBytesAndKeepsTheOldFileOnFailure)
{
    DossierTest d;
    const QString chemin = d.fichier(QStringLiteral("param.txt"));
    ASSERT_TRUE(SauveFichierTexte(chemin, QStringLiteral("[A]é¬œ\r\n[B]x")));
    // Each character is written as one Windows-1252 byte, and no line end is added after "[B]x",
    // unlike what ChargeFichierTexte does on reading.
    EXPECT_EQ(LitOctets(chemin), QByteArray("[A]\xE9\xAC\x9C\r\n[B]x"));

    // A write that fails part-way (as on a full disk): files may not grow beyond 1,000 bytes.
    struct rlimit ancienne {};
    ::getrlimit(RLIMIT_FSIZE, &ancienne);
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit petite = ancienne;
    // Only the soft limit is lowered, because a process without privileges may raise it again up
    // to the hard limit. SIGXFSZ is ignored since its default action would end the test program
    // instead of letting the write fail.
    petite.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    // The result is kept and checked only after the limit is restored, because the limit holds for
    // the whole process and would also affect other files it writes.
    const bool ecrit = SauveFichierTexte(chemin, QString(5000, QLatin1Char('x')));
    ::setrlimit(RLIMIT_FSIZE, &ancienne);
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(LitOctets(chemin), QByteArray("[A]\xE9\xAC\x9C\r\n[B]x"));
    // The failed save must leave no partial or temporary file beside the old one.
    EXPECT_EQ(QDir(d.chemin()).entryList(QDir::Files), QStringList{QStringLiteral("param.txt")});
}

TEST(SauveFichierTexte, ReportsAFolderThatDoesNotExist)
{
    DossierTest d;
    // Saving does not create the missing folder; it reports failure.
    EXPECT_FALSE(SauveFichierTexte(d.fichier(QStringLiteral("absent/param.txt")), QStringLiteral("[A]1")));
}

TEST(LitCleFichierCrypte, ReadsPlainOrScrambledFiles)
{
    DossierTest d;
    const QString cle = QStringLiteral("Cartable");
    d.ecrit(QStringLiteral("plain.txt"), "  [APPLI]Lumestra|3\r\n");
    // The same key scrambles here and reads below. The plain file is read with that key too, so
    // the function has to tell the two kinds apart from their content, despite the leading spaces
    // in one and the added line end in the other.
    const QString brouille = CrypteTexte(QStringLiteral("[APPLI]Lumestra|3\r\n[NOM_MASQUE]x\r\n"), cle);
    d.ecrit(QStringLiteral("brouille.txt"), brouille.toLatin1() + "\r\n");
    EXPECT_EQ(LitCleFichierCrypte(QStringLiteral("[APPLI]"), d.fichier(QStringLiteral("plain.txt")), cle), QStringLiteral("Lumestra|3"));
    EXPECT_EQ(LitCleFichierCrypte(QStringLiteral("[APPLI]"), d.fichier(QStringLiteral("brouille.txt")), cle), QStringLiteral("Lumestra|3"));
    EXPECT_EQ(LitCleFichierCrypte(QStringLiteral("[APPLI]"), d.fichier(QStringLiteral("absent.txt")), cle), QString());
}

TEST(ChampBarre, TakesOneField)
{
    // Fields count from 1. A text without a bar is returned whole even when field 2 is asked for,
    // whereas a field past the end of a text with bars is empty.
    EXPECT_EQ(ChampBarre(QStringLiteral("Lumestra|3|x"), 1), QStringLiteral("Lumestra"));
    EXPECT_EQ(ChampBarre(QStringLiteral("Lumestra|3|x"), 3), QStringLiteral("x"));
    EXPECT_EQ(ChampBarre(QStringLiteral("Lumestra"), 2), QStringLiteral("Lumestra"));
    EXPECT_EQ(ChampBarre(QStringLiteral("a|b"), 3), QString());
}

TEST(ClesBrouillage, KeysComeFromTheSettingsFileOrTheirDefaults)
{
    DossierTest d;
    // This folder has no settings file, so the calls below give the defaults, of which only the
    // lengths are checked.
    DossierRessources = d.chemin();
    EXPECT_EQ(CleMotsDePasse().size(), 9);
    EXPECT_EQ(CleParamAppli().size(), 8);
    EXPECT_EQ(CleFTP().size(), 14);
    EXPECT_EQ(MotPasseUniversel().size(), 6);
    // Kept before the folder changes, to be compared with the result for a file that names the key
    // without a value.
    const QString defautFtp = CleFTP();

    DossierTest autre;
    autre.ecrit(QStringLiteral("Cles.txt"), "[CLE_MOTS_DE_PASSE]AutreCle9\r\n[CLE_FTP]\r\n[MOT_PASSE_UNIVERSEL]\r\n");
    // The keys follow a change of folder at the next call, so a value read earlier must not be
    // held on to.
    DossierRessources = autre.chemin();
    EXPECT_EQ(CleMotsDePasse(), QStringLiteral("AutreCle9"));
    EXPECT_EQ(CleFTP(), defautFtp);
    EXPECT_EQ(MotPasseUniversel(), QString());
}
