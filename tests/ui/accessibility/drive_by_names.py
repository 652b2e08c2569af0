"""Drives the editor through AT-SPI, as a screen reader or a test robot does: the voice lists,
the buttons and the library's table are found by their accessible names and roles, never by
where they are on the screen. Opens left.yep (One, Two, Three) and right.yep (Solo); in the
list that has the focus (the active pane) selects its last voice alone and presses Copy [F5],
which copies it into the other list; opens the library with Library [F6], selects Two in its
table and presses Copy to Left (or Right) Pane for that other list. Prints what it found and
did; exits 1 at the first thing missing."""
import os
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 30.0  # generous for a loaded machine; a run takes a second or two


def fail(text):
    print("FAILED: " + text)
    sys.exit(1)


def wait_for(what, find):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    if what.startswith("application"):
        print("applications on the bus: %s" % [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None])
    fail("no " + what + " within %d s" % TIMEOUT)


def named(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role and a.name == name)


def items(listbox):
    return [listbox.getChildAtIndex(i).name for i in range(listbox.childCount)]


def act(accessible, action):
    """Does the named action (press, toggle...) of an accessible."""
    actions = accessible.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    if action not in names:
        fail("%s '%s' has no action %s (it has %s)" % (accessible.getRoleName(), accessible.name, action, names))
    actions.doAction(names.index(action))


def voice_names(listbox):
    """The voice names of a list's rows (a row may show more beside its name)."""
    return [text.split("  ")[0].strip() for text in items(listbox)]


def main():
    fixtures = os.environ["FIXTURES"]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    editor = subprocess.Popen([os.environ["QUORVAN"], os.path.join(fixtures, "left.yep"), os.path.join(fixtures, "right.yep")],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("application quorvan on the AT-SPI bus",
                       lambda: next((a for a in desktop if a is not None and a.name.lower() == "quorvan"), None))
        print("found application %s" % app.name)
        lists = {}
        for side in ("Left voices", "Right voices"):
            lists[side] = wait_for("list '%s'" % side,
                                   lambda: (lambda l: l if l is not None and l.childCount > 0 else None)(named(app, pyatspi.ROLE_LIST, side)))
            print("found list '%s': %s" % (side, ", ".join(voice_names(lists[side]))))
        if voice_names(lists["Left voices"]) != ["One", "Two", "Three"] or voice_names(lists["Right voices"]) != ["Solo"]:
            fail("the lists do not show the files' voices")

        # The list with the focus is the active pane, whose selected voices the buttons act on.
        focused = lambda: [side for side in lists if lists[side].getState().contains(pyatspi.STATE_FOCUSED)]
        source = wait_for("one list with the focus", lambda: focused()[0] if len(focused()) == 1 else None)
        target = next(side for side in lists if side != source)
        print("'%s' has the focus" % source)
        rows = [lists[source].getChildAtIndex(i) for i in range(lists[source].childCount)]
        picked = rows[-1].name
        for row in rows:
            if row.getState().contains(pyatspi.STATE_SELECTED) != (row.name == picked):
                act(row, "toggle")
        wait_for("'%s' alone selected" % picked,
                 lambda: [r.name for r in rows if r.getState().contains(pyatspi.STATE_SELECTED)] == [picked])
        print("selected '%s' alone in '%s'" % (picked, source))
        before = voice_names(lists[target])
        copy = wait_for("button 'Copy [F5]'", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, "Copy [F5]"))
        act(copy, "press")
        print("pressed button '%s'" % copy.name)
        wait_for("'%s' copied into '%s'" % (picked, target), lambda: voice_names(lists[target]) == before + [picked])
        print("'%s' now: %s" % (target, ", ".join(voice_names(lists[target]))))

        library = wait_for("button 'Library [F6]'", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, "Library [F6]"))
        act(library, "press")
        print("pressed button '%s'" % library.name)
        table = wait_for("table 'Library voices' with the 4 voices of the folder",
                         lambda: (lambda t: t if t is not None and t.queryTable().nRows == 4 else None)(
                             named(app, pyatspi.ROLE_TABLE, "Library voices")))
        cells = table.queryTable()
        rows = [cells.getAccessibleAt(r, 0).name for r in range(cells.nRows)]
        print("found table '%s': %s" % (table.name, ", ".join(rows)))
        wanted = "Two"
        if wanted not in rows:
            fail("the library does not list %s" % wanted)
        cell = cells.getAccessibleAt(rows.index(wanted), 0)
        act(cell, "toggle")
        wait_for("'%s' selected" % wanted, lambda: cell.getState().contains(pyatspi.STATE_SELECTED))
        print("selected '%s' in '%s'" % (wanted, table.name))
        for role, name in ((pyatspi.ROLE_PUSH_BUTTON, "Folder..."), (pyatspi.ROLE_PUSH_BUTTON, "Scan Again"),
                           (pyatspi.ROLE_TEXT, "Folder"), (pyatspi.ROLE_TEXT, "Search"),
                           (pyatspi.ROLE_CHECK_BOX, "One of each sound")):
            wait_for("'%s'" % name, lambda: named(app, role, name))
        print("found buttons 'Folder...', 'Scan Again', fields 'Folder', 'Search', check box 'One of each sound'")
        side = "Left" if target == "Left voices" else "Right"
        before = voice_names(lists[target])
        button = wait_for("button 'Copy to %s Pane'" % side, lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, "Copy to %s Pane" % side))
        act(button, "press")
        print("pressed button '%s'" % button.name)
        wait_for("'%s' copied into '%s'" % (wanted, target), lambda: voice_names(lists[target]) == before + [wanted])
        print("'%s' now: %s" % (target, ", ".join(voice_names(lists[target]))))
        print("PASSED")
    finally:
        editor.kill()
        editor.wait()


main()
