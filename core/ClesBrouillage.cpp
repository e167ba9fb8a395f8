/*
 * Reads the settings file of the keys into one cached structure and serves each value through its
 * own accessor. The accessors all go through ClesCourantes, which loads the file on the first call
 * and again when its path changes, but not when its contents do.
 */
#include "core/ClesBrouillage.h"

#include "core/Globals.h"
#include "core/Script.h"

namespace {

struct Cles {
    QString fichier;
    QString motsDePasse;
    QString paramAppli;
    QString ftp;
    QString motPasseUniversel;
    QString codeMaintenance;
    QString clePubliqueRMO;
    bool nonSignesRMO = false;
};

// The value of a key that, present and empty, switches its feature off.
QString LitOuCoupe(const QString& texte, const QString& cle, const char* defaut)
{
    // Only an absent key gives the default; a key found in the text keeps the value read, even
    // empty.
    return texte.contains(cle) ? LitCle(cle, texte) : QString::fromLatin1(defaut);
}

QString LitOuDefaut(const QString& texte, const QString& cle, const char* defaut)
{
    // Absent and empty are treated alike here, because CrypteTexte and DecrypteTexte return
    // nothing for an empty key.
    const QString valeur = LitCle(cle, texte);
    return valeur.isEmpty() ? QString::fromLatin1(defaut) : valeur;
}

// Read once per settings file; the folder is fixed at start-up.
const Cles& ClesCourantes()
{
    static Cles cles;
    const QString fichier = FichierClesBrouillage();
    // A load always fills motsDePasse, from its default if need be, so empty means that nothing is
    // loaded yet. The path alone would not tell: with no resources folder it is empty, as in the
    // fresh structure, and the defaults would never be set.
    if (cles.motsDePasse.isEmpty() || cles.fichier != fichier) {
        const QString texte = ChargeFichierTexte(fichier);
        cles.fichier = fichier;
        cles.motsDePasse = LitOuDefaut(texte, QStringLiteral("[CLE_MOTS_DE_PASSE]"), "Pupitre72");
        cles.paramAppli = LitOuDefaut(texte, QStringLiteral("[CLE_PARAM_APPLI]"), "Cartable");
        cles.ftp = LitOuDefaut(texte, QStringLiteral("[CLE_FTP]"), "RemoutaServeur");
        // Present and empty switches the universal password off.
        cles.motPasseUniversel = LitOuCoupe(texte, QStringLiteral("[MOT_PASSE_UNIVERSEL]"), "sesame").toLower();
        cles.codeMaintenance = LitOuCoupe(texte, QStringLiteral("[CODE_MAINTENANCE]"), "20071958");
        cles.clePubliqueRMO = LitCle(QStringLiteral("[CLE_PUBLIQUE_RMO]"), texte);
        cles.nonSignesRMO = LitCle(QStringLiteral("[RMO_NON_SIGNES]"), texte) == QLatin1String("1");
    }
    return cles;
}

} // namespace

QString FichierClesBrouillage()
{
    // The name is appended as it stands, so DossierRessources must end with its separator.
    return DossierRessources.isEmpty() ? QString() : DossierRessources + QStringLiteral("Cles.txt");
}

QString CleMotsDePasse() { return ClesCourantes().motsDePasse; }
QString CleParamAppli() { return ClesCourantes().paramAppli; }
QString CleFTP() { return ClesCourantes().ftp; }
QString MotPasseUniversel() { return ClesCourantes().motPasseUniversel; }
QString CodeMaintenance() { return ClesCourantes().codeMaintenance; }
QString ClePubliqueMisesAJour() { return ClesCourantes().clePubliqueRMO; }
bool PaquetsNonSignesAcceptes() { return ClesCourantes().nonSignesRMO; }
