#pragma once

#include <QString>

#include <vector>

class CEquation;
struct CNumEquRun;

// One line of an equation written the three ways a lab report takes it: plain text as a screen
// reader says it ("t = (xf - xi) / v"), LaTeX for a row of an align* environment, needing amsmath
// alone ("t &= \frac{x_{\mathrm{f}} - x_{\mathrm{i}}}{v}"), and presentation MathML (one <mrow>).
struct CEquationForms {
    QString plain;
    QString latex;
    QString mathml;
};

// The symbolic equation of a picture from the TeX it is rendered from (the artwork's macros for
// subscripted symbols allowed) and its plain text. False when the TeX holds something this does
// not read; out is then left as it was.
bool equationFormsFromTex(const QString& tex, const QString& plain, CEquationForms& out);

// The numeric equation's runs as lines: one, or one per solution where the runs hold two joined
// by ", ". A number and its unit are parted by a blank (a thin space in LaTeX and MathML); error
// words stand as they are.
std::vector<CEquationForms> numEquFormsGet(const std::vector<CNumEquRun>& runs);

// A concept's current solution: the symbolic equation solved for the calculated variable, then
// the numeric equation as shown, one line per solution.
struct CSolutionForms {
    QString plain;  // the lines, each ended by a line break
    QString latex;  // align* rows: "&" before each first "=", rows parted by "\\"
    QString mathml; // one <math> element, a table of one row per line
    QString html;   // a small HTML document holding the same lines' MathML, a paragraph each
};
CSolutionForms solutionFormsGet(const CEquation& equ);
