#include "ui/calendar/kalendererstellendialog.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/kalendererstellung.h"
#include "core/calendar/lehrgangseingabe.h"
#include "core/calendar/regelwerk.h"
#include "ui/calendar/datumsfeld.h"
#include "ui/print/druckablauf.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QLabel *fetteBeschriftung(const QString &text, const QRect &ort, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setPixelSize(16);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(ort);
    return l;
}

DatumsFeld *datumsWahl(const QRect &ort, QWidget *eltern)
{
    auto *d = new DatumsFeld(eltern);
    d->setGeometry(ort);
    return d;
}

} // namespace

KalenderErstellenDialog::KalenderErstellenDialog(Prompts &prompts, const AppSettingsRecord &einstellungen,
                                         const KalenderRegelEinstellungen &regeln, QWidget *parent)
    : QDialog(parent), hinweis(new QLabel(u"Anfang und Ende des Lehrganges auswählen!"_s, this)),
      beginnBeschriftung(fetteBeschriftung(u"Beginn:"_s, QRect(8, 52, 96, 24), this)),
      endeBeschriftung(fetteBeschriftung(u"Ende:"_s, QRect(8, 92, 96, 24), this)),
      beginnWahl(datumsWahl(QRect(112, 52, 129, 24), this)),
      endeWahl(datumsWahl(QRect(112, 92, 129, 24), this)),
      RegelAnzeige(new QLabel(this)), okKnopf(new QPushButton(u"OK"_s, this)),
      abbrechenKnopf(new QPushButton(u"Abbrechen"_s, this)), prompts_(prompts),
      einstellungen_(einstellungen), regeln_(regeln)
{
    setWindowTitle(u"Kalender erstellen"_s);
    setFixedSize(283, 194);
    // The calendar pop-up speaks the program's language.
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignCenter);
    hinweis->setGeometry(4, 6, 275, 36);
    RegelAnzeige->setObjectName(u"RegelAnzeige"_s);
    RegelAnzeige->setWordWrap(true);
    RegelAnzeige->setAlignment(Qt::AlignCenter);
    RegelAnzeige->setGeometry(4, 119, 275, 28);
    QFont klein = RegelAnzeige->font();
    klein.setPixelSize(10);
    RegelAnzeige->setFont(klein);
    okKnopf->setGeometry(56, 148, 81, 28);
    abbrechenKnopf->setGeometry(152, 148, 81, 28);
    okKnopf->setDefault(true);

    connect(okKnopf, &QPushButton::clicked, this, &KalenderErstellenDialog::KalenderErstellenUndSpeichern);
    connect(abbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);

    DialogSetup(QDate::currentDate());
    RegelnAnzeigen();
}

void KalenderErstellenDialog::showEvent(QShowEvent *event)
{
    RegelnAnzeigen();
    QDialog::showEvent(event);
}

void KalenderErstellenDialog::RegelnAnzeigen()
{
    RegelAnzeige->setText(u"Regeln: "_s + RegelAuswahlText(regeln_));
    const Regelwerk &werk = RegelwerkFuer(regeln_.bundesland);
    RegelAnzeige->setToolTip(werk.gesetz + u"\n"_s + PruefHinweis(werk) + u"\n"_s
                             + UngepruefteRegelnText(werk));
}

void KalenderErstellenDialog::DialogSetup(const QDate &heute)
{
    aktuellesJahr_ = heute.year();
    beginnWahl->setDatum(heute);
    endeWahl->setDatum(heute);
}

void KalenderErstellenDialog::ablehnen(const QString &meldung, DatumsFeld *feld)
{
    // The calendar the teacher has stays; the field to mend gets the focus.
    prompts_.meldung(this, u"Meldung"_s, meldung + u" Der bisherige Kalender bleibt erhalten."_s);
    feld->eingabe->setFocus();
    feld->eingabe->selectAll();
}

std::optional<QDate> KalenderErstellenDialog::feldLesen(DatumsFeld *feld, const QString &was)
{
    std::optional<QDate> datum = EingabeDatumLesen(feld->text(), aktuellesJahr_);
    if (!datum)
        ablehnen(KeinEingabeDatumText(was, feld->text()), feld);
    return datum;
}

void KalenderErstellenDialog::KalenderErstellenUndSpeichern()
{
    const std::optional<QDate> von = feldLesen(beginnWahl, u"Beginn"_s);
    if (!von)
        return;
    const std::optional<QDate> bis = feldLesen(endeWahl, u"Ende"_s);
    if (!bis)
        return;
    if (const QString fehler = LehrgangsZeitraumFehler(*von, *bis); !fehler.isEmpty()) {
        ablehnen(fehler, endeWahl);
        return;
    }
    if (const Ergebnis e = kob::KalenderErstellenUndSpeichern(*von, *bis, einstellungen_, regeln_); !e.ok()) {
        prompts_.meldung(this, u"Fehler"_s, e.meldung, true);
        reject();
        return;
    }
    accept();
}

void KalenderErstellenDialog::Drucken(QPrinter &drucker)
{
    KalenderDruckenMitDialog(parentWidget(), prompts_, drucker, einstellungen_.Kalender,
                             KalenderDruckArt::Liste, einstellungen_);
}

void KalenderErstellenDialog::SchuelerKalenderDrucken(QPrinter &drucker)
{
    KalenderDruckenMitDialog(parentWidget(), prompts_, drucker, einstellungen_.Kalender,
                             KalenderDruckArt::Schueler, einstellungen_);
}

void KalenderErstellenDialog::LehrerKalenderDrucken(QPrinter &drucker)
{
    KalenderDruckenMitDialog(parentWidget(), prompts_, drucker, einstellungen_.Kalender,
                             KalenderDruckArt::Lehrer, einstellungen_);
}

} // namespace kob
