#include "core/plan/plansuche.h"

#include "core/util/kobtools.h"

#include <QStringMatcher>

#include <algorithm>
#include <limits>

namespace kob {

namespace {

constexpr int TextSpalten = SpKompetenzen - SpLehrstoff + 1;

// The places in search order, numbered: the header fields, then the text
// cells row by row.
int ortZahl(const PlanDokument &plan)
{
    return KopfFelder + (plan.zeilenZahl() - 1) * TextSpalten;
}

int ortNummer(SuchOrt ort)
{
    if (ort.imKopf())
        return ort.spalte;
    return KopfFelder + (ort.zeile - 1) * TextSpalten + (ort.spalte - SpLehrstoff);
}

SuchOrt ortAusNummer(int nummer)
{
    if (nummer < KopfFelder)
        return SuchOrt{0, nummer};
    const int zelle = nummer - KopfFelder;
    return SuchOrt{1 + zelle / TextSpalten, SpLehrstoff + zelle % TextSpalten};
}

bool wortZeichen(QChar c)
{
    return c.isLetterOrNumber();
}

bool ganzesWort(QStringView text, qsizetype position, qsizetype laenge)
{
    const qsizetype ende = position + laenge;
    return (position == 0 || !wortZeichen(text.at(position - 1)))
        && (ende >= text.size() || !wortZeichen(text.at(ende)));
}

bool passt(QStringView text, const SuchOptionen &o, qsizetype position)
{
    return !o.ganzeWoerter || ganzesWort(text, position, o.text.size());
}

// The options with their pattern prepared once for a whole search.
class Sucher {
public:
    explicit Sucher(const SuchOptionen &o) : o_(o), muster_(o.text, o.schreibweise) {}

    // The first match starting at or after ab, or -1.
    qsizetype naechster(QStringView text, qsizetype ab) const
    {
        for (qsizetype p = vorkommen(text, ab); p >= 0; p = vorkommen(text, p + 1)) {
            if (passt(text, o_, p))
                return p;
        }
        return -1;
    }

    // The last match starting before vor, or -1.
    qsizetype voriger(QStringView text, qsizetype vor) const
    {
        vor = std::min(vor, text.size());
        for (qsizetype p = vor > 0 ? text.lastIndexOf(o_.text, vor - 1, o_.schreibweise) : -1;
             p >= 0; p = p > 0 ? text.lastIndexOf(o_.text, p - 1, o_.schreibweise) : -1) {
            if (passt(text, o_, p))
                return p;
        }
        return -1;
    }

    qsizetype laenge() const { return o_.text.size(); }

private:
    // Where the text holds the pattern, at or after ab, or -1. Matching case,
    // the search goes from one place of the pattern's first character to the
    // next, which the string library finds several characters at a time.
    qsizetype vorkommen(QStringView text, qsizetype ab) const
    {
        if (o_.schreibweise == Qt::CaseInsensitive)
            return muster_.indexIn(text, ab);
        const QStringView muster(o_.text);
        const qsizetype letzter = text.size() - muster.size();
        for (qsizetype p = text.indexOf(muster.front(), ab); p >= 0 && p <= letzter;
             p = text.indexOf(muster.front(), p + 1)) {
            if (text.sliced(p, muster.size()) == muster)
                return p;
        }
        return -1;
    }

    const SuchOptionen &o_;
    QStringMatcher muster_;
};

Fundstelle fundstelle(int nummer, qsizetype position, const SuchOptionen &o)
{
    return Fundstelle{ortAusNummer(nummer), int(position), int(o.text.size())};
}

// The start of a search as a place number within the plan and an offset. A
// cell outside the text columns starts at its row's text cells, one beyond
// the plan at its end.
std::pair<int, int> ausgangspunkt(const PlanDokument &plan, SuchOrt ort, int position)
{
    constexpr int ende = std::numeric_limits<int>::max();
    if (suchOrtGueltig(plan, ort))
        return {ortNummer(ort), std::max(position, 0)};
    if (ort.zeile < 0 || ort.imKopf())
        return {0, 0};
    if (ort.zeile >= plan.zeilenZahl())
        return {ortZahl(plan) - 1, ende};
    if (ort.spalte < SpLehrstoff)
        return {ortNummer(SuchOrt{ort.zeile, SpLehrstoff}), 0};
    return {ortNummer(SuchOrt{ort.zeile, SpKompetenzen}), ende};
}

// A text cell after a change, as a typed edit is posted: wrapped to the
// column's width, trailing blanks and line breaks gone.
QString alsEingabe(const QString &text, int spalte)
{
    return RechtsTrimmen(Umbrechen(text, PlanDokument::umbruchBreite(spalte)));
}

// Where offset p of vorher lies in nachher, which holds the same characters
// with line breaks put in and the end possibly trimmed.
int positionNachUmbruch(QStringView vorher, QStringView nachher, int p)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < p && j < nachher.size()) {
        if (vorher.at(i) == nachher.at(j)) {
            ++i;
            ++j;
        } else {
            j += 2; // a CR LF put in
        }
    }
    return int(std::min(j, nachher.size()));
}

// The text with every match replaced, or nothing when there is none.
std::optional<QString> allesErsetzt(QStringView text, const Sucher &sucher, const QString &ersatz,
                                    int &anzahl)
{
    qsizetype p = sucher.naechster(text, 0);
    if (p < 0)
        return std::nullopt;
    // Room for a few longer replacements without growing the text again.
    const qsizetype mehr = std::max<qsizetype>(ersatz.size() - sucher.laenge(), 0);
    QString neu;
    neu.reserve(text.size() + 4 * mehr);
    qsizetype bisher = 0;
    for (; p >= 0; p = sucher.naechster(text, bisher)) {
        neu.append(text.mid(bisher, p - bisher)).append(ersatz);
        bisher = p + sucher.laenge();
        ++anzahl;
    }
    neu.append(text.mid(bisher));
    return neu;
}

std::vector<NeuerKopf> kopfErsetzt(const PlanDokument &plan, const Sucher &sucher,
                                   const QString &ersatz, int &anzahl)
{
    std::vector<NeuerKopf> kopf;
    for (int f = 0; f < KopfFelder; ++f) {
        if (auto neu = allesErsetzt(plan.kopf(KopfFeld(f)), sucher, ersatz, anzahl))
            kopf.push_back({KopfFeld(f), std::move(*neu)});
    }
    return kopf;
}

// The row's field with its text cells replaced, or nothing when none matched.
std::optional<Feld> feldErsetzt(const PlanDokument &plan, int zeile, const Sucher &sucher,
                                const QString &ersatz, int &anzahl)
{
    std::optional<Feld> feld;
    for (int s = SpLehrstoff; s <= SpKompetenzen; ++s) {
        const auto neu = allesErsetzt(plan.zelle(zeile, s), sucher, ersatz, anzahl);
        if (!neu)
            continue;
        if (!feld)
            feld = plan.feld(zeile);
        (*feld)[size_t(s - SpKS)] = alsEingabe(*neu, s);
    }
    if (feld) {
        int hoechste = 1;
        for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
            hoechste = std::max(hoechste, ZeilenZahl((*feld)[size_t(s - SpKS)]));
        (*feld)[size_t(SpZeilen - SpKS)] = QString::number(hoechste);
    }
    return feld;
}

} // namespace

bool suchOrtGueltig(const PlanDokument &plan, SuchOrt ort)
{
    if (ort.imKopf())
        return ort.spalte >= 0 && ort.spalte < KopfFelder;
    return ort.zeile >= 1 && ort.zeile < plan.zeilenZahl() && ort.spalte >= SpLehrstoff
        && ort.spalte <= SpKompetenzen;
}

QString suchText(const PlanDokument &plan, SuchOrt ort)
{
    if (!suchOrtGueltig(plan, ort))
        return QString();
    return ort.imKopf() ? plan.kopf(KopfFeld(ort.spalte)) : plan.zelle(ort.zeile, ort.spalte);
}

Suchergebnis weitersuchen(const PlanDokument &plan, const SuchOptionen &optionen, SuchOrt ort,
                          int position)
{
    Suchergebnis ergebnis;
    if (optionen.text.isEmpty())
        return ergebnis;
    const Sucher sucher(optionen);
    const int zahl = ortZahl(plan);
    const auto [start, ab] = ausgangspunkt(plan, ort, position);
    // One round through every place and back into the first one's beginning.
    for (int schritt = 0; schritt <= zahl; ++schritt) {
        const int nummer = (start + schritt) % zahl;
        const QString text = suchText(plan, ortAusNummer(nummer));
        const qsizetype p = sucher.naechster(text, schritt == 0 ? ab : 0);
        if (p >= 0) {
            ergebnis.fund = fundstelle(nummer, p, optionen);
            ergebnis.umgebrochen = start + schritt >= zahl;
            return ergebnis;
        }
    }
    return ergebnis;
}

Suchergebnis zuruecksuchen(const PlanDokument &plan, const SuchOptionen &optionen, SuchOrt ort,
                           int position)
{
    Suchergebnis ergebnis;
    if (optionen.text.isEmpty())
        return ergebnis;
    const Sucher sucher(optionen);
    const int zahl = ortZahl(plan);
    const auto [start, vor] = ausgangspunkt(plan, ort, position);
    for (int schritt = 0; schritt <= zahl; ++schritt) {
        const int nummer = ((start - schritt) % zahl + zahl) % zahl;
        const QString text = suchText(plan, ortAusNummer(nummer));
        const qsizetype p = sucher.voriger(text, schritt == 0 ? vor : text.size() + 1);
        if (p >= 0) {
            ergebnis.fund = fundstelle(nummer, p, optionen);
            ergebnis.umgebrochen = start - schritt < 0;
            return ergebnis;
        }
    }
    return ergebnis;
}

std::vector<Fundstelle> alleFinden(const PlanDokument &plan, const SuchOptionen &optionen)
{
    std::vector<Fundstelle> funde;
    if (optionen.text.isEmpty())
        return funde;
    const Sucher sucher(optionen);
    const int zahl = ortZahl(plan);
    for (int nummer = 0; nummer < zahl; ++nummer) {
        const QString text = suchText(plan, ortAusNummer(nummer));
        for (qsizetype p = sucher.naechster(text, 0); p >= 0;
             p = sucher.naechster(text, p + sucher.laenge()))
            funde.push_back(fundstelle(nummer, p, optionen));
    }
    return funde;
}

bool fundGueltig(const PlanDokument &plan, const SuchOptionen &optionen, const Fundstelle &fund)
{
    if (optionen.text.isEmpty() || fund.laenge != optionen.text.size() || fund.position < 0)
        return false;
    const QString text = suchText(plan, fund.ort);
    if (fund.position + fund.laenge > text.size())
        return false;
    const QStringView stelle = QStringView(text).mid(fund.position, fund.laenge);
    return stelle.compare(optionen.text, optionen.schreibweise) == 0
        && passt(text, optionen, fund.position);
}

std::optional<int> ersetzen(PlanDokument &plan, const SuchOptionen &optionen,
                            const Fundstelle &fund, const QString &ersatz)
{
    if (!fundGueltig(plan, optionen, fund))
        return std::nullopt;
    QString text = suchText(plan, fund.ort);
    text.replace(fund.position, fund.laenge, ersatz);
    int danach = fund.position + int(ersatz.size());
    if (fund.ort.imKopf()) {
        plan.setKopf(KopfFeld(fund.ort.spalte), text);
    } else {
        const QString eingabe = alsEingabe(text, fund.ort.spalte);
        danach = positionNachUmbruch(text, eingabe, danach);
        plan.setZelle(fund.ort.zeile, fund.ort.spalte, eingabe);
        plan.ZeilenHoehe(fund.ort.zeile);
    }
    plan.setGeaendert(true);
    return danach;
}

Ersetzung alleErsetzungen(const PlanDokument &plan, const SuchOptionen &optionen,
                          const QString &ersatz)
{
    if (optionen.text.isEmpty())
        return {PlanSchritt(plan, {}, {}), 0};
    const Sucher sucher(optionen);
    int anzahl = 0;
    std::vector<NeuerKopf> kopf = kopfErsetzt(plan, sucher, ersatz, anzahl);
    // Neighbouring changed rows make one run.
    std::vector<FeldLauf> laeufe;
    for (int z = 1; z < plan.zeilenZahl(); ++z) {
        auto feld = feldErsetzt(plan, z, sucher, ersatz, anzahl);
        if (!feld)
            continue;
        const bool fortsetzung =
            !laeufe.empty() && laeufe.back().erste + int(laeufe.back().felder.size()) == z;
        if (!fortsetzung)
            laeufe.push_back({z, {}});
        laeufe.back().felder.push_back(std::move(*feld));
    }
    return {PlanSchritt(plan, std::move(laeufe), std::move(kopf)), anzahl};
}

int alleErsetzen(PlanDokument &plan, const SuchOptionen &optionen, const QString &ersatz)
{
    const Ersetzung ersetzung = alleErsetzungen(plan, optionen, ersatz);
    ersetzung.schritt.redo(plan);
    if (ersetzung.anzahl > 0)
        plan.setGeaendert(true);
    return ersetzung.anzahl;
}

namespace {

bool istAdresse(QStringView stueck)
{
    return stueck.contains(u"://") || stueck.startsWith(u"www.", Qt::CaseInsensitive)
        || stueck.contains(u'@');
}

bool wortTeil(QChar c)
{
    return c.isLetterOrNumber() || c == u'-';
}

// Whether a run of letters, digits and hyphens is a word to check.
bool pruefbar(QStringView wort)
{
    int buchstaben = 0;
    bool klein = false;
    for (QChar c : wort) {
        if (c.isDigit())
            return false;
        if (c.isLetter()) {
            ++buchstaben;
            klein = klein || c.isLower();
        }
    }
    return buchstaben > 1 && klein;
}

// The words of one piece of text between blanks.
void woerterImStueck(QStringView text, qsizetype anfang, qsizetype ende,
                     std::vector<WortStelle> &woerter)
{
    qsizetype i = anfang;
    while (i < ende) {
        while (i < ende && !wortTeil(text.at(i)))
            ++i;
        qsizetype j = i;
        while (j < ende && wortTeil(text.at(j)))
            ++j;
        qsizetype a = i;
        qsizetype e = j;
        while (a < e && text.at(a) == u'-')
            ++a;
        while (e > a && text.at(e - 1) == u'-')
            --e;
        if (pruefbar(text.mid(a, e - a)))
            woerter.push_back(WortStelle{int(a), int(e - a)});
        i = j;
    }
}

} // namespace

std::vector<WortStelle> pruefbareWoerter(QStringView text)
{
    std::vector<WortStelle> woerter;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        qsizetype ende = i;
        while (ende < text.size() && !text.at(ende).isSpace())
            ++ende;
        if (!istAdresse(text.mid(i, ende - i)))
            woerterImStueck(text, i, ende, woerter);
        i = ende;
    }
    return woerter;
}

std::optional<Fundstelle> naechstesWort(const PlanDokument &plan, SuchOrt ort, int position,
                                        const WortPruefung &unbekannt)
{
    const auto [start, ab] = ausgangspunkt(plan, ort, position);
    for (int nummer = start; nummer < ortZahl(plan); ++nummer) {
        const QString text = suchText(plan, ortAusNummer(nummer));
        for (const WortStelle &w : pruefbareWoerter(text)) {
            if ((nummer > start || w.position >= ab) && unbekannt(text, w))
                return Fundstelle{ortAusNummer(nummer), w.position, w.laenge};
        }
    }
    return std::nullopt;
}

} // namespace kob
