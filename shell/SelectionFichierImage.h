#pragma once
// The picture chooser: the teacher picks a picture file on any mounted volume and folder, sees it
// previewed with its size in pixels, and may delete a picture file.
//
// Request and answer in TexteEchange (DemandeFichierImage): "[FILTRE]" the patterns separated by
// ";", "[FICHIER]" the file to select at opening, "[DOSSIER]" the folder shown at opening. "&Ok"
// answers the request with "[FICHIER]" the chosen name and "[DOSSIER]" its folder ending with the
// separator; "&Annuler", the close box, or a chosen file gone before "&Ok" leave TexteEchange empty.
#include "core/FenetreFixe.h"

#include <QRectF>
#include <QSize>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The picture request; the folder's path is written last.
QString DemandeFichierImage(const QString& filtre, const QString& fichier, const QString& dossier);

// Where the preview of a picture of that size goes in the frame (twips): 15 twips inside each
// side; a picture wider than 4:3 (ratio above 1.333) keeps the inner width and is centred
// vertically, any other keeps the inner height and is centred horizontally. Sizes are whole.
QRectF PlaceApercu(const QRectF& cadre, QSize image);

// The volume (mount point, ending with "/") that holds the folder: the longest mount point that
// begins it; "/" when none does.
QString VolumeDuDossier(const QString& dossier, const QStringList& volumes);

class SélectionFichierImage : public FenetreFixe {
    // Without Q_OBJECT: moc cannot read names with accents, and the window needs no signal of its own.
public:
    explicit SélectionFichierImage(QWidget* parent = nullptr);

    void Initialise();
    void Pointe_fichier(const QString& nom);
    void Affiche_Aperçu(const QString& chemin);
    void TesteBoutons();

    // The commands, as clicks run them.
    void liste_lecteurs_Change();
    void liste_dossiers_Change(const QString& dossier);
    void Liste_fichiers_Click();
    void Btn_Ok_Click();
    void Btn_Annuler_Click();
    void Btn_Supprimer_Click();

    const QString& DossierCourant() const { return dossier_; }

protected:
    void Echap() override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void RemplitDossiers();
    void RemplitFichiers();

    QListWidget* Liste_fichiers;
    QListWidget* liste_dossiers;
    QComboBox* liste_lecteurs;
    QFrame* cadre_aperçu;
    QLabel* aperçu;
    QLabel* etiq_largeur;
    QLabel* etiq_hauteur;
    QPushButton* Btn_Supprimer;
    QPushButton* Btn_Ok;
    QPushButton* Btn_Annuler;

    QString demande_;
    QStringList motifs_;
    QString dossier_;    // the folder shown, without a final separator unless it is the root
    QString fichier_;    // the remembered file name
    bool repondu_ = false;
};
