#include "core/plan/zeichensatz.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// Windows-1252 in 0x80-0x9F; 0 where the code page leaves the byte free.
constexpr char16_t windows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character in Windows-1252, or -1 when the code page has none.
// U+0080 to U+009F have none: their bytes stand for other characters.
int windows1252Byte(QChar c)
{
    const char16_t z = c.unicode();
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return z;
    if (z < 0x152)
        return -1;
    const auto *treffer = std::find(std::begin(windows1252), std::end(windows1252), z);
    return treffer == std::end(windows1252) ? -1 : int(0x80 + (treffer - windows1252));
}

bool inWindows1252(QChar c) { return windows1252Byte(c) >= 0; }

bool istWindows1252(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), inWindows1252);
}

// Characters common in pasted teaching texts that no normalisation maps to
// the code page the way a reader expects.
QString bekannteForm(char32_t zeichen)
{
    switch (zeichen) {
    case 0x201B: case 0x2032:
        return u"'"_s;
    case 0x201F: case 0x2033:
        return u"\""_s;
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2212:
        return u"-"_s;
    case 0x2027: return u"·"_s;
    case 0x1E9E: return u"SS"_s;
    case 0x0141: return u"L"_s;
    case 0x0142: return u"l"_s;
    case 0x0110: return u"D"_s;
    case 0x0111: return u"d"_s;
    case 0x0131: return u"i"_s;
    case 0x2264: return u"<="_s;
    case 0x2265: return u">="_s;
    case 0x2192: return u"->"_s;
    case 0x2190: return u"<-"_s;
    default: return QString();
    }
}

bool istZeichenMarke(QChar c)
{
    const auto k = c.category();
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining
        || k == QChar::Mark_Enclosing;
}

// Compatibility decomposition ("ﬁ" -> "fi", "Ⅳ" -> "IV"), recomposed so that a
// letter of the code page with its accent survives; failing that, the base
// letters without their accents ("ő" -> "o").
QString zerlegteForm(const QString &zeichen)
{
    const QString zerlegt = zeichen.normalized(QString::NormalizationForm_KD);
    const QString wieder = zerlegt.normalized(QString::NormalizationForm_C);
    if (istWindows1252(wieder))
        return wieder;
    QString basis;
    for (QChar c : zerlegt)
        if (!istZeichenMarke(c))
            basis.append(c);
    basis = basis.normalized(QString::NormalizationForm_C);
    return istWindows1252(basis) ? basis : QString();
}

QString ersatzFuer(char32_t zeichen, const QString &original)
{
    if (zeichen <= 0xFF) // a C1 control: no form to give
        return u"?"_s;
    QString form = bekannteForm(zeichen);
    if (form.isEmpty())
        form = zerlegteForm(original);
    return form.isEmpty() ? u"?"_s : form;
}

void formAnhaengen(QByteArray &ziel, const QString &form)
{
    for (QChar c : form)
        ziel += char(windows1252Byte(c));
}

// How many characters a message names by themselves; the others are counted.
constexpr qsizetype genannteZeichen = 8;

QString zeichenNennen(char32_t zeichen)
{
    const QString code = u"U+%1"_s.arg(uint(zeichen), 4, 16, QChar(u'0')).toUpper();
    if (!QChar::isPrint(zeichen))
        return code;
    return u"„%1“ (%2)"_s.arg(QString::fromUcs4(&zeichen, 1), code);
}

} // namespace

void Zeichenersatz::merken(char32_t z)
{
    ++anzahl;
    if (!gesehen_.contains(z)) {
        gesehen_.insert(z);
        zeichen.append(z);
    }
}

bool Windows1252Darstellbar(QStringView text)
{
    return std::all_of(text.begin(), text.end(), inWindows1252);
}

QByteArray Windows1252Kodieren(QStringView text, Zeichenersatz &ersatz)
{
    QByteArray ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const int b = windows1252Byte(c); b >= 0) {
            ergebnis += char(b);
            continue;
        }
        qsizetype laenge = 1;
        char32_t zeichen = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            zeichen = QChar::surrogateToUcs4(c, text[i + 1]);
            laenge = 2;
        }
        formAnhaengen(ergebnis, ersatzFuer(zeichen, text.mid(i, laenge).toString()));
        ersatz.merken(zeichen);
        i += laenge - 1;
    }
    return ergebnis;
}

namespace {

bool nurAscii(QByteArrayView daten)
{
    return std::all_of(daten.cbegin(), daten.cend(),
                       [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

// Whether a byte in 0x80-0x9F occurs, where Windows-1252 and Latin-1 differ:
// a byte whose top three bits are 100. Eight bytes are checked at once, as a
// file without such a byte is read to its end.
bool hatC1Bytes(QByteArrayView daten)
{
    constexpr quint64 eins = 0x0101010101010101ULL;
    constexpr quint64 hoch = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= daten.size(); i += 8) {
        quint64 acht;
        std::memcpy(&acht, daten.data() + i, sizeof acht);
        // Zero exactly in the bytes from 0x80 to 0x9F.
        const quint64 z = (acht & (0xE0 * eins)) ^ hoch;
        if ((z - eins) & ~z & hoch)
            return true;
    }
    for (; i < daten.size(); ++i)
        if ((static_cast<unsigned char>(daten[i]) & 0xE0) == 0x80)
            return true;
    return false;
}

// The text read as Latin-1 becomes Windows-1252.
void windows1252Anwenden(QChar *anfang, QChar *ende)
{
    for (QChar *c = anfang; c != ende; ++c) {
        const char16_t z = c->unicode();
        if (z >= 0x80 && z <= 0x9F && windows1252[z - 0x80] != 0)
            *c = QChar(windows1252[z - 0x80]);
    }
}

QString windows1252Dekodieren(const QByteArray &daten)
{
    QString text = QString::fromLatin1(daten);
    if (hatC1Bytes(daten))
        windows1252Anwenden(text.begin(), text.end());
    return text;
}

// The next CR or LF from a position on. memchr finds each of the two far
// faster than a test of every byte; where the next of each stands is kept
// until the reading passes it, so that a file without CRs is searched for
// them once.
class ZeilenbruchSuche {
public:
    explicit ZeilenbruchSuche(const char *ende) : ende_(ende) {}

    const char *naechster(const char *p)
    {
        if (cr_ < p)
            cr_ = finde(p, '\r');
        if (lf_ < p)
            lf_ = finde(p, '\n');
        return std::min(cr_, lf_);
    }

private:
    const char *finde(const char *p, char zeichen) const
    {
        const void *treffer = std::memchr(p, zeichen, size_t(ende_ - p));
        return treffer ? static_cast<const char *>(treffer) : ende_;
    }

    const char *ende_;
    const char *cr_ = nullptr;
    const char *lf_ = nullptr;
};

// A UTF-8 decoder that keeps a byte-order mark at the start of the bytes:
// the reader decodes single values, and one starting with U+FEFF keeps it as
// the whole file's decoding does.
QStringDecoder utf8Dekodierer()
{
    using Flag = QStringDecoder::Flag;
    return QStringDecoder(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
}

std::optional<QString> utf8Dekodieren(const QByteArray &daten)
{
    // Checked before decoding: a Windows-1252 file fails at its first umlaut
    // instead of being decoded in full only to be thrown away.
    if (nurAscii(daten) || !QByteArrayView(daten).isValidUtf8())
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(daten);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace

void ZeilenbruecheEntfernen(QByteArray &daten)
{
    char *ziel = daten.data();
    const char *const ende = ziel + daten.size();
    ZeilenbruchSuche suche(ende);
    for (const char *p = ziel; p != ende;) {
        const char *const bruch = suche.naechster(p);
        if (ziel != p)
            std::memmove(ziel, p, size_t(bruch - p));
        ziel += bruch - p;
        p = bruch == ende ? ende : bruch + 1;
    }
    daten.truncate(ziel - daten.constData());
}

// Line breaks never stand inside a valid UTF-8 character, so the bytes
// without them are valid exactly when the file is.
ImportKodierung::ImportKodierung(QByteArrayView daten)
    : utf8_(!nurAscii(daten) && daten.isValidUtf8()), windows1252_(!utf8_ && hatC1Bytes(daten))
{
}

namespace {

// The value of encoding="..." in an XML declaration at the start, empty when
// there is none.
QByteArray erklaerteKodierung(QByteArrayView daten)
{
    if (!daten.startsWith("<?xml"))
        return {};
    const qsizetype ende = daten.indexOf("?>");
    const QByteArrayView erklaerung = daten.first(ende < 0 ? std::min<qsizetype>(daten.size(), 200) : ende);
    const qsizetype k = erklaerung.indexOf("encoding");
    if (k < 0)
        return {};
    qsizetype i = k + 8;
    while (i < erklaerung.size() && (erklaerung[i] == ' ' || erklaerung[i] == '\t'))
        ++i;
    if (i >= erklaerung.size() || erklaerung[i] != '=')
        return {};
    ++i;
    while (i < erklaerung.size() && (erklaerung[i] == ' ' || erklaerung[i] == '\t'))
        ++i;
    if (i >= erklaerung.size() || (erklaerung[i] != '"' && erklaerung[i] != '\''))
        return {};
    const qsizetype zu = erklaerung.indexOf(erklaerung[i], i + 1);
    if (zu < 0)
        return {};
    return erklaerung.sliced(i + 1, zu - i - 1).toByteArray().toLower();
}

// Whether the non-ASCII bytes mostly form UTF-8 characters: a UTF-8 file with
// a stray byte stays UTF-8, a Windows-1252 file rarely holds even one.
bool meistUtf8(QByteArrayView daten)
{
    qsizetype gueltig = 0;
    qsizetype ungueltig = 0;
    for (qsizetype i = 0; i < daten.size();) {
        const uchar b = uchar(daten[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const int laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        if (laenge > 0 && i + laenge <= daten.size()
            && daten.sliced(i, laenge).isValidUtf8()) {
            ++gueltig;
            i += laenge;
        } else {
            ++ungueltig;
            ++i;
        }
    }
    return gueltig > 0 && gueltig > ungueltig;
}

} // namespace

ImportKodierung ImportKodierung::ausErklaerung(QByteArrayView daten)
{
    static const QByteArrayView westlich[] = {"iso-8859-1", "iso8859-1", "iso_8859-1",
                                              "latin1",     "latin-1",   "l1",
                                              "windows-1252", "cp1252",  "us-ascii",
                                              "ascii"};
    ImportKodierung k;
    if (nurAscii(daten))
        return k;
    const bool bom = daten.startsWith("\xef\xbb\xbf");
    const QByteArray erklaert = erklaerteKodierung(bom ? daten.sliced(3) : daten);
    if (bom || erklaert == "utf-8" || erklaert == "utf8")
        k.utf8_ = true;
    else if (erklaert.isEmpty())
        k.utf8_ = meistUtf8(daten);
    else if (std::find(std::begin(westlich), std::end(westlich), erklaert) == std::end(westlich))
        k.unbekannt_ = QString::fromLatin1(erklaert);
    k.windows1252_ = !k.utf8_ && hatC1Bytes(daten);
    k.ungueltig_ = k.utf8_ && !daten.isValidUtf8();
    return k;
}

QString ImportKodierung::text(QByteArrayView bytes) const
{
    QString ergebnis;
    anhaengen(ergebnis, bytes);
    return ergebnis;
}

// Each byte gives at most one UTF-16 unit in both encodings: room for the
// bytes is room for the text.
void ImportKodierung::anhaengen(QString &ziel, QByteArrayView bytes) const
{
    const qsizetype alt = ziel.size();
    if (!utf8_) {
        ziel.append(QLatin1StringView(bytes));
        if (windows1252_)
            windows1252Anwenden(ziel.begin() + alt, ziel.end());
        return;
    }
    ziel.resize(alt + bytes.size());
    QStringDecoder dekodierer = utf8Dekodierer();
    const QChar *ende = dekodierer.appendToBuffer(ziel.data() + alt, bytes);
    ziel.truncate(ende - ziel.constData());
    if (ungueltig_ && !bytes.isValidUtf8()) {
        // Each invalid sequence became one U+FFFD; those the file spelt out
        // itself are not counted.
        const qsizetype ersatz = QStringView(ziel).sliced(alt).count(QChar(0xFFFD));
        ersetzt_ += int(ersatz - bytes.count("\xef\xbf\xbd"));
    }
}

bool IstUtf8(const QByteArray &daten)
{
    return utf8Dekodieren(daten).has_value();
}

QString ImportDekodieren(const QByteArray &daten)
{
    if (std::optional<QString> text = utf8Dekodieren(daten))
        return *std::move(text);
    return windows1252Dekodieren(daten);
}

QString SteuerzeichenErsetzen(QStringView text, bool mehrzeilig, int &ersetzt)
{
    if (!HatXmlFremdes(text))
        return text.toString();
    QString ergebnis;
    ergebnis.reserve(text.size() + 8);
    for (QChar c : text) {
        if (!IstXmlFremd(c)) {
            ergebnis += c;
            continue;
        }
        ++ersetzt;
        const bool umbruch = mehrzeilig && (c == u'\v' || c == u'\f');
        ergebnis += umbruch ? u"\r\n"_s : u" "_s;
    }
    return ergebnis;
}

QString ErsatzHinweis(const Zeichenersatz &ersatz)
{
    if (ersatz.anzahl <= 0)
        return QString();
    QStringList genannt;
    for (qsizetype i = 0; i < std::min(ersatz.zeichen.size(), genannteZeichen); ++i)
        genannt << zeichenNennen(ersatz.zeichen[i]);
    if (const qsizetype weitere = ersatz.zeichen.size() - genannteZeichen; weitere == 1)
        genannt << u"1 weiteres"_s;
    else if (weitere > 1)
        genannt << u"%1 weitere"_s.arg(weitere);
    const QString welche = genannt.join(u", "_s);
    if (ersatz.anzahl == 1)
        return u"1 Zeichen gibt es im Zeichensatz Windows-1252 der Exportdatei nicht; es wurde "
               u"durch eine ähnliche Form oder „?“ ersetzt: %1."_s.arg(welche);
    return u"%1 Zeichen gibt es im Zeichensatz Windows-1252 der Exportdatei nicht; sie wurden "
           u"durch eine ähnliche Form oder „?“ ersetzt: %2."_s.arg(ersatz.anzahl).arg(welche);
}

QString SteuerzeichenHinweis(int ersetzt)
{
    if (ersetzt <= 0)
        return QString();
    if (ersetzt == 1)
        return u"1 Steuerzeichen (etwa aus Word oder einem PDF eingefügt) darf in der "
               u"Plandatei nicht stehen und wurde durch ein Leerzeichen oder einen "
               u"Zeilenumbruch ersetzt."_s;
    return u"%1 Steuerzeichen (etwa aus Word oder einem PDF eingefügt) dürfen in der "
           u"Plandatei nicht stehen und wurden durch Leerzeichen oder Zeilenumbrüche "
           u"ersetzt."_s.arg(ersetzt);
}

} // namespace kob
