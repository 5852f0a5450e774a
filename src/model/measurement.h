#pragma once

#include <QString>

#include <vector>

// How a field's text was read.
enum class CReading {
    Number,        // a bare number (or no number at all, which reads as 0)
    Converted,     // a number and a unit of the field's quantity, converted to the field's unit
    WrongQuantity, // a unit the program knows, of another quantity ("km/h" in a mass field)
    UnknownUnit,   // text after the number that is no unit ("florbs")
};

// What a value field's text says, in the field's own unit.
struct CMeasurement {
    CReading reading = CReading::Number;
    // The value in the field's unit. For a unit the field cannot take it is the bare number, which
    // nothing may use as a result: the concept shows an error word instead.
    double value = 0;
    double number = 0; // the number as typed
    QString unit;      // the unit as typed, without surrounding blanks; empty for a bare number
    bool usable() const { return reading == CReading::Number || reading == CReading::Converted; }
};

// Reads a value field: a number as kw::Val reads it (the locale's decimal comma included),
// optionally followed, with or without a blank, by a unit. The unit is read by what the field
// measures (fieldUnit, the unit beside the field: "kg", "m/s²", "rad"), never by guess: "g" is a
// gram in a mass field and standard gravity in an acceleration field, "min" a minute in a time
// field. A unit of another quantity is never converted. Text without a leading number reads as 0.
CMeasurement measurementRead(const QString& text, const QString& fieldUnit);

// What the field's row says beside it: "= 10 m/s" for a conversion (the value to `digits`
// significant digits), the reason for a unit the field cannot take ("km/h is a speed; this field
// takes a mass in kg"), and nothing for a bare number. In the program's language.
QString measurementNoteGet(const CMeasurement& m, const QString& fieldUnit, int digits = 4);

// A number and its unit as they are written: "36 km/h", but "30°" without a blank.
QString quantityText(const QString& number, const QString& unit);

// The units a result measured in fieldUnit can be shown in, the field's own first; only that one
// when its quantity has no other common unit.
std::vector<QString> unitChoicesGet(const QString& fieldUnit);

// value, measured in fromUnit, in toUnit; NaN when the two are not units of one quantity.
double unitConvert(double value, const QString& fromUnit, const QString& toUnit);
