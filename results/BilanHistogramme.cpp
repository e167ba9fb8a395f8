/*
 * Shows one pupil's results as pages of horizontal bars, with the full text of a clicked row
 * below, and exports them to CSV and PDF. The constructor takes the pupil's name and file path
 * from TexteEchange, loads items_ and lets pages_ choose the first page. Affiche puts the chosen
 * entries in the rows and stores each one's detail as a tag on its label, where Etiqu_Click finds
 * it later. TexteEchange must hold the request before construction and is emptied on closing.
 */
#include "results/BilanHistogramme.h"

#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "core/Textes.h"
#include "core/Twips.h"
#include "results/ExportsBilan.h"
#include "results/GraphiqueBilan.h"
#include "results/RangeesBilan.h"
#include "results/ResultatsEleve.h"
#include "results/TitresResultats.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr double kGaucheRangees = 360;
constexpr double kHautRangees = 360;
// The buttons end at 5580 + 435 = 6015 twips, beside the full text, which runs from 5460 to 6375.
constexpr double kHautBoutons = 5580;

// Shown by InitialisePage on a fresh page, until a click replaces it with a row's full text.
const QString kIndication = QStringLiteral("Cliquez sur l'étiquette si le descriptif de l'exercice ne tient pas sur "
                                           "la ligne.");
const QString kBulleCSV = QStringLiteral("Exporte le bilan complet de l'élève au format CSV pour l'ouvrir par le "
                                         "tableur par défaut de Windows.");
const QString kBulleImprimer = QStringLiteral("Exporte en PDF l'histogramme courante ainsi que les 40 résultats "
                                              "précédents.");

QPushButton* Bouton(QWidget* parent, const char* nom, const char* tag, const QString& bulle, double gauche)
{
    QPushButton* bouton = BoutonTag(parent, QString::fromLatin1(nom), QString::fromLatin1(tag), bulle);
    PlaceTwips(bouton, gauche, kHautBoutons, 555, 435);
    return bouton;
}

} // namespace

// The inner height is at least 5460 + 915 = 6375 twips. If the window frame took 400, the outer
// size would leave only 6095, and 6375 would win. The request is read and the first page drawn
// here too, so the window is complete once constructed.
Bilan_Histogramme::Bilan_Histogramme(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Bilan_Histogramme"));
    // The window is 9645 x 6495 twips outside; its inner area grows just enough for the lines
    // of the full text, placed at 5460, to show whole under the title bar.
    FixeTailleInterieure(this, 9645 - LargeurCadreFenetre, std::max(6495 - HauteurCadreFenetre, 5460 + 915));

    const QFont arial(QStringLiteral("Arial"), 8);
    // The scale's figures above the rows come first, as a reader meets them.
    const double gauchesEchelle[] = {1980, 3720, 5520, 7320, 9060};
    // Gives 20% at 1980 up to 100% at 9060. The second percent sign is not followed by a digit, so
    // arg() leaves it as text.
    for (int i = 0; i < 5; ++i) {
        QLabel* etiq = EtiquetteBilan(this, QStringLiteral("etiq_%1").arg(i), QStringLiteral("%1%").arg(20 * (i + 1)),
                                      arial, gauchesEchelle[i], 60, 495, 210);
        etiq->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The rows hand their index to Etiqu_Click, which looks up the detail stored for that row.
    rangees_ = new RangeesBilan(this, kGaucheRangees, kHautRangees, QFont(QStringLiteral("Courier New"), 8), 300,
                                5220, [this](int i) { Etiqu_Click(i); });
    // A frame without a border, filled with its Window colour, makes a plain red stroke. It stays
    // hidden until a row is clicked.
    Pointeur = new QFrame(this);
    Pointeur->setObjectName(QStringLiteral("Pointeur"));
    Pointeur->setFrameShape(QFrame::NoFrame);
    Pointeur->setAutoFillBackground(true);
    QPalette rouge = Pointeur->palette();
    rouge.setColor(QPalette::Window, QColor(255, 0, 0));
    Pointeur->setPalette(rouge);
    Pointeur->hide();

    Etiq_Complet = EtiquetteBilan(this, QStringLiteral("Etiq_Complet"), QString(), arial, 1020, 5460, 6555, 915);
    Etiq_Complet->setWordWrap(true);
    Etiq_Complet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette bleu = Etiq_Complet->palette();
    bleu.setColor(QPalette::WindowText, kBleuTexteBilan);
    Etiq_Complet->setPalette(bleu);

    Btn_Precedente = Bouton(this, "Btn_Precedente", "B_FlecheGauche", QStringLiteral("Bilans précédents"), 360);
    Btn_CSV = Bouton(this, "Btn_CSV", "B_BilanSynthetique", kBulleCSV, 7620);
    Btn_Imprimer = Bouton(this, "Btn_Imprimer", "Btn_PDFmini", kBulleImprimer, 8220);
    Btn_Quitter = Bouton(this, "Btn_Quitter", "B_Quitter", QString(), 8820);
    Btn_Quitter->setAccessibleName(QStringLiteral("Quitter"));
    // The next-page button shares the quit button's place and lies over it while it shows.
    Btn_Suivante = Bouton(this, "Btn_Suivante", "B_FlecheDroite", QStringLiteral("Bilans suivants"), 8820);
    // Hidden here because only TesteBoutons shows them, and it does not run when there are no
    // results.
    Btn_Precedente->hide();
    Btn_Suivante->hide();
    connect(Btn_Precedente, &QPushButton::clicked, this, [this] { Btn_Precedente_Click(); });
    connect(Btn_Suivante, &QPushButton::clicked, this, [this] { Btn_Suivante_Click(); });
    connect(Btn_CSV, &QPushButton::clicked, this, [this] { Btn_CSV_Click(); });
    connect(Btn_Imprimer, &QPushButton::clicked, this, [this] { Btn_Imprimer_Click(); });
    connect(Btn_Quitter, &QPushButton::clicked, this, [this] { Btn_Quitter_Click(); });

    // Both values are copied into members now: the CSV export needs them later, while TexteEchange
    // is shared and cleared on closing.
    NomEleve = LitCle(QStringLiteral("[NOM_ELEVE]"), TexteEchange);
    CheminFichierEleve = LitCle(QStringLiteral("[NOMFIC_BILAN]"), TexteEchange);
    TitresResultats titres;
    items_ = ChargeBilan(CheminFichierEleve, titres);
    // Must precede AffichePage, which asks pages_ for its first page.
    pages_.Initialise(static_cast<int>(items_.size()));
    if (items_.isEmpty())
        Etiq_Complet->setText(QStringLiteral("Pas de résultat exploitable pour l'instant."));
    else
        AffichePage();

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Bilan de ") + NomEleve);
    // Without results the two exports stay in view but disabled; items_ is not loaded again, so
    // this is settled once.
    Btn_CSV->setEnabled(!items_.isEmpty());
    Btn_Imprimer->setEnabled(!items_.isEmpty());
}

// Removes what belongs to the former page, including the pointer and the full text, which would
// otherwise refer to a row that now holds another result.
void Bilan_Histogramme::InitialisePage()
{
    Pointeur->hide();
    Etiq_Complet->setText(kIndication);
    rangees_->Efface();
}

void Bilan_Histogramme::AffichePage()
{
    Affiche(pages_.PageSuivante());
}

void Bilan_Histogramme::Affiche(const QList<int>& indices)
{
    InitialisePage();
    // Row i receives entry indices.at(i) of items_. The short caption goes in the row, and the
    // detail waits in the label's tag.
    for (int i = 0; i < indices.size(); ++i) {
        const RangeeResultat rangee = RangeeEntree(items_.at(indices.at(i)));
        rangees_->Montre(i, rangee.legende, rangee.pourcentBarre, rangee.lu);
        FixeTag(rangees_->Etiqu(i), rangee.detail);
    }
    TesteBoutons();
}

// Called after each page change, since both answers depend on the pager's position.
void Bilan_Histogramme::TesteBoutons()
{
    Btn_Precedente->setVisible(pages_.BoutonPrecedente());
    Btn_Suivante->setVisible(pages_.BoutonSuivante());
    Btn_Suivante->raise();
}

void Bilan_Histogramme::Etiqu_Click(int i)
{
    // Ignores an index outside the rows, and a row with no entry on a short last page. isHidden()
    // looks at the label's own state, whereas isVisible() would also be false while the window is
    // not yet shown.
    if (i < 0 || i >= RangeesBilan::kNombre || rangees_->Etiqu(i)->isHidden())
        return;
    Etiq_Complet->setText(TagDe(rangees_->Etiqu(i)));
    const QRect rangee = RectangleTwips(60, rangees_->Haut(i), 180, RangeesBilan::kHauteur);
    // The stroke is three pixels high, centred on the row: with a centre at y = 100 it covers 99
    // to 101. It spans 60 to 240 twips, left of the rows, which start at 360.
    Pointeur->setGeometry(rangee.left(), rangee.center().y() - 1, rangee.width(), 3);
    Pointeur->show();
}

// As in the group window, the names cross: this button calls PageSuivante and Btn_Suivante calls
// PageAuDessus.
void Bilan_Histogramme::Btn_Precedente_Click()
{
    AffichePage();
}

void Bilan_Histogramme::Btn_Suivante_Click()
{
    Affiche(pages_.PageAuDessus());
}

void Bilan_Histogramme::Btn_CSV_Click()
{
    const QString nom = QStringLiteral("Bilan_Eleve.csv");
    // The text is built from the pupil's file again, not from items_, so it does not depend on the
    // page shown.
    ExporteFichier(
        this, nom,
        [this] {
            TitresResultats titres;
            return TexteBilanEleve(CheminFichierEleve, NomEleve, SeparateurCSV(), titres);
        },
        QuestionTableur(nom, AbregeChemin(DossierDocuments),
                        QStringLiteral("(Il est possible que le tableur soit masqué par le programme ;\r\n"
                                       "appuyez sur [ALT][TAB] pour le faire passer à l'avant plan.)")));
}

void Bilan_Histogramme::Btn_Imprimer_Click()
{
    if (items_.isEmpty())
        return;
    GraphiqueBilan graphique;
    graphique.titreDocument = QStringLiteral("Bilan");
    graphique.createur = QStringLiteral("Créé par le logiciel Lumestra3");
    graphique.sujet = QStringLiteral("Bilan travaux d'élève sous Lumestra3");
    graphique.titre = NomEleve;
    graphique.sousTitre = windowTitle();
    graphique.tailleSousTitre = 12;
    graphique.ySousTitre = 61;
    graphique.premiereLigne = 75;
    graphique.barreMinimum = 8;
    graphique.ecartPied = 5;
    // Goes down from the entry the pager names, stopping after entry 0 or once kLignesGraphique
    // lines are taken. Starting at 5 gives entries 5 to 0, six lines if the limit allows. A
    // negative start gives none.
    for (int i = pages_.PremiereExportee(); i >= 0 && graphique.lignes.size() < kLignesGraphique; --i) {
        const RangeeResultat rangee = RangeeEntree(items_.at(i));
        graphique.lignes.append({AbregeTexte(rangee.texte, 120), rangee.score});
    }
    ExporteGraphique(this, graphique, AbregeChemin(DossierDocuments));
}

void Bilan_Histogramme::Btn_Quitter_Click()
{
    reject();
}

// Btn_Quitter_Click comes through here as well, so the request does not outlive the window.
void Bilan_Histogramme::reject()
{
    TexteEchange.clear();
    FenetreFixe::reject();
}
