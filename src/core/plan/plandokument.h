#pragma once
// The plan (a "KOB"): seven header texts and the grid rows of nine cells.
// Row 0 holds the column captions, data rows start at 1, exactly as the grid
// shows them, so row numbers mean the same here and on screen. Columns 0 to 2
// describe the lesson slot and stay with the row position; columns 3 to 8 are
// the row's field, which the field operations move as one unit.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kob {

enum Spalte {
    SpDatum = 0,
    SpStd = 1,
    SpWo = 2,
    SpKS = 3,
    SpLehrstoff = 4,
    SpKernstoff = 5,
    SpErweitert = 6,
    SpKompetenzen = 7,
    SpZeilen = 8, // hidden: line count of the row
};
constexpr int SpaltenZahl = 9;
constexpr int FeldSpalten = 6; // columns 3 to 8

enum KopfFeld {
    KfSchuljahr = 0,
    KfLehrgang,
    KfKlasse,
    KfGegenstand,
    KfLehrbuch,
    KfGruppe,
    KfRaum,          // shown and printed but never stored
};
constexpr int KopfFelder = 7;

// The row's field: columns 3 to 8, and the ids of the competence areas of the
// linked curriculum that the row covers, in the order they were linked. The
// areas move with the texts wherever a field goes; they are no column, so the
// grid, the exports and the prints show the texts alone.
struct Feld : std::array<QString, FeldSpalten> {
    QStringList kompetenzbereiche;
};
bool operator==(const Feld &a, const Feld &b);
inline bool operator!=(const Feld &a, const Feld &b) { return !(a == b); }

using Platz = std::array<QString, 3>; // columns 0 to 2

// The curriculum a plan is linked to: its file (as the plan stores it,
// relative to the plan's folder where it lies below it), the id of a
// Gegenstand in it and a Schulstufe. Part of the header.
struct LehrplanVerweis {
    QString datei;
    QString gegenstand;
    QString stufe;
    bool leer() const { return datei.isEmpty() && gegenstand.isEmpty() && stufe.isEmpty(); }
};
bool operator==(const LehrplanVerweis &a, const LehrplanVerweis &b);
inline bool operator!=(const LehrplanVerweis &a, const LehrplanVerweis &b) { return !(a == b); }

// The whole content of a plan at one moment: its rows and header texts. Taking
// one is cheap, because the texts stay shared with the plan until either side
// changes them; comparing two gives a step of the undo history.
struct PlanStand {
    std::vector<Platz> plaetze;
    std::vector<Feld> felder;
    std::array<QString, KopfFelder> kopf;
    LehrplanVerweis lehrplan;
};

// One piece of a replacement of rows: rows von .. von + anzahl - 1 of one part
// (slots or fields) give way to zeilen.
template <typename Zeile>
struct ZeilenErsatz {
    int von = 0;
    int anzahl = 0;
    const std::vector<Zeile> &zeilen;
};

class PlanDokument : public QObject {
    Q_OBJECT
public:
    explicit PlanDokument(QObject *parent = nullptr);

    // An empty plan: captions, one empty data row, empty header without a
    // curriculum, unchanged.
    void NeuerPlan();
    // Captions and row count 2 without touching the header (start of reading).
    void GitterEinrichten();

    int zeilenZahl() const { return int(inhalt_.plaetze.size()); }
    void setZeilenZahl(int n);
    // Room for n rows, so that a reader growing the plan row by row does not
    // move the rows again and again.
    void zeilenReservieren(int n);
    QString zelle(int zeile, int spalte) const;
    void setZelle(int zeile, int spalte, const QString &text);
    Feld feld(int zeile) const;

    // The name the plan is known by: its file after a complete read or from
    // the moment it is saved, else the name a new plan is shown by. Print jobs
    // carry it in their title.
    const QString &dateiName() const { return dateiName_; }
    void setDateiName(const QString &name) { dateiName_ = name; }
    // A new plan that has no file yet: saving it needs a name first. Set for
    // new plans, cleared when the plan gets a file; never read from a name.
    bool nieGespeichert() const { return nieGespeichert_; }
    void setNieGespeichert(bool nie) { nieGespeichert_ = nie; }

    QString kopf(KopfFeld f) const { return inhalt_.kopf[f]; }
    void setKopf(KopfFeld f, const QString &text);

    // The link to a curriculum, empty when the plan has none; the ids of the
    // competence areas a data row is linked to, empty for rows without and
    // for anything but a data row. Like the cells and the header, setting
    // them does not mark the plan changed: the history records the change.
    const LehrplanVerweis &lehrplanVerweis() const { return inhalt_.lehrplan; }
    void setLehrplanVerweis(const LehrplanVerweis &verweis);
    const QStringList &kompetenzbereiche(int zeile) const;
    void setKompetenzbereiche(int zeile, const QStringList &ids);

    bool Geaendert() const { return geaendert_; }
    void setGeaendert(bool g);

    // Line count of the row (column 8) from its tallest text cell.
    void ZeilenHoehe(int zeile);
    int zeilenHoeheZahl(int zeile) const; // column 8 as a number, empty = 1
    // The rules of a posted edit: column rules, wrap, trailing-blank trim,
    // line count, and the plan is changed.
    void ZelleNachbearbeiten(int zeile, int spalte);
    // Enter on a KS cell with the editor closed.
    void KSUmschalten(int zeile);

    // Field operations. Each marks the plan changed; the window's history
    // records them as steps.
    void FeldEinfuegen(int zeile);
    void FeldLoeschen(int zeile);
    // The same on a block of anzahl rows from zeile, as anzahl single
    // operations at zeile would do, with the rows moved once.
    void FeldEinfuegen(int zeile, int anzahl);
    void FeldLoeschen(int zeile, int anzahl);
    // Moves the field of row quelle to row ziel; the fields between close up.
    void FeldVerschieben(int quelle, int ziel) { FeldVerschieben(quelle, 1, ziel); }
    // Moves the fields of rows quelle .. quelle + anzahl - 1 as one block so
    // that it begins at row ziel, and the fields it passes close up behind it.
    // The block must lie in the data rows before and after the move.
    void FeldVerschieben(int quelle, int anzahl, int ziel);
    // Inserts a copy of the field of row quelle at row ziel.
    void FeldKopieren(int quelle, int ziel) { FeldKopieren(quelle, 1, ziel); }
    // Inserts a copy of the fields of rows quelle .. quelle + anzahl - 1 at
    // row ziel (up to one past the last row): the fields from ziel on move
    // down by anzahl rows, and the plan grows by anzahl rows at its end.
    void FeldKopieren(int quelle, int anzahl, int ziel);

    // The content as it is now, for the undo history; a copy keeps it (see
    // PlanStand), a reference only compares with it.
    const PlanStand &stand() const { return inhalt_; }
    // Replaces rows of the slots and of the fields in one go, since both parts
    // must keep the same length: the pieces of each part, in row order and not
    // overlapping, are given in the rows as they are now, and both parts grow
    // or shrink by the same number of rows. Rows that appear or disappear do
    // so at the end of the plan, as with setZeilenZahl; the rows from the first
    // replaced one to the last one moved or replaced are reported changed.
    void ZeilenErsetzen(const std::vector<ZeilenErsatz<Platz>> &plaetze,
                        const std::vector<ZeilenErsatz<Feld>> &felder);

    static Feld leeresFeld();
    static int umbruchBreite(int spalte); // 0 = not wrapped

signals:
    void zeilenZahlWirdGeaendert(int alt, int neu);
    void zeilenZahlGeaendert(int alt, int neu);
    void zeilenGeaendert(int von, int bis);
    void kopfGeaendert(int feld);
    void lehrplanVerweisGeaendert();
    void geaendertGeaendert(bool geaendert);

private:
    bool gueltigeZeile(int zeile) const { return zeile >= 1 && zeile < zeilenZahl(); }
    void meldeZeilen(int von, int bis) { emit zeilenGeaendert(von, bis); }
    bool gueltigerBlock(int zeile, int anzahl) const
    {
        return anzahl >= 1 && zeile >= 1 && zeile + anzahl <= zeilenZahl();
    }
    void LeerZeile(int zeile);

    PlanStand inhalt_; // the rows (columns 0 to 2 and 3 to 8) and the header
    QString dateiName_;
    bool nieGespeichert_ = false;
    bool geaendert_ = false;
};

// Column captions of row 0.
QString SpaltenTitel(int spalte);

} // namespace kob
