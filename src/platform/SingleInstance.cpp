#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

namespace zv {

namespace {

const QByteArray InFrontReply = "in front\n";
const QByteArray RefusedReply = "refused\n";
// How long the running copy waits for its window to come forward, and the later start for it.
constexpr int InFrontWaitMs = 1000;
constexpr int ReplyWaitMs = 5000;

}  // namespace

SingleInstance::SingleInstance(const QString& lockName, const QString& folder) {
  QString dir = folder;
  if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  QDir().mkpath(dir);
  lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(lockName));
  serverPath_ = QDir(dir).filePath(QFileInfo(lockName).completeBaseName() + QStringLiteral(".socket"));
  // tryLock() checks the owning process id on this host: a lock whose owner died is taken over.
  acquired_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::answerLaterStarts(std::function<void()> bringForward, std::function<bool()> isInFront) {
  if (!acquired_) return;
  bringForward_ = std::move(bringForward);
  isInFront_ = std::move(isInFront);
  server_ = std::make_unique<QLocalServer>();
  // A socket left by a copy that crashed: this process holds the lock, so nobody else listens.
  QLocalServer::removeServer(serverPath_);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(serverPath_)) {
    qWarning("A second start cannot reach this copy: %s", qPrintable(server_->errorString()));
    return;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) answer(socket);
  });
}

void SingleInstance::answer(QLocalSocket* socket) {
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  bringForward_();
  auto* poll = new QTimer(socket);
  const QDeadlineTimer deadline(InFrontWaitMs);
  QObject::connect(poll, &QTimer::timeout, socket, [this, socket, poll, deadline] {
    const bool inFront = isInFront_();
    if (!inFront && !deadline.hasExpired()) return;
    poll->stop();
    socket->write(inFront ? InFrontReply : RefusedReply);
    socket->disconnectFromServer();
  });
  poll->start(20);
}

bool SingleInstance::bringRunningCopyForward() const {
  QLocalSocket socket;
  socket.connectToServer(serverPath_);
  if (!socket.waitForConnected(ReplyWaitMs)) return false;
  const QDeadlineTimer deadline(ReplyWaitMs);
  QByteArray reply;
  while (!reply.endsWith('\n') && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState) {
    if (socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) reply += socket.readAll();
  }
  reply += socket.readAll();
  return reply == InFrontReply;
}

}  // namespace zv
