#pragma once
// The page-turner: a text file read page by page, with the glossary of the page beside it.
//
// Request (TexteEchange): the full path of the text file. Answer: "ok" when the pupil leaves with
// the Quitter button, "" when the window is closed from its title bar.
#include "exercises/frame/PagesTexte.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPainter;
class QPushButton;
class QTextEdit;
class QWidget;

class Feuilletage : public QDialog {
    Q_OBJECT
public:
    // voyants: called with the number of pages once they are known, so that the reader shows
    // its own row of page dots.
    explicit Feuilletage(QWidget* parent = nullptr, std::function<void(int)> voyants = {});

    // The file's bytes as text; "" when it cannot be opened.
    static QString Fn_ChargeTexte(const QString& chemin);

    // "suivante" or "précédente".
    void chargepage(const QString& direction);
    int pageCourante() const { return page_; }
    int nombrePages() const { return NombrePages(table_); }

private:
    void AgranditPage();
    // The lines that frame the page and the page dots.
    void Dessine(QPainter& peintre) const;

    DocumentTexte document_;
    QList<int> table_;
    QStringList dictionnaire_;
    int page_ = 0;
    int decalage_ = 0;  // pixels added to the page's height, and below it
    QTextEdit* page_Texte_ = nullptr;
    QTextEdit* dicoTexte_ = nullptr;
    QPushButton* precedente_ = nullptr;
    QPushButton* suivante_ = nullptr;
    QPushButton* quitter_ = nullptr;
    QLabel* numPage_ = nullptr;
    QWidget* calque_ = nullptr;
};
