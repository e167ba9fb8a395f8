/*
 * Turns a message into an answer by one of three routes, tried in order: the installed handler, a
 * log line when no widget application is running, or a modal box. The handler sits in one object
 * that the replacing routine writes and AfficheMessage reads at each call, so a change takes
 * effect from the next message. Building the box is kept apart from running it, so its text, width
 * and buttons can be examined without waiting for a click.
 */
#include "core/Messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

GestionnaireMessages& Gestionnaire()
{
    // Starts empty, so messages take the log or box route until a handler is installed.
    static GestionnaireMessages g;
    return g;
}

QMessageBox::Icon IconeQt(IconeMessage icone)
{
    switch (icone) {
    case IconeMessage::Information: return QMessageBox::Information;
    case IconeMessage::Exclamation: return QMessageBox::Warning;
    case IconeMessage::Critique: return QMessageBox::Critical;
    case IconeMessage::Question: return QMessageBox::Question;
    case IconeMessage::Aucune: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

ReponseMessage AfficheMessage(const QString& texte, IconeMessage icone, const QString& titre,
                              BoutonsMessage boutons, QWidget* parent)
{
    // Comes before the application check, so a handler also answers where no box could be shown.
    if (Gestionnaire())
        return Gestionnaire()(MessageDemande{texte, titre, icone, boutons});

    // A QMessageBox is a widget and needs a QApplication; a console or plain GUI application fails
    // the cast. The answer is then Ok for Ok and OkAnnuler, and Non for both question forms.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("%s: %s", qPrintable(titre), qPrintable(texte));
        return boutons == BoutonsMessage::Ok || boutons == BoutonsMessage::OkAnnuler ? ReponseMessage::Ok
                                                                                     : ReponseMessage::Non;
    }

    const std::unique_ptr<QMessageBox> boite = BoiteMessage(texte, icone, titre, boutons, parent);
    switch (boite->exec()) {
    case QMessageBox::Ok: return ReponseMessage::Ok;
    case QMessageBox::Yes: return ReponseMessage::Oui;
    case QMessageBox::No: return ReponseMessage::Non;
    default: return ReponseMessage::Annuler;
    }
}

std::unique_ptr<QMessageBox> BoiteMessage(const QString& texte, IconeMessage icone, const QString& titre,
                                          BoutonsMessage boutons, QWidget* parent)
{
    auto boite = std::make_unique<QMessageBox>(IconeQt(icone), titre, texte, QMessageBox::NoButton, parent);
    // The box breaks lines at half the screen's width: a line of the message that the screen can
    // hold whole stays whole, so that no phrase or web address is cut in two.
    if (auto* etiquette = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QScreen* ecran = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const int largeurEcran = ecran ? ecran->availableGeometry().width() : 1024;
        // A screen 1920 wide gives min(1440, 1000) - 120 = 880, one 1280 wide 680, one 1024 wide
        // 904.
        const int limite = (largeurEcran <= 1024 ? largeurEcran : std::min(largeurEcran - 480, 1000)) - 120;
        const QFontMetrics mesure(etiquette->font());
        int ligne = 0;
        for (const QString& l : QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n')))
            // The wrap measures each line's drawn extent, which may pass its advance by a pixel.
            ligne = std::max({ligne, mesure.horizontalAdvance(l), mesure.boundingRect(l).width() + 1});
        // Being a minimum, this widens the label to its longest line; a line beyond the limit
        // still wraps.
        etiquette->setMinimumWidth(std::min(ligne, limite));
    }
    switch (boutons) {
    case BoutonsMessage::Ok:
        boite->setStandardButtons(QMessageBox::Ok);
        break;
    case BoutonsMessage::OkAnnuler:
        boite->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case BoutonsMessage::OuiNon:
        boite->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case BoutonsMessage::OuiNonAnnuler:
        boite->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    return boite;
}

void RemplaceGestionnaireMessages(GestionnaireMessages gestionnaire)
{
    Gestionnaire() = std::move(gestionnaire);
}
