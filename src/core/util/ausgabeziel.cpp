#include "core/util/ausgabeziel.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

namespace fs = std::filesystem;

// What is looked at to recognise a plan or a calendar.
constexpr qint64 KopfBytes = 4096;
constexpr qint64 KalenderSatzBytes = 14;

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

// Directory, device, pipe, socket, the job's own input, a plan: the reason,
// empty when the file may be replaced.
QString einwand(const QString &ziel, const QStringList &eingaben)
{
    std::error_code fehler;
    const fs::file_status status = fs::status(pfad(ziel), fehler);
    if (!fs::exists(status))
        return {};
    if (fs::is_directory(status))
        return u"ist ein Ordner"_s;
    if (!fs::is_regular_file(status))
        return u"ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)"_s;
    for (const QString &eingabe : eingaben) {
        if (!eingabe.isEmpty() && fs::equivalent(pfad(ziel), pfad(eingabe), fehler))
            return u"ist zugleich die Eingabe „%1“ und wird nicht überschrieben"_s.arg(
                anzeige(eingabe));
    }
    if (istPlan(kopf(ziel)))
        return u"ist ein KOB-Plan und wird nicht überschrieben"_s;
    return {};
}

} // namespace

Ergebnis AusgabeZielPruefen(const QString &ziel, const QStringList &eingaben)
{
    if (const QString grund = einwand(ziel, eingaben); !grund.isEmpty())
        return abgelehnt(ziel, grund);
    return {};
}

Ergebnis KalenderZielPruefen(const QString &ziel)
{
    if (Ergebnis pruefung = AusgabeZielPruefen(ziel); !pruefung.ok())
        return pruefung;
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
