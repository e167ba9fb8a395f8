#pragma once
// The folder overrides window, opened by the teacher menu under the name "DossiersInstall".
//
// Edits "chemins.txt" of the program's folder: the school data, documents and scratch folders,
// each shown as its override or its default, with presets for a USB key and for a network.
// "&Appliquer" writes the folders that differ from their defaults (none: the file is deleted);
// the change takes effect at the next start.
#include "core/FenetreFixe.h"
#include "shell/EnsembleDossiers.h"

#include <array>

class QLineEdit;
class QPushButton;

inline constexpr int NombreDossiersInstall = 3;
using ValeursDossiers = std::array<QString, NombreDossiersInstall>;

// The defaults of the rows: school data, documents, scratch, as start-up computes them.
ValeursDossiers DefautsDossiersInstall();
// The presets: a USB key (nothing outside the program's folder) and a network installation.
ValeursDossiers PresetCleUSB();
ValeursDossiers PresetReseau();
// The text of "chemins.txt": one line "[etablissement]", "[documents]", "[tampon]" for each
// value that differs from its default as text, in that order.
QString TexteChemins(const ValeursDossiers& valeurs, const ValeursDossiers& defauts);
// "" when the values may be written; otherwise the message that says why not: the scratch folder
// they give (empty: its default) would reach the program's, the school's or the user's files
// (RefusDossierVidable), checked against the school data and documents folders of both the values
// and the folder set in use.
QString RefusValeursDossiers(const ValeursDossiers& valeurs, const ValeursDossiers& defauts);
// Writes that text to "chemins.txt" of the program's folder, or deletes the file when the text
// is empty. False, with the reason, when the file could not be written or deleted.
[[nodiscard]] bool EcritChemins(const QString& texte, QString* raison = nullptr);

class DossiersInstall : public FenetreFixe {
    Q_OBJECT
public:
    explicit DossiersInstall(QWidget* parent = nullptr);

    void Btn_Appliquer_Click();
    void Remplit(const ValeursDossiers& valeurs);

protected:
    // Esc returns as "&Retour" does, without applying.
    void Echap() override { reject(); }

private:
    void Parcourt(int ligne);

    std::array<QLineEdit*, NombreDossiersInstall> Saisie{};
    ValeursDossiers defauts_;
};

void InscritDossiersInstall();
