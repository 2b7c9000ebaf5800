#pragma once
// Shared checks of the fuzz targets. A failed check aborts, so libFuzzer keeps
// the input as a crash and prints the stack, exactly as for a fault the
// sanitizers find.

#include "core/plan/plandokument.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace kobfuzz {

[[noreturn]] inline void verletzt(const char *was, const char *datei, int zeile)
{
    std::fprintf(stderr, "==kobfuzz== check failed: %s (%s:%d)\n", was, datei, zeile);
    std::abort();
}

#define KOBFUZZ_PRUEFE(bedingung) \
    ((bedingung) ? void(0) : ::kobfuzz::verletzt(#bedingung, __FILE__, __LINE__))

inline QByteArray bytes(const uint8_t *daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char *>(daten), qsizetype(groesse));
}

// Lines inside a cell are separated by CR LF and by nothing else.
inline bool nurCRLF(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))
            return false;
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return false;
    }
    return true;
}

// A plan any window could show: captions in row 0 (a plan may have no data
// rows), a line count of at least one in every data row.
inline void pruefePlan(const kob::PlanDokument &plan)
{
    KOBFUZZ_PRUEFE(plan.zeilenZahl() >= 1);
    KOBFUZZ_PRUEFE(plan.zelle(0, kob::SpLehrstoff) == kob::SpaltenTitel(kob::SpLehrstoff));
    for (int r = 1; r < plan.zeilenZahl(); ++r)
        KOBFUZZ_PRUEFE(plan.zeilenHoeheZahl(r) >= 1);
}

// The first difference between two plans in their cells and header fields
// (the never stored Raum aside), shown with escapes; empty when they agree.
// The hidden line count compares by its meaning: empty counts as one line.
inline QString unterschied(const kob::PlanDokument &a, const kob::PlanDokument &b)
{
    const auto zeige = [](const QString &t) {
        QString s;
        for (QChar c : t.left(100))
            s += c.unicode() >= 32 && c.unicode() < 127 ? QString(c)
                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        return t.size() > 100 ? s + QStringLiteral("...") : s;
    };
    if (a.zeilenZahl() != b.zeilenZahl())
        return QStringLiteral("rows %1 != %2").arg(a.zeilenZahl()).arg(b.zeilenZahl());
    for (int f = 0; f < kob::KfRaum; ++f)
        if (a.kopf(kob::KopfFeld(f)) != b.kopf(kob::KopfFeld(f)))
            return QStringLiteral("header %1: [%2] != [%3]")
                .arg(f).arg(zeige(a.kopf(kob::KopfFeld(f))), zeige(b.kopf(kob::KopfFeld(f))));
    for (int r = 0; r < a.zeilenZahl(); ++r) {
        if (r > 0 && a.zeilenHoeheZahl(r) != b.zeilenHoeheZahl(r))
            return QStringLiteral("row %1: %2 != %3 lines")
                .arg(r).arg(a.zeilenHoeheZahl(r)).arg(b.zeilenHoeheZahl(r));
        for (int s = 0; s < kob::SpZeilen; ++s)
            if (a.zelle(r, s) != b.zelle(r, s))
                return QStringLiteral("row %1 column %2: [%3] != [%4]")
                    .arg(r).arg(s).arg(zeige(a.zelle(r, s)), zeige(b.zelle(r, s)));
    }
    return {};
}

inline void pruefeGleich(const kob::PlanDokument &a, const kob::PlanDokument &b,
                         const char *datei, int zeile)
{
    const QString u = unterschied(a, b);
    if (!u.isEmpty()) {
        std::fprintf(stderr, "==kobfuzz== plans differ: %s\n", qPrintable(u));
        verletzt("the same plan", datei, zeile);
    }
}

} // namespace kobfuzz
