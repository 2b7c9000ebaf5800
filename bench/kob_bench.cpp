// ./kob bench: opening, saving, editing and printing large plans, measured
// against a general XML parser and against plain reading and writing of the
// same bytes. Prints one table; every time is the median of several runs.
//
//   kob_bench [--laeufe N] [--ordner DIR]
//                                   the whole table; the plans are made in DIR
//                                   and kept there (for profiling), else in a
//                                   temporary folder
//   kob_bench --nur-fenster [--laeufe N]
//                                   only the plan window's table
//   kob_bench --nur-csv [--laeufe N]
//                                   only kob --csv against xmllint --noout on
//                                   10,000 rows, by turns
//   kob_bench --nur-oeffnen PLAN    opens the plan and ends (measured as a child
//                                   for the memory of an open plan)
//   kob_bench --oeffnen-speichern PLAN ZIEL
//                                   opens the plan and saves it as ZIEL once
//                                   (for profiling either step alone)

#include "fenstermessung.h"
#include "messung.h"
#include "planerzeuger.h"

#include "core/calendar/kalenderverbindung.h"
#include "core/lehrplan/abdeckung.h"
#include "core/lehrplan/lehrplanlesen.h"
#include "core/lehrplan/planbilanz.h"
#include "core/plan/austausch.h"
#include "core/plan/dateizugriff.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/plan/planschritt.h"
#include "core/plan/wiederherstellung.h"
#include "ui/print/druckablauf.h"
#include "core/print/plandruck.h"
#include "core/print/recordingcanvas.h"
#include "core/settings/appsettings.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Jahr = 2010;
// A4 with 5 mm margins at 600 dpi: the printable area the PDF printer reports.
constexpr int Dpi = 600, SeiteBreite = 4726, SeiteHoehe = 6784;

QTextStream &aus()
{
    static QTextStream s(stdout);
    return s;
}

struct Messwerte {
    int zeilen = 0;
    QString datei;
    qint64 bytes = 0;
    double oeffnen = 0, xmllint = NAN, lesen = 0;
    double speichern = 0, schreiben = 0;
    double sicherung = NAN; // autosave: one recovery copy, record included
    double abzug = 0;       // the part of it on the UI thread: the snapshot
    double einfuegen = 0, loeschen = 0, verschieben = 0;
    // Undo history: a step recorded for a posted edit (the snapshot before
    // and the comparison after), undo and redo of an insert at row 1 and of
    // a linking that rewrote every date, and a history of 100 mixed steps.
    double schrittAufzeichnen = 0, verbindenAufzeichnen = 0;
    double einfuegenZurueck = 0, einfuegenWieder = 0;
    double verbindenZurueck = 0, verbindenWieder = 0;
    qint64 verlaufSchaetzung = 0; // what the steps say they hold
    qint64 verlaufHeap = -1;      // what freeing them gives back to the heap
    double druckMs = 0;
    int druckSeiten = 0;
    double pdfMs = NAN;          // the headless PDF print, in this process
    int pdfSeiten = 0;
    std::optional<KindLauf> programm; // "kob --pdf" as a whole, as a child
    double csvProgramm = NAN;         // "kob --csv" as a whole, as a child
    double csvXmllint = NAN;          // xmllint --noout, run by turns with it
    long oeffnenRssKb = 0;
};

AppSettingsRecord einstellungen()
{
    AppSettingsRecord e;
    e.XSL = false;
    e.Schule = u"Berufsschule für Elektrotechnik"_s;
    e.Strasse = u"Hafenstraße 3"_s;
    e.Ort = u"4020 Linz"_s;
    e.Linienstaerke = 2;
    return e;
}

QByteArray dateiInhalt(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pdfSeiten(const QString &name)
{
    static const QRegularExpression seite(u"/Type\\s*/Page(?![s\\w])"_s);
    const QString text = QString::fromLatin1(dateiInhalt(name));
    int n = 0;
    for (auto it = seite.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

void oeffnenMessen(Messwerte &m, int laeufe)
{
    m.oeffnen = medianMs(laeufe, [&] {
        PlanDokument plan;
        if (!DateiEinlesen(plan, m.datei, false).ok())
            qFatal("cannot open %s", qPrintable(m.datei));
    });
    m.lesen = medianMs(laeufe, [&] {
        QByteArray daten;
        DateiLesen(m.datei, daten);
    });
    const KindLauf x = kindMedian(laeufe, u"xmllint"_s, {u"--noout"_s, m.datei});
    if (x.gestartet && x.exitCode == 0)
        m.xmllint = x.ms;
}

void speichernMessen(Messwerte &m, PlanDokument &plan, const QString &ordner, int laeufe)
{
    const QString ziel = ordner + u"/gespeichert.xml"_s;
    const AppSettingsRecord e = einstellungen();
    m.speichern = medianMs(laeufe, [&] { DateiSpeichern(plan, ziel, e, Jahr); },
                           [&] { plan.setGeaendert(true); });
    const QByteArray gleichViel(dateiInhalt(ziel).size(), 'x');
    m.schreiben = medianMs(laeufe, [&] {
        QSaveFile f(ordner + u"/bytes.xml"_s);
        f.open(QIODevice::WriteOnly);
        f.write(gleichViel);
        f.commit();
    });
}

// What autosave does to a changed plan: its copy and record in a session folder.
void sicherungMessen(Messwerte &m, const PlanDokument &plan, const QString &ordner, int laeufe)
{
    Sitzung sitzung(ordner + u"/Wiederherstellung"_s);
    bool ok = true;
    const double ms = medianMs(laeufe, [&] { ok = ok && sitzung.sichern(1, plan, m.datei, Jahr).ok(); });
    if (ok)
        m.sicherung = ms;
    m.abzug = medianMs(laeufe, [&] { PlanAbzug(plan); });
    sitzung.entfernen(1);
    sitzung.beenden();
}

// Each operation is undone, untimed, before the next run, so every run sees
// the plan of the same length. They take well under a millisecond, so they
// run many times for a steady median.
void feldMessen(Messwerte &m, PlanDokument &plan, int laeufe)
{
    laeufe *= 15;
    const int letzte = plan.zeilenZahl() - 1;
    bool eingefuegt = false;
    m.einfuegen = medianMs(laeufe, [&] { plan.FeldEinfuegen(1); eingefuegt = true; },
                           [&] { if (eingefuegt) plan.FeldLoeschen(1); });
    plan.FeldLoeschen(1);
    bool geloescht = false;
    m.loeschen = medianMs(laeufe, [&] { plan.FeldLoeschen(1); geloescht = true; },
                          [&] { if (geloescht) plan.FeldEinfuegen(1); });
    plan.FeldEinfuegen(1);
    bool verschoben = false;
    m.verschieben = medianMs(laeufe, [&] { plan.FeldVerschieben(1, letzte); verschoben = true; },
                             [&] { if (verschoben) plan.FeldVerschieben(letzte, 1); });
}

// ---- Undo history --------------------------------------------------------

std::unique_ptr<PlanSchritt> aufzeichnen(PlanDokument &plan,
                                         const std::function<void(PlanDokument &)> &aenderung)
{
    const PlanStand vorher = plan.stand();
    aenderung(plan);
    return std::make_unique<PlanSchritt>(vorher, plan.stand());
}

// Every weekday a school day, for as many days as it takes to give each row of
// the plan a lesson slot (two lessons a day); versatz moves every date.
std::vector<TDtm> kalenderFuer(const PlanDokument &plan, int versatz)
{
    constexpr double Montag = 40063; // 7 September 2009
    std::vector<TDtm> tage;
    for (int i = 0, zeilen = 0; zeilen < plan.zeilenZahl() - 1; ++i) {
        TDtm tag;
        tag.Datum = Montag + 7 * versatz + i;
        tag.Wochentag = quint16(i % 7);
        tag.Unterricht = tag.Wochentag < 5 ? 1 : 0;
        zeilen += tag.Unterricht ? 2 : 0;
        tage.push_back(tag);
    }
    return tage;
}

WochenStunden zweiStunden()
{
    WochenStunden w;
    w.Mo = w.Di = w.Mi = w.Do = w.Fr = 2;
    return w;
}

// Undo and redo of one step, each run on the plan the other left; the plan
// ends as the step left it.
void schrittMessen(PlanDokument &plan, const PlanSchritt &schritt, int laeufe, double &zurueck,
                   double &wieder)
{
    bool zurueckGenommen = false;
    zurueck = medianMs(laeufe, [&] { schritt.undo(plan); zurueckGenommen = true; },
                       [&] { if (zurueckGenommen) schritt.redo(plan); });
    bool wiederholt = false;
    wieder = medianMs(laeufe, [&] { schritt.redo(plan); wiederholt = true; },
                      [&] { if (wiederholt) schritt.undo(plan); });
}

qint64 heapBytes()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// The mix of the 100-step history, ten of each in turn.
const char *const VerlaufMischung =
    "posted edit, header field, KS, insert, delete, move, copy, "
    "text import, CSV import (a few rows each), linking (every date)";

std::function<void(PlanDokument &)> gemischteAenderung(int i)
{
    const int zeile = 1 + (i * 7919) % 5000;
    switch (i % 10) {
    case 0:
        return [=](PlanDokument &p) {
            p.setZelle(zeile, SpLehrstoff, u"Wiederholung %1: Ohmsches Gesetz, Übungen"_s.arg(i));
            p.ZelleNachbearbeiten(zeile, SpLehrstoff);
        };
    case 1: return [=](PlanDokument &p) { p.setKopf(KfKlasse, u"%1AEL"_s.arg(i)); };
    case 2: return [=](PlanDokument &p) { p.KSUmschalten(zeile); };
    case 3: return [=](PlanDokument &p) { p.FeldEinfuegen(zeile); };
    case 4: return [=](PlanDokument &p) { p.FeldLoeschen(zeile); };
    case 5: return [=](PlanDokument &p) { p.FeldVerschieben(zeile, zeile + 2000); };
    case 6: return [=](PlanDokument &p) { p.FeldKopieren(zeile + 2000, zeile); };
    case 7:
        return [](PlanDokument &p) {
            TextImportDaten(p, "Ohm\r\nKirchhoff\r\n\r\nLeistung\r\n\r\nArbeit");
        };
    case 8: return [](PlanDokument &p) { CSVImportDaten(p, "a;b;c;d\r\ne;f\r\ng\r\n"); };
    default:
        return [=](PlanDokument &p) { KalenderVerbinden(p, kalenderFuer(p, i), zweiStunden(), 1); };
    }
}

void verlaufMessen(Messwerte &m, PlanDokument &plan, int laeufe)
{
    laeufe *= 3;
    int nr = 0;
    m.schrittAufzeichnen = medianMs(laeufe, [&] {
        aufzeichnen(plan, [&](PlanDokument &p) {
            p.setZelle(2, SpLehrstoff, u"Eingabe %1"_s.arg(++nr));
            p.ZelleNachbearbeiten(2, SpLehrstoff);
        });
    });
    const auto einfuegen = aufzeichnen(plan, [](PlanDokument &p) { p.FeldEinfuegen(1); });
    schrittMessen(plan, *einfuegen, laeufe, m.einfuegenZurueck, m.einfuegenWieder);
    einfuegen->undo(plan);
    // The linking itself is not timed: the snapshot after it and the comparison are.
    std::unique_ptr<PlanSchritt> verbinden;
    PlanStand vorher;
    m.verbindenAufzeichnen = medianMs(
        laeufe, [&] { verbinden = std::make_unique<PlanSchritt>(vorher, plan.stand()); },
        [&] {
            if (verbinden)
                verbinden->undo(plan);
            verbinden.reset();
            vorher = plan.stand();
            KalenderVerbinden(plan, kalenderFuer(plan, 1), zweiStunden(), 1);
        });
    schrittMessen(plan, *verbinden, laeufe, m.verbindenZurueck, m.verbindenWieder);
    verbinden->undo(plan);

    PlanDokument kopie;
    PlanErzeuger().fuellen(kopie, m.zeilen);
    std::vector<std::unique_ptr<PlanSchritt>> verlauf;
    for (int i = 0; i < 100; ++i)
        verlauf.push_back(aufzeichnen(kopie, gemischteAenderung(i)));
    for (const auto &schritt : verlauf)
        m.verlaufSchaetzung += schritt->speicherBytes();
    const qint64 mitVerlauf = heapBytes();
    verlauf.clear();
    if (mitVerlauf >= 0)
        m.verlaufHeap = mitVerlauf - heapBytes();
}

void druckMessen(Messwerte &m, const PlanDokument &plan, int laeufe)
{
    const AppSettingsRecord e = einstellungen();
    m.druckMs = medianMs(laeufe, [&] {
        RecordingCanvas canvas(Dpi, Dpi, SeiteBreite, SeiteHoehe);
        PlanDruck(plan, canvas, e).VollstaendigDrucken(1);
        m.druckSeiten = canvas.seiten();
    });
}

// The headless print into a PDF at 600 dpi, as "kob --pdf" makes it: once in
// this process for the time of the print alone, once as the program itself
// for its whole run and its peak memory.
void pdfMessen(Messwerte &m, const PlanDokument &plan, const QString &ordner, int laeufe)
{
    const QString pdf = ordner + u"/plan-%1.pdf"_s.arg(m.zeilen);
    QString meldungen;
    QTextStream err(&meldungen);
    bool gedruckt = true;
    const AppSettingsRecord e = einstellungen();
    const double ms = medianMs(laeufe, [&] {
        gedruckt = gedruckt && DruckeAlsPdf(pdf, PlanDruckAuftrag(plan, true, e), 1, err) == 0;
    });
    if (gedruckt) {
        m.pdfMs = ms;
        m.pdfSeiten = pdfSeiten(pdf);
    } else {
        aus() << " (PDF print failed: " << meldungen.trimmed() << ")";
    }
    QFile::remove(pdf);
    const KindLauf lauf = kindMedian(laeufe, QStringLiteral(KOB_PROGRAMM),
                                     {u"--pdf"_s, pdf, u"--alles"_s, m.datei},
                                     {u"QT_QPA_PLATFORM=offscreen"_s}, true);
    if (lauf.gestartet && lauf.exitCode == 0 && QFileInfo(pdf).size() > 0)
        m.programm = lauf;
}

// The whole program's CSV export, started as a script starts it, by turns
// with xmllint --noout, which also reads and parses the whole file: each run
// of one is followed by a run of the other, so both meet the same machine.
// The program's settings come from a file of the benchmark's own (none
// there: the defaults).
void csvMessen(Messwerte &m, const QString &ordner, int laeufe)
{
    const QString csv = ordner + u"/plan-%1.csv"_s.arg(m.zeilen);
    const Abwechselnd lauf = abwechselndMedian(
        laeufe,
        [&] {
            QFile::remove(csv);
            KindLauf k = kindLaufen(QStringLiteral(KOB_PROGRAMM), {u"--csv"_s, csv, m.datei},
                                    {u"KOB_EINSTELLUNGEN="_s + ordner + u"/einstellungen.conf"_s});
            if (k.exitCode == 0 && QFileInfo(csv).size() == 0)
                k.exitCode = -1; // no CSV written: no run to count
            return k;
        },
        [&] { return kindLaufen(u"xmllint"_s, {u"--noout"_s, m.datei}); });
    if (lauf.a.gestartet && lauf.a.exitCode == 0)
        m.csvProgramm = lauf.a.ms;
    if (lauf.b.gestartet && lauf.b.exitCode == 0)
        m.csvXmllint = lauf.b.ms;
    QFile::remove(csv);
}

void speicherMessen(Messwerte &m)
{
    const KindLauf lauf = kindLaufen(QCoreApplication::applicationFilePath(),
                                     {u"--nur-oeffnen"_s, m.datei}, {}, true);
    if (lauf.gestartet && lauf.exitCode == 0)
        m.oeffnenRssKb = lauf.maxRssKb;
}

Messwerte messen(int zeilen, const QString &ordner, int laeufe)
{
    Messwerte m;
    m.zeilen = zeilen;
    m.datei = ordner + u"/plan-%1.xml"_s.arg(zeilen);
    aus() << "  " << zeilen << " rows: generating" << Qt::flush;
    PlanDokument plan;
    PlanErzeuger().fuellen(plan, zeilen);
    if (!DateiSpeichern(plan, m.datei, einstellungen(), Jahr).ok())
        qFatal("cannot write %s", qPrintable(m.datei));
    m.bytes = QFileInfo(m.datei).size();
    aus() << ", opening" << Qt::flush;
    oeffnenMessen(m, laeufe);
    aus() << ", kob --csv" << Qt::flush;
    csvMessen(m, ordner, laeufe);
    aus() << ", saving" << Qt::flush;
    speichernMessen(m, plan, ordner, laeufe);
    sicherungMessen(m, plan, ordner, laeufe);
    aus() << ", field operations" << Qt::flush;
    feldMessen(m, plan, laeufe);
    aus() << ", undo history" << Qt::flush;
    verlaufMessen(m, plan, laeufe);
    aus() << ", printing" << Qt::flush;
    druckMessen(m, plan, std::max(3, laeufe / 2));
    aus() << ", PDF" << Qt::flush;
    pdfMessen(m, plan, ordner, 3);
    speicherMessen(m);
    aus() << Qt::endl;
    return m;
}

// ---- Curricula ---------------------------------------------------------------

// A curriculum of 500 areas, each with its texts, in a file: 10 Gegenstände
// of 4 Schulstufen, as a large Lehrberuf has them.
QString grosserLehrplan(const QString &ordner)
{
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lehrplan version=\"1\">\n"
                  "  <beruf>Elektrotechnik</beruf>\n"_s;
    int id = 0;
    for (int g = 0; g < 10; ++g) {
        xml += u"  <gegenstand id=\"G%1\" name=\"Gegenstand %1\" stunden=\"320\">\n"_s.arg(g);
        for (int stufe = 1; stufe <= 4; ++stufe) {
            xml += u"    <stufe nr=\"%1\" stunden=\"80\">\n"_s.arg(stufe);
            for (int b = 0; b < (stufe == 1 ? 14 : 12); ++b)
                xml += u"      <bereich id=\"K%1\" name=\"Kompetenzbereich %1\" mindestens=\"4\">\n"
                       "        <aufgabe>Die Schülerinnen und Schüler können die Grundlagen des "
                       "Bereichs erklären\n          und in einfachen Aufgaben anwenden.</aufgabe>\n"
                       "        <lehrstoff>Grundbegriffe. Berechnungen. Übungen.</lehrstoff>\n"
                       "        <vertiefung>Sonderfälle.</vertiefung>\n      </bereich>\n"_s.arg(++id);
            xml += u"    </stufe>\n"_s;
        }
        xml += u"  </gegenstand>\n"_s;
    }
    xml += u"</lehrplan>\n"_s;
    const QString datei = ordner + u"/gross.lehrplan.xml"_s;
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(datei));
    return datei;
}

struct LehrplanWerte {
    double lesen = NAN;   // the curriculum of 500 areas read and parsed
    double bilanz = NAN;  // the hours accounting following one posted edit of 10,000 rows
};

// The accounting of an open plan of 10,000 rows, each linked to an area of
// the first Gegenstand's first Schulstufe, following a posted edit of a
// row's hours: what a panel recounts after every key.
double bilanzMessen(const Lehrplan &lehrplan, int laeufe)
{
    PlanDokument plan;
    PlanErzeuger().fuellen(plan, 10000);
    const auto bereiche = lehrplan.bereiche(u"G0"_s, 1);
    for (int zeile = 1; zeile < plan.zeilenZahl(); ++zeile)
        plan.setKompetenzbereiche(zeile, {bereiche[size_t(zeile) % bereiche.size()]->id});
    PlanBilanz bilanz(plan, Stundenbilanz(lehrplan, u"G0"_s, 1));
    int std = 0;
    return medianMs(laeufe * 15, [&] {
        plan.setZelle(5000, SpStd, QString::number(++std % 4 + 1));
        plan.ZelleNachbearbeiten(5000, SpStd);
    });
}

LehrplanWerte lehrplanMessen(const QString &ordner, int laeufe)
{
    LehrplanWerte w;
    const QString datei = grosserLehrplan(ordner);
    bool ok = true;
    const double ms = medianMs(laeufe, [&] {
        const ErgebnisMit<Lehrplan> e = LehrplanLesen(datei);
        ok = ok && e.ok() && e.wert.bereichZahl() == 500;
    });
    if (!ok)
        return w;
    w.lesen = ms;
    w.bilanz = bilanzMessen(LehrplanLesen(datei).wert, laeufe);
    return w;
}

// ---- The table --------------------------------------------------------------

QString zahl(double wert, int stellen = 1)
{
    return std::isnan(wert) ? u"n/a"_s : QString::number(wert, 'f', stellen);
}

void zeile(const QString &was, const QString &klein, const QString &gross,
           const QString &wachstum = {})
{
    aus() << was.leftJustified(46) << klein.rightJustified(12) << gross.rightJustified(13)
          << u' ' << wachstum.rightJustified(10) << '\n';
}

void msZeile(const QString &was, double klein, double gross, int stellen = 2)
{
    zeile(was, zahl(klein, stellen), zahl(gross, stellen), zahl(gross / klein, 1) + u"×"_s);
}

void verhaeltnis(const QString &was, double a1, double b1, double a2, double b2)
{
    zeile(was, zahl(a1 / b1, 2), zahl(a2 / b2, 2));
}

QString mb(long kb) { return kb > 0 ? zahl(kb / 1024.0, 1) : u"n/a"_s; }

QString ziel(bool erreicht) { return erreicht ? u"met"_s : u"MISSED"_s; }

void tabelle(const Messwerte &k, const Messwerte &g, double xmllintStart,
             const LehrplanWerte &lehrplan, int laeufe)
{
    aus() << "\nKOB benchmark: medians of " << laeufe << " runs (field operations "
          << laeufe * 15 << ", PDF 3), times in ms\n\n";
    zeile(QString(), u"1,000 rows"_s, u"10,000 rows"_s, u"growth"_s);
    zeile(u"plan file (MB)"_s, zahl(k.bytes / 1e6, 2), zahl(g.bytes / 1e6, 2),
          zahl(double(g.bytes) / k.bytes, 1) + u"×"_s);
    msZeile(u"open: read + parse into the document"_s, k.oeffnen, g.oeffnen);
    msZeile(u"  xmllint --noout on the same file"_s, k.xmllint, g.xmllint);
    zeile(u"  xmllint --noout on <a/> (its start-up)"_s, zahl(xmllintStart, 2),
          zahl(xmllintStart, 2));
    msZeile(u"  read the same bytes"_s, k.lesen, g.lesen);
    verhaeltnis(u"  open ÷ xmllint"_s, k.oeffnen, k.xmllint, g.oeffnen, g.xmllint);
    verhaeltnis(u"  open ÷ (xmllint − its start-up)"_s, k.oeffnen, k.xmllint - xmllintStart,
                g.oeffnen, g.xmllint - xmllintStart);
    verhaeltnis(u"  open ÷ read"_s, k.oeffnen, k.lesen, g.oeffnen, g.lesen);
    msZeile(u"kob --csv: whole run of the program"_s, k.csvProgramm, g.csvProgramm);
    msZeile(u"  xmllint --noout, run by turns with it"_s, k.csvXmllint, g.csvXmllint);
    verhaeltnis(u"  kob --csv ÷ xmllint --noout (by turns)"_s, k.csvProgramm, k.csvXmllint,
                g.csvProgramm, g.csvXmllint);
    msZeile(u"save (DateiSpeichern)"_s, k.speichern, g.speichern);
    msZeile(u"  write the same bytes (QSaveFile)"_s, k.schreiben, g.schreiben);
    verhaeltnis(u"  save ÷ write"_s, k.speichern, k.schreiben, g.speichern, g.schreiben);
    msZeile(u"autosave: recovery copy and its record"_s, k.sicherung, g.sicherung);
    msZeile(u"  of it on the UI thread: the snapshot"_s, k.abzug, g.abzug);
    msZeile(u"FeldEinfuegen at row 1"_s, k.einfuegen, g.einfuegen, 3);
    msZeile(u"FeldLoeschen at row 1"_s, k.loeschen, g.loeschen, 3);
    msZeile(u"FeldVerschieben first → last row"_s, k.verschieben, g.verschieben, 3);
    msZeile(u"undo step recorded for a posted edit"_s, k.schrittAufzeichnen,
            g.schrittAufzeichnen, 3);
    msZeile(u"  undo of FeldEinfuegen at row 1"_s, k.einfuegenZurueck, g.einfuegenZurueck, 3);
    msZeile(u"  redo of it"_s, k.einfuegenWieder, g.einfuegenWieder, 3);
    msZeile(u"undo step recorded after a linking"_s, k.verbindenAufzeichnen,
            g.verbindenAufzeichnen, 3);
    msZeile(u"  undo of a linking that rewrote every date"_s, k.verbindenZurueck,
            g.verbindenZurueck, 3);
    msZeile(u"  redo of it"_s, k.verbindenWieder, g.verbindenWieder, 3);
    zeile(u"  100-step history, heap it holds (MB)"_s, mb(k.verlaufHeap / 1024),
          mb(g.verlaufHeap / 1024));
    zeile(u"  100-step history, steps' own estimate (MB)"_s, mb(k.verlaufSchaetzung / 1024),
          mb(g.verlaufSchaetzung / 1024));
    aus() << "    (history: " << VerlaufMischung << ", ten of each)\n";
    msZeile(u"full print, recording canvas, 600 dpi"_s, k.druckMs, g.druckMs, 1);
    zeile(u"  pages"_s, QString::number(k.druckSeiten), QString::number(g.druckSeiten));
    zeile(u"  pages per second"_s, zahl(k.druckSeiten / k.druckMs * 1000, 0),
          zahl(g.druckSeiten / g.druckMs * 1000, 0));
    msZeile(u"full print to PDF, 600 dpi (headless print)"_s, k.pdfMs, g.pdfMs, 0);
    zeile(u"  pages"_s, QString::number(k.pdfSeiten), QString::number(g.pdfSeiten));
    zeile(u"  pages per second"_s, zahl(k.pdfSeiten / k.pdfMs * 1000, 0),
          zahl(g.pdfSeiten / g.pdfMs * 1000, 0));
    const auto programm = [](const Messwerte &m, auto wert) {
        return m.programm ? wert(*m.programm) : u"n/a"_s;
    };
    zeile(u"kob --pdf --alles: whole run (ms)"_s,
          programm(k, [](const KindLauf &l) { return zahl(l.ms, 0); }),
          programm(g, [](const KindLauf &l) { return zahl(l.ms, 0); }));
    zeile(u"kob --pdf --alles: peak memory (MB)"_s,
          programm(k, [](const KindLauf &l) { return mb(l.maxRssKb); }),
          programm(g, [](const KindLauf &l) { return mb(l.maxRssKb); }));
    zeile(u"peak memory, plan opened by the core (MB)"_s, mb(k.oeffnenRssKb), mb(g.oeffnenRssKb));
    zeile(u"curriculum of 500 areas: read (ms)"_s, QString(), zahl(lehrplan.lesen, 2));
    zeile(u"hours accounting after a posted edit (ms)"_s, QString(), zahl(lehrplan.bilanz, 3));

    // Each figure that grows by more than 12× for 10× the rows, by name.
    QStringList zuSchnell;
    const auto wachstum = [&](const QString &was, double a, double b) {
        if (b / a > 12.0)
            zuSchnell << was;
    };
    wachstum(u"open"_s, k.oeffnen, g.oeffnen);
    wachstum(u"save"_s, k.speichern, g.speichern);
    wachstum(u"recovery copy"_s, k.sicherung, g.sicherung);
    wachstum(u"FeldEinfuegen"_s, k.einfuegen, g.einfuegen);
    wachstum(u"FeldLoeschen"_s, k.loeschen, g.loeschen);
    wachstum(u"FeldVerschieben"_s, k.verschieben, g.verschieben);
    wachstum(u"print"_s, k.druckMs, g.druckMs);
    wachstum(u"PDF"_s, k.pdfMs, g.pdfMs);
    aus() << "\nTargets\n";
    zeile(u"open at or below xmllint --noout"_s, ziel(k.oeffnen <= k.xmllint),
          ziel(g.oeffnen <= g.xmllint));
    // On 1,000 rows both are mostly their start-up; the target is set on 10,000.
    zeile(u"kob --csv at most 0.6 × xmllint --noout (by turns)"_s, QString(),
          ziel(g.csvProgramm <= 0.6 * g.csvXmllint));
    zeile(u"at most 12× growth for 10× rows"_s, QString(), ziel(zuSchnell.isEmpty()),
          zuSchnell.join(u", "_s));
    zeile(u"field operations on 10,000 rows under 50 ms"_s, QString(),
          ziel(g.einfuegen < 50 && g.loeschen < 50 && g.verschieben < 50));
    zeile(u"undo and redo steps on 10,000 rows under 50 ms"_s, QString(),
          ziel(std::max({g.einfuegenZurueck, g.einfuegenWieder, g.verbindenZurueck,
                         g.verbindenWieder}) < 50));
    zeile(u"100-step history on 10,000 rows under 50 MB"_s, QString(),
          g.verlaufHeap >= 0 ? ziel(g.verlaufHeap < 50LL * 1024 * 1024) : u"n/a"_s);
    zeile(u"recovery copy of 10,000 rows under 100 ms"_s, QString(), ziel(g.sicherung < 100));
    zeile(u"autosave pause of 10,000 rows under 20 ms"_s, QString(), ziel(g.abzug < 20));
    zeile(u"curriculum of 500 areas read under 100 ms"_s, QString(), ziel(lehrplan.lesen < 100));
    zeile(u"accounting follows an edit in a frame (16 ms)"_s, QString(),
          ziel(lehrplan.bilanz < 16));
    zeile(u"headless print of 10,000 rows under 200 MB"_s, QString(),
          g.programm ? ziel(g.programm->maxRssKb < 200 * 1024) : u"n/a"_s);
    aus() << Qt::flush;
}

QString planDatei(int zeilen, const QString &ordner)
{
    const QString datei = ordner + u"/plan-%1.xml"_s.arg(zeilen);
    PlanDokument plan;
    PlanErzeuger().fuellen(plan, zeilen);
    if (!DateiSpeichern(plan, datei, einstellungen(), Jahr).ok())
        qFatal("cannot write %s", qPrintable(datei));
    return datei;
}

void csvTabelle(const Messwerte &m, int laeufe)
{
    aus() << "\nkob --csv and xmllint --noout by turns on " << m.zeilen << " rows ("
          << zahl(m.bytes / 1e6, 2) << " MB): medians of " << laeufe << " runs, times in ms\n\n";
    zeile(u"kob --csv: whole run of the program"_s, zahl(m.csvProgramm, 2), QString());
    zeile(u"xmllint --noout: whole run"_s, zahl(m.csvXmllint, 2), QString());
    zeile(u"kob --csv ÷ xmllint --noout"_s, zahl(m.csvProgramm / m.csvXmllint, 2), QString());
    zeile(u"at most 0.6 × xmllint --noout"_s, ziel(m.csvProgramm <= 0.6 * m.csvXmllint), QString());
    aus() << Qt::flush;
}

void fensterTabelle(const FensterWerte &a, const FensterWerte &b, int laeufe)
{
    aus() << "\nPlan window (offscreen; row sizing and one paint included): medians of "
          << laeufe << " runs, times in ms\n\n";
    zeile(QString(), u"10,000 rows"_s, u"50,000 rows"_s, u"growth"_s);
    msZeile(u"open into a shown window"_s, a.oeffnen, b.oeffnen);
    msZeile(u"  the same read without a window"_s, a.oeffnenKern, b.oeffnenKern);
    msZeile(u"  the window's part (paired runs)"_s, a.oeffnenFenster, b.oeffnenFenster);
    msZeile(u"Insert at row 1"_s, a.einfuegen, b.einfuegen, 2);
    msZeile(u"Delete at row 1"_s, a.loeschen, b.loeschen, 2);
    msZeile(u"paste of 500 rows from a spreadsheet, one step"_s, a.block, b.block, 2);
    msZeile(u"find all „und“ (alleFinden)"_s, a.finden, b.finden, 2);
    zeile(u"  matches"_s, QString::number(a.funde), QString::number(b.funde));
    msZeile(u"replace all „und“, one step"_s, a.ersetzen, b.ersetzen, 2);
    msZeile(u"  alleErsetzen alone, without a window"_s, a.ersetzenKern, b.ersetzenKern, 2);
    // The read of the file is the reader's: its target is xmllint's time on
    // the same file (the main table). Here the window's own work counts.
    aus() << "\nTargets: each command's work in the window on 50,000 rows under 100 ms\n";
    // Each command on its own line, so that a miss says which one it is.
    const std::pair<QString, double> befehle[] = {
        {u"open: rows laid out and painted"_s, b.oeffnenFenster},
        {u"Insert"_s, b.einfuegen},
        {u"Delete"_s, b.loeschen},
        {u"paste"_s, b.block},
        {u"replace all"_s, b.ersetzen}};
    for (const auto &[befehl, ms] : befehle)
        zeile(u"  "_s + befehl, QString(), ziel(ms < 100));
    aus() << Qt::flush;
}

} // namespace

int main(int argc, char *argv[])
{
    // The memory of an open plan, without the GUI libraries the table needs.
    if (argc == 3 && std::strcmp(argv[1], "--nur-oeffnen") == 0) {
        QCoreApplication app(argc, argv);
        PlanDokument plan;
        return DateiEinlesen(plan, QString::fromLocal8Bit(argv[2]), false).ok() ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "--oeffnen-speichern") == 0) {
        QCoreApplication app(argc, argv);
        PlanDokument plan;
        if (!DateiEinlesen(plan, QString::fromLocal8Bit(argv[2]), false).ok())
            return 1;
        return DateiSpeichern(plan, QString::fromLocal8Bit(argv[3]), einstellungen(), Jahr).ok()
                   ? 0 : 1;
    }
    // The PDF print needs fonts and the plan window widgets: offscreen, never on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only failures reach the terminal, not Qt's notes on the platform.
    qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext &, const QString &text) {
        if (typ == QtCriticalMsg || typ == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int laeufe = 7;
    if (const qsizetype i = args.indexOf(u"--laeufe"_s); i > 0 && i + 1 < args.size())
        laeufe = std::max(1, args[i + 1].toInt());

    QTemporaryDir temporaer;
    QString ordner = temporaer.path();
    if (const qsizetype i = args.indexOf(u"--ordner"_s); i > 0 && i + 1 < args.size()) {
        ordner = QFileInfo(args[i + 1]).absoluteFilePath();
        QDir().mkpath(ordner);
    }
    if (!temporaer.isValid() || !QFileInfo(ordner).isDir())
        qFatal("no folder to measure in");
    aus() << "Measuring in " << ordner << '\n';
    if (args.contains(u"--nur-csv"_s)) {
        Messwerte m;
        m.zeilen = 10000;
        m.datei = planDatei(m.zeilen, ordner);
        m.bytes = QFileInfo(m.datei).size();
        csvMessen(m, ordner, laeufe);
        csvTabelle(m, laeufe);
        return 0;
    }
    if (args.contains(u"--nur-fenster"_s)) {
        fensterTabelle(fensterMessen(planDatei(10000, ordner), 10000, laeufe),
                       fensterMessen(planDatei(50000, ordner), 50000, laeufe), laeufe);
        return 0;
    }
    const QString winzig = ordner + u"/winzig.xml"_s;
    {
        QFile f(winzig);
        f.open(QIODevice::WriteOnly);
        f.write("<a/>\n");
    }
    const KindLauf start = kindMedian(laeufe, u"xmllint"_s, {u"--noout"_s, winzig});
    const Messwerte klein = messen(1000, ordner, laeufe);
    const Messwerte gross = messen(10000, ordner, laeufe);
    const LehrplanWerte lehrplan = lehrplanMessen(ordner, laeufe);
    tabelle(klein, gross, start.gestartet && start.exitCode == 0 ? start.ms : NAN, lehrplan,
            laeufe);
    aus() << "\n  plan window: 10,000 rows" << Qt::flush;
    const FensterWerte f1 = fensterMessen(gross.datei, gross.zeilen, laeufe);
    aus() << ", 50,000 rows" << Qt::flush;
    const FensterWerte f2 = fensterMessen(planDatei(50000, ordner), 50000, laeufe);
    aus() << Qt::endl;
    fensterTabelle(f1, f2, laeufe);
    return 0;
}
