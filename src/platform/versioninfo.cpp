#include "platform/versioninfo.h"

#include "kwconfig.h"

namespace kw {

VersionInfo versionInfo() {
    return VersionInfo{KW_VERSION_MAJOR, KW_VERSION_MINOR, KW_VERSION_REVISION, KW_VERSION_STAGE,
                       KW_VERSION_NONRELEASE};
}

QString shortVersionString() {
    const VersionInfo v = versionInfo();
    QString text = QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    // Stage letters as the update check reads them back: d development, a alpha, b beta.
    static const char letters[] = {'d', 'a', 'b'};
    if (v.stage >= 0 && v.stage < 3) text += QLatin1Char(letters[v.stage]) + QString::number(v.nonRelease);
    return text;
}

} // namespace kw
