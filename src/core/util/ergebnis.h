#pragma once
// The answer of every operation at the core's border that reads or writes a
// plan, a calendar, an export or the settings: whether it succeeded, the
// German message for the teacher when it did not (or a notice beside a
// success), and what was lost or replaced on the way. A file operation never
// throws: a unit that throws inside catches at its edge.
// The work that is no file operation ends with the one exception type,
// `Fehler` (core/util/fehler.h), when what it was given cannot serve: a print
// on a printer too coarse or too small, a picture that is no JPEG, linking a
// calendar without days. Whoever starts that work catches it and shows the
// message (the print run, the splash); linking is only called with days.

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
