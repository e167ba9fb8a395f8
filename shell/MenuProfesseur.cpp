/*
 * Builds the teacher's column of buttons and carries out the command behind each one. Two tables
 * indexed by button number drive it: one gives the caption and height, the other the registered
 * name of the window to open, or null when the command is handled here. Clicks all go through
 * Btn_Choix_Click, while the event filter shows a button's tag as the help line. The new-year
 * command runs in a fixed order: confirmation, optional export of the results, reset, then the end
 * of the program.
 */
#include "shell/MenuProfesseur.h"

#include "core/Actualisation.h"
#include "core/Curseurs.h"
#include "core/FicLanceurApplications.h"
#include "core/FinProgramme.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "shell/AccesWeb.h"
#include "shell/NouvelleAnnee.h"

#include <QEvent>

#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// A button's caption and the top of its place in the menu. The position of an entry in the table
// is the command number, so moving one means moving its entry in kFenetres and its case in
// Btn_Choix_Click as well.
struct Commande {
    const char* libelle;
    int haut;  // twips
};

// Indexed from 1, as the buttons are.
const Commande kCommandes[Menu_Professeur::NombreCommandes + 1] = {
    {"", 0},
    {"&Paramètres généraux", 540},
    {"Paramètres des &Groupes", 1080},
    {"&Bilans des groupes", 1560},
    {"Gestion des pr&ogressions", 2040},
    {"Nouvelle &Année", 2520},
    {"&Documentation", 3060},
    {"&Installation du programme", 3540},
    {"Mise à &Jour", 4020},
    {"&Retour", 7080},
};

// The windows that commands open, by the names they are registered under.
const char* const kFenetres[Menu_Professeur::NombreCommandes + 1] = {
    nullptr, "Parametres_Generaux", "Parametres_Groupe", "Bilan", "Editeur", nullptr, nullptr, "DossiersInstall",
    nullptr, nullptr,
};

const QString CRLF = QStringLiteral("\r\n");

} // namespace

Menu_Professeur::Menu_Professeur(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Menu_Professeur"));
    // Read here once, so the caller must fill TexteEchange before it constructs the menu.
    groupe_ = TexteEchange;

    const QString libelles = ChargeFichierTexte(DossierRessources + QStringLiteral("libelles.txt"));
    for (int i = 1; i <= NombreCommandes; ++i) {
        // The captions are plain char literals with accented letters, hence the decoding from
        // UTF-8.
        auto* bouton = new QPushButton(QString::fromUtf8(kCommandes[i].libelle), this);
        bouton->setObjectName(QStringLiteral("Btn_Choix_%1").arg(i));
        // Without this, Enter could press a button that merely happens to be the dialog's
        // automatic default.
        bouton->setAutoDefault(false);
        PlaceTwips(bouton, 180, kCommandes[i].haut, 2535, 435);
        // The key has the number on two digits: button 3 reads "[menuprof03]". The last button,
        // Retour, is given no help text here.
        if (i < NombreCommandes)
            FixeTag(bouton, LitCle(QStringLiteral("[menuprof%1]").arg(i, 2, 10, QLatin1Char('0')), libelles));
        bouton->installEventFilter(this);
        // The number is captured by value, so each button keeps its own after the loop has moved
        // on.
        connect(bouton, &QPushButton::clicked, this, [this, i] { Btn_Choix_Click(i); });
        btnChoix_[i] = bouton;
    }
    // The rules fall in the gaps between groups of buttons: a button is 435 high, so the first one
    // ends at 540 + 435 = 975 and the next starts at 1080, with the rule at 1020; likewise 3000
    // lies between 2955 and 3060.
    for (const int haut : {1020, 3000}) {
        auto* ligne = new QFrame(this);
        ligne->setObjectName(QStringLiteral("Line1"));
        ligne->setFrameShape(QFrame::NoFrame);
        ligne->setAutoFillBackground(true);
        QPalette palette = ligne->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 128));
        ligne->setPalette(palette);
        // Across the window's inner area, which the frame narrows.
        PlaceTwips(ligne, 0, haut, 2895 - LargeurCadreFenetre, 15);
    }
    etiqLibelle_ = new QLabel(this);
    etiqLibelle_->setObjectName(QStringLiteral("etiq_libelle"));
    // Help texts are shown as written, with no character taken for markup.
    etiqLibelle_->setTextFormat(Qt::PlainText);
    etiqLibelle_->setWordWrap(true);
    etiqLibelle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqLibelle_->setFont(PolicePoints(QStringLiteral("Arial"), 9.75));
    // Fills the space between Mise à Jour, which ends at 4455, and Retour, which starts at 7080:
    // the label runs from 4620 to 6975.
    PlaceTwips(etiqLibelle_, 180, 4620, 2535, 2355);

    // Called once all the widgets exist, and before the white background is set on the buttons, so
    // that the common look does not have the last word on them.
    Habille();
    // The command buttons stay white whatever the school's colours.
    for (int i = 1; i <= NombreCommandes; ++i)
        btnChoix_[i]->setStyleSheet(QStringLiteral("QPushButton { background: white; }"));
    // The window is 2895 x 7665 twips outside; its inner area grows just enough for the return
    // button, placed at 7080, to show whole under the title bar.
    FixeTailleInterieure(this, 2895 - LargeurCadreFenetre, std::max(7665 - HauteurCadreFenetre, 7080 + 435 + 120));
}

void Menu_Professeur::Habille()
{
    HabilleFeuille(this);
    // The common look gives the main window's caption; the menu keeps its own.
    setWindowTitle(QStringLiteral("Accès Professeur"));
}

// Only watches: the event is passed on in every case, so the buttons behave as usual. Leaving a
// button is not handled, so its text stays until another one is reached.
bool Menu_Professeur::eventFilter(QObject* objet, QEvent* evenement)
{
    // The help line follows the pointer, and the keyboard's focus as well.
    if (evenement->type() == QEvent::Enter || evenement->type() == QEvent::HoverMove
        || evenement->type() == QEvent::MouseMove || evenement->type() == QEvent::FocusIn) {
        for (int i = 1; i <= NombreCommandes; ++i)
            if (objet == btnChoix_[i])
                etiqLibelle_->setText(TagDe(btnChoix_[i]));
    }
    return FenetreFixe::eventFilter(objet, evenement);
}

void Menu_Professeur::Btn_Choix_Click(int index)
{
    // Slot 0 of the tables is only there to let numbering start at 1, so it is refused along with
    // numbers past the end.
    if (index < 1 || index > NombreCommandes)
        return;
    // TexteEchange is shared by the windows for their requests and answers, so an earlier command
    // may have left something else in it.
    TexteEchange = groupe_;
    if (kFenetres[index]) {
        OuvreFenetre(QString::fromLatin1(kFenetres[index]), this, windowTitle());
        // The school settings may have changed the colours.
        if (index == 1)
            Habille();
        return;
    }
    // Reached only by the commands without a window name in kFenetres: 5, 6, 8 and 9.
    switch (index) {
    case 5:
        NouvelleAnnee();
        break;
    case 6:
        LanceDocument(DossierAppli + ChampBarre(DescripteurAppli, 1) + QStringLiteral("_documentation.pdf"));
        break;
    case 8:
        MiseAJour();
        break;
    case 9:
        accept();
        break;
    default:
        break;
    }
}

// Answering anything but Oui leaves everything as it was: the update is not started and the
// program goes on.
void Menu_Professeur::MiseAJour()
{
    if (AfficheMessage(QStringLiteral("Attention ! En réseau, le programme ne doit pas être actif sur les autres postes.")
                           + CRLF + QStringLiteral("Si c'est le cas, voulez-vous également fermer le programme sur ce poste")
                           + CRLF + QStringLiteral("pour lancer la mise à jour automatiquement ?"),
                       IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
        != ReponseMessage::Oui)
        return;
    // When the update program could not start (LanceRemouta has said so), the program stays.
    if (LanceRemouta())
        TermineProgramme();
}

void Menu_Professeur::NouvelleAnnee()
{
    if (AfficheMessage(QStringLiteral("Vous allez maintenant effacer tous les groupes, élèves, bilans.") + CRLF
                           + QStringLiteral("Confirmez-vous l'effacement ?"),
                       IconeMessage::Critique, windowTitle(), BoutonsMessage::OuiNon, this)
        != ReponseMessage::Oui)
        return;
    // The export has to be offered before the reset, which moves away the files holding the
    // results. It is optional: a refusal, or an export that found nothing or failed, still leads
    // on to the reset.
    if (AfficheMessage(QStringLiteral("Avant qu'ils ne soient effacés, voulez-vous faire remonter les résultats anonymés "
                                      "à l'auteur du logiciel ?")
                           + CRLF + QStringLiteral("Cela lui permettra d'améliorer les questionnaires.") + CRLF
                           + QStringLiteral("Il pourra également établir des statistiques d'utilisation.") + CRLF
                           + QStringLiteral("Il faut que ce poste puisse accéder à Internet."),
                       IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
        == ReponseMessage::Oui)
        ExporteEtDepose();

    IssueRemise issue;
    {
        // The block ends the wait cursor before a message box opens; issue is declared outside it
        // to outlive it.
        const CurseurAttente attente;
        issue = RemiseAZero(horloge_());
    }
    // On failure the program keeps running with its data in place, and the message names the file
    // that blocked the reset.
    if (!issue.reussie) {
        AfficheMessage(QStringLiteral("La remise à zéro n'a pas été faite : ") + issue.fichierBloque
                           + QStringLiteral(" n'a pas pu être déplacé ou écrit.") + CRLF
                           + QStringLiteral("Les groupes, les élèves et les bilans sont restés en place."),
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    AfficheMessage(QStringLiteral("La remise à zéro du logiciel a été effectuée.") + CRLF
                       + QStringLiteral("Vous devez maintenant le relancer.") + CRLF + CRLF
                       + QStringLiteral("Les anciens fichiers sont conservés dans le dossier ") + issue.archive,
                   IconeMessage::Information, windowTitle(), BoutonsMessage::Ok, this);
    TermineProgramme();
}

// Writes the anonymised results to a file, then offers to upload it. The upload is reached only
// when the file was written and the user agrees; a refusal leaves the file at the path shown.
void Menu_Professeur::ExporteEtDepose()
{
    // The trailing underscore is needed because "export" is a C++ keyword.
    ExportBilans export_;
    {
        const CurseurAttente attente;
        export_ = ExporteBilans(horloge_());
    }
    switch (export_.issue) {
    case IssueExport::AucunBilan:
        AfficheMessage(QStringLiteral("Aucun bilan n'a été trouvé"), IconeMessage::Information, windowTitle(),
                       BoutonsMessage::Ok, this);
        return;
    case IssueExport::Echec:
        AfficheMessage(QStringLiteral("Les bilans anonymés n'ont pas pu être écrits dans le fichier ") + CRLF + export_.chemin,
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return;
    case IssueExport::Ecrit:
        break;
    }
    if (AfficheMessage(QStringLiteral("Les bilans anonymés ont été exportés dans le fichier ") + CRLF + export_.chemin + CRLF
                           + QStringLiteral("Voulez-vous maintenant les déposer sur le serveur ?"),
                       IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
        == ReponseMessage::Oui)
        DeposeFichierFTP(QStringLiteral("/bilans/"), export_.chemin, this);
}
