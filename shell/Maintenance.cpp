/*
 * Reads a method folder's lesson files, either to print a list of their exercises or to refresh
 * the titles and descriptions they hold from the catalogue. Both jobs load each lesson as text and
 * work on the lines of its "[SCRIPT]" value. Both use the caller's sorted list as a working
 * buffer, emptied before it is filled and again once its contents are copied out. Listing writes
 * nothing to disk; compiling saves a lesson only when its text has changed.
 */
#include "shell/Maintenance.h"

#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/ListeTriee.h"
#include "core/Script.h"
#include "platform/Chemins.h"
#include "shell/ChoixExerciceLogique.h"

#include <QDir>

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kTitre = QStringLiteral("[TITRE]");
const QString kScript = QStringLiteral("[SCRIPT]");
const QString kIdentifiant = QStringLiteral("[DC.IDENTIFIER]");

// The lesson files of the method folder, letter case ignored, in name order.
QStringList FichiersLecons(const QString& dossier)
{
    // Each "?" stands for one character: "l_001.txt" is taken, "l_12.txt" is not. The names come
    // back without their folder.
    return QDir(dossier).entryList({QStringLiteral("l_???.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Spreads a one-line record over several lines so that its keys can be read and changed; EnLigne
// folds it back before it is stored.
QString EnCles(const QString& ligne)
{
    return QString(ligne).replace(CarSautValeur, CRLF);
}

QString EnLigne(const QString& cles)
{
    return QString(cles).replace(CRLF, QString(CarSautValeur));
}

} // namespace

QString TexteListeExercices(const QString& dossierMethode, bool avecResume, ListeTriee& tampon)
{
    const QString dossier = AvecSeparateurFinal(ResoutSansCasse(dossierMethode));
    const QString descriptif = ChargeFichierTexte(dossier + QStringLiteral("descriptif.txt"));
    const QString egal(40, QLatin1Char('='));
    const QString tiret(40, QLatin1Char('-'));
    // The comment keeps its line breaks ("|" in the file).
    QString texte = LitCle(kTitre, descriptif) + CRLF
        + LitCle(QStringLiteral("[COMMENTAIRE]"), descriptif).replace(QLatin1Char('|'), CRLF) + CRLF + egal + CRLF;

    tampon.Vide();
    for (const QString& fichier : FichiersLecons(dossier)) {
        const QString lecon = ChargeFichierTexte(dossier + fichier);
        const QString titre = LitCle(kTitre, lecon);
        const QString L = titre.left(1);
        // The first two characters only serve the sort: "z" comes after the space of the other
        // entries, which puts the row of "=" at the end of its lesson.
        tampon.Ajoute(L + QLatin1Char('z') + egal);
        // The "|" keeps the title and its dashes in one entry, so the sort cannot part them; it
        // becomes CR LF on output.
        tampon.Ajoute(L + QLatin1Char(' ') + titre + QLatin1Char('|') + tiret);
        for (const QString& ligne : LignesExercices(LitCle(kScript, lecon))) {
            QString texteLigne = L + QLatin1Char(' ') + CodeExerciceAffiche(ligne) + QStringLiteral(" - ")
                + LitCle(QStringLiteral("[DC.TITLE]"), ligne) + QStringLiteral(" (") + LitCle(QStringLiteral("[EXERCICE]"), ligne)
                + QLatin1Char(')');
            const QString description = LitCle(QStringLiteral("[DC.DESCRIPTION]"), ligne);
            if (avecResume && !description.isEmpty())
                texteLigne += QStringLiteral("|  ") + QString(description).replace(QLatin1Char('\n'), QLatin1Char(' '));
            // The letter goes in twice: under the title "Calcul" the entry starts with "C C ", and
            // mid(2) below takes off the first pair.
            tampon.Ajoute(L + QLatin1Char(' ') + texteLigne);
        }
    }
    for (const QString& element : tampon.Elements())
        texte += element.mid(2).replace(QLatin1Char('|'), CRLF) + CRLF;
    tampon.Vide();
    return texte;
}

IssueCompilation CompileDescriptifs(const QString& dossierMethode, ListeTriee& tampon, QString* fichierRate)
{
    const QString catalogue = ResoutSansCasse(DossierBases + QStringLiteral("Acces_Rapide.dat"));
    if (!FichierExiste(catalogue))
        return IssueCompilation::SansCatalogue;

    // The catalogue in sorted order, each line read as keyed text once.
    tampon.Vide();
    for (const QString& ligne : ChargeFichierTexte(catalogue).split(CRLF))
        if (!ligne.trimmed().isEmpty())
            tampon.Ajoute(ligne);
    QList<QString> fiches;
    for (const QString& ligne : tampon.Elements())
        fiches.append(EnCles(ligne));
    tampon.Vide();

    const QString dossier = AvecSeparateurFinal(ResoutSansCasse(dossierMethode));
    IssueCompilation issue = IssueCompilation::Faite;
    for (const QString& fichier : FichiersLecons(dossier)) {
        const QString chemin = dossier + fichier;
        const QString lecon = ChargeFichierTexte(chemin);
        QString script;
        for (const QString& ligne : LitCle(kScript, lecon).split(QLatin1Char('|'))) {
            if (ligne.isEmpty())
                continue;
            QString cles = EnCles(ligne);
            const QString identifiant = LitCle(kIdentifiant, cles);
            // An exercise without an identifier is passed over, or it would match a catalogue line
            // that has none either.
            for (const QString& fiche : fiches) {
                if (identifiant.isEmpty() || LitCle(kIdentifiant, fiche) != identifiant)
                    continue;
                for (const QString& cle : {QStringLiteral("[DC.TITLE]"), QStringLiteral("[DC.DESCRIPTION]")})
                    cles = EcritCle(cle, cles, LitCle(cle, fiche));
            }
            // Empty lines are dropped and each line kept ends with "|": "a||b" comes out as
            // "a|b|".
            script += EnLigne(cles) + QLatin1Char('|');
        }
        const QString nouvelle = EcritCle(kScript, lecon, script);
        if (nouvelle == lecon)
            continue;
        if (!SauveFichierTexte(chemin, nouvelle)) {
            // A failed save does not stop the loop: later lessons are still treated, and with
            // several failures fichierRate names the last.
            issue = IssueCompilation::EcritureRatee;
            if (fichierRate)
                *fichierRate = chemin;
        }
    }
    return issue;
}
