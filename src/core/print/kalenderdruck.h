#pragma once
// The three prints of the course calendar: a numbered list of its days, the
// students' week grid (many weeks a page) and the teacher's week planner (one
// week a page). Every page names the school and the school year of the
// calendar's first day beside its title. They draw the days they are given; reading the calendar file
// and the message for a missing one belong to the caller.

#include "core/calendar/kalendergruende.h"
#include "core/calendar/tdtm.h"
#include "core/print/canvas.h"
#include "core/settings/appsettings.h"

#include <vector>

namespace kob {

class KalenderDruck {
public:
    KalenderDruck(const std::vector<TDtm> &tage, Canvas &canvas,
                  const AppSettingsRecord &einstellungen);

    // Each print draws every page once a copy, each copy on fresh sheets. A
    // page on which not one row (list) or one week band (student calendar)
    // fits would never move on: such a print throws Fehler before its job
    // begins. An error while drawing ends the job and is rethrown.
    // The reasons of the free days, from the record beside the calendar: the
    // list names each beside its day, the week calendars keep their
    // „Schulfrei“ and „Unterrichtsfrei“ and add it in the free rows under the
    // note. Without them the prints are as they always were. A reason stays in
    // its cell: it wraps, is set smaller, and only then is shortened, with a
    // mark where it is cut. A note that a wide font would carry past its
    // column is set smaller too.
    void setGruende(const KalenderGruende &gruende) { gruende_ = gruende; }

    void Drucken(int kopien = 1);
    void SchuelerKalenderDrucken(int kopien = 1);
    void LehrerKalenderDrucken(int kopien = 1);

    // "dd. mmm" with the short month name of the default locale.
    static QString TagUndMonat(double datum);
    // The default locale's short date format.
    static QString KurzesDatum(double datum);

private:
    struct Seite;
    Seite vorbereiten(const QString &titel);
    template <typename Zeichnen> void auftrag(int kopien, Zeichnen zeichnen);
    static bool bandPasst(const Seite &s, int r);
    void listenZeile(const Seite &s, int i, bool farbig, int &schultag);
    void wochenTage(const Seite &s, int r, bool lehrer);
    static Rechteck tagesZelle(const Seite &s, int w, int j);
    void wochenendeUeberspringen();
    void schuleUndSchuljahr(const Seite &s, int links, int titel, int y);

    const std::vector<TDtm> tage_;
    Canvas &c_;
    const AppSettingsRecord e_; // a copy: the settings stay fixed for the whole print
    size_t index_ = 0;
    KalenderGruende gruende_;
};

} // namespace kob
