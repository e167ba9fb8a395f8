/*
 * Loads the tips once, then steps through them in a ring from a random start. The constructor
 * fixes the list and the 1-based position that texteCourant reads and suivante moves; the two free
 * functions work on the settings file alone.
 */
#include "shell/Astuces.h"

#include "core/Aleatoire.h"
#include "core/FicGestionFichiers.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "shell/ParametresEtablissement.h"

Astuces::Astuces(const QString& fichier)
{
    if (fichier.isEmpty() || !FichierExiste(fichier))
        return;
    trouvees_ = true;
    QString texte = ChargeFichierTexte(fichier);
    if (!texte.isEmpty()) {
        texte.chop(2);  // every line, the last one included, ends with CR LF
        astuces_ = texte.split(QStringLiteral("\r\n"));
    }
    // With 40 tips, a draw of 0.5 gives 21. An empty file gives 1, which texteCourant answers with
    // an empty text.
    courante_ = static_cast<int>(astuces_.size() * TirageAleatoire()) + 1;
}

QString Astuces::texteCourant() const
{
    if (!trouvees_)
        return QStringLiteral("Le fichier des astuces n'a pas été trouvé ! ");
    if (courante_ < 1 || courante_ > nombre())
        return {};
    return astuces_[courante_ - 1];
}

void Astuces::suivante()
{
    if (astuces_.isEmpty())
        return;
    courante_ = courante_ >= nombre() ? 1 : courante_ + 1;
}

bool AstucesDemandees()
{
    const QString valeur = LitCleFichier(QStringLiteral("[ASTUCE]"), FichierParametresEtablissement());
    return valeur.isEmpty() || ValeurNumerique(valeur) != 0;
}

bool EcritChoixAstuces(bool affichees)
{
    const QString fichier = FichierParametresEtablissement();
    // The whole settings text is read again and written back, so the other keys stay.
    return SauveFichierTexte(fichier, EcritCle(QStringLiteral("[ASTUCE]"), ChargeFichierTexte(fichier),
                                               affichees ? QStringLiteral(" 1") : QStringLiteral(" 0")));
}
