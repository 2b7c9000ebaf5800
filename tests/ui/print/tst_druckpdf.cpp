// The prints on real paint devices: font conversion, PDF files checked with
// poppler's tools, the command-line PDF prints, the print dialog runner and
// the preview.

#include "core/calendar/kalenderdatei.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "ui/print/druckablauf.h"
#include "ui/print/druckkommandozeile.h"
#include "core/print/plandruck.h"
#include "ui/print/qpaintercanvas.h"
#include "core/print/recordingcanvas.h"
#include "scriptedprompts.h"
#include "core/settings/appsettings.h"
#include "core/util/kobtools.h"
#include "werkzeug.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

int seitenZahl(const QString &pdf)
{
    const QString info = werkzeugAusgabe(u"pdfinfo"_s, {pdf});
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString titel(const QString &pdf)
{
    const QString info = werkzeugAusgabe(u"pdfinfo"_s, {pdf});
    const QRegularExpressionMatch m = QRegularExpression(u"Title:\\s+(.*)"_s).match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString text(const QString &pdf) { return werkzeugAusgabe(u"pdftotext"_s, {pdf, u"-"_s}); }

bool popplerDa()
{
    return !QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty()
           && !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

void fuelle(PlanDokument &plan, int zeilen)
{
    plan.NeuerPlan();
    plan.setKopf(KfGegenstand, u"Mathematik"_s);
    plan.setKopf(KfKlasse, u"2b"_s);
    plan.setZeilenZahl(zeilen + 1);
    for (int r = 1; r <= zeilen; ++r) {
        plan.setZelle(r, SpDatum, u"07.09.09"_s);
        plan.setZelle(r, SpStd, u"2"_s);
        plan.setZelle(r, SpWo, QString::number((r - 1) / 5 + 1));
        plan.setZelle(r, SpKS, r % 2 ? u"1"_s : QString());
        plan.setZelle(r, SpLehrstoff, u"Bruchrechnen %1\r\nÜbungen"_s.arg(r));
        plan.setZelle(r, SpKernstoff, u"Kernziel %1"_s.arg(r));
    }
}

// Pages the same print takes on a recorded page of the PDF's size.
int erwarteteSeiten(const PlanDokument &plan, bool alles, int kopien,
                    const AppSettingsRecord &einstellungen)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    RecordingCanvas c(pdf.logicalDpiX(), pdf.logicalDpiY(), pdf.width(), pdf.height());
    PlanDruck d(plan, c, einstellungen);
    alles ? d.VollstaendigDrucken(kopien) : d.Drucken(kopien);
    return c.seiten();
}

// Consecutive school days from Monday 7 September 2009, weekends free.
std::vector<TDtm> kalenderTage(int anzahl)
{
    std::vector<TDtm> t;
    const QDate start(2009, 9, 7);
    for (int i = 0; i < anzahl; ++i) {
        const QDate d = start.addDays(i);
        TDtm tag;
        tag.Datum = DatumWert(d);
        tag.Wochentag = quint16(d.dayOfWeek() - 1);
        tag.Unterricht = tag.Wochentag < 5 ? 1 : 0;
        t.push_back(tag);
    }
    return t;
}

// A photo-like logo: noise does not compress, as in a real photograph.
bool schreibeFotoLogo(const QString &datei, int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    QRandomGenerator zufall(17);
    for (int y = 0; y < hoehe; ++y) {
        uchar *zeile = bild.scanLine(y);
        for (int x = 0; x < breite * 3; ++x)
            zeile[x] = uchar(zufall.bounded(256));
    }
    return bild.save(datei, "JPEG", 90);
}

AppSettingsRecord standard()
{
    AppSettingsRecord e;
    e.Linienstaerke = 1;
    e.Schule = u"Berufsschule Nord"_s;
    return e;
}

} // namespace

class TestDruckPdf : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        einstellungen_ = standard();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void arialIstLiberationSans();
    void schriftHoeheIstZellenHoehe_data();
    void schriftHoeheIstZellenHoehe();
    void druckerMisst600Dpi();

    void planAlsPdf_data();
    void planAlsPdf();
    void fehlerLaesstAlteDateiStehen();
    void planKommandozeile();
    void planKommandozeileFehler_data();
    void planKommandozeileFehler();
    void kalenderKommandozeile_data();
    void kalenderKommandozeile();
    void kalenderKommandozeileOhneKalender();

    void dialogKopien();
    void dialogAbgebrochen();
    void dialogFehlerMeldung();
    void kalenderDialogOhneKalender();
    void druckerNichtBereit();
    void vorschau();

    void seitenbereich_data();
    void seitenbereich();
    void seitenbereichOhneSeite();
    void kalenderKopienImPdf();
    void logoEinmalImPdf();
    void abgeschnittenesLogo();
    void pdfVorschlag_data();
    void pdfVorschlag();
    void dialogSchlaegtPlanNamenVor();

private:
    QTemporaryDir dir_;
    AppSettingsRecord einstellungen_;
};

void TestDruckPdf::arialIstLiberationSans()
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    QPainterCanvas c(pdf);
    c.setSchriftName(u"Arial"_s);
    c.setSchriftHoehe(100);
    QCOMPARE(QFontInfo(c.schrift()).family(), u"Liberation Sans"_s);
}

void TestDruckPdf::schriftHoeheIstZellenHoehe_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<bool>("kursiv");
    QTest::newRow("py(50) at 600 dpi") << 100 << false << false;
    QTest::newRow("py(70) bold") << 140 << true << false;
    QTest::newRow("py(40) italic") << 80 << false << true;
    QTest::newRow("py(50) at 300 dpi") << 50 << false << false;
}

void TestDruckPdf::schriftHoeheIstZellenHoehe()
{
    QFETCH(int, hoehe);
    QFETCH(bool, fett);
    QFETCH(bool, kursiv);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(600);
    QPainterCanvas c(pdf);
    c.setSchriftHoehe(hoehe);
    c.setFett(fett);
    c.setKursiv(kursiv);
    QCOMPARE(c.schriftHoehe(), hoehe);
    const qreal zelle = QFontMetricsF(c.schrift(), &pdf).height();
    QVERIFY2(qAbs(zelle - hoehe) <= 1.0, qPrintable(QString::number(zelle)));
    // Liberation Sans has Arial's widths: "Datum" at 100 pixels is about 280 wide.
    c.setFett(false);
    c.setKursiv(false);
    const int breite = c.textBreite(u"Datum"_s);
    QVERIFY2(breite > hoehe * 2.4 && breite < hoehe * 3.2, qPrintable(QString::number(breite)));
}

void TestDruckPdf::druckerMisst600Dpi()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setResolution(600);
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    QPainterCanvas c(drucker);
    QCOMPARE(c.dpiX(), 600);
    QCOMPARE(c.dpiY(), 600);
    QVERIFY2(qAbs(c.breite() - 4724) <= 5, qPrintable(QString::number(c.breite())));
    QVERIFY2(qAbs(c.hoehe() - 6780) <= 5, qPrintable(QString::number(c.hoehe())));
    QCOMPARE(c.farbAnzahl(), -1);
    drucker.setColorMode(QPrinter::GrayScale);
    QCOMPARE(c.farbAnzahl(), 2);
}

void TestDruckPdf::planAlsPdf_data()
{
    QTest::addColumn<bool>("alles");
    QTest::addColumn<int>("kopien");
    QTest::newRow("simple, one copy") << false << 1;
    QTest::newRow("simple, two copies") << false << 2;
    QTest::newRow("full") << true << 1;
}

void TestDruckPdf::planAlsPdf()
{
    KOB_WERKZEUG_NOETIG(popplerDa(), "pdfinfo/pdftotext");
    QFETCH(bool, alles);
    QFETCH(int, kopien);
    PlanDokument plan;
    fuelle(plan, 45);
    plan.setDateiName(u"Testplan.xml"_s);
    const QString pdf = dir_.filePath(u"plan.pdf"_s);
    QString meldungen;
    QTextStream err(&meldungen);
    QCOMPARE(DruckeAlsPdf(pdf, PlanDruckAuftrag(plan, alles, einstellungen_), kopien, err), 0);
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen));

    const int seiten = erwarteteSeiten(plan, alles, kopien, einstellungen_);
    QVERIFY(seiten >= 2 * kopien);
    QCOMPARE(seitenZahl(pdf), seiten);
    QCOMPARE(titel(pdf), u"KOB - Testplan.xml"_s);
    const QString t = text(pdf);
    QCOMPARE(t.count(u"KOBPLANUNG"_s), kopien);
    QVERIFY(t.contains(u"Lehrstoff, Lernziele und Kompetenzen"_s));
    QVERIFY(t.contains(u"Mathematik"_s));
    QVERIFY(t.contains(u"Berufsschule Nord"_s));
    QVERIFY(t.contains(u"Bruchrechnen 45"_s));
    QVERIFY(t.contains(u"Übungen"_s));
    QCOMPARE(t.contains(u"Kernziel 45"_s), alles);
    QCOMPARE(t.count(u"Unterschrift des Lehrers"_s), alles ? 0 : kopien);
}

void TestDruckPdf::fehlerLaesstAlteDateiStehen()
{
    PlanDokument plan;
    fuelle(plan, 3);
    plan.setZelle(3, SpWo, u"drei"_s);
    const QString pdf = dir_.filePath(u"alt.pdf"_s);
    {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    QString meldungen;
    QTextStream err(&meldungen);
    QCOMPARE(DruckeAlsPdf(pdf, PlanDruckAuftrag(plan, false, einstellungen_), 1, err), 1);
    QVERIFY(meldungen.contains(u"'drei' ist kein gültiger Integerwert"_s));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("alt"));
}

void TestDruckPdf::planKommandozeile()
{
    KOB_WERKZEUG_NOETIG(popplerDa(), "pdfinfo/pdftotext");
    PlanDokument plan;
    fuelle(plan, 8);
    const QString planDatei = dir_.filePath(u"Kommando.xml"_s);
    QVERIFY(DateiSpeichern(plan, planDatei, einstellungen_, 2009).ok());
    const QString pdf = dir_.filePath(u"kommando.pdf"_s);
    QString meldungen;
    QTextStream err(&meldungen);
    const QStringList args{u"--pdf"_s, pdf, u"--alles"_s, u"--kopien"_s, u"2"_s, planDatei};
    QVERIFY(IstPlanPdfAufruf(args));
    QCOMPARE(PlanPdfKommandozeile(args, einstellungen_, err), 0);
    QCOMPARE(seitenZahl(pdf), 2);
    QCOMPARE(titel(pdf), u"KOB - "_s + planDatei);
    QCOMPARE(text(pdf).count(u"Kernziel 8"_s), 2);
}

void TestDruckPdf::planKommandozeileFehler_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("no plan") << QStringList{u"--pdf"_s, u"a.pdf"_s} << 2 << u"Aufruf: kob --pdf"_s;
    QTest::newRow("no value") << QStringList{u"x.xml"_s, u"--pdf"_s} << 2 << u"fehlt ein Wert"_s;
    QTest::newRow("bad copies") << QStringList{u"--pdf"_s, u"a.pdf"_s, u"--kopien"_s, u"0"_s, u"x.xml"_s}
                                << 2 << u"Kopien"_s;
    QTest::newRow("unknown option") << QStringList{u"--pdf"_s, u"a.pdf"_s, u"--farbig"_s, u"x.xml"_s}
                                    << 2 << u"--farbig"_s;
    QTest::newRow("missing plan file") << QStringList{u"--pdf"_s, u"a.pdf"_s, u"fehlt.xml"_s} << 1
                                       << u"fehlt.xml"_s;
    QTest::newRow("no plan file") << QStringList{u"--pdf"_s, u"a.pdf"_s, u"KEINPLAN"_s} << 1
                                  << u"Dies ist keine gültige KOB Datei"_s;
}

void TestDruckPdf::planKommandozeileFehler()
{
    QFETCH(QStringList, args);
    QFETCH(int, ergebnis);
    QFETCH(QString, meldung);
    // Relative names refer to the temporary folder.
    for (QString &a : args)
        if (!a.startsWith(u"--"_s) && a != u"0"_s)
            a = dir_.filePath(a);
    {
        QFile f(dir_.filePath(u"KEINPLAN"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html>kein Plan</html>");
    }
    QString meldungen;
    QTextStream err(&meldungen);
    QCOMPARE(PlanPdfKommandozeile(args, einstellungen_, err), ergebnis);
    QVERIFY2(meldungen.contains(meldung), qPrintable(meldungen));
    QVERIFY(!QFile::exists(dir_.filePath(u"a.pdf"_s)));
}

void TestDruckPdf::kalenderKommandozeile_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("seiten");
    QTest::addColumn<QString>("merkmal");
    QTest::newRow("list") << u"--liste"_s << 1 << u"07.09.09"_s;
    QTest::newRow("students") << u"--schueler"_s << 1 << u"LGW 3"_s;
    QTest::newRow("teachers") << u"--lehrer"_s << 3 << u"12. Stunde"_s;
}

void TestDruckPdf::kalenderKommandozeile()
{
    KOB_WERKZEUG_NOETIG(popplerDa(), "pdfinfo/pdftotext");
    QFETCH(QString, art);
    std::vector<TDtm> tage;
    for (int i = 0; i < 19; ++i) { // Monday to the Friday of the third week
        const QDate d = QDate(2009, 9, 7).addDays(i);
        TDtm t;
        t.Datum = DatumWert(d);
        t.Wochentag = quint16(d.dayOfWeek() - 1);
        t.Unterricht = t.Wochentag < 5 ? 1 : 0;
        t.Feiertag = t.Wochentag == 6 ? 1 : 0;
        tage.push_back(t);
    }
    tage[2].Unterricht = 0;
    einstellungen_.Kalender = dir_.filePath(u"Kalender.str"_s);
    QVERIFY(KalenderSchreiben(einstellungen_.Kalender, tage, false).ok());
    const QString pdf = dir_.filePath(u"kalender.pdf"_s);
    QString meldungen;
    QTextStream err(&meldungen);
    const QStringList args{u"--kalender-pdf"_s, pdf, art};
    QVERIFY(IstKalenderPdfAufruf(args));
    QCOMPARE(KalenderPdfKommandozeile(args, einstellungen_, err), 0);
    QTEST(seitenZahl(pdf), "seiten");
    const QString t = text(pdf);
    QVERIFY(t.contains(u"LEHRGANGSKALENDER"_s));
    QFETCH(QString, merkmal);
    QVERIFY2(t.contains(merkmal), qPrintable(t.left(400)));
}

void TestDruckPdf::kalenderKommandozeileOhneKalender()
{
    einstellungen_.Kalender = dir_.filePath(u"nirgends/Kalender.str"_s);
    const QString pdf = dir_.filePath(u"ohne.pdf"_s);
    QString meldungen;
    QTextStream err(&meldungen);
    QCOMPARE(KalenderPdfKommandozeile({u"--kalender-pdf"_s, pdf, u"--lehrer"_s}, einstellungen_, err), 1);
    QVERIFY(meldungen.contains(u"Kann den Kalender nicht finden!"_s));
    QVERIFY(!QFile::exists(pdf));
    meldungen.clear();
    QCOMPARE(KalenderPdfKommandozeile({u"--kalender-pdf"_s, pdf, u"--liste"_s, u"--lehrer"_s}, einstellungen_, err),
             2);
}

void TestDruckPdf::dialogKopien()
{
    KOB_WERKZEUG_NOETIG(popplerDa(), "pdfinfo/pdftotext");
    PlanDokument plan;
    fuelle(plan, 3);
    QPrinter drucker(QPrinter::HighResolution);
    const QString pdf = dir_.filePath(u"dialog.pdf"_s);
    drucker.setOutputFileName(pdf);
    ScriptedPrompts prompts;
    prompts.druckKopien.push_back(3);
    QVERIFY(DruckeMitDialog(nullptr, prompts, drucker, PlanDruckAuftrag(plan, false, einstellungen_)));
    QCOMPARE(prompts.druckDialoge, 1);
    QVERIFY(prompts.meldungen.empty());
    QCOMPARE(drucker.copyCount(), 1); // the printer does not multiply our copies
    QCOMPARE(seitenZahl(pdf), 3);
    QCOMPARE(text(pdf).count(u"KOBPLANUNG"_s), 3);
}

void TestDruckPdf::dialogAbgebrochen()
{
    PlanDokument plan;
    fuelle(plan, 3);
    QPrinter drucker(QPrinter::HighResolution);
    const QString pdf = dir_.filePath(u"abgebrochen.pdf"_s);
    drucker.setOutputFileName(pdf);
    ScriptedPrompts prompts;
    QVERIFY(!DruckeMitDialog(nullptr, prompts, drucker, PlanDruckAuftrag(plan, false, einstellungen_)));
    QCOMPARE(prompts.druckDialoge, 1);
    QVERIFY(!QFile::exists(pdf));
}

void TestDruckPdf::dialogFehlerMeldung()
{
    PlanDokument plan;
    fuelle(plan, 3);
    plan.setZelle(2, SpWo, u"x"_s);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFileName(dir_.filePath(u"fehler.pdf"_s));
    ScriptedPrompts prompts;
    prompts.druckKopien.push_back(1);
    QVERIFY(!DruckeMitDialog(nullptr, prompts, drucker, PlanDruckAuftrag(plan, true, einstellungen_)));
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].titel, u"Fehler"_s);
    QCOMPARE(prompts.meldungen[0].text, u"'x' ist kein gültiger Integerwert"_s);
    // The job was ended: the printer is free for the next one.
    QVERIFY(drucker.printerState() != QPrinter::Active);
}

void TestDruckPdf::kalenderDialogOhneKalender()
{
    QPrinter drucker(QPrinter::HighResolution);
    const QString pdf = dir_.filePath(u"keinkalender.pdf"_s);
    drucker.setOutputFileName(pdf);
    ScriptedPrompts prompts;
    prompts.druckKopien.push_back(1);
    QVERIFY(!KalenderDruckenMitDialog(nullptr, prompts, drucker, dir_.filePath(u"fehlt.str"_s),
                                      KalenderDruckArt::Liste, einstellungen_));
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].titel, u"Fehler"_s);
    QCOMPARE(prompts.meldungen[0].text, u"Kann den Kalender nicht finden!"_s);
    QVERIFY(!QFile::exists(pdf));
}

void TestDruckPdf::druckerNichtBereit()
{
    PlanDokument plan;
    fuelle(plan, 2);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFileName(dir_.filePath(u"gibtsnicht/x.pdf"_s));
    ScriptedPrompts prompts;
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!DruckeAufDrucker(nullptr, prompts, drucker, PlanDruckAuftrag(plan, false, einstellungen_), 1));
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QVERIFY(prompts.meldungen[0].text.startsWith(u"Der Druck kann nicht beginnen"_s));
}

void TestDruckPdf::vorschau()
{
    PlanDokument plan;
    fuelle(plan, 60);
    QPrinter drucker(QPrinter::HighResolution);
    ScriptedPrompts prompts;
    int seiten = -1;
    prompts.dialogAntworten.push_back([&](QDialog &dialog) {
        dialog.show();
        auto *widget = dialog.findChild<QPrintPreviewWidget *>();
        if (widget) {
            widget->updatePreview();
            seiten = widget->pageCount();
        }
        dialog.close();
        return int(QDialog::Accepted);
    });
    DruckVorschau(nullptr, prompts, drucker, PlanDruckAuftrag(plan, false, einstellungen_));
    QVERIFY(prompts.meldungen.empty());
    QPainterCanvas messung(drucker);
    RecordingCanvas c(messung.dpiX(), messung.dpiY(), messung.breite(), messung.hoehe());
    PlanDruck(plan, c, einstellungen_).Drucken(1);
    QVERIFY(c.seiten() >= 2);
    QCOMPARE(seiten, c.seiten());
}

// The range of the print dialog is printed from every copy; the copies are ours.
void TestDruckPdf::seitenbereich_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<int>("kopien");
    QTest::addColumn<int>("titelSeiten"); // pages with the first-page header
    QTest::newRow("second page of two copies") << 2 << 2 << 2 << 0;
    QTest::newRow("first page of three copies") << 1 << 1 << 3 << 3;
    QTest::newRow("pages 1 to 2 of one copy") << 1 << 2 << 1 << 1;
}

void TestDruckPdf::seitenbereich()
{
    KOB_WERKZEUG_NOETIG(popplerDa(), "pdfinfo/pdftotext");
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(int, kopien);
    QFETCH(int, titelSeiten);
    PlanDokument plan;
    fuelle(plan, 80);
    QVERIFY(erwarteteSeiten(plan, false, 1, einstellungen_) >= 3);
    QPrinter drucker(QPrinter::HighResolution);
    const QString pdf = dir_.filePath(u"bereich.pdf"_s);
    drucker.setOutputFileName(pdf);
    ScriptedPrompts prompts;
    prompts.druckKopien.push_back(kopien);
    prompts.druckSeiten.push_back({von, bis});
    QVERIFY(DruckeMitDialog(nullptr, prompts, drucker, PlanDruckAuftrag(plan, false, einstellungen_)));
    QVERIFY(prompts.meldungen.empty());
    QCOMPARE(seitenZahl(pdf), (bis - von + 1) * kopien);
    QCOMPARE(text(pdf).count(u"KOBPLANUNG"_s), titelSeiten);
}

void TestDruckPdf::seitenbereichOhneSeite()
{
    PlanDokument plan;
    fuelle(plan, 3);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFileName(dir_.filePath(u"leer.pdf"_s));
    ScriptedPrompts prompts;
    prompts.druckKopien.push_back(2);
    prompts.druckSeiten.push_back({5, 9});
    QVERIFY(!DruckeMitDialog(nullptr, prompts, drucker, PlanDruckAuftrag(plan, false, einstellungen_)));
    QCOMPARE(prompts.meldungen.size(), size_t(1));
    QCOMPARE(prompts.meldungen[0].text, u"Der Druck hat keine Seite im gewählten Seitenbereich."_s);
}

// A PDF file knows no copies: the calendar prints draw theirs like the plans.
void TestDruckPdf::kalenderKopienImPdf()
{
    KOB_WERKZEUG_NOETIG(popplerDa(), "pdfinfo/pdftotext");
    const QString kalender = dir_.filePath(u"Kopien.str"_s);
    KalenderSchreiben(kalender, kalenderTage(19), false); // three weeks
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir_.filePath(u"kalenderkopien.pdf"_s);
    ScriptedPrompts prompts;
    prompts.druckKopien.push_back(2);
    prompts.druckDateien.push_back(pdf);
    QVERIFY(KalenderDruckenMitDialog(nullptr, prompts, drucker, kalender,
                                     KalenderDruckArt::Lehrer, einstellungen_));
    QVERIFY(prompts.meldungen.empty());
    QCOMPARE(prompts.druckAusgaben, QStringList(QDir::home().filePath(u"Lehrerkalender.pdf"_s)));
    QCOMPARE(drucker.copyCount(), 1);
    QCOMPARE(seitenZahl(pdf), 6);
    const QString t = text(pdf);
    QCOMPARE(t.count(u"LEHRGANGSKALENDER"_s), 6);
    QCOMPARE(t.count(u"LGW 3"_s), 2);
}

// A photo-sized logo is scaled once to its printed size and embedded once,
// whatever the number of copies.
void TestDruckPdf::logoEinmalImPdf()
{
    const QString logo = dir_.filePath(u"foto.jpg"_s);
    if (!schreibeFotoLogo(logo, 4000, 3000))
        QSKIP("no JPEG writer in this Qt");
    einstellungen_.DruckeLogo = true;
    einstellungen_.LogoName = logo;
    PlanDokument plan;
    fuelle(plan, 30);
    QString meldungen;
    QTextStream err(&meldungen);
    const QString eine = dir_.filePath(u"logo1.pdf"_s);
    const QString fuenf = dir_.filePath(u"logo5.pdf"_s);
    QCOMPARE(DruckeAlsPdf(eine, PlanDruckAuftrag(plan, false, einstellungen_), 1, err), 0);
    QCOMPARE(DruckeAlsPdf(fuenf, PlanDruckAuftrag(plan, false, einstellungen_), 5, err), 0);
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen));
    const qint64 groesse1 = QFileInfo(eine).size();
    const qint64 groesse5 = QFileInfo(fuenf).size();
    qInfo("PDF with the logo: %lld bytes for one copy, %lld for five", groesse1, groesse5);
    // 190 units at 600 dpi: about 507 x 380 pixels of noise, well under a megabyte.
    QVERIFY(groesse1 < 1000 * 1000);
    QVERIFY(groesse5 < groesse1 * 13 / 10);
}

void TestDruckPdf::abgeschnittenesLogo()
{
    const QString logo = dir_.filePath(u"halb.jpg"_s);
    if (!schreibeFotoLogo(logo, 400, 300))
        QSKIP("no JPEG writer in this Qt");
    QFile datei(logo);
    QVERIFY(datei.resize(datei.size() / 2));
    einstellungen_.DruckeLogo = true;
    einstellungen_.LogoName = logo;
    PlanDokument plan;
    fuelle(plan, 3);
    const QString pdf = dir_.filePath(u"halb.pdf"_s);
    QString meldungen;
    QTextStream err(&meldungen);
    QCOMPARE(DruckeAlsPdf(pdf, PlanDruckAuftrag(plan, false, einstellungen_), 1, err), 1);
    QVERIFY2(meldungen.contains(u"das Bild endet vorzeitig"_s), qPrintable(meldungen));
    QVERIFY(!QFile::exists(pdf));
}

void TestDruckPdf::pdfVorschlag_data()
{
    QTest::addColumn<QString>("dokument");
    QTest::addColumn<QString>("vorschlag");
    QTest::newRow("plan in a folder") << u"/daten/Plaene/Mathe.xml"_s
                                      << u"/daten/Plaene/Mathe.pdf"_s;
    QTest::newRow("dots in the name") << u"/daten/Plan 2009.10.xml"_s
                                      << u"/daten/Plan 2009.10.pdf"_s;
    QTest::newRow("new plan without a folder") << u"Temp1"_s
                                               << QDir::home().filePath(u"Temp1.pdf"_s);
    QTest::newRow("nothing") << QString() << QString();
}

void TestDruckPdf::pdfVorschlag()
{
    QFETCH(QString, dokument);
    QTEST(PdfVorschlag(dokument), "vorschlag");
}

// After a print the printer's document name is the job title ("KOB - " and a
// full path), from which Qt's dialog would build a file in a folder that does
// not exist: every dialog proposes the plan's own PDF instead.
void TestDruckPdf::dialogSchlaegtPlanNamenVor()
{
    PlanDokument plan;
    fuelle(plan, 3);
    const QString planDatei = dir_.filePath(u"Mathe.xml"_s);
    const QString erwartet = dir_.filePath(u"Mathe.pdf"_s);
    plan.setDateiName(planDatei);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFileName(dir_.filePath(u"anderes.pdf"_s));
    ScriptedPrompts prompts;
    prompts.druckKopien = {1, 1};
    QVERIFY(DruckeMitDialog(nullptr, prompts, drucker, PlanDruckAuftrag(plan, false, einstellungen_), planDatei));
    QVERIFY(QFile::exists(erwartet));
    QVERIFY(DruckeMitDialog(nullptr, prompts, drucker, PlanDruckAuftrag(plan, true, einstellungen_), planDatei));
    QCOMPARE(prompts.druckAusgaben, QStringList({erwartet, erwartet}));
    QCOMPARE(prompts.druckDokumente, QStringList({u"Mathe"_s, u"Mathe"_s}));
    QCOMPARE(titel(erwartet).isEmpty() || titel(erwartet) == u"KOB - "_s + planDatei, true);
    QCOMPARE(drucker.docName(), u"Mathe"_s);
}

#include "testprogramm.h"
KOB_TEST_MAIN(TestDruckPdf)
#include "tst_druckpdf.moc"
