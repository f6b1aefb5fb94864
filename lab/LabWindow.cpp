/*
 * Builds the window of four tabbed pages and passes one key set to the pages that use it. Keys
 * come in as message text or from a chosen file, and both ways end in SetKeySet(), which stores
 * them, updates the status line and hands them to the multiply and files pages. The multiply page
 * in turn drives the curve page through the signals connected here.
 */
#include "lab/LabWindow.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/KeySetChecks.h"
#include "lab/CurvePage.h"
#include "lab/DesPage.h"
#include "lab/FilesPage.h"
#include "lab/MultiplyPage.h"
#include "lessons/KeySetLines.h"

LabWindow::LabWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Velantrix 实验室"));
  m_keyState = new QLabel(tr("还没有密钥组。"), this);
  m_keyState->setWordWrap(true);
  auto* open = new QPushButton(tr("打开密钥组文件(&K)..."), this);
  connect(open, &QPushButton::clicked, this, &LabWindow::OpenKeySet);
  auto* top = new QHBoxLayout;
  top->addWidget(m_keyState, 1);
  top->addWidget(open);

  m_pages = new QTabWidget(this);
  m_pages->setAccessibleName(tr("实验室的页"));
  m_curve = new CurvePage(this);
  m_multiply = new MultiplyPage(this);
  m_des = new DesPage(this);
  m_files = new FilesPage(this);
  m_pages->addTab(m_curve, tr("曲线(&1)"));
  m_pages->addTab(m_multiply, tr("点乘(&2)"));
  m_pages->addTab(m_des, tr("DES(&3)"));
  m_pages->addTab(m_files, tr("文件(&4)"));
  // A curve already shown is left alone. Anything the multiply page emits in its own constructor
  // comes before this connection and is not received.
  connect(m_multiply, &MultiplyPage::SmallCurveShown, this, [this](long p, long a, long b) {
    if (m_curve->Curve().p != p || m_curve->Curve().a != a || m_curve->Curve().b != b) m_curve->SetCurve(p, a, b);
  });
  connect(m_multiply, &MultiplyPage::RunningPoint, m_curve, &CurvePage::Mark);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_pages, 1);
  auto* close = new QShortcut(QKeySequence::Close, this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
  resize(1000, 720);
}

void LabWindow::SetKeySet(const EccKeySet& keys) {
  m_keys = keys;
  m_keyState->setText(keys.HasValues() ? tr("密钥组：主窗口最近一次“标准测试运算”的结果（p 有 %1 位）。")
                                             .arg(mp_count_bits(&keys.p))
                                       : tr("还没有密钥组：请先在主窗口运行“标准测试运算”。"));
  m_multiply->SetKeySet(keys);
  m_files->SetKeySet(keys);
}

void LabWindow::Message(const QString& message) {
  const qsizetype end = message.indexOf('\n');
  const QString first = message.left(end < 0 ? message.size() : end).trimmed();
  const QString rest = end < 0 ? QString() : message.mid(end + 1);
  EccKeySet keys;
  // Lines that do not parse drop the whole message and the held keys stay; an "open" or "follow"
  // without lines replaces them with an empty set.
  if (!rest.trimmed().isEmpty() && !ReadKeySetLines(rest.toStdString(), &keys)) return;
  if (first != "open" && first != "follow") return;
  SetKeySet(keys);
  if (first == "open") {
    show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
  }
}

void LabWindow::OpenKeySet() {
  const QString path = QFileDialog::getOpenFileName(this, tr("打开密钥组文件"));
  if (path.isEmpty()) return;
  QFile file(path);
  EccKeySet keys;
  // The tests run left to right: the limit of 1048576 bytes is applied before the file is read
  // into memory, and the keys are checked only once they have parsed.
  if (!file.open(QIODevice::ReadOnly) || file.size() > (1 << 20) ||
      !ReadKeySetLines(file.readAll().toStdString(), &keys) || CheckKeySet(keys, 2).check != KeySetCheck::Passed) {
    m_keyState->setText(tr("%1 不是可用的密钥组文件（velantrix-cli keygen 写出的八行 名称=十进制数）。").arg(path));
    return;
  }
  SetKeySet(keys);
  // SetKeySet() writes the main window's wording, so the path has to be set after it.
  m_keyState->setText(tr("密钥组：%1").arg(path));
}
