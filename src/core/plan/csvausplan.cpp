// The CSV export of a plan file straight from its bytes. The reader hands
// over each row as slices of the file; a text cell whose bytes need neither
// decoding nor replacing (no "&", no control character, nothing outside
// Windows-1252) goes from the plan file's bytes to the CSV file's bytes as it
// is, and only the others take the way through the text the plan would hold.
#include "core/plan/austausch.h"

#include "core/plan/dateizugriff.h"
#include "core/plan/planfile.h"
#include "core/plan/planlesen.h"
#include "core/plan/wiederherstellung.h"
#include "core/util/ausgabeziel.h"

#include <QDate>

#include <array>
#include <cstring>
#include <functional>

namespace kob {

namespace {

// What a byte of a cell is to the export: plain (its own character in a file
// read as Windows-1252, which the export writes as the same byte), a reason
// to quote the field, or the first of a UTF-8 character from U+00A0 to
// U+00FF. The five bytes Windows-1252 leaves free read as control characters,
// which the export replaces.
enum ByteArt : unsigned char { Fremd = 0, Schlicht = 1, Quotieren = 2, Utf8Latin1 = 4 };

constexpr std::array<unsigned char, 256> byteArten()
{
    std::array<unsigned char, 256> arten{};
    arten['\t'] = Schlicht | Quotieren;
    for (int b = 0x20; b < 0x7F; ++b)
        arten[size_t(b)] = Schlicht;
    for (int b : {' ', '"', ';'})
        arten[size_t(b)] |= Quotieren;
    arten['&'] = Fremd; // an entity or a character reference
    for (int b = 0x80; b <= 0xFF; ++b)
        arten[size_t(b)] = Schlicht;
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        arten[size_t(b)] = Fremd;
    arten[0xC2] |= Utf8Latin1;
    arten[0xC3] |= Utf8Latin1;
    return arten;
}
constexpr std::array<unsigned char, 256> arten = byteArten();

// Appends a field from the raw lines of a cell; false, with ziel as it was,
// when a byte needs more than copying. The field is written quoted, into room
// for the longest it can become, and the quotes dropped again when it needs
// none.
class FeldKopie {
public:
    FeldKopie(QByteArray &ziel, bool utf8) : ziel_(ziel), utf8_(utf8) {}

    bool anhaengen(const ZeilenTeile::Zeilen &zeilen)
    {
        if (zeilen.isEmpty() || (zeilen.size() == 1 && zeilen[0].isEmpty()))
            return true;
        const qsizetype anfang = ziel_.size();
        qsizetype hoechstens = 2;
        for (QByteArrayView z : zeilen)
            hoechstens += 2 * z.size() + 2; // each quote doubled, CR LF after
        ziel_.resize(anfang + hoechstens);
        char *const feld = ziel_.data() + anfang;
        char *p = feld;
        *p++ = '"';
        quotieren_ = zeilen.size() > 1; // a CR LF between the lines
        for (qsizetype k = 0; k < zeilen.size() && p; ++k) {
            if (k > 0) {
                *p++ = '\r';
                *p++ = '\n';
            }
            p = zeileKopieren(zeilen[k], p);
        }
        if (!p) {
            ziel_.truncate(anfang);
            return false;
        }
        if (quotieren_) {
            *p++ = '"';
        } else {
            std::memmove(feld, feld + 1, size_t(p - feld - 1));
            --p;
        }
        ziel_.truncate(p - ziel_.constData());
        return true;
    }

private:
    // Copies the line to p; the end of what was written, or null.
    char *zeileKopieren(QByteArrayView zeile, char *p)
    {
        const auto *b = reinterpret_cast<const unsigned char *>(zeile.data());
        const auto *const ende = b + zeile.size();
        for (; b != ende; ++b) {
            const unsigned char art = arten[*b];
            if (utf8_ && *b >= 0x80) {
                if (!(art & Utf8Latin1) || ende - b < 2 || !utf8Folge(b[0], b[1]))
                    return nullptr;
                *p++ = char(((b[0] & 0x03) << 6) | (b[1] & 0x3F));
                ++b;
                continue;
            }
            if (!(art & Schlicht))
                return nullptr;
            quotieren_ = quotieren_ || (art & Quotieren);
            *p++ = char(*b);
            if (*b == '"')
                *p++ = '"';
        }
        return p;
    }

    // A continuation byte that makes U+00A0 .. U+00FF: not the C1 controls.
    static bool utf8Folge(unsigned char anfang, unsigned char folge)
    {
        return (folge & 0xC0) == 0x80 && (anfang == 0xC3 || folge >= 0xA0);
    }

    QByteArray &ziel_;
    bool utf8_;
    bool quotieren_ = false;
};

// Writes a record for each row, checking what the plan's reading checks.
class CsvZiel : public ZeilenZiel {
public:
    // blockVoll, when given, takes the records whenever they fill a block.
    using BlockVoll = std::function<void(const QByteArray &block)>;
    explicit CsvZiel(int aktuellesJahr, BlockVoll blockVoll = {})
        : kurz_(aktuellesJahr), blockVoll_(std::move(blockVoll))
    {
    }

    QByteArray &daten() { return daten_; }
    const Zeichenersatz &ersatz() const { return ersatz_; }

    void anfangen(const ImportKodierung &k, const KopfTeile &kopf, int) override
    {
        k_ = &k;
        // Decoded only where decoding counts replaced bytes for the findings.
        if (k.kannErsetzen()) {
            KopfWerte(k, kopf);
            KopfVerweis(k, kopf);
        }
    }

    void zeile(int, const ZeilenTeile &teile) override
    {
        kurz_.datum(teile, *k_); // throws when it is no date
        if (k_->kannErsetzen()) {
            kurz_.stunden(teile, *k_);
            kurz_.woche(teile, *k_);
            kurz_.ks(teile, *k_);
            teile.kompetenzbereiche(*k_);
        }
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                daten_ += ';';
            feld(teile, i);
        }
        daten_ += "\r\n";
        if (blockVoll_ && daten_.size() >= BlockGroesse) {
            blockVoll_(daten_);
            daten_.resize(0); // keeps its room for the next block
        }
    }

    void beenden(int) override {}

    static constexpr qsizetype BlockGroesse = 64 * 1024;

private:
    void feld(const ZeilenTeile &teile, int i)
    {
        ZeilenTeile::Zeilen ganzerText;
        if (!teile.textGegliedert() && i == 0)
            ganzerText.append(teile.inhalt(ZeilenTeile::Text));
        const ZeilenTeile::Zeilen &zeilen = teile.textGegliedert() ? teile.zeilenRoh(i) : ganzerText;
        if (!FeldKopie(daten_, k_->istUtf8()).anhaengen(zeilen))
            CSVFeldAnhaengen(daten_, teile.textZelle(i, *k_), ersatz_);
    }

    KurzeWerte kurz_;
    BlockVoll blockVoll_;
    const ImportKodierung *k_ = nullptr;
    QByteArray daten_;
    Zeichenersatz ersatz_;
};

} // namespace

ErgebnisMit<QByteArray> CSVAusPlanDaten(const QByteArray &plan, int aktuellesJahr,
                                        Zeichenersatz &ersatz)
{
    CsvZiel ziel(aktuellesJahr);
    ziel.daten().reserve(plan.size());
    ErgebnisMit<QByteArray> e = PlanBytesLesen(plan, ziel);
    if (e.ok() || e.status == Ergebnis::Status::Unvollstaendig) {
        e.wert = std::move(ziel.daten());
        ersatz = ziel.ersatz();
        e.ersetzt = ersatz.anzahl;
    }
    return e;
}

PlanCSVErgebnis CSVAusPlanDatei(const QString &planName, const QString &csvName)
{
    return CSVAusPlanDatei(planName, csvName, QDate::currentDate().year());
}

// The records go to the file block by block while the plan is read, so the
// CSV file never stands in memory as a whole; the file is replaced only
// after a complete read. What the target's check and the writing find is
// said only then, as the export of a plan read from planName says it.
PlanCSVErgebnis CSVAusPlanDatei(const QString &planName, const QString &csvName,
                                int aktuellesJahr)
{
    PlanCSVErgebnis e;
    QByteArray plan;
    if (const QString meldung = DateiLesen(planName, plan); !meldung.isEmpty()) {
        e.gelesen = Ergebnis::fehler(PlanNichtGelesen(meldung));
        return e;
    }
    const Ergebnis ziel = AusgabeZielPruefen(csvName, {planName}, {WiederherstellungsOrdner()});
    DateiInBloecken datei(csvName);
    CsvZiel csv(aktuellesJahr, [&](const QByteArray &block) {
        if (ziel.ok())
            datei.schreiben(block);
    });
    csv.daten().reserve(CsvZiel::BlockGroesse + 16 * 1024);
    e.gelesen = PlanBytesLesen(std::move(plan), csv);
    if (!e.gelesen.ok())
        return e;
    if (!ziel.ok()) {
        e.geschrieben = ziel;
        return e;
    }
    datei.schreiben(csv.daten());
    e.geschrieben = ExportErgebnis(datei.abschliessen(), csv.ersatz());
    return e;
}

} // namespace kob
