/*
 * Turns each key's words into fixed-size records. Each record holds the key and the line's rank,
 * each as a little-endian float32, followed by the line in Windows-1252 padded with spaces to
 * Main::taillephrase bytes.
 */
#include "records.h"

#include "code.h"
#include "store.h"

#include <QtEndian>

#include <bit>

namespace Outil
{

namespace
{

void ajoute(QByteArray &store, int cle, int rang, const QString &ligne)
{
    char nombre[4];
    // The float holds the key exactly because keys never exceed clemax, 2^24.
    qToLittleEndian(std::bit_cast<quint32>(float(cle)), nombre);
    store.append(nombre, 4);
    qToLittleEndian(std::bit_cast<quint32>(float(rang)), nombre);
    store.append(nombre, 4);
    const QByteArray phrase = Main::enansi(ligne);
    store.append(phrase);
    // The padding count is never negative, because enfiches only passes lines that fit.
    store.append(Main::taillephrase - phrase.size(), ' ');
}

} // namespace

QByteArray enfiches(const Paragraphes &paragraphes)
{
    QByteArray store;
    for (auto it = paragraphes.cbegin(); it != paragraphes.cend(); ++it) {
        int rang = 0;
        QString ligne;
        for (const QString &mot : it.value()) {
            // Windows-1252 has one byte per character.
            if (!ligne.isEmpty() && ligne.size() + 1 + mot.size() > Main::taillephrase) {
                ajoute(store, it.key(), ++rang, ligne);
                ligne.clear();
            }
            if (!ligne.isEmpty())
                ligne += u' ';
            ligne += mot;
        }
        // The last line is always written, so even a key with no words gets one record of rank 1
        // made of spaces.
        ajoute(store, it.key(), ++rang, ligne);
    }
    return store;
}

} // namespace Outil
