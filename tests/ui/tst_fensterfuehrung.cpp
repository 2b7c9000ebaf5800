// How a teacher finds their way in the main window: saving a new plan, the
// window's place on the screen, the start page and the calendar offer, help
// and access keys, and the limits of the header fields. Driven with real key
// presses and mouse clicks; every question is answered by the scripted prompts.
#include "ui/app/dateidialogdaten.h"
#include "ui/app/hauptfenster.h"
#include "ui/app/startseite.h"
#include "core/calendar/kalendererstellung.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "core/settings/zuletztgeoeffnet.h"
#include "hauptfenstertest.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBrowser>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// The access key of a menu text, lower case; null for none.
QChar zugriffstaste(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&')
            return text[i + 1].toLower();
        if (text[i] == u'&')
            ++i;
    }
    return {};
}

// The access keys taken twice within a menu or one of its submenus.
QStringList doppelteTasten(const QMenu &menue)
{
    QStringList doppelt;
    QString gesehen;
    for (QAction *a : menue.actions()) {
        if (a->menu())
            doppelt << doppelteTasten(*a->menu());
        const QChar taste = zugriffstaste(a->text());
        if (taste.isNull())
            continue;
        if (gesehen.contains(taste))
            doppelt << menue.title() + u" › "_s + a->text();
        gesehen += taste;
    }
    return doppelt;
}

QTextBrowser *hilfe(const QWidget &fenster)
{
    const QList<QTextBrowser *> seiten = fenster.findChildren<QTextBrowser *>();
    return seiten.isEmpty() ? nullptr : seiten.last();
}

} // namespace

class TestFensterfuehrung : public HauptfensterTest {
    Q_OBJECT

    void zeigen(QWidget &fenster)
    {
        fenster.show();
        fenster.activateWindow();
        // A dialog counts as active with its parent; wait until it is itself.
        QTRY_COMPARE(QApplication::activeWindow(), &fenster);
    }
    QString kalenderPfad() const { return umgebung->pfad(QStringLiteral("Kalender.str")); }
    void kalenderAnlegen(const QDate &von, const QDate &bis)
    {
        form->einstellungen().werte.Kalender = kalenderPfad();
        QVERIFY(KalenderErstellenUndSpeichern(von, bis, form->einstellungen().werte).ok());
    }
    // A changed new plan, its grid focused.
    PlanFenster &geaenderterNeuerPlan()
    {
        form->einstellungen().werte.Speichern = true;
        form->neuerPlan();
        PlanFenster &kind = *form->aktivesFenster();
        kind.plan().setZelle(1, SpLehrstoff, QStringLiteral("Ohmsches Gesetz"));
        kind.plan().setGeaendert(true);
        kind.grid().setFocus();
        return kind;
    }

private slots:
    void init()
    {
        anlegen();
        zeigen(*form);
    }
    void cleanup() { abbauen(); }

    // ---- saving a new plan ----

    // Every road to saving a new plan opens "Speichern unter" at once: no
    // message first, and the plan lands in the file chosen.
    void savingANewPlanAsksForTheName_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("Ctrl+S") << QStringLiteral("strg+s") << false;
        QTest::newRow("Ja when the window closes") << QStringLiteral("schliessen") << true;
        QTest::newRow("Ja when the program quits") << QStringLiteral("beenden") << true;
    }
    void savingANewPlanAsksForTheName()
    {
        QFETCH(QString, weg);
        QFETCH(bool, schliesst);
        PlanFenster &kind = geaenderterNeuerPlan();
        const QString ziel = umgebung->pfad(QStringLiteral("Ohm"));
        prompts->speichernAntworten.push_back(ziel);
        prompts->antworten.push_back(Antwort::Ja);
        if (weg == u"strg+s"_s)
            QTest::keyClick(&kind.grid(), Qt::Key_S, Qt::ControlModifier);
        else if (weg == u"schliessen"_s)
            form->mdiArea().activeSubWindow()->close();
        else
            form->programmBeenden();
        QCoreApplication::processEvents();
        QCOMPARE(prompts->dateiDialoge.size(), size_t(1));
        QCOMPARE(prompts->dateiDialoge[0].titel, QStringLiteral("Speichern unter"));
        QCOMPARE(prompts->meldungen.size(), size_t(0));
        QVERIFY(QFile::exists(ziel + u".xml"_s));
        QCOMPARE(form->planFenster().isEmpty(), schliesst);
    }

    // Cancelling the dialog keeps the window and its changes.
    void cancellingTheNameKeepsTheNewPlan()
    {
        PlanFenster &kind = geaenderterNeuerPlan();
        prompts->antworten.push_back(Antwort::Ja);
        form->mdiArea().activeSubWindow()->close();
        QCoreApplication::processEvents();
        QCOMPARE(prompts->dateiDialoge.size(), size_t(1));
        QCOMPARE(form->planFenster().size(), 1);
        QVERIFY(kind.plan().Geaendert());
        QCOMPARE(kind.caption(), QStringLiteral("Temp1"));
    }

    // ---- the window on the screen ----

    void withoutSettingsTheWindowTakesMostOfTheScreen()
    {
        const QRect verfuegbar = form->screen()->availableGeometry();
        const QRect platz = form->frameGeometry();
        QVERIFY(verfuegbar.contains(platz));
        QVERIFY2(platz.width() >= verfuegbar.width() * 85 / 100
                     && platz.height() >= verfuegbar.height() * 85 / 100,
                 qPrintable(QStringLiteral("%1x%2").arg(platz.width()).arg(platz.height())));
        QVERIFY((platz.center() - verfuegbar.center()).manhattanLength() <= 2);
    }

    // A maximised window comes back maximised, and its normal place is on the screen.
    void aMaximisedWindowComesBackMaximised()
    {
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
        form->close();
        Hauptfenster wieder(*prompts);
        wieder.show();
        QTRY_VERIFY(wieder.isMaximized());
        QVERIFY(wieder.screen()->availableGeometry().contains(wieder.normalGeometry()));
        wieder.showNormal();
        QTRY_VERIFY(!wieder.isMaximized());
        QVERIFY(wieder.screen()->availableGeometry().contains(wieder.frameGeometry()));
    }

    // However the windows were moved, a new plan window opens where it is seen whole.
    void planWindowsOpenInsideTheVisibleArea()
    {
        form->resize(900, 560);
        QCoreApplication::processEvents();
        form->neuerPlan();
        const QRect sichtbar = form->mdiArea().viewport()->rect();
        form->mdiArea().activeSubWindow()->move(sichtbar.width() - 40, sichtbar.height() - 40);
        for (int i = 0; i < 3; ++i) {
            form->neuerPlan();
            QVERIFY2(sichtbar.contains(form->mdiArea().activeSubWindow()->geometry()),
                     qPrintable(QStringLiteral("Fenster %1").arg(i + 2)));
        }
    }

    // ---- the start page ----

    void theStartPageShowsWhileNoPlanIsOpen()
    {
        QVERIFY(form->startseite().isVisible());
        form->neuerPlan();
        QVERIFY(!form->startseite().isVisible());
        QVERIFY(form->mdiArea().isVisible());
        form->mdiArea().activeSubWindow()->close();
        QTRY_VERIFY(form->startseite().isVisible());
    }

    void theStartPageOffersTheFirstSteps_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("new plan") << QStringLiteral("Neuer Plan");
        QTest::newRow("open a plan") << QStringLiteral("Plan öffnen…");
        QTest::newRow("create the calendar") << QStringLiteral("Kalender erstellen…");
    }
    void theStartPageOffersTheFirstSteps()
    {
        QFETCH(QString, knopf);
        QStringList gezeigt;
        prompts->dialogAntworten.push_back([&gezeigt](QDialog &d) {
            gezeigt << d.windowTitle();
            return int(QDialog::Rejected);
        });
        Startseite &seite = form->startseite();
        QPushButton *gewaehlt = nullptr;
        for (QPushButton *k : {&seite.neuKnopf(), &seite.oeffnenKnopf(), &seite.kalenderKnopf()})
            if (k->text() == knopf)
                gewaehlt = k;
        QVERIFY(gewaehlt);
        QTest::mouseClick(gewaehlt, Qt::LeftButton);
        QCOMPARE(form->planFenster().size(), knopf == u"Neuer Plan"_s ? 1 : 0);
        QCOMPARE(prompts->dateiDialoge.size(), size_t(knopf == u"Plan öffnen…"_s ? 1 : 0));
        QCOMPARE(gezeigt, knopf == u"Kalender erstellen…"_s ? QStringList{u"Kalender erstellen"_s}
                                                               : QStringList());
    }

    // The recent plans, newest first, open with a click; the calendar's range
    // or that there is none yet.
    void theStartPageListsRecentPlansAndTheCalendar()
    {
        QVERIFY(form->startseite().zuletztKnoepfe().isEmpty());
        QVERIFY(form->startseite().kalenderText().contains(u"noch keinen Kalender"_s));
        const QString plan = umgebung->pfad(QStringLiteral("Elektro.xml"));
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), plan));
        {
            auto speicher = OeffneEinstellungsSpeicher();
            ZuletztGeoeffnet liste;
            liste.merken(umgebung->pfad(QStringLiteral("weg.xml")));
            liste.merken(plan);
            liste.schreiben(*speicher);
        }
        kalenderAnlegen(QDate(2026, 9, 7), QDate(2027, 6, 25));
        form->einstellungen().werte.Kalender.clear(); // the next window reads the setting
        form->close();
        Hauptfenster wieder(*prompts);
        wieder.einstellungen().werte.Kalender = kalenderPfad();
        zeigen(wieder);
        wieder.neuerPlan();
        wieder.mdiArea().activeSubWindow()->close();
        QTRY_VERIFY(wieder.startseite().isVisible());
        QCOMPARE(wieder.startseite().kalenderText(),
                 QStringLiteral("Der Kalender reicht vom 07.09.2026 bis zum 25.06.2027."));
        const QList<QPushButton *> zuletzt = wieder.startseite().zuletztKnoepfe();
        QCOMPARE(zuletzt.size(), 2);
        QCOMPARE(zuletzt[0]->text(), QStringLiteral("Elektro.xml"));
        QTest::mouseClick(zuletzt[0], Qt::LeftButton);
        QCOMPARE(wieder.planFenster().size(), 1);
        QCOMPARE(QFileInfo(wieder.aktivesFenster()->caption()).fileName(),
                 QStringLiteral("Elektro.xml"));
    }

    // Without a calendar the calendar commands offer to create one instead of
    // only saying that it cannot be found.
    void calendarCommandsOfferToCreateTheCalendar_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("bearbeiten") << QStringLiteral("bearbeiten");
        QTest::newRow("mit KOB verbinden") << QStringLiteral("verbinden");
        QTest::newRow("drucken") << QStringLiteral("drucken");
    }
    void calendarCommandsOfferToCreateTheCalendar()
    {
        QFETCH(QString, befehl);
        form->einstellungen().werte.Kalender = kalenderPfad();
        form->neuerPlan();
        QStringList gezeigt;
        prompts->dialogAntworten.push_back([&gezeigt](QDialog &d) {
            gezeigt << d.windowTitle();
            return int(QDialog::Rejected);
        });
        prompts->auswahlAntworten.push_back(0);
        const Befehle &b = form->befehle();
        QAction *aktion = befehl == u"bearbeiten"_s ? b.kalenderBearbeiten
                        : befehl == u"verbinden"_s  ? b.kalenderVerbinden
                                                      : b.kalenderDrucken[0];
        aktion->trigger();
        QCOMPARE(prompts->auswahlFragen.size(), size_t(1));
        QCOMPARE(prompts->auswahlFragen[0].knoepfe,
                 (QStringList{u"Kalender erstellen…"_s, u"Abbrechen"_s}));
        QCOMPARE(gezeigt, QStringList{u"Kalender erstellen"_s});
        QCOMPARE(prompts->meldungen.size(), size_t(0));
    }

    // ---- help and keys ----

    void everyMenuHasItsOwnAccessKey()
    {
        QString tasten;
        for (QAction *menue : form->menuBar()->actions()) {
            tasten += zugriffstaste(menue->text());
            QCOMPARE(doppelteTasten(*menue->menu()), QStringList());
        }
        QCOMPARE(tasten, QStringLiteral("dbklofh"));
    }

    void altAndTheKeyOpensTheMenu_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("menue");
        QTest::newRow("Alt+D") << int(Qt::Key_D) << QStringLiteral("&Datei");
        QTest::newRow("Alt+B") << int(Qt::Key_B) << QStringLiteral("&Bearbeiten");
        QTest::newRow("Alt+K") << int(Qt::Key_K) << QStringLiteral("&Kalender");
        QTest::newRow("Alt+O") << int(Qt::Key_O) << QStringLiteral("&Optionen");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << QStringLiteral("&Fenster");
        QTest::newRow("Alt+H") << int(Qt::Key_H) << QStringLiteral("&Hilfe");
    }
    void altAndTheKeyOpensTheMenu()
    {
        QFETCH(int, taste);
        QFETCH(QString, menue);
        QTest::keyClick(form, Qt::Key(taste), Qt::AltModifier);
        QMenu *offen = nullptr;
        QTRY_VERIFY((offen = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(offen->title(), menue);
        offen->close();
    }

    // F1 opens the help, in a dialog at that dialog's section.
    void f1OpensTheHelp_data()
    {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<QString>("abschnitt");
        QTest::newRow("main window") << QString() << QString();
        QTest::newRow("creating the calendar") << QStringLiteral("erstellen")
                                               << QStringLiteral("kalender-erstellen");
        QTest::newRow("settings") << QStringLiteral("einstellungen")
                                  << QStringLiteral("einstellungen");
    }
    void f1OpensTheHelp()
    {
        QFETCH(QString, wo);
        QFETCH(QString, abschnitt);
        QString gesehen = u"(keine Hilfe)"_s;
        auto f1 = [&](QWidget &fenster) {
            zeigen(fenster);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &fenster,
                            Qt::Key_F1);
            if (QTextBrowser *seite = hilfe(*form))
                gesehen = seite->source().fragment();
        };
        if (wo.isEmpty()) {
            f1(*form);
        } else {
            prompts->dialogAntworten.push_back([&](QDialog &d) {
                f1(d);
                d.hide();
                return int(QDialog::Rejected);
            });
            if (wo == u"erstellen"_s)
                form->kalenderErstellen();
            else
                form->einstellungenZeigen();
        }
        QCOMPARE(gesehen, abschnitt);
    }

    void ctrlPPrintsTheActivePlan()
    {
        PlanFenster &kind = geaenderterNeuerPlan();
        QTest::keyClick(&kind.grid(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(prompts->druckDialoge, 1);
    }

    // Qt's file dialog lists dates and sizes in the program's language, not
    // in that of the desktop (here C).
    void theFileDialogListsGermanDates()
    {
        const QLocale vorher;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString datei = umgebung->pfad(QStringLiteral("Dezember.xml"));
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2048, 'x'));
            QVERIFY(f.flush()); // no later write moves the time again
            QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 56)),
                                  QFileDevice::FileModificationTime));
        }
        DeutscheDateiDialoge deutsch;
        qApp->installEventFilter(&deutsch);
        QFileDialog dialog(form, QString(), umgebung->pfad(QString()));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QAbstractProxyModel *liste = dialog.proxyModel();
        auto *dateien = dialog.findChild<QFileSystemModel *>();
        QVERIFY(qobject_cast<DateiDatenModell *>(liste) && dateien);
        QTRY_VERIFY(dateien->index(datei).isValid());
        const QModelIndex zeile = liste->mapFromSource(dateien->index(datei));
        QCOMPARE(zeile.siblingAtColumn(3).data().toString(), QStringLiteral("14.12.26 09:56"));
        QCOMPARE(zeile.siblingAtColumn(1).data().toString(), QStringLiteral("2,00 KiB"));
        QLocale::setDefault(vorher);
    }

    // ---- header fields ----

    // The longest text a field allows is seen whole.
    void headerFieldsShowTheirWholeText_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::newRow("Schuljahr") << int(KfSchuljahr) << QStringLiteral("2026/27");
        QTest::newRow("Lehrgang") << int(KfLehrgang) << QStringLiteral("3");
        QTest::newRow("Klasse") << int(KfKlasse) << QStringLiteral("4AHELS12");
        QTest::newRow("Gruppe") << int(KfGruppe) << QStringLiteral("GRW");
        QTest::newRow("Gegenstand") << int(KfGegenstand) << QStringLiteral("Angewandte E");
        QTest::newRow("Lehrbuch") << int(KfLehrbuch)
                                  << QStringLiteral("Grundlagen der Elektrotechnik 2: "
                                                    "Wechselstromkreise III");
        QTest::newRow("Raum") << int(KfRaum) << QStringLiteral("Labor EL 214");
    }
    void headerFieldsShowTheirWholeText()
    {
        QFETCH(int, feld);
        QFETCH(QString, text);
        form->neuerPlan();
        QLineEdit &edit = form->aktivesFenster()->kopfFeld(feld);
        QCOMPARE(text.size(), edit.maxLength());
        edit.setFocus();
        QTest::keyClicks(&edit, text);
        QCOMPARE(edit.text(), text);
        // The text area: the field within its frame, less the edit's own
        // margin of 2 pixels each side and a pixel for the cursor.
        QStyleOptionFrame form;
        form.initFrom(&edit);
        form.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &form, &edit);
        const QRect bereich = edit.style()->subElementRect(QStyle::SE_LineEditContents, &form, &edit);
        const int platz = bereich.width() - 2 * 2 - 1;
        const int breite = edit.fontMetrics().horizontalAdvance(text);
        QVERIFY2(breite <= platz,
                 qPrintable(QStringLiteral("%1 px of text, %2 px of room").arg(breite).arg(platz)));
    }

    void aKeyPastTheLimitSaysSo_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("bleibt");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("Gegenstand") << int(KfGegenstand) << QStringLiteral("Angewandte Elektrotechnik")
                                    << QStringLiteral("Angewandte E")
                                    << QStringLiteral("Gegenstand: höchstens 12 Zeichen");
        QTest::newRow("Schuljahr") << int(KfSchuljahr) << QStringLiteral("2026/2027")
                                   << QStringLiteral("2026/20")
                                   << QStringLiteral("Schuljahr: höchstens 7 Zeichen");
        QTest::newRow("within the limit") << int(KfKlasse) << QStringLiteral("2AK")
                                          << QStringLiteral("2AK") << QString();
    }
    void aKeyPastTheLimitSaysSo()
    {
        QFETCH(int, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, bleibt);
        QFETCH(QString, hinweis);
        form->neuerPlan();
        QLineEdit &edit = form->aktivesFenster()->kopfFeld(feld);
        edit.setFocus();
        form->statusBar()->clearMessage();
        QTest::keyClicks(&edit, getippt);
        QCOMPARE(edit.text(), bleibt);
        QCOMPARE(form->statusBar()->currentMessage(), hinweis);
    }

    // The room is the one field not stored; it says so, unlike the others.
    void theRoomFieldSaysItIsNotStored()
    {
        form->neuerPlan();
        PlanFenster &kind = *form->aktivesFenster();
        for (int feld = KfSchuljahr; feld <= KfRaum; ++feld) {
            const QLineEdit &edit = kind.kopfFeld(feld);
            const bool raum = feld == KfRaum;
            QCOMPARE(edit.placeholderText().contains(u"nicht gespeichert"_s), raum);
            QCOMPARE(edit.toolTip().contains(u"nicht mit dem Plan gespeichert"_s), raum);
        }
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestFensterfuehrung)
#include "tst_fensterfuehrung.moc"
