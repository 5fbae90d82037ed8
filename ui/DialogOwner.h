#pragma once

class QWidget;

namespace quenbrook {

// The program's main window while it exists; null before and after. Message and error boxes are owned by
// it when no other window of the program is active, so that they carry its icon, stay in front of it and
// are centred over it, also at start-up before it is shown and right after the progress window has closed.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// The window a message or error box belongs to: the modal window in front (the progress window during a
// batch), else the active window, else the main window; null when none of these exists.
QWidget* DialogOwner();

} // namespace quenbrook
