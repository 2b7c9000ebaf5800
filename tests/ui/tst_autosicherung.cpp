// Autosave and recovery: copies of changed plans while the teacher types, a
// clean end that leaves nothing, the recovery question after a crash, damaged
// copies, a data folder that cannot be written, and a real program killed
// with SIGKILL whose typing comes back in the next one.
#include "ui/app/autosicherung.h"
#include "ui/app/hauptfenster.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/planfenster.h"
#include "core/plan/wiederherstellung.h"
#include "scriptedprompts.h"
#include "testdateien.h"
#include "uitestumgebung.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(kob::WiederherstellenWahl)

namespace {

constexpr int Intervall = 50;

QStringList kopien()
{
    QStringList liste;
    QDirIterator it(WiederherstellungsOrdner(), {u"Plan*.xml"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        liste << it.next();
    return liste.filter(u"/Sitzung-"_s);
}

QStringList sitzungen()
{
    return QDir(WiederherstellungsOrdner()).entryList({u"Sitzung-*"_s}, QDir::Dirs);
}

QString lehrstoffDerKopie(const QString &datei)
{
    PlanDokument plan;
    return KopieLesen(plan, datei).ok() ? plan.zelle(1, SpLehrstoff) : u"(unlesbar)"_s;
}

// The copy an ended program left of a plan: Lehrstoff of row 1 and the room.
void verlasseneKopie(const QString &planName, const QString &lehrstoff, bool neu = false)
{
    Sitzung sitzung(WiederherstellungsOrdner());
    PlanDokument plan;
    plan.NeuerPlan();
    plan.setNieGespeichert(neu);
    plan.setZelle(1, SpLehrstoff, lehrstoff);
    plan.setKopf(KfRaum, u"B12"_s);
    QVERIFY(sitzung.sichern(1, plan, planName, 2026).ok());
}

QString lehrstoffDerDatei(const QString &datei)
{
    PlanDokument plan;
    QByteArray daten = dateiInhalt(datei);
    return PlanLesen(plan, daten).ok() ? plan.zelle(1, SpLehrstoff) : QString();
}

} // namespace

class TestAutosicherung : public QObject {
    Q_OBJECT
    UiTestUmgebung *umgebung = nullptr;
    ScriptedPrompts *prompts = nullptr;
    Hauptfenster *form = nullptr;

    Hauptfenster *neuesHauptfenster()
    {
        auto *f = new Hauptfenster(*prompts);
        f->einstellungen().werte.Speichern = true;
        f->autosicherung().setzeIntervall(Intervall);
        f->show();
        return f;
    }
    void schliessenOhneFragen(Hauptfenster *&f)
    {
        for (PlanFenster *k : f->planFenster())
            k->plan().setGeaendert(false);
        delete f;
        f = nullptr;
    }
    QString planDatei()
    {
        const QString ziel = umgebung->pfad(u"Kurs.xml"_s);
        if (!QFile::exists(ziel))
            QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), ziel);
        QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
        return ziel;
    }
    // Opens the cell editor on row 1's Lehrstoff and types; the editor stays open.
    QPlainTextEdit *tippen(PlanFenster &fenster, const QString &text)
    {
        KOBGrid &grid = fenster.grid();
        grid.setCurrentIndex(grid.model()->index(PlanModell::modellZeile(1), SpLehrstoff));
        auto *editor = grid.findChild<QPlainTextEdit *>();
        if (!editor || !grid.editorOffen()) {
            QTest::keyClick(grid.viewport(), Qt::Key_Return);
            editor = grid.findChild<QPlainTextEdit *>();
        }
        if (editor)
            QTest::keyClicks(editor, text);
        return editor;
    }

private slots:
    void init()
    {
        umgebung = new UiTestUmgebung;
        prompts = new ScriptedPrompts;
        form = neuesHauptfenster();
    }
    void cleanup()
    {
        if (form)
            schliessenOhneFragen(form);
        delete prompts;
        delete umgebung;
    }

    // The copy holds what the open editor holds, and writing it neither
    // closes the editor nor moves the focus; the plan's file stays as it was.
    void offeneBearbeitungWirdGesichert()
    {
        form->start({planDatei()});
        const QByteArray datei = dateiInhalt(planDatei());
        PlanFenster &fenster = *form->aktivesFenster();
        const QString vorher = fenster.plan().zelle(1, SpLehrstoff);
        QPlainTextEdit *editor = tippen(fenster, u" und mehr"_s);
        QVERIFY(editor);
        QVERIFY(kopien().isEmpty()); // not at once: at most one interval later
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QTRY_COMPARE(kopien().size(), 1);
        QTRY_COMPARE(lehrstoffDerKopie(kopien().constFirst()), vorher + u" und mehr"_s);
        QVERIFY(fenster.grid().editorOffen());
        QCOMPARE(fenster.grid().findChild<QPlainTextEdit *>(), editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(dateiInhalt(planDatei()), datei);

        // Later typing reaches the copy too.
        QTest::keyClicks(editor, u"!"_s);
        QTRY_COMPARE(lehrstoffDerKopie(kopien().constFirst()), vorher + u" und mehr!"_s);
        const auto angaben = KopieAngaben::ausJson(
            dateiInhalt(QString(kopien().constFirst()).replace(u".xml"_s, u".json"_s)));
        QVERIFY(angaben);
        QCOMPARE(angaben->planName, planDatei());
    }

    void unveraenderterPlanHatKeineKopie()
    {
        form->start({planDatei()});
        form->neuerPlan();
        QTest::qWait(Intervall * 6);
        QVERIFY(kopien().isEmpty());
    }

    // Saving, closing with "Nein" and quitting each take the copy away; after
    // a normal end nothing is left in the data folder.
    void sauberesEnde_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Speichern") << u"speichern"_s;
        QTest::newRow("Schließen mit Nein") << u"nein"_s;
        QTest::newRow("Beenden mit Nein") << u"beenden"_s;
        QTest::newRow("neuer Plan, Beenden mit Nein") << u"temp"_s;
    }
    void sauberesEnde()
    {
        QFETCH(QString, weg);
        form->start(weg == u"temp"_s ? QStringList{} : QStringList{planDatei()});
        if (weg == u"temp"_s)
            form->NeuenPlanOeffnen();
        PlanFenster &fenster = *form->aktivesFenster();
        QVERIFY(tippen(fenster, u"Neu"_s));
        QTRY_COMPARE(kopien().size(), 1);
        if (weg == u"speichern"_s) {
            form->planSpeichern();
            QCOMPARE(lehrstoffDerDatei(planDatei()), fenster.plan().zelle(1, SpLehrstoff));
            QTRY_VERIFY(kopien().isEmpty());
            QTest::qWait(Intervall * 4);
            QVERIFY(kopien().isEmpty()); // nothing left to copy
            return;
        }
        prompts->antworten.push_back(Antwort::Nein);
        if (weg == u"nein"_s) {
            form->mdiArea().closeActiveSubWindow();
            QVERIFY(form->planFenster().isEmpty());
            QTRY_VERIFY(kopien().isEmpty());
            return;
        }
        form->programmBeenden();
        QVERIFY(form->planFenster().isEmpty());
        delete form;
        form = nullptr;
        QCOMPARE(sitzungen(), QStringList());
        QCOMPARE(QDir(WiederherstellungsOrdner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void wiederherstellen_data()
    {
        QTest::addColumn<WiederherstellenWahl>("wahl");
        QTest::newRow("Wiederherstellen") << WiederherstellenWahl::Wiederherstellen;
        QTest::newRow("Verwerfen") << WiederherstellenWahl::Verwerfen;
        QTest::newRow("Später") << WiederherstellenWahl::Spaeter;
    }
    void wiederherstellen()
    {
        QFETCH(WiederherstellenWahl, wahl);
        schliessenOhneFragen(form);
        verlasseneKopie(planDatei(), u"Gerettet: äöü ß\r\nzweite Zeile"_s);
        verlasseneKopie(u"Temp2"_s, u"Neuer Plan"_s, true);
        const QString dateiVorher = lehrstoffDerDatei(planDatei());

        prompts->wiederherstellenAntworten.push_back(wahl);
        form = neuesHauptfenster();
        form->start({});
        QCOMPARE(prompts->wiederherstellenFragen.size(), 1);
        QVERIFY(prompts->wiederherstellenFragen[0].contains(QDir::toNativeSeparators(planDatei())));
        QVERIFY(prompts->wiederherstellenFragen[0].contains(u"Temp2"_s));
        QVERIFY(prompts->meldungen.empty());
        QCOMPARE(lehrstoffDerDatei(planDatei()), dateiVorher);

        if (wahl == WiederherstellenWahl::Wiederherstellen) {
            const QList<PlanFenster *> fenster = form->planFenster();
            QCOMPARE(fenster.size(), 2);
            PlanFenster &plan = *fenster[0];
            QCOMPARE(plan.caption(), planDatei());
            QVERIFY(plan.plan().Geaendert());
            QCOMPARE(plan.plan().zelle(1, SpLehrstoff), u"Gerettet: äöü ß\r\nzweite Zeile"_s);
            QCOMPARE(plan.kopfFeld(KfRaum).text(), u"B12"_s);
            QCOMPARE(fenster[1]->caption(), u"Temp2"_s);
            QCOMPARE(fenster[1]->plan().zelle(1, SpLehrstoff), u"Neuer Plan"_s);
            // The copies are this program's now; the old session is gone.
            QCOMPARE(sitzungen(), QStringList{QDir(form->autosicherung().sitzungsOrdner()).dirName()});
            QCOMPARE(kopien().size(), 2);
        } else {
            QVERIFY(form->planFenster().isEmpty());
        }

        // The next start offers what is left.
        schliessenOhneFragen(form);
        form = neuesHauptfenster();
        form->start({});
        QCOMPARE(prompts->wiederherstellenFragen.size(),
                 wahl == WiederherstellenWahl::Spaeter ? 2 : 1);
    }

    void dateiNachDerSicherungGeaendert()
    {
        schliessenOhneFragen(form);
        verlasseneKopie(planDatei(), u"Gerettet"_s);
        QFile datei(planDatei());
        QVERIFY(datei.open(QIODevice::Append));
        datei.write("\r\n");
        datei.close();

        prompts->wiederherstellenAntworten.push_back(WiederherstellenWahl::Wiederherstellen);
        form = neuesHauptfenster();
        form->start({});
        QCOMPARE(form->planFenster().size(), 1);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].text.contains(QDir::toNativeSeparators(planDatei())));
        QVERIFY(prompts->meldungen[0].text.contains(u"geändert"_s));
    }

    // A damaged copy is reported and kept aside; the start goes on and opens
    // the plans it was given.
    void beschaedigteKopie()
    {
        schliessenOhneFragen(form);
        verlasseneKopie(planDatei(), u"Gerettet"_s);
        const QString kopie = kopien().constFirst();
        const QByteArray inhalt = dateiInhalt(kopie);
        dateiSchreiben(kopie, inhalt.left(inhalt.size() - 40));

        form = neuesHauptfenster();
        form->start({planDatei()});
        QVERIFY(prompts->wiederherstellenFragen.isEmpty());
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].istFehler);
        QVERIFY(prompts->meldungen[0].text.contains(u"beiseitegelegt"_s));
        QCOMPARE(form->planFenster().size(), 1);
        const QStringList beiseite =
            QDir(WiederherstellungsOrdner() + u"/Beschädigt"_s).entryList({u"*.xml"_s}, QDir::Files);
        QCOMPARE(beiseite.size(), 1);
        QVERIFY(prompts->meldungen[0].text.contains(beiseite[0]));
        QCOMPARE(dateiInhalt(WiederherstellungsOrdner() + u"/Beschädigt/"_s + beiseite[0]),
                 inhalt.left(inhalt.size() - 40));
    }

    // A sound copy beside a damaged record: offered and opened under a new
    // name, the message names the plan, and the plan's file stays untouched.
    void beschaedigteAngaben()
    {
        schliessenOhneFragen(form);
        verlasseneKopie(planDatei(), u"Gerettet"_s);
        const QString kopie = kopien().constFirst();
        QString angaben = kopie;
        angaben.replace(u".xml"_s, u".json"_s);
        const QByteArray json = dateiInhalt(angaben);
        dateiSchreiben(angaben, json.left(json.indexOf("\"zeit\"")));
        const QByteArray dateiVorher = dateiInhalt(planDatei());

        prompts->wiederherstellenAntworten.push_back(WiederherstellenWahl::Wiederherstellen);
        form = neuesHauptfenster();
        form->start({});
        QCOMPARE(prompts->wiederherstellenFragen.size(), 1);
        QVERIFY(prompts->wiederherstellenFragen[0].contains(QDir::toNativeSeparators(planDatei())));
        QCOMPARE(form->planFenster().size(), 1);
        PlanFenster &fenster = *form->planFenster().constFirst();
        QCOMPARE(fenster.caption(), u"Temp1"_s);
        QVERIFY(fenster.plan().Geaendert());
        QCOMPARE(fenster.plan().zelle(1, SpLehrstoff), u"Gerettet"_s);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].text.contains(QDir::toNativeSeparators(planDatei())));
        QVERIFY(prompts->meldungen[0].text.contains(u"„Temp1“"_s));
        QCOMPARE(dateiInhalt(planDatei()), dateiVorher);
        // This session's copy has a sound record of its own.
        const QStringList jetzt = kopien();
        QCOMPARE(jetzt.size(), 1);
        QString neueAngaben = jetzt.constFirst();
        neueAngaben.replace(u".xml"_s, u".json"_s);
        const std::optional<KopieAngaben> gelesen = KopieAngaben::ausJson(dateiInhalt(neueAngaben));
        QVERIFY(gelesen);
        QCOMPARE(gelesen->planName, u"Temp1"_s);
    }

    // An ended session whose lock cannot be replaced (its folder as good as
    // read-only): the copy is recovered, and the old one stays where it is.
    void sperreNichtErsetzbar()
    {
        schliessenOhneFragen(form);
        verlasseneKopie(planDatei(), u"Gerettet"_s);
        const QString alteKopie = kopien().constFirst();
        const QString ordner = QFileInfo(alteKopie).absolutePath();
        QProcess kurz;
        kurz.start(u"true"_s, {});
        QVERIFY(kurz.waitForStarted());
        const qint64 pid = kurz.processId();
        QVERIFY(kurz.waitForFinished());
        dateiSchreiben(ordner + u"/sperre"_s, QByteArray::number(pid) + "\nkob\n"
                                                  + QSysInfo::machineHostName().toUtf8() + "\n");
        QLockFile entfernen(ordner + u"/sperre.rmlock"_s);
        QVERIFY(entfernen.tryLock(0));

        prompts->wiederherstellenAntworten.push_back(WiederherstellenWahl::Wiederherstellen);
        form = neuesHauptfenster();
        form->start({});
        QCOMPARE(prompts->wiederherstellenFragen.size(), 1);
        QCOMPARE(form->planFenster().size(), 1);
        QCOMPARE(form->planFenster().constFirst()->caption(), planDatei());
        QCOMPARE(form->planFenster().constFirst()->plan().zelle(1, SpLehrstoff), u"Gerettet"_s);
        QVERIFY(QFile::exists(alteKopie));
        QCOMPARE(kopien().size(), 2); // the old one and this session's own
    }

    // A folder that cannot be written gives one message; the program goes on
    // without autosave.
    void ordnerNichtBeschreibbar()
    {
        QDir().mkpath(DatenOrdner());
        dateiSchreiben(WiederherstellungsOrdner(), "kein Ordner");
        form->start({planDatei()});
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].text.contains(u"ausgeschaltet"_s));
        QVERIFY(!form->autosicherung().aktiv());
        PlanFenster &fenster = *form->aktivesFenster();
        QVERIFY(tippen(fenster, u"weiter"_s));
        QTest::qWait(Intervall * 4);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(fenster.plan().zelle(1, SpLehrstoff).endsWith(u"weiter"_s));
    }

    // The folder fails later (full, removed): one message, no further tries.
    void ordnerVersagtSpaeter()
    {
        form->start({planDatei()});
        const QString ordner = form->autosicherung().sitzungsOrdner();
        QVERIFY(QDir(ordner).exists());
        QVERIFY(QDir(ordner).removeRecursively());
        dateiSchreiben(ordner, "kein Ordner");
        PlanFenster &fenster = *form->aktivesFenster();
        QPlainTextEdit *editor = tippen(fenster, u"a"_s);
        QVERIFY(editor);
        QTRY_COMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].text.contains(u"ausgeschaltet"_s));
        QTest::keyClicks(editor, u"bc"_s);
        QTest::qWait(Intervall * 4);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
    }

    // The real main window in a process of its own on a plan: text typed, the
    // copy awaited, the process killed with SIGKILL. While it ran, a second program did not take its
    // copy; the next start recovers the text exactly.
    void abgestuerztesProgramm()
    {
        const QString getippt = u"Nach dem Absturz: äöü ß"_s;
        QProcess kob;
        QProcessEnvironment umwelt = QProcessEnvironment::systemEnvironment();
        umwelt.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        umwelt.insert(u"KOB_EINSTELLUNGEN"_s, umgebung->pfad(u"Kind.conf"_s));
        umwelt.insert(u"KOB_DATEN"_s, DatenOrdner());
        kob.setProcessEnvironment(umwelt);
        kob.setProcessChannelMode(QProcess::ForwardedChannels);
        kob.start(QStringLiteral(KOB_ABSTURZKANDIDAT),
                  {planDatei(), QString::number(Intervall), getippt});
        QVERIFY(kob.waitForStarted());
        const QString erwartet = lehrstoffDerDatei(planDatei()) + getippt;
        QTRY_VERIFY_WITH_TIMEOUT(kopien().size() == 1
                                     && lehrstoffDerKopie(kopien().constFirst()) == erwartet,
                                 60000);
        QVERIFY(QFile::exists(QString(kopien().constFirst()).replace(u".xml"_s, u".json"_s)));
        QCOMPARE(kob.state(), QProcess::Running);

        // A second program while the first runs: nothing to recover.
        form->start({});
        QVERIFY(prompts->wiederherstellenFragen.isEmpty());
        QCOMPARE(kopien().size(), 1);

        kob.kill();
        QVERIFY(kob.waitForFinished());
        QCOMPARE(kob.exitStatus(), QProcess::CrashExit);
        QCOMPARE(lehrstoffDerDatei(planDatei()) + getippt, erwartet); // the file is untouched

        prompts->wiederherstellenAntworten.push_back(WiederherstellenWahl::Wiederherstellen);
        Hauptfenster *naechstes = neuesHauptfenster();
        naechstes->start({});
        QCOMPARE(prompts->wiederherstellenFragen.size(), 1);
        QCOMPARE(naechstes->planFenster().size(), 1);
        PlanFenster &plan = *naechstes->planFenster().constFirst();
        QCOMPARE(plan.caption(), planDatei());
        QCOMPARE(plan.plan().zelle(1, SpLehrstoff), erwartet);
        QVERIFY(plan.plan().Geaendert());
        schliessenOhneFragen(naechstes);
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestAutosicherung)
#include "tst_autosicherung.moc"
