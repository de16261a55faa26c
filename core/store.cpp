#include "store.h"

#include "code.h"
#include "failure.h"
#include "number.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Main
{

namespace
{

int lus = 0;

QString chemin(const QString &fichier)
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(fichier));
}

float flottant(const char *p)
{
    const quint32 bits = qFromLittleEndian<quint32>(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A key or line number as a message shows it: whole numbers in full.
QString ecrit(float v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e15f)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 7).replace(u'.', u',');
}

// The record where the key of a record at `n` that carries line `rang`
// begins. A line number that is not whole is rounded.
double debut(qint64 n, float rang)
{
    return std::round(double(n) - double(rang) + 1);
}

// The store, open for one lookup: a single descriptor read with pread, so
// that a lookup costs one system call per record read, plus three.
class Magasin
{
public:
    explicit Magasin(const QString &fichier);
    ~Magasin() { ::close(fd_); }
    Magasin(const Magasin &) = delete;
    Magasin &operator=(const Magasin &) = delete;

    qint64 fiches() const { return fiches_; }

    // Record n, counted from 1; n lies within 1 to fiches().
    Fiche lire(qint64 n) const;

    // A record of the key, at `n`, must carry the line number that its place
    // after the key's first record `premier` calls for.
    void verifie(qint64 n, const Fiche &fiche, double premier) const;

    [[noreturn]] void abime(const QString &cause) const;

private:
    QString fichier_;
    int fd_ = -1;
    qint64 fiches_ = 0;
};

Magasin::Magasin(const QString &fichier) : fichier_(fichier)
{
    // A missing store is created empty, with the mode Qt would give it, and
    // then holds no key. The open does not wait: a FIFO in place of the
    // store would otherwise block until some other program writes to it;
    // it has no length, so no record.
    const QByteArray nom = QFile::encodeName(fichier);
    fd_ = ::open(nom.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        const int err = errno;
        throw Echec(
            (QFileInfo::exists(fichier)
                 ? QStringLiteral("Impossible d’ouvrir le fichier des significations « %1 » : %2")
                 : QStringLiteral("Impossible de créer le fichier des significations « %1 » : %2"))
                .arg(chemin(fichier), raison(fichier, err)));
    }
    struct stat etat;
    if (::fstat(fd_, &etat) != 0) {
        const int err = errno;
        ::close(fd_);
        throw Echec(QStringLiteral("Impossible d’ouvrir le fichier des significations « %1 » : %2")
                        .arg(chemin(fichier), raison(fichier, err)));
    }
    fiches_ = etat.st_size / taillefiche;
}

Fiche Magasin::lire(qint64 n) const
{
    char octets[taillefiche];
    ++lus;
    ssize_t lu;
    do
        lu = ::pread(fd_, octets, taillefiche, (n - 1) * taillefiche);
    while (lu < 0 && errno == EINTR);
    if (lu != taillefiche)
        throw Echec(QStringLiteral("Impossible de lire la fiche %1 du fichier des significations "
                                   "« %2 » : %3")
                        .arg(n)
                        .arg(chemin(fichier_), lu < 0 ? raison(fichier_, errno)
                                                      : QStringLiteral("le fichier a raccourci")));
    Fiche fiche;
    fiche.cle = flottant(octets);
    fiche.rang = flottant(octets + 4);
    std::memcpy(fiche.phrase, octets + 8, taillephrase);
    // A key or line number that is not a number would keep the bisection
    // from ever ending.
    if (!std::isfinite(fiche.cle))
        abime(QStringLiteral("la fiche %1 ne porte pas de clé valide").arg(n));
    if (!std::isfinite(fiche.rang))
        abime(QStringLiteral("la fiche %1 (clé %2) ne porte pas de numéro de ligne valide")
                  .arg(n)
                  .arg(ecrit(fiche.cle)));
    return fiche;
}

void Magasin::verifie(qint64 n, const Fiche &fiche, double premier) const
{
    // Lines are counted from 1. A line 0 or below would step forward past
    // the record hit, and a store of zero bytes, every record key 0 line 0,
    // would be gathered whole.
    const bool dessous = fiche.rang < 1;
    if (!dessous && debut(n, fiche.rang) == premier)
        return;
    abime(QStringLiteral("la fiche %1 (clé %2) porte le numéro de ligne %3%4")
              .arg(n)
              .arg(ecrit(fiche.cle), ecrit(fiche.rang),
                   dessous ? QStringLiteral(", inférieur à 1")
                           : QStringLiteral(" au lieu de %1").arg(n - qint64(premier) + 1)));
}

void Magasin::abime(const QString &cause) const
{
    throw Echec(QStringLiteral("Le fichier des significations « %1 » est endommagé : %2")
                    .arg(chemin(fichier_), cause));
}

// Appends a record's line without the spaces at both ends, then one space.
void ajoute(QByteArray &lignes, const char *phrase)
{
    const char *debut = phrase, *fin = phrase + taillephrase;
    while (debut < fin && *debut == ' ')
        ++debut;
    while (fin > debut && fin[-1] == ' ')
        --fin;
    lignes.append(debut, fin - debut).append(' ');
}

} // namespace

int lecdirlus()
{
    return lus;
}

void lecdir(const QString &fichier, const QString &cle, qint16 &trouve)
{
    trouve = 0;
    lus = 0;

    qsizetype fin = fichier.size();
    while (fin > 0 && fichier.at(fin - 1) == u' ')
        --fin;
    const Magasin magasin(fichier.left(fin));

    const qint64 n = magasin.fiches();
    const double k = valnum(cle);
    qint64 lo = 1, hi = n, m = 0;
    Fiche vue;
    while (lo <= hi) {
        m = (lo + hi) / 2;
        vue = magasin.lire(m);
        const double c = vue.cle;
        if (c < k) {
            lo = m + 1;
        } else if (c > k) {
            hi = m - 1;
        } else {
            trouve = 1;
            break;
        }
    }
    if (!trouve)
        return;

    // Step back from the line hit to the key's first line.
    const qint64 touchee = m;
    const double premier = debut(m, vue.rang);
    magasin.verifie(m, vue, premier);
    if (premier < 1)
        magasin.abime(QStringLiteral("la fiche %1 (clé %2) porte le numéro de ligne %3, qui "
                                     "ferait commencer la clé avant le début du fichier")
                          .arg(m)
                          .arg(ecrit(vue.cle), ecrit(vue.rang)));

    // The gathering stops at the first record of another key, or after the
    // last whole record of the store. Each record of the key must carry the
    // next line number, so a damaged store is caught at its first wrong
    // record instead of being gathered whole.
    QByteArray lignes;
    float autre = 0; // the key of the record that ended the gathering
    for (m = qint64(premier); m <= n; ++m) {
        const Fiche fiche = magasin.lire(m);
        if (fiche.cle != float(k)) {
            autre = fiche.cle;
            break;
        }
        magasin.verifie(m, fiche, premier);
        ajoute(lignes, fiche.phrase);
    }
    // The line hit says that the key began at `premier`: a record of another
    // key before it means that its line number is wrong.
    if (m <= touchee)
        magasin.abime(
            QStringLiteral("la fiche %1 (clé %2) porte le numéro de ligne %3, mais la "
                           "fiche %4, qui devrait en porter la ligne %5, est de la clé %6")
                .arg(touchee)
                .arg(ecrit(vue.cle), ecrit(vue.rang))
                .arg(m)
                .arg(m - qint64(premier) + 1)
                .arg(ecrit(autre)));
    texte = deansi(lignes);
}

} // namespace Main
