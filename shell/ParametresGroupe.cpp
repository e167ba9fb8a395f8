/*
 * Lets the teacher rename, set up, reorder and delete the groups. The list on the left chooses a
 * group, numero_ holds its number, and AfficheGroupe fills the fields from its file. An edit goes
 * through Modifie, which raises modifie_; before the group changes, moves or is deleted,
 * RegleModification offers to save. The flags affichage_ and sansQuestion_ silence the handlers
 * while the code itself fills fields or moves the selection. Moves and deletions are done on the
 * files by EchangeGroupes and SupprimeGroupe, and the list follows only if they succeed.
 */
#include "shell/ParametresGroupe.h"

#include "core/Curseurs.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Listes.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/RegistreExercices.h"
#include "core/Saisies.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "shell/ControlesNommes.h"
#include "shell/GroupesEleves.h"
#include "shell/ParametresGroupeLogique.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>

namespace {

// In a row of Liste_Methodes the folder name starts at this character; what stands before it is
// for reading. The value must match the rows built by ListeDossiersLecons, or no group would find
// its progression.
constexpr int kLargeurMethode = 45;
const QString kEnregistrer = QStringLiteral("Voulez-vous enregistrer les modifications de ce groupe ?");

} // namespace

Parametres_Groupe::Parametres_Groupe(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Parametres_Groupe"));
    // Texts measured for the window's size in twips.
    setFont(QFont(QStringLiteral("Arial"), 8));

    const QLabel* ordre = EtiquetteNommee(this, QStringLiteral("Label1"), QStringLiteral("Ordre d'apparition des groupes"),
                                          720, 120, 3300, 255);
    Liste_groupes = Nomme(new QListWidget(this), QStringLiteral("Liste_groupes"));
    NommePar(Liste_groupes, ordre);
    PlaceTwips(Liste_groupes, 720, 390, 3300, 3030);
    Btn_MonterGroupe = BoutonNomme(this, QStringLiteral("Btn_MonterGroupe"), QStringLiteral("▲"), 120, 1320, 480, 480,
                                   QStringLiteral("Remonter le groupe"));
    FixeTag(Btn_MonterGroupe, QStringLiteral("Btn_FlecheHaut"));
    Btn_DescendreGroupe = BoutonNomme(this, QStringLiteral("Btn_DescendreGroupe"), QStringLiteral("▼"), 120, 1920, 480, 480,
                                      QStringLiteral("Descendre le groupe"));
    FixeTag(Btn_DescendreGroupe, QStringLiteral("Btn_FlecheBas"));
    Btn_SupprimerGroupe = BoutonNomme(this, QStringLiteral("Btn_SupprimerGroupe"), QStringLiteral("&Supprimer le groupe"),
                                      720, 3540, 3300, 420);

    auto* cadre = Nomme(new QFrame(this), QStringLiteral("Shape1"));
    cadre->setFrameShape(QFrame::Box);
    PlaceTwips(cadre, 4200, 120, 4710, 3420);
    EtiquetteNommee(this, QStringLiteral("Label2"), QStringLiteral("Nom du groupe (utilisez un pipe  | pour passer à la ligne)"),
                    4320, 210, 4470, 255);
    Saisie_Nom = Nomme(new QLineEdit(this), QStringLiteral("Saisie_Nom"));
    Saisie_Nom->setAccessibleName(QStringLiteral("Nom du groupe"));
    LimiteAuxCaracteres1252(Saisie_Nom);
    PlaceTwips(Saisie_Nom, 4320, 480, 4470, 315);
    const QLabel* progression = EtiquetteNommee(this, QStringLiteral("Label3"), QStringLiteral("Progression attribuée au groupe"),
                                                4320, 900, 4470, 255);
    Liste_Methodes = Nomme(new QListWidget(this), QStringLiteral("Liste_Méthodes"));
    NommePar(Liste_Methodes, progression);
    // A font of fixed width keeps the columns of the rows aligned.
    Liste_Methodes->setFont(PolicePoints(QStringLiteral("Courier New"), 9.75));
    PlaceTwips(Liste_Methodes, 4320, 1170, 4470, 1230);
    Coche_MotPasseEleves = CocheNommee(this, QStringLiteral("Coche_MotPasseElèves"),
                                       QStringLiteral("Les élèves de ce groupe utilisent un mot de passe"), 4320, 2490, 4470, 255);
    Btn_SupprimerMotPasse = BoutonNomme(this, QStringLiteral("Btn_SupprimerMotPasse"),
                                        QStringLiteral("&Supprimer les mots de passe enregistrés pour ce groupe"), 4320, 2790,
                                        4470, 345, QStringLiteral("Les élèves devront créer un nouveau mot de passe"));
    Coche_Evaluation = CocheNommee(this, QStringLiteral("Coche_Evaluation"),
                                   QStringLiteral("Un seul essai possible lors des évaluations"), 4320, 3210, 4470, 255);
    Btn_Enregistrer = BoutonNomme(this, QStringLiteral("Btn_Enregistrer"), QStringLiteral("&Appliquer"), 4200, 3690, 2250, 420);
    Btn_Ok = BoutonNomme(this, QStringLiteral("Btn_Ok"), QStringLiteral("&Retour"), 6660, 3690, 2250, 420);
    etiq_comment = EtiquetteNommee(this, QStringLiteral("etiq_comment"),
                                   QStringLiteral("Patience : déplacement des élèves et des bilans"), 120, 4020, 4800, 255);
    etiq_comment->setAlignment(Qt::AlignCenter);
    etiq_comment->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Stays hidden until Patience shows it during a move or a deletion.
    etiq_comment->hide();

    connect(Liste_groupes, &QListWidget::currentRowChanged, this, [this](int ligne) { Liste_groupes_Change(ligne); });
    connect(Btn_MonterGroupe, &QPushButton::clicked, this, [this] { Btn_MonterGroupe_Click(); });
    connect(Btn_DescendreGroupe, &QPushButton::clicked, this, [this] { Btn_DescendreGroupe_Click(); });
    connect(Btn_SupprimerGroupe, &QPushButton::clicked, this, [this] { Btn_SupprimerGroupe_Click(); });
    // textEdited and clicked answer to the user alone, not to setText or setChecked.
    // currentRowChanged also fires when the code moves the row, which is why Modifie tests
    // affichage_.
    connect(Saisie_Nom, &QLineEdit::textEdited, this, [this] { Modifie(); });
    connect(Liste_Methodes, &QListWidget::currentRowChanged, this, [this] { Modifie(); });
    connect(Coche_MotPasseEleves, &QCheckBox::clicked, this, [this] { Modifie(); });
    connect(Coche_Evaluation, &QCheckBox::clicked, this, [this] { Modifie(); });
    connect(Btn_SupprimerMotPasse, &QPushButton::clicked, this, [this] { Btn_SupprimerMotPasse_Click(); });
    connect(Btn_Enregistrer, &QPushButton::clicked, this, [this] { Btn_Enregistrer_Click(); });
    connect(Btn_Ok, &QPushButton::clicked, this, &QDialog::accept);

    HabilleFeuilleBlanche(this, QStringLiteral(" - Paramètres des groupes"));
    // The arrows, whose pictures took the place of their signs, are read by what they do.
    Btn_MonterGroupe->setAccessibleName(QStringLiteral("Monter le groupe"));
    Btn_DescendreGroupe->setAccessibleName(QStringLiteral("Descendre le groupe"));
    FixeTailleExterieure(this, 9090, 4680);

    // Filling the lists may change their current rows; the flag keeps the handlers from taking
    // that for a choice or an edit.
    affichage_ = true;
    ListeTextesWidgetTriee methodes(Liste_Methodes);
    ListeDossiersLecons(methodes);
    // The groups with their numbers: the list routine gives the names in number order.
    for (int numero = 0; numero <= DernierGroupe; ++numero)
        if (FichierExiste(FichierGroupe(numero))) {
            auto* item = new QListWidgetItem(LitCleFichier(QStringLiteral("[NOM]"), FichierGroupe(numero)), Liste_groupes);
            // The row and the number part ways as soon as a group file is missing: with groups 0,
            // 1 and 3, row 2 carries number 3. Other methods must therefore ask NumeroLigne for
            // the number.
            item->setData(Qt::UserRole, numero);
        }
    affichage_ = false;
    if (Liste_groupes->count() > 0)
        SelectionneSansQuestion(0);
    // Needed when there is no group at all, since AfficheGroupe, which does the same, has then not
    // run.
    Btn_Enregistrer->setEnabled(false);
    modifie_ = false;
    TesteBoutons();
}

// Gives -1 for a row outside the list, -1 included, because item() then returns null. The callers
// take a negative number as no group.
int Parametres_Groupe::NumeroLigne(int ligne) const
{
    const QListWidgetItem* item = Liste_groupes->item(ligne);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void Parametres_Groupe::TesteBoutons()
{
    // The group on show is the current row, whatever chose it: a click (whose press makes the
    // row current before it selects it), the keyboard or the window itself.
    const int ligne = Liste_groupes->currentRow();
    // Both are needed: a row can be current while numero_ is still -1, and the buttons work on a
    // group that is really on show.
    const bool choisi = ligne >= 0 && numero_ >= 0;
    Btn_SupprimerGroupe->setEnabled(choisi);
    Btn_MonterGroupe->setEnabled(choisi && ligne > 0);
    Btn_DescendreGroupe->setEnabled(choisi && ligne < Liste_groupes->count() - 1);
    Liste_Methodes->setEnabled(choisi);
    Btn_SupprimerMotPasse->setEnabled(choisi);
}

// Edits made by the code while it shows a group are ignored. Without a group the flag may rise,
// but the save button stays off.
void Parametres_Groupe::Modifie()
{
    if (affichage_)
        return;
    modifie_ = true;
    Btn_Enregistrer->setEnabled(numero_ >= 0);
}

// Call it before numero_ changes, because saving writes the fields to the group numero_
// designates. After a No the fields still hold the dropped edits, so a caller that stays on the
// group has to reload it with AfficheGroupe.
void Parametres_Groupe::RegleModification()
{
    if (modifie_ && numero_ >= 0
        && AfficheMessage(kEnregistrer, IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
            == ReponseMessage::Oui)
        Btn_Enregistrer_Click();
    modifie_ = false;
}

// Moves the selection from code. Liste_groupes_Change is silenced during the move, so its work is
// done here: numero_ is set and the group shown, but nothing is asked. A row of -1 leaves no
// group; AfficheGroupe then does not run, and the caller must refresh the buttons with
// TesteBoutons.
void Parametres_Groupe::SelectionneSansQuestion(int ligne)
{
    sansQuestion_ = true;
    Liste_groupes->setCurrentRow(ligne);
    if (ligne < 0)
        Liste_groupes->clearSelection();
    sansQuestion_ = false;
    numero_ = NumeroLigne(ligne);
    if (numero_ >= 0)
        AfficheGroupe();
}

void Parametres_Groupe::Liste_groupes_Change(int ligne)
{
    if (sansQuestion_ || affichage_)
        return;
    // At this point the list is already on the new row, but numero_ and the fields still belong to
    // the former group, so its edits are saved under the right number.
    RegleModification();
    numero_ = NumeroLigne(ligne);
    if (numero_ >= 0)
        AfficheGroupe();
    TesteBoutons();
}

// Reloads everything from the group's file, so calling it again for the same group also discards
// unsaved edits. It ends with modifie_ false and the save button off.
void Parametres_Groupe::AfficheGroupe()
{
    const QString texte = ChargeFichierTexte(FichierGroupe(numero_));
    affichage_ = true;
    Saisie_Nom->setText(LitCle(QStringLiteral("[NOM]"), texte));
    const QString methode = LitCle(QStringLiteral("[METHODE]"), texte);
    // Cleared first, so that a group whose progression is not in the list shows none, rather than
    // that of the group shown before.
    Liste_Methodes->setCurrentRow(-1);
    Liste_Methodes->clearSelection();
    for (int i = 0; i < Liste_Methodes->count(); ++i)
        if (Liste_Methodes->item(i)->text().mid(kLargeurMethode) == methode)
            Liste_Methodes->setCurrentRow(i);
    Coche_MotPasseEleves->setChecked(ValeurNumerique(LitCle(QStringLiteral("[MOT_PASSE_ELEVE]"), texte)) != 0);
    Coche_Evaluation->setChecked(ValeurNumerique(LitCle(QStringLiteral("[EVALSTRICT]"), texte)) != 0);
    affichage_ = false;
    Btn_Enregistrer->setEnabled(false);
    modifie_ = false;
    TesteBoutons();
}

void Parametres_Groupe::Btn_Enregistrer_Click()
{
    if (numero_ < 0)
        return;
    Btn_Enregistrer->setEnabled(false);
    // A list can keep a current row that is not selected, so the selection is tested as well;
    // without one, an empty folder name is saved.
    const QListWidgetItem* methode = Liste_Methodes->currentItem();
    const QString dossier = methode && methode->isSelected() ? methode->text().mid(kLargeurMethode) : QString();
    QString raison;
    if (!EnregistreGroupe(numero_, Saisie_Nom->text(), dossier, Coche_MotPasseEleves->isChecked(),
                          Coche_Evaluation->isChecked(), &raison)) {
        // Given back so that the teacher can try again; the fields keep what was typed.
        Btn_Enregistrer->setEnabled(true);
        AfficheMessage(QStringLiteral("Le groupe n'a pas pu être enregistré :\r\n") + raison, IconeMessage::Exclamation,
                       windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    // The row is found by its number: when RegleModification saves during a change of row, the
    // current row is already that of another group. The name is read back from the file, so the
    // list shows what was really stored.
    for (int i = 0; i < Liste_groupes->count(); ++i)
        if (NumeroLigne(i) == numero_)
            Liste_groupes->item(i)->setText(LitCleFichier(QStringLiteral("[NOM]"), FichierGroupe(numero_)));
    modifie_ = false;
    TesteBoutons();
    AfficheMessage(QStringLiteral("Modifications enregistrées !"), IconeMessage::Information, windowTitle(),
                   BoutonsMessage::Ok, this);
}

void Parametres_Groupe::Btn_SupprimerMotPasse_Click()
{
    if (numero_ < 0
        || AfficheMessage(QStringLiteral("Voulez-vous supprimer les mots de passe de ce groupe ?\r\n"
                                         "Les élèves devront se créer un nouveau mot de passe."),
                          IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
            != ReponseMessage::Oui)
        return;
    QStringList echecs;
    int nombre = 0;
    {
        // The inner block ends the waiting cursor before the messages appear.
        CurseurAttente attente;
        nombre = SupprimeMotsPasseGroupe(numero_, &echecs);
    }
    AfficheMessage(QStringLiteral("Nombre d'élèves pour lesquels le mot de passe a été supprimé :") + NombreSigne(nombre),
                   IconeMessage::Information, windowTitle(), BoutonsMessage::Ok, this);
    // A failure on some files does not cancel the others: the count is given first, then the files
    // that kept their password.
    if (!echecs.isEmpty())
        AfficheMessage(QStringLiteral("Ces fichiers d'élèves n'ont pas pu être écrits : ") + echecs.join(QStringLiteral(", ")),
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
}

// Shows or hides the waiting text and locks or unlocks the window. The events are processed at
// once because the file work that follows holds up the event loop, and the text would otherwise
// not be painted. The window is locked before that, so a waiting click cannot start a second
// operation.
void Parametres_Groupe::Patience(bool active)
{
    etiq_comment->setVisible(active);
    setEnabled(!active);
    QCoreApplication::processEvents();
}

// Exchanges the current group with its neighbour, above for a sens of -1, below for 1. At either
// end of the list it does nothing.
void Parametres_Groupe::DeplaceGroupe(int sens)
{
    const int ligneA = Liste_groupes->currentRow();
    const int ligneB = ligneA + sens;
    if (ligneA < 0 || ligneB < 0 || ligneB >= Liste_groupes->count())
        return;
    // Edits are settled while numero_ still designates the group they were made on; after the
    // exchange that number belongs to the other group.
    RegleModification();
    IssueRenumerotation issue;
    {
        CurseurAttente attente;
        Patience(true);
        issue = EchangeGroupes(NumeroLigne(ligneA), NumeroLigne(ligneB));
        if (issue.reussi) {
            // Only the texts are swapped; each row keeps its number. If rows 1 and 2 carry numbers
            // 1 and 3, the group moved down from row 1 now has number 3, and the selection follows
            // it to row 2, which sets numero_ to 3.
            const QString nomA = Liste_groupes->item(ligneA)->text();
            Liste_groupes->item(ligneA)->setText(Liste_groupes->item(ligneB)->text());
            Liste_groupes->item(ligneB)->setText(nomA);
            SelectionneSansQuestion(ligneB);
        } else {
            AfficheGroupe();  // the edits the teacher chose to drop
        }
        Patience(false);
    }
    TesteBoutons();
    // Tested apart from the success, so a message is shown whenever there is one, once the window
    // is unlocked and the cursor back to normal.
    if (!issue.message.isEmpty())
        AfficheMessage(issue.message, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
}

void Parametres_Groupe::Btn_SupprimerGroupe_Click()
{
    const int ligne = Liste_groupes->currentRow();
    if (ligne < 0)
        return;
    // Comes before the confirmation: if the teacher then keeps the group, the edits are already
    // settled.
    RegleModification();
    if (AfficheMessage(QStringLiteral("Etes-vous sûr de vouloir supprimer ce groupe avec tous ses élèves et leurs bilans ?"),
                       IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
        != ReponseMessage::Oui)
        return;
    // The numbers of the groups below, in list order, which have to move up to fill the gap.
    QList<int> suivants;
    for (int i = ligne + 1; i < Liste_groupes->count(); ++i)
        suivants.append(NumeroLigne(i));
    IssueRenumerotation issue;
    {
        CurseurAttente attente;
        Patience(true);
        issue = SupprimeGroupe(NumeroLigne(ligne), suivants);
        if (issue.reussi) {
            // The texts climb one row while the numbers stay: with numbers 0, 1 and 3, deleting
            // row 0 leaves the two other groups on rows numbered 0 and 1, and the last row, number
            // 3, goes.
            for (int i = ligne; i + 1 < Liste_groupes->count(); ++i)
                Liste_groupes->item(i)->setText(Liste_groupes->item(i + 1)->text());
            sansQuestion_ = true;
            // takeItem hands the row over to the caller, hence the delete. Removing it may change
            // the current row, which must not pass for a choice by the teacher.
            delete Liste_groupes->takeItem(Liste_groupes->count() - 1);
            sansQuestion_ = false;
            // The group that took the freed place is shown. Deleting row 2 of 3 leaves two rows,
            // so no group is chosen and TesteBoutons turns the buttons off.
            SelectionneSansQuestion(ligne < Liste_groupes->count() ? ligne : -1);
        } else {
            // The group is still there, so its file is shown again, without the edits that were
            // refused.
            AfficheGroupe();
        }
        Patience(false);
    }
    TesteBoutons();
    if (!issue.message.isEmpty())
        AfficheMessage(issue.message, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
}

// Registers how to build the window under this name; each opening creates a new one, which lists
// the group files present at that moment.
void InscritParametresGroupe()
{
    InscritExercice(QStringLiteral("Parametres_Groupe"),
                    [](QWidget* parent) -> QDialog* { return new Parametres_Groupe(parent); });
}
