#pragma once

#include <QString>

namespace kw {

// Text of a number as a student should read it: at most 15 significant digits (the most a
// double carries faithfully, so binary noise such as 19.600000000000001 never shows, while
// any value typed with up to 15 digits comes back unchanged through Val), exponent form
// for very large or small magnitudes ("6.6742e-11", "1e20"), "0" for negative zero, and
// "inf", "-inf" or "nan" for values that are not finite. Locale-independent.
QString Str(double value);

// The leading number of a text, or 0 when the text does not begin with one. Leading blanks
// are skipped; then an optional sign, digits with an optional decimal point, and an optional
// exponent are read. "12abc" is 12, "div by zero" and "" are 0, "-3.5e-2" is -0.035. A
// magnitude too large for a double reads as infinity of its sign. Locale-independent.
double Val(const QString& text);

} // namespace kw
