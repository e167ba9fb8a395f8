/*
 * Reads the settings of a page where hidden words are guessed by typing, cuts its text into words,
 * separators and line breaks, and lays these out in lines. A non-empty tag marks a word still
 * hidden: DecoupeTexte sets it, Valide clears it when the word is typed, and Restants, Affichage
 * and Abandonne rely on it. Prepare must run before the typing, since it fills the list that the
 * other methods walk.
 */
#include "exercises/words/ModeleReconstitution.h"

#include "core/Nombres.h"
#include "core/Textes.h"

namespace {

bool EstSeparateur(QChar c)
{
    static const QString separateurs = QStringLiteral(".,;:!?()«»{}[] \"\n");
    return separateurs.contains(c);
}

} // namespace

PageReconstitution LitPageReconstitution(const ClesPage& cles)
{
    PageReconstitution p;
    p.texte = cles.Texte("Texte.Exercice");
    const QString base = QStringLiteral("Data.NombreAideFugitives");
    const std::optional<QString> general = cles.Valeur(Cle(base));
    const std::optional<QString> niveau = cles.Valeur(Cle(QString(), base));
    // The general branch also runs when general and dernier hold the same value. With neither
    // general nor niveau present, flashs keeps its initial value.
    const std::optional<QString> dernier = cles.Valeur(Cle(base, base));
    // Only the key without level recognises the two words; the one standing last wins.
    if (niveau && (!general || dernier != general))
        p.flashs = cles.Compte(Cle(QString(), base));
    else if (general)
        p.flashs = *general == QLatin1String("Aucune")       ? 0
            : *general == QString::fromUtf8("Illimitées") ? 300
                                                             : cles.Compte(Cle(base));
    p.toleranceMajuscules = cles.Booleen(Cle(QStringLiteral("Flag.ToleranceMajuscules"), QStringLiteral("Flag.ToleranceMajuscules")));
    p.toleranceAccents = cles.Booleen(Cle(QStringLiteral("Flag.ToleranceAccents"), QStringLiteral("Flag.ToleranceAccents")));
    p.nombreLettres =
        cles.Booleen(Cle(QStringLiteral("Flag.IndicationNombreLettres"), QStringLiteral("Flag.IndicationNombreLettres")));
    return p;
}

QList<MotTexte> DecoupeTexte(const QString& texte)
{
    QList<MotTexte> mots;
    QString mot;
    bool donne = false;
    const auto finMot = [&] {
        if (mot.isEmpty())
            return;
        MotTexte m;
        m.genre = donne ? GenreMot::Donne : GenreMot::AtTrouver;
        m.legende = mot;
        m.tag = donne ? QString() : mot;
        mots.append(m);
        mot.clear();
    };
    // The added line feed flushes the last word and leaves a closing Saut entry. "Le <chat> dort."
    // gives Le, a space, chat (given, empty tag), a space, dort, the full stop and the break.
    // Apostrophes and hyphens do not separate, so "l'eau" stays one word.
    for (const QChar c : texte + QLatin1Char('\n')) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            // The pending word is closed before donne changes, so it keeps the status it was read
            // under.
            finMot();
            donne = c == QLatin1Char('<');
        } else if (EstSeparateur(c)) {
            finMot();
            MotTexte s;
            s.genre = c == QLatin1Char('\n') ? GenreMot::Saut : GenreMot::Separateur;
            s.legende = c;
            mots.append(s);
        } else {
            mot += c;
        }
    }
    return mots;
}

AffichageMot Affichage(const MotTexte& mot, bool montrer, bool puces)
{
    // An empty tag means there is nothing to hide, so the caption shows. Otherwise the word shows
    // from its tag or as one mark per character: "chat" becomes "____". A forgotten word keeps its
    // tag, so it gets 12 only when montrer is set.
    if (mot.tag.trimmed().isEmpty())
        return {mot.legende, mot.oublie ? 12 : mot.trouve ? 2 : 0};
    if (montrer)
        return {mot.tag, mot.oublie ? 12 : 5};
    return {QString(mot.tag.size(), puces ? QChar(0x2022) : QLatin1Char('_')), 0};
}

void TexteReconstitution::Prepare(const QString& texte)
{
    mots = DecoupeTexte(texte);
    // This total stays fixed during the page, while Restants falls with each word revealed.
    aTrouver_ = 0;
    for (const MotTexte& m : std::as_const(mots))
        aTrouver_ += m.genre == GenreMot::AtTrouver ? 1 : 0;
}

int TexteReconstitution::Restants() const
{
    int n = 0;
    for (const MotTexte& m : mots)
        n += m.tag.isEmpty() ? 0 : 1;
    return n;
}

Validation TexteReconstitution::Valide(const QString& saisie, bool majuscules, bool accents,
                                       const std::function<void(int)>& apres)
{
    Validation v;
    const QString t = saisie.trimmed();
    if (t.isEmpty()) {
        v.vide = true;
        return v;
    }
    const QString tSans = accents ? SansAccents(t) : QString();
    bool reconnu = false;
    for (int i = 0; i < mots.size(); ++i) {
        MotTexte& m = mots[i];
        if (m.tag.isEmpty()) {
            // Only a label with nothing to find recognises the word by its caption: a hidden word's
            // marks are no word.
            reconnu = reconnu || t == m.legende || (majuscules && t.compare(m.legende, Qt::CaseInsensitive) == 0)
                || (accents && tSans == SansAccents(m.legende));
            continue;
        }
        // The loop goes on after a match, so one entry reveals every hidden occurrence. Typing a
        // word already found reveals nothing but is not rejected, because its caption recognises
        // it above.
        const bool revele = t == m.tag || (majuscules && t.compare(m.tag, Qt::CaseInsensitive) == 0)
            || (accents && tSans == SansAccents(m.tag));
        if (!revele)
            continue;
        m.legende = m.tag;
        m.tag.clear();
        m.trouve = true;
        reconnu = true;
        v.reveles.append(i);
        // The callback runs once the word has changed, so it sees the revealed state.
        if (apres)
            apres(i);
    }
    v.rejete = !reconnu;
    return v;
}

QStringList TexteReconstitution::Abandonne()
{
    QStringList oublis;
    for (MotTexte& m : mots)
        if (!m.tag.isEmpty()) {
            // The tag is left in place, so Restants still counts the forgotten words.
            m.oublie = true;
            oublis.append(m.tag);
        }
    return oublis;
}

QList<QRect> DisposeMots(int nombre, const std::function<int(int)>& largeur, const std::function<bool(int)>& saut, int h,
                         int x0, int haut, int limite)
{
    QList<QRect> places;
    places.reserve(nombre);
    // With h = 240 a wrapped line stands 270 lower, and a line break moves down 270 x 1.3 = 351.
    const int a = Arrondi(h + h / 8.0);
    int x = x0;
    int y = haut;
    for (int i = 0; i < nombre; ++i) {
        if (saut(i)) {
            y = Arrondi(y + a * 1.3);
            x = x0;
            // A break takes an empty rectangle so that places keeps the same indexes as the words.
            places.append(QRect());
            continue;
        }
        const int l = largeur(i);
        // limite is a right edge, not a width: with x0 = 100 and limite = 1000, a word 500 wide
        // puts the next at 610, where one 400 wide would end at 1010 and so wraps.
        if (x + l > limite) {
            x = x0;
            y += a;
        }
        places.append(QRect(x, y, l, h));
        x = Arrondi(x + l + 10.0);
    }
    return places;
}
