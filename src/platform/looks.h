#pragma once

#include <QColor>
#include <QRgb>

class QPalette;
class QTextEdit;
class QWidget;

namespace kw {

// How the program's own colours meet the desktop's palette. On a light palette the program's
// fixed colours stand as they are; on a dark one (window colour darker than its text) fields take
// the palette's own dark colours and coloured text is lightened until it reads on them.

// Backgrounds of the value and output fields on a light palette.
inline constexpr QRgb kClrEntryField = 0xFFFFFF;
inline constexpr QRgb kClrReadOnlyField = 0xEBEBE4;
// The contrast every text and symbol keeps against what is behind it on a dark palette, and the
// contrast colours are chosen for: a little more, since the thin strokes of antialiased text
// seldom reach their full colour.
inline constexpr double kContrastMin = 4.5;
inline constexpr double kContrastAim = 5.0;

// A palette is dark when its window colour is darker than its window text.
bool paletteIsDark(const QPalette& palette);
// The palette the program draws by: the application's.
bool paletteIsDark();

// Relative luminance of a colour (0 black, 1 white), as the contrast ratio defines it.
double luminanceOf(const QColor& clr);
// Contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// The colour itself when it keeps the ratio against the background; otherwise the same hue made
// lighter on a dark background or darker on a light one, by as little as the ratio needs.
QColor contrastEnsured(const QColor& clr, const QColor& background, double ratio = kContrastAim);

// The two looks of a field: one the user types into, one the program writes into.
enum class FieldLook { Entry, ReadOnly };

struct FieldColors {
    QColor m_clrBase;
    QColor m_clrText;
};

// Background and text of a field look under the given palette: black on the fixed light colours
// on a light palette; the palette's base (entry) or window colour (read-only) with the palette's
// text on a dark one.
FieldColors fieldColorsGet(FieldLook look, const QPalette& palette);

// Gives the field the look's background and text together, and keeps them in step with the
// application palette for as long as the field lives.
void fieldLookSet(QWidget* field, FieldLook look);

// A coloured run of text in a field: on a light palette the colour stands; on a dark one black
// becomes the field's text colour and any other colour is lightened to read on the field.
QColor textColorFor(QRgb clr, const FieldColors& field, bool dark);

// Marks a styled text field whose runs are coloured through textColorFor: they are recoloured
// when the application palette changes. The colour each run was asked for is kept with it under
// the format property kRunColorProperty.
inline constexpr int kRunColorProperty = 0x100000 + 0x4b57; // QTextFormat::UserProperty + n
void runColorsFollowPalette(QTextEdit* edit);

} // namespace kw
