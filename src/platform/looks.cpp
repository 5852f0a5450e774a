/*
 * Works out readable colours for fields and text runs from the current palette, and does so again
 * when the palette changes. A field's look is stored on the widget as a property; an
 * application-wide event filter later finds the marked widgets, sets their field colours and then
 * recolours their runs. Dark palettes go through one contrast search, built on luminance, while
 * light ones use fixed field colours and run colours as asked for.
 */
#include "platform/looks.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <cmath>

namespace kw {

namespace {

// The widgets carry these marks themselves, so no list of fields has to be kept or cleaned up when
// one is destroyed.
constexpr const char* kFieldLookProperty = "kwFieldLook";
constexpr const char* kRunColorsProperty = "kwRunColors";

double channelLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

FieldColors fieldColorsOf(const QWidget* field) {
    const QPalette& pal = field->palette();
    return {pal.color(QPalette::Base), pal.color(QPalette::Text)};
}

// Starts from the application's palette, not the field's, which may already hold the colours of an
// earlier look. Nothing is set when both roles are the field's own and already right; colours that
// merely match by inheritance do not count, as they could change with the parent.
void fieldLookApply(QWidget* field, FieldLook look) {
    const FieldColors colors = fieldColorsGet(look, QApplication::palette());
    const QPalette& now = field->palette();
    if (now.isBrushSet(QPalette::Active, QPalette::Base) && now.isBrushSet(QPalette::Active, QPalette::Text) &&
        now.color(QPalette::Base) == colors.m_clrBase && now.color(QPalette::Text) == colors.m_clrText)
        return;
    // A fresh palette resolves only these two roles: everything else still follows the desktop.
    QPalette pal;
    pal.setColor(QPalette::Base, colors.m_clrBase);
    pal.setColor(QPalette::Text, colors.m_clrText);
    field->setPalette(pal);
}

// Each run's colour is worked out again from the colour it was asked for.
void runsRecolor(QTextEdit* edit) {
    const FieldColors field = fieldColorsOf(edit);
    const bool dark = paletteIsDark();
    QTextDocument* doc = edit->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(kRunColorProperty)) continue;
            const QRgb asked = QRgb(format.intProperty(kRunColorProperty));
            const QColor shown = textColorFor(asked, field, dark);
            if (format.foreground().color() == shown) continue;
            QTextCursor cursor(doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            // Only the foreground is merged, so the run keeps its font and the property with the
            // colour asked for. A later switch back to a light palette can therefore restore that
            // colour exactly.
            QTextCharFormat recolored;
            recolored.setForeground(shown);
            cursor.mergeCharFormat(recolored);
        }
    }
}

// Watches the application for a new palette (a desktop theme switched while the program runs)
// and brings every field that took a look along.
class PaletteFollower : public QObject {
public:
    static void ensure() {
        // One per application object: it goes with the application.
        static QPointer<PaletteFollower> follower;
        // The pointer clears itself when the application object is destroyed, so a later
        // application gets a follower of its own.
        if (follower || !qApp) return;
        follower = new PaletteFollower(qApp);
        qApp->installEventFilter(follower);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event of the application passes here: the cheap test first.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp) followAll();
        return false;
    }

private:
    using QObject::QObject;

    static void followAll() {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget* w : widgets) {
            const QVariant look = w->property(kFieldLookProperty);
            if (look.isValid()) fieldLookApply(w, FieldLook(look.toInt()));
        }
        // A second pass, because the runs are measured against the field's palette, which the
        // first pass has just renewed.
        for (QWidget* w : widgets)
            if (w->property(kRunColorsProperty).toBool())
                if (auto* edit = qobject_cast<QTextEdit*>(w)) runsRecolor(edit);
    }
};

} // namespace

// Judged by whether the window is darker than its text; equal luminance counts as light.
bool paletteIsDark(const QPalette& palette) {
    return luminanceOf(palette.color(QPalette::Window)) < luminanceOf(palette.color(QPalette::WindowText));
}

bool paletteIsDark() {
    // Without a GUI application there is no palette to ask, and the answer is light.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && paletteIsDark(QGuiApplication::palette());
}

// Relative luminance, from 0 for black to 1 for white; alpha plays no part. Pure red gives 0.2126,
// so its contrast with black is (0.2126 + 0.05) / 0.05, about 5.25.
double luminanceOf(const QColor& clr) {
    const QColor c = clr.toRgb();
    return 0.2126 * channelLinear(c.redF()) + 0.7152 * channelLinear(c.greenF()) +
           0.0722 * channelLinear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminanceOf(a), lb = luminanceOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Keeps hue and saturation and moves only the lightness. Pure blue on black has a contrast of
// about 2.4; asked for 4.5, the search starts between 0.5 and 1, accepts 0.75, rejects 0.625 and
// settles near 0.68. A colour that has to change comes back opaque.
QColor contrastEnsured(const QColor& clr, const QColor& background, double ratio) {
    if (contrastRatio(clr, background) >= ratio) return clr;
    const bool lighten = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
    const QColor hsl = clr.toHsl();
    // A grey reports a hue of -1; at zero saturation 0 gives the same grey.
    const float hue = std::max(hsl.hslHueF(), 0.0f);
    const float sat = hsl.hslSaturationF();
    const auto shade = [&](double l) { return QColor::fromHslF(hue, sat, float(l)).toRgb(); };
    // Lightness moves towards white (or black) until the ratio holds; the least move that does.
    double near = hsl.lightnessF(), far = lighten ? 1.0 : 0.0;
    // Ensures that far meets the ratio before the search starts, and each step keeps it so, which
    // is why far is returned. When even the end of the range fails, the better of white and black
    // is the answer.
    if (contrastRatio(shade(far), background) < ratio) return lighten ? QColor(Qt::white) : QColor(Qt::black);
    for (int i = 0; i < 24; ++i) {
        const double mid = (near + far) / 2;
        (contrastRatio(shade(mid), background) >= ratio ? far : near) = mid;
    }
    return shade(far);
}

FieldColors fieldColorsGet(FieldLook look, const QPalette& palette) {
    if (!paletteIsDark(palette))
        return {QColor(look == FieldLook::Entry ? kClrEntryField : kClrReadOnlyField), QColor(Qt::black)};
    const QColor base = palette.color(QPalette::Base);
    QColor back = base;
    if (look == FieldLook::ReadOnly) {
        // The light look greys a read-only field towards the window colour; so does the dark one.
        const QColor window = palette.color(QPalette::Window);
        // Where window and base are the same colour, a lighter base keeps the two looks apart:
        // #1E1E1E becomes #2A2A2A.
        back = window != base ? window : base.lighter(140);
    }
    return {back, contrastEnsured(palette.color(QPalette::Text), back)};
}

void fieldLookSet(QWidget* field, FieldLook look) {
    if (!field) return;
    PaletteFollower::ensure();
    // Stored so that the follower can derive the colours again; a second call replaces the look.
    field->setProperty(kFieldLookProperty, int(look));
    fieldLookApply(field, look);
}

QColor textColorFor(QRgb clr, const FieldColors& field, bool dark) {
    if (!dark) return QColor::fromRgb(clr);
    // Black stands for ordinary text and takes the field's text colour; the alpha bits are ignored
    // in the test.
    if ((clr & 0xFFFFFF) == 0) return field.m_clrText;
    return contrastEnsured(QColor::fromRgb(clr), field.m_clrBase);
}

// Only marks the editor: nothing is recoloured until the next palette change, and then only runs
// that carry kRunColorProperty.
void runColorsFollowPalette(QTextEdit* edit) {
    if (!edit) return;
    PaletteFollower::ensure();
    edit->setProperty(kRunColorsProperty, true);
}

} // namespace kw
