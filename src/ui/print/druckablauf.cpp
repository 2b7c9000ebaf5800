#include "ui/print/druckablauf.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/kalenderdatei.h"
#include "core/calendar/kalendergruende.h"
#include "core/print/abdeckungsdruck.h"
#include "core/print/kalenderdruck.h"
#include "core/print/plandruck.h"
#include "ui/print/qpaintercanvas.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"
#include "core/util/sicherspeichern.h"
#include "core/util/systemgrund.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextStream>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

QString fehlerTitel() { return u"Fehler"_s; }

// Qt's print dialog builds its proposal for a PDF file from the printer's
// document name, which a job leaves at its title ("KOB - " and a full path):
// that gives a file in a folder that does not exist. Propose the document's
// own name instead, and the file itself where the printer already writes PDF.
void ausgabeVorschlagen(QPrinter &drucker, const QString &dokument)
{
    const QString vorschlag = PdfVorschlag(dokument);
    if (vorschlag.isEmpty())
        return;
    drucker.setDocName(QFileInfo(vorschlag).completeBaseName());
    if (drucker.outputFormat() == QPrinter::PdfFormat)
        drucker.setOutputFileName(vorschlag);
}

QString kalenderName(KalenderDruckArt art)
{
    switch (art) {
    case KalenderDruckArt::Liste: return u"Kalender"_s;
    case KalenderDruckArt::Schueler: return u"Schuelerkalender"_s;
    case KalenderDruckArt::Lehrer: return u"Lehrerkalender"_s;
    }
    return {};
}

// A print inside a job that goes on after it: the job is begun once and
// ended by whoever runs it; everything else reaches the canvas as it is.
class FortgesetzterAuftrag : public Canvas {
public:
    explicit FortgesetzterAuftrag(Canvas &ziel) : ziel_(ziel) {}

    int dpiX() const override { return ziel_.dpiX(); }
    int dpiY() const override { return ziel_.dpiY(); }
    int breite() const override { return ziel_.breite(); }
    int hoehe() const override { return ziel_.hoehe(); }
    int farbAnzahl() const override { return ziel_.farbAnzahl(); }

    void setTitel(const QString &titel) override { ziel_.setTitel(titel); }
    void beginnen() override
    {
        if (!std::exchange(begonnen_, true))
            ziel_.beginnen();
    }
    void neueSeite() override { ziel_.neueSeite(); }
    void neueKopie() override { ziel_.neueKopie(); }
    void beenden() override {}

    void setSchriftName(const QString &name) override { ziel_.setSchriftName(name); }
    void setSchriftHoehe(int pixel) override { ziel_.setSchriftHoehe(pixel); }
    int schriftHoehe() const override { return ziel_.schriftHoehe(); }
    void setFett(bool fett) override { ziel_.setFett(fett); }
    void setKursiv(bool kursiv) override { ziel_.setKursiv(kursiv); }
    void setSchriftFarbe(const Farbe &farbe) override { ziel_.setSchriftFarbe(farbe); }
    void setStiftBreite(int pixel) override { ziel_.setStiftBreite(pixel); }
    void bewegeZu(int x, int y) override { ziel_.bewegeZu(x, y); }
    void linieZu(int x, int y) override { ziel_.linieZu(x, y); }
    void text(int x, int y, const QString &text) override { ziel_.text(x, y, text); }
    void textBis(int x, int y, const QString &text, int rechts) override
    {
        ziel_.textBis(x, y, text, rechts);
    }
    int textBreite(const QString &text) override { return ziel_.textBreite(text); }
    void bildStrecken(const Rechteck &ziel, const Bild &bild) override
    {
        ziel_.bildStrecken(ziel, bild);
    }

private:
    Canvas &ziel_;
    bool begonnen_ = false;
};

void planKopie(const PlanDokument &plan, bool alles, const AppSettingsRecord &einstellungen,
               Canvas &canvas, int kopien)
{
    PlanDruck druck(plan, canvas, einstellungen);
    if (alles)
        druck.VollstaendigDrucken(kopien);
    else
        druck.Drucken(kopien);
}

} // namespace

QPageLayout DruckSeite()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                       QPageLayout::Millimeter);
}

bool DruckerVorbereiten(QPrinter &drucker)
{
    // A printer this program has set up keeps its resolution: the print
    // dialogs offer no choice of it.
    if (drucker.resolution() == DruckAufloesung)
        return false;
    drucker.setResolution(DruckAufloesung);
    drucker.setPageLayout(DruckSeite());
    return true;
}

QString PdfVorschlag(const QString &dokument)
{
    if (dokument.isEmpty())
        return {};
    const QFileInfo info(dokument);
    const QDir ordner = info.path() == u"."_s && !dokument.startsWith(u'.') ? QDir::home()
                                                                            : info.absoluteDir();
    return ordner.absoluteFilePath(info.completeBaseName() + u".pdf"_s);
}

DruckAuftrag PlanDruckAuftrag(const PlanDokument &plan, bool alles,
                              const AppSettingsRecord &einstellungen)
{
    return [&plan, alles, &einstellungen](Canvas &canvas, int kopien) {
        planKopie(plan, alles, einstellungen, canvas, kopien);
    };
}

DruckAuftrag PlanDruckAuftrag(const PlanDokument &plan, bool alles,
                              const AppSettingsRecord &einstellungen, AbdeckungsBericht abdeckung)
{
    return [&plan, alles, &einstellungen, abdeckung = std::move(abdeckung)](Canvas &canvas,
                                                                           int kopien) {
        if (kopien < 1) {
            planKopie(plan, alles, einstellungen, canvas, kopien);
            return;
        }
        FortgesetzterAuftrag auftrag(canvas);
        try {
            for (int k = 1; k <= kopien; ++k) {
                if (k > 1)
                    canvas.neueKopie();
                planKopie(plan, alles, einstellungen, auftrag, 1);
                AbdeckungZeichnen(canvas, abdeckung, true);
            }
        } catch (...) {
            canvas.beenden();
            throw;
        }
        canvas.beenden();
    };
}

DruckAuftrag KalenderDruckAuftrag(std::vector<TDtm> tage, KalenderDruckArt art,
                                  const AppSettingsRecord &einstellungen)
{
    // The reasons of the free days, from the record the creation left beside the calendar.
    KalenderGruende gruende = KalenderGruendeLesen(einstellungen.Kalender, tage);
    return [tage = std::move(tage), gruende = std::move(gruende), art,
            &einstellungen](Canvas &canvas, int kopien) {
        KalenderDruck druck(tage, canvas, einstellungen);
        druck.setGruende(gruende);
        switch (art) {
        case KalenderDruckArt::Liste: druck.Drucken(kopien); break;
        case KalenderDruckArt::Schueler: druck.SchuelerKalenderDrucken(kopien); break;
        case KalenderDruckArt::Lehrer: druck.LehrerKalenderDrucken(kopien); break;
        }
    };
}

bool DruckeAufDrucker(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                      const DruckAuftrag &auftrag, int kopien)
{
    // The job's title stays on the printer only while the job runs.
    const QString dokumentName = drucker.docName();
    try {
        QPainterCanvas canvas(drucker);
        if (drucker.printRange() == QPrinter::PageRange)
            canvas.setSeitenbereich(drucker.pageRanges());
        auftrag(canvas, kopien);
        drucker.setDocName(dokumentName);
        if (canvas.ausgegebeneSeiten() == 0) {
            prompts.meldung(eltern, fehlerTitel(),
                            u"Der Druck hat keine Seite im gewählten Seitenbereich."_s, true);
            return false;
        }
        return true;
    } catch (const Fehler &f) {
        drucker.setDocName(dokumentName);
        prompts.meldung(eltern, fehlerTitel(), f.meldung(), true);
        return false;
    }
}

bool DruckeMitDialog(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                     const DruckAuftrag &auftrag, const QString &dokument)
{
    DruckerVorbereiten(drucker);
    ausgabeVorschlagen(drucker, dokument);
    if (!prompts.drucken(eltern, drucker))
        return false;
    // We draw the copies ourselves (a PDF file knows no copies); the printer
    // must not multiply them again.
    const int kopien = drucker.copyCount();
    drucker.setCopyCount(1);
    return DruckeAufDrucker(eltern, prompts, drucker, auftrag, kopien);
}

void DruckVorschau(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                   const DruckAuftrag &auftrag, const QString &dokument)
{
    DruckerVorbereiten(drucker);
    ausgabeVorschlagen(drucker, dokument);
    // The preview shows every page; a range chosen in its own print dialog
    // applies to what is printed from there.
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setPageRanges({});
    const QString dokumentName = drucker.docName();
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(u"Druckvorschau"_s);
    QString fehler;
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&](QPrinter *ziel) {
                         try {
                             QPainterCanvas canvas(*ziel);
                             if (ziel->printRange() == QPrinter::PageRange)
                                 canvas.setSeitenbereich(ziel->pageRanges());
                             auftrag(canvas, 1);
                         } catch (const Fehler &f) {
                             fehler = f.meldung();
                         }
                     });
    prompts.zeigen(vorschau);
    drucker.setDocName(dokumentName);
    if (!fehler.isEmpty())
        prompts.meldung(eltern, fehlerTitel(), fehler, true);
}

bool KalenderDruckenMitDialog(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                              const QString &kalenderPfad, KalenderDruckArt art,
                              const AppSettingsRecord &einstellungen)
{
    DruckerVorbereiten(drucker);
    ausgabeVorschlagen(drucker, kalenderName(art));
    if (!prompts.drucken(eltern, drucker))
        return false;
    const int kopien = drucker.copyCount();
    drucker.setCopyCount(1);
    if (!QFileInfo(kalenderPfad).isFile()) {
        prompts.meldung(eltern, fehlerTitel(), u"Kann den Kalender nicht finden!"_s, true);
        return false;
    }
    ErgebnisMit<std::vector<TDtm>> gelesen = KalenderLesen(kalenderPfad);
    if (!gelesen.ok()) {
        prompts.meldung(eltern, fehlerTitel(), gelesen.meldung, true);
        return false;
    }
    return DruckeAufDrucker(eltern, prompts, drucker,
                            KalenderDruckAuftrag(std::move(gelesen.wert), art, einstellungen),
                            kopien);
}

int DruckeAlsPdf(const QString &pdfDatei, const DruckAuftrag &auftrag, int kopien,
                 QTextStream &err)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << u"Für den PDF-Druck fehlt die Anwendung mit Schriften (QGuiApplication)."_s
            << Qt::endl;
        return 1;
    }
    QSaveFile datei(pdfDatei);
    if (!datei.open(QIODevice::WriteOnly)) {
        err << u"Die Datei „%1“ kann nicht geschrieben werden: %2."_s.arg(pdfDatei,
                                                                         DateiGrund(datei))
            << Qt::endl;
        return 1;
    }
    {
        QPdfWriter pdf(&datei);
        pdf.setCreator(u"KOB"_s);
        pdf.setResolution(DruckAufloesung);
        pdf.setPageLayout(DruckSeite());
        try {
            QPainterCanvas canvas(pdf);
            auftrag(canvas, kopien);
        } catch (const Fehler &f) {
            datei.cancelWriting();
            err << f.meldung() << Qt::endl;
            return 1;
        }
    }
    if (!SicherAbschliessen(datei)) {
        err << u"Die Datei „%1“ kann nicht geschrieben werden: %2."_s.arg(pdfDatei,
                                                                         DateiGrund(datei))
            << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace kob
