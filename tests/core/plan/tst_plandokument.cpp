// Field operations and line counts of a plan.
#include "core/plan/plandokument.h"

#include <QSignalSpy>
#include <QTest>

using namespace kob;

namespace {

// The competence area a field named by a letter is linked to.
QStringList bereicheVon(const QString &feld)
{
    return feld.isEmpty() ? QStringList() : QStringList{QStringLiteral("KB-") + feld};
}

// A plan with data rows 1..n holding fields named by letters, each linked to
// an area of its letter, and dates D1..Dn.
void fuelle(PlanDokument &plan, const QString &felder)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(int(felder.size()) + 1);
    for (int i = 0; i < felder.size(); ++i) {
        plan.setZelle(i + 1, SpDatum, QStringLiteral("D%1").arg(i + 1));
        plan.setZelle(i + 1, SpLehrstoff, QString(felder[i]));
        plan.setZelle(i + 1, SpKS, QStringLiteral("0"));
        plan.setZelle(i + 1, SpZeilen, QStringLiteral("1"));
        plan.setKompetenzbereiche(i + 1, bereicheVon(QString(felder[i])));
    }
    plan.setGeaendert(false);
}

// Fields as letters ("_" for a blank field, "?" for one whose areas are not
// those of its letter), then "|" and the date column.
QString zustand(const PlanDokument &plan)
{
    QString felder, daten;
    for (int r = 1; r < plan.zeilenZahl(); ++r) {
        const QString t = plan.zelle(r, SpLehrstoff);
        if (plan.kompetenzbereiche(r) != bereicheVon(t))
            felder += QStringLiteral("?");
        else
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
            plan.FeldEinfuegen(quelle);
        else if (operation == QLatin1String("loeschen"))
            plan.FeldLoeschen(quelle);
        else if (operation == QLatin1String("verschieben"))
            plan.FeldVerschieben(quelle, ziel);
        else
            plan.FeldKopieren(quelle, ziel);
        QCOMPARE(zustand(plan), erwartet);
        QVERIFY(plan.Geaendert());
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
            block.FeldEinfuegen(zeile, anzahl);
            for (int i = 0; i < anzahl; ++i)
                einzeln.FeldEinfuegen(zeile);
        } else {
            block.FeldLoeschen(zeile, anzahl);
            for (int i = 0; i < anzahl; ++i)
                einzeln.FeldLoeschen(zeile);
        }
        QCOMPARE(zustand(block), erwartet);
        QCOMPARE(zustand(einzeln), erwartet);
        QVERIFY(block.stand().plaetze == einzeln.stand().plaetze);
        QVERIFY(block.stand().felder == einzeln.stand().felder);
        QVERIFY(block.Geaendert());
    }

    // Moving and copying a block of rows: the block is given by its first row
    // and length, the target by the row the block begins at afterwards.
    void blockVerschiebenUndKopieren_data()
    {
        QTest::addColumn<bool>("kopieren");
        QTest::addColumn<int>("quelle");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("move 2..3 down to 4") << false << 2 << 2 << 4 << "ADEBCF|123456";
        QTest::newRow("move 4..6 up to 1") << false << 4 << 3 << 1 << "DEFABC|123456";
        QTest::newRow("move 1..2 to the end") << false << 1 << 2 << 5 << "CDEFAB|123456";
        QTest::newRow("move 3..4 by one row") << false << 3 << 2 << 4 << "ABECDF|123456";
        QTest::newRow("move onto itself") << false << 2 << 3 << 2 << "ABCDEF|123456";
        QTest::newRow("move one row") << false << 5 << 1 << 2 << "AEBCDF|123456";
        QTest::newRow("copy 2..3 down to 5") << true << 2 << 2 << 5 << "ABCDBCEF|123456--";
        QTest::newRow("copy 4..5 up to 1") << true << 4 << 2 << 1 << "DEABCDEF|123456--";
        QTest::newRow("copy onto itself") << true << 2 << 2 << 2 << "ABCBCDEF|123456--";
        QTest::newRow("copy into itself") << true << 2 << 3 << 3 << "ABBCDCDEF|123456---";
        QTest::newRow("copy after the last row") << true << 5 << 2 << 7 << "ABCDEFEF|123456--";
    }
    void blockVerschiebenUndKopieren()
    {
        QFETCH(bool, kopieren);
        QFETCH(int, quelle);
        QFETCH(int, anzahl);
        QFETCH(int, ziel);
        QFETCH(QString, erwartet);
        PlanDokument plan;
        fuelle(plan, QStringLiteral("ABCDEF"));
        if (kopieren)
            plan.FeldKopieren(quelle, anzahl, ziel);
        else
            plan.FeldVerschieben(quelle, anzahl, ziel);
        QCOMPARE(zustand(plan), erwartet);
    }

    // A block move tells the views of each row it changed in one report, and
    // of no row outside the rows between the block's old and new place.
    void blockVerschiebenMeldetDieZeilenEinmal()
    {
        PlanDokument plan;
        fuelle(plan, QStringLiteral("ABCDEFGH"));
        QSignalSpy gemeldet(&plan, &PlanDokument::zeilenGeaendert);
        plan.FeldVerschieben(6, 2, 2);
        QCOMPARE(zustand(plan), QStringLiteral("AFGBCDEH|12345678"));
        QCOMPARE(gemeldet.size(), 1);
        QCOMPARE(gemeldet[0][0].toInt(), 2);
        QCOMPARE(gemeldet[0][1].toInt(), 7);
    }

    // A block or a target beyond the data rows changes nothing.
    void blockAusserhalbBleibtLiegen_data()
    {
        QTest::addColumn<bool>("kopieren");
        QTest::addColumn<int>("quelle");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("ziel");
        QTest::newRow("move past the last row") << false << 2 << 3 << 5;
        QTest::newRow("move from past the last row") << false << 6 << 2 << 1;
        QTest::newRow("move to the captions") << false << 2 << 2 << 0;
        QTest::newRow("move no rows") << false << 2 << 0 << 3;
        QTest::newRow("copy from the captions") << true << 0 << 2 << 3;
        QTest::newRow("copy beyond the end") << true << 1 << 2 << 8;
    }
    void blockAusserhalbBleibtLiegen()
    {
        QFETCH(bool, kopieren);
        QFETCH(int, quelle);
        QFETCH(int, anzahl);
        QFETCH(int, ziel);
        PlanDokument plan;
        fuelle(plan, QStringLiteral("ABCDEF"));
        QSignalSpy gemeldet(&plan, &PlanDokument::zeilenGeaendert);
        if (kopieren)
            plan.FeldKopieren(quelle, anzahl, ziel);
        else
            plan.FeldVerschieben(quelle, anzahl, ziel);
        QCOMPARE(zustand(plan), QStringLiteral("ABCDEF|123456"));
        QVERIFY(gemeldet.isEmpty());
        QVERIFY(!plan.Geaendert());
    }

    void blankFieldIsKsZeroAndOneLine()
    {
        PlanDokument plan;
        fuelle(plan, QStringLiteral("AB"));
        plan.FeldEinfuegen(1);
        QCOMPARE(plan.zelle(1, SpKS), QStringLiteral("0"));
        QCOMPARE(plan.zelle(1, SpZeilen), QStringLiteral("1"));
        QVERIFY(plan.Geaendert());
    }

    void deletingTheOnlyRowChangesNoCellButMarksThePlan()
    {
        PlanDokument plan;
        fuelle(plan, QStringLiteral("A"));
        plan.FeldLoeschen(1);
        QCOMPARE(zustand(plan), QStringLiteral("A|1"));
        QVERIFY(plan.Geaendert());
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

    // The areas of a data row and the link to a curriculum are set on their
    // own: no cell changes, the views are told, the plan is not marked (the
    // history does that), and a new plan has neither.
    void verweiseSetzen()
    {
        PlanDokument plan;
        fuelle(plan, QStringLiteral("AB"));
        QSignalSpy zeilen(&plan, &PlanDokument::zeilenGeaendert);
        QSignalSpy verweis(&plan, &PlanDokument::lehrplanVerweisGeaendert);

        plan.setKompetenzbereiche(2, {QStringLiteral("KB-1"), QStringLiteral("KB-2")});
        plan.setKompetenzbereiche(2, {QStringLiteral("KB-1"), QStringLiteral("KB-2")});
        QCOMPARE(plan.kompetenzbereiche(2), (QStringList{QStringLiteral("KB-1"), QStringLiteral("KB-2")}));
        QCOMPARE(plan.feld(2).kompetenzbereiche, plan.kompetenzbereiche(2));
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen[0][0].toInt(), 2);
        QCOMPARE(zeilen[0][1].toInt(), 2);
        for (int zeile : {0, 3, -1}) {
            plan.setKompetenzbereiche(zeile, {QStringLiteral("KB-9")});
            QCOMPARE(plan.kompetenzbereiche(zeile), QStringList());
        }
        QCOMPARE(zeilen.size(), 1);

        const LehrplanVerweis lehrplan{QStringLiteral("Lehrpläne/Elektro.xml"),
                                       QStringLiteral("FK"), QStringLiteral("1")};
        plan.setLehrplanVerweis(lehrplan);
        plan.setLehrplanVerweis(lehrplan);
        QVERIFY(plan.lehrplanVerweis() == lehrplan);
        QVERIFY(!plan.lehrplanVerweis().leer());
        QCOMPARE(verweis.size(), 1);
        QVERIFY(LehrplanVerweis{}.leer());
        QVERIFY(!LehrplanVerweis({{}, {}, QStringLiteral("2")}).leer());

        QCOMPARE(zustand(plan), QStringLiteral("A?|12"));
        QCOMPARE(plan.zelle(2, SpLehrstoff), QStringLiteral("B"));
        QVERIFY(!plan.Geaendert());
        plan.NeuerPlan();
        QVERIFY(plan.lehrplanVerweis().leer());
        QCOMPARE(verweis.size(), 2);
        QCOMPARE(plan.kompetenzbereiche(1), QStringList());
    }

    void rowCountSignalsAnnounceBeforeTheChange()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        int zeilenBeiAnkuendigung = -1;
        connect(&plan, &PlanDokument::zeilenZahlWirdGeaendert, this,
                [&] { zeilenBeiAnkuendigung = plan.zeilenZahl(); });
        plan.FeldEinfuegen(1);
        QCOMPARE(zeilenBeiAnkuendigung, 2);
        QCOMPARE(plan.zeilenZahl(), 3);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestPlanDokument)
#include "tst_plandokument.moc"
