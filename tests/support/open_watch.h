// Counts the files a test program opens under one folder, on the thread that started the watch and on others:
// for tests that no file work runs on the window's thread.
#pragma once

#include <string>

namespace marvoke::test {

struct OpensSeen {
    int onthisthread = 0;  // opens and folder listings on the thread that called watchopens
    int elsewhere = 0;     // on every other thread
    std::string first;     // the first path opened on this thread
};

// From now on, opens of paths under `folder` are counted (the program must link open_watch.cpp).
void watchopens(const std::string& folder);
OpensSeen stopwatchingopens();

}  // namespace marvoke::test
