#include "HybridDlg.h"

#include <algorithm>
#include <vector>

#include "KeySetNotice.h"
#include "engine/FileEncryption.h"
#include "engine/IntCodecs.h"
#include "platform/Cp936.h"

namespace {

constexpr char KeyLengthText[] = "2个密钥长度不是16个字符!";
constexpr char PlainTooLongText[] = "需要加密内容太长:最多254个字节(一个汉字占2个字节)!";
constexpr char DesKeyFileText[] = "des密钥文件打开失败";
constexpr char NotCreatedText[] = "can not open the file!\n";
constexpr char RecordMissingText[] = "加密密钥文件打开失败";
constexpr char RecordMissingHint[] = "\n请先按“加密密钥”。";
constexpr char DesKeyFile[] = "C:\\des.dat";

// At most KeyFileBufferSize bytes of the file into a zero-filled buffer;
// false when it does not open.
bool ReadKeyFile(LPCTSTR name, std::vector<unsigned char>& buffer, UINT& length) {
  CFile file;
  if (!file.Open(name, CFile::modeRead)) return false;
  buffer.assign(KeyFileBufferSize, 0);
  length = static_cast<UINT>(std::min<ULONGLONG>(file.GetLength(), KeyFileBufferSize));
  length = file.Read(buffer.data(), length);
  file.Close();
  return true;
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
  // The first removal that fails ends the removals.
  try {
    CFile::Remove(DesKeyFile);
    CFile::Remove("C:\\jiamides.dat");
    CFile::Remove("C:\\jiemijiamides.dat");
  } catch (const CFileException&) {
  }
  return TRUE;
}

// ---------------------------------------------------------------- triple DES

void CHybridDlg::OnEncrypt3Des() {
  CString plain;
  GetDlgItemText(IDC_PLAINTEXT, plain);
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
  m_strDecrypted = CString(DecryptTextBlock(m_des, m_strKey1.View(), m_strKey2.View(),
                                            m_cipher ? &*m_cipher : nullptr));
  UpdateData(FALSE);
}

// ---------------------------------------------------------------- the key files

bool CHybridDlg::ReportOutcome(const FileOutcome& outcome, bool decrypting) {
  const CString path(cp936::FromUtf8(outcome.path).value_or(outcome.path));
  switch (outcome.status) {
    case FileStatus::Ok:
      return true;
    case FileStatus::InputNotOpened:
      if (!decrypting) {
        // The record file is left as it was; the handler goes on with it.
        AfxMessageBox(CString(DesKeyFileText) + path, MB_OK, 0);
        return true;
      }
      AfxMessageBox(CString(RecordMissingText) + path + RecordMissingHint, MB_OK, 0);
      return false;
    case FileStatus::OutputNotCreated:
      AfxMessageBox(CString(NotCreatedText) + path, MB_OK, 0);
      return false;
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
  if (m_strKey1.GetLength() + m_strKey2.GetLength() != 2 * static_cast<int>(DesKeyBytes)) {
    AfxMessageBox(KeyLengthText, MB_OK, 0);
    return;
  }
  struct KeyStep {
    const CString& key;
    const char* suffix;
    LPCTSTR recordFile;
    CString& box;
  };
  const KeyStep steps[] = {{m_strKey1, "", "C:\\jiamides.dat", m_strKey2Encrypted},
                           {m_strKey2, "1", "C:\\jiami1des.dat", m_strKey1Encrypted}};
  for (const KeyStep& step : steps) {
    CFile desFile;
    if (desFile.Open(DesKeyFile, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite)) {
      desFile.Write(step.key.GetString(), static_cast<UINT>(DesKeyBytes));
      desFile.Close();
    }
    const FileOutcome outcome =
        EccEncryptFile(&m_keys.Kx, &m_keys.Ky, &m_keys.Gx, &m_keys.Gy, &m_keys.a, &m_keys.p, step.suffix);
    if (!ReportOutcome(outcome, false)) return;
    std::vector<unsigned char> buffer;
    UINT length = 0;
    if (ReadKeyFile(step.recordFile, buffer, length)) {
      step.box = CString(BytesToHex(buffer.data(), static_cast<int>(length)));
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
  struct KeyStep {
    const char* suffix;
    LPCTSTR plainFile;
    CString& box;
  };
  const KeyStep steps[] = {{"", "C:\\jiemijiamides.dat", m_strKey1Decrypted},
                           {"1", "C:\\jiemi1jiami1des.dat", m_strKey2Decrypted}};
  for (const KeyStep& step : steps) {
    const FileOutcome outcome = EccDecryptFile(&m_keys.k, &m_keys.a, &m_keys.p, step.suffix);
    if (!ReportOutcome(outcome, true)) return;
    std::vector<unsigned char> buffer;
    UINT length = 0;
    if (ReadKeyFile(step.plainFile, buffer, length)) {
      step.box = CString(TextUpToZero(buffer.data(), length));
      UpdateData(FALSE);
    }
  }
}
