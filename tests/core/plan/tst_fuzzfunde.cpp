// Inputs the fuzzers found troublesome, replayed through the plan reader and
// the text and CSV imports. Every file under fixtures/fuzz/<target>/ is a
// case of its own: dropping a new finding there is all it takes. Each must
// end with a sane plan; a plan that was read must also survive saving and
// reopening unchanged.

#include "core/plan/austausch.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "testdateien.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Jahr = 2010;

QString fundOrdner(const QString &ziel)
{
    return QStringLiteral(KOB_FIXTURES "/fuzz/") + ziel;
}

// One row per finding of the target; an empty name when there is none yet.
void funde(const QString &ziel)
{
    QTest::addColumn<QString>("datei");
    const QDir ordner(fundOrdner(ziel));
    const QStringList namen = ordner.entryList(QDir::Files, QDir::Name);
    for (const QString &name : namen)
        QTest::newRow(qPrintable(name)) << ordner.filePath(name);
    if (namen.isEmpty())
        QTest::newRow("keine Funde") << QString();
}

QString sichtbar(const QString &t)
{
    QString s;
    for (QChar c : t.left(80))
        s += c.unicode() >= 0x20 && c.unicode() < 0x7F
                 ? QString(c)
                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return s;
}

// Lines inside a cell are separated by CR LF and by nothing else.
bool nurCRLF(const QString &t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i + 1 < t.size() && t[i] == u'\r' && t[i + 1] == u'\n')
            ++i;
        else if (t[i] == u'\r' || t[i] == u'\n')
            return false;
    }
    return true;
}

// The first difference in header and cells (Raum aside, line counts by their
// meaning) and in the links to a curriculum; empty when none.
QString unterschied(const PlanDokument &a, const PlanDokument &b)
{
    if (a.zeilenZahl() != b.zeilenZahl())
        return u"%1 rows, then %2"_s.arg(a.zeilenZahl()).arg(b.zeilenZahl());
    if (a.lehrplanVerweis() != b.lehrplanVerweis())
        return u"the link to the curriculum"_s;
    for (int f = 0; f < KfRaum; ++f)
        if (a.kopf(KopfFeld(f)) != b.kopf(KopfFeld(f)))
            return u"header field %1: %2, then %3"_s.arg(f).arg(sichtbar(a.kopf(KopfFeld(f))),
                                                               sichtbar(b.kopf(KopfFeld(f))));
    for (int r = 1; r < a.zeilenZahl(); ++r) {
        if (a.zeilenHoeheZahl(r) != b.zeilenHoeheZahl(r))
            return u"row %1: %2 lines, then %3"_s.arg(r).arg(a.zeilenHoeheZahl(r))
                .arg(b.zeilenHoeheZahl(r));
        for (int s = 0; s < SpZeilen; ++s)
            if (a.zelle(r, s) != b.zelle(r, s))
                return u"row %1 column %2: %3, then %4"_s.arg(r).arg(s).arg(
                    sichtbar(a.zelle(r, s)), sichtbar(b.zelle(r, s)));
        if (a.kompetenzbereiche(r) != b.kompetenzbereiche(r))
            return u"row %1: areas %2, then %3"_s.arg(r).arg(
                sichtbar(a.kompetenzbereiche(r).join(u'|')),
                sichtbar(b.kompetenzbereiche(r).join(u'|')));
    }
    return QString();
}

// Captions in row 0 (a plan may have no data rows), a line count in every data row.
void pruefePlan(const PlanDokument &plan)
{
    QVERIFY(plan.zeilenZahl() >= 1);
    for (int s = 0; s < SpaltenZahl; ++s)
        QCOMPARE(plan.zelle(0, s), SpaltenTitel(s));
    for (int r = 1; r < plan.zeilenZahl(); ++r)
        QVERIFY(plan.zeilenHoeheZahl(r) >= 1);
}

// A plan that was read, saved and read again; the difference, if any.
QString nachSpeichern(const PlanDokument &plan)
{
    PlanDokument wieder;
    const Ergebnis e = PlanLesen(wieder, PlanText(plan, {}, Jahr));
    if (!e.ok())
        return u"the saved plan cannot be read: "_s + e.meldung;
    return unterschied(plan, wieder);
}

} // namespace

class TestFuzzFunde : public QObject {
    Q_OBJECT

private slots:
    void planLesen_data() { funde(u"fuzz_planlesen"_s); }

    void planLesen()
    {
        QFETCH(QString, datei);
        if (datei.isEmpty())
            QSKIP("no finding for the plan reader");
        PlanDokument plan;
        plan.NeuerPlan();
        const Ergebnis e = PlanLesen(plan, dateiInhalt(datei));
        pruefePlan(plan);
        if (e.status == Ergebnis::Status::Ok) {
            QVERIFY(!plan.Geaendert());
            const QString u = nachSpeichern(plan);
            QVERIFY2(u.isEmpty(), qPrintable(u));
        } else {
            QVERIFY(!e.meldung.isEmpty());
        }
    }

    // "&#10;" and "&#13;" put a lone line break into a cell or header field.
    // Reading drops raw breaks, so saving must not write it raw, or the text
    // changes on its way through save and reopen ("eins\rzwei\ndrei" into
    // "einszweidrei", the class "2\na" into "2a").
    void einzelneUmbruecheUeberstehenSpeichern()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        QVERIFY(PlanLesen(plan, dateiInhalt(fundOrdner(u"fuzz_planlesen/einzelne-umbrueche.xml"_s))).ok());
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"eins\rzwei\ndrei"_s);
        const QString u = nachSpeichern(plan);
        QVERIFY2(u.isEmpty(), qPrintable(u));
    }

    void textImport_data() { funde(u"fuzz_textimport"_s); }

    void textImport()
    {
        QFETCH(QString, datei);
        if (datei.isEmpty())
            QSKIP("no finding for the text import");
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpLehrstoff, u"bleibt"_s);
        const int neu = TextImportDaten(plan, dateiInhalt(datei));
        pruefePlan(plan);
        QCOMPARE(plan.zeilenZahl(), 2 + neu);
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"bleibt"_s);
        for (int r = 2; r < plan.zeilenZahl(); ++r) {
            QVERIFY(!plan.zelle(r, SpLehrstoff).isEmpty());
            for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
                QVERIFY(!plan.zelle(r, s).contains(u'\r') && !plan.zelle(r, s).contains(u'\n'));
        }
    }

    void csvImport_data() { funde(u"fuzz_csvimport"_s); }

    void csvImport()
    {
        QFETCH(QString, datei);
        if (datei.isEmpty())
            QSKIP("no finding for the CSV import");
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpLehrstoff, u"bleibt"_s);
        const int neu = CSVImportDaten(plan, dateiInhalt(datei));
        pruefePlan(plan);
        QCOMPARE(plan.zeilenZahl(), 2 + neu);
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"bleibt"_s);
        for (int r = 2; r < plan.zeilenZahl(); ++r)
            for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
                QVERIFY(nurCRLF(plan.zelle(r, s)));
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestFuzzFunde)
#include "tst_fuzzfunde.moc"
