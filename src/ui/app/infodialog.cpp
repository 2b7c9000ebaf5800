#include "infodialog.h"

#include "bilder.h"
#include "kobversion.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {
QLabel *zentrierteBeschriftung(const QString &text, const QRect &ort, QWidget *eltern)
{
    auto *beschriftung = new QLabel(text, eltern);
    beschriftung->setAlignment(Qt::AlignCenter);
    beschriftung->setGeometry(ort);
    return beschriftung;
}
} // namespace

InfoDialog::InfoDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rahmen(new QFrame(this)), symbolAnzeige(new QLabel(rahmen)),
      produktName(zentrierteBeschriftung(u"KOB für Windows"_s, QRect(88, 16, 177, 17), rahmen)),
      versionAnzeige(zentrierteBeschriftung(QStringLiteral("Version " KOB_VERSION),
                                     QRect(88, 40, 177, 17), rahmen)),
      beschreibung(zentrierteBeschriftung(
          u"Programm zur Aufteilung des Lehrstoffes für lehrgangsmäßig geführte Berufsschulen"_s,
          QRect(8, 80, 265, 64), rahmen)),
      okKnopf(new QPushButton(u"OK"_s, this))
{
    setWindowTitle(u"Info"_s);
    setFixedSize(298, 218);

    rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rahmen->setGeometry(8, 8, 281, 161);
    symbolAnzeige->setGeometry(16, 16, 48, 48);
    symbolAnzeige->setAlignment(Qt::AlignCenter);
    symbolAnzeige->setPixmap(ProgrammSymbol().pixmap(48, 48));
    beschreibung->setWordWrap(true);

    okKnopf->setGeometry(111, 180, 75, 25);
    okKnopf->setDefault(true);
    connect(okKnopf, &QPushButton::clicked, this, &QDialog::accept);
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
