#pragma once
// The calendar choices beyond the 23 stored values: the state whose school
// holidays the calendar creation follows, the optional autumn break and the
// extra free days of a course decree (schulautonome Tage). They live in a
// group of their own ("Kalenderregeln"), so a store without it reads as before
// and the count of 23 values at the top level stays untouched.

#include "util/ergebnis.h"

#include <QDate>
#include <QList>
#include <QSettings>
#include <QString>
#include <optional>

namespace kob {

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
// The list as the settings dialog shows it ("04.11.2024, 20.12.2024..23.12.2024")
// or, with iso, as it is stored ("2024-11-04, 2024-12-20..2024-12-23").
QString FreieTageText(const QList<FreierZeitraum> &zeitraeume, bool iso);

struct KalenderRegelEinstellungen {
    Bundesland bundesland = Bundesland::Allgemein;
    bool herbstferien = false;
    QList<FreierZeitraum> freieTage;
};

// A missing group gives the defaults (Allgemein, no autumn break, no extra
// days) without a message; a damaged value gives its default and a message
// beside the rules read.
ErgebnisMit<KalenderRegelEinstellungen> KalenderRegelnLesen(QSettings &speicher);
void KalenderRegelnSchreiben(QSettings &speicher, const KalenderRegelEinstellungen &regeln);

} // namespace kob
