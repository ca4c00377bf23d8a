// Entry of zindaro-bench: the window benchmarks need a QApplication before any widget exists,
// so it is made here, once, before Google Benchmark runs anything. The offscreen platform is
// used unless the caller chose another.
#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int QtArgc = 1; // the benchmark's own options are not Qt's
    QApplication App(QtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
