#pragma once

// Quick views of a picture page: the pupil may show the solution for a moment, as many times as
// the page allows. One object per window holds the views left, counts them in the help button's
// tooltip, enables the button while some are left, and starts a view: the count goes down, the
// view's sound plays and the timer that ends the view starts. A view lasts what its type asks for
// its items, at most kDureeVueMaxi, so a page of thousands of items shows its solution for
// seconds, not for minutes during which the pupil can do nothing.

#include <QString>
#include <QtGlobal>

class QPushButton;
class QTimer;

constexpr int kDureeVueMaxi = 10000;

class VuesRapides {
public:
    // legende: the tooltip's text before the count.
    VuesRapides(QPushButton* bouton, QString legende);

    // The number of views the page gives (the page's reading bounds it).
    void Fixe(int nombre) { restantes_ = nombre; }
    int Restantes() const { return restantes_; }
    // The tooltip shows the views left.
    void MontreNombre() const;
    // Enables the help button while views are left (the frame disables it with the other icons).
    void ActiveBouton() const;
    // Starts a view, once the type has shown its solution: counts it, plays son and starts
    // minuterie, which ends the view, for dureeMs within kDureeVueMaxi. Does nothing when no view
    // is left.
    void Debute(QTimer* minuterie, qint64 dureeMs, const QString& son);

private:
    QPushButton* bouton_;
    QString legende_;
    int restantes_ = 0;
};
