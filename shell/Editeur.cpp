/*
 * Edits progressions kept as files: a method is a folder under DossierLecons with its
 * "descriptif.txt", and its lessons are tagged text files beside it. The upper pane handles
 * methods; the lower one, shown on demand, handles the lessons of the folder in dossierMéthode_.
 * Each pane has a loading flag and a modified flag: text signals pass through MéthodeChange or
 * LeçonChange, which derive the second from the first, then the TesteBoutons methods decide what
 * is enabled. In the lessons pane, three combo boxes walk the exercise catalogue and supply lines
 * to append to a lesson's script.
 */
#include "shell/Editeur.h"

#include "core/Couleurs.h"
#include "core/FicGestionChemins.h"
#include "core/FicGestionFichiers.h"
#include "core/FicLanceurApplications.h"
#include "core/Globals.h"
#include "core/HabilleFeuille.h"
#include "core/Images.h"
#include "core/Listes.h"
#include "core/Messages.h"
#include "core/Nombres.h"
#include "core/RegistreExercices.h"
#include "core/Saisies.h"
#include "core/Script.h"
#include "core/Tag.h"
#include "core/Twips.h"
#include "platform/Chemins.h"
#include "shell/EditeurLogique.h"
#include "shell/SelectionFichierImage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kDescriptif = QStringLiteral("descriptif.txt");
const QString kAbandon = QStringLiteral("On abandonne la modification en cours ?");
// A list entry is a title filling this many characters, then the identifier: in a methods entry,
// the text from position 45 on is the folder's name. Both widths must match the layout that
// ListeDossiersLecons and ListeLecons give to the entries, or Identifiant cuts in the wrong place.
constexpr int kLargeurMethode = 45;
constexpr int kLargeurLecon = 99;

template <class Controle>
Controle* Nomme(Controle* controle, const QString& nom)
{
    // Returning the pointer with its own type lets a control be created, named and stored in one
    // expression. The names matter beyond display: ConstruitLeçons finds a label again by its
    // name.
    controle->setObjectName(nom);
    return controle;
}

QLabel* Etiquette(QWidget* parent, const QString& nom, const QString& texte, double gauche, double haut, double largeur,
                  double hauteur)
{
    auto* etiquette = Nomme(new QLabel(texte, parent), nom);
    // A QLabel guesses by default whether its text is rich text; forced to plain, a folder path or
    // an exercise title containing markup is shown as written.
    etiquette->setTextFormat(Qt::PlainText);
    PlaceTwips(etiquette, gauche, haut, largeur, hauteur);
    return etiquette;
}

// A pane's title and, at the right end of the same band above its list, the number of entries
// listed: side by side, the number keeps the room of a few digits.
constexpr double kLargeurCompte = 900;

QLabel* Titre(QWidget* parent, const QString& nom, const QString& texte, double largeur)
{
    // For a list 4395 wide, the title spans 120 to 3615 and the count takes over there up to 4515,
    // which is the list's right edge.
    auto* etiquette = Etiquette(parent, nom, texte, 120, 60, largeur - kLargeurCompte, 330);
    etiquette->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    return etiquette;
}

QLabel* Compte(QWidget* parent, const QString& nom, double largeur)
{
    auto* etiquette = Etiquette(parent, nom, QString(), 120 + largeur - kLargeurCompte, 60, kLargeurCompte, 330);
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiquette;
}

QPushButton* Bouton(QWidget* parent, const QString& nom, const QString& texte, double gauche, double haut, double largeur,
                    const QString& bulle = QString())
{
    auto* bouton = Nomme(new QPushButton(texte, parent), nom);
    // Buttons of a QDialog are auto-default unless told otherwise, and Enter typed in an edit line
    // would then press one of them.
    bouton->setAutoDefault(false);
    bouton->setToolTip(bulle);
    PlaceTwips(bouton, gauche, haut, largeur, 420);
    return bouton;
}

QListWidget* ListeTitres(QWidget* parent, const QString& nom, double largeur, double hauteur)
{
    auto* liste = Nomme(new QListWidget(parent), nom);
    // A fixed-pitch font keeps the columns of the padded entries aligned.
    liste->setFont(PolicePoints(QStringLiteral("Courier New"), 8.25));
    PlaceTwips(liste, 120, 420, largeur, hauteur);
    return liste;
}

QLineEdit* Ligne(QWidget* parent, const QString& nom, const QString& libelle, double haut, double gauche, double largeur,
                 const QString& tag = QString())
{
    // The label sits 1380 twips to the left of its field and ends 30 before it: for a field at
    // 5910 it runs from 4530 to 5880. The caller must leave that room.
    const QLabel* etiquette = Etiquette(parent, QStringLiteral("Libelle_") + nom, libelle, gauche - 1380, haut + 30, 1350, 285);
    auto* saisie = Nomme(new QLineEdit(parent), nom);
    NommePar(saisie, etiquette);
    LimiteAuxCaracteres1252(saisie);
    FixeTag(saisie, tag);
    PlaceTwips(saisie, gauche, haut, largeur, 315);
    return saisie;
}

QPlainTextEdit* Texte(QWidget* parent, const QString& nom, const QString& libelle, double gauche, double haut,
                      double largeur, double hauteur, const QString& tag, bool libelleDessus = false)
{
    // The label normally stands at the left. The script box starts at 120, where that label would
    // fall at -1260, outside the pane, so it asks for its label above instead.
    const QLabel* etiquette = libelleDessus
        ? Etiquette(parent, QStringLiteral("Libelle_") + nom, libelle, gauche, haut - 270, 1500, 255)
        : Etiquette(parent, QStringLiteral("Libelle_") + nom, libelle, gauche - 1380, haut + 30, 1350, 285);
    auto* saisie = Nomme(new QPlainTextEdit(parent), nom);
    NommePar(saisie, etiquette);
    FixeTag(saisie, tag);
    PlaceTwips(saisie, gauche, haut, largeur, hauteur);
    return saisie;
}

QFrame* Support(QWidget* parent, const QString& nom, double haut, double hauteur)
{
    auto* support = Nomme(new QFrame(parent), nom);
    support->setFrameShape(QFrame::NoFrame);
    // The lessons pane lies partly over the methods pane; without a filled background the controls
    // underneath would show through.
    support->setAutoFillBackground(true);
    PlaceTwips(support, 60, haut, 12255, hauteur);
    return support;
}

QComboBox* BoiteCode(QWidget* parent, const QString& nom, const QString& titre, double gauche)
{
    // ConstruitLeçons looks up this heading by the name built here, "Etiq_" followed by the box's
    // own name.
    auto* entete = Etiquette(parent, QStringLiteral("Etiq_") + nom, titre, gauche, 1890, 900, 240);
    QFont italique = entete->font();
    italique.setItalic(true);
    entete->setFont(italique);
    auto* boite = Nomme(new QComboBox(parent), nom);
    NommePar(boite, entete);
    boite->setFont(PolicePoints(QStringLiteral("Arial"), 9.75));
    // Starts disabled because it is empty; TesteBoutons enables it once it has entries.
    boite->setEnabled(false);
    PlaceTwips(boite, gauche, 2130, 900, 360);
    return boite;
}

// The identifier of a list entry: what follows the title's width.
QString Identifiant(const QListWidgetItem* item, int largeur)
{
    // No item, or an entry no longer than the title's width, gives an empty identifier.
    return item ? item->text().mid(largeur) : QString();
}

void RemplaceTexte(QPlainTextEdit* saisie, const QString& texte) { saisie->setPlainText(texte); }

void ColoreEtiquette(QLabel* etiquette, const QColor& couleur)
{
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::WindowText, couleur);
    etiquette->setPalette(palette);
}

} // namespace

Editeur::Editeur(QWidget* parent)
    : FenetreFixe(parent)
{
    setObjectName(QStringLiteral("Editeur"));
    // TexteEchange is the shared text through which the image dialogue receives its request and
    // hands back its answer; a leftover from another window must not be taken for one.
    TexteEchange.clear();
    ConstruitMéthodes();
    ConstruitLeçons();

    HabilleFeuille(this);
    setWindowTitle(windowTitle() + QStringLiteral(" - Editeur de progressions"));
    FixeTailleExterieure(this, 12405, 8340);
    // Both panes must be built by now: Méthode_TesteBoutons reads the state of the lessons pane as
    // well as the methods list.
    RemplitMéthodes();
    Méthode_TesteBoutons();
}

void Editeur::ConstruitMéthodes()
{
    Support_Méthodes = Support(this, QStringLiteral("Support_Méthodes"), 60, 3075);
    QWidget* p = Support_Méthodes;
    Titre(p, QStringLiteral("etiq_3"), QStringLiteral("Manuel ou progression"), 4395);
    Etiq_NbreMéthodes = Compte(p, QStringLiteral("Etiq_NbreMéthodes"), 4395);
    Liste_Méthodes = ListeTitres(p, QStringLiteral("Liste_Méthodes"), 4395, 2550);
    Liste_Méthodes->setAccessibleName(QStringLiteral("Manuel ou progression"));
    Etiq_MéthodeDossier = Etiquette(p, QStringLiteral("Etiq_MéthodeDossier"), QString(), 4680, 60, 7455, 285);
    Etiq_MéthodeDossier->setFont(PolicePoints(QStringLiteral("Arial"), 8.25));
    ColoreEtiquette(Etiq_MéthodeDossier, QColor(128, 128, 128));

    Saisie_CheminMéthode = Ligne(p, QStringLiteral("Saisie_CheminMéthode"), QStringLiteral("Dossier :"), 420, 5910, 900);
    // A method's code is exactly four letters or digits; the length is limited here and the rest
    // is checked by CodeMethodeValide on saving.
    Saisie_CheminMéthode->setMaxLength(4);
    Saisie_MéthodeTitre = Ligne(p, QStringLiteral("Saisie_Méthode_0"), QStringLiteral("Titre :"), 810, 5910, 3450,
                                QStringLiteral("[TITRE]"));
    Saisie_MéthodeImage = Ligne(p, QStringLiteral("Saisie_Méthode_1"), QStringLiteral("Image :"), 1200, 5910, 3030,
                                QStringLiteral("[IMAGE]"));
    Btn_MéthodeImageParcourir = Bouton(p, QStringLiteral("Btn_MéthodeImageParcourir"), QStringLiteral("..."), 8970, 1200, 390,
                                       QStringLiteral("Choisir l'image de la méthode"));
    // Bouton gives its buttons a height of 420; this one is cut to 315 to line up with the edit
    // line beside it.
    PlaceTwips(Btn_MéthodeImageParcourir, 8970, 1200, 390, 315);
    Saisie_MéthodeCommentaire = Texte(p, QStringLiteral("Saisie_Méthode_2"), QStringLiteral("Commentaire :"), 5910, 1590,
                                      3450, 600, QStringLiteral("[COMMENTAIRE]"));
    Saisie_MéthodeCommentaire->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Image_Méthode = Nomme(new QLabel(p), QStringLiteral("Image_Méthode"));
    Image_Méthode->setScaledContents(true);
    Image_Méthode->setFrameShape(QFrame::Box);
    PlaceTwips(Image_Méthode, 9600, 420, 2400, 1800);

    Btn_MéthodeNouvelle = Bouton(p, QStringLiteral("Btn_MéthodeNouvelle"), QStringLiteral("Nouvelle"), 4650, 2310, 1050,
                                 QStringLiteral("Créer une nouvelle méthode"));
    Btn_MéthodeSupprimer = Bouton(p, QStringLiteral("Btn_MéthodeSupprimer"), QStringLiteral("Supprimer"), 5760, 2310, 1140);
    Btn_MéthodeEnregistrer = Bouton(p, QStringLiteral("Btn_MéthodeEnregistrer"), QStringLiteral("Enregistrer"), 6960, 2310, 1200);
    Btn_MéthodeModifierLeçons = Bouton(p, QStringLiteral("Btn_MéthodeModifierLeçons"), QStringLiteral("Créer/Modifier des leçons"),
                                       8220, 2310, 2460);
    Btn_Quitter = Bouton(p, QStringLiteral("Btn_Quitter"), QStringLiteral("&Retour"), 10740, 2310, 1260);

    // itemClicked answers the user's click, not a row set by code. This is why
    // Btn_MéthodeEnregistrer_Click calls Liste_Méthodes_Click itself after setCurrentRow.
    connect(Liste_Méthodes, &QListWidget::itemClicked, this, [this] { Liste_Méthodes_Click(); });
    // The code field only refreshes the buttons and does not mark the method as modified: a code
    // proposed by the program is not yet work to lose.
    connect(Saisie_CheminMéthode, &QLineEdit::textChanged, this, [this] { Méthode_TesteBoutons(); });
    connect(Saisie_MéthodeTitre, &QLineEdit::textChanged, this, [this] { MéthodeChange(); });
    connect(Saisie_MéthodeImage, &QLineEdit::textChanged, this, [this] { MéthodeChange(); });
    connect(Saisie_MéthodeCommentaire, &QPlainTextEdit::textChanged, this, [this] { MéthodeChange(); });
    connect(Btn_MéthodeImageParcourir, &QPushButton::clicked, this, [this] { Btn_MéthodeImageParcourir_Click(); });
    connect(Btn_MéthodeNouvelle, &QPushButton::clicked, this, [this] { Btn_MéthodeNouvelle_Click(); });
    connect(Btn_MéthodeSupprimer, &QPushButton::clicked, this, [this] { Btn_MéthodeSupprimer_Click(); });
    connect(Btn_MéthodeEnregistrer, &QPushButton::clicked, this, [this] { Btn_MéthodeEnregistrer_Click(); });
    connect(Btn_MéthodeModifierLeçons, &QPushButton::clicked, this, [this] { Btn_MéthodeModifierLeçons_Click(); });
    connect(Btn_Quitter, &QPushButton::clicked, this, [this] { Btn_Quitter_Click(); });
}

void Editeur::ConstruitLeçons()
{
    // Shown over the lower half of the window, and above the methods pane's last row.
    Support_Leçons = Support(this, QStringLiteral("Support_Leçons"), 7965 - 5115 - 30, 5115);
    // Its top is at 7965 - 5115 - 30 = 2820, while the methods pane ends at 60 + 3075 = 3135. The
    // overlap hides the foot of the methods list, which reaches 3030, but not the button row,
    // which ends at 2790.
    QWidget* p = Support_Leçons;
    Titre(p, QStringLiteral("etiq_4"), QStringLiteral("Leçons"), 5415);
    Etiq_NbreLeçons = Compte(p, QStringLiteral("Etiq_NbreLeçons"), 5415);
    Liste_Leçons = ListeTitres(p, QStringLiteral("Liste_Leçons"), 5415, 2130);
    Liste_Leçons->setAccessibleName(QStringLiteral("Leçons"));

    Saisie_NomficLeçon = Ligne(p, QStringLiteral("Saisie_NomficLeçon"), QStringLiteral("Fichier :"), 420, 6930, 1500);
    // Nine characters is the length of a full lesson name: "L_001.TXT" is 2 + 3 + 4.
    Saisie_NomficLeçon->setMaxLength(9);
    Saisie_LeçonTitre = Ligne(p, QStringLiteral("Saisie_Leçon_0"), QStringLiteral("Titre :"), 810, 6930, 5190,
                              QStringLiteral("[TITRE]"));
    Saisie_LeçonCommentaire = Texte(p, QStringLiteral("Saisie_Leçon_1"), QStringLiteral("Commentaire :"), 6930, 1200, 3870,
                                    600, QStringLiteral("[COMMENTAIRE]"));
    Saisie_LeçonScript = Texte(p, QStringLiteral("Saisie_Leçon_2"), QStringLiteral("Script :"), 120, 2910, 12000, 1440,
                               QStringLiteral("[SCRIPT]"), true);
    // Without wrapping, one line on screen is one line of the script, however long it is.
    Saisie_LeçonScript->setLineWrapMode(QPlainTextEdit::NoWrap);
    Saisie_LeçonScript->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Saisie_LeçonScript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Etiq_Chapitre = nullptr;
    ComboChapitre = BoiteCode(p, QStringLiteral("ComboChapitre"), QStringLiteral("Chapitre"), 5730);
    // BoiteCode returns the box alone, so its heading is fetched by name. RemplisColonneUn hides
    // both together and uses this pointer unchecked: a change of either name would leave it null.
    Etiq_Chapitre = p->findChild<QLabel*>(QStringLiteral("Etiq_ComboChapitre"));
    ComboSection = BoiteCode(p, QStringLiteral("ComboSection"), QStringLiteral("Section"), 6690);
    ComboRang = BoiteCode(p, QStringLiteral("ComboRang"), QStringLiteral("Rang"), 7650);
    Etiquette(p, QStringLiteral("Etiq_Exercice"), QStringLiteral("Exercice :"), 8640, 1860, 1500, 240);
    Etiq_TitreExo = Etiquette(p, QStringLiteral("Etiq_TitreExo"), QString(), 8640, 2070, 3480, 810);
    Etiq_TitreExo->setAlignment(Qt::AlignCenter);
    Etiq_TitreExo->setWordWrap(true);
    ColoreEtiquette(Etiq_TitreExo, CouleurPalette(1));
    Btn_Ajouter = Bouton(p, QStringLiteral("Btn_Ajouter"), QStringLiteral("Ajouter"), 10920, 1380, 1200);
    Btn_Ajouter->setEnabled(false);

    Btn_ImprimerLeçons = Bouton(p, QStringLiteral("Btn_ImprimerLeçons"), QStringLiteral("<- Imprimer"), 120, 4500, 1500,
                                QStringLiteral("Fiche des leçons de la méthode"));
    Btn_LeçonNouvelle = Bouton(p, QStringLiteral("Btn_LeçonNouvelle"), QStringLiteral("Nouvelle"), 5730, 4500, 1140,
                               QStringLiteral("Créer une nouvelle leçon pour la méthode courante."));
    Btn_LeçonSupprimer = Bouton(p, QStringLiteral("Btn_LeçonSupprimer"), QStringLiteral("Supprimer"), 6960, 4500, 1140);
    Btn_LeçonEnregistrer = Bouton(p, QStringLiteral("Btn_LeçonEnregistrer"), QStringLiteral("Enregistrer"), 8190, 4500, 1140);
    Btn_FermerLeçon = Bouton(p, QStringLiteral("Btn_FermerLeçon"), QStringLiteral("&Fermer"), 10770, 4500, 1350,
                             QStringLiteral("Ferme la zone d'édition des leçons"));
    // Hidden is the pane's resting state, and Méthode_TesteBoutons reads it as "the methods may be
    // edited".
    Support_Leçons->hide();

    connect(Liste_Leçons, &QListWidget::itemClicked, this, [this] { Liste_Leçons_Click(); });
    connect(Saisie_NomficLeçon, &QLineEdit::textChanged, this, [this] { Leçon_TesteBoutons(); });
    connect(Saisie_LeçonTitre, &QLineEdit::textChanged, this, [this] { LeçonChange(); });
    connect(Saisie_LeçonCommentaire, &QPlainTextEdit::textChanged, this, [this] { LeçonChange(); });
    connect(Saisie_LeçonScript, &QPlainTextEdit::textChanged, this, [this] { LeçonChange(); });
    // activated is emitted for the user's choices only, so the clear and setCurrentIndex calls of
    // the filling methods do not come back through these handlers.
    connect(ComboChapitre, &QComboBox::activated, this, [this] { ComboChapitre_Click(); });
    connect(ComboSection, &QComboBox::activated, this, [this] { ComboSection_Click(); });
    connect(ComboRang, &QComboBox::activated, this, [this] { ComboRang_Click(); });
    connect(Btn_Ajouter, &QPushButton::clicked, this, [this] { Btn_Ajouter_Click(); });
    connect(Btn_ImprimerLeçons, &QPushButton::clicked, this, [this] { Btn_ImprimerLeçons_Click(); });
    connect(Btn_LeçonNouvelle, &QPushButton::clicked, this, [this] { Btn_LeçonNouvelle_Click(); });
    connect(Btn_LeçonSupprimer, &QPushButton::clicked, this, [this] { Btn_LeçonSupprimer_Click(); });
    connect(Btn_LeçonEnregistrer, &QPushButton::clicked, this, [this] { Btn_LeçonEnregistrer_Click(); });
    connect(Btn_FermerLeçon, &QPushButton::clicked, this, [this] { Btn_FermerLeçon_Click(); });
}

// ---- Rules and edits

void Editeur::Méthode_TesteBoutons()
{
    // While the lessons pane is open, the methods list and the method's fields, New, Delete and
    // Return are frozen: dossierMéthode_ must not change under the lessons being edited.
    const bool libre = Support_Leçons->isHidden();
    const bool champs = !Saisie_CheminMéthode->text().isEmpty() && libre;
    for (QWidget* champ : {static_cast<QWidget*>(Saisie_MéthodeTitre), static_cast<QWidget*>(Saisie_MéthodeImage),
                           static_cast<QWidget*>(Saisie_MéthodeCommentaire), static_cast<QWidget*>(Btn_MéthodeImageParcourir)})
        champ->setEnabled(champs);
    // Qt keeps the current item and the selection apart, and an item can be current without being
    // selected; both are required here.
    const bool choisie = Liste_Méthodes->currentItem() && Liste_Méthodes->currentItem()->isSelected();
    Btn_MéthodeSupprimer->setEnabled(choisie && libre);
    Btn_MéthodeModifierLeçons->setEnabled(choisie && libre);
    Btn_MéthodeNouvelle->setEnabled(libre);
    Liste_Méthodes->setEnabled(libre);
    Btn_Quitter->setEnabled(libre);
    // Depends on the modified flag alone, so a method changed before the lessons pane was opened
    // can still be saved while it is.
    Btn_MéthodeEnregistrer->setEnabled(méthodeModifiée_);
}

void Editeur::Leçon_TesteBoutons()
{
    const bool choisie = Liste_Leçons->currentItem() && Liste_Leçons->currentItem()->isSelected();
    // With unsaved changes in a lesson, Delete, New and the list are disabled; what remains is to
    // save the lesson or close the pane, which asks first.
    Btn_LeçonSupprimer->setEnabled(!leçonModifiée_ && choisie);
    Btn_LeçonEnregistrer->setEnabled(leçonModifiée_);
    Btn_LeçonNouvelle->setEnabled(!leçonModifiée_ && !dossierMéthode_.isEmpty());
    Liste_Leçons->setEnabled(!leçonModifiée_);
    const bool champs = !Saisie_NomficLeçon->text().isEmpty();
    Saisie_LeçonTitre->setEnabled(champs);
    Saisie_LeçonCommentaire->setEnabled(champs);
    Saisie_LeçonScript->setEnabled(champs);
    // The lesson count is refreshed here and not in RemplitLeçons, so each refill of the list has
    // to be followed by a call to this method.
    Etiq_NbreLeçons->setText(QString::number(Liste_Leçons->count()));
    // The catalogue's controls depend on the lesson's file name too, so they are brought up to
    // date in the same pass.
    TesteBoutons();
}

void Editeur::MéthodeChange()
{
    // A plain assignment, not an "or": text set by code while the loading flag is up lowers the
    // modified flag, and the first change outside a loading raises it.
    méthodeModifiée_ = !méthodeEnChargement_;
    Méthode_TesteBoutons();
}

void Editeur::LeçonChange()
{
    // Same rule as in MéthodeChange. textChanged is delivered during setText itself, so raising
    // leçonEnChargement_ around the call is enough to keep it from counting as an edit.
    leçonModifiée_ = !leçonEnChargement_;
    Leçon_TesteBoutons();
}

bool Editeur::CopieImage(const QString& source, const QString& cible)
{
    if (CopieFichier(source, cible))
        return true;
    // The failure is reported here, so a caller may go on without looking at the result.
    AfficheMessage(QStringLiteral("L'image n'a pas pu être copiée dans ") + cible, IconeMessage::Critique, windowTitle(),
                   BoutonsMessage::Ok, this);
    return false;
}

bool Editeur::Abandonne()
{
    // True means that the user agrees to lose the changes. Callers test their modified flag first,
    // so the question comes up only when something is at stake.
    return AfficheMessage(kAbandon, IconeMessage::Question, windowTitle(), BoutonsMessage::OuiNon, this)
        == ReponseMessage::Oui;
}

int Editeur::Entree(QListWidget* liste, int largeur, const QString& nom)
{
    // The lists are refilled in sorted order, so the row of an entry just saved has to be searched
    // for. Case is ignored, as Windows does for file names: "ab12" finds "AB12". Without a match
    // the result is -1.
    for (int i = 0; i < liste->count(); ++i)
        if (Identifiant(liste->item(i), largeur).compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Editeur::RemplitMéthodes()
{
    ListeTextesWidgetTriee liste(Liste_Méthodes);
    ListeDossiersLecons(liste);
    // Read from the widget itself, hence after the filling.
    Etiq_NbreMéthodes->setText(QString::number(Liste_Méthodes->count()));
}

void Editeur::RemplitLeçons()
{
    ListeTextesWidgetTriee liste(Liste_Leçons);
    ListeLecons(liste, dossierMéthode_);
}

void Editeur::MontreImage(const QString& chemin)
{
    const QImage image = ChargeImage(chemin);
    // A picture that cannot be loaded empties the frame, so that the previous method's image does
    // not stay beside the new fields.
    if (image.isNull())
        Image_Méthode->clear();
    else
        Image_Méthode->setPixmap(QPixmap::fromImage(image));
}

void Editeur::Méthode_InitialiseEcran()
{
    // Clears the screen only: dossierMéthode_ is left alone, and callers set or empty it
    // themselves according to what comes next.
    Etiq_MéthodeDossier->clear();
    Saisie_CheminMéthode->clear();
    Saisie_MéthodeTitre->clear();
    Saisie_MéthodeImage->clear();
    Saisie_MéthodeCommentaire->clear();
    Image_Méthode->clear();
    // Drops an image chosen for a new method but not yet copied, which would otherwise go into the
    // next method saved.
    FixeTag(Btn_MéthodeImageParcourir, QString());
    // Must come last: clearing a filled field emits textChanged, and outside a loading
    // MéthodeChange would have raised the flag again.
    méthodeModifiée_ = false;
}

void Editeur::Leçon_InitialiseEcran()
{
    Saisie_NomficLeçon->clear();
    Saisie_LeçonTitre->clear();
    Saisie_LeçonCommentaire->clear();
    Saisie_LeçonScript->clear();
    // Last for the same reason as in Méthode_InitialiseEcran: the clears above may have raised it
    // through LeçonChange.
    leçonModifiée_ = false;
}

// ---- Methods

void Editeur::Liste_Méthodes_Click()
{
    const QListWidgetItem* item = Liste_Méthodes->currentItem();
    if (!item)
        return;
    const QString code = Identifiant(item, kLargeurMethode);
    // Stays up until all the fields are filled; lowered sooner, the remaining setText calls would
    // mark an untouched method as modified.
    méthodeEnChargement_ = true;
    QCoreApplication::processEvents();
    Méthode_InitialiseEcran();
    // This member defines the current method for the whole window. It ends with a slash, so file
    // names are simply appended to it.
    dossierMéthode_ = DossierLecons + code + QLatin1Char('/');
    Etiq_MéthodeDossier->setText(dossierMéthode_);
    const QString texte = ChargeFichierTexte(dossierMéthode_ + kDescriptif);
    Saisie_MéthodeTitre->setText(LitCle(QStringLiteral("[TITRE]"), texte));
    Saisie_MéthodeImage->setText(LitCle(QStringLiteral("[IMAGE]"), texte));
    RemplaceTexte(Saisie_MéthodeCommentaire, ValeurAffichee(LitCle(QStringLiteral("[COMMENTAIRE]"), texte)));
    const QString image = CheminConfine(dossierMéthode_, Saisie_MéthodeImage->text());
    // The image's name comes from the stored text and its file may be gone; the frame, cleared
    // above, then stays empty.
    if (FichierExiste(image))
        MontreImage(image);
    QCoreApplication::processEvents();
    méthodeEnChargement_ = false;
    // Set after the loading flag is lowered, which is harmless: this field's signal leads to
    // Méthode_TesteBoutons and never to MéthodeChange.
    Saisie_CheminMéthode->setText(code.right(4));
    // The code is the folder's name. Locked for an existing method, it cannot be edited into a
    // save under another folder.
    Saisie_CheminMéthode->setEnabled(false);
    méthodeModifiée_ = false;
    Méthode_TesteBoutons();
}

void Editeur::Btn_MéthodeNouvelle_Click()
{
    if (méthodeModifiée_ && !Abandonne())
        return;
    // An empty folder is the mark of a method not yet on disk: saving then checks that the code is
    // free, and a chosen image waits instead of being copied.
    dossierMéthode_.clear();
    méthodeEnChargement_ = true;
    Méthode_InitialiseEcran();
    Liste_Méthodes->setCurrentItem(nullptr);
    Liste_Méthodes->clearSelection();
    Liste_Leçons->clear();
    Leçon_InitialiseEcran();
    méthodeEnChargement_ = false;
    // The test given to TireNomLibre tells which codes already have a folder. An empty result
    // means that no free one was found; the field is then left empty and open for a code typed by
    // hand.
    const QString code = TireNomLibre(CodeMethodeNumero, [](const QString& c) { return DossierExiste(DossierLecons + c); });
    if (code.isEmpty()) {
        AfficheMessage(QStringLiteral("Aucun code de méthode n'est libre : tapez un code de quatre lettres ou chiffres."),
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
    }
    Saisie_CheminMéthode->setText(code);
    // Only a new method has its code open to editing; Liste_Méthodes_Click and a successful
    // creation of the folder lock it.
    Saisie_CheminMéthode->setEnabled(true);
    Saisie_CheminMéthode->setFocus();
    Méthode_TesteBoutons();
    Leçon_TesteBoutons();
}

void Editeur::Btn_MéthodeEnregistrer_Click()
{
    const QString titre = ValeurSaisie(Saisie_MéthodeTitre->text(), false).trimmed();
    if (!titre.isEmpty()) {
        const QString code = Saisie_CheminMéthode->text();
        // Read before dossierMéthode_ is set below. The collision test applies to a new method
        // only, since an existing one is bound to find its own folder.
        const bool nouvelle = dossierMéthode_.isEmpty();
        QString refus;
        if (!CodeMethodeValide(code))
            refus = QStringLiteral("Le code de la méthode doit compter quatre lettres ou chiffres.");
        else if (nouvelle && DossierExiste(DossierLecons + code))
            refus = QStringLiteral("Une méthode de code %1 existe déjà : choisissez un autre code.").arg(code);
        if (!refus.isEmpty()) {
            AfficheMessage(refus, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
            Saisie_CheminMéthode->setFocus();
            return;
        }
        const QString dossier = DossierLecons + code + QLatin1Char('/');
        // The folder could not be made (CreeDossier told why): nothing of the method is written.
        if (!DossierExiste(dossier) && !CreeDossier(dossier)) {
            Saisie_CheminMéthode->setFocus();
            return;
        }
        // Set only once the folder exists. From here the method counts as existing, and saving it
        // again no longer meets the collision test.
        dossierMéthode_ = dossier;
        Saisie_CheminMéthode->setEnabled(false);
        // An image chosen before the folder existed is remembered as the dialogue's whole answer
        // in the button's tag; now that there is a folder, it can be copied.
        const QString reponse = TagDe(Btn_MéthodeImageParcourir);
        if (!reponse.isEmpty()) {
            const QString nom = LitCle(QStringLiteral("[FICHIER]"), reponse);
            const QString source = AvecSeparateurFinal(LitCle(QStringLiteral("[DOSSIER]"), reponse)) + nom;
            // The target must be a plain file name lying directly in the method's folder. A name
            // with a slash, or one NomRelatifSur rejects, gives an empty target and nothing is
            // copied.
            const QString cible = NomRelatifSur(nom) && !nom.contains(QLatin1Char('/')) ? dossierMéthode_ + nom : QString();
            if (FichierExiste(source) && !cible.isEmpty())
                CopieImage(source, cible);
            // Forgotten once handled, or each later save would copy the image again.
            FixeTag(Btn_MéthodeImageParcourir, QString());
        }
        const QString texte = TexteDescriptif(ValeurSaisie(Saisie_MéthodeTitre->text(), false),
                                              ValeurSaisie(Saisie_MéthodeImage->text(), true),
                                              ValeurSaisie(Saisie_MéthodeCommentaire->toPlainText(), false));
        if (!SauveFichierTexte(dossierMéthode_ + kDescriptif, texte))
            AfficheMessage(QStringLiteral("La méthode n'a pas pu être enregistrée dans ") + dossierMéthode_,
                           IconeMessage::Critique, windowTitle(), BoutonsMessage::Ok, this);
        // The title is part of the list entry, so the list is rebuilt, then the method is found
        // again by its code.
        RemplitMéthodes();
        QCoreApplication::processEvents();
        const int index = Entree(Liste_Méthodes, kLargeurMethode, code);
        if (index >= 0) {
            Liste_Méthodes->setCurrentRow(index);
            // Reloads the method from its file, so the screen shows what was stored. The call is
            // explicit because setCurrentRow does not emit itemClicked.
            Liste_Méthodes_Click();
        }
    }
    méthodeModifiée_ = false;
    Méthode_TesteBoutons();
}

void Editeur::Btn_MéthodeSupprimer_Click()
{
    if (dossierMéthode_.isEmpty())
        return;
    // Counted for the question only, so that the user knows how much goes with the folder.
    const int fichiers = CompteFichiers(dossierMéthode_, QStringLiteral("*.*"));
    if (AfficheMessage(QStringLiteral("Etes-vous sûr de vouloir supprimer cette méthode et ses") + NombreSigne(fichiers)
                           + QStringLiteral(" fichiers ?)"),
                       IconeMessage::Information, windowTitle(), BoutonsMessage::OuiNon, this)
        != ReponseMessage::Oui)
        return;
    // The whole folder is deleted, so even after a yes it is left in place when it leads out of
    // the methods folder.
    if (DossierMethodeSupprimable(dossierMéthode_))
        SupprimeDossier(dossierMéthode_);
    else
        AfficheMessage(QStringLiteral("Ce dossier mène hors du dossier des méthodes : il n'est pas supprimé.\n")
                           + dossierMéthode_,
                       IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
    // Whatever the outcome, no method is current afterwards; Delete and the lessons button need a
    // new choice in the list.
    dossierMéthode_.clear();
    Méthode_InitialiseEcran();
    RemplitMéthodes();
    Méthode_TesteBoutons();
}

void Editeur::Btn_MéthodeImageParcourir_Click()
{
    // The request travels in TexteEchange: patterns, current name and starting folder, which is
    // the methods folder as long as the new method has none of its own.
    TexteEchange = DemandeFichierImage(QStringLiteral("*.jpg;*.gif;*.wmf"), Saisie_MéthodeImage->text(),
                                       dossierMéthode_.isEmpty() ? DossierLecons : dossierMéthode_);
    {
        // The inner block destroys the dialogue before its answer is read from TexteEchange.
        SélectionFichierImage choix(this);
        choix.exec();
    }
    const QString reponse = TexteEchange;
    TexteEchange.clear();
    if (!reponse.isEmpty()) {
        const QString nom = LitCle(QStringLiteral("[FICHIER]"), reponse);
        const QString source = AvecSeparateurFinal(LitCle(QStringLiteral("[DOSSIER]"), reponse)) + nom;
        Saisie_MéthodeImage->setText(nom);
        // Three outcomes: a missing file or a name that is not a plain one empties the field; an
        // existing method gets its copy at once; a new method, having no folder yet, keeps the
        // answer in the button's tag until it is saved.
        if (!FichierExiste(source) || !NomRelatifSur(nom) || nom.contains(QLatin1Char('/'))) {
            Saisie_MéthodeImage->clear();
            Image_Méthode->clear();
        } else if (!dossierMéthode_.isEmpty()) {
            const QString cible = dossierMéthode_ + nom;
            // The user may pick the file already in the method's folder; comparing canonical paths
            // avoids copying it onto itself. A target that does not exist has an empty canonical
            // path, so the copy takes place.
            if (QFileInfo(cible).canonicalFilePath() != QFileInfo(source).canonicalFilePath())
                CopieImage(source, cible);
            MontreImage(cible);
        } else {
            FixeTag(Btn_MéthodeImageParcourir, reponse);
            MontreImage(source);
        }
    } else {
        // No answer means that the choice was cancelled: the present image is kept if its file is
        // in the method's folder, otherwise the name and the frame are emptied.
        const QString actuelle = CheminConfine(dossierMéthode_, Saisie_MéthodeImage->text());
        if (dossierMéthode_.isEmpty() || !FichierExiste(actuelle)) {
            Saisie_MéthodeImage->clear();
            Image_Méthode->clear();
        }
    }
    Méthode_TesteBoutons();
}

void Editeur::Btn_MéthodeModifierLeçons_Click()
{
    if (Liste_Méthodes->currentItem() && !dossierMéthode_.isEmpty()) {
        Support_Leçons->show();
        Support_Leçons->raise();
        // The previous lesson's fields go before the list is filled for the current method, so
        // nothing of another method's lesson stays on screen.
        Leçon_InitialiseEcran();
        RemplitLeçons();
        QCoreApplication::processEvents();
        Leçon_TesteBoutons();
    }
    // Called after the pane is shown, because that is what freezes the methods pane.
    Méthode_TesteBoutons();
    // The catalogue is read again at each opening of the pane, and the first box is filled from
    // it.
    ChargeFlash();
    RemplisColonneUn();
}

void Editeur::Btn_Quitter_Click()
{
    if (méthodeModifiée_ && !Abandonne())
        return;
    // Lowered before accept, so that closeEvent, should it run while the window closes, does not
    // ask a second time.
    méthodeModifiée_ = false;
    accept();
}

void Editeur::Echap()
{
    // While the lessons pane is open the Return button is disabled, and Esc then does nothing
    // instead of closing the window over a lesson being edited.
    if (Btn_Quitter->isEnabled())
        Btn_Quitter_Click();
}

void Editeur::closeEvent(QCloseEvent* evenement)
{
    // The close box asks as "&Fermer" and "&Retour" do.
    if ((Support_Leçons->isVisible() && leçonModifiée_ && !Abandonne()) || (méthodeModifiée_ && !Abandonne())) {
        // Reached as soon as one answer is no: a refusal about the lesson skips the question about
        // the method, and the window stays open with both intact.
        evenement->ignore();
        return;
    }
    leçonModifiée_ = false;
    méthodeModifiée_ = false;
    FenetreFixe::closeEvent(evenement);
}

// ---- Lessons

void Editeur::Liste_Leçons_Click()
{
    const QListWidgetItem* item = Liste_Leçons->currentItem();
    if (!item)
        return;
    // A lesson with changes is saved, not dropped, before another is loaded; when the save is
    // refused it stays on screen. SauveLeçon does not refill the list, so item remains valid.
    if (leçonModifiée_ && !SauveLeçon())
        return;
    leçonEnChargement_ = true;
    QCoreApplication::processEvents();
    Leçon_InitialiseEcran();
    const QString nom = Identifiant(item, kLargeurLecon);
    Saisie_NomficLeçon->setText(nom);
    // More than a display matter: SauveLeçon takes a disabled name field as the sign of a lesson
    // already on disk.
    Saisie_NomficLeçon->setEnabled(false);
    const QString chemin = CheminConfine(dossierMéthode_, nom);
    // CheminConfine can give an empty path; no file is read then and the fields come out empty.
    const QString texte = chemin.isEmpty() ? QString() : ChargeFichierTexte(chemin);
    Saisie_LeçonTitre->setText(LitCle(QStringLiteral("[TITRE]"), texte));
    RemplaceTexte(Saisie_LeçonCommentaire, ValeurAffichee(LitCle(QStringLiteral("[COMMENTAIRE]"), texte)));
    RemplaceTexte(Saisie_LeçonScript, ValeurAffichee(LitCle(QStringLiteral("[SCRIPT]"), texte)));
    QCoreApplication::processEvents();
    leçonEnChargement_ = false;
    leçonModifiée_ = false;
    Leçon_TesteBoutons();
}

bool Editeur::SauveLeçon()
{
    const QString nom = Saisie_NomficLeçon->text();
    QString refus;
    // An enabled name field means a new lesson, which must not replace an existing file; a
    // disabled one allows the overwrite. The first rule broken gives the message, and nothing is
    // written.
    if (!NomLeconValide(nom))
        refus = QStringLiteral("Le nom du fichier de la leçon doit être « L_ », trois chiffres et « .TXT ».");
    else if (Saisie_NomficLeçon->isEnabled() && FichierExiste(dossierMéthode_ + nom))
        refus = QStringLiteral("La leçon %1 existe déjà : choisissez un autre nom de fichier.").arg(nom);
    else if (dossierMéthode_.isEmpty())
        refus = QStringLiteral("Enregistrez d'abord la méthode.");
    if (!refus.isEmpty()) {
        AfficheMessage(refus, IconeMessage::Exclamation, windowTitle(), BoutonsMessage::Ok, this);
        return false;
    }
    const QString texte = TexteLecon(ValeurSaisie(Saisie_LeçonTitre->text(), false),
                                     ValeurSaisie(Saisie_LeçonCommentaire->toPlainText(), false),
                                     ValeurSaisie(Saisie_LeçonScript->toPlainText(), true));
    // The modified flag is not touched here, on success or failure: the callers lower it once they
    // have finished with the saved lesson.
    if (!SauveFichierTexte(dossierMéthode_ + nom, texte)) {
        AfficheMessage(QStringLiteral("La leçon n'a pas pu être enregistrée dans ") + dossierMéthode_ + nom,
                       IconeMessage::Critique, windowTitle(), BoutonsMessage::Ok, this);
        return false;
    }
    return true;
}

void Editeur::Btn_LeçonNouvelle_Click()
{
    if (leçonModifiée_ && !Abandonne())
        return;
    // Raised so that emptying the previous lesson's fields does not pass for an edit of the new
    // one.
    leçonEnChargement_ = true;
    Leçon_InitialiseEcran();
    Liste_Leçons->setCurrentItem(nullptr);
    Liste_Leçons->clearSelection();
    leçonEnChargement_ = false;
    const QString dossier = dossierMéthode_;
    // Takes a name with no file yet in the method's folder. The local copy of the folder is there
    // for the lambda, which could not capture the member by itself.
    const QString nom = TireNomLibre(NomLeconNumero, [&dossier](const QString& n) { return FichierExiste(dossier + n); });
    if (nom.isEmpty())
        AfficheMessage(QStringLiteral("Aucun nom de leçon n'est libre dans cette méthode."), IconeMessage::Exclamation,
                       windowTitle(), BoutonsMessage::Ok, this);
    // With an empty name, Leçon_TesteBoutons keeps the title, comment and script disabled, so
    // nothing can be typed for a lesson that has no file name.
    Saisie_NomficLeçon->setText(nom);
    Saisie_NomficLeçon->setEnabled(true);
    Saisie_NomficLeçon->setFocus();
    Leçon_TesteBoutons();
}

void Editeur::Btn_LeçonEnregistrer_Click()
{
    // A blank title is replaced by one from TitreAleatoire; the loading flag keeps this change
    // from counting as the user's.
    if (Saisie_LeçonTitre->text().trimmed().isEmpty()) {
        leçonEnChargement_ = true;
        Saisie_LeçonTitre->setText(TitreAleatoire());
        leçonEnChargement_ = false;
    }
    const QString nom = Saisie_NomficLeçon->text();
    if (!SauveLeçon())
        return;
    // The file now exists. Locking its name is what lets SauveLeçon write over it the next time
    // instead of reporting a collision.
    Saisie_NomficLeçon->setEnabled(false);
    RemplitLeçons();
    QCoreApplication::processEvents();
    const int index = Entree(Liste_Leçons, kLargeurLecon, nom);
    if (index >= 0) {
        Liste_Leçons->setCurrentRow(index);
        // Lowered before the call, because Liste_Leçons_Click would otherwise save the same lesson
        // once more.
        leçonModifiée_ = false;
        Liste_Leçons_Click();
    }
    leçonModifiée_ = false;
    // A saved lesson is followed at once by a blank one under the next free name, so lessons can
    // be entered in a row.
    Btn_LeçonNouvelle_Click();
}

void Editeur::Btn_LeçonSupprimer_Click()
{
    const QString nom = Saisie_NomficLeçon->text();
    // What gets deleted is the file named in the field, not the list's row, so the name is checked
    // again. A new lesson that was never saved has no file and stops here.
    if (nom.isEmpty() || !NomLeconValide(nom) || dossierMéthode_.isEmpty() || !FichierExiste(dossierMéthode_ + nom))
        return;
    if (AfficheMessage(QStringLiteral("On supprime cette leçon ?"), IconeMessage::Question, windowTitle(),
                       BoutonsMessage::OuiNon, this)
        != ReponseMessage::Oui)
        return;
    SupprimeFichier(dossierMéthode_ + nom);
    Leçon_InitialiseEcran();
    Saisie_NomficLeçon->setEnabled(false);
    RemplitLeçons();
    Leçon_TesteBoutons();
}

void Editeur::Btn_FermerLeçon_Click()
{
    if (leçonModifiée_ && !Abandonne())
        return;
    Leçon_InitialiseEcran();
    // Hidden before Méthode_TesteBoutons is called, since that method releases the methods pane
    // only when it finds this one hidden.
    Support_Leçons->hide();
    QCoreApplication::processEvents();
    Méthode_TesteBoutons();
}

void Editeur::Btn_ImprimerLeçons_Click()
{
    if (dossierMéthode_.isEmpty())
        return;
    QStringList fichiers;
    // The lessons are printed in the order of the list, identified by the file names at the end of
    // its entries.
    for (int i = 0; i < Liste_Leçons->count(); ++i)
        fichiers.append(Identifiant(Liste_Leçons->item(i), kLargeurLecon));
    // The text box gives LF line ends, while the sheet is written with CR LF.
    const QString commentaire = Saisie_MéthodeCommentaire->toPlainText().replace(QLatin1Char('\n'), CRLF);
    const QString feuille = FeuilleLecons(Saisie_MéthodeTitre->text(), commentaire, dossierMéthode_, fichiers);
    // A fixed name: each printing replaces the sheet of the one before.
    const QString chemin = DossierDocuments + QStringLiteral("Test.txt");
    if (!SauveFichierTexte(chemin, feuille)) {
        AfficheMessage(QStringLiteral("La fiche des leçons n'a pas pu être écrite dans ") + chemin, IconeMessage::Critique,
                       windowTitle(), BoutonsMessage::Ok, this);
        return;
    }
    LanceDocument(chemin);
}

// ---- Catalogue

void Editeur::ChargeFlash()
{
    Liste_CodesFlash.Charge(DossierBases + QStringLiteral("Acces_Rapide.dat"));
}

void Editeur::RemplisColonneUn()
{
    // The catalogue decides which box comes first. One without chapters starts at the sections,
    // and the chapter box and its heading are hidden; an empty one leaves the boxes as they are.
    switch (Liste_CodesFlash.PremiereColonne()) {
    case CatalogueExercices::Entree::Aucune:
        return;
    case CatalogueExercices::Entree::Chapitre:
        ComplèteComboChapitre();
        return;
    case CatalogueExercices::Entree::Section:
        ComplèteComboSection();
        ComboChapitre->hide();
        Etiq_Chapitre->hide();
        return;
    }
}

void Editeur::ComplèteComboChapitre()
{
    ListeTextesComboTriee chapitres(ComboChapitre);
    Liste_CodesFlash.RemplitChapitres(chapitres);
    // An empty QComboBox selects the first entry added to it. Index -1 undoes that, so that
    // nothing counts as chosen until the user picks an entry.
    ComboChapitre->setCurrentIndex(-1);
    ComboSection->clear();
    ComboRang->clear();
    TesteBoutons();
}

void Editeur::ComplèteComboSection()
{
    ListeTextesComboTriee sections(ComboSection);
    // The sections offered depend on the chapter shown; in a catalogue without chapters the
    // chapter box has no entry and passes an empty text.
    Liste_CodesFlash.RemplitSections(sections, ComboChapitre->currentText());
    ComboSection->setCurrentIndex(-1);
    ComboRang->clear();
    TesteBoutons();
}

void Editeur::ComplèteComboRang()
{
    ListeTextesComboTriee rangs(ComboRang);
    // The last level needs both choices above it, so it is filled only from ComboSection_Click.
    Liste_CodesFlash.RemplitRangs(rangs, ComboChapitre->currentText(), ComboSection->currentText());
    ComboRang->setCurrentIndex(-1);
    TesteBoutons();
}

QString Editeur::Fn_RetourneChemin() const
{
    return Liste_CodesFlash.RetourneChemin(ComboChapitre->currentText(), ComboSection->currentText());
}

void Editeur::ComboChapitre_Click()
{
    // Forgets the exercise chosen earlier, or "Ajouter" could still insert it under a chapter it
    // does not belong to.
    ligneExerciceChoisie_.clear();
    // Emptied before the path is shown, because Fn_RetourneChemin reads the section box too and
    // would mix the old section with the new chapter.
    ComboSection->clear();
    ComboRang->clear();
    Etiq_TitreExo->setText(Fn_RetourneChemin());
    ComplèteComboSection();
}

void Editeur::ComboSection_Click()
{
    ligneExerciceChoisie_.clear();
    // The ranks listed belong to the previous section; they go before ComplèteComboRang lists the
    // new ones.
    ComboRang->clear();
    Etiq_TitreExo->setText(Fn_RetourneChemin());
    ComplèteComboRang();
}

void Editeur::ComboRang_Click()
{
    const int index = Liste_CodesFlash.Cherche(ComboChapitre->currentText(), ComboSection->currentText(),
                                               ComboRang->currentText());
    // No record matches the three codes: the label and the remembered line stay as they are.
    if (index < 0) {
        TesteBoutons();
        return;
    }
    const FicheCatalogue& fiche = Liste_CodesFlash.Fiche(index);
    QString texte = DescriptionExercice(Liste_CodesFlash, ComboChapitre->currentText(), ComboSection->currentText(), fiche);
    ColoreEtiquette(Etiq_TitreExo, CouleurPalette(2));
    // The catalogue can list an exercise whose package is not installed. Its description is still
    // shown, but the remembered line is emptied, which keeps "Ajouter" from putting an exercise
    // that cannot be found into a script.
    if (FichierExiste(PaquetCatalogue(fiche))) {
        ligneExerciceChoisie_ = LigneExerciceCatalogue(fiche);
        texte += QStringLiteral(" (Disponible)");
    } else {
        ligneExerciceChoisie_.clear();
        texte += QStringLiteral(" (Absent)");
        // Replaces the colour set above for the available case.
        ColoreEtiquette(Etiq_TitreExo, CouleurPalette(12));
    }
    Etiq_TitreExo->setText(texte);
    TesteBoutons();
}

void Editeur::TesteBoutons()
{
    // A box without entries is disabled, so the user goes down from chapter to section to rank in
    // that order.
    ComboChapitre->setEnabled(ComboChapitre->count() > 0);
    ComboSection->setEnabled(ComboSection->count() > 0);
    ComboRang->setEnabled(ComboRang->count() > 0);
    if (!Saisie_NomficLeçon->text().isEmpty())
        Btn_Ajouter->setEnabled(!ligneExerciceChoisie_.isEmpty());
}

void Editeur::Btn_Ajouter_Click()
{
    if (ligneExerciceChoisie_.isEmpty())
        return;
    // textCursor returns a copy: the insertion goes to the end of the script wherever the user's
    // caret was, and the caret moves there only through setTextCursor below.
    QTextCursor curseur = Saisie_LeçonScript->textCursor();
    curseur.movePosition(QTextCursor::End);
    // The insertion emits textChanged, so LeçonChange marks the lesson as modified just as typing
    // would.
    curseur.insertText(ligneExerciceChoisie_ + QLatin1Char('\n'));
    Saisie_LeçonScript->setTextCursor(curseur);
}

void InscritEditeur()
{
    // Ties the name "Editeur" to a function that creates the window, so that it can be opened by
    // name without its class being known.
    InscritExercice(QStringLiteral("Editeur"), [](QWidget* parent) -> QDialog* { return new Editeur(parent); });
}
