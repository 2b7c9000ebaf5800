#include "ui/plan/suchleiste.h"

#include "core/plan/plandokument.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kob {

using namespace Qt::Literals::StringLiterals;

SuchLeiste::SuchLeiste(PlanDokument &plan, Aufzeichner aufzeichnen, Ausfuehrer ausfuehren,
                       QWidget *parent)
    : QWidget(parent), plan_(plan), aufzeichnen_(std::move(aufzeichnen)),
      ausfuehren_(std::move(ausfuehren))
{
    aufbauen();
    connect(suchFeld, &QLineEdit::textChanged, this, &SuchLeiste::suchtextGeaendert);
    connect(schreibweiseKnopf, &QCheckBox::toggled, this, &SuchLeiste::suchtextGeaendert);
    connect(ganzeWoerterKnopf, &QCheckBox::toggled, this, &SuchLeiste::suchtextGeaendert);
    connect(suchFeld, &QLineEdit::returnPressed, this, &SuchLeiste::weitersuchen);
    connect(ersatzFeld, &QLineEdit::returnPressed, this, &SuchLeiste::ersetzen);
    connect(weiterKnopf, &QPushButton::clicked, this, &SuchLeiste::weitersuchen);
    connect(zurueckKnopf, &QPushButton::clicked, this, &SuchLeiste::zuruecksuchen);
    connect(ersetzenKnopf, &QPushButton::clicked, this, &SuchLeiste::ersetzen);
    connect(alleErsetzenKnopf, &QPushButton::clicked, this, &SuchLeiste::alleErsetzen);
    connect(schliessenKnopf, &QToolButton::clicked, this, &SuchLeiste::schliessen);
    // What the bar said about the last search or replacement is over once
    // the plan changes again (an edit, an undo).
    connect(&plan_, &PlanDokument::zeilenGeaendert, status, &QLabel::clear);
    connect(&plan_, &PlanDokument::kopfGeaendert, status, &QLabel::clear);
    suchtextGeaendert();
}

void SuchLeiste::aufbauen()
{
    suchFeld = new QLineEdit(this);
    suchFeld->setPlaceholderText(u"Suchen"_s);
    suchFeld->setClearButtonEnabled(true);
    // Room for a few words also where the options take much of the width.
    suchFeld->setMinimumWidth(suchFeld->fontMetrics().averageCharWidth() * 20);
    zurueckKnopf = new QPushButton(u"Zurück"_s, this);
    weiterKnopf = new QPushButton(u"Weitersuchen"_s, this);
    schreibweiseKnopf = new QCheckBox(u"Groß-/Kleinschreibung beachten"_s, this);
    ganzeWoerterKnopf = new QCheckBox(u"Nur ganze Wörter"_s, this);
    status = new QLabel(this);
    schliessenKnopf = new QToolButton(this);
    schliessenKnopf->setText(u"×"_s);
    schliessenKnopf->setToolTip(u"Suche schließen (Esc)"_s);
    schliessenKnopf->setAutoRaise(true);
    // Enter and Return press a focused button, as Space does.
    for (QPushButton *k : {zurueckKnopf, weiterKnopf})
        k->setAutoDefault(true);
    schliessenKnopf->setAccessibleName(u"Suche schließen"_s);

    auto *suchen = new QHBoxLayout;
    auto *suchenLabel = new QLabel(u"&Suchen:"_s, this);
    suchenLabel->setBuddy(suchFeld);
    suchen->addWidget(suchenLabel);
    suchen->addWidget(suchFeld, 1);
    suchen->addWidget(zurueckKnopf);
    suchen->addWidget(weiterKnopf);
    suchen->addWidget(schliessenKnopf);
    // The options and the report on a line of their own, so that neither is
    // cut where the window is narrow or the font large.
    auto *optionen = new QHBoxLayout;
    optionen->addWidget(schreibweiseKnopf);
    optionen->addWidget(ganzeWoerterKnopf);
    optionen->addWidget(status, 1);

    ersetzenZeile = new QWidget(this);
    ersatzFeld = new QLineEdit(ersetzenZeile);
    ersetzenKnopf = new QPushButton(u"Ersetzen"_s, ersetzenZeile);
    alleErsetzenKnopf = new QPushButton(u"Alle ersetzen"_s, ersetzenZeile);
    for (QPushButton *k : {ersetzenKnopf, alleErsetzenKnopf})
        k->setAutoDefault(true);
    auto *ersetzen = new QHBoxLayout(ersetzenZeile);
    ersetzen->setContentsMargins(0, 0, 0, 0);
    auto *ersatzLabel = new QLabel(u"Ersetzen d&urch:"_s, ersetzenZeile);
    ersatzLabel->setBuddy(ersatzFeld);
    ersetzen->addWidget(ersatzLabel);
    ersetzen->addWidget(ersatzFeld, 1);
    ersetzen->addWidget(ersetzenKnopf);
    ersetzen->addWidget(alleErsetzenKnopf);
    ersetzen->addStretch(1);
    ersetzenZeile->hide();

    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(4, 2, 4, 2);
    spalte->addLayout(suchen);
    spalte->addLayout(optionen);
    spalte->addWidget(ersetzenZeile);
}

void SuchLeiste::oeffnen(bool ersetzen)
{
    ersetzenZeile->setVisible(ersetzen);
    show();
    suchFeld->setFocus(Qt::ShortcutFocusReason);
    suchFeld->selectAll();
}

bool SuchLeiste::ersetzenModus() const { return !ersetzenZeile->isHidden(); }

void SuchLeiste::setAusgangspunkt(SuchOrt ort, int position)
{
    ausgangsOrt_ = ort;
    ausgangsPosition_ = position;
    fund_.reset();
}

SuchOptionen SuchLeiste::optionen() const
{
    return SuchOptionen{suchFeld->text(),
                        schreibweiseKnopf->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive,
                        ganzeWoerterKnopf->isChecked()};
}

// A new text or new options search on from where the last match began.
void SuchLeiste::suchtextGeaendert()
{
    if (fund_)
        setAusgangspunkt(fund_->ort, fund_->position);
    const bool text = !suchFeld->text().isEmpty();
    for (QPushButton *k : {weiterKnopf, zurueckKnopf, ersetzenKnopf, alleErsetzenKnopf})
        k->setEnabled(text);
    status->clear();
}

void SuchLeiste::melden(const Suchergebnis &ergebnis, bool vorwaerts)
{
    fund_ = ergebnis.fund;
    if (!fund_) {
        status->setText(u"Nicht gefunden."_s);
        return;
    }
    status->setText(!ergebnis.umgebrochen ? QString()
                    : vorwaerts           ? u"Vom Anfang an weitergesucht."_s
                                          : u"Vom Ende an weitergesucht."_s);
    emit gefunden(*fund_);
}

bool SuchLeiste::weitersuchen()
{
    const SuchOptionen o = optionen();
    // On behind the current match; where it changed meanwhile, from its start.
    if (fund_)
        setAusgangspunkt(fund_->ort,
                         fund_->position + (fundGueltig(plan_, o, *fund_) ? fund_->laenge : 0));
    melden(kob::weitersuchen(plan_, o, ausgangsOrt_, ausgangsPosition_), true);
    return fund_.has_value();
}

bool SuchLeiste::zuruecksuchen()
{
    const SuchOptionen o = optionen();
    if (fund_)
        setAusgangspunkt(fund_->ort, fund_->position);
    melden(kob::zuruecksuchen(plan_, o, ausgangsOrt_, ausgangsPosition_), false);
    return fund_.has_value();
}

// Replaces the current match and shows the next; without a current match
// the first press only finds one.
void SuchLeiste::ersetzen()
{
    const SuchOptionen o = optionen();
    if (!fund_ || !fundGueltig(plan_, o, *fund_)) {
        weitersuchen();
        return;
    }
    const Fundstelle fund = *fund_;
    std::optional<int> danach;
    aufzeichnen_(u"Ersetzen"_s, [&] { danach = kob::ersetzen(plan_, o, fund, ersatzFeld->text()); });
    setAusgangspunkt(fund.ort, danach.value_or(fund.position));
    melden(kob::weitersuchen(plan_, o, ausgangsOrt_, ausgangsPosition_), true);
}

int SuchLeiste::alleErsetzen()
{
    const SuchOptionen o = optionen();
    Ersetzung ersetzung = kob::alleErsetzungen(plan_, o, ersatzFeld->text());
    const int anzahl = ersetzung.anzahl;
    if (anzahl > 0)
        ausfuehren_(u"Alle ersetzen"_s, std::move(ersetzung.schritt));
    fund_.reset();
    status->setText(anzahl == 0   ? u"Nicht gefunden."_s
                    : anzahl == 1 ? u"1 Stelle ersetzt."_s
                                  : u"%1 Stellen ersetzt."_s.arg(anzahl));
    return anzahl;
}

void SuchLeiste::schliessen()
{
    hide();
    emit geschlossen();
}

void SuchLeiste::keyPressEvent(QKeyEvent *ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Escape:
        schliessen();
        return;
    case Qt::Key_F3:
        if (ereignis->modifiers() & Qt::ShiftModifier)
            zuruecksuchen();
        else
            weitersuchen();
        return;
    default:
        QWidget::keyPressEvent(ereignis);
    }
}

} // namespace kob
