#pragma once
// The Lab (实验室): the working of the program's computations, one page each,
// beside the main window. It holds one key set: the main window's, handed
// over and renewed through Message(), or one opened from a key set file.

#include <QWidget>

#include "engine/EccKeySet.h"

class CurvePage;
class DesPage;
class FilesPage;
class MultiplyPage;
class QLabel;
class QTabWidget;

class LabWindow : public QWidget {
  Q_OBJECT
 public:
  explicit LabWindow(QWidget* parent = nullptr);

  void SetKeySet(const EccKeySet& keys);
  const EccKeySet& KeySet() const { return m_keys; }
  // A message of the main window: "open" or "follow", then the key set's
  // lines when it has one. "open" shows the window and brings it forward.
  void Message(const QString& message);

  QTabWidget* Pages() const { return m_pages; }
  CurvePage* Curve() const { return m_curve; }
  MultiplyPage* Multiply() const { return m_multiply; }
  DesPage* Des() const { return m_des; }
  FilesPage* Files() const { return m_files; }

 private slots:
  void OpenKeySet();

 private:
  EccKeySet m_keys;
  QLabel* m_keyState;
  QTabWidget* m_pages;
  CurvePage* m_curve;
  MultiplyPage* m_multiply;
  DesPage* m_des;
  FilesPage* m_files;
};
