#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace quenbrook {

// Shows an error box (error icon, one OK button) with `title` and `text`. Tests replace it to read the
// text instead of answering a modal box.
using ErrorBoxFunction = std::function<void(const QString& title, const QString& text)>;
ErrorBoxFunction& ErrorBoxHook();

// The error box for an error that ended a handler: titled with the application title, the message
// followed by a full stop.
void ShowErrorBox(const QString& message);
void ShowErrorBox(const std::exception& error);

// Runs one event handler. An error it raises is shown in the error box and ends only that handler, so the
// program goes on. Every slot and event override of the windows goes through here: exceptions must never
// cross Qt's event loop. Returns whether the handler ran to its end.
bool RunHandler(const std::function<void()>& handler) noexcept;

} // namespace quenbrook
