#pragma once
// The tips of the day: "astuces.txt" of the Ressources folder, one tip a line (an empty line is a
// tip too), and whether the teacher wants them, "[ASTUCE]" of the school settings.
#include <QString>
#include <QStringList>

class Astuces {
public:
    // Reads the tips and draws the first one shown at random.
    explicit Astuces(const QString& fichier);

    bool trouvees() const { return trouvees_; }
    // The tip shown, or the message of a missing file.
    QString texteCourant() const;
    // The next tip, the first after the last.
    void suivante();
    int numeroCourant() const { return courante_; }
    int nombre() const { return static_cast<int>(astuces_.size()); }

private:
    QStringList astuces_;
    int courante_ = 0;  // from 1; 0 when there is no tip
    bool trouvees_ = false;
};

// True when the teacher wants the tips: "[ASTUCE]" empty or not 0.
bool AstucesDemandees();

// Records the teacher's choice in the school settings (" 1" or " 0"); false when the file could
// not be written.
[[nodiscard]] bool EcritChoixAstuces(bool affichees);
