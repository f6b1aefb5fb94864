/*
 * Puts the label's text before screen readers as a notification. Qt calls the factory when it
 * needs the label's interface, and that interface reads its name from the label live. Announce
 * therefore sets the text first and raises the event after.
 */
#include "lab/AnnouncedLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class Notification : public QAccessibleWidget {
 public:
  explicit Notification(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = false;
    return state;
  }
};

// A null result lets Qt go on to other factories and its own widget interface.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("AnnouncedLabel")) return new Notification(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

AnnouncedLabel::AnnouncedLabel(QWidget* parent) : QLabel(parent) {
  // Before the first text: Qt keeps the interface it made first for an object.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void AnnouncedLabel::Announce(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  // The text is stored even while hidden, without an event.
  if (isVisible()) {
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
  }
}
