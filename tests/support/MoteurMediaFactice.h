#pragma once
// A media backend that plays nothing. While it lives it stands in for the real devices: it
// records the orders it receives in a readable form ("Ouvre canal_son /t/a.mp3 MPEGVideo") and
// answers as a working channel would. Queries (length, mode) are answered, not recorded.
#include "platform/CanalMedia.h"

#include <QMap>
#include <QStringList>

class MoteurMediaFactice : public MoteurMedia {
public:
    MoteurMediaFactice();
    ~MoteurMediaFactice() override;
    MoteurMediaFactice(const MoteurMediaFactice&) = delete;
    MoteurMediaFactice& operator=(const MoteurMediaFactice&) = delete;

    QStringList ordres;
    // The length of every file opened.
    qint64 longueur = 1500;
    // The mode of each open alias (lower case): "stopped" after the open, "playing" after a play.
    // A test sets it to end a play; an alias missing here reads as failing.
    QMap<QString, QString> modes;
    // When set, every play ends at once: the alias reads "stopped" right after the play.
    bool finAussitot = false;

    ReponseMedia Ouvre(const QString& alias, const QString& fichier, const QString& type, QWidget* fenetre) override;
    ReponseMedia PlaceFenetre(const QString& alias, const QRect& zone) override;
    ReponseMedia Volume(const QString& alias, CoteAudio cote, int niveau) override;
    ReponseMedia Joue(const QString& alias, qint64 debut, qint64 fin) override;
    ReponseMedia Longueur(const QString& alias) override;
    ReponseMedia Mode(const QString& alias) override;
    ReponseMedia Ferme(const QString& alias) override;
    ReponseMedia FermeTout() override;
};
