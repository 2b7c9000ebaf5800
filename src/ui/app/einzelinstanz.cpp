#include "ui/app/einzelinstanz.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// The first line of a handover; a program of another version answers nothing.
constexpr QByteArrayView Kennung = "KOB-PLAENE 1\n";
constexpr QByteArrayView Bestaetigung = "OK\n";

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

QByteArray nachricht(const QStringList &plaene)
{
    QByteArray text(Kennung.data(), Kennung.size());
    for (const QString &plan : plaene)
        text += QFileInfo(plan).absoluteFilePath().toUtf8() + '\n';
    return text + '\n';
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
    socket.write(nachricht(plaene));
    if (!socket.waitForBytesWritten(wartezeitMs))
        return false;
    while (socket.bytesAvailable() < Bestaetigung.size())
        if (!socket.waitForReadyRead(wartezeitMs))
            return false;
    return socket.readAll().startsWith(Bestaetigung);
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
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QByteArray text = socket->peek(socket->bytesAvailable());
            // The message ends with an empty line; wait for the rest.
            if (!text.endsWith("\n\n") || text.size() <= Kennung.size())
                return;
            socket->readAll();
            if (!text.startsWith(Kennung)) {
                socket->disconnectFromServer();
                return;
            }
            text.remove(0, Kennung.size());
            QStringList plaene;
            for (const QByteArray &zeile : text.split('\n'))
                if (!zeile.isEmpty())
                    plaene << QString::fromUtf8(zeile);
            socket->write(Bestaetigung.data(), Bestaetigung.size());
            socket->flush();
            emit plaeneErhalten(plaene);
        });
    }
}

} // namespace kob
