#pragma once
// Keeps an edit box to characters code page 936 can encode and, when a limit
// is set, to at most that many bytes: what was just typed or pasted is cut
// back to fit, as an edit control's text limit does. A longer text set by the
// program stays, as it does on an edit control; typing cannot lengthen it.

#include <QValidator>

class Cp936Validator : public QValidator {
  Q_OBJECT
 public:
  explicit Cp936Validator(QObject* parent) : QValidator(parent) {}

  void SetLimit(int maxBytes) { m_limit = maxBytes; }
  int Limit() const { return m_limit; }

  State validate(QString& input, int& pos) const override;

 private:
  int m_limit = -1;
  mutable int m_accepted = 0;  // byte length of the last text let through
};
