#include "core/lehrplan/lehrplanlesen.h"

#include "core/plan/dateizugriff.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

const QString xsiNamensraum = u"http://www.w3.org/2001/XMLSchema-instance"_s;

// The length of the UTF-8 sequence at i; 0 when it is none (a stray or
// missing continuation byte, an overlong form, a surrogate, past U+10FFFF).
int utf8Laenge(const QByteArray &daten, qsizetype i)
{
    const auto b = uchar(daten[i]);
    if (b < 0x80)
        return 1;
    const int laenge = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (laenge == 0 || i + laenge > daten.size())
        return 0;
    char32_t zeichen = b & (0x7F >> laenge);
    for (int k = 1; k < laenge; ++k) {
        const auto folge = uchar(daten[i + k]);
        if ((folge & 0xC0) != 0x80)
            return 0;
        zeichen = (zeichen << 6) | (folge & 0x3F);
    }
    const char32_t kleinstes[] = {0, 0, 0x80, 0x800, 0x10000};
    if (zeichen < kleinstes[laenge] || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF))
        return 0;
    return laenge;
}

// The character offset (as QString counts) of the first byte that is no
// UTF-8; -1 when every byte is.
qsizetype keinUtf8Ab(const QByteArray &daten)
{
    qsizetype zeichen = 0;
    for (qsizetype i = 0; i < daten.size(); ++zeichen) {
        const int laenge = utf8Laenge(daten, i);
        if (laenge == 0)
            return zeichen;
        zeichen += laenge == 4 ? 1 : 0; // a surrogate pair
        i += laenge;
    }
    return -1;
}

// The lines of a text without the indentation of the file, leading and
// trailing empty lines dropped, an empty line between paragraphs kept.
QString textOhneEinzug(const QString &roh)
{
    QStringList zeilen;
    for (const QString &zeile : roh.split(u'\n'))
        zeilen << zeile.trimmed();
    while (!zeilen.isEmpty() && zeilen.constFirst().isEmpty())
        zeilen.removeFirst();
    while (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    QStringList ohneDoppelte;
    for (const QString &zeile : std::as_const(zeilen))
        if (!zeile.isEmpty() || ohneDoppelte.isEmpty() || !ohneDoppelte.constLast().isEmpty())
            ohneDoppelte << zeile;
    return ohneDoppelte.join(u'\n');
}

class LehrplanLeser {
public:
    explicit LehrplanLeser(const QByteArray &daten) : daten_(daten) {}

    ErgebnisMit<Lehrplan> lesen()
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text_ = utf8(daten_);
        if (utf8.hasError()) {
            melden(keinUtf8Ab(daten_), u"Diese Stelle ist kein UTF-8; ein Lehrplan ist in UTF-8 "
                                       "gespeichert."_s);
            return ergebnis();
        }
        x_.addData(text_);
        if (naechstesElement())
            wurzel();
        if (x_.hasError())
            xmlFehler();
        return ergebnis();
    }

private:
    ErgebnisMit<Lehrplan> ergebnis()
    {
        if (fehler_.isEmpty())
            return std::move(plan_);
        return {Ergebnis::fehler(fehler_.join(u'\n')), std::move(plan_)};
    }

    // ---- Tokens and places -------------------------------------------------
    // A place is a character offset in text_; it becomes line and column only
    // when a fault is named.

    // The next token, and where it starts: a tag at its "<", text at its first
    // character that is no white space.
    QXmlStreamReader::TokenType weiter()
    {
        const qint64 vorher = x_.characterOffset();
        const auto art = x_.readNext();
        if (art == QXmlStreamReader::StartElement) {
            ort_ = text_.lastIndexOf(u'<', x_.characterOffset() - 1);
        } else {
            ort_ = vorher;
            while (ort_ < text_.size() && text_[ort_].isSpace())
                ++ort_;
        }
        return art;
    }

    qint64 zeile(qint64 ort) const { return text_.left(ort).count(u'\n') + 1; }

    // Up to the root element, past the declaration, comments and a DTD.
    bool naechstesElement()
    {
        while (!x_.atEnd()) {
            const auto art = weiter();
            if (art == QXmlStreamReader::StartDocument && !utf8())
                return false;
            if (art == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }

    bool utf8()
    {
        const QString kodierung = x_.documentEncoding().toString();
        if (kodierung.isEmpty() || kodierung.compare(u"UTF-8"_s, Qt::CaseInsensitive) == 0)
            return true;
        melden(0, u"Ein Lehrplan ist in UTF-8 gespeichert; diese Datei nennt die Kodierung "
                  "„%1“."_s.arg(kodierung));
        return false;
    }

    void melden(qint64 zeileNr, qint64 spalte, const QString &text)
    {
        fehler_ << u"Zeile %1, Spalte %2: %3"_s.arg(zeileNr).arg(spalte).arg(text);
    }

    void melden(qint64 ort, const QString &text)
    {
        const qint64 anfang = ort > 0 ? text_.lastIndexOf(u'\n', ort - 1) + 1 : 0;
        melden(zeile(ort), ort - anfang + 1, text);
    }

    void xmlFehler()
    {
        const qint64 spalte = std::max<qint64>(1, x_.columnNumber());
        if (x_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            melden(x_.lineNumber(), spalte,
                   !wurzelGelesen_ ? u"Die Datei ist leer oder enthält kein Element."_s
                                   : u"Die Datei endet, bevor alle Elemente geschlossen sind."_s);
        else
            melden(x_.lineNumber(), spalte, u"Die Datei ist kein wohlgeformtes XML."_s);
    }

    static QString spitz(const QString &name) { return u"<"_s + name + u">"_s; }

    // ---- Content of an element ----------------------------------------------

    // The content of the current element up to its end: each child element
    // goes to kind, which returns false for one the element cannot hold;
    // text other than white space is a fault.
    void inhalt(const QString &eltern, const std::function<bool(const QString &)> &kind)
    {
        bool textGemeldet = false;
        while (!x_.atEnd()) {
            const auto art = weiter();
            if (art == QXmlStreamReader::EndElement || art == QXmlStreamReader::Invalid)
                return;
            if (art == QXmlStreamReader::StartElement) {
                const qint64 ort = ort_;
                if (!x_.namespaceUri().isEmpty() || !kind(x_.name().toString())) {
                    melden(ort, u"Unbekanntes Element %1 in %2."_s.arg(
                                    spitz(x_.qualifiedName().toString()), spitz(eltern)));
                    x_.skipCurrentElement();
                }
            } else if (art == QXmlStreamReader::Characters && !x_.isWhitespace() && !textGemeldet) {
                melden(ort_, u"Text gehört nicht in %1: Texte stehen in eigenen Elementen wie "
                             "<beruf>, <aufgabe> oder <lehrstoff>."_s.arg(spitz(eltern)));
                textGemeldet = true;
            }
        }
    }

    // The text of the current element, which holds no elements.
    QString text(const QString &name)
    {
        QString roh;
        while (!x_.atEnd()) {
            const auto art = weiter();
            if (art == QXmlStreamReader::EndElement || art == QXmlStreamReader::Invalid)
                break;
            if (art == QXmlStreamReader::Characters)
                roh += x_.text();
            else if (art == QXmlStreamReader::StartElement) {
                melden(ort_, u"%1 enthält nur Text, kein Element %2."_s.arg(
                                 spitz(name), spitz(x_.qualifiedName().toString())));
                x_.skipCurrentElement();
            }
        }
        return textOhneEinzug(roh);
    }

    // A text element that may stand once in its parent; a second one is named.
    QString einmalText(const QString &name, QHash<QString, qint64> &gesehen)
    {
        const qint64 ort = ort_;
        if (const auto it = gesehen.constFind(name); it != gesehen.constEnd())
            melden(ort, u"%1 steht hier schon in Zeile %2."_s.arg(spitz(name)).arg(zeile(*it)));
        gesehen.insert(name, ort);
        return text(name);
    }

    // ---- Attributes -----------------------------------------------------------

    // Names every attribute the element does not know; the schema's own
    // attributes (xsi:…) are allowed on any element.
    void nurAttribute(const QString &element, const QStringList &erlaubt)
    {
        for (const QXmlStreamAttribute &a : x_.attributes()) {
            if (a.namespaceUri() == xsiNamensraum)
                continue;
            if (!a.namespaceUri().isEmpty() || !erlaubt.contains(a.name().toString()))
                melden(ort_, u"Unbekanntes Attribut „%1“ an %2."_s.arg(
                                 a.qualifiedName().toString(), spitz(element)));
        }
    }

    QString attribut(const QString &name) const
    {
        return x_.attributes().value(name).toString().simplified();
    }

    // A required attribute; empty, with a fault named, when it is missing.
    QString pflicht(const QString &element, const QString &name, const QString &was)
    {
        const QString wert = attribut(name);
        if (wert.isEmpty())
            melden(ort_, u"%1 braucht %2 (%3=\"…\")."_s.arg(spitz(element), was, name));
        return wert;
    }

    // A whole number from untenGrenze on; none when the attribute is missing
    // or, with a fault named, is no such number.
    std::optional<int> zahl(const QString &name, int untenGrenze, const QString &was)
    {
        if (!x_.attributes().hasAttribute(name))
            return std::nullopt;
        const QString wert = attribut(name);
        bool ok = false;
        const int z = wert.toInt(&ok);
        if (ok && z >= untenGrenze)
            return z;
        melden(ort_, u"%1=\"%2\" ist %3: erwartet wird eine ganze Zahl ab %4."_s.arg(
                         name, wert, was, QString::number(untenGrenze)));
        return std::nullopt;
    }

    std::optional<int> stunden(const QString &name = u"stunden"_s)
    {
        return zahl(name, 0, u"keine Stundenzahl"_s);
    }

    // An id not given before among ids; the first place of each is kept.
    QString eindeutig(const QString &element, QHash<QString, qint64> &ids)
    {
        const qint64 ort = ort_;
        const QString id = pflicht(element, u"id"_s, u"eine id"_s);
        if (id.isEmpty())
            return id;
        if (const auto it = ids.constFind(id); it != ids.constEnd())
            melden(ort, u"Die id „%1“ steht schon in Zeile %2."_s.arg(id).arg(zeile(*it)));
        else
            ids.insert(id, ort);
        return id;
    }

    // ---- The elements -----------------------------------------------------------

    void wurzel()
    {
        if (x_.name() != u"lehrplan"_s || !x_.namespaceUri().isEmpty()) {
            melden(ort_, u"%1 ist kein Lehrplan: ein Lehrplan beginnt mit <lehrplan>."_s.arg(
                             spitz(x_.qualifiedName().toString())));
            return;
        }
        wurzelGelesen_ = true;
        const qint64 ort = ort_;
        nurAttribute(u"lehrplan"_s, {u"version"_s});
        if (const QString version = attribut(u"version"_s); !version.isEmpty() && version != u"1"_s)
            melden(ort, u"Version „%1“ kennt dieses Programm nicht; es liest Version 1."_s.arg(version));
        QHash<QString, qint64> einmal;
        QHash<int, qint64> stufen;
        inhalt(u"lehrplan"_s, [&](const QString &name) {
            if (name == u"beruf"_s)
                plan_.beruf = einmalText(name, einmal);
            else if (name == u"quelle"_s)
                quelle(einmal);
            else if (name == u"stufe"_s)
                stufe(plan_.stufen, stufen, false);
            else if (name == u"gegenstand"_s)
                gegenstand();
            else
                return false;
            return true;
        });
        if (x_.hasError())
            return;
        if (plan_.beruf.isEmpty())
            melden(ort, u"Der Lehrplan nennt keinen Lehrberuf (<beruf>)."_s);
        if (plan_.gegenstaende.empty())
            melden(ort, u"Der Lehrplan hat keinen Gegenstand (<gegenstand>)."_s);
    }

    void quelle(QHash<QString, qint64> &einmal)
    {
        if (einmal.contains(u"quelle"_s))
            melden(ort_, u"<quelle> steht hier schon in Zeile %1."_s.arg(zeile(einmal.value(u"quelle"_s))));
        einmal.insert(u"quelle"_s, ort_);
        nurAttribute(u"quelle"_s, {});
        LehrplanQuelle &q = plan_.quelle;
        QHash<QString, qint64> teile;
        inhalt(u"quelle"_s, [&](const QString &name) {
            const std::pair<QString, QString *> felder[] = {{u"bgbl"_s, &q.bgbl},
                                                            {u"anlage"_s, &q.anlage},
                                                            {u"landeslehrplan"_s, &q.landeslehrplan},
                                                            {u"adresse"_s, &q.adresse}};
            for (const auto &[feld, ziel] : felder) {
                if (name == feld) {
                    *ziel = einmalText(name, teile);
                    return true;
                }
            }
            if (name != u"fassung"_s)
                return false;
            const qint64 ort = ort_;
            const QString tag = einmalText(name, teile);
            q.fassung = QDate::fromString(tag, u"yyyy-MM-dd"_s);
            if (!q.fassung.isValid())
                melden(ort, u"<fassung> „%1“ ist kein Datum der Form JJJJ-MM-TT."_s.arg(tag));
            return true;
        });
    }

    // A Schulstufe; with bereiche the areas taught in it, else only its hours.
    void stufe(std::vector<LehrplanStufe> &stufen, QHash<int, qint64> &nummern, bool mitBereichen)
    {
        const qint64 ort = ort_;
        nurAttribute(u"stufe"_s, {u"nr"_s, u"stunden"_s});
        LehrplanStufe s;
        const std::optional<int> nr = zahl(u"nr"_s, 1, u"keine Schulstufe"_s);
        if (!x_.attributes().hasAttribute(u"nr"_s))
            melden(ort, u"<stufe> braucht die Nummer der Schulstufe (nr=\"…\")."_s);
        s.nr = nr.value_or(0);
        s.stunden = stunden();
        if (nr) {
            if (const auto it = nummern.constFind(*nr); it != nummern.constEnd())
                melden(ort, u"Die %1. Schulstufe steht hier schon in Zeile %2."_s.arg(*nr).arg(zeile(*it)));
            else
                nummern.insert(*nr, ort);
        }
        inhalt(u"stufe"_s, [&](const QString &name) {
            if (!mitBereichen || name != u"bereich"_s)
                return false;
            bereich(s.bereiche);
            return true;
        });
        stufen.push_back(std::move(s));
    }

    void gegenstand()
    {
        nurAttribute(u"gegenstand"_s, {u"id"_s, u"name"_s, u"stunden"_s});
        LehrplanGegenstand g;
        g.id = eindeutig(u"gegenstand"_s, gegenstandIds_);
        g.name = pflicht(u"gegenstand"_s, u"name"_s, u"einen Namen"_s);
        g.stunden = stunden();
        QHash<int, qint64> stufen;
        inhalt(u"gegenstand"_s, [&](const QString &name) {
            if (name == u"bereich"_s)
                bereich(g.bereiche);
            else if (name == u"stufe"_s)
                stufe(g.stufen, stufen, true);
            else
                return false;
            return true;
        });
        plan_.gegenstaende.push_back(std::move(g));
    }

    void bereich(std::vector<Kompetenzbereich> &bereiche)
    {
        nurAttribute(u"bereich"_s, {u"id"_s, u"name"_s, u"mindestens"_s});
        Kompetenzbereich b;
        b.id = eindeutig(u"bereich"_s, bereichIds_);
        b.name = pflicht(u"bereich"_s, u"name"_s, u"einen Namen"_s);
        b.mindestens = stunden(u"mindestens"_s);
        QHash<QString, qint64> texte;
        inhalt(u"bereich"_s, [&](const QString &name) {
            const std::pair<QString, QString *> felder[] = {
                {u"aufgabe"_s, &b.aufgabe}, {u"lehrstoff"_s, &b.lehrstoff},
                {u"vertiefung"_s, &b.vertiefung}};
            for (const auto &[feld, ziel] : felder) {
                if (name == feld) {
                    *ziel = einmalText(name, texte);
                    return true;
                }
            }
            return false;
        });
        bereiche.push_back(std::move(b));
    }

    QXmlStreamReader x_;
    QByteArray daten_;
    QString text_;
    qint64 ort_ = 0;
    QStringList fehler_;
    Lehrplan plan_;
    bool wurzelGelesen_ = false;
    QHash<QString, qint64> gegenstandIds_;
    QHash<QString, qint64> bereichIds_;
};

} // namespace

ErgebnisMit<Lehrplan> LehrplanAusDaten(const QByteArray &daten)
{
    return LehrplanLeser(daten).lesen();
}

ErgebnisMit<Lehrplan> LehrplanLesen(const QString &datei)
{
    QByteArray daten;
    if (const QString meldung = DateiLesen(datei, daten); !meldung.isEmpty())
        return Ergebnis::fehler(meldung);
    ErgebnisMit<Lehrplan> gelesen = LehrplanAusDaten(daten);
    if (!gelesen.ok())
        gelesen.meldung = u"Der Lehrplan „%1“ enthält Fehler:\n%2"_s.arg(
            QFileInfo(datei).fileName(), gelesen.meldung);
    return gelesen;
}

} // namespace kob
