#include "core/util/systemgrund.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <array>
#include <cerrno>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// The reasons a user can act on, and those a damaged machine gives.
const std::array<std::pair<int, const char16_t *>, 22> gruende{{
    {ENOSPC, u"kein Platz mehr auf dem Datenträger"},
    {EDQUOT, u"der zugeteilte Speicherplatz ist erschöpft"},
    {EACCES, u"keine Berechtigung"},
    {EPERM, u"keine Berechtigung"},
    {ENOENT, u"die Datei oder der Ordner ist nicht vorhanden"},
    {ENOTDIR, u"ein Ordner im Pfad ist nicht vorhanden"},
    {EISDIR, u"das ist ein Ordner, keine Datei"},
    {EROFS, u"das Dateisystem ist schreibgeschützt"},
    {EFBIG, u"die Datei ist zu groß"},
    {ENAMETOOLONG, u"der Dateiname ist zu lang"},
    {EEXIST, u"die Datei ist bereits vorhanden"},
    {EBUSY, u"die Datei ist in Benutzung"},
    {ETXTBSY, u"die Datei ist in Benutzung"},
    {EIO, u"Ein-/Ausgabefehler des Datenträgers"},
    {EMFILE, u"zu viele offene Dateien"},
    {ENFILE, u"zu viele offene Dateien"},
    {ENOMEM, u"nicht genug Arbeitsspeicher"},
    {ELOOP, u"zu viele symbolische Verknüpfungen im Pfad"},
    {EXDEV, u"die Datei kann nicht auf einen anderen Datenträger verschoben werden"},
    {EINVAL, u"ungültiger Dateiname"},
    {ENXIO, u"das Gerät ist nicht vorhanden"},
    {ENODEV, u"das Gerät ist nicht vorhanden"},
}};

// Where DateiGrundMerken keeps a reason on the file object.
constexpr char gemerkterGrund[] = "kobDateiGrund";

// Qt's own file texts that stand for an error number.
int fehlernummerAusQtText(const QString &text)
{
    return text == u"file to open is a directory"_s ? EISDIR : 0;
}

// For a failure whose text is no system text: what the file's place tells.
int fehlernummerAusOrt(const QString &dateiName)
{
    if (dateiName.isEmpty())
        return 0;
    const QFileInfo info(dateiName);
    if (info.isDir())
        return EISDIR;
    const QDir ordner = info.absoluteDir();
    if (!ordner.exists())
        return ENOENT;
    const QStorageInfo speicher(ordner.absolutePath());
    if (speicher.isValid() && speicher.isReadOnly())
        return EROFS;
    if (speicher.isValid() && speicher.bytesAvailable() == 0)
        return ENOSPC;
    return 0;
}

} // namespace

QString SystemGrund(int fehlernummer)
{
    for (const auto &[nummer, grund] : gruende)
        if (nummer == fehlernummer)
            return QString::fromUtf16(grund);
    return u"Systemfehler %1"_s.arg(fehlernummer);
}

int FehlernummerAusText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    for (const auto &eintrag : gruende)
        if (text == qt_error_string(eintrag.first))
            return eintrag.first;
    return fehlernummerAusQtText(text);
}

QString DateiGrund(const QFileDevice &datei)
{
    const QVariant gemerkt = datei.property(gemerkterGrund);
    if (gemerkt.isValid())
        return gemerkt.toString();
    int nummer = FehlernummerAusText(datei.errorString());
    if (nummer == 0)
        nummer = fehlernummerAusOrt(datei.fileName());
    return nummer != 0 ? SystemGrund(nummer) : u"unbekannter Fehler beim Dateizugriff"_s;
}

void DateiGrundMerken(QFileDevice &datei)
{
    if (!datei.property(gemerkterGrund).isValid())
        datei.setProperty(gemerkterGrund, DateiGrund(datei));
}

} // namespace kob
