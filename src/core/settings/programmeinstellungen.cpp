#include "core/settings/programmeinstellungen.h"

#include "core/settings/einstellungsschreiber.h"
#include "core/settings/lehrplanordner.h"

namespace kob {

Ergebnis ProgrammeinstellungenSchreiben(QSettings &speicher,
                                        const Programmeinstellungen &einstellungen,
                                        const std::optional<FensterGeometrie> &fenster,
                                        const WeitereEinstellungen &weitere)
{
    EinstellungsSchreiber schreiber(speicher);
    RegisterVormerken(schreiber, einstellungen.werte, fenster);
    KalenderRegelnVormerken(schreiber, einstellungen.regeln);
    LehrplanordnerVormerken(schreiber, einstellungen.lehrplanordner);
    if (weitere)
        weitere(schreiber);
    return schreiber.schreiben();
}

} // namespace kob
