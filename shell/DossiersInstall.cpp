/*
 * Lets the user override the three installation folders and keeps the overrides in a small tagged
 * text file of the program's folder. The window's constructor computes the defaults, lays the
 * stored values over them and fills three edit lines; the presets, the browse buttons and the "D"
 * buttons change nothing but those lines. The disk is touched on Apply alone, which reads the
 * lines, has RefusValeursDossiers check them, turns them into text with TexteChemins and passes
 * that to EcritChemins. One row index runs through it all: 0 school data, 1 documents, 2 scratch.
 */
#include "shell/DossiersInstall.h"

#include "core/ChoixDossier.h"
#include "core/DossiersProteges.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/RegistreExercices.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"
#include "shell/ControlesNommes.h"

#include <QLineEdit>

namespace {

// These are the keys of "chemins.txt", used both to write it and to read it back. The position in
// the table is the row index shared with kLibelles, ValeursDossiers and the literal 0, 1 and 2 in
// RefusValeursDossiers, so reordering one means reordering them all.
const char* const kTags[NombreDossiersInstall] = {"etablissement", "documents", "tampon"};
// Accented text, hence read with fromUtf8, where the plain tags do with fromLatin1. The asterisks
// refer to the warning shown under the rows.
const char* const kLibelles[NombreDossiersInstall] = {"*Bilans, groupes, élèves, suivis :",
                                                      "Documents utilisateur, impressions :",
                                                      "**Tampon de décompression des questionnaires :"};
const QString CRLF = QStringLiteral("\r\n");

// Built at each call so that it follows DossierAppli; a constant at this level would freeze
// whatever that global held when it was initialised.
QString FichierChemins() { return DossierAppli + QStringLiteral("chemins.txt"); }

} // namespace

ValeursDossiers DefautsDossiersInstall()
{
    const DossiersParDefaut d = DossiersDefaut(DossierAppli, SourcesDossiersSysteme().dossierDocumentsUtilisateur);
    return {d.etablissement, d.documents, d.tampon};
}

ValeursDossiers PresetCleUSB()
{
    // The "{app}" mark is stored as it stands, not replaced by a path here, so the setting still
    // holds when the key gets another drive letter.
    return {QStringLiteral("{app}Bilans\\"), QStringLiteral("{app}Sorties\\"), QStringLiteral("{app}Tampon\\")};
}

ValeursDossiers PresetReseau()
{
    // The school data stays in the program's folder, common to all users, while the two other
    // folders go under "{tmp}". The application's name keeps them apart from other folders there:
    // for a name "X" the scratch row reads "{tmp}X_Tampon\".
    return {QStringLiteral("{app}Bilans\\"), QStringLiteral("{tmp}") + NomApplication() + QStringLiteral("_Sorties\\"),
            QStringLiteral("{tmp}") + NomApplication() + QStringLiteral("_Tampon\\")};
}

QString TexteChemins(const ValeursDossiers& valeurs, const ValeursDossiers& defauts)
{
    QString texte;
    // The comparison is exact: a path that differs from its default by case alone is still
    // written. With only the first row changed to "D:\Bilans\", the text is the single line
    // "[etablissement]D:\Bilans\" and its CR LF. An emptied row gives a tag with nothing after it,
    // which the constructor reads back as the default.
    for (int i = 0; i < NombreDossiersInstall; ++i)
        if (valeurs[i] != defauts[i])
            texte += QLatin1Char('[') + QString::fromLatin1(kTags[i]) + QLatin1Char(']') + valeurs[i] + CRLF;
    return texte;
}

bool EcritChemins(const QString& texte, QString* raison)
{
    // An empty text means that no row differs from its default. Removing the file says the same
    // thing, since the constructor falls back on the default for each value it does not find.
    if (!texte.isEmpty())
        return SauveFichierTexte(FichierChemins(), texte, raison);
    if (SupprimeFichier(FichierChemins()))
        return true;
    if (raison)
        *raison = FichierChemins() + QStringLiteral(" n'a pas pu être supprimé.");
    return false;
}

DossiersInstall::DossiersInstall(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("DossiersInstall"));
    setFont(QFont(QStringLiteral("Arial"), 8));

    auto* explication = EtiquetteNommee(
        this, QStringLiteral("Label_Explication"),
        QStringLiteral("Ces chemins ne doivent être modifiés que dans le cas d'une installation sur réseau, clé USB, ou de "
                       "problèmes de fonctionnement du logiciel.\r\n1 - Faites une copie du dossier des Bilans à l'endroit "
                       "souhaité.\r\n2 - Modifiez les chemins depuis ici.\r\n3 - Effacez éventuellement le dossier "
                       "d'origine.\r\nDans le cas d'un chemin réseau UNC, on peut utiliser un copier/coller du chemin depuis "
                       "l'Explorateur Windows."),
        120, 60, 12900, 1200);
    explication->setFont(PolicePoints(QStringLiteral("Arial"), 9.75));
    explication->setWordWrap(true);
    for (int i = 0; i < NombreDossiersInstall; ++i) {
        // Rows stand 390 twips apart, at 1320, 1710 and 2100; the last one ends at 2430, just
        // above the warning placed at 2460. A fourth row would need the warning, the buttons and
        // the window's height moved.
        const double haut = 1320 + 390 * i;
        EtiquetteNommee(this, QStringLiteral("Label_%1").arg(i), QString::fromUtf8(kLibelles[i]), 120, haut + 30, 4200, 285);
        auto* saisie = Nomme(new QLineEdit(this), QStringLiteral("Saisie_%1").arg(i));
        // The spoken name drops the marks meant for the eye: "**Tampon de décompression des
        // questionnaires :" becomes "Tampon de décompression des questionnaires".
        saisie->setAccessibleName(QString::fromUtf8(kLibelles[i]).remove(QLatin1Char('*')).remove(QStringLiteral(" :")));
        saisie->setFont(PolicePoints(QStringLiteral("Arial"), 9.75, QFont::Bold));
        FixeTag(saisie, QString::fromLatin1(kTags[i]));
        PlaceTwips(saisie, 4380, haut, 7395, 330);
        Saisie[i] = saisie;
        auto* parcourir = BoutonNomme(this, QStringLiteral("Btn_Parcourir_%1").arg(i), QStringLiteral("..."), 11850, haut,
                                      480, 330, QStringLiteral("Parcourir"));
        // The row number, counted from 1, tells apart three buttons that all show "...".
        parcourir->setAccessibleName(QStringLiteral("Parcourir %1").arg(i + 1));
        // The row is captured by value, because the loop variable no longer exists when the button
        // is clicked.
        connect(parcourir, &QPushButton::clicked, this, [this, i] { Parcourt(i); });
        auto* defaut = BoutonNomme(this, QStringLiteral("Btn_Defaut_%1").arg(i), QStringLiteral("D"), 12390, haut, 480, 330,
                                   QStringLiteral("Par défaut"));
        defaut->setAccessibleName(QStringLiteral("Par défaut %1").arg(i + 1));
        // Reads defauts_ at the click, not now: the member is still empty here and is filled at
        // the end of the constructor.
        connect(defaut, &QPushButton::clicked, this, [this, i] { Saisie[i]->setText(defauts_[i]); });
    }
    auto* avertissement = EtiquetteNommee(this, QStringLiteral("Label_Avertissement"),
                                          QStringLiteral("En réseau, le dossier *Bilans doit être commun à tous les "
                                                         "utilisateurs, le dossier **Tampon différent pour chacun.\r\n"),
                                          120, 2460, 12900, 420);
    avertissement->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    avertissement->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    struct Commande { const char* nom; const char* texte; double gauche; double largeur; };
    // The order is tied to the connections below, which take the buttons by index. Each button
    // starts 60 twips after the one before it ends: 120 + 1200 + 60 = 1380.
    const Commande commandes[] = {
        {"Btn_ParDefaut", "Par &défaut", 120, 1200},
        {"Btn_CleUSB", "Sur &clé USB (rien en dehors du dossier)", 1380, 3240},
        {"Btn_Reseau", "En réseau (chemin temporaire de chaque &poste sous Windows)", 4680, 4860},
        {"Btn_Appliquer", "&Appliquer", 9600, 1680},
        {"Btn_Retour", "&Retour", 11340, 1680},
    };
    QPushButton* boutons[5];
    for (int i = 0; i < 5; ++i)
        boutons[i] = BoutonNomme(this, QString::fromLatin1(commandes[i].nom), QString::fromUtf8(commandes[i].texte),
                                 commandes[i].gauche, 2940, commandes[i].largeur, 420);
    connect(boutons[0], &QPushButton::clicked, this, [this] { Remplit(defauts_); });
    connect(boutons[1], &QPushButton::clicked, this, [this] { Remplit(PresetCleUSB()); });
    connect(boutons[2], &QPushButton::clicked, this, [this] { Remplit(PresetReseau()); });
    connect(boutons[3], &QPushButton::clicked, this, [this] { Btn_Appliquer_Click(); });
    connect(boutons[4], &QPushButton::clicked, this, &QDialog::reject);

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Paramètres d'installation du logiciel"));
    FixeTailleInterieure(this, 13050, 3480);

    // Kept as a member because the reset buttons, the check and the text to save all need the same
    // reference values.
    defauts_ = DefautsDossiersInstall();
    ValeursDossiers valeurs = defauts_;
    const QString chemins = ChargeFichierTexte(FichierChemins());
    for (int i = 0; i < NombreDossiersInstall; ++i) {
        const QString valeur = LitCle(QLatin1Char('[') + QString::fromLatin1(kTags[i]) + QLatin1Char(']'), chemins);
        // An empty value leaves the default in place, so a row never opens blank because its tag
        // is absent from the file.
        if (!valeur.isEmpty())
            valeurs[i] = valeur;
    }
    Remplit(valeurs);
}

void DossiersInstall::Remplit(const ValeursDossiers& valeurs)
{
    for (int i = 0; i < NombreDossiersInstall; ++i)
        Saisie[i]->setText(valeurs[i]);
}

void DossiersInstall::Parcourt(int ligne)
{
    const QString dossier = ChoisitDossier(QStringLiteral("Choisissez un dossier"), nullptr, Saisie[ligne]->text());
    // An empty answer leaves the row as it was. Any other gets its final separator, as the preset
    // folders have.
    if (!dossier.isEmpty())
        Saisie[ligne]->setText(AvecSeparateurFinal(dossier));
}

namespace {

// The characters of the value that "chemins.txt", a Windows-1252 file, cannot hold.
QString CaracteresIllisibles(const QString& valeur)
{
    QString illisibles;
    // Each offending character is listed once, in order of first appearance: "ΩaΩ" gives "Ω".
    for (const QChar c : valeur)
        if (CodeWindows1252(c) < 0 && !illisibles.contains(c))
            illisibles += c;
    return illisibles;
}

} // namespace

QString RefusValeursDossiers(const ValeursDossiers& valeurs, const ValeursDossiers& defauts)
{
    // What is saved must be what was checked: a character the file cannot hold would come back
    // as "?", another folder.
    for (int i = 0; i < NombreDossiersInstall; ++i) {
        // All rows go through this test before any folder is resolved, and the first one at fault
        // ends the check.
        const QString illisibles = CaracteresIllisibles(valeurs[i]);
        if (!illisibles.isEmpty())
            return QStringLiteral("Le chemin ") + valeurs[i] + QStringLiteral(" contient des caractères que le fichier "
                                                                              "chemins.txt ne peut pas enregistrer : ")
                + illisibles
                + QStringLiteral(".\r\nChoisissez un dossier dont le nom n'a que des lettres, des chiffres et des "
                                 "accents courants. Rien n'a été enregistré.");
    }
    const SourcesDossiers sources = SourcesDossiersSysteme();
    // Each folder as the next start will take it: the value typed, else the default.
    const auto dossier = [&](int i) {
        return DossierSurcharge(valeurs[i].isEmpty() ? defauts[i] : valeurs[i], DossierAppli, sources.dossierTemporaire);
    };
    const QString tampon = dossier(2);
    DossiersProteges proteges = DossiersProtegesDe(DossierAppli);
    proteges.temporaire = sources.dossierTemporaire;
    // Both the typed folders and those in use are protected: the change waits for the next start,
    // and the folders of today still hold the user's files afterwards.
    proteges.etablissements = {dossier(0), DossierEtablissement};
    proteges.documents = {dossier(1), DossierDocuments};
    // Only the scratch folder is judged, because it is the one that gets emptied; rows 0 and 1
    // serve as places it must not reach.
    const QString refus = RefusDossierVidable(tampon, proteges);
    if (refus.isEmpty())
        return {};
    return QStringLiteral("Le dossier ") + tampon + QStringLiteral(" ne peut pas servir de tampon de décompression : ") + refus
        + QStringLiteral(".\r\nCe dossier est vidé à chaque lancement d'un exercice : choisissez un dossier vide ou "
                         "un nouveau dossier, réservé au tampon. Rien n'a été enregistré.");
}

void DossiersInstall::Btn_Appliquer_Click()
{
    ValeursDossiers valeurs;
    // Taken exactly as typed. The same array is checked and then written, so nothing may alter it
    // between the two steps.
    for (int i = 0; i < NombreDossiersInstall; ++i)
        valeurs[i] = Saisie[i]->text();
    const QString refus = RefusValeursDossiers(valeurs, defauts_);
    if (!refus.isEmpty()) {
        AfficheMessage(refus, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        Saisie[2]->setFocus();
        return;
    }
    QString raison;
    if (!EcritChemins(TexteChemins(valeurs, defauts_), &raison)) {
        AfficheMessage(QStringLiteral("Les chemins n'ont pas pu être enregistrés :\r\n") + raison, IconeMessage::Exclamation,
                       windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    // The window stays open after a success as after a refusal; leaving it is up to "&Retour", Esc
    // or the close box.
    AfficheMessage(QStringLiteral("Les modifications seront prises en compte au prochain lancement du logiciel."),
                   IconeMessage::Information, windowTitle(), BoutonsMessage::Ok, this);
}

void InscritDossiersInstall()
{
    InscritExercice(QStringLiteral("DossiersInstall"), [](QWidget* parent) -> QDialog* { return new DossiersInstall(parent); });
}
