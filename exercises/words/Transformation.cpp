/*
 * Turns an answer and the page's accepted answers into the same cleaned form, compares them, and
 * keeps the page's score. Prepare cleans and splits the two answer lists once; Juge then cleans
 * each typed text under the same tolerances and looks for an equal item. Its verdict goes to
 * Essai, which counts errors and returns report text for the caller to place. Termine comes last,
 * because it reads the error count that Essai and Abandon have built up.
 */
#include "exercises/words/Transformation.h"

#include "core/Globals.h"
#include "core/Listes.h"
#include "core/Nombres.h"
#include "exercises/frame/DeroulementExercice.h"

namespace {

// A list of texts as the list routines fill it.
class ListeChaines : public ListeTextes {
public:
    // Holds a reference, so the list passed in must outlive this adapter; what RemplitListe adds
    // lands directly in it.
    explicit ListeChaines(QStringList& liste) : liste_(liste) {}
    int nombre() const override { return static_cast<int>(liste_.size()); }
    QString element(int index) const override { return liste_.value(index); }
    void ajoute(const QString& texte) override { liste_.append(texte); }
    void vide() override { liste_.clear(); }

private:
    QStringList& liste_;
};

QStringList ListeNettoyee(const QString& texte, const TolerancesPhrase& tolerances)
{
    QStringList liste;
    ListeChaines l(liste);
    // The whole text is cleaned before the split. This works because no tolerance alters "|".
    RemplitListe(l, Fn_NettoiePhrase(texte, tolerances), QStringLiteral("|"));
    return liste;
}

const QString kCRLF = QStringLiteral("\r\n");

} // namespace

QString EnleveAccents(const QString& texte)
{
    static const struct { const char* de; char vers; } kTable[] = {
        {"àâä", 'a'}, {"éèêë", 'e'}, {"îï", 'i'}, {"ôö", 'o'}, {"ûü", 'u'}, {"ç", 'c'}, {"-'", ' '},
    };
    QString resultat = texte;
    for (const auto& ligne : kTable)
        for (const QChar c : QString::fromUtf8(ligne.de))
            resultat.replace(c, QLatin1Char(ligne.vers));
    return resultat;
}

QString EnlevePonctuation(const QString& texte)
{
    QString resultat = texte;
    for (const QChar c : QStringLiteral(".,;:?!"))
        resultat.replace(c, QLatin1Char(' '));
    return resultat;
}

QString Fn_NettoiePhrase(const QString& texte, const TolerancesPhrase& t)
{
    QString r = texte;
    // Only CR LF pairs are replaced, so a typed text must pass through TexteCRLF first, as Juge
    // does.
    if (t.sautsLignes)
        r.replace(kCRLF, QStringLiteral(" "));
    if (t.majuscules)
        r = r.toLower();
    if (t.accents)
        r = EnleveAccents(r);
    if (t.ponctuation)
        r = EnlevePonctuation(r);
    // One pass only halves a run, hence the loop: four spaces become two, then one. It follows the
    // replacements above because they create spaces: "a , b" without its comma holds three in a
    // row.
    while (r.contains(QStringLiteral("  ")))
        r.replace(QStringLiteral("  "), QStringLiteral(" "));
    return r.trimmed();
}

QString TexteCRLF(const QString& texte)
{
    QString r = texte;
    // Pairs are reduced before lone CRs; otherwise one CR LF would become two line breaks.
    r.replace(kCRLF, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    r.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n')).replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return r.replace(QLatin1Char('\n'), kCRLF);
}

ReponsesPhrase ReponsesPhrase::Prepare(const QString& exactes, const QString& possibles, const TolerancesPhrase& tolerances)
{
    return {ListeNettoyee(exactes, tolerances), ListeNettoyee(possibles, tolerances), tolerances};
}

VerdictPhrase ReponsesPhrase::Juge(const QString& saisie, bool exactesSeules) const
{
    const QString a = Fn_NettoiePhrase(TexteCRLF(saisie), tolerances);
    const auto trouve = [&](const QStringList& liste) {
        for (const QString& item : liste)
            if (Fn_NettoiePhrase(item, tolerances) == a)
                return true;
        return false;
    };
    // The exact list is tried first, so an answer standing in both lists is exact.
    if (trouve(Liste_PhrasesJustes))
        return VerdictPhrase::Exacte;
    if (!exactesSeules && trouve(Liste_PhrasesPossibles))
        return VerdictPhrase::Possible;
    return VerdictPhrase::Fausse;
}

QString PagePoints::Essai(VerdictPhrase verdict, const QString& saisie)
{
    const QString texte = TexteCRLF(saisie).replace(kCRLF, QStringLiteral(" "));
    switch (verdict) {
    case VerdictPhrase::Exacte:
        return {};
    case VerdictPhrase::Possible:
        return LigneListe(QStringLiteral(" ===> Possible :\\cf1  "), {texte});
    case VerdictPhrase::Fausse:
        ++erreurs;
        return LigneListe(PrefixeErreurs, {texte});
    }
    return {};
}

QString PagePoints::Abandon(bool exacte, const QString& saisie)
{
    QString lignes;
    if (!exacte) {
        // A page worth no point given up wrong still costs one: it cannot score as if found.
        erreurs += std::max(points, 1);
        lignes = LigneListe(PrefixeErreurs, {TexteCRLF(saisie).replace(kCRLF, QStringLiteral(" "))});
    }
    return lignes + LigneAbandon();
}

// Adds to the run's totals at each call, so call it once per page.
void PagePoints::Termine(DeroulementExercice& run) const
{
    run.NbFaux += erreurs;
    // The cast keeps the division from truncating: 5 points with 2 errors give 60. A page without
    // points adds 100 if faultless, else nothing.
    if (points > 0)
        run.AjouteScore(double(points - erreurs) / points * 100);
    else if (erreurs == 0)
        run.SommeScores += 100;
    run.RapportExercice += QStringLiteral("A trouver :") + NombreSigne(points) + QStringLiteral(" - Erreurs :")
        + NombreSigne(erreurs) + FinParagrapheRTF;
}
