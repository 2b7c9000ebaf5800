// The list of recent plans: its order and length, what it makes of damaged
// stored lists, and that it lives beside the 23 settings values without
// touching their count rule.
#include "core/settings/appsettings.h"
#include "core/settings/zuletztgeoeffnet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList nummeriert(int von, int bis)
{
    QStringList dateien;
    for (int i = von; i <= bis; ++i)
        dateien << u"/plaene/%1.xml"_s.arg(i);
    return dateien;
}

// A list as stored, oldest first merken'd, so it reads newest first as given.
ZuletztGeoeffnet liste(const QStringList &neuesteZuerst)
{
    ZuletztGeoeffnet l;
    for (auto it = neuesteZuerst.crbegin(); it != neuesteZuerst.crend(); ++it)
        l.merken(*it);
    return l;
}

} // namespace

class TestZuletztGeoeffnet : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    QString ini() const { return ordner.filePath(u"KOB.conf"_s); }

private slots:
    void init() { QFile::remove(ini()); }

    void merken_data();
    void merken();
    void entfernen();
    void relativerPfadWirdAbsolut();
    void schreibenUndLesen();
    void beschaedigteListe_data();
    void beschaedigteListe();
    void neben23Werten();
    void alteInstallation();
    void beschaedigteEinstellungenAufgehoben();
};

void TestZuletztGeoeffnet::merken_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("nachher");

    QTest::newRow("leer") << QStringList() << u"/p/a.xml"_s << QStringList{u"/p/a.xml"_s};
    QTest::newRow("neueste zuerst")
        << QStringList{u"/p/a.xml"_s} << u"/p/b.xml"_s << QStringList{u"/p/b.xml"_s, u"/p/a.xml"_s};
    QTest::newRow("vorhandene rückt nach oben, nicht doppelt")
        << QStringList{u"/p/a.xml"_s, u"/p/b.xml"_s, u"/p/c.xml"_s} << u"/p/c.xml"_s
        << QStringList{u"/p/c.xml"_s, u"/p/a.xml"_s, u"/p/b.xml"_s};
    QTest::newRow("oberste bleibt oben")
        << QStringList{u"/p/a.xml"_s, u"/p/b.xml"_s} << u"/p/a.xml"_s
        << QStringList{u"/p/a.xml"_s, u"/p/b.xml"_s};
    QTest::newRow("die neunte fällt hinaus")
        << nummeriert(1, 8) << u"/plaene/neu.xml"_s
        << QStringList{u"/plaene/neu.xml"_s} + nummeriert(1, 7);
    QTest::newRow("voll, vorhandene rückt nach oben, keine fällt hinaus")
        << nummeriert(1, 8) << u"/plaene/8.xml"_s
        << QStringList{u"/plaene/8.xml"_s} + nummeriert(1, 7);
    QTest::newRow("Umweg im Pfad gilt als dieselbe Datei")
        << QStringList{u"/p/a.xml"_s} << u"/p/x/../a.xml"_s << QStringList{u"/p/a.xml"_s};
}

void TestZuletztGeoeffnet::merken()
{
    QFETCH(QStringList, vorher);
    QFETCH(QString, datei);
    QFETCH(QStringList, nachher);
    ZuletztGeoeffnet l = liste(vorher);
    QCOMPARE(l.dateien(), vorher);
    l.merken(datei);
    QCOMPARE(l.dateien(), nachher);
}

void TestZuletztGeoeffnet::entfernen()
{
    ZuletztGeoeffnet l = liste({u"/p/a.xml"_s, u"/p/b.xml"_s, u"/p/c.xml"_s});
    l.entfernen(u"/p/b.xml"_s);
    QCOMPARE(l.dateien(), (QStringList{u"/p/a.xml"_s, u"/p/c.xml"_s}));
    l.entfernen(u"/p/gibtsnicht.xml"_s);
    QCOMPARE(l.dateien(), (QStringList{u"/p/a.xml"_s, u"/p/c.xml"_s}));
}

// A plan opened by a relative name from the command line is found again from
// any folder.
void TestZuletztGeoeffnet::relativerPfadWirdAbsolut()
{
    ZuletztGeoeffnet l;
    l.merken(u"Kurs.xml"_s);
    QCOMPARE(l.dateien(), QStringList{QDir::current().absoluteFilePath(u"Kurs.xml"_s)});
}

void TestZuletztGeoeffnet::schreibenUndLesen()
{
    // Commas, quotes, ampersands and umlauts are what the ini format must escape.
    const QStringList dateien = {u"/home/lehrer/Pläne, alt/Kurs \"A\" & B.xml"_s,
                                 u"/home/lehrer/Mathematik 1.xml"_s};
    {
        QSettings speicher(ini(), QSettings::IniFormat);
        liste(dateien).schreiben(speicher);
    }
    QSettings speicher(ini(), QSettings::IniFormat);
    ZuletztGeoeffnet gelesen;
    gelesen.lesen(speicher);
    QCOMPARE(gelesen.dateien(), dateien);

    // One entry alone is stored as a plain text; it must still read as a list.
    {
        QSettings s(ini(), QSettings::IniFormat);
        liste({u"/p/ein, Plan.xml"_s}).schreiben(s);
    }
    QSettings wieder(ini(), QSettings::IniFormat);
    gelesen.lesen(wieder);
    QCOMPARE(gelesen.dateien(), QStringList{u"/p/ein, Plan.xml"_s});
}

void TestZuletztGeoeffnet::beschaedigteListe_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("dateien");

    QTest::newRow("keine Liste") << QByteArray("[General]\nSchule=HTL\n") << QStringList();
    QTest::newRow("leere Liste") << QByteArray("[ZuletztGeoeffnet]\nDateien=@Invalid()\n")
                                 << QStringList();
    QTest::newRow("leere Einträge")
        << QByteArray("[ZuletztGeoeffnet]\nDateien=/p/a.xml, , /p/b.xml\n")
        << QStringList{u"/p/a.xml"_s, u"/p/b.xml"_s};
    QTest::newRow("doppelte Einträge")
        << QByteArray("[ZuletztGeoeffnet]\nDateien=/p/a.xml, /p/b.xml, /p/a.xml\n")
        << QStringList{u"/p/a.xml"_s, u"/p/b.xml"_s};
    QTest::newRow("mehr als acht")
        << QByteArray("[ZuletztGeoeffnet]\nDateien=" + nummeriert(1, 11).join(u", "_s).toUtf8() +
                      "\n")
        << nummeriert(1, 8);
}

void TestZuletztGeoeffnet::beschaedigteListe()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, dateien);
    QFile datei(ini());
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    datei.close();
    QSettings speicher(ini(), QSettings::IniFormat);
    ZuletztGeoeffnet l;
    l.merken(u"/vorher/da.xml"_s); // reading replaces what the list held
    l.lesen(speicher);
    QCOMPARE(l.dateien(), dateien);
}

// The list is a group of its own: the settings key holds only the 23 values'
// names, the settings read as stored (not as defaults), and writing the
// settings leaves the list alone.
void TestZuletztGeoeffnet::neben23Werten()
{
    AppSettingsRecord einstellungen = StandardEinstellungen(u"/k/Kalender.str"_s);
    einstellungen.Schule = u"HTL Linz"_s;
    const QStringList dateien = {u"/p/a.xml"_s, u"/p/b.xml"_s};
    {
        QSettings speicher(ini(), QSettings::IniFormat);
        SchreibeRegister(speicher, einstellungen, {10, 20, 800, 600});
        liste(dateien).schreiben(speicher);
    }
    {
        QSettings speicher(ini(), QSettings::IniFormat);
        for (const QString &name : speicher.childKeys())
            QVERIFY2(EinstellungsNamen().contains(name), qPrintable(name));
        QCOMPARE(speicher.childGroups(), QStringList{u"ZuletztGeoeffnet"_s});
        AppSettingsRecord gelesen;
        LeseRegister(speicher, gelesen, u"/anderer/Kalender.str"_s);
        QCOMPARE(gelesen.Schule, u"HTL Linz"_s);
        QCOMPARE(gelesen.Kalender, u"/k/Kalender.str"_s);
        einstellungen.Schule = u"HTL Wels"_s;
        SchreibeRegister(speicher, einstellungen, {10, 20, 800, 600});
    }
    QSettings speicher(ini(), QSettings::IniFormat);
    QCOMPARE(speicher.value(u"Schule"_s).toString(), u"HTL Wels"_s);
    ZuletztGeoeffnet l;
    l.lesen(speicher);
    QCOMPARE(l.dateien(), dateien);
}

// A settings file from before the list: the settings read as stored, the list
// is empty, and adding the list keeps those settings readable.
void TestZuletztGeoeffnet::alteInstallation()
{
    {
        QSettings speicher(ini(), QSettings::IniFormat);
        AppSettingsRecord e = StandardEinstellungen(u"/k/Kalender.str"_s);
        e.Ort = u"4020 Linz"_s;
        SchreibeRegister(speicher, e, {10, 20, 800, 600});
    }
    QSettings speicher(ini(), QSettings::IniFormat);
    ZuletztGeoeffnet l;
    l.lesen(speicher);
    QVERIFY(l.dateien().isEmpty());
    l.merken(u"/p/a.xml"_s);
    l.schreiben(speicher);
    AppSettingsRecord gelesen;
    LeseRegister(speicher, gelesen, u"/anderer/Kalender.str"_s);
    QCOMPARE(gelesen.Ort, u"4020 Linz"_s);
}

// Writing the list rewrites the whole settings file: one whose values did
// not read in full is kept as it was first.
void TestZuletztGeoeffnet::beschaedigteEinstellungenAufgehoben()
{
    const QString datei = ordner.filePath(u"beschaedigt.conf"_s);
    const QByteArray inhalt = "[General]\nSchule=HTL Linz\nLehrgaenge=viele\n";
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    {
        QSettings speicher(datei, QSettings::IniFormat);
        ZuletztGeoeffnet l;
        l.merken(u"/p/a.xml"_s);
        l.schreiben(speicher);
    }
    QFile kopie(datei + u".fehlerhaft"_s);
    QVERIFY(kopie.open(QIODevice::ReadOnly));
    QCOMPARE(kopie.readAll(), inhalt);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestZuletztGeoeffnet)
#include "tst_zuletztgeoeffnet.moc"
