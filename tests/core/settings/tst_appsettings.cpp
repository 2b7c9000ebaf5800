// The settings store on a temporary ini file: each value read on its own,
// the order and types of the values, the damaged file kept, the window fitted
// into a screen, and where the store and the calendar live.
#include "core/settings/appsettings.h"
#include "core/settings/einstellungsschreiber.h"
#include "core/settings/kalenderregeln.h"
#include "core/settings/programmeinstellungen.h"
#include "testdateien.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <unistd.h>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

using Werte = QList<std::pair<QString, QString>>;

// A complete store as the program writes it, every value away from both its
// starting contents and its default.
Werte vollstaendig()
{
    return {{u"FPosition"_s, u"1"_s},     {u"Top"_s, u"7"_s},
            {u"Left"_s, u"8"_s},          {u"Width"_s, u"500"_s},
            {u"Height"_s, u"400"_s},      {u"Maximiert"_s, u"1"_s},
            {u"XSL"_s, u"0"_s},           {u"Speichern"_s, u"0"_s},
            {u"Schule"_s, u"HTL"_s},      {u"Strasse"_s, u"Gasse 1"_s},
            {u"Ort"_s, u"1010 Wien"_s},   {u"Kalender"_s, u"/k/Kalender.str"_s},
            {u"Lehrgaenge"_s, u"5"_s},    {u"Semester"_s, u"0"_s},
            {u"Josef"_s, u"0"_s},         {u"Samstag"_s, u"0"_s},
            {u"Semesterwoche"_s, u"2"_s}, {u"Farbe"_s, u"0"_s},
            {u"Textfarbe"_s, u"255"_s},   {u"Komprimiert"_s, u"1"_s},
            {u"Linienstaerke"_s, u"3"_s}, {u"DruckeLogo"_s, u"1"_s},
            {u"LogoName"_s, u"/l/logo.jpg"_s}};
}

// How each value of vollstaendig() lands in the record.
void uebernehmen(const QString &name, AppSettingsRecord &e)
{
    static const QHash<QString, std::function<void(AppSettingsRecord &)>> felder = {
        {u"FPosition"_s, [](auto &r) { r.FensterplatzMerken = true; }},
        {u"Top"_s, [](auto &r) { r.Top = 7; }},
        {u"Left"_s, [](auto &r) { r.Left = 8; }},
        {u"Maximiert"_s, [](auto &r) { r.Maximiert = true; }},
        {u"XSL"_s, [](auto &r) { r.XSL = false; }},
        {u"Speichern"_s, [](auto &r) { r.Speichern = false; }},
        {u"Schule"_s, [](auto &r) { r.Schule = u"HTL"_s; }},
        {u"Strasse"_s, [](auto &r) { r.Strasse = u"Gasse 1"_s; }},
        {u"Ort"_s, [](auto &r) { r.Ort = u"1010 Wien"_s; }},
        {u"Kalender"_s, [](auto &r) { r.Kalender = u"/k/Kalender.str"_s; }},
        {u"Lehrgaenge"_s, [](auto &r) { r.Lehrgaenge = 5; }},
        {u"Semester"_s, [](auto &r) { r.Semester = false; }},
        {u"Josef"_s, [](auto &r) { r.JosefFeiertag = false; }},
        {u"Samstag"_s, [](auto &r) { r.Samstag = false; }},
        {u"Semesterwoche"_s, [](auto &r) { r.Semesterwoche = 2; }},
        {u"Farbe"_s, [](auto &r) { r.Farbe = false; }},
        {u"Textfarbe"_s, [](auto &r) { r.Textfarbe = 255; }},
        {u"Komprimiert"_s, [](auto &r) { r.Komprimiert = true; }},
        {u"Linienstaerke"_s, [](auto &r) { r.Linienstaerke = 3; }},
        {u"DruckeLogo"_s, [](auto &r) { r.DruckeLogo = true; }},
        {u"LogoName"_s, [](auto &r) { r.LogoName = u"/l/logo.jpg"_s; }},
    };
    if (felder.contains(name)) // Width and Height go to the window only
        felder.value(name)(e);
}

AppSettingsRecord startInhalt()
{
    AppSettingsRecord e;
    e.Top = 100;
    e.Left = 100;
    return e;
}

AppSettingsRecord standardwerte(const QString &kalender)
{
    AppSettingsRecord e = startInhalt();
    e.FensterplatzMerken = e.XSL = e.Speichern = true;
    e.Semester = e.JosefFeiertag = e.Samstag = e.Farbe = true;
    e.Kalender = kalender;
    e.Lehrgaenge = 4;
    e.Semesterwoche = 3;
    e.Linienstaerke = 2;
    return e;
}

void vergleiche(const AppSettingsRecord &ist, const AppSettingsRecord &soll)
{
    QCOMPARE(ist.FensterplatzMerken, soll.FensterplatzMerken);
    QCOMPARE(ist.Top, soll.Top);
    QCOMPARE(ist.Left, soll.Left);
    QCOMPARE(ist.Maximiert, soll.Maximiert);
    QCOMPARE(ist.XSL, soll.XSL);
    QCOMPARE(ist.Speichern, soll.Speichern);
    QCOMPARE(ist.Schule, soll.Schule);
    QCOMPARE(ist.Strasse, soll.Strasse);
    QCOMPARE(ist.Ort, soll.Ort);
    QCOMPARE(ist.Kalender, soll.Kalender);
    QCOMPARE(ist.Lehrgaenge, soll.Lehrgaenge);
    QCOMPARE(ist.Semester, soll.Semester);
    QCOMPARE(ist.JosefFeiertag, soll.JosefFeiertag);
    QCOMPARE(ist.Samstag, soll.Samstag);
    QCOMPARE(ist.Semesterwoche, soll.Semesterwoche);
    QCOMPARE(ist.Farbe, soll.Farbe);
    QCOMPARE(ist.Textfarbe, soll.Textfarbe);
    QCOMPARE(ist.Komprimiert, soll.Komprimiert);
    QCOMPARE(ist.Linienstaerke, soll.Linienstaerke);
    QCOMPARE(ist.DruckeLogo, soll.DruckeLogo);
    QCOMPARE(ist.LogoName, soll.LogoName);
}

// A record whose every field differs from its starting contents and default.
AppSettingsRecord besondereWerte()
{
    AppSettingsRecord e;
    e.FensterplatzMerken = true;
    e.Top = 100; // the record's place is not what gets written
    e.Left = 100;
    e.Maximiert = true;
    e.XSL = false;
    e.Speichern = false;
    e.Schule = u"Berufsschule, \"Am Ring\""_s;
    e.Strasse = u" Hauptstraße 5; Stiege 2"_s;
    e.Ort = u"8010 Graz = Österreich"_s;
    e.Kalender = u"C:\\Daten\\Kalender.str"_s;
    e.Lehrgaenge = 5;
    e.Semester = false;
    e.JosefFeiertag = false;
    e.Samstag = false;
    e.Semesterwoche = 1;
    e.Farbe = false;
    e.Textfarbe = 0x8000000F; // a system colour has the top bit set
    e.Komprimiert = true;
    e.Linienstaerke = 3;
    e.DruckeLogo = true;
    e.LogoName = u"/home/lehrer/logo [neu].jpg"_s;
    return e;
}

// vollstaendig() with one value replaced, or left out when `wert` is null.
Werte mitWert(const QString &name, const QString &wert)
{
    Werte werte = vollstaendig();
    for (qsizetype i = 0; i < werte.size(); ++i) {
        if (werte[i].first != name)
            continue;
        if (wert.isNull())
            werte.removeAt(i);
        else
            werte[i].second = wert;
        return werte;
    }
    qFatal("no value %s", qPrintable(name));
}

// What reading vollstaendig() gives when the value `name` keeps its default.
AppSettingsRecord ohneWert(const QString &name)
{
    AppSettingsRecord teil = standardwerte(u"/std/Kalender.str"_s);
    for (const auto &wert : vollstaendig())
        if (wert.first != name)
            uebernehmen(wert.first, teil);
    return teil;
}

} // namespace

Q_DECLARE_METATYPE(FensterGeometrie)

namespace {

// A write into a store, as the program does it at OK or at exit.
using Schreiben = std::function<Ergebnis(QSettings &)>;

// An ini file with these values, each "Name" or "Gruppe/Name".
void iniSchreiben(const QString &datei, const Werte &werte)
{
    QMap<QString, QStringList> gruppen;
    for (const auto &[schluessel, wert] : werte) {
        const qsizetype strich = schluessel.indexOf(u'/');
        const QString gruppe = strich < 0 ? u"General"_s : schluessel.left(strich);
        gruppen[gruppe] << schluessel.mid(strich + 1) + u'=' + wert;
    }
    QDir().mkpath(QFileInfo(datei).absolutePath());
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (auto g = gruppen.cbegin(); g != gruppen.cend(); ++g)
        f.write((u'[' + g.key() + u"]\n"_s + g.value().join(u'\n') + u'\n').toUtf8());
}

// What the settings and rules read from the store give for a value, as text.
QString geltenderWert(const QString &datei, const QString &schluessel)
{
    QSettings speicher(datei, QSettings::IniFormat);
    AppSettingsRecord e;
    LeseRegister(speicher, e, u"/std/Kalender.str"_s);
    const KalenderRegelEinstellungen r = KalenderRegelnLesen(speicher).wert;
    const QHash<QString, QString> werte = {
        {u"Lehrgaenge"_s, QString::number(e.Lehrgaenge)},
        {u"XSL"_s, e.XSL ? u"1"_s : u"0"_s},
        {u"Schule"_s, e.Schule},
        {u"Kalenderregeln/Bundesland"_s, BundeslandDaten(r.bundesland).kennung},
        {u"Kalenderregeln/Herbstferien"_s, r.herbstferien ? u"1"_s : u"0"_s},
        {u"Kalenderregeln/SemesterferienAb"_s, r.semesterferienAb.toString(u"yyyy-MM-dd"_s)},
    };
    return werte.value(schluessel);
}

} // namespace

Q_DECLARE_METATYPE(Schreiben)


class TestAppSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ersterStart();
    void vollstaendigLesen();
    void einzelnZurueckgesetzt_data();
    void einzelnZurueckgesetzt();
    void fehlendeWerteGeltenOhneMeldung_data();
    void fehlendeWerteGeltenOhneMeldung();
    void mehrereInEinerMeldung();
    void schulweiteWerte_data();
    void schulweiteWerte();
    void schulweiterFehlerNenntSeineDatei();
    void nurSelbstGesetztesWirdGeschrieben();
    void schulweitesBundesland();
    void zurueckgesetztGesundGeschrieben();
    void fensterpositionAus();
    void fremdeWerteUnbeachtet();
    void textMitKomma();
    void schreibenUndWiederLesen();
    void schreibenMitFensterpositionAus();
    void schreibenBehaeltFremdeWerte();
    void fehlerhaftAufheben_data();
    void fehlerhaftAufheben();
    void fehlerhaftNurEinmal();
    void einpassen_data();
    void einpassen();
    void ungueltigesWeichtDerSchule_data();
    void ungueltigesWeichtDerSchule();
    void nichtSchreibbar_data();
    void nichtSchreibbar();
    void ordnerOhneSchreibrecht();
    void speicherOrt();
    void standardKalenderPfad();

private:
    QString neueDatei();
    void schreibeIni(const QString &datei, const Werte &werte, const QByteArray &anhang = {});
    ErgebnisMit<std::optional<FensterGeometrie>> lese(const QString &datei, AppSettingsRecord &e);

    QTemporaryDir tmp_;
    int dateiNummer_ = 0;
};

void TestAppSettings::initTestCase()
{
    QVERIFY(tmp_.isValid());
    // Nothing here may reach the user's own settings or data.
    qputenv("XDG_CONFIG_HOME", tmp_.filePath(u"config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", tmp_.filePath(u"data"_s).toLocal8Bit());
    qunsetenv("KOB_EINSTELLUNGEN");
    // No school-wide file of this machine reaches the tests but their own.
    qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"keine-schule"_s).toLocal8Bit());
    setzeEinstellungsDatei(tmp_.filePath(u"nie-benutzt.conf"_s));
}

// QSettings keeps files it has seen in a process-wide cache: every test
// works on a file of its own.
QString TestAppSettings::neueDatei()
{
    return tmp_.filePath(u"kob%1.conf"_s.arg(++dateiNummer_));
}

void TestAppSettings::schreibeIni(const QString &datei, const Werte &werte,
                                  const QByteArray &anhang)
{
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[General]\n");
    for (const auto &[name, wert] : werte)
        f.write((name + u'=' + wert + u'\n').toUtf8());
    f.write(anhang);
}

ErgebnisMit<std::optional<FensterGeometrie>> TestAppSettings::lese(const QString &datei, AppSettingsRecord &e)
{
    QSettings speicher(datei, QSettings::IniFormat);
    return LeseRegister(speicher, e, u"/std/Kalender.str"_s);
}

// A school-wide folder holding KOB/KOB.conf with these values.
static QString schulOrdner(const QTemporaryDir &tmp, const QString &name, const Werte &werte)
{
    const QString ordner = tmp.filePath(name);
    QDir().mkpath(ordner + u"/KOB"_s);
    QFile f(ordner + u"/KOB/KOB.conf"_s);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("[General]\n");
        for (const auto &[n, w] : werte)
            f.write((n + u'=' + w + u'\n').toUtf8());
    }
    return ordner;
}

void TestAppSettings::ersterStart()
{
    const QString datei = neueDatei();
    AppSettingsRecord e = besondereWerte(); // whatever it held before
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    vergleiche(e, standardwerte(u"/std/Kalender.str"_s));
    QVERIFY(!r.wert.has_value());
    QVERIFY(r.meldung.isEmpty());
    QVERIFY(!QFile::exists(datei)); // reading creates nothing
}

void TestAppSettings::vollstaendigLesen()
{
    const QString datei = neueDatei();
    schreibeIni(datei, vollstaendig());
    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    AppSettingsRecord soll = startInhalt();
    for (const auto &wert : vollstaendig())
        uebernehmen(wert.first, soll);
    vergleiche(e, soll);
    QVERIFY(r.wert.has_value());
    QCOMPARE(r.wert->top, 7);
    QCOMPARE(r.wert->left, 8);
    QCOMPARE(r.wert->width, 500);
    QCOMPARE(r.wert->height, 400);
}

void TestAppSettings::einzelnZurueckgesetzt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert"); // null: the value is missing
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("fensterGelesen");

    const QString standardGroesse = u"das Fenster öffnet in seiner Standardgröße"_s;
    QTest::newRow("Flag als Wort") << u"Maximiert"_s << u"true"_s
                                   << u"„true“ ist keine ganze Zahl – es gilt 0"_s << true;
    QTest::newRow("Lage als Wort") << u"Top"_s << u"oben"_s
                                   << u"„oben“ ist keine ganze Zahl – es gilt 100"_s << true;
    QTest::newRow("Groesse gebrochen") << u"Height"_s << u"1.5"_s
                                       << u"„1.5“ ist keine ganze Zahl – "_s + standardGroesse << false;
    QTest::newRow("Zahl leer") << u"Lehrgaenge"_s << u""_s
                               << u"„“ ist keine ganze Zahl – es gilt 4"_s << true;
    QTest::newRow("Farbe zu gross") << u"Textfarbe"_s << u"4294967296"_s
                                    << u"4294967296 ist nicht möglich (kein 32-Bit-Farbwert) – es gilt 0"_s
                                    << true;
    QTest::newRow("riesige Breite") << u"Width"_s << u"2147483647"_s
                                    << u"2147483647 ist nicht möglich (keine mögliche Fenstergröße) – "_s
                                           + standardGroesse
                                    << false;
    QTest::newRow("negative Hoehe") << u"Height"_s << u"-400"_s
                                    << u"-400 ist nicht möglich (keine mögliche Fenstergröße) – "_s
                                           + standardGroesse
                                    << false;
    QTest::newRow("Breite null") << u"Width"_s << u"0"_s
                                 << u"0 ist nicht möglich (keine mögliche Fenstergröße) – "_s
                                        + standardGroesse
                                 << false;
    QTest::newRow("Lage jenseits jedes Bildschirms")
        << u"Left"_s << u"2147483647"_s
        << u"2147483647 ist nicht möglich (erlaubt: -32767 bis 32767) – es gilt 100"_s << true;
    QTest::newRow("Lage weit links") << u"Top"_s << u"-40000"_s
                                     << u"-40000 ist nicht möglich (erlaubt: -32767 bis 32767) – es gilt 100"_s
                                     << true;
    QTest::newRow("sieben Lehrgaenge") << u"Lehrgaenge"_s << u"7"_s
                                       << u"7 ist nicht möglich (erlaubt: 4 bis 5) – es gilt 4"_s << true;
    QTest::newRow("Semesterwoche 0") << u"Semesterwoche"_s << u"0"_s
                                     << u"0 ist nicht möglich (erlaubt: 1 bis 3) – es gilt 3"_s << true;
    QTest::newRow("Linienstaerke 9") << u"Linienstaerke"_s << u"9"_s
                                     << u"9 ist nicht möglich (erlaubt: 1 bis 3) – es gilt 2"_s << true;
    // A serialized integer where a text belongs.
    QTest::newRow("Text als Zahl") << u"Schule"_s << u"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)"_s
                                   << u"ist kein Text – es gilt leer"_s << true;
}

// Each value is read on its own: a missing, mistyped or impossible one keeps
// its default and is named with the reason; every other value is read.
void TestAppSettings::einzelnZurueckgesetzt()
{
    QFETCH(QString, name);
    QFETCH(QString, wert);
    QFETCH(QString, grund);
    QFETCH(bool, fensterGelesen);
    const QString datei = neueDatei();
    schreibeIni(datei, mitWert(name, wert));

    AppSettingsRecord e = besondereWerte();
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);

    vergleiche(e, ohneWert(name));
    QCOMPARE(r.status, Ergebnis::Status::Fehler);
    const QStringList zeilen = r.meldung.split(u'\n');
    QVERIFY2(zeilen.first().contains(u"„%1“"_s.arg(QDir::toNativeSeparators(datei))),
             qPrintable(r.meldung));
    QCOMPARE(zeilen.mid(1), QStringList{u"    %1: %2"_s.arg(name, grund)});
    QCOMPARE(r.wert.has_value(), fensterGelesen);
    if (fensterGelesen) {
        QCOMPARE(r.wert->top, e.Top);
        QCOMPARE(r.wert->left, e.Left);
        QCOMPARE(r.wert->width, 500);
        QCOMPARE(r.wert->height, 400);
    }
}

void TestAppSettings::fehlendeWerteGeltenOhneMeldung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fensterGelesen");
    QTest::newRow("erster Wert") << u"FPosition"_s << true;
    QTest::newRow("Text") << u"Ort"_s << true;
    QTest::newRow("Kalender") << u"Kalender"_s << true;
    QTest::newRow("letzter Wert") << u"LogoName"_s << true;
    QTest::newRow("Hoehe") << u"Height"_s << false;
}

// A value the file does not hold was not set by the user: the default (or
// the school's value) holds, and nothing is reported.
void TestAppSettings::fehlendeWerteGeltenOhneMeldung()
{
    QFETCH(QString, name);
    QFETCH(bool, fensterGelesen);
    const QString datei = neueDatei();
    schreibeIni(datei, mitWert(name, QString()));
    AppSettingsRecord e = besondereWerte();
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    vergleiche(e, ohneWert(name));
    QVERIFY2(r.ok(), qPrintable(r.meldung));
    QCOMPARE(r.wert.has_value(), fensterGelesen);
}

void TestAppSettings::schulweiteWerte_data()
{
    QTest::addColumn<Werte>("schule");   // the most important folder's file
    QTest::addColumn<Werte>("allgemein"); // a less important folder's file
    QTest::addColumn<Werte>("benutzer");
    QTest::addColumn<QString>("schuleErwartet");
    QTest::addColumn<int>("lehrgaengeErwartet");
    QTest::newRow("nur die Schule")
        << Werte{{u"Schule"_s, u"LBS 4"_s}, {u"Lehrgaenge"_s, u"5"_s}} << Werte{} << Werte{}
        << u"LBS 4"_s << 5;
    QTest::newRow("der Lehrer gewinnt")
        << Werte{{u"Schule"_s, u"LBS 4"_s}, {u"Lehrgaenge"_s, u"5"_s}} << Werte{}
        << Werte{{u"Schule"_s, u"Meine Schule"_s}} << u"Meine Schule"_s << 5;
    QTest::newRow("der erste Ordner gewinnt")
        << Werte{{u"Schule"_s, u"LBS 4"_s}} << Werte{{u"Schule"_s, u"Land"_s}, {u"Lehrgaenge"_s, u"5"_s}}
        << Werte{} << u"LBS 4"_s << 5;
    QTest::newRow("ein unlesbarer Schulwert laesst den allgemeinen")
        << Werte{{u"Lehrgaenge"_s, u"9"_s}} << Werte{{u"Lehrgaenge"_s, u"5"_s}} << Werte{}
        << QString() << 5;
}

// The school's values lie below the user's own: the IT sets them once in the
// system's configuration folders, a value the user set wins.
void TestAppSettings::schulweiteWerte()
{
    QFETCH(Werte, schule);
    QFETCH(Werte, allgemein);
    QFETCH(Werte, benutzer);
    QFETCH(QString, schuleErwartet);
    QFETCH(int, lehrgaengeErwartet);
    const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_');
    const QString erster = schulOrdner(tmp_, u"schule-"_s + tag, schule);
    const QString zweiter = schulOrdner(tmp_, u"land-"_s + tag, allgemein);
    qputenv("XDG_CONFIG_DIRS", (erster + u':' + zweiter).toLocal8Bit());
    const QString datei = neueDatei();
    schreibeIni(datei, benutzer);
    AppSettingsRecord e;
    lese(datei, e);
    qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"keine-schule"_s).toLocal8Bit());
    QCOMPARE(e.Schule, schuleErwartet);
    QCOMPARE(e.Lehrgaenge, lehrgaengeErwartet);
}

void TestAppSettings::schulweiterFehlerNenntSeineDatei()
{
    const QString ordner = schulOrdner(tmp_, u"schule-fehler"_s, {{u"Semesterwoche"_s, u"7"_s}});
    qputenv("XDG_CONFIG_DIRS", ordner.toLocal8Bit());
    AppSettingsRecord e;
    const auto r = lese(neueDatei(), e);
    qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"keine-schule"_s).toLocal8Bit());
    QVERIFY(r.meldung.contains(QDir::toNativeSeparators(ordner + u"/KOB/KOB.conf"_s)));
    QVERIFY(r.meldung.contains(u"Semesterwoche: 7 ist nicht möglich"_s));
    QCOMPARE(e.Semesterwoche, 3);
}

// The user's file holds what the user set: a school value the user left alone
// is not copied into it, so that the school's later change reaches the user.
void TestAppSettings::nurSelbstGesetztesWirdGeschrieben()
{
    const QString ordner = schulOrdner(tmp_, u"schule-schreiben"_s,
                                       {{u"Schule"_s, u"LBS 4"_s}, {u"Ort"_s, u"Graz"_s}});
    qputenv("XDG_CONFIG_DIRS", ordner.toLocal8Bit());
    const QString datei = neueDatei();
    AppSettingsRecord e;
    lese(datei, e);
    e.Ort = u"Leoben"_s; // the teacher's own choice
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, e, FensterGeometrie{1, 2, 640, 480});
    }
    {
        QSettings speicher(datei, QSettings::IniFormat);
        QVERIFY(!speicher.contains(u"Schule"_s));
        QVERIFY(!speicher.contains(u"Lehrgaenge"_s)); // the default, left alone
        QCOMPARE(speicher.value(u"Ort"_s).toString(), u"Leoben"_s);
        QCOMPARE(speicher.value(u"Width"_s).toInt(), 640);
    }
    // The school changes its name: the teacher gets it, and keeps the own Ort.
    schulOrdner(tmp_, u"schule-schreiben"_s, {{u"Schule"_s, u"LBS Eibiswald"_s}, {u"Ort"_s, u"Graz"_s}});
    AppSettingsRecord danach;
    lese(datei, danach);
    qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"keine-schule"_s).toLocal8Bit());
    QCOMPARE(danach.Schule, u"LBS Eibiswald"_s);
    QCOMPARE(danach.Ort, u"Leoben"_s);
}

// The state and the rest of the calendar rules come from the school too, and
// stay out of the user's file until the user sets them.
void TestAppSettings::schulweitesBundesland()
{
    const QString ordner = tmp_.filePath(u"schule-land"_s);
    QDir().mkpath(ordner + u"/KOB"_s);
    {
        QFile f(ordner + u"/KOB/KOB.conf"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Kalenderregeln]\nBundesland=Steiermark\nSchultage=2027-05-18\n");
    }
    qputenv("XDG_CONFIG_DIRS", ordner.toLocal8Bit());
    const QString datei = neueDatei();
    KalenderRegelEinstellungen regeln;
    {
        QSettings speicher(datei, QSettings::IniFormat);
        const ErgebnisMit<KalenderRegelEinstellungen> gelesen = KalenderRegelnLesen(speicher);
        QVERIFY2(gelesen.ok(), qPrintable(gelesen.meldung));
        regeln = gelesen.wert;
        QCOMPARE(regeln.bundesland, Bundesland::Steiermark);
        QCOMPARE(regeln.schultage.size(), 1);
        regeln.herbstferien = false;
        KalenderRegelnSchreiben(speicher, regeln);
    }
    QSettings danach(datei, QSettings::IniFormat);
    qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"keine-schule"_s).toLocal8Bit());
    QVERIFY(!danach.contains(u"Kalenderregeln/Bundesland"_s));
    QVERIFY(!danach.contains(u"Kalenderregeln/Schultage"_s));
}

void TestAppSettings::mehrereInEinerMeldung()
{
    Werte werte = mitWert(u"XSL"_s, u"ja"_s);
    werte.removeIf([](const auto &w) { return w.first == u"Strasse"_s; });
    for (auto &w : werte)
        if (w.first == u"Lehrgaenge"_s)
            w.second = u"12"_s;
    const QString datei = neueDatei();
    schreibeIni(datei, werte);
    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    // In the order of the values, one line each.
    QCOMPARE(r.meldung.split(u'\n').mid(1),
             (QStringList{u"    XSL: „ja“ ist keine ganze Zahl – es gilt 1"_s,
                          u"    Lehrgaenge: 12 ist nicht möglich (erlaubt: 4 bis 5) – es gilt 4"_s}));
    QCOMPARE(e.Schule, u"HTL"_s);
    QCOMPARE(e.LogoName, u"/l/logo.jpg"_s);
}

void TestAppSettings::zurueckgesetztGesundGeschrieben()
{
    // A value reset at start leaves the file, and every other value is
    // written as it was read: the next start reads the file in full.
    Werte werte = mitWert(u"XSL"_s, u"ja"_s);
    werte.removeIf([](const auto &w) { return w.first == u"Kalender"_s; });
    const QString datei = neueDatei();
    schreibeIni(datei, werte);
    AppSettingsRecord e;
    QVERIFY(!lese(datei, e).meldung.isEmpty());
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, e, FensterGeometrie{7, 8, 500, 400});
    }
    QVERIFY(!QSettings(datei, QSettings::IniFormat).contains(u"XSL"_s));
    AppSettingsRecord wieder;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, wieder);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    AppSettingsRecord soll = ohneWert(u"XSL"_s);
    soll.Kalender = u"/std/Kalender.str"_s;
    vergleiche(wieder, soll);
}

void TestAppSettings::fensterpositionAus()
{
    Werte werte = vollstaendig();
    werte[0].second = u"0"_s;   // FPosition
    werte[1].second = u"oben"_s; // a bad Top is never looked at
    const QString datei = neueDatei();
    schreibeIni(datei, werte);
    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QVERIFY(!r.wert.has_value());
    AppSettingsRecord soll = startInhalt();
    for (const auto &wert : werte.mid(6)) // XSL onwards
        uebernehmen(wert.first, soll);
    vergleiche(e, soll); // Top and Left 100, Maximiert false
}

void TestAppSettings::fremdeWerteUnbeachtet()
{
    // A value of a newer version, a group of its own: neither disturbs the
    // reading of the 23 values.
    const QString datei = neueDatei();
    schreibeIni(datei, vollstaendig(), "Fremd=1\nNochEiner=@Invalid()\n[Unter]\nx=1\n");
    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    vergleiche(e, ohneWert(QString()));
    QVERIFY(r.wert.has_value());
}

void TestAppSettings::textMitKomma()
{
    // A comma typed by hand makes the settings class see a list: the text
    // is what was meant, never reset.
    const QString datei = neueDatei();
    schreibeIni(datei, mitWert(u"Schule"_s, u"HTL, Abteilung Bau"_s));
    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QCOMPARE(e.Schule, u"HTL, Abteilung Bau"_s);
}

void TestAppSettings::schreibenUndWiederLesen()
{
    const QString datei = neueDatei();
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, besondereWerte(), FensterGeometrie{33, 44, 800, 600});
        QCOMPARE(speicher.status(), QSettings::NoError);
        // Exactly the 23 values, in the order of writing.
        const QStringList namen = {
            u"FPosition"_s,  u"Top"_s,        u"Left"_s,        u"Width"_s,
            u"Height"_s,     u"Maximiert"_s,  u"XSL"_s,         u"Speichern"_s,
            u"Schule"_s,     u"Strasse"_s,    u"Ort"_s,         u"Kalender"_s,
            u"Lehrgaenge"_s, u"Semester"_s,   u"Josef"_s,       u"Samstag"_s,
            u"Semesterwoche"_s, u"Farbe"_s,   u"Textfarbe"_s,   u"Komprimiert"_s,
            u"Linienstaerke"_s, u"DruckeLogo"_s, u"LogoName"_s};
        QCOMPARE(EinstellungsNamen(), namen);
        QStringList geschrieben = speicher.childKeys();
        geschrieben.sort();
        QStringList erwartet = namen;
        erwartet.sort();
        QCOMPARE(geschrieben, erwartet);
    }

    // Flags and numbers as integers, never as words.
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    for (const char *zeile : {"FPosition=1\n", "XSL=0\n", "Komprimiert=1\n", "Top=33\n",
                              "Left=44\n", "Width=800\n", "Height=600\n", "Lehrgaenge=5\n"})
        QVERIFY2(inhalt.contains(zeile), zeile);
    QVERIFY(!inhalt.contains("true"));
    QVERIFY(!inhalt.contains("false"));

    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    AppSettingsRecord soll = besondereWerte();
    soll.Top = 33; // the main window's place, as written
    soll.Left = 44;
    vergleiche(e, soll);
    QVERIFY(r.wert.has_value());
    QCOMPARE(r.wert->top, 33);
    QCOMPARE(r.wert->left, 44);
    QCOMPARE(r.wert->width, 800);
    QCOMPARE(r.wert->height, 600);
}

void TestAppSettings::schreibenMitFensterpositionAus()
{
    const QString datei = neueDatei();
    AppSettingsRecord geschrieben = besondereWerte();
    geschrieben.FensterplatzMerken = false;
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, geschrieben, FensterGeometrie{33, 44, 800, 600});
        // The current place is written all the same.
        QCOMPARE(speicher.value(u"Top"_s).toInt(), 33);
        QCOMPARE(speicher.value(u"Width"_s).toInt(), 800);
        QCOMPARE(speicher.value(u"Maximiert"_s).toInt(), 1);
    }
    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    QVERIFY(!r.wert.has_value());
    QCOMPARE(e.Top, 100);
    QCOMPARE(e.Left, 100);
    QCOMPARE(e.Maximiert, false);
    QCOMPARE(e.Schule, geschrieben.Schule);
}

void TestAppSettings::schreibenBehaeltFremdeWerte()
{
    const QString datei = neueDatei();
    schreibeIni(datei, vollstaendig(), "Fremd=1\n[Neu]\nWert=2\n");
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, besondereWerte(), FensterGeometrie{1, 2, 3, 4});
    }
    QSettings wieder(datei, QSettings::IniFormat);
    QCOMPARE(wieder.value(u"Fremd"_s).toString(), u"1"_s);
    QCOMPARE(wieder.value(u"Neu/Wert"_s).toString(), u"2"_s);
    QCOMPARE(wieder.childKeys().size(), 24);
    AppSettingsRecord e;
    QVERIFY(lese(datei, e).ok());
    QCOMPARE(e.Schule, besondereWerte().Schule);
}

void TestAppSettings::fehlerhaftAufheben_data()
{
    QTest::addColumn<QByteArray>("inhalt"); // null: no file
    QTest::addColumn<bool>("aufheben");

    auto ini = [](const Werte &werte, const QByteArray &anhang = {}) {
        QByteArray text = "[General]\n";
        for (const auto &[name, wert] : werte)
            text += (name + u'=' + wert + u'\n').toUtf8();
        return text + anhang;
    };
    QTest::newRow("falscher Typ") << ini(mitWert(u"Lehrgaenge"_s, u"x"_s)) << true;
    QTest::newRow("Wert fehlt") << ini(mitWert(u"Ort"_s, QString())) << false;
    QTest::newRow("unmoegliche Breite") << ini(mitWert(u"Width"_s, u"2147483647"_s)) << true;
    // Read at start only with FPosition, but written over all the same.
    QTest::newRow("Fensterwert ohne FPosition")
        << ini(mitWert(u"FPosition"_s, u"0"_s)).replace("Top=7", "Top=oben") << true;
    QTest::newRow("vollstaendig") << ini(vollstaendig()) << false;
    QTest::newRow("nur fremder Wert mehr") << ini(vollstaendig(), "Fremd=1\n") << false;
    QTest::newRow("erster Start") << QByteArray() << false;
    QTest::newRow("nur eine Gruppe") << QByteArray("[ZuletztGeoeffnet]\nDateien=/a.xml\n") << false;
}

// Before the settings file is written over, one that did not read in full
// is kept as it was, beside it.
void TestAppSettings::fehlerhaftAufheben()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, aufheben);
    const QString datei = neueDatei();
    if (!inhalt.isNull())
        dateiSchreiben(datei, inhalt);
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, besondereWerte(), FensterGeometrie{1, 2, 300, 400});
    }
    const QString kopie = datei + u".fehlerhaft"_s;
    QCOMPARE(QFile::exists(kopie), aufheben);
    if (aufheben)
        QCOMPARE(dateiInhalt(kopie), inhalt);
    AppSettingsRecord e;
    QVERIFY(lese(datei, e).ok()); // what was written reads in full
}

void TestAppSettings::fehlerhaftNurEinmal()
{
    const QString datei = neueDatei();
    const QByteArray erstes = "[General]\nLehrgaenge=erstes\n";
    dateiSchreiben(datei, erstes);
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, besondereWerte(), FensterGeometrie{1, 2, 300, 400});
    }
    // Damaged again: the first original stays the kept one.
    QVERIFY(QFile::remove(datei));
    dateiSchreiben(datei, "[General]\nLehrgaenge=zweites\n");
    {
        QSettings speicher(datei, QSettings::IniFormat);
        QVERIFY(!EinstellungenVollstaendigLesbar(speicher));
        QVERIFY(FehlerhafteEinstellungenAufheben(speicher).isEmpty());
        SchreibeRegister(speicher, besondereWerte(), FensterGeometrie{1, 2, 300, 400});
    }
    QCOMPARE(dateiInhalt(datei + u".fehlerhaft"_s), erstes);
}

void TestAppSettings::einpassen_data()
{
    QTest::addColumn<FensterGeometrie>("fenster");
    QTest::addColumn<QRect>("verfuegbar");
    QTest::addColumn<FensterGeometrie>("soll");

    const QRect hd(0, 0, 1920, 1040);
    // FensterGeometrie: top, left, width, height.
    QTest::newRow("passt") << FensterGeometrie{100, 200, 800, 600} << hd
                           << FensterGeometrie{100, 200, 800, 600};
    QTest::newRow("riesig") << FensterGeometrie{100, 200, 2147483647, 2147483647} << hd
                            << FensterGeometrie{0, 0, 1920, 1040};
    QTest::newRow("rechts unten hinaus") << FensterGeometrie{5000, 5000, 800, 600} << hd
                                         << FensterGeometrie{440, 1120, 800, 600};
    QTest::newRow("links oben hinaus") << FensterGeometrie{-300, -500, 800, 600} << hd
                                       << FensterGeometrie{0, 0, 800, 600};
    QTest::newRow("halb draussen") << FensterGeometrie{700, 1500, 800, 600} << hd
                                   << FensterGeometrie{440, 1120, 800, 600};
    QTest::newRow("zweiter Bildschirm") << FensterGeometrie{100, 100, 800, 600}
                                        << QRect(1920, 30, 1280, 994)
                                        << FensterGeometrie{100, 1920, 800, 600};
    QTest::newRow("zu klein") << FensterGeometrie{100, 100, 10, -5} << hd
                              << FensterGeometrie{100, 100, MindestFensterBreite, MindestFensterHoehe};
    QTest::newRow("Bildschirm kleiner als Mindestgroesse")
        << FensterGeometrie{50, 50, 800, 600} << QRect(10, 20, 200, 100)
        << FensterGeometrie{20, 10, 200, 100};
    QTest::newRow("keine Flaeche") << FensterGeometrie{-9, 99999, 1, 2} << QRect()
                                   << FensterGeometrie{-9, 99999, 1, 2};
}

void TestAppSettings::einpassen()
{
    QFETCH(FensterGeometrie, fenster);
    QFETCH(QRect, verfuegbar);
    QFETCH(FensterGeometrie, soll);
    const FensterGeometrie ist = EinpassenIn(fenster, verfuegbar);
    QCOMPARE(ist.top, soll.top);
    QCOMPARE(ist.left, soll.left);
    QCOMPARE(ist.width, soll.width);
    QCOMPARE(ist.height, soll.height);
}

// A value of the user's that does not read is no choice of the user's: the
// next write takes it out of the user's file instead of putting the school's
// value there, so that a later change of the school's file reaches the user.
void TestAppSettings::ungueltigesWeichtDerSchule_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("ungueltig");   // in the user's file
    QTest::addColumn<QString>("schuleVorher");
    QTest::addColumn<QString>("schuleNachher");
    QTest::newRow("Zahl außer Bereich") << u"Lehrgaenge"_s << u"12"_s << u"4"_s << u"5"_s;
    QTest::newRow("keine Zahl") << u"Lehrgaenge"_s << u"viele"_s << u"4"_s << u"5"_s;
    QTest::newRow("Schalter") << u"XSL"_s << u"ja"_s << u"0"_s << u"1"_s;
    QTest::newRow("kein Text") << u"Schule"_s << u"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)"_s
                               << u"LBS 4"_s << u"LBS Eibiswald"_s;
    QTest::newRow("Bundesland") << u"Kalenderregeln/Bundesland"_s << u"Atlantis"_s
                                << u"steiermark"_s << u"tirol"_s;
    QTest::newRow("Herbstferien") << u"Kalenderregeln/Herbstferien"_s << u"ja"_s << u"1"_s
                                  << u"0"_s;
    QTest::newRow("Semesterferien ab") << u"Kalenderregeln/SemesterferienAb"_s << u"gestern"_s
                                       << u"2027-02-15"_s << u"2027-02-22"_s;
}

void TestAppSettings::ungueltigesWeichtDerSchule()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, ungueltig);
    QFETCH(QString, schuleVorher);
    QFETCH(QString, schuleNachher);
    // Two folders: QSettings would not see a file changed within the same
    // moment to the same size.
    const QString schule = tmp_.filePath(u"schule-%1"_s.arg(dateiNummer_));
    const QString schuleSpaeter = schule + u"-spaeter"_s;
    iniSchreiben(schule + u"/KOB/KOB.conf"_s, {{schluessel, schuleVorher}});
    iniSchreiben(schuleSpaeter + u"/KOB/KOB.conf"_s, {{schluessel, schuleNachher}});
    qputenv("XDG_CONFIG_DIRS", schule.toLocal8Bit());
    const QString datei = neueDatei();
    iniSchreiben(datei, {{u"Ort"_s, u"Leoben"_s}, {schluessel, ungueltig}});
    {
        QSettings speicher(datei, QSettings::IniFormat);
        AppSettingsRecord e;
        QVERIFY(!LeseRegister(speicher, e, u"/std/Kalender.str"_s).meldung.isEmpty()
                || !KalenderRegelnLesen(speicher).ok());
        const KalenderRegelEinstellungen r = KalenderRegelnLesen(speicher).wert;
        SchreibeRegister(speicher, e, FensterGeometrie{1, 2, 640, 480});
        KalenderRegelnSchreiben(speicher, r);
    }
    QVERIFY(!QSettings(datei, QSettings::IniFormat).contains(schluessel));
    QCOMPARE(QSettings(datei, QSettings::IniFormat).value(u"Ort"_s).toString(), u"Leoben"_s);
    qputenv("XDG_CONFIG_DIRS", schuleSpaeter.toLocal8Bit());
    const QString danach = geltenderWert(datei, schluessel);
    qputenv("XDG_CONFIG_DIRS", tmp_.filePath(u"keine-schule"_s).toLocal8Bit());
    QCOMPARE(danach, schuleNachher);
}

// A store whose folder is a file cannot be written (also for root): nothing
// is written, and the message names the file, why, and every value whose
// change is lost; a write that changes nothing is no failure.
void TestAppSettings::nichtSchreibbar_data()
{
    QTest::addColumn<Schreiben>("schreiben");
    QTest::addColumn<QStringList>("genannt"); // empty: no failure
    QTest::addColumn<QStringList>("nichtGenannt");
    // What a first start reads: the defaults, the calendar in its place.
    const AppSettingsRecord erster = StandardEinstellungen(StandardKalenderPfad());
    AppSettingsRecord geaendert = erster;
    geaendert.Schule = u"HTL"_s;
    geaendert.Lehrgaenge = 5;
    KalenderRegelEinstellungen tirol;
    tirol.bundesland = Bundesland::Tirol;
    QTest::newRow("Werte und Fensterplatz")
        << Schreiben([=](QSettings &s) { return SchreibeRegister(s, geaendert, {1, 2, 300, 400}); })
        << QStringList{u"Schule"_s, u"Lehrgänge"_s, u"Fensterplatz"_s}
        << QStringList{u"Straße"_s, u"Bundesland"_s, u"Kalenderdatei"_s};
    QTest::newRow("Kalenderregeln")
        << Schreiben([=](QSettings &s) { return KalenderRegelnSchreiben(s, tirol); })
        << QStringList{u"Bundesland"_s} << QStringList{u"Schule"_s, u"Herbstferien"_s};
    QTest::newRow("alles in einer Meldung")
        << Schreiben([=](QSettings &s) {
               return ProgrammeinstellungenSchreiben(s, {geaendert, tirol, false}, std::nullopt);
           })
        << QStringList{u"Schule"_s, u"Lehrgänge"_s, u"Bundesland"_s}
        << QStringList{u"Fensterplatz"_s};
    QTest::newRow("nichts geändert")
        << Schreiben([=](QSettings &s) {
               return ProgrammeinstellungenSchreiben(s, {erster, {}, false}, std::nullopt);
           })
        << QStringList() << QStringList();
}

void TestAppSettings::nichtSchreibbar()
{
    QFETCH(Schreiben, schreiben);
    QFETCH(QStringList, genannt);
    QFETCH(QStringList, nichtGenannt);
    const QString datei = neueDatei();
    schreibeIni(datei, {});
    const QString unmoeglich = datei + u"/KOB.conf"_s;
    Ergebnis e;
    {
        QSettings speicher(unmoeglich, QSettings::IniFormat);
        e = schreiben(speicher);
    }
    QVERIFY(!QFile::exists(unmoeglich));
    QCOMPARE(dateiInhalt(datei), QByteArray("[General]\n"));
    QCOMPARE(e.ok(), genannt.isEmpty());
    if (genannt.isEmpty())
        return;
    QVERIFY2(e.meldung.contains(u"„%1“"_s.arg(unmoeglich)), qPrintable(e.meldung));
    QVERIFY2(e.meldung.contains(u"„%1“ ist kein Ordner"_s.arg(datei)), qPrintable(e.meldung));
    const QString nicht = e.meldung.section(u"Nicht gespeichert: "_s, 1);
    for (const QString &name : genannt)
        QVERIFY2(nicht.contains(name), qPrintable(e.meldung));
    for (const QString &name : nichtGenannt)
        QVERIFY2(!nicht.contains(name), qPrintable(e.meldung));
}

// A file in a folder without the right to write: the file could be opened,
// but not replaced. The write fails as a whole, and what the program holds
// of the store afterwards is what the file holds.
void TestAppSettings::ordnerOhneSchreibrecht()
{
    const QString ordner = tmp_.filePath(u"nur-lesen"_s);
    QVERIFY(QDir().mkpath(ordner));
    const QString datei = ordner + u"/KOB.conf"_s;
    iniSchreiben(datei, {{u"Schule"_s, u"Alt"_s}});
    QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto zurueck = qScopeGuard([&] {
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    });
    if (QFile probe(ordner + u"/probe"_s); probe.open(QIODevice::WriteOnly))
        QSKIP("the folder can be written all the same (run as root)");
    AppSettingsRecord e = standardwerte(u"/std/Kalender.str"_s);
    e.Schule = u"Neu"_s;
    Ergebnis ergebnis;
    {
        QSettings speicher(datei, QSettings::IniFormat);
        ergebnis = SchreibeRegister(speicher, e, FensterGeometrie{1, 2, 300, 400});
        QCOMPARE(speicher.value(u"Schule"_s).toString(), u"Alt"_s);
    }
    QVERIFY(!ergebnis.ok());
    QVERIFY2(ergebnis.meldung.contains(u"Schule"_s), qPrintable(ergebnis.meldung));
    QCOMPARE(QSettings(datei, QSettings::IniFormat).value(u"Schule"_s).toString(), u"Alt"_s);
}

void TestAppSettings::speicherOrt()
{
    const QString gesetzt = tmp_.filePath(u"gesetzt.conf"_s);
    const QString umgebung = tmp_.filePath(u"umgebung.conf"_s);

    setzeEinstellungsDatei(gesetzt);
    qputenv("KOB_EINSTELLUNGEN", umgebung.toLocal8Bit());
    auto speicher = OeffneEinstellungsSpeicher();
    QCOMPARE(speicher->fileName(), gesetzt);
    QCOMPARE(speicher->format(), QSettings::IniFormat);

    setzeEinstellungsDatei(QString());
    speicher = OeffneEinstellungsSpeicher();
    QCOMPARE(speicher->fileName(), umgebung);
    QCOMPARE(speicher->format(), QSettings::IniFormat);

#ifndef Q_OS_WIN
    qunsetenv("KOB_EINSTELLUNGEN");
    speicher = OeffneEinstellungsSpeicher();
    QCOMPARE(speicher->fileName(), tmp_.filePath(u"config/KOB/KOB.conf"_s));
    QCOMPARE(speicher->format(), QSettings::IniFormat);
    speicher.reset();
    QVERIFY(!QFile::exists(tmp_.filePath(u"config/KOB/KOB.conf"_s)));
#endif
    setzeEinstellungsDatei(tmp_.filePath(u"nie-benutzt.conf"_s));
    qunsetenv("KOB_EINSTELLUNGEN");
}

void TestAppSettings::standardKalenderPfad()
{
#ifdef Q_OS_WIN
    qputenv("APPDATA", "C:\\Benutzer\\AppData");
    QCOMPARE(StandardKalenderPfad(), u"C:\\Benutzer\\AppData\\Kalender.str"_s);
    qunsetenv("APPDATA");
    QCOMPARE(StandardKalenderPfad(), u"\\Kalender.str"_s);
#else
    QCOMPARE(StandardKalenderPfad(), tmp_.filePath(u"data/KOB/Kalender.str"_s));
#endif
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
