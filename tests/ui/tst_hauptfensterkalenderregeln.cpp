// The main window reads the calendar rules (state, autumn break, extra free
// days) with the settings at start and writes them at the end and on the
// settings dialog's OK, in their own group beside the 23 values.
#include "ui/app/hauptfenster.h"
#include "scriptedprompts.h"
#include "ui/settings/einstellungsdialog.h"
#include "core/settings/kalenderregeln.h"
#include "uitestumgebung.h"

#include <QComboBox>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestHauptfensterKalenderRegeln : public QObject {
    Q_OBJECT

    QString datei(const UiTestUmgebung &u) const { return u.pfad(u"KOB.conf"_s); }

private slots:
    void startLiestUndEndeSchreibtDieRegeln()
    {
        UiTestUmgebung umgebung;
        {
            QSettings speicher(datei(umgebung), QSettings::IniFormat);
            KalenderRegelEinstellungen r;
            r.bundesland = Bundesland::Burgenland;
            r.freieTage = {{{2024, 11, 4}, {2024, 11, 4}}};
            KalenderRegelnSchreiben(speicher, r);
        }
        ScriptedPrompts prompts;
        {
            Hauptfenster form(prompts);
            QCOMPARE(int(form.einstellungen().regeln.bundesland), int(Bundesland::Burgenland));
            QCOMPARE(form.einstellungen().regeln.freieTage.size(), 1);
            form.einstellungen().regeln.bundesland = Bundesland::Vorarlberg;
            form.einstellungen().regeln.herbstferien = true;
            form.EinstellungenSchreiben();
        }
        QVERIFY(prompts.meldungen.empty());
        QSettings speicher(datei(umgebung), QSettings::IniFormat);
        const ErgebnisMit<KalenderRegelEinstellungen> gelesen = KalenderRegelnLesen(speicher);
        QCOMPARE(int(gelesen.wert.bundesland), int(Bundesland::Vorarlberg));
        QCOMPARE(gelesen.wert.herbstferien, true);
        // The other values were written as well (the window's place, and what
        // differs from the defaults), so the next start reads them.
        QVERIFY(speicher.childKeys().contains(u"Width"_s));
        AppSettingsRecord wieder;
        QVERIFY(LeseRegister(speicher, wieder, StandardKalenderPfad()).ok());
    }

    void okImEinstellungsdialogSchreibtDieRegeln()
    {
        UiTestUmgebung umgebung;
        ScriptedPrompts prompts;
        Hauptfenster form(prompts);
        auto *dialog = form.findChild<EinstellungsDialog *>();
        QVERIFY(dialog);
        dialog->SetupForm();
        dialog->bundeslandWahl->setCurrentText(u"Wien"_s);
        dialog->EinstellungenSpeichern();
        QSettings speicher(datei(umgebung), QSettings::IniFormat);
        QCOMPARE(int(KalenderRegelnLesen(speicher).wert.bundesland), int(Bundesland::Wien));
    }

    void beschaedigteRegelnWerdenGemeldet()
    {
        UiTestUmgebung umgebung;
        {
            QSettings speicher(datei(umgebung), QSettings::IniFormat);
            speicher.setValue(u"Kalenderregeln/Bundesland"_s, u"atlantis"_s);
        }
        ScriptedPrompts prompts;
        Hauptfenster form(prompts);
        QCOMPARE(int(form.einstellungen().regeln.bundesland), int(Bundesland::Allgemein));
        QCOMPARE(prompts.meldungen.size(), size_t(1));
        QVERIFY(prompts.meldungen[0].text.contains(u"atlantis"_s));
        QVERIFY(prompts.meldungen[0].istFehler);
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestHauptfensterKalenderRegeln)
#include "tst_hauptfensterkalenderregeln.moc"
