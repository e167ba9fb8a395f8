/*
 * Prepares a text without its spaces, rules on the pupil's edits at the caret, and judges the
 * spaces put in. ReponseSegmente gives the answer from which TexteDepartSegmente makes the
 * starting text; IndexModele and PositionBoite translate between the box and the model strings
 * that the edit rules read. Both checks turn a right space into a fixed one in the two texts they
 * return, so a later check on those texts does not count it again and the edit rules leave it
 * alone.
 */
#include "exercises/texts/LogiqueSegmente.h"

namespace {
constexpr QChar kEspace = QLatin1Char(' ');
constexpr QChar kJuste = QLatin1Char('_');
constexpr QChar kFaux = QChar(0xA4);

QChar Avant(const QString& t, int c)
{
    // Outside the text the result is a null character, which equals neither kind of space, so the
    // callers need no test of their own at the ends.
    return c > 0 && c <= t.size() ? t[c - 1] : QChar();
}

QChar Apres(const QString& t, int c)
{
    return c >= 0 && c < t.size() ? t[c] : QChar();
}

bool EstEspace(QChar c)
{
    return c == kEspace || c == kEspaceFixe;
}

QString Marque(const QString& t, int i, QChar marque)
{
    QString s = t;
    s[i] = marque;
    return s;
}
} // namespace

QString ReponseSegmente(const QString& texte)
{
    QString r = texte;
    r.replace(QLatin1Char('_'), kEspaceFixe);
    r.replace(QChar(0xAC), QStringLiteral("\r\n"));
    return r;
}

QString TexteDepartSegmente(const QString& reponse)
{
    QString t = reponse;
    return t.remove(kEspace);
}

int ItemsSegmente(const QString& reponse)
{
    return int(reponse.count(kEspace));
}

QString RogneEspaces(const QString& texte)
{
    // QString::trimmed would also take fixed spaces and line breaks off the ends; only plain
    // spaces may go here. A text of spaces alone ends with debut equal to fin and gives an empty
    // string.
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == kEspace)
        ++debut;
    while (fin > debut && texte[fin - 1] == kEspace)
        --fin;
    return texte.mid(debut, fin - debut);
}

int IndexModele(const QString& modele, int position)
{
    int index = 0;
    // In "ab", CR LF, "cd", position 3 is index 4: two letters, then one step of two over the line
    // break. A position past the end stops at the size of the model.
    for (int p = 0; p < position && index < modele.size(); ++p)
        index += modele.mid(index, 2) == QLatin1String("\r\n") ? 2 : 1;
    return index;
}

int PositionBoite(const QString& modele, int index)
{
    int position = 0;
    // The CR of a pair is not counted, its LF is, so index 4 of that same text gives position 3
    // again.
    for (int i = 0; i < index && i < modele.size(); ++i)
        if (!(modele[i] == QLatin1Char('\r') && Apres(modele, i + 1) == QLatin1Char('\n')))
            ++position;
    return position;
}

EditionClic ClicSegmente(const QString& texte, int c)
{
    // The order of the tests matters: a fixed space on either side blocks the click before any
    // plain space is looked at.
    if (c <= 0 || Avant(texte, c) == kEspaceFixe || Apres(texte, c) == kEspaceFixe)
        return EditionClic::Rien;
    if (Avant(texte, c) == kEspace)
        return EditionClic::RetireAvant;
    if (Apres(texte, c) == kEspace)
        return EditionClic::RetireApres;
    return EditionClic::Insere;
}

bool EspaceAccepte(const QString& texte, int c)
{
    return c > 0 && !EstEspace(Avant(texte, c)) && !EstEspace(Apres(texte, c));
}

bool RetourAccepte(const QString& texte, int c)
{
    return Avant(texte, c) == kEspace;
}

bool SupprAccepte(const QString& texte, int c)
{
    return Apres(texte, c) == kEspace;
}

ResultatSegmente VerifieSegmente(const QString& eleve, const QString& reponse)
{
    ResultatSegmente r{RogneEspaces(eleve), RogneEspaces(reponse), 0, 0, false, {}};
    QString& e = r.eleve;
    QString& t = r.reponse;
    const int bout = int(e.size());
    int i = 0;
    int a = 0;
    // i walks the answer and a the pupil's text, since a missing space makes them drift apart.
    while (i < bout && i < t.size() && a < e.size()) {
        if (e[a] == t[i] && e[a] == kEspace) {
            ++r.trouves;
            r.etapes.append({Marque(e, a, kJuste), QStringLiteral("reussi")});
            e[a] = kEspaceFixe;
            t[i] = kEspaceFixe;
            ++i;
            ++a;
        } else if (e[a] == t[i]) {
            ++i;
            ++a;
        } else if (e[a] == kEspace) {
            r.differences = true;
            ++r.erreurs;
            r.etapes.append({Marque(e, a, kFaux), QStringLiteral("echec")});
            e.remove(a, 1);
            // The letter after the wrong space stands for the answer's letter here.
            ++i;
            ++a;
        } else {
            // Only the answer moves on: for "ab" against "a b", the "b" waits while the missing
            // space is passed, then meets its own letter.
            r.differences = true;
            ++i;
        }
    }
    return r;
}

ResultatSegmente VerifieSegmenteFinale(const QString& eleve, const QString& reponse)
{
    ResultatSegmente r{RogneEspaces(eleve), RogneEspaces(reponse), 0, 0, false, {}};
    QString& e = r.eleve;
    QString& t = r.reponse;
    int i = 0;
    // One index serves both texts because each error is mended on the spot. "a bc" against "ab c"
    // loses its space at 1, gets one at 2 and ends as "ab c", with two errors.
    while (i < t.size() && i < e.size()) {
        if (e[i] == t[i] && e[i] == kEspace) {
            ++r.trouves;
            r.etapes.append({Marque(e, i, kJuste), QStringLiteral("reussi")});
            e[i] = kEspaceFixe;
            t[i] = kEspaceFixe;
            ++i;
        } else if (e[i] == kEspace && t[i] != kEspace) {
            r.differences = true;
            ++r.erreurs;
            r.etapes.append({Marque(e, i, kFaux), QStringLiteral("echec")});
            // The index stays, so the character that moved up is judged next; a second space in a
            // row is thus an error of its own.
            e.remove(i, 1);
        } else if (e[i] != kEspace && t[i] == kEspace) {
            r.differences = true;
            ++r.erreurs;
            e.insert(i, kFaux);
            r.etapes.append({e, QStringLiteral("echec")});
            // The mark was only for the step shown. The space put in stays plain and is stepped
            // over, so it is not counted as found.
            e[i] = kEspace;
            ++i;
        } else {
            ++i;
        }
    }
    return r;
}
