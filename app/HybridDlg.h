#pragma once
// The hybrid encryption dialog: a short text under two-key triple DES, and
// the two DES keys under the elliptic-curve keys through the key files in the
// root of drive C:.

#include <optional>

#include "app/resource.h"
#include "cipher/DesCipher.h"
#include "engine/EccKeySet.h"
#include "lessons/HybridBuffers.h"
#include "platform/Afx.h"

struct FileOutcome;

class CHybridDlg : public CDialog {
 public:
  explicit CHybridDlg(CWnd* pParent = nullptr);

  enum { IDD = IDD_HYBRID };
  CString m_strKey1;
  CString m_strKey2;
  CString m_strPlain;
  CString m_strCipherHex;
  CString m_strDecrypted;
  CString m_strKey1Encrypted;  // box 1020: key 2's record
  CString m_strKey1Decrypted;
  std::optional<CipherBlock> m_cipher;  // empty until the first 3DES encryption
  CString m_strKey2Encrypted;           // box 1022: key 1's record
  CString m_strKey2Decrypted;
  EccKeySet m_keys;  // the opener's copy
  CDesCipher m_des;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnEncrypt3Des();
  afx_msg void OnDecrypt3Des();
  afx_msg void OnEncryptKeys();
  afx_msg void OnDecryptKeys();

  DECLARE_MESSAGE_MAP()

 private:
  // A failed key file operation as a message box. False when the handler
  // stops: a key file not made, or no record to decrypt.
  static bool ReportOutcome(const FileOutcome& outcome, bool decrypting);
};
