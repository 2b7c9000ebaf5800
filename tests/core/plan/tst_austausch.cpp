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
        Zeichenersatz ersatz;
        QCOMPARE(TextExportDaten(plan, ersatz),
                 latin1(QStringLiteral("Erste Zweite\r\nKern\r\n\r\nGröße\r\n\r\n\r\n"
                                       "\r\n\r\n\r\n\r\n\r\n\r\n")));
        QCOMPARE(ersatz.anzahl, 0);
    }

    void textRundreise()
    {
        PlanDokument quelle;
        fuellen(quelle, {vier(QStringLiteral("L1\r\nL2"), QStringLiteral("K"), QStringLiteral("E"),
                              QStringLiteral("Ko")),
                         vier(QStringLiteral("nur Lehrstoff"))});
        Zeichenersatz ersatz;
        const QByteArray datei = TextExportDaten(quelle, ersatz);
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
        QTest::newRow("Windows-1252") << vier(QStringLiteral("5 €"), QStringLiteral("„so“"), {}, {})
                                      << QByteArray("\"5 \x80\";\x84so\x93;;\r\n") << 0;
        QTest::newRow("ersetzt") << vier(QStringLiteral("Erdős"), QStringLiteral("‟so”"), {}, {})
                                 << QByteArray("Erdos;\"\"\"so\x94\";;\r\n") << 2;
    }

    void csvExportLayout()
    {
        QFETCH(QStringList, zellen);
        QFETCH(QByteArray, datensatz);
        QFETCH(int, ersetzt);
        PlanDokument plan;
        fuellen(plan, {zellen});
        Zeichenersatz gezaehlt;
        QCOMPARE(CSVExportDaten(plan, gezaehlt), datensatz);
        QCOMPARE(gezaehlt.anzahl, ersetzt);
    }

    void csvRundreise()
    {
        PlanDokument quelle;
        fuellen(quelle, schwierigeZellen());
        Zeichenersatz ersatz;
        const QByteArray datei = CSVExportDaten(quelle, ersatz);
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

    // Every character of Windows-1252 is its own byte; any other takes its
    // nearest form in the code page or "?", and is noted once.
    void windows1252Kodieren_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("genannt"); // the characters noted, in order
        QTest::newRow("Latin-1 bleibt") << QStringLiteral("Größe ½ « » ÿ\u00a0")
                                        << QByteArray("Gr\xf6\xdf" "e \xbd \xab \xbb \xff\xa0") << 0 << QString();
        QTest::newRow("Windows-1252 bleibt")
            << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
            << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8e\x91\x92\x93\x94"
                          "\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9e\x9f")
            << 0 << QString();
        QTest::newRow("NUL und Steuerzeichen") << QStringLiteral("a\u0000b\u0001\t")
                                               << QByteArray("a\0b\x01\t", 5) << 0 << QString();
        QTest::newRow("fremde Akzente") << QStringLiteral("Erdős, Dvořák, Erdős")
                                        << QByteArray("Erdos, Dvor\xe1k, Erdos") << 3 << QStringLiteral("őř");
        QTest::newRow("Ligatur") << QStringLiteral("ﬁnden") << QByteArray("finden") << 1 << QStringLiteral("ﬁ");
        QTest::newRow("Striche ohne eigenes Byte") << QStringLiteral("a ‐ b − c ‟d")
                                                   << QByteArray("a - b - c \"d") << 3
                                                   << QStringLiteral("‐−‟");
        QTest::newRow("C1-Steuerzeichen") << QStringLiteral("a\u0080b\u009f\u0081")
                                          << QByteArray("a?b??") << 3
                                          << QStringLiteral("\u0080\u009f\u0081");
        QTest::newRow("ohne Form") << QStringLiteral("中 ") + QString::fromUtf8("\xF0\x9F\x98\x80")
                                   << QByteArray("? ?") << 2
                                   << QStringLiteral("中") + QString::fromUtf8("\xF0\x9F\x98\x80");
    }

    void windows1252Kodieren()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, anzahl);
        QFETCH(QString, genannt);
        Zeichenersatz ersatz;
        QCOMPARE(Windows1252Kodieren(text, ersatz), bytes);
        QCOMPARE(ersatz.anzahl, anzahl);
        const QList<uint> ucs4 = genannt.toUcs4();
        QCOMPARE(ersatz.zeichen, QList<char32_t>(ucs4.begin(), ucs4.end()));
        QCOMPARE(Windows1252Darstellbar(text), anzahl == 0);
    }

    // The notice names what was replaced, the first few with their code.
    void ersatzHinweis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("keins") << QStringLiteral("€ „so“") << QString();
        QTest::newRow("eins") << QStringLiteral("Erdős")
            << QStringLiteral("1 Zeichen gibt es im Zeichensatz Windows-1252 der Exportdatei nicht; es "
                              "wurde durch eine ähnliche Form oder „?“ ersetzt: „ő“ (U+0151).");
        QTest::newRow("Steuerzeichen ohne Bild") << QStringLiteral("a\u0085ő")
            << QStringLiteral("2 Zeichen gibt es im Zeichensatz Windows-1252 der Exportdatei nicht; "
                              "sie wurden durch eine ähnliche Form oder „?“ ersetzt: U+0085, „ő“ (U+0151).");
        QTest::newRow("viele") << QStringLiteral("αβγδεζηθικαα")
            << QStringLiteral("12 Zeichen gibt es im Zeichensatz Windows-1252 der Exportdatei nicht; "
                              "sie wurden durch eine ähnliche Form oder „?“ ersetzt: „α“ (U+03B1), "
                              "„β“ (U+03B2), „γ“ (U+03B3), „δ“ (U+03B4), „ε“ (U+03B5), „ζ“ (U+03B6), "
                              "„η“ (U+03B7), „θ“ (U+03B8), 2 weitere.");
    }

    void ersatzHinweis()
    {
        QFETCH(QString, text);
        QFETCH(QString, hinweis);
        Zeichenersatz ersatz;
        Windows1252Kodieren(text, ersatz);
        QCOMPARE(ErsatzHinweis(ersatz), hinweis);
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

    // The files: Windows-1252 characters byte for byte and no notice; any
    // other character replaced, counted and named in the export's notice.
    void ersatzInDenDateien_data()
    {
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QByteArray>("bytes"); // the cell's bytes in the file
        QTest::addColumn<int>("ersetzt");
        QTest::addColumn<QString>("genannt"); // part of the notice; empty: none
        for (const bool csv : {false, true}) {
            const char *art = csv ? "CSV" : "Text";
            QTest::addRow("%s: Windows-1252", art)
                << csv << QStringLiteral("5€–„a“‚b‘…ž‰")
                << QByteArray("5\x80\x96\x84" "a\x93\x82" "b\x91\x85\x9e\x89") << 0 << QString();
            QTest::addRow("%s: anderes ersetzt", art)
                << csv << QStringLiteral("5€,Dvořák") << QByteArray("5\x80,Dvor\xe1k") << 1
                << QStringLiteral("„ř“ (U+0159)");
        }
    }

    void ersatzInDenDateien()
    {
        QFETCH(bool, csv);
        QFETCH(QString, zelle);
        QFETCH(QByteArray, bytes);
        QFETCH(int, ersetzt);
        QFETCH(QString, genannt);
        QTemporaryDir dir;
        const QString name = dir.filePath(csv ? QStringLiteral("a.csv") : QStringLiteral("a.txt"));
        PlanDokument plan;
        fuellen(plan, {vier(zelle)});
        const Ergebnis e = csv ? CSVExportieren(plan, name) : TextExportieren(plan, name);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(dateiInhalt(name), csv ? bytes + ";;;\r\n" : bytes + "\r\n\r\n\r\n\r\n\r\n\r\n");
        QCOMPARE(e.ersetzt, ersetzt);
        if (genannt.isEmpty())
            QCOMPARE(e.meldung, QString());
        else
            QVERIFY2(e.meldung.contains(genannt), qPrintable(e.meldung));
    }

    // The file is written in blocks of rows: across the block boundaries it
    // holds exactly the bytes of the export, and every replacement is counted.
    void csvDateiWieExportDaten()
    {
        Zellen zeilen;
        for (int i = 0; i < 600; ++i) {
            zeilen += schwierigeZellen();
            zeilen += vier(QStringLiteral("Zeile %1: 5 €, ‟so‟, ő").arg(i), QString(300, u'x'));
        }
        PlanDokument plan;
        fuellen(plan, zeilen);
        Zeichenersatz ersatz;
        const QByteArray erwartet = CSVExportDaten(plan, ersatz);
        QVERIFY(erwartet.size() > 3 * 64 * 1024);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("gross.csv"));
        const auto e = CSVExportieren(plan, name);
        QVERIFY(e.ok());
        QCOMPARE(e.ersetzt, ersatz.anzahl);
        QCOMPARE(ersatz.anzahl, 600 * 3);
        QCOMPARE(e.meldung, ErsatzHinweis(ersatz));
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
