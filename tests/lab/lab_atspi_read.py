#!/usr/bin/python3
"""Reads the Lab through AT-SPI as a screen reader would.

Started by lab_atspi_e2e.sh with the program's and velantrix-cli's paths.
Starts the program, runs "标准测试运算", opens the system menu with Shift+F10
and chooses "实验室(L)...". In the Lab (the application velantrix-lab): gives
the curve picture the focus, picks (0, 1) and (1, 7) with Home, Right and
Space, and expects the sum velantrix-cli add prints, shown as a notification;
then on the DES page reads the round table by row and column against
velantrix-cli trace des --json. Closes the Lab with Ctrl+W and the main window
with Escape.
"""

import json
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
LAB_CAPTION = "Velantrix 实验室"
LAB_ITEM = "实验室(L)..."
DES_KEY, DES_BLOCK = "0123456789abcdeffedcba9876543210", "0123456789abcdef"
failures = []
warnings.filterwarnings("ignore", "Atspi.Action.get_action_name is deprecated", DeprecationWarning)


def app_named(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def window_of(app, caption, prefix=False):
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and (child.get_name().startswith(caption) if prefix else child.get_name() == caption):
            return child
    return None


def named(root, roles, name):
    return next((n for n in walk(root) if n.get_role() in roles and n.get_name() == name), None)


def press(node):
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) == "Press":
            return Atspi.Action.do_action(node, i)
    return False


def keys(caption, *sequence):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption)}"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return False
    subprocess.run(["timeout", "5", "xdotool", "windowfocus", "--sync", found[0]], check=False)
    subprocess.run(["xdotool", "key", "--delay", "60", *sequence], check=True)
    return True


def visible(caption):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(caption)}$"],
                          capture_output=True, text=True).stdout.split()


def check(what, ok):
    if not ok:
        failures.append(what)
        print(f"FAILED: {what}", flush=True)
    return ok


class Missing(Exception):
    pass


def require(what, found):
    if not check(what, found):
        raise Missing(what)
    return found


def cli(path, *args):
    return subprocess.run([path, *args], capture_output=True, text=True, check=True).stdout


def main():
    program_path, cli_path = sys.argv[1], sys.argv[2]
    Atspi.get_desktop(0).get_child_count()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([program_path], env=env)
    try:
        app = require("the application 'velantrix'", wait_for(lambda: app_named("velantrix"), 30))
        main_window = require("the main window", wait_for(lambda: window_of(app, MAIN_CAPTION, True), 30))
        item = require("the menu item 标准测试运算",
                       wait_for(lambda: named(main_window, (Atspi.Role.MENU_ITEM,), "标准测试运算"), 10))
        require("标准测试运算 pressed", press(item))
        time.sleep(0.5)

        require("Shift+F10 in the main window", keys(MAIN_CAPTION, "shift+F10"))
        popup = require("the system menu", wait_for(
            lambda: next((n for n in walk(app) if n.get_role() == Atspi.Role.POPUP_MENU and n.get_child_count()), None),
            10))
        items = [n.get_name() for n in walk(popup) if n.get_role() == Atspi.Role.MENU_ITEM]
        check(f"the Lab item just before About, among {items}",
              LAB_ITEM in items and items.index(LAB_ITEM) == len(items) - 2)
        require("the Lab item pressed", press(require("the Lab item", named(popup, (Atspi.Role.MENU_ITEM,), LAB_ITEM))))

        lab_app = require("the application 'velantrix-lab'", wait_for(lambda: app_named("velantrix-lab"), 30))
        lab = require(f"the window {LAB_CAPTION!r}", wait_for(lambda: window_of(lab_app, LAB_CAPTION), 30))

        # The curve page: the picture by keyboard; what is shown is heard.
        shown = []

        def on_showing(event):
            if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                shown.append(event.source.get_name())

        listener = Atspi.EventListener.new(on_showing)
        listener.register("object:state-changed:showing")
        picture = require("the curve picture '曲线图'", wait_for(lambda: next(
            (n for n in walk(lab) if n.get_name() == "曲线图"), None), 10))
        require("the keyboard in the Lab", keys(LAB_CAPTION, "alt+1"))
        require("the curve picture given the focus", Atspi.Component.grab_focus(picture))
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "--delay", "80", "Home", "space", "Home", "Right", "Right", "space"],
                       check=True)
        x, y = cli(cli_path, "add", "23", "1", "0", "1", "1", "7").split()
        want = f"R = P1 + P2 = ({x}, {y})"
        heard = wait_for(lambda: next((s for s in shown if "P1 = (0, 1)" in s and "P2 = (1, 7)" in s), None), 10)
        check(f"the sum {want!r} heard, among {shown}", heard and want in heard)
        listener.deregister("object:state-changed:showing")

        # The DES page: the round table by row and column.
        require("Alt+3 in the Lab", keys(LAB_CAPTION, "alt+3"))
        table = require("the table '各轮'", wait_for(
            lambda: next((n for n in walk(lab) if n.get_role() == Atspi.Role.TABLE and n.get_name() == "各轮"), None),
            10))
        trace = json.loads(cli(cli_path, "trace", "des", DES_KEY, DES_BLOCK, "--json"))
        rounds = trace["passes"][0]["rounds"]
        check("17 rows in the round table", Atspi.Table.get_n_rows(table) == 17)
        header = Atspi.Table.get_column_header(table, 3)
        check("column 3 headed 'L（十六进制）'", header is not None and header.get_name() == "L（十六进制）")
        for row in (1, 8, 16):
            for column, key in ((3, "l"), (4, "r")):
                cell = Atspi.Table.get_accessible_at(table, row, column)
                text = cell.get_name() if cell is not None else None
                check(f"round {row}, column {column}: {rounds[row - 1][key]['hex']}, not {text}",
                      text == rounds[row - 1][key]["hex"])

        require("Ctrl+W in the Lab", keys(LAB_CAPTION, "ctrl+w"))
        check("the Lab closed by Ctrl+W", wait_for(lambda: not visible(LAB_CAPTION), 10))
        require("Escape in the main window", keys(MAIN_CAPTION, "Escape"))
        status = program.wait(timeout=10)
        check(f"exit status 0, not {status}", status == 0)
    except Missing:
        pass
    except GLib.Error as error:
        check(f"an answer over AT-SPI: {error.message}", False)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
