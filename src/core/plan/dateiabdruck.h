#pragma once
// What a window knows of its plan file: the size, the time of the last change
// and a hash of the bytes, taken when it read or last wrote the file. Before a
// save and when the file system reports a change, a fresh fingerprint tells
// whether somebody else has written the file since.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kob {

class DateiAbdruck {
public:
    // No file taken: every existing file differs from it.
    DateiAbdruck() = default;
    // The file as it is now; a missing or unreadable file gives a fingerprint
    // that is not vorhanden().
    static DateiAbdruck von(const QString &datei);

    bool vorhanden() const { return vorhanden_; }
    qint64 groesse() const { return groesse_; }
    const QDateTime &geaendert() const { return geaendert_; }
    const QByteArray &hash() const { return hash_; }

    // Whether the file now holds other bytes than it did when this fingerprint
    // was taken. The same size and time stand for the same bytes without
    // reading them; otherwise the hash decides, so a file only touched (or
    // copied back) is no change. A file removed since is none either: there is
    // nothing of anybody's left to lose.
    bool geaendertSeit(const QString &datei) const;

private:
    bool vorhanden_ = false;
    qint64 groesse_ = -1;
    QDateTime geaendert_;
    QByteArray hash_;
};

} // namespace kob
