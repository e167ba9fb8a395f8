/*
 * Builds the window in which the teacher edits the school settings, and saves them. The
 * constructor lays out the controls in twips, then fills them from the file through
 * LitReglagesGeneraux. A click on a palette cell changes the colour held in rouge_, vert_ and
 * bleu_ and previews it through TexteEchange, a text shared with the other windows; the file is
 * not touched. Btn_Ok_Click checks the password, gathers the controls into a ReglagesGeneraux and
 * merges it into the file's text. done clears the preview when the window closes.
 */
#include "shell/ParametresGeneraux.h"

#include "core/Globals.h"
#include "core/GrilleClavier.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/RegistreExercices.h"
#include "core/Saisies.h"
#include "core/Script.h"
#include "shell/ControlesNommes.h"
#include "shell/ParametresEtablissement.h"
#include "shell/ParametresGenerauxLogique.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// A cell of the palette: a framed square of its colour that reports clicks.
class CellulePalette : public QFrame {
public:
    // The click goes through a stored function rather than a signal, so the class needs no
    // Q_OBJECT. The function must not be empty, since mousePressEvent calls it untested.
    CellulePalette(QWidget* parent, std::function<void()> clic) : QFrame(parent), clic_(std::move(clic)) {}

protected:
    void mousePressEvent(QMouseEvent* evenement) override
    {
        if (evenement->button() == Qt::LeftButton)
            clic_();
    }

private:
    std::function<void()> clic_;
};

// The number serves only to name the object. A width of 5760 from 120 leaves the same margin of
// 120 at the right of the 6000 wide window.
QFrame* Separateur(QWidget* parent, int numero, double haut)
{
    auto* ligne = Nomme(new QFrame(parent), QStringLiteral("Line%1").arg(numero));
    ligne->setFrameShape(QFrame::HLine);
    ligne->setFrameShadow(QFrame::Sunken);
    PlaceTwips(ligne, 120, haut, 5760, 30);
    return ligne;
}

} // namespace

Parametres_Generaux::Parametres_Generaux(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Parametres_Generaux"));
    // Texts measured for the window's size in twips.
    setFont(QFont(QStringLiteral("Arial"), 8));

    Coche_PleinEcran = CocheNommee(this, QStringLiteral("Coche_PleinEcran"),
                                   QStringLiteral("Afficher la fenêtre de choix des élèves en plein écran"), 240, 120, 5640, 255);
    Coche_Astuce = CocheNommee(this, QStringLiteral("Coche_Astuce"),
                               QStringLiteral("Afficher les astuces lors de l'entrée dans le mode professeur"), 240, 405, 5640, 255);
    Separateur(this, 1, 720);
    const QString libelles[2] = {QStringLiteral("Protéger l'accès professeur par un mot de passe (conseillé) :"),
                                 QStringLiteral("Confirmation du mot de passe :")};
    // The second row stands 480 twips lower: its field is at 900 + 480 = 1380, and its label ends
    // at 840 + 480 + 420 = 1740, above the line at 1860.
    for (int i = 0; i < 2; ++i) {
        QLabel* libelle =
            EtiquetteNommee(this, QStringLiteral("Label_MotPasse_%1").arg(i), libelles[i], 240, 840 + 480 * i, 3960, 420);
        libelle->setWordWrap(true);
        auto* saisie = Nomme(new QLineEdit(this), QStringLiteral("Saisie_MotPasse_%1").arg(i));
        NommePar(saisie, libelle);
        saisie->setEchoMode(QLineEdit::Password);
        saisie->setMaxLength(15);
        // RefusMotPasse tests the characters again when the settings are saved.
        LimiteAuxCaracteres1252(saisie);
        saisie->setFont(PolicePoints(QStringLiteral("Arial"), 9.75, QFont::Bold));
        saisie->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
        PlaceTwips(saisie, 4260, 900 + 480 * i, 1620, 315);
        Saisie_MotPasse[i] = saisie;
    }
    Separateur(this, 2, 1860);
    Coche_nie = CocheNommee(this, QStringLiteral("Coche_nie"), QStringLiteral("L'inscription des élèves est ouverte"),
                            240, 1980, 5640, 255);
    Coche_nag = CocheNommee(this, QStringLiteral("Coche_nag"), QStringLiteral("L'ajout de nouveaux groupes est permis"),
                            240, 2340, 5640, 255);
    Separateur(this, 3, 2760);
    auto* consultation = EtiquetteNommee(this, QStringLiteral("Label_Consultation"),
                                         QStringLiteral("Consultation des listes et des bilans pour l' impression"), 240,
                                         2880, 5640, 255);
    consultation->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    const QLabel* separateur = EtiquetteNommee(this, QStringLiteral("Label_Separateur"),
                                               QStringLiteral("Séparateur CSV du tableur par défaut :"), 240, 3300, 3600, 255);
    Liste_separateurs = Nomme(new QComboBox(this), QStringLiteral("Liste_separateurs"));
    NommePar(Liste_separateurs, separateur);
    PlaceTwips(Liste_separateurs, 3960, 3240, 1920, 315);
    Separateur(this, 4, 3780);
    auto* couleur = EtiquetteNommee(this, QStringLiteral("Label_Couleur"), QStringLiteral("Couleur du fond des fenêtres"),
                                    240, 3930, 3600, 255);
    couleur->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    auto* cadre = Nomme(new QFrame(this), QStringLiteral("Shape_Palette"));
    cadre->setStyleSheet(QStringLiteral("QFrame { border: 1px solid black; }"));
    PlaceTwips(cadre, 270, 4185, 3375, 1170);
    for (int i = 0; i < NombreCellulesPalette; ++i) {
        // The lambda copies i, so each cell keeps its own number. The cells are children of the
        // window and not of the frame, so they share the coordinates of the marker that
        // PlacePointeur lays over them.
        auto* cellule = Nomme(new CellulePalette(this, [this, i] { Palet_Click(i); }), QStringLiteral("Palet_%1").arg(i));
        const QColor c = CouleurCellule(i);
        cellule->setFrameShape(QFrame::Box);
        // Without the automatic fill the frame would not paint the Window colour set in its
        // palette just below.
        cellule->setAutoFillBackground(true);
        QPalette p = cellule->palette();
        p.setColor(QPalette::Window, c);
        cellule->setPalette(p);
        // NombreSigne keeps a place for the sign before the number. The same text becomes the
        // accessible name, since a bare coloured square has nothing to read out.
        cellule->setToolTip(QStringLiteral("R :") + NombreSigne(c.red()) + QStringLiteral(" V :") + NombreSigne(c.green())
                            + QStringLiteral(" B :") + NombreSigne(c.blue()));
        const QPoint place = PlaceCellule(i);
        PlaceTwips(cellule, place.x(), place.y(), 315, 315);
        cellule->setAccessibleName(cellule->toolTip());
        Palet[i] = cellule;
    }
    // The cells stand column after column, three to a column: the arrows go from one to the
    // next, Enter or Space picks one as a click does.
    new GrilleClavier(this, QList<QWidget*>(std::begin(Palet), std::end(Palet)), 3, [this](int i) { Palet_Click(i); });
    PointeurCouleur = Nomme(new QFrame(this), QStringLiteral("PointeurCouleur"));
    PointeurCouleur->setStyleSheet(QStringLiteral("QFrame { border: 2px solid red; background: transparent; }"));
    // The marker covers the cell it frames; without this it would take the clicks meant for that
    // cell.
    PointeurCouleur->setAttribute(Qt::WA_TransparentForMouseEvents);
    PointeurCouleur->hide();
    Btn_Ok = BoutonNomme(this, QStringLiteral("Btn_Ok"), QStringLiteral("&Appliquer"), 3930, 4245, 1950, 435);
    Btn_Fermer = BoutonNomme(this, QStringLiteral("Btn_Fermer"), QStringLiteral("&Retour"), 3930, 4860, 1950, 435);
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_Ok_Click(); });
    connect(Btn_Fermer, &QPushButton::clicked, this, &QDialog::reject);

    // The title's ending is added after this call. Palet_Click, which calls HabilleFeuille again,
    // saves the full title and puts it back.
    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Paramètres généraux"));
    FixeTailleInterieure(this, 6000, 5460);

    // The file stores the row number of the choice, so this order must match the values of
    // ReglagesGeneraux::separateur: 0 tab, 1 comma, 2 semicolon, 3 pipe. Moving an item would
    // change the meaning of files already saved.
    for (const char* separateur : {"tabulation", "virgule", "point-virgule", "pipe"})
        Liste_separateurs->addItem(QString::fromLatin1(separateur));
    Liste_separateurs->setCurrentIndex(0);
    const ReglagesGeneraux r = LitReglagesGeneraux(ChargeFichierTexte(FichierParametresEtablissement()));
    Coche_PleinEcran->setChecked(r.pleinEcran);
    Coche_Astuce->setChecked(r.astuce);
    Coche_nie->setChecked(r.autoInscription);
    Coche_nag->setChecked(r.creationGroupe);
    // Both fields receive the stored password, so that saving without touching them passes the
    // comparison in RefusMotPasse.
    for (QLineEdit* saisie : Saisie_MotPasse)
        saisie->setText(r.motPasse);
    // LitReglagesGeneraux holds the value between 0 and 3, so the row exists.
    Liste_separateurs->setCurrentIndex(r.separateur);
    // The colour stays as the text that was read. If no cell is clicked, the same text goes back
    // to the file, even for a colour the palette lacks.
    rouge_ = r.rouge;
    vert_ = r.vert;
    bleu_ = r.bleu;
    PlacePointeur();
}

// Frames the cell whose colour is the window's present background, not the one in rouge_, vert_
// and bleu_. The 27 colours all differ, so at most one cell matches; with no match the marker
// stays as it was, hidden when the window opens.
void Parametres_Generaux::PlacePointeur()
{
    const QColor fond = palette().color(QPalette::Window);
    for (int i = 0; i < NombreCellulesPalette; ++i) {
        if (CouleurCellule(i) != fond)
            continue;
        const QPoint place = PlaceCellule(i);
        // The marker overhangs by 30 twips on each side, 30 + 315 + 30 = 375, so it has the same
        // centre as the cell. CelluleMarquee depends on that.
        PlaceTwips(PointeurCouleur, place.x() - 30, place.y() - 30, 375, 375);
        PointeurCouleur->raise();
        PointeurCouleur->show();
    }
}

int Parametres_Generaux::CelluleMarquee() const
{
    // isHidden tells whether the marker itself was hidden, so the answer also holds before the
    // window is on screen, when isVisible would be false.
    if (PointeurCouleur->isHidden())
        return -1;
    for (int i = 0; i < NombreCellulesPalette; ++i)
        if (Palet[i]->geometry().center() == PointeurCouleur->geometry().center())
            return i;
    return -1;
}

// Picks a colour and previews it without saving. TexteEchange must be set before HabilleFeuille,
// which dresses the window in the colour, and PlacePointeur must come last because it compares the
// cells with the resulting background.
void Parametres_Generaux::Palet_Click(int cellule)
{
    const QColor c = CouleurCellule(cellule);
    rouge_ = NombreSigne(c.red());
    vert_ = NombreSigne(c.green());
    bleu_ = NombreSigne(c.blue());
    TexteEchange = EchangeCouleur(c);
    const QString titre = windowTitle();
    HabilleFeuille(this);
    setWindowTitle(titre);
    PlacePointeur();
}

void Parametres_Generaux::Btn_Ok_Click()
{
    // Tested before anything is gathered: a refusal leaves the file as it is and the window open
    // with its entries.
    const QString refus = RefusMotPasse(Saisie_MotPasse[0]->text(), Saisie_MotPasse[1]->text());
    if (!refus.isEmpty()) {
        AfficheMessage(refus, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    ReglagesGeneraux r;
    r.astuce = Coche_Astuce->isChecked();
    r.pleinEcran = Coche_PleinEcran->isChecked();
    r.creationGroupe = Coche_nag->isChecked();
    r.autoInscription = Coche_nie->isChecked();
    // The first field is enough: RefusMotPasse has accepted it as equal to the confirmation, or as
    // empty, which means no password.
    r.motPasse = Saisie_MotPasse[0]->text();
    r.separateur = Liste_separateurs->currentIndex();
    r.rouge = rouge_;
    r.vert = vert_;
    r.bleu = bleu_;
    const QString fichier = FichierParametresEtablissement();
    QString raison;
    // The file is read again at this moment and the nine keys are set in its text, so other keys
    // it holds are carried over rather than lost.
    if (!SauveFichierTexte(fichier, EcritReglagesGeneraux(ChargeFichierTexte(fichier), r), &raison)) {
        AfficheMessage(QStringLiteral("Les paramètres n'ont pas pu être enregistrés :\r\n") + raison,
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    AfficheMessage(QStringLiteral("Modifications enregistrées !"), IconeMessage::Information, windowTitle(),
                   BoutonsMessage::Ok, this);
}

// QDialog sends accept, reject and the closing of a visible window through done, so one override
// covers every way out.
void Parametres_Generaux::done(int resultat)
{
    // The preview colour never outlives the window: later windows take the file's colour.
    TexteEchange.clear();
    FenetreFixe::done(resultat);
}

// Registers a function, not a window: each opening builds a new Parametres_Generaux, which reads
// the file afresh. The name must be the one the teacher menu asks for.
void InscritParametresGeneraux()
{
    InscritExercice(QStringLiteral("Parametres_Generaux"),
                    [](QWidget* parent) -> QDialog* { return new Parametres_Generaux(parent); });
}
