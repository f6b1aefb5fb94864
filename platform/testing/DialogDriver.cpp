/*
 * Works a dialog by sending its widgets the events that a mouse and keyboard would cause, and
 * reads back what they show. Methods look up the dialog's widgets afresh on each call and do
 * nothing, or return an empty value, when the widget is not there. Keys go mainly through SendKey
 * and clicks through ClickAt; both send press and release synchronously and then deliver queued
 * commands, so a test can check the effect as soon as the call returns. The queries read the live
 * widgets and cache nothing, but TabOrder moves the focus to find its answer.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/CDialog.h"
#include "platform/CMenu.h"
#include "platform/Cp936Validator.h"
#include "platform/DialogHost.h"
#include "platform/QtText.h"
#include "platform/StaticControl.h"
#include "platform/WidgetHandle.h"
#include "platform/WidgetText.h"
#include "platform/testing/TestHooks.h"

namespace TestHooks {
namespace {

// The cast gives null both for a dialog without a widget and for a widget that is no DialogHost,
// so callers test the result.
DialogHost* HostOf(const CDialog& dialog) { return qobject_cast<DialogHost*>(WidgetOf(dialog)); }

QWidget* ControlOf(const CDialog& dialog, int id) {
  DialogHost* host = HostOf(dialog);
  return host ? host->Control(id) : nullptr;
}

// Commands that a click or key chose arrive queued: deliver them before the
// driver returns, as the event loop would.
void DeliverCommands() { QCoreApplication::sendPostedEvents(); }

// The event goes straight to target, whichever window is active. QApplication passes a key press
// that the target ignores up to its parents, which is how the dialog can get keys its controls do
// not use.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString()) {
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
  DeliverCommands();
}

QWidget* FocusTarget(const CDialog& dialog) {
  DialogHost* host = HostOf(dialog);
  if (!host) return nullptr;
  // Within a window this is the child that last took the focus, and it is known even while the
  // window is not active. Without one, the key goes to the host itself.
  QWidget* focused = host->focusWidget();
  return focused ? focused : host;
}

// The position is in the widget's own coordinates, and widget must not be null. The buttons
// argument is the state after the event: the left button is down for the press, and none is for
// the release.
void ClickAt(QWidget* widget, const QPoint& pos) {
  const QPointF local(pos);
  const QPointF global(widget->mapToGlobal(pos));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  DeliverCommands();
}

// The command id travels in the action's data. A separator is reported as id 0 whatever its data
// holds, and an action without data also reads as 0.
std::vector<MenuItemInfo> ItemsOf(const QList<QAction*>& actions) {
  std::vector<MenuItemInfo> items;
  for (const QAction* action : actions)
    items.push_back({action->isSeparator() ? 0 : action->data().toUInt(), qttext::FromQString(action->text()),
                     action->isSeparator()});
  return items;
}

QMenu* SystemMenuOf(CDialog& dialog) {
  CMenu* menu = dialog.GetSystemMenu(FALSE);
  return menu ? MenuOf(*menu) : nullptr;
}

}  // namespace

DialogDriver::DialogDriver(CDialog& dialog) : m_dialog(dialog) {}

void DialogDriver::Type(int id, std::u8string_view utf8) {
  QWidget* control = ControlOf(m_dialog, id);
  if (!control) return;
  // A line edit selects all its text when the focus comes by Tab, and the first key would then
  // replace it. The mouse reason avoids that, and end(false) puts the cursor last with nothing
  // selected, so the typed text is appended.
  control->setFocus(Qt::MouseFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->end(false);
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
  for (qsizetype i = 0; i < text.size();) {
    // A character above U+FFFF takes two UTF-16 units, which must arrive in one key event. For "a"
    // followed by U+20000 the size is 3, and the loop sends one unit, then two. A high surrogate
    // at the very end goes alone.
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString unit = text.mid(i, n);
    // Qt's codes for letter keys are the upper-case ASCII values, so "a" is sent as key 65 with
    // text "a". A character outside ASCII gets key 0, and only the text carries it.
    const int key = unit.size() == 1 && unit.at(0).unicode() < 0x80 ? unit.at(0).toUpper().unicode() : 0;
    SendKey(control, key, Qt::NoModifier, unit);
    i += n;
  }
}

void DialogDriver::TypeText(int id, const CString& text) {
  const QByteArray utf8 = qttext::ToQString(text).toUtf8();
  // The view points into utf8, which therefore has to live until Type returns.
  Type(id,
       std::u8string_view(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size())));
}

void DialogDriver::Paste(int id, std::u8string_view utf8) {
  QWidget* control = ControlOf(m_dialog, id);
  if (!control) return;
  control->setFocus(Qt::MouseFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->end(false);
  // This replaces the application's clipboard content, and nothing puts the old content back.
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size())));
  // The control takes the text in one piece through its own paste handling, where Type hands it
  // over character by character. That makes a difference to a validator that limits the length.
  SendKey(control, Qt::Key_V, Qt::ControlModifier);
}

// Deletes with a key press instead of setting an empty text, so the box reacts as it does to a
// user's edit. A control that is not a line edit is left alone.
void DialogDriver::Clear(int id) {
  if (auto* edit = qobject_cast<QLineEdit*>(ControlOf(m_dialog, id))) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    SendKey(edit, Qt::Key_Delete, Qt::NoModifier);
  }
}

void DialogDriver::Click(int id) {
  QWidget* control = ControlOf(m_dialog, id);
  if (control) ClickAt(control, control->rect().center());
}

void DialogDriver::ChooseMenuItem(UINT id) {
  DialogHost* host = HostOf(m_dialog);
  QMenuBar* bar = host ? host->MenuBar() : nullptr;
  if (!bar) return;
  for (QAction* action : bar->actions()) {
    // Separators are skipped before the comparison, because without data they would match an id of
    // 0.
    if (action->isSeparator() || action->data().toUInt() != id) continue;
    // The entries of a menu bar are actions, not widgets, so the click goes to the bar at the
    // place where it draws the entry.
    ClickAt(bar, bar->actionGeometry(action).center());
    return;
  }
}

std::vector<MenuItemInfo> DialogDriver::MenuBarItems() const {
  DialogHost* host = HostOf(m_dialog);
  return host && host->MenuBar() ? ItemsOf(host->MenuBar()->actions()) : std::vector<MenuItemInfo>{};
}

void DialogDriver::PressEnter() {
  SendKey(FocusTarget(m_dialog), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}
void DialogDriver::PressEscape() { SendKey(FocusTarget(m_dialog), Qt::Key_Escape, Qt::NoModifier); }
void DialogDriver::PressTab() { SendKey(FocusTarget(m_dialog), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); }

// Does not use SendKey, which sends no shortcut check and gives the release the same modifiers as
// the press.
void DialogDriver::PressAlt() {
  QWidget* target = FocusTarget(m_dialog);
  if (!target) return;
  // As the window system delivers it: the shortcut check first, then the key.
  QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
  // Events start out accepted. Clearing that first means the event ends up accepted only if a
  // widget really claims the key.
  shortcut.ignore();
  QApplication::sendEvent(target, &shortcut);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(target, &press);
  // Alt is no longer held once it is released, so the release carries no modifier.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void DialogDriver::PressF10() { SendKey(FocusTarget(m_dialog), Qt::Key_F10, Qt::NoModifier); }

void DialogDriver::CloseBox() {
  // Closing the widget sends it a close event, so the host can react to it as to the caption's
  // button.
  if (DialogHost* host = HostOf(m_dialog)) host->close();
}

void DialogDriver::OpenSystemMenuByKey() {
  SendKey(FocusTarget(m_dialog), Qt::Key_Space, Qt::AltModifier, QStringLiteral(" "));
}

void DialogDriver::PressContextMenuKey() {
  QWidget* target = FocusTarget(m_dialog);
  if (!target) return;
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), target->mapToGlobal(QPoint(0, 0)));
  QApplication::sendEvent(target, &request);
  // The request above may have opened a pop-up menu. An open pop-up takes the keyboard, so the key
  // press has to go there and not to the control.
  QWidget* popup = QApplication::activePopupWidget();
  SendKey(popup ? popup : target, Qt::Key_Menu, Qt::NoModifier);
}

// Sends the key press alone, without the context-menu request that PressContextMenuKey sends
// first.
void DialogDriver::PressShiftF10() { SendKey(FocusTarget(m_dialog), Qt::Key_F10, Qt::ShiftModifier); }

// The point is in client coordinates, so the menu bar does not count.
void DialogDriver::OpenSystemMenuByRightClick(int x, int y) {
  DialogHost* host = HostOf(m_dialog);
  if (!host) return;
  QWidget* client = host->ClientArea();
  const QPoint pos(x, y);
  // Finds the innermost visible child under the point, or null over bare background, where the
  // client area itself is the target.
  QWidget* target = client->childAt(pos);
  if (!target) target = client;
  // The event needs the target's own coordinates: for a point (50, 30) over a direct child placed
  // at (40, 20), local is (10, 10).
  const QPoint local = target->mapFrom(client, pos);
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
}

bool DialogDriver::IsSystemMenuOpen() const {
  QMenu* menu = SystemMenuOf(m_dialog);
  return menu && menu->isVisible();
}

std::vector<MenuItemInfo> DialogDriver::SystemMenuItems() const {
  QMenu* menu = SystemMenuOf(m_dialog);
  return menu ? ItemsOf(menu->actions()) : std::vector<MenuItemInfo>{};
}

void DialogDriver::ChooseSystemMenuItem(UINT id) {
  QMenu* menu = SystemMenuOf(m_dialog);
  if (!menu) return;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || action->data().toUInt() != id) continue;
    // The menu goes away before the command runs, so a dialog that the command opens does not
    // appear under an open pop-up. Hiding has no effect on a closed menu, so the item can be
    // chosen without opening the menu first.
    menu->hide();
    action->trigger();
    DeliverCommands();
    return;
  }
}

CString DialogDriver::Text(int id) const { return qttext::FromQString(widgettext::Get(ControlOf(m_dialog, id))); }

// Goes from Unicode straight to UTF-8, without the pass through code page 936 that Text makes.
std::u8string DialogDriver::TextUtf8(int id) const {
  const QByteArray utf8 = widgettext::Get(ControlOf(m_dialog, id)).toUtf8();
  return std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size()));
}

CString DialogDriver::Caption() const {
  DialogHost* host = HostOf(m_dialog);
  return host ? qttext::FromQString(host->windowTitle()) : CString();
}

int DialogDriver::FocusedId() const {
  DialogHost* host = HostOf(m_dialog);
  return host ? host->ControlId(host->focusWidget()) : IDC_STATIC;
}

// Ids may repeat, and then the first control in template order is returned. An unknown id gives a
// record that carries the id but has an empty className, which is how a caller can tell.
ControlInfo DialogDriver::Control(int id) const {
  for (const ControlInfo& info : Controls())
    if (info.id == id) return info;
  return ControlInfo{id, "", 0, 0, 0, 0, CString(), false, false, false, false, false, false, -1};
}

std::vector<ControlInfo> DialogDriver::Controls() const {
  std::vector<ControlInfo> infos;
  DialogHost* host = HostOf(m_dialog);
  if (!host) return infos;
  for (const auto& [id, widget] : host->Controls()) {
    // The values follow the struct's order: centred, wordWrap and border start false, tabStop is
    // read from the focus policy, then come defaultButton, autoHScroll and maxBytes. The branches
    // below set what applies to the widget's type.
    ControlInfo info{id,
                     "",
                     widget->x(),
                     widget->y(),
                     widget->width(),
                     widget->height(),
                     qttext::FromQString(widgettext::Get(widget)),
                     false,
                     false,
                     false,
                     (widget->focusPolicy() & Qt::TabFocus) != 0,
                     false,
                     false,
                     -1};
    if (auto* label = qobject_cast<StaticControl*>(widget)) {
      info.className = "Static";
      info.centred = label->Centred();
      info.wordWrap = label->WordWrap();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      info.className = "Edit";
      info.border = edit->hasFrame();
      info.autoHScroll = true;
      // The limit is known only through this validator; an edit box with another validator, or
      // none, keeps -1.
      if (auto* validator = qobject_cast<const Cp936Validator*>(edit->validator())) info.maxBytes = validator->Limit();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      info.className = "Button";
      info.defaultButton = button->isDefault();
    } else {
      info.className = "Icon";
    }
    infos.push_back(info);
  }
  return infos;
}

// Finds the order by really pressing Tab, so it changes the focus and does not restore it. After a
// full round the focus rests on the first tab stop.
std::vector<int> DialogDriver::TabOrder() const {
  std::vector<int> order;
  DialogHost* host = HostOf(m_dialog);
  if (!host) return order;
  QWidget* first = nullptr;
  for (const auto& [id, widget] : host->Controls())
    if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
      first = widget;
      break;
    }
  if (!first) return order;
  first->setFocus(Qt::TabFocusReason);
  // With three stops the loop lists three ids, finds the focus back on the first one and leaves.
  // The empty check keeps the first stop from ending the loop at once, and the count bounds a Tab
  // cycle that never comes back to it.
  for (std::size_t guard = 0; guard <= host->Controls().size(); ++guard) {
    QWidget* focused = host->focusWidget();
    if (!focused || (!order.empty() && focused == first)) break;
    order.push_back(host->ControlId(focused));
    SendKey(focused, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  }
  return order;
}

int DialogDriver::ClientWidth() const {
  DialogHost* host = HostOf(m_dialog);
  return host ? host->ClientArea()->width() : 0;
}

int DialogDriver::ClientHeight() const {
  DialogHost* host = HostOf(m_dialog);
  return host ? host->ClientArea()->height() : 0;
}

int DialogDriver::MenuBarHeight() const {
  DialogHost* host = HostOf(m_dialog);
  return host ? host->MenuBarHeight() : 0;
}

int DialogDriver::BaseUnitX() const {
  DialogHost* host = HostOf(m_dialog);
  return host ? host->Units().x : 0;
}

int DialogDriver::BaseUnitY() const {
  DialogHost* host = HostOf(m_dialog);
  return host ? host->Units().y : 0;
}

std::string DialogDriver::FontFamily() const {
  DialogHost* host = HostOf(m_dialog);
  // QFontInfo tells the family that is really used, which can differ from the one the font asks
  // for.
  return host ? QFontInfo(host->font()).family().toStdString() : std::string();
}

bool DialogDriver::FontHasGlyphs(std::u8string_view utf8) const {
  DialogHost* host = HostOf(m_dialog);
  if (!host) return false;
  const QFontMetrics metrics(host->font());
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
  // Works on whole code points, so a surrogate pair is looked up as one character. An empty text
  // gives true.
  for (char32_t ch : text.toUcs4())
    if (!metrics.inFontUcs4(ch)) return false;
  return true;
}

bool DialogDriver::SaveScreenshot(const std::string& path) const {
  DialogHost* host = HostOf(m_dialog);
  // The image format follows from the path's suffix. The result is false when there is no host or
  // the file cannot be written.
  return host && host->grab().save(QString::fromStdString(path));
}

unsigned DialogDriver::PixelAt(int x, int y) const {
  DialogHost* host = HostOf(m_dialog);
  if (!host) return 0;
  const QImage image = host->grab().toImage();
  // The picture shows the whole window with the menu bar on top: with a bar 20 pixels high, client
  // point (5, 0) is image point (5, 20). The point must lie inside the client area.
  return image.pixel(x, y + host->MenuBarHeight());
}

}  // namespace TestHooks
