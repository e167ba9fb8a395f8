#pragma once
// ExoProblemes, the word problem ("Problème mathématique"), on the hole text family
// (TexteATrous): the text of a problem, usually under a picture, with three kinds of holes
// (TrousProbleme.h): typed answers (cyan), choices picked from a list (green) and numbers worked
// out with the calculator (yellow). No level choice; every page starts at once.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the common ones:
// Texte.Exercice (the problem with its holes).
//
// A click on a choice hole opens Liste_choix over it (upwards when it would pass Line1); a click
// on a number hole opens the calculator (Calculatrice1), whose answer fills the hole. The check,
// the give-up, the score and the report lines are the family's; answers compare exactly once
// trimmed, and a wrong hole is emptied and keeps the colour of its kind.
#include "exercises/numbers/TrousProbleme.h"
#include "exercises/texts/TexteATrous.h"

class QListWidget;

class ExoProblemes : public TexteATrous {
    Q_OBJECT
public:
    explicit ExoProblemes(QWidget* parent = nullptr);

    // The width of the widest item of a choice list in the page font, in twips.
    int Fn_LargeurMaxi(const QString& tag) const;

    QListWidget* Liste_choix;

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void MasqueEcran() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    QString ReponseTrou(int i) const override;
    void RendTrou(int i) override;
    int HautTexte() const override;
    QString MotApresVerification(const QString& mot) const override { return fn_LaSolution(mot); }
    void SaisieTrou_Click(int i) override;

    // The hole's colour while it waits for an answer, by its kind.
    static QColor CouleurGenre(GenreTrouProbleme genre);

private:
    // Reads the page's holes; the width of each (twips), no control made yet.
    QList<int> PrepareTrous();
    // Makes the holes at those widths.
    void CreeTrousProbleme(const QList<int>& largeurs);
    void OuvreListe(int i);
    void Liste_choix_Click();
    void Liste_choix_LostFocus();

    QList<TrouProbleme> trous_;
    int trouListe_ = -1;  // the choice hole whose list is open
};
