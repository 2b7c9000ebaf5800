// Field operations, line counts and the single undo record of a plan.
#include "plan/plandokument.h"

#include <QSignalSpy>
#include <QTest>

using namespace kob;

namespace {

// A plan with data rows 1..n holding fields named by letters and dates D1..Dn.
void fuelle(PlanDokument &plan, const QString &felder)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(int(felder.size()) + 1);
    for (int i = 0; i < felder.size(); ++i) {
        plan.setZelle(i + 1, SpDatum, QStringLiteral("D%1").arg(i + 1));
        plan.setZelle(i + 1, SpLehrstoff, QString(felder[i]));
        plan.setZelle(i + 1, SpKS, QStringLiteral("0"));
        plan.setZelle(i + 1, SpZeilen, QStringLiteral("1"));
    }
    plan.setGeaendert(false);
}

// Fields as letters ("_" for a blank field), then "|" and the date column.
QString zustand(const PlanDokument &plan)
{
    QString felder, daten;
    for (int r = 1; r < plan.zeilenZahl(); ++r) {
        const QString t = plan.zelle(r, SpLehrstoff);
        felder += t.isEmpty() ? QStringLiteral("_") : t;
        daten += plan.zelle(r, SpDatum).isEmpty() ? QStringLiteral("-")
                                                  : plan.zelle(r, SpDatum).mid(1);
    }
    return felder + QLatin1Char('|') + daten;
}

} // namespace

class TestPlanDokument : public QObject {
    Q_OBJECT
private slots:
    void neuerPlan()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        QCOMPARE(plan.zeilenZahl(), 2);
        QCOMPARE(plan.zelle(0, SpLehrstoff), QStringLiteral("Lehrstoff"));
        QCOMPARE(plan.zelle(0, SpErweitert), QStringLiteral("Lernziele vertieft/erweitert"));
        QVERIFY(!plan.Geaendert());
        QVERIFY(!plan.UndoMoeglich());
        QVERIFY(!plan.RedoMoeglich());
    }

    void feldOperationen_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("quelle");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("insert at 2") << "einfuegen" << 2 << 0 << "A_BCDE|12345-";
        QTest::newRow("insert after last") << "einfuegen" << 6 << 0 << "ABCDE_|12345-";
        QTest::newRow("delete 2") << "loeschen" << 2 << 0 << "ACDE_|12345";
        QTest::newRow("delete last") << "loeschen" << 5 << 0 << "ABCD|1234";
        QTest::newRow("move 2 to 4") << "verschieben" << 2 << 4 << "ACDBE|12345";
        QTest::newRow("move 4 to 2") << "verschieben" << 4 << 2 << "ADBCE|12345";
        QTest::newRow("copy 4 to 2") << "kopieren" << 4 << 2 << "ADBCDE|12345-";
        QTest::newRow("copy 2 to 4") << "kopieren" << 2 << 4 << "ABCBDE|12345-";
        QTest::newRow("copy 3 onto 3") << "kopieren" << 3 << 3 << "ABCCDE|12345-";
    }
    void feldOperationen()
    {
        QFETCH(QString, operation);
        QFETCH(int, quelle);
        QFETCH(int, ziel);
        QFETCH(QString, erwartet);
        PlanDokument plan;
        fuelle(plan, QStringLiteral("ABCDE"));
        if (operation == QLatin1String("einfuegen"))
            plan.FeldEinfuegen(quelle, true);
        else if (operation == QLatin1String("loeschen"))
            plan.FeldLoeschen(quelle, true);
        else if (operation == QLatin1String("verschieben"))
            plan.FeldVerschieben(quelle, ziel);
        else
            plan.FeldKopieren(quelle, ziel);
        QCOMPARE(zustand(plan), erwartet);
        QVERIFY(plan.UndoMoeglich());
    }

    // A block operation leaves the plan, its signals aside, as the same
    // number of single operations at its first row.
    void blockOperationenWieEinzelne_data()
    {
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("insert 2 at 2") << true << 2 << 2 << "A__BCDE|12345--";
        QTest::newRow("insert 3 at 1") << true << 1 << 3 << "___ABCDE|12345---";
        QTest::newRow("insert 2 after last") << true << 6 << 2 << "ABCDE__|12345--";
        QTest::newRow("delete 2 at 2") << false << 2 << 2 << "ADE__|12345";
        QTest::newRow("delete 4 at 1") << false << 1 << 4 << "E____|12345";
        QTest::newRow("delete 2 ending at the last") << false << 4 << 2 << "ABC__|12345";
        QTest::newRow("delete 3 past the last") << false << 4 << 3 << "ABC__|12345";
        QTest::newRow("delete the last two") << false << 5 << 2 << "ABCD|1234";
    }
    void blockOperationenWieEinzelne()
    {
        QFETCH(bool, einfuegen);
        QFETCH(int, zeile);
        QFETCH(int, anzahl);
        QFETCH(QString, erwartet);
        PlanDokument block, einzeln;
        fuelle(block, QStringLiteral("ABCDE"));
        fuelle(einzeln, QStringLiteral("ABCDE"));
        if (einfuegen) {
            block.FeldEinfuegen(zeile, anzahl, true);
            for (int i = 0; i < anzahl; ++i)
                einzeln.FeldEinfuegen(zeile, true);
        } else {
            block.FeldLoeschen(zeile, anzahl, true);
            for (int i = 0; i < anzahl; ++i)
                einzeln.FeldLoeschen(zeile, true);
        }
        QCOMPARE(zustand(block), erwartet);
        QCOMPARE(zustand(einzeln), erwartet);
        QVERIFY(block.stand().plaetze == einzeln.stand().plaetze);
        QVERIFY(block.stand().felder == einzeln.stand().felder);
        QVERIFY(block.Geaendert());
    }

    void blankFieldIsKsZeroAndOneLine()
    {
        PlanDokument plan;
        fuelle(plan, QStringLiteral("AB"));
        plan.FeldEinfuegen(1, true);
        QCOMPARE(plan.zelle(1, SpKS), QStringLiteral("0"));
        QCOMPARE(plan.zelle(1, SpZeilen), QStringLiteral("1"));
        QVERIFY(plan.Geaendert());
    }

    void deletingTheOnlyRowChangesNoCellButIsRecorded()
    {
        PlanDokument plan;
        fuelle(plan, QStringLiteral("A"));
        plan.FeldLoeschen(1, true);
        QCOMPARE(zustand(plan), QStringLiteral("A|1"));
        QVERIFY(plan.Geaendert());
        QCOMPARE(plan.Speicher().Art, FeldOperation::Geloescht);
        plan.UnDoR();
        QCOMPARE(zustand(plan), QStringLiteral("A|1"));
    }

    void undoRedo_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<bool>("redo");
        // i<r> insert, d<r> delete, m<s><t> move, c<s><t> copy, u undo, f redo
        QTest::newRow("insert undo") << "i3 u" << "ABCDE|12345" << false << true;
        QTest::newRow("insert undo redo") << "i3 u f" << "AB_CDE|12345-" << false << false;
        QTest::newRow("delete undo") << "d2 u" << "ABCDE|12345" << false << true;
        QTest::newRow("delete undo redo") << "d2 u f" << "ACDE_|12345" << true << false;
        QTest::newRow("move undo") << "m25 u" << "ABCDE|12345" << false << true;
        QTest::newRow("move undo redo") << "m25 u f" << "ACDEB|12345" << true << false;
        QTest::newRow("move undo redo undo") << "m25 u f u" << "ABCDE|12345" << false << true;
        QTest::newRow("copy undo") << "c41 u" << "ABCDE|12345" << false << true;
        QTest::newRow("copy undo redo") << "c41 u f" << "DABCDE|12345-" << true << false;
        QTest::newRow("two operations, undo takes the second")
            << "d1 m12 u" << "BCDE_|12345" << false << true;
        QTest::newRow("undo with nothing recorded") << "u" << "ABCDE|12345" << false << true;
        // The deletion of the last row removed the row; undo brings it back whole.
        QTest::newRow("delete last undo") << "d5 u" << "ABCDE|12345" << false << true;
        QTest::newRow("delete last undo redo") << "d5 u f" << "ABCD|1234" << true << false;
    }
    void undoRedo()
    {
        QFETCH(QString, schritte);
        QFETCH(QString, erwartet);
        QFETCH(bool, undo);
        QFETCH(bool, redo);
        PlanDokument plan;
        fuelle(plan, QStringLiteral("ABCDE"));
        for (const QString &s : schritte.split(QLatin1Char(' '))) {
            const auto zahl = [&](int i) { return s.mid(i, 1).toInt(); };
            switch (s[0].toLatin1()) {
            case 'i': plan.FeldEinfuegen(zahl(1), true); break;
            case 'd': plan.FeldLoeschen(zahl(1), true); break;
            case 'm': plan.FeldVerschieben(zahl(1), zahl(2)); break;
            case 'c': plan.FeldKopieren(zahl(1), zahl(2)); break;
            case 'u': plan.UnDoR(); break;
            case 'f': plan.UnDoF(); break;
            }
        }
        QCOMPARE(zustand(plan), erwartet);
        QCOMPARE(plan.UndoMoeglich(), undo);
        QCOMPARE(plan.RedoMoeglich(), redo);
        QVERIFY(plan.Geaendert());
    }

    void undoKeepsRecordAcrossCellEdits()
    {
        PlanDokument plan;
        fuelle(plan, QStringLiteral("ABCDE"));
        plan.FeldEinfuegen(2, true);
        plan.setZelle(4, SpLehrstoff, QStringLiteral("X"));
        plan.UnDoR();
        QCOMPARE(zustand(plan), QStringLiteral("ABXDE|12345"));
    }

    void nachbearbeiten_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("KS x") << int(SpKS) << "x" << "0" << 1;
        QTest::newRow("KS 1") << int(SpKS) << "1" << "1" << 1;
        QTest::newRow("date text emptied") << int(SpDatum) << "05.10.09" << "" << 1;
        QTest::newRow("date 0 kept") << int(SpStd) << "0" << "0" << 1;
        QTest::newRow("trailing blank lines") << int(SpLehrstoff) << "Zeile\r\n\r\n  " << "Zeile" << 1;
        QTest::newRow("two lines") << int(SpKompetenzen) << "a\r\nb" << "a\r\nb" << 2;
    }
    void nachbearbeiten()
    {
        QFETCH(int, spalte);
        QFETCH(QString, eingabe);
        QFETCH(QString, ergebnis);
        QFETCH(int, zeilen);
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, spalte, eingabe);
        plan.ZelleNachbearbeiten(1, spalte);
        QCOMPARE(plan.zelle(1, spalte), ergebnis);
        QCOMPARE(plan.zeilenHoeheZahl(1), zeilen);
        QVERIFY(plan.Geaendert());
    }

    void longLehrstoffWrapsAt72()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        QStringList woerter;
        for (int i = 0; i < 100; ++i)
            woerter << QStringLiteral("Wort%1").arg(i % 10);
        plan.setZelle(1, SpLehrstoff, woerter.join(QLatin1Char(' ')));
        plan.ZelleNachbearbeiten(1, SpLehrstoff);
        const QStringList zeilen = plan.zelle(1, SpLehrstoff).split(QStringLiteral("\r\n"));
        QVERIFY(zeilen.size() > 1);
        for (const QString &z : zeilen)
            QVERIFY2(z.size() <= 73, qPrintable(z));
        QCOMPARE(plan.zeilenHoeheZahl(1), int(zeilen.size()));
    }

    void rowCountSignalsAnnounceBeforeTheChange()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        int zeilenBeiAnkuendigung = -1;
        connect(&plan, &PlanDokument::zeilenZahlWirdGeaendert, this,
                [&] { zeilenBeiAnkuendigung = plan.zeilenZahl(); });
        plan.FeldEinfuegen(1, false);
        QCOMPARE(zeilenBeiAnkuendigung, 2);
        QCOMPARE(plan.zeilenZahl(), 3);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestPlanDokument)
#include "tst_plandokument.moc"
