#include "dateizugriff.h"

#include "util/sicherspeichern.h"

#include <QFile>
#include <QSaveFile>

namespace kob {

using namespace Qt::Literals::StringLiterals;

QString DateiLesen(const QString &name, QByteArray &daten)
{
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return u"Die Datei \"%1\" kann nicht geöffnet werden.\n%2"_s.arg(name, datei.errorString());
    daten = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return u"Die Datei \"%1\" kann nicht gelesen werden.\n%2"_s.arg(name, datei.errorString());
    return QString();
}

QString DateiSchreiben(const QString &name, const QByteArray &daten)
{
    QSaveFile datei(name);
    if (datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size()
        && SicherAbschliessen(datei))
        return QString();
    return u"Die Datei \"%1\" kann nicht geschrieben werden.\n%2"_s.arg(name, datei.errorString());
}

} // namespace kob
