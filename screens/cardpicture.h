#pragma once

#include <QPixmap>
#include <QString>

namespace Main
{

// The picture of a drawn card, read from the file `nom` in the working
// directory. A name with a folder in it names no card. Ends the program
// with a message when the file is missing or is not a readable picture.
QPixmap carte(const QString &nom);

// Whether `nom` is a readable picture in the working directory.
bool lisible(const QString &nom);

} // namespace Main
