// The curriculum a plan names, found from the plan's folder, and the German
// message for each way it cannot serve: no curriculum, an unreadable one, a
// Gegenstand or Schulstufe it does not have.
#include "core/lehrplan/abdeckung.h"
#include "core/lehrplan/abdeckungsbericht.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// A plan beside the fixtures; it need not exist for its curriculum to be found.
const QString planDatei = QStringLiteral(KOB_FIXTURES "/lehrplan/plan.xml");

QStringList ids(const Stundenbilanz &b)
{
    QStringList liste;
    for (const BereichStand &s : b.bereiche())
        liste << s.id;
    return liste;
}

} // namespace

class TestAbdeckung : public QObject {
    Q_OBJECT

private slots:
    void gefunden_data()
    {
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<QString>("gegenstand");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QStringList>("bereiche");
        QTest::addColumn<int>("stufenStunden"); // -1: none

        QTest::newRow("neben dem Plan") << u"voll.lehrplan.xml"_s << u"FK"_s << u"1"_s
                                        << QStringList{u"PP"_s, u"FK1"_s, u"FK2"_s} << 90;
        QTest::newRow("absolut, Stufe mit Leerzeichen")
            << QStringLiteral(KOB_FIXTURES "/lehrplan/voll.lehrplan.xml") << u" FK "_s << u" 2"_s
            << QStringList{u"PP"_s, u"FK3"_s} << -1;
        QTest::newRow("relativ über einen Ordner")
            << u"../lehrplan/voll.lehrplan.xml"_s << u"FK"_s << u"2"_s
            << QStringList{u"PP"_s, u"FK3"_s} << -1;
        // A Gegenstand without Schulstufen has the same areas in each, or none.
        QTest::newRow("Gegenstand ohne Stufen") << u"voll.lehrplan.xml"_s << u"PB"_s << u""_s
                                                << QStringList{} << -1;
    }

    void gefunden()
    {
        QFETCH(QString, angabe);
        QFETCH(QString, gegenstand);
        QFETCH(QString, stufe);
        QFETCH(QStringList, bereiche);
        QFETCH(int, stufenStunden);
        const ErgebnisMit<Stundenbilanz> b = LehrplanBilanz(planDatei, angabe, gegenstand, stufe);
        QVERIFY2(b.ok(), qPrintable(b.meldung));
        QCOMPARE(ids(b.wert), bereiche);
        QCOMPARE(b.wert.stufenStunden(),
                 stufenStunden < 0 ? std::nullopt : std::optional<int>(stufenStunden));
    }

    void meldung_data()
    {
        QTest::addColumn<QString>("angabe");
        QTest::addColumn<QString>("gegenstand");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("meldung"); // its start

        QTest::newRow("kein Lehrplan") << u""_s << u"FK"_s << u"1"_s
                                       << u"Der Plan „plan.xml“ ist mit keinem Lehrplan verbunden."_s;
        QTest::newRow("Datei fehlt") << u"fehlt.lehrplan.xml"_s << u"FK"_s << u"1"_s
                                     << u"Die Datei „" KOB_FIXTURES "/lehrplan/fehlt.lehrplan.xml“"_s;
        QTest::newRow("fehlerhaft") << u"doppelte-id.lehrplan.xml"_s << u"K"_s << u"1"_s
                                    << u"Der Lehrplan „doppelte-id.lehrplan.xml“ enthält Fehler:\n"
                                       "Zeile 8"_s;
        QTest::newRow("Gegenstand fehlt") << u"voll.lehrplan.xml"_s << u"XX"_s << u"1"_s
                                          << u"Der Lehrplan „voll.lehrplan.xml“ hat keinen "
                                             "Gegenstand „XX“."_s;
        QTest::newRow("kein Gegenstand") << u"voll.lehrplan.xml"_s << u""_s << u"1"_s
                                         << u"Der Plan „plan.xml“ nennt keinen Gegenstand des "
                                            "Lehrplans „voll.lehrplan.xml“."_s;
        QTest::newRow("Stufe fehlt im Lehrplan")
            << u"voll.lehrplan.xml"_s << u"FK"_s << u"3"_s
            << u"Der Gegenstand „Fachkunde“ hat im Lehrplan „voll.lehrplan.xml“ keine 3. "
               "Schulstufe."_s;
        QTest::newRow("keine Stufe im Plan")
            << u"voll.lehrplan.xml"_s << u"FK"_s << u""_s
            << u"Der Plan „plan.xml“ nennt keine Schulstufe des Gegenstandes „Fachkunde“."_s;
    }

    void meldung()
    {
        QFETCH(QString, angabe);
        QFETCH(QString, gegenstand);
        QFETCH(QString, stufe);
        QFETCH(QString, meldung);
        const ErgebnisMit<Stundenbilanz> b = LehrplanBilanz(planDatei, angabe, gegenstand, stufe);
        QVERIFY(!b.ok());
        QVERIFY2(b.meldung.startsWith(meldung), qPrintable(b.meldung));
    }

    void wochen_data()
    {
        QTest::addColumn<QList<int>>("wochen");
        QTest::addColumn<QString>("text");
        QTest::newRow("keine") << QList<int>{} << u""_s;
        QTest::newRow("eine, mehrmals") << QList<int>{4, 4, 4} << u"4"_s;
        QTest::newRow("zwei nebeneinander") << QList<int>{8, 7} << u"7, 8"_s;
        QTest::newRow("Lauf und Lücke") << QList<int>{5, 1, 3, 2, 2, 9, 10, 11, 12}
                                        << u"1–3, 5, 9–12"_s;
    }

    void wochen()
    {
        QFETCH(QList<int>, wochen);
        QFETCH(QString, text);
        QCOMPARE(WochenText(wochen), text);
    }

    void bericht()
    {
        ErgebnisMit<Stundenbilanz> b = LehrplanBilanz(planDatei, u"voll.lehrplan.xml"_s, u"FK"_s,
                                                      u"1"_s);
        QVERIFY2(b.ok(), qPrintable(b.meldung));
        b.wert.hinzu(ZeilenBeitragAus(u"1.10.24"_s, u"2"_s, {u"FK1"_s}));
        const AbdeckungsBericht r = AbdeckungsBerichtAus(
            b.wert, {{u"FK1"_s, {2, 1}}, {u"FREMD"_s, {3}}}, u"Elektrotechnik"_s, u"Fachkunde"_s);
        QCOMPARE(r.zeilen.size(), size_t(3));
        QCOMPARE(r.zeilen[1].id, u"FK1"_s);
        QCOMPARE(r.zeilen[1].geplant, 2);
        QCOMPARE(r.zeilen[1].wochen, u"1, 2"_s);
        QCOMPARE(r.zeilen[0].soll, std::optional(20));
        QCOMPARE(r.zeilen[0].wochen, QString());
        QCOMPARE(r.geplant, 2);
        QCOMPARE(r.stufenStunden, std::optional(90));
        QCOMPARE(r.warnungen.size(), 3); // PP and FK2 without rows, the Schulstufe short
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestAbdeckung)
#include "tst_abdeckung.moc"
