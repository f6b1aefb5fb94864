/*
 * Shows a modal message over the newest dialog, or passes it to an installed handler. The overload
 * taking a string id looks the text up and then follows the same path.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/CWinApp.h"
#include "platform/DialogHost.h"
#include "platform/QtText.h"
#include "platform/Resources.h"
#include "platform/Seam.h"

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  const CString text(lpszText ? lpszText : "");
  // A handler replaces the box entirely, and its result is returned in place of IDOK.
  if (auto& handler = seam::MessageBoxHandler()) return handler({text, nType, nIDHelp});

  QMessageBox box(DialogHost::Topmost());
  const CWinApp* app = AfxGetApp();
  box.setWindowTitle(qttext::ToQString(app && app->m_pszAppName ? app->m_pszAppName : "Velantrix"));
  box.setText(qttext::ToQString(text));
  // Stops Qt from reading markup in the message.
  box.setTextFormat(Qt::PlainText);
  // The icon choice is a value in bits 4 to 7, not separate flags.
  switch (nType & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  QPushButton* ok = box.addButton(QString::fromUtf16(u"确定"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return IDOK;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  const char* text = FindString(nIDPrompt);
  // UINT(-1) means no help id was given, so the prompt's id serves.
  return AfxMessageBox(text ? text : "", nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}
