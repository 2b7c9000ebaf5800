// Calendars by the rules of each state: every fixed free day on every weekday
// it falls on, Easter and Whitsun, the semester week over several years, the
// conditional days, the autumn break and what it takes back, and extra free
// days at the edges of a course. Saturdays are school days here (Samstag off),
// so the rules that free a Saturday show. The expectations are written from
// the states' rules as known, not from the tables.

#include "core/calendar/kalendererstellung.h"
#include "core/calendar/regelwerk.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"

#include <QtTest>
#include <set>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Tag {
    int tag;
    int monat;
};

// The legal holidays on fixed dates; Easter Monday, Ascension, Whit Monday and
// Corpus Christi are checked with Easter.
const QList<Tag> gesetzlich = {{26, 10}, {1, 11}, {8, 12}, {25, 12}, {26, 12},
                               {1, 1},   {6, 1},  {1, 5},  {15, 8}};

struct Land {
    Bundesland land;
    QList<Tag> weitereFreieTage; // free without the holiday flag
    int semesterwoche;           // 0: none for lehrgangsmäßige schools
    bool semesterBisSamstag;     // otherwise Monday to Friday
    bool herbstferienMoeglich;   // the autumn break is offered, for the two Tuesdays
    int osterferienAb;           // days from Easter Sunday: -8 Saturday, -6 Holy Week Monday
    bool osterdienstag;          // free (without the autumn break)
    bool pfingstsamstag;         // the Saturday before Whitsun is free
    bool pfingstdienstag;        // free (without the autumn break)
};

const QList<Land> &laender()
{
    static const QList<Land> liste = {
        // The law frees both Tuesdays outright and knows no autumn break.
        {Bundesland::Burgenland, {{2, 11}, {11, 11}}, 2, true, false, -8, true, true, true},
        {Bundesland::Kaernten, {{2, 11}, {19, 3}, {10, 10}}, 0, true, false, -8, true, true, true},
        {Bundesland::Steiermark, {{2, 11}, {19, 3}}, 3, true, false, -8, true, true, true},
        // The schools' and the state's own pages: no autumn break; Oberösterreich
        // teaches on Whit Tuesday, Salzburg's Landesberufsschulen free both Tuesdays.
        {Bundesland::Oberoesterreich, {{2, 11}, {4, 5}}, 3, true, false, -8, true, true, false},
        {Bundesland::Salzburg, {{2, 11}, {24, 9}}, 2, true, false, -8, true, true, true},
        // Not found: the autumn break trades the two Tuesdays, as before.
        {Bundesland::Niederoesterreich, {{2, 11}, {15, 11}}, 1, true, true, -8, true, true, true},
        {Bundesland::Tirol, {{2, 11}, {19, 3}}, 2, true, true, -8, true, true, true},
        {Bundesland::Vorarlberg, {{2, 11}, {19, 3}}, 2, true, true, -8, true, true, true},
        {Bundesland::Wien, {{2, 11}, {15, 11}}, 1, true, true, -8, true, true, true},
    };
    return liste;
}

const Land &land(Bundesland b)
{
    for (const Land &l : laender())
        if (l.land == b)
            return l;
    qFatal("no such state");
}

AppSettingsRecord ohneSamstag()
{
    AppSettingsRecord s;
    s.Samstag = false;
    s.Semester = true;
    s.JosefFeiertag = true;
    s.Semesterwoche = 3;
    return s;
}

// A whole school year, 1 September to 31 August.
class Schuljahr {
public:
    Schuljahr(Bundesland land, int erstesJahr, bool herbstferien = false,
              const QList<FreierZeitraum> &frei = {})
        : anfang_(erstesJahr, 9, 1)
    {
        KalenderRegelEinstellungen r;
        r.bundesland = land;
        r.herbstferien = herbstferien;
        r.freieTage = frei;
        tage_ = KalenderErstellen(anfang_, QDate(erstesJahr + 1, 8, 31), ohneSamstag(), r);
    }
    const TDtm &am(const QDate &d) const
    {
        const qint64 i = anfang_.daysTo(d);
        if (i < 0 || i >= qint64(tage_.size()))
            qFatal("date outside the school year");
        return tage_[size_t(i)];
    }
    bool unterricht(const QDate &d) const { return am(d).Unterricht == 1; }
    bool feiertag(const QDate &d) const { return am(d).Feiertag == 1; }

private:
    QDate anfang_;
    std::vector<TDtm> tage_;
};

QDate imSchuljahr(int erstesJahr, const Tag &t)
{
    return QDate(t.monat >= 9 ? erstesJahr : erstesJahr + 1, t.monat, t.tag);
}

bool festerFreierTag(const Land &l, const QDate &d)
{
    const auto gleich = [&](const Tag &t) { return t.tag == d.day() && t.monat == d.month(); };
    return std::any_of(gesetzlich.begin(), gesetzlich.end(), gleich)
           || std::any_of(l.weitereFreieTage.begin(), l.weitereFreieTage.end(), gleich);
}

// Easter Sundays written out, not computed.
const QList<QDate> ostersonntage = {{2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5}, {2027, 3, 28},
                                    {2028, 4, 16}, {2029, 4, 1},  {2030, 4, 21}};

QDate ersterMontagImFebruar(int jahr)
{
    QDate d(jahr, 2, 1);
    while (d.dayOfWeek() != Qt::Monday)
        d = d.addDays(1);
    return d;
}

QString text(const QDate &d) { return d.toString(u"ddd dd.MM.yyyy"_s); }

} // namespace

class TestBundeslaender : public QObject {
    Q_OBJECT
private slots:
    void jederStaat_data();
    void festeTageAnJedemWochentag();
    void festeTageAnJedemWochentag_data() { jederStaat_data(); }
    void ostern();
    void ostern_data() { jederStaat_data(); }
    void semesterwoche();
    void semesterwoche_data() { jederStaat_data(); }
    void semesterwoche2025_data();
    void semesterwoche2025();
    void bedingteTage_data();
    void bedingteTage();
    void herbstferien();
    void herbstferien_data();
    void freieTageAmRandDesLehrgangs();
    void freieTageAuchBeiDenAllgemeinenRegeln();
    void quellenUndPruefung();
};

void TestBundeslaender::jederStaat_data()
{
    QTest::addColumn<int>("land");
    for (const Land &l : laender())
        QTest::newRow(qPrintable(BundeslandDaten(l.land).kennung)) << int(l.land);
}

void TestBundeslaender::festeTageAnJedemWochentag()
{
    QFETCH(int, land);
    const Land &l = ::land(Bundesland(land));
    QList<Tag> tage = gesetzlich + l.weitereFreieTage;
    std::map<int, std::set<int>> wochentage; // per fixed day, the weekdays seen
    for (int sj = 2021; sj <= 2030; ++sj) {
        const Schuljahr jahr(l.land, sj);
        for (int i = 0; i < tage.size(); ++i) {
            const QDate d = imSchuljahr(sj, tage[i]);
            wochentage[i].insert(d.dayOfWeek());
            const bool sonntag = d.dayOfWeek() == Qt::Sunday;
            QVERIFY2(!jahr.unterricht(d), qPrintable(text(d)));
            QCOMPARE(jahr.feiertag(d), sonntag || gesetzlich.size() > i);
            // Every state frees the Saturday after a free Friday.
            if (d.dayOfWeek() == Qt::Friday)
                QVERIFY2(!jahr.unterricht(d.addDays(1)), qPrintable(text(d.addDays(1))));
        }
    }
    for (const auto &[i, gesehen] : wochentage)
        QVERIFY2(gesehen.size() == 7, "a fixed day was not seen on every weekday");
}

void TestBundeslaender::ostern()
{
    QFETCH(int, land);
    const Land &l = ::land(Bundesland(land));
    for (const QDate &e : ostersonntage) {
        for (const bool herbst : {false, true}) {
            const Schuljahr jahr(l.land, e.year() - 1, herbst);
            const auto schultag = [&](int versatz) {
                const QDate d = e.addDays(versatz);
                return festerFreierTag(l, d) ? false : jahr.unterricht(d);
            };
            const auto pruefe = [&](int versatz, bool erwartet) {
                const QDate d = e.addDays(versatz);
                if (!festerFreierTag(l, d))
                    QVERIFY2(jahr.unterricht(d) == erwartet,
                             qPrintable(text(d) + (herbst ? u" mit Herbstferien"_s : QString())));
            };
            const bool getauscht = herbst && l.herbstferienMoeglich;
            pruefe(-9, true); // Friday before the Saturday before Palm Sunday
            for (int v = -8; v < l.osterferienAb; ++v)
                pruefe(v, v == -7 ? false : true); // Palm Sunday is a Sunday
            for (int v = l.osterferienAb; v <= 1; ++v)
                QVERIFY2(!jahr.unterricht(e.addDays(v)), qPrintable(text(e.addDays(v))));
            QVERIFY(jahr.feiertag(e.addDays(1)));
            QVERIFY(!jahr.feiertag(e.addDays(-2))); // Good Friday: free, but no legal holiday
            pruefe(2, getauscht || !l.osterdienstag);
            pruefe(3, true);
            // Ascension, a Thursday: the Friday and Saturday after are school days.
            QVERIFY(!jahr.unterricht(e.addDays(39)) && jahr.feiertag(e.addDays(39)));
            pruefe(40, true);
            pruefe(41, true);
            // Whitsun
            pruefe(47, true);
            pruefe(48, !l.pfingstsamstag);
            QVERIFY(!jahr.unterricht(e.addDays(50)) && jahr.feiertag(e.addDays(50)));
            pruefe(51, getauscht || !l.pfingstdienstag);
            pruefe(52, true);
            // Corpus Christi
            QVERIFY(!jahr.unterricht(e.addDays(60)) && jahr.feiertag(e.addDays(60)));
            QVERIFY(schultag(61));
        }
    }
}

void TestBundeslaender::semesterwoche()
{
    QFETCH(int, land);
    const Land &l = ::land(Bundesland(land));
    for (int y = 2024; y <= 2031; ++y) {
        const Schuljahr jahr(l.land, y - 1);
        if (l.semesterwoche == 0) {
            // None at all: every weekday of February's first three weeks is a school day.
            for (QDate d = ersterMontagImFebruar(y); d < ersterMontagImFebruar(y).addDays(21);
                 d = d.addDays(1))
                QVERIFY2(jahr.unterricht(d) == (d.dayOfWeek() != Qt::Sunday), qPrintable(text(d)));
            continue;
        }
        // A decree for one school year moves the week (checked day by day in tst_schuljahre).
        const Erlass *erlass = ErlassFuer(l.land, y - 1);
        const QDate montag = erlass ? erlass->semesterferienAb
                                    : ersterMontagImFebruar(y).addDays(7 * (l.semesterwoche - 1));
        QVERIFY2(jahr.unterricht(montag.addDays(-3)), qPrintable(text(montag.addDays(-3))));
        for (int v = 0; v <= 4; ++v) {
            QVERIFY2(!jahr.unterricht(montag.addDays(v)), qPrintable(text(montag.addDays(v))));
            QVERIFY(!jahr.feiertag(montag.addDays(v)));
        }
        QCOMPARE(jahr.unterricht(montag.addDays(5)), !l.semesterBisSamstag);
        QVERIFY2(jahr.unterricht(montag.addDays(7)), qPrintable(text(montag.addDays(7))));
    }
}

void TestBundeslaender::semesterwoche2025_data()
{
    QTest::addColumn<int>("land");
    QTest::addColumn<QDate>("erster");
    QTest::addColumn<QDate>("letzter");
    // 1 February 2025 is a Saturday: the weeks begin on 3, 10 and 17 February.
    QTest::newRow("Wien: first week") << int(Bundesland::Wien) << QDate(2025, 2, 3)
                                      << QDate(2025, 2, 8);
    QTest::newRow("Niederösterreich: first week")
        << int(Bundesland::Niederoesterreich) << QDate(2025, 2, 3) << QDate(2025, 2, 8);
    QTest::newRow("Burgenland: second week") << int(Bundesland::Burgenland) << QDate(2025, 2, 10)
                                             << QDate(2025, 2, 15);
    QTest::newRow("Salzburg: second week") << int(Bundesland::Salzburg) << QDate(2025, 2, 10)
                                           << QDate(2025, 2, 15);
    QTest::newRow("Tirol: second week") << int(Bundesland::Tirol) << QDate(2025, 2, 10)
                                        << QDate(2025, 2, 15);
    QTest::newRow("Vorarlberg: second week") << int(Bundesland::Vorarlberg) << QDate(2025, 2, 10)
                                             << QDate(2025, 2, 15);
    QTest::newRow("Oberösterreich: third week")
        << int(Bundesland::Oberoesterreich) << QDate(2025, 2, 17) << QDate(2025, 2, 22);
    QTest::newRow("Steiermark: third week") << int(Bundesland::Steiermark) << QDate(2025, 2, 17)
                                            << QDate(2025, 2, 22);
}

void TestBundeslaender::semesterwoche2025()
{
    QFETCH(int, land);
    QFETCH(QDate, erster);
    QFETCH(QDate, letzter);
    const Schuljahr jahr(Bundesland(land), 2024);
    for (QDate d(2025, 1, 27); d <= QDate(2025, 2, 28); d = d.addDays(1)) {
        const bool frei = (erster <= d && d <= letzter) || d.dayOfWeek() == Qt::Sunday;
        QVERIFY2(jahr.unterricht(d) == !frei, qPrintable(text(d)));
    }
}

void TestBundeslaender::bedingteTage_data()
{
    QTest::addColumn<int>("land");
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<bool>("unterricht");
    const auto zeile = [](const char *name, Bundesland l, QDate d, bool u) {
        QTest::newRow(name) << int(l) << d << u;
    };
    // 23 December when it is a Monday (2024 and 2030): Steiermark, Kärnten, Burgenland.
    for (const int jahr : {2024, 2030}) {
        const QDate d(jahr, 12, 23);
        zeile(qPrintable(u"Steiermark %1"_s.arg(text(d))), Bundesland::Steiermark, d, false);
        zeile(qPrintable(u"Kärnten %1"_s.arg(text(d))), Bundesland::Kaernten, d, false);
        zeile(qPrintable(u"Burgenland %1"_s.arg(text(d))), Bundesland::Burgenland, d, false);
        zeile(qPrintable(u"Wien %1"_s.arg(text(d))), Bundesland::Wien, d, true);
        zeile(qPrintable(u"Tirol %1"_s.arg(text(d))), Bundesland::Tirol, d, true);
        zeile(qPrintable(u"Salzburg %1"_s.arg(text(d))), Bundesland::Salzburg, d, true);
    }
    zeile("Steiermark 23 Dec 2025, a Tuesday", Bundesland::Steiermark, {2025, 12, 23}, true);
    // 7 January when it is a Friday (2028): Steiermark only, and then its Saturday.
    zeile("Steiermark Fri 7 Jan 2028", Bundesland::Steiermark, {2028, 1, 7}, false);
    zeile("Steiermark Sat 8 Jan 2028", Bundesland::Steiermark, {2028, 1, 8}, false);
    zeile("Steiermark Mon 10 Jan 2028", Bundesland::Steiermark, {2028, 1, 10}, true);
    zeile("Kärnten Fri 7 Jan 2028", Bundesland::Kaernten, {2028, 1, 7}, true);
    zeile("Kärnten Sat 8 Jan 2028", Bundesland::Kaernten, {2028, 1, 8}, true);
    zeile("Wien Fri 7 Jan 2028", Bundesland::Wien, {2028, 1, 7}, true);
    zeile("Steiermark 7 Jan 2025, a Tuesday", Bundesland::Steiermark, {2025, 1, 7}, true);
    // The Saturday after a free Friday.
    zeile("Steiermark Sat 20 Mar 2021 after Josefitag", Bundesland::Steiermark, {2021, 3, 20},
          false);
    zeile("Wien Fri 19 Mar 2021", Bundesland::Wien, {2021, 3, 19}, true);
    zeile("Wien Sat 20 Mar 2021", Bundesland::Wien, {2021, 3, 20}, true);
    zeile("Wien Sat 16 Nov 2024 after Leopoldstag", Bundesland::Wien, {2024, 11, 16}, false);
    zeile("Steiermark Sat 16 Nov 2024", Bundesland::Steiermark, {2024, 11, 16}, true);
    zeile("Tirol Sat 3 Nov 2029 after Allerseelen", Bundesland::Tirol, {2029, 11, 3}, false);
    zeile("Kärnten Sat 11 Oct 2025 after 10 October", Bundesland::Kaernten, {2025, 10, 11}, false);
    zeile("Kärnten Fri 10 Oct 2025", Bundesland::Kaernten, {2025, 10, 10}, false);
    zeile("Burgenland Sat 9 Dec 2028 after 8 December", Bundesland::Burgenland, {2028, 12, 9},
          false);
    // The general rules never free a Saturday for its Friday.
    zeile("Allgemein Sat 3 Nov 2029", Bundesland::Allgemein, {2029, 11, 3}, true);
    zeile("Allgemein Mon 23 Dec 2024", Bundesland::Allgemein, {2024, 12, 23}, true);
}

void TestBundeslaender::bedingteTage()
{
    QFETCH(int, land);
    QFETCH(QDate, tag);
    QFETCH(bool, unterricht);
    const int sj = tag.month() >= 9 ? tag.year() : tag.year() - 1;
    const Schuljahr jahr(Bundesland(land), sj);
    QCOMPARE(jahr.unterricht(tag), unterricht);
    QCOMPARE(jahr.feiertag(tag), false);
}

void TestBundeslaender::herbstferien_data()
{
    jederStaat_data();
    QTest::newRow("allgemein") << int(Bundesland::Allgemein);
}

void TestBundeslaender::herbstferien()
{
    QFETCH(int, land);
    const Bundesland b = Bundesland(land);
    const bool allgemein = b == Bundesland::Allgemein;
    const bool moeglich = allgemein || ::land(b).herbstferienMoeglich;
    QCOMPARE(HerbstferienMoeglich(RegelwerkFuer(b)), moeglich);
    QCOMPARE(RegelwerkFuer(b).keineHerbstferien.isEmpty(), moeglich);
    const Schuljahr ohne(b, 2024, false);
    const Schuljahr mit(b, 2024, true);
    // 27 October 2024 is a Sunday; 28 to 31 October a Monday to a Thursday.
    for (QDate d(2024, 10, 28); d <= QDate(2024, 10, 31); d = d.addDays(1)) {
        QVERIFY2(ohne.unterricht(d), qPrintable(text(d)));
        QVERIFY2(mit.unterricht(d) == !moeglich, qPrintable(text(d)));
        QVERIFY(!mit.feiertag(d));
    }
    QVERIFY(mit.unterricht({2024, 10, 25}));
    QVERIFY(!mit.unterricht({2024, 10, 26}) && mit.feiertag({2024, 10, 26}));
    // What a school with the autumn break teaches instead: Easter Tuesday
    // (22 April 2025) and Whit Tuesday (10 June 2025). Where the break is not
    // offered, asking for it changes nothing.
    const bool osterdienstag = allgemein || ::land(b).osterdienstag;
    const bool pfingstdienstag = allgemein || ::land(b).pfingstdienstag;
    QCOMPARE(ohne.unterricht({2025, 4, 22}), !osterdienstag);
    QCOMPARE(ohne.unterricht({2025, 6, 10}), !pfingstdienstag);
    QCOMPARE(mit.unterricht({2025, 4, 22}), moeglich || !osterdienstag);
    QCOMPARE(mit.unterricht({2025, 6, 10}), moeglich || !pfingstdienstag);
}

void TestBundeslaender::freieTageAmRandDesLehrgangs()
{
    // Steiermark, Monday 4 to Friday 29 November 2024, Saturdays free.
    const QDate von(2024, 11, 4), bis(2024, 11, 29);
    AppSettingsRecord s = ohneSamstag();
    s.Samstag = true;
    KalenderRegelEinstellungen r;
    r.bundesland = Bundesland::Steiermark;
    r.freieTage = {{{2024, 10, 30}, {2024, 11, 4}}, // ends on the first day
                   {{2024, 11, 17}, {2024, 11, 17}}, // a Sunday keeps its flag
                   {{2024, 11, 29}, {2024, 12, 3}}}; // starts on the last day
    const std::vector<TDtm> tage = KalenderErstellen(von, bis, s, r);
    QCOMPARE(tage.size(), size_t(26));
    QCOMPARE(DatumAusWert(tage.front().Datum), von);
    QCOMPARE(DatumAusWert(tage.back().Datum), bis);
    for (const TDtm &t : tage) {
        const QDate d = DatumAusWert(t.Datum);
        const bool frei = d == von || d == bis || d.dayOfWeek() >= Qt::Saturday;
        QVERIFY2(t.Unterricht == (frei ? 0 : 1), qPrintable(text(d)));
        QVERIFY2(t.Feiertag == (d.dayOfWeek() == Qt::Sunday ? 1 : 0), qPrintable(text(d)));
    }
}

void TestBundeslaender::freieTageAuchBeiDenAllgemeinenRegeln()
{
    AppSettingsRecord s = ohneSamstag();
    KalenderRegelEinstellungen r;
    r.freieTage = {{{2009, 11, 3}, {2009, 11, 3}}};
    const auto ohne = KalenderErstellen({2009, 11, 2}, {2009, 11, 4}, s);
    const auto mit = KalenderErstellen({2009, 11, 2}, {2009, 11, 4}, s, r);
    QCOMPARE(ohne[1].Unterricht, quint16(1));
    QCOMPARE(mit[1].Unterricht, quint16(0));
    QCOMPARE(mit[1].Feiertag, quint16(0));
    QCOMPARE(mit[0], ohne[0]);
    QCOMPARE(mit[2], ohne[2]);
}

void TestBundeslaender::quellenUndPruefung()
{
    for (const BundeslandEintrag &e : Bundeslaender()) {
        const Regelwerk &werk = RegelwerkFuer(e.land);
        QCOMPARE(int(werk.land), int(e.land));
        QVERIFY(!werk.gesetz.isEmpty());
        for (const Regel &r : werk.regeln)
            QVERIFY2(!r.name.isEmpty() && !r.quelle.text.isEmpty(), qPrintable(e.kennung));
    }
    // Checked against the law's text in Steiermark, under the law's own short title.
    const Regelwerk &steiermark = RegelwerkFuer(Bundesland::Steiermark);
    QVERIFY(UngepruefteRegeln(steiermark).empty());
    for (const Regel &r : steiermark.regeln)
        QVERIFY2(r.quelle.text.contains(u"StBOG § 44 Abs. 2 lit."_s), qPrintable(r.name));
    // Every checked rule, in every state, names the version read and the day
    // it was compared.
    for (const BundeslandEintrag &e : Bundeslaender())
        for (const Regel &r : RegelwerkFuer(e.land).regeln)
            if (r.quelle.geprueft) {
                QVERIFY2(!r.quelle.fassung.isEmpty(), qPrintable(r.name));
                QVERIFY2(QDate::fromString(r.quelle.geprueftAm, u"yyyy-MM-dd"_s).isValid(),
                         qPrintable(r.name));
            }
    // Kärnten: only lit. a was read in the version in force since 1 July 2022;
    // what rests on the earlier version stays unchecked and says so.
    for (const Regel &r : RegelwerkFuer(Bundesland::Kaernten).regeln) {
        if (r.quelle.geprueft)
            QVERIFY2(r.quelle.text.endsWith(u"lit. a"_s)
                         && r.quelle.fassung.contains(u"seit 01.07.2022"_s),
                     qPrintable(r.name));
        else
            QVERIFY2(r.quelle.fassung.contains(u"vor dem 1. Juli 2022"_s), qPrintable(r.name));
    }
    // An unchecked rule never claims a day it was checked.
    for (const BundeslandEintrag &e : Bundeslaender())
        for (const Regel *r : UngepruefteRegeln(RegelwerkFuer(e.land)))
            QVERIFY2(r->quelle.geprueftAm.isEmpty(), qPrintable(r->name));
    // Not found for Berufsschulen: every rule stays unchecked.
    for (const Bundesland b : {Bundesland::Niederoesterreich, Bundesland::Oberoesterreich,
                               Bundesland::Salzburg, Bundesland::Tirol, Bundesland::Vorarlberg}) {
        const Regelwerk &werk = RegelwerkFuer(b);
        QCOMPARE(UngepruefteRegeln(werk).size(), werk.regeln.size());
    }
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestBundeslaender)
#include "tst_bundeslaender.moc"
