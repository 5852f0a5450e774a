#pragma once

#include <QIcon>
#include <QImage>

namespace kw {

// An icon drawn from a picture of the store at whatever size and device pixel ratio the button
// asks for, so it stays sharp on every screen. On a dark palette its colours are lightened until
// each keeps the contrast it needs against the button; on a light one it is the picture as drawn.
// A picture that is not the store's is scaled; a null picture gives a null icon.
QIcon artworkIconGet(const QImage& picture);

// The picture as the icon shows it at the given pixel size against the given button colour.
QImage artworkIconImage(const QImage& picture, QSize pixels, const QColor& button, bool dark);

} // namespace kw
