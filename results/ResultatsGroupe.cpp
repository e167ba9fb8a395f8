/*
 * Pupil result files become ranking lines and CSV text here. Loading keeps a group's result lines,
 * each marked with the pupil's place number, and stores the names by that same place. The ranking
 * filters those lines by start date, totals them per place and sorts the finished sentences as
 * text. The group export later splits these sentences back into columns, so their wording and
 * separators are data. The general export needs no loaded group: it reads the files given to it
 * line by line. Dates are compared as "yyyymmdd" text, so an offered date goes through DateDepart
 * before it serves as a limit.
 */
#include "results/ResultatsGroupe.h"

#include "core/Globals.h"
#include "core/ListeTriee.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "core/Textes.h"
#include "platform/Chemins.h"
#include "results/ExportsBilan.h"
#include "results/ResultatsEleve.h"
#include "results/TitresResultats.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Pupil files are cut into lines at exactly this pair, and every CSV row is ended with it.
const QString CRLF = QStringLiteral("\r\n");
// Places run from 00 to 31. ResultatsGroupe::noms has the same fixed size and is indexed by place,
// so the two must change together.
constexpr int kPlaces = 32;

// The value of a key within a "|"-separated line, as LitCle reads it once every "|" has become
// a line break: up to the next "|", spaces trimmed. Reading the line as it is spares a copy of
// each of a group's many lines.
QString ChampLigne(const QString& ligne, QLatin1String cle)
{
    // In "[ELV]0307|[DT]20240115|[SC]80" the key "[DT]" is found at 10, so its value starts at 14
    // and stops before the "|" at 22: "20240115". A key that is absent gives an empty text.
    const qsizetype debut = ligne.indexOf(cle);
    if (debut < 0)
        return {};
    const qsizetype depart = debut + cle.size();
    qsizetype fin = ligne.indexOf(QLatin1Char('|'), depart);
    // The last field has no "|" after it and runs to the end of the line.
    if (fin < 0)
        fin = ligne.size();
    return SansEspacesBords(ligne.mid(depart, fin - depart));
}

// A number as the ranking writes it after a blank: no decimals when it has none, "." before
// the decimals it has.
QString Nombre(double valeur)
{
    // The 'g' form drops trailing zeros: 37.5 gives " 37.5" and 30.0 gives " 30".
    return QLatin1Char(' ') + QString::number(valeur, 'g', 15);
}

// The percentage right-aligned in three characters: the ranking is sorted as text, so "  5%"
// must come before " 76%" and "100%".
QString Pourcentage(double valeur)
{
    // Halves round away from zero, so 84.5 is written " 85". A number wider than three characters
    // becomes "###", which keeps the column width that the text sort depends on.
    const QString chiffres = QString::number(static_cast<qint64>(std::round(valeur)));
    return chiffres.size() > 3 ? QStringLiteral("###") : chiffres.rightJustified(3, QLatin1Char(' '));
}

// Pads to two digits, as file names and dates need: 7 gives "07".
QString Deux(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList DatesDepart(const QDate& aujourdhui)
{
    QStringList dates;
    // The count starts one year back and steps forward before each test, so today's own date last
    // year is never offered. On 29 February the starting day may not exist in that year; the first
    // step then runs past the end of the month and lands on 1 March.
    int jour = aujourdhui.day();
    int mois = aujourdhui.month();
    int annee = aujourdhui.year() - 1;
    for (int i = 0; i < 365; ++i) {
        if (++jour > JoursDansMois(mois, annee)) {
            jour = 1;
            if (++mois > 12) {
                mois = 1;
                ++annee;
            }
        }
        // Weeks start on Monday in French, whatever the system's own settings say.
        if (QDate(annee, mois, jour).dayOfWeek() == Qt::Monday)
            dates.append(QStringLiteral("%1-%2-%3").arg(Deux(jour), Deux(mois)).arg(annee, 4, 10, QLatin1Char('0')));
    }
    return dates;
}

// Counts back from the newest date, which is last: 52 dates give index 44, with 44 to 51 being the
// eight most recent. Fewer than eight dates, or none, give 0.
int IndexDateDepartDefaut(int nombreDates)
{
    return std::max(nombreDates - 8, 0);
}

// "05-09-2023" gives "20230905". With the year first and fixed widths, comparing two such texts
// compares the dates.
QString DateDepart(const QString& texteDate)
{
    return texteDate.right(4) + texteDate.mid(3, 2) + texteDate.left(2);
}

ResultatsGroupe ChargeResultatsGroupe(const QString& groupe)
{
    ResultatsGroupe resultats;
    resultats.groupe = groupe;
    for (int place = 0; place < kPlaces; ++place) {
        // Group "03" and place 7 give "0307", the start of the file name "0307_elv.txt". The place
        // is also the index of the name, so the line prefix and noms always refer to the same
        // pupil.
        const QString eleve = groupe + Deux(place);
        const QString texte = ChargeFichierTexte(DossierEtablissement + eleve + QStringLiteral("_elv.txt"));
        if (texte.isEmpty())
            continue;
        resultats.noms[place] = LitCle(QStringLiteral("[_NOM]"), texte);
        // The prefix has a fixed layout that CalculeClassement reads by position: five characters
        // for "[ELV]", two for the group, then two for the place. A group number of another length
        // would shift the place.
        const QString prefixe = QStringLiteral("[ELV]") + eleve + QLatin1Char('|');
        for (const QString& ligne : texte.split(CRLF)) {
            if (ligne.startsWith(QLatin1String("[DT]")))
                resultats.lignes.append(prefixe + ligne);
        }
    }
    return resultats;
}

QString NomStatistique(int statistique)
{
    switch (statistique) {
    case SansErreur:
        return QStringLiteral("% d'exercices sans erreur");
    case NombreRealises:
        return QStringLiteral("Nombre d'exercices réalisés");
    // An index outside the enumeration is named as the general average too, while LigneClassement
    // gives no line for it.
    default:
        return QStringLiteral("Moyenne générale");
    }
}

QString ExplicationStatistique(int statistique)
{
    switch (statistique) {
    case SansErreur:
        return QStringLiteral("On comptabilise le nombre d'exercices sans erreur. Le calcul est le suivant :\r\n"
                              "nb(notes_tout_juste) / nb(notes) x 100");
    case NombreRealises:
        return QStringLiteral("On totalise le nombre d'exercices réalisés par chaque élève. Le pourcentage est "
                              "calculé en comparaison de celui qui en a réalisé le plus dans le groupe. Le calcul "
                              "est : nb(exos) / nb(exos_record) x 100");
    default:
        return QStringLiteral("On calcule le pourcentage de réussite aux exercices, ce qui correspond à la moyenne "
                              "générale. Le calcul est le suivant :\r\nsomme(notes) / nb(notes) x 100");
    }
}

namespace {

// One line of the ranking: the pupil's percentage by the statistic, its words and the pupil's
// name; empty when the pupil has no line to rank by it.
QString LigneClassement(int statistique, int somme, int nombre, int justes, int record, const QString& nom)
{
    QString ligne;
    // Requiring a positive sum leaves out pupils without results and those who only scored 0, and
    // it also guarantees that the divisor is not zero. Scores of 80, 100 and 75 add up to 255: 255
    // / 3 gives " 85%", then 25.5 points out of 30, as each exercise counts for 10 points. In the
    // count of exercises, the record is at least the pupil's own positive count, so that division
    // is sound as well: 12 against 16 gives " 75%".
    if (statistique == MoyenneGenerale && somme > 0)
        ligne = Pourcentage(static_cast<double>(somme) / nombre) + QStringLiteral("% - soit") + Nombre(somme / 10.0)
            + QStringLiteral(" points sur") + Nombre(nombre * 10.0) + QStringLiteral(" possibles - ");
    else if (statistique == SansErreur && nombre > 0)
        ligne = Pourcentage(static_cast<double>(justes) * 100 / nombre) + QStringLiteral("% - soit") + Nombre(justes)
            + QStringLiteral(" juste(s) du premier coup pour") + Nombre(nombre) + QStringLiteral(" réalisé(s) - ");
    else if (statistique == NombreRealises && nombre > 0)
        ligne = Pourcentage(static_cast<double>(nombre) / record * 100) + QStringLiteral("% - Soit") + Nombre(nombre)
            + QStringLiteral(" exercices contre") + Nombre(record) + QStringLiteral(" pour celui qui en a fait le plus - ");
    // An empty line stays empty instead of holding a bare name, because the caller uses emptiness
    // to leave the pupil out.
    return ligne.isEmpty() ? ligne : ligne + nom;
}

} // namespace

QStringList CalculeClassement(const ResultatsGroupe& resultats, const QString& dateDepart, int statistique)
{
    std::array<int, kPlaces> somme{}, nombre{}, justes{};
    for (const QString& ligne : resultats.lignes) {
        // A line without a date gives an empty text, which sorts before any start date that is not
        // empty, so it is left out.
        if (ChampLigne(ligne, QLatin1String("[DT]")) < dateDepart)
            continue;
        // Characters 7 and 8 hold the place in "[ELV]0307|": group "03", place "07".
        const int place = ligne.mid(7, 2).toInt();
        // The place comes from text and indexes fixed arrays, so a number such as 40 has to be
        // dropped here.
        if (place < 0 || place >= kPlaces)
            continue;
        const QString score = ChampLigne(ligne, QLatin1String("[SC]"));
        // The exercise is counted before its score is looked at: a line with a missing score still
        // weighs in the average as a 0.
        ++nombre[place];
        // A score runs from 0 to 100, whatever a damaged line says ("-1", "1e30", twenty digits).
        if (statistique == MoyenneGenerale)
            somme[place] = Arrondi(somme[place] + std::clamp(EntierVerifie(ValeurNumerique(score)), 0, 100));
        else if (statistique == SansErreur && score == QLatin1String("100"))
            ++justes[place];
    }
    // The record covers the whole group since the start date. It is 0 when no line was kept, and
    // then no pupil has the positive count that would lead to a division by it.
    const int record = *std::max_element(nombre.begin(), nombre.end());

    ListeTriee classement;
    for (int p = 0; p < kPlaces; ++p) {
        const QString ligne = LigneClassement(statistique, somme[p], nombre[p], justes[p], record, resultats.noms[p]);
        if (!ligne.isEmpty())
            classement.Ajoute(ligne);
    }
    return classement.Elements();
}

int PourcentLigne(const QString& ligne)
{
    // Without a "%" the index is -1, for which left() returns the whole text, so the whole line is
    // handed to ValeurEntiere.
    return ValeurEntiere(ligne.left(ligne.indexOf(QLatin1Char('%'))));
}

QString TexteBilanGroupe(const QStringList& classement, const QString& separateur)
{
    // Four columns, which each row below must match: a ranking line supplies the first three and
    // the histogram is the fourth.
    QString texte = FormateCSV(QStringLiteral("Score en %|Points/Maxi|Nom|Histogramme"), separateur) + CRLF;
    // The ranking is ascending, so walking it backwards puts the best percentage first.
    for (auto ligne = classement.crbegin(); ligne != classement.crend(); ++ligne) {
        // One "o" for each ten percent: 80 gives eight of them, and 0 gives an empty cell.
        const QString histogramme(Arrondi(PourcentLigne(*ligne) / 10.0), QLatin1Char('o'));
        // Replacing " - " turns " 80% - soit 24 points sur 30 possibles - Nom" into percentage,
        // points and name. LigneClassement must therefore keep exactly two of these separators
        // around its words.
        texte += SansEspacesBords(FormateCSV(
                     LigneCSVGardee(QString(*ligne).replace(QStringLiteral(" - "), QStringLiteral("|")))
                         + QLatin1Char('|') + histogramme,
                     separateur))
            + CRLF;
    }
    return texte;
}

QStringList FichiersEleves()
{
    // QDir matches name filters without regard to letter case by default, so "0307_ELV.TXT" is
    // listed too. The results are full paths built on the resolved folder, ready to be opened.
    const QDir dossier(ResoutSansCasse(DossierEtablissement));
    QStringList fichiers;
    for (const QString& nom :
         dossier.entryList({QStringLiteral("*elv.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        fichiers.append(dossier.filePath(nom));
    return fichiers;
}

QString NomExportGeneral()
{
    return QStringLiteral("Bilans_Général_") + ChampBarre(DescripteurAppli, 1) + QStringLiteral(".csv");
}

QString TexteBilansGeneral(const QStringList& fichiers, const QString& dateDepart, const QString& separateur,
                           TitresResultats& titres)
{
    QString texte = FormateCSV(QStringLiteral("Groupe|Elève|Date|Chapitre|Leçon|Exercice|Niveau|nb Items|nb Justes|"
                                              "nb Faux|Durée|nb mots min|% réussite"),
                               separateur)
        + CRLF;
    // Group names by two-digit number, so that each group file is read once however many of its
    // pupils are exported.
    QHash<QString, QString> groupes;
    for (const QString& fichier : fichiers) {
        // The last part of the path is the file name, and its first two characters are the group
        // number: "0307_elv.txt" belongs to group "03".
        const QString numero = QDir(fichier).dirName().left(2);
        // A "|" inside a group name would later be taken for a cell boundary, so it becomes a
        // space.
        if (!groupes.contains(numero))
            groupes.insert(numero, LitCleFichier(QStringLiteral("[NOM]"),
                                                 DossierEtablissement + numero + QStringLiteral("___grp.txt"))
                                       .replace(QLatin1Char('|'), QLatin1Char(' ')));
        const QString groupe = groupes.value(numero);
        // Declared anew for each file, so a file without a "[_NOM]" line does not inherit the
        // previous pupil's name. The name has to come before the result lines, since rows are
        // written as they are read.
        QString eleve;
        for (const QString& ligne : ChargeFichierTexte(fichier).split(CRLF)) {
            if (ligne.startsWith(QLatin1String("[_NOM]"))) {
                eleve = ligne.mid(6);
                continue;
            }
            if (!ligne.startsWith(QLatin1String("[DT]")))
                continue;
            // LitCle looks for keys at line level, so the fields of this one line are first put on
            // lines of their own.
            const QString cles = QString(ligne).replace(QLatin1Char('|'), CRLF);
            const auto cle = [&](const char* nom) { return LitCle(QString::fromLatin1(nom), cles); };
            const QString date = cle("[DT]");
            if (date < dateDepart)
                continue;
            const QString lecon = cle("[ID]");
            // Thirteen cells in the order of the header's thirteen titles; a change to one needs
            // the same change in the other. The three titles come from the caller's cache, because
            // many rows name the same lesson.
            const QStringList cellules = {
                groupe, eleve, date, titres.Methode(lecon), titres.Lecon(lecon), titres.Exercice(lecon, cle("[FC]")),
                cle("[N]"), cle("[M]"), cle("[J]"), cle("[F]"), cle("[TP]"), cle("[NM]"), cle("[SC]"),
            };
            texte += FormateCSV(LigneCSVGardee(cellules.join(QLatin1Char('|'))) + QLatin1Char('|'), separateur) + CRLF;
        }
    }
    return texte;
}
