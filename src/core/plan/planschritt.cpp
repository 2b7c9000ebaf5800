#include "core/plan/planschritt.h"

#include <algorithm>

namespace kob {

namespace {

// Texts are mostly shared between the two states, so the same data is the
// quick answer before the characters are compared.
bool gleich(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

template <size_t N>
bool gleich(const std::array<QString, N> &a, const std::array<QString, N> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const QString &x, const QString &y) { return gleich(x, y); });
}

bool gleich(const QStringList &a, const QStringList &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool gleich(const Feld &a, const Feld &b)
{
    return gleich(static_cast<const Feld::array &>(a), static_cast<const Feld::array &>(b))
        && gleich(a.kompetenzbereiche, b.kompetenzbereiche);
}

// A row the change moved or left alone keeps its texts' data, so for finding
// a moved block the data alone tells, without comparing characters. A row
// that only looks the same is then kept in the step: larger, never wrong.
bool dieselben(const QString &a, const QString &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

template <size_t N>
bool dieselben(const std::array<QString, N> &a, const std::array<QString, N> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](const QString &x, const QString &y) { return dieselben(x, y); });
}

// Rows without areas have lists of no data or of data no longer shared.
bool dieselben(const QStringList &a, const QStringList &b)
{
    return (a.isEmpty() && b.isEmpty()) || (a.constData() == b.constData() && a.size() == b.size());
}

bool dieselben(const Feld &a, const Feld &b)
{
    return dieselben(static_cast<const Feld::array &>(a), static_cast<const Feld::array &>(b))
        && dieselben(a.kompetenzbereiche, b.kompetenzbereiche);
}

qint64 textBytes(const QString &text)
{
    // Header of the shared block plus the characters and the closing zero;
    // literals and empty texts own no block.
    constexpr qint64 Kopf = 16;
    return text.capacity() > 0 ? Kopf + 2 * (qint64(text.capacity()) + 1) : 0;
}

template <size_t N>
qint64 zeilenBytes(const std::array<QString, N> &zeile)
{
    qint64 bytes = 0;
    for (const QString &text : zeile)
        bytes += textBytes(text);
    return bytes;
}

// The cells, and the list of areas with its header, as textBytes counts.
qint64 zeilenBytes(const Feld &feld)
{
    constexpr qint64 Kopf = 16;
    qint64 bytes = zeilenBytes(static_cast<const Feld::array &>(feld));
    if (feld.kompetenzbereiche.capacity() > 0)
        bytes += Kopf + qint64(sizeof(QString)) * feld.kompetenzbereiche.capacity();
    for (const QString &id : feld.kompetenzbereiche)
        bytes += textBytes(id);
    return bytes;
}

// How far a block of rows may have moved to be found, and how long it must be
// to be left out of a step.
constexpr int WeitesteVerschiebung = 8;
constexpr int KuerzesterBlock = 8;

// A run of rows the same before and after: its first row in each, its length.
struct Block {
    int vorher = 0;
    int nachher = 0;
    int laenge = 0;
};

// The longest run of rows that vorher and nachher share, the run in nachher
// moved by at most a few rows against the run in vorher.
template <typename Zeile>
Block laengsterBlock(const Zeile *vorher, int vorherZahl, const Zeile *nachher, int nachherZahl)
{
    Block bester;
    for (int d = -WeitesteVerschiebung; d <= WeitesteVerschiebung; ++d) {
        int lauf = 0;
        for (int i = std::max(0, -d); i < vorherZahl && i + d < nachherZahl; ++i) {
            lauf = dieselben(vorher[i], nachher[i + d]) ? lauf + 1 : 0;
            if (lauf > bester.laenge)
                bester = {i - lauf + 1, i - lauf + 1 + d, lauf};
        }
    }
    return bester;
}

} // namespace

template <typename Zeile>
PlanSchritt::Stuecke<Zeile> PlanSchritt::unterschied(const std::vector<Zeile> &vorher,
                                                     const std::vector<Zeile> &nachher)
{
    const int kuerzer = int(std::min(vorher.size(), nachher.size()));
    int anfang = 0;
    while (anfang < kuerzer && gleich(vorher[size_t(anfang)], nachher[size_t(anfang)]))
        ++anfang;
    int ende = 0;
    while (ende < kuerzer - anfang
           && gleich(vorher[vorher.size() - 1 - size_t(ende)],
                     nachher[nachher.size() - 1 - size_t(ende)]))
        ++ende;
    const int vorherBis = int(vorher.size()) - ende;
    const int nachherBis = int(nachher.size()) - ende;

    Stuecke<Zeile> stuecke;
    const auto stueck = [&](int vorherVon, int vorherEnde, int nachherVon, int nachherEnde) {
        if (vorherVon < vorherEnde || nachherVon < nachherEnde)
            stuecke.push_back({vorherVon, nachherVon,
                               std::vector<Zeile>(vorher.begin() + vorherVon,
                                                  vorher.begin() + vorherEnde),
                               std::vector<Zeile>(nachher.begin() + nachherVon,
                                                  nachher.begin() + nachherEnde)});
    };
    Block block;
    if (vorherBis - anfang >= KuerzesterBlock && nachherBis - anfang >= KuerzesterBlock)
        block = laengsterBlock(vorher.data() + anfang, vorherBis - anfang,
                               nachher.data() + anfang, nachherBis - anfang);
    if (block.laenge < KuerzesterBlock) {
        stueck(anfang, vorherBis, anfang, nachherBis);
        return stuecke;
    }
    stueck(anfang, anfang + block.vorher, anfang, anfang + block.nachher);
    stueck(anfang + block.vorher + block.laenge, vorherBis,
           anfang + block.nachher + block.laenge, nachherBis);
    return stuecke;
}

PlanSchritt::PlanSchritt(const PlanStand &vorher, const PlanStand &nachher)
    : plaetze_(unterschied(vorher.plaetze, nachher.plaetze)),
      felder_(unterschied(vorher.felder, nachher.felder))
{
    for (int f = 0; f < KopfFelder; ++f) {
        if (!gleich(vorher.kopf[size_t(f)], nachher.kopf[size_t(f)]))
            kopf_.push_back({KopfFeld(f), vorher.kopf[size_t(f)], nachher.kopf[size_t(f)]});
    }
    if (vorher.lehrplan != nachher.lehrplan)
        lehrplan_ = VerweisAenderung{vorher.lehrplan, nachher.lehrplan};
}

PlanSchritt::PlanSchritt(const PlanDokument &plan, std::vector<FeldLauf> laeufe,
                         std::vector<NeuerKopf> kopf)
{
    const std::vector<Feld> &felder = plan.stand().felder;
    felder_.reserve(laeufe.size());
    for (FeldLauf &lauf : laeufe) {
        Q_ASSERT(lauf.erste >= 0 && size_t(lauf.erste) + lauf.felder.size() <= felder.size());
        const auto anfang = felder.begin() + lauf.erste;
        const auto ende = anfang + qsizetype(lauf.felder.size());
        // A run that puts back what is there changes nothing.
        if (std::equal(anfang, ende, lauf.felder.begin(),
                       [](const Feld &a, const Feld &b) { return gleich(a, b); }))
            continue;
        felder_.push_back({lauf.erste, lauf.erste, std::vector<Feld>(anfang, ende),
                           std::move(lauf.felder)});
    }
    for (NeuerKopf &k : kopf) {
        if (!gleich(plan.kopf(k.feld), k.text))
            kopf_.push_back({k.feld, plan.kopf(k.feld), std::move(k.text)});
    }
}

// The pieces in the rows after the change, giving back the rows before it.
template <typename Zeile>
std::vector<ZeilenErsatz<Zeile>> PlanSchritt::zurueck(const Stuecke<Zeile> &stuecke)
{
    std::vector<ZeilenErsatz<Zeile>> ersatz;
    for (const Stueck<Zeile> &s : stuecke)
        ersatz.push_back({s.nachherVon, int(s.nachher.size()), s.vorher});
    return ersatz;
}

// The pieces in the rows before the change, giving the rows after it.
template <typename Zeile>
std::vector<ZeilenErsatz<Zeile>> PlanSchritt::vor(const Stuecke<Zeile> &stuecke)
{
    std::vector<ZeilenErsatz<Zeile>> ersatz;
    for (const Stueck<Zeile> &s : stuecke)
        ersatz.push_back({s.vorherVon, int(s.vorher.size()), s.nachher});
    return ersatz;
}

void PlanSchritt::undo(PlanDokument &plan) const
{
    plan.ZeilenErsetzen(zurueck(plaetze_), zurueck(felder_));
    for (const KopfAenderung &k : kopf_)
        plan.setKopf(k.feld, k.vorher);
    if (lehrplan_)
        plan.setLehrplanVerweis(lehrplan_->vorher);
}

void PlanSchritt::redo(PlanDokument &plan) const
{
    plan.ZeilenErsetzen(vor(plaetze_), vor(felder_));
    for (const KopfAenderung &k : kopf_)
        plan.setKopf(k.feld, k.nachher);
    if (lehrplan_)
        plan.setLehrplanVerweis(lehrplan_->nachher);
}

bool PlanSchritt::leer() const
{
    return plaetze_.empty() && felder_.empty() && kopf_.empty() && !lehrplan_;
}

template <typename Zeile>
qint64 PlanSchritt::speicherBytes(const Stuecke<Zeile> &stuecke)
{
    qint64 bytes = qint64(sizeof(Stueck<Zeile>) * stuecke.capacity());
    for (const Stueck<Zeile> &s : stuecke) {
        bytes += qint64(sizeof(Zeile) * (s.vorher.capacity() + s.nachher.capacity()));
        for (const auto *zeilen : {&s.vorher, &s.nachher}) {
            for (const Zeile &zeile : *zeilen)
                bytes += zeilenBytes(zeile);
        }
    }
    return bytes;
}

qint64 PlanSchritt::speicherBytes() const
{
    qint64 bytes = qint64(sizeof(PlanSchritt))
                   + qint64(sizeof(KopfAenderung) * kopf_.capacity());
    for (const KopfAenderung &k : kopf_)
        bytes += textBytes(k.vorher) + textBytes(k.nachher);
    if (lehrplan_) {
        for (const LehrplanVerweis *v : {&lehrplan_->vorher, &lehrplan_->nachher})
            bytes += textBytes(v->datei) + textBytes(v->gegenstand) + textBytes(v->stufe);
    }
    return bytes + speicherBytes(plaetze_) + speicherBytes(felder_);
}

} // namespace kob
