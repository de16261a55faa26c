#pragma once

#include "window.h"

#include <QPixmap>

#include <array>

namespace Main
{

class Caption;
class Picture;
class RedButton;

// The card table: 22 face-down cards fanned in one row, image N standing
// for slot N − 1 of the deck, and the buttons "Auto", "Manuel", "Retour".
class Tirage : public Window
{
    Q_OBJECT
public:
    Tirage();

    RedButton *Command1 = nullptr; // "Retour"
    RedButton *Command2 = nullptr; // "Auto"
    RedButton *Command3 = nullptr; // "Manuel"
    // Image[1] to Image[22]; slot 0 is unused.
    std::array<Picture *, 23> Image{};
    Caption *Label1 = nullptr;
    Caption *Label2 = nullptr;

private:
    void Command1_Click();
};

} // namespace Main
