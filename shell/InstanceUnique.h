#pragma once
// One running instance of the program for this user and program folder.
#include <QString>

#include <memory>

class QLockFile;

class InstanceUnique {
public:
    // Takes the lock of the program folder; it is released when the object goes, or by the
    // system when the process ends in any way (a crashed instance leaves a stale lock that the
    // next start detects and takes over).
    explicit InstanceUnique(const QString& dossierProgramme);
    ~InstanceUnique();
    // False when another instance holds the lock.
    bool premiere() const { return premiere_; }

private:
    std::unique_ptr<QLockFile> verrou_;
    bool premiere_ = false;
};
