// The calendar editor's pages: where days and week numbers stand, the label,
// turning pages, the colours and switching the lessons mark.

#include "core/calendar/kalendererstellung.h"
#include "core/calendar/kalenderseiten.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

using H = KalenderSeiten::Hintergrund;
using S = KalenderSeiten::Schrift;

// Builds a calendar of tage days, with the end date passed as the last day. For example, 60 days
// from 9 September 2009 end on 7 November 2009. Saturday, semester and the Josef holiday are all
// switched on, and the semester week is 3, so the pages show holidays and Saturdays.
std::vector<TDtm> kalender(const QDate &von, int tage)
{
    AppSettingsRecord s;
    s.Semester = s.JosefFeiertag = s.Samstag = true;
    s.Semesterwoche = 3;
    return KalenderErstellen(von, von.addDays(tage - 1), s);
}

// The label's month names are taken from this locale, so the expected texts read "Oktober" and
// "März".
const QLocale deutsch(QLocale::German);

} // namespace

class TestKalenderSeiten : public QObject {
    Q_OBJECT
private slots:
    void ersteSeiteAbMittwoch();
    void beschriftung_data();
    void beschriftung();
    void blaettern_data();
    void blaettern();
    void spaetereSeitenBeginnenMontags();
    void farben();
    void sonntagAlsSchultag();
    void wochenspalteUndLeereZellen();
    void schultagAufSpaetererSeite();
    void leererKalender();
};

// The first page begins in the week of the first day. Cells before that day stay empty, and each
// day cell carries its index into the calendar. Here Wednesday 9 September is index 0, and Monday
// 14 September is index 5.
void TestKalenderSeiten::ersteSeiteAbMittwoch()
{
    const KalenderSeiten k(kalender({2009, 9, 9}, 60));
    const auto g = k.ZellenFuellen();
    const QStringList titel = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s,
                               u"Fr"_s, u"Sa"_s, u"So"_s, u"Wo"_s};
    for (int s = 0; s < 8; ++s)
        QCOMPARE(g[0][size_t(s)].text, titel[s]);
    QCOMPARE(g[1][0].text, QString());
    QCOMPARE(g[1][1].text, QString());
    QCOMPARE(g[1][2].text, u"9"_s);
    QCOMPARE(g[1][2].tagIndex, 0);
    QCOMPARE(g[1][6].text, u"13"_s);
    // The partial first week has no week number. The first full week from Monday 14 September is
    // week 1.
    QCOMPARE(g[1][7].text, QString());
    QCOMPARE(g[2][0].text, u"14"_s);
    QCOMPARE(g[2][0].tagIndex, 5);
    QCOMPARE(g[2][7].text, u"1"_s);
    QCOMPARE(g[3][7].text, u"2"_s);
    // 60 days end on Saturday 7 November in row 9; nothing after it.
    QCOMPARE(g[9][5].text, u"7"_s);
    // After the last day, the rest of its row and the later rows stay empty. The grid still has
    // rows up to row 10.
    QCOMPARE(g[9][6].text, QString());
    QCOMPARE(g[10][0].text, QString());
    QCOMPARE(g[10][7].text, QString());
}

void TestKalenderSeiten::beschriftung_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<int>("tage");
    QTest::addColumn<QString>("text");
    // Day index 84 is 30 November 2009.
    QTest::newRow("85 days") << QDate(2009, 9, 7) << 85 << u"September - November 2009"_s;
    // The first page holds 84 days, indexes 0 to 83, up to 29 November. Longer calendars therefore
    // still end the label in November.
    QTest::newRow("longer") << QDate(2009, 9, 7) << 200 << u"September - November 2009"_s;
    QTest::newRow("shorter: month of the last day") << QDate(2009, 9, 7) << 40
                                                    << u"September - Oktober 2009"_s;
    // Only the year of the last month is printed. From 2 November 2009 the page ends on 24 January
    // 2010, which gives 2010.
    QTest::newRow("into the next year") << QDate(2009, 11, 2) << 120
                                        << u"November - Januar 2010"_s;
    // A single day names its month twice.
    QTest::newRow("one day") << QDate(2010, 3, 1) << 1 << u"März - März 2010"_s;
}

void TestKalenderSeiten::beschriftung()
{
    QFETCH(QDate, von);
    QFETCH(int, tage);
    QFETCH(QString, text);
    QCOMPARE(KalenderSeiten(kalender(von, tage)).bereichText(deutsch), text);
}

void TestKalenderSeiten::blaettern_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<int>("tage");
    QTest::addColumn<QList<int>>("starts");
    // Starting on Wednesday, later pages start at 84 - 2 = 82, 166, 250.
    QTest::newRow("Wednesday, 301 days") << QDate(2009, 9, 9) << 301 << QList<int>{0, 82, 166, 250};
    QTest::newRow("Wednesday, 82 days: one page") << QDate(2009, 9, 9) << 82 << QList<int>{0};
    // 82 days end at index 81. Index 82 exists only from 83 days on, and only then does a second
    // page appear.
    QTest::newRow("Wednesday, 83 days") << QDate(2009, 9, 9) << 83 << QList<int>{0, 82};
    QTest::newRow("Monday, 85 days") << QDate(2009, 9, 7) << 85 << QList<int>{0, 84};
    // Sunday lies six columns in, so the second page starts at 84 - 6 = 78.
    QTest::newRow("Sunday, 100 days") << QDate(2009, 9, 13) << 100 << QList<int>{0, 78};
}

void TestKalenderSeiten::blaettern()
{
    QFETCH(QDate, von);
    QFETCH(int, tage);
    QFETCH(QList<int>, starts);

    KalenderSeiten k(kalender(von, tage));
    // Stepping back from page 0 is refused.
    QVERIFY(!k.voriges_Monat());
    QCOMPARE(k.Seite(), 0);
    QList<int> gesehen{k.startIndex()};
    while (k.naechstes_Monat())
        gesehen << k.startIndex();
    QCOMPARE(gesehen, starts);
    const int letzte = k.Seite();
    // At the last page, stepping forward returns false and leaves the page where it was.
    QVERIFY(!k.naechstes_Monat());
    QCOMPARE(k.Seite(), letzte);
    // Walking back must revisit the same starts, in reverse.
    while (k.voriges_Monat())
        QCOMPARE(k.startIndex(), starts[k.Seite()]);
    QCOMPARE(k.Seite(), 0);
}

void TestKalenderSeiten::spaetereSeitenBeginnenMontags()
{
    KalenderSeiten k(kalender({2009, 9, 9}, 301));
    QVERIFY(k.naechstes_Monat());
    const auto g = k.ZellenFuellen();
    // Index 82 is Monday 30 November 2009, the 12th week from the first Monday.
    QCOMPARE(g[1][0].tagIndex, 82);
    QCOMPARE(g[1][0].text, u"30"_s);
    QCOMPARE(g[1][7].text, u"12"_s);
    // A full page is 12 rows of 7 days. It ends at index 82 + 83 = 165, on Sunday 21 February
    // 2010, which is why the label reaches Februar.
    QCOMPARE(g[12][6].tagIndex, 82 + 83);
    QCOMPARE(k.bereichText(deutsch), u"November - Februar 2010"_s);
}

// Only the Sunday title is red. School days alternate white and grey by month here: September
// white, October grey, November white, December grey. Days without lessons are blue-grey, with
// silver text on Saturdays and red text on Sundays and holidays.
void TestKalenderSeiten::farben()
{
    const KalenderSeiten k(kalender({2009, 9, 28}, 84));
    const auto g = k.ZellenFuellen();
    QCOMPARE(g[0][0].hintergrund, H::Titel);
    QCOMPARE(g[0][0].schrift, S::Schwarz);
    QCOMPARE(g[0][6].schrift, S::Rot);
    QCOMPARE(g[0][7].schrift, S::Schwarz);

    struct Erwartet {
        int zeile, spalte;
        H hintergrund;
        S schrift;
    };
    const Erwartet liste[] = {
        {1, 0, H::Weiss, S::Schwarz},     // 28 Sep, school day in September
        {1, 3, H::Grau, S::Schwarz},      // 1 Oct, school day in October
        {1, 5, H::Blaugrau, S::Silber},   // 3 Oct, Saturday
        {1, 6, H::Blaugrau, S::Rot},      // 4 Oct, Sunday
        {5, 0, H::Blaugrau, S::Rot},      // 26 Oct, holiday
        {6, 0, H::Blaugrau, S::Rot},      // 2 Nov, holiday
        {6, 1, H::Weiss, S::Schwarz},     // 3 Nov
        {11, 3, H::Grau, S::Schwarz},     // 10 Dec
        {11, 7, H::Weiss, S::Schwarz},    // week column
    };
    // Both colours are checked in one verify, so a failure names the row and column.
    for (const Erwartet &e : liste) {
        const auto &z = g[size_t(e.zeile)][size_t(e.spalte)];
        QVERIFY2(z.hintergrund == e.hintergrund && z.schrift == e.schrift,
                 qPrintable(u"row %1 column %2"_s.arg(e.zeile).arg(e.spalte)));
    }
}

void TestKalenderSeiten::sonntagAlsSchultag()
{
    KalenderSeiten k(kalender({2009, 9, 28}, 84));
    // Row 2, column 6 is index 13, 28 September + 13. Schultag returns true and switches lessons
    // on for that day.
    QVERIFY(k.Schultag(2, 6)); // Sunday 11 October
    QCOMPARE(k.Tage()[13].Unterricht, quint16(1));
    QCOMPARE(k.Tage()[13].Feiertag, quint16(1));
    const auto z = k.ZellenFuellen()[2][6];
    // The day keeps its holiday flag and red text but takes the grey of an October school day.
    QCOMPARE(z.hintergrund, H::Grau);
    QCOMPARE(z.schrift, S::Rot);

    // A second call switches the lessons off again.
    QVERIFY(k.Schultag(2, 6));
    QCOMPARE(k.Tage()[13].Unterricht, quint16(0));
}

void TestKalenderSeiten::wochenspalteUndLeereZellen()
{
    // Ten days from Wednesday 9 September end on Friday 18 September. Row 3 therefore holds no
    // days.
    auto tage = kalender({2009, 9, 9}, 10);
    tage[4].Unterricht = 2; // an odd value counts as lessons and switches off
    KalenderSeiten k(tage);
    const auto vorher = k.Tage();
    // Each refused cell returns false, and the comparison below shows the days are left unchanged.
    QVERIFY(!k.Schultag(2, 7));  // week number
    QVERIFY(!k.Schultag(1, 0));  // before the first day
    QVERIFY(!k.Schultag(3, 0));  // after the last day
    QVERIFY(!k.Schultag(0, 2));  // titles
    QCOMPARE(k.Tage(), vorher);

    // With a lesson value of 2, Sunday 13 September (index 4) is drawn white like a school day
    // rather than blue-grey.
    QCOMPARE(k.ZellenFuellen()[1][6].hintergrund, H::Weiss); // Sunday 13 September
    QVERIFY(k.Schultag(1, 6));
    QCOMPARE(k.Tage()[4].Unterricht, quint16(0));
}

void TestKalenderSeiten::schultagAufSpaetererSeite()
{
    KalenderSeiten k(kalender({2009, 9, 9}, 301));
    QVERIFY(k.naechstes_Monat());
    QVERIFY(k.Schultag(2, 2)); // (2 - 1) * 7 + 2 + 84 - 2 = 91: Wednesday 9 December
    QCOMPARE(DatumAusWert(k.Tage()[91].Datum), QDate(2009, 12, 9));
    // Index 91 is computed from the second page's start. The same cell on the first page, index 2,
    // stays untouched.
    QCOMPARE(k.Tage()[91].Unterricht, quint16(0));
    QCOMPARE(k.Tage()[2].Unterricht, quint16(1));
}

void TestKalenderSeiten::leererKalender()
{
    // A default-constructed page set has no days. Paging and switching lessons are refused, and
    // the label is empty, but the grid still shows its titles.
    KalenderSeiten k;
    QVERIFY(k.leer());
    QCOMPARE(k.bereichText(deutsch), QString());
    QVERIFY(!k.naechstes_Monat());
    QVERIFY(!k.Schultag(1, 0));
    const auto g = k.ZellenFuellen();
    QCOMPARE(g[0][0].text, u"Mo"_s);
    QCOMPARE(g[1][0].text, QString());
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestKalenderSeiten)
#include "tst_kalenderseiten.moc"
