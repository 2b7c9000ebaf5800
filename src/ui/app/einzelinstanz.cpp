#include "ui/app/einzelinstanz.h"

#include "core/util/planuebergabe.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

QString anzeige()
{
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QString name = !wayland.isEmpty() ? u"wayland-"_s + wayland : x11;
    if (name.isEmpty())
        name = u"ohne-anzeige"_s;
    // ":0.0" and "host:10" become parts of a file name.
    return name.replace(QRegularExpression(u"[^A-Za-z0-9._-]"_s), u"_"_s);
}

} // namespace

QString Einzelinstanz::sitzungsName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(u"kob-"_s + anzeige());
}

bool Einzelinstanz::uebergeben(const QString &name, const QStringList &plaene, int wartezeitMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(wartezeitMs))
        return false;
    QStringList absolut;
    for (const QString &plan : plaene)
        absolut << QFileInfo(plan).absoluteFilePath();
    socket.write(planuebergabe::nachricht(absolut));
    if (!socket.waitForBytesWritten(wartezeitMs))
        return false;
    const auto bestaetigung = planuebergabe::Bestaetigung;
    while (socket.bytesAvailable() < bestaetigung.size())
        if (!socket.waitForReadyRead(wartezeitMs))
            return false;
    return socket.readAll().startsWith(bestaetigung);
}

Einzelinstanz::Einzelinstanz(const QString &name, QObject *parent)
    : QObject(parent), name_(name), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Einzelinstanz::verbindungAnnehmen);
}

Einzelinstanz::~Einzelinstanz() = default;

bool Einzelinstanz::lauschen()
{
    // Listening replaces a socket file without asking, so look first. A program
    // that still accepts there is alive (only too busy to answer a handover in
    // time): its socket stays. What refuses is the socket of a program that
    // ended without removing it.
    if (QFileInfo::exists(name_)) {
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(500))
            return false;
        QLocalServer::removeServer(name_);
    }
    return server_->listen(name_);
}

void Einzelinstanz::verbindungAnnehmen()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        // Deleted by the event loop once the connection is over, never
        // inside one of its own signals.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { lesen(*socket); });
    }
}

void Einzelinstanz::lesen(QLocalSocket &socket)
{
    const planuebergabe::Gelesen gelesen = planuebergabe::lesen(socket.peek(socket.bytesAvailable()));
    if (gelesen.stand == planuebergabe::Stand::Unvollstaendig)
        return;
    socket.readAll();
    if (gelesen.stand == planuebergabe::Stand::Vollstaendig) {
        socket.write(planuebergabe::Bestaetigung.data(), planuebergabe::Bestaetigung.size());
        socket.flush();
        // Opening a plan may ask a question, whose event loop would run this
        // socket's signals again while its handler is still on the stack: the
        // plans are opened once the handler has returned.
        QMetaObject::invokeMethod(
            this, [this, plaene = gelesen.plaene] { emit plaeneErhalten(plaene); },
            Qt::QueuedConnection);
    }
    socket.disconnectFromServer();
}

} // namespace kob
