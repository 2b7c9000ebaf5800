// The hours accounting: what dated and undated rows give each area and the
// plan, a row in two areas, ids the curriculum does not have, the warnings,
// and that following changes row by row ends where a recount does.
#include "core/lehrplan/abdeckung.h"
#include "core/lehrplan/stundenbilanz.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(kob::BilanzWarnung::Art)
Q_DECLARE_METATYPE(kob::ZeilenBeitrag)

namespace {

using Art = BilanzWarnung::Art;

// Sicherheit (no minimum), Messen (at least 6), Projekt (at least 4); the
// Schulstufe sets 20 hours.
struct Bereiche {
    Kompetenzbereich sicherheit{u"S"_s, u"Sicherheit"_s, std::nullopt, {}, {}, {}};
    Kompetenzbereich messen{u"M"_s, u"Messen"_s, 6, {}, {}, {}};
    Kompetenzbereich projekt{u"P"_s, u"Projekt"_s, 4, {}, {}, {}};

    Stundenbilanz bilanz(std::optional<int> stufenStunden = 20) const
    {
        return Stundenbilanz({&sicherheit, &messen, &projekt}, stufenStunden, 1);
    }
};

ZeilenBeitrag zeile(const QString &datum, const QString &std, const QStringList &ids = {})
{
    return ZeilenBeitragAus(datum, std, ids);
}

using Zeilen = QList<ZeilenBeitrag>;

Stundenbilanz gebucht(const Zeilen &zeilen, std::optional<int> stufenStunden = 20)
{
    static const Bereiche bereiche;
    Stundenbilanz b = bereiche.bilanz(stufenStunden);
    for (const ZeilenBeitrag &z : zeilen)
        b.hinzu(z);
    return b;
}

// "id:geplant:zeilen" of every area, the curriculum's first, then the unknown.
QStringList staende(const Stundenbilanz &b)
{
    QStringList liste;
    for (const BereichStand &s : b.bereiche())
        liste << u"%1:%2:%3"_s.arg(s.id).arg(s.geplant).arg(s.zeilen);
    for (const BereichStand &s : b.unbekannte())
        liste << u"?%1:%2:%3"_s.arg(s.id).arg(s.geplant).arg(s.zeilen);
    return liste;
}

QList<Art> arten(const Stundenbilanz &b)
{
    QList<Art> liste;
    for (const BilanzWarnung &w : b.warnungen())
        liste << w.art;
    return liste;
}

} // namespace

class TestStundenbilanz : public QObject {
    Q_OBJECT

private slots:
    void beitrag_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("std");
        QTest::addColumn<bool>("datiert");
        QTest::addColumn<int>("stunden");
        QTest::newRow("datiert") << u"05.10.09"_s << u"2"_s << true << 2;
        QTest::newRow("ohne Datum") << u""_s << u"2"_s << false << 2;
        QTest::newRow("Leerzeichen als Datum") << u"  "_s << u"3"_s << false << 3;
        QTest::newRow("Std mit Leerzeichen") << u"05.10.09"_s << u" 4 "_s << true << 4;
        QTest::newRow("Std leer") << u"05.10.09"_s << u""_s << true << 0;
        QTest::newRow("Std kein Zahl") << u"05.10.09"_s << u"zwei"_s << true << 0;
        QTest::newRow("Std negativ") << u"05.10.09"_s << u"-2"_s << true << 0;
    }

    void beitrag()
    {
        QFETCH(QString, datum);
        QFETCH(QString, std);
        QFETCH(bool, datiert);
        QFETCH(int, stunden);
        const ZeilenBeitrag z = zeile(datum, std, {u"S"_s});
        QCOMPARE(z.datiert, datiert);
        QCOMPARE(z.stunden, stunden);
        QCOMPARE(z.bereiche, QStringList{u"S"_s});
    }

    void buchen_data()
    {
        QTest::addColumn<Zeilen>("zeilen");
        QTest::addColumn<QStringList>("staende");
        QTest::addColumn<int>("geplant");
        QTest::addColumn<int>("ohneBereich"); // hours of dated rows without an area

        QTest::newRow("leerer Plan") << Zeilen{} << QStringList{u"S:0:0"_s, u"M:0:0"_s, u"P:0:0"_s}
                                     << 0 << 0;
        QTest::newRow("datierte Zeilen")
            << Zeilen{zeile(u"1.10.24"_s, u"2"_s, {u"S"_s}), zeile(u"2.10.24"_s, u"3"_s, {u"M"_s}),
                      zeile(u"3.10.24"_s, u"1"_s, {u"M"_s})}
            << QStringList{u"S:2:1"_s, u"M:4:2"_s, u"P:0:0"_s} << 6 << 0;
        // An undated row is linked (it counts as a row of the area) but gives no hours.
        QTest::newRow("Zeile ohne Datum")
            << Zeilen{zeile(u""_s, u"2"_s, {u"S"_s}), zeile(u"2.10.24"_s, u"3"_s, {u"S"_s})}
            << QStringList{u"S:3:2"_s, u"M:0:0"_s, u"P:0:0"_s} << 3 << 0;
        // Its hours count to each area, and once to the plan.
        QTest::newRow("Zeile in zwei Bereichen")
            << Zeilen{zeile(u"1.10.24"_s, u"2"_s, {u"S"_s, u"P"_s})}
            << QStringList{u"S:2:1"_s, u"M:0:0"_s, u"P:2:1"_s} << 2 << 0;
        QTest::newRow("derselbe Bereich zweimal")
            << Zeilen{zeile(u"1.10.24"_s, u"2"_s, {u"M"_s, u"M"_s})}
            << QStringList{u"S:0:0"_s, u"M:2:1"_s, u"P:0:0"_s} << 2 << 0;
        QTest::newRow("unbekannte id")
            << Zeilen{zeile(u"1.10.24"_s, u"2"_s, {u"X9"_s, u"S"_s}), zeile(u""_s, u"1"_s, {u"A1"_s})}
            << QStringList{u"S:2:1"_s, u"M:0:0"_s, u"P:0:0"_s, u"?A1:0:1"_s, u"?X9:2:1"_s} << 2 << 0;
        QTest::newRow("Stunden ohne Bereich")
            << Zeilen{zeile(u"1.10.24"_s, u"2"_s), zeile(u"2.10.24"_s, u"1"_s),
                      zeile(u""_s, u"5"_s), zeile(u"3.10.24"_s, u""_s)}
            << QStringList{u"S:0:0"_s, u"M:0:0"_s, u"P:0:0"_s} << 3 << 3;
    }

    void buchen()
    {
        QFETCH(Zeilen, zeilen);
        QFETCH(QStringList, staende);
        QFETCH(int, geplant);
        QFETCH(int, ohneBereich);
        const Stundenbilanz b = gebucht(zeilen);
        QCOMPARE(::staende(b), staende);
        QCOMPARE(b.geplant(), geplant);
        QCOMPARE(b.stundenOhneBereich(), ohneBereich);

        // Taken out again row by row, nothing is left: no unknown id stays behind.
        Stundenbilanz leer = gebucht(zeilen);
        for (const ZeilenBeitrag &z : zeilen)
            leer.weg(z);
        QCOMPARE(::staende(leer), (QStringList{u"S:0:0"_s, u"M:0:0"_s, u"P:0:0"_s}));
        QCOMPARE(leer.geplant(), 0);
        QCOMPARE(leer.zeilenOhneBereich(), 0);
    }

    void warnungen_data()
    {
        QTest::addColumn<Zeilen>("zeilen");
        QTest::addColumn<QList<Art>>("arten");
        QTest::addColumn<QString>("text"); // of the first warning

        const auto alle = [](int sStd, int mStd, int pStd) {
            return Zeilen{zeile(u"1.10.24"_s, QString::number(sStd), {u"S"_s}),
                          zeile(u"2.10.24"_s, QString::number(mStd), {u"M"_s}),
                          zeile(u"3.10.24"_s, QString::number(pStd), {u"P"_s})};
        };
        QTest::newRow("alles erreicht") << alle(10, 6, 4) << QList<Art>{} << QString();
        QTest::newRow("ohne Zeilen")
            << Zeilen{zeile(u"1.10.24"_s, u"18"_s, {u"S"_s, u"M"_s})}
            << QList<Art>{Art::OhneZeilen} << u"„Projekt“ (P) hat noch keine Zeile."_s;
        QTest::newRow("unter dem Mindestmaß") << alle(10, 5, 4) << QList<Art>{Art::UnterMindestmass}
                                              << u"„Messen“ (M): 5 Stunden geplant, mindestens 6 "
                                                 "verlangt."_s;
        // A row without a date gives the area its row, not its hours.
        QTest::newRow("Mindestmaß mit undatierter Zeile")
            << (alle(10, 6, 2) << zeile(u""_s, u"2"_s, {u"P"_s}))
            << QList<Art>{Art::UnterMindestmass}
            << u"„Projekt“ (P): 2 Stunden geplant, mindestens 4 verlangt."_s;
        // 18 of 20 is exactly a tenth short: allowed; 17 is more.
        QTest::newRow("ein Zehntel fehlt") << alle(8, 6, 4) << QList<Art>{} << QString();
        QTest::newRow("mehr als ein Zehntel fehlt")
            << alle(7, 6, 4) << QList<Art>{Art::StufeUnterschritten}
            << u"Der Plan hat 17 Stunden, die 1. Schulstufe verlangt 20: mehr als ein Zehntel "
               "fehlt."_s;
        QTest::newRow("Stunden ohne Bereich")
            << (alle(8, 6, 4) << zeile(u"4.10.24"_s, u"1"_s) << zeile(u"5.10.24"_s, u"2"_s))
            << QList<Art>{Art::StundenOhneBereich}
            << u"2 Zeilen mit zusammen 3 Stunden ohne Kompetenzbereich."_s;
        QTest::newRow("unbekannt")
            << (alle(8, 6, 4) << zeile(u""_s, u""_s, {u"ALT"_s}))
            << QList<Art>{Art::Unbekannt}
            << u"Kompetenzbereich „ALT“ (1 Zeile) ist unbekannt: der Lehrplan hat ihn nicht."_s;
        QTest::newRow("alle Arten in ihrer Reihenfolge")
            << Zeilen{zeile(u"1.10.24"_s, u"1"_s, {u"M"_s, u"ALT"_s}), zeile(u"2.10.24"_s, u"1"_s)}
            << QList<Art>{Art::OhneZeilen, Art::UnterMindestmass, Art::OhneZeilen, Art::Unbekannt,
                          Art::StundenOhneBereich, Art::StufeUnterschritten}
            << u"„Sicherheit“ (S) hat noch keine Zeile."_s;
    }

    void warnungen()
    {
        QFETCH(Zeilen, zeilen);
        QFETCH(QList<Art>, arten);
        QFETCH(QString, text);
        const Stundenbilanz b = gebucht(zeilen);
        QCOMPARE(::arten(b), arten);
        if (!arten.isEmpty())
            QCOMPARE(b.warnungen().front().text, text);
    }

    void ohneStufenStunden()
    {
        const Stundenbilanz b = gebucht({zeile(u"1.10.24"_s, u"1"_s, {u"S"_s, u"M"_s, u"P"_s})},
                                        std::nullopt);
        QVERIFY(!b.stufeUnterschritten());
        QVERIFY(!arten(b).contains(Art::StufeUnterschritten));
    }

    // Without a curriculum every linked id is unknown; the hours still count.
    void ohneLehrplan()
    {
        Stundenbilanz b;
        b.hinzu(zeile(u"1.10.24"_s, u"2"_s, {u"S"_s}));
        b.hinzu(zeile(u"2.10.24"_s, u"3"_s));
        QCOMPARE(staende(b), QStringList{u"?S:2:1"_s});
        QCOMPARE(b.geplant(), 5);
        QCOMPARE(arten(b), (QList<Art>{Art::Unbekannt, Art::StundenOhneBereich}));
    }

    // A plan followed edit by edit ends where counting its rows afresh does.
    void schrittweiseWieNeuGezaehlt()
    {
        Zeilen plan;
        for (int i = 0; i < 40; ++i)
            plan << zeile(i % 5 ? u"%1.10.24"_s.arg(i % 28 + 1) : QString(), QString::number(i % 3),
                          i % 4 ? QStringList{QStringList{u"S"_s, u"M"_s, u"P"_s, u"X"_s}[i % 4]}
                                : QStringList{});
        Stundenbilanz schrittweise = gebucht(plan);
        for (int i = 0; i < 200; ++i) {
            const int z = (i * 7) % plan.size();
            const ZeilenBeitrag neu = zeile(i % 3 ? u"1.11.24"_s : QString(), QString::number(i % 4),
                                            i % 2 ? QStringList{u"M"_s, u"P"_s} : QStringList{u"Y"_s});
            schrittweise.aendern(plan[z], neu);
            plan[z] = neu;
        }
        const Stundenbilanz neuGezaehlt = gebucht(plan);
        QCOMPARE(staende(schrittweise), staende(neuGezaehlt));
        QCOMPARE(schrittweise.geplant(), neuGezaehlt.geplant());
        QCOMPARE(schrittweise.stundenOhneBereich(), neuGezaehlt.stundenOhneBereich());
        QCOMPARE(schrittweise.zeilenOhneBereich(), neuGezaehlt.zeilenOhneBereich());
    }

    void tabelle()
    {
        const Stundenbilanz b = gebucht({zeile(u"1.10.24"_s, u"2"_s, {u"S"_s, u"P"_s}),
                                         zeile(u"2.10.24"_s, u"3"_s), zeile(u""_s, u"4"_s, {u"M"_s})});
        QCOMPARE(AbdeckungsTabelle(b), u"Kompetenzbereich\tBezeichnung\tgeplant\tSoll\n"
                                       "S\tSicherheit\t2\t\n"
                                       "M\tMessen\t0\t6\n"
                                       "P\tProjekt\t2\t4\n"
                                       "Summe\t\t5\t20\n"_s);
        QCOMPARE(AbdeckungsTabelle(gebucht({}, std::nullopt)).split(u'\n').value(4), u"Summe\t\t0\t"_s);
    }

    void lehrplanAngabe_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("lehrplan");
        QTest::addColumn<QString>("angabe");
        QTest::newRow("daneben") << u"/s/kob/plan.xml"_s << u"/s/kob/ek.lehrplan.xml"_s
                                 << u"ek.lehrplan.xml"_s;
        QTest::newRow("darunter") << u"/s/kob/plan.xml"_s << u"/s/kob/lp/ek.lehrplan.xml"_s
                                  << u"lp/ek.lehrplan.xml"_s;
        QTest::newRow("darüber") << u"/s/kob/plan.xml"_s << u"/s/lp/ek.lehrplan.xml"_s
                                 << u"/s/lp/ek.lehrplan.xml"_s;
        QTest::newRow("Ordner, der mit .. beginnt")
            << u"/s/kob/plan.xml"_s << u"/s/kob/..lp/ek.lehrplan.xml"_s << u"..lp/ek.lehrplan.xml"_s;
    }

    void lehrplanAngabe()
    {
        QFETCH(QString, plan);
        QFETCH(QString, lehrplan);
        QFETCH(QString, angabe);
        QCOMPARE(LehrplanAngabeFuer(plan, lehrplan), angabe);
        QCOMPARE(LehrplanDateiDesPlans(plan, angabe), lehrplan);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestStundenbilanz)
#include "tst_stundenbilanz.moc"
