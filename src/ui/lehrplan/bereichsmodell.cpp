#include "ui/lehrplan/bereichsmodell.h"

#include <QColor>
#include <algorithm>
#include <QMimeData>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kob {

namespace {

const QString mimeTyp = u"application/x-kob-kompetenzbereich"_s;

QColor standFarbe(BereichsModell::Stand stand)
{
    switch (stand) {
    case BereichsModell::Stand::NichtGeplant: return QColor(150, 150, 150);
    case BereichsModell::Stand::ZuWenig: return QColor(230, 150, 0);
    case BereichsModell::Stand::Erreicht: return QColor(40, 150, 60);
    case BereichsModell::Stand::Unbekannt: return QColor(190, 110, 0);
    }
    return {};
}

bool gleicheBereiche(const std::vector<BereichsModell::Eintrag> &a,
                     const std::vector<BereichsModell::Eintrag> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto &x, const auto &y) { return x.id == y.id; });
}

BereichsModell::Eintrag eintragAus(const BereichStand &stand, bool unbekannt)
{
    return {stand.id, stand.name, stand.mindestens, stand.geplant, stand.zeilen, unbekannt};
}

} // namespace

BereichsModell::BereichsModell(QObject *parent) : QAbstractTableModel(parent) {}

void BereichsModell::setStand(const Stundenbilanz &bilanz, bool aufgeloest)
{
    std::vector<Eintrag> neu;
    neu.reserve(bilanz.bereiche().size());
    for (const BereichStand &b : bilanz.bereiche())
        neu.push_back(eintragAus(b, false));
    for (const BereichStand &b : bilanz.unbekannte())
        neu.push_back(eintragAus(b, true));
    const bool gleich = gleicheBereiche(neu, eintraege_) && aufgeloest == aufgeloest_;
    if (!gleich)
        beginResetModel();
    eintraege_ = std::move(neu);
    stufenStunden_ = bilanz.stufenStunden();
    aufgeloest_ = aufgeloest;
    if (!gleich)
        endResetModel();
    else if (!eintraege_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, Spalten - 1));
}

int BereichsModell::zeileVon(const QString &id) const
{
    for (size_t i = 0; i < eintraege_.size(); ++i)
        if (eintraege_[i].id == id)
            return int(i);
    return -1;
}

BereichsModell::Stand BereichsModell::standVon(const Eintrag &eintrag)
{
    if (eintrag.unbekannt)
        return Stand::Unbekannt;
    if (eintrag.zeilen == 0)
        return Stand::NichtGeplant;
    if (eintrag.mindestens && eintrag.geplant < *eintrag.mindestens)
        return Stand::ZuWenig;
    return Stand::Erreicht;
}

QString BereichsModell::standText(const Eintrag &eintrag) const
{
    switch (standVon(eintrag)) {
    case Stand::NichtGeplant: return u"nicht geplant"_s;
    case Stand::ZuWenig: return u"zu wenig"_s;
    case Stand::Erreicht: return u"erreicht"_s;
    case Stand::Unbekannt: return aufgeloest_ ? u"unbekannt"_s : u"nicht aufgelöst"_s;
    }
    return {};
}

int BereichsModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(eintraege_.size());
}

int BereichsModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Spalten;
}

// The minimum, else the share of the Schulstufe's hours planned.
QString BereichsModell::sollText(const Eintrag &eintrag) const
{
    if (eintrag.mindestens)
        return u"mind. %1"_s.arg(*eintrag.mindestens);
    if (eintrag.unbekannt || !stufenStunden_ || *stufenStunden_ <= 0)
        return u"–"_s;
    return u"%1 %"_s.arg(std::lround(100.0 * eintrag.geplant / *stufenStunden_));
}

QString BereichsModell::sollHinweis(const Eintrag &eintrag) const
{
    if (eintrag.mindestens)
        return u"Der Lehrplan verlangt mindestens %1 Stunden."_s.arg(*eintrag.mindestens);
    if (eintrag.unbekannt || !stufenStunden_ || *stufenStunden_ <= 0)
        return u"Der Lehrplan setzt keine Stunden."_s;
    return u"Anteil an den %1 Stunden der Schulstufe"_s.arg(*stufenStunden_);
}

QVariant BereichsModell::anzeige(const Eintrag &eintrag, int spalte) const
{
    switch (spalte) {
    case SpBereich:
        return u"%1 %2"_s.arg(eintrag.id, eintrag.unbekannt ? standText(eintrag) : eintrag.name);
    case SpGeplant: return QString::number(eintrag.geplant);
    case SpSoll: return sollText(eintrag);
    case SpStand: return standText(eintrag);
    default: return {};
    }
}

QVariant BereichsModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Eintrag &e = eintraege_[size_t(index.row())];
    const int spalte = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return anzeige(e, spalte);
    case Qt::ToolTipRole:
        if (spalte == SpSoll)
            return sollHinweis(e);
        if (spalte == SpGeplant)
            return e.zeilen == 1 ? u"1 Zeile"_s : u"%1 Zeilen"_s.arg(e.zeilen);
        return anzeige(e, SpBereich);
    case Qt::DecorationRole:
        return spalte == SpStand ? QVariant(standFarbe(standVon(e))) : QVariant();
    case Qt::TextAlignmentRole:
        return spalte == SpGeplant || spalte == SpSoll
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant BereichsModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SpBereich: return u"Kompetenzbereich"_s;
    case SpGeplant: return u"Std"_s;
    case SpSoll: return u"Soll"_s;
    case SpStand: return u"Stand"_s;
    default: return {};
    }
}

Qt::ItemFlags BereichsModell::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList BereichsModell::mimeTypes() const { return {mimeTyp}; }

QMimeData *BereichsModell::mimeData(const QModelIndexList &indexes) const
{
    for (const QModelIndex &i : indexes)
        if (i.isValid() && i.row() < rowCount())
            return mimeDatenFuer(eintraege_[size_t(i.row())].id);
    return nullptr;
}

QString BereichsModell::idAus(const QMimeData &daten)
{
    return daten.hasFormat(mimeTyp) ? QString::fromUtf8(daten.data(mimeTyp)) : QString();
}

QMimeData *BereichsModell::mimeDatenFuer(const QString &id)
{
    auto *daten = new QMimeData;
    daten->setData(mimeTyp, id.toUtf8());
    return daten;
}

} // namespace kob
