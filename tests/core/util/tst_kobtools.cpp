// Tag scanning, replacing, line counting, trimming and file sizes.
#include "util/kobtools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestKobTools : public QObject {
    Q_OBJECT

private slots:
    void tagText_data();
    void tagText();
    void tagTexte_data();
    void tagTexte();
    void tagTexteEndetAufGrossenEingaben();
    void tagEntfernen_data();
    void tagEntfernen();
    void enthaelt_data();
    void enthaelt();
    void ersetzen_data();
    void ersetzen();
    void posAb_data();
    void posAb();
    void zeilenZahl_data();
    void zeilenZahl();
    void rechtsTrimmen_data();
    void rechtsTrimmen();
    void dateiGroesse();
    void wochentagKurz();
};

void TestKobTools::tagText_data()
{
    QTest::addColumn<QString>("auf");
    QTest::addColumn<QString>("zu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("erstes von mehreren") << "<LS>" << "</LS>" << "<LS>eins</LS><LS>zwei</LS>" << "eins";
    QTest::newRow("mit Text davor") << "<LS>" << "</LS>" << "x<LS>eins</LS>y" << "eins";
    QTest::newRow("ohne Schluss") << "<LS>" << "</LS>" << "a<LS>eins" << "";
    QTest::newRow("ohne Anfang") << "<LS>" << "</LS>" << "eins</LS>" << "";
    QTest::newRow("Schluss vor Anfang") << "<LS>" << "</LS>" << "</LS><LS>eins</LS>" << "";
    QTest::newRow("leerer Inhalt") << "<LS>" << "</LS>" << "<LS></LS><LS>x</LS>" << "";
    QTest::newRow("verschachtelt") << "<A>" << "</A>" << "<A>1<A>2</A>3</A>" << "1<A>2";
    QTest::newRow("Gross/klein zaehlt") << "<LS>" << "</LS>" << "<ls>a</ls><LS>b</LS>" << "b";
    QTest::newRow("leerer Anfangstag") << "" << "</LS>" << "a</LS>" << "";
    QTest::newRow("leerer Text") << "<LS>" << "</LS>" << "" << "";
    QTest::newRow("Zeilen im Inhalt") << "<LS>" << "</LS>" << "<LS>a\r\nb</LS>" << "a\r\nb";
}

void TestKobTools::tagText()
{
    QFETCH(QString, auf);
    QFETCH(QString, zu);
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(TagText(auf, zu, text), erwartet);
}

void TestKobTools::tagTexte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("drei, mittleres leer") << "<LS>eins</LS><LS></LS><LS>drei</LS>" << "eins\r\n\r\ndrei";
    QTest::newRow("Text zwischen Elementen") << "a<LS>1</LS>b<LS>2</LS>c" << "1\r\n2";
    QTest::newRow("kein Anfangstag") << "eins</LS>zwei" << "";
    QTest::newRow("ein leeres Element") << "<LS></LS>" << "";
    QTest::newRow("zwei leere Elemente") << "<LS></LS><LS></LS>" << "\r\n";
    // The cases below never end when elements are removed from the front one
    // by one with both tags searched from the start; the scan must end.
    QTest::newRow("letztes ohne Schluss") << "<LS>1</LS><LS>2" << "1";
    QTest::newRow("nur Anfang") << "<LS>abc" << "";
    QTest::newRow("Schluss ohne Anfang dazwischen") << "<LS>1</LS></LS><LS>2</LS>" << "1\r\n2";
    QTest::newRow("Schluss vor allem") << "</LS><LS>1</LS>" << "1";
    QTest::newRow("verschachtelt") << "<LS>1<LS>2</LS>3</LS><LS>4</LS>" << "1<LS>2\r\n4";
}

void TestKobTools::tagTexte()
{
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(TagTexte(u"<LS>"_s, u"</LS>"_s, text), erwartet);
    QCOMPARE(TagListe(u"<LS>"_s, u"</LS>"_s, text).join(u"\r\n"_s), erwartet);
}

void TestKobTools::tagTexteEndetAufGrossenEingaben()
{
    // A plan of many thousand rows: a scan that copies the rest of the text
    // for every element would take minutes here.
    const int anzahl = 200000;
    QString text;
    for (int i = 0; i < anzahl; ++i)
        text += u"<ZEILE>"_s + QString::number(i) + u"</ZEILE>"_s;
    text += u"<ZEILE>offen"_s;
    const QStringList zeilen = TagListe(u"<ZEILE>"_s, u"</ZEILE>"_s, text);
    QCOMPARE(zeilen.size(), anzahl);
    QCOMPARE(zeilen.first(), u"0"_s);
    QCOMPARE(zeilen.last(), QString::number(anzahl - 1));

    // Many opening tags without a closing one.
    const QString offen = u"<LS>"_s.repeated(500000);
    QCOMPARE(TagTexte(u"<LS>"_s, u"</LS>"_s, offen), QString());
}

void TestKobTools::tagEntfernen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("erste von zwei Zeilen")
        << "kopf<ZEILE><DATE>1</DATE></ZEILE><ZEILE>2</ZEILE>ende"
        << "kopf<ZEILE>2</ZEILE>ende";
    QTest::newRow("leeres Element") << "<ZEILE></ZEILE>x" << "x";
    QTest::newRow("ohne Schluss") << "a<ZEILE>b" << "a<ZEILE>b";
    QTest::newRow("ohne Anfang") << "a</ZEILE>b" << "a</ZEILE>b";
    QTest::newRow("Schluss vor Anfang") << "a</ZEILE>b<ZEILE>c</ZEILE>"
                                        << "a</ZEILE>b<ZEILE>c</ZEILE>";
    QTest::newRow("nichts") << "" << "";
}

void TestKobTools::tagEntfernen()
{
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(TagEntfernen(u"<ZEILE>"_s, u"</ZEILE>"_s, text), erwartet);
}

void TestKobTools::enthaelt_data()
{
    QTest::addColumn<QString>("teil");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("erwartet");

    QTest::newRow("enthalten") << "<KOBPLANUNG>" << "<?xml?><KOBPLANUNG></KOBPLANUNG>" << true;
    QTest::newRow("andere Schreibung") << "<KOBPLANUNG>" << "<kobplanung>" << false;
    QTest::newRow("fehlt") << "<LS>" << "<LZ>" << false;
    QTest::newRow("leerer Teil") << "" << "abc" << false;
    QTest::newRow("leerer Text") << "a" << "" << false;
}

void TestKobTools::enthaelt()
{
    QFETCH(QString, teil);
    QFETCH(QString, text);
    QFETCH(bool, erwartet);
    QCOMPARE(Enthaelt(teil, text), erwartet);
}

void TestKobTools::ersetzen_data()
{
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Zeilen zu LS") << "\r\n" << "</LS><LS>" << "eins\r\nzwei\r\ndrei"
                                  << "eins</LS><LS>zwei</LS><LS>drei";
    QTest::newRow("Gross/klein egal") << "abc" << "x" << "abc ABC aBc" << "x x x";
    QTest::newRow("Umlaute Gross/klein") << "ärger" << "Freude" << "ÄRGER und ärger"
                                         << "Freude und Freude";
    QTest::newRow("Eingesetztes nicht neu durchsucht") << "a" << "aa" << "aaa" << "aaaaaa";
    QTest::newRow("keine Ueberlappung") << "aa" << "b" << "aaa" << "ba";
    QTest::newRow("durch leer") << "\r\n" << "" << "a\r\nb" << "ab";
    QTest::newRow("leeres Altes") << "" << "x" << "abc" << "abc";
    QTest::newRow("Semikolon am Satzende") << ";\r\n" << ";\u00a0\r\n" << "a;\r\nb;\r\n"
                                           << "a;\u00a0\r\nb;\u00a0\r\n";
}

void TestKobTools::ersetzen()
{
    QFETCH(QString, alt);
    QFETCH(QString, neu);
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(Ersetzen(alt, neu, text), erwartet);
}

void TestKobTools::posAb_data()
{
    QTest::addColumn<QString>("teil");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("erwartet");

    const QString t = u"abc\r\ndef"_s; // the only break follows the third character
    for (int start = 1; start <= 4; ++start)
        QTest::addRow("ab %d", start) << "\r\n" << t << start << 4;
    QTest::newRow("ab 5") << "\r\n" << t << 5 << 0;
    QTest::newRow("Start 0 zaehlt als 1") << "\r\n" << t << 0 << 4;
    QTest::newRow("Start negativ") << "a" << t << -7 << 1;
    QTest::newRow("hinter dem Ende") << "f" << t << 9 << 0;
    QTest::newRow("letztes Zeichen") << "f" << t << 8 << 8;
    QTest::newRow("leerer Teil") << "" << t << 1 << 0;
    QTest::newRow("fehlt") << "x" << t << 1 << 0;
}

void TestKobTools::posAb()
{
    QFETCH(QString, teil);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, erwartet);
    QCOMPARE(PosAb(teil, text, start), erwartet);
}

void TestKobTools::zeilenZahl_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("leer") << "\r\n" << "" << 1;
    QTest::newRow("eine Zeile") << "\r\n" << "abc" << 1;
    QTest::newRow("zwei Zeilen") << "\r\n" << "abc\r\ndef" << 2;
    QTest::newRow("Zeile und CR LF") << "\r\n" << "abc\r\n" << 2;
    QTest::newRow("CR LF und Zeile") << "\r\n" << "\r\nabc" << 2;
    QTest::newRow("nur Zeilenenden") << "\r\n" << "\r\n\r\n\r\n" << 4;
    QTest::newRow("einzelnes LF zaehlt nicht") << "\r\n" << "a\nb\rc" << 1;
    // Each further search starts one character behind the previous find.
    QTest::newRow("ueberlappend") << "aa" << "aaaa" << 4;
    QTest::newRow("leerer Trenner") << "" << "abc" << 1;
}

void TestKobTools::zeilenZahl()
{
    QFETCH(QString, trenner);
    QFETCH(QString, text);
    QFETCH(int, erwartet);
    QCOMPARE(ZeilenZahl(trenner, text), erwartet);
}

void TestKobTools::rechtsTrimmen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Leerzeilen am Ende") << "Text\r\n\r\n  \r\n" << "Text";
    QTest::newRow("Tab und Steuerzeichen") << "a b\t\x01\x1f " << "a b";
    QTest::newRow("vorne bleibt") << "  \r\na" << "  \r\na";
    QTest::newRow("nur Leeres") << " \t\r\n" << "";
    QTest::newRow("geschuetztes Leerzeichen bleibt") << "a\u00a0" << "a\u00a0";
    QTest::newRow("leer") << "" << "";
}

void TestKobTools::rechtsTrimmen()
{
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    QCOMPARE(RechtsTrimmen(text), erwartet);
}

void TestKobTools::dateiGroesse()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto schreibe = [&](const QString &name, const QByteArray &inhalt) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreibe(u"KOB.XSL"_s, QByteArray(2300, 'x'));
    schreibe(u".versteckt"_s, "12345");
    schreibe(u"leer"_s, {});
    schreibe(u"nurlesen"_s, "abc");
    QFile(dir.filePath(u"nurlesen"_s)).setPermissions(QFileDevice::ReadOwner);

    QCOMPARE(DateiGroesse(dir.filePath(u"KOB.XSL"_s)), qint64(2300));
    QCOMPARE(DateiGroesse(dir.filePath(u".versteckt"_s)), qint64(5));
    QCOMPARE(DateiGroesse(dir.filePath(u"nurlesen"_s)), qint64(3));
    QCOMPARE(DateiGroesse(dir.filePath(u"leer"_s)), qint64(0));
    QCOMPARE(DateiGroesse(dir.filePath(u"fehlt"_s)), qint64(0));
    QCOMPARE(DateiGroesse(dir.path()), qint64(0)); // a folder is no file
    QCOMPARE(DateiGroesse(QString()), qint64(0));
}

void TestKobTools::wochentagKurz()
{
    // Index 0 to 6 follow the calendar's weekdays, Monday first.
    const std::array<QString, 8> erwartet = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s,
                                             u"Fr"_s, u"Sa"_s, u"So"_s, u"xx"_s};
    QCOMPARE(WochentagKurz, erwartet);
}

QTEST_GUILESS_MAIN(TestKobTools)
#include "tst_kobtools.moc"
