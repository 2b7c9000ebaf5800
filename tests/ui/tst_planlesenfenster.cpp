// The plan window and its files: a plan that was not read completely is never
// saved over its file without a question, the messages say what happened, and
// saves and imports report what they had to change.
#include "ui/app/hauptfenster.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "ui/plan/planfenster.h"
#include "core/plan/zeichensatz.h"
#include "scriptedprompts.h"
#include "testdateien.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace kob;

namespace {

constexpr int Jahr = 2026;

// A saved plan of three rows, Lehrstoff "eins", "zwei", "drei".
QByteArray dreiZeilen()
{
    PlanDokument plan;
    plan.NeuerPlan();
    plan.setZeilenZahl(4);
    const QStringList texte{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};
    for (int r = 1; r <= 3; ++r) {
        plan.setZelle(r, SpDatum, QStringLiteral("0%1.10.09").arg(r + 4));
        plan.setZelle(r, SpLehrstoff, texte[r - 1]);
    }
    return PlanText(plan, {}, Jahr);
}

// The damaged forms of that plan that a window reads only in part.
QByteArray beschaedigt(const QString &art)
{
    QByteArray datei = dreiZeilen();
    if (art == u"abgeschnitten")
        return datei.first(datei.indexOf("<LS>drei") + 6);
    if (art == u"ohne Ende")
        return datei.first(datei.indexOf("</KOBPLANUNG>"));
    if (art == u"Datum falsch")
        return datei.replace("<DATE>20091006</DATE>", "<DATE>20091306</DATE>");
    if (art == u"</ZEILE> in Zelle")
        return datei.replace("<LS>zwei</LS>", "<LS>zw</ZEILE>ei</LS>");
    return "<html><body>kein Plan</body></html>";
}

struct Fenster {
    explicit Fenster(const QString &name, bool neu = false)
    {
        einstellungen.werte.Speichern = true;
        einstellungen.werte.XSL = false;
        kind.setCaption(name);
        kind.DateiEinlesen(name, neu);
    }
    ScriptedPrompts prompts;
    Programmeinstellungen einstellungen;
    PlanFenster kind{prompts, einstellungen};
};

} // namespace

class TestPlanLesenFenster : public QObject {
    Q_OBJECT
    UiTestUmgebung *umgebung = nullptr;

private slots:
    void init() { umgebung = new UiTestUmgebung; }
    void cleanup() { delete umgebung; }

    void teilweiseGelesen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("inMeldung");
        QTest::newRow("abgeschnitten in einer Zelle") << "abgeschnitten" << "ab Zeile 3 ";
        QTest::newRow("abgeschnitten zwischen Zeilen") << "ohne Ende" << "abgeschnitten";
        QTest::newRow("Datum falsch in Zeile 2") << "Datum falsch" << "nach der ersten Zeile";
        QTest::newRow("</ZEILE> in einer Zelle") << "</ZEILE> in Zelle" << "ab Zeile 2 ";
        QTest::newRow("keine KOB-Datei") << "kein Plan" << "Dies ist keine gültige KOB Datei";
    }

    // The message says so; Save asks before replacing the file, "Nein"
    // leaves the file as it was, "Ja" saves and clears the mark.
    void teilweiseGelesen()
    {
        QFETCH(QString, art);
        QFETCH(QString, inMeldung);
        const QString name = umgebung->pfad(QStringLiteral("plan.xml"));
        const QByteArray vorher = beschaedigt(art);
        dateiSchreiben(name, vorher);
        Fenster f(name);
        QCOMPARE(f.prompts.meldungen.size(), size_t(1));
        QVERIFY2(f.prompts.meldungen[0].text.contains(inMeldung),
                 qPrintable(f.prompts.meldungen[0].text));
        QVERIFY(f.kind.unvollstaendigGelesen());

        f.prompts.antworten.push_back(Antwort::Nein);
        QVERIFY(!f.kind.DateiSpeichern(name));
        QCOMPARE(f.prompts.fragen.size(), 1);
        QVERIFY(f.prompts.fragen[0].contains(QStringLiteral("nicht vollständig gelesen")));
        QVERIFY(f.prompts.fragen[0].contains(name));
        QCOMPARE(dateiInhalt(name), vorher);

        f.prompts.antworten.push_back(Antwort::Abbrechen);
        QVERIFY(!f.kind.DateiSpeichern(name));
        QCOMPARE(dateiInhalt(name), vorher);

        f.prompts.antworten.push_back(Antwort::Ja);
        QVERIFY(f.kind.DateiSpeichern(name));
        QVERIFY(dateiInhalt(name) != vorher);
        QVERIFY(!f.kind.unvollstaendigGelesen());
        QVERIFY(f.kind.DateiSpeichern(name)); // from now on a plain save
        QCOMPARE(f.prompts.fragen.size(), 3);
    }

    void vollstaendigGelesenSpeichertOhneFrage()
    {
        const QString name = umgebung->pfad(QStringLiteral("plan.xml"));
        dateiSchreiben(name, dreiZeilen());
        Fenster f(name);
        QVERIFY(f.prompts.meldungen.empty());
        QVERIFY(!f.kind.unvollstaendigGelesen());
        f.kind.plan().setZelle(1, SpLehrstoff, QStringLiteral("neu"));
        QVERIFY(f.kind.DateiSpeichern(name));
        QVERIFY(f.prompts.fragen.isEmpty());
    }

    // Save As under another name asks nothing and leaves the damaged file;
    // saving under the old name after that is the user's explicit choice.
    void speichernUnterBehaeltDieDatei()
    {
        const QString name = umgebung->pfad(QStringLiteral("plan.xml"));
        const QString neu = umgebung->pfad(QStringLiteral("gerettet.xml"));
        const QByteArray vorher = beschaedigt(QStringLiteral("abgeschnitten"));
        dateiSchreiben(name, vorher);
        Fenster f(name);
        f.kind.setCaption(neu);
        QVERIFY(f.kind.DateiSpeichern(neu));
        QVERIFY(f.prompts.fragen.isEmpty());
        QVERIFY(!f.kind.unvollstaendigGelesen());
        QCOMPARE(dateiInhalt(name), vorher);
        PlanDokument gerettet;
        QVERIFY(DateiEinlesen(gerettet, neu, false).ok());
        QCOMPARE(gerettet.zelle(2, SpLehrstoff), QStringLiteral("zwei"));
    }

    void speichernUnterDenselbenNamenFragt()
    {
        const QString name = umgebung->pfad(QStringLiteral("plan.xml"));
        const QByteArray vorher = beschaedigt(QStringLiteral("ohne Ende"));
        dateiSchreiben(name, vorher);
        Fenster f(name);
        f.prompts.antworten.push_back(Antwort::Nein);
        QVERIFY(!f.kind.DateiSpeichern(umgebung->pfad(QStringLiteral("./plan.xml"))));
        QCOMPARE(f.prompts.fragen.size(), 1);
        QCOMPARE(dateiInhalt(name), vorher);
    }

    // Ctrl+S in the main window goes through the same question.
    void strgSImHauptfenster()
    {
        const QString name = umgebung->pfad(QStringLiteral("plan.xml"));
        const QByteArray vorher = beschaedigt(QStringLiteral("abgeschnitten"));
        dateiSchreiben(name, vorher);
        ScriptedPrompts prompts;
        {
            Hauptfenster form(prompts);
            form.einstellungen().werte.XSL = false;
            form.show();
            form.FensterOeffnen(name);
            prompts.antworten.push_back(Antwort::Abbrechen);
            QAction *speichern = form.befehle().speichern;
            QCOMPARE(speichern->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
            // Save is always offered; writing over the partly read file asks first.
            QVERIFY(speichern->isEnabled());
            form.aktivesFenster()->FeldEinfuegen(1);
            speichern->trigger();
            QCOMPARE(prompts.fragen.size(), 1);
            QCOMPARE(dateiInhalt(name), vorher);
            form.aktivesFenster()->plan().setGeaendert(false);
        }
    }

    // Closing an edited, partly read plan: "Ja" to saving the changes still
    // asks about the file; "Nein" there keeps the file and the window.
    void schliessenFragtAuchNachDerDatei()
    {
        const QString name = umgebung->pfad(QStringLiteral("plan.xml"));
        const QByteArray vorher = beschaedigt(QStringLiteral("Datum falsch"));
        dateiSchreiben(name, vorher);
        Fenster f(name);
        f.kind.plan().setZelle(1, SpLehrstoff, QStringLiteral("geändert"));
        f.kind.plan().setGeaendert(true);
        f.prompts.antworten = {Antwort::Ja, Antwort::Nein};
        QVERIFY(!f.kind.close());
        QCOMPARE(f.prompts.fragen.size(), 2);
        QCOMPARE(dateiInhalt(name), vorher);
        f.kind.plan().setGeaendert(false);
    }

    // A file that cannot be opened leaves an empty plan; saving it asks too.
    void unlesbareDatei()
    {
        const QString name = umgebung->pfad(QStringLiteral("ordner.xml"));
        QVERIFY(QDir().mkdir(name));
        Fenster f(name);
        QCOMPARE(f.prompts.meldungen.size(), size_t(1));
        QVERIFY2(f.prompts.meldungen[0].text.contains(QStringLiteral("nicht gelesen")),
                 qPrintable(f.prompts.meldungen[0].text));
        QVERIFY(f.kind.unvollstaendigGelesen());
        QVERIFY(!f.kind.DateiSpeichern(name));
        QCOMPARE(f.prompts.fragen.size(), 1);
    }

    void steuerzeichenBeimSpeichernGemeldet()
    {
        const QString name = umgebung->pfad(QStringLiteral("plan.xml"));
        dateiSchreiben(name, dreiZeilen());
        Fenster f(name);
        f.kind.plan().setZelle(1, SpLehrstoff, QStringLiteral("aus Word\vzweite\f"));
        QVERIFY(f.kind.DateiSpeichern(name));
        QCOMPARE(f.prompts.meldungen.size(), size_t(1));
        QCOMPARE(f.prompts.meldungen[0].text, SteuerzeichenHinweis(2));
        QVERIFY(f.prompts.meldungen[0].text.startsWith(QStringLiteral("2 Steuerzeichen")));
    }

    void csvImportMeldetZusammengefassteFelder()
    {
        const QString csv = umgebung->pfad(QStringLiteral("liste.csv"));
        dateiSchreiben(csv, "a;b;c;d;e;f\r\nA;B;C;D\r\n");
        Fenster f(QStringLiteral("Temp1"), true);
        f.kind.CSVImportieren(csv);
        QCOMPARE(f.kind.plan().zelle(2, SpKompetenzen), QStringLiteral("d;e;f"));
        QCOMPARE(f.prompts.meldungen.size(), size_t(1));
        QVERIFY2(f.prompts.meldungen[0].text.startsWith(QStringLiteral("In 1 Datensatz standen")),
                 qPrintable(f.prompts.meldungen[0].text));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestPlanLesenFenster)
#include "tst_planlesenfenster.moc"
