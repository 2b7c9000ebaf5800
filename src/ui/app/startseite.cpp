#include "ui/app/startseite.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QLabel *ueberschrift(const QString &text, int groesse, QWidget *eltern)
{
    auto *label = new QLabel(text, eltern);
    QFont schrift = label->font();
    schrift.setBold(true);
    schrift.setPointSize(groesse);
    label->setFont(schrift);
    return label;
}

QPushButton *knopf(const QString &text, const QString &hinweis, QWidget *eltern)
{
    auto *k = new QPushButton(text, eltern);
    k->setToolTip(hinweis);
    k->setMinimumWidth(220);
    return k;
}

} // namespace

Startseite::Startseite(QWidget *parent)
    : QWidget(parent),
      neu_(knopf(u"Neuer Plan"_s, u"Einen leeren Plan anlegen"_s, this)),
      oeffnen_(knopf(u"Plan öffnen…"_s, u"Einen gespeicherten Plan öffnen"_s, this)),
      kalender_(knopf(u"Kalender erstellen…"_s,
                      u"Den Kalender des Lehrgangs aus den schulfreien Tagen erstellen"_s, this)),
      kalenderAngabe_(new QLabel(this)),
      zuletztTitel_(ueberschrift(u"Zuletzt geöffnet"_s, 11, this)),
      zuletztListe_(new QVBoxLayout)
{
    setObjectName(u"Startseite"_s);
    setAutoFillBackground(true);
    auto *spalte = new QVBoxLayout;
    spalte->addWidget(ueberschrift(u"KOB-PLANUNG"_s, 16, this));
    spalte->addSpacing(12);
    for (QPushButton *k : {neu_, oeffnen_})
        spalte->addWidget(k, 0, Qt::AlignLeft);
    spalte->addSpacing(12);
    spalte->addWidget(zuletztTitel_);
    spalte->addLayout(zuletztListe_);
    spalte->addSpacing(12);
    spalte->addWidget(ueberschrift(u"Kalender"_s, 11, this));
    kalenderAngabe_->setObjectName(u"kalenderAngabe"_s);
    kalenderAngabe_->setWordWrap(true);
    spalte->addWidget(kalenderAngabe_);
    spalte->addWidget(kalender_, 0, Qt::AlignLeft);
    spalte->addStretch();
    // The column stands a little in from the top left corner.
    auto *rand = new QHBoxLayout(this);
    rand->setContentsMargins(40, 32, 40, 32);
    rand->addLayout(spalte);
    rand->addStretch();
    connect(neu_, &QPushButton::clicked, this, &Startseite::neuerPlan);
    connect(oeffnen_, &QPushButton::clicked, this, &Startseite::planOeffnen);
    connect(kalender_, &QPushButton::clicked, this, &Startseite::kalenderErstellen);
    aktualisieren({}, std::nullopt);
}

void Startseite::aktualisieren(const QStringList &zuletzt, const KalenderBereich &kalender)
{
    qDeleteAll(zuletztKnoepfe_);
    zuletztKnoepfe_.clear();
    for (const QString &datei : zuletzt) {
        auto *k = new QPushButton(QFileInfo(datei).fileName(), this);
        k->setFlat(true);
        k->setToolTip(QDir::toNativeSeparators(datei));
        k->setStyleSheet(u"text-align: left"_s);
        connect(k, &QPushButton::clicked, this, [this, datei] { emit zuletztOeffnen(datei); });
        zuletztListe_->addWidget(k, 0, Qt::AlignLeft);
        zuletztKnoepfe_ << k;
    }
    zuletztTitel_->setVisible(!zuletzt.isEmpty());
    kalenderAngabe_->setText(
        kalender ? u"Der Kalender reicht vom %1 bis zum %2."_s.arg(
                       kalender->first.toString(u"dd.MM.yyyy"_s),
                       kalender->second.toString(u"dd.MM.yyyy"_s))
                 : u"Es gibt noch keinen Kalender. Legen Sie ihn mit „Kalender erstellen…“ an; "
                   u"dann lassen sich Pläne mit ihm verbinden."_s);
}

QString Startseite::kalenderText() const { return kalenderAngabe_->text(); }

} // namespace kob
