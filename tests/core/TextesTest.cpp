/*
 * Checks the text helpers mostly through tables, each row giving an input, the expected text and a
 * label printed on failure. The first test covers functions that depend only on their arguments,
 * then come the two ways of making text fit for a keyed file, and the taking of fields from the
 * end of a text. The CSV test differs: the separator is read from param.txt in the folder held by
 * the global DossierEtablissement, so that folder must be set before the calls.
 */
#include "core/Textes.h"

#include "core/Globals.h"
#include "support/Soutien.h"

TEST(Textes, PureRoutines)
{
    struct Cas { const char* routine; QString obtenu; const char* attendu; };
    // Overlapping matches count, so "aa" is found twice in "aaa", and an empty search text gives
    // 0. FormateNombre returns text that is not a number unchanged, spaces included; 2.5001 rounds
    // up to 3 while the exact half 1234,5 gives 1 234. February has 29 days in 2000, divisible by
    // 400, but 28 in 1900, divisible by 100 only.
    const Cas cas[] = {
        {"CadreTexte trop long", CadreTexte(T("abcd"), 3), "###"},
        {"CadreTexte", CadreTexte(T("abcd"), 6), "abcd  "},
        {"CadreTexte juste", CadreTexte(T("abc"), 3), "abc"},
        {"CompteOccurrences chevauchantes", QString::number(CompteOccurrences(T("aaa"), T("aa"))), "2"},
        {"CompteOccurrences", QString::number(CompteOccurrences(T("a¬b¬c¬"), T("¬"))), "3"},
        {"CompteOccurrences vide", QString::number(CompteOccurrences(T("abc"), T(""))), "0"},
        {"NettoieTexte", NettoieTexte(T("[3] + {4} <= 7"), false), "3 + 4 = 7"},
        {"NettoieTexte sans espaces", NettoieTexte(T("[3] + {4} <= 7"), true), "3+4=7"},
        {"NettoieEcriture", NettoieEcriture(T("[12] + {4} < 3>1")), "12+4<3>1"},
        {"SansAccents", SansAccents(T("àâéèêëîïôûüç ÉÀ œ")), "aaeeeeiiouuc ÉÀ œ"},
        {"FormateNombre", FormateNombre(T("1234567")), "1 234 567"},
        {"FormateNombre espaces", FormateNombre(T(" 12 34 5 ")), "12 345"},
        {"FormateNombre court", FormateNombre(T("123")), "123"},
        {"FormateNombre zéro", FormateNombre(T("000")), "0"},
        {"FormateNombre négatif", FormateNombre(T("-1234")), "-1 234"},
        {"FormateNombre décimales", FormateNombre(T("1234,5")), "1 234"},
        {"FormateNombre décimales point", FormateNombre(T("2.5001")), "3"},
        {"FormateNombre mot", FormateNombre(T(" 12 ab ")), " 12 ab "},
        {"FormateNombre vide", FormateNombre(T("")), ""},
        {"AbregeTexte court", AbregeTexte(T("Le chat"), 7), "Le chat"},
        {"AbregeTexte", AbregeTexte(T("Le petit chat est sur le tapis rouge"), 20), "Le petit...rouge"},
        // no space in the first half: cut plainly
        {"AbregeTexte sans espace", AbregeTexte(T("Anticonstitutionnellement dit"), 10), "Antic...dit"},
        {"AbregeTexte fin sans espace", AbregeTexte(T("Un deux trois quatrecinqsix"), 12), "Un...ecinqsix"},
        {"AbregeChemin court", AbregeChemin(T("C:\\Lumestra3\\Documents\\")), "C:\\Lumestra3\\Documents\\"},
        // 41 characters: the beginning to the first "\" from the fifth character, "...", the last 29
        {"AbregeChemin", AbregeChemin(T("C:\\Ecole\\Lumestra3\\Documents\\Bilans\\x.csv")), "C:\\Ecole\\...estra3\\Documents\\Bilans\\x.csv"},
        {"AbregeChemin /", AbregeChemin(T("/home/ecole/Lumestra3/Documents/Bilans/x.csv")), "/home/...estra3/Documents/Bilans/x.csv"},
        {"JoursDansMois 2000", QString::number(JoursDansMois(2, 2000)), "29"},
        {"JoursDansMois 1900", QString::number(JoursDansMois(2, 1900)), "28"},
        {"JoursDansMois 2024", QString::number(JoursDansMois(2, 2024)), "29"},
        {"JoursDansMois avril", QString::number(JoursDansMois(4, 2023)), "30"},
        {"JoursDansMois décembre", QString::number(JoursDansMois(12, 2023)), "31"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.obtenu, T(c.attendu)) << c.routine;
}

TEST(Textes, ASafeValueCanNeitherEndItsLineNorStartAKey)
{
    // The report keeps the text as written, in RTF: special characters escaped, brackets as
    // hexadecimal escapes (the report is stored on one line of a keyed text), characters the code
    // page cannot hold as Unicode escapes, line breaks as spaces.
    struct Cas { const char* nom; const char* valeur; const char* sure; const char* rapport; };
    // CR and LF each become one space, hence the two spaces after "Titre". ValeurSure also turns
    // "|" into a space and brackets into parentheses, while the report keeps "|". RTF writes
    // Unicode as signed 16 bit numbers: "🙂" is the pair D83D DE42, so 55357 - 65536 = -10179 and
    // 56898 - 65536 = -8638, each followed by "?" for readers without Unicode.
    const Cas cas[] = {
        {"a tag", "lecture.zip[SC]100", "lecture.zip(SC)100", "lecture.zip\\'5bSC\\'5d100"},
        {"a key after CR LF", "Titre\r\n[BILAN.SCORE]100", "Titre  (BILAN.SCORE)100", "Titre  \\'5bBILAN.SCORE\\'5d100"},
        {"a lone CR or LF", "a\rb\nc", "a b c", "a b c"},
        {"the value line break", "un¬deux", "un deux", "un deux"},
        {"a field separator", "x|[N]D", "x (N)D", "x|\\'5bN\\'5dD"},
        {"RTF codes", "\\par {\\b gras}", "\\par {\\b gras}", "\\\\par \\{\\\\b gras\\}"},
        {"outside the code page", "x ≤ 3 ♥", "x ≤ 3 ♥", "x \\u8804? 3 \\u9829?"},
        {"beyond 16 bits", "🙂", "🙂", "\\u-10179?\\u-8638?"},
        {"the code page's own", "œuf à 2 €", "œuf à 2 €", "œuf à 2 €"},
        {"a tab", "a\tb", "a\tb", "a b"},
        {"plain text", "Le chat de Léa", "Le chat de Léa", "Le chat de Léa"},
        {"empty", "", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ValeurSure(T(c.valeur)), T(c.sure)) << c.nom;
        EXPECT_EQ(TexteRapportSur(T(c.valeur)), T(c.rapport)) << c.nom;
    }
}

TEST(Textes, DepileChampTakesTheLastField)
{
    // The text is passed by reference: each call returns what follows the last "|" and removes it
    // together with that bar.
    QString texte = T("un|deux|trois");
    EXPECT_EQ(DepileChamp(texte), T("trois"));
    EXPECT_EQ(texte, T("un|deux"));
    EXPECT_EQ(DepileChamp(texte), T("deux"));
    // Without a bar left, the call returns an empty text and leaves "un" in place. The first field
    // is therefore what remains in the text, not something a call returns.
    EXPECT_EQ(DepileChamp(texte), T(""));
    EXPECT_EQ(texte, T("un"));

    // An empty last field also returns an empty text, but here the bar is removed. Only the change
    // in the text tells this case from the one where no bar is left.
    QString fin = T("a|");
    EXPECT_EQ(DepileChamp(fin), T(""));
    EXPECT_EQ(fin, T("a"));
}

TEST(Textes, SeparateurEtFormateCSV)
{
    DossierTest d;
    DossierEtablissement = d.chemin();

    struct Cas { const char* fichier; const char* separateur; };
    // The digits 0 to 3 select tab, comma, semicolon and bar. Any other character in the table
    // stands for itself, and a missing file or an empty value gives a tab.
    const Cas cas[] = {
        {nullptr, "\t"}, {"[SEPARATEUR]\r\n", "\t"}, {"[SEPARATEUR]0\r\n", "\t"}, {"[SEPARATEUR]1\r\n", ","},
        {"[SEPARATEUR]2\r\n", ";"}, {"[SEPARATEUR]3\r\n", "|"}, {"[SEPARATEUR];\r\n", ";"}, {"[SEPARATEUR]#\r\n", "#"},
    };
    for (const Cas& c : cas) {
        // The file is removed before each row so that the row without a file does not read what
        // another test step wrote.
        QFile::remove(d.fichier(QStringLiteral("param.txt")));
        if (c.fichier)
            d.ecrit(QStringLiteral("param.txt"), c.fichier);
        EXPECT_EQ(SeparateurCSV(), T(c.separateur)) << (c.fichier ? c.fichier : "no file");
    }

    // The separator "," turns the commas of a cell into " ;" and every "|" into ",".
    d.ecrit(QStringLiteral("param.txt"), "[SEPARATEUR]1\r\n");
    // The commas inside cells have to be replaced before the bars become commas, otherwise the new
    // separators would be changed as well. "3,5" thus becomes "3 ;5" and the row still has three
    // cells.
    EXPECT_EQ(FormateCSV(T("Dupont, Jean|3,5|ok")), T("Dupont ; Jean,3 ;5,ok"));
    // The separator given here takes precedence over the one in param.txt. With ";" the
    // replacement goes the other way, " ;" in a cell becoming a comma; with a tab, a tab in a cell
    // becomes " ; "; with "|" the text stays as it is.
    EXPECT_EQ(FormateCSV(T("a ;b|c"), T(";")), T("a,b;c"));
    EXPECT_EQ(FormateCSV(T("a\tb|c"), T("\t")), T("a ; b\tc"));
    EXPECT_EQ(FormateCSV(T("a,b|c"), T("|")), T("a,b|c"));
}
