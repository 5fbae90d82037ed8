#pragma once

#include <QFont>

namespace quenbrook {

// Makes Tahoma available where the system lacks it but a compatible copy is installed (Debian's
// fonts-wine). Harmless to call more than once.
void LoadApplicationFonts();

// The windows' font: Tahoma 8 pt at 96 dpi (11 pixels), or the nearest sans serif.
QFont DesignFont();

} // namespace quenbrook
