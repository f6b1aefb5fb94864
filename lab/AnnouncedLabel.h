#pragma once
// A label whose every new text a screen reader speaks, wherever the focus is:
// Orca 43 drops a label's change of name unless it has the focus, but speaks
// a notification that is shown. The label is exposed as a notification and
// sends ObjectShow with each new text.

#include <QLabel>

class AnnouncedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit AnnouncedLabel(QWidget* parent = nullptr);

  // Shows and announces the text.
  void Announce(const QString& text);
};
