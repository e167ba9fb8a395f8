#pragma once
// The pupil results window: every scored run of one pupil, newest first, twenty rows a page,
// each with the date, the titles of the method, lesson and exercise, and a bar as long as the
// score. The pupil pages through them, reads a row whole by clicking it, exports every result
// line to "Bilan_Eleve.csv" and the page shown with older results to "Bilan.pdf".
//
// Request (DemandeBilanEleve, core/RegistreExercices.h): "[NOMFIC_BILAN]" the pupil file's
// full path, CR LF, "[NOM_ELEVE]" the pupil's name, CR LF. The window reads the pupil file and never writes it;
// it answers nothing: TexteEchange is "" once it has closed.
#include "core/FenetreFixe.h"
#include "core/RegistreExercices.h"
#include "results/PaginationBilan.h"

#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;
class RangeesBilan;

class Bilan_Histogramme : public FenetreFixe {
    Q_OBJECT
public:
    explicit Bilan_Histogramme(QWidget* parent = nullptr);

    void AffichePage();
    void InitialisePage();
    void TesteBoutons();
    void Etiqu_Click(int i);
    void Btn_Precedente_Click();
    void Btn_Suivante_Click();
    void Btn_CSV_Click();
    void Btn_Imprimer_Click();
    void Btn_Quitter_Click();

    const QStringList& Liste_Items() const { return items_; }
    const PaginationBilan& Pages() const { return pages_; }

    QString NomEleve;
    QString CheminFichierEleve;

public slots:
    // The close box, like the quit button, leaves TexteEchange empty.
    void reject() override;

private:
    void Affiche(const QList<int>& indices);

    QStringList items_;
    PaginationBilan pages_;
    RangeesBilan* rangees_ = nullptr;
    QFrame* Pointeur = nullptr;
    QLabel* Etiq_Complet = nullptr;
    QPushButton* Btn_Precedente = nullptr;
    QPushButton* Btn_CSV = nullptr;
    QPushButton* Btn_Imprimer = nullptr;
    QPushButton* Btn_Suivante = nullptr;
    QPushButton* Btn_Quitter = nullptr;
};
