/*
 * Runs a dialog as one blocking call. DoModal builds the host window, lets OnInitDialog fill it,
 * waits for EndDialog and then takes everything down, so the same object can be run again.
 */
#include "platform/CDialog.h"

#include "platform/CMenu.h"
#include "platform/DialogHost.h"
#include "platform/Resources.h"
#include "platform/Seam.h"
#include "platform/TimerSource.h"
#include "platform/WidgetHandle.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd*) : m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
  if (!dialogTemplate || m_running) return -1;

  m_running = true;
  m_ended = false;
  m_nModalResult = -1;
  DialogHost* owner = (dialogTemplate->exStyle & WS_EX_APPWINDOW) ? nullptr : DialogHost::Topmost();
  m_host = std::make_unique<DialogHost>(*this, *dialogTemplate, owner);
  Attach(HandleOf(m_host.get()));
  m_host->PlaceOnScreen();

  if (OnInitDialog()) {
    for (const auto& [id, widget] : m_host->Controls()) {
      if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
        widget->setFocus(Qt::TabFocusReason);
        break;
      }
    }
  }

  // OnInitDialog may already have called EndDialog; the loop is then skipped and the stored result
  // returned.
  if (!m_ended) {
    if (auto handler = seam::ModalHandler()) {
      m_host->show();
      handler(*this);
      // A handler that returns without ending the dialog counts as a cancel.
      if (!m_ended) EndDialog(IDCANCEL);
    } else {
      m_host->exec();
    }
  }

  timers::KillAll(this);
  // The wrappers give up their handles before m_host.reset() destroys the widgets behind them.
  for (CWnd* control : m_bound) control->Detach();
  m_bound.clear();
  m_items.clear();
  if (m_sysMenu) MenuOf(*m_sysMenu)->hide();
  m_sysMenu.reset();
  Detach();
  m_host.reset();
  m_running = false;
  return m_nModalResult;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  // The first result stands; a later call changes nothing.
  if (!m_running || m_ended) return;
  m_ended = true;
  m_nModalResult = nResult;
  timers::KillAll(this);
  if (m_host) m_host->Finish(nResult);
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    // Closing is sent on as the cancel command, so a derived class's OnCancel or map entry decides
    // what happens.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
