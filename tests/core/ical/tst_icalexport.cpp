// The iCalendar export: events per dated row read back with libical and with
// an independent reader, stable UIDs, umlauts and long texts folded, and the
// plans that give no calendar.

#include "core/ical/icalexport.h"
#include "core/plan/planfile.h"
#include "core/plan/plandokument.h"
#include "core/util/kobtools.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <libical/ical.h>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString langerText = u"Die Schülerinnen und Schüler berechnen Leistungen, Wirkungsgrade und "
                           "Verluste elektrischer Maschinen und wählen Schutzmaßnahmen gegen "
                           "gefährliche Körperströme aus; „Übung“ – Größe €."_s;

// Rows: two lessons on one day, a long row with umlauts, a row of material
// without a date, an empty row.
void beispielPlan(PlanDokument &plan)
{
    plan.NeuerPlan();
    plan.setKopf(KfGegenstand, u"Fachkunde"_s);
    plan.setZeilenZahl(6);
    const auto zeile = [&plan](int z, const QString &datum, const QString &stoff) {
        plan.setZelle(z, SpDatum, datum);
        plan.setZelle(z, SpLehrstoff, stoff);
    };
    zeile(1, u"05.10.09"_s, u"Ohmsches Gesetz\r\nÜbungen"_s);
    zeile(2, u"05.10.09"_s, u"Leistung"_s);
    zeile(3, u"07.10.09"_s, langerText);
    plan.setZelle(3, SpKompetenzen, u"Arbeitet genau"_s);
    zeile(4, QString(), u"Wiederholung"_s);
}

// A plan of the given rows (date, Lehrstoff) with an empty header.
void zeilenPlan(PlanDokument &plan, const QList<std::pair<QString, QString>> &zeilen)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(int(zeilen.size()) + 1);
    for (int z = 1; z <= zeilen.size(); ++z) {
        plan.setZelle(z, SpDatum, zeilen[z - 1].first);
        plan.setZelle(z, SpLehrstoff, zeilen[z - 1].second);
    }
}

struct Termin {
    QString uid, summary, description;
    QDate start;
    bool ganztags;
};

QList<Termin> lesen(const QByteArray &text)
{
    QList<Termin> termine;
    icalcomponent *kalender = icalparser_parse_string(text.constData());
    if (!kalender)
        return termine;
    for (icalcomponent *t = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); t;
         t = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(t);
        const char *beschreibung = icalcomponent_get_description(t);
        termine.append({QString::fromUtf8(icalcomponent_get_uid(t)),
                        QString::fromUtf8(icalcomponent_get_summary(t)),
                        QString::fromUtf8(beschreibung ? beschreibung : ""),
                        QDate(start.year, start.month, start.day), start.is_date == 1});
    }
    icalcomponent_free(kalender);
    return termine;
}

const QDateTime jetzt(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);

QSet<QString> uids(const PlanDokument &plan, const QString &planName)
{
    QSet<QString> menge;
    for (const Termin &t : lesen(ICalErzeugen(plan, planName, jetzt, 2026).wert.text))
        menge.insert(t.uid);
    return menge;
}

} // namespace

class TestICalExport : public QObject {
    Q_OBJECT
private slots:
    void oneAllDayEventPerDatedRow()
    {
        PlanDokument plan;
        beispielPlan(plan);
        const ErgebnisMit<ICalKalender> e = ICalErzeugen(plan, u"/schule/et.xml"_s, jetzt, 2026);
        QVERIFY(e.ok());
        QCOMPARE(e.wert.termine, 3);
        QCOMPARE(e.wert.ohneDatum, 1);
        const QList<Termin> termine = lesen(e.wert.text);
        QCOMPARE(termine.size(), 3);
        QCOMPARE(termine[0].start, QDate(2009, 10, 5));
        QCOMPARE(termine[1].start, QDate(2009, 10, 5));
        QCOMPARE(termine[2].start, QDate(2009, 10, 7));
        for (const Termin &t : termine)
            QVERIFY(t.ganztags);
        QCOMPARE(termine[0].summary, u"Fachkunde: Ohmsches Gesetz"_s);
        QCOMPARE(termine[0].description, u"Lehrstoff:\nOhmsches Gesetz\nÜbungen"_s);
        QCOMPARE(termine[2].description,
                 u"Lehrstoff:\n"_s + langerText + u"\n\nKompetenzen:\nArbeitet genau"_s);
        QVERIFY(termine[0].uid != termine[1].uid);
        QVERIFY(ICalHinweis(e.wert).contains(u"3 Termine"_s));
        QVERIFY(ICalHinweis(e.wert).contains(u"1 Zeile ohne Datum"_s));
    }

    // Long texts are folded at 75 octets, never inside a UTF-8 character, and
    // every line ends with CR LF.
    void linesAreFoldedAndEndWithCrLf()
    {
        PlanDokument plan;
        beispielPlan(plan);
        const QByteArray text = ICalErzeugen(plan, u"et.xml"_s, jetzt, 2026).wert.text;
        QVERIFY(text.endsWith("\r\n"));
        QVERIFY(!text.contains("\r\n\r\n"));
        for (const QByteArray &zeile : text.split('\n')) {
            QVERIFY2(zeile.size() <= 76, zeile.constData()); // 75 octets and the CR
            QVERIFY(zeile.isEmpty() || zeile.endsWith('\r'));
            QVERIFY2(QString::fromUtf8(zeile).toUtf8() == zeile, zeile.constData());
        }
    }

    // The next export of the same plan, changed and moved to another folder
    // or renamed, updates the same events.
    void uidsStayTheSameInTheNextExport()
    {
        PlanDokument plan;
        beispielPlan(plan);
        const QList<Termin> erste = lesen(ICalErzeugen(plan, u"/a/et.xml"_s, jetzt, 2026).wert.text);
        plan.setZelle(1, SpLehrstoff, u"geändert"_s);
        for (const QString &name : {u"/b/et.xml"_s, u"/a/et-Kopie.xml"_s}) {
            const QList<Termin> zweite =
                lesen(ICalErzeugen(plan, name, jetzt.addDays(3), 2026).wert.text);
            QCOMPARE(zweite.size(), erste.size());
            for (int i = 0; i < erste.size(); ++i)
                QCOMPARE(zweite[i].uid, erste[i].uid);
        }
    }

    // Plans of other classes, subjects, courses, groups or years share no
    // UID with the plan, even under the same file name.
    void otherPlansNeverShareAUid_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::newRow("school year") << int(KfSchuljahr) << u"2010/11"_s;
        QTest::newRow("course") << int(KfLehrgang) << u"2. Lehrgang"_s;
        QTest::newRow("class") << int(KfKlasse) << u"2b"_s;
        QTest::newRow("group") << int(KfGruppe) << u"B"_s;
        QTest::newRow("subject") << int(KfGegenstand) << u"Angewandte Mathematik"_s;
        // The fields are kept apart: moving text from one to the next is another plan.
        QTest::newRow("class text moved into the group") << int(KfGruppe) << u"2aA"_s;
    }
    void otherPlansNeverShareAUid()
    {
        QFETCH(int, feld);
        QFETCH(QString, text);
        PlanDokument plan;
        beispielPlan(plan);
        plan.setKopf(KfKlasse, u"2a"_s);
        plan.setKopf(KfGruppe, u"A"_s);
        const QSet<QString> erste = uids(plan, u"/2a/Plan.xml"_s);
        if (feld == KfGruppe && text == u"2aA"_s)
            plan.setKopf(KfKlasse, QString());
        plan.setKopf(KopfFeld(feld), text);
        const QSet<QString> andere = uids(plan, u"/2b/Plan.xml"_s);
        QCOMPARE(andere.size(), erste.size());
        QVERIFY(!andere.intersects(erste));
    }

    // Rows of one date, also far apart, are events of their own.
    void everyRowOfADateHasItsOwnUid()
    {
        PlanDokument plan;
        zeilenPlan(plan, {{u"05.10.09"_s, u"A"_s}, {u"06.10.09"_s, u"B"_s},
                          {u"05.10.09"_s, u"C"_s}, {u"06.10.09"_s, u"D"_s},
                          {u"05.10.09"_s, u"E"_s}});
        QCOMPARE(uids(plan, u"et.xml"_s).size(), 5);
    }

    // A plan with an empty header is told apart by its file name alone.
    void anEmptyHeaderFallsBackToTheFileName()
    {
        PlanDokument plan;
        zeilenPlan(plan, {{u"05.10.09"_s, u"A"_s}});
        QCOMPARE(uids(plan, u"/a/et.xml"_s), uids(plan, u"/b/et.xml"_s));
        QVERIFY(!uids(plan, u"/a/et.xml"_s).intersects(uids(plan, u"/a/mathe.xml"_s)));
    }

    // Dated rows without material in the four text columns give no event and
    // are counted; white space and control characters are no material.
    void datedRowsWithoutMaterialAreSkipped()
    {
        PlanDokument plan;
        zeilenPlan(plan, {{u"05.10.09"_s, u"Stoff"_s}, {u"06.10.09"_s, QString()},
                          {u"07.10.09"_s, u" \r\n\t\u0001"_s}, {QString(), u"ohne Datum"_s},
                          {u"08.10.09"_s, QString()}});
        plan.setZelle(5, SpKompetenzen, u"nur Kompetenzen"_s);
        const ErgebnisMit<ICalKalender> e = ICalErzeugen(plan, u"et.xml"_s, jetzt, 2026);
        QVERIFY(e.ok());
        QCOMPARE(e.wert.termine, 2);
        QCOMPARE(e.wert.ohneStoff, 2);
        QCOMPARE(e.wert.ohneDatum, 1);
        const QList<Termin> termine = lesen(e.wert.text);
        QCOMPARE(termine.size(), 2);
        QCOMPARE(termine[0].start, QDate(2009, 10, 5));
        QCOMPARE(termine[1].start, QDate(2009, 10, 8));
        QCOMPARE(termine[1].summary, u"nur Kompetenzen"_s);
        QVERIFY2(ICalHinweis(e.wert).contains(
                     u"2 Zeilen mit Datum, aber ohne Lehrstoff wurden übersprungen."_s),
                 qPrintable(ICalHinweis(e.wert)));

        zeilenPlan(plan, {{u"05.10.09"_s, QString()}});
        const ErgebnisMit<ICalKalender> keiner = ICalErzeugen(plan, u"et.xml"_s, jetzt, 2026);
        QVERIFY(!keiner.ok());
        QVERIFY2(keiner.meldung.contains(u"Keine Zeile mit einem Datum hat Lehrstoff"_s),
                 qPrintable(keiner.meldung));
    }

    // No control character reaches the file; a tab becomes a space and line
    // breaks stay line breaks (written as "\n").
    void controlCharactersAreLeftOut()
    {
        PlanDokument plan;
        zeilenPlan(plan, {{u"05.10.09"_s, u"a\u0001b\tc\u001bd\u007fe\r\nf\rg"_s}});
        plan.setKopf(KfGegenstand, u"Fach\u0007kunde"_s);
        QByteArray text = ICalErzeugen(plan, u"et.xml"_s, jetzt, 2026).wert.text;
        for (char c : text.replace("\r\n", ""))
            QVERIFY2(uchar(c) >= 0x20 && uchar(c) != 0x7f, qPrintable(QString::number(uchar(c))));
        const QList<Termin> termine = lesen(ICalErzeugen(plan, u"et.xml"_s, jetzt, 2026).wert.text);
        QCOMPARE(termine.value(0).summary, u"Fachkunde: ab cde"_s);
        QCOMPARE(termine.value(0).description, u"Lehrstoff:\nab cde\nf\ng"_s);
    }

    // The file is written in blocks: it holds exactly the calendar, also
    // where many events cross the blocks' borders.
    void theFileHoldsTheWholeCalendar()
    {
        PlanDokument plan;
        QList<std::pair<QString, QString>> zeilen;
        for (int i = 0; i < 3000; ++i)
            zeilen.append({QDate(2009, 9, 7).addDays(i / 3).toString(u"dd.MM.yy"_s),
                           langerText + QString::number(i)});
        zeilenPlan(plan, zeilen);
        QTemporaryDir ordner;
        const QString ausgabe = ordner.filePath(u"gross.ics"_s);
        const ErgebnisMit<ICalKalender> e = ICalExportieren(plan, u"et.xml"_s, ausgabe, jetzt, 2026);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(e.wert.termine, 3000);
        QFile datei(ausgabe);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray geschrieben = datei.readAll();
        QCOMPARE(geschrieben, ICalErzeugen(plan, u"et.xml"_s, jetzt, 2026).wert.text);
        QCOMPARE(lesen(geschrieben).size(), 3000);
    }

    // The window exports through the same function: never onto the plan it
    // shows, another plan, a folder or a device; nothing is changed.
    void theExportNeverReplacesAPlan_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("meldungEnthaelt");
        QTest::newRow("its own plan") << u"et.xml"_s << u"ist zugleich die Eingabe"_s;
        QTest::newRow("another plan") << u"anderer.xml"_s << u"ist ein KOB-Plan"_s;
        QTest::newRow("a folder") << u"ordner"_s << u"ist ein Ordner"_s;
        QTest::newRow("a device") << u"/dev/null"_s << u"keine gewöhnliche Datei"_s;
    }
    void theExportNeverReplacesAPlan()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, meldungEnthaelt);
        QTemporaryDir ordner;
        PlanDokument plan;
        beispielPlan(plan);
        const QByteArray planText = PlanText(plan, {}, 2026);
        for (const QString &name : {u"et.xml"_s, u"anderer.xml"_s}) {
            QFile datei(ordner.filePath(name));
            QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(planText) == planText.size());
        }
        QVERIFY(QDir(ordner.path()).mkdir(u"ordner"_s));
        const QString pfad = ziel.startsWith(u'/') ? ziel : ordner.filePath(ziel);
        const ErgebnisMit<ICalKalender> e =
            ICalExportieren(plan, ordner.filePath(u"et.xml"_s), pfad, jetzt, 2026);
        QVERIFY(!e.ok());
        QVERIFY2(e.meldung.contains(meldungEnthaelt), qPrintable(e.meldung));
        for (const QString &name : {u"et.xml"_s, u"anderer.xml"_s}) {
            QFile datei(ordner.filePath(name));
            QVERIFY(datei.open(QIODevice::ReadOnly));
            QCOMPARE(datei.readAll(), planText);
        }
    }

    void plansThatGiveNoCalendar_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("meldungEnthaelt");
        QTest::newRow("no dated row") << QString() << u"keine Zeile mit einem Datum"_s;
        QTest::newRow("a date that does not parse") << u"31.02.09"_s << u"Zeile 2: „31.02.09“"_s;
    }
    void plansThatGiveNoCalendar()
    {
        QFETCH(QString, datum);
        QFETCH(QString, meldungEnthaelt);
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZeilenZahl(3);
        plan.setZelle(1, SpLehrstoff, u"Stoff"_s);
        plan.setZelle(2, SpDatum, datum);
        QTemporaryDir ordner;
        const QString ausgabe = ordner.filePath(u"plan.ics"_s);
        const ErgebnisMit<ICalKalender> e = ICalExportieren(plan, u"plan.xml"_s, ausgabe, jetzt, 2026);
        QVERIFY(!e.ok());
        QVERIFY2(e.meldung.contains(meldungEnthaelt), qPrintable(e.meldung));
        QVERIFY(!QFile::exists(ausgabe));
    }

    // The sample plan, exported to a file and read by Python's icalendar.
    void theSamplePlanParsesWithAnIndependentReader()
    {
        PlanDokument plan;
        const QString beispiel = QStringLiteral(KOB_FIXTURES "/../../examples/Beispiel.xml");
        QVERIFY(DateiEinlesen(plan, beispiel, false).ok());
        QTemporaryDir ordner;
        const QString ausgabe = ordner.filePath(u"Beispiel.ics"_s);
        const ErgebnisMit<ICalKalender> e = ICalExportieren(plan, beispiel, ausgabe, jetzt, 2026);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QVERIFY(e.wert.termine > 10);

        const char *skript = R"py(
import sys, icalendar
kalender = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
termine = [k for k in kalender.walk('VEVENT')]
print(len(termine))
print(len({str(t['UID']) for t in termine}))
print(termine[0].decoded('DTSTART').isoformat())
print(str(termine[0]['SUMMARY']))
)py";
        QProcess python;
        python.start(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromUtf8(skript), ausgabe});
        QVERIFY(python.waitForFinished(30000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QStringList zeilen = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
        QCOMPARE(zeilen.value(0).toInt(), e.wert.termine);
        QCOMPARE(zeilen.value(1).toInt(), e.wert.termine);
        QCOMPARE(zeilen.value(2), DatumAusWert(GridDatumLesen(plan.zelle(1, SpDatum), 2026))
                                      .toString(Qt::ISODate));
        QFile datei(ausgabe);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(zeilen.value(3), lesen(datei.readAll()).value(0).summary);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestICalExport)
#include "tst_icalexport.moc"
