#pragma once
// The group results window: the pupils of one group ranked by one of three statistics since a
// start date, twenty a page, each with a bar as long as the percentage; the ranking exported to
// "Bilan.csv" and "Bilan.pdf", and every result line of the school since the start date to the
// general CSV export.
//
// It reads no request (the teacher menu leaves the group number in TexteEchange, unread) and
// answers nothing: TexteEchange is "" once it has closed. It writes nothing but its exports.
#include "core/FenetreFixe.h"
#include "results/PaginationBilan.h"
#include "results/ResultatsGroupe.h"

#include <QDate>
#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class RangeesBilan;

class Bilan : public FenetreFixe {
    Q_OBJECT
public:
    // Today's date decides the start dates offered.
    explicit Bilan(QWidget* parent = nullptr, const QDate& aujourdhui = QDate::currentDate());

    void RemplitDatesDepart(const QDate& aujourdhui);
    void Liste_groupes_Click();
    void Btn_Actualiser_Click();
    void AfficheClassement();
    void EffaceClassement();
    void AfficheBoutonsBilan();
    void Btn_Precedente_Click();
    void Btn_Suivante_Click();
    void Btn_CSV_Click();
    void Btn_Export_CSV_Click();
    void Btn_Imprimer_Click();
    void Btn_Quitter_Click();

    const QStringList& Liste_Items() const { return items_; }
    const PaginationBilan& Pages() const { return pages_; }

public slots:
    // The close box, like the quit button, leaves TexteEchange empty.
    void reject() override;

protected:
    // Esc quits as the quit button does.
    void Echap() override { Btn_Quitter_Click(); }

private:
    void Affiche(const QList<int>& indices);

    ResultatsGroupe resultats_;
    QStringList items_;
    int statistiqueCalculee_ = MoyenneGenerale;  // the statistic of the last "&Afficher"
    PaginationBilan pages_;
    RangeesBilan* rangees_ = nullptr;
    QListWidget* Liste_groupes = nullptr;
    QComboBox* Liste_jours = nullptr;
    std::array<QRadioButton*, 3> OptionRes{};
    QLabel* Etiq_Complet = nullptr;
    QPushButton* Btn_Actualiser = nullptr;
    QPushButton* Btn_Export_CSV = nullptr;
    QPushButton* Btn_Precedente = nullptr;
    QPushButton* Btn_CSV = nullptr;
    QPushButton* Btn_Imprimer = nullptr;
    QPushButton* Btn_Suivante = nullptr;
    QPushButton* Btn_Quitter = nullptr;
};
