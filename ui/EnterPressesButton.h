#pragma once

class QWidget;

namespace quenbrook {

// Makes Enter (either key) press whichever push button of `window` has the keyboard focus, as Space
// does. Qt leaves Enter to the default button of dialogs, and the main window is not a dialog.
void LetEnterPressButtons(QWidget* window);

} // namespace quenbrook
