/*
 * Converts the settings between the text of the file and ReglagesGeneraux, computes the palette
 * and judges the teacher password, without touching a window or a file. LitReglagesGeneraux and
 * EcritReglagesGeneraux mirror each other: same nine keys, same password key. The palette
 * functions derive everything from the cell number, so a cell's colour and place stay in step.
 */
#include "shell/ParametresGenerauxLogique.h"

#include "core/ClesBrouillage.h"
#include "core/Crypte.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "platform/Codec1252.h"

namespace {

QString Coche(bool coche) { return coche ? QStringLiteral("1") : QStringLiteral("0"); }

// EcritCle, starting an empty text with the key itself rather than an empty line.
QString Pose(const QString& cle, const QString& texte, const QString& valeur)
{
    // Only the first key set can meet an empty text: "[ASTUCE]" with "1" then gives "[ASTUCE]1"
    // and a line end, and the later calls go through EcritCle.
    return texte.isEmpty() ? cle + valeur + QStringLiteral("\r\n") : EcritCle(cle, texte, valeur);
}

} // namespace

QColor CouleurCellule(int cellule)
{
    // Cell 14 gives 14 / 9 = 1, 14 / 3 % 3 = 1 and 14 % 3 = 2, so the colour is (239, 239, 223).
    return QColor(255 - 16 * (cellule / 9), 255 - 16 * (cellule / 3 % 3), 255 - 16 * (cellule % 3));
}

QPoint PlaceCellule(int cellule)
{
    // Cell 14 is in column 4, row 2, at (1800, 4980). Cells are 315 wide, so the step of 360
    // leaves a gap of 45.
    return QPoint(360 + 360 * (cellule / 3), 4260 + 360 * (cellule % 3));
}

QString EchangeCouleur(const QColor& couleur)
{
    return QStringLiteral("[R]") + NombreSigne(couleur.red()) + QStringLiteral("\r\n[V]") + NombreSigne(couleur.green())
        + QStringLiteral("\r\n[B]") + NombreSigne(couleur.blue());
}

ReglagesGeneraux LitReglagesGeneraux(const QString& texte)
{
    // A missing key counts as off here; tips differ, being on when their key is missing or empty.
    auto coche = [&texte](const char* cle) { return ValeurEntiere(LitCle(QString::fromLatin1(cle), texte)) == 1; };
    ReglagesGeneraux r;
    const QString astuce = LitCle(QStringLiteral("[ASTUCE]"), texte);
    r.astuce = astuce.isEmpty() || ValeurEntiere(astuce) == 1;
    r.pleinEcran = coche("[PLEIN_ECRAN]");
    r.creationGroupe = coche("[ELV_CREER_GROUPE]");
    r.autoInscription = coche("[ELV_AUTO_INSCRIPTION]");
    const QString mop = LitCle(QStringLiteral("[MOP]"), texte);
    r.motPasse = mop.isEmpty() ? QString() : DecrypteTexte(mop, CleMotsDePasse());
    // A 7 becomes 3 and a negative number 0, so the result always fits the four rows of the list.
    r.separateur = qBound(0, ValeurEntiere(LitCle(QStringLiteral("[SEPARATEUR]"), texte)), 3);
    r.rouge = LitCle(QStringLiteral("[R]"), texte);
    r.vert = LitCle(QStringLiteral("[V]"), texte);
    r.bleu = LitCle(QStringLiteral("[B]"), texte);
    return r;
}

QString EcritReglagesGeneraux(const QString& texte, const ReglagesGeneraux& r)
{
    QString t = texte;
    // Each call works on the text the previous one returned, so this order is also the order in
    // which missing keys are appended.
    t = Pose(QStringLiteral("[ASTUCE]"), t, Coche(r.astuce));
    t = Pose(QStringLiteral("[PLEIN_ECRAN]"), t, Coche(r.pleinEcran));
    t = Pose(QStringLiteral("[ELV_CREER_GROUPE]"), t, Coche(r.creationGroupe));
    t = Pose(QStringLiteral("[ELV_AUTO_INSCRIPTION]"), t, Coche(r.autoInscription));
    t = Pose(QStringLiteral("[MOP]"), t, r.motPasse.isEmpty() ? QString() : CrypteTexte(r.motPasse, CleMotsDePasse()));
    t = Pose(QStringLiteral("[SEPARATEUR]"), t, QString::number(r.separateur));
    t = Pose(QStringLiteral("[R]"), t, r.rouge);
    t = Pose(QStringLiteral("[V]"), t, r.vert);
    t = Pose(QStringLiteral("[B]"), t, r.bleu);
    return t;
}

QString RefusMotPasse(const QString& motPasse, const QString& confirmation)
{
    // Must come first: an empty password is accepted before the confirmation is looked at.
    if (motPasse.isEmpty())
        return QString();
    if (motPasse != confirmation)
        return QStringLiteral("La confirmation du mot de passe est différente");
    if (motPasse.trimmed().isEmpty())
        return QStringLiteral("Le mot de passe ne peut pas être fait que d'espaces !");
    for (const QChar c : motPasse)
        if (CodeWindows1252(c) < 0)
            return QStringLiteral("Le mot de passe contient un caractère qui ne peut pas être enregistré : ") + c;
    return QString();
}
