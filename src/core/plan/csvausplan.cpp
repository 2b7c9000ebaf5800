// The CSV export of a plan file straight from its bytes. The reader hands
// over each row as slices of the file; a text cell whose bytes need neither
// decoding nor replacing (no "&", no control character, nothing outside
// Latin-1) goes from the plan file's bytes to the CSV file's bytes as it is,
// and only the others take the way through the text the plan would hold.
#include "austausch.h"

#include "dateizugriff.h"
#include "planfile.h"
#include "planlesen.h"
#include "util/ausgabeziel.h"

#include <QDate>

#include <array>

namespace kob {

namespace {

// What a byte of a cell is to the export: plain (its own Latin-1 character
// in a file read as Windows-1252), a reason to quote the field, or the first
// of a UTF-8 character from U+00A0 to U+00FF.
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
    for (int b = 0xA0; b <= 0xFF; ++b)
        arten[size_t(b)] = Schlicht;
    arten[0xC2] |= Utf8Latin1;
    arten[0xC3] |= Utf8Latin1;
    return arten;
}
constexpr std::array<unsigned char, 256> arten = byteArten();

// Appends a field from the raw lines of a cell; false, with ziel as it was,
// when a byte needs more than copying. The field is written quoted first and
// the quotes dropped again when it needs none.
class FeldKopie {
public:
    FeldKopie(QByteArray &ziel, bool utf8) : ziel_(ziel), utf8_(utf8) {}

    bool anhaengen(const ZeilenTeile::Zeilen &zeilen)
    {
        const qsizetype anfang = ziel_.size();
        if (zeilen.isEmpty() || (zeilen.size() == 1 && zeilen[0].isEmpty()))
            return true;
        quotieren_ = zeilen.size() > 1; // a CR LF between the lines
        ziel_ += '"';
        for (qsizetype k = 0; k < zeilen.size(); ++k) {
            if (k > 0)
                ziel_ += "\r\n";
            if (!zeileKopieren(zeilen[k])) {
                ziel_.truncate(anfang);
                return false;
            }
        }
        if (quotieren_)
            ziel_ += '"';
        else
            ziel_.remove(anfang, 1);
        return true;
    }

private:
    bool zeileKopieren(QByteArrayView zeile)
    {
        const auto *p = reinterpret_cast<const unsigned char *>(zeile.data());
        const auto *const ende = p + zeile.size();
        for (; p != ende; ++p) {
            const unsigned char art = arten[*p];
            if (utf8_ && *p >= 0x80) {
                if (!(art & Utf8Latin1) || ende - p < 2 || !utf8Folge(p[0], p[1]))
                    return false;
                ziel_ += char(((p[0] & 0x03) << 6) | (p[1] & 0x3F));
                ++p;
                continue;
            }
            if (!(art & Schlicht))
                return false;
            quotieren_ = quotieren_ || (art & Quotieren);
            ziel_ += char(*p);
            if (*p == '"')
                ziel_ += '"';
        }
        return true;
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
    explicit CsvZiel(int aktuellesJahr) : kurz_(aktuellesJahr) {}

    QByteArray &daten() { return daten_; }
    int ersetzt() const { return ersetzt_; }

    void anfangen(const ImportKodierung &k, QByteArrayView kopf, int) override
    {
        k_ = &k;
        // Decoded only where decoding counts replaced bytes for the findings.
        if (k.kannErsetzen())
            KopfWerte(k, kopf);
    }

    void zeile(int, const ZeilenTeile &teile) override
    {
        kurz_.datum(teile, *k_); // throws when it is no date
        if (k_->kannErsetzen()) {
            kurz_.stunden(teile, *k_);
            kurz_.woche(teile, *k_);
            kurz_.ks(teile, *k_);
        }
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                daten_ += ';';
            feld(teile, i);
        }
        daten_ += "\r\n";
    }

    void beenden(int) override {}

private:
    void feld(const ZeilenTeile &teile, int i)
    {
        ZeilenTeile::Zeilen ganzerText;
        if (!teile.textGegliedert() && i == 0)
            ganzerText.append(teile.inhalt(ZeilenTeile::Text));
        const ZeilenTeile::Zeilen &zeilen = teile.textGegliedert() ? teile.zeilenRoh(i) : ganzerText;
        if (!FeldKopie(daten_, k_->istUtf8()).anhaengen(zeilen))
            CSVFeldAnhaengen(daten_, teile.textZelle(i, *k_), ersetzt_);
    }

    KurzeWerte kurz_;
    const ImportKodierung *k_ = nullptr;
    QByteArray daten_;
    int ersetzt_ = 0;
};

ErgebnisMit<QByteArray> csvAusBytes(QByteArray plan, int aktuellesJahr)
{
    CsvZiel ziel(aktuellesJahr);
    ziel.daten().reserve(plan.size());
    ErgebnisMit<QByteArray> e = PlanBytesLesen(std::move(plan), ziel);
    if (e.ok() || e.status == Ergebnis::Status::Unvollstaendig) {
        e.wert = std::move(ziel.daten());
        e.ersetzt = ziel.ersetzt();
    }
    return e;
}

} // namespace

ErgebnisMit<QByteArray> CSVAusPlanDaten(const QByteArray &plan, int aktuellesJahr)
{
    return csvAusBytes(plan, aktuellesJahr);
}

PlanCSVErgebnis CSVAusPlanDatei(const QString &planName, const QString &csvName)
{
    return CSVAusPlanDatei(planName, csvName, QDate::currentDate().year());
}

PlanCSVErgebnis CSVAusPlanDatei(const QString &planName, const QString &csvName,
                                int aktuellesJahr)
{
    PlanCSVErgebnis e;
    QByteArray plan;
    if (const QString meldung = DateiLesen(planName, plan); !meldung.isEmpty()) {
        e.gelesen = Ergebnis::fehler(PlanNichtGelesen(meldung));
        return e;
    }
    const ErgebnisMit<QByteArray> csv = csvAusBytes(std::move(plan), aktuellesJahr);
    e.gelesen = csv;
    e.gelesen.ersetzt = 0;
    if (!csv.ok())
        return e;
    // As the export of a plan read from planName checks it.
    e.geschrieben = AusgabeZielPruefen(csvName, {planName});
    if (!e.geschrieben.ok())
        return e;
    if (const QString meldung = DateiSchreiben(csvName, csv.wert); !meldung.isEmpty())
        e.geschrieben = Ergebnis::fehler(meldung);
    else
        e.geschrieben.ersetzt = csv.ersetzt;
    return e;
}

} // namespace kob
