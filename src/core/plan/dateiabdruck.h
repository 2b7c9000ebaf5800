#pragma once
// What a window knows of its plan file: the size, the time of the last change
// and a hash of the bytes, taken when it read or last wrote the file. The hash
// only compares two states of one file within this run of the program, so a
// fast non-cryptographic one does; it is never stored. Before a
// save and when the file system reports a change, a fresh fingerprint tells
// whether somebody else has written the file since.

#include <QByteArrayView>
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
    // The fingerprint of bytes just read from a file whose last change was at
    // geaendert (taken before the read): what the reader saw, without reading
    // the file a second time, in which somebody may have written it meanwhile.
    static DateiAbdruck ausGelesenem(QByteArrayView bytes, const QDateTime &geaendert);

    bool vorhanden() const { return vorhanden_; }
    qint64 groesse() const { return groesse_; }
    const QDateTime &geaendert() const { return geaendert_; }
    size_t hash() const { return hash_; }

    // Whether the file now holds other bytes than it did when this fingerprint
    // was taken. Another size is a change at once; at the same size the hash
    // of the bytes decides, whatever the time says: a file only touched (or
    // copied back) is no change, one changed in place with its time put back
    // is. A file removed since is none either: there is nothing of anybody's
    // left to lose.
    bool geaendertSeit(const QString &datei) const;

private:
    bool vorhanden_ = false;
    qint64 groesse_ = -1;
    QDateTime geaendert_;
    size_t hash_ = 0;
};

} // namespace kob
