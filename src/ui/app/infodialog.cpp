#include "ui/app/infodialog.h"

#include "ui/gemeinsam/bilder.h"
#include "kobversion.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {
QLabel *zentrierteBeschriftung(const QString &name, const QString &text, const QRect &ort,
                               QWidget *eltern)
{
    auto *beschriftung = new QLabel(text, eltern);
    beschriftung->setObjectName(name);
    beschriftung->setAlignment(Qt::AlignCenter);
    beschriftung->setWordWrap(true);
    beschriftung->setGeometry(ort);
    return beschriftung;
}
} // namespace

InfoDialog::InfoDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rahmen(new QFrame(this)), symbolAnzeige(new QLabel(rahmen)),
      produktName(zentrierteBeschriftung(u"produktName"_s, u"KOB"_s, QRect(88, 16, 177, 17),
                                         rahmen)),
      versionAnzeige(zentrierteBeschriftung(u"versionAnzeige"_s,
                                            QStringLiteral("Version " KOB_VERSION),
                                            QRect(88, 40, 177, 17), rahmen)),
      beschreibung(zentrierteBeschriftung(
          u"beschreibung"_s,
          u"Programm zur Aufteilung des Lehrstoffes für lehrgangsmäßig geführte Berufsschulen"_s,
          QRect(8, 72, 265, 56), rahmen)),
      lizenzAnzeige(zentrierteBeschriftung(
          u"lizenzAnzeige"_s,
          QStringLiteral("Lizenz: " KOB_LIZENZ)
              + u"\nGNU General Public License, Version 3 oder neuer"_s,
          QRect(8, 132, 265, 56), rahmen)),
      systemAnzeige(zentrierteBeschriftung(u"systemAnzeige"_s, systemText(),
                                           QRect(8, 192, 265, 48), rahmen)),
      okKnopf(new QPushButton(u"OK"_s, this))
{
    setWindowTitle(u"Info"_s);
    setFixedSize(298, 300);

    rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rahmen->setGeometry(8, 8, 281, 249);
    symbolAnzeige->setGeometry(16, 16, 48, 48);
    symbolAnzeige->setAlignment(Qt::AlignCenter);
    symbolAnzeige->setPixmap(ProgrammSymbol().pixmap(48, 48));

    okKnopf->setGeometry(111, 266, 75, 25);
    okKnopf->setDefault(true);
    connect(okKnopf, &QPushButton::clicked, this, &QDialog::accept);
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
