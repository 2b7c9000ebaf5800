#pragma once
// A plan linked to a curriculum, in a folder of its own, for the tests of the
// curriculum panel: the fixture curriculum voll.lehrplan.xml (Fachkunde,
// 1. Schulstufe of 90 hours: PP at least 20, FK1 with its texts, FK2 at
// least 12) beside a plan whose rows are linked to it.

#include "core/calendar/tdtm.h"
#include "core/plan/planfile.h"
#include "core/plan/plandokument.h"
#include "core/settings/appsettings.h"
#include "ui/lehrplan/bereichsmodell.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QDate>
#include <QStringList>
#include <QTest>

#include <vector>

namespace kob::lehrplantest {

struct Zeile {
    QString datum;
    QString std;
    QString lehrstoff;
    QStringList bereiche;
};

// Hours: 8 dated (FK1 5 in two rows, PP 3, 2 without an area, ALT 1), FK2 in
// an undated row of 4.
inline QList<Zeile> beispiel()
{
    using namespace Qt::Literals::StringLiterals;
    return {
        {u"01.10.24"_s, u"2"_s, u"Sicherheitsregeln"_s, {u"FK1"_s}},
        {u"02.10.24"_s, u"3"_s, u"Projekt planen"_s, {u"FK1"_s, u"PP"_s}},
        {u"08.10.24"_s, u"2"_s, u"Wiederholung"_s, {}},
        {QString(), u"4"_s, u"Größen"_s, {u"FK2"_s}},
        {u"15.10.24"_s, u"1"_s, u"Alter Stoff"_s, {u"ALT"_s}},
    };
}

inline LehrplanVerweis vollVerweis()
{
    using namespace Qt::Literals::StringLiterals;
    return {u"voll.lehrplan.xml"_s, u"FK"_s, u"1"_s};
}

// Copies the fixture curriculum into the folder.
inline void lehrplanAblegen(const QString &ordner)
{
    const QString ziel = ordner + QStringLiteral("/voll.lehrplan.xml");
    QFile::remove(ziel);
    QVERIFY(QFile::copy(QStringLiteral(KOB_FIXTURES "/lehrplan/voll.lehrplan.xml"), ziel));
}

// Writes the plan (one row per Zeile) with the link into the folder and returns its file.
inline QString planSchreiben(const QString &ordner, const QList<Zeile> &zeilen,
                             const LehrplanVerweis &verweis, const QString &name = QStringLiteral("plan.xml"))
{
    PlanDokument plan;
    plan.NeuerPlan();
    plan.setZeilenZahl(int(zeilen.size()) + 1);
    for (int i = 0; i < zeilen.size(); ++i) {
        plan.setZelle(i + 1, SpDatum, zeilen[i].datum);
        plan.setZelle(i + 1, SpStd, zeilen[i].std);
        plan.setZelle(i + 1, SpLehrstoff, zeilen[i].lehrstoff);
        plan.setKompetenzbereiche(i + 1, zeilen[i].bereiche);
    }
    plan.setLehrplanVerweis(verweis);
    const QString datei = ordner + u'/' + name;
    const Ergebnis ergebnis = DateiSpeichern(plan, datei, AppSettingsRecord{}, 2024);
    if (!ergebnis.ok())
        qWarning("%s", qPrintable(ergebnis.meldung));
    return datei;
}

// A calendar of two weeks from Monday 2 September 2024 whose second Wednesday
// is free: 9 school days, each weekday twice but Wednesday once.
inline std::vector<TDtm> zweiWochen()
{
    std::vector<TDtm> tage;
    const double montag = double(QDate(1899, 12, 30).daysTo(QDate(2024, 9, 2)));
    for (int i = 0; i < 14; ++i) {
        const quint16 wochentag = quint16(i % 7);
        const bool schule = wochentag < 5 && i != 9;
        tage.push_back({montag + i, wochentag, quint16(schule ? 1 : 0), quint16(wochentag == 6)});
    }
    return tage;
}

// Each area as the panel's list shows it: name, hours, minimum or share, mark.
inline QStringList bereichsListe(const BereichsModell &modell)
{
    QStringList zeilen;
    for (int z = 0; z < modell.rowCount(); ++z) {
        QStringList spalten;
        for (int s = 0; s < BereichsModell::Spalten; ++s)
            spalten << modell.index(z, s).data().toString();
        zeilen << spalten.join(u'|');
    }
    return zeilen;
}

} // namespace kob::lehrplantest
