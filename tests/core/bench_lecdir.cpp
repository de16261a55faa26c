// One lookup in a store of a million records (about 87 MB, written into a
// temporary folder at start): a key that is there, and one that is not.
// Beside it, the floor of the lookup's design: the same lookup written with
// the fewest system calls that opening the store at each call allows.
#include "number.h"
#include "store.h"
#include "storefixture.h"

#include <QDir>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int pluslus = 0;

// The floor: open (creating a missing store), fstat for its length, one
// pread per record read, close; the same bisection and gathering over the
// same records, and the same text. It checks only that each read is whole,
// and reads the key text with the program's own number reading.
qint16 plancher(const QString &fichier, const QString &cle, QString &texte)
{
    pluslus = 0;
    qsizetype fin = fichier.size();
    while (fin > 0 && fichier.at(fin - 1) == u' ')
        --fin;
    const int fd = ::open(QFile::encodeName(fichier.left(fin)).constData(),
                          O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    char r[87];
    float cle32 = 0, rang = 0;
    const auto lire = [&](qint64 n) {
        ++pluslus;
        if (::pread(fd, r, sizeof r, (n - 1) * 87) != qint64(sizeof r))
            return false;
        std::memcpy(&cle32, r, 4);
        std::memcpy(&rang, r + 4, 4);
        cle32 = qFromLittleEndian(cle32);
        rang = qFromLittleEndian(rang);
        return true;
    };

    qint16 trouve = 0;
    struct stat etat;
    if (::fstat(fd, &etat) == 0) {
        const qint64 n = etat.st_size / 87;
        const double k = Main::valnum(cle);
        qint64 lo = 1, hi = n, m = 0;
        while (lo <= hi && lire(m = (lo + hi) / 2)) {
            if (cle32 < k) {
                lo = m + 1;
            } else if (cle32 > k) {
                hi = m - 1;
            } else {
                trouve = 1;
                m = qint64(std::round(double(m) - rang + 1));
                break;
            }
        }
        if (trouve) {
            QByteArray lignes;
            for (; m <= n && lire(m) && cle32 == float(k); ++m) {
                const char *debut = r + 8, *fin = r + 87;
                while (debut < fin && *debut == ' ')
                    ++debut;
                while (fin > debut && fin[-1] == ' ')
                    --fin;
                lignes.append(debut, fin - debut).append(' ');
            }
            texte = QStringDecoder("windows-1252").decode(lignes);
        }
    }
    ::close(fd);
    return trouve;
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

void lookup_floor(benchmark::State &state, const QString &cle)
{
    QString texte;
    qint16 trouve = 0;
    for (auto _ : state) {
        trouve = plancher(QStringLiteral("zo.dir"), cle, texte);
        benchmark::DoNotOptimize(trouve);
    }
    state.counters["records_read"] = pluslus;
}

const QString hit = QStringLiteral("500000");
const QString miss = QStringLiteral("500001");

// Both give the same answer after reading the same records.
bool memes()
{
    for (const QString &cle : {hit, miss}) {
        Main::texte.clear();
        qint16 trouve = 0;
        Main::lecdir(QStringLiteral("zo.dir"), cle, trouve);
        QString texte;
        if (plancher(QStringLiteral("zo.dir"), cle, texte) != trouve || texte != Main::texte ||
            pluslus != Main::lecdirlus())
            return false;
    }
    return true;
}

} // namespace

BENCHMARK_CAPTURE(lookup, hit, hit);
BENCHMARK_CAPTURE(lookup_floor, hit, hit);
BENCHMARK_CAPTURE(lookup, miss, miss);
BENCHMARK_CAPTURE(lookup_floor, miss, miss);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !ecriremagasin())
        return 1;
    if (!memes()) {
        std::fputs("bench_lecdir: the floor and the lookup disagree\n", stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
