#include "core/plan/austausch.h"

#include "core/plan/dateizugriff.h"
#include "core/plan/plandokument.h"
#include "core/plan/wiederherstellung.h"
#include "core/util/ausgabeziel.h"
#include "core/util/kobtools.h"
#include "core/plan/zeichensatz.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int textSpalten[] = {SpLehrstoff, SpKernstoff, SpErweitert, SpKompetenzen};

bool istZeilenende(QChar c) { return c == u'\r' || c == u'\n'; }

// Every line break of a cell becomes one space, so each cell is one line of
// the text file; a lone CR or LF too, since it would end the line.
QString einzeilig(const QString &zelle)
{
    QString ergebnis;
    ergebnis.reserve(zelle.size());
    for (qsizetype i = 0; i < zelle.size(); ++i) {
        if (zelle[i] == u'\r' && i + 1 < zelle.size() && zelle[i + 1] == u'\n')
            ++i;
        ergebnis += istZeilenende(zelle[i]) ? QChar(u' ') : zelle[i];
    }
    return ergebnis;
}

// Line breaks inside a quoted field as the cells hold them: CR LF.
QString mitCRLF(QStringView text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!istZeilenende(text[i])) {
            ergebnis += text[i];
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ergebnis += crlf();
    }
    return ergebnis;
}

// A field holding a character from 1 to 32, a double quote or a ";".
bool mussQuotiert(QByteArrayView feld)
{
    return std::any_of(feld.begin(), feld.end(), [](char b) {
        const auto z = static_cast<unsigned char>(b);
        return (z >= 1 && z <= 32) || b == '"' || b == ';';
    });
}

} // namespace

void CSVFeldAnhaengen(QByteArray &ziel, const QString &zelle, Zeichenersatz &ersatz)
{
    const QByteArray feld = Windows1252Kodieren(zelle, ersatz);
    if (!mussQuotiert(feld)) {
        ziel += feld;
        return;
    }
    ziel.reserve(ziel.size() + feld.size() + feld.count('"') + 2);
    ziel += '"';
    for (char b : feld) {
        ziel += b;
        if (b == '"')
            ziel += '"';
    }
    ziel += '"';
}

namespace {

void csvDatensatzAnhaengen(QByteArray &ziel, const PlanDokument &plan, int r,
                           Zeichenersatz &ersatz)
{
    for (int s : textSpalten) {
        if (s != textSpalten[0])
            ziel += ';';
        CSVFeldAnhaengen(ziel, plan.zelle(r, s), ersatz);
    }
    ziel += "\r\n";
}

// A line ends at CR LF, CR or LF; a line break at the very end opens no
// further line.
QStringList zeilen(const QString &text)
{
    QStringList ergebnis;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!istZeilenende(text[i]))
            continue;
        ergebnis += text.sliced(anfang, i - anfang);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < text.size())
        ergebnis += text.sliced(anfang);
    return ergebnis;
}

int neueZeile(PlanDokument &plan)
{
    const int r = plan.zeilenZahl();
    plan.setZeilenZahl(r + 1);
    return r;
}

// Reads CSV records one at a time, the way spreadsheets write them.
class CSVLeser {
public:
    explicit CSVLeser(QStringView text) : text_(text) {}

    bool amEnde() const { return pos_ >= text_.size(); }

    // The fields of the next record; empty for a blank line.
    QStringList naechsterDatensatz()
    {
        QStringList felder;
        bool nurLeerraum = true;
        for (;;) {
            const bool quotiert = pos_ < text_.size() && text_[pos_] == u'"';
            QString feld = quotiert ? quotiertesFeld() : QString();
            feld += feldRest();
            nurLeerraum = nurLeerraum && !quotiert && feld.trimmed().isEmpty();
            felder += feld;
            if (pos_ >= text_.size() || text_[pos_] != u';')
                break;
            ++pos_;
            nurLeerraum = false;
        }
        zeilenendeUeberspringen();
        return nurLeerraum ? QStringList() : felder;
    }

private:
    // From the opening quote to the closing one; "" stands for one quote.
    // Without a closing quote the field runs to the end of the text.
    QString quotiertesFeld()
    {
        QString feld;
        ++pos_;
        for (;;) {
            const qsizetype quote = text_.indexOf(u'"', pos_);
            if (quote < 0) {
                feld += mitCRLF(text_.sliced(pos_));
                pos_ = text_.size();
                return feld;
            }
            feld += mitCRLF(text_.sliced(pos_, quote - pos_));
            pos_ = quote + 1;
            if (pos_ >= text_.size() || text_[pos_] != u'"')
                return feld;
            feld += u'"';
            ++pos_;
        }
    }

    // Unquoted text up to the next ";" or line end, taken as it is.
    QString feldRest()
    {
        const qsizetype anfang = pos_;
        while (pos_ < text_.size() && text_[pos_] != u';' && !istZeilenende(text_[pos_]))
            ++pos_;
        return text_.sliced(anfang, pos_ - anfang).toString();
    }

    void zeilenendeUeberspringen()
    {
        if (pos_ < text_.size() && text_[pos_] == u'\r')
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == u'\n')
            ++pos_;
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

Ergebnis exportieren(const QString &name, const QByteArray &daten, const Zeichenersatz &ersatz)
{
    return ExportErgebnis(DateiSchreiben(name, daten), ersatz);
}

ErgebnisMit<int> importieren(const QString &name,
                             const std::function<int(const QByteArray &)> &einlesen)
{
    QByteArray daten;
    if (const QString meldung = DateiLesen(name, daten); !meldung.isEmpty())
        return Ergebnis::fehler(meldung);
    return einlesen(daten);
}

// The four columns of a record. Fields beyond the fourth join the fourth
// with the ";" that separated them, so that no text of the file is lost.
QStringList vierFelder(QStringList felder, int &zusammengefasst)
{
    while (felder.size() > 4 && felder.last().trimmed().isEmpty())
        felder.removeLast();
    if (felder.size() > 4) {
        felder[3] = felder.mid(3).join(u';');
        felder.resize(4);
        ++zusammengefasst;
    }
    return felder;
}

} // namespace

Ergebnis ExportErgebnis(const QString &dateiFehler, const Zeichenersatz &ersatz)
{
    if (!dateiFehler.isEmpty())
        return Ergebnis::fehler(dateiFehler);
    Ergebnis e;
    e.ersetzt = ersatz.anzahl;
    e.meldung = ErsatzHinweis(ersatz);
    return e;
}

QByteArray TextExportDaten(const PlanDokument &plan, Zeichenersatz &ersatz)
{
    QString text;
    for (int r = 1; r < plan.zeilenZahl(); ++r) {
        for (int s : textSpalten)
            text += einzeilig(plan.zelle(r, s)) + crlf();
        text += crlf() + crlf();
    }
    return Windows1252Kodieren(text, ersatz);
}

QByteArray CSVExportDaten(const PlanDokument &plan, Zeichenersatz &ersatz)
{
    QByteArray daten;
    qsizetype zeichen = 0;
    for (int r = 1; r < plan.zeilenZahl(); ++r)
        for (int s : textSpalten)
            zeichen += plan.zelle(r, s).size() + 3; // a separator, maybe two quotes
    daten.reserve(zeichen);
    for (int r = 1; r < plan.zeilenZahl(); ++r)
        csvDatensatzAnhaengen(daten, plan, r, ersatz);
    return daten;
}

int TextImportDaten(PlanDokument &plan, const QByteArray &daten)
{
    const QStringList z = zeilen(ImportDekodieren(daten));
    const int vorher = plan.zeilenZahl();
    qsizetype i = 0;
    while (i < z.size()) {
        while (i < z.size() && z[i].isEmpty())
            ++i;
        if (i == z.size())
            break;
        const int r = neueZeile(plan);
        // A group is up to four lines; only its first line is never empty.
        for (int s : textSpalten) {
            if (i == z.size())
                break;
            plan.setZelle(r, s, z[i++]);
        }
        plan.ZeilenHoehe(r);
    }
    plan.setGeaendert(true);
    return plan.zeilenZahl() - vorher;
}

int CSVImportDaten(PlanDokument &plan, const QByteArray &daten, int &zusammengefasst)
{
    const QString text = ImportDekodieren(daten);
    CSVLeser leser(text);
    const int vorher = plan.zeilenZahl();
    while (!leser.amEnde()) {
        const QStringList datensatz = leser.naechsterDatensatz();
        if (datensatz.isEmpty())
            continue;
        const QStringList felder = vierFelder(datensatz, zusammengefasst);
        const int r = neueZeile(plan);
        for (int k = 0; k < felder.size(); ++k)
            plan.setZelle(r, textSpalten[k], felder[k]);
        plan.ZeilenHoehe(r);
    }
    plan.setGeaendert(true);
    return plan.zeilenZahl() - vorher;
}

int CSVImportDaten(PlanDokument &plan, const QByteArray &daten)
{
    int zusammengefasst = 0;
    return CSVImportDaten(plan, daten, zusammengefasst);
}

QString ZusammengefasstHinweis(int datensaetze)
{
    if (datensaetze <= 0)
        return QString();
    const QString wo = datensaetze == 1 ? u"In 1 Datensatz standen"_s
                                        : u"In %1 Datensätzen standen"_s.arg(datensaetze);
    return wo + u" mehr als vier Felder. Die weiteren Felder wurden, durch „;“ getrennt, "
                u"an die Spalte „Kompetenzen“ angehängt."_s;
}

namespace {

// An export never lands on its own plan, another plan, a calendar, a
// recovery copy, a folder or a device.
Ergebnis exportZielPruefen(const PlanDokument &plan, const QString &name)
{
    return AusgabeZielPruefen(name,
                              plan.dateiName().isEmpty() ? QStringList()
                                                         : QStringList{plan.dateiName()},
                              {WiederherstellungsOrdner()});
}

} // namespace

Ergebnis TextExportieren(const PlanDokument &plan, const QString &name)
{
    if (Ergebnis ziel = exportZielPruefen(plan, name); !ziel.ok())
        return ziel;
    Zeichenersatz ersatz;
    const QByteArray daten = TextExportDaten(plan, ersatz);
    return exportieren(name, daten, ersatz);
}

Ergebnis CSVExportieren(const PlanDokument &plan, const QString &name)
{
    // Written in blocks of rows, the same bytes as CSVExportDaten gives, so
    // that the file of a large plan never stands in memory as a whole.
    if (Ergebnis ziel = exportZielPruefen(plan, name); !ziel.ok())
        return ziel;
    constexpr qsizetype blockGroesse = 64 * 1024;
    Zeichenersatz ersatz;
    int r = 1;
    const QString meldung = DateiSchreiben(name, [&](QByteArray &block) {
        block.reserve(blockGroesse + 4096);
        for (; r < plan.zeilenZahl() && block.size() < blockGroesse; ++r)
            csvDatensatzAnhaengen(block, plan, r, ersatz);
        return !block.isEmpty();
    });
    return ExportErgebnis(meldung, ersatz);
}

ErgebnisMit<int> TextImportieren(PlanDokument &plan, const QString &name)
{
    return importieren(name, [&plan](const QByteArray &daten) {
        return TextImportDaten(plan, daten);
    });
}

ErgebnisMit<int> CSVImportieren(PlanDokument &plan, const QString &name)
{
    int zusammengefasst = 0;
    ErgebnisMit<int> e = importieren(name, [&](const QByteArray &daten) {
        return CSVImportDaten(plan, daten, zusammengefasst);
    });
    e.zusammengefasst = zusammengefasst;
    return e;
}

} // namespace kob
