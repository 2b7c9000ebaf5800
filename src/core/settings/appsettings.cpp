// Reading and writing the settings record: exactly 23 values at the top level
// of the store, flags and numbers as integers, texts as strings.
#include "appsettings.h"

#include <QVariant>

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

// Thrown inside the reading when a value is missing or of the wrong type; it
// ends the reading, and what was read before stays.
struct FalscherTyp {
    QString meldung;
};

class Leser {
public:
    explicit Leser(QSettings &speicher) : speicher_(speicher) {}

    qint64 ganzzahl(const QString &name, qint64 kleinste, qint64 groesste)
    {
        const QVariant wert = speicher_.value(name);
        bool ok = false;
        const qint64 zahl = wert.isValid() ? wert.toLongLong(&ok) : 0;
        if (!ok || zahl < kleinste || zahl > groesste)
            throw FalscherTyp{u"Ungültiger Datentyp für „%1“"_s.arg(name)};
        return zahl;
    }

    int zahl(const QString &name) { return int(ganzzahl(name, INT32_MIN, INT32_MAX)); }

    bool flag(const QString &name) { return zahl(name) != 0; }

    // A 32-bit value that may have been stored signed or unsigned.
    quint32 farbe(const QString &name)
    {
        return quint32(ganzzahl(name, INT32_MIN, UINT32_MAX));
    }

    QString text(const QString &name)
    {
        const QVariant wert = speicher_.value(name);
        const QMetaType::Type typ = QMetaType::Type(wert.metaType().id());
        if (typ != QMetaType::QString && typ != QMetaType::QByteArray)
            throw FalscherTyp{u"Ungültiger Datentyp für „%1“"_s.arg(name)};
        return wert.toString();
    }

private:
    QSettings &speicher_;
};

void setzeStandardwerte(AppSettingsRecord &e, const QString &standardKalender)
{
    e.FPosition = true;
    e.Maximiert = false;
    e.XSL = true;
    e.Speichern = true;
    e.Schule.clear();
    e.Strasse.clear();
    e.Ort.clear();
    e.Kalender = standardKalender;
    e.Lehrgaenge = 4;
    e.Semester = true;
    e.Josef = true;
    e.Samstag = true;
    e.Semesterwoche = 3;
    e.Farbe = true;
    e.Textfarbe = 0;
    e.Komprimiert = false;
    e.Linienstaerke = 2;
    e.DruckeLogo = false;
    e.LogoName.clear();
}

// Reads the values in their fixed order straight into the record, so that a
// failure leaves everything read before it in place.
void leseWerte(Leser &l, AppSettingsRecord &e, std::optional<FensterGeometrie> &fenster)
{
    e.FPosition = l.flag(u"FPosition"_s);
    if (e.FPosition) {
        FensterGeometrie g;
        e.Top = g.top = l.zahl(u"Top"_s);
        e.Left = g.left = l.zahl(u"Left"_s);
        g.width = l.zahl(u"Width"_s);
        g.height = l.zahl(u"Height"_s);
        fenster = g;
        e.Maximiert = l.flag(u"Maximiert"_s);
    }
    e.XSL = l.flag(u"XSL"_s);
    e.Speichern = l.flag(u"Speichern"_s);
    e.Schule = l.text(u"Schule"_s);
    e.Strasse = l.text(u"Strasse"_s);
    e.Ort = l.text(u"Ort"_s);
    e.Kalender = l.text(u"Kalender"_s);
    e.Lehrgaenge = l.zahl(u"Lehrgaenge"_s);
    e.Semester = l.flag(u"Semester"_s);
    e.Josef = l.flag(u"Josef"_s);
    e.Samstag = l.flag(u"Samstag"_s);
    e.Semesterwoche = l.zahl(u"Semesterwoche"_s);
    e.Farbe = l.flag(u"Farbe"_s);
    e.Textfarbe = l.farbe(u"Textfarbe"_s);
    e.Komprimiert = l.flag(u"Komprimiert"_s);
    e.Linienstaerke = l.zahl(u"Linienstaerke"_s);
    e.DruckeLogo = l.flag(u"DruckeLogo"_s);
    e.LogoName = l.text(u"LogoName"_s);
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

ErgebnisMit<std::optional<FensterGeometrie>>
LeseRegister(QSettings &speicher, AppSettingsRecord &einstellungen, const QString &standardKalender)
{
    std::optional<FensterGeometrie> fenster;
    // Every value starts at its default: anything but the complete set of
    // values (a first start, a value deleted or one too many) keeps them all,
    // and a value of the wrong type keeps them for itself and the values after
    // it. Starting from zeros instead would turn one mistyped value into the
    // save reminder off, no calendar and 0 courses, written back as valid.
    einstellungen = StandardEinstellungen(standardKalender);
    if (speicher.childKeys().size() != EinstellungsNamen().size())
        return fenster;
    Leser leser(speicher);
    try {
        leseWerte(leser, einstellungen, fenster);
    } catch (const FalscherTyp &f) {
        return {Ergebnis::fehler(f.meldung), fenster};
    }
    return fenster;
}

void SchreibeRegister(QSettings &speicher, const AppSettingsRecord &e,
                      const FensterGeometrie &fenster)
{
    if (!speicher.isWritable())
        return;
    // Stray values would break the count of 23 at every later start and so
    // keep the settings at their defaults for good.
    for (const QString &name : speicher.childKeys()) {
        if (!EinstellungsNamen().contains(name))
            speicher.remove(name);
    }
    const auto flag = [](bool b) { return QVariant(b ? 1 : 0); };
    speicher.setValue(u"FPosition"_s, flag(e.FPosition));
    speicher.setValue(u"Top"_s, fenster.top);
    speicher.setValue(u"Left"_s, fenster.left);
    speicher.setValue(u"Width"_s, fenster.width);
    speicher.setValue(u"Height"_s, fenster.height);
    speicher.setValue(u"Maximiert"_s, flag(e.Maximiert));
    speicher.setValue(u"XSL"_s, flag(e.XSL));
    speicher.setValue(u"Speichern"_s, flag(e.Speichern));
    speicher.setValue(u"Schule"_s, e.Schule);
    speicher.setValue(u"Strasse"_s, e.Strasse);
    speicher.setValue(u"Ort"_s, e.Ort);
    speicher.setValue(u"Kalender"_s, e.Kalender);
    speicher.setValue(u"Lehrgaenge"_s, e.Lehrgaenge);
    speicher.setValue(u"Semester"_s, flag(e.Semester));
    speicher.setValue(u"Josef"_s, flag(e.Josef));
    speicher.setValue(u"Samstag"_s, flag(e.Samstag));
    speicher.setValue(u"Semesterwoche"_s, e.Semesterwoche);
    speicher.setValue(u"Farbe"_s, flag(e.Farbe));
    // A 32-bit integer value, as the colour has always been stored.
    speicher.setValue(u"Textfarbe"_s, qint32(e.Textfarbe));
    speicher.setValue(u"Komprimiert"_s, flag(e.Komprimiert));
    speicher.setValue(u"Linienstaerke"_s, e.Linienstaerke);
    speicher.setValue(u"DruckeLogo"_s, flag(e.DruckeLogo));
    speicher.setValue(u"LogoName"_s, e.LogoName);
    speicher.sync();
}

} // namespace kob
