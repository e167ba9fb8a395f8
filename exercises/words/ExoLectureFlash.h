#pragma once
// ExoLectureFlash, the flash reading: a sentence is flashed after four blinks, for a time that
// grows with its length, then hidden; the pupil picks every picture (one to six) that matches it
// and checks. Right picks are framed in green, wrong ones crossed out in red; each judged pick
// changes the time per character. "Revoir" (Btn_Flash) shows the sentence again, a fifth
// shorter, as many times as the level allows, each re-view counted as a help. The give-up frames
// the missed matches in red. Every page starts at once: there is no show-first view.
//
// Request and answer: the frame's (ExoCommun.h). Keys read besides the frame's: those of
// LitPageLectureFlash (ModeleLectureFlash.h). The picks are ChoixFlash; one overlay paints
// their marks and crosses.
#include "exercises/frame/ExoCommun.h"
#include "exercises/words/ModeleLectureFlash.h"

class QTimer;
class ReperesFlash;

class ExoLectureFlash : public ExoCommun {
    Q_OBJECT
public:
    explicit ExoLectureFlash(QWidget* parent = nullptr);

    const PageLectureFlash& PageFlash() const { return page_; }
    const ChoixFlash& Choix() const { return choix_; }
    // The time per character now, ms.
    qint64 DureeParCaractere() const { return duree_; }
    // The time of the flash or re-view running, ms (0 when none was started).
    qint64 DureeEnCours() const { return dureeEnCours_; }
    // The slot (twips) of picture index.
    QRect Emplacement(int index) const { return emplacements_[index]; }

    QLabel* EtiqConsigne;
    QLabel* Etiq_Commentaire;
    QLabel* Etiq_Phrase;
    QPushButton* Btn_Flash;
    QFrame* LigneEtiquettes;
    QLabel* Aperçu[kImagesFlash];
    QTimer* Minuterie1;

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    QString Fn_SujetPage() const override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void Vérifier(ModeVerification mode) override;
    void VerificationFinale() override;
    void MasqueEcran() override;
    QStringList EtatReponse() const override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void AfficheImage(int index, const QString& chemin);
    void MontrePhrase(qint64 duree);
    void Minuterie1_Timer();
    void Btn_Flash_Click();
    void Aperçu_Click(int index);
    // Shows the sentence band's colour, the display refreshed, and plays the sound, waiting.
    void Clignote(int couleur, const QString& son);
    // The display refreshed, then the judgement's sound, waiting.
    void JoueJugement(bool juste);
    int RevuesRestantes() const;

    PageLectureFlash page_;
    ChoixFlash choix_;
    ReperesFlash* reperes_;
    QRect emplacements_[kImagesFlash];
    qint64 duree_ = 300;
    qint64 dureeEnCours_ = 0;
    bool enVerification_ = false;
};
