/*
 * Fills list boxes and combo boxes from a small school tree on disk and looks entries up again.
 * The functions work on the ListeTextes interface, so the same code serves both widgets through
 * ListeTextesWidget and ListeTextesCombo. Rows carry a title padded to a fixed width followed by a
 * code or file name, which makes the exact widths part of what is tested. Whether a function
 * empties the list first differs from one to the next.
 */
#include "core/Listes.h"

#include "core/Globals.h"
#include "platform/Codec1252.h"
#include "support/Soutien.h"

#include <QComboBox>
#include <QListWidget>

namespace {

// Reads through the interface and not the widget, so one helper serves both kinds of list.
QStringList Elements(const ListeTextes& liste)
{
    QStringList e;
    for (int i = 0; i < liste.nombre(); ++i)
        e << liste.element(i);
    return e;
}

// A school tree in a temporary folder: methods and lessons below DossierLecons, groups in
// DossierEtablissement (the test program puts the folders back after each test).
class ArbreEcole : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders end with a slash because file names are appended to them directly.
        DossierLecons = d.chemin() + QStringLiteral("Lecons/");
        DossierEtablissement = d.chemin() + QStringLiteral("Etablissement/");
    }
    // The data files are in Windows-1252, so accented text is converted before it is written.
    void ecrit(const QString& nom, const char* texte) { d.ecrit(nom, EncodeWindows1252(T(texte))); }

    DossierTest d;
};

} // namespace

TEST_F(ArbreEcole, ListeDossiersLeconsListsTitledMethodsInNameOrder)
{
    // Exactly the width of the title column, so this title needs neither padding nor cutting and
    // its code follows at once.
    const QString titre45 = T("Une méthode dont le titre fait 45 caractères.");
    ASSERT_EQ(titre45.size(), 45);
    ecrit(QStringLiteral("Lecons/M002/descriptif.txt"), "[TITRE]Lecture CP\r\n");
    d.ecrit(QStringLiteral("Lecons/DEFA/descriptif.txt"), EncodeWindows1252(QStringLiteral("[TITRE]") + titre45 + QStringLiteral("\r\n")));
    ecrit(QStringLiteral("Lecons/M001/DESCRIPTIF.TXT"),
          "[TITRE]Un titre bien trop long pour tenir dans la largeur de la liste\r\n");
    ecrit(QStringLiteral("Lecons/M003/descriptif.txt"), "[IMAGE]x.gif\r\n");  // no title
    ecrit(QStringLiteral("Lecons/M004/autre.txt"), "[TITRE]Sans descriptif\r\n");

    QListWidget widget;
    widget.addItem(QStringLiteral("ancien"));
    ListeTextesWidget liste(&widget);
    ListeDossiersLecons(liste);
    // Rows follow the folder names, not the titles. "Lecture CP" has 10 characters and gets 35
    // spaces before M002; the long title is cut at 45. M003 has no title and M004 no
    // descriptif.txt, so both are left out, and the old entry is gone.
    EXPECT_EQ(Elements(liste), QStringList({
        titre45 + QStringLiteral("DEFA"),
        QStringLiteral("Un titre bien trop long pour tenir dans la la") + QStringLiteral("M001"),
        QStringLiteral("Lecture CP").leftJustified(45) + QStringLiteral("M002"),
    }));
    // A reader reads a row as it shows: its title, cut where the row cuts it.
    EXPECT_EQ(widget.item(1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Un titre bien trop long pour tenir dans la la"));
    EXPECT_EQ(widget.item(2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Lecture CP"));
}

TEST_F(ArbreEcole, ListeLeconsListsTitledLessonFiles)
{
    ecrit(QStringLiteral("Lecons/M001/L_002.txt"), "[TITRE]B Deuxième leçon\r\n[SCRIPT]x|\r\n");
    ecrit(QStringLiteral("Lecons/M001/L_001.TXT"), "[TITRE]A Première leçon\r\n");
    ecrit(QStringLiteral("Lecons/M001/L_003.txt"), "[COMMENTAIRE]sans titre\r\n");
    ecrit(QStringLiteral("Lecons/M001/L_0004.txt"), "[TITRE]nom trop long\r\n");
    ecrit(QStringLiteral("Lecons/M001/descriptif.txt"), "[TITRE]Méthode\r\n");

    QComboBox combo;
    ListeTextesCombo liste(&combo);
    ListeLecons(liste, DossierLecons + QStringLiteral("M001\\"));
    // The title is padded to 99 characters, then comes the file name in its own letter case. L_003
    // has no title, L_0004 has a digit too many and descriptif.txt is not a lesson name, so none
    // of them appears.
    EXPECT_EQ(Elements(liste), QStringList({
        T("A Première leçon").leftJustified(99) + QStringLiteral("L_001.TXT"),
        T("B Deuxième leçon").leftJustified(99) + QStringLiteral("L_002.txt"),
    }));
}

TEST_F(ArbreEcole, ListeGroupesSkipsTheGaps)
{
    ecrit(QStringLiteral("Etablissement/00___grp.txt"), "[NOM]Tous\r\n[METHODE]DEFA\r\n");
    ecrit(QStringLiteral("Etablissement/05___GRP.TXT"), "[NOM]CE1\r\n");
    ecrit(QStringLiteral("Etablissement/02___grp.txt"), "[NOM]CP\r\n");
    ecrit(QStringLiteral("Etablissement/100___grp.txt"), "[NOM]hors plage\r\n");

    QListWidget widget;
    widget.addItem(QStringLiteral("déjà là"));
    ListeTextesWidget liste(&widget);
    ListeGroupes(liste);
    // Groups come in the order of their two-digit numbers, and the missing 01, 03 and 04 do not
    // stop the search. The number 100 is out of range. Unlike ListeDossiersLecons, this function
    // adds to what the list already holds.
    EXPECT_EQ(Elements(liste), QStringList({T("déjà là"), T("Tous"), T("CP"), T("CE1")}));
}

TEST_F(ArbreEcole, TitlesOfMethodsLessonsAndExercises)
{
    ecrit(QStringLiteral("Lecons/M001/descriptif.txt"), "[TITRE]Lecture CP\r\n");
    // In a script, "|" ends an exercise and "¬" ends a field. EX-12 comes before EX-1 on purpose,
    // so that a search for the shorter identifier meets the longer one first.
    ecrit(QStringLiteral("Lecons/M001/L_001.txt"),
          "[TITRE]A Les sons\r\n"
          "[SCRIPT][TYPE]ExoTrous¬[ID]EX-12¬[DC.TITLE]Le son ou¬|[TYPE]ExoQCM¬[ID]EX-1¬[DC.TITLE]Le son a¬|\r\n");
    // Files that a malformed identifier would reach if it were taken as a path.
    ecrit(QStringLiteral("Lecons/descriptif.txt"), "[TITRE]hors méthode\r\n");
    ecrit(QStringLiteral("Lecons/M001/sub/L_001.txt"), "[TITRE]hors leçon\r\n");
    ecrit(QStringLiteral("secret.txt"), "[TITRE]hors dossier\r\n");

    EXPECT_EQ(TitreDossierLecons(QStringLiteral("M001")), T("Lecture CP"));
    EXPECT_EQ(TitreDossierLecons(QStringLiteral("M009")), T(""));
    // A lesson identifier is the method's four characters followed by the lesson's file name:
    // "M001L_001" is L_001.txt in M001.
    EXPECT_EQ(TitreLecon(QStringLiteral("M001L_001")), T("A Les sons"));
    EXPECT_EQ(TitreLecon(QStringLiteral("M001L_002")), T(""));
    // The first exercise line that contains the identifier: "EX-1" is inside "EX-12".
    EXPECT_EQ(TitreExerciceLecon(QStringLiteral("M001L_001"), QStringLiteral("EX-1")), T("Le son ou"));
    // With the key and the closing "¬" included, "EX-12" no longer matches and the second exercise
    // is found. The search respects letter case, as "ex-1" shows.
    EXPECT_EQ(TitreExerciceLecon(QStringLiteral("M001L_001"), QStringLiteral("[ID]EX-1¬")), T("Le son a"));
    EXPECT_EQ(TitreExerciceLecon(QStringLiteral("M001L_001"), QStringLiteral("ex-1")), T(""));

    // "M0/1", "M00." and "M 01" have the right length, so the characters must be checked as well.
    // For lessons, "M00/L_001" and "M001L_/.." play the same part with nine characters.
    for (const char* code : {"", "M00", "M0011", "..", "../..", "M0/1", "M00.", "M 01"})
        EXPECT_EQ(TitreDossierLecons(T(code)), T("")) << code;
    for (const char* lecon : {"", "M001", "M001L_01", "M001L_0011", "M001/sub/L_001", "M001X_001", "M00/L_001",
                              "../secret", "M001L_/.."})
        EXPECT_EQ(TitreLecon(T(lecon)), T("")) << lecon;
    EXPECT_EQ(TitreExerciceLecon(QStringLiteral("M001/L_001"), QStringLiteral("EX-1")), T(""));
}

TEST_F(ArbreEcole, ChargeListeFichierKeepsTheNonBlankLines)
{
    // Blank lines are dropped, but the spaces around a kept line stay. A lone "\r" ends a line
    // too, which separates "deux" from "trois".
    d.ecrit(QStringLiteral("liste.txt"), EncodeWindows1252(T("  un  \r\n\r\n   \r\ndeux\rtrois\r\n")));
    QListWidget widget;
    widget.addItem(QStringLiteral("ancien"));
    ListeTextesWidget liste(&widget);
    ChargeListeFichier(liste, d.fichier(QStringLiteral("liste.txt")));
    EXPECT_EQ(Elements(liste), QStringList({T("  un  "), T("deux"), T("trois")}));

    // A missing file still empties the list, so no old entries remain.
    ChargeListeFichier(liste, d.fichier(QStringLiteral("absent.txt")));
    EXPECT_EQ(liste.nombre(), 0);
}

TEST(Listes, RemplitListeAddsEachWordOnce)
{
    QListWidget widget;
    widget.addItem(QStringLiteral("Chat"));
    ListeTextesWidget liste(&widget);
    // Words are trimmed, then compared without regard to case with the entries already present: "
    // chat " matches "Chat", and "Oiseau" the "oiseau" added before it. The first spelling stays,
    // and the blank word is skipped.
    RemplitListe(liste, QStringLiteral("chien| chat |  |oiseau|chien |Oiseau"), QStringLiteral("|"));
    EXPECT_EQ(Elements(liste), QStringList({T("Chat"), T("chien"), T("oiseau")}));
}

TEST(Listes, ChercheDansListeExactOrByPrefixIgnoringCase)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("E-2023"), QStringLiteral("e-2024-b"), QStringLiteral("Élan"), QStringLiteral("E-2024")});
    const ListeTextesCombo liste(&combo);
    struct Cas { const char* texte; bool prefixe; int debut; int attendu; };
    // The search starts after the given index, so -1 begins at the first entry. Looking for
    // "E-2023" from 2 tries entry 3, then wraps round and finds 0. An exact search for "e-2024"
    // passes over "e-2024-b" at 1 and stops at 3, while a prefix search stops at 1.
    const Cas cas[] = {
        {"e-2024", false, -1, 3},  // exact: not the entry that only begins with it
        {"e-2024", true, -1, 1},
        {"E-2024-B", false, -1, 1},
        {"élan", false, -1, 2},
        {"E-", true, 0, 1},        // after the start index
        {"E-2023", true, 2, 0},    // on from the top once the end is reached
        {"E-2025", true, -1, -1},
        {"E", true, 99, 0},        // a start beyond the list searches it whole
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChercheDansListe(&liste, T(c.texte), c.prefixe, c.debut), c.attendu) << c.texte << " from " << c.debut;
    // No list at all gives the same -1 as a text that is not found.
    EXPECT_EQ(ChercheDansListe(nullptr, QStringLiteral("E"), true, -1), -1);
}
