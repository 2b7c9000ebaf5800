#pragma once
// The hours a plan gives the Kompetenzbereiche of its Gegenstand and
// Schulstufe. Kept as sums: a row enters with what it gives (its hours when
// dated, its areas), leaves with the same, and a changed row leaves with
// what it gave and enters with what it gives now. So a window follows every
// edit by the difference of the rows it touched, never over the whole plan.

#include "core/lehrplan/lehrplan.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kob {

// What one row of a plan gives the accounting.
struct ZeilenBeitrag {
    bool datiert = false;  // the row has a date: its hours count
    int stunden = 0;       // the "Std" column as a whole number, 0 when it is none
    QStringList bereiche;  // the ids of the areas it is linked to, as stored

    bool operator==(const ZeilenBeitrag &andere) const
    {
        return datiert == andere.datiert && stunden == andere.stunden
               && bereiche == andere.bereiche;
    }
    bool operator!=(const ZeilenBeitrag &andere) const { return !(*this == andere); }
};

// The contribution of a row from its date and "Std" cells and its links.
ZeilenBeitrag ZeilenBeitragAus(const QString &datum, const QString &std,
                               const QStringList &bereiche);

// One area as the accounting sees it.
struct BereichStand {
    QString id;
    QString name;                  // empty for an id the curriculum does not have
    std::optional<int> mindestens; // the curriculum's minimum, if it sets one
    int geplant = 0;               // the hours of the dated rows linked to it
    int zeilen = 0;                // the rows linked to it, dated or not
};

struct BilanzWarnung {
    enum class Art {
        OhneZeilen,         // an area of the curriculum no row is linked to
        UnterMindestmass,   // an area below its minimum
        StufeUnterschritten, // the plan short of the Schulstufe's hours by more than a tenth
        StundenOhneBereich, // dated rows with hours but no area
        Unbekannt,          // rows linked to an id the curriculum does not have
    };
    Art art;
    QString bereich; // the area's id; empty for the plan as a whole
    QString text;    // German, for the panel and the command line
};

class Stundenbilanz {
public:
    // Without a curriculum (none linked, or its file unreadable): every id a
    // row is linked to is unknown, and the plan's hours are still counted.
    Stundenbilanz() = default;
    // The areas of the plan's Gegenstand and Schulstufe in the curriculum's
    // order, and the hours of the Gegenstand in that Schulstufe.
    Stundenbilanz(const std::vector<const Kompetenzbereich *> &bereiche,
                  std::optional<int> stufenStunden, int stufe = 0);
    // The same, taken from the curriculum.
    Stundenbilanz(const Lehrplan &lehrplan, const QString &gegenstand, int stufe);

    void hinzu(const ZeilenBeitrag &zeile) { buchen(zeile, +1); }
    void weg(const ZeilenBeitrag &zeile) { buchen(zeile, -1); }
    void aendern(const ZeilenBeitrag &alt, const ZeilenBeitrag &neu);

    // The curriculum's areas in its order.
    const std::vector<BereichStand> &bereiche() const { return bereiche_; }
    // The ids rows are linked to that the curriculum does not have, by id.
    std::vector<BereichStand> unbekannte() const;
    // The hours of the dated rows, each row once, linked or not.
    int geplant() const { return geplant_; }
    std::optional<int> stufenStunden() const { return stufenStunden_; }
    int stufe() const { return stufe_; }
    // Dated rows with hours but no area, and their hours.
    int zeilenOhneBereich() const { return zeilenOhneBereich_; }
    int stundenOhneBereich() const { return stundenOhneBereich_; }
    // Whether the plan falls short of the Schulstufe's hours by more than a tenth.
    bool stufeUnterschritten() const;

    // Every warning, in the order: areas in the curriculum's order, unknown
    // ids, rows without area, the Schulstufe's hours.
    std::vector<BilanzWarnung> warnungen() const;

private:
    void buchen(const ZeilenBeitrag &zeile, int richtung);
    BereichStand &stand(const QString &id);

    std::vector<BereichStand> bereiche_;
    QHash<QString, int> index_; // id → place in bereiche_
    QHash<QString, BereichStand> unbekannt_;
    std::optional<int> stufenStunden_;
    int stufe_ = 0;
    int geplant_ = 0;
    int zeilenOhneBereich_ = 0;
    int stundenOhneBereich_ = 0;
};

} // namespace kob
