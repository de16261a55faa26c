// The 22 emblems, each drawn over its sky in the panel's units (100 × 150).
#pragma once

class QPainter;

namespace Images
{

void bateleur(QPainter &p);
void papesse(QPainter &p);
void imperatrice(QPainter &p);
void empereur(QPainter &p);
void pape(QPainter &p);
void amoureux(QPainter &p);
void chariot(QPainter &p);
void justice(QPainter &p);
void ermite(QPainter &p);
void fortune(QPainter &p);
void force(QPainter &p);
void pendu(QPainter &p);
void sansnom(QPainter &p);
void temperance(QPainter &p);
void diable(QPainter &p);
void maisondieu(QPainter &p);
void letoile(QPainter &p);
void lune(QPainter &p);
void soleil(QPainter &p);
void jugement(QPainter &p);
void monde(QPainter &p);
void mat(QPainter &p);

} // namespace Images
