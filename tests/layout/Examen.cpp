#include "Examen.h"

#include "support/Soutien.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

void Examine(QWidget* fenetre, const QString& contexte, QStringList& defauts)
{
    for (const QString& defaut : DefautsDisposition(fenetre))
        defauts.append(contexte + QStringLiteral(" : ") + defaut);
    for (const QString& defaut : DefautsNomsAccessibles(fenetre))
        defauts.append(contexte + QStringLiteral(" : ") + defaut);
    for (const QString& defaut : DefautsTabulation(fenetre))
        defauts.append(contexte + QStringLiteral(" : ") + defaut);
    QString nom = contexte;
    nom.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    SauveCapture(fenetre, nom);
}

Repondeur::Repondeur(const QString& contexte, QStringList& defauts)
    : contexte_(contexte), defauts_(defauts), minuterie_(new QTimer(this))
{
    minuterie_->setInterval(5);
    connect(minuterie_, &QTimer::timeout, this, [this] { regarde(); });
    minuterie_->start();
}

void Repondeur::regarde()
{
    QWidget* fenetre = QApplication::activeModalWidget();
    if (!fenetre || !fenetre->isVisible() || fenetre == vue_)
        return;
    // Only the windows opened above the one walked: a window shown without exec() is not modal.
    vue_ = fenetre;
    Examine(fenetre, contexte_ + QStringLiteral(", ") + fenetre->objectName(), defauts_);
    auto* gauche = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Gauche"));
    auto* droit = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Droit"));
    if (gauche && droit) {
        QTimer::singleShot(0, gauche->isVisible() ? gauche : droit, &QPushButton::click);
        return;
    }
    QTimer::singleShot(0, fenetre, &QWidget::close);
}
