// The deck and readings of the oracle, without any window.
//
// The module Main holds the state that the windows share for the whole run:
// the deck `jeu`, the scratch slots of the shuffle `jeutmp`, the card being
// drawn `lame`, the three drawn cards `tirees` and the text buffer `texte`
// (store.h). Card codes ("zo" and two digits) are kept as the bytes of the
// deck file, in the Windows-1252 code page, so that whatever the file holds
// goes through the shuffles and back to the file unchanged; they become
// Unicode text only where a name is shown or a file name is built (code.h).
//
// deckfile.h reads and writes the deck file, store.h looks texts up in the
// meaning store, readings.h builds the help page and the card readings.
#pragma once

#include <QByteArray>

#include <array>

namespace Main
{

// Card code: empty when a slot holds nothing.
using Code = QByteArray;

// The deck: slots 0 to 21 hold the cards in their current order. Slot 22
// only ever holds a 23rd line of the deck file, which nothing else uses.
inline constexpr int taillejeu = 22;
inline std::array<Code, taillejeu + 1> jeu;

// Scratch slots of `melange`, empty whenever it is not running.
inline std::array<Code, taillejeu + 1> jeutmp;

// The card being drawn, set just before each call of `typtir`.
inline Code lame;

// The drawn cards, slots 1 to 3 in draw order (slot 0 is unused).
inline std::array<Code, 4> tirees;

// A scratch slot is taken when its code is greater than two spaces, bytes
// compared as unsigned values; empty codes and blanks are free.
bool prise(const Code &code);

// Shuffles slots 0 to 21 of `jeu`: the generator is reseeded from the clock,
// then each card in turn takes a free scratch slot drawn at random.
void melange();

} // namespace Main
