#include "store.h"

#include "code.h"
#include "failure.h"
#include "number.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace Main
{

namespace
{

int lus = 0;

QString nom(const QFile &f)
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(f.fileName()));
}

[[noreturn]] void abime(const QFile &f, const QString &cause)
{
    throw Echec(QStringLiteral("Le fichier des significations « %1 » est endommagé : %2")
                    .arg(nom(f), cause));
}

float flottant(const char *p)
{
    const quint32 bits = qFromLittleEndian<quint32>(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Record n of the store, counted from 1; n lies within 1 to N.
Fiche lire(QFile &f, qint64 n)
{
    char octets[taillefiche];
    ++lus;
    errno = 0;
    if (!f.seek((n - 1) * taillefiche) || f.read(octets, taillefiche) != taillefiche)
        throw Echec(
            QStringLiteral("Impossible de lire la fiche %1 du fichier des significations "
                           "« %2 » : %3")
                .arg(n)
                .arg(nom(f), errno ? raison(f, errno) : QStringLiteral("le fichier a raccourci")));
    Fiche fiche;
    fiche.cle = flottant(octets);
    fiche.rang = flottant(octets + 4);
    fiche.phrase = QByteArray(octets + 8, taillephrase);
    // A key or line number that is not a number would keep the bisection
    // from ever ending.
    if (!std::isfinite(fiche.cle) || !std::isfinite(fiche.rang))
        abime(f, QStringLiteral("la fiche %1 ne porte pas de clé valide").arg(n));
    return fiche;
}

QByteArray sansespaces(const QByteArray &b)
{
    qsizetype debut = 0, fin = b.size();
    while (debut < fin && b[debut] == ' ')
        ++debut;
    while (fin > debut && b[fin - 1] == ' ')
        --fin;
    return b.mid(debut, fin - debut);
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
    QFile f(fichier.left(fin));
    // A missing store is created empty, and then holds no key.
    if (!f.exists()) {
        errno = 0;
        if (!f.open(QIODevice::WriteOnly))
            throw Echec(
                QStringLiteral("Impossible de créer le fichier des significations « %1 » : %2")
                    .arg(nom(f), raison(f, errno)));
        f.close();
    }
    errno = 0;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Echec(QStringLiteral("Impossible d’ouvrir le fichier des significations « %1 » : %2")
                        .arg(nom(f), raison(f, errno)));

    const qint64 n = f.size() / taillefiche;
    const double k = valnum(cle);
    qint64 lo = 1, hi = n, m = 0;
    while (lo <= hi) {
        m = (lo + hi) / 2;
        const Fiche fiche = lire(f, m);
        const double c = fiche.cle;
        if (c < k) {
            lo = m + 1;
        } else if (c > k) {
            hi = m - 1;
        } else {
            trouve = 1;
            if (fiche.rang != 1) {
                const double premier = std::round(double(m) - fiche.rang + 1);
                if (premier < 1)
                    abime(f, QStringLiteral("la ligne %1 de la clé %2 précède le début du fichier")
                                 .arg(fiche.rang)
                                 .arg(k));
                m = premier > double(n) ? n + 1 : qint64(premier);
            }
            break;
        }
    }
    if (!trouve)
        return;

    texte.clear();
    // The gathering stops at the first record of another key, or after the
    // last whole record of the store.
    for (; m <= n; ++m) {
        const Fiche fiche = lire(f, m);
        if (fiche.cle != float(k))
            break;
        texte += deansi(sansespaces(fiche.phrase));
        texte += u' ';
    }
}

} // namespace Main
