// The find bar alone over a small plan, driven by real key presses and clicks.
#include "core/plan/plandokument.h"
#include "ui/plan/suchleiste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

//   header Gegenstand "Deutsch"
//   row 1: Lehrstoff "Lesen und Schreiben", Kompetenzen "lesen"
//   row 2: Kernstoff "Vorlesen"
//   row 3: Lehrstoff "LESEN"
void beispielPlan(PlanDokument &plan)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(4);
    plan.setKopf(KfGegenstand, u"Deutsch"_s);
    plan.setZelle(1, SpLehrstoff, u"Lesen und Schreiben"_s);
    plan.setZelle(1, SpKompetenzen, u"lesen"_s);
    plan.setZelle(2, SpKernstoff, u"Vorlesen"_s);
    plan.setZelle(3, SpLehrstoff, u"LESEN"_s);
    plan.setGeaendert(false);
}

QString alsText(const Fundstelle &f)
{
    return u"%1/%2@%3"_s.arg(f.ort.zeile).arg(f.ort.spalte).arg(f.position);
}

QStringList funde(const QSignalSpy &spy)
{
    QStringList liste;
    for (const QList<QVariant> &signal : spy)
        liste << alsText(signal.at(0).value<Fundstelle>());
    return liste;
}

} // namespace

class TestSuchLeiste : public QObject {
    Q_OBJECT

    PlanDokument plan;
    QStringList schritte; // the undo steps the bar asked for
    std::unique_ptr<SuchLeiste> leiste;

    void tippen(QLineEdit *feld, const QString &text)
    {
        feld->setFocus();
        QTest::keyClicks(feld, text);
    }

private slots:
    void initTestCase() { qRegisterMetaType<Fundstelle>(); }

    void init()
    {
        beispielPlan(plan);
        schritte.clear();
        leiste = std::make_unique<SuchLeiste>(
            plan,
            [this](const QString &name, const std::function<void()> &aenderung) {
                schritte << name;
                aenderung();
            },
            [this](const QString &name, const PlanSchritt &schritt) {
                schritte << name;
                schritt.redo(plan);
            });
        leiste->resize(900, leiste->sizeHint().height());
        leiste->oeffnen(false);
        QVERIFY(QTest::qWaitForWindowExposed(leiste.get()));
        QVERIFY(leiste->suchFeld->hasFocus());
    }

    void tasten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("schreibweise");
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<QString>("tasten"); // E Enter, F F3, S Shift+F3
        QTest::addColumn<QStringList>("gefunden");
        QTest::addColumn<QString>("status");
        QTest::newRow("Enter, dann F3 der Reihe nach")
            << u"lesen"_s << false << false << u"EFFF"_s
            << QStringList{u"1/4@0"_s, u"1/7@0"_s, u"2/5@3"_s, u"3/4@0"_s} << QString();
        QTest::newRow("nach dem letzten von vorn")
            << u"lesen"_s << false << false << u"EFFFF"_s
            << QStringList{u"1/4@0"_s, u"1/7@0"_s, u"2/5@3"_s, u"3/4@0"_s, u"1/4@0"_s}
            << u"Vom Anfang an weitergesucht."_s;
        QTest::newRow("Shift+F3 zurück, über den Anfang")
            << u"lesen"_s << false << false << u"ES"_s << QStringList{u"1/4@0"_s, u"3/4@0"_s}
            << u"Vom Ende an weitergesucht."_s;
        QTest::newRow("vor und zurück") << u"lesen"_s << false << false << u"EFFS"_s
                                        << QStringList{u"1/4@0"_s, u"1/7@0"_s, u"2/5@3"_s,
                                                       u"1/7@0"_s}
                                        << QString();
        QTest::newRow("Groß-/Kleinschreibung") << u"Lesen"_s << true << false << u"EF"_s
                                               << QStringList{u"1/4@0"_s, u"1/4@0"_s}
                                               << u"Vom Anfang an weitergesucht."_s;
        QTest::newRow("nur ganze Wörter") << u"lesen"_s << false << true << u"EFF"_s
                                          << QStringList{u"1/4@0"_s, u"1/7@0"_s, u"3/4@0"_s}
                                          << QString();
        QTest::newRow("Kopffeld") << u"deutsch"_s << false << false << u"E"_s
                                  << QStringList{u"0/3@0"_s} << QString();
        QTest::newRow("nicht gefunden") << u"Mathematik"_s << false << false << u"EF"_s
                                        << QStringList{} << u"Nicht gefunden."_s;
    }
    void tasten()
    {
        QFETCH(QString, text);
        QFETCH(bool, schreibweise);
        QFETCH(bool, ganz);
        QFETCH(QString, tasten);
        QFETCH(QStringList, gefunden);
        QFETCH(QString, status);
        QSignalSpy spy(leiste.get(), &SuchLeiste::gefunden);
        if (schreibweise)
            QTest::mouseClick(leiste->schreibweiseKnopf, Qt::LeftButton, {},
                              QPoint(5, leiste->schreibweiseKnopf->height() / 2));
        if (ganz)
            QTest::mouseClick(leiste->ganzeWoerterKnopf, Qt::LeftButton, {},
                              QPoint(5, leiste->ganzeWoerterKnopf->height() / 2));
        QCOMPARE(leiste->schreibweiseKnopf->isChecked(), schreibweise);
        QCOMPARE(leiste->ganzeWoerterKnopf->isChecked(), ganz);
        tippen(leiste->suchFeld, text);
        for (QChar t : tasten) {
            if (t == u'E')
                QTest::keyClick(leiste->suchFeld, Qt::Key_Return);
            else
                QTest::keyClick(leiste->suchFeld, Qt::Key_F3,
                                t == u'S' ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(funde(spy), gefunden);
        QCOMPARE(leiste->status->text(), status);
        QVERIFY(leiste->suchFeld->hasFocus()); // the next Enter searches on
    }

    void neuerTextSuchtAbDemLetztenFund()
    {
        QSignalSpy spy(leiste.get(), &SuchLeiste::gefunden);
        tippen(leiste->suchFeld, u"lesen"_s);
        QTest::keyClick(leiste->suchFeld, Qt::Key_Return);
        QTest::keyClick(leiste->suchFeld, Qt::Key_F3); // 1/7@0
        QTest::keyClick(leiste->suchFeld, Qt::Key_Backspace);
        QTest::keyClick(leiste->suchFeld, Qt::Key_Return); // "lese" from 1/7@0 on
        QCOMPARE(funde(spy), (QStringList{u"1/4@0"_s, u"1/7@0"_s, u"1/7@0"_s}));
    }

    void ausgangspunktVomFenster()
    {
        QSignalSpy spy(leiste.get(), &SuchLeiste::gefunden);
        leiste->setAusgangspunkt(SuchOrt{2, SpKS});
        tippen(leiste->suchFeld, u"lesen"_s);
        QTest::keyClick(leiste->suchFeld, Qt::Key_Return);
        QCOMPARE(funde(spy), QStringList{u"2/5@3"_s});
    }

    void leererTextSperrtDieKnoepfe()
    {
        QVERIFY(!leiste->weiterKnopf->isEnabled());
        QVERIFY(!leiste->alleErsetzenKnopf->isEnabled());
        tippen(leiste->suchFeld, u"x"_s);
        QVERIFY(leiste->weiterKnopf->isEnabled());
        QVERIFY(leiste->zurueckKnopf->isEnabled());
        QVERIFY(leiste->alleErsetzenKnopf->isEnabled());
    }

    void escapeSchliesst()
    {
        QSignalSpy geschlossen(leiste.get(), &SuchLeiste::geschlossen);
        tippen(leiste->suchFeld, u"lesen"_s);
        QTest::keyClick(leiste->suchFeld, Qt::Key_Escape);
        QCOMPARE(geschlossen.size(), 1);
        QVERIFY(!leiste->isVisible());
    }

    void ersetzenZeileNurImErsetzenModus()
    {
        QVERIFY(!leiste->ersetzenModus());
        QVERIFY(!leiste->ersetzenZeile->isVisible());
        leiste->oeffnen(true);
        QVERIFY(leiste->ersetzenModus());
        QVERIFY(leiste->ersetzenZeile->isVisible());
        leiste->oeffnen(false);
        QVERIFY(!leiste->ersetzenZeile->isVisible());
    }

    void einzelnErsetzen()
    {
        leiste->oeffnen(true);
        QSignalSpy spy(leiste.get(), &SuchLeiste::gefunden);
        tippen(leiste->suchFeld, u"lesen"_s);
        tippen(leiste->ersatzFeld, u"sprechen"_s);
        // the first press only finds, each further one replaces and finds on
        QTest::mouseClick(leiste->ersetzenKnopf, Qt::LeftButton);
        QCOMPARE(schritte, QStringList{});
        QTest::mouseClick(leiste->ersetzenKnopf, Qt::LeftButton);
        QTest::keyClick(leiste->ersatzFeld, Qt::Key_Return);
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"sprechen und Schreiben"_s);
        QCOMPARE(plan.zelle(1, SpKompetenzen), u"sprechen"_s);
        QCOMPARE(plan.zelle(2, SpKernstoff), u"Vorlesen"_s);
        QCOMPARE(schritte, (QStringList{u"Ersetzen"_s, u"Ersetzen"_s}));
        QCOMPARE(funde(spy), (QStringList{u"1/4@0"_s, u"1/7@0"_s, u"2/5@3"_s}));
        QVERIFY(plan.Geaendert());
    }

    void ersetzenEinesVerschwundenenFundsSuchtNur()
    {
        leiste->oeffnen(true);
        tippen(leiste->suchFeld, u"lesen"_s);
        QTest::keyClick(leiste->suchFeld, Qt::Key_Return); // 1/4@0
        plan.setZelle(1, SpLehrstoff, u"Rechnen"_s);       // changed under the bar
        QTest::mouseClick(leiste->ersetzenKnopf, Qt::LeftButton);
        QCOMPARE(schritte, QStringList{});
        QCOMPARE(leiste->aktuellerFund()->ort, (SuchOrt{1, SpKompetenzen}));
    }

    void alleErsetzen_data()
    {
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("vorlesen");
        QTest::newRow("alle") << false << u"4 Stellen ersetzt."_s << u"Vorsprechen"_s;
        QTest::newRow("ganze Wörter") << true << u"3 Stellen ersetzt."_s << u"Vorlesen"_s;
    }
    void alleErsetzen()
    {
        QFETCH(bool, ganz);
        QFETCH(QString, status);
        QFETCH(QString, vorlesen);
        leiste->oeffnen(true);
        leiste->ganzeWoerterKnopf->setChecked(ganz);
        tippen(leiste->suchFeld, u"lesen"_s);
        tippen(leiste->ersatzFeld, u"sprechen"_s);
        QTest::mouseClick(leiste->alleErsetzenKnopf, Qt::LeftButton);
        QCOMPARE(leiste->status->text(), status);
        QCOMPARE(schritte, QStringList{u"Alle ersetzen"_s}); // one undo step
        QCOMPARE(plan.zelle(2, SpKernstoff), vorlesen);
        QCOMPARE(plan.zelle(3, SpLehrstoff), u"sprechen"_s);

        // nothing left: said in the bar, and no empty step
        QTest::mouseClick(leiste->alleErsetzenKnopf, Qt::LeftButton);
        QCOMPARE(leiste->status->text(), u"Nicht gefunden."_s);
        QCOMPARE(schritte.size(), 1);
    }

    // From the keyboard: Tab to a button and Enter or Return presses it, as
    // Space does; the bar's report ends with the next change of the plan.
    void knoepfeNehmenEnterUndDerBerichtEndet_data()
    {
        QTest::addColumn<int>("taste");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void knoepfeNehmenEnterUndDerBerichtEndet()
    {
        QFETCH(int, taste);
        leiste->oeffnen(true);
        tippen(leiste->suchFeld, u"lesen"_s);
        tippen(leiste->ersatzFeld, u"sprechen"_s);
        leiste->alleErsetzenKnopf->setFocus(Qt::TabFocusReason);
        QTest::keyClick(leiste->alleErsetzenKnopf, Qt::Key(taste));
        QCOMPARE(leiste->status->text(), u"4 Stellen ersetzt."_s);
        plan.setZelle(1, SpLehrstoff, u"Geändert"_s);
        QCOMPARE(leiste->status->text(), QString());
    }

    void eineStelleErsetzt()
    {
        leiste->oeffnen(true);
        tippen(leiste->suchFeld, u"Schreiben"_s);
        QTest::mouseClick(leiste->alleErsetzenKnopf, Qt::LeftButton);
        QCOMPARE(leiste->status->text(), u"1 Stelle ersetzt."_s);
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"Lesen und"_s); // trimmed as typed text is
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestSuchLeiste)
#include "tst_suchleiste.moc"
