#pragma once

#include "graphpaper/qvtypes.h"

#include <QRgb>
#include <QString>

class QCheckBox;
class QLabel;
class QPainter;
class QToolButton;
class QWidget;

// Free UI helpers shared by the graph paper's windows and the program's: colour swatches,
// text widths for layout, window hooks, font and colour choosers, version parsing, a dashed
// line and the web and mail address rules. No state of its own.
namespace QVUtils {

// Draws a 24 x 12 colour swatch (raised bevel when the button is enabled, a flat frame when
// not) and makes it the button's icon.
void bbIconUpdate(QToolButton* button, QRgb clr);

// Width in pixels of a label's text, and of a check box's caption plus the room for the box
// (16, or more when the style's box and gap need it), measured in the control's own font on the
// surface (its text settings are restored afterwards). With no active surface the control's own
// font metrics measure.
qint32 lblWidthCalc(QPainter* g, const QLabel* label);
qint32 cbWidthCalc(QPainter* g, const QCheckBox* box);

// Window state hooks: the state is not tracked, every window reads as normal (0).
void windowStateSet(QWidget* window, qint32 state);
qint32 windowStateGet(QWidget* window);
// Window enabling hooks: they leave every window as it is.
bool windowEnable(QWidget* window, bool enable);
void windowsEnableAll(bool enable);

// Whether a font family of exactly this name is installed.
bool fontAvailable(const QString& name);
// The font chooser is not offered: nothing is shown, the font stays, the result is false.
bool fontDlg(QWidget* owner, CQVFont& font);
// The colour chooser, titled "Select Axes Color", starting at clr. On OK the chosen colour is
// written to clr and the result is true; on Cancel clr is left alone and the result is false.
bool colorDlg(QWidget* owner, QRgb& clr);

// Reads "major.minor.revision", optionally followed by a stage letter (d development,
// a alpha, b beta, f final) and a non-release number, as in "1.2.3b4". Missing or
// non-numeric parts read as 0; a text without a stage letter is final (stage 3).
void versionFromString(const QString& text, qint32& major, qint32& minor, qint32& revision, qint32& stage,
                       qint32& nonRelease);

// A dashed line in the surface's pen: dashes of length dash every dash + gap pixels from
// (x1, y1) towards (x2, y2), the last one starting at or before the end point. A step
// (dash + gap) of 0 or less draws the line solid. Only dashes that can touch the surface are
// drawn, so a line running far off the surface costs no more than one that stays on it.
void DrawLine(QPainter& g, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 dash, qint32 gap);

// Address rules; every removal takes the first occurrence only. The scheme is "http://" (or
// "https://", kept as given).
// urlStripHTTP: the scheme removed, then the first "/" ("http://www.a.com/" -> "www.a.com").
QString urlStripHTTP(const QString& url);
// urlMakeHTTP: a domain made a web address: "www." and "http://" put in front when it has no
// scheme ("www." only when it has none either), and a trailing "/" added when missing.
QString urlMakeHTTP(const QString& domain);
// urlMakeMAILTO: mailbox + "@" + the domain without scheme, slash and "www.", with "mailto:"
// in front when withScheme.
QString urlMakeMAILTO(const QString& domain, const QString& mailbox, bool withScheme);

} // namespace QVUtils
