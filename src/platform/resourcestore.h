#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace kw {

class Sound;

// The application's store of pictures, cursors and sounds. Every item is a file
// <root>/<kind>/<number>-<name>.<ext>; kind and number are its address, the name only says
// what it is. The same number may be used once per kind.
enum class ResourceKind { Picture, Cursor, Sound };

// Folder name of a kind in the store: "picture", "cursor", "sound".
QString resourceKindName(ResourceKind kind);

// The store's root folder. The compiled-in store is ":/store"; tests point it elsewhere.
// Setting it drops the index, which is rebuilt from the new root on the next look-up.
QString resourceStoreRootGet();
void resourceStoreRootSet(const QString& root);

// File path of an item, empty when the store has none of that kind and number.
QString resourcePath(ResourceKind kind, int number);

// A picture from the store, null when missing or unreadable. SVG is rendered at the given device
// pixel ratio (0: the primary screen's) with the ratio set on the image, so its logical size is
// the SVG's own size in px; PNG and other raster formats are taken as they are. With
// whiteTransparent, pure white pixels become fully transparent (toolbar icons). The picture
// remembers where it came from, so pictureAtRatio can draw it again for another screen.
QImage pictureLoad(int number, bool whiteTransparent = false, qreal ratio = 0);

// The same picture for a screen of the given device pixel ratio: the picture itself when it
// already has that ratio or is not a picture of the store (it is then drawn scaled); otherwise
// the store's item drawn afresh at that ratio. The few ratios in use are kept once drawn.
QImage pictureAtRatio(const QImage& picture, qreal ratio);
// Whether a picture is one of the store's, which pictureAtRatio can draw for any screen.
bool pictureIsStored(const QImage& picture);

// A picture of the store drawn at exactly the given pixel size (a toolbar icon asked for at some
// size and ratio); null when the picture is not one of the store's or cannot be drawn.
QImage pictureAtSize(const QImage& picture, QSize pixels);

// Pure white pixels of an image made transparent; the result is ARGB32 premultiplied.
QImage whiteToTransparent(const QImage& image);

// A cursor from the store. Cursor 168 (closed hand) and 169 (open hand) fall back to the
// platform's own hand cursors when the store has no file of their own; other numbers without
// a file give nothing. A raster or SVG cursor file has its hot spot at its centre.
std::optional<QCursor> cursorLoad(int number);

// A sound from the store, null when missing.
std::unique_ptr<Sound> soundLoad(int number);

} // namespace kw
