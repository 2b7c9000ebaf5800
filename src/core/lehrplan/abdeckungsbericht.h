#pragma once
// What the coverage page of a plan print shows: per area of the plan's
// Gegenstand and Schulstufe the hours the curriculum sets, the hours planned
// and the teaching weeks of its dated rows, then the totals and warnings.

#include "core/lehrplan/stundenbilanz.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kob {

struct AbdeckungsBericht {
    struct Zeile {
        QString id;
        QString name;
        std::optional<int> soll;
        int geplant = 0;
        QString wochen; // "1–3, 5"
    };
    QString lehrplan;   // the Lehrberuf and the source: "Rauwarenzurichter (BGBl. II Nr. 211/2016, Anlage 118)"
    QString gegenstand; // the Gegenstand and Schulstufe: "Praktikum, 1. Schulstufe"
    std::vector<Zeile> zeilen;
    int geplant = 0;
    std::optional<int> stufenStunden;
    QStringList warnungen;
};

// Teaching weeks as the page names them: sorted, each once, runs of three or
// more joined ("1–3, 5, 7, 8").
QString WochenText(QList<int> wochen);

// The page from the accounting and, per area id, the weeks of its dated rows.
AbdeckungsBericht AbdeckungsBerichtAus(const Stundenbilanz &bilanz,
                                       const QHash<QString, QList<int>> &wochen,
                                       const QString &lehrplan, const QString &gegenstand);

} // namespace kob
