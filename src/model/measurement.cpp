#include "model/measurement.h"

#include "platform/strval.h"

#include <QCoreApplication>
#include <QHash>

#include <udunits2.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <mutex>

#include <locale.h>

namespace {

// What each value field of the catalogue measures, by the unit beside it: the quantity's name as
// a message says it and the units a result of it can be shown in (the field's own first).
struct Words {
    const char* source;
    const char* comment;
};
struct QuantityDef {
    const char* unit;
    Words isName;    // "km/h is a speed"
    Words takesName; // "this field takes a speed in m/s" (another case in some languages)
    const char* choices[5];
};

// clang-format off
constexpr QuantityDef kQuantities[] = {
    {"m", QT_TRANSLATE_NOOP3("Units", "a length", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "a length", "what a field takes"),
     {"m", "cm", "km"}},
    {"s", QT_TRANSLATE_NOOP3("Units", "a time", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "a time", "what a field takes"),
     {"s", "min", "h"}},
    {"kg", QT_TRANSLATE_NOOP3("Units", "a mass", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "a mass", "what a field takes"),
     {"kg", "g"}},
    {"m/s", QT_TRANSLATE_NOOP3("Units", "a speed", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "a speed", "what a field takes"),
     {"m/s", "km/h", "mph"}},
    {"m/s²", QT_TRANSLATE_NOOP3("Units", "an acceleration", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "an acceleration", "what a field takes"),
     {"m/s²"}},
    {"N", QT_TRANSLATE_NOOP3("Units", "a force", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "a force", "what a field takes"),
     {"N", "kN", "lbf"}},
    {"J", QT_TRANSLATE_NOOP3("Units", "an energy", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "an energy", "what a field takes"),
     {"J", "kJ", "kWh", "cal"}},
    {"W", QT_TRANSLATE_NOOP3("Units", "a power", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "a power", "what a field takes"),
     {"W", "kW", "hp"}},
    {"rad", QT_TRANSLATE_NOOP3("Units", "an angle", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "an angle", "what a field takes"),
     {"rad", "°"}},
    {"kg•m/s", QT_TRANSLATE_NOOP3("Units", "a momentum", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "a momentum", "what a field takes"),
     {"kg•m/s"}},
    {"N•s", QT_TRANSLATE_NOOP3("Units", "an impulse", "what a unit measures"), QT_TRANSLATE_NOOP3("Units", "an impulse", "what a field takes"),
     {"N•s"}},
};

// The spellings students type that the units database lacks or reads otherwise ("mph" would be a
// thousandth of a phot there). A row with a field unit applies to that field's quantity only.
struct Spelling {
    const char* fieldUnit; // null: every field
    const char* typed;
    const char* meant;
};
constexpr Spelling kSpellings[] = {
    {"m/s²", "g", "standard_free_fall"},
    {nullptr, "deg", "degree"},
    {nullptr, "mph", "mi/h"},
    {nullptr, "kph", "km/h"},
    {nullptr, "kmh", "km/h"},
    {nullptr, "kWh", "kW·h"},
    {nullptr, "Wh", "W·h"},
};
// clang-format on

// A typed unit longer than this is no unit a student means; it is not handed to the parser.
constexpr qsizetype kUnitLengthMax = 40;

const QuantityDef* quantityOf(const QString& fieldUnit) {
    for (const QuantityDef& q : kQuantities)
        if (fieldUnit == QString::fromUtf8(q.unit)) return &q;
    return nullptr;
}

QString spellingResolve(const QString& typed, const QString& fieldUnit) {
    for (const Spelling& s : kSpellings)
        if ((!s.fieldUnit || fieldUnit == QString::fromUtf8(s.fieldUnit)) &&
            typed == QString::fromUtf8(s.typed))
            return QString::fromUtf8(s.meant);
    // The product dots and superscripts the parser does not take, as the ones it does.
    QString t = typed;
    for (QChar dot : {QChar(0x2022), QChar(0x22C5), QChar(0x2219), QChar(0x00D7)})
        t.replace(dot, QChar(0x00B7));
    t.replace(QChar(0x207B), u'-');
    t.replace(QChar(0x00B9), u'1');
    return t;
}

// How one typed unit reads in one field.
struct Conversion {
    CReading reading = CReading::UnknownUnit;
    double factor = 1;                     // one typed unit in the field's unit
    const QuantityDef* quantity = nullptr; // what the typed unit measures, when a field measures it
};

// The units library reads its database's numbers and a unit's factors with the C library's locale,
// which Qt sets from the desktop: under a decimal comma it reads no database at all. Every call into
// it runs in the C locale, on this thread only.
class CLocaleScope {
public:
    CLocaleScope() : m_old(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_old); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        return c;
    }
    locale_t m_old;
};

// The units database, read on first use (never while the program starts: a bare number needs it
// not), and the conversions already worked out. The database is not thread-safe: one lock.
class UnitSystem {
public:
    static UnitSystem& get() {
        static UnitSystem s;
        return s;
    }

    Conversion conversionGet(const QString& typed, const QString& fieldUnit) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const CLocaleScope cLocale;
        const QString key = typed + QChar(0) + fieldUnit;
        if (auto it = m_cache.constFind(key); it != m_cache.constEnd()) return *it;
        // Typing explores many texts; the cache stays small.
        if (m_cache.size() > 512) m_cache.clear();
        const Conversion c = conversionWork(typed, fieldUnit);
        m_cache.insert(key, c);
        return c;
    }

private:
    UnitSystem() {
        const CLocaleScope cLocale;
        ut_set_error_message_handler(ut_ignore);
        m_system = ut_read_xml(nullptr);
        if (!m_system) qWarning("The units database could not be read: no unit can be converted.");
    }
    ~UnitSystem() {
        if (m_system) ut_free_system(m_system);
    }

    struct UnitPtr {
        ut_unit* p = nullptr;
        ~UnitPtr() { ut_free(p); }
    };

    ut_unit* parse(const QString& text) const {
        if (!m_system || text.isEmpty()) return nullptr;
        return ut_parse(m_system, text.toUtf8().constData(), UT_UTF8);
    }

    // The base units a unit is made of, without its factor ("m·s⁻¹" for km/h): units of one
    // quantity share it. The database converts between dimensionless units too (a percent to a
    // radian), so convertibility alone would read "30 %" as an angle.
    static QString baseOf(const ut_unit* unit) {
        char buf[128];
        const int n = ut_format(unit, buf, sizeof buf, UT_UTF8 | UT_DEFINITION);
        if (n < 0 || n >= int(sizeof buf)) return QString();
        QString def = QString::fromUtf8(buf, n).trimmed();
        const qsizetype blank = def.indexOf(u' ');
        bool isNumber = false;
        if (blank > 0) def.left(blank).toDouble(&isNumber);
        return isNumber ? def.mid(blank + 1).trimmed() : def;
    }

    const QuantityDef* quantityOfBase(const QString& base) {
        for (const QuantityDef& q : kQuantities) {
            UnitPtr u{parse(spellingResolve(QString::fromUtf8(q.unit), QString()))};
            if (u.p && baseOf(u.p) == base) return &q;
        }
        return nullptr;
    }

    Conversion conversionWork(const QString& typed, const QString& fieldUnit) {
        Conversion c;
        // A unit begins with a letter or a degree sign; "2 km" after a number is no unit.
        if (typed.isEmpty() || typed.size() > kUnitLengthMax || !(typed[0].isLetter() || typed[0] == u'°'))
            return c;
        UnitPtr from{parse(spellingResolve(typed, fieldUnit))};
        UnitPtr to{parse(spellingResolve(fieldUnit, fieldUnit))};
        if (!from.p || !to.p) return c;
        const QString base = baseOf(from.p);
        c.quantity = quantityOfBase(base);
        c.reading = CReading::WrongQuantity;
        if (base != baseOf(to.p) || !ut_are_convertible(from.p, to.p)) return c;
        cv_converter* conv = ut_get_converter(from.p, to.p);
        if (!conv) return c;
        // Only a plain factor: offsets and logarithms ("m since 2000", "B") measure no field.
        const double factor = cv_convert_double(conv, 1.0);
        const bool linear = cv_convert_double(conv, 0.0) == 0.0 && std::isfinite(factor) && factor != 0 &&
                            std::fabs(cv_convert_double(conv, 2.0) - 2 * factor) <= 1e-12 * std::fabs(factor);
        cv_free(conv);
        if (!linear) return c;
        c.reading = CReading::Converted;
        c.factor = factor;
        return c;
    }

    std::mutex m_mutex;
    ut_system* m_system = nullptr;
    QHash<QString, Conversion> m_cache;
};

// While an exponent is being typed ("1e", "1e-") the number is not finished, not followed by a unit.
bool exponentUnfinished(const QString& rest) {
    return rest == u"e" || rest == u"E" || rest == u"e-" || rest == u"E-" || rest == u"e+" || rest == u"E+";
}

// The messages' texts, translated under one context.
struct Units {
    Q_DECLARE_TR_FUNCTIONS(Units)
};

QString wordsTr(const Words& words) {
    return QCoreApplication::translate("Units", words.source, words.comment);
}

} // namespace

CMeasurement measurementRead(const QString& text, const QString& fieldUnit) {
    CMeasurement m;
    qsizetype end = 0;
    m.number = kw::Val(text, &end);
    m.value = m.number;
    if (end == 0) return m;
    const QString rest = text.mid(end).trimmed();
    if (rest.isEmpty() || exponentUnfinished(rest)) return m;
    m.unit = rest;
    const Conversion c = UnitSystem::get().conversionGet(rest, fieldUnit);
    m.reading = c.reading;
    if (c.reading == CReading::Converted) m.value = m.number * c.factor;
    return m;
}

QString measurementNoteGet(const CMeasurement& m, const QString& fieldUnit, int digits) {
    if (m.reading == CReading::Number) return QString();
    if (m.reading == CReading::Converted)
        return Units::tr("= %1 %2").arg(kw::StrSpoken(m.value, digits), fieldUnit);
    const QuantityDef* field = quantityOf(fieldUnit);
    const QString takes =
        field ? Units::tr("this field takes %1 in %2").arg(wordsTr(field->takesName), fieldUnit)
              : Units::tr("this field takes %1").arg(fieldUnit);
    if (m.reading == CReading::UnknownUnit) return Units::tr("Unknown unit “%1”; %2").arg(m.unit, takes);
    const Conversion c = UnitSystem::get().conversionGet(m.unit, fieldUnit);
    if (c.quantity) return Units::tr("%1 is %2; %3").arg(m.unit, wordsTr(c.quantity->isName), takes);
    return Units::tr("%1 does not convert to %2; %3").arg(m.unit, fieldUnit, takes);
}

QString quantityText(const QString& number, const QString& unit) {
    if (unit.isEmpty()) return number;
    return unit.startsWith(u'°') ? number + unit : number + u' ' + unit;
}

std::vector<QString> unitChoicesGet(const QString& fieldUnit) {
    std::vector<QString> out;
    if (const QuantityDef* q = quantityOf(fieldUnit))
        for (const char* c : q->choices)
            if (c) out.push_back(QString::fromUtf8(c));
    if (out.empty()) out.push_back(fieldUnit);
    return out;
}

double unitConvert(double value, const QString& fromUnit, const QString& toUnit) {
    if (fromUnit == toUnit) return value;
    const Conversion c = UnitSystem::get().conversionGet(toUnit, fromUnit);
    if (c.reading != CReading::Converted) return std::numeric_limits<double>::quiet_NaN();
    return value / c.factor;
}
