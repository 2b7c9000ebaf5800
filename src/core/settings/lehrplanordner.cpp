#include "core/settings/lehrplanordner.h"

#include "core/settings/appsettings.h"
#include "core/settings/einstellungsschreiber.h"

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

const QString schluessel = u"Lehrplan/Ordner"_s;

QString schulOrdner()
{
    for (const QString &datei : SchulweiteEinstellungsDateien()) {
        const QSettings schule(datei, QSettings::IniFormat);
        if (schule.contains(schluessel))
            return schule.value(schluessel).toString().trimmed();
    }
    return {};
}

} // namespace

QString LehrplanordnerLesen(QSettings &speicher)
{
    if (speicher.contains(schluessel))
        return speicher.value(schluessel).toString().trimmed();
    return schulOrdner();
}

void LehrplanordnerSchreiben(QSettings &speicher, const QString &ordner)
{
    if (!speicher.isWritable())
        return;
    if (speicher.contains(schluessel) || ordner != schulOrdner()) {
        speicher.setValue(schluessel, ordner);
        speicher.sync();
    }
}

void LehrplanordnerVormerken(EinstellungsSchreiber &schreiber, const QString &ordner)
{
    if (schreiber.speicher().contains(schluessel) || ordner != schulOrdner())
        schreiber.setzen(schluessel, ordner, u"Lehrplanordner"_s);
}

} // namespace kob
