// Creating the calendar by the holiday rules of the first day's school year.

#include "core/calendar/feiertage.h"
#include "core/calendar/kalendererstellung.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"
#include "kalendereinstellungen.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// Options as a short text: "-semester", "-josef", "-samstag", "woche1" switch
// one thing away from the defaults.
AppSettingsRecord mit(const QString &optionen)
{
    AppSettingsRecord s = kalenderStandard();
    const QStringList liste = optionen.split(u' ', Qt::SkipEmptyParts);
    for (const QString &o : liste) {
        if (o == QLatin1String("-semester"))
            s.Semester = false;
        else if (o == QLatin1String("-josef"))
            s.JosefFeiertag = false;
        else if (o == QLatin1String("-samstag"))
            s.Samstag = false;
        else if (o.startsWith(QLatin1String("woche")))
            s.Semesterwoche = o.mid(5).toInt();
        else
            qFatal("unknown option");
    }
    return s;
}

const TDtm *tagAm(const std::vector<TDtm> &tage, const QDate &d)
{
    for (const TDtm &t : tage)
        if (DatumAusWert(t.Datum) == d)
            return &t;
    return nullptr;
}

} // namespace

class TestFeiertage : public QObject {
    Q_OBJECT
private slots:
    void tagesWerte_data();
    void tagesWerte();
    void herbstlehrgang2009();
    void samstagOhneOption();
    void ersterTag_data();
    void ersterTag();
    void endeVorAnfangGibtKeineTage();
    void abgeschalteteOptionenVergleichenNichts();
};

void TestFeiertage::tagesWerte_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<int>("unterricht");
    QTest::addColumn<int>("feiertag");

    const QDate sj2009(2009, 8, 1); // a calendar over the whole school year 2009/10
    auto zeile = [&](const char *name, const QString &opt, QDate tag, int u, int f,
                     QDate von = QDate()) {
        QTest::newRow(name) << (von.isValid() ? von : sj2009) << opt << tag << u << f;
    };
    zeile("26 Oct Mon", {}, {2009, 10, 26}, 0, 1);
    zeile("1 Nov Sun", {}, {2009, 11, 1}, 0, 1);
    zeile("2 Nov Mon", {}, {2009, 11, 2}, 0, 1);
    zeile("3 Nov Tue", {}, {2009, 11, 3}, 1, 0);
    zeile("8 Dec Tue", {}, {2009, 12, 8}, 0, 1);
    zeile("23 Dec Wed", {}, {2009, 12, 23}, 1, 0);
    zeile("24 Dec Thu", {}, {2009, 12, 24}, 0, 0);
    zeile("25 Dec Fri", {}, {2009, 12, 25}, 0, 1);
    zeile("26 Dec Sat", u"-samstag"_s, {2009, 12, 26}, 0, 1);
    zeile("28 Dec Mon", {}, {2009, 12, 28}, 0, 0);
    zeile("31 Dec Thu", {}, {2009, 12, 31}, 0, 0);
    zeile("1 Jan Fri", {}, {2010, 1, 1}, 0, 1);
    zeile("6 Jan Wed", {}, {2010, 1, 6}, 0, 1);
    zeile("7 Jan Thu", {}, {2010, 1, 7}, 1, 0);
    // 24 and 31 December carry the flag only as Sundays (2006).
    zeile("24 Dec 2006 Sun", {}, {2006, 12, 24}, 0, 1, {2006, 9, 4});
    zeile("31 Dec 2006 Sun", {}, {2006, 12, 31}, 0, 1, {2006, 9, 4});

    // Semester week, choice 3 in 2010: 15 to 21 February.
    zeile("semester 12 Feb Fri", {}, {2010, 2, 12}, 1, 0);
    zeile("semester 15 Feb Mon", {}, {2010, 2, 15}, 0, 0);
    zeile("semester 19 Feb Fri", {}, {2010, 2, 19}, 0, 0);
    zeile("semester 20 Feb Sat, Samstag off", u"-samstag"_s, {2010, 2, 20}, 0, 0);
    zeile("semester 21 Feb Sun", {}, {2010, 2, 21}, 0, 1);
    zeile("semester 22 Feb Mon", {}, {2010, 2, 22}, 1, 0);
    zeile("semester off 15 Feb", u"-semester"_s, {2010, 2, 15}, 1, 0);
    zeile("semester off 20 Feb Sat, Samstag off", u"-semester -samstag"_s, {2010, 2, 20}, 1, 0);
    zeile("semester week 1: 1 Feb", u"woche1"_s, {2010, 2, 1}, 0, 0);
    zeile("semester week 1: 15 Feb", u"woche1"_s, {2010, 2, 15}, 1, 0);
    zeile("semester week 2: 8 Feb", u"woche2"_s, {2010, 2, 8}, 0, 0);
    zeile("semester week 4 names no week", u"woche4"_s, {2010, 2, 15}, 1, 0);

    zeile("Josef on", {}, {2010, 3, 19}, 0, 0);
    zeile("Josef off", u"-josef"_s, {2010, 3, 19}, 1, 0);

    // Easter 2010 is 4 April: 27 March to 6 April free, only 5 April flagged.
    zeile("Easter 26 Mar Fri", {}, {2010, 3, 26}, 1, 0);
    zeile("Easter 27 Mar Sat, Samstag off", u"-samstag"_s, {2010, 3, 27}, 0, 0);
    zeile("Easter 29 Mar Mon", {}, {2010, 3, 29}, 0, 0);
    zeile("Easter 2 Apr Fri", {}, {2010, 4, 2}, 0, 0);
    zeile("Easter 4 Apr Sun", {}, {2010, 4, 4}, 0, 1);
    zeile("Easter 5 Apr Mon", {}, {2010, 4, 5}, 0, 1);
    zeile("Easter 6 Apr Tue", {}, {2010, 4, 6}, 0, 0);
    zeile("Easter 7 Apr Wed", {}, {2010, 4, 7}, 1, 0);

    zeile("1 May Sat, Samstag off", u"-samstag"_s, {2010, 5, 1}, 0, 1);
    zeile("Ascension 13 May", {}, {2010, 5, 13}, 0, 1);
    zeile("Whitsun 22 May Sat, Samstag off", u"-samstag"_s, {2010, 5, 22}, 0, 0);
    zeile("Whit Monday 24 May", {}, {2010, 5, 24}, 0, 1);
    zeile("Whit Tuesday 25 May", {}, {2010, 5, 25}, 0, 0);
    zeile("26 May Wed", {}, {2010, 5, 26}, 1, 0);
    zeile("Corpus Christi 3 Jun", {}, {2010, 6, 3}, 0, 1);

    // A course that starts in July keeps the holidays of that school year.
    zeile("July start: 26 Oct 2010", {}, {2010, 10, 26}, 1, 0, {2010, 7, 1});
    zeile("July start: 2 Nov 2010", {}, {2010, 11, 2}, 1, 0, {2010, 7, 1});
}

void TestFeiertage::tagesWerte()
{
    QFETCH(QDate, von);
    QFETCH(QString, optionen);
    QFETCH(QDate, tag);
    QFETCH(int, unterricht);
    QFETCH(int, feiertag);

    const auto tage = KalenderErstellen(von, von.addDays(364), mit(optionen));
    const TDtm *t = tagAm(tage, tag);
    QVERIFY(t);
    QCOMPARE(t->Wochentag, quint16(tag.dayOfWeek() - 1));
    QCOMPARE(int(t->Unterricht), unterricht);
    QCOMPARE(int(t->Feiertag), feiertag);
}

void TestFeiertage::herbstlehrgang2009()
{
    const QDate von(2009, 9, 7), bis(2009, 11, 27);
    const auto tage = KalenderErstellen(von, bis, kalenderStandard());
    QCOMPARE(tage.size(), size_t(von.daysTo(bis) + 1));
    const QList<QDate> feiertage = {{2009, 10, 26}, {2009, 11, 2}};
    for (size_t i = 0; i < tage.size(); ++i) {
        const QDate d = von.addDays(qint64(i));
        QCOMPARE(DatumAusWert(tage[i].Datum), d);
        const int wt = d.dayOfWeek() - 1;
        const bool frei = wt >= 5 || feiertage.contains(d);
        const bool markiert = wt == 6 || feiertage.contains(d);
        QVERIFY2(tage[i].Unterricht == (frei ? 0 : 1), qPrintable(d.toString()));
        QVERIFY2(tage[i].Feiertag == (markiert ? 1 : 0), qPrintable(d.toString()));
    }
}

void TestFeiertage::samstagOhneOption()
{
    const auto tage = KalenderErstellen({2009, 9, 7}, {2009, 11, 27}, mit(u"-samstag"_s));
    int samstage = 0;
    for (const TDtm &t : tage) {
        if (t.Wochentag != 5)
            continue;
        ++samstage;
        QCOMPARE(t.Unterricht, quint16(1));
        QCOMPARE(t.Feiertag, quint16(0));
    }
    QCOMPARE(samstage, 11); // 12 September to 21 November
}

void TestFeiertage::ersterTag_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<int>("wochentag");
    QTest::addColumn<double>("datum");
    QTest::newRow("Monday") << QDate(2009, 9, 7) << 0 << 40063.0;
    QTest::newRow("Wednesday") << QDate(2009, 9, 9) << 2 << 40065.0;
    QTest::newRow("Saturday") << QDate(2009, 9, 12) << 5 << 40068.0;
    QTest::newRow("Sunday") << QDate(2009, 9, 13) << 6 << 40069.0;
}

void TestFeiertage::ersterTag()
{
    QFETCH(QDate, von);
    QFETCH(int, wochentag);
    QFETCH(double, datum);
    const auto tage = KalenderErstellen(von, von, kalenderStandard());
    QCOMPARE(tage.size(), size_t(1));
    QCOMPARE(tage[0].Datum, datum);
    QCOMPARE(int(tage[0].Wochentag), wochentag);
}

void TestFeiertage::endeVorAnfangGibtKeineTage()
{
    QVERIFY(KalenderErstellen({2009, 9, 8}, {2009, 9, 7}, kalenderStandard()).empty());
}

void TestFeiertage::abgeschalteteOptionenVergleichenNichts()
{
    const QDate start(2009, 9, 7);
    const Feiertage an = FeiertageBerechnen(start, kalenderStandard());
    const Feiertage aus = FeiertageBerechnen(start, mit(u"-semester -josef"_s));
    QCOMPARE(an.ohneUnterricht.size(), aus.ohneUnterricht.size() + 2);
    QCOMPARE(an.markiert, aus.markiert);
    QVERIFY(an.frei({2010, 3, 19}));
    QVERIFY(!aus.frei({2010, 3, 19}));
    QVERIFY(!an.feiertag({2010, 3, 19}));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestFeiertage)
#include "tst_feiertage.moc"
