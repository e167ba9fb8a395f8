/*
 * Installs the zip packs of a folder that are not yet on its list of installed ones. Each new pack
 * has its signature checked, is unpacked into the extraction folder, and has its text script run
 * line by line to delete or copy files in the program folder. While a script runs, its history
 * lines, failure causes and error messages are held in members; they are written and shown once
 * its outcome is known. A pack that fails stays off the list, so the next run takes it up again.
 * An unreadable script is the one case that stops the whole run.
 */
#include "updater/Installation.h"

#include "core/Curseurs.h"
#include "core/DossierVidable.h"
#include "core/DossiersProteges.h"
#include "core/EncapsulationZip.h"
#include "core/FicGestionChemins.h"
#include "core/FicGestionFichiers.h"
#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "core/Listes.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "platform/ArchiveZip.h"
#include "platform/Chemins.h"
#include "platform/ErreurSysteme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

const QString CRLF = QStringLiteral("\r\n");
// Kept in the pack folder, one pack name to a line: a name found there is passed over at the next
// run.
const QString FichierInstallees = QStringLiteral("RMO_Installees.dat");
const QString FichierScript = QStringLiteral("Script_Installation.txt");

// Lets the window repaint during long work. Without an application object it does nothing, so the
// installation can also run with no window.
void LaisseEvenements()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The programs of the folder, which must stay executable whatever a pack holds.
bool EstProgramme(const QString& chemin)
{
    const QString nom = QFileInfo(chemin).fileName();
    return nom == QLatin1String("Lumestra3") || nom == QLatin1String("Remouta") || nom == QLatin1String("RemoutaB");
}

bool Existe(const QString& chemin)
{
    // exists() follows links and is false for a link whose target is gone; the second test still
    // finds that link.
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

} // namespace

// The paths end with a separator because names are joined to them by plain addition. From
// /opt/app/ the extraction folder becomes /opt/app/RMO/Tampon/.
DossiersMiseAJour DossiersDepuis(const QString& dossierAppli)
{
    DossiersMiseAJour d;
    d.appli = AvecSeparateurFinal(CheminNatif(dossierAppli));
    d.ftp = d.appli + QStringLiteral("Ressources/FTP/");
    d.actualisation = d.appli + QStringLiteral("RMO/");
    d.extraction = d.actualisation + QStringLiteral("Tampon/");
    return d;
}

// Gives an empty text when the folder may serve, or else the reason, worded to go after a colon or
// inside brackets in a message.
QString RefusDossierExtraction(const DossiersMiseAJour& dossiers)
{
    const QString refus = RefusDossierVidable(dossiers.extraction, DossiersProtegesDe(dossiers.appli));
    if (!refus.isEmpty())
        return refus;
    if (!SeTrouveDans(dossiers.extraction, dossiers.appli))
        return QStringLiteral("il ne se trouve pas dans le dossier du programme");
    return {};
}

bool PrepareDossierExtraction(const DossiersMiseAJour& dossiers)
{
    // The folders that hold it are made as the update folder, before it is judged where it lies.
    QDir().mkpath(dossiers.actualisation);
    if (!RefusDossierExtraction(dossiers).isEmpty())
        return false;
    // The opened folder is let go at the end of this line: the call makes and checks it, and the
    // extraction opens it again for itself.
    RefusDossier refus;
    return OuvreDossierVidable(dossiers.extraction, DossiersProtegesDe(dossiers.appli), refus).ouvert();
}

// Counts days from 30 December 1899 in local time, with the time of day as a fraction, so that a
// file's date can be compared with the number in a script's [DATE]. Noon on 1 January 1900 gives
// 2.5.
double DateSerie(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(local.date()))
        + local.time().msecsSinceStartOfDay() / 86400000.0;
}

// Three results must be told apart: an empty text when nothing is there or no line has content, no
// value when something is there that is not accepted as a file, and otherwise the script. Blank
// lines are dropped and each kept line ends with CR LF, so "a", a blank line and "b" come back as
// two lines.
std::optional<QString> Fn_ChargeScript(const QString& chemin)
{
    const QString natif = ResoutSansCasse(chemin);
    if (!Existe(natif))
        return QString();
    if (!FichierExiste(natif))
        return std::nullopt;
    QString texte;
    for (const QString& ligne : ChargeFichierTexte(natif).split(CRLF))
        if (!ligne.isEmpty())
            texte += ligne + CRLF;
    return texte;
}

Installation::Installation(DossiersMiseAJour dossiers, RegleSignature regle, Horloge horloge)
    : dossiers_(std::move(dossiers)), regle_(std::move(regle)), horloge_(std::move(horloge))
{
    // Calling an empty std::function throws, and the history asks for the time again and again, so
    // a missing clock is filled in here once.
    if (!horloge_)
        horloge_ = [] { return QDateTime::currentDateTime(); };
}

QString Installation::FichierHistorique() const
{
    // The year is read at each call, so lines written after New Year go to a new file.
    return dossiers_.actualisation + QStringLiteral("RMO_Historique_") + horloge_().toString(QStringLiteral("yyyy"))
        + QStringLiteral(".txt");
}

void Installation::EcritHistorique(const QString& texte)
{
    // ExecuteScript points tenues_ at its own list while the steps run; outside that time a line
    // goes straight to the file.
    if (tenues_) {
        tenues_->append(texte);
        return;
    }
    // The history is a record for the teacher: a line that cannot be written never stops the
    // installation.
    (void)AjouteLigneFichier(FichierHistorique(), texte);
}

void Installation::NoteEchec(const QString& cause)
{
    // A cause is kept once, in order of first appearance, since the head line joins them into one
    // bracket: ten failed copies still read "copie impossible" a single time.
    if (!causes_.contains(cause))
        causes_.append(cause);
}

// A file already absent counts as success, because the wanted state is reached; the history still
// tells it. A failed removal also notes its cause for the head line.
bool Installation::SupprimeAvecHistorique(const QString& chemin)
{
    if (!Existe(chemin)) {
        EcritHistorique(QStringLiteral("> Le fichier ") + chemin + QStringLiteral(" ne peut être effacé car il est absent."));
        return true;
    }
    if (!QFile::remove(chemin)) {
        EcritHistorique(QStringLiteral("> Erreur critique lors de la tentative d'effacement de :") + chemin);
        NoteEchec(QStringLiteral("fichier impossible à effacer"));
        return false;
    }
    return true;
}

bool Installation::CopieAvecHistorique(const QString& source, const QString& cible)
{
    if (!FichierExiste(source)) {
        EcritHistorique(QStringLiteral("> Le fichier ") + source + QStringLiteral(" ne peut pas être copié car il est absent"));
        NoteEchec(QStringLiteral("fichier absent"));
        return false;
    }
    // Cleared so that an error left by an earlier call is not reported as this one's. If the copy
    // fails without setting errno, the message falls back to EIO.
    errno = 0;
    if (!CopieFichier(source, cible)) {
        const int erreur = errno != 0 ? errno : EIO;
        EcritHistorique(QStringLiteral("> Erreur critique lors de la tentative de copie de :") + source);
        NoteEchec(QStringLiteral("copie impossible"));
        const QString message = QStringLiteral("Une erreur critique de copie est survenue lors de l'installation :")
            + QString::number(erreur) + QLatin1Char(' ') + TexteErreurSysteme(erreur) + CRLF
            + QStringLiteral("L'historique va s'ouvrir.");
        // While a script runs its lines are held back: the message and the history come once
        // they are written.
        if (tenues_)
            messagesDifferes_.append(message);
        else
            MontreErreurCopie(message);
        return false;
    }
    // As a copy on the system the packs are made for: the file keeps its own date, which the
    // next pack's [DATE] is compared with.
    QFile copie(cible);
    // Append mode opens the copy for writing without emptying it, which WriteOnly alone would do;
    // the date can be set only on an open file.
    if (copie.open(QIODevice::Append))
        copie.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    copie.close();
    // The owner may read, write and run the program, others may read and run it: mode 755.
    if (EstProgramme(cible))
        QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                         | QFileDevice::ExeOther);
    return true;
}

void Installation::MontreErreurCopie(const QString& message)
{
    // The history opens after the message is answered, so the lines about the failure must already
    // be in the file.
    AfficheMessage(message, IconeMessage::Critique, QStringLiteral("Problème !"));
    LanceDocument(FichierHistorique());
}

void Installation::VideDossierAvecHistorique(const QString& dossier)
{
    // Checked again at the moment of deleting: only the update program's own extraction folder
    // is ever emptied, and only through the descriptor its checks were made on.
    QString refus = RefusDossierExtraction(dossiers_);
    if (refus.isEmpty() && CheminReel(dossier) != CheminReel(dossiers_.extraction))
        refus = QStringLiteral("ce n'est pas le dossier d'extraction");
    RefusDossier vidage;
    if (refus.isEmpty() && !VideDossier(dossier, &vidage))
        refus = vidage.raison;
    if (!refus.isEmpty())
        NoteDossierNonVide(dossier, refus);
    LaisseEvenements();
}

void Installation::NoteDossierNonVide(const QString& dossier, const QString& raison)
{
    EcritHistorique(QStringLiteral("> Dossier non vidé : ") + dossier + QStringLiteral(" (") + raison + QLatin1Char(')'));
}

bool Installation::ExecuteDate(const QString& ligne)
{
    // The head line says what became of the update once the steps have run (ExecuteScript).
    tetes_.append({static_cast<int>(tenues_ ? tenues_->size() : 0), LitCle(QStringLiteral("[DATE]"), ligne)});
    // A placeholder: with 0 steps out of 0 it reads as installed, until ExecuteScript rewrites
    // this entry with the real counts. Its position was noted just above, before the line was
    // added, so these two statements must keep their order.
    EcritHistorique(LigneTete(tetes_.last().date, 0, 0));
    EcritHistorique(QStringLiteral("Nombre de fichiers traités : ") + LitCle(QStringLiteral("[NOMBRE]"), ligne));
    const QString commentaire = LitCle(QStringLiteral("[COMMENTAIRE]"), ligne);
    // A bar in the comment stands for a line break. The broken text remains one entry of the held
    // list, so the noted positions of head lines still hold.
    if (!commentaire.isEmpty())
        EcritHistorique(QString(commentaire).replace(QLatin1Char('|'), CRLF));
    return true;
}

// Chooses between three wordings from the steps tried and done: 5 of 5 reads installed, 0 of 5
// refused, 3 of 5 partly installed with "2 opérations sur 5". Equality is tested first, so a
// script with no steps, 0 of 0, reads installed and not refused.
QString Installation::LigneTete(const QString& date, int etapes, int reussies) const
{
    const QString quand = horloge_().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    const QString causes = QStringLiteral(" (") + causes_.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (reussies == etapes)
        return QStringLiteral("Mise à jour du ") + date + QStringLiteral(" installée le ") + quand;
    if (reussies == 0)
        return QStringLiteral("Mise à jour du ") + date + QStringLiteral(" refusée le ") + quand
            + QStringLiteral(" : aucune de ses opérations n'a pu être faite") + causes;
    const int echecs = etapes - reussies;
    return QStringLiteral("Mise à jour du ") + date + QStringLiteral(" partiellement installée le ") + quand
        + QStringLiteral(" : ") + QString::number(echecs) + QStringLiteral(" opération") + (echecs > 1 ? QStringLiteral("s") : QString())
        + QStringLiteral(" sur ") + QString::number(etapes) + (echecs > 1 ? QStringLiteral(" n'ont pas pu être faites") : QStringLiteral(" n'a pas pu être faite"))
        + causes;
}

bool Installation::ExecuteSuppression(const QString& ligne)
{
    const QString nom = LitCle(QStringLiteral("[SUPPRIME]"), ligne);
    // An empty result means that the name leads out of the program folder; the step then fails
    // before the disk is touched.
    const QString cible = CheminConfine(dossiers_.appli, nom);
    if (cible.isEmpty()) {
        EcritHistorique(QStringLiteral("> Chemin refusé, hors du dossier du programme : ") + nom);
        NoteEchec(QStringLiteral("chemin hors du dossier du programme"));
        return false;
    }
    // A link is let through even when its target is missing, and QFile::remove deletes the link,
    // not what it points to. A folder is left alone and takes the same way out as an absent file,
    // counted as done.
    if (!QFileInfo(cible).isFile() && !QFileInfo(cible).isSymLink()) {
        EcritHistorique(QStringLiteral("> Fichier absent - Echec de suppression de : ") + cible);
        return true;
    }
    EcritHistorique(QStringLiteral("> Tentative de suppression de : ") + cible);
    if (!SupprimeAvecHistorique(cible))
        return false;
    EcritHistorique(QStringLiteral("> Suppression réussie de : ") + cible);
    return true;
}

// Copies one unpacked file into the program folder if it is absent there or older than the
// script's date. The name is confined twice, to the extraction folder as source and to the program
// folder as target, since both come from the script. A file that needs no copy counts as done; a
// refused path, a folder that cannot be made or a failed copy counts as a failure.
bool Installation::ExecuteFichier(const QString& ligne)
{
    const QString fichier = LitCle(QStringLiteral("[FICHIER]"), ligne);
    QString chemin = LitCle(QStringLiteral("[CHEMIN]"), ligne);
    const double date = ValeurNumerique(LitCle(QStringLiteral("[DATE]"), ligne));

    const QString source = CheminConfine(dossiers_.extraction, fichier);
    if (source.isEmpty()) {
        EcritHistorique(QStringLiteral("> Chemin refusé, hors de la mise à jour : ") + fichier);
        NoteEchec(QStringLiteral("chemin hors de la mise à jour"));
        return false;
    }
    // A file the pack does not hold is passed over without a line.
    if (!FichierExiste(source))
        return true;
    // The file name is joined by plain addition, so a separator is added when missing: "Images"
    // and "a.png" give "Images\a.png". An empty path stays empty and puts the file in the program
    // folder itself.
    if (!chemin.isEmpty() && !chemin.endsWith(QLatin1Char('\\')) && !chemin.endsWith(QLatin1Char('/')))
        chemin += QLatin1Char('\\');
    const QString cible = CheminConfine(dossiers_.appli, chemin + fichier);
    if (cible.isEmpty()) {
        EcritHistorique(QStringLiteral("> Chemin refusé, hors du dossier du programme : ") + chemin + fichier);
        NoteEchec(QStringLiteral("chemin hors du dossier du programme"));
        return false;
    }
    const QString dossier = AvecSeparateurFinal(QFileInfo(cible).path());
    // The target folder has to exist before the copy, and its creation is told in the history
    // before and after.
    if (!DossierExiste(dossier)) {
        EcritHistorique(QStringLiteral("Tentative de création du dossier :") + dossier);
        if (!CreeDossier(dossier)) {
            EcritHistorique(QStringLiteral("> Echec de la création du dossier :") + dossier);
            NoteEchec(QStringLiteral("dossier impossible à créer"));
            return false;
        }
        EcritHistorique(QStringLiteral("Création réussie du dossier :") + dossier);
    }
    const QFileInfo infoCible(cible);
    if (!infoCible.exists()) {
        EcritHistorique(QStringLiteral("> Tentative de copie sans remplacement de : ") + cible);
        if (!CopieAvecHistorique(source, cible))
            return false;
        EcritHistorique(QStringLiteral("> Copie sans remplacement réussie de : ") + cible);
        return true;
    }
    // The margin of 0.0001 day is 8.64 seconds. Against a script date of 45000.5, a file at
    // 45000.49995 is kept, being about 4 seconds older, while one at 45000.4 is replaced. An equal
    // or later date on the present file also keeps it.
    if (DateSerie(infoCible.lastModified()) < date - 0.0001) {
        // The copy replaces the file through a rename: the old one stays whole until then.
        EcritHistorique(QStringLiteral("> Tentative de copie de : ") + cible);
        if (!CopieAvecHistorique(source, cible))
            return false;
        EcritHistorique(QStringLiteral("> Copie réussie de : ") + cible);
        return true;
    }
    EcritHistorique(QStringLiteral("> Non concerné car le fichier n'est pas plus récent que l'actuel : ") + cible);
    return true;
}

bool Installation::ExecuteScript(QString texte)
{
    // The script's lines are held back until its steps have run, so that its head line can say
    // whether the update was installed or refused.
    QStringList tenues;
    // The member points at a local list, so it must be set back to null before this method
    // returns.
    tenues_ = &tenues;
    // These lists belong to one script: left uncleared, the head line of this pack would carry the
    // causes of the one before.
    tetes_.clear();
    causes_.clear();
    messagesDifferes_.clear();
    int etapes = 0;
    int reussies = 0;
    // A tag takes six characters, so a remainder under seven cannot hold a tag and a value, and
    // ends the loop. A short line in the middle does not end it, because the size is that of all
    // the text still to read; it is cut off and matches no tag.
    while (texte.size() >= 7) {
        const qsizetype fin = texte.indexOf(CRLF);
        QString ligne = fin < 0 ? texte : texte.left(fin);
        texte = fin < 0 ? QString() : texte.mid(fin + 2);
        // The mark for a line break inside a value is turned into CR LF after the line has been
        // cut out; done earlier, it would split the value into two script lines.
        ligne.replace(CarSautValeur, CRLF);
        // Six characters hold "[DATE]" whole but only the start of [SUPPRIME] and [FICHIER], hence
        // the shortened tags below. The [DATE] inside a [FICHIER] line is not taken for a head
        // line, as only the beginning counts.
        const QString debut = ligne.left(6);
        if (debut == QLatin1String("[DATE]")) {
            ExecuteDate(ligne);
        } else if (debut == QLatin1String("[SUPPR") || debut == QLatin1String("[FICHI")) {
            // A failed step does not stop the script: the next ones still run, and the two counts
            // tell the result. Head lines are not counted as steps.
            ++etapes;
            if (debut == QLatin1String("[SUPPR") ? ExecuteSuppression(ligne) : ExecuteFichier(ligne))
                ++reussies;
        }
        LaisseEvenements();
    }
    EcritHistorique(QString(30, QLatin1Char('-')));
    // Entries are only added to the held list, so the noted positions are still right. If a script
    // has several head lines, they share the counts of the whole script.
    for (const Tete& tete : std::as_const(tetes_))
        tenues[tete.ligne] = LigneTete(tete.date, etapes, reussies);
    // Must come before the loop: with the pointer still set, EcritHistorique would add to the very
    // list being read instead of writing to the file.
    tenues_ = nullptr;
    for (const QString& ligne : std::as_const(tenues))
        EcritHistorique(ligne);
    // Shown after the lines are written, because each message opens the history.
    for (const QString& message : std::as_const(messagesDifferes_))
        MontreErreurCopie(message);
    messagesDifferes_.clear();
    return reussies == etapes;
}

// True means that the pack may go on the installed list. A false result leaves it to be tried
// again, and arret, which must point to a bool, is set only when the script cannot be read.
bool Installation::InstallePaquet(const QString& dossier, const QString& nom, bool* arret)
{
    const QString paquet = dossier + nom;
    // The signature lies beside the pack under its full name plus ".minisig". It is checked before
    // the extraction, so a refused pack leaves the extraction folder as it was.
    const QString refus = ControleSignature(regle_, paquet, paquet + QStringLiteral(".minisig"), nom);
    if (!refus.isEmpty()) {
        EcritHistorique(QStringLiteral("> Mise à jour refusée : ") + nom + QStringLiteral(" (") + refus
                        + QStringLiteral(")"));
        return false;
    }
    // The folder is emptied through the descriptor the extraction then writes into.
    RefusDossier vidage;
    const int code = DezippeDans(dossiers_.extraction, paquet, &vidage);
    if (code != CodeZip::Reussi) {
        QString cause = TexteCodeZip(code);
        // When the folder could not be emptied, the reason comes as text and gets its own history
        // line; for other failures a system error number, if there is one, is put into words.
        if (code == CodeZip::DossierProtege || code == CodeZip::VidageImpossible) {
            NoteDossierNonVide(dossiers_.extraction, vidage.raison);
            cause += QStringLiteral(" : ") + vidage.raison;
        } else if (vidage.erreur != 0) {
            cause += QStringLiteral(" : ") + TexteErreurSysteme(vidage.erreur);
        }
        EcritHistorique(QStringLiteral("> Echec de l'extraction de : ") + nom + QStringLiteral(" (code")
                        + NombreSigne(code) + QStringLiteral(" : ") + cause + QStringLiteral(")"));
        return false;
    }
    const QString script = dossiers_.extraction + FichierScript;
    const std::optional<QString> texte = Fn_ChargeScript(script);
    if (!texte) {
        AfficheMessage(QStringLiteral("Le fichier ") + script
                           + QStringLiteral(" est trop long pour être chargé dans une chaîne de script. Erreur sur "
                                            "Fn_ChargeScript"),
                       IconeMessage::Critique, QStringLiteral("Arrêt du programme"));
        *arret = true;
        return false;
    }
    // A pack without a script has nothing to do.
    if (texte->isEmpty())
        return true;
    return ExecuteScript(*texte + CRLF);
}

bool Installation::InstallePaquets(const QString& dossier, const SuiviInstallation& suivi)
{
    CurseurAttente attente;
    LaisseEvenements();
    const QString racine = AvecSeparateurFinal(ResoutSansCasse(dossier));
    // Packs are installed in the order of their names, case ignored. The order is that of text,
    // not numbers: "Pack10.zip" comes before "Pack2.zip".
    const QStringList paquets = QDir(racine).entryList({QStringLiteral("*.zip")}, QDir::Files,
                                                       QDir::Name | QDir::IgnoreCase);
    // With nothing to install the method returns before any callback is called.
    if (!DossierExiste(racine) || paquets.isEmpty())
        return true;

    ListeTextesMemoire installees;
    ChargeListeFichier(installees, racine + FichierInstallees);
    QStringList nouveaux;
    for (const QString& nom : paquets)
        if (!installees.elements().contains(nom))
            nouveaux.append(nom);
    if (nouveaux.isEmpty()) {
        if (suivi.etat)
            suivi.etat(QStringLiteral("Pas de nouvelle mise à jour."));
        LaisseEvenements();
        return true;
    }

    // Each pack is unpacked into the extraction folder, emptied wholly first: it must be a folder
    // of the update program's own, inside the program folder, and nothing a person keeps.
    const QString refus = RefusDossierExtraction(dossiers_);
    // This refusal concerns the folder and so holds for all the packs: none is tried. The result
    // is still true, as false is kept for ending the program.
    if (!refus.isEmpty()) {
        EcritHistorique(QStringLiteral("> Dossier d'extraction refusé : ") + dossiers_.extraction + QStringLiteral(" (")
                        + refus + QStringLiteral(")"));
        if (suivi.etat)
            suivi.etat(QStringLiteral("Aucune mise à jour ne peut être installée."));
        AfficheMessage(QStringLiteral("Le dossier d'extraction ") + dossiers_.extraction
                           + QStringLiteral(" ne peut pas servir : ") + refus + QStringLiteral(".") + CRLF
                           + QStringLiteral("Aucune mise à jour n'a été installée."),
                       IconeMessage::Critique, TitreMiseAJour);
        return true;
    }
    if (suivi.etat)
        suivi.etat(QStringLiteral("Installation des mises à jour"));
    // The number of packs is given before the first advance, because the receiver works out its
    // step from it.
    if (suivi.debut)
        suivi.debut(static_cast<int>(nouveaux.size()));
    LaisseEvenements();
    QStringList faits;
    bool arret = false;
    for (const QString& nom : nouveaux) {
        if (suivi.avance)
            suivi.avance();
        LaisseEvenements();
        // A pack that fails is left out of the list, and the loop goes on with the next one.
        if (InstallePaquet(racine, nom, &arret))
            faits.append(nom);
        if (arret)
            break;
    }
    LaisseEvenements();
    if (suivi.fin)
        suivi.fin();

    // Reached after a stop too, so packs finished before the unreadable script are still recorded.
    // The file is written once, old names first and then the new; a name that does not get into it
    // counts as a new pack at the next run.
    if (!faits.isEmpty()) {
        QString texte;
        for (const QString& nom : installees.elements() + faits)
            texte += nom + CRLF;
        if (!SauveFichierTexte(racine + FichierInstallees, texte)) {
            AfficheMessage(QStringLiteral("Une erreur est survenue lors de l'installation :") + QString::number(EIO)
                               + QStringLiteral(" La liste des mises à jour installées n'a pas pu être écrite.")
                               + CRLF + QStringLiteral("L'historique va s'ouvrir."),
                           IconeMessage::Critique, TitreMiseAJour);
            LanceDocument(FichierHistorique());
        }
    }
    LaisseEvenements();
    return !arret;
}
