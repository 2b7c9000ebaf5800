// Reading the command line: which job or window a call asks for, the values
// each job takes, the German messages of wrong calls, and a job run through
// it with the user's settings.
#include "app/kommandozeile.h"
#include "core/settings/appsettings.h"
#include "uitestumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(kob::Aufruf::Art)

class TestKommandozeile : public QObject {
    Q_OBJECT

private slots:
    void lesen_data();
    void lesen();
    void falscherAufruf_data();
    void falscherAufruf();
    void kalenderOptionen();
    void kalenderOhneZusatz();
    void pdfWerte();
    void hilfeNenntJedeOption();
    void auftragMitEinstellungen();
    void ausgabeBleibtInIhrerBahn_data();
    void ausgabeBleibtInIhrerBahn();
    void ausgabeNieAufKalenderUndKopien_data();
    void ausgabeNieAufKalenderUndKopien();
    void exportErsetztNurFremdeZeichen_data();
    void exportErsetztNurFremdeZeichen();
    void kalenderNurUeberKalender();
    void abdeckung_data();
    void abdeckung();
};

namespace {

QByteArray inhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Runs the job of the arguments; the exit code and what it said.
std::pair<int, QString> ausfuehren(const QStringList &argumente)
{
    QString meldung;
    QTextStream strom(&meldung);
    const int code = KommandozeilenAuftrag(KommandozeileLesen(argumente), strom);
    strom.flush();
    return {code, meldung};
}

void schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    QVERIFY2(datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size(),
             qPrintable(pfad));
}

// A plan of one row whose Lehrstoff holds the bytes given.
QByteArray planMit(const QByteArray &lehrstoff)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><KOBPLANUNG><KOPF><KLASSE>2BE</KLASSE>"
           "</KOPF><ZEILE><DATE>20100301</DATE><STD>1</STD><WOCHE>1</WOCHE><KS>0</KS><TEXT><LS>"
           + lehrstoff + "</LS></TEXT></ZEILE></KOBPLANUNG>\r\n";
}

} // namespace

void TestKommandozeile::lesen_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<Aufruf::Art>("art");
    QTest::addColumn<QStringList>("dateien");
    QTest::addColumn<QString>("ausgabe");
    using A = Aufruf::Art;

    QTest::newRow("nichts") << QStringList() << A::Fenster << QStringList() << QString();
    QTest::newRow("Pläne und ein neuer")
        << QStringList{u"a.xml"_s, u"Temp1"_s} << A::Fenster
        << QStringList{u"a.xml"_s, u"Temp1"_s} << QString();
    QTest::newRow("-- beendet die Optionen")
        << QStringList{u"--"_s, u"--seltsam.xml"_s} << A::Fenster
        << QStringList{u"--seltsam.xml"_s} << QString();
    QTest::newRow("--help") << QStringList{u"--help"_s} << A::Hilfe << QStringList() << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << A::Hilfe << QStringList() << QString();
    QTest::newRow("--help vor einem Auftrag")
        << QStringList{u"--csv"_s, u"a.csv"_s, u"--help"_s} << A::Hilfe << QStringList()
        << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << A::Version << QStringList()
                               << QString();
    QTest::newRow("csv") << QStringList{u"--csv"_s, u"a.csv"_s, u"p.xml"_s} << A::Csv
                         << QStringList{u"p.xml"_s} << u"a.csv"_s;
    QTest::newRow("csv, Plan zuerst") << QStringList{u"p.xml"_s, u"--csv"_s, u"a.csv"_s}
                                      << A::Csv << QStringList{u"p.xml"_s} << u"a.csv"_s;
    QTest::newRow("csv mit =") << QStringList{u"--csv=a.csv"_s, u"p.xml"_s} << A::Csv
                               << QStringList{u"p.xml"_s} << u"a.csv"_s;
    QTest::newRow("ics") << QStringList{u"--ics"_s, u"a.ics"_s, u"p.xml"_s} << A::Ics
                         << QStringList{u"p.xml"_s} << u"a.ics"_s;
    QTest::newRow("txt") << QStringList{u"--txt"_s, u"a.txt"_s, u"p.xml"_s} << A::Txt
                         << QStringList{u"p.xml"_s} << u"a.txt"_s;
    QTest::newRow("abdeckung") << QStringList{u"--abdeckung"_s, u"p.xml"_s} << A::Abdeckung
                               << QStringList{u"p.xml"_s} << QString();
    QTest::newRow("kalender-erstellen")
        << QStringList{u"--kalender-erstellen"_s, u"2024-09-02"_s, u"2024-11-08"_s}
        << A::KalenderErstellen << QStringList{u"2024-09-02"_s, u"2024-11-08"_s} << QString();
    // The PDF prints count their plans themselves, with their own messages.
    QTest::newRow("pdf ohne Plan") << QStringList{u"--pdf"_s, u"a.pdf"_s} << A::Pdf
                                   << QStringList() << u"a.pdf"_s;
    QTest::newRow("kalender-pdf") << QStringList{u"--kalender-pdf"_s, u"k.pdf"_s, u"--lehrer"_s}
                                  << A::KalenderPdf << QStringList() << u"k.pdf"_s;
}

void TestKommandozeile::lesen()
{
    QFETCH(QStringList, argumente);
    QFETCH(Aufruf::Art, art);
    QFETCH(QStringList, dateien);
    QFETCH(QString, ausgabe);
    const Aufruf aufruf = KommandozeileLesen(argumente);
    QCOMPARE(aufruf.fehler, QString());
    QCOMPARE(aufruf.art, art);
    if (art != Aufruf::Art::Hilfe && art != Aufruf::Art::Version) {
        QCOMPARE(aufruf.dateien, dateien);
        QCOMPARE(aufruf.ausgabe, ausgabe);
    }
}

void TestKommandozeile::falscherAufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("fehler");

    QTest::newRow("unbekannte lange Option")
        << QStringList{u"--gibtsnicht"_s} << u"Unbekannte Option „--gibtsnicht“."_s;
    QTest::newRow("unbekannte kurze Option")
        << QStringList{u"-x"_s, u"p.xml"_s} << u"Unbekannte Option „-x“."_s;
    QTest::newRow("alte Schreibweise mit einem Strich")
        << QStringList{u"-pdf"_s, u"a.pdf"_s, u"p.xml"_s} << u"Unbekannte Option „-p“."_s;
    QTest::newRow("Wert fehlt am Ende")
        << QStringList{u"p.xml"_s, u"--csv"_s} << u"Nach „--csv“ fehlt ein Wert."_s;
    QTest::newRow("Schalter mit Wert")
        << QStringList{u"--pdf"_s, u"a.pdf"_s, u"--alles=ja"_s, u"p.xml"_s}
        << u"„--alles“ nimmt keinen Wert."_s;
    QTest::newRow("zwei Aufträge")
        << QStringList{u"--csv"_s, u"a.csv"_s, u"--txt"_s, u"a.txt"_s, u"p.xml"_s}
        << u"„--csv“ und „--txt“ gehen nicht zusammen: nur ein Auftrag auf einmal."_s;
    QTest::newRow("Zusatz ohne seinen Auftrag")
        << QStringList{u"--alles"_s, u"p.xml"_s} << u"„--alles“ gilt nur mit „--pdf“."_s;
    QTest::newRow("Kalender-Zusatz beim Export")
        << QStringList{u"--csv"_s, u"a.csv"_s, u"--frei"_s, u"2024-10-02"_s, u"p.xml"_s}
        << u"„--frei“ gilt nur mit „--kalender-erstellen“."_s;
    QTest::newRow("Druckart ohne Kalenderdruck")
        << QStringList{u"--pdf"_s, u"a.pdf"_s, u"--liste"_s, u"p.xml"_s}
        << u"„--liste“ gilt nur mit „--kalender-pdf“."_s;
    QTest::newRow("csv ohne Plan")
        << QStringList{u"--csv"_s, u"a.csv"_s} << u"„--csv“ braucht genau einen Plan."_s;
    QTest::newRow("ics ohne Plan")
        << QStringList{u"--ics"_s, u"a.ics"_s} << u"„--ics“ braucht genau einen Plan."_s;
    QTest::newRow("txt mit zwei Plänen")
        << QStringList{u"--txt"_s, u"a.txt"_s, u"p.xml"_s, u"q.xml"_s}
        << u"„--txt“ braucht genau einen Plan."_s;
    QTest::newRow("abdeckung ohne Plan")
        << QStringList{u"--abdeckung"_s} << u"„--abdeckung“ braucht genau einen Plan."_s;
    QTest::newRow("abdeckung mit zwei Plänen")
        << QStringList{u"--abdeckung"_s, u"p.xml"_s, u"q.xml"_s}
        << u"„--abdeckung“ braucht genau einen Plan."_s;
    QTest::newRow("abdeckung mit Wert")
        << QStringList{u"--abdeckung=p.xml"_s} << u"„--abdeckung“ nimmt keinen Wert."_s;
    QTest::newRow("Kalender mit einem Tag")
        << QStringList{u"--kalender-erstellen"_s, u"2024-09-02"_s}
        << u"--kalender-erstellen braucht den ersten und den letzten Tag des Lehrganges "
           "(JJJJ-MM-TT)."_s;
}

void TestKommandozeile::falscherAufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, fehler);
    const Aufruf aufruf = KommandozeileLesen(argumente);
    QCOMPARE(aufruf.art, Aufruf::Art::Falsch);
    QCOMPARE(aufruf.fehler, fehler);

    // What the user sees: the fault first, then the short usage.
    const QStringList zeilen = KurzeVerwendung(aufruf.fehler).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(zeilen.first(), u"kob: "_s + fehler);
    QVERIFY(zeilen.size() <= 10);
    QCOMPARE(zeilen.last(), u"„kob --help“ zeigt alle Optionen."_s);

    // Run anyway, it refuses with the exit code of a wrong call.
    QString meldung;
    QTextStream strom(&meldung);
    UiTestUmgebung umgebung;
    QCOMPARE(KommandozeilenAuftrag(aufruf, strom), 2);
    strom.flush();
    QVERIFY(meldung.startsWith(u"kob: "_s + fehler));
}

void TestKommandozeile::kalenderOptionen()
{
    const Aufruf aufruf = KommandozeileLesen(
        {u"--kalender-erstellen"_s, u"2024-09-02"_s, u"2025-06-27"_s, u"--bundesland"_s,
         u"Tirol"_s, u"--herbstferien"_s, u"--frei"_s, u"2024-10-02"_s, u"--frei"_s,
         u"2025-05-02..2025-05-09"_s, u"--semesterferien"_s, u"2025-02-17"_s, u"--schultag"_s,
         u"2025-03-19"_s, u"--schultag"_s, u"2025-06-10..2025-06-11"_s});
    QCOMPARE(aufruf.art, Aufruf::Art::KalenderErstellen);
    QCOMPARE(aufruf.dateien, (QStringList{u"2024-09-02"_s, u"2025-06-27"_s}));
    QCOMPARE(aufruf.kalender.bundesland, std::optional<QString>(u"Tirol"_s));
    QCOMPARE(aufruf.kalender.herbstferien, std::optional<bool>(true));
    QCOMPARE(aufruf.kalender.frei, (QStringList{u"2024-10-02"_s, u"2025-05-02..2025-05-09"_s}));
    QCOMPARE(aufruf.kalender.semesterferien, std::optional<QString>(u"2025-02-17"_s));
    QCOMPARE(aufruf.kalender.schultag, (QStringList{u"2025-03-19"_s, u"2025-06-10..2025-06-11"_s}));
}

// Choices not given stay unset, so the stored settings decide.
void TestKommandozeile::kalenderOhneZusatz()
{
    const Aufruf aufruf =
        KommandozeileLesen({u"--kalender-erstellen"_s, u"2024-09-02"_s, u"2024-11-08"_s});
    QVERIFY(!aufruf.kalender.bundesland.has_value());
    QVERIFY(!aufruf.kalender.herbstferien.has_value());
    QVERIFY(aufruf.kalender.frei.isEmpty());
    QVERIFY(!aufruf.kalender.semesterferien.has_value());
    QVERIFY(aufruf.kalender.schultag.isEmpty());
}

void TestKommandozeile::pdfWerte()
{
    Aufruf aufruf = KommandozeileLesen(
        {u"--kopien"_s, u"3"_s, u"p.xml"_s, u"--pdf"_s, u"a.pdf"_s, u"--alles"_s});
    QCOMPARE(aufruf.art, Aufruf::Art::Pdf);
    QVERIFY(aufruf.alles);
    QCOMPARE(aufruf.kopien, u"3"_s);
    QCOMPARE(aufruf.dateien, QStringList{u"p.xml"_s});

    aufruf = KommandozeileLesen({u"--pdf"_s, u"a.pdf"_s, u"p.xml"_s});
    QVERIFY(!aufruf.alles);
    QVERIFY(aufruf.kopien.isNull());

    aufruf = KommandozeileLesen(
        {u"--kalender-pdf"_s, u"k.pdf"_s, u"--schueler"_s, u"--liste"_s});
    QCOMPARE(aufruf.druckArten, (QStringList{u"--liste"_s, u"--schueler"_s}));
}

void TestKommandozeile::hilfeNenntJedeOption()
{
    const QString hilfe = HilfeText();
    QVERIFY(hilfe.startsWith(u"Aufruf: kob [PLAN.xml …]\n"_s));
    QVERIFY(hilfe.contains(u"\nOptionen:\n"_s));
    for (const QString &option :
         {u"-h, --help"_s, u"-v, --version"_s, u"--kalender-erstellen"_s,
          u"--bundesland NAME"_s, u"--herbstferien"_s, u"--frei DATUM[..DATUM]"_s,
          u"--semesterferien DATUM"_s, u"--schultag DATUM[..DATUM]"_s,
          u"--pdf AUSGABE.pdf"_s, u"--alles"_s, u"--kopien N"_s, u"--kalender-pdf AUSGABE.pdf"_s,
          u"--liste"_s, u"--schueler"_s, u"--lehrer"_s, u"--csv AUSGABE.csv"_s,
          u"--txt AUSGABE.txt"_s, u"--ics AUSGABE.ics"_s, u"--abdeckung"_s})
        QVERIFY2(hilfe.contains(u"\n  "_s + option + u' '), qPrintable(option));
    // Lines fit a terminal of 80 columns; wrapped descriptions keep their column.
    for (const QString &zeile : hilfe.split(u'\n'))
        QVERIFY2(zeile.size() <= 80, qPrintable(zeile));
    QVERIFY(hilfe.contains(u"(JJJJ-MM-TT).\n"_s));
}

// A job reads the user's settings first: the calendar goes where they say.
void TestKommandozeile::auftragMitEinstellungen()
{
    UiTestUmgebung umgebung;
    const QString kalender = umgebung.pfad(u"Mein Kalender.str"_s);
    {
        auto speicher = OeffneEinstellungsSpeicher();
        SchreibeRegister(*speicher, StandardEinstellungen(kalender), {100, 100, 800, 600});
    }
    QString meldung;
    QTextStream strom(&meldung);
    const Aufruf aufruf =
        KommandozeileLesen({u"--kalender-erstellen"_s, u"2024-09-02"_s, u"2024-11-08"_s});
    QCOMPARE(KommandozeilenAuftrag(aufruf, strom), 0);
    strom.flush();
    QCOMPARE(meldung, QString());
    QVERIFY(QFile(kalender).size() > 0);
}

// An export never replaces its own plan (by any name), another plan, a
// folder or a device: exit code 1, a message, every file as it was.
void TestKommandozeile::ausgabeBleibtInIhrerBahn_data()
{
    QTest::addColumn<QString>("auftrag");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("meldung");
    for (const QString &auftrag : {u"--csv"_s, u"--txt"_s, u"--ics"_s}) {
        const auto zeile = [&](const char *name, const QString &ziel, const QString &meldung) {
            QTest::addRow("%s %s", qPrintable(auftrag), name) << auftrag << ziel << meldung;
        };
        zeile("onto its plan", u"Kurs.xml"_s, u"ist zugleich die Eingabe"_s);
        zeile("onto its plan through a link", u"Verweis.xml"_s, u"ist zugleich die Eingabe"_s);
        zeile("onto another plan", u"Anderer.xml"_s, u"ist ein KOB-Plan"_s);
        zeile("into a folder", u"Ordner"_s, u"ist ein Ordner"_s);
        zeile("onto a device", u"/dev/null"_s, u"ist keine gewöhnliche Datei"_s);
    }
}

void TestKommandozeile::ausgabeBleibtInIhrerBahn()
{
    QFETCH(QString, auftrag);
    QFETCH(QString, ziel);
    QFETCH(QString, meldung);
    UiTestUmgebung umgebung;
    const QByteArray plan = inhalt(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"));
    QVERIFY(!plan.isEmpty());
    for (const QString &name : {u"Kurs.xml"_s, u"Anderer.xml"_s}) {
        QFile datei(umgebung.pfad(name));
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(plan) == plan.size());
    }
    QVERIFY(QFile::link(umgebung.pfad(u"Kurs.xml"_s), umgebung.pfad(u"Verweis.xml"_s)));
    QVERIFY(QDir().mkdir(umgebung.pfad(u"Ordner"_s)));
    const QString ausgabe = ziel.startsWith(u'/') ? ziel : umgebung.pfad(ziel);

    const auto [code, text] = ausfuehren({auftrag, ausgabe, umgebung.pfad(u"Kurs.xml"_s)});
    QCOMPARE(code, 1);
    QVERIFY2(text.contains(meldung), qPrintable(text));
    QCOMPARE(inhalt(umgebung.pfad(u"Kurs.xml"_s)), plan);
    QCOMPARE(inhalt(umgebung.pfad(u"Anderer.xml"_s)), plan);
    QVERIFY(QFileInfo(umgebung.pfad(u"Ordner"_s)).isDir());
    QVERIFY(QDir(umgebung.pfad(u"Ordner"_s)).isEmpty());
}

// Nor the calendar (the one the settings name, also before it exists, and
// any other), the reasons beside it or the recovery copies: exit code 1, a
// message, the file as it was.
void TestKommandozeile::ausgabeNieAufKalenderUndKopien_data()
{
    QTest::addColumn<QString>("auftrag");
    QTest::addColumn<QString>("ziel"); // in the test's folder
    QTest::addColumn<QString>("meldung");
    for (const QString &auftrag : {u"--csv"_s, u"--txt"_s, u"--ics"_s}) {
        const auto zeile = [&](const char *name, const QString &ziel, const QString &meldung) {
            QTest::addRow("%s %s", qPrintable(auftrag), name) << auftrag << ziel << meldung;
        };
        zeile("onto the calendar", u"Kalender.str"_s, u"ist ein KOB-Kalender"_s);
        zeile("onto its reasons", u"Kalender.str.regeln"_s, u"Gründe der freien Tage"_s);
        zeile("onto a copy of the calendar", u"Kopie.str"_s, u"ist ein KOB-Kalender"_s);
        zeile("onto the settings' calendar not yet created", u"Neu/Kalender.str"_s,
              u"gehört zu KOB"_s);
        zeile("among the recovery copies", u"Daten/Wiederherstellung/Sitzung-1-1/Plan1.json"_s,
              u"gehört zu KOB"_s);
    }
}

void TestKommandozeile::ausgabeNieAufKalenderUndKopien()
{
    QFETCH(QString, auftrag);
    QFETCH(QString, ziel);
    QFETCH(QString, meldung);
    UiTestUmgebung umgebung;
    const QString kalender = umgebung.pfad(u"Kalender.str"_s);
    {
        auto speicher = OeffneEinstellungsSpeicher();
        SchreibeRegister(*speicher, StandardEinstellungen(kalender), {100, 100, 800, 600});
    }
    QCOMPARE(ausfuehren({u"--kalender-erstellen"_s, u"2024-09-02"_s, u"2024-11-08"_s}).first, 0);
    QVERIFY(QFile::copy(kalender, umgebung.pfad(u"Kopie.str"_s)));
    schreiben(umgebung.pfad(u"Kurs.xml"_s), inhalt(QStringLiteral(KOB_FIXTURES "/plan/klein.xml")));
    if (ziel.startsWith(u"Neu/"_s)) {
        QVERIFY(QDir().mkpath(umgebung.pfad(u"Neu"_s)));
        auto speicher = OeffneEinstellungsSpeicher();
        SchreibeRegister(*speicher, StandardEinstellungen(umgebung.pfad(ziel)), {100, 100, 800, 600});
    }
    QVERIFY(QDir().mkpath(umgebung.pfad(u"Daten/Wiederherstellung/Sitzung-1-1"_s)));
    const QString ausgabe = umgebung.pfad(ziel);
    const bool gab = QFileInfo::exists(ausgabe);
    const QByteArray vorher = inhalt(ausgabe);

    const auto [code, text] = ausfuehren({auftrag, ausgabe, umgebung.pfad(u"Kurs.xml"_s)});
    QCOMPARE(code, 1);
    QVERIFY2(text.contains(meldung), qPrintable(text));
    QCOMPARE(QFileInfo::exists(ausgabe), gab);
    QCOMPARE(inhalt(ausgabe), vorher);
}

// The exports are Windows-1252: its characters go into the file byte for
// byte, without a word; any other is replaced, named, and the job ends with
// its own exit code although the file is written.
void TestKommandozeile::exportErsetztNurFremdeZeichen_data()
{
    QTest::addColumn<QString>("auftrag");
    QTest::addColumn<QByteArray>("lehrstoff"); // in the plan file, ISO-8859-1 and references
    QTest::addColumn<QByteArray>("bytes");     // in the export
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("meldung");
    for (const QString &auftrag : {u"--csv"_s, u"--txt"_s}) {
        const auto zeile = [&](const char *name, const QByteArray &lehrstoff,
                               const QByteArray &bytes, int code, const QString &meldung) {
            QTest::addRow("%s %s", qPrintable(auftrag), name)
                << auftrag << lehrstoff << bytes << code << meldung;
        };
        zeile("Windows-1252", "5&#8364;&#8222;a&#8220;&#8218;b&#8216;&#8211;&#8230;&#382;&#8240;",
              "5\x80\x84" "a\x93\x82" "b\x91\x96\x85\x9e\x89", 0, QString());
        zeile("Windows-1252 als Bytes", "5\x80\x84" "a\x93", "5\x80\x84" "a\x93", 0, QString());
        zeile("fremdes Zeichen", "Erd&#337;s&#8364;", "Erdos\x80", ErsatzExitCode,
              u"„ő“ (U+0151)"_s);
    }
}

void TestKommandozeile::exportErsetztNurFremdeZeichen()
{
    QFETCH(QString, auftrag);
    QFETCH(QByteArray, lehrstoff);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QString, meldung);
    UiTestUmgebung umgebung;
    schreiben(umgebung.pfad(u"Kurs.xml"_s), planMit(lehrstoff));
    const QString ausgabe = umgebung.pfad(u"Kurs.aus"_s);

    const auto [ende, text] = ausfuehren({auftrag, ausgabe, umgebung.pfad(u"Kurs.xml"_s)});
    QCOMPARE(ende, code);
    if (meldung.isEmpty())
        QCOMPARE(text, QString());
    else
        QVERIFY2(text.contains(meldung), qPrintable(text));
    QVERIFY2(inhalt(ausgabe).startsWith(bytes + (auftrag == u"--csv"_s ? ";;;\r\n" : "\r\n")),
             inhalt(ausgabe).toHex(' ').constData());
}

// The calendar creation replaces an earlier calendar, never the plan the
// settings name by mistake.
void TestKommandozeile::kalenderNurUeberKalender()
{
    UiTestUmgebung umgebung;
    const QString kalender = umgebung.pfad(u"Kurs.xml"_s);
    const QByteArray plan = inhalt(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"));
    {
        QFile datei(kalender);
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.write(plan) == plan.size());
        auto speicher = OeffneEinstellungsSpeicher();
        SchreibeRegister(*speicher, StandardEinstellungen(kalender), {100, 100, 800, 600});
    }
    const auto [code, text] =
        ausfuehren({u"--kalender-erstellen"_s, u"2024-09-02"_s, u"2024-11-08"_s});
    QCOMPARE(code, 1);
    QVERIFY2(text.contains(u"ist ein KOB-Plan"_s), qPrintable(text));
    QCOMPARE(inhalt(kalender), plan);
}

// The coverage goes to the job's output, its messages to the other stream.
void TestKommandozeile::abdeckung_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Beispiel") << QStringLiteral(KOB_FIXTURES "/../../examples/Projektpraktikum.xml")
                              << 0
                              << u"Kompetenzbereich\tBezeichnung\tgeplant\tSoll\n"
                                 "PP\tProjektpraktikum\t20\t20\n"
                                 "Summe\t\t28\t\n"_s
                              << QString();
    QTest::newRow("ohne Lehrplan") << QStringLiteral(KOB_FIXTURES "/plan/klein.xml") << 1
                                   << QString()
                                   << u"Der Plan „klein.xml“ ist mit keinem Lehrplan verbunden.\n"_s;
    // The fixture names a curriculum that is not there.
    QTest::newRow("Lehrplan fehlt") << QStringLiteral(KOB_FIXTURES "/plan/klein-lehrplan.xml") << 1
                                    << QString() << u"Deutsch & Kommunikation.xml"_s;
}

void TestKommandozeile::abdeckung()
{
    QFETCH(QString, plan);
    QFETCH(int, code);
    QFETCH(QString, ausgabe);
    QFETCH(QString, meldung);
    UiTestUmgebung umgebung;
    QString aus, fehler;
    QTextStream ausStrom(&aus), fehlerStrom(&fehler);
    QCOMPARE(KommandozeilenAuftrag(KommandozeileLesen({u"--abdeckung"_s, plan}), ausStrom,
                                   fehlerStrom),
             code);
    ausStrom.flush();
    fehlerStrom.flush();
    QCOMPARE(aus, ausgabe);
    if (meldung.isEmpty())
        QCOMPARE(fehler, QString());
    else
        QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestKommandozeile)
#include "tst_kommandozeile.moc"
