// The curriculum panel in the main window: what it lists for the active plan
// and how it follows the windows, its figures after an edit made with the keys
// and after its undo, the rows of the area chosen marked in the grid, the next
// row found by key, curricula that cannot be read (the plan keeps and saves
// its links), and whether the panel is shown, remembered in a group of its own.
#include "core/calendar/kalenderdatei.h"
#include "core/calendar/letzteverbindung.h"
#include "core/plan/planfile.h"
#include "hauptfenstertest.h"
#include "lehrplanplan.h"
#include "ui/lehrplan/bereichsmodell.h"
#include "ui/lehrplan/lehrplananbindung.h"
#include "ui/lehrplan/lehrplanleiste.h"
#include "ui/lehrplan/lehrplansteuerung.h"
#include "ui/plan/kobgrid.h"
#include "ui/plan/planmodell.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QTextBrowser>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QUndoStack>

using namespace kob;
using namespace kob::lehrplantest;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList warnungen(const LehrplanLeiste &leiste)
{
    QStringList texte;
    for (int i = 0; i < leiste.warnungen().count(); ++i)
        texte << leiste.warnungen().item(i)->text();
    return texte;
}

const QStringList beispielListe{
    u"PP Projektpraktikum|3|mind. 20|zu wenig"_s,
    u"FK1 Sicherheit|5|6 %|erreicht"_s,
    u"FK2 Grundlagen & Größen|0|mind. 12|zu wenig"_s,
    u"ALT unbekannt|1|–|unbekannt"_s,
};

} // namespace

class TestLehrplanLeiste : public HauptfensterTest {
    Q_OBJECT

    LehrplanLeiste &leiste() { return form->lehrplan().leiste(); }

    // The queued steps: the window followed, the curriculum read.
    static void folgen()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    PlanFenster *oeffnen(const QList<Zeile> &zeilen, const LehrplanVerweis &verweis)
    {
        lehrplanAblegen(umgebung->ordner.path());
        PlanFenster *kind = form->FensterOeffnen(planSchreiben(umgebung->ordner.path(), zeilen, verweis));
        folgen();
        return kind;
    }

    void aktivieren()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

private slots:
    void init()
    {
        anlegen();
        form->show();
        form->lehrplan().befehle().leisteZeigen->trigger(); // shown, as from the menu
        QVERIFY(form->lehrplan().leiste().isVisible());
    }
    void cleanup() { abbauen(); }

    void listsTheAreasOfThePlan()
    {
        oeffnen(beispiel(), vollVerweis());
        QCOMPARE(bereichsListe(leiste().modell()), beispielListe);
        QVERIFY(leiste().kopf().text().contains(u"Elektrotechnik"_s));
        QVERIFY(leiste().kopf().text().contains(u"Fachkunde, 1. Schulstufe"_s));
        QVERIFY(leiste().fehler().isHidden());
        QCOMPARE(leiste().geplant().text(), u"8 Std."_s);
        QCOMPARE(leiste().stufe().text(), u"90 Std. (1. Schulstufe)"_s);
        const QStringList texte = warnungen(leiste());
        QVERIFY(texte.contains(u"„Projektpraktikum“ (PP): 3 Stunden geplant, mindestens 20 verlangt."_s));
        QVERIFY(texte.contains(u"1 Zeile mit zusammen 2 Stunden ohne Kompetenzbereich."_s));
        QVERIFY(!leiste().warnungen().isHidden());
    }

    void followsTheActiveWindow()
    {
        PlanFenster *verbunden = oeffnen(beispiel(), vollVerweis());
        form->neuerPlan();
        folgen();
        QCOMPARE(leiste().kopf().text(), u"Der Plan ist mit keinem Lehrplan verbunden."_s);
        QCOMPARE(leiste().modell().rowCount(), 0);
        form->mdiArea().setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(verbunden->parentWidget()));
        folgen();
        QCOMPARE(bereichsListe(leiste().modell()), beispielListe);
        form->mdiArea().closeAllSubWindows();
        folgen();
        QCOMPARE(leiste().kopf().text(), u"Kein Plan geöffnet."_s);
        QCOMPARE(leiste().modell().rowCount(), 0);
    }

    // Delete moves the fields up under the dates: the areas take the hours of
    // their new rows. Undo gives the figures back.
    void figuresFollowAnEditByKeyAndItsUndo()
    {
        PlanFenster *kind = oeffnen(beispiel(), vollVerweis());
        aktivieren();
        QCOMPARE(kind->aktuelleZeile(), 1);
        QTest::keyClick(kind->grid().viewport(), Qt::Key_Delete);
        folgen();
        QCOMPARE(bereichsListe(leiste().modell()),
                 (QStringList{u"PP Projektpraktikum|2|mind. 20|zu wenig"_s,
                              u"FK1 Sicherheit|2|2 %|erreicht"_s,
                              u"FK2 Grundlagen & Größen|2|mind. 12|zu wenig"_s,
                              u"ALT unbekannt|0|–|unbekannt"_s}));
        QCOMPARE(leiste().geplant().text(), u"8 Std."_s);
        QTest::keyClick(kind->grid().viewport(), Qt::Key_Z, Qt::ControlModifier);
        folgen();
        QCOMPARE(bereichsListe(leiste().modell()), beispielListe);
    }

    // F6 takes the keys to the list and Escape back; the area chosen by the
    // keys has its rows tinted in the grid, F8 and Shift+F8 go from one to
    // the next round the plan.
    void theAreaChosenMarksItsRowsAndF8FindsThem()
    {
        PlanFenster *kind = oeffnen(beispiel(), vollVerweis());
        aktivieren();
        QTest::keyClick(kind->grid().viewport(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), &leiste().liste());
        QCOMPARE(leiste().gewaehlterBereich(), u"PP"_s); // the first, where none was chosen
        QTest::keyClick(&leiste().liste(), Qt::Key_Down);
        QCOMPARE(leiste().gewaehlterBereich(), u"FK1"_s);
        QCOMPARE(kind->bereichsAnzeige().markiert, u"FK1"_s);
        QVERIFY(leiste().texte().toPlainText().contains(u"Erste Hilfe."_s));

        const QImage bild = kind->grid().viewport()->grab().toImage();
        const auto farbe = [&](int zeile) {
            const QRect zelle = kind->grid().visualRect(
                kind->grid().model()->index(PlanModell::modellZeile(zeile), SpWo));
            return bild.pixelColor(zelle.center() + QPoint(zelle.width() / 3, 0));
        };
        QCOMPARE(farbe(2), QColor(200, 228, 245)); // FK1
        QVERIFY(farbe(3) != QColor(200, 228, 245)); // no area

        QTest::keyClick(&leiste().liste(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), &kind->grid());
        QTest::keyClick(kind->grid().viewport(), Qt::Key_F8);
        QCOMPARE(kind->aktuelleZeile(), 2);
        QTest::keyClick(kind->grid().viewport(), Qt::Key_F8);
        QCOMPARE(kind->aktuelleZeile(), 1);
        QTest::keyClick(kind->grid().viewport(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(kind->aktuelleZeile(), 2);
        QCOMPARE(kind->grid().currentIndex().row(), PlanModell::modellZeile(2));
        QCOMPARE(kind->auswahlZeilen().anzahl, 1); // Shift goes backwards, it selects nothing
    }

    void theRowsMarkNamesItsAreas()
    {
        PlanFenster *kind = oeffnen(beispiel(), vollVerweis());
        QWidget *flaeche = kind->grid().viewport();
        const QRect zelle = kind->grid().visualRect(
            kind->grid().model()->index(PlanModell::modellZeile(2), SpLehrstoff));
        const QPoint ecke = zelle.topRight() + QPoint(-2, 2);
        QHelpEvent hilfe(QEvent::ToolTip, ecke, flaeche->mapToGlobal(ecke));
        QCoreApplication::sendEvent(flaeche, &hilfe);
        QCOMPARE(QToolTip::text(), u"Kompetenzbereiche:\nFK1 Sicherheit\nPP Projektpraktikum"_s);
        QToolTip::hideText();
    }

    // However the curriculum fails, the plan opens with its links, the
    // panel says why and lists them unresolved, and saving keeps them.
    void curriculumThatCannotServeLosesNoLink_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt"); // written into datei; empty: none
        QTest::addColumn<QString>("gegenstand");
        QTest::addColumn<QString>("meldung");   // what the panel's message holds
        QTest::newRow("missing") << u"fehlt.lehrplan.xml"_s << QByteArray() << u"FK"_s
                                 << u"fehlt.lehrplan.xml"_s;
        QTest::newRow("damaged") << u"kaputt.lehrplan.xml"_s
                                 << QByteArray("<?xml version=\"1.0\"?>\n<lehrplan version=\"1\">\n"
                                               "<beruf>Kaputt</beruf>\n<gegenstand id=\"FK\"")
                                 << u"FK"_s << u"Zeile "_s;
        QTest::newRow("no such Gegenstand") << u"voll.lehrplan.xml"_s << QByteArray() << u"XX"_s
                                            << u"keinen Gegenstand „XX“"_s;
    }
    void curriculumThatCannotServeLosesNoLink()
    {
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, gegenstand);
        QFETCH(QString, meldung);
        if (!inhalt.isEmpty()) {
            QFile f(umgebung->pfad(datei));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        PlanFenster *kind = oeffnen(beispiel(), {datei, gegenstand, u"1"_s});
        QVERIFY(kind);
        QVERIFY(!leiste().fehler().isHidden());
        QVERIFY2(leiste().fehler().text().contains(meldung), qPrintable(leiste().fehler().text()));
        QCOMPARE(bereichsListe(leiste().modell()),
                 (QStringList{u"ALT nicht aufgelöst|1|–|nicht aufgelöst"_s,
                              u"FK1 nicht aufgelöst|5|–|nicht aufgelöst"_s,
                              u"FK2 nicht aufgelöst|0|–|nicht aufgelöst"_s,
                              u"PP nicht aufgelöst|3|–|nicht aufgelöst"_s}));
        QCOMPARE(leiste().geplant().text(), u"8 Std."_s);

        kind->plan().setKopf(KfKlasse, u"2b"_s); // a change to save
        kind->plan().setGeaendert(true);
        form->planSpeichern();
        PlanDokument gelesen;
        QVERIFY(DateiEinlesen(gelesen, kind->caption(), false).ok());
        QCOMPARE(gelesen.lehrplanVerweis(), (LehrplanVerweis{datei, gegenstand, u"1"_s}));
        for (int z = 1; z <= beispiel().size(); ++z)
            QCOMPARE(gelesen.kompetenzbereiche(z), beispiel()[z - 1].bereiche);
    }

    // Shown or not, and the coverage page in the print, in [Lehrplanansicht]:
    // the 23 values stay as they are.
    void whetherShownIsRememberedInItsOwnGroup_data()
    {
        QTest::addColumn<bool>("zeigen");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void whetherShownIsRememberedInItsOwnGroup()
    {
        QFETCH(bool, zeigen);
        if (!zeigen)
            form->lehrplan().befehle().leisteZeigen->trigger();
        QCOMPARE(leiste().isVisible(), zeigen);
        form->EinstellungenSchreiben();
        QSettings datei(EinstellungsDatei(), QSettings::IniFormat);
        QCOMPARE(datei.value(u"Lehrplanansicht/Leiste"_s).toBool(), zeigen);
        for (const QString &schluessel : datei.childKeys())
            QVERIFY2(EinstellungsNamen().contains(schluessel), qPrintable(schluessel));
        Hauptfenster neu(*prompts);
        neu.show();
        QCOMPARE(neu.lehrplan().befehle().leisteZeigen->isChecked(), zeigen);
        QCOMPARE(neu.lehrplan().leiste().isVisible(), zeigen);
    }

    // The calendar's school days with the lessons of the last linking.
    void theCalendarsHoursUseTheLastLinking()
    {
        // the test's own, never the user's calendar
        form->einstellungen().werte.Kalender = umgebung->pfad(u"Kalender.str"_s);
        QVERIFY(KalenderSchreiben(form->einstellungen().werte.Kalender, zweiWochen(), false).ok());
        LetzteVerbindungSchreiben(*OeffneEinstellungsSpeicher(), WochenStunden{8, 8, 8, 8, 8, 0, 0});
        oeffnen(beispiel(), vollVerweis());
        QCOMPARE(leiste().kalender().text(), u"72 Std. (9 Schultage)"_s);
        QVERIFY(leiste().kalender().toolTip().contains(u"Mo 8, Di 8, Mi 8, Do 8, Fr 8, Sa 0"_s));
    }

    // The curriculum folder beside the 23 values, read back at the next start.
    void theCurriculumFolderIsStoredInItsGroup()
    {
        form->einstellungen().lehrplanordner = u"/srv/schule/lehrpläne"_s;
        form->EinstellungenSchreiben();
        QSettings datei(EinstellungsDatei(), QSettings::IniFormat);
        QCOMPARE(datei.value(u"Lehrplan/Ordner"_s).toString(), u"/srv/schule/lehrpläne"_s);
        Hauptfenster neu(*prompts);
        QCOMPARE(neu.einstellungen().lehrplanordner, u"/srv/schule/lehrpläne"_s);
    }

    // Edits of a plan of 10,000 rows reach the panel by their difference: the
    // figures after each one, and how long the pass took.
    void figuresOfALongPlanFollowEachEdit()
    {
        QList<Zeile> zeilen;
        for (int i = 0; i < 10000; ++i)
            zeilen.push_back({u"01.10.24"_s, u"1"_s, u"Zeile %1"_s.arg(i),
                              {i % 2 ? u"FK1"_s : u"FK2"_s}});
        PlanFenster *kind = oeffnen(zeilen, vollVerweis());
        QCOMPARE(leiste().geplant().text(), u"10000 Std."_s);
        QElapsedTimer uhr;
        qint64 laengste = 0;
        for (int schritt = 1; schritt <= 20; ++schritt) {
            uhr.start();
            kind->aufzeichnen(u"Std"_s, [&] { kind->plan().setZelle(5000 + schritt, SpStd, u"3"_s); });
            leiste().zahlenZeigen();
            laengste = std::max(laengste, uhr.nsecsElapsed() / 1000);
            QCOMPARE(leiste().geplant().text(), u"%1 Std."_s.arg(10000 + 2 * schritt));
        }
        qInfo("longest edit with its figures: %lld µs", laengste);
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestLehrplanLeiste)
#include "tst_lehrplanleiste.moc"
