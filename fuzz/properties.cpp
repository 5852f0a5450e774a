#include "properties.h"

#include "graphpaper/qvutils.h"
#include "model/measurement.h"
#include "platform/strval.h"
#include "ui/dialogs/wndupdates.h"
#include "ui/main/pagesetup.h"

#include <QRegularExpression>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace kwfuzz {

namespace {

QString show(const QString& text) {
    return text.size() > 80 ? text.left(80) + QStringLiteral("...") : text;
}

// The leading number as Val's grammar defines it, read by the C library instead: an independent
// reading to hold Val's against (overflow gives infinity, underflow zero or a denormal).
double referenceRead(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("\\A[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return 0;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(m.captured(1).toLatin1().constData(), nullptr, c);
}

// A finite value written by Str reads back finite and close, and a second round changes nothing.
// A value that is not finite is written as a word ("inf", "-inf", "nan"), which is no number.
QString strRoundCheck(double value) {
    const QString text = kw::Str(value);
    if (!std::isfinite(value)) {
        const QString word = std::isnan(value) ? QStringLiteral("nan")
                             : value > 0       ? QStringLiteral("inf")
                                               : QStringLiteral("-inf");
        return text == word ? QString() : QStringLiteral("%1 is written \"%2\"").arg(word, text);
    }
    const double back = kw::Val(text);
    if (kw::Str(back) != text)
        return QStringLiteral("Str(Val(\"%1\")) gives \"%2\"").arg(text, kw::Str(back));
    if (!std::isfinite(back))
        return QStringLiteral("the finite %1 is written \"%2\", which reads back as %3")
            .arg(QString::number(value, 'g', 17), text, kw::Str(back));
    if (std::fabs(back - value) > 1e-14 * std::fabs(value))
        return QStringLiteral("%1 is written \"%2\", which reads back as %3")
            .arg(QString::number(value, 'g', 17), text, QString::number(back, 'g', 17));
    return QString();
}

// major.minor.revision, then the stage letter and the non-release number unless final.
QString versionWrite(qint32 major, qint32 minor, qint32 revision, qint32 stage, qint32 nonRelease) {
    static const char letters[] = {'d', 'a', 'b', 'f'};
    QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
    if (stage < 3 || nonRelease != 0) text += QLatin1Char(letters[stage]) + QString::number(nonRelease);
    return text;
}

// The text of an element as a version file writes it.
QString xmlEscape(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c == u'\r')
            out += QStringLiteral("&#13;");
        else
            out += c;
    }
    return out;
}

} // namespace

QString strValCheck(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    const double value = kw::Val(text);
    const double reference = referenceRead(text);
    if (std::isnan(value)) return QStringLiteral("Val(\"%1\") is not a number").arg(show(text));
    if (value != reference)
        return QStringLiteral("Val(\"%1\") is %2, the number there is %3")
            .arg(show(text), QString::number(value, 'g', 17), QString::number(reference, 'g', 17));
    if (QString why = strRoundCheck(value); !why.isEmpty()) return why;
    // The input's first eight bytes as a double: every value Str may be given.
    if (data.size() >= qsizetype(sizeof(double))) {
        double raw = 0;
        std::memcpy(&raw, data.constData(), sizeof raw);
        return strRoundCheck(raw);
    }
    return QString();
}

// A field's text with a unit: the first byte picks the field (one unit of each quantity the
// catalogue's fields measure), the rest is what was typed. Whatever it says, the value read is a
// number; a bare number reads as Val reads it; a value the field can take is finite wherever the
// number typed is not near the end of a double's range; a unit it cannot take comes with a reason.
QString measurementCheck(const QByteArray& data) {
    static const char* const units[] = {"m", "s", "kg",  "m/s",    "m/s²", "N",
                                        "J", "W", "rad", "kg•m/s", "N•s",  "N•m²/kg²"};
    if (data.isEmpty()) return QString();
    const QString fieldUnit = QString::fromUtf8(units[quint8(data[0]) % std::size(units)]);
    const QString text = QString::fromUtf8(data.mid(1));
    const CMeasurement m = measurementRead(text, fieldUnit);
    if (std::isnan(m.value)) return QStringLiteral("\"%1\" in %2 reads as nan").arg(show(text), fieldUnit);
    if (m.reading == CReading::Number && m.value != kw::Val(text))
        return QStringLiteral("the bare \"%1\" reads as %2, not as Val reads it")
            .arg(show(text), kw::Str(m.value));
    if (m.reading == CReading::Converted && std::fabs(m.number) < 1e250 && !std::isfinite(m.value))
        return QStringLiteral("\"%1\" in %2 converts to %3").arg(show(text), fieldUnit, kw::Str(m.value));
    if (!m.usable() && measurementNoteGet(m, fieldUnit).isEmpty())
        return QStringLiteral("\"%1\" in %2 is refused without a reason").arg(show(text), fieldUnit);
    return QString();
}

QString versionCheck(const QByteArray& data) {
    const QString text = QString::fromUtf8(data);
    qint32 v[5] = {};
    QVUtils::versionFromString(text, v[0], v[1], v[2], v[3], v[4]);
    if (v[3] < 0 || v[3] > 3) return QStringLiteral("\"%1\" gives stage %2").arg(show(text)).arg(v[3]);
    const QString written = versionWrite(v[0], v[1], v[2], v[3], v[4]);
    qint32 w[5] = {};
    QVUtils::versionFromString(written, w[0], w[1], w[2], w[3], w[4]);
    if (!std::equal(v, v + 5, w))
        return QStringLiteral("\"%1\" reads as %2, which reads back as %3")
            .arg(show(text), written, versionWrite(w[0], w[1], w[2], w[3], w[4]));
    return QString();
}

QString versionFileCheck(const QByteArray& data) {
    const QString xml = QString::fromUtf8(data);
    QString version;
    if (!wndUpdates::versionTextRead(xml, version)) return QString();
    if (version.isEmpty() || version.trimmed() != version)
        return QStringLiteral("a version text \"%1\" that is empty or not trimmed").arg(show(version));
    // The same version written into the smallest version file reads back the same.
    const QString file = QStringLiteral("<PAD><Program_Info><Program_Version>") + xmlEscape(version) +
                         QStringLiteral("</Program_Version></Program_Info></PAD>");
    QString again;
    if (!wndUpdates::versionTextRead(file, again) || again != version)
        return QStringLiteral("the version \"%1\" written again reads as \"%2\"")
            .arg(show(version), show(again));
    return versionCheck(version.toUtf8());
}

QString pageSetupCheck(const QByteArray& data) {
    const QString setup = QString::fromUtf8(data);
    const std::optional<QPageLayout> layout = kw::pageSetupStringParse(setup);
    if (!layout) return QString();
    if (!layout->isValid()) return QStringLiteral("\"%1\" gives an invalid layout").arg(show(setup));
    // What the program writes for it reads back as the same layout and is written the same.
    const QString written = kw::pageSetupStringGet(*layout);
    const std::optional<QPageLayout> again = kw::pageSetupStringParse(written);
    if (!again || !(*again == *layout))
        return QStringLiteral("\"%1\" is written \"%2\", which does not read back").arg(show(setup), written);
    if (kw::pageSetupStringGet(*again) != written)
        return QStringLiteral("\"%1\" is written \"%2\", then \"%3\"")
            .arg(show(setup), written, kw::pageSetupStringGet(*again));
    return QString();
}

std::span<const Target> targetsGet() {
    // clang-format off
    static const Target targets[] = {
        {"strval", strValCheck},
        {"version", versionCheck},
        {"versionfile", versionFileCheck},
        {"pagesetup", pageSetupCheck},
        {"measurement", measurementCheck},
    };
    // clang-format on
    return targets;
}

const Target* targetFind(const char* name) {
    for (const Target& t : targetsGet())
        if (std::strcmp(t.name, name) == 0) return &t;
    return nullptr;
}

} // namespace kwfuzz
