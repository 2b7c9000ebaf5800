#include "ui/plan/rechtschreibdialog.h"

#include "ui/gemeinsam/rechtschreibung.h"
#include "core/plan/plandokument.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QString kopfName(int feld)
{
    static const std::array<QString, KopfFelder> namen = {
        u"Schuljahr"_s, u"Lehrgang"_s, u"Klasse"_s, u"Gegenstand"_s,
        u"Lehrbuch"_s,  u"Gruppe"_s,   u"Raum"_s};
    return namen[size_t(feld)];
}

QString ortName(SuchOrt ort)
{
    return ort.imKopf() ? kopfName(ort.spalte)
                        : u"%1, Zeile %2"_s.arg(SpaltenTitel(ort.spalte)).arg(ort.zeile);
}

// The line of text around the word, the word in bold.
QString kontextZeile(const QString &text, const Fundstelle &f)
{
    const qsizetype anfang = text.lastIndexOf(u'\n', f.position) + 1;
    qsizetype ende = text.indexOf(u'\r', f.position + f.laenge);
    if (ende < 0)
        ende = text.size();
    const QString vor = text.mid(anfang, f.position - anfang);
    const QString nach = text.mid(f.position + f.laenge, ende - f.position - f.laenge);
    return vor.toHtmlEscaped() + u"<b>"_s + text.mid(f.position, f.laenge).toHtmlEscaped()
        + u"</b>"_s + nach.toHtmlEscaped();
}

} // namespace

RechtschreibDialog::RechtschreibDialog(PlanDokument &plan, Rechtschreibung &pruefung,
                                       SuchLeiste::Aufzeichner aufzeichnen, QWidget *parent)
    : QDialog(parent), plan_(plan), pruefung_(pruefung), aufzeichnen_(std::move(aufzeichnen))
{
    setWindowTitle(u"Rechtschreibung prüfen"_s);
    aufbauen();
    connect(aendernKnopf, &QPushButton::clicked, this, &RechtschreibDialog::aendern);
    connect(alleAendernKnopf, &QPushButton::clicked, this, &RechtschreibDialog::alleAendern);
    connect(ignorierenKnopf, &QPushButton::clicked, this, &RechtschreibDialog::ignorieren);
    connect(hinzufuegenKnopf, &QPushButton::clicked, this, &RechtschreibDialog::hinzufuegen);
    connect(schliessenKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(vorschlagListe, &QListWidget::currentTextChanged, ersatzFeld, &QLineEdit::setText);
    connect(vorschlagListe, &QListWidget::itemActivated, this, &RechtschreibDialog::aendern);
}

void RechtschreibDialog::aufbauen()
{
    ortText = new QLabel(this);
    kontext = new QLabel(this);
    kontext->setTextFormat(Qt::RichText);
    kontext->setWordWrap(true);
    ersatzFeld = new QLineEdit(this);
    vorschlagListe = new QListWidget(this);
    aendernKnopf = new QPushButton(u"Ändern"_s, this);
    alleAendernKnopf = new QPushButton(u"Alle ändern"_s, this);
    ignorierenKnopf = new QPushButton(u"Ignorieren"_s, this);
    hinzufuegenKnopf = new QPushButton(u"Zum Wörterbuch hinzufügen"_s, this);
    schliessenKnopf = new QPushButton(u"Schließen"_s, this);
    aendernKnopf->setDefault(true);

    auto *raster = new QGridLayout(this);
    raster->addWidget(ortText, 0, 0, 1, 2);
    raster->addWidget(kontext, 1, 0, 1, 2);
    raster->addWidget(new QLabel(u"Ändern in:"_s, this), 2, 0, 1, 2);
    raster->addWidget(ersatzFeld, 3, 0);
    raster->addWidget(new QLabel(u"Vorschläge:"_s, this), 4, 0);
    raster->addWidget(vorschlagListe, 5, 0, 6, 1);
    int zeile = 3;
    for (QPushButton *k :
         {aendernKnopf, alleAendernKnopf, ignorierenKnopf, hinzufuegenKnopf, schliessenKnopf})
        raster->addWidget(k, zeile++, 1);
    raster->setRowStretch(10, 1);
}

void RechtschreibDialog::starten() { weiter(SuchOrt{0, 0}, 0); }

QString RechtschreibDialog::wort() const
{
    return fund_ ? suchText(plan_, fund_->ort).mid(fund_->position, fund_->laenge) : QString();
}

void RechtschreibDialog::weiter(SuchOrt ort, int position)
{
    fund_ = naechstesWort(plan_, ort, position, [this](QStringView text, const WortStelle &w) {
        return pruefung_.falsch(text, w);
    });
    zeigen();
}

void RechtschreibDialog::zeigen()
{
    vorschlagListe->clear();
    ersatzFeld->clear();
    for (QPushButton *k : {aendernKnopf, alleAendernKnopf, ignorierenKnopf, hinzufuegenKnopf})
        k->setEnabled(fund_.has_value());
    if (!fund_) {
        ortText->clear();
        kontext->setText(u"Die Rechtschreibprüfung ist abgeschlossen."_s);
        schliessenKnopf->setFocus();
        return;
    }
    ortText->setText(ortName(fund_->ort));
    kontext->setText(kontextZeile(suchText(plan_, fund_->ort), *fund_));
    const QStringList vorschlaege = pruefung_.vorschlaege(wort());
    vorschlagListe->addItems(vorschlaege);
    if (!vorschlaege.isEmpty())
        vorschlagListe->setCurrentRow(0);
    else
        ersatzFeld->setText(wort());
    emit gefunden(*fund_);
}

void RechtschreibDialog::aendern()
{
    if (!fund_)
        return;
    const Fundstelle fund = *fund_;
    const SuchOptionen o{wort(), Qt::CaseSensitive, true};
    std::optional<int> danach;
    aufzeichnen_(u"Ändern"_s, [&] { danach = kob::ersetzen(plan_, o, fund, ersatzFeld->text()); });
    weiter(fund.ort, danach.value_or(fund.position + fund.laenge));
}

void RechtschreibDialog::alleAendern()
{
    if (!fund_)
        return;
    const Fundstelle fund = *fund_;
    const SuchOptionen o{wort(), Qt::CaseSensitive, true};
    const QString neu = ersatzFeld->text();
    aufzeichnen_(u"Alle ändern"_s, [&] { kob::alleErsetzen(plan_, o, neu); });
    weiter(fund.ort, fund.position + int(neu.size()));
}

void RechtschreibDialog::ignorieren()
{
    if (!fund_)
        return;
    const Fundstelle fund = *fund_;
    pruefung_.ignorieren(wort());
    weiter(fund.ort, fund.position + fund.laenge);
}

void RechtschreibDialog::hinzufuegen()
{
    if (!fund_)
        return;
    const Fundstelle fund = *fund_;
    pruefung_.hinzufuegen(wort());
    weiter(fund.ort, fund.position + fund.laenge);
}

} // namespace kob
