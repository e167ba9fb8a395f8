#pragma once
// ExoTrous: the gap-fill exercise, on the hole text family (TexteATrous).
//
// Request: "[CHFICHIER_EXERCICE_ZIP]" and the package path in TexteEchange (the frame's).
// Answer: the result record, or nothing after an abandon, Esc, or a page without hole.
// Page keys read beside the common ones: Texte.Exercice (holes written "<answer>"),
// Texte.Intrus (distractors separated by "|", kept as written), Flag.EtiquettesAGlisser (click
// a label, then a hole), Flag.EtiquettesSequentielles (a click on a hole takes the label at the
// front of the pile), Flag.ToleranceAccents, Flag.ToleranceMajuscules.
//
// The pile of labels (EtiqTrou) holds the answers and the distractors, shuffled; equal words
// lie in one stack. In the sequential mode the pile is a queue: a click on an empty hole takes
// the label at its front, which is drawn on top; a label given back joins its end.
#include "exercises/texts/JugementTrous.h"
#include "exercises/texts/TexteATrous.h"

#include <QRect>
#include <QStringList>

class EtiquetteClic;

class ExoTrous : public TexteATrous {
    Q_OBJECT
public:
    explicit ExoTrous(QWidget* parent = nullptr);

    // Gives the label of a filled hole back to the pile and empties the hole.
    void Annule_Trou(int i);

    QList<EtiquetteClic*> EtiqTrou;
    QStringList Liste_AGlisser;  // the answers in the order of the holes, then the distractors
    QLabel* Etiq_Glisser;
    // The pile labels in the order the sequential mode takes them.
    QList<int> FilePile() const { return file_; }

protected:
    void EcranInitialiserType() override;
    void LitEcran(const ClesPage& cles) override;
    void AfficheEcranType() override;
    void Btn_Commencer_ClickType() override;
    void MasqueEcran() override;

    bool TrouJuste(int i) const override;
    void RendTrou(int i) override;
    int HautTexte() const override;
    void CacheAvantAbandon() override;
    void SaisieTrou_Change(int i) override;
    void SaisieTrou_Click(int i) override;

private:
    // Where the pile's labels stand (twips), in the order they are made, with their words.
    struct PileEtiquettes {
        QStringList textes;
        QList<QRect> places;
        int hauteur = 0;  // of a label
        int bas = 0;      // B + H: the bottom of the pile
    };

    bool ModeEtiquettes() const { return aGlisser_ || sequentielles_; }
    // The holes of the page and the labels of the pile.
    void PrepareTrous(const QStringList& tags);
    // The distractors of the page, as written.
    static QStringList Intrus(const QString& texte);
    // Every hole that wide (twips) and holding that many characters at most.
    void DimensionneTrous(int largeur, int longueur);
    // The height of a pile label in the page font, and the top of the pile, twips.
    int HauteurEtiquette() const;
    int HautPile() const;
    // The pile laid out, shuffled, before its labels are made.
    PileEtiquettes DisposePile() const;
    void PlaceEtiq(const PileEtiquettes& pile);
    void EtiqTrou_Click(int i);
    void AjouteEtiquette();
    void PlaceEtiquette(int trou, int etiquette);
    void MetDevantFile();
    // Only the label on top of each pile is read and takes the focus.
    void RangePiles();
    void AbandonneSansTrou();

    QString intrus_;
    bool aGlisser_ = false;
    bool sequentielles_ = false;
    ToleranceTrou tolerance_;
    int selection_ = -1;       // the selected label (click-then-place mode)
    QList<int> file_;          // the pile in the order the sequential mode takes it
    int hautEtiquettes_ = 0;   // B + H: the bottom of the pile, in twips
};
