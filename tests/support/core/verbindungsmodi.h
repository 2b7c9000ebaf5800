#pragma once
// The three ways of linking a calendar, on one week of school days from
// Monday 7 September 2009 with 2 lessons on Monday, 3 on Wednesday and none
// on the other days: the rows each gives, as platzSpalten writes them.

#include "core/calendar/kalenderverbindung.h"
#include "core/plan/plandokument.h"

#include <QStringList>
#include <QTest>

// Date, lessons and week of every data row, "|" between them.
inline QStringList platzSpalten(const kob::PlanDokument &plan)
{
    QStringList zeilen;
    for (int z = 1; z < plan.zeilenZahl(); ++z)
        zeilen << plan.zelle(z, kob::SpDatum) + u'|' + plan.zelle(z, kob::SpStd) + u'|'
                      + plan.zelle(z, kob::SpWo);
    return zeilen;
}

// The columns modus (a StundenModus) and zeilen, a row each way.
inline void verbindungsModiTabelle()
{
    using namespace Qt::Literals::StringLiterals;
    QTest::addColumn<int>("modus");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("einzeln") << int(kob::Einzeln)
                             << QStringList{u"07.09.09|1|1"_s, u"07.09.09|1|1"_s,
                                            u"09.09.09|1|1"_s, u"09.09.09|1|1"_s,
                                            u"09.09.09|1|1"_s};
    QTest::newRow("zusammengefasst")
        << int(kob::Zusammengefasst)
        << QStringList{u"07.09.09|2|1"_s, u"||"_s, u"09.09.09|3|1"_s, u"||"_s, u"||"_s};
    QTest::newRow("geblockt") << int(kob::Geblockt)
                              << QStringList{u"07.09.09|2|1"_s, u"09.09.09|3|1"_s};
}
