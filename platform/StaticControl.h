#pragma once
// A static text control: left or centred, words wrapped as Windows wraps
// them (a word longer than the line breaks where it must), '&' prefixes
// processed unless SS_NOPREFIX. A QLabel underneath, so that assistive
// technology reads it as a label: its shown text is its name, a change is
// announced, and the edit box it labels (its buddy) is named after it.
// A text that announces itself (a result the program shows while the focus
// is elsewhere) is read as a notification and spoken whenever it changes.

#include <QLabel>

class StaticControl : public QLabel {
  Q_OBJECT
 public:
  StaticControl(QWidget* parent, unsigned long style, bool announces = false);

  void SetText(const QString& text);
  QString Text() const { return m_text; }  // as set, prefixes included
  QString ShownText() const;               // as drawn
  bool Centred() const;
  bool WordWrap() const;
  bool Announces() const { return m_announces; }
  // The edit box this text labels; it takes the shown text as its name.
  void SetLabelled(QWidget* box);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  unsigned long m_style;
  bool m_announces;
  QString m_text;
};
