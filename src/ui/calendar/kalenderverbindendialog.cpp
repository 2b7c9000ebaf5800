#include "ui/calendar/kalenderverbindendialog.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/kalenderdatei.h"
#include "core/calendar/letzteverbindung.h"
#include "core/plan/plandokument.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"
#include "ui/calendar/dialogschrift.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// The weekdays and their digits, bold and a little larger than the desktop font.
QFont tagSchrift(const QFont &basis)
{
    return schriftAnteil(basis, 13.0 / 12.0, true);
}

// A one-digit field whose digit is always selected when the field is entered or
// clicked, so that the digit typed next replaces it wherever the click landed.
class ZiffernFeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *ereignis) override
    {
        QLineEdit::focusInEvent(ereignis);
        selectAll();
    }
    void mouseReleaseEvent(QMouseEvent *ereignis) override
    {
        QLineEdit::mouseReleaseEvent(ereignis);
        selectAll();
    }
};

quint16 ziffer(const QLineEdit *feld)
{
    const QString text = feld->text().trimmed();
    return text.size() == 1 && text[0].isDigit() ? quint16(text[0].digitValue()) : 0;
}

} // namespace

KalenderVerbindenDialog::KalenderVerbindenDialog(QWidget *parent)
    : QDialog(parent), Montag(tagBeschriftung(u"&Montag"_s)),
      Dienstag(tagBeschriftung(u"&Dienstag"_s)), Mittwoch(tagBeschriftung(u"M&ittwoch"_s)),
      Donnerstag(tagBeschriftung(u"Do&nnerstag"_s)), Freitag(tagBeschriftung(u"&Freitag"_s)),
      Samstag(tagBeschriftung(u"&Samstag"_s)),
      hinweis(new QLabel(u"Anzahl der Stunden je Wochentag"_s, this)),
      kalenderAnzeige(new QLabel(this)), EMo(stundenFeld(Montag)),
      EDi(stundenFeld(Dienstag)), EMi(stundenFeld(Mittwoch)), EDo(stundenFeld(Donnerstag)),
      EFr(stundenFeld(Freitag)), ESa(stundenFeld(Samstag)),
      anordnungRahmen(new QGroupBox(u"Stunden"_s, this)),
      Einzeln(new QRadioButton(u"&einzeln"_s, anordnungRahmen)),
      Zusammengefasst(new QRadioButton(u"&zusammengefasst"_s, anordnungRahmen)),
      Geblockt(new QRadioButton(u"&geblockt"_s, anordnungRahmen)),
      okKnopf(new QPushButton(u"&OK"_s, this)), abbrechenKnopf(new QPushButton(u"&Abbrechen"_s, this))
{
    setWindowTitle(u"Kalender verbinden"_s);

    hinweis->setAlignment(Qt::AlignCenter);
    kalenderAnzeige->setAlignment(Qt::AlignCenter);
    // wraps at the width the weekdays and the layouts give the dialog
    kalenderAnzeige->setWordWrap(true);
    kalenderAnzeige->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    kalenderAnzeige->setObjectName(u"kalenderAnzeige"_s);

    auto *knoepfe = new QVBoxLayout(anordnungRahmen);
    for (QRadioButton *k : {Einzeln, Zusammengefasst, Geblockt})
        knoepfe->addWidget(k);
    Einzeln->setChecked(true);

    okKnopf->setDefault(true);
    connect(okKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
    anordnen();
}

// The note; the weekdays with their digits beside the layouts; the calendar
// and the buttons below. The dialog is as large as they need.
void KalenderVerbindenDialog::anordnen()
{
    auto *tage = new QGridLayout;
    tage->setVerticalSpacing(3);
    int zeile = 0;
    for (QLabel *tag : {Montag, Dienstag, Mittwoch, Donnerstag, Freitag, Samstag}) {
        tage->addWidget(tag, zeile, 0);
        tage->addWidget(tag->buddy(), zeile++, 1);
    }

    auto *mitte = new QHBoxLayout;
    mitte->addLayout(tage);
    mitte->addWidget(anordnungRahmen, 1, Qt::AlignTop);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(okKnopf);
    knoepfe->addWidget(abbrechenKnopf);

    auto *spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addWidget(hinweis);
    spalte->addLayout(mitte);
    spalte->addWidget(kalenderAnzeige);
    spalte->addLayout(knoepfe);
    // sized now, so that the dialog has its size before it is first shown
    spalte->activate();
}

QLabel *KalenderVerbindenDialog::tagBeschriftung(const QString &text)
{
    auto *l = new QLabel(text, this);
    l->setFont(tagSchrift(l->font()));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The digit field beside its weekday, which leads to it and names it.
QLineEdit *KalenderVerbindenDialog::stundenFeld(QLabel *tag)
{
    auto *e = new ZiffernFeld(this);
    // One optional digit; an empty position shows 0.
    e->setInputMask(u"0;0"_s);
    e->setFont(tagSchrift(e->font()));
    e->setCursor(Qt::PointingHandCursor);
    // room for one digit with the frame around it, at any font
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(u"000"_s));
    tag->setBuddy(e);
    e->setAccessibleName(u"Stunden am "_s + tag->text().remove(u'&'));
    return e;
}

WochenStunden KalenderVerbindenDialog::Stunden() const
{
    WochenStunden w;
    w.Mo = ziffer(EMo);
    w.Di = ziffer(EDi);
    w.Mi = ziffer(EMi);
    w.Do = ziffer(EDo);
    w.Fr = ziffer(EFr);
    w.Sa = ziffer(ESa);
    w.Modus = Geblockt->isChecked() ? kob::Geblockt
            : Zusammengefasst->isChecked() ? kob::Zusammengefasst
                                            : kob::Einzeln;
    return w;
}

void KalenderVerbindenDialog::setStunden(const WochenStunden &stunden)
{
    const std::pair<QLineEdit *, quint16> felder[] = {{EMo, stunden.Mo}, {EDi, stunden.Di},
                                                      {EMi, stunden.Mi}, {EDo, stunden.Do},
                                                      {EFr, stunden.Fr}, {ESa, stunden.Sa}};
    for (const auto &[feld, zahl] : felder)
        feld->setText(QString::number(zahl));
    (stunden.Modus == kob::Geblockt           ? Geblockt
     : stunden.Modus == kob::Zusammengefasst ? Zusammengefasst
                                              : Einzeln)
        ->setChecked(true);
}

void KalenderVerbindenDialog::setKalender(const QString &pfad, const std::vector<TDtm> &tage)
{
    kalenderAnzeige->setText(u"Kalender: %1, %2"_s.arg(QFileInfo(pfad).fileName(),
                                                       KalenderZeitraumText(tage)));
    kalenderAnzeige->setToolTip(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()));
}

std::optional<int> KalenderVerbindenImDialog(QWidget *eltern, PlanDokument &plan, Prompts &prompts,
                                     const AppSettingsRecord &einstellungen)
{
    const QString pfad = einstellungen.Kalender;
    if (!QFileInfo::exists(pfad)) {
        prompts.meldung(eltern, u"Fehler"_s, u"Kann den Kalender nicht finden!"_s, true);
        return std::nullopt;
    }
    // Read before asking, so that a calendar that cannot serve is reported
    // at once and the plan stays as it is.
    ErgebnisMit<std::vector<TDtm>> gelesen = KalenderLesen(pfad);
    if (gelesen.ok() && gelesen.wert.empty())
        gelesen = Ergebnis::fehler(u"Der Kalender enthält keine Tage!"_s);
    if (!gelesen.ok()) {
        prompts.meldung(eltern, u"Fehler"_s, gelesen.meldung, true);
        return std::nullopt;
    }
    const std::vector<TDtm> &tage = gelesen.wert;

    KalenderVerbindenDialog dialog(eltern);
    dialog.move(einstellungen.Left + 200, einstellungen.Top + 200);
    dialog.setKalender(pfad, tage);
    const auto speicher = OeffneEinstellungsSpeicher();
    dialog.setStunden(LetzteVerbindungLesen(*speicher));
    if (prompts.zeigen(dialog) != QDialog::Accepted)
        return std::nullopt;
    const WochenStunden stunden = dialog.Stunden();
    LetzteVerbindungSchreiben(*speicher, stunden);
    return KalenderVerbinden(plan, tage, stunden, einstellungen.Lehrgaenge);
}

} // namespace kob
