/*
 * Moves text between the dialog's boxes and members through DoDataExchange, hands the members to
 * the cipher and key file functions, and shows the results with UpdateData(FALSE). The two triple
 * DES handlers share m_cipher, so decryption works on the block kept by the last encryption, not
 * on the hex box. The two key file handlers need m_keys, which the opener fills before the dialog
 * runs, and do their file work under the drive C: lock. Each file outcome goes through
 * ReportOutcome, whose result tells the handler whether to go on.
 */
#include "app/HybridDlg.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "base/Cp936.h"
#include "base/DriveC.h"
#include "base/DriveCLock.h"
#include "engine/IntCodecs.h"
#include "lessons/HybridKeyFiles.h"
#include "lessons/KeyFileLayout.h"
#include "lessons/ProgramTexts.h"

namespace {

// Why a write failed, in the dialog's words.
CString WriteReason(int error) {
  if (const char* reason = WriteReasonText(error)) return CString(reason);
  const std::string text = std::strerror(error);
  // The bytes of strerror are used unchanged when the conversion to code page 936 gives no value,
  // so the box still shows a reason.
  return CString(cp936::FromUtf8(text).value_or(text));
}

CString Cp936Path(const std::string& path) { return CString(cp936::FromUtf8(path).value_or(path)); }

// "文件写入失败<path>\n<reason>\n原文件保持不变。"
void ShowWriteFailure(const char* text, const std::string& path, int error) {
  AfxMessageBox(CString(text) + Cp936Path(path) + "\n" + WriteReason(error) + KeptHint, MB_OK, 0);
}

// Takes the drive C: lock for one step, or tells why it cannot.
bool LockedOrTold(const DriveCLock& lock) {
  if (lock.Held()) return true;
  // EWOULDBLOCK means that another holder has the lock, so the user gets a hint instead of an
  // error reason.
  if (lock.Error() == EWOULDBLOCK) {
    AfxMessageBox(CString(DriveBusyText) + Cp936Path(lock.Root()) + DriveBusyHint, MB_OK, 0);
  } else {
    AfxMessageBox(CString(DriveLockText) + Cp936Path(lock.Root()) + "\n" + WriteReason(lock.Error()), MB_OK, 0);
  }
  return false;
}

}  // namespace

CHybridDlg::CHybridDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CHybridDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_KEY1, m_strKey1);
  DDV_MaxChars(pDX, m_strKey1, static_cast<int>(DesKeyBytes));
  DDX_Text(pDX, IDC_KEY2, m_strKey2);
  DDV_MaxChars(pDX, m_strKey2, static_cast<int>(DesKeyBytes));
  DDX_Text(pDX, IDC_PLAINTEXT, m_strPlain);
  DDX_Text(pDX, IDC_CIPHER_HEX, m_strCipherHex);
  DDX_Text(pDX, IDC_DECRYPTED, m_strDecrypted);
  DDX_Text(pDX, IDC_KEY1_ENCRYPTED, m_strKey1Encrypted);
  DDX_Text(pDX, IDC_KEY1_DECRYPTED, m_strKey1Decrypted);
  DDX_Text(pDX, IDC_KEY2_ENCRYPTED, m_strKey2Encrypted);
  DDX_Text(pDX, IDC_KEY2_DECRYPTED, m_strKey2Decrypted);
}

BEGIN_MESSAGE_MAP(CHybridDlg, CDialog)
  ON_BN_CLICKED(IDC_ENCRYPT_3DES, OnEncrypt3Des)
  ON_BN_CLICKED(IDC_DECRYPT_3DES, OnDecrypt3Des)
  ON_BN_CLICKED(IDC_ENCRYPT_KEYS, OnEncryptKeys)
  ON_BN_CLICKED(IDC_DECRYPT_KEYS, OnDecryptKeys)
END_MESSAGE_MAP()

BOOL CHybridDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A removal that cannot take its turn is skipped, as a failed removal is.
  if (const DriveCLock lock; lock.Held()) RemoveKeyFilesAsDialogOpens();
  return TRUE;
}

// ---------------------------------------------------------------- triple DES

void CHybridDlg::OnEncrypt3Des() {
  CString plain;
  GetDlgItemText(IDC_PLAINTEXT, plain);
  // Checked on the box itself before UpdateData, so a text that is too long leaves the members and
  // the last cipher block as they were.
  if (!PlainTextFits(plain.View())) {
    AfxMessageBox(PlainTooLongText, MB_OK, 0);
    return;
  }
  UpdateData(TRUE);
  m_cipher = EncryptTextBlock(m_des, m_strKey1.View(), m_strKey2.View(), m_strPlain.View());
  m_strCipherHex = CString(CipherBlockHex(*m_cipher));
  UpdateData(FALSE);
}

// The keys as last read by 1010 or 1012; the boxes are not read.
void CHybridDlg::OnDecrypt3Des() {
  m_strDecrypted =
      CString(DecryptTextBlock(m_des, m_strKey1.View(), m_strKey2.View(), m_cipher ? &*m_cipher : nullptr));
  // Writes every mapped member, so key boxes edited since the last read go back to the keys used
  // here.
  UpdateData(FALSE);
}

// ---------------------------------------------------------------- the key files

bool CHybridDlg::ReportOutcome(const FileOutcome& outcome, bool decrypting) {
  const CString path(cp936::FromUtf8(outcome.path).value_or(outcome.path));
  switch (outcome.status) {
    case FileStatus::Ok: return true;
    case FileStatus::InputNotOpened:
      if (!decrypting) {
        // The record file is left as it was; the handler goes on with it.
        AfxMessageBox(CString(DesKeyFileText) + path, MB_OK, 0);
        return true;
      }
      AfxMessageBox(CString(RecordMissingText) + path + RecordMissingHint, MB_OK, 0);
      return false;
    case FileStatus::OutputNotCreated: AfxMessageBox(CString(NotCreatedText) + path, MB_OK, 0); return false;
    case FileStatus::OutputNotWritten: ShowWriteFailure(WriteFailedText, outcome.path, outcome.error); return false;
  }
  return false;
}

// Key 1's record goes to box 1022, key 2's to box 1020.
void CHybridDlg::OnEncryptKeys() {
  UpdateData(TRUE);
  if (!m_keys.HasValues()) {
    AfxMessageBox(KeysNotMadeText, MB_OK, 0);
    return;
  }
  // Compares the sum of the lengths, not each length, and relies on DDV_MaxChars to cap each key
  // at DesKeyBytes. With DesKeyBytes at 8, keys of 8 and 7 give 15 and stop here.
  if (m_strKey1.GetLength() + m_strKey2.GetLength() != 2 * static_cast<int>(DesKeyBytes)) {
    AfxMessageBox(KeyLengthText, MB_OK, 0);
    return;
  }
  // Taken after the checks and held until the handler returns, so both key files are written under
  // one lock.
  const DriveCLock lock;
  if (!LockedOrTold(lock)) return;
  const CString* keys[] = {&m_strKey1, &m_strKey2};
  CString* boxes[] = {&m_strKey2Encrypted, &m_strKey1Encrypted};
  // The suffix's position indexes both arrays, which have two entries, so KeySuffixes must not
  // grow beyond two without them.
  for (std::size_t i = 0; i < KeySuffixes.size(); ++i) {
    const KeyEncryption step = EncryptKeyFile(m_keys, KeySuffixes[i], keys[i]->View());
    if (step.desKeyError != 0) {
      ShowWriteFailure(DesKeyWriteText, DriveCPath(DesKeyFileName), step.desKeyError);
      return;
    }
    if (!ReportOutcome(step.outcome, false)) return;
    if (const auto& record = step.record.bytes) {
      *boxes[i] = CString(BytesToHex(record->data(), static_cast<int>(record->size())));
      // Shown inside the loop, so key 1's record stays visible when key 2's step fails.
      UpdateData(FALSE);
    }
  }
}

// Each decrypted key goes to the box labelled for it; the boxes are not read.
void CHybridDlg::OnDecryptKeys() {
  if (!m_keys.HasValues()) {
    AfxMessageBox(KeysNotMadeText, MB_OK, 0);
    return;
  }
  const DriveCLock lock;
  if (!LockedOrTold(lock)) return;
  CString* boxes[] = {&m_strKey1Decrypted, &m_strKey2Decrypted};
  for (std::size_t i = 0; i < KeySuffixes.size(); ++i) {
    const KeyDecryption step = DecryptKeyFile(m_keys, KeySuffixes[i]);
    // A missing record ends the loop here, unlike in OnEncryptKeys: without key 1's record, key
    // 2's is not tried.
    if (!ReportOutcome(step.outcome, true)) return;
    if (const auto& plain = step.plain.bytes) {
      *boxes[i] = CString(TextUpToZero(plain->data(), plain->size()));
      UpdateData(FALSE);
    }
  }
}
