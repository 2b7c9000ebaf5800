#pragma once
// Qt's own file dialog shows the files' dates and sizes in the language of
// the desktop, not in that of its German texts. Installed on the application,
// DeutscheDateiDialoge gives every file dialog, as it is shown, a view of its
// files with dates and sizes in the program's locale (QLocale()).

#include <QIdentityProxyModel>

namespace kob {

class DateiDatenModell : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

class DeutscheDateiDialoge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
};

} // namespace kob
