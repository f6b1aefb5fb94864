/*
 * Reads and writes a widget's text by testing its kind at run time, with Get and Set testing in
 * the same order. A top-level window comes first and uses its title. For null or another kind of
 * widget, Get returns an empty string and Set does nothing.
 */
#include "platform/WidgetText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "platform/Cp936Validator.h"
#include "platform/StaticControl.h"

namespace widgettext {

QString Get(const QWidget* widget) {
  if (!widget) return QString();
  if (widget->isWindow()) return widget->windowTitle();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  // Must come before the QLabel test, which a StaticControl also passes: its QLabel text stays
  // empty.
  if (auto* label = qobject_cast<const StaticControl*>(widget)) return label->Text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* plain = qobject_cast<const QLabel*>(widget)) return plain->text();
  return QString();
}

void Set(QWidget* widget, const QString& text) {
  if (!widget) return;
  if (widget->isWindow()) {
    widget->setWindowTitle(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // The program's text is not held to the typing limit; it shows from its
    // start, as on an edit control.
    auto* validator = const_cast<Cp936Validator*>(qobject_cast<const Cp936Validator*>(edit->validator()));
    const int limit = validator ? validator->Limit() : -1;
    if (validator) validator->SetLimit(-1);
    edit->setText(text);
    if (validator) validator->SetLimit(limit);
    edit->setCursorPosition(0);
  } else if (auto* label = qobject_cast<StaticControl*>(widget)) {
    // Called on StaticControl, as QLabel's setText is not virtual and would bypass the stored text
    // and the accessible name.
    label->SetText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* plain = qobject_cast<QLabel*>(widget)) {
    plain->setText(text);
  }
}

}  // namespace widgettext
