// Nothing a teacher wrote gets lost: a save that fails (a read-only folder, a
// disk that fills up during the write) leaves the previous plan file and the
// previous exports byte for byte as they were and reports the error, with the
// plan still marked changed; and hundreds of plans full of awkward characters
// come back from their file exactly as they were saved.

#include "core/plan/austausch.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/plan/zeichensatz.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"

#include "schreibfehler.h"
#include "schreibeinstellungen.h"
#include "testdateien.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

using namespace kob;
using Status = Ergebnis::Status;

namespace {

constexpr int Jahr = 2010;

// A plan of the given number of rows with German text in every column.
void plan(PlanDokument &p, int zeilen, const QString &wort)
{
    p.NeuerPlan();
    p.setKopf(KfSchuljahr, QStringLiteral("2009/10"));
    p.setKopf(KfGegenstand, QStringLiteral("Elektrotechnik"));
    p.setZeilenZahl(zeilen + 1);
    for (int r = 1; r <= zeilen; ++r) {
        p.setZelle(r, SpDatum, GridDatum(DatumWert(QDate(2009, 10, 5).addDays(r))));
        p.setZelle(r, SpStd, QStringLiteral("1"));
        p.setZelle(r, SpWo, QString::number(r / 5 + 1));
        p.setZelle(r, SpKS, QStringLiteral("0"));
        p.setZelle(r, SpLehrstoff, wort + QStringLiteral(" Größen und Einheiten\r\nÜbungen"));
        p.setZelle(r, SpKernstoff, QStringLiteral("Spannung; \"Strom\""));
        p.setZelle(r, SpKompetenzen, QStringLiteral("im Team arbeiten"));
        p.ZeilenHoehe(r);
    }
}

// How a write is made to fail: the folder read-only, or the file size limited
// to a share of the new file's size (0: not one byte fits; 1: all but the last
// byte).
enum class Sperre { Ordner, Platte };

struct Fehlschlag {
    Sperre art = Sperre::Ordner;
    double anteil = 0;
};

} // namespace

Q_DECLARE_METATYPE(Fehlschlag)

namespace {

// Each failure for a small new file (it fits the file's write buffer and
// only reaches the disk when the file is committed) and a large one; for the
// exports once as text and once as CSV.
void fehlschlaege(bool exporte)
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<Fehlschlag>("fehlschlag");
    QTest::addColumn<bool>("csv");
    const struct {
        const char *name;
        Fehlschlag fehlschlag;
    } arten[] = {
        {"Ordner schreibgeschützt", {Sperre::Ordner, 0}},
        {"Platte voll", {Sperre::Platte, 0}},
        {"Platte voll nach der Hälfte", {Sperre::Platte, 0.5}},
        {"Platte voll vor dem letzten Byte", {Sperre::Platte, 1}},
    };
    for (const bool csv : exporte ? std::vector{false, true} : std::vector{false}) {
        const char *format = !exporte ? "" : csv ? "CSV, " : "Text, ";
        for (const int zeilen : {5, 400})
            for (const auto &a : arten)
                QTest::addRow("%s%d Zeilen, %s", format, zeilen, a.name)
                    << zeilen << a.fehlschlag << csv;
    }
}

// Runs schreiben while the write is made to fail as f says; neueGroesse is the
// size the new file would have. False when the condition cannot be made here.
template <typename F>
bool scheitern(const Fehlschlag &f, const QString &ordner, qint64 neueGroesse, F schreiben)
{
    if (f.art == Sperre::Ordner) {
        SchreibgeschuetzterOrdner sperre(ordner);
        if (!sperre.wirksam())
            return false;
        schreiben();
    } else {
        const qint64 grenze = std::min(qint64(f.anteil * neueGroesse), neueGroesse - 1);
        Dateigroessengrenze sperre(grenze);
        if (!sperre.wirksam())
            return false;
        schreiben();
    }
    return true;
}

// ---- Random plans with awkward characters ---------------------------------

// Cell texts with every kind of character a plan may hold: markup and the
// plan's own tags, things that look like entities, control characters (lone
// CR and LF among them), Latin-1 letters and C1 codes, characters beyond
// Latin-1 up to emoji, blanks at both ends, and line breaks. For a CSV file
// only what its code page holds, and no lone CR or LF: a CSV line break is
// any of them and comes back as the CR LF cells use.
class ZufallsText {
public:
    ZufallsText(unsigned saat, bool csv) : zufall_(saat), csv_(csv) {}

    int wuerfel(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

    QString zeile()
    {
        QString z;
        const int stuecke = wuerfel(0, 12);
        for (int i = 0; i < stuecke; ++i)
            z += stueck();
        return z;
    }

    QString zelle()
    {
        if (wuerfel(0, 5) == 0)
            return QString();
        QStringList zeilen;
        const int n = wuerfel(1, 5);
        for (int i = 0; i < n; ++i)
            zeilen << zeile();
        return zeilen.join(QStringLiteral("\r\n"));
    }

    QString datum()
    {
        if (wuerfel(0, 4) == 0)
            return QString();
        const QDate d = QDate(1960, 1, 1).addDays(wuerfel(0, 36524)); // to 2059
        return GridDatum(DatumWert(d));
    }

private:
    QString stueck()
    {
        static const QStringList besondere = {
            QStringLiteral("&"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\""),
            QStringLiteral("'"), QStringLiteral(";"), QStringLiteral("&amp;"),
            QStringLiteral("&lt;"), QStringLiteral("&#65;"), QStringLiteral("&#x41;"),
            QStringLiteral("&#;"), QStringLiteral("&;"), QStringLiteral("&#99999999;"),
            QStringLiteral("&nbsp;"), QStringLiteral("<ZEILE>"), QStringLiteral("</ZEILE>"),
            QStringLiteral("<LS>"), QStringLiteral("</LS>"), QStringLiteral("<TEXT>"),
            QStringLiteral("</TEXT>"), QStringLiteral("<KOBPLANUNG>"),
            QStringLiteral("</KOBPLANUNG>"), QStringLiteral("<DATE>"), QStringLiteral("]]>"),
            QStringLiteral("<!--"), QStringLiteral("<?xml"), QStringLiteral("  "),
            QStringLiteral("\t"), QStringLiteral("Größe"), QStringLiteral("Maß"),
            QStringLiteral("Übung"), QStringLiteral("€"), QStringLiteral("„Zitat“"),
            QStringLiteral("–"), QStringLiteral("…"), QStringLiteral("😀"),
            QStringLiteral("漢字"), QStringLiteral("e\u0301"), QStringLiteral("\uFFFD"),
            QStringLiteral("\u00A0"), QStringLiteral("\u00AD"), QStringLiteral("ÿ"),
            QStringLiteral("Wort"), QStringLiteral(" "),
        };
        switch (wuerfel(0, 5)) {
        case 0: {
            const QString s = besondere[wuerfel(0, int(besondere.size()) - 1)];
            if (!csv_ || Windows1252Darstellbar(s))
                return s;
            return QStringLiteral("?");
        }
        case 1: { // a control character, NUL included
            int c = wuerfel(0, 31);
            if (csv_ && (c == '\r' || c == '\n'))
                c = '\t';
            return QString(QChar(char16_t(c)));
        }
        // The exchange files hold no C1 controls: their bytes read as Windows-1252.
        case 2: return QString(QChar(char16_t(wuerfel(csv_ ? 0xA0 : 0x80, 0xFF))));
        case 3:
            if (!csv_) {
                const char32_t c = char32_t(wuerfel(0, 1) ? wuerfel(0x100, 0xD7FF)
                                                           : wuerfel(0x10000, 0x10FFFF));
                return QString::fromUcs4(&c, 1);
            }
            // Each character Windows-1252 holds in 0x80-0x9F.
            return QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ").at(wuerfel(0, 26));
        default: return QString(QChar(char16_t(wuerfel(0x20, 0x7E))));
        }
    }

    std::mt19937 zufall_;
    bool csv_;
};

void zufallsPlan(PlanDokument &p, ZufallsText &z)
{
    p.NeuerPlan();
    for (int f = 0; f < KopfFelder; ++f)
        p.setKopf(KopfFeld(f), z.zeile());
    const int zeilen = z.wuerfel(1, 30);
    p.setZeilenZahl(zeilen + 1);
    for (int r = 1; r <= zeilen; ++r) {
        p.setZelle(r, SpDatum, z.datum());
        p.setZelle(r, SpStd, z.wuerfel(0, 3) ? QString::number(z.wuerfel(0, 9)) : z.zeile());
        p.setZelle(r, SpWo, z.wuerfel(0, 3) ? QString::number(z.wuerfel(1, 52)) : z.zeile());
        const QString ks[] = {QString(), QStringLiteral("0"), QStringLiteral("1")};
        p.setZelle(r, SpKS, z.wuerfel(0, 5) ? ks[z.wuerfel(0, 2)] : z.zeile());
        for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
            p.setZelle(r, s, z.zelle());
        p.ZeilenHoehe(r);
        QStringList bereiche;
        for (int i = z.wuerfel(-3, 3); i > 0; --i)
            bereiche << z.zeile();
        p.setKompetenzbereiche(r, bereiche);
    }
    if (z.wuerfel(0, 1))
        p.setLehrplanVerweis({z.zeile(), z.zeile(), z.zeile()});
}

// The plan as its file holds it: control characters that no XML file may
// hold replaced, a vertical tab or form feed in a text cell by a line break.
// Returns how many were replaced.
int wieGespeichert(PlanDokument &p)
{
    int ersetzt = 0;
    const auto ersetzen = [&](const QString &text) {
        return SteuerzeichenErsetzen(text, false, ersetzt);
    };
    for (int f = 0; f < KfRaum; ++f) // Raum is not stored
        p.setKopf(KopfFeld(f), ersetzen(p.kopf(KopfFeld(f))));
    const LehrplanVerweis v = p.lehrplanVerweis();
    p.setLehrplanVerweis({ersetzen(v.datei), ersetzen(v.gegenstand), ersetzen(v.stufe)});
    for (int r = 1; r < p.zeilenZahl(); ++r) {
        for (int s = SpDatum; s <= SpKompetenzen; ++s)
            p.setZelle(r, s, SteuerzeichenErsetzen(p.zelle(r, s), s >= SpLehrstoff, ersetzt));
        p.ZeilenHoehe(r); // a line break more is a line more
        QStringList bereiche;
        for (const QString &id : p.kompetenzbereiche(r))
            bereiche << ersetzen(id);
        p.setKompetenzbereiche(r, bereiche);
    }
    return ersetzt;
}

QString sichtbar(const QString &t)
{
    QString s;
    for (QChar c : t)
        s += c.unicode() >= 0x20 && c.unicode() < 0x7F
                 ? QString(c)
                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return s;
}

// The first difference in header and cells, Raum aside; empty when none.
// A date may come back with all four digits of its year where two would
// read as another century: the same day, written safer.
bool gleichesDatum(int spalte, const QString &a, const QString &b)
{
    if (spalte != SpDatum || a.isEmpty() || b.size() != a.size() + 2)
        return false;
    try {
        return GridDatumLesen(a, Jahr) == GridDatumLesen(b, Jahr);
    } catch (const Fehler &) {
        return false;
    }
}

QString unterschied(const PlanDokument &a, const PlanDokument &b)
{
    if (a.zeilenZahl() != b.zeilenZahl())
        return QStringLiteral("%1 rows, read back %2").arg(a.zeilenZahl()).arg(b.zeilenZahl());
    if (a.lehrplanVerweis() != b.lehrplanVerweis())
        return QStringLiteral("the link to the curriculum: %1, read back %2")
            .arg(sichtbar(a.lehrplanVerweis().datei), sichtbar(b.lehrplanVerweis().datei));
    for (int f = 0; f < KfRaum; ++f)
        if (a.kopf(KopfFeld(f)) != b.kopf(KopfFeld(f)))
            return QStringLiteral("header field %1: %2, read back %3")
                .arg(f).arg(sichtbar(a.kopf(KopfFeld(f))), sichtbar(b.kopf(KopfFeld(f))));
    for (int r = 1; r < a.zeilenZahl(); ++r)
        for (int s = 0; s < SpaltenZahl; ++s)
            if (a.zelle(r, s) != b.zelle(r, s) && !gleichesDatum(s, a.zelle(r, s), b.zelle(r, s)))
                return QStringLiteral("row %1 column %2: %3, read back %4")
                    .arg(r).arg(s).arg(sichtbar(a.zelle(r, s)), sichtbar(b.zelle(r, s)));
    for (int r = 1; r < a.zeilenZahl(); ++r)
        if (a.kompetenzbereiche(r) != b.kompetenzbereiche(r))
            return QStringLiteral("row %1: areas %2, read back %3")
                .arg(r)
                .arg(sichtbar(a.kompetenzbereiche(r).join(u'|')),
                     sichtbar(b.kompetenzbereiche(r).join(u'|')));
    return QString();
}

} // namespace

class TestVerlustfrei : public QObject {
    Q_OBJECT

private slots:
    void planSpeichernScheitert_data() { fehlschlaege(false); }

    // The previous file stays, no temporary file is left behind, the error
    // names the file, and the plan stays changed; once the cause is gone the
    // same plan saves.
    void planSpeichernScheitert()
    {
        QFETCH(int, zeilen);
        QFETCH(Fehlschlag, fehlschlag);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        PlanDokument p;
        plan(p, 3, QStringLiteral("alt"));
        QVERIFY(DateiSpeichern(p, name, schreibEinstellungen(false), Jahr).ok());
        const QByteArray vorher = dateiInhalt(name);
        const QStringList dateien = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        plan(p, zeilen, QStringLiteral("neu"));
        p.setGeaendert(true);
        const QByteArray neu = PlanText(p, {QStringLiteral("Berufsschule Nord"),
                                            QStringLiteral("Hafenstraße 3"),
                                            QStringLiteral("4020 Linz")}, Jahr);
        Ergebnis e;
        if (!scheitern(fehlschlag, dir.path(), neu.size(),
                       [&] { e = DateiSpeichern(p, name, schreibEinstellungen(false), Jahr); }))
            QSKIP("the write cannot be made to fail here");
        QCOMPARE(e.status, Status::Fehler);
        QVERIFY2(e.meldung.contains(name), qPrintable(e.meldung));
        QVERIFY(p.Geaendert());
        QCOMPARE(dateiInhalt(name), vorher);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), dateien);

        QVERIFY(DateiSpeichern(p, name, schreibEinstellungen(false), Jahr).ok());
        QCOMPARE(dateiInhalt(name), neu);
        QVERIFY(!p.Geaendert());
    }

    // The plan is written, the style sheet is not: the plan counts as saved,
    // and the previous companion files stay as they were.
    void begleitdateienScheitern()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        const QString xsl = dir.filePath(QStringLiteral("KOB.XSL"));
        const QString dtd = dir.filePath(QStringLiteral("KOB.DTD"));
        const QByteArray alteXsl(100, 'x'); // too small: due to be rewritten
        const QByteArray alteDtd("<!ELEMENT alt (#PCDATA)>\r\n");
        for (const auto &[datei, inhalt] : {std::pair{xsl, alteXsl}, std::pair{dtd, alteDtd}}) {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        PlanDokument p;
        plan(p, 2, QStringLiteral("neu"));
        p.setGeaendert(true);
        const qint64 planGroesse = PlanText(p, {QStringLiteral("Berufsschule Nord"),
                                                QStringLiteral("Hafenstraße 3"),
                                                QStringLiteral("4020 Linz")}, Jahr).size();
        QVERIFY(planGroesse < qint64(qstrlen(XSLText)));
        Ergebnis e;
        {
            Dateigroessengrenze sperre(planGroesse);
            if (!sperre.wirksam())
                QSKIP("no file size limit on this platform");
            e = DateiSpeichern(p, name, schreibEinstellungen(true), Jahr);
        }
        QCOMPARE(e.status, Status::BegleitdateiFehler);
        QVERIFY(!e.meldung.isEmpty());
        QVERIFY(!p.Geaendert());
        PlanDokument wieder;
        QVERIFY(DateiEinlesen(wieder, name, false).ok());
        QCOMPARE(wieder.zelle(2, SpLehrstoff), p.zelle(2, SpLehrstoff));
        QCOMPARE(dateiInhalt(xsl), alteXsl);
        QCOMPARE(dateiInhalt(dtd), alteDtd);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void exportScheitert_data() { fehlschlaege(true); }

    void exportScheitert()
    {
        QFETCH(int, zeilen);
        QFETCH(Fehlschlag, fehlschlag);
        QFETCH(bool, csv);
        QTemporaryDir dir;
        const QString name = dir.filePath(csv ? QStringLiteral("plan.CSV") : QStringLiteral("plan.TXT"));
        const auto exportieren = [&](const PlanDokument &p) {
            return csv ? CSVExportieren(p, name) : TextExportieren(p, name);
        };
        PlanDokument p;
        plan(p, 3, QStringLiteral("alt"));
        QVERIFY(exportieren(p).ok());
        const QByteArray vorher = dateiInhalt(name);
        const QStringList dateien = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        plan(p, zeilen, QStringLiteral("neu"));
        Zeichenersatz ersatz;
        const qint64 neueGroesse = (csv ? CSVExportDaten(p, ersatz) : TextExportDaten(p, ersatz)).size();
        Ergebnis e;
        if (!scheitern(fehlschlag, dir.path(), neueGroesse, [&] { e = exportieren(p); }))
            QSKIP("the write cannot be made to fail here");
        QVERIFY(!e.ok());
        QVERIFY2(e.meldung.contains(name), qPrintable(e.meldung));
        QCOMPARE(dateiInhalt(name), vorher);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), dateien);
    }

    // Saved, reopened, identical: header, every cell, the line counts, the
    // links to a curriculum; only the control characters that would make the
    // file ill-formed come back replaced, as many as the save reported.
    // Saving the reopened plan gives the same bytes again.
    void zufaelligeRundreise()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("plan.xml"));
        ZufallsText zufall(20091005, false);
        for (int n = 0; n < 400; ++n) {
            PlanDokument p;
            zufallsPlan(p, zufall);
            const Ergebnis gespeichertErgebnis =
                DateiSpeichern(p, name, schreibEinstellungen(false), Jahr);
            QVERIFY(gespeichertErgebnis.ok());
            QCOMPARE(gespeichertErgebnis.ersetzt, wieGespeichert(p));
            const QByteArray gespeichert = dateiInhalt(name);
            PlanDokument wieder;
            // Read in the year it was saved in: two-digit years mean the same.
            const Ergebnis e = DateiEinlesen(wieder, name, false, Jahr);
            QVERIFY2(e.ok(), qPrintable(e.meldung));
            const QString u = unterschied(p, wieder);
            QVERIFY2(u.isEmpty(), qPrintable(QStringLiteral("plan %1: %2").arg(n).arg(u)));
            QCOMPARE(wieder.kopf(KfRaum), QString());
            QVERIFY(!wieder.Geaendert());
            QCOMPARE(PlanText(wieder, {QStringLiteral("Berufsschule Nord"),
                                       QStringLiteral("Hafenstraße 3"),
                                       QStringLiteral("4020 Linz")}, Jahr),
                     gespeichert);
        }
    }

    // The four text columns through a CSV file and back, for every character
    // the file's code page holds.
    void zufaelligeCSVRundreise()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("plan.CSV"));
        ZufallsText zufall(19032010, true);
        for (int n = 0; n < 400; ++n) {
            PlanDokument p;
            p.NeuerPlan();
            const int zeilen = zufall.wuerfel(1, 20);
            p.setZeilenZahl(zeilen + 1);
            for (int r = 1; r <= zeilen; ++r)
                for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
                    p.setZelle(r, s, zufall.zelle());
            const Ergebnis aus = CSVExportieren(p, name);
            QVERIFY(aus.ok());
            QCOMPARE(aus.ersetzt, 0);
            PlanDokument wieder;
            wieder.NeuerPlan();
            const ErgebnisMit<int> ein = CSVImportieren(wieder, name);
            QVERIFY(ein.ok());
            QCOMPARE(ein.wert, zeilen);
            for (int r = 1; r <= zeilen; ++r)
                for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
                    QVERIFY2(wieder.zelle(r + 1, s) == p.zelle(r, s),
                             qPrintable(QStringLiteral("plan %1 row %2 column %3: %4, read back %5")
                                            .arg(n).arg(r).arg(s)
                                            .arg(sichtbar(p.zelle(r, s)),
                                                 sichtbar(wieder.zelle(r + 1, s)))));
        }
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestVerlustfrei)
#include "tst_verlustfrei.moc"
