/*
 * Lets the user pick an image file by volume, folder and name, with a scaled preview, and can
 * delete the selected file. The request arrives in TexteEchange, is read once in the constructor,
 * and TexteEchange then carries the answer: the request with its file and folder replaced, or
 * empty text when nothing was chosen. Control runs downwards: a volume opens its root as a folder,
 * a folder refills both lists, and a file click loads the preview. dossier_ and fichier_ hold the
 * current choice, and the enabled buttons follow the selection in the file list.
 */
#include "shell/SelectionFichierImage.h"

#include "core/Curseurs.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Messages.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "core/Twips.h"
#include "platform/Chemins.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStorageInfo>

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kFiltre = QStringLiteral("[FILTRE]");
const QString kFichier = QStringLiteral("[FICHIER]");
const QString kDossier = QStringLiteral("[DOSSIER]");
// Left, top, width and height in twips. The frame is built from it and Affiche_Aperçu fits the
// image inside it, so the two stay aligned.
const QRectF kCadre(4320, 2280, 3060, 2295);
// Folder rows show an indented short name, so the full path to open travels in this item role.
constexpr int kRoleChemin = Qt::UserRole;

template <class Controle>
Controle* Nomme(Controle* controle, const QString& nom, double gauche, double haut, double largeur, double hauteur)
{
    controle->setObjectName(nom);
    PlaceTwips(controle, gauche, haut, largeur, hauteur);
    return controle;
}

QLabel* Taille(QWidget* parent, const QString& nom, const QString& texte, double gauche)
{
    auto* etiquette = Nomme(new QLabel(texte, parent), nom, gauche, 4680, 540, 255);
    etiquette->setTextFormat(Qt::PlainText);
    return etiquette;
}

// The folder without its final separator, except for a root.
QString SansSeparateur(QString dossier)
{
    dossier = QDir::cleanPath(CheminNatif(dossier));
    // An empty path becomes the root, so callers can append "/" or compare without a special case.
    return dossier.isEmpty() ? QStringLiteral("/") : dossier;
}

QStringList Volumes()
{
    QStringList volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            volumes.append(volume.rootPath());
    volumes.removeDuplicates();
    return volumes;
}

} // namespace

// Three lines, each a key directly followed by its value, as the constructor reads them back with
// LitCle. For example the filter part may read "[FILTRE]*.bmp;*.jpg", with ";" between patterns.
QString DemandeFichierImage(const QString& filtre, const QString& fichier, const QString& dossier)
{
    return kFiltre + CheminSur(filtre) + CRLF + kFichier + CheminSur(fichier) + CRLF + kDossier + CheminSur(dossier);
}

// Fits the image inside the frame with its proportions kept, small images being enlarged too. With
// kCadre the inner area is 3030 by 2265 twips. An 800x400 image has ratio 2, so it takes the full
// width, height 1515 and top 2280 + (2295 - 1515) / 2 = 2670. A 400x800 image has ratio 0.5, so it
// takes the full height, width 1132 and left 4320 + (3060 - 1132) / 2 = 5284.
QRectF PlaceApercu(const QRectF& cadre, QSize image)
{
    const double largeur = cadre.width() - 30, hauteur = cadre.height() - 30;
    // A failed load gives an image of size 0x0; returning here avoids dividing by its height.
    if (image.isEmpty())
        return QRectF(cadre.left() + 15, cadre.top() + 15, largeur, hauteur);
    const double rapport = static_cast<double>(image.width()) / image.height();
    // A 4:3 image (1.3333) falls on this side: its height is 2272, slightly over the inner 2265
    // but still within the 2295 of the frame.
    if (rapport > 1.333) {
        const double h = static_cast<int>(largeur / rapport);
        return QRectF(cadre.left() + 15, cadre.top() + (cadre.height() - h) / 2, largeur, h);
    }
    const double l = static_cast<int>(hauteur * rapport);
    return QRectF(cadre.left() + (cadre.width() - l) / 2, cadre.top() + 15, l, hauteur);
}

// Picks the longest volume root that begins the folder's path, or "/" when none does. With "/" and
// "/media/usb" mounted, "/media/usb/photos" gives "/media/usb/". Comparing with the separator
// included keeps "/media/usb2" from matching "/media/usb".
QString VolumeDuDossier(const QString& dossier, const QStringList& volumes)
{
    const QString chemin = SansSeparateur(dossier) + QLatin1Char('/');
    QString meilleur = QStringLiteral("/");
    for (const QString& volume : volumes) {
        const QString racine = AvecSeparateurFinal(volume);
        if (chemin.startsWith(racine) && racine.size() > meilleur.size())
            meilleur = racine;
    }
    return meilleur;
}

SélectionFichierImage::SélectionFichierImage(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("SélectionFichierImage"));
    // Kept whole because Btn_Ok_Click builds the answer from it, which leaves the filter line in
    // place.
    demande_ = TexteEchange;
    const QString filtre = LitCle(kFiltre, demande_);
    // Empty parts are dropped, so "*.bmp;;*.jpg" gives two patterns. With no pattern at all, QDir
    // lists all the files.
    motifs_ = filtre.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    fichier_ = LitCle(kFichier, demande_);
    dossier_ = SansSeparateur(LitCle(kDossier, demande_));

    Liste_fichiers = Nomme(new QListWidget(this), QStringLiteral("Liste_fichiers"), 240, 120, 3855, 5685);
    liste_dossiers = Nomme(new QListWidget(this), QStringLiteral("liste_dossiers"), 4320, 120, 3015, 1665);
    liste_lecteurs = Nomme(new QComboBox(this), QStringLiteral("liste_lecteurs"), 4320, 1860, 3075, 315);
    Liste_fichiers->setAccessibleName(QStringLiteral("Fichiers"));
    liste_dossiers->setAccessibleName(QStringLiteral("Dossiers"));
    liste_lecteurs->setAccessibleName(QStringLiteral("Lecteurs"));
    cadre_aperçu = Nomme(new QFrame(this), QStringLiteral("cadre_aperçu"), kCadre.left(), kCadre.top(), kCadre.width(),
                         kCadre.height());
    cadre_aperçu->setFrameShape(QFrame::Box);
    aperçu = Nomme(new QLabel(this), QStringLiteral("aperçu"), kCadre.left() + 15, kCadre.top() + 15, kCadre.width() - 30,
                   kCadre.height() - 30);
    // The pixmap is stretched to the label, so proportions hold only because Affiche_Aperçu first
    // gives the label the shape computed by PlaceApercu.
    aperçu->setScaledContents(true);
    etiq_largeur = Taille(this, QStringLiteral("etiq_largeur"), QStringLiteral("0000"), 5280);
    etiq_largeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Narrowed from the 540 twips set by Taille, which would run over the height label starting at
    // 6000.
    Taille(this, QStringLiteral("etiq_x"), QStringLiteral("x"), 5820)->resize(TwipsVersPixels(150), TwipsVersPixels(255));
    etiq_hauteur = Taille(this, QStringLiteral("etiq_hauteur"), QStringLiteral("0000"), 6000);
    Btn_Supprimer = BoutonTag(this, QStringLiteral("Btn_Supprimer"), QStringLiteral("Btn_Poubelle"),
                              QStringLiteral("Supprime l'image du dossier de l'exercice"));
    Btn_Supprimer->setText(QStringLiteral("&Supprimer"));
    PlaceTwips(Btn_Supprimer, 4380, 5100, 975, 675);
    Btn_Ok = BoutonTag(this, QStringLiteral("Btn_Ok"), QStringLiteral("Btn_Valider"),
                       QStringLiteral("Recopie l'image sélectionnée dans le dossier de l'exercice"));
    Btn_Ok->setText(QStringLiteral("&Ok"));
    PlaceTwips(Btn_Ok, 5400, 5100, 975, 675);
    Btn_Annuler = BoutonTag(this, QStringLiteral("Btn_Annuler"), QStringLiteral("Btn_Annuler"));
    Btn_Annuler->setText(QStringLiteral("&Annuler"));
    PlaceTwips(Btn_Annuler, 6420, 5100, 975, 675);

    HabilleFeuille(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(palette);
    setWindowTitle(windowTitle() + QStringLiteral(" - Sélection d'un fichier image (") + filtre + QLatin1Char(')'));
    FixeTailleInterieure(this, 7680, 5895);

    const QStringList volumes = Volumes();
    for (const QString& volume : volumes)
        liste_lecteurs->addItem(volume);
    const QString volume = VolumeDuDossier(dossier_, volumes);
    // The list may hold the root without its final separator while VolumeDuDossier returns it with
    // one, so both spellings are tried before adding an entry.
    if (liste_lecteurs->findText(volume) < 0 && liste_lecteurs->findText(SansSeparateur(volume)) < 0)
        liste_lecteurs->addItem(SansSeparateur(volume));
    // findText gives -1 for the spelling that is absent, so the larger result is the row that
    // exists.
    const int index = std::max(liste_lecteurs->findText(volume), liste_lecteurs->findText(SansSeparateur(volume)));
    liste_lecteurs->setCurrentIndex(index);
    // The volume must already be selected, since RemplitDossiers reads it from the combo box, and
    // the file list must be filled before Pointe_fichier searches it.
    RemplitDossiers();
    RemplitFichiers();
    Initialise();
    Pointe_fichier(fichier_);

    // These signals come from user actions, not from selections made in code, which is why
    // Pointe_fichier calls Liste_fichiers_Click itself.
    connect(liste_lecteurs, &QComboBox::activated, this, [this] { liste_lecteurs_Change(); });
    // The path is passed as its own string, because opening the folder clears the list and
    // destroys the activated item.
    connect(liste_dossiers, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { liste_dossiers_Change(item->data(kRoleChemin).toString()); });
    connect(Liste_fichiers, &QListWidget::itemClicked, this, [this] { Liste_fichiers_Click(); });
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_Ok_Click(); });
    connect(Btn_Annuler, &QPushButton::clicked, this, [this] { Btn_Annuler_Click(); });
    connect(Btn_Supprimer, &QPushButton::clicked, this, [this] { Btn_Supprimer_Click(); });
}

void SélectionFichierImage::RemplitDossiers()
{
    // The folder list shows the way down from the volume's root to the folder, then the folder's
    // own sub-folders, indented one step further; activating an entry opens it.
    liste_dossiers->clear();
    const QString racine = SansSeparateur(liste_lecteurs->currentText());
    QStringList chaine;
    // Climbs from the folder and prepends each step, stopping at the volume's root, at the file
    // system's root or when the parent cannot be entered. For "/media/usb/a/b" on "/media/usb" the
    // rows are "/media/usb", "a" and "b", indented by 0, 2 and 4 spaces, and the sub-folders then
    // get 6.
    for (QDir d(dossier_);; ) {
        chaine.prepend(d.absolutePath());
        if (SansSeparateur(d.absolutePath()) == racine || d.isRoot() || !d.cdUp())
            break;
    }
    int niveau = 0;
    for (const QString& chemin : chaine) {
        // The first row shows its whole path, as a root such as "/" has no directory name.
        const QString nom = niveau == 0 ? chemin : QDir(chemin).dirName();
        auto* item = new QListWidgetItem(QString(niveau * 2, QLatin1Char(' ')) + nom, liste_dossiers);
        item->setData(kRoleChemin, chemin);
        ++niveau;
    }
    // Must run before the sub-folders are appended: at this point the last row is the open folder
    // itself.
    liste_dossiers->setCurrentRow(liste_dossiers->count() - 1);
    const QStringList sous = QDir(dossier_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& nom : sous) {
        auto* item = new QListWidgetItem(QString(niveau * 2, QLatin1Char(' ')) + nom, liste_dossiers);
        item->setData(kRoleChemin, QDir(dossier_).filePath(nom));
    }
}

void SélectionFichierImage::RemplitFichiers()
{
    Liste_fichiers->clear();
    QDir dossier(dossier_);
    dossier.setNameFilters(motifs_);
    Liste_fichiers->addItems(dossier.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// The handlers call this before their own checks, so an early return does not leave the preview of
// an earlier file on show.
void SélectionFichierImage::Initialise()
{
    etiq_largeur->setText(QStringLiteral("0000"));
    etiq_hauteur->setText(QStringLiteral("0000"));
    aperçu->clear();
    TesteBoutons();
}

void SélectionFichierImage::TesteBoutons()
{
    // A row can be current without being selected, for instance after Ctrl+click, so both are
    // tested.
    const bool choisi = Liste_fichiers->currentItem() && Liste_fichiers->currentItem()->isSelected();
    Btn_Supprimer->setEnabled(choisi);
    Btn_Ok->setEnabled(choisi);
}

// Selects the first row whose name matches, ignoring case, and shows it as a click would. An empty
// or absent name leaves nothing selected and both buttons disabled.
void SélectionFichierImage::Pointe_fichier(const QString& nom)
{
    aperçu->clear();
    Liste_fichiers->setCurrentItem(nullptr);
    Liste_fichiers->clearSelection();
    for (int i = 0; i < Liste_fichiers->count(); ++i)
        if (!nom.isEmpty() && Liste_fichiers->item(i)->text().compare(nom, Qt::CaseInsensitive) == 0) {
            Liste_fichiers->setCurrentRow(i);
            Liste_fichiers_Click();
            return;
        }
    TesteBoutons();
}

void SélectionFichierImage::Affiche_Aperçu(const QString& chemin)
{
    const CurseurAttente attente;
    QCoreApplication::processEvents();
    aperçu->clear();
    const QImage image = ChargeImage(chemin);
    // An image that could not be loaded shows 0 and 0, and the label stays empty.
    etiq_largeur->setText(QString::number(image.width()));
    etiq_hauteur->setText(QString::number(image.height()));
    const QRectF place = PlaceApercu(kCadre, image.size());
    PlaceTwips(aperçu, place.left(), place.top(), place.width(), place.height());
    if (!image.isNull())
        aperçu->setPixmap(QPixmap::fromImage(image));
    TesteBoutons();
    QCoreApplication::processEvents();
}

void SélectionFichierImage::liste_lecteurs_Change()
{
    Initialise();
    const QString racine = liste_lecteurs->currentText();
    if (!QDir(racine).isReadable())
        return;
    liste_dossiers_Change(racine);
}

void SélectionFichierImage::liste_dossiers_Change(const QString& dossier)
{
    Initialise();
    // An unreadable folder is refused before dossier_ changes, so both lists keep describing the
    // folder still open.
    if (!QDir(dossier).isReadable())
        return;
    // Set before the refills, which both read dossier_.
    dossier_ = SansSeparateur(dossier);
    RemplitDossiers();
    RemplitFichiers();
    TesteBoutons();
}

void SélectionFichierImage::Liste_fichiers_Click()
{
    Initialise();
    const QListWidgetItem* item = Liste_fichiers->currentItem();
    if (!item || !item->isSelected())
        return;
    fichier_ = item->text();
    Affiche_Aperçu(QDir(dossier_).filePath(fichier_));
}

// Reports the choice and copies no file itself. The file is checked again because it may have
// vanished since it was listed; the answer is then empty, as for a cancel, although the dialog is
// accepted.
void SélectionFichierImage::Btn_Ok_Click()
{
    const QString chemin = QDir(dossier_).filePath(fichier_);
    if (!fichier_.isEmpty() && FichierExiste(chemin)) {
        QString reponse = EcritCle(kFichier, demande_, CheminSur(fichier_));
        reponse = EcritCle(kDossier, reponse, CheminSur(AvecSeparateurFinal(dossier_)));
        TexteEchange = reponse;
    } else {
        TexteEchange.clear();
    }
    // Set before closing, so that closeEvent leaves the answer in TexteEchange.
    repondu_ = true;
    accept();
}

void SélectionFichierImage::Btn_Annuler_Click()
{
    TexteEchange.clear();
    repondu_ = true;
    reject();
}

void SélectionFichierImage::Echap()
{
    Btn_Annuler_Click();
}

void SélectionFichierImage::closeEvent(QCloseEvent* evenement)
{
    // The close box answers as "&Annuler": the request never stands for an answer.
    if (!repondu_)
        TexteEchange.clear();
    FenetreFixe::closeEvent(evenement);
}

void SélectionFichierImage::Btn_Supprimer_Click()
{
    const QListWidgetItem* item = Liste_fichiers->currentItem();
    if (!item)
        return;
    const QString nom = item->text();
    if (AfficheMessage(QStringLiteral("Etes-vous sûr de vouloir supprimer le fichier ") + nom + QStringLiteral(" ?"),
                       IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
        != ReponseMessage::Oui)
        return;
    SupprimeFichier(QDir(dossier_).filePath(nom));
    QCoreApplication::processEvents();
    // The list is read again from the disk, so it shows what really remains, and with the
    // selection gone Initialise disables both buttons.
    RemplitFichiers();
    Initialise();
}
