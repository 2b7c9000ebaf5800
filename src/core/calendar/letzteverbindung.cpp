#include "core/calendar/letzteverbindung.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

QString gruppe() { return u"Kalenderverbindung"_s; }

// The weekdays' keys and their fields, Monday to Saturday.
struct Tag {
    const char16_t *schluessel;
    quint16 WochenStunden::*feld;
};
constexpr Tag tage[] = {{u"Mo", &WochenStunden::Mo}, {u"Di", &WochenStunden::Di}, {u"Mi", &WochenStunden::Mi},
                        {u"Do", &WochenStunden::Do}, {u"Fr", &WochenStunden::Fr}, {u"Sa", &WochenStunden::Sa}};

int zahlBis(const QSettings &speicher, const QString &schluessel, int hoechstens)
{
    bool ok = false;
    const int wert = speicher.value(schluessel).toString().toInt(&ok);
    return ok && wert >= 0 && wert <= hoechstens ? wert : 0;
}

} // namespace

WochenStunden LetzteVerbindungLesen(QSettings &speicher)
{
    WochenStunden w;
    speicher.beginGroup(gruppe());
    for (const Tag &t : tage)
        w.*t.feld = quint16(zahlBis(speicher, QString::fromUtf16(t.schluessel), 9));
    w.Modus = zahlBis(speicher, u"Anordnung"_s, Geblockt);
    speicher.endGroup();
    return w;
}

void LetzteVerbindungSchreiben(QSettings &speicher, const WochenStunden &stunden)
{
    speicher.beginGroup(gruppe());
    for (const Tag &t : tage)
        speicher.setValue(QString::fromUtf16(t.schluessel), int(stunden.*t.feld));
    speicher.setValue(u"Anordnung"_s, int(stunden.Modus));
    speicher.endGroup();
}

} // namespace kob
