/*
 * Checks the files that hold groups and pupils, first through the functions that read and write
 * them, then through the window that uses them. Both fixtures work in a folder of their own: Ecole
 * points the global DossierEtablissement at it, while Fenetre hands its paths to Demarre. In the
 * window a clicked free slot is first reserved, with ##occupé## as its name on disk, and becomes a
 * named pupil when the name box is validated. Since paths come from globals, a fixture must exist
 * before these files are read or written.
 */
#include "core/Globals.h"
#include "core/Script.h"
#include "shell/ChoixEleve.h"
#include "shell/GroupesEleves.h"
#include "support/Soutien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct Ecole {
    DossierTest d;
    Ecole() { DossierEtablissement = d.chemin(); }
};

} // namespace

TEST(GroupesEleves, AFreshSchoolGetsGroupOneAndItsFirstPupil)
{
    Ecole e;
    // Loading a missing group creates it: the call leaves a group file and the file of pupil 0 in
    // the empty folder. Files count from 0 and default names from 1, so group 0 is "Groupe 1".
    const Groupe g = ChargeFichierGroupe(0);
    EXPECT_EQ(LitOctets(e.d.fichier(QStringLiteral("00___grp.txt"))),
              QByteArray("[NOM]Groupe 1\r\n[METHODE]DEFA\r\n[MOT_PASSE_ELEVE]0\r\n[EVALSTRICT]0\r\n"));
    EXPECT_EQ(LitOctets(e.d.fichier(QStringLiteral("0000_elv.txt"))), QByteArray("[_NOM]Utilisateur 1\r\n[_MOP]\r\n"));
    EXPECT_EQ(g.nom, QStringLiteral("Groupe 1"));
    EXPECT_EQ(g.methode, QStringLiteral("DEFA"));
    EXPECT_FALSE(g.motPasseEleves);
    // Groups 1 to 10 do not exist here, yet group 11 can be created; its default name is 11 + 1 =
    // 12.
    ASSERT_TRUE(CreeGroupe(11));
    EXPECT_EQ(NomEleve(11, 0), QStringLiteral("Utilisateur 1"));
    EXPECT_EQ(ChargeFichierGroupe(11).nom, QStringLiteral("Groupe 12"));
}

TEST(GroupesEleves, TheNextGroupButton)
{
    Ecole e;
    ASSERT_TRUE(CreeGroupe(0));
    ASSERT_TRUE(CreeGroupe(1));
    struct Cas { int groupe; bool creation; bool attendu; };
    // Groups 0 and 1 are on disk, so 1 is the last. From 98 the next one is 99, the largest number
    // that the two digits of a file name can hold.
    const Cas cas[] = {
        {0, false, true},   // group 01 exists
        {1, false, false},  // last group, no creation
        {1, true, true},    // last group, creation allowed
        {98, true, true},
        {99, true, false},  // never beyond 99
    };
    for (const Cas& c : cas)
        EXPECT_EQ(GroupeSuivantPossible(c.groupe, c.creation), c.attendu) << c.groupe << " " << c.creation;
}

TEST(GroupesEleves, TypedNamesAreStoredAsTypedWithoutKeyCharacters)
{
    Ecole e;
    const QString fichier = e.d.fichier(QStringLiteral("0003_elv.txt"));
    struct Cas { const char* avant; const char* saisie; IssueSaisie issue; const char* apres; };
    // An empty text and a blank one part ways on a named pupil: the empty one asks for
    // confirmation and the blank one changes nothing, while on a reservation both delete the file.
    // A name with a visible character keeps its outer spaces. A null apres means that the file
    // must be gone.
    const Cas cas[] = {
        {"[_NOM]##occupé##\r\n[_MOP]\r\n", "  Léa ", IssueSaisie::Ecrit, "[_NOM]  Léa \r\n[_MOP]\r\n"},
        {"[_NOM]Léa\r\n[_MOP]\r\n", "   ", IssueSaisie::Inchange, "[_NOM]Léa\r\n[_MOP]\r\n"},
        {"[_NOM]##occupé##\r\n[_MOP]\r\n", "", IssueSaisie::Supprime, nullptr},
        {"[_NOM]##occupé##\r\n[_MOP]\r\n", "  ", IssueSaisie::Supprime, nullptr},
        {"[_NOM]Léa\r\n[_MOP]\r\n", "", IssueSaisie::AConfirmer, "[_NOM]Léa\r\n[_MOP]\r\n"},
        // A hostile name cannot bring keys into the file or a request.
        {"[_NOM]##occupé##\r\n[_MOP]\r\n", "Zoé[FICHIER_BILAN]/etc/x|¬\t", IssueSaisie::Ecrit,
         "[_NOM]ZoéFICHIER_BILAN/etc/x\r\n[_MOP]\r\n"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(SauveFichierTexte(fichier, QString::fromUtf8(c.avant)));
        EXPECT_EQ(EnregistreNomSaisi(fichier, QString::fromUtf8(c.saisie)), c.issue) << c.saisie;
        if (c.apres)
            EXPECT_EQ(ChargeFichierTexte(fichier), QString::fromUtf8(c.apres)) << c.saisie;
        else
            EXPECT_FALSE(QFileInfo::exists(fichier)) << c.saisie;
    }
    EXPECT_EQ(NettoieNomSaisi(QStringLiteral("a\r\nb")), QStringLiteral("ab"));
}

namespace {

struct Fenetre {
    DossierTest d;
    // Declared after d, so the window is destroyed first, while its folder object still exists.
    Choix_Elève fenetre;
    Fenetre()
    {
        d.ecrit(QStringLiteral("prog/Ressources/Param.txt"), "[APPLI]Lumestra\r\n[NOM_MASQUE]Lumestra 3\r\n");
        EXPECT_TRUE(fenetre.Demarre({d.fichier(QStringLiteral("prog")), d.fichier(QStringLiteral("docs")),
                                     d.fichier(QStringLiteral("tmp/"))}));
    }
    // n counts from 0, as in ClicPlace and FichierEleve. The label is looked up by object name,
    // and the result is null when no child has that name.
    QLabel* place(int n) { return fenetre.findChild<QLabel*>(QStringLiteral("btn_nom_%1").arg(n)); }
    QLineEdit* saisie() { return fenetre.findChild<QLineEdit*>(QStringLiteral("saisie_nom")); }
};

} // namespace

TEST(ChoixEleveGroupes, SelfRegistrationReservesThenCommitsTheName)
{
    Fenetre f;
    EXPECT_EQ(f.place(0)->text(), QStringLiteral("Utilisateur 1"));
    f.fenetre.ClicPlace(2);
    EXPECT_EQ(ChargeFichierTexte(FichierEleve(0, 2)), QStringLiteral("[_NOM]##occupé##\r\n[_MOP]\r\n"));
    ASSERT_FALSE(f.saisie()->isHidden());
    // Characters that the pupil file cannot store are not taken, typed or pasted.
    TapeCaracteres(f.saisie(), QStringLiteral("Nĉo"));
    // Of "Nĉo" the box kept "No"; insert() adds its text in one piece, as a paste does, and only
    // "é" of it stays, hence "Noé".
    f.saisie()->insert(QStringLiteral("😀é"));
    // Clicking another slot commits the name first.
    f.fenetre.ClicPlace(0);
    EXPECT_EQ(NomEleve(0, 2), QStringLiteral("Noé"));
    EXPECT_EQ(f.place(2)->text(), QStringLiteral("Noé"));
    EXPECT_EQ(f.fenetre.EleveCourant, 0);

    // A reservation emptied goes away.
    f.fenetre.ClicPlace(5);
    // Nothing was typed for slot 5, so an empty text meets a reservation and the file goes.
    f.fenetre.ValideSaisieNom();
    EXPECT_FALSE(QFileInfo::exists(FichierEleve(0, 5)));
    EXPECT_EQ(f.fenetre.EleveCourant, -1);
}

TEST(ChoixEleveGroupes, ANameThatCannotBeStoredIsNotTaken)
{
    const QString texte = QStringLiteral("Le nom n'a pas pu être enregistré : le fichier de l'élève ne peut pas être écrit.");
    Fenetre f;
    f.fenetre.ClicPlace(2);
    ASSERT_FALSE(f.saisie()->isHidden());
    // The pupil's file cannot be written any more: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(FichierEleve(0, 2)));
    // The file has to go first, because mkpath cannot make a folder where a file of that name
    // exists.
    ASSERT_TRUE(QDir().mkpath(FichierEleve(0, 2)));
    f.saisie()->insert(QStringLiteral("Noé"));
    {
        EnregistreurMessages messages;
        f.fenetre.ValideSaisieNom();
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, texte);
    }
    EXPECT_NE(f.place(2)->text(), QStringLiteral("Noé"));
    EXPECT_EQ(f.fenetre.EleveCourant, -1);
    // Called directly, the function reports Echec, the outcome for which the window shows its
    // message.
    EXPECT_EQ(EnregistreNomSaisi(FichierEleve(0, 2), QStringLiteral("Noé")), IssueSaisie::Echec);

    // A slot that cannot be reserved opens no name box.
    ASSERT_TRUE(QDir().mkpath(FichierEleve(0, 3)));
    EnregistreurMessages messages;
    f.fenetre.ClicPlace(3);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].texte, texte);
    EXPECT_TRUE(f.saisie()->isHidden());
    EXPECT_EQ(f.fenetre.EleveCourant, -1);
}

TEST(ChoixEleveGroupes, EmptyingANamedPupilAsksBeforeDeleting)
{
    // Each answer gets a fresh window and folder, since Oui deletes the pupil.
    for (const ReponseMessage reponse : {ReponseMessage::Non, ReponseMessage::Oui}) {
        Fenetre f;
        f.fenetre.ClicPlace(0);
        f.fenetre.ModifieNom();  // no teacher password: no log-in asked
        ASSERT_FALSE(f.saisie()->isHidden());
        // The box is empty, not blank: blanks would leave the name unchanged and ask nothing.
        f.saisie()->clear();
        EnregistreurMessages messages(reponse);
        f.fenetre.ValideSaisieNom();
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Voulez-vous effacer cet élève ? Ses bilans seront perdus."));
        EXPECT_EQ(QFileInfo::exists(FichierEleve(0, 0)), reponse == ReponseMessage::Non);
        EXPECT_EQ(f.place(0)->text().isEmpty(), reponse == ReponseMessage::Oui);
    }
}

TEST(ChoixEleveGroupes, GroupCreationAndTheGroupButtons)
{
    Fenetre f;
    auto* suivant = f.fenetre.findChild<QPushButton*>(QStringLiteral("Btn_ClasseSuivante"));
    auto* precedent = f.fenetre.findChild<QPushButton*>(QStringLiteral("Btn_ClassePrécédente"));
    ASSERT_TRUE(suivant && precedent);
    EXPECT_FALSE(precedent->isEnabled());
    EXPECT_FALSE(suivant->isEnabled());  // creation not allowed by the school's template

    f.fenetre.CreationGroupe = true;
    // The buttons are worked out again here. click() does nothing on a disabled button, so the
    // check that follows has to hold before the clicks mean anything.
    f.fenetre.TesteBoutons();
    ASSERT_TRUE(suivant->isEnabled());
    {
        EnregistreurMessages messages(ReponseMessage::Non);
        suivant->click();
        EXPECT_EQ(f.fenetre.GroupeCourant, 0);
        EXPECT_FALSE(QFileInfo::exists(FichierGroupe(1)));
    }
    {
        EnregistreurMessages messages(ReponseMessage::Oui);
        suivant->click();
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].texte, QStringLiteral("Voulez-vous créer un nouveau groupe ?"));
    }
    EXPECT_EQ(f.fenetre.GroupeCourant, 1);
    EXPECT_TRUE(QFileInfo::exists(FichierGroupe(1)));
    EXPECT_TRUE(precedent->isEnabled());
    precedent->click();
    EXPECT_EQ(f.fenetre.GroupeCourant, 0);
}
