// The deck file's writer in a process of its own, so that the tests can run
// it as an ordinary user: file modes do not stop root. Writes the deck zo22,
// zo21, ..., zo01 into "zocards.txt" in the working folder. With an argument
// N, the files it writes are limited to N bytes, as on a disk that fills up.
// A failure prints its message on standard error and ends with status 1.
#include "deckfile.h"
#include "failure.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using namespace Main;

int main(int argc, char *argv[])
{
    for (int i = 0; i < taillejeu; ++i)
        jeu[i] = "zo" + QByteArray::number(taillejeu - i).rightJustified(2, '0');
    if (argc > 1) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite;
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = std::strtoul(argv[1], nullptr, 10);
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
            return 2;
    }
    try {
        ecrjeu();
    } catch (const Echec &e) {
        std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        return 1;
    }
    return 0;
}
