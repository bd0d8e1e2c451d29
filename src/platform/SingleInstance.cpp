#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace zv {

namespace {

// The running copy answers at once that it is there, then whether its window came forward.
const QByteArray HereReply = "here\n";
const QByteArray InFrontReply = "in front\n";
const QByteArray RefusedReply = "refused\n";
// The running copy looks this many times whether its window came forward, 20 ms apart (a second
// on an idle machine): counted in looks, so a copy whose loop runs slowly on a loaded machine, still
// building its windows, looks as often before it says no.
constexpr int InFrontLookMs = 20;
constexpr int InFrontLooks = 50;
// How long a later start waits for the running copy to say it is there, and then for the outcome.
// Once it has said it is there its loop runs and the outcome follows its looks, however loaded
// the machine: only a copy that hangs in between is waited for this long.
constexpr int HereWaitMs = 800;
constexpr int OutcomeWaitMs = 30000;
// A copy that took its lock this recently may still be starting: it listens once it has the lock
// and answers once its loop runs, so a later start gives it until then before calling it hung.
// (Two starts at the same moment: the later one found the lock before the socket was there.)
// Starting takes a few seconds, much longer on a loaded machine.
constexpr qint64 StartingMs = 30000;
// How often a later start tries again to reach a copy that is still starting.
constexpr int RetryMs = 25;

// Reads from the socket until a whole line is there or the deadline passes; empty if none came.
QByteArray readLine(QLocalSocket& socket, const QDeadlineTimer& deadline) {
  while (!socket.canReadLine() && !deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState)
    socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
  return socket.canReadLine() ? socket.readLine() : QByteArray();
}

// A folder only this user can enter, made if missing; false where it is someone else's or open
// to others and cannot be closed.
bool makePrivateFolder(const QString& path) {
  if (!QDir().mkpath(path)) return false;
  const QFileInfo info(path);
  if (!info.isDir() || info.isSymLink() || info.ownerId() != ::geteuid()) return false;
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  if (!(info.permissions() & others)) return true;
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The most bytes a socket's path takes (its address ends in a zero byte).
constexpr qsizetype MaxSocketPathBytes = sizeof(sockaddr_un{}.sun_path) - 1;

// The socket beside the lock, or, where that path is too long for a socket's address (a lock
// folder deep in a long home folder), in a private folder of the user's under /tmp, named by a
// hash of the path beside the lock, which every copy works out alike.
QString socketPath(const QString& besideLock) {
  const QByteArray path = QFile::encodeName(besideLock);
  if (path.size() <= MaxSocketPathBytes) return besideLock;
  const QString folder = QStringLiteral("/tmp/zalvetta-%1").arg(::geteuid());
  // A folder of another user's there: the socket stays beside the lock, where listening fails.
  if (!makePrivateFolder(folder)) return besideLock;
  const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32);
  return folder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".socket");
}

}  // namespace

QString displayKey(const QString& platform, const QString& display) {
  QString name = display;
  if (platform == QLatin1String("xcb")) {
    // host:display.screen; a screen is part of the same display.
    static const QRegularExpression screen(QStringLiteral("(:\\d+)\\.\\d+$"));
    name.replace(screen, QStringLiteral("\\1"));
    if (name.startsWith(QLatin1String("unix:"))) name.remove(0, 4);
  } else if (platform.startsWith(QLatin1String("wayland")) && name.isEmpty()) {
    name = QStringLiteral("wayland-0");
  }
  // Only characters a file name takes; a slash (a path to a socket) is kept as '_'.
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  return name.isEmpty() ? platform : platform + QLatin1Char('-') + name;
}

QString displayLockName() {
  const QString platform = QGuiApplication::platformName();
  QString display;
  if (platform == QLatin1String("xcb"))
    display = qEnvironmentVariable("DISPLAY");
  else if (platform.startsWith(QLatin1String("wayland")))
    display = qEnvironmentVariable("WAYLAND_DISPLAY");
  return QStringLiteral("zalvetta-%1.lock").arg(displayKey(platform, display));
}

bool isOwnRuntimeFolder(const QString& path) {
  if (path.isEmpty()) return false;
  // Another user's (as `su` leaves XDG_RUNTIME_DIR): its owner could take or fake the lock.
  const QFileInfo info(path);
  return info.isDir() && info.ownerId() == ::geteuid();
}

QString lockFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (isOwnRuntimeFolder(runtime)) return runtime;
  QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (cache.isEmpty() || QDir::isRelativePath(cache)) cache = QDir::homePath() + QStringLiteral("/.cache");
  // One folder per host: a home shared between machines has a lock for each.
  const QString base = cache + QStringLiteral("/zalvetta");
  const QString folder = base + QStringLiteral("/run-") + QSysInfo::machineHostName();
  return makePrivateFolder(base) && makePrivateFolder(folder) ? folder : QString();
}

SingleInstance::SingleInstance(const QString& lockName, const QString& folder) {
  const QString dir = folder.isEmpty() ? lockFolder() : folder;
  if (dir.isEmpty()) {
    // No folder of the user's own: a lock anywhere else could be taken or faked by others.
    qWarning("No private folder for the lock: another copy is not refused");
    acquired_ = true;
    return;
  }
  QDir().mkpath(dir);
  lockPath_ = QDir(dir).filePath(lockName);
  serverPath_ =
      socketPath(QDir(dir).filePath(QFileInfo(lockName).completeBaseName() + QStringLiteral(".socket")));
  // The file stays; only its lock says a copy runs. (A lock file removed when stale lets two
  // copies that start together after a crash each remove the other's and both run.)
  lockFd_ = ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  acquired_ = lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
  if (!acquired_) {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
  // Written anew, so that its time tells a later start how long ago this copy took it.
  const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
  if (::ftruncate(lockFd_, 0) != 0 || ::write(lockFd_, pid.constData(), static_cast<size_t>(pid.size())) < 0)
    qWarning("The lock file could not be written: a later start may wait for this copy longer");
}

SingleInstance::~SingleInstance() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

void SingleInstance::answerLaterStarts(std::function<void()> bringForward, std::function<bool()> isInFront) {
  if (!acquired_ || lockFd_ < 0) return;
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
  socket->write(HereReply);
  socket->flush();
  bringForward_();
  auto* poll = new QTimer(socket);
  QObject::connect(poll, &QTimer::timeout, socket, [this, socket, poll, looks = 0]() mutable {
    const bool inFront = isInFront_();
    if (!inFront && ++looks < InFrontLooks) return;
    poll->stop();
    socket->write(inFront ? InFrontReply : RefusedReply);
    socket->disconnectFromServer();
  });
  poll->start(InFrontLookMs);
}

SingleInstance::Answer SingleInstance::bringRunningCopyForward() const {
  if (serverPath_.isEmpty()) return Answer::NoAnswer;
  // The lock was written when the running copy took it. One gone meanwhile counts as long started.
  const QDateTime locked = QFileInfo(lockPath_).lastModified();
  const qint64 lockAgeMs =
      locked.isValid() ? std::max<qint64>(0, locked.msecsTo(QDateTime::currentDateTime())) : StartingMs;
  const QDeadlineTimer here(std::max<qint64>(HereWaitMs, StartingMs - lockAgeMs));
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(serverPath_);
    if (socket.waitForConnected(static_cast<int>(std::max<qint64>(1, here.remainingTime())))) break;
    // Not listening yet: a copy still starting is tried again until its time is up.
    socket.abort();
    if (here.remainingTime() <= RetryMs) return Answer::NoAnswer;
    QThread::msleep(RetryMs);
  }
  if (readLine(socket, here) != HereReply) return Answer::NoAnswer;
  return readLine(socket, QDeadlineTimer(OutcomeWaitMs)) == InFrontReply ? Answer::InFront : Answer::Refused;
}

}  // namespace zv
