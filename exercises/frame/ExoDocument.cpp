/*
 * Shows the single page of a document exercise: an explanation, a picture at its natural size and
 * a spoken instruction, with buttons that open the text in the page-turner or the PDF in an
 * outside reader. The constructor builds the controls, unpacks the package, then runs LitEcran,
 * EcranInitialiser and AfficheEcran in that order, since the last two depend on what page_ holds.
 * TexteEchange is the channel with the caller: it brings the package request in, and on closing
 * carries either the reading record or an empty text. Reading the text to its end is what produces
 * a record; the other ways out written here leave it empty.
 */
#include "exercises/frame/ExoDocument.h"

#include "core/BilanExercice.h"
#include "core/BoiteImage.h"
#include "core/Curseurs.h"
#include "core/DansEcran.h"
#include "core/FicGestionFichiers.h"
#include "core/FicGestionChemins.h"
#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "core/RegistreExercices.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Messages.h"
#include "core/ModuleMultimedia.h"
#include "core/RtfRestreint.h"
#include "core/Script.h"
#include "core/ServiceSons.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "exercises/frame/Feuilletage.h"
#include "exercises/frame/LectureDocument.h"
#include "exercises/frame/PaquetExercice.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The page dots of the page-turner: 135 twips, the first at (240, 7140).
QRect RectangleVoyant(int index)
{
    // The step of 150 twips leaves 15 between dots of 135: index 2 starts at 240 + 300 = 540. The
    // row lies below the lower line, drawn at 6900.
    return RectangleTwips(240 + index * 150, 7140, 135, 135);
}

// A document that the PDF button may open: a file of the scratch folder named ".pdf" that
// begins as a PDF does. Anything else is treated as missing.
bool EstPDF(const FichierPaquet& fichier)
{
    if (!fichier.existe() || !fichier.chemin.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return false;
    // The name is not enough, so the first five bytes are compared too. A file shorter than that
    // gives fewer bytes and fails the comparison.
    QFile f(fichier.chemin);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

} // namespace

ExoDocument::ExoDocument(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ExoDocument"));
    // The window's outer size less a fixed frame, so that the row of buttons below the lower line
    // and the page dots fit.
    FixeTailleInterieure(this, 10185 - LargeurCadreFenetre, 7485 - 90);
    // The layer repaints through Dessine, so a change of voyants_ shows only after
    // calque_->update().
    calque_ = new CalqueDessin(this, [this](QPainter& peintre) { Dessine(peintre); });

    afficheRTF_ = new BoiteImage(this);
    afficheRTF_->setObjectName(QStringLiteral("AfficheRTF"));
    PlaceTwips(afficheRTF_, 300, 780, 9600, 1500);
    afficheRTF_->hide();
    dessin_ = new QLabel(this);
    dessin_->setObjectName(QStringLiteral("Dessin"));
    dessin_->setCursor(CurseurPerso(QStringLiteral("CURSEURDOIGTPOINTE")));
    dessin_->hide();

    afficherTXT_ = BoutonTag(this, QStringLiteral("Btn_AfficherTXT"), QStringLiteral("BtnT_Commencer"),
                             QStringLiteral("Feuilleter le texte à l'écran"));
    PlaceTwips(afficherTXT_, 3660, 6930, 1995, 435);
    connect(afficherTXT_, &QPushButton::clicked, this, &ExoDocument::LitDocument);
    afficherPDF_ = BoutonTag(this, QStringLiteral("Btn_AfficherPDF"), QStringLiteral("Btn_PDFmini"),
                               QStringLiteral("Afficher le texte dans le lecteur PDF de Windows par défaut et éventuellement l'imprimer"));
    PlaceTwips(afficherPDF_, 6000, 6930, 435, 435);
    connect(afficherPDF_, &QPushButton::clicked, this, &ExoDocument::AfficheBtnPDF);
    consigneOrale_ = BoutonTag(this, QStringLiteral("Btn_ConsigneOrale"), QStringLiteral("Btn_Cassette"),
                               QStringLiteral(" Ecouter la consigne "));
    PlaceTwips(consigneOrale_, 6720, 6930, 435, 435);
    // page_ is read at the moment of the click, so the button can be connected here, before
    // LitEcran has filled it.
    connect(consigneOrale_, &QPushButton::clicked, this, [this] {
        Sons().JoueSon(page_.consigne.fichier.chemin, page_.consigne.volumeGauche, page_.consigne.volumeDroit);
    });
    abandonner_ = BoutonTag(this, QStringLiteral("Btn_Abandonner"), QStringLiteral("Btn_Fermer"),
                            QStringLiteral("Quitter"));
    PlaceTwips(abandonner_, 9360, 6930, 435, 435);
    connect(abandonner_, &QPushButton::clicked, this, [this] {
        TexteEchange.clear();
        reject();
    });

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Document"));
    // The request is copied out of TexteEchange first, because FermeParEchap, which may run if the
    // package fails, empties it.
    const QString paquet = PaquetDemande(TexteEchange);
    if (palette().color(QPalette::Window) == QColor(255, 255, 255)) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xFE, 0xFE, 0xFE));
        setPalette(p);
    }
    // Comes after the palette change above, so that the explanation box takes the window's final
    // colour and does not stand out as a rectangle.
    afficheRTF_->FixeCouleurFond(palette().color(QPalette::Window));

    // Nothing to read or open until the package is there; a package that cannot be used is
    // explained to the pupil, then the window closes.
    afficherTXT_->setEnabled(false);
    afficherPDF_->setEnabled(false);
    consigneOrale_->setEnabled(false);
    if (!OuvrePaquet(this, paquet, [this] { FermeParEchap(); }))
        return;
    pagesLues_ = true;
    texteBilan_ = BilanInitial(DossierTampon + QStringLiteral("Meta.xml"));
    LitEcran();
    EcranInitialiser();
    AfficheEcran();
}

void ExoDocument::LitEcran()
{
    const ClesPage cles = ClesPage::Lit(DossierTampon + QStringLiteral("Lu_Exercice.xml"), 0, QStringLiteral("M"));
    // Starts again from default values, so that nothing of an earlier reading remains.
    page_ = Page();
    page_.document = cles.Fichier("Data.DocumentFichier");
    page_.pdf = cles.Fichier("Data.PDFFichier");
    page_.consigne.fichier = cles.Fichier("Data.ConsigneSonore.Fichier");
    page_.consigne.volumeGauche = cles.Entier("Data.ConsigneSonore.VolumeGauche");
    page_.consigne.volumeDroit = cles.Entier("Data.ConsigneSonore.VolumeDroit");
    page_.image = cles.Fichier("Data.ImageFichier");
    page_.explication = cles.Fichier("Data.Explication.Fichier");
}

void ExoDocument::EcranInitialiser()
{
    MciFerme(AliasCanalSon);
    afficheRTF_->hide();
    Icones_Actives(false);
    dessin_->clear();
    dessin_->hide();
}

void ExoDocument::Icones_Actives(bool actif)
{
    // A file name that is empty or blank once its extension is removed keeps the button off, even
    // when the toolbar is switched on.
    consigneOrale_->setEnabled(actif && !NomSansExtension(page_.consigne.fichier.chemin).trimmed().isEmpty());
}

void ExoDocument::AfficheEcran()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (page_.explication.existe()) {
        DessineRTF(*afficheRTF_, ChargeRTF(page_.explication.chemin));
        afficheRTF_->show();
    }
    // A missing picture and one that cannot be decoded both end as a null image; the label then
    // stays hidden, as EcranInitialiser left it.
    const QImage image = page_.image.existe() ? ChargeImage(page_.image.chemin) : QImage();
    if (!image.isNull()) {
        dessin_->setPixmap(QPixmap::fromImage(image));
        dessin_->resize(image.size());
        // Centres the picture between the two drawn lines. At 15 twips per pixel they lie at 48
        // and 460, so a picture 200 high goes to 48 + (460 - 48 - 200) / 2 = 154.
        const int haut = TwipsVersPixels(720) + (TwipsVersPixels(6900) - TwipsVersPixels(720) - image.height()) / 2;
        dessin_->move((SurfaceFenetre(this)->width() - image.width()) / 2, haut);
        dessin_->show();
    }
    Icones_Actives(true);
    if (page_.consigne.fichier.existe())
        Sons().JoueSon(page_.consigne.fichier.chemin, page_.consigne.volumeGauche, page_.consigne.volumeDroit);
    // The button needs only a named file, not an existing one: a missing PDF is then explained to
    // the pupil on the click.
    afficherPDF_->setEnabled(page_.pdf.nomme);
    afficherTXT_->setEnabled(page_.document.nomme);
    QApplication::restoreOverrideCursor();
}

void ExoDocument::AfficheBtnPDF()
{
    // Disabled from the first press, whether the file opens or is refused; AfficheEcran is what
    // enables it.
    afficherPDF_->setEnabled(false);
    if (!EstPDF(page_.pdf)) {
        AfficheMessage(TexteErreurOuverture(2), IconeMessage::Exclamation, TitreProblemeDocument);
        return;
    }
    LanceDocument(page_.pdf.chemin);
}

void ExoDocument::LitDocument()
{
    // TexteEchange changes role here: it holds the document's path while the page-turner opens,
    // and must read "ok" after exec() for the reading to count. Any other value is replaced by an
    // empty text.
    TexteEchange = page_.document.chemin;
    QElapsedTimer debut;
    debut.start();
    const int mots = CompteMots(ChargeFichierTexte(page_.document.chemin));
    // The page-turner reports a number of pages through this callback, and Dessine draws that many
    // dots on this window.
    Feuilletage feuilletage(this, [this](int pages) {
        voyants_ = pages;
        calque_->update();
    });
    feuilletage.exec();
    if (TexteEchange != QLatin1String("ok")) {
        TexteEchange.clear();
    } else {
        // chronometre_, when set, replaces the measured time; it must give milliseconds, as
        // elapsed() does.
        const qint64 duree = chronometre_ ? chronometre_() : debut.elapsed();
        TexteEchange = BilanLecture(texteBilan_, mots, SecondesLecture(duree), QDate::currentDate());
    }
    // Accepts even when the reading was not completed: the content of TexteEchange, not the
    // dialog's result, tells the two cases apart.
    accept();
}

void ExoDocument::keyPressEvent(QKeyEvent* evenement)
{
    // Handled before QDialog sees the key, whose own Esc would reject without emptying
    // TexteEchange.
    if (evenement->key() == Qt::Key_Escape) {
        FermeParEchap();
        return;
    }
    // An Enter that reaches the window moves the focus on, instead of pressing the dialog's
    // default button.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void ExoDocument::FermeParEchap()
{
    // Serves both Esc and a package that cannot be used. Unlike the routine of the same name in
    // ExoCommun, it empties TexteEchange.
    hide();
    TexteEchange.clear();
    reject();
}

void ExoDocument::Dessine(QPainter& peintre) const
{
    peintre.setPen(Qt::darkGray);
    // The instruction line and the line above the buttons.
    peintre.drawLine(TwipsVersPixels(300), TwipsVersPixels(720), TwipsVersPixels(9900), TwipsVersPixels(720));
    peintre.drawLine(TwipsVersPixels(300), TwipsVersPixels(6900), TwipsVersPixels(9900), TwipsVersPixels(6900));
    peintre.setRenderHint(QPainter::Antialiasing);
    // Set after the lines, which need the grey pen, so that the dots are filled without an
    // outline. With voyants_ at 0 none is drawn.
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor(0, 160, 0));
    for (int i = 0; i < voyants_; ++i)
        peintre.drawEllipse(RectangleVoyant(i));
}
