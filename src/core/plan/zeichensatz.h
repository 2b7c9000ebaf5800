#pragma once
// Character sets at the boundary of the files. Plans are ISO-8859-1 and the
// exchange files Windows-1252, as the Windows programs wrote them; files from
// other programs are often UTF-8.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace kob {

// What an export had to write in a replacement form: how many characters,
// and which, each once in the order they were met, so that the teacher can
// be told what to look for.
struct Zeichenersatz {
    int anzahl = 0;
    QList<char32_t> zeichen;

    void merken(char32_t zeichen);

private:
    QSet<char32_t> gesehen_;
};

// The text as the bytes of Windows-1252, the code page of the exchange files
// (ISO-8859-1 with "€", "„", "–", "…", "Š", "ž", "‰" and the like in
// 0x80-0x9F): every character the code page holds is written as its byte.
// Every other character is replaced by its nearest form in the code page
// (accented letters of other scripts by their base letter, "ﬁ" by "fi", ...)
// or by "?" when there is none, and noted in ersatz; so are the control
// characters U+0080 to U+009F, whose bytes are characters of the code page.
QByteArray Windows1252Kodieren(QStringView text, Zeichenersatz &ersatz);
// Whether Windows1252Kodieren writes every character of the text as it is.
bool Windows1252Darstellbar(QStringView text);

// Bytes of an imported file or a plan file as text: UTF-8 when the bytes are
// valid UTF-8 and hold a non-ASCII byte (a byte-order mark counts, and is
// dropped), otherwise Windows-1252, the code page the Windows programs wrote
// (ISO-8859-1 with typographic characters such as "€", "„" and "–" in
// 0x80-0x9F; the five bytes it leaves free read as ISO-8859-1).
QString ImportDekodieren(const QByteArray &daten);
// Drops every CR and LF in place, as a plan file is read: its writer never
// puts a line break inside an element.
void ZeilenbruecheEntfernen(QByteArray &daten);

// The encoding ImportDekodieren would choose for the bytes, chosen once, for
// a reader that decodes value by value: it finds the tags in the bytes (ASCII
// in both encodings, and no byte of another character is ASCII) and decodes
// only the values between them, so a large file never stands in memory as a
// whole text as well. A byte-order mark inside a value stays a character.
class ImportKodierung {
public:
    explicit ImportKodierung(QByteArrayView daten);

    // The encoding a plan file declares: a byte-order mark makes it UTF-8,
    // otherwise the XML declaration's encoding holds (ISO-8859-1 and its
    // relatives read as Windows-1252, even when the bytes would also be valid
    // UTF-8). A file without a declaration is UTF-8 when its bytes mostly form
    // UTF-8 characters, else Windows-1252. Invalid UTF-8 bytes are replaced by
    // U+FFFD and counted (ersetzt), never a reason to read the whole file in
    // another encoding. An encoding the program does not know is read as
    // Windows-1252 and named in unbekannt.
    static ImportKodierung ausErklaerung(QByteArrayView daten);

    QString text(QByteArrayView bytes) const;
    void anhaengen(QString &ziel, QByteArrayView bytes) const;

    // Invalid bytes replaced so far by text and anhaengen.
    int ersetzt() const { return ersetzt_; }
    // Whether decoding may replace bytes at all: only UTF-8 with invalid bytes.
    bool kannErsetzen() const { return ungueltig_; }
    // UTF-8; else every byte is one character of Windows-1252.
    bool istUtf8() const { return utf8_; }
    // The declared encoding when it is none the program knows, else empty.
    const QString &unbekannt() const { return unbekannt_; }

private:
    ImportKodierung() = default;

    bool utf8_ = false;
    bool windows1252_ = false; // a byte in 0x80-0x9F occurs
    bool ungueltig_ = false;   // UTF-8 with bytes that are none
    mutable int ersetzt_ = 0;
    QString unbekannt_;
};

// Whether ImportDekodieren reads the bytes as UTF-8.
bool IstUtf8(const QByteArray &daten);

// Control characters other than tab, CR and LF, which no XML file may hold,
// not even as a character reference, and the two non-characters U+FFFE and
// U+FFFF. A vertical tab or a form feed becomes a line break (CR LF) when
// mehrzeilig, every other one a space. ersetzt grows by the number replaced.
QString SteuerzeichenErsetzen(QStringView text, bool mehrzeilig, int &ersetzt);
inline bool IstXmlFremd(QChar zeichen)
{
    const char16_t z = zeichen.unicode();
    if (z < 0x20)
        return z != u'\t' && z != u'\r' && z != u'\n';
    return z == 0xFFFE || z == 0xFFFF;
}
// Whether the text holds one of them.
inline bool HatXmlFremdes(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return IstXmlFremd(c); });
}

// The notice after an export that had to replace characters: how many, and
// which (the first of them with their code, "„ő“ (U+0151)"); empty when none.
QString ErsatzHinweis(const Zeichenersatz &ersatz);
// The notice after a save that had to replace control characters.
QString SteuerzeichenHinweis(int ersetzt);

} // namespace kob
