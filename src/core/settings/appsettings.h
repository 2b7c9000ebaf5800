#pragma once
// The settings record and its store. On Windows the store is the registry key
// "\Software\KOB" of the current user; elsewhere a QSettings file in the user's
// configuration folder plays that key.

#include "core/util/ergebnis.h"

#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kob {

class EinstellungsSchreiber;

struct AppSettingsRecord {
    bool FensterplatzMerken = false;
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
    bool JosefFeiertag = false;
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

// Fills the record from the store. The record first gets the defaults (Top
// and Left 100) and over them the values of the school-wide files; then each
// value of the store is read on its own: one that is missing keeps what the
// school or the default gives; one not of its type or impossible (Lehrgaenge 4 or 5, Semesterwoche and
// Linienstaerke 1 to 3, a place or size no screen has) keeps its default,
// and the message names each of them and why. Values the program does not
// know are ignored. A store without any value (a first start) is no fault.
// The value is the window's place and size when FPosition asked to restore
// it and width and height are possible sizes.
ErgebnisMit<std::optional<FensterGeometrie>>
LeseRegister(QSettings &speicher, AppSettingsRecord &einstellungen, const QString &standardKalender);
// Writes the values in their fixed order (flags as 0/1, numbers as integers,
// texts as strings): FPosition and the window's place and state always; every other value when it differs from what the school-wide files
// or the defaults give, or the store holds it already as a value that reads.
// One the store holds that does not read, and that the record leaves at what
// lies below, is removed, so that a value the school changes later reaches
// the user. Every other value and group stays. A settings file that did not
// read in full is first kept as it was (see FehlerhafteEinstellungenAufheben).
// When the store cannot be written, nothing is, and the message names the
// file and every value whose change is lost (see EinstellungsSchreiber).
Ergebnis SchreibeRegister(QSettings &speicher, const AppSettingsRecord &einstellungen,
                          const FensterGeometrie &fenster);
// The same, noted in a writer that writes other groups with it; without a
// window, its place and state stay as stored and FPosition is written as
// the other values are.
void RegisterVormerken(EinstellungsSchreiber &schreiber, const AppSettingsRecord &einstellungen,
                       const std::optional<FensterGeometrie> &fenster);

// True when every one of the 23 values reads as it is (the window's values
// too, whatever FPosition says), or the store holds no values at all.
bool EinstellungenVollstaendigLesbar(const QSettings &speicher);
// Before anything writes into a settings file that did not read in full:
// copies it once to "<file>.fehlerhaft" beside it, which is never overwritten.
// Returns the copy's name when one was made now.
QString FehlerhafteEinstellungenAufheben(const QSettings &speicher);

// The main window's place and size moved and shrunk into the available area
// of a screen, so that all of it is visible; never smaller than the minimum
// size unless the area itself is smaller. An invalid area changes nothing.
constexpr int MindestFensterBreite = 320;
constexpr int MindestFensterHoehe = 240;
FensterGeometrie EinpassenIn(const FensterGeometrie &fenster, const QRect &verfuegbar);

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
// The school-wide settings files below the user's own, the most important
// first: KOB/KOB.conf in each of the system's configuration folders
// ($XDG_CONFIG_DIRS, /etc/xdg when unset) that has one. None on Windows.
QStringList SchulweiteEinstellungsDateien();

} // namespace kob
