/*
 * Copies what Qt's accessibility interfaces report into plain AccessibleNode values, so a caller
 * holds a snapshot and no pointer into live widgets. Walk and Find go through the interface tree
 * in the same order, parent before children: one collects each node, the other stops at the first
 * matching name. The public functions differ mainly in where they start: a dialog's window, one
 * control, or the application root. ReadMessageBox does its reading from a timer, because the call
 * that shows the box blocks until the box is closed.
 */
#include "platform/testing/AccessibleTree.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTimer>
#include <algorithm>

#include "platform/CDialog.h"
#include "platform/DialogHost.h"
#include "platform/QtText.h"
#include "platform/Seam.h"
#include "platform/WidgetHandle.h"

namespace TestHooks {
namespace {

std::vector<CString> RelatedNames(const QAccessibleInterface& iface, QAccessible::Relation relation) {
  std::vector<CString> names;
  for (const auto& [other, kind] : iface.relations(relation))
    if (other) names.push_back(qttext::FromQString(other->text(QAccessible::Name)));
  return names;
}

std::string RoleName(QAccessible::Role role) { return QMetaEnum::fromType<QAccessible::Role>().valueToKey(role); }

AccessibleNode NodeOf(QAccessibleInterface& iface, int depth) {
  // The five empty braces are value, labelledBy, labelFor, actions and keys, in the struct's
  // order; the lines below fill them.
  AccessibleNode node{depth,
                      RoleName(iface.role()),
                      qttext::FromQString(iface.text(QAccessible::Name)),
                      qttext::FromQString(iface.text(QAccessible::Description)),
                      {},
                      {},
                      {},
                      {},
                      {},
                      iface.state().focused != 0};
  // For other roles value stays empty, even if the interface has a value to offer.
  if (iface.role() == QAccessible::EditableText) node.value = qttext::FromQString(iface.text(QAccessible::Value));
  // The relation tells the other object's part: Label finds what labels this node, Labelled finds
  // what this node labels.
  node.labelledBy = RelatedNames(iface, QAccessible::Label);
  node.labelFor = RelatedNames(iface, QAccessible::Labelled);
  if (QAccessibleActionInterface* actions = iface.actionInterface())
    for (const QString& action : actions->actionNames()) {
      node.actions.push_back(action.toStdString());
      // What AT-SPI hands over as the action's key binding.
      QStringList keys = actions->keyBindingsForAction(action);
      // The accelerator stands in only for an action without bindings of its own. Two such actions
      // would both bring the same accelerator, so the search below keeps each key once.
      if (keys.isEmpty() && !iface.text(QAccessible::Accelerator).isEmpty())
        keys.append(iface.text(QAccessible::Accelerator));
      for (const QString& key : keys)
        if (std::find(node.keys.begin(), node.keys.end(), key.toStdString()) == node.keys.end())
          node.keys.push_back(key.toStdString());
    }
  return node;
}

void Walk(QAccessibleInterface* iface, int depth, std::vector<AccessibleNode>& out) {
  // A missing or no longer valid interface ends this branch only; its siblings are still visited.
  if (!iface || !iface->isValid()) return;
  out.push_back(NodeOf(*iface, depth));
  for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), depth + 1, out);
}

// The whole name has to match exactly, and of several nodes with that name the first in
// depth-first order wins.
QAccessibleInterface* Find(QAccessibleInterface* iface, const QString& name) {
  if (!iface || !iface->isValid()) return nullptr;
  if (iface->text(QAccessible::Name) == name) return iface;
  for (int i = 0; i < iface->childCount(); ++i)
    if (QAccessibleInterface* found = Find(iface->child(i), name)) return found;
  return nullptr;
}

}  // namespace

std::vector<AccessibleNode> AccessibleTreeOf(const CDialog& dialog) {
  std::vector<AccessibleNode> nodes;
  Walk(QAccessible::queryAccessibleInterface(WidgetOf(dialog)), 0, nodes);
  return nodes;
}

// The depth is 0 here wherever the control sits in the window. When there is no interface to read,
// the result is an empty node.
AccessibleNode AccessibleControl(const CDialog& dialog, int id) {
  auto* host = qobject_cast<DialogHost*>(WidgetOf(dialog));
  QAccessibleInterface* iface = host ? QAccessible::queryAccessibleInterface(host->Control(id)) : nullptr;
  return iface ? NodeOf(*iface, 0) : AccessibleNode{};
}

std::vector<AccessibleNode> AccessibleApplication() {
  std::vector<AccessibleNode> nodes;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
  // The root itself is left out and each child starts again at depth 0, so a 0 in the flat list
  // marks where the next window begins.
  for (int i = 0; root && i < root->childCount(); ++i) Walk(root->child(i), 0, nodes);
  return nodes;
}

bool DoAccessibleAction(const CString& name, const std::string& action) {
  QAccessibleInterface* iface = Find(QAccessible::queryAccessibleInterface(qApp), qttext::ToQString(name));
  QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
  // Only the first node of that name is tried: if it lacks the action the answer is false, even
  // when a later namesake has it.
  if (!actions || !actions->actionNames().contains(QString::fromStdString(action))) return false;
  actions->doAction(QString::fromStdString(action));
  QCoreApplication::sendPostedEvents();  // the command it chose arrives queued
  return true;
}

std::vector<AccessibleNode> ReadMessageBox(const std::function<void()>& show) {
  auto saved = std::move(seam::MessageBoxHandler());
  // Moving from the handler need not leave it empty, and only an empty handler lets the real box
  // appear.
  seam::MessageBoxHandler() = nullptr;
  std::vector<AccessibleNode> nodes;
  // Waits for the box's own modal loop: a command that shows it may arrive queued.
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&nodes, &poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // Stops before anything is read or pressed, so that no later tick can overwrite nodes.
    poll.stop();
    nodes = AccessibleApplication();
    // Searches from the box, not from the application, so a button of the same name in a window
    // behind it is not pressed.
    QAccessibleInterface* ok = Find(QAccessible::queryAccessibleInterface(box), QString::fromUtf16(u"确定"));
    QAccessibleActionInterface* press = ok ? ok->actionInterface() : nullptr;
    if (press && press->actionNames().contains(QAccessibleActionInterface::pressAction()))
      press->doAction(QAccessibleActionInterface::pressAction());
    else
      box->close();  // not pressable: do not hang
  });
  poll.start();
  show();
  seam::MessageBoxHandler() = std::move(saved);
  return nodes;
}

}  // namespace TestHooks
