#pragma once

#include <QChar>
#include <QString>

class QLocale;

namespace kw {

// The character between a number's whole and fractional parts in every number Kwintrel writes
// and reads: '.' unless the desktop's locale writes a decimal comma, in which case ','. Chosen
// once at start-up (decimalSeparatorSet(decimalSeparatorOf(QLocale::system()))); tests set it.
QChar decimalSeparator();
void decimalSeparatorSet(QChar separator);
// ',' for a locale whose decimal separator is a comma, '.' for any other.
QChar decimalSeparatorOf(const QLocale& locale);
// What stands between the two coordinates of a point: ", " where the decimal separator is a
// point, "; " where it is a comma ("(1,5; 2)" rather than the ambiguous "(1,5, 2)").
QString coordinateSeparator();

// Text of a number as a student should read it: at most 15 significant digits (the most a
// double carries faithfully, so binary noise such as 19.600000000000001 never shows, while
// any value typed with up to 15 digits comes back unchanged through Val), exponent form
// for very large or small magnitudes ("6.6742e-11", "1e20"), "0" for negative zero, and
// "inf", "-inf" or "nan" for values that are not finite. The decimal separator is
// decimalSeparator(); nothing else depends on the locale (the exponent stays "e").
QString Str(double value);

// The leading number of a text, or 0 when the text does not begin with one. Leading blanks
// are skipped; then an optional sign, digits with an optional decimal point, and an optional
// exponent are read. "12abc" is 12, "div by zero" and "" are 0, "-3.5e-2" is -0.035. A
// magnitude too large for a double reads as infinity of its sign. Where the decimal separator is
// a comma, "1,5" and "1.5" both read as 1.5: a separator between digits is always the decimal
// point, never grouping. Otherwise a comma ends the number ("1,5" is 1).
double Val(const QString& text);
// The same, and where the number ends: *end is the index just past it (its leading blanks
// included), 0 when the text does not begin with a number.
double Val(const QString& text, qsizetype* end);

// A number as it is said rather than shown: rounded to digits significant digits, then written as
// Str writes it ("0.1667" for 1/6 to four). Enough to follow a value by ear.
QString StrSpoken(double value, int digits);

} // namespace kw
