// The settings store on a temporary ini file: the count rule, the order and
// types of the values, and where the store and the calendar live.
#include "settings/appsettings.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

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
        {u"FPosition"_s, [](auto &r) { r.FPosition = true; }},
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
        {u"Josef"_s, [](auto &r) { r.Josef = false; }},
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
    e.FPosition = e.XSL = e.Speichern = true;
    e.Semester = e.Josef = e.Samstag = e.Farbe = true;
    e.Kalender = kalender;
    e.Lehrgaenge = 4;
    e.Semesterwoche = 3;
    e.Linienstaerke = 2;
    return e;
}

void vergleiche(const AppSettingsRecord &ist, const AppSettingsRecord &soll)
{
    QCOMPARE(ist.FPosition, soll.FPosition);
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
    QCOMPARE(ist.Josef, soll.Josef);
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
    e.FPosition = true;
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
    e.Josef = false;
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

} // namespace

class TestAppSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ersterStart();
    void vollstaendigLesen();
    void falscherTyp_data();
    void falscherTyp();
    void falscherTypGesundZurueckgeschrieben();
    void fensterpositionAus();
    void falscheAnzahl_data();
    void falscheAnzahl();
    void schreibenUndWiederLesen();
    void schreibenMitFensterpositionAus();
    void schreibenEntferntFremdeWerte();
    void nichtSchreibbar();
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

void TestAppSettings::falscherTyp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");

    QTest::newRow("erster Wert") << "FPosition" << "ja";
    QTest::newRow("Lage") << "Top" << "oben";
    QTest::newRow("Groesse") << "Height" << "1.5";
    QTest::newRow("Flag als Wort") << "Maximiert" << "true";
    QTest::newRow("Text als Liste") << "Schule" << "HTL, Wien";
    QTest::newRow("Zahl leer") << "Lehrgaenge" << "";
    QTest::newRow("Farbe zu gross") << "Textfarbe" << "4294967296";
    QTest::newRow("letzter Wert") << "LogoName" << "a, b";
}

void TestAppSettings::falscherTyp()
{
    QFETCH(QString, name);
    QFETCH(QString, wert);
    Werte werte = vollstaendig();
    qsizetype falsch = -1;
    for (qsizetype i = 0; i < werte.size(); ++i) {
        if (werte[i].first == name) {
            werte[i].second = wert;
            falsch = i;
        }
    }
    QVERIFY(falsch >= 0);
    const QString datei = neueDatei();
    schreibeIni(datei, werte);

    AppSettingsRecord e = besondereWerte();
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);

    // What was read before the bad value stays, the rest keeps its default,
    // never a zero or an empty text that would be written back as valid.
    AppSettingsRecord soll = standardwerte(u"/std/Kalender.str"_s);
    for (qsizetype i = 0; i < falsch; ++i)
        uebernehmen(werte[i].first, soll);
    vergleiche(e, soll);
    QCOMPARE(r.meldung, u"Ungültiger Datentyp für „%1“"_s.arg(name));
    const qsizetype hoehe = 4; // the window is placed only when its size was read too
    QCOMPARE(r.wert.has_value(), falsch > hoehe);
}

void TestAppSettings::falscherTypGesundZurueckgeschrieben()
{
    // One mistyped value early on must not switch the save reminder off, lose
    // the calendar path and set 0 courses for every later start.
    Werte werte = vollstaendig();
    werte[6].second = u"ja"_s; // XSL, the first value after the window
    const QString datei = neueDatei();
    schreibeIni(datei, werte);
    AppSettingsRecord e;
    QVERIFY(!lese(datei, e).meldung.isEmpty());
    {
        QSettings speicher(datei, QSettings::IniFormat);
        SchreibeRegister(speicher, e, FensterGeometrie{7, 8, 500, 400});
    }
    AppSettingsRecord wieder;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, wieder);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QCOMPARE(wieder.Speichern, true);
    QCOMPARE(wieder.XSL, true);
    QCOMPARE(wieder.Kalender, u"/std/Kalender.str"_s);
    QCOMPARE(wieder.Lehrgaenge, 4);
    QCOMPARE(wieder.Semesterwoche, 3);
    QCOMPARE(wieder.Linienstaerke, 2);
    QCOMPARE(wieder.Maximiert, true); // read before the bad value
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

void TestAppSettings::falscheAnzahl_data()
{
    QTest::addColumn<int>("weglassen"); // index of a value to leave out, or -1
    QTest::addColumn<QByteArray>("anhang");
    QTest::addColumn<bool>("standard");

    QTest::newRow("ein Wert geloescht") << 10 << QByteArray() << true;
    QTest::newRow("erster Wert geloescht") << 0 << QByteArray() << true;
    QTest::newRow("24 Werte") << -1 << QByteArray("Fremd=1\n") << true;
    QTest::newRow("Ersatz fuer geloeschten") << 10 << QByteArray("Fremd=1\n") << false;
    // A sub-key holds no values of the key itself.
    QTest::newRow("Unterschluessel zaehlt nicht") << -1 << QByteArray("[Unter]\nx=1\n") << false;
}

void TestAppSettings::falscheAnzahl()
{
    QFETCH(int, weglassen);
    QFETCH(QByteArray, anhang);
    QFETCH(bool, standard);
    Werte werte = vollstaendig();
    const QString fehlt = weglassen >= 0 ? werte.takeAt(weglassen).first : QString();
    const QString datei = neueDatei();
    schreibeIni(datei, werte, anhang);
    AppSettingsRecord e;
    const ErgebnisMit<std::optional<FensterGeometrie>> r = lese(datei, e);
    if (standard) {
        vergleiche(e, standardwerte(u"/std/Kalender.str"_s)); // also for the values present
        QVERIFY(r.meldung.isEmpty());
        QVERIFY(!r.wert.has_value());
        return;
    }
    // 23 values but one of ours missing: the reading ends at the missing one.
    if (!fehlt.isEmpty())
        QCOMPARE(r.meldung, u"Ungültiger Datentyp für „%1“"_s.arg(fehlt));
    else
        QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QCOMPARE(e.Schule, u"HTL"_s);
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
    geschrieben.FPosition = false;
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

void TestAppSettings::schreibenEntferntFremdeWerte()
{
    // A stray value would make every later start fall back to the defaults.
    const QString datei = neueDatei();
    schreibeIni(datei, vollstaendig(), "Fremd=1\n");
    {
        QSettings speicher(datei, QSettings::IniFormat);
        QCOMPARE(speicher.childKeys().size(), 24);
        SchreibeRegister(speicher, besondereWerte(), FensterGeometrie{1, 2, 3, 4});
        QCOMPARE(speicher.childKeys().size(), 23);
        QVERIFY(!speicher.contains(u"Fremd"_s));
    }
    AppSettingsRecord e;
    lese(datei, e);
    QCOMPARE(e.Schule, besondereWerte().Schule);
}

void TestAppSettings::nichtSchreibbar()
{
    // A "folder" that is a file: the store cannot be created.
    const QString datei = neueDatei();
    schreibeIni(datei, {});
    const QString unmoeglich = datei + u"/KOB.conf"_s;
    QSettings speicher(unmoeglich, QSettings::IniFormat);
    SchreibeRegister(speicher, besondereWerte(), FensterGeometrie{1, 2, 3, 4});
    QVERIFY(!QFile::exists(unmoeglich));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[General]\n"));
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

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
