#include "shell/ParametresGroupeLogique.h"

#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Script.h"
#include "shell/GroupesEleves.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace {

using Renommage = std::pair<QString, QString>;   // from, to

// The file of a group (-1) or of a pupil slot, for the group number or the "XX" names (-1).
QString FichierDe(int groupe, int place)
{
    if (groupe < 0)
        return FichierTemporaireGroupe(place);
    return place < 0 ? FichierGroupe(groupe) : FichierEleve(groupe, place);
}

bool Present(const QString& chemin) { return QFileInfo(chemin).isFile(); }

// The places (-1 the group file, then the pupil slots) whose file the group has.
QList<int> PlacesPresentes(int groupe)
{
    QList<int> places;
    for (int place = -1; place < NombrePlaces; ++place)
        if (Present(FichierDe(groupe, place)))
            places.append(place);
    return places;
}

// The renames that give those files of one group (or of the "XX" names) another number.
QList<Renommage> Deplacement(const QList<int>& places, int de, int vers)
{
    QList<Renommage> liste;
    for (int place : places)
        liste.append({FichierDe(de, place), FichierDe(vers, place)});
    return liste;
}

QString NomSeul(const QString& chemin) { return QFileInfo(chemin).fileName(); }

// A file left under an "XX" name; "" when there is none.
QString TemporaireRestant()
{
    for (int place = -1; place < NombrePlaces; ++place)
        if (QFileInfo::exists(FichierTemporaireGroupe(place)))
            return FichierTemporaireGroupe(place);
    return QString();
}

IssueRenumerotation Echec(const QString& message) { return IssueRenumerotation{false, message}; }

// Renames the files in order; when one fails, renames back what was done, latest first.
IssueRenumerotation Execute(const QList<QList<Renommage>>& etapes)
{
    QList<Renommage> faits;
    for (const QList<Renommage>& etape : etapes) {
        for (const Renommage& r : etape) {
            if (RenommeFichier(r.first, r.second)) {
                faits.append(r);
                continue;
            }
            QStringList nonRemis;
            for (auto it = faits.crbegin(); it != faits.crend(); ++it)
                if (!RenommeFichier(it->second, it->first))
                    nonRemis.append(NomSeul(it->second) + QStringLiteral(" (") + NomSeul(it->first) + QLatin1Char(')'));
            QString message = QStringLiteral("Le fichier %1 n'a pas pu être renommé en %2 (fichier ouvert sur un autre "
                                             "poste, ou nom déjà pris).")
                                  .arg(NomSeul(r.first), NomSeul(r.second));
            if (nonRemis.isEmpty())
                message += QStringLiteral("\r\nLes groupes sont restés tels qu'ils étaient.");
            else
                message += QStringLiteral("\r\nCes fichiers n'ont pas pu reprendre leur nom : ") + nonRemis.join(QStringLiteral(", "));
            return Echec(message);
        }
    }
    return {};
}

IssueRenumerotation VerifieTemporaires()
{
    const QString restant = TemporaireRestant();
    if (restant.isEmpty())
        return {};
    return Echec(QStringLiteral("Le fichier %1 reste d'un déplacement de groupe interrompu. Retirez-le du dossier de "
                                "l'établissement avant de déplacer ou de supprimer un groupe.")
                     .arg(NomSeul(restant)));
}

} // namespace

QString FichierTemporaireGroupe(int place)
{
    return DossierEtablissement
        + (place < 0 ? QStringLiteral("XX___grp.txt") : QStringLiteral("XX%1_elv.txt").arg(place, 2, 10, QLatin1Char('0')));
}

IssueRenumerotation EchangeGroupes(int a, int b)
{
    if (IssueRenumerotation issue = VerifieTemporaires(); !issue.reussi)
        return issue;
    // A goes to the "XX" names, B takes A's number, then A takes B's.
    const QList<int> placesA = PlacesPresentes(a);
    return Execute({Deplacement(placesA, a, -1), Deplacement(PlacesPresentes(b), b, a), Deplacement(placesA, -1, b)});
}

IssueRenumerotation SupprimeGroupe(int numero, const QList<int>& suivants)
{
    if (IssueRenumerotation issue = VerifieTemporaires(); !issue.reussi)
        return issue;
    // The group goes to the "XX" names first, so that until every later group has moved down
    // nothing is lost and everything can go back.
    const QList<int> places = PlacesPresentes(numero);
    QList<QList<Renommage>> etapes{Deplacement(places, numero, -1)};
    int libre = numero;
    for (int suivant : suivants) {
        etapes.append(Deplacement(PlacesPresentes(suivant), suivant, libre));
        libre = suivant;
    }
    if (IssueRenumerotation issue = Execute(etapes); !issue.reussi)
        return issue;
    QStringList restants;
    for (int place : places)
        if (!SupprimeFichier(FichierDe(-1, place)))
            restants.append(NomSeul(FichierDe(-1, place)));
    if (restants.isEmpty())
        return {};
    return IssueRenumerotation{true, QStringLiteral("Les groupes ont été renumérotés, mais ces fichiers du groupe supprimé n'ont pas pu être "
                                "effacés : %1. Effacez-les du dossier de l'établissement avant de déplacer ou de "
                                "supprimer un autre groupe.")
                                       .arg(restants.join(QStringLiteral(", ")))};
}

bool EnregistreGroupe(int numero, const QString& nom, const QString& methode, bool motPasseEleves,
                      bool evaluationStricte, QString* raison)
{
    const QString fichier = FichierGroupe(numero);
    QString texte = ChargeFichierTexte(fichier);
    // "|" is the line break of a group name: it stays, every other character of keys goes.
    QStringList lignes = nom.split(QLatin1Char('|'));
    for (QString& ligne : lignes)
        ligne = NettoieNomSaisi(ligne);
    texte = EcritCle(QStringLiteral("[NOM]"), texte, lignes.join(QLatin1Char('|')));
    texte = EcritCle(QStringLiteral("[METHODE]"), texte, methode);
    texte = EcritCle(QStringLiteral("[MOT_PASSE_ELEVE]"), texte, motPasseEleves ? QStringLiteral("1") : QStringLiteral("0"));
    texte = EcritCle(QStringLiteral("[EVALSTRICT]"), texte, evaluationStricte ? QStringLiteral("1") : QStringLiteral("0"));
    return SauveFichierTexte(fichier, texte, raison);
}

int SupprimeMotsPasseGroupe(int numero, QStringList* echecs)
{
    int nombre = 0;
    for (int place = 0; place < NombrePlaces; ++place) {
        const QString fichier = FichierEleve(numero, place);
        if (!FichierExiste(fichier))
            continue;
        const QString texte = ChargeFichierTexte(fichier);
        if (LitCle(QStringLiteral("[_MOP]"), texte).isEmpty())
            continue;
        if (SauveFichierTexte(fichier, EcritCle(QStringLiteral("[_MOP]"), texte, QString())))
            ++nombre;
        else if (echecs)
            echecs->append(NomSeul(fichier));
    }
    return nombre;
}
