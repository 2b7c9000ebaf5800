#include "ui/app/dateidialogdaten.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace kob {

namespace {
// The columns of QFileSystemModel.
constexpr int groesseSpalte = 1;
constexpr int datumSpalte = 3;
} // namespace

QVariant DateiDatenModell::data(const QModelIndex &index, int role) const
{
    const auto *dateien = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!dateien || role != Qt::DisplayRole)
        return QIdentityProxyModel::data(index, role);
    const QModelIndex quelle = mapToSource(index);
    if (index.column() == datumSpalte)
        return QLocale().toString(dateien->lastModified(quelle), QLocale::ShortFormat);
    if (index.column() == groesseSpalte && !dateien->isDir(quelle))
        return QLocale().formattedDataSize(dateien->size(quelle));
    return QIdentityProxyModel::data(index, role);
}

bool DeutscheDateiDialoge::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::Show)
        if (auto *dialog = qobject_cast<QFileDialog *>(objekt);
            dialog && !qobject_cast<DateiDatenModell *>(dialog->proxyModel()))
            dialog->setProxyModel(new DateiDatenModell(dialog));
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace kob
