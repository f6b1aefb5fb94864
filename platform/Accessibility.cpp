#include "platform/Accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>

#include "platform/DialogHost.h"
#include "platform/Resources.h"
#include "platform/StaticControl.h"

namespace {

// A menu shown with no owner widget: the system menu's pop-up.
QList<QWidget*> OpenPopups() {
  QList<QWidget*> popups;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(widget) && !widget->parentWidget() && widget->isVisible()) popups.append(widget);
  return popups;
}

class ApplicationRoot : public QAccessibleApplication {
 public:
  int childCount() const override { return QAccessibleApplication::childCount() + int(OpenPopups().size()); }

  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows) return QAccessibleApplication::child(index);
    const QList<QWidget*> popups = OpenPopups();
    return index - windows < popups.size() ? QAccessible::queryAccessibleInterface(popups[index - windows]) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const int index = QAccessibleApplication::indexOfChild(child);
    if (index >= 0 || !child) return index;
    const qsizetype popup = OpenPopups().indexOf(child->object());
    return popup < 0 ? -1 : QAccessibleApplication::childCount() + int(popup);
  }
};

// A static text that announces itself. Orca speaks a notification that is
// shown, focused or not; a label's change of name it drops unless focused.
class Notification : public QAccessibleWidget {
 public:
  explicit Notification(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = false;
    return state;
  }
};

// A box with nothing to type into and a single button (the About box) is
// read whole when it opens, as a message box is. Orca reads a dialog's texts
// only when they have three words or more, which Chinese lines seldom have.
bool ReadsAsAlert(const DialogTemplate& dialogTemplate) {
  int buttons = 0;
  for (const ControlTemplate& control : dialogTemplate.controls) {
    if (control.kind == ControlKind::Edit) return false;
    if (control.kind == ControlKind::Button) ++buttons;
  }
  return buttons == 1;
}

class AlertBox : public QAccessibleWidget {
 public:
  explicit AlertBox(QWidget* widget) : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("DialogHost"))
    if (auto* host = static_cast<DialogHost*>(object); ReadsAsAlert(host->Template())) return new AlertBox(host);
  if (object == qApp && className == QLatin1String("QApplication")) return new ApplicationRoot;
  if (className == QLatin1String("StaticControl"))
    if (auto* label = static_cast<StaticControl*>(object); label->Announces()) return new Notification(label);
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }
