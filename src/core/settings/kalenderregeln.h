#pragma once
// The calendar choices beyond the 23 stored values: the state whose school
// holidays the calendar creation follows, the optional autumn break and the
// extra free days of a course decree (schulautonome Tage). They live in a
// group of their own ("Kalenderregeln"), so a store without it reads as before
// and the count of 23 values at the top level stays untouched.

#include "core/util/ergebnis.h"

#include <QDate>
#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

namespace kob {

class EinstellungsSchreiber;

// "Allgemein" is the set of rules the program has always used; the others are
// the nine states, each with the free days of its own school-time law.
enum class Bundesland {
    Allgemein,
    Burgenland,
    Kaernten,
    Niederoesterreich,
    Oberoesterreich,
    Salzburg,
    Steiermark,
    Tirol,
    Vorarlberg,
    Wien,
};

struct BundeslandEintrag {
    Bundesland land;
    QString kennung; // as stored and as typed on the command line: "kaernten"
    QString name;    // as shown: "Kärnten"
};

// Allgemein first, then the states in alphabetical order.
const QList<BundeslandEintrag> &Bundeslaender();
const BundeslandEintrag &BundeslandDaten(Bundesland land);
// Accepts the stored name ("niederoesterreich") and the shown one
// ("Niederösterreich"), in any case.
std::optional<Bundesland> BundeslandAusName(const QString &name);

// One extra free day (von == bis) or a stretch of them, both days included.
struct FreierZeitraum {
    QDate von;
    QDate bis;
    bool operator==(const FreierZeitraum &andere) const
    {
        return von == andere.von && bis == andere.bis;
    }
};

// Reading the extra free days: on a fault the text is not taken over at all.
// One entry: "2024-11-04", "04.11.2024" or a range "2024-12-20..2024-12-23".
ErgebnisMit<QList<FreierZeitraum>> FreienZeitraumLesen(const QString &eintrag);
// Entries separated by commas or semicolons; an empty text is an empty list.
ErgebnisMit<QList<FreierZeitraum>> FreieTageLesen(const QString &text);
// Reading a stored list: each entry on its own, so a bad one is named in a
// message and dropped while the others stay.
struct FreieTageGelesen {
    QList<FreierZeitraum> zeitraeume;
    QStringList fehler; // one German message per dropped entry
};
FreieTageGelesen FreieTageEinzelnLesen(const QString &text);
// The list as the settings dialog shows it ("04.11.2024, 20.12.2024..23.12.2024")
// or, with iso, as it is stored ("2024-11-04, 2024-12-20..2024-12-23").
QString FreieTageText(const QList<FreierZeitraum> &zeitraeume, bool iso);

struct KalenderRegelEinstellungen {
    Bundesland bundesland = Bundesland::Allgemein;
    bool herbstferien = false;
    QList<FreierZeitraum> freieTage;
    // The teacher's corrections: the Monday the semester week begins on (it
    // moves the rules' week, also a state's), and days the rules free that the
    // school teaches on.
    QDate semesterferienAb;
    QList<FreierZeitraum> schultage;
};

// A Monday as the semester week's start: "2027-02-15" or "15.02.2027"; an
// empty text is no date. Anything else is a German message.
ErgebnisMit<QDate> SemesterferienAbLesen(const QString &text);

// A missing group gives the defaults (Allgemein, no autumn break, no extra
// days) without a message; a damaged value gives its default and a message
// beside the rules read.
ErgebnisMit<KalenderRegelEinstellungen> KalenderRegelnLesen(QSettings &speicher);
// Writes the rules the user set into the group, as SchreibeRegister writes
// the 23 values: a value that differs from the school's or the default, or
// one of the user's that reads; one of the user's that does not read goes.
// When the store cannot be written, the message names each rule lost.
Ergebnis KalenderRegelnSchreiben(QSettings &speicher, const KalenderRegelEinstellungen &regeln);
// The same, noted in a writer that writes other values with it.
void KalenderRegelnVormerken(EinstellungsSchreiber &schreiber,
                             const KalenderRegelEinstellungen &regeln);

} // namespace kob
