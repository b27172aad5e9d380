"""Input as a user gives it, through the X server's XTest extension, and
what a window manager does: give a window the keyboard, ask it to close."""

from Xlib import X, XK, display as xdisplay
from Xlib.ext import xtest
from Xlib.protocol import event as xevent


class XInput:
    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)

    def click(self, point):
        x, y = point
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def key(self, name, modifiers=()):
        """A press and release of the key giving the keysym `name` ("5", "n"),
        with modifier keys ("Control_L") held around it."""
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(key)) for key in (*modifiers, name)]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def focus(self, title):
        """Gives the keyboard to the top-level window of that title, as a
        window manager does when the window comes up."""
        self.window(title).set_input_focus(X.RevertToParent, X.CurrentTime)
        self.display.sync()

    def window(self, title):
        for window in self.display.screen().root.query_tree().children:
            if window.get_wm_name() == title:
                return window
        raise AssertionError("no window named " + title)

    def ask_to_close(self, title):
        """Sends WM_DELETE_WINDOW to the top-level window of that title, as a
        window manager does when its close button is clicked."""
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        window = self.window(title)
        window.send_event(xevent.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0])))
        self.display.sync()

    def close(self):
        self.display.close()
