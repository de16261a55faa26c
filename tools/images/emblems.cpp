/*
 * Looks a card up in two tables indexed by its number minus one: the function that draws its
 * emblem and the two colours of its sky. embleme runs the drawing between save() and restore()
 * with antialiasing on, so each emblem function starts with smoothing and leaves no painter state
 * behind.
 */
#include "emblems.h"

#include "arcana.h"
#include "images.h"

#include <QPainter>

namespace Images
{

namespace
{

using Dessin = void (*)(QPainter &);
// Entry i draws card i + 1; ciels below must keep the same order.
const Dessin dessins[nbcartes] = {bateleur, papesse,    imperatrice, empereur,   pape,    amoureux,
                                  chariot,  justice,    ermite,      fortune,    force,   pendu,
                                  sansnom,  temperance, diable,      maisondieu, letoile, lune,
                                  soleil,   jugement,   monde,       mat};

const Ciel ciels[nbcartes] = {
    {{200, 228, 250}, {255, 246, 222}}, // Bateleur
    {{40, 50, 110}, {110, 120, 180}},   // Papesse
    {{255, 240, 190}, {255, 222, 170}}, // Impératrice
    {{190, 214, 240}, {240, 236, 220}}, // Empereur
    {{120, 40, 90}, {230, 170, 150}},   // Pape
    {{255, 226, 230}, {255, 246, 230}}, // Amoureux
    {{160, 206, 246}, {236, 246, 255}}, // Chariot
    {{250, 238, 200}, {236, 210, 150}}, // Justice
    {{14, 20, 60}, {50, 70, 130}},      // Ermite
    {{150, 200, 250}, {220, 240, 255}}, // Roue de Fortune
    {{255, 236, 170}, {255, 200, 120}}, // Force
    {{210, 236, 230}, {250, 250, 230}}, // Pendu
    {{120, 120, 170}, {255, 190, 150}}, // Arcane sans nom
    {{170, 214, 250}, {240, 248, 255}}, // Tempérance
    {{70, 10, 20}, {20, 0, 10}},        // Diable
    {{60, 60, 90}, {150, 130, 160}},    // Maison Dieu
    {{10, 16, 60}, {40, 60, 130}},      // Étoile
    {{20, 30, 80}, {70, 80, 140}},      // Lune
    {{120, 196, 250}, {255, 236, 160}}, // Soleil
    {{130, 180, 240}, {230, 240, 255}}, // Jugement
    {{200, 230, 255}, {250, 246, 230}}, // Monde
    {{180, 220, 250}, {250, 250, 236}}, // Mat
};

} // namespace

Ciel ciel(int numero)
{
    // numero counts from 1 and is not checked: only 1 to nbcartes reads inside the tables.
    return ciels[numero - 1];
}

void embleme(QPainter &p, int numero)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Calls the card's drawing function through its pointer.
    dessins[numero - 1](p);
    p.restore();
}

} // namespace Images
