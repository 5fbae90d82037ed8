#pragma once

#include <QString>

namespace quenbrook {

// The title shown on the main window, on every message box and error box, and the last element of the
// settings key. Until the main window sets it, it is the executable's name.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

} // namespace quenbrook
