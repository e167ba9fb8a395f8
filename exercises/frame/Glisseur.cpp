#include "exercises/frame/Glisseur.h"

#include "core/DansEcran.h"

#include <QFrame>
#include <QMouseEvent>
#include <QWidget>

Glisseur::Glisseur(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
{
    contour_ = new QFrame(fenetre);
    contour_->setObjectName(QStringLiteral("ContourGlisse"));
    contour_->setFrameShape(QFrame::Box);
    contour_->setLineWidth(2);
    contour_->setAttribute(Qt::WA_TransparentForMouseEvents);
    contour_->hide();
}

void Glisseur::Inscrit(QWidget* controle)
{
    controle->installEventFilter(this);
}

bool Glisseur::eventFilter(QObject* objet, QEvent* evenement)
{
    auto* controle = qobject_cast<QWidget*>(objet);
    if (!controle)
        return false;
    switch (evenement->type()) {
    case QEvent::MouseButtonPress: {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        if (souris->button() != Qt::LeftButton || !controle->isEnabled())
            return false;
        Commence(controle, souris->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (controle != controle_)
            return false;
        Deplace(controle->mapTo(SurfaceFenetre(fenetre_), static_cast<QMouseEvent*>(evenement)->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        if (controle != controle_)
            return false;
        Lache(controle->mapTo(SurfaceFenetre(fenetre_), static_cast<QMouseEvent*>(evenement)->position().toPoint()));
        return true;
    default:
        return false;
    }
}

void Glisseur::Commence(QWidget* controle, QPoint dansControle)
{
    controle_ = controle;
    prise_ = dansControle;
    survole_ = nullptr;
    contour_->setGeometry(controle->geometry());
    contour_->raise();
    contour_->show();
    if (saisie)
        saisie(controle, dansControle);
}

QWidget* Glisseur::CibleSous(QPoint fenetre) const
{
    // The outline lets the pointer through; the first child under it that is not the window.
    QWidget* surface = SurfaceFenetre(fenetre_);
    QWidget* sous = surface->childAt(fenetre);
    return sous == surface ? nullptr : sous;
}

void Glisseur::Deplace(QPoint fenetre)
{
    contour_->move(fenetre - prise_);
    QWidget* sous = CibleSous(fenetre);
    if (sous && estCible && !estCible(sous))
        sous = nullptr;
    if (sous == survole_)
        return;
    if (survole_ && survol)
        survol(survole_, false);
    survole_ = sous;
    if (survole_ && survol)
        survol(survole_, true);
}

void Glisseur::Lache(QPoint fenetre)
{
    QPointer<QWidget> controle = controle_;
    contour_->hide();
    if (survole_ && survol)
        survol(survole_, false);
    survole_ = nullptr;
    controle_ = nullptr;
    QWidget* cible = CibleSous(fenetre);
    if (controle && depot)
        depot(controle, cible, cible ? cible->mapFrom(SurfaceFenetre(fenetre_), fenetre) : fenetre);
}
