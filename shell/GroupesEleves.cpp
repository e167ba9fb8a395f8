/*
 * Keeps groups and pupils as small text files whose names are built from their numbers, with
 * nothing held in memory between calls. The naming functions give the paths that the others read,
 * write or delete. A slot can be taken with ReservePlace, then settled by EnregistreNomSaisi,
 * which stores the typed name, frees the slot, or leaves the caller to confirm before
 * SupprimeEleve.
 */
#include "shell/GroupesEleves.h"

#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/Script.h"

namespace {

QString DeuxChiffres(int n)
{
    // Pads to at least two digits, 7 giving "07"; 100 would take three, beyond the limit set by
    // DernierGroupe.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString FichierGroupe(int groupe)
{
    return DossierEtablissement + DeuxChiffres(groupe) + QStringLiteral("___grp.txt");
}

QString FichierEleve(int groupe, int place)
{
    return DossierEtablissement + IdentifiantEleve(groupe, place) + QStringLiteral("_elv.txt");
}

QString IdentifiantEleve(int groupe, int place)
{
    return DeuxChiffres(groupe) + DeuxChiffres(place);
}

bool CreeGroupe(int groupe)
{
    // File numbers start at 0 and displayed names at 1, so file 00 holds "Groupe 1". The pupil's
    // file is attempted only once the group's file is written.
    return SauveFichierTexte(FichierGroupe(groupe), QStringLiteral("[NOM]Groupe %1\r\n[METHODE]DEFA\r\n"
                                                                   "[MOT_PASSE_ELEVE]0\r\n[EVALSTRICT]0\r\n")
                                                        .arg(groupe + 1))
        && SauveFichierTexte(FichierEleve(groupe, 0), QStringLiteral("[_NOM]Utilisateur 1\r\n[_MOP]\r\n"));
}

Groupe ChargeFichierGroupe(int groupe)
{
    // A failed creation is reported but does not stop the read below, so the caller gets a Groupe
    // in either case.
    if (!FichierExiste(FichierGroupe(groupe)) && !CreeGroupe(groupe))
        AfficheMessage(QStringLiteral("Le groupe %1 n'a pas pu être créé dans le dossier de l'établissement.")
                           .arg(groupe + 1),
                       IconeMessage::Exclamation, TitreProblemeDocument);
    const QString texte = ChargeFichierTexte(FichierGroupe(groupe));
    Groupe g;
    g.nom = LitCle(QStringLiteral("[NOM]"), texte);
    g.methode = LitCle(QStringLiteral("[METHODE]"), texte);
    g.motPasseEleves = ValeurNumerique(LitCle(QStringLiteral("[MOT_PASSE_ELEVE]"), texte)) != 0;
    return g;
}

QString NomEleve(int groupe, int place)
{
    const QString fichier = FichierEleve(groupe, place);
    return FichierExiste(fichier) ? LitCleFichier(QStringLiteral("[_NOM]"), fichier) : QString();
}

bool GroupeSuivantPossible(int groupeCourant, bool creationGroupe)
{
    // The limit is tested before creationGroupe: from group 98 a new 99 may be created, from 99
    // nothing follows.
    if (groupeCourant >= DernierGroupe)
        return false;
    return FichierExiste(FichierGroupe(groupeCourant + 1)) || creationGroupe;
}

QString NettoieNomSaisi(const QString& nom)
{
    QString propre;
    propre.reserve(nom.size());
    for (const QChar c : nom) {
        // Tabs and line breaks fall under the control category, while spaces stay: "Léa [2]"
        // becomes "Léa 2".
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('|') || c == CarSautValeur
            || c.category() == QChar::Other_Control)
            continue;
        propre += c;
    }
    return propre;
}

bool ReservePlace(const QString& fichierEleve)
{
    return SauveFichierTexte(fichierEleve, QStringLiteral("[_NOM]") + NomReserve + QStringLiteral("\r\n[_MOP]\r\n"));
}

IssueSaisie EnregistreNomSaisi(const QString& fichierEleve, const QString& saisie)
{
    const bool existe = FichierExiste(fichierEleve);
    // An existing file is loaded whole so that its other lines, results included, are saved again
    // along with the new name.
    const QString texte = existe ? ChargeFichierTexte(fichierEleve) : QStringLiteral("[_NOM]\r\n");
    const QString nom = NettoieNomSaisi(saisie);
    if (!nom.trimmed().isEmpty())
        return SauveFichierTexte(fichierEleve, EcritCle(QStringLiteral("[_NOM]"), texte, nom)) ? IssueSaisie::Ecrit
                                                                                              : IssueSaisie::Echec;
    // Only spaces or nothing are left at this point. Over the stored name "Léa", two spaces give
    // Inchange, while "[]", cleaned to an empty text, gives AConfirmer.
    const QString nomActuel = LitCle(QStringLiteral("[_NOM]"), texte);
    if (!existe || nomActuel == NomReserve || nomActuel.isEmpty()) {
        SupprimeFichier(fichierEleve);
        return IssueSaisie::Supprime;
    }
    // A named pupil: spaces leave the name; an empty box means deleting the pupil.
    return nom.isEmpty() ? IssueSaisie::AConfirmer : IssueSaisie::Inchange;
}

void SupprimeEleve(const QString& fichierEleve)
{
    SupprimeFichier(fichierEleve);
}
