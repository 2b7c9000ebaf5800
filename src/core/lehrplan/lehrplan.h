#pragma once
// A curriculum (Lehrplan) of one Lehrberuf as a school keeps it in a file of
// its own: the source it was made from, the Gegenstände with their hours, and
// per Gegenstand and Schulstufe the Kompetenzbereiche in the curriculum's
// order, each with its texts. A plan links to one Gegenstand and Schulstufe
// of it, and each of its rows to some of those areas by their ids.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace kob {

// One Kompetenzbereich. The texts keep the lines of the file, without the
// indentation a hand-written file gives them, separated by '\n'.
struct Kompetenzbereich {
    QString id;
    QString name;
    std::optional<int> mindestens; // the hours the curriculum sets at least
    QString aufgabe;               // Bildungs- und Lehraufgabe
    QString lehrstoff;
    QString vertiefung;
};

// A Schulstufe: its hours (of the whole curriculum, or of one Gegenstand in
// it) and, within a Gegenstand, the areas taught in it.
struct LehrplanStufe {
    int nr = 0;
    std::optional<int> stunden;
    std::vector<Kompetenzbereich> bereiche;
};

struct LehrplanGegenstand {
    QString id;
    QString name;
    std::optional<int> stunden; // over all Schulstufen, as the Stundentafel sets them
    // Areas the curriculum sets for the Gegenstand as a whole, whatever the
    // Schulstufe (a minimum "in Summe" over the course).
    std::vector<Kompetenzbereich> bereiche;
    std::vector<LehrplanStufe> stufen;

    const LehrplanStufe *stufe(int nr) const;
};

// Where the curriculum comes from; every part may be missing.
struct LehrplanQuelle {
    QString bgbl;           // "BGBl. II Nr. 211/2016"
    QString anlage;         // "118"
    QDate fassung;          // the version the school read
    QString landeslehrplan; // the state's curriculum that splits the hours
    QString adresse;        // where the text can be read
};

struct Lehrplan {
    QString beruf;
    LehrplanQuelle quelle;
    std::vector<LehrplanStufe> stufen; // hours of each Schulstufe, all Gegenstände together
    std::vector<LehrplanGegenstand> gegenstaende;

    const LehrplanGegenstand *gegenstand(const QString &id) const;
    // The areas a plan of this Gegenstand and Schulstufe covers, in the
    // curriculum's order: those of the Gegenstand as a whole, then those of
    // the Schulstufe. Empty when the curriculum has neither.
    std::vector<const Kompetenzbereich *> bereiche(const QString &gegenstand, int stufe) const;
    // The hours of the Gegenstand in that Schulstufe; none where the
    // curriculum does not set them.
    std::optional<int> stufenStunden(const QString &gegenstand, int stufe) const;
    // Every area of the curriculum, in order.
    int bereichZahl() const;
};

} // namespace kob
