#include "ui/calendar/kalendererstellendialog.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/kalendererstellung.h"
#include "core/calendar/lehrgangseingabe.h"
#include "core/calendar/regelwerk.h"
#include "ui/calendar/datumsfeld.h"
#include "ui/calendar/dialogschrift.h"
#include "ui/print/druckablauf.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// "Beginn:" and "Ende:", larger and bold as the dialog has always shown them.
QLabel *fetteBeschriftung(const QString &text, DatumsFeld *feld, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setFont(schriftAnteil(l->font(), 4.0 / 3.0, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setBuddy(feld);
    return l;
}

DatumsFeld *datumsWahl(const QString &name, QWidget *eltern)
{
    auto *d = new DatumsFeld(eltern);
    d->benennen(name);
    return d;
}

} // namespace

KalenderErstellenDialog::KalenderErstellenDialog(Prompts &prompts, const AppSettingsRecord &einstellungen,
                                         const KalenderRegelEinstellungen &regeln, QWidget *parent)
    : QDialog(parent), hinweis(new QLabel(u"Anfang und Ende des Lehrganges auswählen!"_s, this)),
      beginnWahl(datumsWahl(u"Beginn"_s, this)), endeWahl(datumsWahl(u"Ende"_s, this)),
      RegelAnzeige(new QLabel(this)), okKnopf(new QPushButton(u"&OK"_s, this)),
      abbrechenKnopf(new QPushButton(u"&Abbrechen"_s, this)), prompts_(prompts),
      einstellungen_(einstellungen), regeln_(regeln)
{
    setWindowTitle(u"Kalender erstellen"_s);
    // The calendar pop-up speaks the program's language.
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    beginnBeschriftung = fetteBeschriftung(u"&Beginn:"_s, beginnWahl, this);
    endeBeschriftung = fetteBeschriftung(u"&Ende:"_s, endeWahl, this);
    RegelAnzeige->setObjectName(u"RegelAnzeige"_s);
    RegelAnzeige->setFont(schriftAnteil(RegelAnzeige->font(), 5.0 / 6.0));
    // The note in one line sets the dialog's width; the rules, however long,
    // wrap within it.
    hinweis->setAlignment(Qt::AlignCenter);
    RegelAnzeige->setAlignment(Qt::AlignCenter);
    RegelAnzeige->setWordWrap(true);
    RegelAnzeige->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // two lines kept for them, so the dialog keeps its size when they change
    RegelAnzeige->setMinimumHeight(2 * RegelAnzeige->fontMetrics().lineSpacing());
    okKnopf->setDefault(true);
    anordnen();

    connect(okKnopf, &QPushButton::clicked, this, &KalenderErstellenDialog::KalenderErstellenUndSpeichern);
    connect(abbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);

    DialogSetup(QDate::currentDate());
    RegelnAnzeigen();
}

// The note, the two dates centred below it with a line's room between them,
// the rules and the buttons; the dialog is as large as they need.
void KalenderErstellenDialog::anordnen()
{
    auto *daten = new QGridLayout;
    daten->setVerticalSpacing(fontMetrics().height());
    daten->addWidget(beginnBeschriftung, 0, 0);
    daten->addWidget(beginnWahl, 0, 1);
    daten->addWidget(endeBeschriftung, 1, 0);
    daten->addWidget(endeWahl, 1, 1);

    auto *mitte = new QHBoxLayout;
    mitte->addStretch();
    mitte->addLayout(daten);
    mitte->addStretch();

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(okKnopf);
    knoepfe->addWidget(abbrechenKnopf);
    knoepfe->addStretch();

    auto *spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addWidget(hinweis);
    spalte->addSpacing(fontMetrics().height() / 2);
    spalte->addLayout(mitte);
    spalte->addWidget(RegelAnzeige);
    spalte->addLayout(knoepfe);
    // sized now, so that the dialog has its size before it is first shown
    spalte->activate();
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
