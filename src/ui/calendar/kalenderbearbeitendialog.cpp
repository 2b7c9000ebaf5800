#include "ui/calendar/kalenderbearbeitendialog.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/kalenderdatei.h"
#include "core/settings/appsettings.h"
#include "core/util/fehler.h"
#include "core/util/kobtools.h"
#include "ui/calendar/dialogschrift.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every cell in its own colours, also when selected; only the focus frame
// shows where the space key acts.
class KalenderZellen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *maler, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        maler->save();
        maler->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        maler->setFont(option.font);
        maler->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        maler->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine,
                        index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            maler->setPen(QPen(Qt::black, 1, Qt::DotLine));
            maler->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        maler->restore();
    }
};

QColor hintergrundFarbe(KalenderSeiten::Hintergrund h, const QPalette &palette)
{
    switch (h) {
    case KalenderSeiten::Hintergrund::Titel: return palette.color(QPalette::Button);
    case KalenderSeiten::Hintergrund::Weiss: return QColor(255, 255, 255);
    case KalenderSeiten::Hintergrund::Grau: return QColor(224, 224, 224);
    case KalenderSeiten::Hintergrund::Blaugrau: return QColor(160, 160, 208);
    }
    return QColor(255, 255, 255);
}

QColor schriftFarbe(KalenderSeiten::Schrift s)
{
    switch (s) {
    case KalenderSeiten::Schrift::Schwarz: return QColor(0, 0, 0);
    case KalenderSeiten::Schrift::Rot: return QColor(255, 0, 0);
    case KalenderSeiten::Schrift::Silber: return QColor(192, 192, 192);
    }
    return QColor(0, 0, 0);
}

// A day's cell: 40 by 28 pixels at the classic 16-pixel font, the same shape at any font.
QSize zellenGroesse(const QFont &schrift)
{
    const int zeile = QFontMetrics(schrift).height();
    return {(zeile * 40 + 18) / 19, (zeile * 28 + 18) / 19};
}

QTableWidget *kalenderGitter(QWidget *eltern)
{
    auto *g = new QTableWidget(KalenderSeiten::Zeilen, KalenderSeiten::Spalten, eltern);
    g->setObjectName(u"tageGitter"_s);
    g->setAccessibleName(u"Tage des Kalenders"_s);
    g->setFont(schriftAnteil(g->font(), 4.0 / 3.0, true));
    const QSize zelle = zellenGroesse(g->font());
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->horizontalHeader()->setDefaultSectionSize(zelle.width());
    g->verticalHeader()->setDefaultSectionSize(zelle.height());
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setFrameStyle(QFrame::Box | QFrame::Plain);
    g->setLineWidth(1);
    g->setShowGrid(true);
    g->viewport()->setCursor(Qt::PointingHandCursor);
    g->setToolTip(u"Doppelklick oder Leertaste zum Markieren eines Schultages"_s);
    g->setItemDelegate(new KalenderZellen(g));
    const int rahmen = 2 * g->frameWidth();
    g->setFixedSize(KalenderSeiten::Spalten * zelle.width() + rahmen,
                    KalenderSeiten::Zeilen * zelle.height() + rahmen);
    return g;
}

// "<" and ">": narrow as they have always been, with a key and a name of their own.
void blaetterKnopf(QPushButton *knopf, Qt::Key taste, const QString &name)
{
    knopf->setFixedWidth(3 * knopf->fontMetrics().height());
    knopf->setShortcut(QKeySequence(taste));
    knopf->setAccessibleName(name);
    knopf->setToolTip(u"%1 (%2)"_s.arg(name, QKeySequence(taste).toString(QKeySequence::NativeText)));
}

// A line below the grid: as wide as the grid, one line high even while empty.
void zeileUnterDemGitter(QLabel *zeile)
{
    zeile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    zeile->setMinimumHeight(zeile->fontMetrics().height());
}

} // namespace

KalenderBearbeitenDialog::KalenderBearbeitenDialog(Prompts &prompts, const AppSettingsRecord &einstellungen,
                                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      tageGitter(kalenderGitter(this)), bereichAnzeige(new QLabel(this)),
      grundAnzeige(new QLabel(this)),
      okKnopf(new QPushButton(u"&OK"_s, this)), abbrechenKnopf(new QPushButton(u"&Abbrechen"_s, this)),
      zurueckKnopf(new QPushButton(u"<"_s, this)), weiterKnopf(new QPushButton(u">"_s, this)),
      prompts_(prompts), einstellungen_(einstellungen)
{
    setWindowTitle(u"Kalender bearbeiten"_s);
    bereichAnzeige->setFont(schriftAnteil(bereichAnzeige->font(), 13.0 / 12.0, true));
    bereichAnzeige->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    zeileUnterDemGitter(bereichAnzeige);
    grundAnzeige->setObjectName(u"grundAnzeige"_s);
    zeileUnterDemGitter(grundAnzeige);
    blaetterKnopf(zurueckKnopf, Qt::Key_PageUp, u"Vorige Seite"_s);
    blaetterKnopf(weiterKnopf, Qt::Key_PageDown, u"Nächste Seite"_s);
    okKnopf->setDefault(true);
    anordnen();

    connect(okKnopf, &QPushButton::clicked, this, &KalenderBearbeitenDialog::okGeklickt);
    connect(abbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
    connect(zurueckKnopf, &QPushButton::clicked, this, &KalenderBearbeitenDialog::voriges_Monat);
    connect(weiterKnopf, &QPushButton::clicked, this, &KalenderBearbeitenDialog::naechstes_Monat);
    connect(tageGitter, &QTableWidget::cellPressed, this,
            &KalenderBearbeitenDialog::zelleGewaehlt);
    connect(tageGitter, &QTableWidget::currentCellChanged, this,
            [this](int zeile, int spalte) { zelleGewaehlt(zeile, spalte); });
    tageGitter->setMouseTracking(true);
    connect(tageGitter, &QTableWidget::cellEntered, this, &KalenderBearbeitenDialog::grundZeigen);
    connect(tageGitter, &QTableWidget::cellDoubleClicked, this,
            &KalenderBearbeitenDialog::zelleDoppelklick);
    tageGitter->installEventFilter(this);
    ZellenFuellen();
}

// The grid, the range and the reason below it, the page buttons left and OK
// and Abbrechen right; the dialog is as large as they need.
void KalenderBearbeitenDialog::anordnen()
{
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(zurueckKnopf);
    knoepfe->addWidget(weiterKnopf);
    knoepfe->addStretch();
    knoepfe->addWidget(okKnopf);
    knoepfe->addWidget(abbrechenKnopf);

    auto *spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->setSpacing(1);
    spalte->addWidget(tageGitter);
    spalte->addSpacing(5);
    spalte->addWidget(bereichAnzeige);
    spalte->addWidget(grundAnzeige);
    spalte->addSpacing(fontMetrics().height() / 2);
    spalte->addLayout(knoepfe);
    // sized now, so that the dialog has its size before it is first shown
    spalte->activate();
}

void KalenderBearbeitenDialog::KalDialogSetup()
{
    TageVerwerfen();
    const QString pfad = einstellungen_.Kalender;
    if (!QFileInfo::exists(pfad)) {
        prompts_.meldung(this, u"Fehler"_s, u"Kann den Kalender nicht finden!"_s, true);
        return;
    }
    ErgebnisMit<std::vector<TDtm>> gelesen = KalenderLesen(pfad);
    if (!gelesen.ok()) {
        prompts_.meldung(this, u"Fehler"_s, gelesen.meldung, true);
        return;
    }
    std::vector<TDtm> tage = std::move(gelesen.wert);
    if (tage.empty()) {
        prompts_.meldung(this, u"Fehler"_s, u"Der Kalender enthält keine Tage!"_s, true);
        return;
    }
    gruende_ = KalenderGruendeLesen(pfad, tage);
    seiten_ = KalenderSeiten(std::move(tage));
    geladenAus_ = pfad;
    ZellenFuellen();
}

void KalenderBearbeitenDialog::TageVerwerfen()
{
    seiten_ = KalenderSeiten();
    gruende_ = KalenderGruende();
    geladenAus_.clear();
    gemerkteZeile_ = gemerkteSpalte_ = -1;
    ZellenFuellen();
}

void KalenderBearbeitenDialog::ZellenFuellen()
{
    const KalenderSeiten::Gitter gitter = seiten_.ZellenFuellen();
    const QPalette palette = tageGitter->palette();
    for (int z = 0; z < KalenderSeiten::Zeilen; ++z) {
        for (int s = 0; s < KalenderSeiten::Spalten; ++s) {
            const KalenderSeiten::Zelle &zelle = gitter[size_t(z)][size_t(s)];
            QTableWidgetItem *item = tageGitter->item(z, s);
            if (!item) {
                item = new QTableWidgetItem;
                tageGitter->setItem(z, s, item);
            }
            item->setText(zelle.text);
            item->setBackground(hintergrundFarbe(zelle.hintergrund, palette));
            item->setForeground(schriftFarbe(zelle.schrift));
            // Only cells that hold text in the body can be chosen.
            const bool waehlbar = z > 0 && !zelle.text.isEmpty();
            item->setFlags(waehlbar ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
            item->setData(Qt::UserRole, zelle.tagIndex);
            item->setToolTip(grundText(z, s));
        }
    }
    bereichAnzeige->setText(seiten_.bereichText(QLocale(QLocale::German)));
    grundZeigen(gemerkteZeile_, gemerkteSpalte_);
}

QString KalenderBearbeitenDialog::grundText(int zeile, int spalte) const
{
    const QTableWidgetItem *item = tageGitter->item(zeile, spalte);
    const int index = item ? item->data(Qt::UserRole).toInt() : -1;
    if (index < 0 || size_t(index) >= seiten_.Tage().size())
        return {};
    const TDtm &tag = seiten_.Tage()[size_t(index)];
    const QString grund = gruende_.grund(tag);
    if (grund.isEmpty())
        return {};
    return DatumAusWert(tag.Datum).toString(u"dd.MM.yyyy"_s) + u": "_s + grund;
}

void KalenderBearbeitenDialog::grundZeigen(int zeile, int spalte)
{
    grundAnzeige->setText(grundText(zeile, spalte));
}

void KalenderBearbeitenDialog::zelleGewaehlt(int zeile, int spalte)
{
    gemerkteZeile_ = zeile;
    gemerkteSpalte_ = spalte;
    grundZeigen(zeile, spalte);
}

void KalenderBearbeitenDialog::zelleDoppelklick(int zeile, int spalte)
{
    zelleGewaehlt(zeile, spalte);
    Schultag();
}

bool KalenderBearbeitenDialog::tasteGedrueckt(const QKeyEvent &taste)
{
    if (taste.key() != Qt::Key_Space)
        return false;
    zelleGewaehlt(tageGitter->currentRow(), tageGitter->currentColumn());
    Schultag();
    return true;
}

void KalenderBearbeitenDialog::naechstes_Monat()
{
    if (seiten_.naechstes_Monat())
        ZellenFuellen();
}

void KalenderBearbeitenDialog::voriges_Monat()
{
    if (seiten_.voriges_Monat())
        ZellenFuellen();
}

void KalenderBearbeitenDialog::Schultag()
{
    if (seiten_.Schultag(gemerkteZeile_, gemerkteSpalte_))
        ZellenFuellen();
}

bool KalenderBearbeitenDialog::Speichern()
{
    if (seiten_.leer())
        return true;
    const Ergebnis e
        = KalenderSchreiben(geladenAus_, seiten_.Tage(), IstStandardKalenderPfad(geladenAus_));
    if (!e.ok())
        prompts_.meldung(this, u"Fehler"_s, e.meldung, true);
    return e.ok();
}

void KalenderBearbeitenDialog::okGeklickt()
{
    if (Speichern())
        accept();
    else
        reject();
}

void KalenderBearbeitenDialog::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous())
        KalDialogSetup();
}

void KalenderBearbeitenDialog::hideEvent(QHideEvent *ereignis)
{
    QDialog::hideEvent(ereignis);
    if (!ereignis->spontaneous())
        TageVerwerfen();
}

bool KalenderBearbeitenDialog::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == tageGitter && ereignis->type() == QEvent::KeyPress
        && tasteGedrueckt(*static_cast<QKeyEvent *>(ereignis)))
        return true;
    return QDialog::eventFilter(objekt, ereignis);
}

} // namespace kob
