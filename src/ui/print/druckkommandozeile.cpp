#include "ui/print/druckkommandozeile.h"

#include "core/calendar/kalenderdatei.h"
#include "ui/print/druckablauf.h"
#include "core/plan/plandokument.h"
#include "core/plan/planfile.h"
#include "core/settings/appsettings.h"
#include "core/util/ausgabeziel.h"
#include "core/util/fehler.h"

#include <QFileInfo>
#include <QTextStream>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

constexpr int fehlerDatei = 1;
constexpr int fehlerAufruf = 2;

int aufrufFehler(QTextStream &err, const QString &was, const QString &aufruf)
{
    err << was << Qt::endl << u"Aufruf: "_s << aufruf << Qt::endl;
    return fehlerAufruf;
}

QString planAufruf() { return u"kob --pdf AUSGABE.pdf [--alles] [--kopien N] PLAN.xml"_s; }
QString kalenderAufruf() { return u"kob --kalender-pdf AUSGABE.pdf --liste|--schueler|--lehrer"_s; }

} // namespace

bool IstPlanPdfAufruf(const QStringList &argumente) { return argumente.contains(u"--pdf"_s); }

bool IstKalenderPdfAufruf(const QStringList &argumente)
{
    return argumente.contains(u"--kalender-pdf"_s);
}

int PlanPdfKommandozeile(const QStringList &argumente, const AppSettingsRecord &einstellungen,
                         QTextStream &err)
{
    QString pdf, planName;
    bool alles = false;
    int kopien = 1;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &arg = argumente[i];
        if (arg == u"--pdf"_s || arg == u"--kopien"_s) {
            if (i + 1 >= argumente.size())
                return aufrufFehler(err, u"Nach %1 fehlt ein Wert."_s.arg(arg), planAufruf());
            const QString wert = argumente[++i];
            if (arg == u"--pdf"_s) {
                pdf = wert;
            } else {
                bool ok = false;
                kopien = wert.toInt(&ok);
                if (!ok || kopien < 1 || kopien > 999)
                    return aufrufFehler(
                        err, u"„%1“ ist keine gültige Zahl der Kopien (1 bis 999)."_s.arg(wert),
                        planAufruf());
            }
        } else if (arg == u"--alles"_s) {
            alles = true;
        } else if (arg.startsWith(u"--"_s)) {
            return aufrufFehler(err, u"Unbekannte Option „%1“."_s.arg(arg), planAufruf());
        } else if (planName.isEmpty()) {
            planName = arg;
        } else {
            return aufrufFehler(err, u"Es kann nur ein Plan gedruckt werden."_s, planAufruf());
        }
    }
    if (pdf.isEmpty() || planName.isEmpty())
        return aufrufFehler(err, u"Die PDF-Datei und der Plan müssen angegeben werden."_s,
                            planAufruf());

    if (const Ergebnis ziel = AusgabeZielPruefen(pdf, {planName}); !ziel.ok()) {
        err << ziel.meldung << Qt::endl;
        return fehlerDatei;
    }
    PlanDokument plan;
    const Ergebnis gelesen = DateiEinlesen(plan, planName, false);
    if (!gelesen.ok()) {
        // A file error names the file itself; other messages need it in front.
        const bool mitName = gelesen.meldung.contains(u"„%1“"_s.arg(planName));
        err << (mitName ? gelesen.meldung : u"„%1“: %2"_s.arg(planName, gelesen.meldung))
            << Qt::endl;
        return fehlerDatei;
    }
    return DruckeAlsPdf(pdf, PlanDruckAuftrag(plan, alles, einstellungen), kopien, err);
}

int KalenderPdfKommandozeile(const QStringList &argumente,
                             const AppSettingsRecord &einstellungen, QTextStream &err)
{
    QString pdf;
    std::optional<KalenderDruckArt> art;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &arg = argumente[i];
        std::optional<KalenderDruckArt> diese;
        if (arg == u"--kalender-pdf"_s) {
            if (i + 1 >= argumente.size())
                return aufrufFehler(err, u"Nach %1 fehlt ein Wert."_s.arg(arg), kalenderAufruf());
            pdf = argumente[++i];
            continue;
        }
        if (arg == u"--liste"_s)
            diese = KalenderDruckArt::Liste;
        else if (arg == u"--schueler"_s)
            diese = KalenderDruckArt::Schueler;
        else if (arg == u"--lehrer"_s)
            diese = KalenderDruckArt::Lehrer;
        else
            return aufrufFehler(err, u"Unbekanntes Argument „%1“."_s.arg(arg), kalenderAufruf());
        if (art && *art != *diese)
            return aufrufFehler(err, u"Nur eine Druckart kann gewählt werden."_s,
                                kalenderAufruf());
        art = diese;
    }
    if (pdf.isEmpty() || !art)
        return aufrufFehler(err, u"Die PDF-Datei und die Druckart müssen angegeben werden."_s,
                            kalenderAufruf());

    if (const Ergebnis ziel = AusgabeZielPruefen(pdf, {einstellungen.Kalender}); !ziel.ok()) {
        err << ziel.meldung << Qt::endl;
        return fehlerDatei;
    }
    if (!QFileInfo(einstellungen.Kalender).isFile()) {
        err << u"Kann den Kalender nicht finden!"_s << u" („%1“)"_s.arg(einstellungen.Kalender)
            << Qt::endl;
        return fehlerDatei;
    }
    ErgebnisMit<std::vector<TDtm>> gelesen = KalenderLesen(einstellungen.Kalender);
    if (!gelesen.ok()) {
        err << gelesen.meldung << Qt::endl;
        return fehlerDatei;
    }
    return DruckeAlsPdf(pdf, KalenderDruckAuftrag(std::move(gelesen.wert), *art, einstellungen), 1,
                        err);
}

} // namespace kob
