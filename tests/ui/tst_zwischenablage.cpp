// Blocks of cells as spreadsheets put them on the clipboard, both ways.
#include "ui/plan/zwischenablage.h"

#include <QMimeData>
#include <QTest>
#include <memory>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(kob::ZellenBlock)

class TestZwischenablage : public QObject {
    Q_OBJECT
private slots:
    void tabellenText_data()
    {
        QTest::addColumn<ZellenBlock>("block");
        QTest::addColumn<QString>("text");
        QTest::newRow("one cell") << ZellenBlock{{u"Ohm"_s}} << u"Ohm\n"_s;
        QTest::newRow("block") << ZellenBlock{{u"a"_s, u"b"_s}, {u""_s, u"d"_s}}
                               << u"a\tb\n\td\n"_s;
        QTest::newRow("line breaks quoted")
            << ZellenBlock{{u"eins\r\nzwei"_s, u"x"_s}} << u"\"eins\nzwei\"\tx\n"_s;
        QTest::newRow("quotes doubled") << ZellenBlock{{u"sagt \"ja\""_s}}
                                        << u"\"sagt \"\"ja\"\"\"\n"_s;
        QTest::newRow("tab inside quoted") << ZellenBlock{{u"a\tb"_s}} << u"\"a\tb\"\n"_s;
    }
    void tabellenText()
    {
        QFETCH(ZellenBlock, block);
        QFETCH(QString, text);
        QCOMPARE(TabellenText(block), text);
        QCOMPARE(TabellenZellen(text), block);
    }

    // What other programs write that we never write ourselves.
    void fremdeTexte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ZellenBlock>("block");
        QTest::newRow("no final line break") << u"a\tb"_s << ZellenBlock{{u"a"_s, u"b"_s}};
        QTest::newRow("CR LF rows") << u"a\r\nb\r\n"_s << ZellenBlock{{u"a"_s}, {u"b"_s}};
        QTest::newRow("quote inside a cell stays")
            << u"5\" Zoll\tx\n"_s << ZellenBlock{{u"5\" Zoll"_s, u"x"_s}};
        QTest::newRow("CR LF in a quoted cell")
            << u"\"a\r\nb\"\n"_s << ZellenBlock{{u"a\r\nb"_s}};
        QTest::newRow("empty") << QString() << ZellenBlock{};
        QTest::newRow("unclosed quote ends the cell")
            << u"\"offen\tweiter"_s << ZellenBlock{{u"offen\tweiter"_s}};
    }
    void fremdeTexte()
    {
        QFETCH(QString, text);
        QFETCH(ZellenBlock, block);
        QCOMPARE(TabellenZellen(text), block);
    }

    // The own cells come back exactly, trailing blanks and empty rows included;
    // plain text alone is read as a table.
    void ablage()
    {
        const ZellenBlock block{{u"Übung  "_s, u""_s}, {u""_s, u""_s}, {u"a\r\nb"_s, u"c"_s}};
        std::unique_ptr<QMimeData> daten(AblageDaten(block));
        QCOMPARE(daten->text(), TabellenText(block));
        QCOMPARE(AblageBlock(*daten), block);
        QMimeData fremd;
        fremd.setText(u"x\ty\n"_s);
        QCOMPARE(AblageBlock(fremd), (ZellenBlock{{u"x"_s, u"y"_s}}));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestZwischenablage)
#include "tst_zwischenablage.moc"
