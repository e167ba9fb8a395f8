#pragma once
// The FTP settings window, opened by the main window's maintenance key F6 under the name
// "CréationLogFTP": seven boxes for the fields of "rw_ftp.dat" and a box that makes TLS
// compulsory. "&Ok" writes the file scrambled and closes; the close box writes nothing.
#include "core/FenetreFixe.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

class CréationLogFTP : public FenetreFixe {
    // Without Q_OBJECT: moc cannot read names with accents, and the window needs no signal of its own.
public:
    explicit CréationLogFTP(QWidget* parent = nullptr);

    void Btn_Ok_Click();

private:
    std::array<QLineEdit*, 7> Saisie{};
    QCheckBox* Coche_TLS = nullptr;
    QPushButton* Btn_Ok = nullptr;
};

void InscritCreationLogFTP();
