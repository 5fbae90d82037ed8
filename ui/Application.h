#pragma once

#include <QApplication>

namespace quenbrook {

// The application object. Errors that escape an event handler end up in the error box instead of
// ending the program.
class TApplication : public QApplication
{
  public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quenbrook
