#pragma once
// Recovery copies: while a plan has unsaved changes, a copy of it lives in the
// user's data folder, in the plan file format, beside a small record of which
// plan it belongs to. Each running program keeps its copies in a session
// folder of its own, held by a lock file; a session whose lock nobody holds
// ended without cleaning up (a crash, a power cut, a killed process), and the
// next start offers its copies.
//
//   <data folder>/Wiederherstellung/Sitzung-<time>-<pid>/sperre       the lock
//   <data folder>/Wiederherstellung/Sitzung-<time>-<pid>/Plan<n>.xml  the copy
//   <data folder>/Wiederherstellung/Sitzung-<time>-<pid>/Plan<n>.json its record
//   <data folder>/Wiederherstellung/Beschädigt/                      damaged copies

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace kob {

class PlanDokument;
struct Ergebnis;

// The folder of the user's application data: the folder of the default
// calendar, unless setzeDatenOrdner() (tests) or the environment variable
// KOB_DATEN names another.
QString DatenOrdner();
void setzeDatenOrdner(const QString &ordner);
QString WiederherstellungsOrdner();

// What a plan file looked like on disk when a copy was taken.
struct DateiStand {
    bool vorhanden = false;
    qint64 geaendertMs = 0; // last modification, milliseconds since the epoch
    qint64 groesse = 0;

    static DateiStand von(const QString &datei);
    bool operator==(const DateiStand &b) const
    {
        return vorhanden == b.vorhanden && geaendertMs == b.geaendertMs && groesse == b.groesse;
    }
    bool operator!=(const DateiStand &b) const { return !(*this == b); }
};

// The record beside a copy.
struct KopieAngaben {
    QString planName; // the window's caption: a file name, or the name a new plan is shown by
    bool neu = false; // a new plan, never saved
    QDateTime zeit;   // when the copy was written (UTC)
    QString raum;     // the room field, which the plan file does not hold
    DateiStand datei; // the plan file at that time (never for a new plan)

    QByteArray alsJson() const;
    static std::optional<KopieAngaben> ausJson(const QByteArray &json);
    // The plan's name from a record that may be damaged or cut off: the
    // first complete "plan" text in it; empty when there is none.
    static QString planNameAus(const QByteArray &json);
};

struct WiederherstellbareKopie {
    KopieAngaben angaben;
    QString planDatei;    // the copy in the plan file format
    QString angabenDatei; // its record
    // The record is missing or damaged beside a sound copy: the plan's name
    // is what could be saved from it (maybe empty), the time is the copy's,
    // and the plan opens as a new one that is saved under a name of choice.
    bool angabenBeschaedigt = false;
    // The session's folder cannot be written (read-only, full): the copy is
    // offered, but nothing there is moved or deleted.
    bool nurLesen = false;
    // How messages name the plan: its file, or what its header says.
    QString anzeigeName;
};

struct BeschaedigteKopie {
    QString datei;  // where it lies now (in the folder for damaged copies)
    QString grund;  // why it cannot be read, in German
};

// How sure a start can be that the session behind a lock file has ended.
enum class SitzungsZugriff {
    Keiner, // a running program's session (or one being set up right now)
    Lesend, // ended, but its folder cannot be written: read its copies only
    Voll,   // ended, and its lock is now held by the caller
};
// Takes the lock of an ended session. Besides a dead process's lock (which
// the lock file class replaces itself), an empty or unreadable lock older
// than a few seconds counts as ended too.
SitzungsZugriff SitzungSperren(QLockFile &sperre);

// Reads a copy into the plan; the plan's status as after opening a file.
Ergebnis KopieLesen(PlanDokument &plan, const QString &planDatei);

// The plan's header and cells as they are in this moment, in a document of
// its own that nothing else changes: the copy is written from it elsewhere
// while the teacher goes on typing.
std::unique_ptr<PlanDokument> PlanAbzug(const PlanDokument &plan);

// This program's own copies: its session folder and the lock that tells other
// instances that the session is alive.
class Sitzung {
public:
    explicit Sitzung(const QString &wiederherstellungsOrdner);
    ~Sitzung();
    Sitzung(const Sitzung &) = delete;
    Sitzung &operator=(const Sitzung &) = delete;

    // Creates the folder and takes the lock.
    Ergebnis oeffnen();
    bool offen() const;
    QString ordner() const { return ordner_; }
    QString planDatei(int nummer) const;
    QString angabenDatei(int nummer) const;

    // Writes copy number `nummer` (its record first, then the plan, each
    // replaced atomically); the German message when that fails.
    QString schreiben(int nummer, const QByteArray &plan, const KopieAngaben &angaben);
    // Copies the plan as it is now, under the name its window shows (a file
    // name is recorded as an absolute path, so that the copy finds its way
    // home whatever the current folder of the next start). A copy that
    // cannot be written fails with OrdnerFehler.
    Ergebnis sichern(int nummer, const PlanDokument &plan, const QString &planName,
                     int aktuellesJahr);
    // Makes a copy of an ended session copy number `nummer` of this one;
    // false for a copy that must stay where it is (read only, or with a
    // damaged record): then write a copy of its own.
    bool uebernehmen(int nummer, const WiederherstellbareKopie &kopie);
    void entfernen(int nummer);
    // The normal end: without copies left, the folder and the lock go;
    // otherwise they stay (unlocked) for the next start.
    void beenden();

private:
    QString basis_;
    QString ordner_;
    std::unique_ptr<QLockFile> sperre_;
};

// The copies that ended sessions left behind. Their sessions stay locked by
// this object while the teacher decides, so that a second program starting
// meanwhile does not offer them too.
class Wiederherstellung {
public:
    // Looks at every session folder but `ausser` whose program has ended
    // (SitzungSperren). Damaged copies are moved into the folder for damaged
    // copies at once, unless their folder cannot be written.
    Wiederherstellung(const QString &wiederherstellungsOrdner, const QString &ausser = {});
    ~Wiederherstellung();
    Wiederherstellung(const Wiederherstellung &) = delete;
    Wiederherstellung &operator=(const Wiederherstellung &) = delete;

    const std::vector<WiederherstellbareKopie> &kopien() const { return kopien_; }
    const std::vector<BeschaedigteKopie> &beschaedigt() const { return beschaedigt_; }
    QString beschaedigtOrdner() const;

    // A copy that would not read after all is moved aside like the others.
    void beiseiteLegen(const WiederherstellbareKopie &kopie, const QString &grund);
    // "Verwerfen": the copies and their sessions are deleted.
    void verwerfen();
    // After "Wiederherstellen": the copies have moved on; the sessions go.
    void abschliessen();
    // "Später": everything stays as it is for the next start.
    void freigeben();

private:
    struct FremdeSitzung;
    void sitzungLesen(FremdeSitzung &sitzung);
    void angabenLesen(WiederherstellbareKopie &kopie, const PlanDokument &probe);
    void legeBeiseite(FremdeSitzung &sitzung, const WiederherstellbareKopie &kopie,
                      const QString &grund);
    bool beiseiteLegenAus(const WiederherstellbareKopie &kopie, const QString &sitzung,
                          const QString &grund);
    void sitzungenEntfernen();

    QString basis_;
    std::vector<std::unique_ptr<FremdeSitzung>> sitzungen_;
    std::vector<WiederherstellbareKopie> kopien_;
    std::vector<BeschaedigteKopie> beschaedigt_;
};

} // namespace kob
