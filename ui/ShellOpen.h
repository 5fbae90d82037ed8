#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quenbrook {

// Hands a target to the desktop: `verb` is "open" (a web address or a document, opened by its default
// handler) or "explore" (a folder, shown in the file manager). False when the desktop has no handler for
// it or the handler could not be started; what the handler does afterwards is its own affair.
// Tests replace it to record calls instead of opening anything.
using ShellExecuteFunction = std::function<bool(const QString& verb, const QString& target)>;
ShellExecuteFunction& ShellExecuteHook();

bool OpenWithShell(const QString& target);
bool ExploreWithShell(const QString& folder);

// A program the desktop offers for a kind of file or address, as its desktop entry names it.
struct TShellHandler
{
    QString Id; // the desktop entry's file name, "org.example.Player.desktop"
    QString Executable;
    bool operator==(const TShellHandler&) const = default;
};

// The desktop's programs for a target (a file, a folder or an address), its default first. Tests script
// it; the real one asks GIO, which reads the same associations as the file manager.
using ShellHandlersFunction = std::function<QList<TShellHandler>(const QString& target)>;
ShellHandlersFunction& ShellHandlersHook();
// Starts `handler` on `target`; false when it could not be started. Tests record instead.
using ShellLaunchFunction = std::function<bool(const TShellHandler& handler, const QString& target)>;
ShellLaunchFunction& ShellLaunchHook();

// The handler to use: the first that is not this program itself (its menu entry declares MIDI files, so
// the desktop may well name it first), or none.
std::optional<TShellHandler> PickHandler(const QList<TShellHandler>& handlers);

// What ShellExecuteHook does unless a test replaced it: picks the handler and starts it.
bool OpenWithDesktop(const QString& verb, const QString& target);

} // namespace quenbrook
