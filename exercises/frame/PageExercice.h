#pragma once
// Reading an exercise's page description "Lu_Exercice.xml": the run-wide switches and the keys
// of one page, with the rules every reader follows.
//
// A page is an element "Ecran" (the n-th of the document, at any depth, is page n); its child
// elements are its keys, the element's name the key and its text the value. Each value is read
// in one of five forms (ClesPage): Text, File, Integer, Boolean, Presence. The document is
// opened for each read and let go before the read returns.
#include "core/DocumentXml.h"
#include "core/Nombres.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;

struct TraitsType;

// The run-wide switches, children of "Exercice/Parametres"; all false when absent or when the
// document cannot be read.
struct ParametresRun {
    bool ordreAleatoire = false;   // Flag.OrdreAleatoire: the pages after the first in random order
    bool passerEcran = false;      // Flag.PasserEcran: the give-up button on exercise pages
    bool differenciation = false;  // Flag.Differenciation: the level choice
};
ParametresRun LitParametres(const QString& cheminPages);

// The Boolean form: true when the number at the start of the text is not 0 ("1", "-1", "2");
// false for "0", "" and a text that does not begin with a number.
bool ValeurBooleenne(const QString& texte);

// A file that a page names, as the File form reads it.
struct FichierPaquet {
    bool nomme = false;  // the page gives the key with a name that is not blank (the file may be missing)
    QString chemin;      // the file in the scratch folder; "" when the name would leave it

    // True when the file exists and can be read.
    bool existe() const;
};

// The File form: the name resolved inside the scratch folder DossierTampon ("\" separates
// folders, letter case is ignored when the exact name is missing); a name that is absolute,
// names a drive or climbs with ".." gives an empty path, which no file matches. A name that is
// blank once trimmed counts as no name at all.
FichierPaquet FichierDuPaquet(const QString& nom);

// The name of a page value: a key, and the prefix of its level forms when it has some
// ("Flag.Montrer" for Flag.MontrerF, Flag.MontrerM, Flag.MontrerD). A level form is taken only
// at the run's level; where the key and its level form both stand in the page, the one that
// stands last wins.
struct Cle {
    Cle(const char* nom) : nom(QString::fromUtf8(nom)) {}
    Cle(QString nom, QString formeNiveau = QString()) : nom(std::move(nom)), formeNiveau(std::move(formeNiveau)) {}
    QString nom;
    QString formeNiveau;
};

// The bound of the quick views a page gives, a 16-bit count.
constexpr int kVuesMaxi = 32767;

// The keys of one page, as a type reads them. A key is matched by its whole name, letter case
// counting; a key given twice yields the first one's text. Every read falls back on the
// default given when the page does not hold the key (or holds no page at all).
class ClesPage {
public:
    ClesPage() = default;
    // The keys (in document order, as ClesEnfants lists them) read at the level "F", "M" or "D".
    ClesPage(QList<CleXml> cles, QString niveau);

    // The page of 0-based index of the document at the level; no key when the document cannot
    // be read or has no such page.
    static ClesPage Lit(const QString& cheminPages, int index, const QString& niveau);

    // The text of the value; nothing when the page does not hold it.
    std::optional<QString> Valeur(const Cle& cle) const;

    QString Texte(const Cle& cle, const QString& defaut = QString()) const;
    // A value the page gives on one line: the text up to its first line break.
    QString Ligne(const Cle& cle, const QString& defaut = QString()) const;
    // Numbers, flags and file names stand on one line: each is read up to the value's first
    // line break.
    // The leading number, halves to even, through the checked conversion (core/Nombres.h): no
    // number, or one outside [minimum, maximum], gives the default.
    int Entier(const Cle& cle, int defaut = 0, int minimum = INT_MIN, int maximum = INT_MAX) const;
    // A count (items, points, views): below 0 counts 0, above the maximum the maximum.
    int Compte(const Cle& cle, int defaut = 0, int maximum = kCompteMaxi) const;
    bool Booleen(const Cle& cle, bool defaut = false) const;
    FichierPaquet Fichier(const Cle& cle) const;
    bool Present(const Cle& cle) const;
    // The texts of the keys whose name begins with the prefix, in document order.
    QStringList TextesPrefixe(const QString& prefixe) const;
    // Every key of the page in document order, for a type that weighs several keys by their order.
    const QList<CleXml>& Liste() const { return cles_; }

private:
    QList<CleXml> cles_;
    QString niveau_;
};

// A sound that a page names, with its left and right volumes.
struct SonPaquet {
    FichierPaquet fichier;
    int volumeGauche = 0;
    int volumeDroit = 0;
};
// The sound whose keys begin with the root: root.Fichier, root.VolumeGauche, root.VolumeDroit.
SonPaquet LitSon(const ClesPage& cles, const QString& racine);

// The smallest size a page's text is written in: a page's own size below it is raised to it, and
// a text is brought down to it, no further, so that its items fit in the window.
constexpr int kTaillePoliceLisible = 8;
// The font sizes a page may give, in points; a size beyond them is brought to the nearer one,
// so that no page writes in letters too small to read or too large to show.
constexpr int kTaillePoliceMax = 96;
int TaillePolice(int points);
// The page font when the items fit with it, else the largest smaller size, down to
// kTaillePoliceLisible, with which they do (found by halving: smaller letters never fit worse);
// nothing when they fit at no readable size.
std::optional<QFont> PoliceQuiTient(const QFont& police, const std::function<bool(const QFont&)>& tient);
// The smallest size that AjusteTexteAuCadre (core/HabilleFeuille.h) brings a label's letters to.
constexpr double kTailleAjusteeMini = 7;
// Whether the text may show whole in the label's room, word-wrapped, at kTailleAjusteeMini in the
// font's family: false when its letters alone, laid end to end, fill more lines than the room
// holds. Measured in one pass, without laying the text out, so that a page whose text is far
// too long is refused before the label is given it and made to fit.
bool TextePeutTenir(const QLabel* etiquette, const QString& texte, const QFont& police);

// The page values that the frame reads in every type, each at its default before a page is
// read. The keys that only some types read are read as the type's row says.
struct PageCommune {
    QString typePage;                 // Data.TypePage
    bool bilanComptabiliser = false;  // Flag.BilanComptabiliser
    QString consigne;                 // Texte.Consigne
    SonPaquet consigneSonore;         // Data.ConsigneSonore.Fichier, .VolumeGauche, .VolumeDroit
    FichierPaquet aideRTF;            // Data.AideRTF.Fichier
    SonPaquet aideSonore;             // Data.AideSonore.Fichier, .VolumeGauche, .VolumeDroit
    FichierPaquet explication;        // Data.Explication.Fichier
    QString police = QStringLiteral("Arial");  // Data.Police
    int taille = 12;                  // Data.Taille, within kTaillePoliceLisible and kTaillePoliceMax
    bool gras = false;                // Flag.Gras
    FichierPaquet image;              // Data.ImageFichier
    bool montrer = false;             // Flag.MontrerAvantDeCommencer, Flag.MontrerF/M/D
    bool silence = false;             // Flag.SilenceF/M/D of the run's level

    // An exercise page: Data.TypePage is exactly "Exercice". Any other page is a document page.
    bool estExercice() const { return typePage == QLatin1String("Exercice"); }
    // A counted page: an exercise page with Flag.BilanComptabiliser.
    bool estComptee() const { return estExercice() && bilanComptabiliser; }
};

// The common values of the page, read as the type's row says.
PageCommune LitPageCommune(const ClesPage& cles, const TraitsType& traits);
