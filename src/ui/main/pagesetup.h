#pragma once

#include <QPageLayout>
#include <QString>

#include <optional>

// The page setup kept for the run, as a string: paper, orientation, margins and their unit.
// Only this program writes it and reads it back; a string that does not parse gives nothing,
// and the caller keeps the default page setup.
namespace kw {

QString pageSetupStringGet(const QPageLayout& layout);
std::optional<QPageLayout> pageSetupStringParse(const QString& setup);

} // namespace kw
