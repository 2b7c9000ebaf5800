#include "ui/app/infodialog.h"

#include "ui/gemeinsam/bilder.h"
#include "kobversion.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {
QLabel *zentrierteBeschriftung(const QString &name, const QString &text, QWidget *eltern)
{
    auto *beschriftung = new QLabel(text, eltern);
    beschriftung->setObjectName(name);
    beschriftung->setAlignment(Qt::AlignCenter);
    beschriftung->setWordWrap(true);
    return beschriftung;
}
} // namespace

InfoDialog::InfoDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rahmen(new QFrame(this)), symbolAnzeige(new QLabel(rahmen)),
      produktName(zentrierteBeschriftung(u"produktName"_s, u"KOB"_s, rahmen)),
      versionAnzeige(zentrierteBeschriftung(u"versionAnzeige"_s,
                                            QStringLiteral("Version " KOB_VERSION), rahmen)),
      beschreibung(zentrierteBeschriftung(
          u"beschreibung"_s,
          u"Programm zur Aufteilung des Lehrstoffes für lehrgangsmäßig geführte Berufsschulen"_s,
          rahmen)),
      lizenzAnzeige(zentrierteBeschriftung(
          u"lizenzAnzeige"_s,
          QStringLiteral("Lizenz: " KOB_LIZENZ)
              + u"\nGNU General Public License, Version 3 oder neuer"_s,
          rahmen)),
      systemAnzeige(zentrierteBeschriftung(u"systemAnzeige"_s, systemText(), rahmen)),
      okKnopf(new QPushButton(u"&OK"_s, this))
{
    setWindowTitle(u"Info"_s);

    rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    symbolAnzeige->setAlignment(Qt::AlignCenter);
    symbolAnzeige->setPixmap(ProgrammSymbol().pixmap(48, 48));
    symbolAnzeige->setAccessibleName(u"Programmsymbol"_s);

    okKnopf->setDefault(true);
    connect(okKnopf, &QPushButton::clicked, this, &QDialog::accept);
    anordnen();
}

// Icon, name and version at the top of the sunken panel, the three texts below,
// wrapped at the description's width; OK centred below.
// The box is as large as they need.
void InfoDialog::anordnen()
{
    auto *innen = new QGridLayout(rahmen);
    innen->setVerticalSpacing(fontMetrics().height());
    // the description in two lines, as the box has always shown it
    const QFontMetrics fm = beschreibung->fontMetrics();
    beschreibung->setMinimumWidth(fm.horizontalAdvance(beschreibung->text()) * 11 / 20);
    innen->addWidget(symbolAnzeige, 0, 0, 2, 1);
    innen->addWidget(produktName, 0, 1);
    innen->addWidget(versionAnzeige, 1, 1);
    // the name and version centred across the panel, clear of the icon
    innen->setColumnMinimumWidth(2, symbolAnzeige->sizeHint().width());
    int zeile = 2;
    for (QLabel *text : {beschreibung, lizenzAnzeige, systemAnzeige})
        innen->addWidget(text, zeile++, 0, 1, 3);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(okKnopf);
    knoepfe->addStretch();

    auto *spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->addWidget(rahmen);
    spalte->addLayout(knoepfe);
    // sized now, so that the dialog has its size before it is first shown
    spalte->activate();
}

QString InfoDialog::systemText()
{
    return u"Läuft auf %1 mit Qt %2"_s.arg(QSysInfo::prettyProductName(),
                                            QString::fromLatin1(qVersion()));
}

void InfoDialog::showEvent(QShowEvent *event)
{
    if (ersteAnzeige) {
        ersteAnzeige = false;
        if (const QScreen *bildschirm = screen()) {
            QRect rahmen = frameGeometry();
            rahmen.moveCenter(bildschirm->availableGeometry().center());
            move(rahmen.topLeft());
        }
    }
    QDialog::showEvent(event);
}

} // namespace kob
