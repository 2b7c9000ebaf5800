// Dates typed in the calendar dialogs, and the range a calendar may span.

#include "core/calendar/lehrgangseingabe.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

// Checks EingabeDatumLesen on typed day.month.year texts and LehrgangsZeitraumFehler on course
// ranges.
class TestLehrgangsEingabe : public QObject {
    Q_OBJECT
private slots:
    void datumLesen_data();
    void datumLesen();
    void zeitraum_data();
    void zeitraum();
};

void TestLehrgangsEingabe::datumLesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("aktuellesJahr");
    // An invalid date here stands for input that must be refused.
    QTest::addColumn<QDate>("erwartet"); // invalid: refused

    QTest::newRow("full") << u"11.01.2027"_s << 2026 << QDate(2027, 1, 11);
    QTest::newRow("no leading zeros") << u"1.1.27"_s << 2026 << QDate(2027, 1, 1);
    QTest::newRow("zeros mixed") << u"01.1.2027"_s << 2026 << QDate(2027, 1, 1);
    QTest::newRow("spaces around") << u"  20.03.2027 "_s << 2026 << QDate(2027, 3, 20);
    QTest::newRow("leap day") << u"29.2.2028"_s << 2026 << QDate(2028, 2, 29);
    // Two-digit years: the 100 years from 50 years before the current one.
    QTest::newRow("two digits, window start") << u"1.1.76"_s << 2026 << QDate(1976, 1, 1);
    QTest::newRow("two digits, window end") << u"31.12.75"_s << 2026 << QDate(2075, 12, 31);
    QTest::newRow("two digits, 00") << u"1.9.00"_s << 2026 << QDate(2000, 9, 1);
    // The window moves with the year given. From 1960 it spans 1910 to 2009, so 27 becomes 1927.
    QTest::newRow("two digits follow the year given") << u"1.1.27"_s << 1960 << QDate(1927, 1, 1);

    QTest::newRow("no such day") << u"31.04.2027"_s << 2026 << QDate();
    QTest::newRow("no leap day") << u"29.2.2027"_s << 2026 << QDate();
    QTest::newRow("month 13") << u"1.13.2027"_s << 2026 << QDate();
    QTest::newRow("day 0") << u"0.1.2027"_s << 2026 << QDate();
    // Four digits are not enough on their own; year 0 is still refused.
    QTest::newRow("year 0") << u"1.1.0000"_s << 2026 << QDate();
    // Only two-digit and four-digit years are read.
    QTest::newRow("one-digit year") << u"1.1.7"_s << 2026 << QDate();
    QTest::newRow("three-digit year") << u"1.1.027"_s << 2026 << QDate();
    QTest::newRow("no year") << u"20.03."_s << 2026 << QDate();
    QTest::newRow("three-digit day") << u"011.1.2027"_s << 2026 << QDate();
    QTest::newRow("slashes") << u"11/01/2027"_s << 2026 << QDate();
    QTest::newRow("ISO form") << u"2027-01-11"_s << 2026 << QDate();
    QTest::newRow("letters") << u"1.Jan.2027"_s << 2026 << QDate();
    QTest::newRow("empty") << QString() << 2026 << QDate();
    QTest::newRow("text after") << u"1.1.2027x"_s << 2026 << QDate();
    // Only ASCII digits count.
    QTest::newRow("non-ASCII digits") << u"١.١.٢٠٢٧"_s << 2026 << QDate();
}

void TestLehrgangsEingabe::datumLesen()
{
    QFETCH(QString, text);
    QFETCH(int, aktuellesJahr);
    QFETCH(QDate, erwartet);
    const std::optional<QDate> gelesen = EingabeDatumLesen(text, aktuellesJahr);
    // The date must be present exactly when a valid one is expected, and then must be equal to it.
    QCOMPARE(gelesen.has_value(), erwartet.isValid());
    if (gelesen)
        QCOMPARE(*gelesen, erwartet);
}

void TestLehrgangsEingabe::zeitraum_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("meldung"); // empty: allowed

    const QDate start(2009, 9, 7);
    QTest::newRow("one day") << start << start << QString();
    QTest::newRow("a term") << start << QDate(2009, 11, 27) << QString();
    // The end may lie LaengsterLehrgangTage days after the start. The message below shows that
    // this is 300.
    QTest::newRow("longest course") << start << start.addDays(LaengsterLehrgangTage) << QString();
    QTest::newRow("one day too long")
        << start << start.addDays(LaengsterLehrgangTage + 1)
        << u"Das Ende des Lehrganges darf höchstens 300 Tage nach seinem Anfang liegen; vom "
           "07.09.2009 bis zum 05.07.2010 sind es 301 Tage (spätestens möglich: 04.07.2010)."_s;
    QTest::newRow("end a day before the start")
        << start << start.addDays(-1)
        << u"Das Ende des Lehrganges (06.09.2009) liegt vor seinem Anfang (07.09.2009)."_s;
}

void TestLehrgangsEingabe::zeitraum()
{
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, meldung);
    // An empty message means the range is allowed.
    QCOMPARE(LehrgangsZeitraumFehler(von, bis), meldung);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestLehrgangsEingabe)
#include "tst_lehrgangseingabe.moc"
