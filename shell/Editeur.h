#pragma once
// The method and lesson editor, opened by the teacher menu under the name "Editeur".
//
// The methods pane lists the methods of DossierLecons and edits one: its code (folder name),
// title, picture and comment, written to "descriptif.txt". The lessons pane, shown over the lower
// half, edits the lessons of the method on show: title, comment and script, whose exercise lines
// are added from the exercise catalogue by three codes. Every file is written inside the method's
// folder; discarding an edit or deleting asks first. Opened with no request; the exchange text is
// used only to talk to the picture chooser. Returns nothing.
#include "core/FenetreFixe.h"
#include "shell/CatalogueExercices.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class Editeur : public FenetreFixe {
    // Without Q_OBJECT: moc cannot read names with accents, and the window needs no signal of its own.
public:
    explicit Editeur(QWidget* parent = nullptr);

    // Writes the lesson on show to its file; false, with a message, when it cannot.
    bool SauveLeçon();
    void Méthode_InitialiseEcran();
    void Leçon_InitialiseEcran();
    void Méthode_TesteBoutons();
    void Leçon_TesteBoutons();

    // The catalogue.
    QString Fn_RetourneChemin() const;
    void ComplèteComboRang();
    void ComplèteComboSection();
    void ComplèteComboChapitre();
    void RemplisColonneUn();
    void ChargeFlash();
    void TesteBoutons();

    // The commands, as clicks run them.
    void Liste_Méthodes_Click();
    void Btn_MéthodeNouvelle_Click();
    void Btn_MéthodeEnregistrer_Click();
    void Btn_MéthodeSupprimer_Click();
    void Btn_MéthodeImageParcourir_Click();
    void Btn_MéthodeModifierLeçons_Click();
    void Btn_Quitter_Click();
    void Liste_Leçons_Click();
    void Btn_LeçonNouvelle_Click();
    void Btn_LeçonEnregistrer_Click();
    void Btn_LeçonSupprimer_Click();
    void Btn_FermerLeçon_Click();
    void Btn_ImprimerLeçons_Click();
    void ComboChapitre_Click();
    void ComboSection_Click();
    void ComboRang_Click();
    void Btn_Ajouter_Click();

    const QString& DossierMéthode() const { return dossierMéthode_; }
    const QString& LigneExerciceChoisie() const { return ligneExerciceChoisie_; }
    bool MéthodeModifiée() const { return méthodeModifiée_; }
    bool LeçonModifiée() const { return leçonModifiée_; }

protected:
    void Echap() override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void ConstruitMéthodes();
    void ConstruitLeçons();
    void MéthodeChange();
    void LeçonChange();
    void RemplitMéthodes();
    void RemplitLeçons();
    void MontreImage(const QString& chemin);
    // Copies the method's picture; false, with a message, when it cannot.
    bool CopieImage(const QString& source, const QString& cible);
    // "On abandonne la modification en cours ?": true to go on.
    bool Abandonne();
    // The first entry of the list whose identifier (from the character after the width) is the
    // name, letter case ignored; -1 when none.
    static int Entree(QListWidget* liste, int largeur, const QString& nom);

    QFrame* Support_Méthodes;
    QLabel* Etiq_NbreMéthodes;
    QListWidget* Liste_Méthodes;
    QLabel* Etiq_MéthodeDossier;
    QLineEdit* Saisie_CheminMéthode;
    QLineEdit* Saisie_MéthodeTitre;   // Saisie_Méthode(0)
    QLineEdit* Saisie_MéthodeImage;   // Saisie_Méthode(1)
    QPlainTextEdit* Saisie_MéthodeCommentaire;  // Saisie_Méthode(2)
    QPushButton* Btn_MéthodeImageParcourir;
    QLabel* Image_Méthode;
    QPushButton* Btn_MéthodeNouvelle;
    QPushButton* Btn_MéthodeSupprimer;
    QPushButton* Btn_MéthodeEnregistrer;
    QPushButton* Btn_MéthodeModifierLeçons;
    QPushButton* Btn_Quitter;

    QFrame* Support_Leçons;
    QLabel* Etiq_NbreLeçons;
    QListWidget* Liste_Leçons;
    QLineEdit* Saisie_NomficLeçon;
    QLineEdit* Saisie_LeçonTitre;          // Saisie_Leçon(0)
    QPlainTextEdit* Saisie_LeçonCommentaire;  // Saisie_Leçon(1)
    QPlainTextEdit* Saisie_LeçonScript;       // Saisie_Leçon(2)
    QPushButton* Btn_ImprimerLeçons;
    QPushButton* Btn_LeçonNouvelle;
    QPushButton* Btn_LeçonSupprimer;
    QPushButton* Btn_LeçonEnregistrer;
    QPushButton* Btn_FermerLeçon;
    QComboBox* ComboChapitre;
    QComboBox* ComboSection;
    QComboBox* ComboRang;
    QLabel* Etiq_Chapitre;
    QLabel* Etiq_TitreExo;
    QPushButton* Btn_Ajouter;

    CatalogueExercices Liste_CodesFlash;
    QString dossierMéthode_;
    QString ligneExerciceChoisie_;
    bool méthodeModifiée_ = false;
    bool leçonModifiée_ = false;
    bool méthodeEnChargement_ = false;
    bool leçonEnChargement_ = false;
};

// Registers the editor under the name the teacher menu opens it by.
void InscritEditeur();
