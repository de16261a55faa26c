#pragma once

#include "deck.h"

#include <QString>

namespace Main
{

// Windows-1252 bytes, as the data files hold them, to Unicode and back.
// A character that Windows-1252 cannot hold becomes '?'.
QString deansi(const QByteArray &octets);
QByteArray enansi(const QString &texte);

// The picture file of a card: its code followed by ".jpg".
QString nomimage(const Code &code);

} // namespace Main
