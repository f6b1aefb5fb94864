/*
 * Decrypts a record file with the current key set and lists each group's working in a table. The
 * file is picked from two names in drive C: or through a file dialog, and both ways lead to
 * Read(). That method needs a key set given earlier through SetKeySet(), takes the drive lock when
 * the file lies in drive C:, works the file, then fills the table and the status line. A missing
 * key set, a lock not obtained or a file that does not open ends it early with a message in that
 * line.
 */
#include "lab/FilesPage.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <optional>

#include "base/DriveC.h"
#include "base/DriveCLock.h"
#include "base/OpenFiles.h"
#include "lab/CopyTable.h"
#include "lessons/KeyFileLayout.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString PointText(const PointValue& point) { return QStringLiteral("(%1, %2)").arg(Q(point.x), Q(point.y)); }

// One character comes out for each byte, so positions in the text match byte positions: 0x20 to
// 0x7e stand as they are, and 0x41 0x0a gives "A" and a middle dot.
QString Printable(const Bytes& bytes) {
  QString text;
  for (unsigned char c : bytes) text += (c >= 0x20 && c < 0x7f) ? QChar(c) : QChar(0x00b7);
  return text;
}

// A file directly in drive C:, where the hybrid demonstration writes and reads.
bool InDriveC(const QString& path) {
  // canonicalPath() is empty for a folder that does not exist, so without the isEmpty() test two
  // missing folders would compare equal. Only the file's own folder counts: a file in a subfolder
  // of the root does not match.
  const QString root = QDir(Q(DriveCRoot())).canonicalPath();
  return !root.isEmpty() && QFileInfo(path).absoluteDir().canonicalPath() == root;
}

}  // namespace

FilesPage::FilesPage(QWidget* parent) : QWidget(parent) {
  m_file = new QComboBox(this);
  m_file->setAccessibleName(tr("记录文件"));
  for (const char* suffix : {"", "1"}) {
    const std::string name = DecryptionSourceName(suffix);
    m_file->addItem(Q(name), Q(DriveCPath(name)));
  }
  auto* label = new QLabel(tr("记录文件(&F):"), this);
  label->setBuddy(m_file);
  auto* read = new QPushButton(tr("读取(&R)"), this);
  auto* open = new QPushButton(tr("打开其他文件(&O)..."), this);
  connect(read, &QPushButton::clicked, this, &FilesPage::ReadChosen);
  connect(open, &QPushButton::clicked, this, &FilesPage::OpenOther);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(m_file, 1);
  row->addWidget(read);
  row->addWidget(open);

  m_state = new QLabel(tr("在主窗口的“混合加密”中按“加密密钥”后，这里读取 C: 中的记录文件。"), this);
  m_state->setWordWrap(true);
  m_state->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_groups = new CopyTable(tr("各组"),
                           {tr("组"), tr("C1"), tr("C2"), tr("T = k·C1"), tr("λ"), tr("M1"), tr("M2"),
                            tr("恢复的字节（十六进制）"), tr("恢复的字节（文本）")},
                           this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(m_state);
  layout->addWidget(m_groups, 1);
}

void FilesPage::SetKeySet(const EccKeySet& keys) { m_keys = keys; }

void FilesPage::ReadChosen() { Read(m_file->currentData().toString()); }

void FilesPage::OpenOther() {
  const QString path = QFileDialog::getOpenFileName(this, tr("打开记录文件"), Q(DriveCRoot()));
  if (!path.isEmpty()) Read(path);
}

bool FilesPage::Read(const QString& path) {
  // Old rows go first, so a failed read does not leave another file's groups under its message.
  m_groups->SetRows({});
  if (!m_keys.HasValues()) {
    m_state->setText(tr("还没有密钥组：请先在主窗口运行“标准测试运算”。"));
    return false;
  }
  // Drive C: is read in turn with the dialogs and velantrix-cli demo, which write it.
  std::optional<DriveCLock> lock;
  // The optional is declared outside this block so that the lock object lives until Read()
  // returns, through the opening and the decryption.
  if (InDriveC(path)) {
    lock.emplace(m_driveWaitMs);
    if (!lock->Held()) {
      const QString root = Q(lock->Root());
      m_state->setText(lock->Error() == EWOULDBLOCK
                           ? tr("C: 盘目录正被另一个程序使用：%1。请稍后再试。").arg(root)
                           : tr("C: 盘目录无法锁定：%1：%2").arg(root, QString::fromLocal8Bit(std::strerror(lock->Error()))));
      return false;
    }
  }
  InputFile in;
  if (const int error = in.Open(path.toStdString())) {
    m_state->setText(tr("无法读取 %1：%2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
    return false;
  }
  m_working = WorkFileDecryption(m_keys, in.Stream());
  QList<QStringList> rows;
  for (const DecryptionGroupWorking& group : m_working.groups) {
    rows << QStringList{QString::number(group.index),
                        PointText(group.c1),
                        PointText(group.c2),
                        PointText(group.t) + (group.tComputed ? QString() : tr("（沿用上一组）")),
                        group.hasValue ? Q(group.lambda) : tr("无值"),
                        Q(group.m1),
                        Q(group.m2),
                        Q(Hex(group.bytes)),
                        Printable(group.bytes)};
  }
  m_groups->SetRows(rows);
  QString state = tr("%1：%2 组，恢复 %3 个字节：%4")
                      .arg(path)
                      .arg(m_working.groups.size())
                      .arg(m_working.output.size())
                      .arg(Q(Hex(m_working.output)));
  // A mismatch is reported in the text only: Read() still returns true, which says that the file
  // was opened and worked, not that the keys fit it.
  if (m_working.outcome.failedGroups > 0)
    state += tr("；%1 组没有带回标记，文件或密钥组不相配。").arg(m_working.outcome.failedGroups);
  m_state->setText(state);
  return true;
}
