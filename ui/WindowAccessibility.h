#pragma once

namespace quenbrook {

// Makes the program's top-level windows known to assistive technology as windows ("frame" in AT-SPI):
// a plain QWidget window would be reported as a client area ("filler"). Harmless to call more than once.
void RegisterWindowAccessibility();

} // namespace quenbrook
