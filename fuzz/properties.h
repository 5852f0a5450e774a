#pragma once

#include <QByteArray>
#include <QString>

#include <span>

// What must hold for any input of the parsers that read outside text: the number fields (Val and
// Str), the version text and the version file of the update check, the page setup string, and a value
// field's text with its unit.
// Each check takes the raw input and returns what went wrong, empty when all holds. The libFuzzer
// targets and the normal test suite's corpus check run the same checks.
namespace kwfuzz {

QString strValCheck(const QByteArray& data);
QString versionCheck(const QByteArray& data);
QString versionFileCheck(const QByteArray& data);
QString pageSetupCheck(const QByteArray& data);
QString measurementCheck(const QByteArray& data);

struct Target {
    const char* name; // also the folder of its seed corpus and the fuzzer's name, fuzz_<name>
    QString (*check)(const QByteArray& data);
};
std::span<const Target> targetsGet();
const Target* targetFind(const char* name);

} // namespace kwfuzz
