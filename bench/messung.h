#pragma once
// Timing and child processes for the benchmark.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// One run of f, in milliseconds.
template <typename F>
double einmalMs(F f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    const auto ende = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(ende - start).count();
}

// The median of several runs of f, in milliseconds; vorher runs before each
// measured run and is not timed.
template <typename F, typename V>
double medianMs(int laeufe, F f, V vorher)
{
    std::vector<double> ms;
    for (int i = 0; i < laeufe; ++i) {
        vorher();
        ms.push_back(einmalMs(f));
    }
    return median(std::move(ms));
}

template <typename F>
double medianMs(int laeufe, F f)
{
    return medianMs(laeufe, f, [] {});
}

// One run of a program with its output thrown away.
struct KindLauf {
    bool gestartet = false;
    int exitCode = -1; // -1 when it ended by a signal
    double ms = 0;     // wall time from start to end
    long maxRssKb = 0; // peak resident memory of the program; 0 when not measured
};

// With speicher the peak memory is measured by /usr/bin/time, which starts the
// program from its own small process: a child started straight from this one
// would inherit this process's peak, which Linux carries across exec.
KindLauf kindLaufen(const QString &programm, const QStringList &argumente,
                    const QStringList &zusatzUmgebung = {}, bool speicher = false);

// The median wall time of several runs; the peak memory is the largest seen.
KindLauf kindMedian(int laeufe, const QString &programm, const QStringList &argumente,
                    const QStringList &zusatzUmgebung = {}, bool speicher = false);

// Two programs by turns, a run of one and then a run of the other, so that
// both meet the machine in the same state (the other load on it, the page
// cache); the median wall time of each. A failed run is returned as it came.
struct Abwechselnd {
    KindLauf a, b;
};
Abwechselnd abwechselndMedian(int laeufe, const std::function<KindLauf()> &a,
                              const std::function<KindLauf()> &b);
