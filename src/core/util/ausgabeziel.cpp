#include "core/util/ausgabeziel.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

namespace fs = std::filesystem;

// What is looked at to recognise a plan or a calendar.
constexpr qint64 KopfBytes = 4096;
constexpr qint64 KalenderSatzBytes = 14;
// KOB's records in JSON are a few kilobytes; anything far larger is none.
constexpr qint64 GroessterDatensatz = 1 << 20;

fs::path pfad(const QString &name) { return fs::path(QFile::encodeName(name).toStdString()); }

QString anzeige(const QString &name) { return QDir::toNativeSeparators(name); }

Ergebnis abgelehnt(const QString &ziel, const QString &grund)
{
    return Ergebnis::fehler(u"„%1“ %2. Es wurde nichts geschrieben."_s.arg(anzeige(ziel), grund));
}

QByteArray kopf(const QString &name)
{
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.read(KopfBytes);
}

// Our plans begin with markup (after a byte order mark and white space) and
// name their root element near the top; an export whose text merely
// mentions it does not begin with markup.
bool istPlan(const QByteArray &anfang)
{
    QByteArrayView rest(anfang);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    rest = rest.trimmed();
    return rest.startsWith('<') && rest.contains(QByteArrayView("<KOBPLANUNG"));
}

// A calendar: a whole number of records, each with a whole day from 1900 to
// 9999 and small values for weekday, lessons and holiday. A file of another
// kind hardly ever holds even one such record; all in the head are checked.
bool istKalender(const QByteArray &anfang, std::uintmax_t groesse)
{
    if (groesse == 0 || groesse % KalenderSatzBytes != 0)
        return false;
    constexpr double letzterTag = 2958465; // 31 December 9999
    for (qsizetype pos = 0; pos + KalenderSatzBytes <= anfang.size(); pos += KalenderSatzBytes) {
        const char *satz = anfang.constData() + pos;
        const quint64 bits = qFromLittleEndian<quint64>(satz);
        double datum;
        std::memcpy(&datum, &bits, sizeof datum);
        if (!(datum >= 1 && datum <= letzterTag) || datum != std::floor(datum))
            return false;
        if (qFromLittleEndian<quint16>(satz + 8) > 6 || qFromLittleEndian<quint16>(satz + 10) > 1
            || qFromLittleEndian<quint16>(satz + 12) > 1)
            return false;
    }
    return anfang.size() >= KalenderSatzBytes;
}

// The records KOB keeps as JSON objects: the reasons beside a calendar and
// the record beside a recovery copy. Read only when the file begins like one.
QJsonObject jsonObjekt(const QString &name, const QByteArray &anfang)
{
    if (!anfang.trimmed().startsWith('{'))
        return {};
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > GroessterDatensatz)
        return {};
    return QJsonDocument::fromJson(datei.readAll()).object();
}

bool sindKalenderGruende(const QJsonObject &o)
{
    return o.value(u"gruende"_s).isObject() && o.contains(u"regeln"_s);
}

bool istKopieAngabe(const QJsonObject &o)
{
    return o.value(u"plan"_s).isString() && o.value(u"zeit"_s).isString();
}

// What an output replaces: any file, or a calendar (the calendar creation).
enum class Ziel { Ausgabe, Kalender };

// What the content of an existing regular file forbids to replace; empty
// when nothing does.
QString inhaltsEinwand(const QString &ziel, std::uintmax_t groesse, Ziel art)
{
    const QByteArray anfang = kopf(ziel);
    if (istPlan(anfang))
        return u"ist ein KOB-Plan und wird nicht überschrieben"_s;
    if (art == Ziel::Ausgabe && istKalender(anfang, groesse))
        return u"ist ein KOB-Kalender und wird nicht überschrieben"_s;
    const QJsonObject o = jsonObjekt(ziel, anfang);
    if (sindKalenderGruende(o))
        return u"hält die Gründe der freien Tage eines Kalenders und wird nicht überschrieben"_s;
    if (istKopieAngabe(o))
        return u"gehört zu einer Wiederherstellungskopie von KOB und wird nicht überschrieben"_s;
    return {};
}

// Whether the target is one of KOB's own files or lies in one of its folders,
// by whatever name; the file need not exist yet.
bool gehoertZu(const fs::path &ziel, const QString &eigen)
{
    if (eigen.isEmpty())
        return false;
    std::error_code fehler;
    if (fs::equivalent(ziel, pfad(eigen), fehler))
        return true;
    const fs::path e = fs::weakly_canonical(fs::absolute(pfad(eigen), fehler), fehler);
    if (fehler)
        return false;
    const fs::path z = fs::weakly_canonical(fs::absolute(ziel, fehler), fehler);
    if (fehler)
        return false;
    return std::mismatch(e.begin(), e.end(), z.begin(), z.end()).first == e.end();
}

// What forbids to replace an existing file: a directory, device, pipe or
// socket, the job's own input, or its content; empty when nothing does.
QString dateiEinwand(const QString &ziel, const fs::file_status &status,
                     const QStringList &eingaben, Ziel art)
{
    if (fs::is_directory(status))
        return u"ist ein Ordner"_s;
    if (!fs::is_regular_file(status))
        return u"ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)"_s;
    std::error_code fehler;
    for (const QString &eingabe : eingaben) {
        if (!eingabe.isEmpty() && fs::equivalent(pfad(ziel), pfad(eingabe), fehler))
            return u"ist zugleich die Eingabe „%1“ und wird nicht überschrieben"_s.arg(
                anzeige(eingabe));
    }
    return inhaltsEinwand(ziel, fs::file_size(pfad(ziel), fehler), art);
}

// Why the file may not be replaced (or written where it does not exist yet),
// empty when it may.
QString einwand(const QString &ziel, const QStringList &eingaben, const QStringList &eigene,
                Ziel art)
{
    std::error_code fehler;
    const fs::path zielPfad = pfad(ziel);
    if (const fs::file_status status = fs::status(zielPfad, fehler); fs::exists(status)) {
        if (QString grund = dateiEinwand(ziel, status, eingaben, art); !grund.isEmpty())
            return grund;
    }
    const auto eigen = [&zielPfad](const QString &e) { return gehoertZu(zielPfad, e); };
    if (std::any_of(eigene.cbegin(), eigene.cend(), eigen))
        return u"gehört zu KOB und wird nicht überschrieben"_s;
    return {};
}

} // namespace

Ergebnis AusgabeZielPruefen(const QString &ziel, const QStringList &eingaben,
                            const QStringList &eigene)
{
    if (const QString grund = einwand(ziel, eingaben, eigene, Ziel::Ausgabe); !grund.isEmpty())
        return abgelehnt(ziel, grund);
    return {};
}

Ergebnis KalenderZielPruefen(const QString &ziel)
{
    if (const QString grund = einwand(ziel, {}, {}, Ziel::Kalender); !grund.isEmpty())
        return abgelehnt(ziel, grund);
    std::error_code fehler;
    const std::uintmax_t groesse = fs::file_size(pfad(ziel), fehler);
    if (fehler || groesse == 0) // nothing there yet, or an empty calendar
        return {};
    // Every record holds small 16-bit numbers, so a calendar has zero bytes.
    if (groesse % KalenderSatzBytes != 0 || !kopf(ziel).contains('\0'))
        return abgelehnt(ziel, u"ist kein KOB-Kalender und wird nicht überschrieben"_s);
    return {};
}

} // namespace kob
