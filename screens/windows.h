// The consultation screens: the menu `Choix`, the card table `Tirage` and
// the result window `Tir3`.
//
// Each window is one object for the whole run: `Choix` is made at start,
// `Tirage` and `Tir3` at their first showing, and from then on they are only
// hidden and shown, never destroyed, so a window keeps what it holds while
// hidden. Every move between windows happens inside one handler, which hides
// the window the user leaves and shows the next. The handlers call into the
// core (deck, shuffle, meaning store); a core failure (Echec) ends the
// program through fatal(), without the deck file being written.
#pragma once

#include <QWidget>

namespace Main
{

class Choix;
class Tirage;
class Tir3;

// The windows, each made (and `Choix` loaded) at its first use.
Choix &choix();
Tirage &tirage();
Tir3 &tir3();

// Whether a window has been made yet.
bool choixfait();
bool tiragefait();
bool tir3fait();

// Maps "MS Sans Serif", the family of every listed font, to a face that
// the system ships. Call before the first widget is made.
void polices();

// Qt's own texts (the buttons of the input and message boxes, the text
// boxes' context menus) in French, whatever the system's language.
void francais();

// Start of the program: fonts, Qt's texts in French, the filter that keeps
// input away from hidden controls (entrees.h), icon, then `Choix` made,
// loaded and shown.
void demarre();

// "Fin" and the close boxes: hides the window left, writes the deck file and
// ends the program with status 0.
[[noreturn]] void fin(QWidget &quitte);

// Destroys the windows made so far, for tests that start from a clean state.
// The program itself never calls it.
void oubliefenetres();

} // namespace Main
