#pragma once
// The main window's messages on standard input (see app/LabLink.h): blocks
// of lines that end with an empty line, each handed on as it is complete.

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

class FollowInput : public QObject {
  Q_OBJECT
 public:
  // Reads from fd, which it does not close.
  explicit FollowInput(int fd, QObject* parent = nullptr);

  // Takes bytes as read; emits each complete message.
  void Take(const QByteArray& bytes);

 signals:
  void MessageArrived(const QString& message);
  // The main window has gone (end of input).
  void Ended();

 private slots:
  void Readable();

 private:
  int m_fd;
  QSocketNotifier* m_notifier;
  QByteArray m_pending;
};
