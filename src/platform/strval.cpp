#include "platform/strval.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kw {

namespace {
QChar g_decimalSeparator = u'.';
} // namespace

QChar decimalSeparator() {
    return g_decimalSeparator;
}

void decimalSeparatorSet(QChar separator) {
    g_decimalSeparator = separator == u',' ? u',' : u'.';
}

QChar decimalSeparatorOf(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? u',' : u'.';
}

QString coordinateSeparator() {
    return g_decimalSeparator == u',' ? QStringLiteral("; ") : QStringLiteral(", ");
}

QString Str(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0) return QStringLiteral("0");

    // Rounded to 15 digits, the few doubles above the largest 15-digit number a double holds
    // would be written as 1.79769313486232e308, which is out of range: they are written as that
    // number, so that every finite value reads back finite.
    constexpr double kLargest15 = 1.79769313486231e308;
    if (std::fabs(value) > kLargest15) value = std::copysign(kLargest15, value);

    // to_chars writes as printf's "%.15g" does in the C locale, whatever locale the desktop set
    // for the C library (Qt sets it at start-up: a German desktop would write "9,8").
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    // "1e+20" reads better as "1e20", "1e-07" as "1e-7".
    QString text = QString::fromLatin1(buf, written.ptr - buf);
    if (g_decimalSeparator != u'.') text.replace(u'.', g_decimalSeparator);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0) return text;
    QString exponent = text.mid(e + 1);
    const bool negative = exponent.startsWith(u'-');
    exponent.remove(0, (exponent.startsWith(u'-') || exponent.startsWith(u'+')) ? 1 : 0);
    while (exponent.size() > 1 && exponent.startsWith(u'0'))
        exponent.remove(0, 1);
    return text.left(e + 1) + (negative ? QStringLiteral("-") : QString()) + exponent;
}

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the number at the start of s (after blanks), 0 when there is none.
qsizetype numberPrefixLength(const QString& s, qsizetype start) {
    qsizetype i = start;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(s[i]))
        ++i, ++digits;
    if (i < n && (s[i] == u'.' || s[i] == g_decimalSeparator)) {
        ++i;
        while (i < n && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
        if (j < n && isDigit(s[j])) {
            while (j < n && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

// Decimal exponent of the leading significant digit of an unsigned number text
// ("123.4e5" -> 7, "0.0012" -> -3): whether a number out of a double's range is too large or
// too small.
long long decimalExponentOf(const char* first, const char* last) {
    long long position = 0; // exponent of the digit about to be read, relative to the point
    const char* p = first;
    const char* point = std::find(first, last, '.');
    const char* mantissaEnd = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    if (point > mantissaEnd) point = mantissaEnd;
    position = point - first - 1;
    long long lead = 0;
    bool found = false;
    for (; p < mantissaEnd; ++p) {
        if (*p == '.') continue;
        if (*p != '0') {
            found = true;
            break;
        }
        --position;
    }
    if (!found) return 0;
    lead = position;
    long long exponent = 0;
    if (mantissaEnd < last) {
        const char* q = mantissaEnd + 1;
        const bool negative = q < last && *q == '-';
        if (q < last && (*q == '-' || *q == '+')) ++q;
        for (; q < last && exponent < 1000000000; ++q)
            exponent = exponent * 10 + (*q - '0');
        if (negative) exponent = -exponent;
    }
    return lead + exponent;
}

} // namespace

double Val(const QString& text) {
    return Val(text, nullptr);
}

double Val(const QString& text, qsizetype* end) {
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    const qsizetype len = numberPrefixLength(text, start);
    if (end) *end = len == 0 ? 0 : start + len;
    if (len == 0) return 0;

    QByteArray number = text.mid(start, len).toLatin1();
    number.replace(',', '.');
    const char* first = number.constData();
    const char* last = first + number.size();
    const bool negative = *first == '-';
    if (*first == '+' || *first == '-') ++first;

    double value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range)
        value = decimalExponentOf(first, last) < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    else if (result.ec != std::errc())
        value = 0;
    return negative ? -value : value;
}

QString StrSpoken(double value, int digits) {
    if (value == 0 || !std::isfinite(value)) return Str(value);
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (digits - 1));
    const double rounded = std::round(value / unit) * unit;
    return Str(std::isfinite(rounded) ? rounded : value);
}

} // namespace kw
