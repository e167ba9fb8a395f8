#pragma once
// The archive object: lists an archive, extracts it into a folder, adds files to it.
// One object per archive operation; everything it knows is its own, so several objects may
// work at once. Nothing is ever asked of the user.
#include <QString>
#include <QStringList>

class ccZip {
public:
    // Entry names of the last listing (Init), followed by the names added by AddFile.
    const QStringList& Col() const { return Col_; }
    int count() const { return static_cast<int>(Col_.size()); }
    // The archive path given to Init.
    QString Name() const { return Name_; }
    // The archive comment: read by Init, written into the archive by AddFile.
    QString Comm() const { return Comm_; }
    void Comm(const QString& iComm) { Comm_ = iComm; }
    // The compression level of AddFile; 5 after every Init.
    int Level() const { return Level_; }
    void Level(int iLevel) { Level_ = iLevel; }

    // Lists the archive when the file exists: its entry names and its comment.
    void Init(const QString& iName);
    // Adds a file or folder to the archive Name; returns 0 on success.
    int AddFile(const QString& sPath, bool bRecurse, bool bJunkDir);
    // Item lIndex (from 1) of Col; "" outside 1 to count.
    QString GetFile(int lIndex) const;
    // Extracts the whole archive (iName empty) or the entry iName into the folder, replacing
    // files without asking; 0 on success, 1 at once when no folder is given, else a CodeZip.
    int Decompress(const QString& sTargetRoot, const QString& iName);
    // What the last listing or extraction reported, and what AddFile added since.
    QString GetZipInfo() const { return TexteInfo_; }

private:
    QStringList Col_;
    QString Name_;
    QString Comm_;
    int Level_ = 5;
    QString TexteInfo_;
};
