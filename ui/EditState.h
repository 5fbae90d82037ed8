#pragma once

class QWidget;

namespace quenbrook {

// Enables or disables an edit and gives it the colour that tells which: the window colour when enabled,
// the button face when not. The colour follows the state read back from the control.
void SetEditEnabled(QWidget* control, bool enabled);

} // namespace quenbrook
