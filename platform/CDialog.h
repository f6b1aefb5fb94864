#pragma once
// A modal dialog built from its registered template. Enter sends IDOK and
// Escape IDCANCEL; their default handlers OnOK and OnCancel end the dialog.

#include <memory>

#include "platform/CWnd.h"

class DialogHost;

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Builds the window, runs OnInitDialog and the modal loop; returns the EndDialog result.
  virtual INT_PTR DoModal();
  // Moves the members to the controls (UpdateData(FALSE)); TRUE puts the focus on the first control.
  virtual BOOL OnInitDialog();
  void EndDialog(int nResult);

  UINT GetTemplateId() const { return m_nIDTemplate; }
  BOOL IsRunningModal() const { return m_running ? TRUE : FALSE; }

 protected:
  virtual void OnOK();      // UpdateData(TRUE), then EndDialog(IDOK) if the exchange succeeded
  virtual void OnCancel();  // EndDialog(IDCANCEL)

  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  DECLARE_MESSAGE_MAP()

 private:
  UINT m_nIDTemplate;
  int m_nModalResult = -1;
  bool m_running = false;
  bool m_ended = false;
  std::unique_ptr<DialogHost> m_host;

  friend class DialogHost;
};
