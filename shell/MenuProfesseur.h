#pragma once
// The teacher menu: a column of commands with a help line under them.
//
// Request: TexteEchange holds the current group number on two digits; the menu keeps it and puts
// it back into TexteEchange before every command, so each window it opens receives it. It
// returns nothing. The new-year reset and the update command end the whole program
// (TermineProgramme) instead of returning.
#include "core/FenetreFixe.h"

#include <QDateTime>
#include <functional>

class QLabel;
class QPushButton;

class Menu_Professeur : public FenetreFixe {
    Q_OBJECT
public:
    explicit Menu_Professeur(QWidget* parent = nullptr);

    // The commands, by their index (1 to 9).
    void Btn_Choix_Click(int index);

    // The clock of the reset and the export (tests fix it).
    void FixeHorloge(std::function<QDateTime()> horloge) { horloge_ = std::move(horloge); }

    static constexpr int NombreCommandes = 9;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The common look, with the menu's own caption.
    void Habille();
    void NouvelleAnnee();
    void ExporteEtDepose();
    void MiseAJour();

    QString groupe_;
    QPushButton* btnChoix_[NombreCommandes + 1] = {};
    QLabel* etiqLibelle_ = nullptr;
    std::function<QDateTime()> horloge_ = [] { return QDateTime::currentDateTime(); };
};
