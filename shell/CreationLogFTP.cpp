/*
 * Shows the FTP settings in a form and saves them on request. One table drives both directions:
 * row i gives the label, the tag and the settings member of Saisie[i], so the constructor fills
 * the boxes and Btn_Ok_Click reads them back by the same index. The window closes through
 * Btn_Ok_Click only when the settings could be written. InscritCreationLogFTP must have run before
 * the window can be opened by its registered name.
 */
#include "shell/CreationLogFTP.h"

#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/ParametresFTP.h"
#include "core/RegistreExercices.h"
#include "core/Saisies.h"
#include "core/Tag.h"
#include "shell/ControlesNommes.h"

#include <QLineEdit>

namespace {

struct Champ {
    const char* cle;
    const char* libelle;
    // A pointer to a member lets one loop reach a different field at each turn; it can designate
    // only QString members, which is why the TLS flag is handled apart.
    QString ParametresFTP::*valeur;
};

// The order matters: the constructor masks box 4, so the password must stay in the fifth row. The
// count of 7 is repeated in the loops and in the size of Saisie, and has to change with them.
const Champ kChamps[7] = {
    {"[NOM]", "Serveur :", &ParametresFTP::nom},
    {"[DESCRIPTION]", "Description :", &ParametresFTP::description},
    {"[HOTE]", "*Hôte :", &ParametresFTP::hote},
    {"[UTILISATEUR]", "*Utilisateur :", &ParametresFTP::utilisateur},
    {"[MOT_PASSE]", "*Mot de passe :", &ParametresFTP::motPasse},
    {"[DOSSIER_W_DEPOT]", "*Chemin de dépôt :", &ParametresFTP::dossierDepot},
    {"[DOSSIER_R_RMO]", "*Chemin de chargement :", &ParametresFTP::dossierRMO},
};

} // namespace

CréationLogFTP::CréationLogFTP(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("CréationLogFTP"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    setWindowFlag(Qt::Tool, true);

    auto* titre = EtiquetteNommee(this, QStringLiteral("Label_Titre"),
                                  QStringLiteral("Génération du script de connexion pour le serveur de mises à jour"), 120,
                                  90, 6720, 255);
    titre->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    ParametresFTP lus;
    LitParametresFTP(&lus);
    for (int i = 0; i < 7; ++i) {
        // Rows are 345 twips apart: the first is at 450, the seventh at 2520, and the TLS box
        // takes the next step at 2865.
        const double haut = 450 + 345 * i;
        EtiquetteNommee(this, QStringLiteral("Label_%1").arg(i), QString::fromUtf8(kChamps[i].libelle), 120, haut + 30,
                        1980, 255)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* saisie = Nomme(new QLineEdit(this), QStringLiteral("Saisie_%1").arg(i));
        // The marks meant for the eye are removed from the spoken name: "*Hôte :" becomes "Hôte".
        saisie->setAccessibleName(QString::fromUtf8(kChamps[i].libelle).remove(QLatin1Char('*')).remove(QStringLiteral(" :")));
        FixeTag(saisie, QString::fromLatin1(kChamps[i].cle));
        LimiteAuxCaracteres1252(saisie);
        PlaceTwips(saisie, 2205, haut, 4635, 300);
        saisie->setText(lus.*kChamps[i].valeur);
        Saisie[i] = saisie;
    }
    Saisie[4]->setEchoMode(QLineEdit::Password);
    Coche_TLS = CocheNommee(this, QStringLiteral("Coche_TLS"), QStringLiteral("Connexion chiffrée obligatoire (TLS)"), 2205,
                            450 + 345 * 7, 4635, 255);
    Coche_TLS->setChecked(lus.tlsObligatoire);
    Btn_Ok = BoutonNomme(this, QStringLiteral("Btn_Ok"), QStringLiteral("&Ok"), 5505, 3240, 1335, 375);
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_Ok_Click(); });

    // The suffix is added to the caption already in place, so a second call would add it twice.
    HabilleFeuilleBlanche(this, QStringLiteral(" - Paramètres FTP"));
    FixeTailleInterieure(this, 6960, 3720);
}

void CréationLogFTP::Btn_Ok_Click()
{
    ParametresFTP p;
    for (int i = 0; i < 7; ++i)
        p.*kChamps[i].valeur = Saisie[i]->text();
    p.tlsObligatoire = Coche_TLS->isChecked();
    QString raison;
    if (!EcritParametresFTP(p, &raison)) {
        AfficheMessage(QStringLiteral("Les paramètres FTP n'ont pas pu être enregistrés :\r\n") + raison,
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        // Returning without accept() keeps the window open with what was typed, so the user can
        // correct it and try again.
        return;
    }
    accept();
}

void InscritCreationLogFTP()
{
    // Each call builds a new window, whose constructor reads the saved settings afresh.
    InscritExercice(QStringLiteral("CréationLogFTP"), [](QWidget* parent) -> QDialog* { return new CréationLogFTP(parent); });
}
