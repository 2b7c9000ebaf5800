#include "ui/lehrplan/lehrplanleiste.h"

#include "ui/lehrplan/bereichsmodell.h"
#include "ui/lehrplan/lehrplananbindung.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

// Warnings and what cannot be read: amber, in the way of nothing.
void bernstein(QWidget &feld, QPalette::ColorRole grund, QPalette::ColorRole schrift)
{
    QPalette farben = feld.palette();
    farben.setColor(grund, QColor(255, 236, 179));
    farben.setColor(schrift, QColor(96, 56, 0));
    feld.setPalette(farben);
}

QString html(const QString &text)
{
    return text.toHtmlEscaped().replace(u'\n', u"<br>"_s);
}

QString stunden(int zahl) { return u"%1 Std."_s.arg(zahl); }

QPushButton *knopf(const QString &text, const QString &name, const QString &hinweis,
                   QWidget *eltern)
{
    auto *k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    k->setAutoDefault(false);
    return k;
}

QLabel *wert(const QString &name, QWidget *eltern)
{
    auto *w = new QLabel(u"–"_s, eltern);
    w->setObjectName(name);
    w->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return w;
}

} // namespace

LehrplanLeiste::LehrplanLeiste(QWidget *parent)
    : QDockWidget(u"Lehrplan"_s, parent), modell_(new BereichsModell(this)),
      kopf_(new QLabel(this)), fehler_(new QLabel(this)), liste_(new QTreeView(this)),
      texte_(new QTextBrowser(this))
{
    setObjectName(u"LehrplanLeiste"_s);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto *inhalt = new QWidget(this);
    auto *spalte = new QVBoxLayout(inhalt);
    spalte->addWidget(kopfBauen());
    fehlerEinrichten();
    spalte->addWidget(fehler_);
    spalte->addWidget(listeUndTexteBauen(), 1);
    spalte->addWidget(knoepfeBauen());
    spalte->addWidget(fussBauen());
    setWidget(inhalt);

    zahlenTakt_.setSingleShot(true);
    zahlenTakt_.setInterval(0);
    connect(&zahlenTakt_, &QTimer::timeout, this, &LehrplanLeiste::zahlenZeigen);
    setAnbindung(nullptr);
}

void LehrplanLeiste::fehlerEinrichten()
{
    fehler_->setObjectName(u"lehrplanFehler"_s);
    fehler_->setWordWrap(true);
    fehler_->setAutoFillBackground(true);
    fehler_->setMargin(4);
    bernstein(*fehler_, QPalette::Window, QPalette::WindowText);
    fehler_->hide();
}

// The areas over the texts of the one chosen; an area is dragged out as its id.
QWidget *LehrplanLeiste::listeUndTexteBauen()
{
    liste_->setObjectName(u"bereichsliste"_s);
    liste_->setAccessibleName(u"Kompetenzbereiche"_s);
    liste_->setModel(modell_);
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setAlternatingRowColors(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setDragEnabled(true);
    liste_->setDragDropMode(QAbstractItemView::DragOnly);
    liste_->setDefaultDropAction(Qt::CopyAction);
    liste_->header()->setStretchLastSection(false);
    liste_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste_->header()->setSectionResizeMode(BereichsModell::SpBereich, QHeaderView::Stretch);
    liste_->installEventFilter(this);
    connect(liste_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LehrplanLeiste::auswahlGeaendert);

    texte_->setObjectName(u"bereichsTexte"_s);
    texte_->setAccessibleName(u"Texte des Kompetenzbereichs"_s);
    texte_->setOpenLinks(false);
    texte_->setPlaceholderText(u"Die Texte des gewählten Kompetenzbereichs"_s);
    auto *teilung = new QSplitter(Qt::Vertical, this);
    teilung->addWidget(liste_);
    teilung->addWidget(texte_);
    teilung->setStretchFactor(0, 3);
    teilung->setStretchFactor(1, 2);
    teilung->setChildrenCollapsible(false);
    return teilung;
}

QWidget *LehrplanLeiste::kopfBauen()
{
    auto *kopf = new QWidget(this);
    auto *zeile = new QHBoxLayout(kopf);
    zeile->setContentsMargins(0, 0, 0, 0);
    kopf_->setObjectName(u"lehrplanTitel"_s);
    kopf_->setWordWrap(true);
    kopf_->setTextFormat(Qt::RichText);
    zeile->addWidget(kopf_, 1);
    verbindenKnopf_ = knopf(u"&Verbinden…"_s, u"lehrplanVerbinden"_s,
                            u"Den Plan mit einem Lehrplan, Gegenstand und Schulstufe verbinden"_s,
                            kopf);
    connect(verbindenKnopf_, &QPushButton::clicked, this, &LehrplanLeiste::verbindenGewuenscht);
    zeile->addWidget(verbindenKnopf_, 0, Qt::AlignTop);
    return kopf;
}

QWidget *LehrplanLeiste::knoepfeBauen()
{
    auto *knoepfe = new QWidget(this);
    auto *raster = new QGridLayout(knoepfe);
    raster->setContentsMargins(0, 0, 0, 0);
    zuordnenKnopf_ = knopf(u"&Zuordnen"_s, u"bereichZuordnen"_s,
                           u"Die markierten Zeilen des Plans diesem Kompetenzbereich zuordnen "
                           "(Eingabetaste)"_s,
                           knoepfe);
    loesenKnopf_ = knopf(u"L&ösen"_s, u"bereichLoesen"_s,
                         u"Die markierten Zeilen von diesem Kompetenzbereich lösen (Entf)"_s,
                         knoepfe);
    naechsteKnopf_ = knopf(u"&Nächste Zeile"_s, u"naechsteZeile"_s,
                           u"Zur nächsten Zeile dieses Kompetenzbereichs (F8)"_s, knoepfe);
    textKnopf_ = knopf(u"&Text übernehmen"_s, u"textUebernehmen"_s,
                       u"Lehrstoff und Lernziele des Bereichs in die leeren Zellen der "
                       "markierten Zeilen übernehmen"_s,
                       knoepfe);
    raster->addWidget(zuordnenKnopf_, 0, 0);
    raster->addWidget(loesenKnopf_, 0, 1);
    raster->addWidget(naechsteKnopf_, 1, 0);
    raster->addWidget(textKnopf_, 1, 1);
    connect(zuordnenKnopf_, &QPushButton::clicked, this,
            [this] { emit zuordnenGewuenscht(gewaehlterBereich()); });
    connect(loesenKnopf_, &QPushButton::clicked, this,
            [this] { emit loesenGewuenscht(gewaehlterBereich()); });
    connect(naechsteKnopf_, &QPushButton::clicked, this,
            [this] { emit naechsteZeileGewuenscht(gewaehlterBereich()); });
    connect(textKnopf_, &QPushButton::clicked, this,
            [this] { emit textGewuenscht(gewaehlterBereich()); });
    return knoepfe;
}

QWidget *LehrplanLeiste::fussBauen()
{
    auto *fuss = new QWidget(this);
    auto *spalte = new QVBoxLayout(fuss);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto *summen = new QFormLayout;
    geplant_ = wert(u"geplantWert"_s, fuss);
    geplant_->setToolTip(u"Die Stunden („Std“) aller Zeilen mit Datum"_s);
    kalender_ = wert(u"kalenderWert"_s, fuss);
    stufe_ = wert(u"stufeWert"_s, fuss);
    stufe_->setToolTip(u"Die Stunden, die der Lehrplan dem Gegenstand in der Schulstufe gibt"_s);
    summen->addRow(u"Geplant:"_s, geplant_);
    summen->addRow(u"Kalender:"_s, kalender_);
    summen->addRow(u"Schulstufe:"_s, stufe_);
    spalte->addLayout(summen);
    warnungen_ = new QListWidget(fuss);
    warnungen_->setObjectName(u"warnungen"_s);
    warnungen_->setAccessibleName(u"Hinweise zum Lehrplan"_s);
    warnungen_->setWordWrap(true);
    warnungen_->setFocusPolicy(Qt::NoFocus);
    warnungen_->setSelectionMode(QAbstractItemView::NoSelection);
    warnungen_->setMaximumHeight(120);
    bernstein(*warnungen_, QPalette::Base, QPalette::Text);
    warnungen_->hide();
    spalte->addWidget(warnungen_);
    return fuss;
}

void LehrplanLeiste::setAnbindung(LehrplanAnbindung *anbindung)
{
    disconnect(gelesenVerbindung_);
    disconnect(zahlenVerbindung_);
    anbindung_ = anbindung;
    if (anbindung) {
        gelesenVerbindung_ = connect(anbindung, &LehrplanAnbindung::gelesen, this,
                                     &LehrplanLeiste::neuAufbauen);
        zahlenVerbindung_ = connect(anbindung, &LehrplanAnbindung::zahlenGeaendert, &zahlenTakt_,
                                    qOverload<>(&QTimer::start));
    }
    neuAufbauen();
}

void LehrplanLeiste::setKalender(std::optional<KalenderAngebot> angebot, const QString &erklaerung)
{
    kalender_->setText(angebot ? u"%1 (%2 Schultage)"_s.arg(stunden(angebot->stunden))
                                     .arg(angebot->schultage)
                               : u"–"_s);
    kalender_->setToolTip(erklaerung);
}

QString LehrplanLeiste::gewaehlterBereich() const
{
    const QModelIndexList zeilen = liste_->selectionModel()->selectedRows();
    return zeilen.isEmpty() ? QString() : modell_->eintrag(zeilen.first().row()).id;
}

void LehrplanLeiste::bereichWaehlen(const QString &id)
{
    const int zeile = modell_->zeileVon(id);
    if (zeile < 0) {
        liste_->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex ziel = modell_->index(zeile, 0);
    liste_->selectionModel()->setCurrentIndex(
        ziel, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    liste_->scrollTo(ziel);
}

// The curriculum was read (or another window's is shown): everything anew.
void LehrplanLeiste::neuAufbauen()
{
    kopfZeigen();
    zahlenZeigen();
    const QString markiert = anbindung_ ? anbindung_->markiert() : QString();
    bereichWaehlen(markiert);
    texteZeigen(gewaehlterBereich());
    knoepfeAbgleichen();
}

void LehrplanLeiste::kopfZeigen()
{
    verbindenKnopf_->setEnabled(anbindung_);
    fehler_->hide();
    if (!anbindung_) {
        kopf_->setText(u"Kein Plan geöffnet."_s);
        return;
    }
    if (const LehrplanDesPlans *lehrplan = anbindung_->lehrplan()) {
        kopf_->setText(u"<b>%1</b><br>%2"_s.arg(html(lehrplan->titel()),
                                                 html(lehrplan->gegenstandUndStufe())));
        return;
    }
    if (!anbindung_->verbunden()) {
        kopf_->setText(u"Der Plan ist mit keinem Lehrplan verbunden."_s);
        return;
    }
    kopf_->setText(u"<b>Lehrplan nicht verfügbar</b>"_s);
    fehler_->setText(anbindung_->fehler()
                     + u"\nDie Zuordnungen der Zeilen bleiben erhalten und werden gespeichert."_s);
    fehler_->show();
}

void LehrplanLeiste::zahlenZeigen()
{
    zahlenTakt_.stop();
    if (!anbindung_) {
        modell_->setStand(Stundenbilanz(), true);
        geplant_->setText(u"–"_s);
        stufe_->setText(u"–"_s);
        warnungenZeigen({});
        return;
    }
    const Stundenbilanz &bilanz = anbindung_->bilanz();
    const QString vorher = gewaehlterBereich();
    modell_->setStand(bilanz, anbindung_->lehrplan() != nullptr);
    if (gewaehlterBereich() != vorher)
        bereichWaehlen(vorher);
    geplant_->setText(stunden(bilanz.geplant()));
    stufe_->setText(bilanz.stufenStunden()
                        ? u"%1 (%2. Schulstufe)"_s.arg(stunden(*bilanz.stufenStunden()))
                              .arg(bilanz.stufe())
                        : u"–"_s);
    QStringList texte;
    for (const BilanzWarnung &w : bilanz.warnungen())
        texte << w.text;
    warnungenZeigen(texte);
}

void LehrplanLeiste::warnungenZeigen(const QStringList &texte)
{
    QStringList bisher;
    for (int i = 0; i < warnungen_->count(); ++i)
        bisher << warnungen_->item(i)->text();
    if (bisher != texte) {
        warnungen_->clear();
        warnungen_->addItems(texte);
    }
    warnungen_->setVisible(!texte.isEmpty());
}

void LehrplanLeiste::auswahlGeaendert()
{
    const QString id = gewaehlterBereich();
    if (anbindung_)
        anbindung_->setMarkiert(id);
    texteZeigen(id);
    knoepfeAbgleichen();
}

void LehrplanLeiste::texteZeigen(const QString &id)
{
    const Kompetenzbereich *bereich = anbindung_ && !id.isEmpty() ? anbindung_->bereich(id)
                                                                  : nullptr;
    if (!bereich) {
        texte_->setHtml(id.isEmpty() ? QString()
                                     : u"<p>„%1“ steht nicht im Lehrplan dieses Plans. Die Zeilen "
                                       "behalten die Zuordnung.</p>"_s.arg(html(id)));
        return;
    }
    QString seite = u"<h3>%1 (%2)</h3>"_s.arg(html(bereich->name), html(bereich->id));
    if (bereich->mindestens)
        seite += u"<p>Mindestens %1 Unterrichtsstunden.</p>"_s.arg(*bereich->mindestens);
    const std::pair<QString, QString> teile[] = {
        {u"Bildungs- und Lehraufgabe"_s, bereich->aufgabe},
        {u"Lehrstoff"_s, bereich->lehrstoff},
        {u"Vertiefung"_s, bereich->vertiefung}};
    bool text = false;
    for (const auto &[titel, inhalt] : teile) {
        if (inhalt.trimmed().isEmpty())
            continue;
        seite += u"<h4>%1</h4><p>%2</p>"_s.arg(titel, html(inhalt));
        text = true;
    }
    if (!text)
        seite += u"<p>Der Lehrplan enthält zu diesem Bereich keinen Text.</p>"_s;
    texte_->setHtml(seite);
}

void LehrplanLeiste::knoepfeAbgleichen()
{
    const QString id = gewaehlterBereich();
    const bool gewaehlt = anbindung_ && !id.isEmpty();
    zuordnenKnopf_->setEnabled(gewaehlt);
    loesenKnopf_->setEnabled(gewaehlt);
    naechsteKnopf_->setEnabled(gewaehlt);
    textKnopf_->setEnabled(gewaehlt && anbindung_->bereich(id));
}

void LehrplanLeiste::listeBedienen()
{
    liste_->setFocus(Qt::ShortcutFocusReason);
    if (gewaehlterBereich().isEmpty() && modell_->rowCount() > 0)
        bereichWaehlen(modell_->eintrag(0).id);
}

// Enter links the area to the plan's selected rows, Delete unlinks it,
// Escape goes back to the plan.
bool LehrplanLeiste::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != liste_ || ereignis->type() != QEvent::KeyPress)
        return QDockWidget::eventFilter(objekt, ereignis);
    const auto *taste = static_cast<QKeyEvent *>(ereignis);
    if (taste->key() == Qt::Key_Escape) {
        emit zurueckGewuenscht();
        return true;
    }
    const QString id = gewaehlterBereich();
    if (id.isEmpty() || (taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        emit zuordnenGewuenscht(id);
        return true;
    }
    if (taste->key() == Qt::Key_Delete) {
        emit loesenGewuenscht(id);
        return true;
    }
    return false;
}

} // namespace kob
