/*
 * Turns typed fields into the keyed texts the editor stores, and supplies free names, the lesson
 * sheet and the check made before a method is deleted. ValeurSaisie prepares a value that
 * TexteDescriptif or TexteLecon then joins to its key, and ValeurAffichee turns the bars back into
 * lines for the screen. Nothing here writes to disk: the sheet and the deletion check only read
 * it.
 */
#include "shell/EditeurLogique.h"

#include "core/Aleatoire.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "platform/Chemins.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// An empty value drops its key as well, so no key is written with nothing after it.
QString Champ(const char* cle, const QString& valeur)
{
    return valeur.isEmpty() ? QString() : QString::fromLatin1(cle) + valeur + CRLF;
}

QString SansBarres(const QString& texte)
{
    return QString(texte).replace(QLatin1Char('|'), QLatin1String(" - "));
}

} // namespace

QString ValeurSaisie(const QString& texte, bool script)
{
    QString valeur = texte;
    // The pair CR LF goes first so that it gives a single bar: "a", CR LF, "b" becomes "a|b",
    // while replacing the single characters first would give "a||b".
    valeur.replace(CRLF, QLatin1String("|")).replace(QLatin1Char('\r'), QLatin1Char('|')).replace(QLatin1Char('\n'), QLatin1Char('|'));
    if (!script)
        valeur.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(CarSautValeur);
    return valeur;
}

QString ValeurAffichee(const QString& valeur)
{
    return QString(valeur).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

QString TexteDescriptif(const QString& titre, const QString& image, const QString& commentaire)
{
    return Champ("[TITRE]", titre) + Champ("[IMAGE]", image) + Champ("[COMMENTAIRE]", commentaire);
}

QString TexteLecon(const QString& titre, const QString& commentaire, const QString& script)
{
    return Champ("[TITRE]", titre) + Champ("[COMMENTAIRE]", commentaire) + Champ("[SCRIPT]", script);
}

bool NomLeconValide(const QString& nom)
{
    static const QRegularExpression forme(QStringLiteral("^L_[0-9]{3}\\.TXT$"), QRegularExpression::CaseInsensitiveOption);
    return forme.match(nom).hasMatch();
}

QString TireNomLibre(const std::function<QString(int)>& nom, const std::function<bool(const QString&)>& pris)
{
    for (int essai = 0; essai < 1000; ++essai) {
        const QString candidat = nom(TirageNumero());
        if (!pris(candidat))
            return candidat;
    }
    // Random draws can repeat, so 1,000 misses do not prove that every name is taken; this ordered
    // scan does.
    for (int numero = 0; numero <= 999; ++numero)
        if (!pris(nom(numero)))
            return nom(numero);
    return {};
}

int TirageNumero()
{
    return Arrondi(TirageAleatoire() * 999);
}

QString CodeMethodeNumero(int numero)
{
    return QStringLiteral("M%1").arg(numero, 3, 10, QLatin1Char('0'));
}

QString NomLeconNumero(int numero)
{
    return QStringLiteral("L_%1.TXT").arg(numero, 3, 10, QLatin1Char('0'));
}

QString TitreAleatoire()
{
    static const QString consonnes = QStringLiteral("bdfglmnprstvxz");
    static const QString voyelles = QStringLiteral("aeiouy");
    QString titre;
    for (int i = 0; i < 2; ++i) {
        // The draw stays below 1, so the index stays below the length: 0.5 times 14 consonants
        // gives index 7, "p".
        titre += consonnes.at(static_cast<int>(TirageAleatoire() * consonnes.size()));
        titre += voyelles.at(static_cast<int>(TirageAleatoire() * voyelles.size()));
    }
    return titre;
}

QString FeuilleLecons(const QString& titreMethode, const QString& commentaire, const QString& dossierMethode,
                      const QStringList& fichiersLecons)
{
    QString feuille = titreMethode + CRLF;
    if (!commentaire.isEmpty())
        feuille += SansBarres(commentaire) + CRLF;
    feuille += CRLF;
    for (const QString& fichier : fichiersLecons) {
        const QString chemin = CheminConfine(dossierMethode, fichier);
        // A name for which CheminConfine gives no path is not read, yet it keeps its line in the
        // sheet.
        const QString texte = chemin.isEmpty() ? QString() : ChargeFichierTexte(chemin);
        QString ligne = LitCle(QStringLiteral("[TITRE]"), texte);
        const QString commentaireLecon = LitCle(QStringLiteral("[COMMENTAIRE]"), texte);
        if (!commentaireLecon.isEmpty())
            ligne += QStringLiteral(" - ") + SansBarres(commentaireLecon);
        feuille += ligne + CRLF;
    }
    return feuille;
}

bool DossierMethodeSupprimable(const QString& dossier)
{
    const QString canonique = QFileInfo(CheminNatif(dossier)).canonicalFilePath();
    const QString racine = QFileInfo(CheminNatif(DossierLecons)).canonicalFilePath();
    // canonicalFilePath follows links and gives "" for a path that does not exist, so a missing
    // folder is refused here.
    if (canonique.isEmpty() || racine.isEmpty())
        return false;
    return QFileInfo(canonique).dir().absolutePath() == racine && canonique != racine;
}
