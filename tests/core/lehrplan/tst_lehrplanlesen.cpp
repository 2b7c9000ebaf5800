// Reading curriculum files: what a complete file gives, and the German
// message with line and column each kind of fault gets.
#include "core/lehrplan/lehrplanlesen.h"

#include "werkzeug.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(KOB_FIXTURES "/lehrplan/") + name;
}

} // namespace

class TestLehrplanLesen : public QObject {
    Q_OBJECT

private slots:
    void vollstaendig()
    {
        const ErgebnisMit<Lehrplan> e = LehrplanLesen(fixture(u"voll.lehrplan.xml"_s));
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        const Lehrplan &p = e.wert;
        QCOMPARE(p.beruf, u"Elektrotechnik"_s);
        QCOMPARE(p.quelle.bgbl, u"BGBl. II Nr. 211/2016"_s);
        QCOMPARE(p.quelle.anlage, u"37"_s);
        QCOMPARE(p.quelle.fassung, QDate(2021, 12, 1));
        QCOMPARE(p.quelle.landeslehrplan, u"Landeslehrplan Steiermark"_s);
        QCOMPARE(p.quelle.adresse, u"https://www.ris.bka.gv.at/"_s);
        QCOMPARE(p.stufen.size(), size_t(2));
        QCOMPARE(p.stufen[1].nr, 2);
        QCOMPARE(p.stufen[1].stunden, std::optional(360));
        QCOMPARE(p.gegenstaende.size(), size_t(2));
        QCOMPARE(p.bereichZahl(), 4);

        const LehrplanGegenstand *fk = p.gegenstand(u"FK"_s);
        QVERIFY(fk);
        QCOMPARE(fk->name, u"Fachkunde"_s);
        QCOMPARE(fk->stunden, std::optional(180));
        QCOMPARE(p.stufenStunden(u"FK"_s, 1), std::optional(90));
        QCOMPARE(p.stufenStunden(u"FK"_s, 2), std::nullopt);
        QCOMPARE(p.gegenstand(u"PB"_s)->stunden, std::nullopt);

        // The Gegenstand's own areas come first, then the Schulstufe's.
        QStringList ids;
        for (const Kompetenzbereich *b : p.bereiche(u"FK"_s, 1))
            ids << b->id;
        QCOMPARE(ids, (QStringList{u"PP"_s, u"FK1"_s, u"FK2"_s}));
        QCOMPARE(p.bereiche(u"FK"_s, 3).size(), size_t(1));
        QVERIFY(p.bereiche(u"XX"_s, 1).empty());

        const Kompetenzbereich &fk1 = fk->stufen[0].bereiche[0];
        QCOMPARE(fk1.mindestens, std::nullopt);
        // Indentation and the blank lines around a text go, paragraphs stay.
        QCOMPARE(fk1.aufgabe, u"Die Schülerinnen und Schüler\nkennen die fünf Sicherheitsregeln."_s);
        QCOMPARE(fk1.lehrstoff, u"Sicherheitsregeln.\n\nErste Hilfe."_s);
        QCOMPARE(fk1.vertiefung, u"Normen & Vorschriften"_s);
        QCOMPARE(fk->stufen[0].bereiche[1].name, u"Grundlagen & Größen"_s);
        QCOMPARE(fk->stufen[0].bereiche[1].mindestens, std::optional(12));
        QCOMPARE(fk->bereiche[0].mindestens, std::optional(20));
    }

    void knapp()
    {
        const ErgebnisMit<Lehrplan> e = LehrplanLesen(fixture(u"knapp.lehrplan.xml"_s));
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(e.wert.beruf, u"Koch"_s);
        QVERIFY(e.wert.quelle.bgbl.isEmpty());
        QVERIFY(!e.wert.quelle.fassung.isValid());
        QCOMPARE(e.wert.bereichZahl(), 0);
    }

    void fehler_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QStringList>("meldungen"); // the lines after the file's name

        QTest::newRow("leer") << u"leer.lehrplan.xml"_s
            << QStringList{u"Zeile 1, Spalte 1: Die Datei ist leer oder enthält kein Element."_s};
        QTest::newRow("falsche Wurzel") << u"falsche-wurzel.lehrplan.xml"_s
            << QStringList{u"Zeile 2, Spalte 1: <KOBPLANUNG> ist kein Lehrplan: ein Lehrplan "
                           "beginnt mit <lehrplan>."_s};
        QTest::newRow("nicht wohlgeformt") << u"nicht-wohlgeformt.lehrplan.xml"_s
            << QStringList{u"Zeile 5, Spalte 15: Die Datei ist kein wohlgeformtes XML."_s};
        QTest::newRow("abgeschnitten") << u"abgeschnitten.lehrplan.xml"_s
            << QStringList{u"Zeile 4, Spalte 1: Die Datei endet, bevor alle Elemente "
                           "geschlossen sind."_s};
        QTest::newRow("unbekanntes Element") << u"unbekanntes-element.lehrplan.xml"_s
            << QStringList{u"Zeile 5, Spalte 7: Unbekanntes Element <bereichh> in <stufe>."_s};
        QTest::newRow("ohne id") << u"ohne-id.lehrplan.xml"_s
            << QStringList{u"Zeile 5, Spalte 7: <bereich> braucht eine id (id=\"…\")."_s};
        QTest::newRow("doppelte id") << u"doppelte-id.lehrplan.xml"_s
            << QStringList{u"Zeile 8, Spalte 7: Die id „H“ steht schon in Zeile 5."_s};
        QTest::newRow("Stunden keine Zahl") << u"stunden-keine-zahl.lehrplan.xml"_s
            << QStringList{u"Zeile 3, Spalte 3: stunden=\"zwölf\" ist keine Stundenzahl: "
                           "erwartet wird eine ganze Zahl ab 0."_s,
                           u"Zeile 5, Spalte 7: mindestens=\"-2\" ist keine Stundenzahl: "
                           "erwartet wird eine ganze Zahl ab 0."_s};
        QTest::newRow("nicht UTF-8") << u"latin1.lehrplan.xml"_s
            << QStringList{u"Zeile 1, Spalte 1: Ein Lehrplan ist in UTF-8 gespeichert; diese "
                           "Datei nennt die Kodierung „ISO-8859-1“."_s};
        QTest::newRow("kaputtes UTF-8") << u"kaputtes-utf8.lehrplan.xml"_s
            << QStringList{u"Zeile 1, Spalte 56: Diese Stelle ist kein UTF-8; ein Lehrplan ist in UTF-8 "
                           "gespeichert."_s};
        // Where the XML itself is sound, every fault is named at once.
        QTest::newRow("mehrere Fehler") << u"mehrere-fehler.lehrplan.xml"_s
            << QStringList{
                   u"Zeile 1, Spalte 1: Unbekanntes Attribut „farbe“ an <lehrplan>."_s,
                   u"Zeile 3, Spalte 5: Text gehört nicht in <gegenstand>: Texte stehen in "
                   "eigenen Elementen wie <beruf>, <aufgabe> oder <lehrstoff>."_s,
                   u"Zeile 5, Spalte 5: Die 1. Schulstufe steht hier schon in Zeile 4."_s,
                   u"Zeile 8, Spalte 7: <aufgabe> steht hier schon in Zeile 7."_s,
                   u"Zeile 11, Spalte 3: Die id „K“ steht schon in Zeile 2."_s,
                   u"Zeile 1, Spalte 1: Der Lehrplan nennt keinen Lehrberuf (<beruf>)."_s};
    }

    void fehler()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, meldungen);
        const ErgebnisMit<Lehrplan> e = LehrplanLesen(fixture(datei));
        QVERIFY(!e.ok());
        QStringList zeilen = e.meldung.split(u'\n');
        QCOMPARE(zeilen.takeFirst(), u"Der Lehrplan „%1“ enthält Fehler:"_s.arg(datei));
        QCOMPARE(zeilen, meldungen);
    }

    void dateiFehlt()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"fehlt.lehrplan.xml"_s);
        const ErgebnisMit<Lehrplan> e = LehrplanLesen(datei);
        QVERIFY(!e.ok());
        QVERIFY2(e.meldung.contains(u"„%1“"_s.arg(datei)), qPrintable(e.meldung));
        QVERIFY(e.wert.gegenstaende.empty());

        // A folder is no curriculum either.
        const ErgebnisMit<Lehrplan> ordnerGelesen = LehrplanLesen(ordner.path());
        QVERIFY(!ordnerGelesen.ok());
        QVERIFY2(ordnerGelesen.meldung.contains(ordner.path()), qPrintable(ordnerGelesen.meldung));
    }

    // The schema describes what the reader reads: every file it reads is
    // valid, and a file the reader refuses for its structure is not.
    void schemaStimmt_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("voll") << fixture(u"voll.lehrplan.xml"_s) << true;
        QTest::newRow("knapp") << fixture(u"knapp.lehrplan.xml"_s) << true;
        QTest::newRow("Beispiel")
            << QStringLiteral(KOB_FIXTURES "/../../examples/Rauwarenzurichter.lehrplan.xml") << true;
        QTest::newRow("unbekanntes Element") << fixture(u"unbekanntes-element.lehrplan.xml"_s)
                                             << false;
        QTest::newRow("ohne id") << fixture(u"ohne-id.lehrplan.xml"_s) << false;
        QTest::newRow("doppelte id") << fixture(u"doppelte-id.lehrplan.xml"_s) << false;
        QTest::newRow("Stunden keine Zahl") << fixture(u"stunden-keine-zahl.lehrplan.xml"_s)
                                            << false;
        QTest::newRow("mehrere Fehler") << fixture(u"mehrere-fehler.lehrplan.xml"_s) << false;
    }

    void schemaStimmt()
    {
        QFETCH(QString, datei);
        QFETCH(bool, gueltig);
        const QString xmllint = QStandardPaths::findExecutable(u"xmllint"_s);
        KOB_WERKZEUG_NOETIG(!xmllint.isEmpty(), "xmllint");
        QCOMPARE(LehrplanLesen(datei).ok(), gueltig);
        QProcess p;
        p.start(xmllint, {u"--noout"_s, u"--schema"_s,
                          QStringLiteral(KOB_FIXTURES "/../../resources/lehrplan/lehrplan.xsd"),
                          datei});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2((p.exitCode() == 0) == gueltig, p.readAllStandardError().constData());
    }

    // A curriculum of 500 areas, as a large Lehrberuf has over all its
    // Gegenstände, reads without a noticeable wait.
    void grosserLehrplan()
    {
        QByteArray xml = "<lehrplan><beruf>Gro\xc3\x9f</beruf>";
        for (int g = 0; g < 10; ++g) {
            xml += "<gegenstand id=\"G" + QByteArray::number(g) + "\" name=\"Gegenstand\">";
            for (int s = 1; s <= 4; ++s) {
                xml += "<stufe nr=\"" + QByteArray::number(s) + "\" stunden=\"80\">";
                for (int b = 0; b < 12 + (s == 1 ? 2 : 0); ++b)
                    xml += "<bereich id=\"B" + QByteArray::number(g * 100 + s * 20 + b)
                           + "\" name=\"Bereich\" mindestens=\"4\"><aufgabe>Die Sch\xc3\xbc"
                             "lerinnen und Sch\xc3\xbcler k\xc3\xb6nnen etwas.</aufgabe>"
                             "<lehrstoff>Lehrstoff</lehrstoff></bereich>";
                xml += "</stufe>";
            }
            xml += "</gegenstand>";
        }
        xml += "</lehrplan>";
        QElapsedTimer uhr;
        uhr.start();
        const ErgebnisMit<Lehrplan> e = LehrplanAusDaten(xml);
        const qint64 ms = uhr.elapsed();
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(e.wert.bereichZahl(), 500);
        QVERIFY2(ms < 100, qPrintable(u"%1 ms"_s.arg(ms)));
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestLehrplanLesen)
#include "tst_lehrplanlesen.moc"
