/*
 * Shows the text it is given, read-only and scrollable, until the user closes it; ticking the box
 * removes "info.txt" from the resources folder at once, however the window is closed afterwards.
 */
#include "shell/Info.h"

#include "core/FicGestionFichiers.h"
#include "core/Globals.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Info::Info(const QString& texte, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("info"));
    setWindowTitle(QString());

    auto* etiqTexte = new QPlainTextEdit(this);
    etiqTexte->setObjectName(QStringLiteral("etiq_texte"));
    etiqTexte->setAccessibleName(QStringLiteral("Texte"));
    etiqTexte->setReadOnly(true);
    etiqTexte->setFrameShape(QFrame::NoFrame);
    etiqTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    etiqTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    etiqTexte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    etiqTexte->setFont(QFont(QStringLiteral("Arial"), 12));
    // Set as plain text, so any tags in the news would show as typed.
    etiqTexte->setPlainText(texte);
    etiqTexte->setMinimumSize(480, 260);

    auto* check1 = new QCheckBox(QStringLiteral("Ne plus afficher (cettre info sera effacée du disque)"), this);
    check1->setObjectName(QStringLiteral("Check1"));
    // Reacts to ticking alone. The box then disappears, because unticking it could not bring the
    // file back; the text already loaded stays on screen.
    connect(check1, &QCheckBox::toggled, this, [check1](bool coche) {
        if (!coche)
            return;
        SupprimeFichier(DossierRessources + QStringLiteral("info.txt"));
        check1->hide();
    });

    auto* ok = new QPushButton(QStringLiteral("&ok"), this);
    ok->setObjectName(QStringLiteral("Btn_Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(etiqTexte, 1);
    disposition->addWidget(check1);
    disposition->addWidget(ok, 0, Qt::AlignRight);
    setFixedSize(sizeHint());
}
