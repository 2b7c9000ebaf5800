#include "core/plan/plandokument.h"

#include "core/util/kobtools.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace kob {

using namespace Qt::Literals::StringLiterals;

QString SpaltenTitel(int spalte)
{
    static const std::array<QString, SpaltenZahl> titel = {
        u"Datum"_s, u"Std"_s, u"Wo"_s, u"KS"_s, u"Lehrstoff"_s, u"Lernziele/Kernstoff"_s,
        u"Lernziele vertieft/erweitert"_s, u"Kompetenzen"_s, QString()};
    return spalte >= 0 && spalte < SpaltenZahl ? titel[spalte] : QString();
}

bool operator==(const Feld &a, const Feld &b)
{
    return static_cast<const Feld::array &>(a) == static_cast<const Feld::array &>(b)
        && a.kompetenzbereiche == b.kompetenzbereiche;
}

bool operator==(const LehrplanVerweis &a, const LehrplanVerweis &b)
{
    return a.datei == b.datei && a.gegenstand == b.gegenstand && a.stufe == b.stufe;
}

PlanDokument::PlanDokument(QObject *parent) : QObject(parent)
{
    inhalt_.plaetze.resize(1);
    inhalt_.felder.resize(1);
}

Feld PlanDokument::leeresFeld()
{
    Feld feld;
    feld[SpKS - SpKS] = u"0"_s;
    feld[SpZeilen - SpKS] = u"1"_s;
    return feld;
}

int PlanDokument::umbruchBreite(int spalte)
{
    switch (spalte) {
    case SpLehrstoff: return 72;
    case SpKernstoff:
    case SpErweitert: return 86;
    case SpKompetenzen: return 76;
    default: return 0;
    }
}

void PlanDokument::GitterEinrichten()
{
    setZeilenZahl(1);
    setZeilenZahl(2);
    for (int s = 0; s < SpaltenZahl; ++s)
        setZelle(0, s, SpaltenTitel(s));
}

void PlanDokument::NeuerPlan()
{
    GitterEinrichten();
    for (int f = 0; f < KopfFelder; ++f)
        setKopf(KopfFeld(f), QString());
    setLehrplanVerweis({});
    setGeaendert(false);
}

void PlanDokument::setZeilenZahl(int n)
{
    n = std::max(n, 1);
    const int alt = zeilenZahl();
    if (n == alt)
        return;
    emit zeilenZahlWirdGeaendert(alt, n);
    inhalt_.plaetze.resize(size_t(n));
    inhalt_.felder.resize(size_t(n));
    emit zeilenZahlGeaendert(alt, n);
}

void PlanDokument::zeilenReservieren(int n)
{
    inhalt_.plaetze.reserve(size_t(std::max(n, 1)));
    inhalt_.felder.reserve(size_t(std::max(n, 1)));
}

QString PlanDokument::zelle(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= zeilenZahl() || spalte < 0 || spalte >= SpaltenZahl)
        return QString();
    return spalte < SpKS ? inhalt_.plaetze[size_t(zeile)][size_t(spalte)]
                         : inhalt_.felder[size_t(zeile)][size_t(spalte - SpKS)];
}

void PlanDokument::setZelle(int zeile, int spalte, const QString &text)
{
    if (zeile < 0 || zeile >= zeilenZahl() || spalte < 0 || spalte >= SpaltenZahl)
        return;
    QString &z = spalte < SpKS ? inhalt_.plaetze[size_t(zeile)][size_t(spalte)]
                               : inhalt_.felder[size_t(zeile)][size_t(spalte - SpKS)];
    if (z == text)
        return;
    z = text;
    meldeZeilen(zeile, zeile);
}

Feld PlanDokument::feld(int zeile) const
{
    return zeile >= 0 && zeile < zeilenZahl() ? inhalt_.felder[size_t(zeile)] : Feld{};
}

void PlanDokument::setKopf(KopfFeld f, const QString &text)
{
    if (inhalt_.kopf[f] == text)
        return;
    inhalt_.kopf[f] = text;
    emit kopfGeaendert(f);
}

void PlanDokument::setLehrplanVerweis(const LehrplanVerweis &verweis)
{
    if (inhalt_.lehrplan == verweis)
        return;
    inhalt_.lehrplan = verweis;
    emit lehrplanVerweisGeaendert();
}

const QStringList &PlanDokument::kompetenzbereiche(int zeile) const
{
    static const QStringList keine;
    return gueltigeZeile(zeile) ? inhalt_.felder[size_t(zeile)].kompetenzbereiche : keine;
}

void PlanDokument::setKompetenzbereiche(int zeile, const QStringList &ids)
{
    if (!gueltigeZeile(zeile) || inhalt_.felder[size_t(zeile)].kompetenzbereiche == ids)
        return;
    inhalt_.felder[size_t(zeile)].kompetenzbereiche = ids;
    meldeZeilen(zeile, zeile);
}

void PlanDokument::setGeaendert(bool g)
{
    if (geaendert_ == g)
        return;
    geaendert_ = g;
    emit geaendertGeaendert(g);
}

namespace {

// The pieces lie in row order within the rows, without overlapping; returns
// how many rows they add (negative: remove), or nothing when they do not fit.
template <typename Zeile>
std::optional<int> zuwachs(const std::vector<ZeilenErsatz<Zeile>> &stuecke, size_t zeilen)
{
    int ab = 0;
    int summe = 0;
    for (const ZeilenErsatz<Zeile> &s : stuecke) {
        if (s.von < ab || s.anzahl < 0 || size_t(s.von) + size_t(s.anzahl) > zeilen)
            return std::nullopt;
        ab = s.von + s.anzahl;
        summe += int(s.zeilen.size()) - s.anzahl;
    }
    return summe;
}

// From the last piece to the first, so the rows of each are still where the
// pieces say.
template <typename Zeile>
void ersetzen(std::vector<Zeile> &zeilen, const std::vector<ZeilenErsatz<Zeile>> &stuecke)
{
    for (auto s = stuecke.rbegin(); s != stuecke.rend(); ++s) {
        const size_t gemeinsam = std::min(size_t(s->anzahl), s->zeilen.size());
        const auto anfang = zeilen.begin() + s->von;
        std::copy_n(s->zeilen.begin(), gemeinsam, anfang);
        if (s->zeilen.size() > gemeinsam)
            zeilen.insert(anfang + s->anzahl, s->zeilen.begin() + qsizetype(gemeinsam),
                          s->zeilen.end());
        else
            zeilen.erase(anfang + qsizetype(gemeinsam), anfang + s->anzahl);
    }
}

// The rows whose content the pieces changed, as [erste, letzte] after the
// replacement, with erste beyond and letzte before every row when none. A
// piece that changes the length moves the rows up to the next piece.
template <typename Zeile>
std::pair<int, int> betroffen(const std::vector<ZeilenErsatz<Zeile>> &stuecke)
{
    std::pair<int, int> zeilen{std::numeric_limits<int>::max(), -1};
    int verschiebung = 0;
    for (const ZeilenErsatz<Zeile> &s : stuecke) {
        zeilen.first = std::min(zeilen.first, s.von);
        zeilen.second = std::max(zeilen.second, s.von + verschiebung + int(s.zeilen.size()) - 1);
        verschiebung += int(s.zeilen.size()) - s.anzahl;
    }
    return zeilen;
}

} // namespace

void PlanDokument::ZeilenErsetzen(const std::vector<ZeilenErsatz<Platz>> &plaetze,
                                  const std::vector<ZeilenErsatz<Feld>> &felder)
{
    const auto platzZuwachs = zuwachs(plaetze, inhalt_.plaetze.size());
    const auto feldZuwachs = zuwachs(felder, inhalt_.felder.size());
    const int alt = zeilenZahl();
    const bool passend = platzZuwachs && platzZuwachs == feldZuwachs && alt + *platzZuwachs >= 1;
    Q_ASSERT(passend);
    if (!passend)
        return;
    const int neu = alt + *platzZuwachs;
    if (neu != alt)
        emit zeilenZahlWirdGeaendert(alt, neu);
    ersetzen(inhalt_.plaetze, plaetze);
    ersetzen(inhalt_.felder, felder);
    if (neu != alt)
        emit zeilenZahlGeaendert(alt, neu);
    const auto [platzErste, platzLetzte] = betroffen(plaetze);
    const auto [feldErste, feldLetzte] = betroffen(felder);
    const int erste = std::min(platzErste, feldErste);
    const int letzte = neu != alt ? neu - 1 : std::max(platzLetzte, feldLetzte);
    if (erste <= letzte)
        meldeZeilen(erste, letzte);
}

int PlanDokument::zeilenHoeheZahl(int zeile) const
{
    bool ok = false;
    const int n = zelle(zeile, SpZeilen).toInt(&ok);
    return ok && n >= 1 ? n : 1;
}

void PlanDokument::ZeilenHoehe(int zeile)
{
    if (!gueltigeZeile(zeile))
        return;
    int hoechste = 1;
    for (int s = SpLehrstoff; s <= SpKompetenzen; ++s)
        hoechste = std::max(hoechste, ZeilenZahl(zelle(zeile, s)));
    setZelle(zeile, SpZeilen, QString::number(hoechste));
}

void PlanDokument::ZelleNachbearbeiten(int zeile, int spalte)
{
    if (!gueltigeZeile(zeile))
        return;
    QString text = zelle(zeile, spalte);
    if (spalte <= SpWo && text != u"0"_s)
        text.clear();
    else if (spalte == SpKS && text != u"1"_s)
        text = u"0"_s;
    if (const int breite = umbruchBreite(spalte))
        text = Umbrechen(text, breite);
    setZelle(zeile, spalte, RechtsTrimmen(text));
    ZeilenHoehe(zeile);
    setGeaendert(true);
}

void PlanDokument::KSUmschalten(int zeile)
{
    if (!gueltigeZeile(zeile))
        return;
    setZelle(zeile, SpKS, zelle(zeile, SpKS) == u"1"_s ? u"0"_s : u"1"_s);
    setGeaendert(true);
}

void PlanDokument::LeerZeile(int zeile)
{
    if (!gueltigeZeile(zeile))
        return;
    inhalt_.felder[size_t(zeile)] = leeresFeld();
    meldeZeilen(zeile, zeile);
}

// The fields from the row on move down one row as a block; the slots stay.
void PlanDokument::FeldEinfuegen(int zeile)
{
    const int n = zeilenZahl();
    setZeilenZahl(n + 1);
    if (zeile >= 1 && zeile < n) {
        inhalt_.felder.pop_back();
        inhalt_.felder.insert(inhalt_.felder.begin() + zeile, leeresFeld());
        meldeZeilen(zeile, n);
    } else {
        LeerZeile(zeile);
    }
    setGeaendert(true);
}

void PlanDokument::FeldLoeschen(int zeile)
{
    const int letzte = zeilenZahl() - 1;
    if (zeile == letzte) {
        if (letzte > 1)
            setZeilenZahl(letzte);
    } else if (zeile >= 1 && zeile < letzte) {
        inhalt_.felder.erase(inhalt_.felder.begin() + zeile);
        inhalt_.felder.push_back(leeresFeld());
        meldeZeilen(zeile, letzte);
    }
    setGeaendert(true);
}

void PlanDokument::FeldEinfuegen(int zeile, int anzahl)
{
    const int n = zeilenZahl();
    if (anzahl <= 1 || zeile < 1 || zeile >= n) {
        for (int i = 0; i < anzahl; ++i)
            FeldEinfuegen(zeile);
        return;
    }
    setZeilenZahl(n + anzahl);
    inhalt_.felder.erase(inhalt_.felder.end() - anzahl, inhalt_.felder.end());
    inhalt_.felder.insert(inhalt_.felder.begin() + zeile, size_t(anzahl), leeresFeld());
    meldeZeilen(zeile, n + anzahl - 1);
    setGeaendert(true);
}

void PlanDokument::FeldLoeschen(int zeile, int anzahl)
{
    const int letzte = zeilenZahl() - 1;
    // A block that reaches the last row removes rows: one by one, as single deletes do.
    if (anzahl <= 1 || zeile < 1 || zeile + anzahl - 1 >= letzte) {
        for (int i = 0; i < anzahl; ++i)
            FeldLoeschen(zeile);
        return;
    }
    inhalt_.felder.erase(inhalt_.felder.begin() + zeile, inhalt_.felder.begin() + zeile + anzahl);
    inhalt_.felder.insert(inhalt_.felder.end(), size_t(anzahl), leeresFeld());
    meldeZeilen(zeile, letzte);
    setGeaendert(true);
}

void PlanDokument::FeldVerschieben(int quelle, int anzahl, int ziel)
{
    if (!gueltigerBlock(quelle, anzahl) || !gueltigerBlock(ziel, anzahl))
        return;
    const auto anfang = inhalt_.felder.begin();
    if (quelle < ziel)
        std::rotate(anfang + quelle, anfang + quelle + anzahl, anfang + ziel + anzahl);
    else if (ziel < quelle)
        std::rotate(anfang + ziel, anfang + quelle, anfang + quelle + anzahl);
    meldeZeilen(std::min(quelle, ziel), std::max(quelle, ziel) + anzahl - 1);
    setGeaendert(true);
}

void PlanDokument::FeldKopieren(int quelle, int anzahl, int ziel)
{
    const int n = zeilenZahl();
    if (!gueltigerBlock(quelle, anzahl) || ziel < 1 || ziel > n)
        return;
    // Taken before the rows move, so a target inside the block copies it whole.
    const std::vector<Feld> kopie(inhalt_.felder.begin() + quelle, inhalt_.felder.begin() + quelle + anzahl);
    setZeilenZahl(n + anzahl);
    inhalt_.felder.erase(inhalt_.felder.end() - anzahl, inhalt_.felder.end());
    inhalt_.felder.insert(inhalt_.felder.begin() + ziel, kopie.begin(), kopie.end());
    meldeZeilen(ziel, n + anzahl - 1);
    setGeaendert(true);
}

} // namespace kob
