#pragma once
// A read-only table whose cells can be selected and copied (Ctrl+C or the
// context menu), long values in full: the columns grow and the table scrolls.

#include <QStringList>
#include <QTableWidget>

class CopyTable : public QTableWidget {
  Q_OBJECT
 public:
  // name: the accessible name, what a screen reader says of the table.
  CopyTable(const QString& name, const QStringList& headers, QWidget* parent = nullptr);

  // Replaces every row; each row as many texts as there are columns.
  void SetRows(const QList<QStringList>& rows);
  QString Cell(int row, int column) const;
  // The selected cells as lines of tab-separated texts; the whole table when none is selected.
  QString SelectionText() const;

 public slots:
  void CopySelection();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// A read-only line for one value: selectable, copied whole, scrolled when long.
class QLineEdit;
QLineEdit* ValueLine(const QString& name, QWidget* parent);
