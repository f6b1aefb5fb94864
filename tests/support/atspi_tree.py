"""What the AT-SPI readers of the end-to-end tests share: the GLib loop pumped
while waiting, and a walk over an accessible tree."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

POLL = 0.05


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(find, timeout):
    """Polls find() until it returns something true; None after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = find()
        except GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            return None
        time.sleep(POLL)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)
