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
// Every way of drawing ends in typtir(), which counts the card into the
// draw under way and, at the third, opens the result window.
class Tirage : public Window
{
    Q_OBJECT
public:
    Tirage();

    // Files `lame` as the next card of the draw; at the third card, shows
    // the result window with the three pictures and starts a new count.
    void typtir();

    RedButton *Command1 = nullptr; // "Retour"
    RedButton *Command2 = nullptr; // "Auto"
    RedButton *Command3 = nullptr; // "Manuel"
    // Image[1] to Image[22]; slot 0 is unused.
    std::array<Picture *, 23> Image{};
    Caption *Label1 = nullptr;
    Caption *Label2 = nullptr;

    // Cards drawn so far in the draw under way: 0, 1 or 2 between events.
    int nbtir = 0;
    // The picture loaded last by typtir().
    QPixmap imglame;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Image_Click(int n);
};

// Shows every card of the table again, for a new consultation.
void afflames();

} // namespace Main
