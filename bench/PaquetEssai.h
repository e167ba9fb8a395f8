#pragma once
// What a benchmark of an exercise window needs: a package written on the fly into a temporary
// folder, the scratch and resources folders of the run pointed there, and the window loaded.
#include "core/Globals.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class PaquetEssai {
public:
    // The package holds "Lu_Exercice.xml" with the pages (their "Ecran" elements as XML) and the
    // further files named.
    explicit PaquetEssai(const QByteArray& ecrans, const QList<QPair<QString, QByteArray>>& autres = {});
    ~PaquetEssai();

    // Puts the launch request of the package into TexteEchange.
    void Demande() const { TexteEchange = QStringLiteral("[CHFICHIER_EXERCICE_ZIP]") + paquet_ + QStringLiteral("\r\n"); }

    // The window of the type, loaded on the package (its first page shown).
    template <class Exo>
    std::unique_ptr<Exo> Lance() const
    {
        Demande();
        auto exo = std::make_unique<Exo>(nullptr);
        exo->Charge();
        return exo;
    }

private:
    QTemporaryDir dossier_;
    QString ancienTampon_ = DossierTampon;
    QString ancienRessources_ = DossierRessources;
    QString paquet_;
};

// An exercise page, counted, with its keys as XML.
QByteArray EcranCompte(const QByteArray& cles);

// The largest memory the process has held so far, in megabytes.
double MemoireMaxiMo();

// The memory the process holds now, in megabytes; the most it has held since the mark was put
// back (RemetPicMemoire), or since it started.
double MemoireMo();
double PicMemoireMo();
void RemetPicMemoire();
