// Date values and texts, and the school-year, course, Easter and semester rules.
#include "core/util/kobtools.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

double wert(int jahr, int monat, int tag)
{
    return DatumWert(QDate(jahr, monat, tag));
}

// Easter by the anonymous Gregorian algorithm (Meeus/Jones/Butcher), written
// independently of the program's Gauss form as a check over the whole range.
QDate osternNachMeeus(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, monat, tag);
}

} // namespace

class TestKobDatum : public QObject {
    Q_OBJECT

private slots:
    void datumWert_data();
    void datumWert();
    void bruchteileUndUngueltiges();
    void xmlDatum_data();
    void xmlDatum();
    void xmlDatumLesenFehler_data();
    void xmlDatumLesenFehler();
    void fehlerMeldung();
    void gridDatum();
    void gridDatumLesen_data();
    void gridDatumLesen();
    void gridDatumLesenFehler_data();
    void gridDatumLesenFehler();
    void schuljahrVon_data();
    void schuljahrVon();
    void lehrgangVon_data();
    void lehrgangVon();
    void ostersonntag_data();
    void ostersonntag();
    void ostersonntagUeberDenGanzenBereich();
    void semesterferienBeginn_data();
    void semesterferienBeginn();
};

void TestKobDatum::datumWert_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<double>("erwartet");

    QTest::newRow("Nulldatum") << QDate(1899, 12, 30) << 0.0;
    QTest::newRow("1.1.1900") << QDate(1900, 1, 1) << 2.0;
    QTest::newRow("1.3.2010") << QDate(2010, 3, 1) << 40238.0;
    QTest::newRow("davor") << QDate(1899, 12, 29) << -1.0;
}

void TestKobDatum::datumWert()
{
    QFETCH(QDate, datum);
    QFETCH(double, erwartet);
    QCOMPARE(DatumWert(datum), erwartet);
    QCOMPARE(DatumAusWert(erwartet), datum);
}

void TestKobDatum::bruchteileUndUngueltiges()
{
    // The fraction is the time of day; the date is the whole part, also below 0.
    QCOMPARE(DatumAusWert(40238.75), QDate(2010, 3, 1));
    QCOMPARE(DatumAusWert(-1.5), QDate(1899, 12, 29));
    QVERIFY(!DatumAusWert(std::nan("")).isValid());
    QVERIFY(!DatumAusWert(1e300).isValid());
    QCOMPARE(DatumWert(QDate()), 0.0);
    QCOMPARE(XMLDatum(1e300), QString());
    QCOMPARE(GridDatum(std::nan("")), QString());
}

void TestKobDatum::xmlDatum_data()
{
    QTest::addColumn<double>("datum");
    QTest::addColumn<QString>("text");

    QTest::newRow("1. Maerz 2010") << wert(2010, 3, 1) << "20100301";
    QTest::newRow("5. Oktober 2009") << wert(2009, 10, 5) << "20091005";
    QTest::newRow("31. Dezember 1999") << wert(1999, 12, 31) << "19991231";
    QTest::newRow("Jahr unter 1000") << wert(999, 1, 2) << "09990102";
}

void TestKobDatum::xmlDatum()
{
    QFETCH(double, datum);
    QFETCH(QString, text);
    QCOMPARE(XMLDatum(datum), text);
    QCOMPARE(XMLDatumLesen(text), datum);
}

void TestKobDatum::xmlDatumLesenFehler_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("Monat 13") << "20101301";
    QTest::newRow("Monat 00") << "20100001";
    QTest::newRow("30. Februar") << "20100230";
    QTest::newRow("29. Februar kein Schaltjahr") << "21000229";
    QTest::newRow("Jahr 0") << "00000101";
    QTest::newRow("Buchstabe") << "2010030a";
    QTest::newRow("Leerzeichen") << "2010 301";
    QTest::newRow("Vorzeichen") << "+2010301";
    QTest::newRow("zu kurz") << "2010031";
    QTest::newRow("zu lang") << "201003011";
    QTest::newRow("leer") << "";
}

void TestKobDatum::xmlDatumLesenFehler()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(Fehler, XMLDatumLesen(text));
}

void TestKobDatum::fehlerMeldung()
{
    try {
        XMLDatumLesen(u"20101301"_s);
        QFAIL("no error for month 13");
    } catch (const Fehler &f) {
        QCOMPARE(f.meldung(), u"„20101301“ ist kein gültiges Datum"_s);
    }
    try {
        GridDatumLesen(u"32.01.10"_s, 2024);
        QFAIL("no error for day 32");
    } catch (const Fehler &f) {
        QCOMPARE(f.meldung(), u"„32.01.10“ ist kein gültiges Datum"_s);
    }
}

void TestKobDatum::gridDatum()
{
    QCOMPARE(GridDatum(wert(2009, 10, 5)), u"05.10.09"_s);
    QCOMPARE(GridDatum(wert(2000, 1, 31)), u"31.01.00"_s);
    QCOMPARE(GridDatum(wert(1987, 12, 24)), u"24.12.87"_s);
}

void TestKobDatum::gridDatumLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("aktuellesJahr");
    QTest::addColumn<QDate>("erwartet");

    QTest::newRow("Gitterform") << "05.10.09" << 2024 << QDate(2009, 10, 5);
    QTest::newRow("vierstellig") << "5.10.2009" << 2024 << QDate(2009, 10, 5);
    QTest::newRow("vierstellig weit weg") << "1.1.1800" << 2024 << QDate(1800, 1, 1);
    // The two-digit years of 2024 cover 1974 to 2073.
    QTest::newRow("erstes Jahr des Fensters") << "1.1.74" << 2024 << QDate(1974, 1, 1);
    QTest::newRow("letztes Jahr des Fensters") << "31.12.73" << 2024 << QDate(2073, 12, 31);
    QTest::newRow("00") << "1.2.00" << 2024 << QDate(2000, 2, 1);
    QTest::newRow("einstelliges Jahr") << "1.2.9" << 2024 << QDate(2009, 2, 1);
    QTest::newRow("anderes aktuelles Jahr") << "1.1.74" << 2030 << QDate(2074, 1, 1);
    QTest::newRow("Schalttag") << "29.02.08" << 2024 << QDate(2008, 2, 29);
    QTest::newRow("Leerzeichen aussen") << " 05.10.09 " << 2024 << QDate(2009, 10, 5);
}

void TestKobDatum::gridDatumLesen()
{
    QFETCH(QString, text);
    QFETCH(int, aktuellesJahr);
    QFETCH(QDate, erwartet);
    QCOMPARE(DatumAusWert(GridDatumLesen(text, aktuellesJahr)), erwartet);
}

void TestKobDatum::gridDatumLesenFehler_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("Tag 32") << "32.01.10";
    QTest::newRow("29.2. kein Schaltjahr") << "29.02.10";
    QTest::newRow("anderes Trennzeichen") << "05/10/09";
    QTest::newRow("ohne Jahr") << "05.10";
    QTest::newRow("ohne Jahr mit Punkt") << "05.10.";
    QTest::newRow("vier Teile") << "05.10.09.1";
    QTest::newRow("Buchstaben") << "a.b.c";
    QTest::newRow("Tag dreistellig") << "005.10.09";
    QTest::newRow("Jahr fuenfstellig") << "5.10.20090";
    QTest::newRow("Jahr 0") << "5.10.0000";
    QTest::newRow("leer") << "";
}

void TestKobDatum::gridDatumLesenFehler()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(Fehler, GridDatumLesen(text, 2024));
}

void TestKobDatum::schuljahrVon_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("31.7.2010") << QDate(2010, 7, 31) << 2009;
    QTest::newRow("1.8.2010") << QDate(2010, 8, 1) << 2010;
    QTest::newRow("1.1.2011") << QDate(2011, 1, 1) << 2010;
    QTest::newRow("31.12.2010") << QDate(2010, 12, 31) << 2010;
}

void TestKobDatum::schuljahrVon()
{
    QFETCH(QDate, datum);
    QFETCH(int, erwartet);
    QCOMPARE(SchuljahrVon(DatumWert(datum)), erwartet);
}

void TestKobDatum::lehrgangVon_data()
{
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("beiVier");
    QTest::addColumn<int>("beiFuenf");

    const int vier[12] = {2, 3, 3, 4, 4, 4, 4, 1, 1, 1, 2, 2};
    const int fuenf[12] = {3, 3, 4, 4, 5, 5, 5, 1, 1, 1, 2, 2};
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("Monat %d", m) << m << vier[m - 1] << fuenf[m - 1];
}

void TestKobDatum::lehrgangVon()
{
    QFETCH(int, monat);
    QFETCH(int, beiVier);
    QFETCH(int, beiFuenf);
    // First and last day of the month fall in the same course.
    const QDate erster(2010, monat, 1);
    const QDate letzter(2010, monat, erster.daysInMonth());
    for (const QDate &d : {erster, QDate(2010, monat, 15), letzter}) {
        QCOMPARE(LehrgangVon(4, DatumWert(d)), beiVier);
        QCOMPARE(LehrgangVon(5, DatumWert(d)), beiFuenf);
        QCOMPARE(LehrgangVon(3, DatumWert(d)), 0);
        QCOMPARE(LehrgangVon(6, DatumWert(d)), 0);
        QCOMPARE(LehrgangVon(0, DatumWert(d)), 0);
    }
}

void TestKobDatum::ostersonntag_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QDate>("erwartet");

    QTest::newRow("2009") << 2009 << QDate(2009, 4, 12);
    QTest::newRow("2010") << 2010 << QDate(2010, 4, 4);
    QTest::newRow("1981 (t = 26)") << 1981 << QDate(1981, 4, 19);
    QTest::newRow("1954 (t = 25)") << 1954 << QDate(1954, 4, 18);
    QTest::newRow("2049 (t = 25)") << 2049 << QDate(2049, 4, 18);
    QTest::newRow("2008 (Maerz)") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("fruehestes 1818") << 1818 << QDate(1818, 3, 22);
    QTest::newRow("spaetestes 2038") << 2038 << QDate(2038, 4, 25);
    QTest::newRow("31. Maerz 2024") << 2024 << QDate(2024, 3, 31);
    QTest::newRow("1. April 2018") << 2018 << QDate(2018, 4, 1);
}

void TestKobDatum::ostersonntag()
{
    QFETCH(int, jahr);
    QFETCH(QDate, erwartet);
    QCOMPARE(DatumAusWert(Ostersonntag(jahr)), erwartet);
}

void TestKobDatum::ostersonntagUeberDenGanzenBereich()
{
    for (int jahr = 1583; jahr <= 4199; ++jahr) {
        const QDate ostern = DatumAusWert(Ostersonntag(jahr));
        QVERIFY2(ostern == osternNachMeeus(jahr), qPrintable(QString::number(jahr)));
        QCOMPARE(ostern.dayOfWeek(), 7);
    }
}

void TestKobDatum::semesterferienBeginn_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("woche");
    QTest::addColumn<QDate>("erwartet"); // invalid: the value 0

    QTest::newRow("2010 Woche 1") << 2010 << 1 << QDate(2010, 2, 1);
    QTest::newRow("2010 Woche 2") << 2010 << 2 << QDate(2010, 2, 8);
    QTest::newRow("2010 Woche 3") << 2010 << 3 << QDate(2010, 2, 15);
    QTest::newRow("2011 Woche 1") << 2011 << 1 << QDate(2011, 2, 7);
    QTest::newRow("2011 Woche 2") << 2011 << 2 << QDate(2011, 2, 14);
    QTest::newRow("2011 Woche 3") << 2011 << 3 << QDate(2011, 2, 21);
    QTest::newRow("2015, 1.2. ein Sonntag") << 2015 << 1 << QDate(2015, 2, 2);
    QTest::newRow("2014, 1.2. ein Samstag") << 2014 << 1 << QDate(2014, 2, 3);
    QTest::newRow("Woche 4") << 2010 << 4 << QDate();
    QTest::newRow("Woche 0") << 2010 << 0 << QDate();
}

void TestKobDatum::semesterferienBeginn()
{
    QFETCH(int, jahr);
    QFETCH(int, woche);
    QFETCH(QDate, erwartet);
    const double beginn = SemesterferienBeginn(jahr, woche);
    if (!erwartet.isValid()) {
        QCOMPARE(beginn, 0.0);
        return;
    }
    QCOMPARE(DatumAusWert(beginn), erwartet);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKobDatum)
#include "tst_kobdatum.moc"
