// The woman's face of the card back and of the menu's left picture.
#pragma once

class QPainter;

namespace Images
{

// Draws the face in its own units: the face is 80 wide and 108 high around
// the origin. The headdress of flowers and leaves rises to y = -112, the
// feathers, when asked for, to about y = -190; the hair falls to y = 118.
// With `buste` the shoulders and the dress fill the width from x = -112 to
// 112 down to y = 200; without it the neck ends in a garland of leaves and
// flowers at about y = 100. The caller scales and places it.
struct Visage {
    bool plumes = false;
    bool buste = false;
};
void visage(QPainter &p, const Visage &v);

} // namespace Images
