#pragma once
// The settings record and its store. On Windows the store is the registry key
// "\Software\KOB" of the current user; elsewhere a QSettings file in the user's
// configuration folder plays that key.

#include "util/ergebnis.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kob {

struct AppSettingsRecord {
    bool FPosition = false;
    int Top = 0;
    int Left = 0;
    bool Maximiert = false;
    bool XSL = false;
    bool Speichern = false;
    QString Schule;
    QString Strasse;
    QString Ort;
    QString Kalender;
    int Lehrgaenge = 0;
    bool Semester = false;
    bool Josef = false;
    bool Samstag = false;
    int Semesterwoche = 0;
    bool Farbe = false;
    quint32 Textfarbe = 0; // red in the low byte, then green, then blue
    bool Komprimiert = false;
    int Linienstaerke = 0;
    bool DruckeLogo = false;
    QString LogoName;
};

// Position and size of the main window, read and written with the settings.
struct FensterGeometrie {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

// The 23 value names in the order in which they are written.
const QStringList &EinstellungsNamen();

// Fills the record from the store (exactly 23 values, else the defaults).
// The record first gets the defaults (Top and Left 100). Flags and numbers
// must convert to an integer, texts must be strings; a value that does not (or
// is missing) ends the reading: what was read before stays, the rest keeps its
// default, so that writing the record back stores sound values, and the
// message says why. The value is the window's place and size when FPosition
// asked to restore it and its top, left, width and height were all read.
ErgebnisMit<std::optional<FensterGeometrie>>
LeseRegister(QSettings &speicher, AppSettingsRecord &einstellungen, const QString &standardKalender);
// Writes all 23 values in their fixed order (flags as 0/1, numbers as
// integers, texts as strings) and removes any other value at the top level,
// so that the next reading finds the complete set again. Writes nothing when
// the store cannot be written.
void SchreibeRegister(QSettings &speicher, const AppSettingsRecord &einstellungen,
                      const FensterGeometrie &fenster);

// The settings of a first start (no stored values), with the given calendar path.
AppSettingsRecord StandardEinstellungen(const QString &kalender);

// The default calendar path of this platform ("Kalender.str" in the user's
// application-data folder).
QString StandardKalenderPfad();

// The per-user store. setzeEinstellungsDatei() points it at another file
// (tests, and scripts that must not touch the user's settings); so does the
// environment variable KOB_EINSTELLUNGEN when no file was set. Otherwise it
// is the registry key on Windows and the ini file
// <configuration folder>/KOB/KOB.conf elsewhere.
std::unique_ptr<QSettings> OeffneEinstellungsSpeicher();
void setzeEinstellungsDatei(const QString &dateiName);
// The ini file the store opens; empty when it is the Windows registry.
QString EinstellungsDatei();

} // namespace kob
