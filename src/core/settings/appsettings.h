#pragma once
// The settings record and its store. On Windows the store is the registry key
// "\Software\KOB" of the current user; elsewhere a QSettings file in the user's
// configuration folder plays that key.

#include <QSettings>
#include <QString>
#include <memory>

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

extern AppSettingsRecord AppSettings;

// Position and size of the main window, read and written with the settings.
struct FensterGeometrie {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

struct LeseErgebnis {
    bool fensterGelesen = false; // FPosition asked to restore the window
    FensterGeometrie fenster;
    QString fehler; // non-empty when a value of the wrong type ended the reading
};

// Fills the record from the store (exactly 23 values, else the defaults).
LeseErgebnis LeseRegister(QSettings &speicher, AppSettingsRecord &einstellungen,
                          const QString &standardKalender);
// Writes all 23 values in their fixed order.
void SchreibeRegister(QSettings &speicher, const AppSettingsRecord &einstellungen,
                      const FensterGeometrie &fenster);

// The default calendar path of this platform ("Kalender.str" in the user's
// application-data folder).
QString StandardKalenderPfad();

// The per-user store. setzeEinstellungsDatei() points it at another file
// (tests, and scripts that must not touch the user's settings).
std::unique_ptr<QSettings> OeffneEinstellungsSpeicher();
void setzeEinstellungsDatei(const QString &dateiName);

} // namespace kob
