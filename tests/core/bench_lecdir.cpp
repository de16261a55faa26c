// One lookup in a store of a million records (about 87 MB, written into a
// temporary folder at start): a key that is there, and one that is not.
#include "store.h"
#include "storefixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

constexpr qint64 records = 1'000'000;

// Keys 0, 2, 4, ... of two lines each.
bool ecriremagasin()
{
    QFile f("zo.dir");
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray bloc;
    for (qint64 i = 0; i < records; ++i) {
        bloc += fiche(float((i / 2) * 2), float(i % 2 + 1), "une ligne de texte du magasin");
        if (bloc.size() > (1 << 20) || i + 1 == records) {
            if (f.write(bloc) != bloc.size())
                return false;
            bloc.clear();
        }
    }
    return true;
}

void lookup(benchmark::State &state, const QString &cle)
{
    qint16 trouve = 0;
    for (auto _ : state) {
        Main::lecdir(QStringLiteral("zo.dir"), cle, trouve);
        benchmark::DoNotOptimize(trouve);
    }
    state.counters["records_read"] = Main::lecdirlus();
}

} // namespace

BENCHMARK_CAPTURE(lookup, hit, QStringLiteral("500000"));
BENCHMARK_CAPTURE(lookup, miss, QStringLiteral("500001"));

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !ecriremagasin())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
