#pragma once
// The application settings window, opened by the main window's maintenance key F5 under the
// name "EditScript": the text of "Param.txt" of the resources folder, the file start-up reads,
// shown unscrambled. "&Ok" stores it scrambled and closes; the close box writes nothing.
#include "core/FenetreFixe.h"

class QPlainTextEdit;
class QPushButton;

// The path of the application settings file.
QString FichierParamAppli();
// Its text, unscrambled unless stored plain (beginning with "["); "" when missing.
QString LitTexteParamAppli();
// Writes the text scrambled. False, with the reason, when it could not be written.
[[nodiscard]] bool EcritTexteParamAppli(const QString& texte, QString* raison = nullptr);

class EditScript : public FenetreFixe {
    Q_OBJECT
public:
    explicit EditScript(QWidget* parent = nullptr);

    void Btn_Ok_Click();

private:
    QPlainTextEdit* Saisie = nullptr;
    QPushButton* Btn_Ok = nullptr;
};

void InscritEditScript();
