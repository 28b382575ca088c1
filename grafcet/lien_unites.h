// Link units and the clearances of link routes. Link coordinates are
// twentieths of a grid unit, y growing downwards: an element at grid
// position (gx, gy) has its centre at (20 gx, 20 gy).
#ifndef GRAFCET_LIEN_UNITES_H
#define GRAFCET_LIEN_UNITES_H

constexpr long LIEN_UNITES_PAR_GRILLE = 20;
// Between the bar and the first bend of a route.
constexpr long LIEN_ECART_BARRE = 10;
// Between an element's centre and the horizontal segment just before it.
constexpr long LIEN_ECART_ELEMENT = 20;
// To the left of the element for a detour.
constexpr long LIEN_ECART_DETOUR = 20;
// The nearest a dragged horizontal segment comes to a step's or a
// transition's centre.
constexpr long LIEN_MARGE_ETAPE = 15;
constexpr long LIEN_MARGE_TRANSITION = 5;

#endif
