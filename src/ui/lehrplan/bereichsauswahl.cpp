#include "ui/lehrplan/bereichsauswahl.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

bool passt(const BereichsAuswahl::Eintrag &eintrag, const QStringList &woerter)
{
    for (const QString &wort : woerter)
        if (!eintrag.id.contains(wort, Qt::CaseInsensitive)
            && !eintrag.name.contains(wort, Qt::CaseInsensitive)
            && !eintrag.suchtext.contains(wort, Qt::CaseInsensitive))
            return false;
    return true;
}

QString eintragText(const BereichsAuswahl::Eintrag &eintrag)
{
    return eintrag.name.isEmpty() ? u"%1 (unbekannt)"_s.arg(eintrag.id)
                                  : u"%1 %2"_s.arg(eintrag.id, eintrag.name);
}

// Keys that move in the list, also while the search field has the keys.
bool listenTaste(int taste)
{
    return taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_PageUp
           || taste == Qt::Key_PageDown;
}

} // namespace

BereichsAuswahl::BereichsAuswahl(const QString &titel, const QString &frage,
                                 std::vector<Eintrag> eintraege, const QString &vorwahl,
                                 QWidget *parent)
    : QDialog(parent), eintraege_(std::move(eintraege)), suchfeld_(new QLineEdit(this)),
      liste_(new QListWidget(this))
{
    setObjectName(u"BereichsAuswahl"_s);
    setWindowTitle(titel);
    auto *spalte = new QVBoxLayout(this);
    auto *beschriftung = new QLabel(frage, this);
    beschriftung->setWordWrap(true);
    spalte->addWidget(beschriftung);
    auto *suche = new QLabel(u"&Suchen:"_s, this);
    suche->setBuddy(suchfeld_);
    spalte->addWidget(suche);
    suchfeld_->setObjectName(u"suchfeld"_s);
    suchfeld_->setAccessibleName(u"Kompetenzbereich suchen"_s);
    suchfeld_->setPlaceholderText(u"Kennung, Name oder ein Wort aus dem Lehrstoff"_s);
    suchfeld_->setClearButtonEnabled(true);
    spalte->addWidget(suchfeld_);
    liste_->setObjectName(u"bereichsliste"_s);
    liste_->setAccessibleName(u"Kompetenzbereiche"_s);
    for (const Eintrag &e : eintraege_) {
        auto *zeile = new QListWidgetItem(eintragText(e), liste_);
        zeile->setData(Qt::UserRole, e.id);
        zeile->setToolTip(eintragText(e));
    }
    spalte->addWidget(liste_, 1);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    spalte->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &BereichsAuswahl::annehmen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(suchfeld_, &QLineEdit::textChanged, this, &BereichsAuswahl::filtern);
    connect(suchfeld_, &QLineEdit::returnPressed, this, &BereichsAuswahl::annehmen);
    connect(liste_, &QListWidget::itemActivated, this, &BereichsAuswahl::annehmen);
    suchfeld_->installEventFilter(this);
    resize(440, 380);

    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->data(Qt::UserRole).toString() == vorwahl)
            liste_->setCurrentRow(i);
    if (!liste_->currentItem())
        ersteSichtbareWaehlen();
    suchfeld_->setFocus();
}

QString BereichsAuswahl::gewaehlt() const
{
    const QListWidgetItem *zeile = liste_->currentItem();
    return zeile && !zeile->isHidden() ? zeile->data(Qt::UserRole).toString() : QString();
}

QStringList BereichsAuswahl::sichtbare() const
{
    QStringList ids;
    for (int i = 0; i < liste_->count(); ++i)
        if (!liste_->item(i)->isHidden())
            ids << liste_->item(i)->data(Qt::UserRole).toString();
    return ids;
}

void BereichsAuswahl::filtern(const QString &suche)
{
    const QStringList woerter = suche.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < liste_->count(); ++i)
        liste_->item(i)->setHidden(!passt(eintraege_[size_t(i)], woerter));
    if (!liste_->currentItem() || liste_->currentItem()->isHidden())
        ersteSichtbareWaehlen();
}

void BereichsAuswahl::ersteSichtbareWaehlen()
{
    for (int i = 0; i < liste_->count(); ++i)
        if (!liste_->item(i)->isHidden()) {
            liste_->setCurrentRow(i);
            return;
        }
    liste_->setCurrentItem(nullptr);
}

void BereichsAuswahl::annehmen()
{
    if (!gewaehlt().isEmpty())
        accept();
}

bool BereichsAuswahl::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == suchfeld_ && ereignis->type() == QEvent::KeyPress
        && listenTaste(static_cast<QKeyEvent *>(ereignis)->key())) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        QKeyEvent weiter(QEvent::KeyPress, taste->key(), taste->modifiers());
        QCoreApplication::sendEvent(liste_, &weiter);
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace kob
