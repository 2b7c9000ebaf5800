#include "letzteverbindung.h"

#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

QString gruppe() { return u"Kalenderverbindung"_s; }

// The weekdays' keys and their fields, Monday to Saturday.
struct Tag {
    const char16_t *schluessel;
    quint16 WStd::*feld;
};
constexpr Tag tage[] = {{u"Mo", &WStd::Mo}, {u"Di", &WStd::Di}, {u"Mi", &WStd::Mi},
                        {u"Do", &WStd::Do}, {u"Fr", &WStd::Fr}, {u"Sa", &WStd::Sa}};

int zahlBis(const QSettings &speicher, const QString &schluessel, int hoechstens)
{
    bool ok = false;
    const int wert = speicher.value(schluessel).toString().toInt(&ok);
    return ok && wert >= 0 && wert <= hoechstens ? wert : 0;
}

} // namespace

WStd LetzteVerbindungLesen(QSettings &speicher)
{
    WStd w;
    speicher.beginGroup(gruppe());
    for (const Tag &t : tage)
        w.*t.feld = quint16(zahlBis(speicher, QString::fromUtf16(t.schluessel), 9));
    w.Modus = zahlBis(speicher, u"Anordnung"_s, Geblockt);
    speicher.endGroup();
    return w;
}

void LetzteVerbindungSchreiben(QSettings &speicher, const WStd &stunden)
{
    speicher.beginGroup(gruppe());
    for (const Tag &t : tage)
        speicher.setValue(QString::fromUtf16(t.schluessel), int(stunden.*t.feld));
    speicher.setValue(u"Anordnung"_s, int(stunden.Modus));
    speicher.endGroup();
}

} // namespace kob
