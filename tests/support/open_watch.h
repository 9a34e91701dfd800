// Counts the file work a test program does under a few folders, on the thread that started the watch and on
// others: for tests that no file work runs on the window's thread.
#pragma once

#include <string>
#include <vector>

namespace marvoke::test {

struct OpensSeen {
    int onthisthread = 0;  // opens, listings, looks, removals on the thread that called watchopens
    int elsewhere = 0;     // on every other thread
    std::string first;     // the first path opened on this thread
};

// From now on, file work on paths under any of `folders` (at most four) is counted: open, fopen, opendir, stat,
// mkdir, rename and unlink (the program must link open_watch.cpp).
void watchopens(const std::vector<std::string>& folders);
OpensSeen stopwatchingopens();

}  // namespace marvoke::test
