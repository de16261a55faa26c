// The builder of the meaning store: it reads the French texts from their
// UTF-8 source (sourcetext.h), checks that every word fits a record of the
// store in Windows-1252, then cuts each paragraph into records (records.h).
// The program only reads the store; this tool is the one thing that writes it.
//
// The source holds one paragraph per key:
//
//   # a comment line
//   [51]
//   The words of the paragraph, on as many lines
//   as one likes.
//
// Blank lines and comment lines are skipped anywhere. Spaces and tabs
// separate words; the lines of a paragraph join with single spaces.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Outil
{

// The largest key that a float32 holds exactly, with every whole number below it.
inline constexpr qint64 clemax = 1 << 24;

// Each key's paragraph as its words, in key order.
using Paragraphes = QMap<int, QStringList>;

// Reads the source `octets`; `nom` names the file in messages. Throws
// Main::Echec, naming the line and the key, on a line that is not UTF-8, a
// key that is not a whole number from 0 to clemax or is given twice, a key
// without text, text before the first key, a character that Windows-1252
// cannot hold (control characters included), or a word longer than a record's
// line.
Paragraphes lissource(const QByteArray &octets, const QString &nom);

} // namespace Outil
