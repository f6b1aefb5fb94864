#pragma once
// A static text control: left or centred, words wrapped as Windows wraps
// them (a word longer than the line breaks where it must), '&' prefixes
// processed unless SS_NOPREFIX.

#include <QWidget>

class StaticControl : public QWidget {
  Q_OBJECT
 public:
  StaticControl(QWidget* parent, unsigned long style);

  void SetText(const QString& text);
  QString Text() const { return m_text; }  // as set, prefixes included
  QString ShownText() const;               // as drawn
  bool Centred() const;
  bool WordWrap() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  unsigned long m_style;
  QString m_text;
};
