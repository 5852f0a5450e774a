#include "graphpaper/cqvp.h"

#include <QPainter>

// Drawing of the graph paper: to be filled in.
void CQVP::drawPre() {
    if (QPainter* g = surfaceGet()) g->fillRect(0, 0, m_picture.width(), m_picture.height(), QColor(m_clrBackground));
}
void CQVP::drawPost() {}
