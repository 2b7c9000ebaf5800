#pragma once
// The curriculum panel beside the plans: for the active plan window the
// competence areas of its Gegenstand and Schulstufe with their hours and
// marks, the texts of the area chosen, and at its foot the plan's totals and
// warnings (amber, never in the way). The figures follow every edit of the
// plan from its accounting, once per pass of the event loop.
//
// The panel shows and asks; the commands it asks for (link, unlink, next
// row, take the texts, link the plan) are carried out by whoever listens.

#include "ui/lehrplan/kalenderangebot.h"
#include "ui/lehrplan/lehrplananbindung.h"

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTreeView;

namespace kob {

class BereichsModell;

class LehrplanLeiste : public QDockWidget {
    Q_OBJECT
public:
    explicit LehrplanLeiste(QWidget *parent = nullptr);

    // Follows the window's curriculum (null: no plan open).
    void setAnbindung(LehrplanAnbindung *anbindung);
    LehrplanAnbindung *anbindung() const { return anbindung_; }
    // The hours the course calendar offers; none when it cannot be read.
    void setKalender(std::optional<KalenderAngebot> angebot, const QString &erklaerung);

    // The area chosen in the list; empty for none.
    QString gewaehlterBereich() const;
    void bereichWaehlen(const QString &id);

    // The keys in the list, at the area chosen or else the first.
    void listeBedienen();

    // Shows the figures now instead of at the next pass of the event loop.
    void zahlenZeigen();

    QTreeView &liste() const { return *liste_; }
    BereichsModell &modell() const { return *modell_; }
    QLabel &kopf() const { return *kopf_; }
    QLabel &fehler() const { return *fehler_; }
    QTextBrowser &texte() const { return *texte_; }
    QLabel &geplant() const { return *geplant_; }
    QLabel &kalender() const { return *kalender_; }
    QLabel &stufe() const { return *stufe_; }
    QListWidget &warnungen() const { return *warnungen_; }

signals:
    void zuordnenGewuenscht(const QString &id);
    void loesenGewuenscht(const QString &id);
    void naechsteZeileGewuenscht(const QString &id);
    void textGewuenscht(const QString &id);
    void verbindenGewuenscht();
    // Escape in the list: the keys back to the plan.
    void zurueckGewuenscht();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QWidget *kopfBauen();
    void fehlerEinrichten();
    QWidget *listeUndTexteBauen();
    QWidget *knoepfeBauen();
    QWidget *fussBauen();
    void neuAufbauen();
    void kopfZeigen();
    void auswahlGeaendert();
    void texteZeigen(const QString &id);
    void warnungenZeigen(const QStringList &texte);
    void knoepfeAbgleichen();

    QPointer<LehrplanAnbindung> anbindung_;
    QMetaObject::Connection gelesenVerbindung_;
    QMetaObject::Connection zahlenVerbindung_;
    QTimer zahlenTakt_;
    BereichsModell *modell_;
    QLabel *kopf_;
    QPushButton *verbindenKnopf_;
    QLabel *fehler_;
    QTreeView *liste_;
    QPushButton *zuordnenKnopf_;
    QPushButton *loesenKnopf_;
    QPushButton *naechsteKnopf_;
    QPushButton *textKnopf_;
    QTextBrowser *texte_;
    QLabel *geplant_;
    QLabel *kalender_;
    QLabel *stufe_;
    QListWidget *warnungen_;
};

} // namespace kob
