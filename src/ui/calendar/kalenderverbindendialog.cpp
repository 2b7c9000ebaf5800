#include "ui/calendar/kalenderverbindendialog.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/kalenderdatei.h"
#include "core/calendar/letzteverbindung.h"
#include "core/plan/plandokument.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int ErsteZeile = 40;
constexpr int Zeilenabstand = 24;

QFont fett13(const QFont &basis)
{
    QFont f = basis;
    f.setPixelSize(13);
    f.setBold(true);
    return f;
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
    : QDialog(parent), Montag(tagBeschriftung(u"Montag"_s, 0)),
      Dienstag(tagBeschriftung(u"Dienstag"_s, 1)), Mittwoch(tagBeschriftung(u"Mittwoch"_s, 2)),
      Donnerstag(tagBeschriftung(u"Donnerstag"_s, 3)), Freitag(tagBeschriftung(u"Freitag"_s, 4)),
      Samstag(tagBeschriftung(u"Samstag"_s, 5)),
      hinweis(new QLabel(u"Anzahl der Stunden je Wochentag"_s, this)),
      kalenderAnzeige(new QLabel(this)), EMo(stundenFeld(0)),
      EDi(stundenFeld(1)), EMi(stundenFeld(2)), EDo(stundenFeld(3)), EFr(stundenFeld(4)),
      ESa(stundenFeld(5)), anordnungRahmen(new QGroupBox(u"Stunden"_s, this)),
      Einzeln(new QRadioButton(u"einzeln"_s, anordnungRahmen)),
      Zusammengefasst(new QRadioButton(u"zusammengefasst"_s, anordnungRahmen)),
      Geblockt(new QRadioButton(u"geblockt"_s, anordnungRahmen)),
      okKnopf(new QPushButton(u"OK"_s, this)), abbrechenKnopf(new QPushButton(u"Abbrechen"_s, this))
{
    setWindowTitle(u"Kalender verbinden"_s);
    setFixedSize(287, 259);

    hinweis->setAlignment(Qt::AlignCenter);
    hinweis->setWordWrap(true);
    hinweis->setGeometry(8, 6, 271, 30);

    auto *knoepfe = new QVBoxLayout(anordnungRahmen);
    for (QRadioButton *k : {Einzeln, Zusammengefasst, Geblockt})
        knoepfe->addWidget(k);
    anordnungRahmen->setGeometry(124, ErsteZeile - 4, 157, 110);
    Einzeln->setChecked(true);

    kalenderAnzeige->setObjectName(u"kalenderAnzeige"_s);
    kalenderAnzeige->setWordWrap(true);
    kalenderAnzeige->setAlignment(Qt::AlignCenter);
    kalenderAnzeige->setGeometry(8, 186, 271, 32);

    okKnopf->setGeometry(112, 224, 81, 28);
    abbrechenKnopf->setGeometry(200, 224, 81, 28);
    okKnopf->setDefault(true);
    connect(okKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
}

QLabel *KalenderVerbindenDialog::tagBeschriftung(const QString &text, int zeile)
{
    auto *l = new QLabel(text, this);
    l->setFont(fett13(l->font()));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(0, ErsteZeile + zeile * Zeilenabstand, 88, 21);
    return l;
}

QLineEdit *KalenderVerbindenDialog::stundenFeld(int zeile)
{
    auto *e = new ZiffernFeld(this);
    // One optional digit; an empty position shows 0.
    e->setInputMask(u"0;0"_s);
    e->setFont(fett13(e->font()));
    e->setCursor(Qt::PointingHandCursor);
    e->setGeometry(92, ErsteZeile + zeile * Zeilenabstand, 24, 21);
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
