#pragma once

namespace kw {

// Whether closing the last window ends the program. The splash window switches it off while
// it hands over to the main window, then on again.
void autoQuitSet(bool on);
bool autoQuitGet();

} // namespace kw
