/*
 * Reads an exercise's page description and decides whether its text can be shown. ClesPage::Lit
 * copies one page's keys out of the document together with the run's level; every typed read then
 * goes through Valeur, which picks the matching key, and converts the text found or falls back on
 * a default. LitPageCommune chains these reads into one structure, guided by the type's traits.
 * The font functions work apart from the keys: they look for a size that fits, or rule out a text
 * that cannot.
 */
#include "exercises/frame/PageExercice.h"

#include "core/DocumentXml.h"
#include "core/FicGestionFichiers.h"
#include "core/Globals.h"
#include "core/Nombres.h"
#include "core/Textes.h"
#include "exercises/frame/TraitsType.h"
#include "platform/Chemins.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <cmath>

ParametresRun LitParametres(const QString& cheminPages)
{
    ParametresRun p;
    const DocumentXml document(cheminPages);
    const QDomElement parametres = document.selectionne(QStringLiteral("Exercice/Parametres"));
    if (parametres.isNull())
        return p;
    for (const CleXml& cle : ClesEnfants(parametres)) {
        if (cle.nom == QLatin1String("Flag.OrdreAleatoire"))
            p.ordreAleatoire = ValeurBooleenne(cle.valeur);
        else if (cle.nom == QLatin1String("Flag.PasserEcran"))
            p.passerEcran = ValeurBooleenne(cle.valeur);
        else if (cle.nom == QLatin1String("Flag.Differenciation"))
            p.differenciation = ValeurBooleenne(cle.valeur);
    }
    return p;
}

bool ValeurBooleenne(const QString& texte)
{
    return ValeurNumerique(texte) != 0;
}

bool FichierPaquet::existe() const
{
    // A name that was refused leaves an empty path while nomme stays true, so the path is tested
    // before the disk is asked.
    return !chemin.isEmpty() && FichierExiste(chemin);
}

FichierPaquet FichierDuPaquet(const QString& nom)
{
    // A blank name names nothing: it must not enable a button that would show or play nothing.
    if (nom.trimmed().isEmpty())
        return {};
    // Trimming serves only the test above: the name is resolved as given, and nomme is true even
    // when CheminConfine returns an empty path.
    return {true, CheminConfine(DossierTampon, nom)};
}

ClesPage::ClesPage(QList<CleXml> cles, QString niveau)
    : cles_(std::move(cles)), niveau_(std::move(niveau))
{
}

ClesPage ClesPage::Lit(const QString& cheminPages, int index, const QString& niveau)
{
    // A negative index is answered without opening the document; the level is kept even on a page
    // without keys.
    if (index < 0)
        return ClesPage({}, niveau);
    const DocumentXml document(cheminPages);
    const QList<QDomElement> ecrans = document.elementsParNom(QStringLiteral("Ecran"));
    if (index >= ecrans.size())
        return ClesPage({}, niveau);
    return ClesPage(ClesEnfants(ecrans[index]), niveau);
}

std::optional<QString> ClesPage::Valeur(const Cle& cle) const
{
    // The level form exists only when both its prefix and the run's level are known:
    // "Flag.Silence" at level "F" looks for "Flag.SilenceF". An empty form or an empty name is
    // skipped below, so neither can match a key.
    const QString forme = cle.formeNiveau.isEmpty() || niveau_.isEmpty() ? QString() : cle.formeNiveau + niveau_;
    std::optional<QString> valeur;
    // The loop does not stop at a match, because the last one wins: a plain key followed by its
    // level form yields the level form's text, and the reverse order yields the plain key's.
    for (const CleXml& c : cles_) {
        if ((!cle.nom.isEmpty() && c.nom == cle.nom) || (!forme.isEmpty() && c.nom == forme))
            valeur = c.valeur;
    }
    return valeur;
}

QString ClesPage::Texte(const Cle& cle, const QString& defaut) const
{
    // The default replaces a missing key only; a key that is present with an empty text gives "".
    return Valeur(cle).value_or(defaut);
}

QString ClesPage::Ligne(const Cle& cle, const QString& defaut) const
{
    const auto v = Valeur(cle);
    return v ? PremiereLigne(*v) : defaut;
}

int ClesPage::Entier(const Cle& cle, int defaut, int minimum, int maximum) const
{
    const auto v = Valeur(cle);
    return v ? ValeurEntiere(PremiereLigne(*v), defaut, minimum, maximum) : defaut;
}

int ClesPage::Compte(const Cle& cle, int defaut, int maximum) const
{
    const auto v = Valeur(cle);
    return v ? CompteLu(PremiereLigne(*v), defaut, maximum) : defaut;
}

bool ClesPage::Booleen(const Cle& cle, bool defaut) const
{
    const auto v = Valeur(cle);
    // The default speaks for a missing key only: with a default of true, a key present but empty
    // still reads as false.
    return v ? ValeurBooleenne(PremiereLigne(*v)) : defaut;
}

FichierPaquet ClesPage::Fichier(const Cle& cle) const
{
    const auto v = Valeur(cle);
    return v ? FichierDuPaquet(PremiereLigne(*v)) : FichierPaquet();
}

bool ClesPage::Present(const Cle& cle) const
{
    return Valeur(cle).has_value();
}

QStringList ClesPage::TextesPrefixe(const QString& prefixe) const
{
    QStringList textes;
    // The level plays no part here: the forms of every level are returned, as is a key whose name
    // equals the prefix.
    for (const CleXml& c : cles_)
        if (c.nom.startsWith(prefixe))
            textes.append(c.valeur);
    return textes;
}

SonPaquet LitSon(const ClesPage& cles, const QString& racine)
{
    return {cles.Fichier(racine + QStringLiteral(".Fichier")), cles.Entier(racine + QStringLiteral(".VolumeGauche")),
            cles.Entier(racine + QStringLiteral(".VolumeDroit"))};
}

int TaillePolice(int points)
{
    return std::clamp(points, kTaillePoliceLisible, kTaillePoliceMax);
}

// The callback must be monotonic, a size that fits implying that smaller ones do, or the halving
// may miss the best size. It is called once with the font as given, then once for each size tried.
std::optional<QFont> PoliceQuiTient(const QFont& police, const std::function<bool(const QFont&)>& tient)
{
    if (tient(police))
        return police;
    const auto taille = [&police](int points) {
        QFont f = police;
        f.setPointSize(points);
        return f;
    };
    // 0 means that no fitting size has been found yet.
    int trouvee = 0;
    int bas = std::min(police.pointSize() - 1, kTaillePoliceLisible);
    int haut = police.pointSize() - 1;
    // From 12 points the search covers 8 to 11: 9 fits, so 10 is tried; 10 fails, the range is
    // empty and 9 is kept.
    while (bas <= haut) {
        const int milieu = (bas + haut) / 2;
        if (tient(taille(milieu))) {
            trouvee = milieu;
            bas = milieu + 1;
        } else {
            haut = milieu - 1;
        }
    }
    if (trouvee == 0)
        return std::nullopt;
    return taille(trouvee);
}

// An optimistic estimate: false rules the text out, while true does not promise that the real
// layout will fit.
bool TextePeutTenir(const QLabel* etiquette, const QString& texte, const QFont& police)
{
    // The label's margin is taken off by hand because contentsRect() does not subtract it.
    const QRect place = etiquette->contentsRect().adjusted(etiquette->margin(), etiquette->margin(),
                                                           -etiquette->margin(), -etiquette->margin());
    if (place.width() <= 0 || place.height() <= 0)
        return texte.isEmpty();
    QFont f = police;
    // The size is only ever lowered: a font already smaller than the limit is measured as it is.
    if (f.pointSizeF() > kTailleAjusteeMini)
        f.setPointSizeF(kTailleAjusteeMini);
    // Blanks are left out because a wrapped line can swallow them at its end; counting them could
    // refuse a text that fits.
    QString lettres;
    lettres.reserve(texte.size());
    for (const QChar c : texte)
        if (!c.isSpace())
            lettres.append(c);
    const QFontMetricsF mesure(f);
    // A tenth is left for the pairs of letters that the font sets closer.
    const double lignes = std::ceil(mesure.horizontalAdvance(lettres) * 0.9 / place.width());
    if (!etiquette->wordWrap() && lignes > 1)
        return false;
    // Letters 1000 wide in a room 200 wide give 900 / 200, rounded up to 5 lines: four line
    // spacings plus one letter height must fit.
    return (lignes - 1) * mesure.lineSpacing() + mesure.height() <= place.height();
}

PageCommune LitPageCommune(const ClesPage& cles, const TraitsType& traits)
{
    PageCommune p;
    p.typePage = cles.Texte("Data.TypePage");
    p.bilanComptabiliser = cles.Booleen("Flag.BilanComptabiliser");
    p.consigne = cles.Texte("Texte.Consigne");
    // Each LF gains a CR, which suits a value whose line ends are lone LFs, as XML parsing
    // delivers them.
    if (traits.consigneCRLF)
        p.consigne.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    p.consigneSonore = LitSon(cles, QStringLiteral("Data.ConsigneSonore"));
    p.aideRTF = cles.Fichier("Data.AideRTF.Fichier");
    p.aideSonore = LitSon(cles, QStringLiteral("Data.AideSonore"));
    p.explication = cles.Fichier("Data.Explication.Fichier");
    p.police = cles.Texte("Data.Police", QString::fromUtf8(traits.policeDefaut));
    p.taille = TaillePolice(cles.Entier("Data.Taille", 12));
    p.gras = cles.Booleen("Flag.Gras");
    if (traits.litImage)
        p.image = cles.Fichier("Data.ImageFichier");
    if (traits.litMontrer || traits.litMontrerNiveau) {
        // A type may read the plain key, the level form or both; the part it does not read stays
        // empty and matches nothing. With both, their order in the page decides.
        const Cle montrer(traits.litMontrer ? QStringLiteral("Flag.MontrerAvantDeCommencer") : QString(),
                          traits.litMontrerNiveau ? QStringLiteral("Flag.Montrer") : QString());
        p.montrer = cles.Booleen(montrer);
    }
    if (traits.litSilence)
        p.silence = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Silence")));
    return p;
}
