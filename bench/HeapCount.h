#pragma once

// Counts the heap bytes in use between Start and Stop, and their peak, by replacing the
// program's operator new and delete. Outside a count they cost one relaxed load each, so
// the other benchmarks in the program are not slowed. One count at a time.
class HeapCount {
public:
    static void Start();
    static void Stop();
    // The most bytes allocated during the count and not yet freed at one moment.
    static long long PeakBytes();
};
