// A fault of the disk under the program, loaded into it with LD_PRELOAD.
// PANNE=fsync makes fsync and fdatasync fail with EIO without syncing;
// PANNE=close makes close fail with EIO after closing the descriptor, as a
// network file system reports a writeback error there. Only a descriptor
// open for writing on the file PANNE_FICHIER names (an absolute path) or on a
// temporary file beside it is touched: the name followed by a suffix, or a
// file of that folder with no name yet (O_TMPFILE, "#inode (deleted)"). Each
// fault made is told on standard error, so that the test knows it happened.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

// Whether `appel` on `fd` is to fail; its path goes into `chemin`.
bool visee(int fd, const char *appel, std::string &chemin)
{
    const char *panne = std::getenv("PANNE");
    const char *fichier = std::getenv("PANNE_FICHIER");
    if (!panne || !fichier || std::strcmp(panne, appel) != 0)
        return false;
    // The checks below must not change what errno the caller sees.
    const int avant = errno;
    const int drapeaux = fcntl(fd, F_GETFL);
    char lien[64];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    char cible[4096];
    const ssize_t n = readlink(lien, cible, sizeof cible - 1);
    errno = avant;
    if (drapeaux == -1 || (drapeaux & O_ACCMODE) == O_RDONLY || n < 0)
        return false;
    chemin.assign(cible, std::size_t(n));
    const std::string nom = fichier;
    const std::string dossier = nom.substr(0, nom.rfind('/') + 1);
    return chemin == nom || chemin.starts_with(nom + '.') ||
           (chemin.starts_with(dossier + '#') && chemin.ends_with(" (deleted)") &&
            chemin.find('/', dossier.size()) == std::string::npos);
}

int echoue(const char *appel, int fd, const std::string &chemin)
{
    std::fprintf(stderr, "panne : %s(%d) échoue (EIO) sur %s\n", appel, fd, chemin.c_str());
    std::fflush(stderr);
    errno = EIO;
    return -1;
}

template <typename F> F suivante(const char *nom)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto vraie = suivante<int (*)(int)>("fsync");
    std::string chemin;
    if (visee(fd, "fsync", chemin))
        return echoue("fsync", fd, chemin);
    return vraie(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto vraie = suivante<int (*)(int)>("fdatasync");
    std::string chemin;
    if (visee(fd, "fsync", chemin))
        return echoue("fdatasync", fd, chemin);
    return vraie(fd);
}

extern "C" int close(int fd)
{
    static const auto vraie = suivante<int (*)(int)>("close");
    std::string chemin;
    if (!visee(fd, "close", chemin))
        return vraie(fd);
    // Linux releases the descriptor even when close() fails.
    vraie(fd);
    return echoue("close", fd, chemin);
}
