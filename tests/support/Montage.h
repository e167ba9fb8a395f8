#pragma once
// Fixtures that need the system's rights.
//
// A folder mounted a second time at another place (a bind mount), as a share mounted twice does,
// or as a disk that ignores letter case answers to a second spelling of one folder; taken down
// when the object goes. Mounting needs the right to (root): monte() tells whether it stands, and
// a test that needs it skips with raison().
#include <QString>

class MontageLie {
public:
    // Makes the folder cible when missing, then mounts source on it, with what is mounted inside.
    MontageLie(const QString& source, const QString& cible);
    ~MontageLie();
    MontageLie(const MontageLie&) = delete;
    MontageLie& operator=(const MontageLie&) = delete;

    bool monte() const { return monte_; }
    QString raison() const { return raison_; }

private:
    QString cible_;
    bool monte_ = false;
    QString raison_;
};

// Makes the file one that nobody can delete (fige), or deletable again: immutable for root, its
// folder read-only for anyone else. False when that cannot be done here.
bool FigeFichier(const QString& chemin, bool fige);
