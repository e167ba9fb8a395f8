#include "core/RtfRestreint.h"

#include "core/Accessibilite.h"
#include "core/BoiteImage.h"
#include "core/Nombres.h"
#include "core/Twips.h"
#include "platform/Chemins.h"
#include "platform/Codec1252.h"

#include <QFile>

#include <algorithm>

namespace {

struct Tables {
    QStringList polices;
    QList<QColor> couleurs;  // empty without a colour table; entry 0 is black otherwise
};

// The font name of an entry such as "\f0\fswiss\fcharset0 Arial": what follows the character
// set and its space, else what follows the last space.
QString NomPolice(const QString& entree)
{
    QString nom;
    const qsizetype jeu = entree.indexOf(QLatin1String("fcharset"));
    if (jeu >= 0) {
        qsizetype i = jeu + 8;
        while (i < entree.size() && entree[i].isDigit())
            ++i;
        if (i < entree.size() && entree[i] == QLatin1Char(' '))
            ++i;
        nom = entree.mid(i);
    } else {
        nom = entree.mid(entree.lastIndexOf(QLatin1Char(' ')) + 1);
    }
    return nom == QLatin1String("Symbol") ? QStringLiteral("Arial") : nom;
}

// The number written after the word in a colour entry ("\red255"), 0 when the word is missing.
int Composante(const QString& entree, QLatin1String mot)
{
    const qsizetype i = entree.indexOf(mot);
    if (i < 0)
        return 0;
    return std::clamp(ValeurEntiere(entree.mid(i + mot.size(), 4)), 0, 255);
}

Tables LitTables(const QString& texte)
{
    Tables tables;
    const QLatin1String debutPolices("\\fonttbl{");
    qsizetype debut = texte.indexOf(debutPolices);
    if (debut >= 0) {
        debut += debutPolices.size();
        const qsizetype fin = texte.indexOf(QLatin1String(";}}"), debut);
        if (fin >= 0) {
            for (const QString& entree : texte.mid(debut, fin - debut).split(QLatin1String(";}{")))
                tables.polices.append(NomPolice(entree));
        }
    }
    const QLatin1String debutCouleurs("\\colortbl ;");
    debut = texte.indexOf(debutCouleurs);
    if (debut >= 0) {
        debut += debutCouleurs.size();
        const qsizetype fin = texte.indexOf(QLatin1String(";}"), debut);
        if (fin >= 0) {
            tables.couleurs.append(QColor(Qt::black));
            for (const QString& entree : texte.mid(debut, fin - debut).split(QLatin1Char(';'))) {
                tables.couleurs.append(QColor(Composante(entree, QLatin1String("\\red")),
                                              Composante(entree, QLatin1String("\\green")),
                                              Composante(entree, QLatin1String("\\blue"))));
            }
        }
    }
    return tables;
}

// True when the character at i is one that RTF escapes with a backslash: "\\", "{" or "}".
bool Symbole(const QString& texte, qsizetype i)
{
    return i < texte.size()
        && (texte[i] == QLatin1Char('\\') || texte[i] == QLatin1Char('{') || texte[i] == QLatin1Char('}'));
}

// The body: after "viewkind" and its digit, outside groups, commands in their short forms
// ("\u0" underline off, "\st" strike on, "\s0" strike off), line ends made spaces. Escaped
// characters ("\\", "\{", "\}") are text: no command begins inside them.
QString Corps(const QString& texte, qsizetype longueur)
{
    const QString source = TexteHorsGroupes(texte.mid(texte.indexOf(QLatin1String("viewkind")) + 9));
    static const std::pair<QLatin1String, QLatin1String> formes[] = {
        {QLatin1String("\\b "), QLatin1String("\\b1 ")},
        {QLatin1String("\\b\\"), QLatin1String("\\b1\\")},
        {QLatin1String("\\i "), QLatin1String("\\i1 ")},
        {QLatin1String("\\i\\"), QLatin1String("\\i1\\")},
        {QLatin1String("\\ulnone"), QLatin1String("\\u0")},
        {QLatin1String("\\strike0"), QLatin1String("\\s0")},
        {QLatin1String("\\strike"), QLatin1String("\\st")},
        {QLatin1String("\\rquote "), QLatin1String("'")},
        {QLatin1String("\\pard"), QLatin1String("")},
    };
    QString corps;
    corps.reserve(source.size());
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source[i];
        if (c == QLatin1Char('\\') && Symbole(source, i + 1)) {
            corps += source.mid(i, 2);
            i += 2;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A file's line end, CR LF or bare, is a space.
            corps += QLatin1Char(' ');
            i += c == QLatin1Char('\r') && i + 1 < source.size() && source[i + 1] == QLatin1Char('\n') ? 2 : 1;
            continue;
        }
        bool remplace = false;
        if (c == QLatin1Char('\\')) {
            for (const auto& [avant, apres] : formes)
                if (QStringView(source).mid(i).startsWith(avant)) {
                    // The backslash that ends a form begins the next command: it is read again.
                    const bool finBarre = avant.endsWith(QLatin1Char('\\'));
                    corps += finBarre ? apres.chopped(1) : apres;
                    i += finBarre ? avant.size() - 1 : avant.size();
                    remplace = true;
                    break;
                }
        }
        if (!remplace) {
            corps += c;
            ++i;
        }
    }
    return longueur < 0 ? corps : corps.left(longueur);
}

class Lecteur {
public:
    explicit Lecteur(const QString& texte) : tables_(LitTables(texte)) {}

    QList<EtapeRTF> lit(const QString& corps)
    {
        for (qsizetype i = 0; i < corps.size(); ++i) {
            const QChar c = corps[i];
            if (c == QLatin1Char('\\') && Symbole(corps, i + 1)) {
                // "\\", "\{" and "\}" are characters of the text.
                litteral(corps[++i]);
            } else if (c == QLatin1Char('\\') && EchappementUnicode(corps, i)) {
                // i is now on the last character of the escape.
            } else if (c == QLatin1Char('\\')) {
                termine();
                const bool echappement = i + 1 < corps.size() && corps[i + 1] == QLatin1Char('\'');
                attente_ = echappement ? Attente::Echappement : Attente::Commande;
                piece_ = c;
            } else if (c == QLatin1Char(' ')) {
                // The space that ends a command is marked, so that it is never written.
                const bool finCommande = attente_ == Attente::Commande;
                termine();
                attente_ = Attente::Mot;
                piece_ = finCommande ? QString(MarqueFinCommande) : QStringLiteral(" ");
            } else if (attente_ == Attente::Mot || attente_ == Attente::Commande) {
                piece_ += c;
            } else if (attente_ == Attente::Echappement) {
                if (piece_.size() < 4) {
                    piece_ += c;
                } else {
                    termine();
                    attente_ = Attente::Mot;
                    piece_ = c;
                }
            }
            // With nothing pending, the character is dropped.
        }
        termine();
        return etapes_;
    }

private:
    enum class Attente { Rien, Mot, Commande, Echappement };

    // A character of the text written as an escape joins the word being read.
    void litteral(QChar caractere)
    {
        if (attente_ != Attente::Mot) {
            termine();
            attente_ = Attente::Mot;
        }
        piece_ += caractere;
    }

    // "\u", a signed 16-bit number and one character that stands for it in readers without
    // Unicode ("\u8364?"): the character of that number. "\u0" is underline off, not an escape.
    bool EchappementUnicode(const QString& corps, qsizetype& i)
    {
        qsizetype j = i + 1;
        if (j >= corps.size() || corps[j] != QLatin1Char('u'))
            return false;
        ++j;
        const qsizetype debut = j;
        if (j < corps.size() && corps[j] == QLatin1Char('-'))
            ++j;
        while (j < corps.size() && corps[j].isDigit() && j - debut < 7)
            ++j;
        bool lu = false;
        const int valeur = corps.mid(debut, j - debut).toInt(&lu);
        if (!lu || valeur == 0 || valeur < -32768 || valeur > 65535)
            return false;
        // The control word may end with a space; then comes the stand-in character, itself
        // perhaps a hexadecimal escape.
        if (j < corps.size() && corps[j] == QLatin1Char(' '))
            ++j;
        if (j + 1 < corps.size() && corps[j] == QLatin1Char('\\') && corps[j + 1] == QLatin1Char('\''))
            j += 4;
        else if (j < corps.size() && corps[j] != QLatin1Char('\\'))
            ++j;
        litteral(QChar(static_cast<char16_t>(valeur)));
        i = std::min(j, corps.size()) - 1;
        return true;
    }

    // Draws the pending word or escape, or runs the pending command.
    void termine()
    {
        switch (attente_) {
        case Attente::Mot: ajoute(EtapeRTF::Genre::Mot, piece_); break;
        case Attente::Commande: execute(piece_); break;
        case Attente::Echappement: echappement(piece_); break;
        case Attente::Rien: break;
        }
        attente_ = Attente::Rien;
        piece_.clear();
    }

    void ajoute(EtapeRTF::Genre genre, const QString& texte = QString())
    {
        EtapeRTF etape;
        etape.genre = genre;
        etape.texte = texte;
        etapes_.append(etape);
    }

    void bascule(EtapeRTF::Genre genre, bool actif)
    {
        ajoute(genre);
        etapes_.last().actif = actif;
    }

    // "\'" and two hexadecimal digits: the Windows-1252 character of that code, from 32 on.
    void echappement(const QString& piece)
    {
        bool lu = false;
        const int code = piece.size() == 4 ? piece.mid(2, 2).toInt(&lu, 16) : 0;
        if (!lu || code < 32)
            return;
        const QChar caractere = CaractereWindows1252(code);
        if (caractere.category() != QChar::Other_Control)
            ajoute(EtapeRTF::Genre::Caractere, caractere);
    }

    // A command is known by its first three characters.
    void execute(const QString& commande)
    {
        const QStringView debut = QStringView(commande).left(3);
        const auto chiffre = [&](qsizetype i) {
            return i < commande.size() && commande[i] >= QLatin1Char('0') && commande[i] <= QLatin1Char('9')
                ? commande[i].digitValue() : -1;
        };
        if (debut == QLatin1String("\\pa")) {
            ajoute(EtapeRTF::Genre::FinLigne);
        } else if (debut == QLatin1String("\\fs")) {
            if (chiffre(3) >= 0) {
                ajoute(EtapeRTF::Genre::Taille);
                etapes_.last().taille = ValeurNumerique(commande.mid(3, 2)) / 2;
            }
        } else if (debut.size() == 3 && debut[1] == QLatin1Char('f') && chiffre(2) >= 0 && chiffre(2) <= 2) {
            if (chiffre(2) < tables_.polices.size())
                ajoute(EtapeRTF::Genre::Police, tables_.polices[chiffre(2)]);
        } else if (debut == QLatin1String("\\cf")) {
            if (chiffre(3) >= 0 && chiffre(3) < tables_.couleurs.size()) {
                ajoute(EtapeRTF::Genre::Couleur);
                etapes_.last().couleur = tables_.couleurs[chiffre(3)];
            }
        } else if (debut == QLatin1String("\\b1") || debut == QLatin1String("\\b0")) {
            bascule(EtapeRTF::Genre::Gras, debut[2] == QLatin1Char('1'));
        } else if (debut == QLatin1String("\\i1") || debut == QLatin1String("\\i0")) {
            bascule(EtapeRTF::Genre::Italique, debut[2] == QLatin1Char('1'));
        } else if (debut == QLatin1String("\\ul") || debut == QLatin1String("\\u0")) {
            bascule(EtapeRTF::Genre::Souligne, debut == QLatin1String("\\ul"));
        } else if (debut == QLatin1String("\\st") || debut == QLatin1String("\\s0")) {
            bascule(EtapeRTF::Genre::Barre, debut == QLatin1String("\\st"));
        }
        // Any other command is ignored.
    }

    Tables tables_;
    QList<EtapeRTF> etapes_;
    Attente attente_ = Attente::Rien;
    QString piece_;
};

} // namespace

QString ChargeRTF(const QString& chemin)
{
    QFile fichier(ResoutSansCasse(chemin));
    if (chemin.trimmed().isEmpty() || !fichier.open(QIODevice::ReadOnly))
        return QString();
    QString texte = DecodeWindows1252(fichier.readAll());
    const qsizetype accolade = texte.lastIndexOf(QLatin1Char('}'));
    if (accolade >= 0)
        texte.truncate(accolade);
    return texte;
}

QString TexteHorsGroupes(const QString& texte)
{
    QString garde;
    garde.reserve(texte.size());
    int profondeur = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\\') && Symbole(texte, i + 1)) {
            // An escaped brace or backslash is text, never a group's edge.
            if (profondeur == 0)
                garde += texte.mid(i, 2);
            ++i;
        } else if (c == QLatin1Char('{')) {
            ++profondeur;
        } else if (c == QLatin1Char('}')) {
            if (profondeur == 0)
                continue;
            if (--profondeur == 0 && garde.size() > 2 && !garde.endsWith(MarqueGroupe))
                garde += MarqueGroupe;
        } else if (profondeur == 0) {
            garde += c;
        }
    }
    return garde;
}

QList<EtapeRTF> LitRTF(const QString& texte, qsizetype longueur)
{
    return Lecteur(texte).lit(Corps(texte, longueur));
}

qreal DessineRTF(BoiteImage& boite, const QString& texte, qsizetype longueur, qreal haut)
{
    const int marge = TwipsVersPixels(50);
    const qreal largeurLigne = boite.width() - 2 * marge;
    boite.Efface();
    boite.FixePosition(marge, haut);
    boite.FixeCouleurTexte(Qt::black);
    boite.FixePolice(QStringLiteral("Arial"));
    boite.FixeTaille(12);
    boite.FixeGras(false);
    boite.FixeItalique(false);
    boite.FixeSouligne(false);
    boite.FixeBarre(false);
    const auto nouvelleLigne = [&] {
        boite.ALaLigne();
        boite.FixePosition(marge, boite.PositionY());
    };

    // The longest start of a word that fits on a line: every character is a pixel wide at least,
    // so no more than the line's width in characters is ever measured.
    const auto debutQuiTient = [&](const QString& mot) {
        qsizetype bas = 1;
        qsizetype haut = std::min<qsizetype>(mot.size(), std::max<qsizetype>(1, qsizetype(largeurLigne)));
        while (bas < haut) {
            const qsizetype milieu = (bas + haut + 1) / 2;
            if (boite.LargeurTexte(mot.left(milieu)) <= largeurLigne)
                bas = milieu;
            else
                haut = milieu - 1;
        }
        return bas;
    };
    qreal bas = haut;
    // What a screen reader reads: the words, with the paragraph ends, not the lines wrapped.
    QString lu;
    using Genre = EtapeRTF::Genre;
    for (const EtapeRTF& etape : LitRTF(texte, longueur)) {
        switch (etape.genre) {
        case Genre::FinLigne:
            nouvelleLigne();
            lu += QLatin1Char('\n');
            break;
        case Genre::Police: boite.FixePolice(etape.texte); break;
        case Genre::Taille: boite.FixeTaille(etape.taille); break;
        case Genre::Gras: boite.FixeGras(etape.actif); break;
        case Genre::Italique: boite.FixeItalique(etape.actif); break;
        case Genre::Souligne: boite.FixeSouligne(etape.actif); break;
        case Genre::Barre: boite.FixeBarre(etape.actif); break;
        case Genre::Couleur: boite.FixeCouleurTexte(etape.couleur); break;
        case Genre::Caractere:
            boite.Ecrit(etape.texte);
            lu += etape.texte;
            break;
        case Genre::Mot: {
            // A word that would pass the right margin starts the next line without its spaces.
            QString mot = etape.texte;
            const bool passeLaMarge = boite.PositionX() + boite.LargeurTexte(mot) > boite.width() - marge;
            if (mot.startsWith(MarqueFinCommande))
                mot.remove(0, 1);
            lu += mot;
            if (passeLaMarge) {
                nouvelleLigne();
                qsizetype i = 0;
                while (i < mot.size() && mot[i] == QLatin1Char(' '))
                    ++i;
                mot.remove(0, i);
                // A word wider than a whole line goes on in the next lines.
                while (mot.size() > 1 && boite.LargeurTexte(mot) > largeurLigne) {
                    const qsizetype n = debutQuiTient(mot);
                    boite.Ecrit(mot.left(n));
                    mot.remove(0, n);
                    nouvelleLigne();
                }
            }
            boite.Ecrit(mot);
            break;
        }
        }
        bas = std::max(bas, boite.PositionY() + boite.HauteurLigne());
    }
    QStringList lignes = lu.split(QLatin1Char('\n'));
    for (QString& ligne : lignes)
        ligne = ligne.trimmed();
    while (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    FixeTexteLu(&boite, lignes.join(QLatin1Char('\n')));
    return bas - haut;
}
