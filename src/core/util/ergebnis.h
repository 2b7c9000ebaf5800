#pragma once
// The answer of every operation at the core's border that reads or writes a
// plan, a calendar, an export or the settings: whether it succeeded, the
// German message for the teacher when it did not (or a notice beside a
// success), and what was lost or replaced on the way. Exceptions never cross
// that border; a unit that throws inside catches at its edge.

#include <QString>
#include <utility>

namespace kob {

struct Ergebnis {
    enum class Status {
        Ok,
        Fehler,             // the file or a value could not be read or written
        KeineKobDatei,      // the text is no plan (no "<KOBPLANUNG>"); caption "Meldung"
        TempName,           // a plan that was never saved needs "Speichern unter"
        BegleitdateiFehler, // the plan was saved, KOB.XSL or KOB.DTD could not be written
        Unvollstaendig,     // read to the end, but the file was cut off or damaged:
                            // text of the file is missing
        OrdnerFehler,       // the folder cannot be written: no use trying again
    };
    Status status = Status::Ok;
    QString meldung;         // for the teacher; empty when nothing needs saying
    int ersetzt = 0;         // characters written in a replacement form
    int zusammengefasst = 0; // records whose surplus fields were joined into the last column

    bool ok() const { return status == Status::Ok; }
    static Ergebnis fehler(QString meldung, Status status = Status::Fehler)
    {
        Ergebnis e;
        e.status = status;
        e.meldung = std::move(meldung);
        return e;
    }
};

// The same with the value the operation produced. The value is complete only
// when ok(); after a failure it holds what was read before it, if anything.
template <typename T>
struct ErgebnisMit : Ergebnis {
    T wert{};

    ErgebnisMit() = default;
    ErgebnisMit(T w) : wert(std::move(w)) {}
    ErgebnisMit(Ergebnis e, T w = {}) : Ergebnis(std::move(e)), wert(std::move(w)) {}
};

} // namespace kob
