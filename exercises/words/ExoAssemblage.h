#pragma once
// ExoAssemblage, the word and syllable assembly: up to six pictures, each with a destination;
// the pupil drags pieces (whole words in type A, syllables in type B) onto the destinations, or
// rebuilds the first word from the syllables of the others (type C), and checks. A check closes
// the destinations found; the give-up ("Langue au chat") shows every expected word. Pages of
// type D (the memory game) read their keys but build nothing yet: EcranMémory is where they will.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's: those of
// LitPageAssemblage (ModeleAssemblage.h). The page state is PlateauAssemblage (JeuMemory on
// a memory page, ModeleMemory.h); the widgets render it. Pieces are dragged with Glisseur.
#include "exercises/frame/ExoCommun.h"
#include "exercises/words/ModeleAssemblage.h"
#include "exercises/words/ModeleMemory.h"

#include <QFont>

class Glisseur;
class QTimer;

class ExoAssemblage : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoAssemblage(QWidget* parent = nullptr);

    const PlateauAssemblage& Plateau() const { return plateau_; }
    const PageAssemblage& PageMots() const { return page_; }
    const JeuMemory& Memory() const { return memory_; }
    Glisseur* Glisse() const { return glisseur_; }

    QLabel* EtiqConsigne;
    QLabel* Etiq_Commentaire;
    QList<QLabel*> Etiq_AGlisser;
    QList<QLabel*> Etiq_Destination;
    QList<QLabel*> Aperçu;
    QList<QLabel*> Ico_Son;
    QList<QLabel*> Masque;     // backs of the picture cards (memory game)
    QList<QLabel*> MasqueMot;  // backs of the word cards
    QTimer* Minuterie;         // the pair delay of the memory game

protected:
    void PrépareFormulaire() override;
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    bool ToucheClavier(QKeyEvent* evenement) override;
    // Where the pieces lie and which destinations are closed; on a memory page, the cards.
    QStringList EtatReponse() const override;

private:
    // Builds a page of type A or B, of type C, of type D.
    void EcranMotsGlisser();
    void EcranReconstitueMot();
    void EcranMémory();
    // The widgets of the page built by the model: pieces, picture slots, destinations, icons.
    void CreeControles();
    // A new sound icon of the picture slot that comes next, showing the picture.
    QLabel* AjouteIconeSon(const QImage& image);
    // Picture index fitted into its frame; hidden on memory-game pages.
    void AfficheImage(int index, const QString& chemin);
    // The memory game: its cards, a card turned, the pair found, the end of the pair delay.
    void PlaceImage(int index, QPoint coin);
    void PlaceMot(int index, QPoint coin);
    void TourneCarte(bool image, int index);
    void TesteMémory();
    void Minuterie_Timer();
    void VerifieMemory();
    void RendMemory();
    // The widgets take the model's state.
    void Rend();
    void TesteFin();
    // Final correction of a give-up.
    void Corrige();
    // The sound of a judgement, once the window shows it.
    void JoueJugement(bool juste);
    QColor Fond(FondDestination fond) const;
    // The names a screen reader reads, from the places on screen: the destinations by their
    // rows ("Case 2 de la ligne 1"), the pictures and the memory cards numbered in reading
    // order, which is not the words' order on a shuffled page.
    void NommeControles();

    PageAssemblage page_;
    PlateauAssemblage plateau_;
    QStringList nomsDestinations_;
    JeuMemory memory_;
    MesuresAssemblage mesures_;
    QFont police_;  // the page font: pieces and destinations
    Glisseur* glisseur_;
    int decalage_ = 0;  // where the dragged piece was seized, twips from its left
    bool enVerification_ = false;
};
