#include "ui/app/zuletztmenue.h"

#include "ui/gemeinsam/prompts.h"
#include "core/settings/appsettings.h"
#include "core/settings/zuletztgeoeffnet.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

ZuletztGeoeffnet gespeicherteListe()
{
    ZuletztGeoeffnet liste;
    liste.lesen(*OeffneEinstellungsSpeicher());
    return liste;
}

void speichern(const ZuletztGeoeffnet &liste)
{
    liste.schreiben(*OeffneEinstellungsSpeicher());
}

// "&3 /home/lehrer/Kurs.xml"; an ampersand in the name is shown, not taken as a key.
QString eintragText(int nummer, const QString &datei)
{
    QString name = QDir::toNativeSeparators(datei);
    name.replace(u'&', u"&&"_s);
    return u"&%1 %2"_s.arg(nummer).arg(name);
}

} // namespace

ZuletztMenue::ZuletztMenue(QMenu &menue, QAction *davor, Prompts &prompts, QWidget *fenster)
    : QObject(&menue), menue_(menue), davor_(davor), prompts_(prompts), fenster_(fenster)
{
    // Another running program may have changed the list since.
    connect(&menue_, &QMenu::aboutToShow, this, &ZuletztMenue::aufbauen);
    aufbauen();
}

void ZuletztMenue::merken(const QString &datei)
{
    ZuletztGeoeffnet liste = gespeicherteListe();
    liste.merken(datei);
    speichern(liste);
    aufbauen();
}

void ZuletztMenue::aufbauen()
{
    // The chosen entry may be the one whose signal is running: take the old
    // entries out of the menu now and delete them later.
    if (trenner_)
        eintraege_ << trenner_;
    for (QAction *alt : std::as_const(eintraege_)) {
        menue_.removeAction(alt);
        alt->deleteLater();
    }
    eintraege_.clear();
    trenner_ = nullptr;
    const QStringList dateien = gespeicherteListe().dateien();
    for (int i = 0; i < dateien.size(); ++i) {
        const QString datei = dateien[i];
        auto *eintrag = new QAction(eintragText(i + 1, datei), &menue_);
        eintrag->setStatusTip(QDir::toNativeSeparators(datei));
        connect(eintrag, &QAction::triggered, this, [this, datei] { gewaehlt(datei); });
        menue_.insertAction(davor_, eintrag);
        eintraege_ << eintrag;
    }
    if (!eintraege_.isEmpty())
        trenner_ = menue_.insertSeparator(davor_);
    emit aufgebaut();
}

QStringList ZuletztMenue::dateien() const { return gespeicherteListe().dateien(); }

void ZuletztMenue::gewaehlt(const QString &datei)
{
    if (QFileInfo(datei).isFile()) {
        emit oeffnen(datei);
        return;
    }
    ZuletztGeoeffnet liste = gespeicherteListe();
    liste.entfernen(datei);
    speichern(liste);
    prompts_.meldung(fenster_, u"Meldung"_s,
                     u"Die Datei %1 gibt es nicht mehr. Sie wird aus der Liste der zuletzt "
                     "geöffneten Pläne entfernt."_s.arg(QDir::toNativeSeparators(datei)));
    aufbauen();
}

} // namespace kob
