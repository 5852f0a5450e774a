#pragma once

#include "model/cvariable.h"

#include <QLabel>
#include <QRect>

#include <algorithm>

// Where a row's unit label stands, kept inside its group's frame, which the label's right edge
// meets: what takes the label's place there (a unit note, the result's unit) covers no frame.
inline QRect unitPlaceGet(const CVariable& v) {
    constexpr int kFrameInset = 4;
    QRect r = v.m_lbl->geometry();
    if (const QWidget* gb = v.m_lbl->parentWidget())
        r.setRight(std::min(r.right(), gb->width() - kFrameInset));
    return r;
}
