/*
 * Looks up a dialog's controls by id and remembers the last one asked for, so that a failed check
 * can put the user back on it.
 */
#include "platform/CDataExchange.h"

#include <QLineEdit>

#include "platform/CUserException.h"
#include "platform/DialogHost.h"
#include "platform/WidgetHandle.h"

HWND CDataExchange::PrepareCtrl(int id) {
  auto* host = m_pDlgWnd ? qobject_cast<DialogHost*>(WidgetOf(*m_pDlgWnd)) : nullptr;
  QWidget* control = host ? host->Control(id) : nullptr;
  m_idLastControl = id;
  m_bEditLastControl = false;
  return HandleOf(control);
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  const HWND control = PrepareCtrl(id);
  // Set after the lookup, because PrepareCtrl clears it.
  m_bEditLastControl = true;
  return control;
}

void CDataExchange::Fail() {
  if (QWidget* control = WidgetOf(PrepareCtrl(m_idLastControl))) {
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
  }
  throw CUserException();
}
