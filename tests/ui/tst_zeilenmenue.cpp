// The grid's context menu: its entries in order, and the result each stands for.
#include "ui/plan/zeilenmenue.h"

#include <QAction>
#include <QTest>

using namespace kob;

class TestZeilenMenue : public QObject {
    Q_OBJECT

private slots:
    void eintraege_data()
    {
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position"); // among the entries, separators counted
        QTest::newRow("Ausschneiden") << 101 << "Ausschneiden" << 0;
        QTest::newRow("Kopieren") << 102 << "Kopieren" << 1;
        QTest::newRow("Einfügen") << 103 << "Einfügen" << 2;
        QTest::newRow("Zeile einfügen") << 104 << "Zeile einfügen" << 4;
        QTest::newRow("Zeile löschen") << 105 << "Zeile löschen" << 5;
        QTest::newRow("Kompetenzbereich zuordnen") << 106 << "Kompetenzbereich zuordnen…" << 7;
        QTest::newRow("Kompetenzbereich lösen") << 107 << "Kompetenzbereich lösen…" << 8;
        QTest::newRow("Text übernehmen") << 108 << "Text aus dem Lehrplan übernehmen…" << 9;
    }
    void eintraege()
    {
        QFETCH(int, ergebnis);
        QFETCH(QString, text);
        QFETCH(int, position);
        ZeilenMenue menue;
        QAction *a = menue.aktion(ergebnis);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(menue.actions().indexOf(a), position);
        QCOMPARE(ZeilenMenue::ergebnis(a), ergebnis);
    }

    void nothingChosenIsClosed()
    {
        ZeilenMenue menue;
        QCOMPARE(ZeilenMenue::ergebnis(nullptr), int(ZeilenMenue::Geschlossen));
        QVERIFY(!menue.aktion(ZeilenMenue::Geschlossen));
        QVERIFY(menue.actions().at(3)->isSeparator());
        QVERIFY(menue.actions().at(6)->isSeparator());
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestZeilenMenue)
#include "tst_zeilenmenue.moc"
