// Writes small meaning stores for the tests: records of 87 bytes, key and
// line number as little-endian float32, then the line padded with spaces.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cstring>
#include <vector>

struct Ligne {
    float cle;
    float rang;
    QByteArray phrase; // Windows-1252 bytes, padded to 79 here
};

inline QByteArray fiche(float cle, float rang, const QByteArray &phrase)
{
    QByteArray r(87, ' ');
    quint32 bits;
    std::memcpy(&bits, &cle, 4);
    qToLittleEndian(bits, r.data());
    std::memcpy(&bits, &rang, 4);
    qToLittleEndian(bits, r.data() + 4);
    std::memcpy(r.data() + 8, phrase.constData(), std::min<qsizetype>(phrase.size(), 79));
    return r;
}

inline QByteArray magasin(const std::vector<Ligne> &lignes)
{
    QByteArray out;
    for (const Ligne &l : lignes)
        out += fiche(l.cle, l.rang, l.phrase);
    return out;
}

inline bool ecrire(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}
