/*
 * Builds a dialog's widgets from its template and turns Qt events into window messages for the
 * owning CDialog. The constructor fixes the font first, because the units derived from it size the
 * menu bar's width, the client area and the controls. Button clicks, menu choices and keys become
 * WM_COMMAND, while closing and painting become WM_SYSCOMMAND and WM_PAINT. The window does not
 * end itself on these; Finish does that. An application-wide event filter, held for the object's
 * lifetime, catches the menu and help keys before the focused control sees them.
 */
#include "platform/DialogHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "platform/CDialog.h"
#include "platform/CMenu.h"
#include "platform/CPaintDC.h"
#include "platform/Cp936Validator.h"
#include "platform/DialogFont.h"
#include "platform/IconHandle.h"
#include "platform/QtText.h"
#include "platform/StaticControl.h"
#include "platform/WidgetHandle.h"

namespace {

// Live hosts in order of construction, so the last one is the newest. The constructor adds and the
// destructor removes each pointer; the list owns nothing.
std::vector<DialogHost*>& Running() {
  static std::vector<DialogHost*> hosts;
  return hosts;
}

// The dialog's background: a right click here opens the system menu.
class BackgroundArea : public QWidget {
 public:
  explicit BackgroundArea(DialogHost* host) : QWidget(host), m_host(host) {}

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override { m_host->OpenSystemMenu(event->globalPos()); }

 private:
  DialogHost* m_host;
};

// StrongFocus includes the TabFocus bit that the constructor tests when it chains the tab order;
// ClickFocus leaves the control out of it.
Qt::FocusPolicy FocusFor(DWORD style) { return (style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus; }

// Height shared by two controls: y 10, cy 8 and y 12, cy 14 give min(18, 26) - max(10, 12) = 6.
// Zero or less means they share no row.
int RowOverlap(const ControlTemplate& a, const ControlTemplate& b) {
  return std::min(a.y + a.cy, b.y + b.cy) - std::max(a.y, b.y);
}

// The static text a sighted user pairs with an edit box: on its row (the
// most vertical overlap) and to its left, the nearest of equals.
const ControlTemplate* LabelOf(const ControlTemplate& box, const std::vector<ControlTemplate>& controls) {
  const ControlTemplate* best = nullptr;
  for (const ControlTemplate& c : controls) {
    if (c.kind != ControlKind::Static || c.x >= box.x || RowOverlap(c, box) <= 0) continue;
    // On equal overlap the larger right edge wins: a label ending at 40 beats one ending at 25 for
    // a box at 45.
    if (!best || RowOverlap(c, box) > RowOverlap(*best, box) ||
        (RowOverlap(c, box) == RowOverlap(*best, box) && c.x + c.cx > best->x + best->cx))
      best = &c;
  }
  return best;
}

}  // namespace

DialogHost::DialogHost(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_template(dialogTemplate) {
  Running().push_back(this);

  Qt::WindowFlags flags = (m_template.exStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
  // CustomizeWindowHint switches off the default title bar hints, so the system menu and close
  // button appear only with WS_SYSMENU.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (m_template.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  setWindowTitle(qttext::ToQString(m_template.caption ? m_template.caption : ""));

  // The font must be settled before any mapping, as m_units comes from its metrics. A missing or
  // non-positive size becomes 9 points.
  const QFont font = DialogFont(qttext::ToQString(m_template.fontName ? m_template.fontName : ""),
                                m_template.fontPoints > 0 ? m_template.fontPoints : 9);
  setFont(font);
  m_units = FontBaseUnits(font);

  // The bar has to exist before its height is asked for; without one, top is 0 and the client area
  // starts at the window's upper edge.
  if (m_template.menuId) BuildMenuBar(m_template.menuId);
  const int top = MenuBarHeight();
  const PixelRect client = MapDialogRect(0, 0, m_template.cx, m_template.cy, m_units);
  m_client = new BackgroundArea(this);
  m_client->setGeometry(0, top, client.width, client.height);
  if (m_menuBar) m_menuBar->setGeometry(0, 0, client.width, top);
  setFixedSize(client.width, top + client.height);

  QWidget* previous = nullptr;
  for (const ControlTemplate& control : m_template.controls) {
    QWidget* widget = BuildControl(control);
    // Keeps template order, one entry per control, so that an index into the template also finds
    // the widget. PairLabels relies on this.
    m_controls.emplace_back(control.id, widget);
    if (widget->focusPolicy() & Qt::TabFocus) {
      // Links each tab stop to the one before, which makes the tab order follow the template.
      if (previous) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
  }
  PairLabels();
  // Installed on the application because keys go to the focused child, not to this window.
  // eventFilter sorts out events of other windows.
  qApp->installEventFilter(this);
}

DialogHost::~DialogHost() {
  qApp->removeEventFilter(this);
  auto& running = Running();
  // Removes by value, so hosts may be destroyed in any order.
  running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

DialogHost* DialogHost::Topmost() { return Running().empty() ? nullptr : Running().back(); }

void DialogHost::BuildMenuBar(UINT menuId) {
  const MenuTemplate* menu = FindMenu(menuId);
  if (!menu) return;
  m_menuBar = new QMenuBar(this);
  // Keeps the bar inside the window, where the constructor has reserved its height.
  m_menuBar->setNativeMenuBar(false);
  m_menuBar->setAccessibleName(QString::fromUtf16(u"菜单栏"));
  for (const MenuItemTemplate& item : menu->items) {
    QAction* action = m_menuBar->addAction(qttext::ToQString(item.text ? item.text : ""));
    action->setData(item.id);
    const UINT id = item.id;
    // With this as context object, a command still queued when the host is destroyed is dropped
    // instead of reaching a dead object.
    connect(
        action, &QAction::triggered, this, [this, id] { SendCommand(static_cast<int>(id)); }, Qt::QueuedConnection);
  }
}

void DialogHost::PairLabels() {
  const std::vector<ControlTemplate>& controls = m_template.controls;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].kind != ControlKind::Edit) continue;
    const ControlTemplate* label = LabelOf(controls[i], controls);
    if (!label) continue;
    // LabelOf returns a pointer into the same vector, so the subtraction yields the label's index.
    // The cast below holds because BuildControl makes a StaticControl for every Static entry.
    const auto index = static_cast<std::size_t>(label - controls.data());
    static_cast<StaticControl*>(m_controls[index].second)->SetLabelled(m_controls[i].second);
  }
}

int DialogHost::MenuBarHeight() const { return m_menuBar ? m_menuBar->sizeHint().height() : 0; }

QWidget* DialogHost::BuildControl(const ControlTemplate& control) {
  const PixelRect r = MapDialogRect(control.x, control.y, control.cx, control.cy, m_units);
  const QString text = qttext::ToQString(control.text ? control.text : "");
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::Static: {
      // A static of its own id that the template leaves empty shows the
      // program's results.
      const bool announces = control.id != IDC_STATIC && text.isEmpty();
      auto* label = new StaticControl(m_client, control.style, announces);
      label->SetText(text);
      widget = label;
      break;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(m_client);
      edit->setFrame((control.style & WS_BORDER) != 0);
      // The edit box owns its validator. It starts without a byte limit; DDV_MaxChars later finds
      // it through the box and sets one.
      edit->setValidator(new Cp936Validator(edit));
      edit->setReadOnly((control.style & ES_READONLY) != 0);
      // The low two bits of an edit style hold the alignment, so they are compared as a value
      // rather than tested as a flag.
      if ((control.style & 0x3) == ES_CENTER) edit->setAlignment(Qt::AlignHCenter);
      edit->setText(text);
      edit->setFocusPolicy(FocusFor(control.style));
      widget = edit;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(text, m_client);
      // An auto-default button would become the default on gaining focus; turning this off leaves
      // the choice to the template's BS_DEFPUSHBUTTON, which DefaultButton looks for.
      button->setAutoDefault(false);
      button->setDefault((control.style & 0xF) == BS_DEFPUSHBUTTON);
      button->setFocusPolicy(FocusFor(control.style));
      const int id = control.id;
      connect(
          button, &QPushButton::clicked, this, [this, id] { SendCommand(id, BN_CLICKED); }, Qt::QueuedConnection);
      widget = button;
      break;
    }
    case ControlKind::Icon: {
      auto* label = new QLabel(m_client);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      if (HICON icon = LoadIconResource(control.iconId)) label->setPixmap(icon->large);
      label->setFocusPolicy(Qt::NoFocus);
      // An icon control takes the size of its icon.
      label->setGeometry(r.x, r.y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
      widget = label;
      break;
    }
  }
  // Icons have already been given their system size, which the template's rectangle would
  // overwrite.
  if (control.kind != ControlKind::Icon) widget->setGeometry(r.x, r.y, r.width, r.height);
  widget->setEnabled((control.style & WS_DISABLED) == 0);
  widget->setProperty("velantrixControlId", control.id);
  if (const char* description = FindAccessibleDescription(m_template.id, control.id))
    widget->setAccessibleDescription(qttext::ToQString(description));
  return widget;
}

// Returns the first control with the id. Statics sharing IDC_STATIC therefore cannot be told apart
// here; null means no control has the id.
QWidget* DialogHost::Control(int id) const {
  for (const auto& [controlId, widget] : m_controls)
    if (controlId == id) return widget;
  return nullptr;
}

// A widget that is not a direct entry of m_controls gives IDC_STATIC, the same answer as an
// unnamed static.
int DialogHost::ControlId(const QWidget* widget) const {
  for (const auto& [controlId, w] : m_controls)
    if (w == widget) return controlId;
  return IDC_STATIC;
}

QPushButton* DialogHost::DefaultButton() const {
  for (const auto& [id, widget] : m_controls)
    if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isDefault()) return button;
  return nullptr;
}

// Commands from menus and buttons arrive queued, as Windows posts them: the
// click or accessibility action that chose one returns before a dialog or
// message box it opens runs its modal loop (a screen reader's call would
// otherwise wait for the dialog to close).
void DialogHost::SendCommand(int id, UINT code) {
  // The id fills the low word and the notification code the high word: id 1 with code 2 gives
  // 0x00020001.
  m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0);
}

void DialogHost::OpenSystemMenu(const QPoint& globalPos) {
  CMenu* menu = m_owner.GetSystemMenu(FALSE);
  if (!menu) return;
  // Opened with its first item current, so that a screen reader reads it.
  QMenu* popup = MenuOf(*menu);
  popup->popup(globalPos);
  // Separators and disabled items are skipped; if nothing is enabled, the menu opens without a
  // current item.
  for (QAction* action : popup->actions())
    if (!action->isSeparator() && action->isEnabled()) {
      popup->setActiveAction(action);
      break;
    }
}

void DialogHost::PlaceOnScreen() {
  const QWidget* over = parentWidget();
  QRect area = over ? over->frameGeometry() : QRect();
  if (!over) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    area = screen ? screen->availableGeometry() : QRect(0, 0, width(), height());
  }
  // Centres over the parent's frame, or else the primary screen's free area. For an area of 800 x
  // 600 at the origin, QRect's centre is (399, 299), so a 200 x 100 window moves to (299, 249).
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void DialogHost::Finish(int result) {
  // Must be set before done(), so that a close event from here on is accepted and not sent to the
  // owner as another SC_CLOSE.
  m_finishing = true;
  done(result);
}

// Qt's own accept and reject would end the dialog at once; here the owner's IDOK and IDCANCEL
// handling decides.
void DialogHost::accept() { SendCommand(IDOK); }
void DialogHost::reject() { SendCommand(IDCANCEL); }

void DialogHost::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: SendCommand(IDCANCEL); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A focused button takes Enter ahead of the default button; IDOK is sent directly only when
      // there is neither.
      if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
      } else if (QPushButton* button = DefaultButton()) {
        button->click();
      } else {
        SendCommand(IDOK);
      }
      return;
    // Goes past QDialog to QWidget, keeping QDialog's own Escape and Enter handling out.
    default: QWidget::keyPressEvent(event);
  }
}

void DialogHost::closeEvent(QCloseEvent* event) {
  if (m_finishing) {
    event->accept();
    return;
  }
  // The window stays open unless the owner's handling of SC_CLOSE ends it through Finish.
  event->ignore();
  m_owner.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogHost::paintEvent(QPaintEvent*) {
  // Painting() is true just while the owner handles WM_PAINT, which SendMessage completes before
  // returning.
  m_painting = true;
  m_owner.SendMessage(WM_PAINT, 0, 0);
  m_painting = false;
}

void DialogHost::changeEvent(QEvent* event) {
  // A minimised window shows no controls, only what WM_PAINT draws.
  if (event->type() == QEvent::WindowStateChange) {
    const bool minimised = isMinimized();
    m_client->setVisible(!minimised);
    if (m_menuBar) m_menuBar->setVisible(!minimised);
  }
  QDialog::changeEvent(event);
}

// Alt pressed and released alone, as the window system delivers it.
void DialogHost::GiveMenuBarTheKeyboard(QWidget* focused) {
  if (!m_menuBar) return;
  // These events pass through eventFilter again, but Key_Alt matches none of its cases, so they
  // reach the widget without recursion. The override starts ignored because a new event counts as
  // accepted.
  QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
  shortcut.ignore();
  QApplication::sendEvent(focused, &shortcut);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(focused, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(focused, &release);
}

// Desktops often keep Alt+Space for themselves, so the context-menu key and
// Shift+F10 open the system menu too, from any control.
bool DialogHost::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::KeyPress && type != QEvent::ContextMenu) || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // Every window's events arrive here, including those of message boxes and popup menus; only this
  // window's own widgets go on.
  if (widget->window() != this) return false;
  const QPoint menuAt = m_client->mapToGlobal(QPoint(0, 0));
  if (type == QEvent::ContextMenu) {
    // Mouse requests pass on to the widget under the pointer, where BackgroundArea answers them.
    if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard) return false;
    OpenSystemMenu(menuAt);
    return true;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = key->key();
  // The keypad flag says only where the key sits; left in, it would defeat the exact comparisons
  // below.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if ((code == Qt::Key_Space && modifiers == Qt::AltModifier) ||
      (code == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
      (code == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
    OpenSystemMenu(menuAt);
    return true;
  }
  if (code == Qt::Key_F10 && modifiers == Qt::NoModifier) {
    GiveMenuBarTheKeyboard(widget);
    // F10 is consumed even when there is no menu bar to receive the keyboard.
    return true;
  }
  if (code == Qt::Key_F1 && modifiers == Qt::NoModifier) {
    SendCommand(ID_HELP);
    return true;
  }
  return false;
}
