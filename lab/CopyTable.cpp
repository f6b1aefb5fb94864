/*
 * Fills a table from plain rows of text and hands its selection to the clipboard. The context
 * menu's action and the copy key both end in CopySelection, which takes its text from
 * SelectionText. SetRows replaces the items, so a pointer to an item does not outlive the next
 * call.
 */
#include "lab/CopyTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <map>

CopyTable::CopyTable(const QString& name, const QStringList& headers, QWidget* parent) : QTableWidget(parent) {
  setAccessibleName(name);
  setColumnCount(static_cast<int>(headers.size()));
  setHorizontalHeaderLabels(headers);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(tr("复制(&C)"), this);
  copy->setShortcut(QKeySequence::Copy);
  // Limits the shortcut to the table that has the focus, so several tables in one window do not
  // claim it together.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, &CopyTable::CopySelection);
  addAction(copy);
}

void CopyTable::SetRows(const QList<QStringList>& rows) {
  setUpdatesEnabled(false);
  clearContents();
  setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    // A row shorter than the headers leaves null items, which Cell reads as empty; surplus texts
    // are dropped.
    for (int c = 0; c < columnCount() && c < rows[r].size(); ++c) {
      auto* item = new QTableWidgetItem(rows[r][c]);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      setItem(r, c, item);
    }
  }
  // Every column as wide as its longest text: long numbers are shown whole and scroll.
  resizeColumnsToContents();
  setUpdatesEnabled(true);
}

QString CopyTable::Cell(int row, int column) const {
  const QTableWidgetItem* it = item(row, column);
  return it ? it->text() : QString();
}

QString CopyTable::SelectionText() const {
  // Sorted maps put the cells in reading order whatever the order of selection. Unselected columns
  // leave no gap: columns 0 and 2 of a row give two texts and one tab.
  std::map<int, std::map<int, QString>> cells;
  for (const QTableWidgetItem* it : selectedItems()) cells[it->row()][it->column()] = it->text();
  if (cells.empty()) {
    for (int r = 0; r < rowCount(); ++r)
      for (int c = 0; c < columnCount(); ++c) cells[r][c] = Cell(r, c);
  }
  QStringList lines;
  for (const auto& [row, columns] : cells) {
    QStringList texts;
    for (const auto& [column, text] : columns) texts << text;
    lines << texts.join('\t');
  }
  return lines.join('\n');
}

void CopyTable::CopySelection() { QApplication::clipboard()->setText(SelectionText()); }

void CopyTable::keyPressEvent(QKeyEvent* event) {
  // The base class would copy the current cell alone.
  if (event->matches(QKeySequence::Copy)) {
    CopySelection();
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

QLineEdit* ValueLine(const QString& name, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setReadOnly(true);
  line->setAccessibleName(name);
  return line;
}
