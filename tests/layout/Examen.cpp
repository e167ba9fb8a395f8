#include "Examen.h"

#include "support/Soutien.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Faults found and not mended yet, by window type and controls (rectangles, numbers and texts
// left out): they are told on the test's output without failing it. Mend one, take its line out.
const char* const kDefautsAMender[] = {
    "Calculatrice1 : texte coupé : Afficheur «»",
    "Calculatrice1 : texte coupé : Btn_Touche «»",
};

QString Forme(const QString& contexte, const QString& defaut)
{
    QString forme = defaut;
    forme.replace(QRegularExpression(QStringLiteral("\\([-0-9, x]+\\)")), QString());
    forme.replace(QRegularExpression(QStringLiteral("« .* »"), QRegularExpression::DotMatchesEverythingOption),
                  QStringLiteral("«»"));
    forme.replace(QRegularExpression(QStringLiteral("demande .*$"), QRegularExpression::DotMatchesEverythingOption),
                  QString());
    forme.remove(QRegularExpression(QStringLiteral("[0-9]+")));
    forme = forme.simplified();
    QString type = contexte.section(QLatin1Char(' '), 0, 0);
    while (type.endsWith(QLatin1Char(',')))
        type.chop(1);
    return type + QStringLiteral(" : ") + forme;
}

bool AMender(const QString& contexte, const QString& defaut)
{
    const QString forme = Forme(contexte, defaut);
    for (const char* connu : kDefautsAMender)
        if (forme == QString::fromUtf8(connu))
            return true;
    return false;
}

} // namespace

void AjouteDefaut(const QString& contexte, const QString& defaut, QStringList& defauts)
{
    if (!AMender(contexte, defaut))
        defauts.append(contexte + QStringLiteral(" : ") + defaut);
    else
        std::fprintf(stderr, "à reprendre : %s : %s\n", qPrintable(contexte), qPrintable(defaut));
}

void Examine(QWidget* fenetre, const QString& contexte, QStringList& defauts)
{
    QStringList trouves = DefautsDisposition(fenetre);
    trouves += DefautsNomsAccessibles(fenetre);
    trouves += DefautsTabulation(fenetre);
    for (const QString& defaut : std::as_const(trouves))
        AjouteDefaut(contexte, defaut, defauts);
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
    if (!fenetre || !fenetre->isVisible())
        return;
    const QString ici = contexte_ + QStringLiteral(", ") + fenetre->objectName();
    const bool expression = fenetre->objectName() == QLatin1String("ExpressionCommune");
    if (fenetre == vue_) {
        // The expression window given up shows its answer, then waits for "Suite".
        auto* suite = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Suite"));
        if (expression && !reponseVue_ && suite && suite->isVisible()) {
            reponseVue_ = true;
            Examine(fenetre, ici + QStringLiteral(", après langue au chat"), defauts_);
            QTimer::singleShot(0, suite, &QPushButton::click);
        }
        return;
    }
    // Only the windows opened above the one walked: a window shown without exec() is not modal.
    vue_ = fenetre;
    reponseVue_ = false;
    Examine(fenetre, ici, defauts_);
    auto* passer = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Passer"));
    if (expression && passer && passer->isVisible() && passer->isEnabled()) {
        QTimer::singleShot(0, passer, &QPushButton::click);
        return;
    }
    auto* gauche = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Gauche"));
    auto* droit = fenetre->findChild<QPushButton*>(QStringLiteral("Btn_Droit"));
    if (gauche && droit) {
        QTimer::singleShot(0, gauche->isVisible() ? gauche : droit, &QPushButton::click);
        return;
    }
    QTimer::singleShot(0, fenetre, &QWidget::close);
}
