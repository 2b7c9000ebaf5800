#pragma once
// The lock beside an open plan, as office programs keep one: for "Kurs.xml"
// the file ".~lock.Kurs.xml#" in the same folder, one line
// "user,host,pid,time" (the time in ISO 8601). It tells another program, on
// this machine or on a colleague's, who has had the plan open since when.
//
// A lock counts as held only while it names a live process: a lock of this
// host whose process is gone, and an empty or unreadable lock file, are stale
// and may be taken over. A lock of another host cannot be checked and counts
// as held.

#include <QDateTime>
#include <QString>
#include <optional>

namespace kob {

struct SperrAngaben {
    QString benutzer;
    QString rechner;
    qint64 prozess = 0;
    QDateTime seit;

    // This program's own: the user, this host and this process.
    static SperrAngaben eigene(const QDateTime &jetzt);
    QByteArray alsZeile() const;
    // No value for a line that is not a lock of this form.
    static std::optional<SperrAngaben> ausZeile(const QByteArray &zeile);
    bool operator==(const SperrAngaben &b) const
    {
        return benutzer == b.benutzer && rechner == b.rechner && prozess == b.prozess
            && seit == b.seit;
    }
};

// The name of the lock file of a plan.
QString SperrDateiName(const QString &plan);

// Whether the process a lock names is still running; always true for a
// lock of another host.
bool SperreLebt(const SperrAngaben &sperre);

// The live lock of another process beside the plan; no value when there is
// none, or only a stale one.
std::optional<SperrAngaben> FremdeSperre(const QString &plan);

// The lock this program holds on one plan. Taking it writes the lock file;
// giving it up (or the destructor) removes the file, but only while it still
// holds this program's line, so a lock another program took over stays.
class Sperrdatei {
public:
    Sperrdatei() = default;
    ~Sperrdatei();
    Sperrdatei(const Sperrdatei &) = delete;
    Sperrdatei &operator=(const Sperrdatei &) = delete;

    // Writes the lock of this program beside the plan, over any other lock;
    // false when the folder takes no file (the plan opens all the same).
    bool nehmen(const QString &plan, const QDateTime &jetzt);
    void freigeben();
    bool gehalten() const { return !datei_.isEmpty(); }
    // The lock file held; empty when none.
    const QString &datei() const { return datei_; }

private:
    QString datei_;
    SperrAngaben angaben_;
};

} // namespace kob
