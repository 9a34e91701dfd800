// Counts every operator new and delete of the program that links counting_new.cpp, so a test can measure the
// heap traffic of a stretch of code.
#pragma once

namespace marvoke::test::heap {

// Allocations made while counting was on, and blocks allocated and not yet freed (counted always).
long allocations();
long liveblocks();

// Counting is on while a Counting object lives, and off again inside a nested NotCounting.
class Counting {
public:
    Counting();
    ~Counting();
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
};

class NotCounting {
public:
    NotCounting();
    ~NotCounting();
    NotCounting(const NotCounting&) = delete;
    NotCounting& operator=(const NotCounting&) = delete;

private:
    bool was_;
};

}  // namespace marvoke::test::heap
