/*
 * Checks how groups of pupils are renumbered, deleted and edited, first through the logic
 * functions and then through the window. A group's number is part of its file names, so moving or
 * deleting a group means renaming its group file and its pupil files. The test school writes each
 * file's original name into it, and comparing names with contents shows where a file came from.
 * Failures are provoked with a folder or a leftover file in the way, and the school then has to be
 * as it was. The window tests repeat these moves by selection and by mouse, checking which group
 * is shown and which buttons can be used.
 */
#include "core/Globals.h"
#include "core/Script.h"
#include "shell/GroupesEleves.h"
#include "shell/ParametresGroupeLogique.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// A school whose groups are given by number, each with pupils in some slots; every file holds
// its own original name, so that a file that moved can be recognised.
struct EcoleGroupes {
    DossierTest d;
    EcoleGroupes() { DossierEtablissement = d.chemin(); }
    // Creates one group file and a pupil file for each slot. Group 1 with slot 3 gives
    // 01___grp.txt and 0103_elv.txt: two digits for the group, then two for the slot. The path
    // functions give the names, so the tests follow the program's own naming.
    void groupe(int numero, const QList<int>& places)
    {
        d.ecrit(QFileInfo(FichierGroupe(numero)).fileName(),
                QStringLiteral("[NOM]G%1\r\n").arg(numero).toLatin1());
        for (int place : places)
            d.ecrit(QFileInfo(FichierEleve(numero, place)).fileName(),
                    QStringLiteral("[_NOM]E%1\r\n[_MOP]\r\n").arg(IdentifiantEleve(numero, place)).toLatin1());
    }
    // Groups 00 (pupil 0), 01 (pupils 0 and 2) and 02 (pupil 1), and one method, "DEFA".
    void troisGroupes()
    {
        // The lessons folder has to be set before a window is built, since its list of methods is
        // filled from there.
        DossierLecons = d.chemin() + QStringLiteral("Lecons/");
        d.ecrit(QStringLiteral("Lecons/DEFA/descriptif.txt"), "[TITRE]Progression\r\n");
        groupe(0, {0});
        groupe(1, {0, 2});
        groupe(2, {1});
    }
    // Every file of the school as "name=content", in name order.
    QStringList etat() const
    {
        QStringList liste;
        // Only files are listed, so a folder placed in the way of a rename does not appear. The
        // contents are trimmed, which removes the last CRLF but keeps those between lines.
        for (const QString& nom : QDir(d.chemin()).entryList(QDir::Files, QDir::Name))
            liste.append(nom + QLatin1Char('=') + QString::fromLatin1(LitOctets(d.fichier(nom))).trimmed());
        return liste;
    }
};

QStringList Fichiers(std::initializer_list<const char*> lignes)
{
    QStringList liste;
    for (const char* ligne : lignes)
        liste.append(QString::fromLatin1(ligne));
    return liste;
}

} // namespace

// A move swaps two numbers and leaves the slots alone: pupil 0003 becomes 0103, while 0100 becomes
// 0000. The two groups have different numbers of pupils, so one file has no partner to trade names
// with.
TEST(ParametresGroupe, MovingTheFirstGroupDownSwapsItsPupilFiles)
{
    EcoleGroupes e;
    e.groupe(0, {0, 3});
    e.groupe(1, {0});
    EXPECT_TRUE(EchangeGroupes(0, 1).reussi);
    EXPECT_EQ(e.etat(), Fichiers({"0000_elv.txt=[_NOM]E0100\r\n[_MOP]", "00___grp.txt=[NOM]G1",
                                  "0100_elv.txt=[_NOM]E0000\r\n[_MOP]", "0103_elv.txt=[_NOM]E0003\r\n[_MOP]",
                                  "01___grp.txt=[NOM]G0"}));
}

TEST(ParametresGroupe, DeletingAGroupMovesTheLaterGroupsDown)
{
    {   // group 01 of three
        EcoleGroupes e;
        e.groupe(0, {0});
        e.groupe(1, {0, 1});
        e.groupe(2, {5});
        // The second argument lists the later groups to move down. Group 02 takes number 01, so
        // 0205 becomes 0105, and both pupils of the deleted group are gone. For the last group the
        // list is empty.
        EXPECT_TRUE(SupprimeGroupe(1, {2}).reussi);
        EXPECT_EQ(e.etat(), Fichiers({"0000_elv.txt=[_NOM]E0000\r\n[_MOP]", "00___grp.txt=[NOM]G0",
                                      "0105_elv.txt=[_NOM]E0205\r\n[_MOP]", "01___grp.txt=[NOM]G2"}));
    }
    {   // the last group
        EcoleGroupes e;
        e.groupe(0, {0});
        e.groupe(1, {0});
        EXPECT_TRUE(SupprimeGroupe(1, {}).reussi);
        EXPECT_EQ(e.etat(), Fichiers({"0000_elv.txt=[_NOM]E0000\r\n[_MOP]", "00___grp.txt=[NOM]G0"}));
    }
}

TEST(ParametresGroupe, GroupsWithAGapKeepTheirNumbers)
{
    EcoleGroupes e;
    e.groupe(0, {0});
    e.groupe(2, {1});
    EXPECT_TRUE(EchangeGroupes(0, 2).reussi);
    EXPECT_EQ(e.etat(), Fichiers({"0001_elv.txt=[_NOM]E0201\r\n[_MOP]", "00___grp.txt=[NOM]G2",
                                  "0200_elv.txt=[_NOM]E0000\r\n[_MOP]", "02___grp.txt=[NOM]G0"}));
    // A listed group takes the number just freed before it, not simply its own number less one:
    // with no group 01, group 02 becomes 00. The swap above had put G0 there, so its pupil returns
    // from 0200 to 0000.
    EXPECT_TRUE(SupprimeGroupe(0, {2}).reussi);
    EXPECT_EQ(e.etat(), Fichiers({"0000_elv.txt=[_NOM]E0000\r\n[_MOP]", "00___grp.txt=[NOM]G0"}));
}

TEST(ParametresGroupe, AFailedRenameLeavesEveryFileAsBefore)
{
    EnregistreurMessages messages;
    {   // a folder in the way of the last rename of a move
        EcoleGroupes e;
        e.groupe(0, {0, 1});
        e.groupe(1, {0});
        // A folder with this name blocks the rename that would turn pupil 0001 into 0101.
        ASSERT_TRUE(QDir().mkpath(e.d.fichier(QStringLiteral("0101_elv.txt"))));
        const QStringList avant = e.etat();
        const IssueRenumerotation issue = EchangeGroupes(0, 1);
        EXPECT_FALSE(issue.reussi);
        // The message shows how the swap works: one group waits under XX names while the other
        // takes its number. Slot 1 exists only in group 00, so XX01 is its pupil, stopped on the
        // way to 0101. By then other files have been renamed, and they all have to be put back.
        EXPECT_TRUE(issue.message.contains(QStringLiteral("XX01_elv.txt"))) << issue.message.toStdString();
        EXPECT_EQ(e.etat(), avant);
        // The same in a deletion: the deleted group's files are all still there.
        const IssueRenumerotation suppression = SupprimeGroupe(1, {});
        EXPECT_TRUE(suppression.reussi);
        e.groupe(1, {0});
        // The folder 0101_elv.txt is still there. Deleting group 00 would move group 02 to 01, so
        // its pupil in slot 1 runs into that folder.
        e.groupe(2, {1});
        const QStringList avantSuppression = e.etat();
        EXPECT_FALSE(SupprimeGroupe(0, {1, 2}).reussi);
        EXPECT_EQ(e.etat(), avantSuppression);
    }
    {   // a leftover "XX" file stops a move before it starts
        EcoleGroupes e;
        e.groupe(0, {0});
        e.groupe(1, {0});
        e.d.ecrit(QStringLiteral("XX07_elv.txt"), "[_NOM]?\r\n");
        const QStringList avant = e.etat();
        // Both calls run, in this order, before the first check, because the list is built first.
        // The state compared after the loop therefore covers the two refusals together.
        for (const IssueRenumerotation& issue : {EchangeGroupes(0, 1), SupprimeGroupe(0, {1})}) {
            EXPECT_FALSE(issue.reussi);
            EXPECT_TRUE(issue.message.contains(QStringLiteral("XX07_elv.txt")));
        }
        EXPECT_EQ(e.etat(), avant);
    }
    // The logic functions report a failure in their result and open no message box; showing it is
    // left to the caller.
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST(ParametresGroupe, TheGroupFileAndThePupilPasswords)
{
    EcoleGroupes e;
    e.d.ecrit(QStringLiteral("00___grp.txt"), "[NOM]Ancien\r\n[MOT_PASSE_ELEVE]1\r\n");
    ASSERT_TRUE(EnregistreGroupe(0, T("CM1 [A]|Salle 2"), QString(), false, true));
    // The brackets, which mark keys in this file, are removed from the name, while the '|' and the
    // spaces stay. [NOM] and [MOT_PASSE_ELEVE] are replaced where they stood, and the two missing
    // keys are added after them. The first flag gives the 0 and the second the 1.
    EXPECT_EQ(LitOctets(e.d.fichier(QStringLiteral("00___grp.txt"))),
              QByteArray("[NOM]CM1 A|Salle 2\r\n[MOT_PASSE_ELEVE]0\r\n[METHODE]\r\n[EVALSTRICT]1\r\n"));

    e.groupe(1, {0, 4});
    // The result counts the passwords really removed, so pupils whose [_MOP] is already empty add
    // nothing.
    EXPECT_EQ(SupprimeMotsPasseGroupe(1), 0);
    e.d.ecrit(QStringLiteral("0104_elv.txt"), "[_NOM]Zoé\r\n[_MOP]abc\r\n1;2\r\n");
    EXPECT_EQ(SupprimeMotsPasseGroupe(1), 1);
    // Only the password value goes; the name, with its accent, and the line after it keep the same
    // bytes.
    EXPECT_EQ(LitOctets(e.d.fichier(QStringLiteral("0104_elv.txt"))), QByteArray("[_NOM]Zoé\r\n[_MOP]\r\n1;2\r\n"));
}

#include "shell/ParametresGroupe.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

TEST(ParametresGroupe, TheWindowMovesDeletesAndSettlesEdits)
{
    EcoleGroupes e;
    e.troisGroupes();
    // The recorder answers Yes to each question, so the save and the deletion below go ahead
    // without a person.
    EnregistreurMessages messages(ReponseMessage::Oui);
    Parametres_Groupe f;
    auto* groupes = f.findChild<QListWidget*>(QStringLiteral("Liste_groupes"));
    auto* methodes = f.findChild<QListWidget*>(QStringLiteral("Liste_Méthodes"));
    auto bouton = [&f](const char* nom) { return f.findChild<QPushButton*>(QString::fromLatin1(nom)); };
    ASSERT_EQ(groupes->count(), 3);
    EXPECT_EQ(f.GroupeAffiche(), 0);
    EXPECT_EQ(methodes->currentRow(), -1);
    // The first group has nothing above it, and Save waits for an edit.
    EXPECT_FALSE(bouton("Btn_MonterGroupe")->isEnabled());
    EXPECT_FALSE(bouton("Btn_Enregistrer")->isEnabled());

    // A method chosen, then another group: the edit is saved on Yes.
    methodes->setCurrentRow(0);
    EXPECT_TRUE(f.GroupeModifié());
    groupes->setCurrentRow(1);
    // The question comes first, then a second message; both were raised by the change of row
    // alone.
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[0].texte, T("Voulez-vous enregistrer les modifications de ce groupe ?"));
    EXPECT_EQ(LitOctets(e.d.fichier(QStringLiteral("00___grp.txt"))),
              QByteArray("[NOM]G0\r\n[METHODE]DEFA\r\n[MOT_PASSE_ELEVE]0\r\n[EVALSTRICT]0\r\n"));
    EXPECT_EQ(f.GroupeAffiche(), 1);

    // Group 01 moved up: it is now group 00, shown and selected.
    QTest::mouseClick(bouton("Btn_MonterGroupe"), Qt::LeftButton);
    EXPECT_EQ(groupes->item(0)->text(), QStringLiteral("G1"));
    EXPECT_EQ(groupes->item(1)->text(), QStringLiteral("G0"));
    EXPECT_EQ(groupes->currentRow(), 0);
    EXPECT_EQ(f.GroupeAffiche(), 0);
    // The pupil files followed their group: the pupil created as 0102 is now read in group 00,
    // still in slot 2.
    EXPECT_EQ(NomEleve(0, 2), QStringLiteral("E0102"));

    // The last group deleted: nothing selected, no command that needs a group.
    groupes->setCurrentRow(2);
    // Cleared so that the count below covers the deletion alone and not the messages of the
    // earlier steps.
    messages.messages.clear();
    QTest::mouseClick(bouton("Btn_SupprimerGroupe"), Qt::LeftButton);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(groupes->count(), 2);
    // A Qt list can keep a current item that is not selected, so the test accepts either no
    // current item or one without selection.
    EXPECT_FALSE(groupes->currentItem() && groupes->currentItem()->isSelected());
    for (const char* nom : {"Btn_SupprimerGroupe", "Btn_MonterGroupe", "Btn_DescendreGroupe"})
        EXPECT_FALSE(bouton(nom)->isEnabled()) << nom;
    EXPECT_FALSE(QFileInfo::exists(e.d.fichier(QStringLiteral("02___grp.txt"))));
}

TEST(ParametresGroupe, AGroupClickedWithTheMouseIsMovedAndDeletedByMouse)
{
    EcoleGroupes e;
    e.troisGroupes();
    EnregistreurMessages messages(ReponseMessage::Oui);
    Parametres_Groupe f;
    // The window is shown because the clicks aim at the place of a row, which depends on the list
    // being laid out.
    f.show();
    auto* groupes = f.findChild<QListWidget*>(QStringLiteral("Liste_groupes"));
    auto bouton = [&f](const char* nom) { return f.findChild<QPushButton*>(QString::fromLatin1(nom)); };
    // The press makes the row current before it selects it: the commands follow the current row.
    const auto clique = [groupes](int ligne) {
        // An item view receives the mouse on its viewport, and visualItemRect gives positions in
        // that widget, so the click is sent there and not to the list itself.
        QTest::mouseClick(groupes->viewport(), Qt::LeftButton, {}, groupes->visualItemRect(groupes->item(ligne)).center());
    };

    clique(1);
    EXPECT_EQ(f.GroupeAffiche(), 1);
    for (const char* nom : {"Btn_SupprimerGroupe", "Btn_MonterGroupe", "Btn_DescendreGroupe", "Btn_SupprimerMotPasse"})
        EXPECT_TRUE(bouton(nom)->isEnabled()) << nom;
    EXPECT_TRUE(f.findChild<QListWidget*>(QStringLiteral("Liste_Méthodes"))->isEnabled());

    QTest::mouseClick(bouton("Btn_DescendreGroupe"), Qt::LeftButton);
    EXPECT_EQ(groupes->item(2)->text(), QStringLiteral("G1"));
    EXPECT_EQ(f.GroupeAffiche(), 2);
    // The shown group went along to the last row, so Down is now off and Up is on.
    EXPECT_FALSE(bouton("Btn_DescendreGroupe")->isEnabled());
    EXPECT_TRUE(bouton("Btn_MonterGroupe")->isEnabled());
    EXPECT_EQ(NomEleve(2, 2), QStringLiteral("E0102"));

    clique(0);
    QTest::mouseClick(bouton("Btn_SupprimerGroupe"), Qt::LeftButton);
    ASSERT_EQ(groupes->count(), 2);
    // Unlike the deletion of the last group, this leaves a later group to take the number, so row
    // 0 stays shown and its commands stay on.
    EXPECT_EQ(groupes->item(0)->text(), QStringLiteral("G2"));
    EXPECT_EQ(f.GroupeAffiche(), 0);
    EXPECT_TRUE(bouton("Btn_SupprimerGroupe")->isEnabled());
    // This pupil was renamed twice: from 0201 to 0101 when G1 moved down, then to 0001 when group
    // 00 was deleted.
    EXPECT_EQ(NomEleve(0, 1), QStringLiteral("E0201"));
}
