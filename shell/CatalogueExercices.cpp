/*
 * Turns the lines of the catalogue into records and answers the editor's questions from them.
 * Charge reads the file and hands its lines to FixeLignes, which sorts them and rebuilds the
 * records; the queries then scan those records in that order, so the first match depends on the
 * sort. The index that Cherche gives is valid for Fiche until the lines are next replaced. The
 * free functions at the end build texts and paths from one record.
 */
#include "shell/CatalogueExercices.h"

#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/ListeTriee.h"
#include "core/Listes.h"
#include "core/Script.h"
#include "platform/Chemins.h"

#include <algorithm>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Two characters of a code, as the look-up of titles compares them.
QString DeuxCaracteres(const QString& code)
{
    return code.leftJustified(2, QLatin1Char(' '), true);
}

// The title of "code - title": what follows the first " - ", the whole text when it has none.
QString SansCode(const QString& texte)
{
    const int tiret = texte.indexOf(QLatin1String(" - "));
    return tiret < 0 ? texte : texte.mid(tiret + 3);
}

} // namespace

FicheCatalogue LitFicheCatalogue(const QString& ligne)
{
    // With the field mark turned into CR LF, the line reads like a script with one key a line, the
    // form LitCle searches.
    const QString texte = QString(ligne).replace(CarSautValeur, CRLF);
    const auto cle = [&texte](const char* nom) { return LitCle(QString::fromLatin1(nom), texte); };
    FicheCatalogue fiche;
    fiche.cchapitre = cle("[EXE.CCHAPITRE]");
    fiche.csection = cle("[EXE.CSECTION]");
    fiche.rang = cle("[EXE.RANG]");
    fiche.chapitre = cle("[EXE.CHAPITRE]");
    fiche.section = cle("[EXE.SECTION]");
    fiche.chemin = cle("[CHEMIN]");
    fiche.identifiant = cle("[DC.IDENTIFIER]");
    fiche.niveau = cle("[EXE.NIVEAUCLASSE]");
    fiche.exercice = cle("[EXERCICE]");
    fiche.titre = cle("[DC.TITLE]");
    fiche.description = cle("[DC.DESCRIPTION]");
    return fiche;
}

void AjouteCode(ListeTextes& boite, const QString& code)
{
    // The order of arrival counts: "1" then "12" keeps both, while "12" then "1" keeps "12" alone.
    if (!code.isEmpty() && ChercheDansListe(&boite, code, true, -1) < 0)
        boite.ajoute(code);
}

bool CatalogueExercices::Charge(const QString& chemin)
{
    if (!FichierExiste(chemin))
        return false;
    QList<QString> lignes;
    const QString texte = ChargeFichierTexte(chemin);
    for (const QString& ligne : texte.split(CRLF))
        if (!ligne.trimmed().isEmpty())
            lignes.append(ligne);
    FixeLignes(lignes);
    return true;
}

void CatalogueExercices::FixeLignes(const QList<QString>& lignes)
{
    lignes_ = lignes;
    // The sort is stable, so lines that compare equal keep the order of the file. fiches_ is
    // filled from the sorted list and has the same indexes as lignes_.
    std::stable_sort(lignes_.begin(), lignes_.end(),
                     [](const QString& a, const QString& b) { return ListeTriee::Compare(a, b) < 0; });
    fiches_.clear();
    fiches_.reserve(lignes_.size());
    for (const QString& ligne : std::as_const(lignes_))
        fiches_.append(LitFicheCatalogue(ligne));
}

CatalogueExercices::Entree CatalogueExercices::PremiereColonne() const
{
    if (fiches_.isEmpty())
        return Entree::Aucune;
    if (!fiches_.first().cchapitre.isEmpty())
        return Entree::Chapitre;
    return fiches_.first().csection.isEmpty() ? Entree::Aucune : Entree::Section;
}

void CatalogueExercices::RemplitChapitres(ListeTextes& boite) const
{
    boite.vide();
    for (const FicheCatalogue& fiche : fiches_)
        AjouteCode(boite, fiche.cchapitre);
}

void CatalogueExercices::RemplitSections(ListeTextes& boite, const QString& chapitre) const
{
    boite.vide();
    for (const FicheCatalogue& fiche : fiches_)
        if (fiche.cchapitre == chapitre)
            AjouteCode(boite, fiche.csection);
}

void CatalogueExercices::RemplitRangs(ListeTextes& boite, const QString& chapitre, const QString& section) const
{
    boite.vide();
    for (const FicheCatalogue& fiche : fiches_)
        if (fiche.cchapitre == chapitre && fiche.csection == section)
            AjouteCode(boite, fiche.rang);
}

QString CatalogueExercices::RetourneChemin(const QString& chapitre, const QString& section) const
{
    // Chapter "3" and section "12" give "3 12"; chapter "3" alone gives "3" once the end blanks
    // go, which also begins "31". Without a chapter the key keeps its two leading blanks, so it
    // matches lines that have no chapter code either.
    QString cle = DeuxCaracteres(chapitre) + DeuxCaracteres(section);
    while (cle.endsWith(QLatin1Char(' ')))
        cle.chop(1);
    for (const FicheCatalogue& fiche : fiches_) {
        if (!(DeuxCaracteres(fiche.cchapitre) + DeuxCaracteres(fiche.csection)).startsWith(cle))
            continue;
        QString resultat;
        // "03 - Le verbe" gives "Le verbe / ". The cut is made at the first " - ", so a later one
        // inside the title stays.
        if (!chapitre.isEmpty())
            resultat += SansCode(fiche.chapitre + QStringLiteral(" / "));
        if (!section.isEmpty())
            resultat += SansCode(fiche.section + CRLF);
        return resultat;
    }
    return {};
}

int CatalogueExercices::Cherche(const QString& chapitre, const QString& section, const QString& rang) const
{
    // The blanks are taken off the codes asked for, not off those of the records.
    const QString c = chapitre.trimmed(), s = section.trimmed(), r = rang.trimmed();
    for (int i = 0; i < fiches_.size(); ++i) {
        const FicheCatalogue& fiche = fiches_.at(i);
        if (fiche.cchapitre == c && fiche.csection == s && fiche.rang == r)
            return i;
    }
    return -1;
}

QString CodeExercice(const FicheCatalogue& fiche)
{
    // Without a chapter, " 12 3" becomes "12 3".
    return (fiche.cchapitre + QLatin1Char(' ') + fiche.csection + QLatin1Char(' ') + fiche.rang).trimmed();
}

QString LigneExerciceCatalogue(const FicheCatalogue& fiche)
{
    const QString fin(CarSautValeur);
    return QStringLiteral("[EXERCICE]") + fiche.exercice + fin + QStringLiteral("[DC.TITLE]") + fiche.titre + fin
        + QStringLiteral("[CHEMIN]") + fiche.chemin + fin + QStringLiteral("[DC.IDENTIFIER]") + fiche.identifiant + fin
        + QStringLiteral("[DC.DESCRIPTION]") + fiche.description + fin + QStringLiteral("[EXE.CODE]")
        + CodeExercice(fiche) + fin;
}

QString PaquetCatalogue(const FicheCatalogue& fiche)
{
    // mid(1) drops the leading "\" so that the path is relative to DossierBases: "\folder\" and
    // "a.x" give "folder\a.x".
    return CheminConfine(DossierBases, CheminNatif(fiche.chemin.mid(1) + fiche.identifiant));
}

QString DescriptionExercice(const CatalogueExercices& catalogue, const QString& chapitre, const QString& section,
                            const FicheCatalogue& fiche)
{
    return catalogue.RetourneChemin(chapitre, section) + fiche.exercice + QStringLiteral(" : ")
        + fiche.titre + QStringLiteral(" (") + fiche.niveau.left(5) + QLatin1Char(')');
}
