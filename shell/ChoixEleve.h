#pragma once
// The main window: the program starts with it and ends with it. Its load is the start-up of the
// whole program; other windows use it as a service (its caption and icon, its sounds).
#include "core/ListeTriee.h"
#include "shell/EnsembleDossiers.h"
#include "shell/ParametresEtablissement.h"

#include <QDate>
#include <QMainWindow>

#include <functional>
#include <memory>

class InstanceUnique;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class ServiceSons;

// Without Q_OBJECT: moc cannot read a class name with an accent, and the window needs neither
// signals nor slots of its own (its connections are lambdas).
class GrilleClavier;

class Choix_Elève : public QMainWindow {
public:
    explicit Choix_Elève(QWidget* parent = nullptr);
    ~Choix_Elève() override;

    // The start-up sequence, from the single-instance check to the first InitialiseFenetre.
    // False when the program must end before the window shows (a second instance, a missing
    // folder the user does not want to wait for). The splash is shown by Montre().
    bool Demarre(const SourcesDossiers& sources = SourcesDossiersSysteme());
    // Shows the window, then the splash beside it unless start-up showed the news.
    void Montre();

    // Re-initialises the window: exchange text, look, school settings, log-out of a pupil,
    // group 00 with its pupils.
    void InitialiseFenetre();

    // The sound members that exercise windows play through.
    ServiceSons& sons() { return *sons_; }

    // Groups and pupils.
    void ChargeGroupe();
    void AfficheNoms();
    void TesteBoutons();
    void ValideSaisieNom();
    void SuppressionEleve();
    void ClicPlace(int place);
    void GroupeSuivant();
    void GroupePrecedent();
    void ModifieNom();

    // Methods and lessons.
    void ChargeMéthode(const QString& code);
    void SelectionneLecon(int ligne);
    void ActiveDernièreLeçon();
    // The work button: the exercise chooser for the selected pupil and lesson.
    void Travaille();

    // The teacher button: log-in, the tip of the day, the teacher menu, then the window again.
    void Btn_Paramètres_Click();
    // The results button: the pupil's own results.
    void Btn_Bilan_Click();
    // The exercise list of the method, written to "Liste_Exercices.txt" and opened.
    void Btn_Imprimer_Click();
    // The keys the window handles before its controls (F5 to F8, Enter, arrows, Delete); true when
    // the key was taken.
    bool ToucheFenetre(int touche);
    // F7: the catalogue's titles and descriptions copied into the lessons of the method.
    void CompileDescriptifs();

    // The access-code prompt of F5 and F6: the code typed, "" when cancelled (tests replace it).
    using DemandeCode = std::function<QString(const QString& titre)>;
    void RemplaceDemandeCode(DemandeCode demande) { demandeCode_ = std::move(demande); }
    // Today, for the update reminder at closing (tests fix it).
    void FixeAujourdhui(std::function<QDate()> aujourdhui) { aujourdhui_ = std::move(aujourdhui); }

    // Log-in: true when the selected pupil, or the teacher, may go on.
    bool ConnexionEleve();
    bool ConnexionProfesseur();
    bool ProfesseurConnecte() const;

    // Main window state.
    int GroupeCourant = 0;
    int EleveCourant = -1;
    QString FichierEleveCourant;
    QString MethodeCourante;
    bool MotPasseEleves = false;

    // Sorted buffers that other windows borrow: each use empties, fills and reads one back.
    // The main window keeps nothing in them.
    ListeTriee Liste_Triée;
    ListeTriee Liste_Triée2;
    QString MotPasseProfesseur;
    bool AutoInscription = false;
    bool CreationGroupe = false;

    // The splash window's closing delay at start-up.
    static constexpr int DelaiSplashDemarrage = 2000;
    static constexpr int DelaiSplashLogo = 5000;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void LitParametresGeneraux();
    void MontreSplash(int delai);
    void DeconnecteEleve();
    void ChangeDeGroupe();
    void NommePlace(int place);
    void ColorePlace(int place, bool selectionnee);
    void PlaceSaisie(int place, int decalage);
    QString NomPlace(int place) const;
    void DeplaceSaisie(int cible);
    void DemandeCodeMaintenance(const QString& fenetre);
    void ReprendRemiseAZero();
    bool ProposeConversion();

    std::unique_ptr<InstanceUnique> instance_;
    std::unique_ptr<ServiceSons> sons_;
    bool montreSplash_ = true;   // false when start-up showed the news instead
    QLabel* logo_ = nullptr;
    QLabel* nomGroupe_ = nullptr;
    QCheckBox* cocheDeconnexion_ = nullptr;
    QFrame* supportNoms_ = nullptr;
    QLabel* btn_nom_[32] = {};
    // The slots as one control of the keyboard: the arrows move among them, Enter picks one.
    GrilleClavier* grillePlaces_ = nullptr;
    QLineEdit* saisieNom_ = nullptr;
    QMenu* menuEdition_ = nullptr;
    QPushButton* classePrecedente_ = nullptr;
    QPushButton* classeSuivante_ = nullptr;
    QPushButton* quitter_ = nullptr;
    QPushButton* parametres_ = nullptr;
    QPushButton* bilan_ = nullptr;
    QPushButton* imprimer_ = nullptr;
    DemandeCode demandeCode_;
    std::function<QDate()> aujourdhui_ = [] { return QDate::currentDate(); };
    QLabel* etiqTitre_ = nullptr;
    QLabel* etiqCommentaire_ = nullptr;
    QLabel* dessinMethode_ = nullptr;
    QListWidget* listeLecons_ = nullptr;
    QLabel* etiqCommentaireLecon_ = nullptr;
    QPushButton* travailler_ = nullptr;
    bool valideEnCours_ = false;
};
