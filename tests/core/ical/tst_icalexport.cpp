// The iCalendar export: events per dated row read back with libical and with
// an independent reader, stable UIDs, umlauts and long texts folded, and the
// plans that give no calendar.

#include "ical/icalexport.h"
#include "plan/planfile.h"
#include "plan/plandokument.h"
#include "util/kobtools.h"

#include <QFile>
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

    void uidsStayTheSameInTheNextExport()
    {
        PlanDokument plan;
        beispielPlan(plan);
        const QList<Termin> erste = lesen(ICalErzeugen(plan, u"/a/et.xml"_s, jetzt, 2026).wert.text);
        plan.setZelle(1, SpLehrstoff, u"geändert"_s);
        const QList<Termin> zweite =
            lesen(ICalErzeugen(plan, u"/b/et.xml"_s, jetzt.addDays(3), 2026).wert.text);
        QCOMPARE(zweite.size(), erste.size());
        for (int i = 0; i < erste.size(); ++i)
            QCOMPARE(zweite[i].uid, erste[i].uid);
        const QList<Termin> anderer = lesen(ICalErzeugen(plan, u"mathe.xml"_s, jetzt, 2026).wert.text);
        QVERIFY(anderer[0].uid != erste[0].uid);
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
        QCOMPARE(zeilen.value(3), lesen(e.wert.text).value(0).summary);
    }
};

QTEST_GUILESS_MAIN(TestICalExport)
#include "tst_icalexport.moc"
