// Closing the windows on SIGTERM, SIGINT and SIGHUP, as their close buttons would, instead of dying at once.
#pragma once

namespace marvoke {

// A logout, Ctrl+C in a terminal or a service manager then ends the game as a click on its close button does:
// the windows close from the event loop and the program ends with status 0. A signal that is ignored when the
// game starts stays ignored. Needs a QApplication; false when the signals could not be caught (the program
// then keeps the default behaviour).
[[nodiscard]] bool closeWindowsOnSignals();

}  // namespace marvoke
