#!/usr/bin/python3
"""Reads the running program through AT-SPI as a screen reader would.

Started by atspi_e2e.sh inside a virtual display and a D-Bus session with the
program's path. Starts the program, runs "标准测试运算" and reads the three key
boxes by their names and the menu bar by its name, then runs the key
distribution demonstration: the two name boxes by their descriptions, the
status line and transfer message as notifications shown when they appear;
opens the system menu with Shift+F10, reads its pop-up (open on its first
item, Close bound to Alt+F4) and chooses the About box from it, an alert;
reads and answers the message box of "解密密钥" in the hybrid dialog; closes
the windows with Escape and expects exit status 0.

A check that fails is reported with what was missing and the accessibility
tree of the window it looked in; the run goes on where it can, so that one run
reports every missing name, and exits 1.
"""

import os
import re
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import pump, wait_for, walk  # noqa: E402

MAIN_CAPTION = "Velantrix加密解密-"
TRANSPORT_CAPTION = "密钥传输模拟"
KEY_NAMES = ("私约K:", "公约X坐标:", "公约Y坐标:")
USER_NAME = "请输入用户名称:"
USERS = ("张三", "Bob")
SERVER_STATUS = "服务器开始工作..."
TRANSFER_FORMAT = "传输用户{u2}公钥至用户{u1} : 公钥X坐标为:{x},公钥Y坐标为:{y} ;传输用户{u2}私钥: {k}"
HYBRID_CAPTION = "混合加密"
ABOUT_CAPTION = "关于 Velantrix"
ABOUT_ITEM = "关于 Velantrix(A)..."
ABOUT_LINES = ("Velantrix 1.0 版", "椭圆曲线与三重DES的教学演示")
NO_RECORD_TEXT = "加密密钥文件打开失败"
TEXT_ROLES = (Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT)
STATIC_ROLES = (Atspi.Role.LABEL, Atspi.Role.STATIC)
# Where a result appears while the focus is elsewhere: spoken when shown.
RESULT_ROLES = (Atspi.Role.NOTIFICATION,)
USER_DESCRIPTIONS = ("第一个用户：接收公钥和私钥的用户", "第二个用户：发送公钥和私钥的用户")
MENU_BAR_NAME = "菜单栏"

# Its replacement, atspi_action_get_name, is hidden behind Accessible.get_name.
warnings.filterwarnings("ignore", "Atspi.Action.get_action_name is deprecated", DeprecationWarning)

failures = []
trees = {}  # the last tree read of each window a check failed in


class Missing(Exception):
    """Something the rest of the run needs is not there."""


def describe(node, depth=0):
    try:
        role = node.get_role_name()
        name = node.get_name()
        line = f"{'  ' * depth}{role} {name!r}"
        interfaces = node.get_interfaces()
        if "Text" in interfaces:
            line += f" text={text_of(node)!r}"
        if "Action" in interfaces:
            names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
            if names:
                line += f" actions={names}"
        lines = [line]
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                lines.extend(describe(child, depth + 1))
        return lines
    except GLib.Error as error:
        return [f"{'  ' * depth}(unreadable: {error.message})"]


def fail(what, window):
    failures.append(what)
    print(f"FAILED: {what}", flush=True)
    if window is not None:
        lines = describe(window)
        trees[lines[0]] = lines


def require(what, found, window):
    if not found:
        fail(what, window)
        raise Missing(what)
    return found


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1)


def boxes(window):
    """The edit boxes of a window in tree order, which is tab order."""
    return [n for n in walk(window) if n.get_role() in TEXT_ROLES and "EditableText" in n.get_interfaces()]


def named(window, roles, name):
    return next((n for n in walk(window) if n.get_role() in roles and n.get_name() == name), None)


def fresh_named(window, name, roles=STATIC_ROLES):
    """The static text of that name, read again rather than from the cache:
    whether the change was announced is a check of its own."""
    window.clear_cache()
    return named(window, roles, name)


def find_window(app, caption, prefix=False):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is None:
            continue
        name = child.get_name()
        if name.startswith(caption) if prefix else name == caption:
            return child
    return None


def action_index(node, action):
    if "Action" not in node.get_interfaces():
        return None
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) == action:
            return i
    return None


def press(node):
    """Runs a node's Press action and waits for it to return: at once, even
    when the command opens a modal dialog (commands arrive queued)."""
    index = action_index(node, "Press")
    if index is None:
        return False
    return Atspi.Action.do_action(node, index)


def menu_item(window, name):
    return named(window, (Atspi.Role.MENU_ITEM,), name)


def xdotool_key(caption, key):
    """Gives the window of that caption the keyboard and presses key."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption)}"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return False
    subprocess.run(["timeout", "5", "xdotool", "windowfocus", "--sync", found[0]], check=False)
    subprocess.run(["xdotool", "key", key], check=True)
    return True


def find_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "velantrix":
            return app
    return None


def standard_test(app):
    """"标准测试运算" and the three key boxes; returns their texts."""
    window = require(f"a main window whose caption begins {MAIN_CAPTION!r}",
                     wait_for(lambda: find_window(app, MAIN_CAPTION, prefix=True), 30), app)
    item = require("the menu item '标准测试运算' with a Press action",
                   wait_for(lambda: menu_item(window, "标准测试运算"), 10), window)
    require("'标准测试运算' pressed", press(item), window)

    found = require("three edit boxes in the main window",
                    wait_for(lambda: len(boxes(window)) >= 3 and boxes(window), 10), window)[:3]
    digits = wait_for(lambda: all(re.fullmatch(r"[0-9]+", text_of(b)) for b in found), 10)
    texts = [text_of(b) for b in found]
    if not digits:
        fail(f"the three key boxes hold digits after '标准测试运算', not {texts}", window)
    for name, box in zip(KEY_NAMES, found):
        if box.get_name() != name:
            fail(f"the key box {text_of(box)[:12]!r}... named {name!r}, not {box.get_name()!r}", window)
    for name in KEY_NAMES:
        if named(window, STATIC_ROLES, name) is None:
            fail(f"a static text {name!r} in the main window", window)
    menu_bars = [n.get_name() for n in walk(window) if n.get_role() == Atspi.Role.MENU_BAR]
    if menu_bars != [MENU_BAR_NAME]:
        fail(f"one menu bar named {MENU_BAR_NAME!r}, not {menu_bars}", window)
    return window, dict(zip("kxy", texts))


def key_distribution(app, main_window, keys):
    """"公钥分配示范模拟": two user names, "开始传输", the status line after
    one second and the transfer message after two."""
    item = require("the menu item '公钥分配示范模拟' with a Press action", menu_item(main_window, "公钥分配示范模拟"), main_window)
    require("'公钥分配示范模拟' pressed", press(item), main_window)
    dialog = require(f"the key distribution dialog {TRANSPORT_CAPTION!r}",
                     wait_for(lambda: find_window(app, TRANSPORT_CAPTION), 10), app)

    users = require("two edit boxes in the key distribution dialog",
                    wait_for(lambda: len(boxes(dialog)) >= 2 and boxes(dialog), 10), dialog)[:2]
    for box, user, which, description in zip(users, USERS, ("first", "second"), USER_DESCRIPTIONS):
        if box.get_name() != USER_NAME:
            fail(f"the {which} user name box named {USER_NAME!r}, not {box.get_name()!r}", dialog)
        if box.get_description() != description:
            fail(f"the {which} user name box described {description!r}, not {box.get_description()!r}", dialog)
        require(f"the user name {user!r} typed through EditableText",
                Atspi.EditableText.set_text_contents(box, user), dialog)
        if not wait_for(lambda: text_of(box) == user, 5):
            fail(f"the user name box holds {user!r}, not {text_of(box)!r}", dialog)
    if named(dialog, STATIC_ROLES, USER_NAME) is None:
        fail(f"a static text {USER_NAME!r} in the key distribution dialog", dialog)

    if fresh_named(dialog, SERVER_STATUS, RESULT_ROLES) is not None:
        fail("no status line before '开始传输'", dialog)
    button = require("the push button '开始传输' with a Press action",
                     named(dialog, (Atspi.Role.PUSH_BUTTON,), "开始传输"), dialog)

    announced = set()  # the paths of the objects whose name changed since "开始传输"
    shown = []  # the names of the notifications shown since, as a screen reader hears them
    listener = Atspi.EventListener.new(lambda event: announced.add(event.source.path))
    listener.register("object:property-change:accessible-name")

    def on_showing(event):
        if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            shown.append(event.source.get_name())

    show_listener = Atspi.EventListener.new(on_showing)
    show_listener.register("object:state-changed:showing")
    started = time.monotonic()
    require("'开始传输' pressed", press(button), dialog)

    expected = TRANSFER_FORMAT.format(u1=USERS[0], u2=USERS[1], **keys)
    for text, seconds, what in ((SERVER_STATUS, 1, "status line"), (expected, 2, "transfer message")):
        found = wait_for(lambda: fresh_named(dialog, text, RESULT_ROLES), 10)
        at = time.monotonic() - started
        if not found:
            fail(f"a static text {text!r} {seconds} s after '开始传输'", dialog)
            continue
        if at < seconds - 0.2:
            fail(f"the {what} {seconds} s after '开始传输', not {at:.2f} s", dialog)
        if not wait_for(lambda: found.path in announced, 2):
            fail(f"the {what}'s change of name announced", dialog)
        if not wait_for(lambda: text in shown, 2):
            fail(f"the {what} shown as a notification, among {shown}", dialog)
    listener.deregister("object:property-change:accessible-name")
    show_listener.deregister("object:state-changed:showing")
    return dialog


def find_popup(app):
    """An open pop-up menu: the system menu has no window of its own."""
    return next((n for n in walk(app) if n.get_role() == Atspi.Role.POPUP_MENU and n.get_child_count()), None)


def system_menu(app, main_window):
    """Shift+F10 opens the system menu; its pop-up lists the About item, which
    opens the About box, answered with its own 确定."""
    require("the main window given the keyboard for Shift+F10", xdotool_key(MAIN_CAPTION, "shift+F10"), main_window)
    popup = require("a pop-up menu after Shift+F10", wait_for(lambda: find_popup(app), 10), app)
    nodes = [n for n in walk(popup) if n.get_role() == Atspi.Role.MENU_ITEM]
    items = [n.get_name() for n in nodes]
    for name in ("移动(M)", "关闭(C)", ABOUT_ITEM):
        if name not in items:
            fail(f"the system menu's item {name!r}, among {items}", popup)
    current = [n.get_name() for n in nodes if n.get_state_set().contains(Atspi.StateType.FOCUSED)]
    if current != ["移动(M)"]:
        fail(f"the system menu open on its first item, not on {current}", popup)
    close = menu_item(popup, "关闭(C)")
    index = action_index(close, "Press") if close is not None else None
    binding = Atspi.Action.get_key_binding(close, index) if index is not None else ""
    if "F4" not in binding or "Alt" not in binding:
        fail(f"the item '关闭(C)' bound to Alt+F4, not {binding!r}", popup)
    item = require(f"the system menu's item {ABOUT_ITEM!r}", menu_item(popup, ABOUT_ITEM), popup)
    require(f"{ABOUT_ITEM!r} pressed", press(item), popup)
    about = require(f"the About box {ABOUT_CAPTION!r}", wait_for(lambda: find_window(app, ABOUT_CAPTION), 10), app)
    # Read whole when it opens, as a message box is.
    if about.get_role() != Atspi.Role.ALERT:
        fail(f"the About box an alert, not {about.get_role_name()!r}", about)
    for line in ABOUT_LINES:
        if wait_for(lambda: named(about, STATIC_ROLES, line), 5) is None:
            fail(f"a static text {line!r} in the About box", about)
    ok = require("the About box's push button '确定'", named(about, (Atspi.Role.PUSH_BUTTON,), "确定"), about)
    require("'确定' pressed", press(ok), about)
    if not wait_for(lambda: find_window(app, ABOUT_CAPTION) is None, 10):
        fail("the About box closed by its '确定'", about)


def message_box(app, main_window):
    """In a fresh hybrid dialog "解密密钥" finds no key records: its message box
    is read, text and button, and answered through AT-SPI."""
    item = require(f"the menu item {HYBRID_CAPTION!r}", menu_item(main_window, HYBRID_CAPTION), main_window)
    require(f"{HYBRID_CAPTION!r} pressed", press(item), main_window)
    dialog = require(f"the hybrid dialog {HYBRID_CAPTION!r}",
                     wait_for(lambda: find_window(app, HYBRID_CAPTION), 10), app)
    button = require("the push button '解密密钥'", wait_for(lambda: named(dialog, (Atspi.Role.PUSH_BUTTON,), "解密密钥"), 10),
                     dialog)
    require("'解密密钥' pressed", press(button), dialog)

    def box():
        for window in (app.get_child_at_index(i) for i in range(app.get_child_count())):
            if window is not None and any(n.get_role() in STATIC_ROLES and NO_RECORD_TEXT in n.get_name()
                                          for n in walk(window)):
                return window
        return None

    found = require(f"a message box whose text begins {NO_RECORD_TEXT!r}", wait_for(box, 10), app)
    ok = require("the message box's push button '确定'", named(found, (Atspi.Role.PUSH_BUTTON,), "确定"), found)
    require("the message box's '确定' pressed", press(ok), found)
    if not wait_for(lambda: box() is None, 10):
        fail("the message box closed by its '确定'", found)
    return dialog


def escape(caption, window):
    require(f"the window {caption!r} given the keyboard for Escape", xdotool_key(caption, "Escape"), window)


def main():
    if len(sys.argv) != 2:
        print("usage: atspi_read.py PROGRAM", file=sys.stderr)
        return 2
    # Reaching the desktop starts the accessibility bus before the program
    # looks for it.
    Atspi.get_desktop(0).get_child_count()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(lambda: find_app() or program.poll() is not None, 30)
        if program.returncode is not None:
            require(f"the program running, not exited with status {program.returncode}", False, None)
        require("the application 'velantrix' on the AT-SPI desktop", app, Atspi.get_desktop(0))
        main_window, keys = standard_test(app)
        dialog = key_distribution(app, main_window, keys)
        escape(TRANSPORT_CAPTION, dialog)
        if not wait_for(lambda: find_window(app, TRANSPORT_CAPTION) is None, 10):
            fail(f"the window {TRANSPORT_CAPTION!r} closed by Escape", dialog)
        system_menu(app, main_window)
        hybrid = message_box(app, main_window)
        escape(HYBRID_CAPTION, hybrid)
        if not wait_for(lambda: find_window(app, HYBRID_CAPTION) is None, 10):
            fail(f"the window {HYBRID_CAPTION!r} closed by Escape", hybrid)
        escape(MAIN_CAPTION, main_window)
        try:
            status = program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            require("the program exited on Escape in its main window", False, None)
        print(f"exit status {status}")
        if status != 0:
            failures.append(f"exit status 0, not {status}")
    except Missing:
        pass
    except GLib.Error as error:
        fail(f"an answer over AT-SPI: {error.message}", None)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if failures:
        for lines in trees.values():
            print("\naccessibility tree:")
            print("\n".join(lines))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
