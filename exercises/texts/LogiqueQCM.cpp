/*
 * Turns the answers of a page into gap-free rows that remember where each answer came from, with
 * the tags and comment text that go with them.
 */
#include "exercises/texts/LogiqueQCM.h"

#include "core/Globals.h"

QString TagGenre(GenreReponse genre)
{
    switch (genre) {
    case GenreReponse::Vraie: return QStringLiteral("V");
    case GenreReponse::Possible: return QStringLiteral("P");
    case GenreReponse::Fausse: break;
    }
    return QStringLiteral("F");
}

QList<RangQCM> RangsQCM(const QList<ReponseQCM>& reponses)
{
    QList<RangQCM> rangs;
    for (int i = 0; i < reponses.size(); ++i) {
        const ReponseQCM& r = reponses[i];
        if (r.texte.trimmed().isEmpty() || r.masquee)
            continue;
        const GenreReponse genre = r.vraie ? GenreReponse::Vraie : r.possible ? GenreReponse::Possible : GenreReponse::Fausse;
        // The index in the given list is kept because skipped answers shift the rows: with answer
        // 0 blank, row 0 holds answer 1.
        rangs.append({i, genre});
    }
    return rangs;
}

QString LigneCommentaire(const QString& reponse, const QString& verdict, const QString& commentaire)
{
    return reponse + CarSautValeur + verdict + commentaire + CarSautValeur + CarSautValeur;
}
