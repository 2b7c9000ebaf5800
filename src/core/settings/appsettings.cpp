// Reading and writing the settings record: the 23 values at the top level of
// the store, flags and numbers as integers, texts as strings. Each value is
// read on its own; one that is missing, of the wrong type or impossible takes
// its default and is named, and nothing else in the store is lost.
#include "core/settings/appsettings.h"

#include "core/settings/einstellungsschreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace kob {

const QStringList &EinstellungsNamen()
{
    static const QStringList namen = {
        u"FPosition"_s,  u"Top"_s,        u"Left"_s,       u"Width"_s,
        u"Height"_s,     u"Maximiert"_s,  u"XSL"_s,        u"Speichern"_s,
        u"Schule"_s,     u"Strasse"_s,    u"Ort"_s,        u"Kalender"_s,
        u"Lehrgaenge"_s, u"Semester"_s,   u"Josef"_s,      u"Samstag"_s,
        u"Semesterwoche"_s, u"Farbe"_s,   u"Textfarbe"_s,  u"Komprimiert"_s,
        u"Linienstaerke"_s, u"DruckeLogo"_s, u"LogoName"_s};
    return namen;
}

namespace {

// No window system places a window beyond these coordinates or makes it
// larger; a stored value outside them comes from no screen at all.
constexpr qint64 GroessteKoordinate = 32767;

// A value as the message shows it: short, on one line.
QString kurz(const QVariant &wert)
{
    QString text = wert.toString().simplified();
    if (text.size() > 40)
        text = text.left(40) + u'…';
    return text;
}

// Reads single values; a value that cannot be used leaves the default in
// place and adds a line saying which value and why.
class Leser {
public:
    explicit Leser(const QSettings &speicher) : speicher_(speicher) {}

    std::optional<qint64> ganzzahl(const QString &name, qint64 kleinste, qint64 groesste,
                                   const QString &erlaubt, const QString &stattdessen)
    {
        const QVariant wert = speicher_.value(name);
        if (!wert.isValid()) // not set here: the value from below holds
            return std::nullopt;
        bool ok = false;
        const qint64 zahl = wert.toLongLong(&ok);
        if (!ok) {
            melde(name, u"„%1“ ist keine ganze Zahl"_s.arg(kurz(wert)), stattdessen);
            return std::nullopt;
        }
        if (zahl < kleinste || zahl > groesste) {
            melde(name, u"%1 ist nicht möglich (%2)"_s.arg(zahl).arg(erlaubt), stattdessen);
            return std::nullopt;
        }
        return zahl;
    }

    void zahl(const QString &name, int &feld, int kleinste, int groesste)
    {
        const QString erlaubt = u"erlaubt: %1 bis %2"_s.arg(kleinste).arg(groesste);
        if (auto z = ganzzahl(name, kleinste, groesste, erlaubt, jetzt(QString::number(feld))))
            feld = int(*z);
    }

    void flag(const QString &name, bool &feld)
    {
        const QString erlaubt = u"erlaubt: 0 oder 1"_s;
        if (auto z = ganzzahl(name, INT32_MIN, INT32_MAX, erlaubt, jetzt(feld ? u"1"_s : u"0"_s)))
            feld = *z != 0;
    }

    // A 32-bit value that may have been stored signed or unsigned.
    void farbe(const QString &name, quint32 &feld)
    {
        const QString erlaubt = u"kein 32-Bit-Farbwert"_s;
        if (auto z = ganzzahl(name, INT32_MIN, UINT32_MAX, erlaubt, jetzt(QString::number(feld))))
            feld = quint32(*z);
    }

    void text(const QString &name, QString &feld)
    {
        const QVariant wert = speicher_.value(name);
        const QString stattdessen = jetzt(feld.isEmpty() ? u"leer"_s : u"„%1“"_s.arg(feld));
        if (!wert.isValid()) {
            // not set here: the value from below holds
        } else if (istText(wert)) {
            feld = wert.toString();
        } else if (const QStringList teile = wert.toStringList();
                   wert.metaType().id() == QMetaType::QStringList && teile.size() > 1) {
            // A comma typed by hand into the file: the text the teacher meant.
            feld = teile.join(u", "_s);
        } else {
            melde(name, u"ist kein Text"_s, stattdessen);
        }
    }

    void melde(const QString &name, const QString &grund, const QString &stattdessen)
    {
        zeilen_ << u"    %1: %2 – %3"_s.arg(name, grund, stattdessen);
        ungueltig_ << name;
    }

    const QStringList &zeilen() const { return zeilen_; }
    // The names of the values that could not be read.
    const QStringList &ungueltig() const { return ungueltig_; }

private:
    static bool istText(const QVariant &wert)
    {
        const int typ = wert.metaType().id();
        return typ == QMetaType::QString || typ == QMetaType::QByteArray;
    }
    static QString jetzt(const QString &standard) { return u"es gilt %1"_s.arg(standard); }

    const QSettings &speicher_;
    QStringList zeilen_;
    QStringList ungueltig_;
};

void setzeStandardwerte(AppSettingsRecord &e, const QString &standardKalender)
{
    e.FensterplatzMerken = true;
    e.Maximiert = false;
    e.XSL = true;
    e.Speichern = true;
    e.Schule.clear();
    e.Strasse.clear();
    e.Ort.clear();
    e.Kalender = standardKalender;
    e.Lehrgaenge = 4;
    e.Semester = true;
    e.JosefFeiertag = true;
    e.Samstag = true;
    e.Semesterwoche = 3;
    e.Farbe = true;
    e.Textfarbe = 0;
    e.Komprimiert = false;
    e.Linienstaerke = 2;
    e.DruckeLogo = false;
    e.LogoName.clear();
}

// The window's place and size; none when its size is not one a screen could
// show (the window then keeps the place and size the system gives it).
std::optional<FensterGeometrie> leseFenster(Leser &l, AppSettingsRecord &e)
{
    l.zahl(u"Top"_s, e.Top, -GroessteKoordinate, GroessteKoordinate);
    l.zahl(u"Left"_s, e.Left, -GroessteKoordinate, GroessteKoordinate);
    const QString standardGroesse = u"das Fenster öffnet in seiner Standardgröße"_s;
    const auto groesse = u"keine mögliche Fenstergröße"_s;
    const auto breite = l.ganzzahl(u"Width"_s, 1, GroessteKoordinate, groesse, standardGroesse);
    const auto hoehe = l.ganzzahl(u"Height"_s, 1, GroessteKoordinate, groesse, standardGroesse);
    if (!breite || !hoehe)
        return std::nullopt;
    return FensterGeometrie{e.Top, e.Left, int(*breite), int(*hoehe)};
}

// Reads every value on its own into the record, which holds the defaults.
// The window's values only when FPosition asks for them, or `alle`.
std::optional<FensterGeometrie> leseWerte(Leser &l, AppSettingsRecord &e, bool alle)
{
    std::optional<FensterGeometrie> fenster;
    l.flag(u"FPosition"_s, e.FensterplatzMerken);
    if (e.FensterplatzMerken || alle) {
        fenster = leseFenster(l, e);
        l.flag(u"Maximiert"_s, e.Maximiert);
    }
    l.flag(u"XSL"_s, e.XSL);
    l.flag(u"Speichern"_s, e.Speichern);
    l.text(u"Schule"_s, e.Schule);
    l.text(u"Strasse"_s, e.Strasse);
    l.text(u"Ort"_s, e.Ort);
    l.text(u"Kalender"_s, e.Kalender);
    l.zahl(u"Lehrgaenge"_s, e.Lehrgaenge, 4, 5);
    l.flag(u"Semester"_s, e.Semester);
    l.flag(u"Josef"_s, e.JosefFeiertag);
    l.flag(u"Samstag"_s, e.Samstag);
    l.zahl(u"Semesterwoche"_s, e.Semesterwoche, 1, 3);
    l.flag(u"Farbe"_s, e.Farbe);
    l.farbe(u"Textfarbe"_s, e.Textfarbe);
    l.flag(u"Komprimiert"_s, e.Komprimiert);
    l.zahl(u"Linienstaerke"_s, e.Linienstaerke, 1, 3);
    l.flag(u"DruckeLogo"_s, e.DruckeLogo);
    l.text(u"LogoName"_s, e.LogoName);
    return fenster;
}

QStringList formFehler(const QSettings &speicher)
{
    if (speicher.status() != QSettings::FormatError)
        return {};
    return {u"    die Datei ist beschädigt; gelesen wurde, was lesbar war"_s};
}

// Every value of the store read on its own, window values included.
Leser alleGelesen(const QSettings &speicher)
{
    Leser leser(speicher);
    AppSettingsRecord probe = StandardEinstellungen(QString());
    leseWerte(leser, probe, true);
    return leser;
}

// The lines of everything that could not be read, window values included;
// none for a store without values (a first start).
QStringList Befund(const QSettings &speicher)
{
    if (speicher.childKeys().isEmpty())
        return {};
    return alleGelesen(speicher).zeilen() + formFehler(speicher);
}

} // namespace

AppSettingsRecord StandardEinstellungen(const QString &kalender)
{
    AppSettingsRecord einstellungen;
    einstellungen.Top = 100;
    einstellungen.Left = 100;
    setzeStandardwerte(einstellungen, kalender);
    return einstellungen;
}

namespace {

// The lines of a store's values that could not be read, under its file's name.
QString meldungFuer(const QSettings &speicher, const QStringList &zeilen)
{
    return u"Diese Einstellungen aus „%1“ waren nicht lesbar und gelten mit ihrem Standardwert:\n%2"_s
        .arg(QDir::toNativeSeparators(speicher.fileName()), zeilen.join(u'\n'));
}

// The defaults with the school's values over them, the most important
// school-wide file last; the messages of what the school's files got wrong.
AppSettingsRecord schulweiteVorgaben(const QString &standardKalender, QStringList *meldungen)
{
    AppSettingsRecord vorgaben = StandardEinstellungen(standardKalender);
    const QStringList dateien = SchulweiteEinstellungsDateien();
    for (auto datei = dateien.crbegin(); datei != dateien.crend(); ++datei) {
        const QSettings schule(*datei, QSettings::IniFormat);
        Leser leser(schule);
        leseWerte(leser, vorgaben, false);
        const QStringList zeilen = leser.zeilen() + formFehler(schule);
        if (meldungen && !zeilen.isEmpty())
            *meldungen << meldungFuer(schule, zeilen);
    }
    return vorgaben;
}

} // namespace

ErgebnisMit<std::optional<FensterGeometrie>>
LeseRegister(QSettings &speicher, AppSettingsRecord &einstellungen, const QString &standardKalender)
{
    // Every value starts at the school's value or the default, so that one
    // that the user did not set, or that cannot be read, keeps it.
    QStringList meldungen;
    einstellungen = schulweiteVorgaben(standardKalender, &meldungen);
    Leser leser(speicher);
    std::optional<FensterGeometrie> fenster = leseWerte(leser, einstellungen, false);
    if (const QStringList zeilen = leser.zeilen() + formFehler(speicher); !zeilen.isEmpty())
        meldungen << meldungFuer(speicher, zeilen);
    if (meldungen.isEmpty())
        return fenster;
    return {Ergebnis::fehler(meldungen.join(u"\n\n"_s)), fenster};
}

bool EinstellungenVollstaendigLesbar(const QSettings &speicher)
{
    return Befund(speicher).isEmpty();
}

QString FehlerhafteEinstellungenAufheben(const QSettings &speicher)
{
    if (speicher.format() != QSettings::IniFormat)
        return {};
    const QString datei = speicher.fileName();
    const QString kopie = datei + u".fehlerhaft"_s;
    if (!QFileInfo(datei).isFile() || QFileInfo::exists(kopie)
        || EinstellungenVollstaendigLesbar(speicher))
        return {};
    return QFile::copy(datei, kopie) ? kopie : QString();
}

namespace {

// The window's place and state are the user's own, and so is FPosition
// beside them: always written.
void fensterVormerken(EinstellungsSchreiber &schreiber, const AppSettingsRecord &e,
                      const FensterGeometrie &fenster)
{
    const QString platz = u"Fensterplatz"_s;
    schreiber.setzen(u"FPosition"_s, e.FensterplatzMerken ? 1 : 0, u"Fensterposition speichern"_s);
    schreiber.setzen(u"Top"_s, fenster.top, platz);
    schreiber.setzen(u"Left"_s, fenster.left, platz);
    schreiber.setzen(u"Width"_s, fenster.width, platz);
    schreiber.setzen(u"Height"_s, fenster.height, platz);
    schreiber.setzen(u"Maximiert"_s, e.Maximiert ? 1 : 0, platz);
}

} // namespace

void RegisterVormerken(EinstellungsSchreiber &schreiber, const AppSettingsRecord &e,
                       const std::optional<FensterGeometrie> &fenster)
{
    const QSettings &speicher = schreiber.speicher();
    // A value is the user's when the user set it once or it differs from
    // what the school or the defaults give, so that a value the school
    // changes later reaches every teacher who did not set it. A value of the
    // user's that could not be read is no setting of the user's: it goes,
    // and what lies below holds.
    const AppSettingsRecord v = schulweiteVorgaben(StandardKalenderPfad(), nullptr);
    const QStringList ungueltig = alleGelesen(speicher).ungueltig();
    const auto wert = [&](const QString &name, const QVariant &neu, const QVariant &vorgabe,
                          const QString &bezeichnung) {
        if (neu != vorgabe || (speicher.contains(name) && !ungueltig.contains(name)))
            schreiber.setzen(name, neu, bezeichnung);
        else if (speicher.contains(name))
            schreiber.entfernen(name, bezeichnung);
    };
    const auto flag = [&wert](const QString &name, bool neu, bool vorgabe, const QString &bezeichnung) {
        wert(name, neu ? 1 : 0, vorgabe ? 1 : 0, bezeichnung);
    };
    if (fenster)
        fensterVormerken(schreiber, e, *fenster);
    else
        flag(u"FPosition"_s, e.FensterplatzMerken, v.FensterplatzMerken, u"Fensterposition speichern"_s);
    flag(u"XSL"_s, e.XSL, v.XSL, u"XSL- und DTD-Datei anlegen"_s);
    flag(u"Speichern"_s, e.Speichern, v.Speichern, u"An Speichern erinnern"_s);
    wert(u"Schule"_s, e.Schule, v.Schule, u"Schule"_s);
    wert(u"Strasse"_s, e.Strasse, v.Strasse, u"Straße"_s);
    wert(u"Ort"_s, e.Ort, v.Ort, u"Ort"_s);
    wert(u"Kalender"_s, e.Kalender, v.Kalender, u"Kalenderdatei"_s);
    wert(u"Lehrgaenge"_s, e.Lehrgaenge, v.Lehrgaenge, u"Lehrgänge"_s);
    flag(u"Semester"_s, e.Semester, v.Semester, u"Semesterferien"_s);
    flag(u"Josef"_s, e.JosefFeiertag, v.JosefFeiertag, u"Joseftag (19. März)"_s);
    flag(u"Samstag"_s, e.Samstag, v.Samstag, u"Samstag"_s);
    wert(u"Semesterwoche"_s, e.Semesterwoche, v.Semesterwoche, u"Beginn der Semesterwoche"_s);
    flag(u"Farbe"_s, e.Farbe, v.Farbe, u"In Farbe drucken"_s);
    // A 32-bit integer value, as the colour has always been stored.
    wert(u"Textfarbe"_s, qint32(e.Textfarbe), qint32(v.Textfarbe), u"Textfarbe"_s);
    flag(u"Komprimiert"_s, e.Komprimiert, v.Komprimiert, u"Komprimiert drucken"_s);
    wert(u"Linienstaerke"_s, e.Linienstaerke, v.Linienstaerke, u"Linienstärke"_s);
    flag(u"DruckeLogo"_s, e.DruckeLogo, v.DruckeLogo, u"Logo statt Adresse drucken"_s);
    wert(u"LogoName"_s, e.LogoName, v.LogoName, u"Logo"_s);
}

Ergebnis SchreibeRegister(QSettings &speicher, const AppSettingsRecord &e,
                          const FensterGeometrie &fenster)
{
    EinstellungsSchreiber schreiber(speicher);
    RegisterVormerken(schreiber, e, fenster);
    return schreiber.schreiben();
}

FensterGeometrie EinpassenIn(const FensterGeometrie &fenster, const QRect &verfuegbar)
{
    if (!verfuegbar.isValid())
        return fenster;
    FensterGeometrie g;
    g.width = std::clamp(fenster.width, std::min(MindestFensterBreite, verfuegbar.width()),
                         verfuegbar.width());
    g.height = std::clamp(fenster.height, std::min(MindestFensterHoehe, verfuegbar.height()),
                          verfuegbar.height());
    g.left = std::clamp(fenster.left, verfuegbar.left(), verfuegbar.left() + verfuegbar.width() - g.width);
    g.top = std::clamp(fenster.top, verfuegbar.top(), verfuegbar.top() + verfuegbar.height() - g.height);
    return g;
}

} // namespace kob
