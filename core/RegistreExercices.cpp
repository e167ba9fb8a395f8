/*
 * Keeps one table from window names to factories, opens windows through it, and words the keyed
 * requests those windows read. InscritExercice must have registered a name before
 * CreeFenetreExercice can build its window; LanceFenetreExercice adds the modal run, and
 * OuvreFenetre a message when there is nothing to show.
 */
#include "core/RegistreExercices.h"

#include "core/Messages.h"
#include "core/Script.h"
#include "core/Textes.h"

#include <QDialog>
#include <QHash>

#include <memory>

namespace {

QHash<QString, FabriqueExercice>& Registre()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static QHash<QString, FabriqueExercice> registre;
    return registre;
}

// Shared by DemandeExercice and PaquetDemande, so that what one writes the other finds.
const QString kClePaquet = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]");

} // namespace

QString DemandeExercice(const QString& cheminPaquet)
{
    return kClePaquet + CheminSur(cheminPaquet) + QStringLiteral("\r\n");
}

QString PaquetDemande(const QString& demande)
{
    return LitCle(kClePaquet, demande);
}

QString DemandeBilanEleve(const QString& cheminEleve, const QString& nomEleve)
{
    return QStringLiteral("[NOMFIC_BILAN]") + CheminSur(cheminEleve) + QStringLiteral("\r\n[NOM_ELEVE]")
        + ValeurSure(nomEleve) + QStringLiteral("\r\n");
}

void InscritExercice(const QString& type, FabriqueExercice fabrique)
{
    // An empty factory is never stored: ExerciceDisponible would answer true for it, and calling
    // it would throw.
    if (fabrique)
        Registre().insert(type, std::move(fabrique));
    else
        Registre().remove(type);
}

bool ExerciceDisponible(const QString& type)
{
    return Registre().contains(type);
}

QDialog* CreeFenetreExercice(const QString& type, QWidget* parent)
{
    // Looking up with constFind adds no entry for an unknown name.
    const auto trouve = Registre().constFind(type);
    return trouve == Registre().constEnd() ? nullptr : (*trouve)(parent);
}

bool LanceFenetreExercice(const QString& type, QWidget* parent)
{
    // Deleted here, after exec() has returned, never from inside one of its own handlers.
    std::unique_ptr<QDialog> fenetre(CreeFenetreExercice(type, parent));
    if (!fenetre)
        return false;
    // The dialog's result is dropped: true means the window was shown, not that it was accepted.
    fenetre->exec();
    return true;
}

void OuvreFenetre(const QString& nom, QWidget* parent, const QString& titre)
{
    if (!LanceFenetreExercice(nom, parent))
        AfficheMessage(QStringLiteral("Cette fenêtre n'est pas encore disponible."), IconeMessage::Information, titre,
                       BoutonsMessage::Ok, parent);
}
