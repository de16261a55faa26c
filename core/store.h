// The meaning store "zo.dir": fixed records of 87 bytes, sorted by key.
//
//   offset 0   cle     float32 little-endian   meaning key, a whole number
//   offset 4   rang    float32 little-endian   line number within the key, from 1
//   offset 8   phrase  79 bytes, Windows-1252  one line, padded with spaces
//
// Keys 0 to 7 are the help paragraphs; a card's keys are its two-digit
// number followed by an aspect digit (1 general meaning, 2 to 4 the places).
// The program only reads the store: each lookup opens it, reads the few
// records it needs and closes it again.
#pragma once

#include <QString>

#include <cstdint>

namespace Main
{

inline constexpr qint64 taillefiche = 87;
inline constexpr int taillephrase = 79;
inline const char fichiersens[] = "zo.dir";

// One record of the store.
struct Fiche {
    float cle = 0;
    float rang = 0;
    char phrase[taillephrase] = {}; // as stored
};

// The text of the last key that a lookup found.
inline QString texte;

// Looks `cle` up in the store named `fichier` (trailing spaces removed).
// `cle` is read as the number that it begins with ("051" is 51, "" is 0).
// Sets `trouve` to 1 when the key is found, and then replaces `texte` by the
// key's lines, each trimmed of spaces and followed by one space; sets it to 0
// and leaves `texte` alone otherwise. A missing store is created empty.
// Throws Echec when the store cannot be opened or read, or when a record
// that the lookup reads shows damage: a key or a line number that is not a
// number; a line number below 1, or one that would start the key before the
// first record; among the records gathered from where the line number of
// the record hit starts the key, one whose line number is not the one its
// place calls for, or one of another key before the record hit. Only the
// records read are checked: the record hit is taken at its word, so a key's
// last line renumbered 1, when the bisection lands on it, is gathered alone
// as if it were the whole key.
void lecdir(const QString &fichier, const QString &cle, qint16 &trouve);

// Records that the last call of lecdir read, for the measure of its cost.
int lecdirlus();

} // namespace Main
