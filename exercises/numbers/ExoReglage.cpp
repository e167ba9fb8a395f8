/*
 * Checks a page whose whole answer is one value, which the derived class reads, compares and
 * shows. Btn_Vérifier_Click calls Vérifier, which locks the input, counts an error or a success
 * and ends the page when enough is found or the pupil gives up. After a wrong check it is the
 * click handler, not Vérifier, that unlocks the input.
 */
#include "exercises/numbers/ExoReglage.h"

#include "core/HabilleFeuille.h"
#include "core/ServiceSons.h"
#include "core/Twips.h"

#include <QLabel>
#include <QPushButton>

ExoReglage::ExoReglage(const TraitsType& traits, QWidget* parent) : ExoCommun(traits, parent)
{
    // The check and start buttons stand where Btn_Suite stands, clear of the message.
    Btn_Vérifier->setGeometry(Btn_Suite->geometry());
    Btn_Commencer->setGeometry(Btn_Suite->geometry());

    etiqConsigne = EtiquetteNommee(this, QStringLiteral("etiqConsigne"));
    etiqConsigne->setWordWrap(true);
    PlaceTwips(etiqConsigne, 1920, 120, 7500, 600);
    etiqConsigne->show();

    Etiq_Commentaire = EtiquetteNommee(this, QStringLiteral("Etiq_Commentaire"));
    Etiq_Commentaire->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StyleCommentaire(Etiq_Commentaire);
    PlaceTwips(Etiq_Commentaire, 2700, 6990, 4395, 435);
    Etiq_Commentaire->show();
}

void ExoReglage::MontreConsigne()
{
    etiqConsigne->setText(Page().consigne);
    QFont police(QStringLiteral("Arial"));
    // QFont refuses a point size of 0 or less, so a page size of 0 becomes 1.
    police.setPointSize(std::max(1, Page().taille));
    police.setBold(Page().gras);
    etiqConsigne->setFont(police);
}

void ExoReglage::Btn_Vérifier_Click()
{
    if (PageFermee())
        return;
    Vérifier(ModeVerification::Verifier);
    // Vérifier returns nothing; a page still open after it means that the value was wrong.
    if (PageFermee()) {
        Etiq_Commentaire->clear();
        return;
    }
    Etiq_Commentaire->setText(QStringLiteral("Essaie encore !"));
    Icones_Actives(true);
    Btn_Vérifier->show();
    ActiveReglage(true);
}

void ExoReglage::Vérifier(ModeVerification mode)
{
    if (PageFermee())
        return;
    Icones_Actives(false);
    Btn_Vérifier->hide();
    ActiveReglage(false);
    ComptePage& compte = Compte();
    // A give-up is judged too: on a wrong value it adds an error and its report line before the
    // line of the give-up.
    if (!ReglageJuste()) {
        ++compte.ErreursPage;
        JoueWav(Son(QStringLiteral("echec")), 1);
        AjouteRapport(LigneListe(PrefixeErreurs, {TexteReglage()}));
    } else {
        ++compte.TrouvesPage;
        JoueWav(Son(QStringLiteral("reussi")), 1);
        MontreJuste();
    }
    const bool abandon = mode == ModeVerification::Passer;
    if (abandon) {
        AjouteRapport(LigneAbandon());
        MontreReponse();
    }
    if (abandon || compte.TrouvesPage >= compte.ATrouverPage)
        FinDePage();
}
