/*
 * Turns the byte stream of a descriptor into messages: the notifier triggers a read, and Take()
 * keeps unfinished bytes until an empty line closes them.
 */
#include "lab/FollowInput.h"

#include <QSocketNotifier>
#include <QString>
#include <cerrno>
#include <unistd.h>

namespace {
// More than any key set message: a longer one is dropped.
constexpr qsizetype MaxMessage = 64 * 1024;
}  // namespace

FollowInput::FollowInput(int fd, QObject* parent)
    : QObject(parent), m_fd(fd), m_notifier(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
  connect(m_notifier, &QSocketNotifier::activated, this, &FollowInput::Readable);
}

void FollowInput::Readable() {
  char buffer[4096];
  const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    // At end of input a descriptor stays readable, so an enabled notifier would keep firing.
    m_notifier->setEnabled(false);
    emit Ended();
    return;
  }
  Take(QByteArray(buffer, static_cast<qsizetype>(n)));
}

void FollowInput::Take(const QByteArray& bytes) {
  m_pending += bytes;
  // Run over all pending bytes, so a CR LF pair cut between two reads is still joined.
  m_pending.replace("\r\n", "\n");
  qsizetype end;
  while ((end = m_pending.indexOf("\n\n")) >= 0) {
    // Keeps the last line's newline and drops the empty line.
    const QByteArray message = m_pending.left(end + 1);
    m_pending.remove(0, end + 2);
    emit MessageArrived(QString::fromUtf8(message));
  }
  if (m_pending.size() > MaxMessage) m_pending.clear();
}
