// Text and CSV exchange of the four text columns: exact export bytes, round
// trips, files as other programs write them, character sets.

#include "core/plan/austausch.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/plan/zeichensatz.h"
#include "testdateien.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;

namespace {

using Zellen = QList<QStringList>; // per row columns 4 to 7

QByteArray latin1(const QString &text) { return text.toLatin1(); }

void fuellen(PlanDokument &plan, const Zellen &zeilen)
{
    plan.NeuerPlan();
    plan.setZeilenZahl(int(zeilen.size()) + 1);
    for (int r = 1; r <= zeilen.size(); ++r)
        for (int k = 0; k < zeilen[r - 1].size(); ++k)
            plan.setZelle(r, SpLehrstoff + k, zeilen[r - 1][k]);
}

// Columns 4 to 7 of the rows from erste on.
Zellen texte(const PlanDokument &plan, int erste)
{
    Zellen z;
    for (int r = erste; r < plan.zeilenZahl(); ++r)
        z << QStringList{plan.zelle(r, SpLehrstoff), plan.zelle(r, SpKernstoff),
                         plan.zelle(r, SpErweitert), plan.zelle(r, SpKompetenzen)};
    return z;
}

QStringList vier(const QString &a, const QString &b = {}, const QString &c = {}, const QString &d = {})
{
    return {a, b, c, d};
}

// Awkward cells for CSV: line breaks, separators, quotes, blanks.
Zellen schwierigeZellen()
{
    return {vier(QStringLiteral("Ohmsches Gesetz\r\nÜbungen"), QStringLiteral("a;b"),
                 QStringLiteral("\"zitiert\" und \"\""), QStringLiteral("x;\r\ny")),
            vier({}, {}, {}, {}),
            vier(QStringLiteral("  Leerzeichen  "), QStringLiteral("Tab\there"), {},
                 QStringLiteral("endet mit CR LF\r\n")),
            vier(QStringLiteral("Größe & Maß"), QStringLiteral("ein\"zelnes"), QStringLiteral(";"), {})};
}

} // namespace

class TestAustausch : public QObject {
    Q_OBJECT

private slots:
    void textExportLayout()
    {
        PlanDokument plan;
        fuellen(plan, {vier(QStringLiteral("Erste\r\nZweite"), QStringLiteral("Kern"), {},
                            QStringLiteral("Größe")),
                       vier({})});
        int ersetzt = 0;
        QCOMPARE(TextExportDaten(plan, ersetzt),
                 latin1(QStringLiteral("Erste Zweite\r\nKern\r\n\r\nGröße\r\n\r\n\r\n"
                                       "\r\n\r\n\r\n\r\n\r\n\r\n")));
        QCOMPARE(ersetzt, 0);
    }

    void textRundreise()
    {
        PlanDokument quelle;
        fuellen(quelle, {vier(QStringLiteral("L1\r\nL2"), QStringLiteral("K"), QStringLiteral("E"),
                              QStringLiteral("Ko")),
                         vier(QStringLiteral("nur Lehrstoff"))});
        int ersetzt = 0;
        const QByteArray datei = TextExportDaten(quelle, ersetzt);
        PlanDokument ziel;
        ziel.NeuerPlan();
        QCOMPARE(TextImportDaten(ziel, datei), 2);
        QVERIFY(ziel.Geaendert());
        QCOMPARE(ziel.zeilenZahl(), 4); // after the new plan's empty row
        QCOMPARE(texte(ziel, 1), (Zellen{vier({}), vier(QStringLiteral("L1 L2"), QStringLiteral("K"),
                                                        QStringLiteral("E"), QStringLiteral("Ko")),
                                         vier(QStringLiteral("nur Lehrstoff"))}));
        QCOMPARE(ziel.zelle(2, SpZeilen), QStringLiteral("1"));
    }

    void textImport_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<Zellen>("erwartet");
        QTest::newRow("leerer Lehrstoff verschiebt")
            << QByteArray("\r\nKern\r\nErw\r\nKomp\r\n\r\n\r\n")
            << Zellen{vier(QStringLiteral("Kern"), QStringLiteral("Erw"), QStringLiteral("Komp"))};
        QTest::newRow("leere Zeilen fallen weg")
            << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\nA\r\nB\r\nC\r\nD\r\n\r\n\r\n")
            << Zellen{vier(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"))};
        QTest::newRow("eine Zeile") << QByteArray("nur eine") << Zellen{vier(QStringLiteral("nur eine"))};
        QTest::newRow("Gruppe mit leeren Zeilen")
            << QByteArray("A\r\n\r\n\r\nD\r\nE\r\n")
            << Zellen{vier(QStringLiteral("A"), {}, {}, QStringLiteral("D")), vier(QStringLiteral("E"))};
        QTest::newRow("LF und CR")
            << QByteArray("A\nB\rC\nD\n\nE")
            << Zellen{vier(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")),
                      vier(QStringLiteral("E"))};
        QTest::newRow("Latin-1") << QByteArray("Gr\xf6\xdf" "e") << Zellen{vier(QStringLiteral("Größe"))};
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xb6\xc3\x9f" "e") << Zellen{vier(QStringLiteral("Größe"))};
        QTest::newRow("UTF-8 mit BOM") << QByteArray("\xef\xbb\xbfMa\xc3\x9f\r\n")
                                       << Zellen{vier(QStringLiteral("Maß"))};
        // Word and Excel on Windows write Windows-1252, not ISO-8859-1.
        QTest::newRow("Windows-1252") << QByteArray("5 \x80, \x84so\x93 \x96 Gr\xf6\xdf" "e")
                                      << Zellen{vier(QStringLiteral("5 €, „so“ – Größe"))};
        QTest::newRow("leer") << QByteArray() << Zellen{};
    }

    void textImport()
    {
        QFETCH(QByteArray, datei);
        QFETCH(Zellen, erwartet);
        PlanDokument plan;
        plan.NeuerPlan();
        QCOMPARE(TextImportDaten(plan, datei), int(erwartet.size()));
        QCOMPARE(texte(plan, 2), erwartet);
        QVERIFY(plan.Geaendert());
    }

    void csvExportLayout_data()
    {
        QTest::addColumn<QStringList>("zellen");
        QTest::addColumn<QByteArray>("datensatz");
        QTest::addColumn<int>("ersetzt");
        QTest::newRow("vier leere") << vier({}) << QByteArray(";;;\r\n") << 0;
        QTest::newRow("einfach") << vier(QStringLiteral("a"), QStringLiteral("b,c"), QStringLiteral("Maß"),
                                         QStringLiteral("d"))
                                 << QByteArray("a;b,c;Ma\xdf;d\r\n") << 0;
        QTest::newRow("quotiert")
            << vier(QStringLiteral("mit Leerzeichen"), QStringLiteral("a;b"), QStringLiteral("sag \"ja\""),
                    QStringLiteral("z1\r\nz2"))
            << QByteArray("\"mit Leerzeichen\";\"a;b\";\"sag \"\"ja\"\"\";\"z1\r\nz2\"\r\n") << 0;
        QTest::newRow("Steuerzeichen") << vier(QStringLiteral("a\tb"), QString(QChar(1)), {}, {})
                                       << QByteArray("\"a\tb\";\"\x01\";;\r\n") << 0;
        QTest::newRow("ersetzt") << vier(QStringLiteral("5 €"), QStringLiteral("„so“"), {}, {})
                                 << QByteArray("\"5 EUR\";\"\"\"so\"\"\";;\r\n") << 3;
    }

    void csvExportLayout()
    {
        QFETCH(QStringList, zellen);
        QFETCH(QByteArray, datensatz);
        QFETCH(int, ersetzt);
        PlanDokument plan;
        fuellen(plan, {zellen});
        int gezaehlt = 0;
        QCOMPARE(CSVExportDaten(plan, gezaehlt), datensatz);
        QCOMPARE(gezaehlt, ersetzt);
    }

    void csvRundreise()
    {
        PlanDokument quelle;
        fuellen(quelle, schwierigeZellen());
        int ersetzt = 0;
        const QByteArray datei = CSVExportDaten(quelle, ersetzt);
        PlanDokument ziel;
        ziel.NeuerPlan();
        QCOMPARE(CSVImportDaten(ziel, datei), 4);
        QCOMPARE(texte(ziel, 2), schwierigeZellen());
        QCOMPARE(ziel.zelle(2, SpZeilen), QStringLiteral("2"));
        QCOMPARE(ziel.zelle(4, SpZeilen), QStringLiteral("2"));
        QVERIFY(ziel.Geaendert());
    }

    void csvImport_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<Zellen>("erwartet");
        QTest::newRow("wie eine Tabellenkalkulation")
            << QByteArray("Ohmsches Gesetz;U = R * I;;Rechnet sicher\r\n"
                          "Reihenschaltung;Teilspannungen;Spannungsteiler;\r\n")
            << Zellen{vier(QStringLiteral("Ohmsches Gesetz"), QStringLiteral("U = R * I"), {},
                           QStringLiteral("Rechnet sicher")),
                      vier(QStringLiteral("Reihenschaltung"), QStringLiteral("Teilspannungen"),
                           QStringLiteral("Spannungsteiler"), {})};
        // Fields beyond the fourth are kept in Kompetenzen, not dropped.
        QTest::newRow("kurze und lange Datensätze")
            << QByteArray("eins\nA;B\nA;B;C;D;E;F\n")
            << Zellen{vier(QStringLiteral("eins")), vier(QStringLiteral("A"), QStringLiteral("B")),
                      vier(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D;E;F"))};
        QTest::newRow("leere Felder nach dem vierten") << QByteArray("a;b;c;d;; ;\r\n")
            << Zellen{vier(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"))};
        QTest::newRow("fünftes Feld nach leerem vierten") << QByteArray("a;b;c;;\"x;y\"\r\n")
            << Zellen{vier(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral(";x;y"))};
        QTest::newRow("Windows-1252") << QByteArray("\x84Zitat\x93;5 \x80\r\n")
            << Zellen{vier(QStringLiteral("„Zitat“"), QStringLiteral("5 €"))};
        QTest::newRow("Leerzeilen") << QByteArray("\r\nA\r\n\r\n   \r\n;;;\r\n\r\n")
                                    << Zellen{vier(QStringLiteral("A")), vier({})};
        QTest::newRow("quotiert über Zeilen mit LF")
            << QByteArray("\"erste\nzweite\";\"x\"\"y\";\"\"\n\"ohne Ende;\n")
            << Zellen{vier(QStringLiteral("erste\r\nzweite"), QStringLiteral("x\"y")),
                      vier(QStringLiteral("ohne Ende;\r\n"))};
        QTest::newRow("letzte Zeile ohne Zeilenende") << QByteArray("a;b") << Zellen{vier(QStringLiteral("a"), QStringLiteral("b"))};
        QTest::newRow("UTF-8 mit BOM")
            << QByteArray("\xef\xbb\xbf\"Gr\xc3\xb6\xc3\x9f" "e\";\xe2\x82\xac\r\n")
            << Zellen{vier(QStringLiteral("Größe"), QStringLiteral("€"))};
        QTest::newRow("kein gültiges UTF-8") << QByteArray("Gr\xf6\xdf" "e;\xc3\r\n")
                                             << Zellen{vier(QStringLiteral("Größe"), QStringLiteral("Ã"))};
    }

    void csvImport()
    {
        QFETCH(QByteArray, datei);
        QFETCH(Zellen, erwartet);
        PlanDokument plan;
        plan.NeuerPlan();
        QCOMPARE(CSVImportDaten(plan, datei), int(erwartet.size()));
        QCOMPARE(texte(plan, 2), erwartet);
    }

    // The records whose extra fields went into Kompetenzen are counted for
    // the message; empty extra fields lose nothing and count not.
    void csvZusammengefasst()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("a.csv"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("A;B;C;D;E\r\nA;B;C;D;;\r\nA;B;C;D\r\nw;x;y;z;\"1\r\n2\";3\r\n");
        f.close();
        PlanDokument plan;
        plan.NeuerPlan();
        const auto e = CSVImportieren(plan, name);
        QVERIFY(e.ok());
        QCOMPARE(e.wert, 4);
        QCOMPARE(e.zusammengefasst, 2);
        QCOMPARE(plan.zelle(5, SpKompetenzen), QStringLiteral("z;1\r\n2;3"));
        QCOMPARE(ZusammengefasstHinweis(e.zusammengefasst),
                 QStringLiteral("In 2 Datensätzen standen mehr als vier Felder. Die weiteren Felder "
                                "wurden, durch „;“ getrennt, an die Spalte „Kompetenzen“ angehängt."));
        QCOMPARE(ZusammengefasstHinweis(0), QString());
    }

    void zweimalImportieren()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("a.csv"));
        PlanDokument quelle;
        fuellen(quelle, {vier(QStringLiteral("A")), vier(QStringLiteral("B"))});
        QVERIFY(CSVExportieren(quelle, name).ok());
        PlanDokument ziel;
        ziel.NeuerPlan();
        QCOMPARE(CSVImportieren(ziel, name).wert, 2);
        QCOMPARE(CSVImportieren(ziel, name).wert, 2);
        QCOMPARE(texte(ziel, 2), (Zellen{vier(QStringLiteral("A")), vier(QStringLiteral("B")),
                                         vier(QStringLiteral("A")), vier(QStringLiteral("B"))}));
    }

    void latin1Ersatz_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Latin-1 bleibt") << QStringLiteral("Größe ½ « »") << QStringLiteral("Größe ½ « »") << 0;
        QTest::newRow("Euro") << QStringLiteral("5 €") << QStringLiteral("5 EUR") << 1;
        QTest::newRow("Anführungszeichen") << QStringLiteral("„a“ ‚b‘ “c”") << QStringLiteral("\"a\" 'b' \"c\"") << 6;
        QTest::newRow("Striche") << QStringLiteral("a – b — c") << QStringLiteral("a - b - c") << 2;
        QTest::newRow("Auslassung") << QStringLiteral("usw…") << QStringLiteral("usw...") << 1;
        QTest::newRow("fremde Akzente") << QStringLiteral("Erdős, Dvořák") << QStringLiteral("Erdos, Dvorák") << 2;
        QTest::newRow("Ligatur") << QStringLiteral("ﬁnden") << QStringLiteral("finden") << 1;
        QTest::newRow("C1-Steuerzeichen") << QStringLiteral("a\u0080b\u009f") << QStringLiteral("a?b?") << 2;
        QTest::newRow("ohne Form") << QStringLiteral("中 ") + QString::fromUtf8("\xF0\x9F\x98\x80")
                                   << QStringLiteral("? ?") << 2;
    }

    void latin1Ersatz()
    {
        QFETCH(QString, text);
        QFETCH(QString, ersatz);
        QFETCH(int, anzahl);
        int gezaehlt = 0;
        QCOMPARE(Latin1Ersatz(text, gezaehlt), ersatz);
        QCOMPARE(gezaehlt, anzahl);
    }

    // A single Windows-1252 byte makes the file Windows-1252 wherever it
    // stands, at the start or end of a run of eight bytes or after the last
    // full run; the bytes just outside 0x80-0x9F leave it Latin-1.
    void windows1252AnJederStelle_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("stelle");
        for (int laenge : {1, 8, 9, 23})
            for (int stelle = 0; stelle < laenge; ++stelle)
                QTest::addRow("%d/%d", laenge, stelle) << laenge << stelle;
    }

    void windows1252AnJederStelle()
    {
        QFETCH(int, laenge);
        QFETCH(int, stelle);
        QByteArray bytes(laenge, '\xe9'); // no UTF-8: a lead byte without its followers
        bytes[stelle] = '\x80';
        QString erwartet = QString::fromLatin1(QByteArray(laenge, '\xe9'));
        erwartet[stelle] = QChar(0x20AC);
        QCOMPARE(ImportDekodieren(bytes), erwartet);
        for (const char nachbar : {'\x7f', '\xa0'}) {
            bytes[stelle] = nachbar;
            QCOMPARE(ImportDekodieren(bytes), QString::fromLatin1(bytes));
        }
    }

    void ersatzImTextExport()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("a.txt"));
        PlanDokument plan;
        fuellen(plan, {vier(QStringLiteral("5 €"), {}, {}, QStringLiteral("Dvořák"))});
        const auto e = TextExportieren(plan, name);
        QVERIFY(e.ok());
        QCOMPARE(e.ersetzt, 2);
        QCOMPARE(dateiInhalt(name), latin1(QStringLiteral("5 EUR\r\n\r\n\r\nDvorák\r\n\r\n\r\n")));
        QVERIFY(ErsatzHinweis(e.ersetzt).contains(QStringLiteral("2 Zeichen")));
        QVERIFY(ErsatzHinweis(0).isEmpty());
    }

    // The file is written in blocks of rows: across the block boundaries it
    // holds exactly the bytes of the export, and every replacement is counted.
    void csvDateiWieExportDaten()
    {
        Zellen zeilen;
        for (int i = 0; i < 600; ++i) {
            zeilen += schwierigeZellen();
            zeilen += vier(QStringLiteral("Zeile %1: 5 €, „so“").arg(i), QString(300, u'x'));
        }
        PlanDokument plan;
        fuellen(plan, zeilen);
        int ersetzt = 0;
        const QByteArray erwartet = CSVExportDaten(plan, ersetzt);
        QVERIFY(erwartet.size() > 3 * 64 * 1024);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("gross.csv"));
        const auto e = CSVExportieren(plan, name);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(e.ersetzt, ersetzt);
        QCOMPARE(ersetzt, 600 * 3);
        QCOMPARE(dateiInhalt(name), erwartet);
    }

    void dateifehler()
    {
        QTemporaryDir dir;
        const QString fehlt = dir.filePath(QStringLiteral("fehlt/a.csv"));
        PlanDokument plan;
        fuellen(plan, {vier(QStringLiteral("A"))});
        plan.setGeaendert(false);
        for (const Ergebnis &e : std::initializer_list<Ergebnis>{
                 CSVExportieren(plan, fehlt), TextExportieren(plan, fehlt),
                 CSVImportieren(plan, fehlt), TextImportieren(plan, fehlt)}) {
            QVERIFY(!e.ok());
            QVERIFY(e.meldung.contains(fehlt));
        }
        QCOMPARE(plan.zeilenZahl(), 2);
        QVERIFY(!plan.Geaendert());
    }

    // The window's exports refuse their own plan (by any name), another plan
    // and a folder, and leave them as they were.
    void exportBleibtAufSeinerSpur()
    {
        QTemporaryDir dir;
        const QString planDatei = dir.filePath(QStringLiteral("Kurs.xml"));
        const QString andererPlan = dir.filePath(QStringLiteral("Anderer.xml"));
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), planDatei));
        QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), andererPlan));
        QVERIFY(QFile::link(planDatei, dir.filePath(QStringLiteral("Verweis.csv"))));
        PlanDokument plan;
        QVERIFY(DateiEinlesen(plan, planDatei, false).ok());
        const QByteArray vorher = dateiInhalt(planDatei);
        for (const QString &ziel : {planDatei, dir.filePath(QStringLiteral("Verweis.csv")), andererPlan,
                                    dir.path()}) {
            QVERIFY2(!CSVExportieren(plan, ziel).ok(), qPrintable(ziel));
            QVERIFY2(!TextExportieren(plan, ziel).ok(), qPrintable(ziel));
        }
        QCOMPARE(dateiInhalt(planDatei), vorher);
        QCOMPARE(dateiInhalt(andererPlan), vorher);
    }

    // What the command line does: read a plan file, export it, no GUI involved.
    void planDateiExportieren()
    {
        QTemporaryDir dir;
        PlanDokument plan;
        QVERIFY(DateiEinlesen(plan, QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), false).ok());
        const QString csv = dir.filePath(QStringLiteral("k.csv"));
        const QString txt = dir.filePath(QStringLiteral("k.txt"));
        QVERIFY(CSVExportieren(plan, csv).ok());
        QVERIFY(TextExportieren(plan, txt).ok());
        QCOMPARE(dateiInhalt(csv), latin1(QStringLiteral("\"Erste Zeile\r\nZweite Zeile\";;;\r\n"
                                                   "\"Größe & Einheit\";Kern;vertieft;Kompetenz\r\n"
                                                   ";;;\r\n")));
        QCOMPARE(dateiInhalt(txt), latin1(QStringLiteral("Erste Zeile Zweite Zeile\r\n\r\n\r\n\r\n\r\n\r\n"
                                                   "Größe & Einheit\r\nKern\r\nvertieft\r\nKompetenz\r\n\r\n\r\n"
                                                   "\r\n\r\n\r\n\r\n\r\n\r\n")));
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestAustausch)
#include "tst_austausch.moc"
