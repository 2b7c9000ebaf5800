#pragma once
// Inside the plan reader: one pass over the bytes of a plan file hands the
// header and each row, as slices of those bytes, to a target that makes of
// them what it needs. PlanLesen's target fills a plan document; the CSV export
// of a plan file (CSVAusPlanDatei) writes its records from the same slices
// without building one. Both see the same rows and the same findings.

#include "core/plan/plandokument.h"
#include "core/util/ergebnis.h"
#include "core/plan/zeichensatz.h"

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <array>

namespace kob {

// A value as the plan holds it: entities and character references decoded,
// and the control characters that the writer may not write replaced as it
// replaces them, so that a plan comes back from its file as it was read.
QString PlanWert(QString text, bool mehrzeilig = false);

// The parts of one row, found in a single pass over its tags. For each element
// the first opening tag and the first closing tag after it delimit the
// content; the four text elements count only inside the TEXT element, and
// each of them may occur once per line of its cell. A text element holds
// text up to its own end tag, whatever looks like a tag in it ("Taste
// <Enter> drücken", as the old program wrote it raw); one without its end
// tag before "</TEXT>" keeps its text up to the next text element.
class ZeilenTeile {
public:
    enum Element { Datum, Std, Woche, Ks, Text, Anzahl };
    // Lines of a cell; a plan's cells rarely hold more than eight.
    using Zeilen = QVarLengthArray<QByteArrayView, 8>;

    explicit ZeilenTeile(QByteArrayView zeile);

    // The content of a row element; null when the row lacks it.
    QByteArrayView inhalt(Element e) const { return fertig_[e] ? inhalt_[e] : QByteArrayView(); }
    // TEXT holds LS, LZ, LZV or LKO lines; else its whole content is Lehrstoff.
    bool textGegliedert() const { return fertig_[Text] && gegliedert_; }
    // The raw lines of text element i (0 LS, 1 LZ, 2 LZV, 3 LKO).
    const Zeilen &zeilenRoh(int i) const { return zeilen_[size_t(i)]; }
    // Every element opened in the row was closed again: nothing was cut off.
    bool vollstaendig() const { return vollstaendig_; }
    // Text column i (0 Lehrstoff ... 3 Kompetenzen) as the plan holds it:
    // the lines joined by CR LF, or the whole TEXT in Lehrstoff.
    QString textZelle(int i, const ImportKodierung &kodierung) const;
    // The ids of the KB elements, in their order.
    QStringList kompetenzbereiche(const ImportKodierung &kodierung) const;

private:
    struct Tag;
    static Tag erkennen(QByteArrayView zeile, qsizetype pos);
    qsizetype tag(QByteArrayView zeile, qsizetype pos);
    qsizetype zeilenTag(QByteArrayView zeile, qsizetype pos, const Tag &t);
    qsizetype bereichTag(QByteArrayView zeile, qsizetype pos, const Tag &t);
    bool alleGeschlossen() const;
    void abgeschnittenesEndeLesen(QByteArrayView zeile);
    QString zeilen(int i, const ImportKodierung &kodierung) const;

    std::array<qsizetype, Anzahl> anfang_{-1, -1, -1, -1, -1};
    std::array<QByteArrayView, Anzahl> inhalt_{};
    std::array<bool, Anzahl> fertig_{};
    std::array<Zeilen, 4> zeilen_;
    qsizetype bereichAnfang_ = -1; // an open KB element's text
    QVarLengthArray<QByteArrayView, 2> bereiche_;
    bool gegliedert_ = false;
    bool zeileOffen_ = false; // a text element without its end tag
    bool vollstaendig_ = true;
};

// The header: what stands before the first row. Its fields hold text up to
// their own end tag, as the old program wrote them raw ("Formeln <Band 2>");
// a field without its end tag is left empty, and the header goes on at the
// next field. What the header holds that the format does not have is its
// finding, with its place: the header up to "</KOPF>", else the first row,
// where a damaged first row ("<ZEKLE>", "<ZEILE a=\"x\">") is left.
class KopfTeile {
public:
    enum Feld { Schule, Strasse, Ort, Schuljahr, Lehrgang, Klasse, Gruppe, Gegenstand, Lehrbuch,
                Lehrplan, LpGegenstand, LpStufe, Anzahl };

    // vorZeilen: the file's bytes before its first row; planAnfang: where
    // "<KOBPLANUNG>" stands in them; zeileFolgt: a row follows, so an element
    // open at the end was not cut off with the file.
    KopfTeile(QByteArrayView vorZeilen, qsizetype planAnfang, bool zeileFolgt);

    // The text of a field; null when the header lacks it.
    QByteArrayView inhalt(Feld f) const { return inhalt_[f]; }
    // The first finding, empty when none; befundZeile 0 for the header, 1 for
    // the first row.
    const QString &befund() const { return befund_; }
    int befundZeile() const { return befundZeile_; }

private:
    void vorDemPlan(QByteArrayView prolog);
    void lesen(QByteArrayView kopf, bool zeileFolgt);
    qsizetype feld(QByteArrayView kopf, qsizetype lt, int nummer, bool zeileFolgt);
    void merken(qsizetype stelle, const QString &was);

    std::array<QByteArrayView, Anzahl> inhalt_{};
    std::array<bool, Anzahl> gesehen_{};
    qsizetype kopfEnde_ = 0; // findings before it are the header's
    int befundZeile_ = 0;
    QString befund_;
};

// The columns of the four text elements LS, LZ, LZV, LKO.
constexpr int TextSpalten[] = {SpLehrstoff, SpKernstoff, SpErweitert, SpKompetenzen};

// Date, lessons, week and tick mostly repeat from one row to the next: a value
// whose bytes are those of the row before shares that row's text instead of
// being decoded again, which also spares the plan a string of its own.
class KurzeWerte {
public:
    explicit KurzeWerte(int aktuellesJahr) : jahr_(aktuellesJahr) {}

    // The date as the grid shows it; throws Fehler when it is no date.
    QString datum(const ZeilenTeile &teile, const ImportKodierung &k);
    QString stunden(const ZeilenTeile &teile, const ImportKodierung &k);
    QString woche(const ZeilenTeile &teile, const ImportKodierung &k);
    QString ks(const ZeilenTeile &teile, const ImportKodierung &k);

private:
    struct WieVorher {
        QByteArrayView roh;
        QString text;
        bool gelesen = false;
    };
    template <typename Lesen>
    static QString wert(WieVorher &vorher, QByteArrayView roh, Lesen lesen);

    int jahr_;
    WieVorher datum_, std_, woche_, ks_;
};

// The six header texts a plan file stores, decoded as the plan holds them.
struct KopfWert {
    KopfFeld feld;
    QString text;
};
std::array<KopfWert, 6> KopfWerte(const ImportKodierung &k, const KopfTeile &kopf);
// The link to a curriculum the header stores, decoded the same way.
LehrplanVerweis KopfVerweis(const ImportKodierung &k, const KopfTeile &kopf);

// What the reading hands its rows to.
class ZeilenZiel {
public:
    virtual ~ZeilenZiel() = default;
    // Before the rows: the header, and how many rows the file opens at most.
    virtual void anfangen(const ImportKodierung &k, const KopfTeile &kopf, int zeilen) = 0;
    // Row r, from 1 on; throws Fehler when its date is no date.
    virtual void zeile(int r, const ZeilenTeile &teile) = 0;
    // After the last row, unless a date ended the reading.
    virtual void beenden(int zeilen) = 0;
};

// Reads the bytes of a plan file into the target, with the findings and the
// status PlanLesen describes. Without "<KOBPLANUNG>" the target is never
// called. Takes the bytes by value: the line breaks are dropped in place,
// without a copy when the caller hands its own bytes over.
Ergebnis PlanBytesLesen(QByteArray daten, ZeilenZiel &ziel);

// The message DateiEinlesen gives when the file cannot be read at all.
QString PlanNichtGelesen(const QString &dateiMeldung);

} // namespace kob
