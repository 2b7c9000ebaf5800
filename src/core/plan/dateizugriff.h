#pragma once
// Whole-file reads and atomic writes of the user's files, with the German
// message the window shows when they fail.

#include <QByteArray>
#include <QDateTime>
#include <QSaveFile>
#include <QString>

#include <functional>

namespace kob {

// The largest file read as a plan or an exchange file: a plan of a million
// rows takes about 200 MB.
constexpr qint64 LeseGrenze = 256LL * 1024 * 1024;

// Reads the whole file into daten; returns the error message, empty on success.
// Only a regular file of at most LeseGrenze bytes is read: a folder, a pipe or
// a device is refused at once, without waiting for a writer or reading on and
// on, and so is a larger file.
QString DateiLesen(const QString &name, QByteArray &daten);
// The same; geaendert becomes the file's time of last change, taken before
// its bytes are read, so that a write during the read shows as a later change.
QString DateiLesen(const QString &name, QByteArray &daten, QDateTime &geaendert);

// Replaces the file by daten through a temporary file and a rename, so a
// failed write leaves the old file as it was. Returns the error message,
// empty on success.
QString DateiSchreiben(const QString &name, const QByteArray &daten);
// The same for bytes made block by block: naechsterBlock fills the block and
// returns false when nothing is left. A large file never stands in memory as
// a whole.
QString DateiSchreiben(const QString &name,
                       const std::function<bool(QByteArray &block)> &naechsterBlock);

// A file written block by block as the blocks come, through a temporary file:
// only abschliessen replaces the file, and a file given up before (the object
// destroyed without it) leaves the old one as it was. Opened at the first
// block; after a failure nothing more is written.
class DateiInBloecken {
public:
    explicit DateiInBloecken(const QString &name) : datei_(name) {}

    void schreiben(const QByteArray &block);
    // Whether every write so far succeeded.
    bool ok() const { return ok_; }
    // Replaces the file; returns the error message, empty on success.
    QString abschliessen();

private:
    bool oeffnen();

    QSaveFile datei_;
    bool offen_ = false;
    bool ok_ = true;
};

} // namespace kob
