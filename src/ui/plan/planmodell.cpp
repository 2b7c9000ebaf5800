#include "ui/plan/planmodell.h"

#include "core/plan/plandokument.h"

namespace kob {

using namespace Qt::Literals::StringLiterals;

PlanModell::PlanModell(PlanDokument &plan, QObject *parent)
    : QAbstractTableModel(parent), plan_(plan)
{
    connect(&plan, &PlanDokument::zeilenZahlWirdGeaendert, this, [this](int alt, int neu) {
        if (neuaufbau_)
            return;
        if (neu > alt)
            beginInsertRows({}, modellZeile(alt), modellZeile(neu) - 1);
        else
            beginRemoveRows({}, modellZeile(neu), modellZeile(alt) - 1);
    });
    connect(&plan, &PlanDokument::zeilenZahlGeaendert, this, [this](int alt, int neu) {
        if (neuaufbau_)
            return;
        if (neu > alt)
            endInsertRows();
        else
            endRemoveRows();
    });
    connect(&plan, &PlanDokument::zeilenGeaendert, this, [this](int von, int bis) {
        if (neuaufbau_)
            return;
        if (von == 0)
            emit headerDataChanged(Qt::Horizontal, 0, SpaltenZahl - 1);
        von = std::max(von, 1);
        if (bis >= von)
            emit dataChanged(index(modellZeile(von), 0), index(modellZeile(bis), SpaltenZahl - 1));
    });
}

PlanModell::Neuaufbau::Neuaufbau(PlanModell &modell) : modell_(modell)
{
    modell_.beginResetModel();
    modell_.neuaufbau_ = true;
}

PlanModell::Neuaufbau::~Neuaufbau()
{
    modell_.neuaufbau_ = false;
    modell_.endResetModel();
}

int PlanModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : plan_.zeilenZahl() - 1;
}

int PlanModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SpaltenZahl;
}

QVariant PlanModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QString text = plan_.zelle(planZeile(index.row()), index.column());
    switch (role) {
    case Qt::DisplayRole: return text;
    case Qt::EditRole: return zumEditor(text);
    case Qt::ToolTipRole: return index.column() > SpKS ? zumEditor(text) : QVariant();
    default: return {};
    }
}

bool PlanModell::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    plan_.setZelle(planZeile(index.row()), index.column(), vomEditor(value.toString()));
    return true;
}

QVariant PlanModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return plan_.zelle(0, section);
    return {};
}

int PlanModell::zeilenPixel(int modellZeile) const
{
    return ZeilenPixel * plan_.zeilenHoeheZahl(planZeile(modellZeile));
}

Qt::ItemFlags PlanModell::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QString PlanModell::zumEditor(const QString &zelle)
{
    QString text = zelle;
    return text.replace(u"\r\n"_s, u"\n"_s);
}

QString PlanModell::vomEditor(const QString &text)
{
    QString zelle = text;
    zelle.replace(u"\r\n"_s, u"\n"_s).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return zelle.replace(u"\n"_s, u"\r\n"_s);
}

} // namespace kob
