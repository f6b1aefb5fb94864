/*
 * Runs the main window, whose m_keys is the source for everything it opens. The standard test
 * fills m_keys, shows three of its values and passes the set to a running Lab; the two
 * demonstrations each receive the set as it stands when they open. System menu commands lead to
 * the About box and the Lab.
 */
#include "app/VelantrixDlg.h"

#include "app/AboutDlg.h"
#include "app/HybridDlg.h"
#include "app/IconOrigin.h"
#include "app/KeyTransportDlg.h"
#include "app/LabLink.h"
#include "engine/IntCodecs.h"
#include "engine/KeyGeneration.h"
#include "lessons/ProgramTexts.h"

BEGIN_MESSAGE_MAP(CVelantrixDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_COMMAND(ID_STANDARD_TEST, OnStandardTest)
  ON_COMMAND(ID_KEY_DISTRIBUTION, OnKeyDistribution)
  ON_COMMAND(ID_HYBRID_ENCRYPTION, OnHybridEncryption)
END_MESSAGE_MAP()

CVelantrixDlg::CVelantrixDlg(CWnd* pParent) : CDialog(IDD, pParent), m_lab(std::make_unique<LabLink>()) {
  // Needs the application object to exist already, since AfxGetApp returns null without one.
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

// Defined here, where LabLink is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
CVelantrixDlg::~CVelantrixDlg() = default;

void CVelantrixDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_EDIT_K, m_strK);
  DDX_Text(pDX, IDC_EDIT_X, m_strX);
  DDX_Text(pDX, IDC_EDIT_Y, m_strY);
}

BOOL CVelantrixDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (pSysMenu != nullptr) {
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (!strAboutMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_STRING, IDM_LAB, LabItem);
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  return TRUE;
}

void CVelantrixDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // Windows uses the low four bits of a system command itself, so they are masked off: 0x0043
  // would still match IDM_LAB, 0x0040.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else if ((nID & 0xFFF0) == IDM_LAB) {
    m_lab->Open(m_keys);
  } else {
    CDialog::OnSysCommand(nID, lParam);
  }
}

void CVelantrixDlg::OnPaint() {
  // A minimised window draws its own icon; otherwise the base class paints.
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const CPoint origin = IconOrigin(rect.Width(), rect.Height(), cxIcon, cyIcon);
    dc.DrawIcon(origin.x, origin.y, m_hIcon);
  } else {
    CDialog::OnPaint();
  }
}

HCURSOR CVelantrixDlg::OnQueryDragIcon() { return m_hIcon; }

void CVelantrixDlg::OnStandardTest() {
  RunStandardTest(&m_keys);
  m_strK = CString(DisplayDigits(&m_keys.k));
  m_strX = CString(DisplayDigits(&m_keys.Kx));
  m_strY = CString(DisplayDigits(&m_keys.Ky));
  UpdateData(FALSE);
  // Comes after RunStandardTest, so that the Lab gets the new set.
  m_lab->Follow(m_keys);
}

void CVelantrixDlg::OnKeyDistribution() {
  CKeyTransportDlg dlg;
  // Set before DoModal, which returns only once the dialog has closed.
  dlg.m_keys = m_keys;
  dlg.DoModal();
}

void CVelantrixDlg::OnHybridEncryption() {
  CHybridDlg dlg;
  dlg.m_keys = m_keys;
  dlg.DoModal();
}
