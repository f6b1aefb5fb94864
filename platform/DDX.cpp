/*
 * Moves values between dialog members and Qt widgets, in the direction given by
 * m_bSaveAndValidate. Each routine gets its control from the exchange object, which also remembers
 * the last control for the check that follows.
 */
#include "platform/DDX.h"

#include <QLineEdit>

#include "platform/CWnd.h"
#include "platform/Cp936Validator.h"
#include "platform/DialogHost.h"
#include "platform/MessageBox.h"
#include "platform/QtText.h"
#include "platform/WidgetHandle.h"
#include "platform/WidgetText.h"

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  QWidget* control = WidgetOf(pDX->PrepareEditCtrl(nIDC));
  if (!control) return;
  if (pDX->m_bSaveAndValidate)
    value = qttext::FromQString(widgettext::Get(control));
  else
    widgettext::Set(control, qttext::ToQString(value));
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // Later exchanges find the object attached and leave it alone, so it enters m_bound once.
  if (rControl.GetSafeHwnd()) return;
  const HWND control = pDX->PrepareCtrl(nIDC);
  if (!control) return;
  rControl.Attach(control);
  pDX->m_pDlgWnd->m_bound.push_back(&rControl);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (pDX->m_bSaveAndValidate) {
    if (value.GetLength() <= nChars) return;
    CString prompt;
    prompt.Format("%s%d%s", qttext::FromQString(QString::fromUtf16(u"请输入不超过 ")).GetString(), nChars,
                  qttext::FromQString(QString::fromUtf16(u" 个字符。")).GetString());
    AfxMessageBox(prompt, MB_ICONWARNING, 0);
    pDX->Fail();
  }
  // The limit goes to the edit box prepared last, so DDX_Text for that box must run just before.
  if (pDX->m_idLastControl == 0 || !pDX->m_bEditLastControl) return;
  auto* host = qobject_cast<DialogHost*>(WidgetOf(*pDX->m_pDlgWnd));
  auto* edit = host ? qobject_cast<QLineEdit*>(host->Control(pDX->m_idLastControl)) : nullptr;
  if (!edit) return;
  // QLineEdit hands out its validator as const; changing the limit needs the cast.
  if (auto* validator = const_cast<Cp936Validator*>(qobject_cast<const Cp936Validator*>(edit->validator())))
    validator->SetLimit(nChars);
}
