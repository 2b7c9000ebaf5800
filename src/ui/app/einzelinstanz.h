#pragma once
// One program per desktop session. The first editor started for a user and a
// display listens on a local socket; a later start hands the plans it was given
// to that program and ends, so a double click on a plan opens it in the running
// editor instead of a second main window. Jobs without windows never hand over.

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace kob {

class Einzelinstanz : public QObject {
    Q_OBJECT
public:
    // The socket of this user's editor on this display: in the user's runtime
    // folder, named after the display (a second display has a program of its own).
    static QString sitzungsName();

    // Hands the plans (made absolute against the current folder) to the program
    // listening at name. True when it took them; false when none answers in time.
    static bool uebergeben(const QString &name, const QStringList &plaene, int wartezeitMs = 3000);

    explicit Einzelinstanz(const QString &name, QObject *parent = nullptr);
    ~Einzelinstanz() override;

    // Listens at the name; a socket left behind by a program that crashed is
    // taken over. False when the name cannot be used at all.
    bool lauschen();

signals:
    // A later start handed these plans over (absolute paths; empty when it was
    // started without plans and only wants the program in front).
    void plaeneErhalten(const QStringList &plaene);

private:
    void verbindungAnnehmen();
    void lesen(QLocalSocket &socket);

    QString name_;
    QLocalServer *server_;
};

} // namespace kob
