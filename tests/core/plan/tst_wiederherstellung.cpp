// Recovery copies: the session's own copies, their records, the copies that
// ended sessions left, locks between running programs, damaged copies.
#include "plan/plandokument.h"
#include "plan/planfile.h"
#include "plan/wiederherstellung.h"
#include "settings/appsettings.h"
#include "testdateien.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

void planFuellen(PlanDokument &plan, const QString &lehrstoff)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(3);
    plan.setKopf(KfKlasse, u"2a"_s);
    plan.setKopf(KfRaum, u"Werkstatt 3"_s);
    plan.setZelle(1, SpDatum, u"05.10.09"_s);
    plan.setZelle(1, SpLehrstoff, lehrstoff);
    plan.setZelle(2, SpKompetenzen, u"Größen & <Maße>"_s);
    plan.setGeaendert(true);
}

// A session of a program that ended without cleaning up.
QString verlasseneSitzung(const QString &basis, const QString &planName, const QString &lehrstoff)
{
    Sitzung sitzung(basis);
    PlanDokument plan;
    planFuellen(plan, lehrstoff);
    const Ergebnis e = sitzung.sichern(1, plan, planName, 2026);
    if (!e.ok())
        qWarning("%ls", qUtf16Printable(e.meldung));
    return sitzung.ordner(); // the lock goes with the object, the copy stays
}

QStringList sitzungsOrdner(const QString &basis)
{
    return QDir(basis).entryList({u"Sitzung-*"_s}, QDir::Dirs);
}

} // namespace

class TestWiederherstellung : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString basis() const { return tmp.filePath(u"Wiederherstellung"_s); }

private slots:
    void cleanup() { QDir(basis()).removeRecursively(); }

    void datenOrdnerFolgtDerVorgabe()
    {
        setzeDatenOrdner(tmp.filePath(u"Daten"_s));
        QCOMPARE(WiederherstellungsOrdner(), tmp.filePath(u"Daten/Wiederherstellung"_s));
        setzeDatenOrdner(QString());
        qputenv("KOB_DATEN", tmp.filePath(u"Umgebung"_s).toUtf8());
        QCOMPARE(DatenOrdner(), tmp.filePath(u"Umgebung"_s));
        qunsetenv("KOB_DATEN");
        // Otherwise beside the default calendar.
        QCOMPARE(DatenOrdner() + u"/Kalender.str"_s, StandardKalenderPfad());
    }

    void angabenUeberstehenDieAblage()
    {
        KopieAngaben a;
        a.planName = u"/home/lehrer/Pläne/Kurs 1.xml"_s;
        a.zeit = QDateTime(QDate(2026, 12, 14), QTime(10, 15, 30, 250), Qt::UTC);
        a.raum = u"Werkstatt 3"_s;
        a.datei = {true, 1765707330123, 4711};
        const std::optional<KopieAngaben> b = KopieAngaben::ausJson(a.alsJson());
        QVERIFY(b);
        QCOMPARE(b->planName, a.planName);
        QCOMPARE(b->zeit, a.zeit);
        QCOMPARE(b->raum, a.raum);
        QVERIFY(b->datei == a.datei);
    }

    void unlesbareAngaben_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("abgeschnitten") << QByteArray("{\"plan\": \"Kurs.xml\", \"zeit\": \"2026-12");
        QTest::newRow("kein Objekt") << QByteArray("[\"Kurs.xml\"]");
        QTest::newRow("ohne Plan") << QByteArray("{\"zeit\": \"2026-12-14T10:15:30.000Z\"}");
        QTest::newRow("ohne Zeit") << QByteArray("{\"plan\": \"Kurs.xml\"}");
        QTest::newRow("falsche Zeit") << QByteArray("{\"plan\": \"Kurs.xml\", \"zeit\": \"gestern\"}");
    }
    void unlesbareAngaben()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!KopieAngaben::ausJson(json));
    }

    // The copy reads back as the plan was, also the room, which the plan file
    // does not hold, and the state of the plan's file at that time.
    void kopieGibtDenPlanWieder()
    {
        const QString datei = tmp.filePath(u"Kurs.xml"_s);
        dateiSchreiben(datei, "alt");
        Sitzung sitzung(basis());
        PlanDokument plan;
        planFuellen(plan, u"Erste Zeile\r\nZweite Zeile mit Umlauten äöüß"_s);
        QVERIFY(sitzung.sichern(1, plan, datei, 2026).ok());

        PlanDokument gelesen;
        QVERIFY(KopieLesen(gelesen, sitzung.planDatei(1)).ok());
        for (int zeile = 1; zeile < plan.zeilenZahl(); ++zeile)
            for (int spalte = 0; spalte < SpZeilen; ++spalte)
                QCOMPARE(gelesen.zelle(zeile, spalte), plan.zelle(zeile, spalte));
        QCOMPARE(gelesen.kopf(KfKlasse), u"2a"_s);
        const std::optional<KopieAngaben> angaben =
            KopieAngaben::ausJson(dateiInhalt(sitzung.angabenDatei(1)));
        QVERIFY(angaben);
        QCOMPARE(angaben->planName, datei);
        QCOMPARE(angaben->raum, u"Werkstatt 3"_s);
        QVERIFY(angaben->datei == DateiStand::von(datei));
        QVERIFY(qAbs(angaben->zeit.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        // Autosave never touches the plan's own file.
        QCOMPARE(dateiInhalt(datei), QByteArray("alt"));
    }

    void tempPlanHatKeinenDateiStand()
    {
        Sitzung sitzung(basis());
        PlanDokument plan;
        planFuellen(plan, u"neu"_s);
        dateiSchreiben(tmp.filePath(u"Temp1"_s), "zufällig gleich benannt");
        QVERIFY(sitzung.sichern(1, plan, u"Temp1"_s, 2026).ok());
        const auto angaben = KopieAngaben::ausJson(dateiInhalt(sitzung.angabenDatei(1)));
        QVERIFY(angaben);
        QVERIFY(!angaben->datei.vorhanden);
    }

    void eineNichtLesbareZeileSchreibtNichts()
    {
        Sitzung sitzung(basis());
        PlanDokument plan;
        planFuellen(plan, u"x"_s);
        plan.setZelle(1, SpDatum, u"kein Datum"_s);
        const Ergebnis e = sitzung.sichern(1, plan, u"Temp1"_s, 2026);
        QVERIFY(!e.ok());
        QVERIFY(e.status != Ergebnis::Status::OrdnerFehler);
        QVERIFY(!QFile::exists(sitzung.planDatei(1)));
    }

    void saubereEndeLaesstNichtsZurueck()
    {
        {
            Sitzung sitzung(basis());
            PlanDokument plan;
            planFuellen(plan, u"x"_s);
            QVERIFY(sitzung.sichern(1, plan, u"Temp1"_s, 2026).ok());
            QVERIFY(sitzung.sichern(2, plan, u"Temp2"_s, 2026).ok());
            sitzung.entfernen(1);
            sitzung.entfernen(2);
            QVERIFY(!QFile::exists(sitzung.planDatei(1)));
            sitzung.beenden();
        }
        QCOMPARE(sitzungsOrdner(basis()), QStringList());
    }

    void endeMitKopieBehaeltSie()
    {
        QString ordner;
        {
            Sitzung sitzung(basis());
            PlanDokument plan;
            planFuellen(plan, u"x"_s);
            QVERIFY(sitzung.sichern(1, plan, u"Temp1"_s, 2026).ok());
            sitzung.beenden();
            ordner = sitzung.ordner();
        }
        QVERIFY(QFile::exists(ordner + u"/Plan1.xml"_s));
        QCOMPARE(Wiederherstellung(basis()).kopien().size(), size_t(1));
    }

    // Two programs at once: neither sees the other's copies while it runs.
    void laufendeSitzungBleibtUnberuehrt()
    {
        Sitzung laufend(basis());
        PlanDokument plan;
        planFuellen(plan, u"x"_s);
        QVERIFY(laufend.sichern(1, plan, u"Temp1"_s, 2026).ok());
        {
            Wiederherstellung fund(basis());
            QVERIFY(fund.kopien().empty());
            fund.verwerfen();
        }
        QVERIFY(QFile::exists(laufend.planDatei(1)));
        // Its own session is not offered to itself either.
        QVERIFY(Wiederherstellung(basis(), laufend.ordner()).kopien().empty());
    }

    // A program killed outright leaves its lock file with a process id that no
    // longer runs.
    void sitzungEinesToten()
    {
        const QString ordner = verlasseneSitzung(basis(), u"Temp1"_s, u"Text"_s);
        QProcess kurz;
        kurz.start(u"true"_s, {});
        QVERIFY(kurz.waitForStarted());
        const qint64 pid = kurz.processId();
        QVERIFY(kurz.waitForFinished());
        dateiSchreiben(ordner + u"/sperre"_s,
                       QByteArray::number(pid) + "\nkob\n" + QSysInfo::machineHostName().toUtf8()
                           + "\n");
        Wiederherstellung fund(basis());
        QCOMPARE(fund.kopien().size(), size_t(1));
        QCOMPARE(fund.kopien().front().angaben.planName, u"Temp1"_s);
        // While it is being decided on, a third program does not see it.
        QVERIFY(Wiederherstellung(basis()).kopien().empty());
    }

    void spaeterBehaeltAlles()
    {
        verlasseneSitzung(basis(), u"Temp1"_s, u"Text"_s);
        Wiederherstellung(basis()).freigeben();
        Wiederherstellung fund(basis());
        QCOMPARE(fund.kopien().size(), size_t(1));
    }

    void verwerfenLoeschtKopieUndSitzung()
    {
        verlasseneSitzung(basis(), u"Temp1"_s, u"Text"_s);
        Wiederherstellung(basis()).verwerfen();
        QCOMPARE(sitzungsOrdner(basis()), QStringList());
        QVERIFY(Wiederherstellung(basis()).kopien().empty());
    }

    void uebernehmenZiehtDieKopieUm()
    {
        verlasseneSitzung(basis(), u"Temp1"_s, u"Wieder da"_s);
        Sitzung neu(basis());
        {
            Wiederherstellung fund(basis());
            QCOMPARE(fund.kopien().size(), size_t(1));
            QVERIFY(neu.uebernehmen(3, fund.kopien().front()));
            fund.abschliessen();
        }
        QCOMPARE(sitzungsOrdner(basis()), QStringList{QDir(neu.ordner()).dirName()});
        PlanDokument plan;
        QVERIFY(KopieLesen(plan, neu.planDatei(3)).ok());
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"Wieder da"_s);
    }

    // A damaged copy is reported and kept aside, never deleted, and the copies
    // beside it are still offered.
    void beschaedigteKopie_data()
    {
        QTest::addColumn<QString>("verderben"); // which file, and how
        QTest::newRow("Plan abgeschnitten") << u"xml:abschneiden"_s;
        QTest::newRow("Plan fehlt") << u"xml:loeschen"_s;
        QTest::newRow("Angaben fehlen") << u"json:loeschen"_s;
        QTest::newRow("Angaben unlesbar") << u"json:abschneiden"_s;
        QTest::newRow("kein Plan") << u"xml:ersetzen"_s;
    }
    void beschaedigteKopie()
    {
        QFETCH(QString, verderben);
        const QString ordner = verlasseneSitzung(basis(), u"Temp1"_s, u"heil"_s);
        QFile::copy(ordner + u"/Plan1.xml"_s, ordner + u"/Plan2.xml"_s);
        QFile::copy(ordner + u"/Plan1.json"_s, ordner + u"/Plan2.json"_s);
        const QStringList teile = verderben.split(u':');
        const QString datei = ordner + u"/Plan1."_s + teile[0];
        const QByteArray inhalt = dateiInhalt(datei);
        if (teile[1] == u"loeschen"_s)
            QVERIFY(QFile::remove(datei));
        else if (teile[1] == u"abschneiden"_s)
            dateiSchreiben(datei, inhalt.left(inhalt.size() / 2));
        else
            dateiSchreiben(datei, "Hallo");

        Wiederherstellung fund(basis());
        QCOMPARE(fund.kopien().size(), size_t(1));
        QCOMPARE(QFileInfo(fund.kopien().front().planDatei).fileName(), u"Plan2.xml"_s);
        QCOMPARE(fund.beschaedigt().size(), size_t(1));
        const QString beiseite = fund.beschaedigt().front().datei;
        QVERIFY(beiseite.startsWith(fund.beschaedigtOrdner()));
        QVERIFY(QFile::exists(beiseite));
        QVERIFY(!fund.beschaedigt().front().grund.isEmpty());
        fund.verwerfen();
        // What was left of the damaged copy is all still there.
        const QStringList behalten = QDir(fund.beschaedigtOrdner()).entryList(QDir::Files);
        QCOMPARE(behalten.size(), teile[1] == u"loeschen"_s ? 1 : 2);
        if (teile[1] != u"loeschen"_s)
            QCOMPARE(behalten.filter(u".xml"_s).size(), 1);
    }

    void ordnerNichtAnlegbar()
    {
        // A file where the folder should be: no session, a message.
        dateiSchreiben(basis(), "im Weg");
        Sitzung sitzung(basis());
        QVERIFY(!sitzung.oeffnen().ok());
        QVERIFY(!sitzung.offen());
        PlanDokument plan;
        planFuellen(plan, u"x"_s);
        const Ergebnis e = sitzung.sichern(1, plan, u"Temp1"_s, 2026);
        QVERIFY(!e.ok());
        QCOMPARE(e.status, Ergebnis::Status::OrdnerFehler);
        QVERIFY(Wiederherstellung(basis()).kopien().empty());
        QFile::remove(basis());
    }
};

QTEST_GUILESS_MAIN(TestWiederherstellung)
#include "tst_wiederherstellung.moc"
