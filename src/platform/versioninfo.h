#pragma once

#include <QString>

namespace kw {

// The running build's version, from the CMake project version. Stage codes: 0 development,
// 1 alpha, 2 beta, 3 final.
struct VersionInfo {
    int major = 0;
    int minor = 0;
    int revision = 0;
    int stage = 3;
    int nonRelease = 0;
};

VersionInfo versionInfo();
// "1.0.2" for a final release; a pre-release adds its stage letter and number ("1.0.2b4").
QString shortVersionString();

} // namespace kw
