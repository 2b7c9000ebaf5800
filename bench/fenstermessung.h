#pragma once
// The plan window's own times on a long plan (offscreen): what a teacher
// waits for after a key, a paste or a replace-all, the window's row sizing
// and one paint included.

#include <QString>

struct FensterWerte {
    int zeilen = 0;
    double oeffnen = 0;   // DateiEinlesen into a shown window
    double oeffnenKern = 0; // the same read into a plan without a window
    double oeffnenFenster = 0; // the window's part: the two, run in pairs, subtracted
    double einfuegen = 0; // Insert at row 1
    double loeschen = 0;  // Delete at row 1
    double block = 0;     // 500 two-line rows pasted from a spreadsheet at row 1, one step
    double finden = 0;    // every match of a common word
    double ersetzen = 0;  // replacing every match as one step
    double ersetzenKern = 0; // alleErsetzen alone, on a plan without a window
    int funde = 0;
};

// Opens the plan file datei of zeilen rows in a plan window and measures it.
FensterWerte fensterMessen(const QString &datei, int zeilen, int laeufe);
