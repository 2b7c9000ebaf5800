// The CSV export straight from a plan file's bytes against the long way,
// reading the plan into a document and exporting that: the same status,
// message, bytes and count of replaced characters, for every kind of cell,
// encoding and damage, the plan fixtures and the fuzz findings among them.

#include "core/plan/austausch.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Jahr = 2010;

QByteArray plan(const QByteArray &zeilen, const QByteArray &kodierung = "ISO-8859-1")
{
    const QByteArray erklaerung =
        kodierung.isEmpty() ? QByteArray() : "<?xml version=\"1.0\" encoding=\"" + kodierung + "\"?>";
    return erklaerung + "<KOBPLANUNG><KOPF><SCHULJAHR>2009/10</SCHULJAHR><KLASSE>2BE</KLASSE>"
                        "</KOPF>" + zeilen + "</KOBPLANUNG>\r\n";
}

QByteArray zeile(const QByteArray &text, const QByteArray &datum = "20100301",
                 const QByteArray &stunden = "1")
{
    return "<ZEILE><DATE>" + datum + "</DATE><STD>" + stunden + "</STD><WOCHE>1</WOCHE><KS>0</KS>"
           "<TEXT>" + text + "</TEXT></ZEILE>\r\n";
}

void schreiben(const QString &name, const QByteArray &inhalt)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// Rows enough for several blocks of the CSV file.
QByteArray vieleZeilen()
{
    return zeile("<LS>Ohmsches Gesetz \xfc" "ben</LS><LZ>\"a\";b</LZ><LKO>x &amp; y</LKO>")
        .repeated(6000);
}

QByteArray dateiInhalt(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file in the folder as a row of the table.
void ordnerZeilen(const QString &ordner)
{
    const QDir d(ordner);
    QVERIFY2(d.exists(), qPrintable(ordner));
    for (const QString &name : d.entryList(QDir::Files))
        QTest::newRow(qPrintable(d.dirName() + u'/' + name)) << dateiInhalt(d.filePath(name));
}

} // namespace

class TestCsvAusPlan : public QObject {
    Q_OBJECT

private slots:
    void gleichWieUeberDasDokument_data();
    void gleichWieUeberDasDokument();
    void korpus_data();
    void korpus() { gleichWieUeberDasDokument(); }
    void zufaellig_data();
    void zufaellig() { gleichWieUeberDasDokument(); }
    void datei();
    void dateiInBloecken();
    void spaeterFehlerLaesstDateiStehen();
    void dateiNichtLesbar();
    void zielIstDerPlan();
    void verweiseAendernNichts();
};

void TestCsvAusPlan::gleichWieUeberDasDokument_data()
{
    QTest::addColumn<QByteArray>("daten");
    // Cells copied byte for byte, quoted or not.
    QTest::newRow("ein Wort") << plan(zeile("<LS>Gesetz</LS><LZ>x</LZ>"));
    QTest::newRow("Leerzeichen") << plan(zeile("<LS>Ohmsches Gesetz</LS><LKO>im Team</LKO>"));
    QTest::newRow("Zeilen") << plan(zeile("<LS>a b</LS><LS>c</LS><LZ>d</LZ><LZ>e</LZ>"));
    QTest::newRow("leere Zeilen") << plan(zeile("<LS></LS><LS></LS><LZ/><LZV/><LZV/>"));
    QTest::newRow("Quote und Semikolon") << plan(zeile("<LS>\"a\";b</LS><LZ>x\"y</LZ>"));
    QTest::newRow("Tab") << plan(zeile("<LS>a\tb</LS>"));
    QTest::newRow("Latin-1") << plan(zeile("<LS>Gr\xf6\xdf" "en \xa0\xff</LS>"));
    QTest::newRow("Zeilenbruch im Wert") << plan(zeile("<LS>ab\r\ncd</LS><LZ>e\nf</LZ>"));
    QTest::newRow("DEL") << plan(zeile("<LS>a\x7f" "b</LS>"));
    // Cells that need decoding or replacing.
    QTest::newRow("Windows-1252") << plan(zeile("<LS>5 \x80 \x84zitiert\x93</LS>"));
    QTest::newRow("Windows-1252 ungequotet") << plan(zeile("<LS>5\x80\x84" "a\x93\x9e\x89</LS>"));
    QTest::newRow("freies C1-Byte") << plan(zeile("<LS>a\x81" "b</LS>"));
    QTest::newRow("jedes C1-Byte") << plan(zeile("<LS>\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89"
                                                 "\x8a\x8b\x8c\x8d\x8e\x8f\x90\x91\x92\x93\x94"
                                                 "\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9d\x9e\x9f</LS>"));
    QTest::newRow("Entitaeten")
        << plan(zeile("<LS>a &amp; b &lt; c &gt; &quot;&apos;</LS><LZ>&#8364; &#x41;&#65;</LZ>"));
    QTest::newRow("kein Entity") << plan(zeile("<LS>R&D &unbekannt; &#0; &#xD800;</LS>"));
    QTest::newRow("Steuerzeichen") << plan(zeile("<LS>a&#1;b&#11;c&#12;d\x01" "e</LS>"));
    QTest::newRow("Quote als Referenz") << plan(zeile("<LS>&#34;;&#59;</LS>"));
    QTest::newRow("UTF-8") << plan(zeile("<LS>Gr\xc3\xb6\xc3\x9f" "en \xc2\xa0\"\xc3\xbf</LS>"
                                         "<LZ>\xe2\x80\x9e" "zitiert\xe2\x80\x9c</LZ>"
                                         "<LZV>\xc2\x85</LZV><LKO>\xf0\x9f\x98\x80</LKO>"),
                                   "UTF-8");
    QTest::newRow("UTF-8 mit vielen Ersetzten")
        << plan(zeile("<LS>\xc5\x91\xe4\xb8\xad\xc5\x91\xce\xb1</LS><LZ>\xce\xb2&#x3b3;</LZ>"),
                "UTF-8");
    QTest::newRow("UTF-8 ohne Erklaerung") << plan(zeile("<LS>\xc3\xa4 \xc3\xb6</LS>"), {});
    QTest::newRow("UTF-8 mit BOM") << "\xef\xbb\xbf" + plan(zeile("<LS>\xc3\xa4\xef\xbb\xbf</LS>"), {});
    QTest::newRow("UTF-8 ungueltig im Text")
        << plan(zeile("<LS>a\xff" "b \xc3</LS><LZ>\xc3\xa4</LZ>"), "UTF-8");
    QTest::newRow("UTF-8 ungueltig in STD")
        << plan(zeile("<LS>a</LS>", "20100301", "\xff") + zeile("<LS>b</LS>", "20100302", "\xff"),
                "UTF-8");
    QTest::newRow("UTF-8 ungueltig im Kopf")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><KOBPLANUNG><KOPF><KLASSE>\xfe"
                      "</KLASSE></KOPF>" + zeile("<LS>\xc3\xa4</LS>") + "</KOBPLANUNG>");
    QTest::newRow("erklaert Latin-1, gueltiges UTF-8") << plan(zeile("<LS>\xc3\xa4</LS>"));
    QTest::newRow("unbekannte Kodierung") << plan(zeile("<LS>a</LS>"), "KOI8-R");
    // TEXT without lines, and rows without TEXT.
    QTest::newRow("freier Text") << plan(zeile("freier Text mit a<b"));
    QTest::newRow("freier Text mit Entity") << plan(zeile("x &amp; y"));
    QTest::newRow("ohne TEXT")
        << plan("<ZEILE><DATE>20100301</DATE><STD>1</STD></ZEILE>\r\n" + zeile("<LS>a</LS>"));
    QTest::newRow("ohne Zeilen") << plan({});
    QTest::newRow("ohne Datum") << plan(zeile("<LS>a</LS>", ""));
    QTest::newRow("viele Zeilen") << plan(zeile("<LS>a</LS>").repeated(30)
                                          + zeile("<LS>b c</LS>", "20100302").repeated(30));
    // What ends the reading or makes it incomplete.
    QTest::newRow("kein Datum") << plan(zeile("<LS>a</LS>") + zeile("<LS>b</LS>", "2010x301"));
    QTest::newRow("keine KOB-Datei") << QByteArray("<?xml version=\"1.0\"?><PLAN/>");
    QTest::newRow("abgeschnitten")
        << plan(zeile("<LS>a</LS>")).chopped(16);
    QTest::newRow("abgeschnitten im Element")
        << QByteArray("<KOBPLANUNG><KOPF></KOPF>" + zeile("<LS>a</LS>") + "<ZEILE><DATE>20100301"
                      "</DATE><STD>2</STD><TEXT><LS>halb \"da\"; b");
    QTest::newRow("unbekanntes Element") << plan(zeile("<LS>a</LS><TEXP>b</TEXP>"));
    QTest::newRow("Zeilenmarke in der Zelle") << plan(zeile("<LS>a</ZEILE>b</LS>"));
    QTest::newRow("Text zwischen Zeilen") << plan(zeile("<LS>a</LS>") + "x" + zeile("<LS>b</LS>"));
    // Text that looks like markup, and damage before the first row.
    QTest::newRow("Text wie Markierung")
        << plan(zeile("<LS>Taste <Enter> dr\xfc" "cken</LS><LZ>x<y und y>z</LZ>"
                      "<LKO><Strg>+<C> &amp; <b>\"fett\"</b>;</LKO>"));
    QTest::newRow("Zeilenelement ohne Ende") << plan(zeile("<LS>a</LZ><LZ>b</LZ>"));
    QTest::newRow("erste Zeile beschaedigt")
        << plan("<ZEKLE><TEXT><LS>a</LS></TEXT></ZEILE>" + zeile("<LS>b</LS>"));
    // Links to a curriculum, which the export leaves out; a byte they hold
    // that UTF-8 cannot read is counted all the same.
    QTest::newRow("Kompetenzbereiche")
        << plan("<ZEILE><DATE>20100301</DATE><TEXT><LS>a</LS></TEXT><KB>FK-1</KB>"
                "<KB>x &amp; y</KB></ZEILE>\r\n" + zeile("<LS>b</LS>"));
    QTest::newRow("Kompetenzbereich ungueltig")
        << plan("<ZEILE><DATE>20100301</DATE><TEXT><LS>a</LS></TEXT><KB>\xc3\xa4\xff</KB>"
                "</ZEILE>\r\n", "UTF-8");
    QTest::newRow("Lehrplan ungueltig")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><KOBPLANUNG><KOPF>"
                      "<LEHRPLAN>\xfe.xml</LEHRPLAN><LPSTUFE>1</LPSTUFE></KOPF>"
                      + zeile("<LS>\xc3\xa4</LS>") + "</KOBPLANUNG>");
    QTest::newRow("Kopf beschaedigt")
        << QByteArray("<KOBPLANUNG><KOPF><KLASSE>2a=/KLASSE></KOPF>" + zeile("<LS>b</LS>")
                      + "</KOBPLANUNG>");
}

void TestCsvAusPlan::gleichWieUeberDasDokument()
{
    QFETCH(QByteArray, daten);
    PlanDokument dokument;
    const Ergebnis gelesen = PlanLesen(dokument, daten, Jahr);
    Zeichenersatz ersatz;
    const ErgebnisMit<QByteArray> csv = CSVAusPlanDaten(daten, Jahr, ersatz);
    QCOMPARE(csv.status, gelesen.status);
    QCOMPARE(csv.meldung, gelesen.meldung);
    if (gelesen.ok() || gelesen.status == Ergebnis::Status::Unvollstaendig) {
        Zeichenersatz erwartet;
        QCOMPARE(csv.wert, CSVExportDaten(dokument, erwartet));
        QCOMPARE(csv.ersetzt, erwartet.anzahl);
        QCOMPARE(ersatz.anzahl, erwartet.anzahl);
        QCOMPARE(ersatz.zeichen, erwartet.zeichen);
    }
}

void TestCsvAusPlan::korpus_data()
{
    QTest::addColumn<QByteArray>("daten");
    ordnerZeilen(QStringLiteral(KOB_FIXTURES "/plan"));
    ordnerZeilen(QStringLiteral(KOB_FIXTURES "/fuzz/fuzz_planlesen"));
    ordnerZeilen(QStringLiteral(KOB_FIXTURES "/../../fuzz/seeds/fuzz_planlesen"));
}

// Rows put together from the pieces that matter to the two ways: tags,
// separators, quotes, entities, bytes of both encodings and broken ones,
// control characters, stray markup. The same seed gives the same plans.
void TestCsvAusPlan::zufaellig_data()
{
    QTest::addColumn<QByteArray>("daten");
    static const QByteArray stuecke[] = {
        "<LS>", "</LS>", "<LZ>", "</LZ>", "<LZV>", "</LZV>", "<LKO>", "</LKO>", "<LS/>", "<TEXT>",
        "</TEXT>", "a", "Wort", " ", "\"", ";", "\t", "\r\n", "&amp;", "&#8364;", "&#1;", "&",
        "<", ">", "\xe4", "\xc3\xa4", "\xc2\xa0", "\xc2\x85", "\xc3", "\x80", "\x9d", "\x01",
        "\x7f", "\xef\xbb\xbf", "</ZEILE><ZEILE>", "<!--x-->", "<Enter>", "</b>"};
    static const QByteArray kodierungen[] = {"ISO-8859-1", "UTF-8", "", "KOI8-R"};
    QRandomGenerator zufall(2009);
    const auto wahl = [&](qsizetype n) { return qsizetype(zufall.bounded(int(n))); };
    for (int fall = 0; fall < 3000; ++fall) {
        QByteArray zeilen;
        for (int z = int(zufall.bounded(4)); z > 0; --z) {
            QByteArray text;
            for (int k = int(zufall.bounded(12)); k > 0; --k)
                text += stuecke[wahl(std::size(stuecke))];
            zeilen += zeile(text);
        }
        QTest::addRow("%d", fall) << plan(zeilen, kodierungen[wahl(std::size(kodierungen))]);
    }
}

void TestCsvAusPlan::datei()
{
    QTemporaryDir ordner;
    const QString planName = ordner.filePath(QStringLiteral("kurs.xml"));
    const QString csvName = ordner.filePath(QStringLiteral("kurs.csv"));
    QFile f(planName);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(plan(zeile("<LS>\xe4 b</LS><LZ>&#8364;\x84&#337;</LZ>") + zeile("<LS>c</LS>", "20100302")));
    f.close();

    const PlanCSVErgebnis e = CSVAusPlanDatei(planName, csvName, Jahr);
    QVERIFY(e.gelesen.ok());
    QVERIFY(e.geschrieben.ok());
    QCOMPARE(e.geschrieben.ersetzt, 1); // "ő" as "o"; "€" and "„" are bytes of the file
    QVERIFY2(e.geschrieben.meldung.contains(u"„ő“ (U+0151)"), qPrintable(e.geschrieben.meldung));
    QCOMPARE(dateiInhalt(csvName), QByteArray("\"\xe4 b\";\x80\x84o;;\r\nc;;;\r\n"));
}

void TestCsvAusPlan::dateiInBloecken()
{
    QTemporaryDir ordner;
    const QString planName = ordner.filePath(QStringLiteral("kurs.xml"));
    const QString csvName = ordner.filePath(QStringLiteral("kurs.csv"));
    schreiben(planName, plan(vieleZeilen()));

    const PlanCSVErgebnis e = CSVAusPlanDatei(planName, csvName, Jahr);
    QVERIFY(e.gelesen.ok());
    QVERIFY(e.geschrieben.ok());
    PlanDokument dokument;
    QVERIFY(DateiEinlesen(dokument, planName, false, Jahr).ok());
    Zeichenersatz ersatz;
    const QByteArray erwartet = CSVExportDaten(dokument, ersatz);
    QVERIFY(erwartet.size() > 3 * 64 * 1024);
    QCOMPARE(dateiInhalt(csvName), erwartet);
}

// Blocks already written never replace the file when the plan fails later.
void TestCsvAusPlan::spaeterFehlerLaesstDateiStehen()
{
    QTemporaryDir ordner;
    const QString planName = ordner.filePath(QStringLiteral("kurs.xml"));
    const QString csvName = ordner.filePath(QStringLiteral("kurs.csv"));
    schreiben(planName, plan(vieleZeilen() + zeile("<LS>a</LS>", "kein Datum")));
    schreiben(csvName, "alt\r\n");

    const PlanCSVErgebnis e = CSVAusPlanDatei(planName, csvName, Jahr);
    QCOMPARE(e.gelesen.status, Ergebnis::Status::Fehler);
    QCOMPARE(dateiInhalt(csvName), QByteArray("alt\r\n"));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

// A plan that cannot be read is said as DateiEinlesen says it, and nothing is
// written.
void TestCsvAusPlan::dateiNichtLesbar()
{
    QTemporaryDir ordner;
    const QString csvName = ordner.filePath(QStringLiteral("kurs.csv"));
    for (const QString &planName : {ordner.filePath(QStringLiteral("fehlt.xml")), ordner.path()}) {
        PlanDokument dokument;
        const Ergebnis erwartet = DateiEinlesen(dokument, planName, false, Jahr);
        const PlanCSVErgebnis e = CSVAusPlanDatei(planName, csvName, Jahr);
        QCOMPARE(e.gelesen.status, erwartet.status);
        QCOMPARE(e.gelesen.meldung, erwartet.meldung);
        QVERIFY(!QFile::exists(csvName));
    }
}

void TestCsvAusPlan::zielIstDerPlan()
{
    QTemporaryDir ordner;
    const QString planName = ordner.filePath(QStringLiteral("kurs.xml"));
    const QByteArray inhalt = plan(zeile("<LS>a</LS>"));
    QFile f(planName);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();

    const PlanCSVErgebnis e = CSVAusPlanDatei(planName, planName, Jahr);
    QVERIFY(e.gelesen.ok());
    QVERIFY(!e.geschrieben.ok());
    QCOMPARE(dateiInhalt(planName), inhalt);
}

// The links to a curriculum are no column: the exports of a linked plan are
// those of the same plan without links, from the file and from the document.
void TestCsvAusPlan::verweiseAendernNichts()
{
    const QByteArray ohne = plan(zeile("<LS>a</LS><LKO>k</LKO>") + zeile("<LS>b</LS>", "20100302"));
    QByteArray mit = ohne;
    mit.replace("</TEXT></ZEILE>", "</TEXT><KB>FK-1</KB><KB>FK-2</KB></ZEILE>");
    mit.replace("</KOPF>", "<LEHRPLAN>L.xml</LEHRPLAN><LPGEGENSTAND>FK</LPGEGENSTAND></KOPF>");
    PlanDokument mitVerweisen, ohneVerweise;
    QVERIFY(PlanLesen(mitVerweisen, mit, Jahr).ok());
    QVERIFY(PlanLesen(ohneVerweise, ohne, Jahr).ok());
    QCOMPARE(mitVerweisen.kompetenzbereiche(2), (QStringList{u"FK-1"_s, u"FK-2"_s}));
    Zeichenersatz ersatz;
    QCOMPARE(CSVAusPlanDaten(mit, Jahr, ersatz).wert, CSVAusPlanDaten(ohne, Jahr, ersatz).wert);
    QCOMPARE(CSVExportDaten(mitVerweisen, ersatz), CSVExportDaten(ohneVerweise, ersatz));
    QCOMPARE(TextExportDaten(mitVerweisen, ersatz), TextExportDaten(ohneVerweise, ersatz));
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestCsvAusPlan)
#include "tst_csvausplan.moc"
