// The main window: commands, their enabled state, window naming, opening,
// saving under a new name, and the two roads out of the program.
#include "ui/app/hauptfenster.h"
#include "core/calendar/kalendererstellung.h"
#include "ui/calendar/kalenderverbindendialog.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "ui/plan/kobgrid.h"
#include "ui/plan/planfenster.h"
#include "hauptfenstertest.h"
#include "testdateien.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFile>
#include <QClipboard>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList titel(const Hauptfenster &form)
{
    QStringList liste;
    for (PlanFenster *k : form.planFenster())
        liste << k->caption();
    return liste;
}

bool an(const Hauptfenster &form, QAction *Befehle::*befehl)
{
    return (form.befehle().*befehl)->isEnabled();
}

} // namespace

class TestHauptfenster : public HauptfensterTest {
    Q_OBJECT

private slots:
    void init()
    {
        anlegen();
        form->show();
    }
    void cleanup() { abbauen(); }

    void firstStartUsesDefaults()
    {
        QVERIFY(form->einstellungen().werte.FensterplatzMerken);
        QVERIFY(form->einstellungen().werte.Speichern);
        QCOMPARE(form->einstellungen().werte.Lehrgaenge, 4);
        QCOMPARE(form->einstellungen().werte.Semesterwoche, 3);
        QVERIFY(form->einstellungen().werte.Kalender.endsWith(QStringLiteral("Kalender.str")));
        QCOMPARE(form->windowTitle(), QStringLiteral("KOB-PLANUNG"));
    }

    // A place stored on a larger screen, or beyond it, is fitted into the
    // screen the window opens on: its frame and status bar stay reachable.
    void storedPlaceIsFittedIntoTheScreen_data()
    {
        QTest::addColumn<QRect>("gespeichert");
        QTest::newRow("larger screen") << QRect(40, 30, 2500, 1600);
        QTest::newRow("right of the screen") << QRect(3000, 100, 600, 400);
        QTest::newRow("above and left") << QRect(-2000, -900, 700, 500);
    }
    void storedPlaceIsFittedIntoTheScreen()
    {
        QFETCH(QRect, gespeichert);
        {
            QSettings datei(EinstellungsDatei(), QSettings::IniFormat);
            datei.setValue(QStringLiteral("FPosition"), 1);
            datei.setValue(QStringLiteral("Left"), gespeichert.left());
            datei.setValue(QStringLiteral("Top"), gespeichert.top());
            datei.setValue(QStringLiteral("Width"), gespeichert.width());
            datei.setValue(QStringLiteral("Height"), gespeichert.height());
        }
        Hauptfenster neu(*prompts);
        const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(verfuegbar.contains(neu.geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(neu.x()).arg(neu.y())
                                .arg(neu.width()).arg(neu.height())));
    }

    void newWindowsAreNumberedByOpenWindows()
    {
        form->neuerPlan();
        form->neuerPlan();
        QCOMPARE(titel(*form), (QStringList{QStringLiteral("Temp1"), QStringLiteral("Temp2")}));
        form->neuerPlan();
        QCOMPARE(titel(*form).last(), QStringLiteral("Temp3"));
        form->mdiArea().subWindowList().first()->close();
        QCoreApplication::processEvents();
        form->neuerPlan();
        QCOMPARE(titel(*form).last(), QStringLiteral("Temp3"));
    }

    void closingTemp1OfTwoGivesTemp2Again()
    {
        form->neuerPlan();
        form->neuerPlan();
        form->mdiArea().subWindowList().first()->close();
        QCoreApplication::processEvents();
        form->neuerPlan();
        QCOMPARE(titel(*form), (QStringList{QStringLiteral("Temp2"), QStringLiteral("Temp2")}));
    }

    // Only "Neu" makes a new plan: a file is a plan by any name.
    void plansNamedTempOpenAsThePlansTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Temperatur.xml", "Tempo.xml", "Template.xml", "Temp1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void plansNamedTempOpenAsThePlansTheyAre()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString datei = dir.filePath(name);
        PlanDokument vorlage;
        vorlage.NeuerPlan();
        vorlage.setZelle(1, SpLehrstoff, QStringLiteral("Ohmsches Gesetz"));
        QVERIFY(DateiSpeichern(vorlage, datei, AppSettingsRecord{}, 2026).ok());

        PlanFenster *kind = form->FensterOeffnen(datei);
        QVERIFY(kind);
        QCOMPARE(kind->plan().zelle(1, SpLehrstoff), QStringLiteral("Ohmsches Gesetz"));
        QVERIFY(!kind->plan().nieGespeichert());
        QCOMPARE(form->FensterOeffnen(datei), kind); // one plan, one window
        kind->plan().setZelle(1, SpLehrstoff, QStringLiteral("Kirchhoffsche Regeln"));
        kind->plan().setGeaendert(true);
        QVERIFY(kind->DateiSpeichern(datei)); // saved in place, no "Speichern unter"
        QVERIFY(prompts->meldungen.empty());
        PlanDokument gelesen;
        QVERIFY(DateiEinlesen(gelesen, datei, false).ok());
        QCOMPARE(gelesen.zelle(1, SpLehrstoff), QStringLiteral("Kirchhoffsche Regeln"));
    }

    void planCommandsFollowTheWindows()
    {
        QVERIFY(!an(*form, &Befehle::speichern));
        QVERIFY(!an(*form, &Befehle::kalenderVerbinden));
        QVERIFY(an(*form, &Befehle::kalenderErstellen));
        form->neuerPlan();
        for (QAction *Befehle::*befehl :
             {&Befehle::speichern, &Befehle::speichernUnter, &Befehle::drucken,
              &Befehle::druckenAlles, &Befehle::kalenderVerbinden, &Befehle::textImport,
              &Befehle::csvExport})
            QVERIFY2(an(*form, befehl), qPrintable((form->befehle().*befehl)->text()));
        QVERIFY(!an(*form, &Befehle::rueckgaengig));
        QVERIFY(!an(*form, &Befehle::wiederholen));

        // A refused close keeps the commands.
        form->einstellungen().werte.Speichern = true;
        form->aktivesFenster()->plan().setGeaendert(true);
        prompts->antworten.push_back(Antwort::Abbrechen);
        form->mdiArea().closeActiveSubWindow();
        QVERIFY(an(*form, &Befehle::speichern));

        form->aktivesFenster()->plan().setGeaendert(false);
        form->mdiArea().closeActiveSubWindow();
        QCoreApplication::processEvents();
        QVERIFY(!an(*form, &Befehle::speichern));
    }

    void undoButtonsFollowTheActivePlan()
    {
        PlanFenster *kind = form->NeuenPlanOeffnen();
        kind->FeldEinfuegen(1);
        QVERIFY(an(*form, &Befehle::rueckgaengig));
        form->rueckgaengig();
        QVERIFY(!an(*form, &Befehle::rueckgaengig));
        QVERIFY(an(*form, &Befehle::wiederholen));
    }

    void hiddenExtendedEditingStaysOff()
    {
        QAction *erweitert = form->befehle().erweiterteBearbeitung;
        QVERIFY(!erweitert->isVisible());
        QVERIFY(!erweitert->isEnabled());
        QVERIFY(!form->einstellungen().erweiterteBearbeitung);
    }

    void saveAsChangesTheExtensionAndCaption()
    {
        form->einstellungen().werte.XSL = false;
        form->neuerPlan();
        prompts->speichernAntworten.push_back(umgebung->pfad(QStringLiteral("Kurs.txt")));
        form->planSpeichernUnter();
        const QString erwartet = umgebung->pfad(QStringLiteral("Kurs.xml"));
        QCOMPARE(form->aktivesFenster()->caption(), erwartet);
        QVERIFY(QFile::exists(erwartet));
        QVERIFY(!QFile::exists(umgebung->pfad(QStringLiteral("Kurs.txt"))));
        QVERIFY(prompts->dateiDialoge.back().ueberschreibenFragen);
        QVERIFY(!form->aktivesFenster()->plan().Geaendert());
    }

    // However a plan window appears, the keys go to its grid at once, also
    // after the message about a damaged file.
    void anOpenedPlanTheKeysGoToTheGrid_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Ctrl+N") << u"neu"_s;
        QTest::newRow("opened") << u"oeffnen"_s;
        QTest::newRow("damaged, after its message") << u"beschaedigt"_s;
    }
    void anOpenedPlanTheKeysGoToTheGrid()
    {
        QFETCH(QString, wie);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        const QString kurs = umgebung->pfad(u"Kurs.xml"_s);
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), kurs));
        if (wie == u"beschaedigt"_s)
            QVERIFY(QFile::resize(kurs, 300));
        PlanFenster *kind = wie == u"neu"_s ? form->NeuenPlanOeffnen() : form->FensterOeffnen(kurs);
        QVERIFY(kind);
        QCOMPARE(prompts->meldungen.size(), size_t(wie == u"beschaedigt"_s));
        QCOMPARE(QApplication::focusWidget(), &kind->grid());
    }

    // Ctrl+S always does something a teacher can see: a new plan asks for its
    // name, an unchanged plan is written again (a deleted style sheet comes
    // back), and a cell still being typed in is taken along.
    void saveIsAlwaysThere_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("new plan, nothing typed") << u"neu"_s;
        QTest::newRow("unchanged plan") << u"unveraendert"_s;
        QTest::newRow("first cell edit still open") << u"editor offen"_s;
    }
    void saveIsAlwaysThere()
    {
        QFETCH(QString, wie);
        form->einstellungen().werte.XSL = true;
        const QString kurs = umgebung->pfad(u"Kurs.xml"_s);
        if (wie == u"neu"_s) {
            form->neuerPlan();
            prompts->speichernAntworten.push_back(kurs);
        } else {
            PlanDokument leer;
            leer.NeuerPlan();
            QVERIFY(DateiSpeichern(leer, kurs, form->einstellungen().werte, 2026).ok());
            QVERIFY(QFile::remove(umgebung->pfad(u"KOB.XSL"_s)));
            QVERIFY(form->FensterOeffnen(kurs));
        }
        PlanFenster &kind = *form->aktivesFenster();
        if (wie == u"editor offen"_s) {
            kind.grid().setCurrentIndex(kind.grid().model()->index(0, SpLehrstoff));
            QTest::keyClick(kind.grid().viewport(), Qt::Key_F2);
            auto *editor = kind.grid().findChild<QPlainTextEdit *>();
            QVERIFY(editor);
            QTest::keyClicks(editor, u"Getippt"_s);
        }
        QVERIFY(form->befehle().speichern->isEnabled());
        form->befehle().speichern->trigger();
        QCOMPARE(prompts->dateiDialoge.size(), size_t(wie == u"neu"_s));
        QCOMPARE(kind.caption(), kurs);
        QVERIFY(QFile::exists(umgebung->pfad(u"KOB.XSL"_s)));
        QCOMPARE(dateiInhalt(kurs).contains("Getippt"), wie == u"editor offen"_s);
        QVERIFY(!kind.plan().Geaendert());
    }

    // A Save As that could not write (a folder gone, a stick pulled) leaves
    // the plan what it was: its title, its file, its place in the recent
    // list; the message says why, and Ctrl+S asks for a name again.
    void failedSaveAsLeavesThePlanAsItWas_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::newRow("new plan") << true;
        QTest::newRow("plan with a file") << false;
    }
    void failedSaveAsLeavesThePlanAsItWas()
    {
        QFETCH(bool, neu);
        form->einstellungen().werte.XSL = false;
        const QString kurs = umgebung->pfad(u"Kurs.xml"_s);
        if (neu) {
            form->neuerPlan();
        } else {
            QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), kurs));
            QVERIFY(form->FensterOeffnen(kurs));
        }
        PlanFenster &kind = *form->aktivesFenster();
        const QString titel = kind.windowTitle();
        const QString name = kind.plan().dateiName();
        const QString weg = umgebung->pfad(u"entfernt/Kurs.xml"_s);
        prompts->speichernAntworten.push_back(weg);
        form->planSpeichernUnter();
        QVERIFY(!QFile::exists(weg));
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].istFehler);
        QCOMPARE(kind.windowTitle(), titel);
        QCOMPARE(kind.plan().dateiName(), name);
        QCOMPARE(kind.plan().nieGespeichert(), neu);
        QSettings speicher(umgebung->pfad(u"KOB.conf"_s), QSettings::IniFormat);
        QVERIFY(!speicher.allKeys().join(u' ').contains(u"entfernt"_s));
        const size_t dialoge = prompts->dateiDialoge.size();
        form->planSpeichern();
        QCOMPARE(prompts->dateiDialoge.size(), dialoge + (neu ? 1 : 0));
    }

    // Save As of a new plan starts where the last plan was opened, with a
    // name from the class and the subject.
    void saveAsOfANewPlanProposesFolderAndName()
    {
        const QString ordner = umgebung->pfad(u"Klasse"_s);
        QVERIFY(QDir().mkpath(ordner));
        const QString kurs = ordner + u"/Kurs.xml"_s;
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), kurs));
        QVERIFY(form->FensterOeffnen(kurs));
        PlanFenster &neu = *form->NeuenPlanOeffnen();
        neu.plan().setKopf(KfKlasse, u"2AK"_s);
        neu.plan().setKopf(KfGegenstand, u"Rechnungswes"_s);
        form->planSpeichernUnter();
        QCOMPARE(prompts->dateiDialoge.size(), size_t(1));
        QCOMPARE(prompts->dateiDialoge[0].ordner, ordner);
        QCOMPARE(prompts->dateiDialoge[0].vorschlag, ordner + u"/2AK_Rechnungswes.xml"_s);
    }

    void saveAsAsksBeforeReplacingTheRenamedFile()
    {
        form->einstellungen().werte.XSL = false;
        const QString vorhanden = umgebung->pfad(QStringLiteral("Kurs.xml"));
        QFile datei(vorhanden);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("alt");
        datei.close();
        form->neuerPlan();
        prompts->speichernAntworten.push_back(umgebung->pfad(QStringLiteral("Kurs.txt")));
        prompts->antworten.push_back(Antwort::Nein);
        form->planSpeichernUnter();
        QCOMPARE(prompts->fragen.size(), 1);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray("alt"));
    }

    void openKeepsTheDialogOrder()
    {
        form->einstellungen().werte.XSL = false;
        QStringList dateien;
        for (const char *name : {"c.xml", "a.xml", "b.xml"}) {
            PlanDokument plan;
            plan.NeuerPlan();
            plan.setKopf(KfKlasse, QString::fromLatin1(name));
            const QString pfad = umgebung->pfad(QString::fromLatin1(name));
            QVERIFY(DateiSpeichern(plan, pfad, form->einstellungen().werte, 2026).ok());
            dateien << pfad;
        }
        prompts->oeffnenAntworten.push_back(dateien);
        form->planOeffnen();
        QCOMPARE(titel(*form), dateien);
        QCOMPARE(form->planFenster().at(1)->plan().kopf(KfKlasse), QStringLiteral("a.xml"));
        QVERIFY(prompts->dateiDialoge.back().mehrere);
    }

    void openingANonPlanShowsTheMessage()
    {
        const QString pfad = umgebung->pfad(QStringLiteral("x.xml"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("<html/>");
        datei.close();
        form->FensterOeffnen(pfad);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QCOMPARE(prompts->meldungen[0].text, QStringLiteral("Dies ist keine gültige KOB Datei"));
        QCOMPARE(prompts->meldungen[0].titel, QStringLiteral("Meldung"));
        QVERIFY(an(*form, &Befehle::speichernUnter));
    }

    void exitAsksAboutUnsavedPlans()
    {
        form->einstellungen().werte.Speichern = true;
        form->neuerPlan();
        form->aktivesFenster()->plan().setGeaendert(true);
        prompts->antworten.push_back(Antwort::Abbrechen);
        form->programmBeenden();
        QCOMPARE(prompts->fragen.size(), 1);
        QCOMPARE(form->planFenster().size(), 1);
        QVERIFY(!form->einstellungenGeschrieben());

        prompts->antworten.push_back(Antwort::Nein);
        form->programmBeenden();
        QVERIFY(form->planFenster().isEmpty());
        QVERIFY(form->einstellungenGeschrieben());
        QVERIFY(QFile::exists(umgebung->pfad(QStringLiteral("KOB.conf"))));
    }

    void settingsAreWrittenOnceOnEitherRoad()
    {
        form->close();
        QVERIFY(form->einstellungenGeschrieben());
        QFile::remove(umgebung->pfad(QStringLiteral("KOB.conf")));
        form->EinstellungenSchreiben();
        QVERIFY(!QFile::exists(umgebung->pfad(QStringLiteral("KOB.conf"))));
    }

    // At the end, settings that cannot be written are named, on either
    // road out; a store that takes them says nothing.
    void settingsNotWrittenAtExitAreNamed_data()
    {
        QTest::addColumn<bool>("schliessen"); // the window's close, else "Beenden"
        QTest::addColumn<bool>("schreibbar");
        QTest::newRow("close, not writable") << true << false;
        QTest::newRow("Beenden, not writable") << false << false;
        QTest::newRow("close, writable") << true << true;
    }

    void settingsNotWrittenAtExitAreNamed()
    {
        QFETCH(bool, schliessen);
        QFETCH(bool, schreibbar);
        const QString ordner = umgebung->pfad(QStringLiteral("Ordner"));
        if (!schreibbar) {
            QFile datei(ordner);
            QVERIFY(datei.open(QIODevice::WriteOnly)); // a file where a folder belongs
        }
        const QString speicherDatei = ordner + QStringLiteral("/KOB.conf");
        setzeEinstellungsDatei(speicherDatei);
        form->einstellungen().werte.Schule = QStringLiteral("Berufsschule Nord");
        if (schliessen)
            form->close();
        else
            form->programmBeenden();

        QVERIFY(form->einstellungenGeschrieben());
        if (schreibbar) {
            QCOMPARE(prompts->meldungen.size(), size_t(0));
            QCOMPARE(QSettings(speicherDatei, QSettings::IniFormat).value(QStringLiteral("Schule")),
                     QVariant(QStringLiteral("Berufsschule Nord")));
            return;
        }
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        const QString &text = prompts->meldungen.front().text;
        QVERIFY(prompts->meldungen.front().istFehler);
        QVERIFY2(text.contains(speicherDatei), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Schule")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Fensterplatz")), qPrintable(text));
    }

    void cancelledPrintDialogPrintsNothing()
    {
        form->neuerPlan();
        prompts->druckKopien.push_back(-1);
        form->DruckenBefehl(false);
        QCOMPARE(prompts->druckDialoge, 1);
        QVERIFY(prompts->meldungen.empty());
    }

    void editCommandsFollowTheFocusedField()
    {
        PlanFenster *kind = form->NeuenPlanOeffnen();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QLineEdit &klasse = kind->kopfFeld(KfKlasse);
        klasse.setFocus();
        QTest::keyClicks(&klasse, QStringLiteral("2AK"));
        QTRY_VERIFY(klasse.hasFocus());
        QVERIFY(!an(*form, &Befehle::kopieren));
        klasse.selectAll();
        QVERIFY(an(*form, &Befehle::kopieren));
        QVERIFY(an(*form, &Befehle::ausschneiden));
        form->befehle().ausschneiden->trigger();
        QCOMPARE(klasse.text(), QString());
        QVERIFY(an(*form, &Befehle::einfuegen));
        form->befehle().einfuegen->trigger();
        QCOMPARE(kind->plan().kopf(KfKlasse), QStringLiteral("2AK"));
    }

    // Alt+B gives the menu bar the keys: the commands still see the grid and
    // act on it.
    void editCommandsSeeTheGridWhileTheMenuBarHasTheKeys()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        PlanFenster *kind = form->NeuenPlanOeffnen();
        kind->plan().setZelle(1, SpLehrstoff, u"Kopiert"_s);
        KOBGrid &grid = kind->grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(0, SpLehrstoff)).center());
        QTRY_COMPARE(QApplication::focusWidget(), &grid);
        form->menuBar()->setFocus(Qt::ShortcutFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), form->menuBar());
        for (QAction *Befehle::*befehl :
             {&Befehle::ausschneiden, &Befehle::kopieren})
            QVERIFY2(an(*form, befehl), qPrintable((form->befehle().*befehl)->text()));
        form->befehle().kopieren->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Kopiert\n"_s); // one row of cells
    }

    // Every entry of every menu has an access key of its own in its menu,
    // also once undo names its step; with no plan open, undo names none and
    // find has nothing to search.
    void menusHaveUniqueAccessKeys()
    {
        PlanFenster *kind = form->NeuenPlanOeffnen();
        kind->aufzeichnen(u"Eingabe"_s, [&] { kind->plan().setZelle(1, SpLehrstoff, u"x"_s); });
        QVERIFY(form->befehle().rueckgaengig->text().contains(u"Eingabe"_s));
        std::function<void(QMenu &)> pruefen = [&](QMenu &menue) {
            QSet<QChar> tasten;
            for (QAction *a : menue.actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QString text = a->text();
                const qsizetype stelle = text.indexOf(u'&');
                QVERIFY2(stelle >= 0 && stelle + 1 < text.size(), qPrintable(text));
                const QChar taste = text[stelle + 1].toLower();
                QVERIFY2(!tasten.contains(taste), qPrintable(menue.title() + u": "_s + text));
                tasten.insert(taste);
                if (a->menu())
                    pruefen(*a->menu());
            }
        };
        for (QAction *titel : form->menuBar()->actions())
            pruefen(*titel->menu());
        kind->plan().setGeaendert(false);
        form->mdiArea().closeAllSubWindows();
        QTRY_VERIFY(form->planFenster().isEmpty());
        QTRY_COMPARE(form->befehle().rueckgaengig->text().remove(u'&'), u"Rückgängig"_s);
        QVERIFY(!an(*form, &Befehle::rueckgaengig));
        QVERIFY(!an(*form, &Befehle::suchen));
    }

    void calendarCommandsNeedNoPlanButLinkingDoes()
    {
        form->einstellungen().werte.Kalender = umgebung->pfad(QStringLiteral("Kalender.str"));
        QVERIFY(KalenderErstellenUndSpeichern(QDate(2010, 1, 11), QDate(2010, 1, 15),
                                   form->einstellungen().werte).ok());
        QStringList gezeigt;
        for (int i = 0; i < 2; ++i)
            prompts->dialogAntworten.push_back([&gezeigt](QDialog &d) {
                gezeigt << d.windowTitle();
                return int(QDialog::Rejected);
            });
        form->AktivenPlanVerbinden();
        form->kalenderErstellen();
        form->KalBearbeiten();
        QCOMPARE(gezeigt, (QStringList{QStringLiteral("Kalender erstellen"),
                                       QStringLiteral("Kalender bearbeiten")}));
    }

    void exchangeCommandsSetTheExtensionAndAppend()
    {
        PlanFenster *kind = form->NeuenPlanOeffnen();
        kind->plan().setZelle(1, SpLehrstoff, QStringLiteral("Ohmsches Gesetz"));
        prompts->speichernAntworten.push_back(umgebung->pfad(QStringLiteral("export.txt")));
        form->ExportCSV();
        const QString csv = umgebung->pfad(QStringLiteral("export.CSV"));
        QVERIFY(QFile::exists(csv));
        prompts->oeffnenAntworten.push_back({csv});
        form->ImportCSV();
        QCOMPARE(kind->plan().zeilenZahl(), 3);
        QCOMPARE(kind->plan().zelle(2, SpLehrstoff), QStringLiteral("Ohmsches Gesetz"));
        QVERIFY(kind->plan().Geaendert());
        QCOMPARE(prompts->dateiDialoge.back().endung, QStringLiteral("CSV"));
    }

    void maximisingDecidesHowTheNextWindowOpens()
    {
        form->neuerPlan();
        form->mdiArea().activeSubWindow()->showMaximized();
        QTRY_VERIFY(form->einstellungen().werte.Maximiert);
        form->neuerPlan();
        QVERIFY(form->mdiArea().activeSubWindow()->isMaximized());
        form->mdiArea().activeSubWindow()->showNormal();
        QTRY_VERIFY(!form->einstellungen().werte.Maximiert);
    }

    // The frame un-maximises and re-maximises windows by itself while it opens
    // and activates them; only the teacher's own choice is stored.
    void openingAndSwitchingKeepTheMaximisedChoice()
    {
        form->neuerPlan();
        QMdiSubWindow *erstes = form->mdiArea().activeSubWindow();
        erstes->showMaximized();
        QTRY_VERIFY(form->einstellungen().werte.Maximiert);
        const auto bleibtMaximiert = [this] {
            QTest::qWait(20); // the frame settles on the next turns of the event loop
            return form->einstellungen().werte.Maximiert;
        };
        form->neuerPlan();
        QVERIFY(bleibtMaximiert());
        form->mdiArea().setActiveSubWindow(erstes);
        QVERIFY(bleibtMaximiert());
        form->befehle().ueberlappend->trigger();
        QVERIFY(bleibtMaximiert());
    }

    void planWindowsOpenAtTheirSize_data()
    {
        QTest::addColumn<QSize>("hauptfenster");
        QTest::addColumn<bool>("begrenzt");
        QTest::newRow("frame larger than a plan window") << QSize(1400, 900) << false;
        QTest::newRow("frame smaller") << QSize(700, 400) << true;
    }
    void planWindowsOpenAtTheirSize()
    {
        QFETCH(QSize, hauptfenster);
        QFETCH(bool, begrenzt);
        form->resize(hauptfenster);
        QApplication::processEvents();
        const QString plan = umgebung->pfad(QStringLiteral("plan.xml"));
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), plan));
        form->neuerPlan();
        prompts->oeffnenAntworten.push_back({plan});
        form->planOeffnen();
        const QSize erwartet = QSize(994, 423).boundedTo(form->mdiArea().viewport()->size());
        QCOMPARE(erwartet == QSize(994, 423), !begrenzt);
        for (QMdiSubWindow *w : form->mdiArea().subWindowList())
            QCOMPARE(w->size(), erwartet);
        form->befehle().vertikal->trigger();
        form->befehle().ueberlappend->trigger();
        for (QMdiSubWindow *w : form->mdiArea().subWindowList())
            QCOMPARE(w->size(), erwartet);
    }

    // No window closes and nothing is thrown away before every question of a
    // quit is answered; "Abbrechen" anywhere leaves everything as it was.
    void quittingWithSeveralChangedPlans_data()
    {
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<bool>("beendet");
        QTest::newRow("cancel at the first") << QList<Antwort>{Antwort::Abbrechen} << 1 << false;
        QTest::newRow("no, then cancel") << QList<Antwort>{Antwort::Nein, Antwort::Abbrechen} << 2 << false;
        QTest::newRow("no to both") << QList<Antwort>{Antwort::Nein, Antwort::Nein} << 2 << true;
    }
    void quittingWithSeveralChangedPlans()
    {
        QFETCH(QList<Antwort>, antworten);
        QFETCH(int, fragen);
        QFETCH(bool, beendet);
        form->einstellungen().werte.Speichern = true;
        for (int i = 0; i < 2; ++i) {
            form->neuerPlan();
            form->aktivesFenster()->plan().setZelle(1, SpLehrstoff, QStringLiteral("getippt"));
            form->aktivesFenster()->plan().setGeaendert(true);
        }
        prompts->antworten.assign(antworten.begin(), antworten.end());
        form->programmBeenden();
        QCOMPARE(prompts->fragen.size(), fragen);
        QCOMPARE(form->einstellungenGeschrieben(), beendet);
        if (beendet)
            return;
        QCOMPARE(form->planFenster().size(), 2);
        for (PlanFenster *k : form->planFenster()) {
            QVERIFY(k->plan().Geaendert());
            QCOMPARE(k->plan().zelle(1, SpLehrstoff), QStringLiteral("getippt"));
        }
    }

    // The next course: a new Temp plan with the material, linked to a calendar
    // one week long; the two rows the week has no lessons for are reported.
    void newCourseFromThisPlan()
    {
        form->einstellungen().werte.Kalender = umgebung->pfad(QStringLiteral("Kalender.str"));
        QVERIFY(KalenderErstellenUndSpeichern(QDate(2010, 1, 11), QDate(2010, 1, 15), form->einstellungen().werte).ok());
        form->neuerPlan();
        PlanDokument &alt = form->aktivesFenster()->plan();
        alt.setKopf(KfGegenstand, QStringLiteral("Fachkunde"));
        alt.setZeilenZahl(8);
        for (int z = 1; z <= 7; ++z)
            alt.setZelle(z, SpLehrstoff, QStringLiteral("Stoff %1").arg(z));
        alt.setGeaendert(false);
        prompts->dialogAntworten.push_back([](QDialog &dialog) {
            auto &verbinden = dynamic_cast<KalenderVerbindenDialog &>(dialog);
            for (QLineEdit *feld : {verbinden.EMo, verbinden.EDi, verbinden.EMi, verbinden.EDo,
                                    verbinden.EFr})
                feld->setText(QStringLiteral("1"));
            return int(QDialog::Accepted);
        });
        form->neuerLehrgangAusPlan();
        QCOMPARE(titel(*form), QStringList({QStringLiteral("Temp1"), QStringLiteral("Temp2")}));
        const PlanDokument &neu = form->aktivesFenster()->plan();
        QCOMPARE(neu.kopf(KfGegenstand), QStringLiteral("Fachkunde"));
        QCOMPARE(neu.zelle(1, SpDatum), QStringLiteral("11.01.10"));
        QCOMPARE(neu.zelle(5, SpDatum), QStringLiteral("15.01.10"));
        QCOMPARE(neu.zelle(7, SpLehrstoff), QStringLiteral("Stoff 7"));
        QCOMPARE(neu.zelle(7, SpDatum), QString());
        QVERIFY(neu.Geaendert());
        QVERIFY(!alt.Geaendert());
        QCOMPARE(alt.zelle(1, SpDatum), QString());
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].text.startsWith(QStringLiteral("2 Zeilen mit Lehrstoff")));
    }

    void icalExportFromTheMenu()
    {
        form->neuerPlan();
        PlanDokument &plan = form->aktivesFenster()->plan();
        plan.setZelle(1, SpDatum, QStringLiteral("11.01.10"));
        plan.setZelle(1, SpLehrstoff, QStringLiteral("Stoff"));
        prompts->speichernAntworten.push_back(umgebung->pfad(QStringLiteral("termine")));
        form->befehle().alsKalenderExportieren->trigger();
        QVERIFY(QFile::exists(umgebung->pfad(QStringLiteral("termine.ics"))));
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QCOMPARE(prompts->meldungen[0].text, QStringLiteral("1 Termin wurde exportiert."));
    }

    void theOpenDialogStartsWhereTheLastPlanWas()
    {
        const QString plan = umgebung->pfad(QStringLiteral("plan.xml"));
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), plan));
        prompts->oeffnenAntworten.push_back({plan});
        form->planOeffnen();
        form->planOeffnen();
        QCOMPARE(prompts->dateiDialoge.back().ordner, umgebung->ordner.path());
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestHauptfenster)
#include "tst_hauptfenster.moc"
