// Plans other people also touch: the question before saving over a file
// somebody else changed, the bar that offers to read it again, one window per
// plan, the lock beside an open plan and read-only windows, and the same with
// real second programs (the built program holding a plan, cp and mv writing it).
#include "ui/app/hauptfenster.h"
#include "ui/app/zuletztmenue.h"
#include "ui/plan/hinweisleiste.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "core/plan/sperrdatei.h"
#include "hauptfenstertest.h"
#include "scriptedprompts.h"
#include "testdateien.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString Geaendert = u"„Kurs.xml“ wurde seit dem Öffnen von außen geändert."_s;
const QStringList GeaendertKnoepfe = {u"Überschreiben"_s, u"Als Kopie speichern…"_s, u"Abbrechen"_s};
const QStringList GesperrtKnoepfe = {u"Schreibgeschützt öffnen"_s, u"Trotzdem öffnen"_s, u"Abbrechen"_s};

QByteArray fixturPlan() { return dateiInhalt(QStringLiteral(KOB_FIXTURES "/plan/klein.xml")); }

// The fixture as a colleague changed it: another text in row 1.
QByteArray fremderPlan()
{
    return fixturPlan().replace("Erste Zeile", "Fremde Zeile");
}

QString lehrstoff(PlanFenster &kind) { return kind.plan().zelle(1, SpLehrstoff); }

// A lock of another program that runs: init on this host.
QByteArray lebendeSperre()
{
    return SperrAngaben{u"anna"_s, QSysInfo::machineHostName(), 1,
                        QDateTime(QDate(2026, 3, 2), QTime(7, 45))}
        .alsZeile();
}

// This process as a lock names it.
QByteArray eigeneSperrZeile()
{
    return ',' + QByteArray::number(QCoreApplication::applicationPid()) + ',';
}

} // namespace

class TestGeteiltePlaene : public HauptfensterTest {
    Q_OBJECT

    QString plan(const QString &name = u"Kurs.xml"_s)
    {
        const QString pfad = umgebung->pfad(name);
        dateiSchreiben(pfad, fixturPlan());
        return pfad;
    }
    QString sperre(const QString &name = u"Kurs.xml"_s)
    {
        return umgebung->pfad(u".~lock."_s + name + u'#');
    }
    PlanFenster &oeffnen(const QString &pfad)
    {
        PlanFenster *kind = form->FensterOeffnen(pfad);
        if (!kind)
            qFatal("the plan did not open");
        return *kind;
    }
    // A change of the teacher's, as a step of the history.
    void bearbeiten(PlanFenster &kind, const QString &text)
    {
        kind.aufzeichnen(u"Eingabe"_s, [&] { kind.plan().setZelle(1, SpLehrstoff, text); });
        QVERIFY(kind.plan().Geaendert());
    }
    bool leisteSichtbar(PlanFenster &kind) { return kind.neuLadenLeiste().isVisible(); }

private slots:
    void init()
    {
        anlegen();
        form->einstellungen().werte.Speichern = true;
        form->show();
    }
    void cleanup() { abbauen(); }

    // ---- the question before saving ----

    // What happened to the file since it was read, and what the teacher
    // answers: the file written over, a copy written, or nothing.
    void vorDemSpeichern_data()
    {
        QTest::addColumn<QByteArray>("vonAussen"); // empty: the file untouched
        QTest::addColumn<QList<int>>("antwort");   // empty: Escape
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("ueberschrieben");
        QTest::addColumn<bool>("kopie");
        const QByteArray fremd = fremderPlan();
        QTest::newRow("unverändert") << QByteArray() << QList<int>() << false << true << false;
        QTest::newRow("dieselben Bytes neu geschrieben") << fixturPlan() << QList<int>() << false << true << false;
        QTest::newRow("Überschreiben") << fremd << QList<int>{0} << true << true << false;
        QTest::newRow("Als Kopie speichern") << fremd << QList<int>{1} << true << false << true;
        QTest::newRow("Abbrechen") << fremd << QList<int>{2} << true << false << false;
        QTest::newRow("Escape") << fremd << QList<int>() << true << false << false;
    }
    void vorDemSpeichern()
    {
        QFETCH(QByteArray, vonAussen);
        QFETCH(QList<int>, antwort);
        QFETCH(bool, gefragt);
        QFETCH(bool, ueberschrieben);
        QFETCH(bool, kopie);
        const QString pfad = plan();
        PlanFenster &kind = oeffnen(pfad);
        bearbeiten(kind, u"Meine Zeile"_s);
        QTest::qWait(20); // a later modification time
        if (!vonAussen.isEmpty())
            dateiSchreiben(pfad, vonAussen);
        const QByteArray draussen = dateiInhalt(pfad);
        for (int a : antwort)
            prompts->auswahlAntworten.push_back(a);
        const QString kopieName = umgebung->pfad(u"Kopie.xml"_s);
        prompts->speichernAntworten.push_back(kopieName);

        form->planSpeichern();

        QCOMPARE(prompts->auswahlFragen.size(), size_t(gefragt ? 1 : 0));
        if (gefragt) {
            QCOMPARE(prompts->auswahlFragen[0].text, Geaendert);
            QCOMPARE(prompts->auswahlFragen[0].knoepfe, GeaendertKnoepfe);
            QCOMPARE(prompts->auswahlFragen[0].standard, 2);
        }
        QCOMPARE(dateiInhalt(pfad).contains("Meine Zeile"), ueberschrieben);
        if (!ueberschrieben)
            QCOMPARE(dateiInhalt(pfad), draussen);
        QCOMPARE(QFile::exists(kopieName), kopie);
        QCOMPARE(kind.plan().Geaendert(), !ueberschrieben && !kopie);
        QCOMPARE(kind.caption(), kopie ? kopieName : pfad);
    }

    // After a save the window knows its own bytes: the next save asks nothing.
    void eigeneSpeicherungFragtNicht()
    {
        const QString pfad = plan();
        PlanFenster &kind = oeffnen(pfad);
        dateiSchreiben(pfad, fremderPlan());
        bearbeiten(kind, u"Eins"_s);
        prompts->auswahlAntworten = {0};
        form->planSpeichern();
        bearbeiten(kind, u"Zwei"_s);
        form->planSpeichern();
        bearbeiten(kind, u"Drei"_s);
        QVERIFY(kind.SchliessenBeantworten(Antwort::Ja));
        QCOMPARE(prompts->auswahlFragen.size(), size_t(1));
        QVERIFY(dateiInhalt(pfad).contains("Drei"));
    }

    // ---- the bar above the grid ----

    void leisteNachFremderAenderung()
    {
        const QString pfad = plan();
        PlanFenster &kind = oeffnen(pfad);
        QVERIFY(!leisteSichtbar(kind));
        // A save of ours is no change from outside.
        bearbeiten(kind, u"Meine Zeile"_s);
        form->planSpeichern();
        QTest::qWait(300);
        QVERIFY(!leisteSichtbar(kind));

        dateiSchreiben(pfad, fremderPlan());
        QTRY_VERIFY(leisteSichtbar(kind));
        QCOMPARE(kind.neuLadenLeiste().text(), Geaendert);
        QCOMPARE(lehrstoff(kind), u"Meine Zeile"_s); // never read silently
        kind.neuLadenLeiste().knopf().click();
        QVERIFY(lehrstoff(kind).startsWith(u"Fremde Zeile"_s));
        QVERIFY(!leisteSichtbar(kind));
        QVERIFY(!kind.plan().Geaendert());
        QVERIFY(prompts->fragen.isEmpty());
        // Read again, the file is the window's own: saving asks nothing.
        bearbeiten(kind, u"Danach"_s);
        form->planSpeichern();
        QVERIFY(prompts->auswahlFragen.empty());
    }

    // Reloading over unsaved changes only when the teacher says so: keeping
    // them is the default, and Escape keeps them too.
    void neuLadenMitAenderungen_data()
    {
        QTest::addColumn<QList<int>>("antwort"); // empty: Escape
        QTest::addColumn<bool>("neuGelesen");
        QTest::newRow("Verwerfen und neu laden") << QList<int>{0} << true;
        QTest::newRow("Änderungen behalten") << QList<int>{1} << false;
        QTest::newRow("Escape") << QList<int>{} << false;
    }
    void neuLadenMitAenderungen()
    {
        QFETCH(QList<int>, antwort);
        QFETCH(bool, neuGelesen);
        const QString pfad = plan();
        PlanFenster &kind = oeffnen(pfad);
        bearbeiten(kind, u"Ungespeichert"_s);
        dateiSchreiben(pfad, fremderPlan());
        QTRY_VERIFY(leisteSichtbar(kind));
        for (int a : antwort)
            prompts->auswahlAntworten.push_back(a);
        kind.neuLadenLeiste().knopf().click();
        QCOMPARE(prompts->auswahlFragen.size(), size_t(1));
        const auto &frage = prompts->auswahlFragen[0];
        QVERIFY(frage.text.contains(u"Kurs.xml"_s));
        QCOMPARE(frage.knoepfe,
                 (QStringList{u"Verwerfen und neu laden"_s, u"Änderungen behalten"_s}));
        QCOMPARE(frage.standard, 1);
        QCOMPARE(lehrstoff(kind).startsWith(u"Fremde Zeile"_s), neuGelesen);
        QCOMPARE(kind.plan().Geaendert(), !neuGelesen);
    }

    // Closed, the bar stays away until the file changes again.
    void leisteSchliessen()
    {
        const QString pfad = plan();
        PlanFenster &kind = oeffnen(pfad);
        dateiSchreiben(pfad, fremderPlan());
        QTRY_VERIFY(leisteSichtbar(kind));
        kind.neuLadenLeiste().schliessenKnopf().click();
        QVERIFY(!leisteSichtbar(kind));
        QVERIFY(lehrstoff(kind).startsWith(u"Erste Zeile"_s));
        QTest::qWait(20);
        dateiSchreiben(pfad, fremderPlan().replace("Fremde", "Dritte"));
        QTRY_VERIFY(leisteSichtbar(kind));
    }

    // ---- one plan, one window ----

    void einFensterProPlan_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Öffnen") << u"dialog"_s;
        QTest::newRow("zuletzt geöffnet") << u"zuletzt"_s;
        QTest::newRow("Befehlszeile") << u"start"_s;
        QTest::newRow("anderer Name derselben Datei") << u"verweis"_s;
    }
    void einFensterProPlan()
    {
        QFETCH(QString, weg);
        const QString kurs = plan();
        PlanFenster &erstes = oeffnen(kurs);
        bearbeiten(erstes, u"Nur hier"_s);
        oeffnen(plan(u"Anderer.xml"_s));
        QVERIFY(form->aktivesFenster() != &erstes);
        if (weg == u"dialog"_s) {
            prompts->oeffnenAntworten.push_back({kurs});
            form->planOeffnen();
        } else if (weg == u"zuletzt"_s) {
            QList<QAction *> eintraege = form->findChild<ZuletztMenue *>()->eintraege();
            QCOMPARE(eintraege.size(), 2);
            eintraege.last()->trigger();
        } else if (weg == u"start"_s) {
            form->start({kurs, kurs});
        } else {
            const QString verweis = umgebung->pfad(u"Verweis.xml"_s);
            QVERIFY(QFile::link(kurs, verweis));
            oeffnen(verweis);
        }
        QCOMPARE(form->planFenster().size(), 2);
        QCOMPARE(form->aktivesFenster(), &erstes);
        QCOMPARE(lehrstoff(erstes), u"Nur hier"_s);
        QVERIFY(prompts->auswahlFragen.empty());
    }

    // ---- the lock ----

    void sperreFolgtDemFenster()
    {
        const QString pfad = plan();
        PlanFenster &kind = oeffnen(pfad);
        QVERIFY(kind.sperreGehalten());
        const std::optional<SperrAngaben> gelesen = SperrAngaben::ausZeile(dateiInhalt(sperre()));
        QVERIFY(gelesen);
        QCOMPARE(gelesen->prozess, QCoreApplication::applicationPid());
        QCOMPARE(gelesen->rechner, QSysInfo::machineHostName());

        // Saved under another name, the lock moves with the plan.
        prompts->speichernAntworten.push_back(umgebung->pfad(u"Neu.xml"_s));
        form->planSpeichernUnter();
        QVERIFY(!QFile::exists(sperre()));
        QVERIFY(QFile::exists(sperre(u"Neu.xml"_s)));

        form->mdiArea().closeActiveSubWindow();
        QVERIFY(!QFile::exists(sperre(u"Neu.xml"_s)));
        QVERIFY(!QFile::exists(sperre()));
    }

    void neuerPlanErstNachDemSpeichern()
    {
        form->neuerPlan();
        PlanFenster &kind = *form->aktivesFenster();
        QVERIFY(!kind.sperreGehalten());
        QCOMPARE(QDir(umgebung->pfad(QString())).entryList({u".~lock*"_s}, QDir::Hidden | QDir::Files),
                 QStringList());
        prompts->speichernAntworten.push_back(umgebung->pfad(u"Neu.xml"_s));
        form->planSpeichern(); // a new plan asks for its name at once
        QVERIFY(kind.sperreGehalten());
        QVERIFY(dateiInhalt(sperre(u"Neu.xml"_s)).contains(eigeneSperrZeile()));
    }

    // Locks nobody holds any more are taken over without a word.
    void veralteteSperre_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QProcess beendet;
        beendet.start(u"true"_s, {});
        QVERIFY(beendet.waitForFinished());
        QTest::newRow("toter Prozess")
            << SperrAngaben{u"anna"_s, QSysInfo::machineHostName(), beendet.processId(),
                            QDateTime::currentDateTime()}
                   .alsZeile();
        QTest::newRow("leer") << QByteArray("");
        QTest::newRow("Müll") << QByteArray("\x7f\x45LF\x02\x01\x01\x00", 8);
    }
    void veralteteSperre()
    {
        QFETCH(QByteArray, inhalt);
        const QString pfad = plan();
        dateiSchreiben(sperre(), inhalt);
        PlanFenster &kind = oeffnen(pfad);
        QVERIFY(prompts->auswahlFragen.empty());
        QVERIFY(!kind.schreibgeschuetzt());
        QVERIFY(kind.sperreGehalten());
        QVERIFY(dateiInhalt(sperre()).contains(eigeneSperrZeile()));
    }

    // A folder that takes no lock opens the plan with a note.
    void ordnerOhneSperre()
    {
        const QString pfad = plan();
        QVERIFY(QDir().mkdir(sperre()));
        PlanFenster &kind = oeffnen(pfad);
        QVERIFY(!kind.sperreGehalten());
        QVERIFY(!kind.schreibgeschuetzt());
        QVERIFY(form->statusBar()->currentMessage().contains(u"Sperrdatei"_s));
        QVERIFY(prompts->auswahlFragen.empty());
        QVERIFY(prompts->meldungen.empty());
        bearbeiten(kind, u"Trotzdem gespeichert"_s);
        form->planSpeichern();
        QVERIFY(dateiInhalt(pfad).contains("Trotzdem gespeichert"));
    }

    // Another program holds the plan: who and since when, and three ways on.
    void fremdeSperre_data()
    {
        QTest::addColumn<QList<int>>("antwort"); // empty: Escape
        QTest::addColumn<bool>("geoeffnet");
        QTest::addColumn<bool>("schreibgeschuetzt");
        QTest::newRow("Schreibgeschützt öffnen") << QList<int>{0} << true << true;
        QTest::newRow("Trotzdem öffnen") << QList<int>{1} << true << false;
        QTest::newRow("Abbrechen") << QList<int>{2} << false << false;
        QTest::newRow("Escape") << QList<int>() << false << false;
    }
    void fremdeSperre()
    {
        QFETCH(QList<int>, antwort);
        QFETCH(bool, geoeffnet);
        QFETCH(bool, schreibgeschuetzt);
        const QString pfad = plan();
        dateiSchreiben(sperre(), lebendeSperre());
        for (int a : antwort)
            prompts->auswahlAntworten.push_back(a);
        PlanFenster *kind = form->FensterOeffnen(pfad);
        QCOMPARE(prompts->auswahlFragen.size(), size_t(1));
        const ScriptedPrompts::Auswahl &frage = prompts->auswahlFragen[0];
        QCOMPARE(frage.knoepfe, GesperrtKnoepfe);
        QCOMPARE(frage.standard, 0);
        for (const QString &teil : {u"„Kurs.xml“"_s, u"anna"_s, u"02.03.2026"_s, u"07:45"_s,
                                    QSysInfo::machineHostName()})
            QVERIFY2(frage.text.contains(teil), qPrintable(frage.text));
        QCOMPARE(kind != nullptr, geoeffnet);
        QCOMPARE(form->planFenster().size(), geoeffnet ? 1 : 0);
        if (!kind)
            return;
        QCOMPARE(kind->schreibgeschuetzt(), schreibgeschuetzt);
        QCOMPARE(kind->windowTitle().endsWith(u" (schreibgeschützt)"_s), schreibgeschuetzt);
        QCOMPARE(kind->caption(), pfad);
        QCOMPARE(kind->sperreGehalten(), !schreibgeschuetzt);
        QCOMPARE(dateiInhalt(sperre()) == lebendeSperre(), schreibgeschuetzt);
    }

    // Read-only: printed and exported as any plan, saved only under another
    // name, which then is the window's own plan.
    void schreibgeschuetztSpeichern()
    {
        const QString pfad = plan();
        dateiSchreiben(sperre(), lebendeSperre());
        prompts->auswahlAntworten.push_back(0);
        PlanFenster &kind = oeffnen(pfad);
        QVERIFY(kind.schreibgeschuetzt());
        QVERIFY(form->befehle().speichernUnter->isEnabled());
        QVERIFY(form->befehle().csvExport->isEnabled());
        QVERIFY(form->befehle().drucken->isEnabled());
        const QString csv = umgebung->pfad(u"Kurs.CSV"_s);
        prompts->speichernAntworten.push_back(csv);
        form->ExportCSV();
        QVERIFY(QFile::exists(csv));

        // Nothing typed into a read-only window is taken, until the teacher
        // chooses to edit a copy.
        QVERIFY(kind.schreibschutzLeiste().isVisible());
        QVERIFY(kind.kopfFeld(KfKlasse).isReadOnly());
        kind.aufzeichnen(u"Eingabe"_s, [&] { kind.plan().setZelle(1, SpLehrstoff, u"x"_s); });
        QVERIFY(!kind.plan().Geaendert());
        kind.schreibschutzLeiste().knopf().click();
        QVERIFY(!kind.schreibschutzLeiste().isVisible());
        QVERIFY(!kind.kopfFeld(KfKlasse).isReadOnly());
        bearbeiten(kind, u"Meine Fassung"_s);
        QVERIFY(form->befehle().speichern->isEnabled());
        form->planSpeichern(); // the save dialog, cancelled
        QCOMPARE(prompts->dateiDialoge.back().titel, u"Speichern unter"_s);
        QCOMPARE(dateiInhalt(pfad), fixturPlan());
        QVERIFY(kind.plan().Geaendert());

        const QString eigene = umgebung->pfad(u"Meine.xml"_s);
        prompts->speichernAntworten.push_back(eigene);
        form->planSpeichern();
        QCOMPARE(dateiInhalt(pfad), fixturPlan());
        QVERIFY(dateiInhalt(eigene).contains("Meine Fassung"));
        QCOMPARE(kind.caption(), eigene);
        QVERIFY(!kind.schreibgeschuetzt());
        QCOMPARE(kind.windowTitle(), eigene + u"[*]"_s);
        QCOMPARE(dateiInhalt(sperre()), lebendeSperre());
        QVERIFY(kind.sperreGehalten());
        QVERIFY(dateiInhalt(sperre(u"Meine.xml"_s)).contains(eigeneSperrZeile()));
    }

    // The iCal export proposes the plan's name beside the plan.
    void kalenderExportVorschlag()
    {
        QVERIFY(QDir().mkdir(umgebung->pfad(u"2a"_s)));
        const QString pfad = plan(u"2a/Kurs.v2.xml"_s);
        oeffnen(pfad);
        form->alsKalenderExportieren();
        QCOMPARE(prompts->dateiDialoge.size(), size_t(1));
        QCOMPARE(prompts->dateiDialoge[0].vorschlag, umgebung->pfad(u"2a/Kurs.v2.ics"_s));
        QCOMPARE(prompts->dateiDialoge[0].ordner, umgebung->pfad(u"2a"_s));
    }

    // ---- real second programs ----

    // Another program writes the plan: cp into the file, mv by replacing it
    // with another file. Each change is seen, also the next one after a
    // replacement, and the plan is read again only from the bar.
    void anderesProgrammSchreibt_data()
    {
        QTest::addColumn<QStringList>("befehle");
        QTest::newRow("cp, cp") << QStringList{u"cp"_s, u"cp"_s};
        QTest::newRow("mv, cp") << QStringList{u"mv"_s, u"cp"_s};
        QTest::newRow("mv, mv") << QStringList{u"mv"_s, u"mv"_s};
    }
    void anderesProgrammSchreibt()
    {
        QFETCH(QStringList, befehle);
        const QString pfad = plan();
        PlanFenster &kind = oeffnen(pfad);
        QVERIFY(QDir().mkdir(umgebung->pfad(u"aussen"_s)));
        const QString fremd = umgebung->pfad(u"aussen/Kurs.xml"_s);
        int nummer = 0;
        for (const QString &befehl : befehle) {
            const QString text = u"Fremde Zeile %1"_s.arg(++nummer);
            dateiSchreiben(fremd, fixturPlan().replace("Erste Zeile", text.toUtf8()));
            QCOMPARE(QProcess::execute(befehl, {fremd, pfad}), 0);
            QTRY_VERIFY(leisteSichtbar(kind));
            QVERIFY(!lehrstoff(kind).startsWith(text));
            kind.neuLadenLeiste().knopf().click();
            QVERIFY(lehrstoff(kind).startsWith(text));
            QVERIFY(!leisteSichtbar(kind));
        }
        bearbeiten(kind, u"Meine Zeile"_s);
        dateiSchreiben(fremd, fremderPlan());
        QCOMPARE(QProcess::execute(befehle.constLast(), {fremd, pfad}), 0);
        prompts->auswahlAntworten.push_back(2);
        form->planSpeichern();
        QCOMPARE(prompts->auswahlFragen.size(), size_t(1));
        QCOMPARE(dateiInhalt(pfad), fremderPlan());
        QVERIFY(prompts->fragen.isEmpty());
    }

    // The built program holds the plan open: this one asks and opens it
    // read-only; once that program is killed, its lock is taken over silently.
    void anderesProgrammHaeltDenPlan()
    {
        const QString pfad = plan();
        QProcess kob;
        QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
        umwelt.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        umwelt.insert(u"KOB_EINSTELLUNGEN"_s, umgebung->pfad(u"Kind.conf"_s));
        umwelt.insert(u"KOB_DATEN"_s, umgebung->pfad(u"KindDaten"_s));
        umwelt.insert(u"USER"_s, u"kollegin"_s);
        kob.setProcessEnvironment(umwelt);
        kob.setProcessChannelMode(QProcess::ForwardedChannels);
        kob.start(QStringLiteral(KOB_PROGRAMM), {pfad});
        QVERIFY(kob.waitForStarted());
        const QByteArray kobZeile = u",%1,"_s.arg(kob.processId()).toUtf8();
        QTRY_VERIFY_WITH_TIMEOUT(dateiInhalt(sperre()).contains(kobZeile), 60000);

        prompts->auswahlAntworten.push_back(0);
        PlanFenster *kind = form->FensterOeffnen(pfad);
        QCOMPARE(prompts->auswahlFragen.size(), size_t(1));
        QVERIFY(prompts->auswahlFragen[0].text.contains(u"kollegin"_s));
        QVERIFY(kind && kind->schreibgeschuetzt());
        QVERIFY(!kind->sperreGehalten());
        kind->parentWidget()->close();
        QVERIFY(dateiInhalt(sperre()).contains(kobZeile));

        kob.kill();
        QVERIFY(kob.waitForFinished());
        QVERIFY(dateiInhalt(sperre()).contains(kobZeile)); // left behind
        kind = form->FensterOeffnen(pfad);
        QCOMPARE(prompts->auswahlFragen.size(), size_t(1));
        QVERIFY(kind && !kind->schreibgeschuetzt());
        QVERIFY(dateiInhalt(sperre()).contains(eigeneSperrZeile()));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestGeteiltePlaene)
#include "tst_geteilteplaene.moc"
