/*
 * Shows one tip at a time from "astuces.txt" and lets the user move on, close, or choose whether
 * tips are wanted. The Astuces member holds the position in the list: the next button advances it,
 * then calls DisplayCurrentTip, which copies the current text into the label. The check box is
 * read from the school settings when the window is built and written back at each click, without
 * waiting for OK.
 */
#include "shell/FrmTip.h"

#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/Script.h"
#include "shell/ParametresEtablissement.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

FrmTip::FrmTip(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , astuces_(DossierRessources + QStringLiteral("astuces.txt"))
{
    setObjectName(QStringLiteral("frmTip"));

    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("Support_Astuce"));
    cadre->setFrameShape(QFrame::StyledPanel);
    // The selector names this frame alone, so the white background depends on the object name set
    // above.
    cadre->setStyleSheet(QStringLiteral("#Support_Astuce { background: white; }"));
    auto* titre = new QLabel(QStringLiteral("Savez-vous..."), cadre);
    titre->setObjectName(QStringLiteral("Etiq_SavezVous"));
    QFont grasse(QStringLiteral("Arial"), 12);
    grasse.setBold(true);
    titre->setFont(grasse);
    lblTipText_ = new QLabel(cadre);
    lblTipText_->setObjectName(QStringLiteral("lblTipText"));
    lblTipText_->setTextFormat(Qt::PlainText);
    lblTipText_->setWordWrap(true);
    lblTipText_->setFont(QFont(QStringLiteral("Arial"), 9));
    lblTipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText_->setMinimumSize(320, 90);
    auto* dansCadre = new QVBoxLayout(cadre);
    dansCadre->addWidget(titre);
    dansCadre->addWidget(lblTipText_, 1);

    cocheAstuces_ = new QCheckBox(QStringLiteral("&Afficher les astuces"), this);
    cocheAstuces_->setObjectName(QStringLiteral("Coche_LoadTipsAtStartup"));
    // Empty means wanted; any value other than 0 shows the box checked, never half-checked.
    const QString valeur = LitCleFichier(QStringLiteral("[ASTUCE]"), FichierParametresEtablissement());
    cocheAstuces_->setChecked(valeur.isEmpty() || ValeurNumerique(valeur) != 0);
    // clicked, unlike toggled, is not sent by setChecked, so the initial state set above is not
    // written back to the settings.
    connect(cocheAstuces_, &QCheckBox::clicked, this, [this](bool coche) {
        // A choice that could not be stored is not shown as made.
        if (EcritChoixAstuces(coche))
            return;
        AfficheMessage(QStringLiteral("Ce choix n'a pas pu être enregistré dans les réglages de l'établissement."),
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        const QSignalBlocker blocage(cocheAstuces_);
        // coche is the state after the click, so its opposite is the former one: a box unticked in
        // vain gets its tick back.
        cocheAstuces_->setChecked(!coche);
    });

    auto* suivante = new QPushButton(QStringLiteral("Astuce &suivante"), this);
    suivante->setObjectName(QStringLiteral("Btn_NextTip"));
    suivante->setProperty("Tag", QStringLiteral("B_FlecheDroite"));
    // Otherwise this button would become the default one on getting the focus, and Enter would
    // turn to the next tip instead of pressing OK.
    suivante->setAutoDefault(false);
    connect(suivante, &QPushButton::clicked, this, [this] {
        astuces_.suivante();
        DisplayCurrentTip();
    });
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Btn_OK"));
    ok->setProperty("Tag", QStringLiteral("B_Valider"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* boutons = new QVBoxLayout;
    boutons->addWidget(ok);
    boutons->addWidget(suivante);
    boutons->addStretch();
    auto* haut = new QHBoxLayout;
    haut->addWidget(cadre, 1);
    haut->addLayout(boutons);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addWidget(cocheAstuces_);

    // The pictures of the buttons' tags, once the buttons exist.
    HabilleFeuille(this);
    setWindowTitle(QStringLiteral("QMT5 - Astuce du jour"));
    DisplayCurrentTip();
    setFixedSize(sizeHint());
}

void FrmTip::DisplayCurrentTip()
{
    // A file found but holding no tip leaves the label as it is. When the file was not found,
    // texteCourant still provides the text shown.
    if (astuces_.trouvees() && astuces_.nombre() == 0)
        return;
    lblTipText_->setText(astuces_.texteCourant());
}
