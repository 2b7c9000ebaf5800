// The plan file: exact bytes, round trips of awkward cells, files written by
// older versions, broken files, the companion files and the browser view.

#include "core/plan/dateizugriff.h"
#include "core/plan/planfile.h"
#include "core/plan/plandokument.h"
#include "core/settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "schreibeinstellungen.h"
#include "testdateien.h"

#include "werkzeug.h"

#include <QtTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>

using namespace kob;
using Status = Ergebnis::Status;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Jahr = 2010;

void schreiben(const QString &name, const QByteArray &daten) { dateiSchreiben(name, daten); }

QString fixture(const QString &name) { return QStringLiteral(KOB_FIXTURES "/plan/") + name; }

// Columns 0 to 7 of a row, for comparing rows as a whole.
QStringList zeile(const PlanDokument &plan, int r)
{
    QStringList z;
    for (int s = SpDatum; s <= SpKompetenzen; ++s)
        z << plan.zelle(r, s);
    return z;
}

void setzeZeile(PlanDokument &plan, int r, const QStringList &zellen)
{
    if (plan.zeilenZahl() <= r)
        plan.setZeilenZahl(r + 1);
    for (int s = 0; s < zellen.size(); ++s)
        plan.setZelle(r, s, zellen[s]);
}

// The plan of the hand-written fixture klein.xml.
void kleinerPlan(PlanDokument &plan)
{
    plan.NeuerPlan();
    plan.setKopf(KfSchuljahr, QStringLiteral("2009/10"));
    plan.setKopf(KfLehrgang, QStringLiteral("1"));
    plan.setKopf(KfKlasse, QStringLiteral("2a"));
    plan.setKopf(KfGruppe, QStringLiteral("B"));
    plan.setKopf(KfGegenstand, QStringLiteral("Deutsch"));
    plan.setKopf(KfLehrbuch, QStringLiteral("Sprachbuch"));
    plan.setKopf(KfRaum, QStringLiteral("B12"));
    setzeZeile(plan, 1, {QStringLiteral("05.10.09"), QStringLiteral("1"), QStringLiteral("1"),
                         QStringLiteral("0"), QStringLiteral("Erste Zeile\r\nZweite Zeile")});
    setzeZeile(plan, 2, {QStringLiteral("06.10.09"), QStringLiteral("2"), QStringLiteral("1"),
                         QStringLiteral("1"), QStringLiteral("Größe & Einheit"), QStringLiteral("Kern"),
                         QStringLiteral("vertieft"), QStringLiteral("Kompetenz")});
    setzeZeile(plan, 3, {});
}

// The school of the fixtures.
SchulAdresse schule()
{
    return {u"Berufsschule Nord"_s, u"Hafenstraße 3"_s, u"4020 Linz"_s};
}

// The plan of the fixture klein-lehrplan.xml: that of klein.xml linked to a
// curriculum, rows 1 and 2 to competence areas.
void verknuepfterPlan(PlanDokument &plan)
{
    kleinerPlan(plan);
    plan.setLehrplanVerweis({u"Lehrpläne/Deutsch & Kommunikation.xml"_s, u"DK"_s, u"1"_s});
    plan.setKompetenzbereiche(1, {u"DK-1"_s});
    plan.setKompetenzbereiche(2, {u"DK-2"_s, u"DK-3 <Sprache> €"_s});
}

// What of two plans differs in the links to a curriculum; empty when nothing.
QString verweisUnterschied(const PlanDokument &a, const PlanDokument &b)
{
    if (a.lehrplanVerweis() != b.lehrplanVerweis())
        return u"Lehrplan"_s;
    for (int r = 0; r < std::max(a.zeilenZahl(), b.zeilenZahl()); ++r)
        if (a.kompetenzbereiche(r) != b.kompetenzbereiche(r))
            return u"Kompetenzbereiche der Zeile %1: %2"_s.arg(r).arg(
                b.kompetenzbereiche(r).join(u'|'));
    return {};
}

} // namespace

class TestPlanFile : public QObject {
    Q_OBJECT

private slots:

    void neuerPlanOhneDatei()
    {
        PlanDokument plan;
        const auto e = DateiEinlesen(plan, QStringLiteral("Temp1"), true);
        QVERIFY(e.ok());
        QCOMPARE(plan.zeilenZahl(), 2);
        QCOMPARE(plan.zelle(0, SpLehrstoff), QStringLiteral("Lehrstoff"));
        QCOMPARE(plan.zelle(0, SpKompetenzen), QStringLiteral("Kompetenzen"));
        QCOMPARE(zeile(plan, 1), QStringList(8, QString()));
        QCOMPARE(plan.kopf(KfSchuljahr), QString());
        QVERIFY(!plan.Geaendert());
        QCOMPARE(plan.dateiName(), QStringLiteral("Temp1"));
    }

    void layoutByteGenau()
    {
        PlanDokument plan;
        kleinerPlan(plan);
        QCOMPARE(PlanText(plan, {QStringLiteral("Berufsschule Nord"), QStringLiteral("Hafenstraße 3"),
                                 QStringLiteral("4020 Linz")}, Jahr),
                 dateiInhalt(fixture(QStringLiteral("klein.xml"))));
    }

    void fixtureLesen()
    {
        PlanDokument erwartet;
        kleinerPlan(erwartet);
        PlanDokument plan;
        plan.setGeaendert(true);
        const QString name = fixture(QStringLiteral("klein.xml"));
        QVERIFY(DateiEinlesen(plan, name, false).ok());
        QCOMPARE(plan.zeilenZahl(), 4);
        for (int r = 1; r < 4; ++r)
            QCOMPARE(zeile(plan, r), zeile(erwartet, r));
        for (int f = KfSchuljahr; f <= KfGruppe; ++f)
            QCOMPARE(plan.kopf(KopfFeld(f)), erwartet.kopf(KopfFeld(f)));
        QCOMPARE(plan.kopf(KfRaum), QString()); // never stored
        QCOMPARE(plan.zelle(1, SpZeilen), QStringLiteral("2"));
        QCOMPARE(plan.zelle(0, SpDatum), QStringLiteral("Datum"));
        QVERIFY(!plan.Geaendert());
        QCOMPARE(plan.dateiName(), name);
    }

    void rundreise_data()
    {
        QTest::addColumn<QStringList>("zellen");
        QTest::newRow("leere Zeile") << QStringList();
        QTest::newRow("Zelle endet mit CR LF")
            << QStringList{{}, {}, {}, {}, QStringLiteral("eins\r\nzwei\r\n")};
        QTest::newRow("leere Zeile in der Mitte")
            << QStringList{{}, {}, {}, {}, QStringLiteral("eins\r\n\r\ndrei")};
        QTest::newRow("nur Kompetenzen")
            << QStringList{{}, {}, {}, {}, {}, {}, {}, QStringLiteral("Teamfähigkeit")};
        QTest::newRow("Markup-Zeichen")
            << QStringList{{}, {}, {}, {}, QStringLiteral("<&>"), QStringLiteral("a<b>c"),
                           QStringLiteral("x && y"), QStringLiteral("&amp; bleibt &amp;")};
        QTest::newRow("eigene Tags im Text")
            << QStringList{{}, {}, {}, {}, QStringLiteral("</LS><LS>"), QStringLiteral("</ZEILE>"),
                           QStringLiteral("<ZEILE><TEXT>"), QStringLiteral("</KOBPLANUNG>")};
        QTest::newRow("Zeichen außerhalb Latin-1")
            << QStringList{{}, {}, {}, {}, QStringLiteral("5 € „Zitat“ – Ω"),
                           QString::fromUtf8("\xF0\x9F\x98\x80 Smiley"), QStringLiteral("&#8364;")};
        QTest::newRow("Anführungszeichen")
            << QStringList{{}, {}, {}, {}, QStringLiteral("\"doppelt\" und 'einfach'")};
        QTest::newRow("Schlüsselzelle und Latin-1")
            << QStringList{QStringLiteral("29.02.08"), QStringLiteral("0"), QStringLiteral("12"),
                           QStringLiteral("1"), QStringLiteral("Grüße, Maß, Æ ÿ ° ½")};
    }

    void rundreise()
    {
        QFETCH(QStringList, zellen);
        PlanDokument plan;
        plan.NeuerPlan();
        setzeZeile(plan, 1, zellen);
        // A row after it shows that nothing of the awkward row leaks into the next.
        setzeZeile(plan, 2, {{}, {}, {}, QStringLiteral("1"), QStringLiteral("danach")});
        plan.setKopf(KfLehrbuch, QStringLiteral("Bücher & <Hefte> €"));
        const QByteArray datei = PlanText(plan, {QStringLiteral("A&B"), {}, {}}, Jahr);

        PlanDokument gelesen;
        QVERIFY(PlanLesen(gelesen, datei).ok());
        QCOMPARE(gelesen.zeilenZahl(), 3);
        QCOMPARE(zeile(gelesen, 1), zeile(plan, 1));
        QCOMPARE(zeile(gelesen, 2), zeile(plan, 2));
        QCOMPARE(gelesen.kopf(KfLehrbuch), plan.kopf(KfLehrbuch));
        gelesen.ZeilenHoehe(1);
        plan.ZeilenHoehe(1);
        QCOMPARE(gelesen.zelle(1, SpZeilen), plan.zelle(1, SpZeilen));
    }

    void geschriebeneEscapes()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        setzeZeile(plan, 1, {{}, {}, {}, {}, QStringLiteral("<&> 5 € ")
                                                 + QString::fromUtf8("\xF0\x9F\x98\x80")});
        const QByteArray datei = PlanText(plan, {}, Jahr);
        QVERIFY(datei.contains("<LS>&lt;&amp;&gt; 5 &#8364; &#128512;</LS>"));
    }

    void alteDateiMitRohenZeichen()
    {
        PlanDokument plan;
        QVERIFY(DateiEinlesen(plan, fixture(QStringLiteral("alt-roh.xml")), false).ok());
        QCOMPARE(plan.kopf(KfGegenstand), QStringLiteral("Mathe & Co"));
        QCOMPARE(plan.kopf(KfLehrbuch), QStringLiteral("Formeln <Band 2>"));
        QCOMPARE(plan.zeilenZahl(), 4);
        QCOMPARE(zeile(plan, 1),
                 (QStringList{QStringLiteral("03.11.08"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("1"), QStringLiteral("a < b & c > d\r\nAT&T; Nr.&#"),
                              {}, {}, {}}));
        // TEXT without inner elements goes to Lehrstoff as a whole.
        QCOMPARE(plan.zelle(2, SpLehrstoff), QStringLiteral("Nur Text, Größe & Maß"));
        // Line breaks between tags mean nothing; a bare LF inside a cell is lost.
        QCOMPARE(zeile(plan, 3),
                 (QStringList{QStringLiteral("05.11.08"), QStringLiteral("1"), QStringLiteral("3"), {},
                              {}, QStringLiteral("Teil1\r\nTeil 2"), {}, {}}));
        QCOMPARE(plan.zelle(3, SpZeilen), QStringLiteral("2"));
    }

    void zeichenreferenzen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("dezimal") << QByteArray("&#8364;") << QStringLiteral("€");
        QTest::newRow("hex") << QByteArray("&#x20ac;&#X41;") << QStringLiteral("€A");
        QTest::newRow("außerhalb BMP") << QByteArray("&#128512;") << QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("benannte") << QByteArray("&quot;&apos;&lt;&gt;&amp;") << QStringLiteral("\"'<>&");
        QTest::newRow("keine Referenz")
            << QByteArray("&#0; &#xD800; &#; &#12a; &#-5; &# 5; &nbsp; &#1114112; & ;&")
            << QStringLiteral("&#0; &#xD800; &#; &#12a; &#-5; &# 5; &nbsp; &#1114112; & ;&");
        QTest::newRow("verschachtelt") << QByteArray("&amp;amp;&&amp;") << QStringLiteral("&amp;&&");
        QTest::newRow("U+FEFF") << QByteArray("&#65279;x&#xFEFF;") << u"\uFEFFx\uFEFF"_s;
    }

    void zeichenreferenzen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erwartet);
        PlanDokument plan;
        QVERIFY(PlanLesen(plan, "<KOBPLANUNG><ZEILE><TEXT><LS>" + inhalt
                                    + "</LS></TEXT></ZEILE></KOBPLANUNG>").ok());
        QCOMPARE(plan.zelle(1, SpLehrstoff), erwartet);
    }

    void keineKobDatei()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpLehrstoff, QStringLiteral("bleibt"));
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("x.xml"));
        schreiben(name, "<?xml version=\"1.0\"?><PLAN><ZEILE></ZEILE></PLAN>\r\n");
        const auto e = DateiEinlesen(plan, name, false);
        QCOMPARE(e.status, Status::KeineKobDatei);
        QCOMPARE(e.meldung, QStringLiteral("Dies ist keine gültige KOB Datei"));
        QCOMPARE(KeineKobDateiTitel(), QStringLiteral("Meldung"));
        QCOMPARE(plan.zelle(1, SpLehrstoff), QStringLiteral("bleibt"));
        QCOMPARE(plan.dateiName(), QString());
    }

    // Only regular files up to the limit are read: a device or a folder is
    // refused at once, and so is a file larger than the limit (a sparse file
    // here, so the test writes nothing).
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inMeldung");
        QTest::newRow("Gerät") << QStringLiteral("/dev/zero") << QStringLiteral("keine gewöhnliche Datei");
        QTest::newRow("leeres Gerät") << QStringLiteral("/dev/null") << QStringLiteral("keine gewöhnliche Datei");
        QTest::newRow("Ordner") << QStringLiteral("/tmp") << QStringLiteral("das ist ein Ordner");
        QTest::newRow("zu groß") << QString() << QStringLiteral("bis 256 MB");
    }

    void keineGewoehnlicheDatei()
    {
        QFETCH(QString, name);
        QFETCH(QString, inMeldung);
        QTemporaryDir dir;
        if (name.isEmpty()) {
            name = dir.filePath(QStringLiteral("riesig.xml"));
            QFile datei(name);
            QVERIFY(datei.open(QIODevice::WriteOnly));
            QVERIFY(datei.write("<KOBPLANUNG>") > 0);
            QVERIFY(datei.resize(LeseGrenze + 1));
        }
        PlanDokument plan;
        const auto e = DateiEinlesen(plan, name, false);
        QCOMPARE(e.status, Status::Fehler);
        QVERIFY2(e.meldung.contains(inMeldung), qPrintable(e.meldung));
        QVERIFY2(e.meldung.contains(name), qPrintable(e.meldung));
    }

#ifdef Q_OS_UNIX
    // A pipe never makes the reader wait for a writer. Should it wait, the
    // test says so after five seconds and then lets the reader go by opening
    // and closing the pipe's other end.
    void pipeWirdSofortAbgelehnt()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("pipe.xml")));
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        Ergebnis e;
        std::atomic<bool> fertig{false};
        std::thread leser([&] {
            PlanDokument plan;
            e = DateiEinlesen(plan, QFile::decodeName(name), false);
            fertig = true;
        });
        QElapsedTimer uhr;
        uhr.start();
        while (!fertig && uhr.elapsed() < 5000)
            QThread::msleep(10);
        const bool rechtzeitig = fertig;
        if (!rechtzeitig) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        leser.join();
        QVERIFY2(rechtzeitig, "the reader waited for a writer of the pipe");
        QCOMPARE(e.status, Status::Fehler);
        QVERIFY2(e.meldung.contains(QStringLiteral("keine gewöhnliche Datei")), qPrintable(e.meldung));
    }
#endif

    void unlesbareDatei()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        const auto e = DateiEinlesen(plan, QStringLiteral("/nicht/vorhanden/plan.xml"), false);
        QCOMPARE(e.status, Status::Fehler);
        QVERIFY(e.meldung.contains(QStringLiteral("/nicht/vorhanden/plan.xml")));
        QCOMPARE(plan.dateiName(), QString());
    }

    // Every cut of a complete file reads to an end, keeps the rows that are
    // complete and says that the plan is not complete; only the cut of the
    // final line break goes unnoticed, since nothing of the plan is missing.
    void abgeschnitteneDatei()
    {
        PlanDokument plan;
        kleinerPlan(plan);
        const QByteArray ganz = PlanText(plan, {}, Jahr);
        const qsizetype nachZweiterZeile = ganz.indexOf("</ZEILE>", ganz.indexOf("</ZEILE>") + 1) + 8;
        const qsizetype planEnde = ganz.indexOf("</KOBPLANUNG>") + 13;
        for (qsizetype n = 0; n <= ganz.size(); ++n) {
            PlanDokument gelesen;
            const auto e = PlanLesen(gelesen, ganz.first(n));
            if (n < ganz.indexOf("<KOBPLANUNG>") + 12) {
                QCOMPARE(e.status, Status::KeineKobDatei);
                continue;
            }
            QVERIFY(gelesen.zeilenZahl() >= 1);
            QVERIFY(gelesen.zeilenZahl() <= 4);
            if (n >= planEnde) {
                QVERIFY2(e.ok(), qPrintable(e.meldung));
                continue;
            }
            // A cut inside a date makes the date unreadable: that error says it too.
            QVERIFY2(e.status == Status::Unvollstaendig || e.status == Status::Fehler,
                     qPrintable(QString::number(n)));
            QVERIFY2(e.meldung.contains(QStringLiteral("nicht vollständig gelesen"))
                         || e.meldung.contains(QStringLiteral("nicht gelesen")),
                     qPrintable(e.meldung));
            if (n >= nachZweiterZeile) {
                QCOMPARE(zeile(gelesen, 1), zeile(plan, 1));
                QCOMPARE(zeile(gelesen, 2), zeile(plan, 2));
            }
        }
    }

    void fehlendeEndTags()
    {
        // Row 1 lacks its KS and its closing tag; it must not take row 2's.
        // Row 3 is cut off in its Lehrstoff, so the plan is not complete.
        PlanDokument plan;
        QCOMPARE(PlanLesen(plan, "<KOBPLANUNG><KOPF><SCHULJAHR>2009/10"
                                 "<ZEILE><STD>1</STD><TEXT><LS>eins</LS></TEXT>"
                                 "<ZEILE><STD>2</STD><KS>1</KS><TEXT><LS>zwei</LS></TEXT></ZEILE>"
                                 "<ZEILE><STD>3</STD><TEXT><LS>drei")
                     .status,
                 Status::Unvollstaendig);
        QCOMPARE(plan.kopf(KfSchuljahr), QString());
        QCOMPARE(plan.zeilenZahl(), 4);
        QCOMPARE(zeile(plan, 1), (QStringList{{}, QStringLiteral("1"), {}, {}, QStringLiteral("eins"), {}, {}, {}}));
        QCOMPARE(zeile(plan, 2), (QStringList{{}, QStringLiteral("2"), {}, QStringLiteral("1"),
                                              QStringLiteral("zwei"), {}, {}, {}}));
        QCOMPARE(plan.zelle(3, SpStd), QStringLiteral("3"));
        QCOMPARE(plan.zelle(3, SpLehrstoff), QStringLiteral("drei")); // kept up to the cut
    }

    void rohesEndTagImText()
    {
        // An old version wrote "</ZEILE>" raw inside a cell: the row ends there,
        // the rows after it are read as they were.
        // The text after it is skipped, and the reader says so.
        PlanDokument plan;
        const auto e = PlanLesen(plan, "<KOBPLANUNG><KOPF></KOPF>"
                                       "<ZEILE><STD>1</STD><KS></KS><TEXT><LS>a</ZEILE>b</LS></TEXT></ZEILE>\r\n"
                                       "<ZEILE><STD>2</STD><TEXT><LS>c</LS><LS></LS></TEXT></ZEILE>\r\n"
                                       "</KOBPLANUNG>\r\n");
        QCOMPARE(e.status, Status::Unvollstaendig);
        QVERIFY2(e.meldung.contains(QStringLiteral("ab Zeile 1 ")), qPrintable(e.meldung));
        QCOMPARE(plan.zeilenZahl(), 3);
        QCOMPARE(plan.zelle(1, SpStd), QStringLiteral("1"));
        QCOMPARE(zeile(plan, 2), (QStringList{{}, QStringLiteral("2"), {}, {}, QStringLiteral("c\r\n"), {}, {}, {}}));
    }

    void datumLesenFehler()
    {
        PlanDokument plan;
        const auto e = PlanLesen(plan, "<KOBPLANUNG><ZEILE><DATE>20091005</DATE><STD>1</STD></ZEILE>"
                                       "<ZEILE><DATE>20091305</DATE></ZEILE>"
                                       "<ZEILE><DATE>20091007</DATE></ZEILE></KOBPLANUNG>");
        QCOMPARE(e.status, Status::Fehler);
        QVERIFY(!e.meldung.isEmpty());
        QCOMPARE(plan.zelle(1, SpDatum), QStringLiteral("05.10.09"));
        QVERIFY(plan.zeilenZahl() <= 3); // reading stopped at the bad row
    }

    // A plan that was not read to its end says so; what was read stays, marked
    // as after a full read. Blanks between rows and bytes after the end of the
    // plan are no damage.
    void unvollstaendigGelesen_data()
    {
        QTest::addColumn<QByteArray>("zeilen"); // the text after the header
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("zeilenZahl");
        QTest::addColumn<QString>("inMeldung");
        const QByteArray eins = "<ZEILE><STD>1</STD><TEXT><LS>eins</LS></TEXT></ZEILE>\r\n";
        const QByteArray zwei = "<ZEILE><STD>2</STD><TEXT><LS>zwei</LS></TEXT></ZEILE>\r\n";
        const QByteArray ende = "</KOBPLANUNG>\r\n";
        QTest::newRow("Datum falsch in Zeile 2")
            << eins + "<ZEILE><DATE>20091305</DATE></ZEILE>" + zwei + ende << int(Status::Fehler) << 3
            << "es fehlt alles nach der ersten Zeile";
        QTest::newRow("Datum falsch in Zeile 1")
            << "<ZEILE><DATE>2009</DATE></ZEILE>" + eins + ende << int(Status::Fehler) << 2
            << "Der Plan wurde nicht gelesen";
        QTest::newRow("abgeschnitten zwischen Zeilen")
            << eins + zwei << int(Status::Unvollstaendig) << 3 << "nach den ersten 2 Zeilen";
        QTest::newRow("abgeschnitten im Ende")
            << eins + zwei + "</KOBPLAN" << int(Status::Unvollstaendig) << 3 << "abgeschnitten";
        QTest::newRow("abgeschnitten in einer Zelle")
            << eins + "<ZEILE><STD>2</STD><TEXT><LS>zw" << int(Status::Unvollstaendig) << 3
            << "ab Zeile 2 ";
        QTest::newRow("</ZEILE> in einer Zelle")
            << "<ZEILE><TEXT><LS>a</ZEILE>b</LS></TEXT></ZEILE>" + zwei + ende
            << int(Status::Unvollstaendig) << 3 << "ab Zeile 1 ";
        QTest::newRow("</ZEILE> in der letzten Zelle")
            << eins + "<ZEILE><TEXT><LS>a</ZEILE>b</LS></TEXT></ZEILE>" + ende
            << int(Status::Unvollstaendig) << 3 << "ab Zeile 2 ";
        QTest::newRow("<ZEILE> in einer Zelle")
            << "<ZEILE><TEXT><LS>a<ZEILE>b</LS></TEXT></ZEILE>" + ende
            << int(Status::Unvollstaendig) << 3 << "ab Zeile 1 ";
        QTest::newRow("LS ohne Ende")
            << "<ZEILE><TEXT><LS>a</TEXT></ZEILE>" + zwei + ende << int(Status::Unvollstaendig) << 3
            << "ab Zeile 1 ";
        QTest::newRow("STD ohne Ende")
            << "<ZEILE><STD>1<TEXT><LS>a</LS></TEXT></ZEILE>" + ende << int(Status::Unvollstaendig)
            << 2 << "ab Zeile 1 ";
        QTest::newRow("ohne Zeilen abgeschnitten")
            << QByteArray("<SCHULJAHR>2009") << int(Status::Unvollstaendig) << 1
            << "Der Plan wurde nicht gelesen";
        QTest::newRow("ohne Zeilen vollständig") << ende << int(Status::Ok) << 1 << QString();
        QTest::newRow("Leerraum zwischen Zeilen")
            << "  " + eins + " \t " + zwei + "\t" + ende << int(Status::Ok) << 3 << QString();
        QTest::newRow("Bytes nach dem Planende")
            << eins + "</KOBPLANUNG>\x1a\x1a" << int(Status::Ok) << 2 << QString();
    }

    void unvollstaendigGelesen()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(int, status);
        QFETCH(int, zeilenZahl);
        QFETCH(QString, inMeldung);
        PlanDokument plan;
        plan.setGeaendert(true);
        const auto e = PlanLesen(plan, "<KOBPLANUNG><KOPF><KLASSE>2a</KLASSE></KOPF>" + zeilen);
        QCOMPARE(int(e.status), status);
        QVERIFY2(e.meldung.contains(inMeldung), qPrintable(e.meldung));
        QCOMPARE(plan.zeilenZahl(), zeilenZahl);
        if (zeilenZahl > 2 && zeilen.startsWith("<ZEILE><STD>1"))
            QCOMPARE(plan.zelle(1, SpLehrstoff), QStringLiteral("eins"));
        if (e.status != Status::Fehler)
            QVERIFY(!plan.Geaendert());
    }

    // The text of a row up to where it was cut off is kept.
    void abgeschnittenerText_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QString>("std");
        QTest::addColumn<QString>("lehrstoff");
        QTest::addColumn<QString>("kernstoff");
        QTest::newRow("in einer Zeile") << QByteArray("<ZEILE><STD>1</STD><TEXT><LS>dr") << "1"
                                        << "dr" << QString();
        QTest::newRow("im Endtag") << QByteArray("<ZEILE><TEXT><LS>drei</L") << QString() << "drei"
                                   << QString();
        QTest::newRow("in der zweiten Zeile der Zelle")
            << QByteArray("<ZEILE><TEXT><LS>eins</LS><LS>zw") << QString() << "eins\r\nzw" << QString();
        QTest::newRow("in der zweiten Spalte")
            << QByteArray("<ZEILE><TEXT><LS>a</LS><LZ>Ke") << QString() << "a" << "Ke";
        QTest::newRow("Text ohne innere Elemente")
            << QByteArray("<ZEILE><TEXT>nur Text, abgesch") << QString() << "nur Text, abgesch"
            << QString();
        QTest::newRow("in der Stundenzahl") << QByteArray("<ZEILE><STD>1") << "1" << QString()
                                            << QString();
        QTest::newRow("Stundenzahl ohne Ende vor Tags")
            << QByteArray("<ZEILE><STD>1<TEXT><LS>a") << QString() << "a" << QString();
        QTest::newRow("</ZEILE> in der Zelle")
            << QByteArray("<ZEILE><TEXT><LS>a</ZEILE>b</LS></TEXT></ZEILE></KOBPLANUNG>")
            << QString() << "a" << QString();
        QTest::newRow("<ZEILE> in der Zelle")
            << QByteArray("<ZEILE><TEXT><LS>a<ZEILE>b</LS></TEXT></ZEILE></KOBPLANUNG>")
            << QString() << "a" << QString();
    }

    void abgeschnittenerText()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, std);
        QFETCH(QString, lehrstoff);
        QFETCH(QString, kernstoff);
        PlanDokument plan;
        const auto e = PlanLesen(plan, "<KOBPLANUNG><KOPF></KOPF>" + zeilen);
        QCOMPARE(e.status, Status::Unvollstaendig);
        QCOMPARE(plan.zelle(1, SpStd), std);
        QCOMPARE(plan.zelle(1, SpLehrstoff), lehrstoff);
        QCOMPARE(plan.zelle(1, SpKernstoff), kernstoff);
    }

    // An incomplete read does not make the name the current file name.
    void unvollstaendigeDateiSetztKeinenNamen()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("kurz.xml"));
        PlanDokument plan;
        kleinerPlan(plan);
        const QByteArray ganz = PlanText(plan, {}, Jahr);
        schreiben(name, ganz.first(ganz.size() - 20));
        PlanDokument gelesen;
        QCOMPARE(DateiEinlesen(gelesen, name, false).status, Status::Unvollstaendig);
        QCOMPARE(gelesen.dateiName(), QString());
        QCOMPARE(gelesen.zeilenZahl(), 4);
    }

    // Plans written by the Windows program: bytes 0x80 to 0x9F are the
    // typographic characters of Windows-1252, not control characters. The
    // declared encoding holds, even where the bytes would also be valid UTF-8;
    // a byte-order mark makes a file UTF-8.
    void windowsZeichen_data()
    {
        QTest::addColumn<QByteArray>("kodierung");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Euro und Anführungszeichen") << QByteArray("ISO-8859-1")
            << QByteArray("5 \x80 \x84so\x93 \x96 usw\x85") << QStringLiteral("5 € „so“ – usw…");
        QTest::newRow("Apostroph, Gedankenstrich, Œ, Ÿ") << QByteArray("ISO-8859-1")
            << QByteArray("\x92\x97\x8c\x9f\x8a\x9e") << QStringLiteral("’—ŒŸŠž");
        QTest::newRow("freie Bytes bleiben") << QByteArray("ISO-8859-1")
                                             << QByteArray("\x81\x8d\x8f\x90\x9d")
                                             << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
        QTest::newRow("Latin-1") << QByteArray("ISO-8859-1") << QByteArray("Gr\xf6\xdf" "e \xe4")
                                 << QStringLiteral("Größe ä");
        QTest::newRow("Latin-1, als UTF-8 gültig") << QByteArray("ISO-8859-1")
                                                   << QByteArray("\xc3\xa4 Gr\xc3\xb6\xc3\x9f" "e")
                                                   << QStringLiteral("Ã¤ GrÃ¶ÃŸe");
        QTest::newRow("windows-1252 klein geschrieben") << QByteArray("windows-1252")
                                                        << QByteArray("\xc3\xa4 \x80")
                                                        << QStringLiteral("Ã¤ €");
        QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray("Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac")
                               << QStringLiteral("Größe €");
        QTest::newRow("UTF-8 ohne Erklärung") << QByteArray()
                                              << QByteArray("Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac")
                                              << QStringLiteral("Größe €");
        QTest::newRow("Windows-1252 ohne Erklärung") << QByteArray()
                                                     << QByteArray("Gr\xf6\xdf" "e \x80")
                                                     << QStringLiteral("Größe €");
        QTest::newRow("UTF-8 mit BOM") << QByteArray("ISO-8859-1")
                                       << QByteArray("\xef\xbb\xbf") + "Ma\xc3\x9f"
                                       << QStringLiteral("Maß");
    }

    void windowsZeichen()
    {
        QFETCH(QByteArray, kodierung);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erwartet);
        const bool bom = inhalt.startsWith("\xef\xbb\xbf");
        const QByteArray erklaerung = kodierung.isEmpty()
            ? QByteArray()
            : "<?xml version=\"1.0\" encoding=\"" + kodierung + "\"?>";
        const QByteArray datei = (bom ? QByteArray("\xef\xbb\xbf") : QByteArray())
            + erklaerung + "<KOBPLANUNG><KOPF><KLASSE>"
            + inhalt.sliced(bom ? 3 : 0) + "</KLASSE></KOPF><ZEILE><TEXT><LS>"
            + inhalt.sliced(bom ? 3 : 0) + "</LS></TEXT></ZEILE></KOBPLANUNG>\r\n";
        PlanDokument plan;
        const auto e = PlanLesen(plan, datei);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(plan.zelle(1, SpLehrstoff), erwartet);
        QCOMPARE(plan.kopf(KfKlasse), erwartet);

        // Written back as Latin-1 with references, and read back the same.
        const QByteArray gespeichert = PlanText(plan, {}, Jahr);
        PlanDokument wieder;
        QVERIFY(PlanLesen(wieder, gespeichert).ok());
        QCOMPARE(wieder.zelle(1, SpLehrstoff), erwartet);
        QCOMPARE(wieder.kopf(KfKlasse), erwartet);
    }

    // Bytes the encoding cannot read are replaced and counted, and the plan
    // counts as not read in full; the rest of the file keeps its encoding.
    void ungueltigeBytes_data()
    {
        QTest::addColumn<QByteArray>("erklaerung");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("inMeldung");
        const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        QTest::newRow("ein fremdes Byte in UTF-8")
            << utf8 << QByteArray("Gr\xc3\xb6\xdf" "e \xe2\x82\xac")
            << QStringLiteral("Grö\uFFFDe €") << QStringLiteral("1 Byte der Datei");
        QTest::newRow("ohne Erklärung, meist UTF-8")
            << QByteArray() << QByteArray("\xc3\xa4\xc3\xb6\xc3\xbc \x80")
            << QStringLiteral("äöü \uFFFD") << QStringLiteral("1 Byte der Datei");
        QTest::newRow("zwei fremde Bytes")
            << utf8 << QByteArray("\xff \xc3\xa4 \xfe")
            << QStringLiteral("\uFFFD ä \uFFFD") << QStringLiteral("2 Bytefolgen");
        QTest::newRow("unbekannte Kodierung")
            << QByteArray("<?xml version=\"1.0\" encoding=\"KOI8-R\"?>") << QByteArray("\xe4")
            << QStringLiteral("ä") << QStringLiteral("„koi8-r“");
    }

    void ungueltigeBytes()
    {
        QFETCH(QByteArray, erklaerung);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erwartet);
        QFETCH(QString, inMeldung);
        PlanDokument plan;
        const auto e = PlanLesen(plan, erklaerung + "<KOBPLANUNG><KOPF></KOPF><ZEILE><TEXT><LS>"
                                           + inhalt + "</LS></TEXT></ZEILE></KOBPLANUNG>\r\n");
        QCOMPARE(e.status, Status::Unvollstaendig);
        QVERIFY2(e.meldung.contains(inMeldung), qPrintable(e.meldung));
        QCOMPARE(plan.zelle(1, SpLehrstoff), erwartet);
        QCOMPARE(plan.zeilenZahl(), 2);
    }

    void geschriebeneSteuerzeichenDerZweitenHaelfte()
    {
        // U+0080 to U+009F as raw bytes would come back as "€" and the like.
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpLehrstoff, QStringLiteral("\u0080\u0093 Größe"));
        const QByteArray datei = PlanText(plan, {}, Jahr);
        QVERIFY(datei.contains("<LS>&#128;&#147; Gr\xf6\xdf" "e</LS>"));
    }

    // The reader drops line breaks before it decides between UTF-8 and
    // Windows-1252: a break inside a UTF-8 character, as an editor's line
    // wrap may leave it, still reads as that character.
    void zeilenbruchZwischenBytes_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("UTF-8, Umbruch im Zeichen")
            << QByteArray("Gr\xc3\r\n\xb6\xc3\x9f" "e") << QStringLiteral("Größe");
        QTest::newRow("UTF-8, Umbruch nach dem Zeichen")
            << QByteArray("Ma\xc3\x9f\r\nx \xe2\x82\n\xac") << QStringLiteral("Maßx €");
        QTest::newRow("Windows-1252, Umbruch nach Umlaut")
            << QByteArray("Gr\xf6\r\n\xdf" "e \x80\n\x84") << QStringLiteral("Größe €„");
        QTest::newRow("Windows-1252, Umbruch vor Umlaut")
            << QByteArray("a\r\n\xe4\r\r\x96") << QStringLiteral("aä–");
        QTest::newRow("nur ASCII") << QByteArray("a\r\nb\n\nc\r") << QStringLiteral("abc");
        QTest::newRow("lange Stücke zwischen den Umbrüchen")
            << QByteArray(70, 'a') + "\r\n" + QByteArray(64, 'b') + "\n" + QByteArray(130, 'c') + "\r"
            << QString(70, u'a') + QString(64, u'b') + QString(130, u'c');
    }

    void zeilenbruchZwischenBytes()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, erwartet);
        const QByteArray datei = "<KOBPLANUNG><KOPF><KLASSE>" + inhalt
            + "</KLASSE></KOPF>\r\n<ZEILE><TEXT><LS>" + inhalt
            + "</LS></TEXT></ZEILE>\r\n</KOBPLANUNG>\r\n";
        PlanDokument plan;
        const auto e = PlanLesen(plan, datei);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(plan.kopf(KfKlasse), erwartet);
        QCOMPARE(plan.zelle(1, SpLehrstoff), erwartet);
    }

    // The values are decoded one by one, the lines of a cell each on its own:
    // every line in the file's encoding, a U+FEFF at the start of a value kept
    // (only the file's own byte-order mark is dropped), references decoded.
    void zellenzeilenJeKodierung_data()
    {
        QTest::addColumn<QByteArray>("kopf");
        QTest::addColumn<QByteArray>("ersteZeile");
        QTest::addColumn<QByteArray>("zweiteZeile");
        QTest::addColumn<QString>("erwarteterKopf");
        QTest::addColumn<QString>("erwarteteZelle");
        QTest::newRow("Windows-1252") << QByteArray("\x80 1") << QByteArray("a\x84")
                                      << QByteArray("&amp;\x93\xe4") << QStringLiteral("€ 1")
                                      << QStringLiteral("a„\r\n&“ä");
        QTest::newRow("UTF-8 mit BOM am Wertanfang")
            << QByteArray("\xef\xbb\xbfMa\xc3\x9f") << QByteArray("\xef\xbb\xbf" "a")
            << QByteArray("\xef\xbb\xbf&lt;\xe2\x82\xac") << QStringLiteral("\uFEFFMaß")
            << QStringLiteral("\uFEFFa\r\n\uFEFF<€");
    }

    void zellenzeilenJeKodierung()
    {
        QFETCH(QByteArray, kopf);
        QFETCH(QByteArray, ersteZeile);
        QFETCH(QByteArray, zweiteZeile);
        QFETCH(QString, erwarteterKopf);
        QFETCH(QString, erwarteteZelle);
        const bool utf8 = kopf.startsWith("\xef\xbb\xbf");
        const QByteArray datei = (utf8 ? "\xef\xbb\xbf" : "") + QByteArray("<KOBPLANUNG><KOPF><KLASSE>") + kopf
            + "</KLASSE></KOPF><ZEILE><TEXT><LZ>" + ersteZeile + "</LZ><LZ>" + zweiteZeile
            + "</LZ></TEXT></ZEILE></KOBPLANUNG>\r\n";
        PlanDokument plan;
        const auto e = PlanLesen(plan, datei);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(plan.kopf(KfKlasse), erwarteterKopf);
        QCOMPARE(plan.zelle(1, SpKernstoff), erwarteteZelle);
    }

    // Latin-1 bytes that happen to form UTF-8 ("Ã" before "¤" is "ä") would
    // be read as UTF-8: such a plan is written in plain ASCII.
    void latin1WieUtf8()
    {
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpLehrstoff, QStringLiteral("Ã¤"));
        const QByteArray datei = PlanText(plan, {}, Jahr);
        QVERIFY(std::all_of(datei.begin(), datei.end(), [](char b) { return uchar(b) < 0x80; }));
        QVERIFY(datei.contains("<LS>&#195;&#164;</LS>"));
        PlanDokument wieder;
        QVERIFY(PlanLesen(wieder, datei).ok());
        QCOMPARE(wieder.zelle(1, SpLehrstoff), QStringLiteral("Ã¤"));
    }

    // Control characters other than tab, CR and LF may not stand in an XML
    // file, not even as references: they are replaced and counted, and the
    // file stays well-formed.
    void steuerzeichen_data()
    {
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("ersetzt");
        QTest::newRow("vertikaler Tab") << QStringLiteral("a\vb") << QStringLiteral("a\r\nb") << 1;
        QTest::newRow("Seitenvorschub am Ende")
            << QStringLiteral("Seite 1\f") << QStringLiteral("Seite 1\r\n") << 1;
        QTest::newRow("NUL, BEL, ESC") << QStringLiteral("a") + QChar(0) + QStringLiteral("b\a\x1b")
                                       << QStringLiteral("a b  ") << 3;
        QTest::newRow("Nichtzeichen") << QStringLiteral("a\uFFFEb\uFFFF")
                                      << QStringLiteral("a b ") << 2;
        QTest::newRow("Tab und einzelne Umbrüche bleiben")
            << QStringLiteral("a\tb\rc\nd") << QStringLiteral("a\tb\rc\nd") << 0;
        QString alle;
        for (char16_t c = 0; c < 0x20; ++c)
            alle += QChar(c);
        QTest::newRow("alle") << alle
                              << QStringLiteral("         \t\n\r\n\r\n\r                  ") << 29;
    }

    void steuerzeichen()
    {
        QFETCH(QString, zelle);
        QFETCH(QString, erwartet);
        QFETCH(int, ersetzt);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        PlanDokument plan;
        kleinerPlan(plan);
        plan.setZelle(2, SpKompetenzen, zelle);
        plan.setKopf(KfKlasse, QStringLiteral("2\va"));
        const auto e = DateiSpeichern(plan, name, schreibEinstellungen(true), Jahr);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(e.ersetzt, ersetzt + 1);

        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            QFAIL("xmllint is not installed (package libxml2-utils)");
        QProcess proc;
        proc.start(xmllint, {QStringLiteral("--noout"), name});
        QVERIFY(proc.waitForFinished(30000));
        QVERIFY2(proc.exitCode() == 0, proc.readAllStandardError().constData());

        PlanDokument wieder;
        QVERIFY(DateiEinlesen(wieder, name, false).ok());
        QCOMPARE(wieder.zelle(2, SpKompetenzen), erwartet);
        QCOMPARE(wieder.kopf(KfKlasse), QStringLiteral("2 a"));
        QCOMPARE(wieder.zelle(2, SpLehrstoff), plan.zelle(2, SpLehrstoff));
    }

    // Files written raw by older versions, or with references to control
    // characters: read as the writer would write them, so that saving the
    // plan again gives the same plan.
    void steuerzeichenBeimLesen()
    {
        PlanDokument plan;
        QVERIFY(PlanLesen(plan, "<KOBPLANUNG><KOPF><KLASSE>2&#11;a</KLASSE></KOPF><ZEILE><STD>\x07"
                                "</STD><TEXT><LS>a\x0b" "b</LS><LS>c&#12;</LS></TEXT></ZEILE>"
                                "<ZEILE><TEXT>x\x0c" "y</TEXT></ZEILE></KOBPLANUNG>")
                    .ok());
        QCOMPARE(plan.kopf(KfKlasse), QStringLiteral("2 a"));
        QCOMPARE(plan.zelle(1, SpStd), QStringLiteral(" "));
        QCOMPARE(plan.zelle(1, SpLehrstoff), QStringLiteral("a\r\nb\r\nc\r\n"));
        QCOMPARE(plan.zelle(2, SpLehrstoff), QStringLiteral("x\r\ny"));
        int ersetzt = -1;
        PlanText(plan, {}, Jahr, ersetzt);
        QCOMPARE(ersetzt, 0);
    }

    void datumsformen_data()
    {
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QByteArray>("ziffern");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("Gitterform") << QStringLiteral("05.10.09") << 2010 << QByteArray("20091005")
                                    << QStringLiteral("05.10.09");
        QTest::newRow("getippt") << QStringLiteral("5.10.2009") << 2010 << QByteArray("20091005")
                                 << QStringLiteral("05.10.09");
        QTest::newRow("zweistellig vor 50 Jahren") << QStringLiteral("01.03.60") << 2010
                                                   << QByteArray("19600301") << QStringLiteral("01.03.1960");
        QTest::newRow("zweistellig in 49 Jahren") << QStringLiteral("01.03.59") << 2010
                                                  << QByteArray("20590301") << QStringLiteral("01.03.2059");
        QTest::newRow("1950 vierstellig") << QStringLiteral("1.1.1950") << 2025
                                          << QByteArray("19500101") << QStringLiteral("01.01.1950");
        QTest::newRow("vor 40 Jahren zweistellig") << QStringLiteral("31.12.85") << 2025
                                                   << QByteArray("19851231") << QStringLiteral("31.12.85");
        QTest::newRow("vor 41 Jahren vierstellig") << QStringLiteral("31.12.84") << 2025
                                                   << QByteArray("19841231") << QStringLiteral("31.12.1984");
        QTest::newRow("in 39 Jahren zweistellig") << QStringLiteral("1.1.2064") << 2025
                                                  << QByteArray("20640101") << QStringLiteral("01.01.64");
        QTest::newRow("in 40 Jahren vierstellig") << QStringLiteral("1.1.2065") << 2025
                                                  << QByteArray("20650101") << QStringLiteral("01.01.2065");
    }

    void datumsformen()
    {
        QFETCH(QString, zelle);
        QFETCH(int, jahr);
        QFETCH(QByteArray, ziffern);
        QFETCH(QString, gelesen);
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpDatum, zelle);
        const QByteArray datei = PlanText(plan, {}, jahr);
        QVERIFY(datei.contains("<DATE>" + ziffern + "</DATE>"));
        PlanDokument neu;
        QVERIFY(PlanLesen(neu, datei, jahr).ok());
        QCOMPARE(neu.zelle(1, SpDatum), gelesen);
        // Saved again, even ten years later, the date keeps its century.
        for (int spaeter : {jahr, jahr + 10})
            QVERIFY(PlanText(neu, {}, spaeter).contains("<DATE>" + ziffern + "</DATE>"));
    }

    // A plan without rows is written and read without rows.
    void ohneZeilen()
    {
        PlanDokument plan;
        QVERIFY(PlanLesen(plan, "<KOBPLANUNG><KOPF><KLASSE>2a</KLASSE></KOPF></KOBPLANUNG>").ok());
        QCOMPARE(plan.zeilenZahl(), 1);
        QCOMPARE(plan.zelle(0, SpDatum), QStringLiteral("Datum"));
        const QByteArray datei = PlanText(plan, {}, Jahr);
        QVERIFY(!datei.contains("<ZEILE>"));
        PlanDokument wieder;
        QVERIFY(PlanLesen(wieder, datei).ok());
        QCOMPARE(wieder.zeilenZahl(), 1);
        QCOMPARE(wieder.kopf(KfKlasse), QStringLiteral("2a"));
    }

    // What the format does not have makes the read incomplete, named with the
    // row; the rows before it are read.
    void befunde_data()
    {
        QTest::addColumn<QByteArray>("dritteZeile");
        QTest::addColumn<QString>("befund");
        QTest::newRow("unbekanntes Element")
            << QByteArray("<ZEILE><STD>1</STD><TEXP><LS>a</LS></TEXP></ZEILE>")
            << QStringLiteral("Zeile 3: unbekanntes Element „TEXP“");
        QTest::newRow("beschädigter Zeilenanfang")
            << QByteArray("<rEILE><STD>1</STD><TEXT><LS>a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: unbekanntes Element „rEILE“");
        QTest::newRow("falsches Endtag")
            << QByteArray("<ZEILE><STD>1</KS><TEXT><LS>a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Endtag „</KS>“ schließt nicht „<STD>“");
        QTest::newRow("Zeilenelement ohne Ende vor </TEXT>")
            << QByteArray("<ZEILE><TEXT><LS>a</LZ></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Element „LS“ ohne Ende vor „</TEXT>“");
        QTest::newRow("Zeilenelement in einem Wert")
            << QByteArray("<ZEILE><STD>1<LZ>b</LZ></STD><TEXT></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Element „LZ“ in „STD“");
        QTest::newRow("unbekanntes Element in TEXT")
            << QByteArray("<ZEILE><TEXT><LS>a</LS><Enter></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: unbekanntes Element „Enter“");
        QTest::newRow("Zeilenelement außerhalb von TEXT")
            << QByteArray("<ZEILE><LS>a</LS><TEXT></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Element „LS“ außerhalb von „TEXT“");
        QTest::newRow("Attribut")
            << QByteArray("<ZEILE><TEXT><LS farbe=\"rot\">a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Attribut im Element „LS“");
        QTest::newRow("Kommentar")
            << QByteArray("<ZEILE><TEXT><!-- b --><LS>a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Kommentar");
        QTest::newRow("CDATA")
            << QByteArray("<ZEILE><STD><![CDATA[1]]></STD><TEXT><LS>a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: CDATA-Abschnitt");
        QTest::newRow("Verarbeitungsanweisung")
            << QByteArray("<ZEILE><?php echo 1; ?><TEXT><LS>a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Verarbeitungsanweisung");
        QTest::newRow("Element doppelt")
            << QByteArray("<ZEILE><STD>1</STD><STD>2</STD><TEXT></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Element „STD“ doppelt");
        QTest::newRow("Text neben den Elementen")
            << QByteArray("<ZEILE>verloren<TEXT><LS>a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Text außerhalb der Elemente");
        QTest::newRow("Text neben Zeilenelementen")
            << QByteArray("<ZEILE><TEXT>verloren<LS>a</LS></TEXT></ZEILE>")
            << QStringLiteral("Zeile 3: Text neben den Zeilenelementen");
        QTest::newRow("KB mit fremdem Endtag")
            << QByteArray("<ZEILE><TEXT><LS>a</LS></TEXT><KB>x</KS></ZEILE>")
            << QStringLiteral("Zeile 3: Endtag „</KS>“ schließt nicht „<KB>“");
        QTest::newRow("KB mit Attribut")
            << QByteArray("<ZEILE><TEXT></TEXT><KB id=\"1\">x</KB></ZEILE>")
            << QStringLiteral("Zeile 3: Attribut im Element „KB“");
        QTest::newRow("KB in TEXT") << QByteArray("<ZEILE><TEXT><KB>x</KB></TEXT></ZEILE>")
                                    << QStringLiteral("Zeile 3: Element „KB“ in „TEXT“");
        QTest::newRow("Element in KB")
            << QByteArray("<ZEILE><TEXT></TEXT><KB>x<LS>y</LS></KB></ZEILE>")
            << QStringLiteral("Zeile 3: Element „LS“ in „KB“");
        QTest::newRow("KB ohne Ende") << QByteArray("<ZEILE><TEXT></TEXT><KB>x<KB>y</KB></ZEILE>")
                                      << QStringLiteral("Zeile 3: Element „KB“ in „KB“");
        QTest::newRow("KB beschädigt") << QByteArray("<ZEILE><TEXT></TEXT><KX>x</KX></ZEILE>")
                                       << QStringLiteral("Zeile 3: unbekanntes Element „KX“");
        QTest::newRow("KB außerhalb einer Zeile")
            << QByteArray("<KB>x</KB>") << QStringLiteral("Zeile 3: Element „KB“ außerhalb einer Zeile");
    }

    void befunde()
    {
        QFETCH(QByteArray, dritteZeile);
        QFETCH(QString, befund);
        const QByteArray zeile = "<ZEILE><STD>1</STD><TEXT><LS>gut</LS></TEXT></ZEILE>\r\n";
        PlanDokument plan;
        const auto e = PlanLesen(plan, "<KOBPLANUNG><KOPF></KOPF>" + zeile + zeile + dritteZeile
                                           + "\r\n" + zeile + "</KOBPLANUNG>\r\n");
        QCOMPARE(e.status, Status::Unvollstaendig);
        QVERIFY2(e.meldung.startsWith(befund), qPrintable(e.meldung));
        QCOMPARE(plan.zelle(1, SpLehrstoff), QStringLiteral("gut"));
        QCOMPARE(plan.zelle(2, SpLehrstoff), QStringLiteral("gut"));
        QVERIFY(!plan.Geaendert());
    }

    // Valid XML that the program does not write reads as what it means.
    void gueltigeFormen_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("std");
        QTest::addColumn<QString>("lehrstoff");
        QTest::newRow("leeres Zeilenelement")
            << QByteArray("<ZEILE><STD>1</STD><TEXT><LS>a</LS><LS/><LS>b</LS></TEXT></ZEILE>")
            << QStringLiteral("1") << QStringLiteral("a\r\n\r\nb");
        QTest::newRow("leeres Element mit Leerraum")
            << QByteArray("<ZEILE><STD /><TEXT><LS>a</LS><LS\t/></TEXT></ZEILE>")
            << QString() << QStringLiteral("a\r\n");
        QTest::newRow("Leerraum vor >")
            << QByteArray("<ZEILE><STD >2</STD ><TEXT ><LS  >a</LS\t></TEXT ></ZEILE>")
            << QStringLiteral("2") << QStringLiteral("a");
        QTest::newRow("Zeichenreferenzen")
            << QByteArray("<ZEILE><STD>&#51;</STD><TEXT><LS>&#xE4;&#228;&lt;&amp;&quot;</LS></TEXT></ZEILE>")
            << QStringLiteral("3") << QStringLiteral("ää<&\"");
        QTest::newRow("leeres TEXT")
            << QByteArray("<ZEILE><STD>4</STD><TEXT/></ZEILE>") << QStringLiteral("4") << QString();
        QTest::newRow("Leerraum in den Zeilentags")
            << QByteArray("<ZEILE ><STD>5</STD><TEXT><LS>a</LS></TEXT></ZEILE\t>")
            << QStringLiteral("5") << QStringLiteral("a");
    }

    void gueltigeFormen()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, std);
        QFETCH(QString, lehrstoff);
        PlanDokument plan;
        const auto e = PlanLesen(plan, "<KOBPLANUNG><KOPF></KOPF>" + zeile + "</KOBPLANUNG>\r\n");
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(plan.zelle(1, SpStd), std);
        QCOMPARE(plan.zelle(1, SpLehrstoff), lehrstoff);
    }

    // Damage is named with its place wherever it sits: in the header, in the
    // first row as in any later one, in a tag as an attribute. The read is
    // incomplete, the rows around the damage are read, and the plan is marked
    // as after a full read.
    void schadenMitOrt_data()
    {
        QTest::addColumn<QByteArray>("alt"); // a piece of the intact file
        QTest::addColumn<QByteArray>("neu"); // what the damage made of it
        QTest::addColumn<int>("vorkommen");  // which occurrence of alt, from 0
        QTest::addColumn<int>("zeilen");     // the rows read, the last one always
        QTest::addColumn<QString>("befund");
        const auto zeile = [](const char *name, const char *alt, const char *neu, int vorkommen,
                              int zeilen, const QString &befund) {
            QTest::newRow(name) << QByteArray(alt) << QByteArray(neu) << vorkommen << zeilen
                                << befund;
        };
        zeile("Kopf: Endtag beschädigt", "</GEGENSTAND>", "=/GEGENSTAND>", 0, 3,
              u"Kopf: Element „GEGENSTAND“ ohne Ende vor „</KOPF>“"_s);
        zeile("Kopf: Anfangstag beschädigt", "<KLASSE>", "<KLASZE>", 0, 3,
              u"Kopf: unbekanntes Element „KLASZE“"_s);
        zeile("Kopf: Attribut", "<KLASSE>", "<KLASSE a=\"x\">", 0, 3,
              u"Kopf: Attribut im Element „KLASSE“"_s);
        zeile("Kopf: Element doppelt", "<GRUPPE>B</GRUPPE>", "<KLASSE>2b</KLASSE>", 0, 3,
              u"Kopf: Element „KLASSE“ doppelt"_s);
        zeile("Kopf: Text neben den Elementen", "<KLASSE>", "2a<KLASSE>", 0, 3,
              u"Kopf: Text außerhalb der Elemente"_s);
        zeile("Kopf: Kommentar", "<KLASSE>", "<!-- x --><KLASSE>", 0, 3,
              u"Kopf: Kommentar „<!--“"_s);
        zeile("Kopf: Ende beschädigt", "</KOPF>", "<KOPF>", 0, 3,
              u"Kopf: Element „KOPF“ in „KOPF“"_s);
        zeile("Kopf: fremdes Endtag", "</GRUPPE>", "</GRUPPE></KLASSE>", 0, 3,
              u"Kopf: Endtag „</KLASSE>“ schließt nicht „<KOPF>“"_s);
        zeile("Kopf: Ende fehlt", "</KOPF>", "", 0, 3,
              u"Kopf: Element „KOPF“ ohne Ende vor der ersten Zeile"_s);
        zeile("Kopf: Anfang beschädigt", "<KOPF>", "<KOPX>", 0, 3,
              u"Kopf: unbekanntes Element „KOPX“"_s);
        zeile("Kopf: Lehrplan ohne Ende", "</LPSTUFE>", "=/LPSTUFE>", 0, 3,
              u"Kopf: Element „LPSTUFE“ ohne Ende vor „</KOPF>“"_s);
        zeile("Kopf: Lehrplan doppelt", "</LPSTUFE>", "</LPSTUFE><LEHRPLAN>x</LEHRPLAN>", 0, 3,
              u"Kopf: Element „LEHRPLAN“ doppelt"_s);
        zeile("Zeile 2: KB ohne Ende", "</KB>", "=/KB>", 1, 3,
              u"Zeile 2: Element „KB“ in „KB“"_s);
        zeile("Zeile 1: KB mit Attribut", "<KB>", "<KB a=\"x\">", 0, 3,
              u"Zeile 1: Attribut im Element „KB“"_s);
        zeile("Zeile 1: Anfangstag beschädigt", "<ZEILE>", "<ZEKLE>", 0, 2,
              u"Zeile 1: unbekanntes Element „ZEKLE“"_s);
        zeile("Zeile 2: Anfangstag beschädigt", "<ZEILE>", "<ZEKLE>", 1, 2,
              u"Zeile 2: unbekanntes Element „ZEKLE“"_s);
        zeile("Zeile 1: Attribut", "<ZEILE>", "<ZEILE a=\"x\">", 0, 2,
              u"Zeile 1: Attribut im Element „ZEILE“"_s);
        zeile("Zeile 2: Attribut", "<ZEILE>", "<ZEILE a=\"x\">", 1, 2,
              u"Zeile 2: Attribut im Element „ZEILE“"_s);
        zeile("Zeile 1: Endtag ohne Anfang", "<ZEILE>", "</ZEILE><ZEILE>", 0, 3,
              u"Zeile 1: Endtag „</ZEILE>“ ohne Anfang"_s);
        zeile("Zeile 1: Text davor", "<ZEILE>", "x<ZEILE>", 0, 3,
              u"Zeile 1: Text vor der ersten Zeile"_s);
        zeile("Zeile 1: unbekanntes Element darin", "<TEXT>", "<TEXP>", 0, 3,
              u"Zeile 1: unbekanntes Element „TEXP“"_s);
        zeile("Zeile 2: unbekanntes Element darin", "<TEXT>", "<TEXP>", 1, 3,
              u"Zeile 2: unbekanntes Element „TEXP“"_s);
    }

    void schadenMitOrt()
    {
        QFETCH(QByteArray, alt);
        QFETCH(QByteArray, neu);
        QFETCH(int, vorkommen);
        QFETCH(int, zeilen);
        QFETCH(QString, befund);
        PlanDokument plan;
        verknuepfterPlan(plan);
        plan.setZelle(3, SpLehrstoff, u"letzte"_s);
        QByteArray datei = PlanText(plan, {}, Jahr);
        qsizetype stelle = -1;
        for (int i = 0; i <= vorkommen; ++i)
            stelle = datei.indexOf(alt, stelle + 1);
        QVERIFY(stelle >= 0);
        datei.replace(stelle, alt.size(), neu);

        PlanDokument gelesen;
        gelesen.setGeaendert(true);
        const auto e = PlanLesen(gelesen, datei, Jahr);
        QCOMPARE(e.status, Status::Unvollstaendig);
        QVERIFY2(e.meldung.startsWith(befund + u'\n'), qPrintable(e.meldung));
        QCOMPARE(gelesen.zeilenZahl(), zeilen + 1);
        QCOMPARE(gelesen.zelle(zeilen, SpLehrstoff), u"letzte"_s);
        QVERIFY(!gelesen.Geaendert());
    }

    // A header field without its end tag is left empty, and the fields after
    // it are read.
    void kopfNachSchaden()
    {
        PlanDokument plan;
        const auto e = PlanLesen(plan, "<KOBPLANUNG><KOPF><GEGENSTAND>Deutsch=/GEGENSTAND>"
                                       "<LEHRBUCH>Buch</LEHRBUCH></KOPF>"
                                       "<ZEILE><TEXT><LS>a</LS></TEXT></ZEILE></KOBPLANUNG>");
        QCOMPARE(e.status, Status::Unvollstaendig);
        QCOMPARE(plan.kopf(KfGegenstand), QString());
        QCOMPARE(plan.kopf(KfLehrbuch), u"Buch"_s);
        QCOMPARE(plan.zelle(1, SpLehrstoff), u"a"_s);
    }

    // Plans of the old program hold raw text that looks like markup: inside a
    // line element everything up to its own end tag is the cell's text. Saved,
    // it is written escaped, reads back the same and saves to the same bytes.
    void textWieMarkierung_data()
    {
        QTest::addColumn<QByteArray>("text"); // the content of TEXT
        QTest::addColumn<QStringList>("spalten"); // Lehrstoff .. Kompetenzen
        QTest::newRow("Taste") << QByteArray("<LS>Taste <Enter> dr\xfc" "cken</LS>")
                               << QStringList{u"Taste <Enter> drücken"_s, {}, {}, {}};
        QTest::newRow("Tastenkürzel") << QByteArray("<LS><Strg>+<C></LS><LZ><Alt> + <F4></LZ>")
                                      << QStringList{u"<Strg>+<C>"_s, u"<Alt> + <F4>"_s, {}, {}};
        QTest::newRow("Vergleiche") << QByteArray("<LZV>x<y und y>z</LZV>")
                                    << QStringList{{}, {}, u"x<y und y>z"_s, {}};
        QTest::newRow("HTML") << QByteArray("<LKO><b>fett</b> und <br/> <p class=\"x\"></LKO>")
                              << QStringList{{}, {}, {}, u"<b>fett</b> und <br/> <p class=\"x\">"_s};
        QTest::newRow("Tags des Plans") << QByteArray("<LZ>a<LS>b</LS>c <TEXT> <ZEILEN></LZ>")
                                        << QStringList{{}, u"a<LS>b</LS>c <TEXT> <ZEILEN>"_s, {}, {}};
        QTest::newRow("fremdes Endtag") << QByteArray("<LS>a</LZ></LS>")
                                        << QStringList{u"a</LZ>"_s, {}, {}, {}};
        QTest::newRow("eigenes Anfangstag") << QByteArray("<LS><LS>x</LS>")
                                            << QStringList{u"<LS>x"_s, {}, {}, {}};
        QTest::newRow("Kommentar und CDATA")
            << QByteArray("<LS><!-- x --> <![CDATA[y]]> <?z?></LS>")
            << QStringList{u"<!-- x --> <![CDATA[y]]> <?z?>"_s, {}, {}, {}};
        QTest::newRow("in jeder Zeile der Zelle")
            << QByteArray("<LS>a <b></LS><LS>c</d></LS><LS></LS>")
            << QStringList{u"a <b>\r\nc</d>\r\n"_s, {}, {}, {}};
        QTest::newRow("mit Entitäten") << QByteArray("<LS>&lt;x&gt; <y> &amp;</LS>")
                                       << QStringList{u"<x> <y> &"_s, {}, {}, {}};
    }

    void textWieMarkierung()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, spalten);
        const QByteArray datei = "<KOBPLANUNG><KOPF><LEHRBUCH><Band 2> & <Heft></LEHRBUCH></KOPF>"
                                 "<ZEILE><STD>1</STD><TEXT>" + text + "</TEXT></ZEILE>\r\n"
                                 "<ZEILE><STD>2</STD><TEXT><LS>danach</LS></TEXT></ZEILE>\r\n"
                                 "</KOBPLANUNG>\r\n";
        PlanDokument plan;
        const auto e = PlanLesen(plan, datei, Jahr);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(plan.zeilenZahl(), 3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(plan.zelle(1, SpLehrstoff + i), spalten[i]);
        QCOMPARE(plan.zelle(2, SpLehrstoff), u"danach"_s);
        QCOMPARE(plan.kopf(KfLehrbuch), u"<Band 2> & <Heft>"_s);

        const QByteArray gespeichert = PlanText(plan, {}, Jahr);
        PlanDokument wieder;
        QVERIFY(PlanLesen(wieder, gespeichert, Jahr).ok());
        for (int s = SpDatum; s < SpaltenZahl; ++s)
            QCOMPARE(wieder.zelle(1, s), plan.zelle(1, s));
        QCOMPARE(PlanText(wieder, {}, Jahr), gespeichert);
    }

    // U+FEFF is skipped only as the file's first character: in a cell or a
    // header field it is a character like any other and survives saving.
    void bomImText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("allein") << u"\uFEFF"_s;
        QTest::newRow("am Anfang") << u"\uFEFFAnfang"_s;
        QTest::newRow("in der Mitte") << u"Mit\uFEFFte"_s;
        QTest::newRow("am Ende und zweimal") << u"Ende\uFEFF\uFEFF"_s;
    }

    void bomImText()
    {
        QFETCH(QString, text);
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setKopf(KfKlasse, text);
        plan.setZelle(1, SpStd, text);
        plan.setZelle(1, SpLehrstoff, text + u"\r\n"_s + text);
        plan.setZelle(1, SpKompetenzen, text);
        for (const QByteArray &bom : {QByteArray(), QByteArray("\xef\xbb\xbf")}) {
            PlanDokument wieder;
            const auto e = PlanLesen(wieder, bom + PlanText(plan, {}, Jahr), Jahr);
            QVERIFY2(e.ok(), qPrintable(e.meldung));
            QCOMPARE(wieder.kopf(KfKlasse), text);
            for (int s : {SpStd, SpLehrstoff, SpKompetenzen})
                QCOMPARE(wieder.zelle(1, s), plan.zelle(1, s));
        }
    }

    // The links to a curriculum: in KOPF after LEHRBUCH, in ZEILE after TEXT,
    // one KB element for each area of the row.
    void verweiseByteGenau()
    {
        PlanDokument plan;
        verknuepfterPlan(plan);
        const QString name = fixture(u"klein-lehrplan.xml"_s);
        QCOMPARE(PlanText(plan, schule(), Jahr), dateiInhalt(name));
        PlanDokument gelesen;
        QVERIFY(DateiEinlesen(gelesen, name, false).ok());
        QCOMPARE(verweisUnterschied(gelesen, plan), QString());
        for (int r = 1; r < 4; ++r)
            QCOMPARE(zeile(gelesen, r), zeile(plan, r));
    }

    // Saved, read and saved again, byte for byte, with any part of the links
    // set; a plan without links is written as it always was.
    void verweiseRundreise_data()
    {
        QTest::addColumn<QStringList>("lehrplan"); // file, Gegenstand, Schulstufe
        QTest::addColumn<QStringList>("ersteZeile");
        QTest::addColumn<QStringList>("dritteZeile"); // a row without text
        QTest::newRow("ohne Verweise") << QStringList{{}, {}, {}} << QStringList() << QStringList();
        QTest::newRow("nur die Datei") << QStringList{u"Kurs.xml"_s, {}, {}} << QStringList()
                                       << QStringList();
        QTest::newRow("nur Gegenstand und Stufe")
            << QStringList{{}, u"FK"_s, u"3"_s} << QStringList() << QStringList();
        QTest::newRow("nur Zeilen") << QStringList{{}, {}, {}} << QStringList{u"A"_s}
                                    << QStringList{u"B"_s, u"C"_s};
        QTest::newRow("alles") << QStringList{u"../Lehrpläne/Elektro.xml"_s, u"FK"_s, u"2"_s}
                               << QStringList{u"FK-1"_s, u"FK-2"_s, u"FK-3"_s, u"FK-4"_s}
                               << QStringList{u"FK-5"_s};
        QTest::newRow("Zeichen") << QStringList{u"Ordner & <Plan> €.xml"_s, u"F\"K'"_s, u"Ω"_s}
                                 << QStringList{u"a<b>c"_s, u"😀 &amp;"_s}
                                 << QStringList{u"  Leerraum  "_s};
        QTest::newRow("leere Kennung") << QStringList{{}, {}, {}} << QStringList{QString()}
                                       << QStringList();
    }

    void verweiseRundreise()
    {
        QFETCH(QStringList, lehrplan);
        QFETCH(QStringList, ersteZeile);
        QFETCH(QStringList, dritteZeile);
        PlanDokument plan;
        kleinerPlan(plan);
        plan.setLehrplanVerweis({lehrplan[0], lehrplan[1], lehrplan[2]});
        plan.setKompetenzbereiche(1, ersteZeile);
        plan.setKompetenzbereiche(3, dritteZeile);
        const QByteArray datei = PlanText(plan, schule(), Jahr);
        if (plan.lehrplanVerweis().leer() && ersteZeile.isEmpty() && dritteZeile.isEmpty())
            QCOMPARE(datei, dateiInhalt(fixture(u"klein.xml"_s)));

        PlanDokument gelesen;
        const auto e = PlanLesen(gelesen, datei, Jahr);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QCOMPARE(verweisUnterschied(gelesen, plan), QString());
        for (int r = 1; r < 4; ++r)
            QCOMPARE(zeile(gelesen, r), zeile(plan, r));
        QCOMPARE(PlanText(gelesen, schule(), Jahr), datei);
    }

    // The companion files shipped with the example are the program's own.
    void beispielBegleitdateien()
    {
        const QString ordner = QStringLiteral(KOB_FIXTURES "/../../examples/");
        QCOMPARE(dateiInhalt(ordner + u"KOB.XSL"_s), QByteArray(XSLText) + "\r\n");
        QCOMPARE(dateiInhalt(ordner + u"KOB.DTD"_s), QByteArray(DTDText) + "\r\n");
    }

    void falschesDatumSchreibtNichts()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        schreiben(name, "alter Inhalt");
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZelle(1, SpDatum, QStringLiteral("Montag"));
        plan.setGeaendert(true);
        const auto e = DateiSpeichern(plan, name, schreibEinstellungen(true), Jahr);
        QCOMPARE(e.status, Status::Fehler);
        QVERIFY(!e.meldung.isEmpty());
        QCOMPARE(dateiInhalt(name), QByteArray("alter Inhalt"));
        QVERIFY(plan.Geaendert());
        // A save that wrote nothing leaves the plan's name as it was.
        QCOMPARE(plan.dateiName(), QString());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("KOB.XSL"))));
    }

    void speichernUndWiederLesen()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        PlanDokument plan;
        kleinerPlan(plan);
        plan.setGeaendert(true);
        const auto e = DateiSpeichern(plan, name, schreibEinstellungen(false), Jahr);
        QVERIFY2(e.ok(), qPrintable(e.meldung));
        QVERIFY(!plan.Geaendert());
        QCOMPARE(plan.dateiName(), name);
        QCOMPARE(dateiInhalt(name), dateiInhalt(fixture(QStringLiteral("klein.xml"))));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.xml")});
    }

    void schreibfehlerBehaeltGeaendert()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("fehlt/plan.xml"));
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setGeaendert(true);
        const auto e = DateiSpeichern(plan, name, schreibEinstellungen(true), Jahr);
        QCOMPARE(e.status, Status::Fehler);
        QVERIFY(e.meldung.contains(name));
        QVERIFY(plan.Geaendert());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // "Never saved" belongs to the plan, not to its name: only a new plan is
    // refused under the name it is shown by, and a file called Temp-something
    // is a plan like any other.
    void nieGespeichert_data()
    {
        QTest::addColumn<QString>("gelesen"); // the file read first; empty: a new plan "Temp1"
        QTest::addColumn<QString>("ziel");    // saved under; "Temp1" itself, else in the folder
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("neu, unter dem Anzeigenamen") << QString() << u"Temp1"_s << true;
        QTest::newRow("neu, unter einem Dateinamen") << QString() << u"Temp1.xml"_s << false;
        QTest::newRow("neu, im Ordner Temp") << QString() << u"Temp/Temp1"_s << false;
        for (const QString &datei : {u"Temperatur.xml"_s, u"Tempo.xml"_s, u"Template.xml"_s})
            QTest::newRow(qPrintable(datei)) << datei << datei << false;
    }

    void nieGespeichert()
    {
        QFETCH(QString, gelesen);
        QFETCH(QString, ziel);
        QFETCH(bool, abgelehnt);
        QTemporaryDir dir;
        PlanDokument plan;
        if (gelesen.isEmpty()) {
            QVERIFY(DateiEinlesen(plan, u"Temp1"_s, true).ok());
            QVERIFY(plan.nieGespeichert());
        } else {
            QVERIFY(QFile::copy(fixture(u"klein.xml"_s), dir.filePath(gelesen)));
            QVERIFY(DateiEinlesen(plan, dir.filePath(gelesen), false).ok());
            QVERIFY(!plan.nieGespeichert());
            PlanDokument klein;
            kleinerPlan(klein);
            QCOMPARE(zeile(plan, 1), zeile(klein, 1)); // read, not a new plan
        }
        plan.setGeaendert(true);
        const QString name = abgelehnt ? ziel : dir.filePath(ziel);
        QDir().mkpath(QFileInfo(name).path());
        const auto e = DateiSpeichern(plan, name, schreibEinstellungen(false), Jahr);
        if (abgelehnt) {
            QCOMPARE(e.status, Status::TempName);
            QCOMPARE(e.meldung, QStringLiteral("Benutzen sie \"Speichern unter\" "));
            QVERIFY(!QFile::exists(name));
            QVERIFY(plan.Geaendert());
            QVERIFY(plan.nieGespeichert());
        } else {
            QVERIFY2(e.ok(), qPrintable(e.meldung));
            QVERIFY(QFile::exists(name));
            QVERIFY(!plan.Geaendert());
            QVERIFY(!plan.nieGespeichert());
            QCOMPARE(plan.dateiName(), name);
        }
    }

    // The companion files are written whenever one of them is missing or is
    // not the program's own, and left alone when both are.
    void begleitdateien_data()
    {
        QTest::addColumn<bool>("xsl");
        QTest::addColumn<QByteArray>("xslVorher"); // "-": none there; "=": the program's own
        QTest::addColumn<QByteArray>("dtdVorher");
        QTest::newRow("keine da") << true << QByteArray("-") << QByteArray("-");
        QTest::newRow("beide richtig") << true << QByteArray("=") << QByteArray("=");
        QTest::newRow("kleine fremde XSL") << true << QByteArray(100, 'x') << QByteArray("alt");
        QTest::newRow("große fremde XSL") << true << QByteArray(2400, 'x') << QByteArray("=");
        QTest::newRow("DTD fehlt neben XSL") << true << QByteArray("=") << QByteArray("-");
        QTest::newRow("DTD fremd neben XSL") << true << QByteArray("=") << QByteArray("eigene");
        QTest::newRow("XSL fehlt neben DTD") << true << QByteArray("-") << QByteArray("=");
        QTest::newRow("Einstellung aus") << false << QByteArray("-") << QByteArray("alt");
    }

    void begleitdateien()
    {
        QFETCH(bool, xsl);
        QFETCH(QByteArray, xslVorher);
        QFETCH(QByteArray, dtdVorher);
        QTemporaryDir dir;
        const QString xslName = dir.filePath(QStringLiteral("KOB.XSL"));
        const QString dtdName = dir.filePath(QStringLiteral("KOB.DTD"));
        const QByteArray xslSoll = dateiInhalt(fixture(QStringLiteral("KOB.XSL")));
        const QByteArray dtdSoll = dateiInhalt(fixture(QStringLiteral("KOB.DTD")));
        const auto vorbereiten = [](const QString &name, const QByteArray &vorher,
                                    const QByteArray &soll) {
            if (vorher != "-")
                schreiben(name, vorher == "=" ? soll : vorher);
        };
        vorbereiten(xslName, xslVorher, xslSoll);
        vorbereiten(dtdName, dtdVorher, dtdSoll);
        PlanDokument plan;
        plan.NeuerPlan();
        QVERIFY(DateiSpeichern(plan, dir.filePath(QStringLiteral("p.xml")), schreibEinstellungen(xsl), Jahr).ok());
        if (xsl) {
            QCOMPARE(dateiInhalt(xslName), xslSoll);
            QCOMPARE(dateiInhalt(dtdName), dtdSoll);
        } else {
            QVERIFY(!QFile::exists(xslName));
            QCOMPARE(dateiInhalt(dtdName), dtdVorher);
        }
    }

    void browserAnsicht()
    {
        const QString xsltproc = QStandardPaths::findExecutable(QStringLiteral("xsltproc"));
        KOB_WERKZEUG_NOETIG(!xsltproc.isEmpty(), "xsltproc");
        QTemporaryDir dir;
        PlanDokument plan;
        kleinerPlan(plan);
        plan.setZelle(3, SpLehrstoff, QStringLiteral("<&> kostet 5 €"));
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        QVERIFY(DateiSpeichern(plan, name, schreibEinstellungen(true), Jahr).ok());

        QProcess proc;
        proc.setWorkingDirectory(dir.path());
        proc.start(xsltproc, {QStringLiteral("KOB.XSL"), QStringLiteral("plan.xml")});
        QVERIFY(proc.waitForFinished(30000));
        QCOMPARE(proc.exitCode(), 0);
        QVERIFY2(proc.readAllStandardError().isEmpty(), "xsltproc complained");
        const QString html = QString::fromUtf8(proc.readAllStandardOutput());
        QVERIFY(html.contains(QStringLiteral("<title>Kobplanung</title>")));
        QVERIFY(html.contains(QStringLiteral("Berufsschule Nord<br>Hafenstraße 3<br>4020 Linz")));
        QVERIFY(html.contains(QStringLiteral("Schuljahr: 2009/10")));
        QVERIFY(html.contains(QStringLiteral("Gegenstand: Deutsch")));
        QVERIFY(html.contains(QStringLiteral("Lehrbuch: Sprachbuch")));
        QVERIFY(html.contains(QStringLiteral(">20091005</td>")));
        QCOMPARE(html.count(QStringLiteral("<input type=\"checkbox\" name=\"K\"")), 3);
        QCOMPARE(html.count(QStringLiteral("<input type=\"checkbox\" name=\"K\" checked>")), 1);
        QVERIFY(html.contains(QStringLiteral("Erste Zeile<br>Zweite Zeile<br>")));
        QVERIFY(html.contains(QStringLiteral("&lt;&amp;&gt; kostet 5 €")));
        QVERIFY(html.contains(QStringLiteral("<br><br>Unterschrift des Lehrers</td>")));
        QVERIFY(!html.contains(QStringLiteral("Lehrplan:")));
        QVERIFY(!html.contains(QStringLiteral("Kompetenzbereiche")));
    }

    // A linked plan shows its curriculum under the header and each row's
    // competence areas under its text.
    void browserAnsichtMitVerweisen()
    {
        const QString xsltproc = QStandardPaths::findExecutable(QStringLiteral("xsltproc"));
        KOB_WERKZEUG_NOETIG(!xsltproc.isEmpty(), "xsltproc");
        QTemporaryDir dir;
        PlanDokument plan;
        verknuepfterPlan(plan);
        plan.setLehrplanVerweis({u"Elektro.xml"_s, {}, u"2"_s});
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        QVERIFY(DateiSpeichern(plan, name, schreibEinstellungen(true), Jahr).ok());

        QProcess proc;
        proc.setWorkingDirectory(dir.path());
        proc.start(xsltproc, {QStringLiteral("KOB.XSL"), QStringLiteral("plan.xml")});
        QVERIFY(proc.waitForFinished(30000));
        QCOMPARE(proc.exitCode(), 0);
        QVERIFY2(proc.readAllStandardError().isEmpty(), "xsltproc complained");
        const QString html = QString::fromUtf8(proc.readAllStandardOutput());
        QVERIFY2(html.contains(u"<td colspan=\"5\">Lehrplan: Elektro.xml, Schulstufe 2</td>"_s),
                 qPrintable(html));
        QVERIFY(html.contains(u"Zweite Zeile<br><font style=\"font-size: 9pt;\">"
                              u"Kompetenzbereiche: DK-1</font><br>"_s));
        QVERIFY(html.contains(u"Kompetenzbereiche: DK-2, DK-3 &lt;Sprache&gt; €</font>"_s));
        QCOMPARE(html.count(u"Kompetenzbereiche"_s), 2);
    }

    // Large plans read in one pass; no timing here, only that all rows arrive.
    void grosserPlan()
    {
        constexpr int zeilen = 10000;
        PlanDokument plan;
        plan.NeuerPlan();
        plan.setZeilenZahl(zeilen + 1);
        for (int r = 1; r <= zeilen; ++r)
            setzeZeile(plan, r, {QStringLiteral("05.10.09"), QString::number(r % 9), QString::number(r % 12),
                                 QStringLiteral("1"), QStringLiteral("Lehrstoff %1\r\nzweite Zeile").arg(r),
                                 QStringLiteral("Kern %1").arg(r), QStringLiteral("erweitert"),
                                 QStringLiteral("Kompetenz & mehr")});
        PlanDokument gelesen;
        QVERIFY(PlanLesen(gelesen, PlanText(plan, {}, Jahr)).ok());
        QCOMPARE(gelesen.zeilenZahl(), zeilen + 1);
        for (int r : {1, 4711, zeilen})
            QCOMPARE(zeile(gelesen, r), zeile(plan, r));
    }

    void beispielplan()
    {
        const QString name = QStringLiteral(KOB_FIXTURES "/../../examples/Beispiel.xml");
        PlanDokument plan;
        QVERIFY(DateiEinlesen(plan, name, false).ok());
        QVERIFY(plan.zeilenZahl() > 15);
        AppSettingsRecord e;
        e.Schule = QStringLiteral("Landesberufsschule Musterstadt");
        e.Strasse = QStringLiteral("Schulgasse 1");
        e.Ort = QStringLiteral("1234 Musterstadt");
        QCOMPARE(PlanText(plan, {e.Schule, e.Strasse, e.Ort}, Jahr), dateiInhalt(name));
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
