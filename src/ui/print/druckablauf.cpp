#include "druckablauf.h"

#include "app/prompts.h"
#include "calendar/kalenderdatei.h"
#include "print/kalenderdruck.h"
#include "print/plandruck.h"
#include "qpaintercanvas.h"
#include "settings/appsettings.h"
#include "util/fehler.h"
#include "util/sicherspeichern.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

QString fehlerTitel() { return u"Fehler"_s; }

} // namespace

DruckAuftrag PlanDruckAuftrag(const PlanDokument &plan, bool alles)
{
    return [&plan, alles](Canvas &canvas, int kopien) {
        PlanDruck druck(plan, canvas, AppSettings);
        if (alles)
            druck.Druckenalles(kopien);
        else
            druck.Drucken(kopien);
    };
}

DruckAuftrag KalenderDruckAuftrag(std::vector<TDtm> tage, KalenderDruckArt art)
{
    return [tage = std::move(tage), art](Canvas &canvas, int) {
        KalenderDruck druck(tage, canvas, AppSettings);
        switch (art) {
        case KalenderDruckArt::Liste: druck.Drucken(); break;
        case KalenderDruckArt::Schueler: druck.SchuelerKalenderDrucken(); break;
        case KalenderDruckArt::Lehrer: druck.LehrerKalenderDrucken(); break;
        }
    };
}

bool DruckeAufDrucker(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                      const DruckAuftrag &auftrag, int kopien)
{
    try {
        QPainterCanvas canvas(drucker);
        auftrag(canvas, kopien);
        return true;
    } catch (const Fehler &f) {
        prompts.meldung(eltern, fehlerTitel(), f.meldung(), true);
        return false;
    }
}

bool DruckeMitDialog(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                     const DruckAuftrag &auftrag, Kopien kopien)
{
    if (!prompts.drucken(eltern, drucker))
        return false;
    int anzahl = 1;
    if (kopien == Kopien::SelbstDrucken) {
        // We draw the copies ourselves; the printer must not multiply them again.
        anzahl = drucker.copyCount();
        drucker.setCopyCount(1);
    }
    return DruckeAufDrucker(eltern, prompts, drucker, auftrag, anzahl);
}

void DruckVorschau(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                   const DruckAuftrag &auftrag)
{
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(u"Druckvorschau"_s);
    QString fehler;
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&](QPrinter *ziel) {
                         try {
                             QPainterCanvas canvas(*ziel);
                             auftrag(canvas, 1);
                         } catch (const Fehler &f) {
                             fehler = f.meldung();
                         }
                     });
    prompts.zeigen(vorschau);
    if (!fehler.isEmpty())
        prompts.meldung(eltern, fehlerTitel(), fehler, true);
}

bool KalenderDruckenMitDialog(QWidget *eltern, Prompts &prompts, QPrinter &drucker,
                              const QString &kalenderPfad, KalenderDruckArt art)
{
    if (!prompts.drucken(eltern, drucker))
        return false;
    if (!QFileInfo(kalenderPfad).isFile()) {
        prompts.meldung(eltern, fehlerTitel(), u"Kann den Kalender nicht finden!"_s, true);
        return false;
    }
    std::vector<TDtm> tage;
    try {
        tage = KalenderLesen(kalenderPfad);
    } catch (const Fehler &f) {
        prompts.meldung(eltern, fehlerTitel(), f.meldung(), true);
        return false;
    }
    return DruckeAufDrucker(eltern, prompts, drucker, KalenderDruckAuftrag(std::move(tage), art),
                            1);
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
        err << u"Die Datei „%1“ kann nicht geschrieben werden: %2"_s.arg(pdfDatei,
                                                                        datei.errorString())
            << Qt::endl;
        return 1;
    }
    {
        QPdfWriter pdf(&datei);
        pdf.setCreator(u"KOB"_s);
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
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
        err << u"Die Datei „%1“ kann nicht geschrieben werden: %2"_s.arg(pdfDatei,
                                                                        datei.errorString())
            << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace kob
