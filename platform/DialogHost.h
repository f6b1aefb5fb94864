#pragma once
// The Qt window of a running CDialog, built from its template: menu bar on
// top, then the client area with the controls at their mapped positions.

#include <QDialog>
#include <utility>
#include <vector>

#include "platform/DialogUnits.h"
#include "platform/Resources.h"

class CDialog;
class QMenuBar;
class QPushButton;

class DialogHost : public QDialog {
  Q_OBJECT
 public:
  DialogHost(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);
  ~DialogHost() override;

  // The dialog that runs on top of the others, if any.
  static DialogHost* Topmost();

  const DialogTemplate& Template() const { return m_template; }
  BaseUnits Units() const { return m_units; }
  QWidget* Control(int id) const;
  int ControlId(const QWidget* widget) const;
  const std::vector<std::pair<int, QWidget*>>& Controls() const { return m_controls; }
  QWidget* ClientArea() const { return m_client; }
  QMenuBar* MenuBar() const { return m_menuBar; }
  int MenuBarHeight() const;
  QPushButton* DefaultButton() const;
  bool Painting() const { return m_painting; }

  void OpenSystemMenu(const QPoint& globalPos);
  void PlaceOnScreen();
  // Ends the window with the result, as EndDialog does.
  void Finish(int result);

 public slots:
  void accept() override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenuBar(UINT menuId);
  QWidget* BuildControl(const ControlTemplate& control);
  void PairLabels();
  void GiveMenuBarTheKeyboard(QWidget* focused);
  void SendCommand(int id, UINT code = 0);

  CDialog& m_owner;
  const DialogTemplate& m_template;
  BaseUnits m_units{};
  QMenuBar* m_menuBar = nullptr;
  QWidget* m_client = nullptr;
  std::vector<std::pair<int, QWidget*>> m_controls;
  bool m_finishing = false;
  bool m_painting = false;
};
