// One print, one layout: the same plan or calendar printed through the print
// dialog (the window's way) and into a PDF file without a window (the
// command line's way) draws the same calls on the same pages, and no print
// ends on an empty page.

#include "core/calendar/kalendererstellung.h"
#include "core/calendar/kalenderdatei.h"
#include "core/plan/plandokument.h"
#include "ui/print/druckablauf.h"
#include "core/print/canvas.h"
#include "core/print/plandruck.h"
#include "core/print/recordingcanvas.h"
#include "scriptedprompts.h"
#include "core/settings/appsettings.h"
#include "werkzeug.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// Passes every call on to the device's canvas and writes it down, with what
// the device answered: the drawing of a path, to compare with another's.
class MitschreibCanvas : public Canvas {
public:
    MitschreibCanvas(Canvas &ziel, QStringList &protokoll) : z_(ziel), p_(protokoll) {}

    int dpiX() const override { return z_.dpiX(); }
    int dpiY() const override { return z_.dpiY(); }
    int breite() const override { return z_.breite(); }
    int hoehe() const override { return z_.hoehe(); }
    int farbAnzahl() const override { return z_.farbAnzahl(); }
    void setTitel(const QString &titel) override { z_.setTitel(titel); }
    void beginnen() override
    {
        merke(u"beginnen %1x%2 dpi %3x%4"_s.arg(breite()).arg(hoehe()).arg(dpiX()).arg(dpiY()));
        z_.beginnen();
    }
    void neueSeite() override { merke(u"neueSeite"_s); z_.neueSeite(); }
    void neueKopie() override { merke(u"neueKopie"_s); z_.neueKopie(); }
    void beenden() override { merke(u"beenden"_s); z_.beenden(); }
    void setSchriftName(const QString &name) override { z_.setSchriftName(name); }
    void setSchriftHoehe(int pixel) override { z_.setSchriftHoehe(pixel); }
    int schriftHoehe() const override { return z_.schriftHoehe(); }
    void setFett(bool fett) override { z_.setFett(fett); }
    void setKursiv(bool kursiv) override { z_.setKursiv(kursiv); }
    void setSchriftFarbe(const Farbe &farbe) override { z_.setSchriftFarbe(farbe); }
    void setStiftBreite(int pixel) override { stift_ = pixel; z_.setStiftBreite(pixel); }
    void bewegeZu(int x, int y) override { x_ = x; y_ = y; z_.bewegeZu(x, y); }
    void linieZu(int x, int y) override
    {
        merke(u"linie %1,%2-%3,%4 stift %5"_s.arg(x_).arg(y_).arg(x).arg(y).arg(stift_));
        x_ = x;
        y_ = y;
        z_.linieZu(x, y);
    }
    void text(int x, int y, const QString &text) override
    {
        merke(u"text %1,%2 h%3 „%4“"_s.arg(x).arg(y).arg(schriftHoehe()).arg(text));
        z_.text(x, y, text);
    }
    void textBis(int x, int y, const QString &text, int rechts) override
    {
        merke(u"text %1,%2 bis %3 h%4 „%5“"_s.arg(x).arg(y).arg(rechts).arg(schriftHoehe()).arg(
            text));
        z_.textBis(x, y, text, rechts);
    }
    int textBreite(const QString &text) override { return z_.textBreite(text); }
    void bildStrecken(const Rechteck &ziel, const Bild &bild) override
    {
        merke(u"bild %1,%2-%3,%4"_s.arg(ziel.links).arg(ziel.oben).arg(ziel.rechts).arg(
            ziel.unten));
        z_.bildStrecken(ziel, bild);
    }

private:
    void merke(const QString &zeile) { p_ << zeile; }

    Canvas &z_;
    QStringList &p_;
    int stift_ = 0, x_ = 0, y_ = 0;
};

DruckAuftrag mitgeschrieben(DruckAuftrag auftrag, QStringList &protokoll)
{
    return [auftrag = std::move(auftrag), &protokoll](Canvas &canvas, int kopien) {
        MitschreibCanvas m(canvas, protokoll);
        auftrag(m, kopien);
    };
}

bool popplerDa()
{
    return !QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty()
           && !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

// The text of every page of a PDF file.
QStringList seitenTexte(const QString &pdf)
{
    QStringList seiten = werkzeugAusgabe(u"pdftotext"_s, {pdf, u"-"_s}).split(u'\f');
    if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast(); // after the last page's form feed
    return seiten;
}

int seitenZahl(const QString &pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(
        werkzeugAusgabe(u"pdfinfo"_s, {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// n rows of a week each; every row's material has `zeilen` lines.
void fuelle(PlanDokument &plan, int n, int zeilen)
{
    plan.NeuerPlan();
    plan.setKopf(KfGegenstand, u"Mathematik"_s);
    plan.setKopf(KfSchuljahr, u"2026/27"_s);
    plan.setZeilenZahl(n + 1);
    for (int r = 1; r <= n; ++r) {
        QStringList stoff;
        for (int l = 1; l <= zeilen; ++l)
            stoff << u"Bruchrechnen %1.%2"_s.arg(r).arg(l);
        plan.setZelle(r, SpDatum, u"07.09.26"_s);
        plan.setZelle(r, SpStd, u"2"_s);
        plan.setZelle(r, SpWo, QString::number((r - 1) / 5 + 1));
        plan.setZelle(r, SpLehrstoff, stoff.join(u"\r\n"_s));
        plan.setZelle(r, SpKernstoff, u"Kernziel %1"_s.arg(r));
    }
}

// The number of rows (up to 200) whose full print fills its last page to the
// last line slot on the PDF's page: the plan that ended on an empty page.
int zeilenFuerVolleLetzteSeite(int stoffZeilen, const AppSettingsRecord &einstellungen)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(DruckAufloesung);
    pdf.setPageLayout(DruckSeite());
    for (int n = 1; n <= 200; ++n) {
        PlanDokument plan;
        fuelle(plan, n, stoffZeilen);
        RecordingCanvas c(pdf.logicalDpiX(), pdf.logicalDpiY(), pdf.width(), pdf.height());
        PlanDruck d(plan, c, einstellungen);
        d.VollstaendigDrucken(1);
        // Full, or (where a page is broken as soon as it is full) the next
        // page already begun with no slot taken.
        const bool voll = d.SeitenZeile == d.ZeilenJeSeite || d.SeitenZeile == 0;
        if (c.seiten() > 1 && voll)
            return n;
    }
    return -1;
}

} // namespace

class TestEinLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // To look at the pages of both ways: KOB_DRUCKE_BEHALTEN=1 keeps them.
        if (qEnvironmentVariableIsSet("KOB_DRUCKE_BEHALTEN")) {
            dir_.setAutoRemove(false);
            qInfo("PDF-Dateien in %s", qPrintable(dir_.path()));
        }
    }
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        einstellungen_ = AppSettingsRecord{};
        einstellungen_.Schule = u"BS Musterstadt"_s;
        einstellungen_.Kalender = dir_.filePath(u"Kalender.str"_s);
    }
    void druckerWirdEinmalEingerichtet();
    void beideWegeGleich_data();
    void beideWegeGleich();

private:
    // Prints through the print dialog (a new printer, as the main window
    // has) and without a window; returns both drawings and PDF files.
    struct Ergebnis {
        QStringList dialog, kommandozeile;
        QString dialogPdf, kommandozeilePdf;
    };
    Ergebnis beideWege(const DruckAuftrag &auftrag, const QString &name);

    QTemporaryDir dir_;
    AppSettingsRecord einstellungen_;
};

TestEinLayout::Ergebnis TestEinLayout::beideWege(const DruckAuftrag &auftrag, const QString &name)
{
    Ergebnis e{{}, {}, dir_.filePath(name + u"-dialog.pdf"_s), dir_.filePath(name + u"-pdf.pdf"_s)};
    QPrinter drucker(QPrinter::HighResolution);
    ScriptedPrompts prompts;
    prompts.druckKopien.push_back(1);
    prompts.druckDateien.push_back(e.dialogPdf);
    [&] { QVERIFY(DruckeMitDialog(nullptr, prompts, drucker, mitgeschrieben(auftrag, e.dialog))); }();
    [&] { QVERIFY(prompts.meldungen.empty()); }();
    QString meldung;
    QTextStream err(&meldung);
    const int rc = DruckeAlsPdf(e.kommandozeilePdf, mitgeschrieben(auftrag, e.kommandozeile), 1, err);
    [&] { QCOMPARE(rc, 0); }();
    return e;
}

// A new printer gets the PDF's page and resolution; what the teacher
// chooses afterwards stays.
void TestEinLayout::druckerWirdEinmalEingerichtet()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    QVERIFY(drucker.resolution() != DruckAufloesung);
    const QMarginsF rand = drucker.pageLayout().margins(QPageLayout::Millimeter);
    qInfo("A new printer: %d dpi, %s, margins %.1f/%.1f/%.1f/%.1f mm, %d x %d px", drucker.resolution(),
          qPrintable(drucker.pageLayout().pageSize().name()), rand.left(), rand.top(),
          rand.right(), rand.bottom(), drucker.width(), drucker.height());
    QVERIFY(DruckerVorbereiten(drucker));
    qInfo("Set up: %d dpi, %d x %d px", drucker.resolution(), drucker.width(), drucker.height());
    QCOMPARE(drucker.resolution(), DruckAufloesung);
    QVERIFY(drucker.pageLayout().isEquivalentTo(DruckSeite()));
    drucker.setPageSize(QPageSize(QPageSize::A5));
    QVERIFY(!DruckerVorbereiten(drucker));
    QCOMPARE(drucker.pageLayout().pageSize().id(), QPageSize::A5);
}

void TestEinLayout::beideWegeGleich_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("zeilen"); // plan rows, or calendar days
    QTest::addColumn<int>("stoffZeilen");
    QTest::newRow("full plan, several pages") << u"alles"_s << 60 << 3;
    QTest::newRow("simple plan, several pages") << u"einfach"_s << 60 << 3;
    // 4 slots a row: the last row fills the last page to its final slot.
    // 0 rows: as many as fill the last page to its last line slot.
    QTest::newRow("full plan, last page filled to the end") << u"alles"_s << 0 << 3;
    QTest::newRow("calendar list") << u"liste"_s << 120 << 0;
    QTest::newRow("student calendar") << u"schueler"_s << 120 << 0;
    QTest::newRow("teacher calendar") << u"lehrer"_s << 19 << 0;
}

void TestEinLayout::beideWegeGleich()
{
    QFETCH(QString, art);
    QFETCH(int, zeilen);
    QFETCH(int, stoffZeilen);
    PlanDokument plan;
    DruckAuftrag auftrag;
    if (stoffZeilen > 0) {
        if (zeilen == 0)
            zeilen = zeilenFuerVolleLetzteSeite(stoffZeilen, einstellungen_);
        QVERIFY(zeilen > 0);
        fuelle(plan, zeilen, stoffZeilen);
        auftrag = PlanDruckAuftrag(plan, art == u"alles"_s, einstellungen_);
    } else {
        QVERIFY(KalenderErstellenUndSpeichern({2026, 9, 14}, QDate(2026, 9, 14).addDays(zeilen - 1),
                                   einstellungen_)
                    .ok());
        const KalenderDruckArt kalenderArt = art == u"liste"_s      ? KalenderDruckArt::Liste
                                             : art == u"schueler"_s ? KalenderDruckArt::Schueler
                                                                    : KalenderDruckArt::Lehrer;
        auftrag = KalenderDruckAuftrag(KalenderLesen(einstellungen_.Kalender).wert, kalenderArt,
                                       einstellungen_);
    }
    const Ergebnis e = beideWege(auftrag, art + QString::number(zeilen));
    QVERIFY(!e.dialog.isEmpty());
    QCOMPARE(e.dialog.front(), e.kommandozeile.front()); // the same page and resolution
    QCOMPARE(e.dialog, e.kommandozeile);
    const int seiten = int(e.dialog.count(u"neueSeite"_s)) + 1;
    QVERIFY(seiten > 1);

    KOB_WERKZEUG_NOETIG(popplerDa(), "pdfinfo/pdftotext");
    QCOMPARE(seitenZahl(e.dialogPdf), seiten);
    QCOMPARE(seitenZahl(e.kommandozeilePdf), seiten);
    const QStringList texte = seitenTexte(e.kommandozeilePdf);
    QCOMPARE(texte.size(), seiten);
    QCOMPARE(seitenTexte(e.dialogPdf), texte);
    // The last page carries more than the frame's captions: a row or a day.
    const QString letzte = texte.back();
    QVERIFY2(letzte.contains(stoffZeilen > 0 ? u"Bruchrechnen"_s : u"."_s), qPrintable(letzte));
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestEinLayout)
#include "tst_einlayout.moc"
