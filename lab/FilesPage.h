#pragma once
// The Files page: the hybrid demonstration's record files in drive C: (after
// 加密密钥), or any file the student opens, decrypted group by group with the
// current key set: each group's C1, C2, T = k*C1 and the bytes it gives back.
// Drive C: is read holding its lock, as the dialogs hold it.

#include <QString>
#include <QWidget>

#include "base/DriveCLock.h"
#include "engine/EccKeySet.h"
#include "teaching/FileWorking.h"

class CopyTable;
class QComboBox;
class QLabel;

class FilesPage : public QWidget {
  Q_OBJECT
 public:
  explicit FilesPage(QWidget* parent = nullptr);

  void SetKeySet(const EccKeySet& keys);
  // Reads the file at path with the key set; false with a message on the page.
  // A file in drive C: is read holding the drive C: lock, waiting at most the
  // drive wait for another program's step to end.
  bool Read(const QString& path);
  void SetDriveWait(int ms) { m_driveWaitMs = ms; }
  const DecryptionWorking& Working() const { return m_working; }
  CopyTable* Groups() const { return m_groups; }

 private slots:
  void ReadChosen();
  void OpenOther();

 private:
  EccKeySet m_keys;
  DecryptionWorking m_working;
  int m_driveWaitMs = DriveCLockWaitMs;
  QComboBox* m_file;
  QLabel* m_state;
  CopyTable* m_groups;
};
