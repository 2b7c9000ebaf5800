// The undo history of a plan window, driven as the teacher drives it: keys,
// mouse, the pop-up, header fields, imports and linking. Every change is one
// step that undo takes back and redo brings again exactly, the grid follows
// both, and the changed mark follows the history's clean state.
#include "ui/app/hauptfenster.h"
#include "core/calendar/kalendererstellung.h"
#include "ui/calendar/kalenderverbindendialog.h"
#include "ui/plan/kobgrid.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "core/plan/planfile.h"
#include "ui/plan/planmodell.h"
#include "ui/plan/zeilenmenue.h"
#include "planvergleich.h"
#include "scriptedprompts.h"
#include "core/settings/appsettings.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <random>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString LangerText
    = u"Aufbau und Wirkungsweise von Schützen, Relais und Zeitrelais in der Steuerungstechnik "
      "mit Übungen am Schaltbrett und Fehlersuche in vorbereiteten Schaltungen"_s;
// The same to type: the test's key clicks know only ASCII.
const QString LangerTippText
    = u"Aufbau und Wirkungsweise von Schuetzen, Relais und Zeitrelais in der Steuerungstechnik "
      "mit Uebungen am Schaltbrett"_s;

// Eight dated rows whose cells differ row by row, two-line cells among them,
// and a full header, saved as a plan file.
void startplanSchreiben(const QString &pfad, const AppSettingsRecord &werte)
{
    PlanDokument plan;
    plan.NeuerPlan();
    plan.setZeilenZahl(9);
    for (int z = 1; z <= 8; ++z) {
        plan.setZelle(z, SpDatum, u"%1.09.09"_s.arg(z + 6, 2, 10, QLatin1Char('0')));
        plan.setZelle(z, SpStd, QString::number(z % 3 + 1));
        plan.setZelle(z, SpWo, QString::number(z / 5 + 1));
        plan.setZelle(z, SpKS, z % 3 ? u"0"_s : u"1"_s);
        plan.setZelle(z, SpLehrstoff, u"Stoff %1"_s.arg(z));
        plan.setZelle(z, SpKernstoff, z % 2 ? u"Kern %1\r\nzweite Zeile"_s.arg(z) : QString());
        plan.ZeilenHoehe(z);
    }
    const QStringList kopf{u"2009/10"_s, u"2"_s, u"2AEL"_s, u"Elektro"_s, u"Grundlagen"_s, u"B"_s};
    for (int f = 0; f < int(kopf.size()); ++f)
        plan.setKopf(KopfFeld(f), kopf[f]);
    QVERIFY(kob::DateiSpeichern(plan, pfad, werte, 2009).ok());
}

void dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// The main window with the start plan opened from its file, active, and a
// calendar of two weeks to link.
class Testfenster {
public:
    Testfenster()
    {
        form.einstellungen().werte.Speichern = true;
        form.einstellungen().werte.Kalender = umgebung.pfad(u"Kalender.str"_s);
        QVERIFY(KalenderErstellenUndSpeichern(QDate(2010, 1, 11), QDate(2010, 1, 22),
                                   form.einstellungen().werte)
                    .ok());
        startplanSchreiben(planPfad(), form.einstellungen().werte);
        form.show();
        kind = form.FensterOeffnen(planPfad());
        QVERIFY(kind);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        spiegel = std::make_unique<PlanSpiegel>(plan());
        geoeffnet = PlanInhalt::von(plan());
    }
    ~Testfenster()
    {
        // Leave without the close question.
        for (PlanFenster *fenster : form.planFenster())
            fenster->plan().setGeaendert(false);
    }

    QString planPfad() const { return umgebung.pfad(u"plan.xml"_s); }
    PlanDokument &plan() { return kind->plan(); }
    KOBGrid &grid() { return kind->grid(); }
    QUndoStack &verlauf() { return kind->verlauf(); }
    // As the menu shows them, without the access key's mark.
    QString rueckgaengigText() const { return form.befehle().rueckgaengig->text().remove(u'&'); }
    QString wiederholenText() const { return form.befehle().wiederholen->text().remove(u'&'); }

    QModelIndex index(int zeile, int spalte)
    {
        return grid().model()->index(PlanModell::modellZeile(zeile), spalte);
    }
    // The centre of a cell, scrolled into view first.
    QPoint mitte(int zeile, int spalte)
    {
        grid().scrollTo(index(zeile, spalte));
        return grid().visualRect(index(zeile, spalte)).center();
    }
    void klick(int zeile, int spalte, Qt::KeyboardModifiers mod = {})
    {
        ruhe();
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, mod, mitte(zeile, spalte));
    }
    // The open cell editor; a closed one is hidden until it is deleted.
    QPlainTextEdit *editor()
    {
        for (QPlainTextEdit *e : grid().findChildren<QPlainTextEdit *>()) {
            if (e->isVisible())
                return e;
        }
        return nullptr;
    }
    // The first key opens the cell editor, which then has the focus.
    void tippen(const QString &text)
    {
        QTest::keyClicks(grid().viewport(), text.left(1));
        QVERIFY(editor());
        QTest::keyClicks(editor(), text.mid(1));
    }
    // A whole edit of a cell: click, type (lines joined by Ctrl+Enter), Enter.
    void eingeben(int zeile, int spalte, const QStringList &zeilen)
    {
        klick(zeile, spalte);
        tippen(zeilen.first());
        for (qsizetype i = 1; i < zeilen.size(); ++i) {
            QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClicks(editor(), zeilen[i]);
        }
        QTest::keyClick(editor(), Qt::Key_Return);
    }
    // Typed into a header field over its whole text, ended with Enter.
    void kopfTippen(KopfFeld feld, const QString &text)
    {
        QLineEdit &edit = kind->kopfFeld(feld);
        QTest::mouseClick(&edit, Qt::LeftButton);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }
    // What the event loop does between two things the teacher does: among
    // others, a closed cell editor goes.
    static void ruhe()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A key where the keyboard is now, as the teacher presses it.
    void taste(Qt::Key taste, Qt::KeyboardModifiers mod = {})
    {
        ruhe();
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : &grid(), taste, mod);
    }
    void strgZ() { taste(Qt::Key_Z, Qt::ControlModifier); }
    void strgY() { taste(Qt::Key_Y, Qt::ControlModifier); }
    void strgUmschaltZ() { taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void zeilenTaste(int zeile, Qt::Key taste)
    {
        klick(zeile, SpLehrstoff);
        QTest::keyClick(&grid(), taste);
    }
    // A left drag from one row to another, both in view, with Shift or Ctrl.
    void ziehen(int von, int nach, Qt::KeyboardModifiers mod)
    {
        QTest::mousePress(grid().viewport(), Qt::LeftButton, mod, mitte(von, SpLehrstoff));
        const QPoint ziel = grid().visualRect(index(nach, SpLehrstoff)).center() + QPoint(1, 1);
        QTest::mouseMove(grid().viewport(), ziel);
        QTest::mouseRelease(grid().viewport(), Qt::LeftButton, mod, ziel);
    }
    // The pop-up on a cell, answered with one of its results.
    void menue(int zeile, int spalte, int wahl)
    {
        klick(zeile, spalte);
        prompts.menueAntworten.push_back(
            [wahl](QMenu &m) { return static_cast<ZeilenMenue &>(m).aktion(wahl); });
        QTest::mouseClick(grid().viewport(), Qt::RightButton, {}, mitte(zeile, spalte));
    }
    void textImport(const QByteArray &inhalt)
    {
        const QString pfad = umgebung.pfad(u"import.txt"_s);
        dateiSchreiben(pfad, inhalt);
        kind->TextImportieren(pfad);
    }
    void csvImport(const QByteArray &inhalt)
    {
        const QString pfad = umgebung.pfad(u"import.csv"_s);
        dateiSchreiben(pfad, inhalt);
        kind->CSVImportieren(pfad);
    }
    // Links the calendar with the lessons given per weekday, Monday to Friday.
    void verbinden(const QString &stunden, int modus = Einzeln)
    {
        prompts.dialogAntworten.push_back([stunden, modus](QDialog &dialog) {
            auto &d = dynamic_cast<KalenderVerbindenDialog &>(dialog);
            const QList<QLineEdit *> felder{d.EMo, d.EDi, d.EMi, d.EDo, d.EFr};
            for (qsizetype i = 0; i < felder.size(); ++i)
                felder[i]->setText(stunden.mid(i, 1));
            (modus == Geblockt ? d.Geblockt : modus == Zusammengefasst ? d.Zusammengefasst
                                                                       : d.Einzeln)
                ->setChecked(true);
            return int(QDialog::Accepted);
        });
        kind->KalenderVerbinden();
    }

    // The first thing the grid shows differently from the plan, empty when none.
    QString rasterFehler()
    {
        const int zeilen = plan().zeilenZahl() - 1;
        if (grid().model()->rowCount() != zeilen || grid().verticalHeader()->count() != zeilen)
            return u"Raster: Modell %1, Kopf %2 Zeilen, Plan %3"_s.arg(grid().model()->rowCount())
                .arg(grid().verticalHeader()->count())
                .arg(zeilen);
        for (int z = 1; z <= zeilen; ++z) {
            const int soll = KOBGrid::ZeilenPixel * plan().zeilenHoeheZahl(z);
            if (grid().rowHeight(PlanModell::modellZeile(z)) != soll)
                return u"Zeile %1 ist %2 Pixel hoch statt %3"_s.arg(z)
                    .arg(grid().rowHeight(PlanModell::modellZeile(z)))
                    .arg(soll);
        }
        return spiegel->unterschied();
    }

    UiTestUmgebung umgebung;
    ScriptedPrompts prompts;
    Hauptfenster form{prompts};
    PlanFenster *kind = nullptr;
    std::unique_ptr<PlanSpiegel> spiegel;
    PlanInhalt geoeffnet;
};

using Bedienung = std::function<void(Testfenster &)>;

QString kopfSchritt(KopfFeld feld)
{
    static const QStringList namen{u"Schuljahr"_s,  u"Lehrgang"_s, u"Klasse"_s, u"Gegenstand"_s,
                                   u"Lehrbuch"_s,   u"Gruppe"_s};
    return namen[feld] + u" ändern"_s;
}

// The rows whose text cells are wholly in view.
std::vector<int> sichtbareZeilen(Testfenster &s)
{
    std::vector<int> zeilen;
    for (int z = 1; z < s.plan().zeilenZahl(); ++z) {
        if (s.grid().viewport()->rect().contains(s.grid().visualRect(s.index(z, SpLehrstoff))))
            zeilen.push_back(z);
    }
    return zeilen;
}

// Random operations of every kind the history records, each done through
// the window as the teacher does it. Each names the step it records when it
// changes the plan.
class Zufallsbedienung {
public:
    explicit Zufallsbedienung(unsigned saat) : zufall_(saat) {}

    int wuerfel(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

    QString naechste(Testfenster &s)
    {
        const int zeilen = s.plan().zeilenZahl() - 1;
        const int zeile = wuerfel(1, zeilen);
        switch (wuerfel(0, 13)) {
        case 0:
        case 1:
            s.eingeben(zeile, wuerfel(SpLehrstoff, SpKompetenzen), getippteZeilen());
            return u"Eingabe"_s;
        case 2: {
            const int spalte = wuerfel(SpDatum, SpKompetenzen);
            s.kind->Editieren(zeile, spalte, spalte < SpKS ? datumsText() : text());
            s.kind->EingabeUebernehmen();
            return u"Eingabe"_s;
        }
        case 3: {
            // A text the field does not hold yet, within its maximum length.
            const auto feld = KopfFeld(wuerfel(KfSchuljahr, KfGruppe));
            const QLineEdit &edit = s.kind->kopfFeld(feld);
            static const QStringList texte{u"1"_s, u"2C"_s, u"2010/11"_s, u"Mathematik"_s};
            QString text;
            do
                text = texte[wuerfel(0, int(texte.size()) - 1)];
            while (text.left(edit.maxLength()) == edit.text());
            s.kopfTippen(feld, text);
            return kopfSchritt(feld);
        }
        case 4:
            s.klick(zeile, SpKS);
            QTest::keyClick(&s.grid(), Qt::Key_Return);
            return u"KS ändern"_s;
        case 5:
            QTest::mouseDClick(s.grid().viewport(), Qt::LeftButton, {}, s.mitte(zeile, SpKS));
            return u"KS ändern"_s;
        case 6:
            s.zeilenTaste(zeile, Qt::Key_Insert);
            return u"Zeile einfügen"_s;
        case 7:
            s.zeilenTaste(wuerfel(0, 2) ? zeile : zeilen, Qt::Key_Delete);
            return u"Zeile löschen"_s;
        case 8:
        case 9: {
            s.grid().scrollTo(s.index(zeile, SpLehrstoff));
            const std::vector<int> sichtbar = sichtbareZeilen(s);
            // A row taller than the grid shows no row whole: drop it onto itself.
            const int ziel = sichtbar.empty()
                ? zeile
                : sichtbar[size_t(wuerfel(0, int(sichtbar.size()) - 1))];
            const bool kopieren = wuerfel(0, 1);
            s.ziehen(zeile, ziel, kopieren ? Qt::ControlModifier : Qt::ShiftModifier);
            return kopieren ? u"Zeile kopieren"_s : u"Zeile verschieben"_s;
        }
        case 10: return menue(s, zeile);
        case 11:
            if (wuerfel(0, 1)) {
                s.textImport("Ohm\r\nKirchhoff\r\n\r\n\r\nLeistung\r\n");
                return u"Import aus Textdatei"_s;
            }
            s.csvImport("Messen;Prüfen;;Kompetenz;mehr\r\n\"zwei\r\nZeilen\";x\r\n");
            return u"Import aus CSV-Datei"_s;
        default: {
            QString stunden;
            for (int tag = 0; tag < 5; ++tag)
                stunden += QString::number(wuerfel(0, 3));
            s.verbinden(stunden, wuerfel(Einzeln, Geblockt));
            return u"Mit Kalender verbinden"_s;
        }
        }
    }

private:
    QString menue(Testfenster &s, int zeile)
    {
        static const int wahlen[] = {ZeilenMenue::Ausschneiden, ZeilenMenue::Kopieren,
                                     ZeilenMenue::Einfuegen,    ZeilenMenue::ZeileEinfuegen,
                                     ZeilenMenue::ZeileLoeschen, ZeilenMenue::Geschlossen};
        const int wahl = wahlen[wuerfel(0, 5)];
        if (wahl == ZeilenMenue::Einfuegen && wuerfel(0, 1))
            QGuiApplication::clipboard()->setText(text());
        s.menue(zeile, wuerfel(SpLehrstoff, SpKompetenzen), wahl);
        switch (wahl) {
        case ZeilenMenue::Ausschneiden: return u"Ausschneiden"_s;
        case ZeilenMenue::Einfuegen: return u"Einfügen"_s;
        case ZeilenMenue::ZeileEinfuegen: return u"Zeile einfügen"_s;
        case ZeilenMenue::ZeileLoeschen: return u"Zeile löschen"_s;
        default: return QString(); // copying and closing change nothing
        }
    }
    QString text()
    {
        static const QStringList texte{QString(), u"Ohmsches Gesetz"_s, LangerText,
                                       u"erste\r\nzweite\r\ndritte"_s, u"Übung  "_s};
        return texte[wuerfel(0, int(texte.size()) - 1)];
    }
    QString datumsText()
    {
        static const QStringList texte{u"0"_s, u"x"_s, u"12.10.09"_s};
        return texte[wuerfel(0, int(texte.size()) - 1)];
    }
    QStringList getippteZeilen()
    {
        static const QStringList zeilen{
            u"Ohm"_s, u"Stoff"_s, LangerTippText, u"Leistung  "_s};
        QStringList getippt;
        const int anzahl = wuerfel(1, 3);
        for (int i = 0; i < anzahl; ++i)
            getippt << zeilen[wuerfel(0, int(zeilen.size()) - 1)];
        return getippt;
    }

    std::mt19937 zufall_;
};

} // namespace

Q_DECLARE_METATYPE(Bedienung)

class TestVerlauf : public QObject {
    Q_OBJECT
private slots:
    void eachKindOfStepUndoesAndRedoesExactly_data();
    void eachKindOfStepUndoesAndRedoesExactly();
    void undoWithNothingToUndoChangesNothing();
    void theEditorUndoesItsOwnTypingFirst_data();
    void theEditorUndoesItsOwnTypingFirst();
    void anEditThatChangedNothingLeavesNoStepAndNoMark_data();
    void anEditThatChangedNothingLeavesNoStepAndNoMark();
    void headerEditsAreOneStepEachAndTheRoomNone();
    void undoInsideAHeaderFieldIsTheFieldsOwn();
    void retypingAHeaderFieldsOwnTextIsNoStep();
    void ctrlZRightAfterEnterUndoesThePostedEdit();
    void aCellEditLeftForAHeaderFieldIsAStepOfItsOwn();
    void anEnterOnKsIsUndoneByTheNextCtrlZ();
    void undoNeverRunsDuringADrag();
    void aDragWithCtrlAndShiftIsOneStep();
    void theChangedMarkAndTheCloseQuestionFollowTheSavedState();
    void theHistoryHoldsMoreThanAHundredSteps();
    void eachWindowHasItsOwnHistory();
    void aNewCourseIsTwoSteps();
    void aRandomSessionUndoesToTheStartAndRedoesToTheEnd_data();
    void aRandomSessionUndoesToTheStartAndRedoesToTheEnd();
};

void TestVerlauf::eachKindOfStepUndoesAndRedoesExactly_data()
{
    QTest::addColumn<Bedienung>("bedienung");
    QTest::addColumn<QString>("schritt");

    QTest::newRow("edit wrapped") << Bedienung([](Testfenster &s) {
        s.eingeben(3, SpLehrstoff, {LangerTippText});
    }) << u"Eingabe"_s;
    QTest::newRow("edit with Ctrl+Enter lines") << Bedienung([](Testfenster &s) {
        s.eingeben(2, SpKompetenzen, {u"eins"_s, u"zwei"_s, u"drei"_s});
    }) << u"Eingabe"_s;
    QTest::newRow("edit of a date by the window") << Bedienung([](Testfenster &s) {
        s.kind->Editieren(4, SpDatum, u"x"_s);
        s.kind->EingabeUebernehmen();
    }) << u"Eingabe"_s;
    QTest::newRow("header field typed") << Bedienung([](Testfenster &s) {
        s.kopfTippen(KfKlasse, u"3BEL"_s);
    }) << u"Klasse ändern"_s;
    QTest::newRow("KS by Enter") << Bedienung([](Testfenster &s) {
        s.klick(2, SpKS);
        QTest::keyClick(&s.grid(), Qt::Key_Return);
    }) << u"KS ändern"_s;
    QTest::newRow("KS by double click") << Bedienung([](Testfenster &s) {
        QTest::mouseDClick(s.grid().viewport(), Qt::LeftButton, {}, s.mitte(3, SpKS));
    }) << u"KS ändern"_s;
    QTest::newRow("Insert key") << Bedienung([](Testfenster &s) {
        s.zeilenTaste(3, Qt::Key_Insert);
    }) << u"Zeile einfügen"_s;
    QTest::newRow("Insert key on the last row") << Bedienung([](Testfenster &s) {
        s.zeilenTaste(8, Qt::Key_Insert);
    }) << u"Zeile einfügen"_s;
    QTest::newRow("Delete key") << Bedienung([](Testfenster &s) {
        s.zeilenTaste(2, Qt::Key_Delete);
    }) << u"Zeile löschen"_s;
    QTest::newRow("Delete key on the last row") << Bedienung([](Testfenster &s) {
        s.zeilenTaste(8, Qt::Key_Delete);
    }) << u"Zeile löschen"_s;
    QTest::newRow("Shift drag down") << Bedienung([](Testfenster &s) {
        s.ziehen(2, 5, Qt::ShiftModifier);
    }) << u"Zeile verschieben"_s;
    QTest::newRow("Shift drag up") << Bedienung([](Testfenster &s) {
        s.ziehen(5, 2, Qt::ShiftModifier);
    }) << u"Zeile verschieben"_s;
    QTest::newRow("Ctrl drag") << Bedienung([](Testfenster &s) {
        s.ziehen(4, 1, Qt::ControlModifier);
    }) << u"Zeile kopieren"_s;
    QTest::newRow("Ctrl drag onto its own row") << Bedienung([](Testfenster &s) {
        s.ziehen(3, 3, Qt::ControlModifier);
    }) << u"Zeile kopieren"_s;
    QTest::newRow("pop-up cut of a two-line cell") << Bedienung([](Testfenster &s) {
        s.menue(3, SpKernstoff, ZeilenMenue::Ausschneiden);
    }) << u"Ausschneiden"_s;
    QTest::newRow("pop-up paste") << Bedienung([](Testfenster &s) {
        QGuiApplication::clipboard()->setText(LangerText + u" "_s + LangerText);
        s.menue(2, SpErweitert, ZeilenMenue::Einfuegen);
    }) << u"Einfügen"_s;
    QTest::newRow("pop-up insert") << Bedienung([](Testfenster &s) {
        s.menue(1, SpLehrstoff, ZeilenMenue::ZeileEinfuegen);
    }) << u"Zeile einfügen"_s;
    QTest::newRow("pop-up delete") << Bedienung([](Testfenster &s) {
        s.menue(1, SpLehrstoff, ZeilenMenue::ZeileLoeschen);
    }) << u"Zeile löschen"_s;
    QTest::newRow("text import") << Bedienung([](Testfenster &s) {
        s.textImport("Ohm\r\nKirchhoff\r\n\r\n\r\nLeistung\r\n");
    }) << u"Import aus Textdatei"_s;
    QTest::newRow("CSV import") << Bedienung([](Testfenster &s) {
        s.csvImport("Messen;Prüfen;;Kompetenz\r\n\"zwei\r\nZeilen\";x\r\n");
    }) << u"Import aus CSV-Datei"_s;
    QTest::newRow("linking the calendar") << Bedienung([](Testfenster &s) {
        s.verbinden(u"21034"_s);
    }) << u"Mit Kalender verbinden"_s;
    QTest::newRow("linking the calendar, blocked") << Bedienung([](Testfenster &s) {
        s.verbinden(u"22222"_s, Geblockt);
    }) << u"Mit Kalender verbinden"_s;
}

// One step of each kind, taken back with Ctrl+Z and brought again with
// Ctrl+Y and Ctrl+Shift+Z; the menu names it, the grid follows, and the plan
// is unchanged exactly when it is back at the state it was opened in.
void TestVerlauf::eachKindOfStepUndoesAndRedoesExactly()
{
    QFETCH(Bedienung, bedienung);
    QFETCH(QString, schritt);
    Testfenster s;
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(s.rueckgaengigText(), u"Rückgängig"_s);
    QVERIFY(!s.form.befehle().rueckgaengig->isEnabled());

    bedienung(s);
    const PlanInhalt nachher = PlanInhalt::von(s.plan());
    QVERIFY(!planUnterschied(nachher, s.geoeffnet).isEmpty());
    QCOMPARE(s.verlauf().count(), 1);
    QCOMPARE(s.verlauf().undoText(), schritt);
    QCOMPARE(s.rueckgaengigText(), u"Rückgängig: "_s + schritt);
    QCOMPARE(s.form.befehle().rueckgaengig->toolTip(), u"letzte Änderung zurücknehmen"_s);
    QVERIFY(s.form.befehle().rueckgaengig->isEnabled());
    QVERIFY(s.plan().Geaendert());
    QCOMPARE(s.rasterFehler(), QString());

    s.klick(1, SpLehrstoff);
    s.strgZ();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QCOMPARE(s.rasterFehler(), QString());
    QVERIFY(!s.plan().Geaendert() && s.verlauf().isClean());
    QCOMPARE(s.wiederholenText(), u"Zurück nehmen: "_s + schritt);
    QVERIFY(!s.form.befehle().rueckgaengig->isEnabled());

    s.strgY();
    QCOMPARE(planUnterschied(s.plan(), nachher), QString());
    QCOMPARE(s.rasterFehler(), QString());
    QVERIFY(s.plan().Geaendert());

    s.strgZ();
    s.strgUmschaltZ();
    QCOMPARE(planUnterschied(s.plan(), nachher), QString());
    QCOMPARE(s.rasterFehler(), QString());
    QCOMPARE(s.verlauf().index(), 1);
}

// A plan just opened has nothing to take back or bring again; the keys
// change nothing and leave the plan unchanged.
void TestVerlauf::undoWithNothingToUndoChangesNothing()
{
    Testfenster s;
    s.klick(2, SpLehrstoff);
    s.strgZ();
    s.strgY();
    s.form.befehle().rueckgaengig->trigger();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QCOMPARE(s.verlauf().count(), 0);
    QVERIFY(!s.plan().Geaendert());
    QVERIFY(!s.form.befehle().wiederholen->isEnabled());
}

void TestVerlauf::theEditorUndoesItsOwnTypingFirst_data()
{
    QTest::addColumn<bool>("perTaste");
    QTest::newRow("Ctrl+Z") << true;
    QTest::newRow("the menu command") << false;
}

// While the cell editor is open, undo takes back its typing; once nothing of
// it is left, the next undo is the history's.
void TestVerlauf::theEditorUndoesItsOwnTypingFirst()
{
    QFETCH(bool, perTaste);
    Testfenster s;
    const auto rueckgaengig = [&] {
        if (perTaste)
            s.strgZ();
        else
            s.form.befehle().rueckgaengig->trigger();
    };
    s.zeilenTaste(3, Qt::Key_Insert);
    s.klick(1, SpLehrstoff);
    s.tippen(u"abc"_s);
    QCOMPARE(s.plan().zelle(1, SpLehrstoff), u"abc"_s);
    for (int i = 0; i < 4 && s.plan().zelle(1, SpLehrstoff) != u"Stoff 1"_s; ++i)
        rueckgaengig();
    QCOMPARE(s.plan().zelle(1, SpLehrstoff), u"Stoff 1"_s);
    QCOMPARE(s.verlauf().index(), 1);
    QCOMPARE(s.plan().zeilenZahl(), 10);

    rueckgaengig();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QCOMPARE(s.rasterFehler(), QString());
    QCOMPARE(s.verlauf().index(), 0);
    QVERIFY(!s.plan().Geaendert());
}

void TestVerlauf::anEditThatChangedNothingLeavesNoStepAndNoMark_data()
{
    QTest::addColumn<Bedienung>("bedienung");
    QTest::newRow("the same text typed again") << Bedienung([](Testfenster &s) {
        s.klick(2, SpLehrstoff);
        s.tippen(u"Stoff 2"_s);
    });
    QTest::newRow("typing undone in the editor") << Bedienung([](Testfenster &s) {
        s.klick(2, SpLehrstoff);
        s.tippen(u"neu"_s);
        for (int i = 0; i < 4 && s.plan().zelle(2, SpLehrstoff) != u"Stoff 2"_s; ++i)
            QTest::keyClick(s.editor(), Qt::Key_Z, Qt::ControlModifier);
    });
}

// An edit posted as the cell was is no step, and the plan stays as saved:
// a later step undone brings it back to unchanged.
void TestVerlauf::anEditThatChangedNothingLeavesNoStepAndNoMark()
{
    QFETCH(Bedienung, bedienung);
    Testfenster s;
    bedienung(s);
    QTest::keyClick(s.editor(), Qt::Key_Return);
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QCOMPARE(s.verlauf().count(), 0);
    QVERIFY(!s.plan().Geaendert());

    s.zeilenTaste(4, Qt::Key_Insert);
    s.strgZ();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QVERIFY(s.verlauf().isClean());
    QVERIFY(!s.plan().Geaendert());
}

// Each edit of a header field is one step however many keys it took; the
// room is not stored with the plan, so typing it is no step and no change.
void TestVerlauf::headerEditsAreOneStepEachAndTheRoomNone()
{
    Testfenster s;
    s.kopfTippen(KfKlasse, u"3BEL"_s);
    s.kopfTippen(KfKlasse, u"4CEL"_s);
    s.kopfTippen(KfGruppe, u"A"_s);
    s.kopfTippen(KfRaum, u"E12"_s);
    QCOMPARE(s.verlauf().count(), 3);
    QCOMPARE(s.rueckgaengigText(), u"Rückgängig: Gruppe ändern"_s);

    s.klick(1, SpLehrstoff);
    s.strgZ();
    QCOMPARE(s.plan().kopf(KfGruppe), u"B"_s);
    QCOMPARE(s.kind->kopfFeld(KfGruppe).text(), u"B"_s);
    s.strgZ();
    QCOMPARE(s.plan().kopf(KfKlasse), u"3BEL"_s);
    QCOMPARE(s.kind->kopfFeld(KfKlasse).text(), u"3BEL"_s);
    s.strgZ();
    QCOMPARE(s.kind->kopfFeld(KfKlasse).text(), u"2AEL"_s);
    QCOMPARE(s.plan().kopf(KfRaum), u"E12"_s);
    QVERIFY(!s.plan().Geaendert());
}

// Ctrl+Z in a header field undoes the field's typing; typed back to what it
// was, the field's edit is no step and the plan is unchanged.
void TestVerlauf::undoInsideAHeaderFieldIsTheFieldsOwn()
{
    Testfenster s;
    s.zeilenTaste(2, Qt::Key_Insert);
    QLineEdit &klasse = s.kind->kopfFeld(KfKlasse);
    QTest::mouseClick(&klasse, Qt::LeftButton);
    QTest::keyClick(&klasse, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&klasse, u"3B"_s);
    QCOMPARE(s.verlauf().count(), 2);
    for (int i = 0; i < 4 && klasse.text() != u"2AEL"_s; ++i)
        QTest::keyClick(&klasse, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(klasse.text(), u"2AEL"_s);
    QCOMPARE(s.plan().kopf(KfKlasse), u"2AEL"_s);
    QCOMPARE(s.verlauf().count(), 1);
    QCOMPARE(s.verlauf().undoText(), u"Zeile einfügen"_s);
}

// Typed over with the text it holds, a header field has not changed.
void TestVerlauf::retypingAHeaderFieldsOwnTextIsNoStep()
{
    Testfenster s;
    s.kopfTippen(KfLehrgang, u"2"_s);
    QCOMPARE(s.plan().kopf(KfLehrgang), u"2"_s);
    QCOMPARE(s.verlauf().count(), 0);
    QVERIFY(!s.plan().Geaendert());
}

// Enter and Ctrl+Z can arrive in one pass of the event loop, before the
// closed cell editor is deleted; the Ctrl+Z is still the history's.
void TestVerlauf::ctrlZRightAfterEnterUndoesThePostedEdit()
{
    Testfenster s;
    s.zeilenTaste(4, Qt::Key_Insert);
    s.eingeben(2, SpLehrstoff, {u"neu"_s});
    QCOMPARE(s.verlauf().count(), 2);
    QTest::keyClick(&s.grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.verlauf().index(), 1);
    QCOMPARE(s.plan().zelle(2, SpLehrstoff), u"Stoff 2"_s);
}

// Typing in a cell, then in a header field without posting the cell first:
// two changes, two steps, each undone on its own.
void TestVerlauf::aCellEditLeftForAHeaderFieldIsAStepOfItsOwn()
{
    Testfenster s;
    s.klick(2, SpLehrstoff);
    s.tippen(u"neu"_s);
    s.kopfTippen(KfKlasse, u"3B"_s);
    s.klick(5, SpLehrstoff);
    QCOMPARE(s.plan().zelle(2, SpLehrstoff), u"neu"_s);
    QCOMPARE(s.plan().kopf(KfKlasse), u"3B"_s);
    QCOMPARE(s.verlauf().count(), 2);

    s.strgZ();
    const bool zelleZurueck = s.plan().zelle(2, SpLehrstoff) == u"Stoff 2"_s;
    const bool kopfZurueck = s.plan().kopf(KfKlasse) == u"2AEL"_s;
    QVERIFY2(zelleZurueck != kopfZurueck, "one undo takes back exactly one of the two changes");
    s.strgZ();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QVERIFY(!s.plan().Geaendert());
}

// Enter on a KS cell toggles it and leaves the cell editor open on it; the
// next Ctrl+Z takes the toggle back.
void TestVerlauf::anEnterOnKsIsUndoneByTheNextCtrlZ()
{
    Testfenster s;
    s.klick(2, SpKS);
    QTest::keyClick(&s.grid(), Qt::Key_Return);
    QCOMPARE(s.plan().zelle(2, SpKS), u"1"_s);
    s.strgZ();
    QCOMPARE(s.plan().zelle(2, SpKS), u"0"_s);
    QVERIFY(!s.plan().Geaendert());
}

// While the left button is down in a drag, neither the keys nor the menu
// undo or redo; the drop is a step of its own.
void TestVerlauf::undoNeverRunsDuringADrag()
{
    Testfenster s;
    s.zeilenTaste(3, Qt::Key_Insert);
    s.zeilenTaste(5, Qt::Key_Delete);
    s.strgZ();
    const PlanInhalt vorher = PlanInhalt::von(s.plan());
    QTest::mousePress(s.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      s.mitte(2, SpLehrstoff));
    QTest::mouseMove(s.grid().viewport(), s.mitte(6, SpLehrstoff));
    QVERIFY(s.kind->ZeilenZugLaeuft());
    s.strgZ();
    s.form.befehle().rueckgaengig->trigger();
    s.strgY();
    s.form.befehle().wiederholen->trigger();
    QCOMPARE(planUnterschied(s.plan(), vorher), QString());
    QCOMPARE(s.verlauf().index(), 1);
    QTest::mouseRelease(s.grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                        s.mitte(6, SpLehrstoff));
    QCOMPARE(s.verlauf().count(), 2);
    QCOMPARE(s.verlauf().undoText(), u"Zeile verschieben"_s);
    s.strgZ();
    QCOMPARE(planUnterschied(s.plan(), vorher), QString());
}

// A drag with Ctrl and Shift copies and then moves: one gesture, one step.
void TestVerlauf::aDragWithCtrlAndShiftIsOneStep()
{
    Testfenster s;
    s.ziehen(2, 4, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!planUnterschied(s.plan(), s.geoeffnet).isEmpty());
    QCOMPARE(s.verlauf().count(), 1);
    s.strgZ();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QVERIFY(!s.plan().Geaendert());
}

// Saving makes the present state the unchanged one: undo from there marks
// the plan changed and closing asks; redo back to it clears the mark and
// closing asks nothing.
void TestVerlauf::theChangedMarkAndTheCloseQuestionFollowTheSavedState()
{
    Testfenster s;
    s.zeilenTaste(3, Qt::Key_Insert);
    s.eingeben(2, SpLehrstoff, {u"gespeichert"_s});
    QVERIFY(s.kind->DateiSpeichern(s.planPfad()));
    QVERIFY(!s.plan().Geaendert());

    s.klick(1, SpLehrstoff);
    s.strgZ();
    QVERIFY(s.plan().Geaendert());
    s.prompts.antworten.push_back(Antwort::Abbrechen);
    s.form.mdiArea().closeActiveSubWindow();
    QCOMPARE(s.prompts.fragen.size(), qsizetype(1));
    QCOMPARE(s.form.planFenster().size(), qsizetype(1));

    s.strgUmschaltZ();
    QVERIFY(!s.plan().Geaendert());
    QVERIFY(!planUnterschied(s.plan(), s.geoeffnet).isEmpty());
    s.form.mdiArea().closeActiveSubWindow();
    QCoreApplication::processEvents();
    QCOMPARE(s.prompts.fragen.size(), qsizetype(1));
    QVERIFY(s.form.planFenster().isEmpty());
}

// The history keeps far more than a hundred steps.
void TestVerlauf::theHistoryHoldsMoreThanAHundredSteps()
{
    Testfenster s;
    s.klick(1, SpLehrstoff);
    for (int i = 0; i < 120; ++i)
        QTest::keyClick(&s.grid(), i % 3 ? Qt::Key_Insert : Qt::Key_Delete);
    QCOMPARE(s.verlauf().count(), 120);
    for (int i = 0; i < 120; ++i)
        s.strgZ();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QCOMPARE(s.rasterFehler(), QString());
    QVERIFY(!s.plan().Geaendert());
}

// Undo acts on the active plan window; the menu names the active window's step.
void TestVerlauf::eachWindowHasItsOwnHistory()
{
    Testfenster s;
    s.zeilenTaste(3, Qt::Key_Insert);
    s.form.neuerPlan();
    PlanFenster *neu = s.form.aktivesFenster();
    QVERIFY(neu != s.kind);
    QCOMPARE(s.rueckgaengigText(), u"Rückgängig"_s);
    QVERIFY(!s.form.befehle().rueckgaengig->isEnabled());
    s.form.rueckgaengig();
    QCOMPARE(s.verlauf().index(), 1);
    QCOMPARE(neu->verlauf().count(), 0);

    s.form.mdiArea().activatePreviousSubWindow();
    QCOMPARE(s.form.aktivesFenster(), s.kind);
    QCOMPARE(s.rueckgaengigText(), u"Rückgängig: Zeile einfügen"_s);
    s.form.rueckgaengig();
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
}

// The next course in a new window: taking over the material and linking the
// calendar are two steps there; undone, the new plan is empty and unchanged.
void TestVerlauf::aNewCourseIsTwoSteps()
{
    Testfenster s;
    s.prompts.dialogAntworten.push_back([](QDialog &dialog) {
        auto &d = dynamic_cast<KalenderVerbindenDialog &>(dialog);
        for (QLineEdit *feld : {d.EMo, d.EDi, d.EMi, d.EDo, d.EFr})
            feld->setText(u"1"_s);
        return int(QDialog::Accepted);
    });
    s.form.neuerLehrgangAusPlan();
    PlanFenster *neu = s.form.aktivesFenster();
    QVERIFY(neu != s.kind);
    const PlanInhalt verbunden = PlanInhalt::von(neu->plan());
    QCOMPARE(verbunden.zeilen[1][SpDatum], u"11.01.10"_s);
    QCOMPARE(verbunden.zeilen[8][SpLehrstoff], u"Stoff 8"_s);
    QCOMPARE(neu->verlauf().count(), 2);
    QCOMPARE(s.rueckgaengigText(), u"Rückgängig: Mit Kalender verbinden"_s);
    QVERIFY(neu->plan().Geaendert());

    s.form.rueckgaengig();
    QCOMPARE(neu->plan().zelle(1, SpDatum), QString());
    QCOMPARE(neu->plan().zelle(8, SpLehrstoff), u"Stoff 8"_s);
    QCOMPARE(s.rueckgaengigText(), u"Rückgängig: Neuer Lehrgang"_s);
    s.form.rueckgaengig();
    PlanDokument leer;
    leer.NeuerPlan();
    QCOMPARE(planUnterschied(neu->plan(), leer), QString());
    QVERIFY(!neu->plan().Geaendert());

    s.form.wiederholen();
    s.form.wiederholen();
    QCOMPARE(planUnterschied(PlanInhalt::von(neu->plan()), verbunden), QString());
    QCOMPARE(neu->verlauf().count(), 2);
    QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    QCOMPARE(s.verlauf().count(), 0);
}

void TestVerlauf::aRandomSessionUndoesToTheStartAndRedoesToTheEnd_data()
{
    QTest::addColumn<unsigned>("saat");
    QTest::addColumn<int>("bedienungen");
    QTest::addColumn<bool>("speichern");
    QTest::newRow("seed 1") << 1u << 250 << false;
    QTest::newRow("seed 2") << 2u << 250 << false;
    QTest::newRow("seed 3, saved between") << 3u << 150 << true;
    QTest::newRow("seed 4, beyond the history's depth") << 4u << 300 << true;
}

// A seeded session of mixed operations, undos, redos and saves. After each
// operation the history holds one more step exactly when the plan changed,
// named after the operation; each undo and redo brings back the state it
// should; the grid follows and the changed mark is off exactly at the saved
// state. Then everything is undone to the start and redone to the end.
void TestVerlauf::aRandomSessionUndoesToTheStartAndRedoesToTheEnd()
{
    QFETCH(unsigned, saat);
    QFETCH(int, bedienungen);
    QFETCH(bool, speichern);
    Testfenster s;
    Zufallsbedienung zufall(saat);
    std::vector<PlanInhalt> staende{s.geoeffnet};
    int stelle = 0;
    int gespeichert = 0; // the state the plan was saved in, -1 when none is left
    bool abgeschnitten = false;
    const auto pruefen = [&](const QString &nach) {
        const QString wo = u"after %1: "_s.arg(nach);
        const QString unterschied = planUnterschied(s.plan(), staende[size_t(stelle)]);
        QVERIFY2(unterschied.isEmpty(), qPrintable(wo + unterschied));
        QCOMPARE(s.verlauf().index(), stelle);
        QCOMPARE(s.verlauf().count(), int(staende.size()) - 1);
        QVERIFY2(s.plan().Geaendert() != s.verlauf().isClean(), qPrintable(wo + u"mark"_s));
        QVERIFY2(s.plan().Geaendert() == (stelle != gespeichert), qPrintable(wo + u"mark"_s));
        QVERIFY2(s.rasterFehler().isEmpty(), qPrintable(wo + s.rasterFehler()));
    };
    for (int i = 0; i < bedienungen; ++i) {
        Testfenster::ruhe();
        const int wurf = zufall.wuerfel(0, 19);
        if (wurf < 2 && stelle > 0) {
            s.klick(1, SpLehrstoff);
            if (wurf == 0)
                s.strgZ();
            else
                s.form.befehle().rueckgaengig->trigger();
            --stelle;
        } else if (wurf == 2 && stelle + 1 < int(staende.size())) {
            s.klick(1, SpLehrstoff);
            if (zufall.wuerfel(0, 1))
                s.strgY();
            else
                s.strgUmschaltZ();
            ++stelle;
        } else if (wurf == 3 && speichern) {
            QVERIFY(s.kind->DateiSpeichern(s.planPfad()));
            gespeichert = stelle;
        } else {
            const QString schritt = zufall.naechste(s);
            const PlanInhalt jetzt = PlanInhalt::von(s.plan());
            if (!planUnterschied(jetzt, staende[size_t(stelle)]).isEmpty()) {
                if (gespeichert > stelle)
                    gespeichert = -1;
                staende.resize(size_t(stelle) + 1);
                staende.push_back(jetzt);
                ++stelle;
                QCOMPARE(s.verlauf().undoText(), schritt);
                if (int(staende.size()) - 1 > s.verlauf().undoLimit()) {
                    staende.erase(staende.begin());
                    --stelle;
                    gespeichert = gespeichert > 0 ? gespeichert - 1 : -1;
                    abgeschnitten = true;
                }
            }
        }
        pruefen(u"operation %1"_s.arg(i));
        if (QTest::currentTestFailed())
            return;
    }

    Testfenster::ruhe();
    while (stelle > 0) {
        s.kind->rueckgaengig();
        --stelle;
        pruefen(u"undoing to step %1"_s.arg(stelle));
        if (QTest::currentTestFailed())
            return;
    }
    if (!abgeschnitten)
        QCOMPARE(planUnterschied(s.plan(), s.geoeffnet), QString());
    if (gespeichert == 0)
        QVERIFY(s.verlauf().isClean() && !s.plan().Geaendert());
    while (stelle + 1 < int(staende.size())) {
        s.kind->wiederholen();
        ++stelle;
        pruefen(u"redoing to step %1"_s.arg(stelle));
        if (QTest::currentTestFailed())
            return;
    }
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestVerlauf)
#include "tst_verlauf.moc"
