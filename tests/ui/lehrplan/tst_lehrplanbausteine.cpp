// The pieces of the curriculum panel on their own: the next row of an area
// round the plan, the marks and targets of the list (its rows kept while only
// the figures change), an area carried by a drag, and the hours the calendar
// offers, read again only when its file changed.
#include "core/calendar/kalenderdatei.h"
#include "lehrplanplan.h"
#include "core/plan/plandokument.h"
#include "ui/lehrplan/bereichsbefehle.h"
#include "ui/lehrplan/bereichsmodell.h"
#include "ui/lehrplan/kalenderangebot.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(kob::WochenStunden)

using namespace kob;
using namespace kob::lehrplantest;
using namespace Qt::Literals::StringLiterals;

class TestLehrplanBausteine : public QObject {
    Q_OBJECT

private slots:
    void nextRowOfAnArea_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("ab");
        QTest::addColumn<bool>("vorwaerts");
        QTest::addColumn<int>("zeile");
        // rows 1..5 linked to: A | - | A,B | B | A
        QTest::newRow("forwards") << u"A"_s << 1 << true << 3;
        QTest::newRow("forwards again") << u"A"_s << 3 << true << 5;
        QTest::newRow("round the end") << u"A"_s << 5 << true << 1;
        QTest::newRow("backwards round the start") << u"A"_s << 1 << false << 5;
        QTest::newRow("from no row") << u"A"_s << 0 << true << 1;
        QTest::newRow("the only other row") << u"B"_s << 4 << true << 3;
        QTest::newRow("no row") << u"C"_s << 2 << true << 0;
    }
    void nextRowOfAnArea()
    {
        QFETCH(QString, id);
        QFETCH(int, ab);
        QFETCH(bool, vorwaerts);
        QFETCH(int, zeile);
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZeilenZahl(6);
        const QList<QStringList> bereiche{{u"A"_s}, {}, {u"A"_s, u"B"_s}, {u"B"_s}, {u"A"_s}};
        for (int z = 1; z <= 5; ++z)
            plan.setKompetenzbereiche(z, bereiche[z - 1]);
        QCOMPARE(NaechsteZeileMit(plan, id, ab, vorwaerts), zeile);
    }

    // A below its minimum, B without one (its share of the 40 hours), C at
    // its minimum, D without rows, X not in the curriculum.
    void marksAndTargets_data()
    {
        QTest::addColumn<bool>("aufgeloest");
        QTest::addColumn<QString>("unbekannt");
        QTest::newRow("curriculum read") << true << u"unbekannt"_s;
        QTest::newRow("curriculum unreadable") << false << u"nicht aufgelöst"_s;
    }
    void marksAndTargets()
    {
        QFETCH(bool, aufgeloest);
        QFETCH(QString, unbekannt);
        const std::vector<Kompetenzbereich> bereiche{
            {u"A"_s, u"Alpha"_s, 10, {}, {}, {}},
            {u"B"_s, u"Beta"_s, std::nullopt, {}, {}, {}},
            {u"C"_s, u"Gamma"_s, 4, {}, {}, {}},
            {u"D"_s, u"Delta"_s, std::nullopt, {}, {}, {}}};
        std::vector<const Kompetenzbereich *> zeiger;
        for (const Kompetenzbereich &b : bereiche)
            zeiger.push_back(&b);
        Stundenbilanz bilanz(zeiger, 40, 1);
        bilanz.hinzu(ZeilenBeitragAus(u"1.9."_s, u"6"_s, {u"A"_s}));
        bilanz.hinzu(ZeilenBeitragAus(u"2.9."_s, u"8"_s, {u"B"_s}));
        bilanz.hinzu(ZeilenBeitragAus(u"3.9."_s, u"4"_s, {u"C"_s}));
        bilanz.hinzu(ZeilenBeitragAus(u"4.9."_s, u"2"_s, {u"X"_s}));
        BereichsModell modell;
        modell.setStand(bilanz, aufgeloest);
        QCOMPARE(bereichsListe(modell), (QStringList{u"A Alpha|6|mind. 10|zu wenig"_s,
                                             u"B Beta|8|20 %|erreicht"_s,
                                             u"C Gamma|4|mind. 4|erreicht"_s,
                                             u"D Delta|0|0 %|nicht geplant"_s,
                                             u"X %1|2|–|%1"_s.arg(unbekannt)}));
    }

    // New figures of the same areas keep the list's rows (and the row
    // chosen); other areas rebuild it.
    void onlyOtherAreasRebuildTheList()
    {
        const Kompetenzbereich a{u"A"_s, u"Alpha"_s, std::nullopt, {}, {}, {}};
        Stundenbilanz bilanz({&a}, std::nullopt, 1);
        BereichsModell modell;
        modell.setStand(bilanz, true);
        QSignalSpy neu(&modell, &QAbstractItemModel::modelReset);
        QSignalSpy zahlen(&modell, &QAbstractItemModel::dataChanged);
        bilanz.hinzu(ZeilenBeitragAus(u"1.9."_s, u"3"_s, {u"A"_s}));
        modell.setStand(bilanz, true);
        QCOMPARE(neu.count(), 0);
        QCOMPARE(zahlen.count(), 1);
        bilanz.hinzu(ZeilenBeitragAus(u"1.9."_s, u"1"_s, {u"Z"_s}));
        modell.setStand(bilanz, true);
        QCOMPARE(neu.count(), 1);
        QCOMPARE(modell.zeileVon(u"Z"_s), 1);
    }

    void aDragCarriesTheAreasId()
    {
        const Kompetenzbereich a{u"FK 1/ä"_s, u"Alpha"_s, std::nullopt, {}, {}, {}};
        BereichsModell modell;
        modell.setStand(Stundenbilanz({&a}, std::nullopt, 1), true);
        std::unique_ptr<QMimeData> daten(modell.mimeData({modell.index(0, BereichsModell::SpSoll)}));
        QVERIFY(daten);
        QCOMPARE(BereichsModell::idAus(*daten), u"FK 1/ä"_s);
        QMimeData text;
        text.setText(u"FK 1/ä"_s);
        QCOMPARE(BereichsModell::idAus(text), QString());
    }

    void theCalendarsHours_data()
    {
        QTest::addColumn<WochenStunden>("stunden");
        QTest::addColumn<int>("schultage");
        QTest::addColumn<int>("summe");
        // 9 school days: Monday, Tuesday, Thursday and Friday twice, one Wednesday
        QTest::newRow("eight a day") << WochenStunden{8, 8, 8, 8, 8, 8, 0} << 9 << 72;
        QTest::newRow("Wednesday only") << WochenStunden{0, 0, 6, 0, 0, 0, 0} << 9 << 6;
        QTest::newRow("no lessons set") << WochenStunden{} << 9 << 0;
    }
    void theCalendarsHours()
    {
        QFETCH(WochenStunden, stunden);
        QFETCH(int, schultage);
        QFETCH(int, summe);
        const KalenderAngebot angebot = KalenderAngebotAus(zweiWochen(), stunden);
        QCOMPARE(angebot.schultage, schultage);
        QCOMPARE(angebot.stunden, summe);
    }

    void theCalendarIsReadAgainWhenItChanged()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Kalender.str"_s);
        const WochenStunden stunden{1, 1, 1, 1, 1, 0, 0};
        KalenderAngebotLeser leser;
        QVERIFY(!leser.lesen(datei, stunden));
        std::vector<TDtm> tage = zweiWochen();
        QVERIFY(KalenderSchreiben(datei, tage, false).ok());
        QCOMPARE(leser.lesen(datei, stunden)->schultage, 9);
        tage.resize(7); // the first week alone: five school days
        QVERIFY(KalenderSchreiben(datei, tage, false).ok());
        QCOMPARE(leser.lesen(datei, stunden)->schultage, 5);
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestLehrplanBausteine)
#include "tst_lehrplanbausteine.moc"
