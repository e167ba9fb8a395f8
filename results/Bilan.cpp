/*
 * Builds the group results window and turns a chosen group, start date and statistic into a
 * ranking that is paged on screen and exported. Choosing a group loads resultats_;
 * Btn_Actualiser_Click computes items_ from it and restarts pages_, and Affiche draws the entries
 * whose indices pages_ hands out. Paging, Btn_CSV and the PDF work from items_, so they follow the
 * last computed ranking, not the present state of the controls. The general export goes back to
 * the pupils' files instead. Methods that change items_ or pages_ end in AfficheBoutonsBilan,
 * because the buttons' visibility is derived from those two.
 */
#include "results/Bilan.h"

#include "core/Accessibilite.h"
#include "core/Curseurs.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Listes.h"
#include "core/Messages.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "core/Twips.h"
#include "results/ExportsBilan.h"
#include "results/GraphiqueBilan.h"
#include "results/RangeesBilan.h"
#include "results/TitresResultats.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Top of the bottom row of buttons, in twips. The lower frame ends at 2040 + 2955 = 4995, so the
// row clears it by 105.
constexpr double kHautBoutons = 5100;

// The picture buttons share one size and one top, so only the left edge is passed. A button with
// an empty tooltip needs its accessible name set by the caller, as Btn_Quitter does.
QPushButton* BoutonImage(QWidget* parent, const char* nom, const char* tag, const QString& bulle, double gauche)
{
    QPushButton* bouton = BoutonTag(parent, QString::fromLatin1(nom), QString::fromLatin1(tag), bulle);
    PlaceTwips(bouton, gauche, kHautBoutons, 555, 435);
    return bouton;
}

QPushButton* BoutonTexte(QWidget* parent, const char* nom, const QString& texte, double gauche, double haut,
                         double largeur, double hauteur)
{
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    // The small font of the window's buttons, so that the longest caption fits its width.
    bouton->setFont(QFont(QStringLiteral("Arial"), 8));
    PlaceTwips(bouton, gauche, haut, largeur, hauteur);
    return bouton;
}

void Cadre(QWidget* parent, const char* nom, double gauche, double haut, double largeur, double hauteur)
{
    auto* cadre = new QFrame(parent);
    cadre->setObjectName(QString::fromLatin1(nom));
    cadre->setFrameShape(QFrame::Box);
    PlaceTwips(cadre, gauche, haut, largeur, hauteur);
}

// Both roles are set because Qt draws a label's text with WindowText and an edit field's with
// Text; the same helper can then serve Etiq_Complet and the editable Liste_jours.
void TexteBleu(QWidget* controle)
{
    QPalette palette = controle->palette();
    palette.setColor(QPalette::WindowText, kBleuTexteBilan);
    palette.setColor(QPalette::Text, kBleuTexteBilan);
    controle->setPalette(palette);
}

QString NomApplication()
{
    return ChampBarre(DescripteurAppli, 1);
}

} // namespace

// The order matters towards the end: the controls exist before the common look is applied, and the
// group list is filled before its signal is connected. Selecting the first row then loads that
// group through the same path as a click.
Bilan::Bilan(QWidget* parent, const QDate& aujourdhui)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Bilan"));
    // The buttons' row reaches 5535 twips down, below the inner height that an outer height of
    // 5670 leaves: the height is taken as the inner one, so that the buttons show whole.
    FixeTailleInterieure(this, 13815 - LargeurCadreFenetre, 5670);
    const QFont arial(QStringLiteral("Arial"), 9);
    const QFont arialMoyen(QStringLiteral("Arial"), 10);

    Cadre(this, "Shape2", 240, 60, 3855, 1875);
    Cadre(this, "Shape1", 240, 2040, 3855, 2955);
    EtiquetteBilan(this, QStringLiteral("Etiq_0"), QStringLiteral("Groupe :"), arial, 420, 240, 735, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Liste_groupes = new QListWidget(this);
    Liste_groupes->setObjectName(QStringLiteral("Liste_groupes"));
    Liste_groupes->setAccessibleName(QStringLiteral("Groupes"));
    PlaceTwips(Liste_groupes, 1260, 240, 2715, 1200);
    // Right-aligned against the dates, it reaches further left than its 1395 twips: at a screen
    // scale of 150 % its text needs more.
    EtiquetteBilan(this, QStringLiteral("Etiq_13"), QStringLiteral("Date de départ :"), arialMoyen, 900, 1560, 1515,
                   255)
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Liste_jours = new QComboBox(this);
    Liste_jours->setObjectName(QStringLiteral("Liste_jours"));
    Liste_jours->setAccessibleName(QStringLiteral("Date de départ"));
    Liste_jours->setEditable(true);
    Liste_jours->setFont(QFont(QStringLiteral("Courier New"), 8));
    TexteBleu(Liste_jours);
    PlaceTwips(Liste_jours, 2520, 1500, 1455, 330);

    // The position in this array is also the statistic's code: Btn_Actualiser_Click passes the
    // index of the checked option straight to CalculeClassement. The order must therefore match
    // the values of these three constants.
    const QString noms[3] = {NomStatistique(MoyenneGenerale), NomStatistique(SansErreur),
                             NomStatistique(NombreRealises)};
    // The options stand at 2220, 2520 and 2820 twips, the last ending at 3075, just above the
    // explanation at 3180. Having the same parent makes them mutually exclusive in Qt.
    for (int i = 0; i < 3; ++i) {
        OptionRes[i] = new QRadioButton(this);
        OptionRes[i]->setObjectName(QStringLiteral("OptionRes_%1").arg(i));
        OptionRes[i]->setAccessibleName(noms[i]);
        PlaceTwips(OptionRes[i], 360, 2220 + 300 * i, 195, 255);
        QLabel* nom = EtiquetteBilan(this, QStringLiteral("Etiq_%1").arg(i + 1), noms[i], arialMoyen, 660,
                                     2220 + 300 * i, 3300, 255);
        nom->setBuddy(OptionRes[i]);
        // The option is read by this text: the label is not read a second time.
        CacheAuLecteur(nom, true);
    }
    // One option is checked from the start, so a ranking can be asked for without choosing a
    // statistic first.
    OptionRes[0]->setChecked(true);
    // The explanation ends above the display button, which stands in the frame's lower right
    // corner: no line of it runs under the button.
    Etiq_Complet = EtiquetteBilan(this, QStringLiteral("Etiq_Complet"), QString(), arialMoyen, 300, 3180, 3735, 4500 - 3180);
    Etiq_Complet->setWordWrap(true);
    Etiq_Complet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TexteBleu(Etiq_Complet);
    Btn_Actualiser = BoutonTexte(this, "Btn_Actualiser", QStringLiteral("&Afficher"), 3000, 4500, 975, 375);
    Btn_Export_CSV = BoutonTexte(this, "Btn_Export_CSV", QStringLiteral("&Export CSV général des bilans"), 960,
                                 kHautBoutons, 2475, 435);
    Btn_Export_CSV->setToolTip(QStringLiteral("Crée un fichier CSV des résultats de tous les groupes depuis la date "
                                              "de départ."));

    // The last argument is left empty where Bilan_Histogramme passes its click handler: a row of
    // this window has no further detail to open.
    rangees_ = new RangeesBilan(this, 4380, 120, arialMoyen, 60, 4980, {});
    Btn_Precedente = BoutonImage(this, "Btn_Precedente", "B_FlecheGauche", QStringLiteral("Bilans précédents"), 4380);
    Btn_CSV = BoutonImage(this, "Btn_CSV", "B_BilanSynthetique",
                          QStringLiteral("Exporte le bilan complet de l'élève au format CSV pour l'ouvrir par le "
                                         "tableur par défaut de Windows."),
                          11640);
    Btn_Imprimer = BoutonImage(this, "Btn_Imprimer", "B_PDF",
                               QStringLiteral("Exporte en PDF l'histogramme courante ainsi que les 40 résultats "
                                              "précédents."),
                               12240);
    Btn_Quitter = BoutonImage(this, "Btn_Quitter", "B_Quitter", QString(), 12840);
    Btn_Quitter->setAccessibleName(QStringLiteral("Quitter"));
    // The next-page button shares the quit button's place and lies over it while it shows.
    Btn_Suivante = BoutonImage(this, "Btn_Suivante", "B_FlecheDroite", QStringLiteral("Bilans suivants"), 12840);

    connect(Btn_Actualiser, &QPushButton::clicked, this, [this] { Btn_Actualiser_Click(); });
    connect(Btn_Export_CSV, &QPushButton::clicked, this, [this] { Btn_Export_CSV_Click(); });
    connect(Btn_Precedente, &QPushButton::clicked, this, [this] { Btn_Precedente_Click(); });
    connect(Btn_Suivante, &QPushButton::clicked, this, [this] { Btn_Suivante_Click(); });
    connect(Btn_CSV, &QPushButton::clicked, this, [this] { Btn_CSV_Click(); });
    connect(Btn_Imprimer, &QPushButton::clicked, this, [this] { Btn_Imprimer_Click(); });
    connect(Btn_Quitter, &QPushButton::clicked, this, [this] { Btn_Quitter_Click(); });

    HabilleFeuille(this);
    // The button's own back colour (&HE0F0FF) after the common look, which tints every button.
    QPalette creme = Btn_Suivante->palette();
    creme.setColor(QPalette::Button, QColor(255, 240, 224));
    Btn_Suivante->setPalette(creme);
    // The suffix is added to the title the window already has. The result also serves as the title
    // of the PDF and of the message box of the general export.
    setWindowTitle(windowTitle() + QStringLiteral(" - Bilan des groupes"));
    RemplitDatesDepart(aujourdhui);
    ListeTextesWidget groupes(Liste_groupes);
    ListeGroupes(groupes);
    // Connected only after the list is filled, so that filling it cannot start a load. Setting row
    // 0 just below then fires the signal and loads the first group.
    connect(Liste_groupes, &QListWidget::currentRowChanged, this, [this] { Liste_groupes_Click(); });
    if (Liste_groupes->count() > 0)
        Liste_groupes->setCurrentRow(0);
    // Needed when there is no group at all: no row is selected then, the signal does not fire, and
    // the buttons would keep their default visibility.
    AfficheBoutonsBilan();
}

// Clearing first lets the method be called again without doubling the dates. With no date to offer
// the index is -1, which selects nothing, and IndexDateDepartDefaut is not asked about an empty
// list.
void Bilan::RemplitDatesDepart(const QDate& aujourdhui)
{
    const QStringList dates = DatesDepart(aujourdhui);
    Liste_jours->clear();
    Liste_jours->addItems(dates);
    Liste_jours->setCurrentIndex(dates.isEmpty() ? -1 : IndexDateDepartDefaut(static_cast<int>(dates.size())));
}

// Loads the results of the selected group but computes nothing: items_ and the rows shown stay as
// they were until Btn_Actualiser_Click. The number is padded to two digits, so row 7 loads "07"
// and row 12 loads "12".
void Bilan::Liste_groupes_Click()
{
    const int groupe = Liste_groupes->currentRow();
    // The current row is -1 when nothing is selected; the results already loaded are then kept.
    if (groupe >= 0) {
        const CurseurAttente attente;
        // Group numbers run from 00 without a gap, so the row is the group's number.
        resultats_ = ChargeResultatsGroupe(QStringLiteral("%1").arg(groupe, 2, 10, QLatin1Char('0')));
        // Reset before the buttons are refreshed, since the page buttons' visibility is read from
        // pages_.
        pages_.PositionPage = -1;
    }
    AfficheBoutonsBilan();
}

void Bilan::Btn_Actualiser_Click()
{
    // Stands if no option is checked.
    int statistique = MoyenneGenerale;
    for (int i = 0; i < 3; ++i)
        if (OptionRes[i]->isChecked())
            statistique = i;
    {
        // The inner block ends the wait cursor's life as soon as the ranking is computed, before
        // the display is rebuilt.
        const CurseurAttente attente;
        items_ = CalculeClassement(resultats_, DateDepart(Liste_jours->currentText()), statistique);
    }
    // Kept apart from the options, which the user may change afterwards: the PDF's subtitle must
    // name the statistic that items_ was computed with.
    statistiqueCalculee_ = statistique;
    // Affiche clears the rows too, but it does not run when the ranking is empty; without this
    // call the former ranking would stay above the "no results" message.
    EffaceClassement();
    // Must come before AfficheClassement, which asks pages_ for a page of the new list.
    pages_.Initialise(static_cast<int>(items_.size()));
    if (!items_.isEmpty()) {
        Etiq_Complet->setText(ExplicationStatistique(statistique));
        AfficheClassement();
    } else {
        Etiq_Complet->setText(QStringLiteral("Pas de résultats exploitables pour cette période."));
    }
    AfficheBoutonsBilan();
}

void Bilan::EffaceClassement()
{
    rangees_->Efface();
}

// Moves as well as draws: PageSuivante changes the pager's position, so calling this again shows
// another page rather than repainting the current one.
void Bilan::AfficheClassement()
{
    Affiche(pages_.PageSuivante());
}

void Bilan::Affiche(const QList<int>& indices)
{
    EffaceClassement();
    // i is the row on screen and indices.at(i) the place in items_. If the pager gives 7, 6, 5,
    // then items_ 7 goes to row 0, 6 to row 1 and 5 to row 2.
    for (int i = 0; i < indices.size(); ++i) {
        const QString& ligne = items_.at(indices.at(i));
        rangees_->Montre(i, ligne, PourcentLigne(ligne));
    }
    AfficheBoutonsBilan();
}

// Derives the visibility of four buttons from pages_ and items_. It is called after either
// changes; no other method here shows or hides them.
void Bilan::AfficheBoutonsBilan()
{
    Btn_Precedente->setVisible(pages_.BoutonPrecedente());
    Btn_Suivante->setVisible(pages_.BoutonSuivante());
    Btn_Suivante->raise();
    Btn_Imprimer->setVisible(!items_.isEmpty());
    Btn_CSV->setVisible(!items_.isEmpty());
}

// The names cross: this button asks the pager for PageSuivante, through AfficheClassement, while
// Btn_Suivante asks for PageAuDessus.
void Bilan::Btn_Precedente_Click()
{
    AfficheClassement();
}

void Bilan::Btn_Suivante_Click()
{
    Affiche(pages_.PageAuDessus());
}

void Bilan::Btn_CSV_Click()
{
    const QString nom = QStringLiteral("Bilan.csv");
    // The whole ranking is written, not just the page on screen.
    ExporteFichier(this, nom, [this] { return TexteBilanGroupe(items_, SeparateurCSV()); },
                   QuestionTableur(nom, DossierDocuments, kFinQuestionGroupe));
}

// Independent of the selected group and of the last ranking: only the pupils' files and the date
// in Liste_jours count.
void Bilan::Btn_Export_CSV_Click()
{
    const QStringList fichiers = FichiersEleves();
    if (fichiers.isEmpty()) {
        AfficheMessage(QStringLiteral("Aucun bilan n'a été trouvé"), IconeMessage::Information, windowTitle(),
                       BoutonsMessage::Ok, this);
        return;
    }
    const QString nom = NomExportGeneral();
    // The lambda refers to the local fichiers, so ExporteFichier has to call it before this method
    // returns.
    ExporteFichier(
        this, nom,
        [&] {
            TitresResultats titres;
            return TexteBilansGeneral(fichiers, DateDepart(Liste_jours->currentText()), SeparateurCSV(), titres);
        },
        QuestionTableur(nom, DossierDocuments, kFinQuestionGroupe));
}

void Bilan::Btn_Imprimer_Click()
{
    if (items_.isEmpty())
        return;
    GraphiqueBilan graphique;
    graphique.titreDocument = QStringLiteral("Lumestra");
    graphique.createur = QStringLiteral("Créé par le logiciel ") + NomApplication();
    graphique.sujet = NomApplication() + QStringLiteral(" - Bilan de groupe");
    graphique.titre = windowTitle();
    graphique.sousTitre = NomStatistique(statistiqueCalculee_);
    graphique.tailleSousTitre = 14;
    graphique.ySousTitre = 65;
    graphique.premiereLigne = 85;
    graphique.barreMinimum = 0;
    graphique.ecartPied = 15;
    // Walks the ranking backwards: the last entry of items_ becomes the first line of the chart.
    for (auto ligne = items_.crbegin(); ligne != items_.crend(); ++ligne)
        graphique.lignes.append({*ligne, PourcentLigne(*ligne)});
    ExporteGraphique(this, graphique, DossierDocuments);
}

void Bilan::Btn_Quitter_Click()
{
    reject();
}

// Btn_Quitter_Click and Echap both end here, so the exchange text is emptied on those ways out
// before the base class closes the window.
void Bilan::reject()
{
    TexteEchange.clear();
    FenetreFixe::reject();
}
