// Recovery copies: the session's own copies, their records, the copies that
// ended sessions left, locks between running programs, damaged copies.
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/plan/wiederherstellung.h"
#include "core/settings/appsettings.h"
#include "testdateien.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// neu: a new plan, never saved, as the recovery keeps most of them here.
void planFuellen(PlanDokument &plan, const QString &lehrstoff, bool neu = true)
{
    plan.NeuerPlan();
    plan.setNieGespeichert(neu);
    plan.setZeilenZahl(3);
    plan.setKopf(KfKlasse, u"2a"_s);
    plan.setKopf(KfRaum, u"Werkstatt 3"_s);
    plan.setZelle(1, SpDatum, u"05.10.09"_s);
    plan.setZelle(1, SpLehrstoff, lehrstoff);
    plan.setZelle(2, SpKompetenzen, u"Größen & <Maße>"_s);
    plan.setGeaendert(true);
}

// A session of a program that ended without cleaning up.
QString verlasseneSitzung(const QString &basis, const QString &planName, const QString &lehrstoff,
                          bool neu = true)
{
    Sitzung sitzung(basis);
    PlanDokument plan;
    planFuellen(plan, lehrstoff, neu);
    const Ergebnis e = sitzung.sichern(1, plan, planName, 2026);
    if (!e.ok())
        qWarning("%ls", qUtf16Printable(e.meldung));
    return sitzung.ordner(); // the lock goes with the object, the copy stays
}

// The lock file of a program that died before it wrote anything sensible.
void sperreVerderben(const QString &ordner, const QByteArray &inhalt, qint64 alterSekunden)
{
    const QString sperre = ordner + u"/sperre"_s;
    dateiSchreiben(sperre, inhalt);
    QFile f(sperre);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-alterSekunden),
                          QFileDevice::FileModificationTime));
}

// The lock of a process that has ended.
QByteArray toteSperre()
{
    QProcess kurz;
    kurz.start(u"true"_s, {});
    kurz.waitForStarted();
    const qint64 pid = kurz.processId();
    kurz.waitForFinished();
    return QByteArray::number(pid) + "\nkob\n"
        + QSysInfo::machineHostName().toUtf8() + "\n";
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
        planFuellen(plan, u"Erste Zeile\r\nZweite Zeile mit Umlauten äöüß"_s, false);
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

    void neuerPlanHatKeinenDateiStand()
    {
        Sitzung sitzung(basis());
        PlanDokument plan;
        planFuellen(plan, u"neu"_s);
        dateiSchreiben(tmp.filePath(u"Temp1"_s), "zufällig gleich benannt");
        QVERIFY(sitzung.sichern(1, plan, u"Temp1"_s, 2026).ok());
        const auto angaben = KopieAngaben::ausJson(dateiInhalt(sitzung.angabenDatei(1)));
        QVERIFY(angaben);
        QVERIFY(!angaben->datei.vorhanden);
        QVERIFY(angaben->neu);
    }

    // A plan with a file is recorded with it, whatever the file is called.
    void gespeicherterPlanNamensTemp()
    {
        const QString datei = tmp.filePath(u"Temperatur.xml"_s);
        dateiSchreiben(datei, "alt");
        Sitzung sitzung(basis());
        PlanDokument plan;
        planFuellen(plan, u"x"_s, false);
        QVERIFY(sitzung.sichern(1, plan, datei, 2026).ok());
        const auto angaben = KopieAngaben::ausJson(dateiInhalt(sitzung.angabenDatei(1)));
        QVERIFY(angaben);
        QVERIFY(!angaben->neu);
        QCOMPARE(angaben->planName, datei);
        QVERIFY(angaben->datei == DateiStand::von(datei));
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

    // A copy whose record is missing or damaged is still offered: the plan's
    // name as far as the record gives it, else what its header says, and the
    // time of the copy.
    void beschaedigteAngabenNebenHeilerKopie_data()
    {
        QTest::addColumn<QByteArray>("json"); // null: the record is missing
        QTest::addColumn<QString>("name");    // what the message calls the plan
        QTest::addColumn<QString>("planName");

        const QByteArray heil =
            "{\"plan\": \"/home/lehrer/Kurs \\\"A\\\".xml\", \"zeit\": \"2026-12-14T10:15:30.000Z\"}";
        QTest::newRow("fehlt") << QByteArray() << u"ein Plan (Klasse „2a“)"_s << QString();
        QTest::newRow("leer") << QByteArray("") << u"ein Plan (Klasse „2a“)"_s << QString();
        QTest::newRow("Unsinn") << QByteArray("\x01\xff{{{") << u"ein Plan (Klasse „2a“)"_s << QString();
        QTest::newRow("abgeschnitten nach dem Namen")
            << heil.left(heil.indexOf("\"zeit\"") + 9) << u"/home/lehrer/Kurs \"A\".xml"_s
            << u"/home/lehrer/Kurs \"A\".xml"_s;
        QTest::newRow("abgeschnitten im Namen")
            << heil.left(20) << u"ein Plan (Klasse „2a“)"_s << QString();
        QTest::newRow("Zeit unlesbar")
            << QByteArray("{\"plan\": \"/p/Kurs.xml\", \"zeit\": \"gestern\"}") << u"/p/Kurs.xml"_s
            << u"/p/Kurs.xml"_s;
    }
    void beschaedigteAngabenNebenHeilerKopie()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QFETCH(QString, planName);
        const QString ordner = verlasseneSitzung(basis(), u"/p/anders.xml"_s, u"heil"_s, false);
        const QString angaben = ordner + u"/Plan1.json"_s;
        if (json.isNull())
            QVERIFY(QFile::remove(angaben));
        else
            dateiSchreiben(angaben, json);

        Wiederherstellung fund(basis());
        QCOMPARE(fund.kopien().size(), size_t(1));
        QVERIFY(fund.beschaedigt().empty());
        const WiederherstellbareKopie &kopie = fund.kopien().front();
        QVERIFY(kopie.angabenBeschaedigt);
        QCOMPARE(kopie.anzeigeName, name);
        QCOMPARE(kopie.angaben.planName, planName);
        QVERIFY(qAbs(kopie.angaben.zeit.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        PlanDokument plan;
        QVERIFY(KopieLesen(plan, kopie.planDatei).ok());
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"heil"_s);
        // It is written anew, never moved on with its damaged record.
        Sitzung neu(basis());
        QVERIFY(!neu.uebernehmen(1, kopie));
        QVERIFY(QFile::exists(kopie.planDatei));
    }

    void planNameAusAngaben_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::newRow("heil") << QByteArray("{\"plan\": \"/a.xml\", \"zeit\": \"2026-12-14T10:15:30Z\"}")
                              << u"/a.xml"_s;
        QTest::newRow("Escapes") << QByteArray("{\"plan\":\"C:\\\\Pl\\u00e4ne\\\\b.xml\",\"zeit")
                                 << u"C:\\Pläne\\b.xml"_s;
        QTest::newRow("ohne Ende") << QByteArray("{\"plan\": \"/a.x") << QString();
        QTest::newRow("kein Text") << QByteArray("{\"plan\": 17, \"zeit\": \"x\"}") << QString();
        QTest::newRow("leer") << QByteArray() << QString();
        QTest::newRow("Muell") << QByteArray("\"plan\"\"plan\":\"\\") << QString();
    }
    void planNameAusAngaben()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, name);
        QCOMPARE(KopieAngaben::planNameAus(json), name);
    }

    // A program that died before its lock file held anything readable: once
    // the file is older than a moment, its session is taken and offered.
    void leereOderUnlesbareSperre_data()
    {
        QTest::addColumn<QByteArray>("sperre");
        QTest::addColumn<int>("alter"); // seconds
        QTest::addColumn<bool>("angeboten");
        QTest::newRow("leer") << QByteArray() << 3600 << true;
        QTest::newRow("Unsinn") << QByteArray("kein Prozess\n") << 3600 << true;
        QTest::newRow("Binaeres") << QByteArray("\0\xff\xfe\n\0", 5) << 120 << true;
        QTest::newRow("Prozess 0") << QByteArray("0\nkob\n\n") << 3600 << true;
        QTest::newRow("negativer Prozess") << QByteArray("-1\nkob\n\n") << 3600 << true;
        // Would be process 1 if cut to 32 bits.
        QTest::newRow("Prozess jenseits 32 Bit") << QByteArray("4294967297\nkob\n\n") << 3600 << true;
        // Still being written by a program that has just started.
        QTest::newRow("leer und frisch") << QByteArray() << 0 << false;
    }
    void leereOderUnlesbareSperre()
    {
        QFETCH(QByteArray, sperre);
        QFETCH(int, alter);
        QFETCH(bool, angeboten);
        const QString ordner = verlasseneSitzung(basis(), u"Temp1"_s, u"Text"_s);
        sperreVerderben(ordner, sperre, alter);
        Wiederherstellung fund(basis());
        QCOMPARE(fund.kopien().size(), size_t(angeboten ? 1 : 0));
        if (!angeboten)
            return;
        QVERIFY(!fund.kopien().front().nurLesen);
        // Held now: a third program does not see it meanwhile.
        QVERIFY(Wiederherstellung(basis()).kopien().empty());
    }

    void lebendeSitzungAufAnderemRechner()
    {
        const QString ordner = verlasseneSitzung(basis(), u"Temp1"_s, u"Text"_s);
        sperreVerderben(ordner, "1\nkob\nein-anderer-rechner\n", 3600);
        QVERIFY(Wiederherstellung(basis()).kopien().empty());
    }

    // An ended session whose lock cannot be replaced, as in a folder that
    // cannot be written: here the lock file class finds its removal lock
    // taken. The copy is offered all the same, and nothing there is touched.
    void sperreNichtErsetzbar()
    {
        const QString ordner = verlasseneSitzung(basis(), u"Temp1"_s, u"Text"_s);
        const QByteArray sperre = toteSperre();
        sperreVerderben(ordner, sperre, 0);
        QLockFile entfernen(ordner + u"/sperre.rmlock"_s);
        QVERIFY(entfernen.tryLock(0));
        {
            Wiederherstellung fund(basis());
            QCOMPARE(fund.kopien().size(), size_t(1));
            QVERIFY(fund.kopien().front().nurLesen);
            Sitzung neu(basis());
            QVERIFY(!neu.uebernehmen(1, fund.kopien().front()));
            fund.verwerfen();
        }
        QVERIFY(QFile::exists(ordner + u"/Plan1.xml"_s));
        QCOMPARE(dateiInhalt(ordner + u"/sperre"_s), sperre);
        entfernen.unlock();
        QCOMPARE(Wiederherstellung(basis()).kopien().size(), size_t(1));
    }

    // A folder that cannot be written for real; root writes everywhere, so
    // this runs only for a normal user.
    void schreibgeschuetzterOrdner()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        const QString ordner = verlasseneSitzung(basis(), u"Temp1"_s, u"Text"_s);
        dateiSchreiben(ordner + u"/sperre"_s, toteSperre());
        const QString kaputt = ordner + u"/Plan2.xml"_s;
        dateiSchreiben(kaputt, "<KOBPLANUNG>");
        QFile::copy(ordner + u"/Plan1.json"_s, ordner + u"/Plan2.json"_s);
        const auto nurLesbar = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        QVERIFY(QFile::setPermissions(ordner, nurLesbar));
        QVERIFY(QFile::setPermissions(basis(), nurLesbar));
        {
            Wiederherstellung fund(basis());
            QCOMPARE(fund.kopien().size(), size_t(1));
            QVERIFY(fund.kopien().front().nurLesen);
            QCOMPARE(fund.beschaedigt().size(), size_t(1));
            QCOMPARE(fund.beschaedigt().front().datei, kaputt); // reported where it is
            fund.verwerfen();
        }
        const auto voll = nurLesbar | QFileDevice::WriteOwner;
        QVERIFY(QFile::setPermissions(basis(), voll));
        QVERIFY(QFile::setPermissions(ordner, voll));
        QVERIFY(QFile::exists(ordner + u"/Plan1.xml"_s));
        QVERIFY(QFile::exists(kaputt));
    }

    // A plan opened by a relative name goes home to its own folder, whatever
    // the current folder of the next start.
    void relativerNameWirdAbsolut()
    {
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir().mkpath(tmp.filePath(u"Klasse 2a"_s)));
        QVERIFY(QDir::setCurrent(tmp.filePath(u"Klasse 2a"_s)));
        dateiSchreiben(u"Kurs.xml"_s, "alt");
        verlasseneSitzung(basis(), u"./Kurs.xml"_s, u"Text"_s, false);
        QVERIFY(QDir::setCurrent(vorher));

        Wiederherstellung fund(basis());
        QCOMPARE(fund.kopien().size(), size_t(1));
        const KopieAngaben &angaben = fund.kopien().front().angaben;
        QCOMPARE(angaben.planName, tmp.filePath(u"Klasse 2a/Kurs.xml"_s));
        QVERIFY(angaben.datei == DateiStand::von(tmp.filePath(u"Klasse 2a/Kurs.xml"_s)));
        fund.verwerfen();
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

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestWiederherstellung)
#include "tst_wiederherstellung.moc"
