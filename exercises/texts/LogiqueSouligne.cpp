/*
 * Cuts a bracketed text into tagged words and judges the words the pupil marked, group by group.
 * MotsSouligne writes the kind and number of each group into the tags; JugeSouligne reads them
 * back to cut the black words into runs, and closing a run fetches its comment through
 * Fn_CommenteSouligne. The colours left in the words and the numbers in trouvesPage carry over
 * from one check to the next, so the caller must keep both for the page.
 */
#include "exercises/texts/LogiqueSouligne.h"

namespace {
// Position links these strings to the kind letters "SPN": "<" is S, "[" is P, "{" is N.
const QString kOuvrants = QStringLiteral("<[{");
const QString kFermants = QStringLiteral(">]}");
const QString kPlain = QStringLiteral("Nxx");

// The group number: what follows the kind's letter, two digits or more ("xx" for plain words).
QString Numero(const QString& tag)
{
    return tag.mid(1);
}

// The opening bracket of the tag's kind; "" for a plain word.
QString Ouvrant(const QString& tag)
{
    // Tested first because the plain tag also begins with N and would otherwise get "{".
    if (tag == kPlain)
        return {};
    return QString(kOuvrants[int(QStringLiteral("SPN").indexOf(tag[0]))]);
}

void FinitListe(QString& liste)
{
    if (!liste.trimmed().isEmpty() && !liste.endsWith(QStringLiteral(" - ")))
        liste += QStringLiteral(" - ");
}
} // namespace

QList<ElementMots> MotsSouligne(const QString& texte, int* items)
{
    // The added line gives a plain label after the last group. When it reaches JugeSouligne still
    // black, its different number closes the run of that group, which would otherwise stay open.
    QString t = texte + QStringLiteral("\r\n---");
    t.replace(QStringLiteral("\r\n"), QStringLiteral("¬"));
    QList<ElementMots> elements;
    QString tag = kPlain;
    int groupes = 0;
    int aTrouver = 0;
    QString mot;
    // Ends the current word under the current tag, so it has to run before the tag changes.
    // Brackets next to blanks leave nothing in mot and add no label.
    const auto place = [&] {
        if (!mot.trimmed().isEmpty())
            elements.append({ElementMots::Genre::Mot, mot.trimmed(), tag});
        mot.clear();
    };
    for (const QChar c : t) {
        if (kOuvrants.contains(c)) {
            place();
            ++groupes;
            const QChar genre = QStringLiteral("SPN")[int(kOuvrants.indexOf(c))];
            // "<le chat> [dort]" gives "le" and "chat" the tag S01 and "dort" P02, with one group
            // to find.
            tag = genre + QStringLiteral("%1").arg(groupes, 2, 10, QLatin1Char('0'));
            if (genre == QLatin1Char('S'))
                ++aTrouver;
        } else if (kFermants.contains(c)) {
            place();
            tag = kPlain;
        } else if (c == QLatin1Char(' ')) {
            place();
            elements.append({ElementMots::Genre::Espace, {}, {}});
        } else if (c == QChar(0xAC)) {
            place();
            elements.append({ElementMots::Genre::FinLigne, {}, {}});
        } else {
            mot += c;
        }
    }
    place();
    if (items)
        *items = aTrouver;
    return elements;
}

ResultatSouligne JugeSouligne(QList<MotSouligne>& mots, bool barrer, bool final, const QString& commentaires,
                              QSet<QString>& trouvesPage)
{
    ResultatSouligne r;
    struct Run {
        QString numero;
        QString expression;
        QString ouvrant;
        bool trouve = false;
        bool acceptable = false;
        bool erreur = false;
        QList<int> mots;
    };
    std::optional<Run> run;
    const auto ferme = [&](Run& f) {
        EtapeSouligne etape{f.mots, {}};
        // An expression no longer than its bracket has no judged word and asks for no comment.
        // Otherwise the last blank makes way for the closing bracket: "<le chat " becomes "<le
        // chat>".
        if (f.expression.size() > f.ouvrant.size()) {
            if (!f.ouvrant.isEmpty()) {
                f.expression.chop(1);
                f.expression += FermantDe(f.ouvrant[0]);
            }
            r.commentaire += Fn_CommenteSouligne(commentaires, f.expression);
        }
        FinitListe(r.erreursListe);
        if (final)
            FinitListe(r.oublis);
        if (f.trouve) {
            etape.sons.append(QStringLiteral("reussi"));
            // A group found in two parts, over two checks, plays its sound each time but counts
            // once.
            if (!trouvesPage.contains(f.numero)) {
                trouvesPage.insert(f.numero);
                ++r.trouves;
            }
        }
        if (f.acceptable)
            etape.sons.append(QStringLiteral("possib"));
        if (f.erreur) {
            etape.sons.append(QStringLiteral("echec"));
            ++r.erreurs;
        }
        r.etapes.append(etape);
    };
    for (int i = 0; i < mots.size(); ++i) {
        MotSouligne& m = mots[i];
        // Words coloured by an earlier check are passed over without ending the run, so black
        // words of one number on both sides of them share a run.
        if (m.etat != MotSouligne::Etat::Noir)
            continue;
        const QString numero = Numero(m.tag);
        if (run && run->numero != numero) {
            ferme(*run);
            run.reset();
        }
        // The tag must not be empty and must start with S, P or N, as those of MotsSouligne do.
        if (!run)
            run = Run{numero, Ouvrant(m.tag), Ouvrant(m.tag), false, false, false, {}};
        const bool marque = m.souligne || m.barre;
        const QChar genre = m.tag[0];
        if (marque && genre == QLatin1Char('S')) {
            m.etat = MotSouligne::Etat::Vert;
            run->trouve = true;
        } else if (marque && genre == QLatin1Char('P')) {
            m.etat = MotSouligne::Etat::Magenta;
            run->acceptable = true;
        } else if (marque) {
            m.etat = MotSouligne::Etat::Rouge;
            // The underline is tested first, so a word just turned to a strike-through keeps it; a
            // word that came struck loses it with barrer and stays struck without.
            if (m.souligne) {
                m.souligne = false;
                m.barre = true;
            } else if (barrer) {
                m.barre = false;
            }
            r.erreursListe += m.texte + QLatin1Char(' ');
            run->erreur = true;
        } else if (final && genre == QLatin1Char('S')) {
            m.etat = MotSouligne::Etat::Rouge;
            m.barre = true;
            if (!barrer)
                m.souligne = true;
            r.oublis += m.texte + QLatin1Char(' ');
            // The same run may also be found: at the closing check, "le" marked and "chat" not in
            // one group gives one found and one error, with both sounds.
            run->erreur = true;
        } else {
            // The word stays black and out of the expression, so a later check can still judge it.
            continue;
        }
        run->expression += m.texte + QLatin1Char(' ');
        run->mots.append(i);
    }
    // The run of the last label stays open: its words show, without sound, count or comment.
    if (run)
        r.etapes.append({run->mots, {}});
    return r;
}

QString Fn_CommenteSouligne(const QString& commentaires, const QString& expression)
{
    QString verdict;
    if (expression.startsWith(QLatin1Char('<')))
        verdict = QStringLiteral("JUSTE - ");
    else if (expression.startsWith(QLatin1Char('[')))
        verdict = QStringLiteral("ACCEPTABLE - ");
    else if (expression.startsWith(QLatin1Char('{')))
        verdict = QStringLiteral("FAUX - ");
    return CommentaireGroupe(commentaires, expression, verdict, QStringLiteral("\r\n -> "));
}
