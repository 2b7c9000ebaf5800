#include "core/calendar/kalenderdatei.h"

#include "core/settings/appsettings.h"
#include "core/util/ausgabeziel.h"
#include "core/util/fehler.h"
#include "core/util/sicherspeichern.h"
#include "core/util/systemgrund.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int DatumBytes = 8;

double leseDouble(const char *p)
{
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

void schreibeDouble(char *p, double wert)
{
    quint64 bits;
    std::memcpy(&bits, &wert, sizeof bits);
    qToLittleEndian(bits, p);
}

// A 16-bit field at offset, or 0 when the record ends before the field does.
quint16 leseWort(const char *satz, int laenge, int offset)
{
    return laenge >= offset + 2 ? qFromLittleEndian<quint16>(satz + offset) : quint16(0);
}

QString anzeigePfad(const QString &pfad) { return QDir::toNativeSeparators(pfad); }

} // namespace

std::vector<TDtm> KalenderAusBytes(const QByteArray &daten)
{
    std::vector<TDtm> tage;
    tage.reserve(size_t(daten.size() / TDtmGroesse + 1));
    for (qsizetype pos = 0; daten.size() - pos >= DatumBytes; pos += TDtmGroesse) {
        const char *satz = daten.constData() + pos;
        const int laenge = int(std::min<qsizetype>(TDtmGroesse, daten.size() - pos));
        TDtm tag;
        tag.Datum = leseDouble(satz);
        tag.Wochentag = leseWort(satz, laenge, 8);
        tag.Unterricht = leseWort(satz, laenge, 10);
        tag.Feiertag = leseWort(satz, laenge, 12);
        tage.push_back(tag);
    }
    return tage;
}

QByteArray KalenderBytes(const std::vector<TDtm> &tage)
{
    QByteArray daten(qsizetype(tage.size()) * TDtmGroesse, '\0');
    char *p = daten.data();
    for (const TDtm &tag : tage) {
        schreibeDouble(p, tag.Datum);
        qToLittleEndian(tag.Wochentag, p + 8);
        qToLittleEndian(tag.Unterricht, p + 10);
        qToLittleEndian(tag.Feiertag, p + 12);
        p += TDtmGroesse;
    }
    return daten;
}

ErgebnisMit<std::vector<TDtm>> KalenderLesen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Ergebnis::fehler(u"Kann den Kalender „%1“ nicht öffnen: %2."_s.arg(
            anzeigePfad(pfad), DateiGrund(datei)));
    const QByteArray daten = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return Ergebnis::fehler(u"Kann den Kalender „%1“ nicht lesen: %2."_s.arg(
            anzeigePfad(pfad), DateiGrund(datei)));
    return KalenderAusBytes(daten);
}

Ergebnis KalenderSchreiben(const QString &pfad, const std::vector<TDtm> &tage, bool ordnerAnlegen)
{
    if (pfad.isEmpty())
        return Ergebnis::fehler(u"Für den Kalender ist keine Datei eingestellt."_s);
    if (Ergebnis ziel = KalenderZielPruefen(pfad); !ziel.ok())
        return ziel;
    if (ordnerAnlegen) {
        const QString ordner = QFileInfo(pfad).absolutePath();
        if (!QDir().mkpath(ordner))
            return Ergebnis::fehler(u"Kann den Ordner „%1“ für den Kalender nicht anlegen."_s.arg(
                anzeigePfad(ordner)));
    }
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return Ergebnis::fehler(u"Kann den Kalender „%1“ nicht anlegen: %2."_s.arg(
            anzeigePfad(pfad), DateiGrund(datei)));
    const QByteArray daten = KalenderBytes(tage);
    if (!SicherSchreiben(datei, daten) || !SicherAbschliessen(datei))
        return Ergebnis::fehler(u"Kann den Kalender „%1“ nicht schreiben: %2."_s.arg(
            anzeigePfad(pfad), DateiGrund(datei)));
    return {};
}

bool IstStandardKalenderPfad(const QString &pfad)
{
    const QString standard = StandardKalenderPfad();
    if (pfad.isEmpty() || standard.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath())
        == QDir::cleanPath(QFileInfo(standard).absoluteFilePath());
}

} // namespace kob
