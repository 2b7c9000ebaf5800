#include "ui/lehrplan/lehrplanverbindendialog.h"

#include "core/plan/plandokument.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

QString stundenText(std::optional<int> stunden)
{
    return stunden ? u"%1 Stunden"_s.arg(*stunden) : u"keine Angabe"_s;
}

} // namespace

LehrplanVerbindenDialog::LehrplanVerbindenDialog(Lehrplan lehrplan, const QString &dateiName,
                                                 const LehrplanVerweis &bisher, QWidget *parent)
    : QDialog(parent), lehrplan_(std::move(lehrplan)), gegenstandWahl_(new QComboBox(this)),
      stufeWahl_(new QComboBox(this)), stunden_(new QLabel(this))
{
    setObjectName(u"LehrplanVerbindenDialog"_s);
    setWindowTitle(u"Mit Lehrplan verbinden"_s);
    auto *spalte = new QVBoxLayout(this);
    auto *titel = new QLabel(u"Lehrplan „%1“: %2"_s.arg(dateiName, lehrplan_.beruf), this);
    titel->setWordWrap(true);
    spalte->addWidget(titel);

    auto *form = new QFormLayout;
    gegenstandWahl_->setObjectName(u"gegenstandWahl"_s);
    gegenstandWahl_->setAccessibleName(u"Gegenstand"_s);
    for (const LehrplanGegenstand &g : lehrplan_.gegenstaende)
        gegenstandWahl_->addItem(u"%1 (%2)"_s.arg(g.name, g.id), g.id);
    stufeWahl_->setObjectName(u"stufeWahl"_s);
    stufeWahl_->setAccessibleName(u"Schulstufe"_s);
    form->addRow(u"&Gegenstand:"_s, gegenstandWahl_);
    form->addRow(u"&Schulstufe:"_s, stufeWahl_);
    stunden_->setObjectName(u"stundenHinweis"_s);
    form->addRow(u"Stunden:"_s, stunden_);
    spalte->addLayout(form);

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    spalte->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(gegenstandWahl_, &QComboBox::currentIndexChanged, this,
            &LehrplanVerbindenDialog::stufenZeigen);
    connect(stufeWahl_, &QComboBox::currentIndexChanged, this,
            &LehrplanVerbindenDialog::stundenZeigen);

    gegenstandWahl_->setCurrentIndex(std::max(gegenstandWahl_->findData(bisher.gegenstand), 0));
    stufenZeigen();
    if (const int stufe = stufeWahl_->findData(bisher.stufe.trimmed()); stufe >= 0)
        stufeWahl_->setCurrentIndex(stufe);
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(gegenstandWahl_->count() > 0);
}

QString LehrplanVerbindenDialog::gegenstand() const
{
    return gegenstandWahl_->currentData().toString();
}

QString LehrplanVerbindenDialog::stufe() const { return stufeWahl_->currentData().toString(); }

// A Gegenstand with areas per Schulstufe offers those; another the
// curriculum's Schulstufen, or none.
void LehrplanVerbindenDialog::stufenZeigen()
{
    const QSignalBlocker still(stufeWahl_);
    const QString bisher = stufe();
    stufeWahl_->clear();
    const LehrplanGegenstand *g = lehrplan_.gegenstand(gegenstand());
    const std::vector<LehrplanStufe> &stufen = g && !g->stufen.empty() ? g->stufen : lehrplan_.stufen;
    if (!g || g->stufen.empty())
        stufeWahl_->addItem(u"keine"_s, QString());
    for (const LehrplanStufe &s : stufen)
        stufeWahl_->addItem(u"%1. Schulstufe"_s.arg(s.nr), QString::number(s.nr));
    stufeWahl_->setCurrentIndex(std::max(stufeWahl_->findData(bisher), 0));
    stundenZeigen();
}

void LehrplanVerbindenDialog::stundenZeigen()
{
    const QString id = gegenstand();
    const LehrplanGegenstand *g = lehrplan_.gegenstand(id);
    if (!g) {
        stunden_->clear();
        return;
    }
    const int nr = stufe().toInt();
    stunden_->setText(nr > 0 ? u"%1 in der %2. Schulstufe, %3 insgesamt"_s.arg(
                                   stundenText(lehrplan_.stufenStunden(id, nr)))
                                   .arg(nr)
                                   .arg(stundenText(g->stunden))
                             : u"%1 insgesamt"_s.arg(stundenText(g->stunden)));
}

} // namespace kob
