#include "zeilenmenue.h"

#include <QPushButton>

namespace kob {

using namespace Qt::Literals::StringLiterals;

ZeilenMenue::ZeilenMenue(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ausschneidenKnopf(knopf(u"Ausschneiden"_s, QRect(0, 0, 105, 25), Ausschneiden)),
      // reaches past the left edge, as it always has
      kopierenKnopf(knopf(u"Kopieren"_s, QRect(-8, 24, 113, 25), Kopieren)),
      einfuegenKnopf(knopf(u"Einfügen"_s, QRect(0, 48, 105, 25), Einfuegen)),
      zeileEinfuegenKnopf(knopf(u"Zeile einfügen"_s, QRect(0, 72, 105, 25), ZeileEinfuegen)),
      zeileLoeschenKnopf(knopf(u"Zeile löschen"_s, QRect(0, 96, 105, 25), ZeileLoeschen))
{
    setWindowTitle(u"Menue"_s);
    setFixedSize(104, 121);
}

QPushButton *ZeilenMenue::knopf(const QString &text, const QRect &ort, int ergebnis)
{
    auto *k = new QPushButton(text, this);
    k->setGeometry(ort);
    k->setCursor(Qt::PointingHandCursor);
    connect(k, &QPushButton::clicked, this, [this, ergebnis] { done(ergebnis); });
    return k;
}

} // namespace kob
