#pragma once
// The main of a benchmark program that draws: drawing text needs a GUI application, offscreen
// unless QT_QPA_PLATFORM names another platform, so that no display is needed.

#include <QApplication>

#include <benchmark/benchmark.h>

#define QARVEL_GUI_BENCHMARK_MAIN()                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {                                                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        }                                                                                                    \
        QApplication app(argc, argv);                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
