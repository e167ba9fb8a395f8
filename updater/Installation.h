#pragma once
// Installing the update packs of the update folder by their scripts, with a yearly history.
//
// Each pack "X.zip" of the folder that "RMO_Installees.dat" does not list (names compared
// exactly) is, in alphabetical order: checked against its signature "X.zip.minisig" under the
// rule of the settings; unpacked into the extraction folder, emptied wholly first (each file
// deleted with a history line); and its "Script_Installation.txt" carried out. Our code reads and
// carries out the script; nothing of a pack is ever run. A pack is recorded as installed only
// when its signature, its unpacking and every step of its script succeeded (a pack without a
// script is recorded); otherwise it is tried again at the next run.
//
// Script lines are keyed values joined by "¬", chosen by their first six characters:
//   "[DATE]" ([DATE], [NOMBRE], [COMMENTAIRE] with "|" for line breaks): history lines only;
//   "[SUPPR" ([SUPPRIME]): deletes that file of the program folder;
//   "[FICHI" ([FICHIER], [CHEMIN], [DATE]): copies the pack's file into the program folder's
//     [CHEMIN] when absent there or older than [DATE] (days from 30/12/1899, fraction = time of
//     day) by more than 0.0001 day.
// Every path is confined: targets inside the program folder, sources inside the extraction
// folder; a refused path writes a history line and fails its step. A copy goes to a temporary
// file renamed over the target, keeps the source's modification time and the replaced file's
// mode; the programs "Lumestra3", "Remouta" and "RemoutaB" are made executable.
#include "updater/SignaturePaquet.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The caption of the update window, which also titles the installation's messages.
inline const QString TitreMiseAJour = QStringLiteral("Programmes Korvelin - Mises à jour");

// The folders of the update program; each ends with "/".
struct DossiersMiseAJour {
    QString appli;           // the program folder
    QString ftp;             // appli + "Ressources/FTP/": "rw_ftp.dat"
    QString actualisation;   // appli + "RMO/": packs, lists, history and log
    QString extraction;      // appli + "RMO/Tampon/": the pack being installed, unpacked
};
DossiersMiseAJour DossiersDepuis(const QString& dossierAppli);

// "" when the extraction folder may be emptied and used; otherwise why not, in French: it must
// lie inside the program folder (judged by identity, core/DossierVidable.h), and be no folder
// that RefusDossierVidable refuses (it is the program's own: made and marked, or empty).
QString RefusDossierExtraction(const DossiersMiseAJour& dossiers);

// Makes the extraction folder and marks it as the update program's own. False when it cannot
// serve (RefusDossierExtraction) or cannot be made; the installation then tells why.
bool PrepareDossierExtraction(const DossiersMiseAJour& dossiers);

// The clock of the history (its yearly file and dated lines); tests set their own.
using Horloge = std::function<QDateTime()>;

// A date and time as a count of days from 30 December 1899, the time of day as its fraction.
double DateSerie(const QDateTime& moment);

// The file's text, each non-empty line followed by CR LF, empty lines dropped; "" when the file
// does not exist; nothing when it exists but cannot be read.
std::optional<QString> Fn_ChargeScript(const QString& chemin);

// What the update window shows while packs are installed.
struct SuiviInstallation {
    std::function<void(const QString&)> etat;     // the state line
    std::function<void(int nombre)> debut;        // the progress bar appears, for that many packs
    std::function<void()> avance;                 // one pack more
    std::function<void()> fin;                    // the last pack is done
};

class Installation {
public:
    Installation(DossiersMiseAJour dossiers, RegleSignature regle, Horloge horloge = {});

    // Installs the new packs of the folder. False when a script could not be read: the
    // "Arrêt du programme" message was shown and the program ends.
    bool InstallePaquets(const QString& dossier, const SuiviInstallation& suivi = {});

    // Carries out a script text (lines ended by CR LF). True when every step succeeded. Its
    // history lines are written once its steps have run; its head line says the update was
    // installed only when every step succeeded, else that it was refused (no step succeeded) or
    // partly installed (how many steps failed), and why.
    bool ExecuteScript(QString texte);

    // Appends the text and CR LF to this year's history "RMO_Historique_" + year + ".txt".
    void EcritHistorique(const QString& texte);
    QString FichierHistorique() const;

    // Deletes the file (a link itself, never what it points to). An absent file writes a line
    // and counts as done; a failure writes a line and returns false.
    bool SupprimeAvecHistorique(const QString& chemin);
    // Copies the file over the target as the header says; a missing source or a failure writes
    // a line (a failure also tells the user and opens the history) and returns false.
    bool CopieAvecHistorique(const QString& source, const QString& cible);
    // Empties the extraction folder of everything but its mark (VideDossier), after checking
    // that it is that folder and may serve; a refusal or a failure writes a history line.
    void VideDossierAvecHistorique(const QString& dossier);

private:
    // A head line of the script: its place among the lines held back, and its date.
    struct Tete {
        int ligne = 0;
        QString date;
    };

    void NoteDossierNonVide(const QString& dossier, const QString& raison);
    bool ExecuteDate(const QString& ligne);
    // "installée" when every step succeeded, "refusée" when none did, "partiellement installée"
    // with the count of failed steps otherwise; the causes come from causes_.
    QString LigneTete(const QString& date, int etapes, int reussies) const;
    void NoteEchec(const QString& cause);
    void MontreErreurCopie(const QString& message);
    bool ExecuteSuppression(const QString& ligne);
    bool ExecuteFichier(const QString& ligne);
    bool InstallePaquet(const QString& dossier, const QString& nom, bool* arret);

    DossiersMiseAJour dossiers_;
    RegleSignature regle_;
    Horloge horloge_;
    // While a script runs: its history lines held back, its head lines, the causes of its
    // failed steps, and the copy failures to tell once the lines are written.
    QStringList* tenues_ = nullptr;
    QList<Tete> tetes_;
    QStringList causes_;
    QStringList messagesDifferes_;
};
