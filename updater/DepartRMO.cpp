/*
 * Builds a fixed-size window and runs a whole update from one click: download, then installation,
 * with a bar and a line of text that follow the work. The constructor lays out the controls, sets
 * the default download step and prepares the extraction folder. The click handler gives
 * Installation a set of callbacks that move the bar, and stays in that call until the packs are
 * dealt with. It then shows the quit button, or closes the window and emits arret when the
 * installation asks for a stop.
 */
#include "updater/DepartRMO.h"

#include "core/FicGestionChemins.h"
#include "core/Twips.h"
#include "updater/WebImport.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The frame and the moving bar share this place, in twips (twentieths of a point), so the bar
// fills the frame from its left edge.
constexpr double kGaucheBarre = 60;
constexpr double kHautBarre = 840;
constexpr double kLargeurBarre = 4455;
constexpr double kHauteurBarre = 375;

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QString::fromUtf8(nom));
    etiquette->setAlignment(Qt::AlignCenter);
    etiquette->setWordWrap(true);
    // Plain text keeps Qt from reading a "<" in a status text as markup.
    etiquette->setTextFormat(Qt::PlainText);
    return etiquette;
}

} // namespace

// The parameters are moved from here, so the body reads the members instead. An empty clock is
// accepted: Installation puts the system's in its place.
Depart_RMO::Depart_RMO(DossiersMiseAJour dossiers, RegleSignature regle, Horloge horloge, QWidget* parent)
    : FenetreFixe(parent), dossiers_(std::move(dossiers)), regle_(std::move(regle)), horloge_(std::move(horloge))
{
    setObjectName(QStringLiteral("Depart_RMO"));
    setWindowTitle(TitreMiseAJour);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The controls' places are inside the frame; the window is taller by the line that tells
    // the signature rule.
    FixeTailleInterieure(this, 4575, 2760);

    etiqCommentaire_ = Etiquette(this, "Etiq_Commentaire",
                                 QStringLiteral("Le programme va se connecter au serveur FTP. Une connexion internet doit "
                                                "être disponible. La connexion peut échouer pour diverses raisons (par "
                                                "exemple un pare-feu)."));
    PlaceTwips(etiqCommentaire_, 60, 60, 4455, 675);

    barreMax_ = new QFrame(this);
    barreMax_->setObjectName(QStringLiteral("Barre_Max"));
    barreMax_->setFrameShape(QFrame::Box);
    PlaceTwips(barreMax_, kGaucheBarre, kHautBarre, kLargeurBarre, kHauteurBarre);
    barreMax_->hide();
    // Made after the frame, so Qt stacks it above.
    barreProgression_ = new QFrame(this);
    barreProgression_->setObjectName(QStringLiteral("Barre_Progression"));
    barreProgression_->setAutoFillBackground(true);
    QPalette vert = barreProgression_->palette();
    vert.setColor(QPalette::Window, QColor(0x00, 0xC0, 0x00));
    barreProgression_->setPalette(vert);
    PlaceTwips(barreProgression_, kGaucheBarre, kHautBarre, 75, kHauteurBarre);
    barreProgression_->hide();

    etiq_ = Etiquette(this, "Etiq", QString());
    QFont gras(QStringLiteral("Arial"), 10);
    gras.setBold(true);
    etiq_->setFont(gras);
    PlaceTwips(etiq_, 60, 1320, 4455, 315);

    btnRechercher_ = new QPushButton(QStringLiteral("&Rechercher les mises à jour"), this);
    btnRechercher_->setObjectName(QStringLiteral("Btn_Rechercher"));
    PlaceTwips(btnRechercher_, 1020, 1740, 2535, 435);
    connect(btnRechercher_, &QPushButton::clicked, this, &Depart_RMO::Btn_Rechercher_Click);

    btnQuitter_ = new QPushButton(QStringLiteral("&Quitter"), this);
    btnQuitter_->setObjectName(QStringLiteral("Btn_Quitter"));
    // This place overlaps the search button's, so the two must not be shown together.
    PlaceTwips(btnQuitter_, 1500, 1740, 1575, 435);
    btnQuitter_->hide();
    connect(btnQuitter_, &QPushButton::clicked, this, [this] {
        close();
        emit arret();
    });

    etiqSignature_ = Etiquette(this, "Etiq_Signature", TexteRegleSignature(regle_));
    QFont petit = etiqSignature_->font();
    petit.setPointSizeF(7.5);
    etiqSignature_->setFont(petit);
    PlaceTwips(etiqSignature_, 60, 2250, 4455, 450);

    // The folders and the rule are read from the members when the step runs, not copied here.
    telechargement_ = [this] { LanceTelechargement(dossiers_, regle_, this); };
    // The extraction folder (and the update folder with it) must exist, made and marked as the
    // update program's own, before anything lands; when it cannot serve, the installation says
    // why in its message and its history.
    (void)PrepareDossierExtraction(dossiers_);
}

void Depart_RMO::Btn_Rechercher_Click()
{
    // Hidden before events are let through, here and during the installation, so that a second
    // click cannot start another run inside this one.
    btnRechercher_->hide();
    QCoreApplication::processEvents();
    etiqCommentaire_->clear();
    if (regle_.refuseTout()) {
        etiq_->setText(QStringLiteral("Aucune mise à jour ne peut être installée."));
        btnQuitter_->show();
        return;
    }
    telechargement_();

    SuiviInstallation suivi;
    suivi.etat = [this](const QString& texte) { etiq_->setText(texte); };
    suivi.debut = [this](int nombre) {
        barreMax_->show();
        barreProgression_->resize(0, barreProgression_->height());
        barreProgression_->show();
        // The division rounds down, so the steps together do not pass the frame: 300 pixels and 7
        // packs give steps of 42 and a last width of 294. The floor of 1 avoids a division by
        // zero.
        pas_ = barreMax_->width() / std::max(1, nombre);
    };
    suivi.avance = [this] { barreProgression_->resize(barreProgression_->width() + pas_, barreProgression_->height()); };
    suivi.fin = [this] { barreProgression_->resize(1, barreProgression_->height()); };
    Installation installation(dossiers_, regle_, horloge_);
    // False means that a script could not be read, and the program ends. A refused or failed pack
    // still gives true and leaves the user to quit.
    if (!installation.InstallePaquets(dossiers_.actualisation, suivi)) {
        close();
        emit arret();
        return;
    }
    QCoreApplication::processEvents();
    btnQuitter_->show();
}
