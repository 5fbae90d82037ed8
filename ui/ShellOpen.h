#pragma once

#include <QString>

#include <functional>

namespace quenbrook {

// Hands a target to the desktop: `verb` is "open" (a web address or a document, opened by its default
// handler) or "explore" (a folder, shown in the file manager). False when the desktop has no handler for
// it or the handler could not be started; what the handler does afterwards is its own affair.
// Tests replace it to record calls instead of opening anything.
using ShellExecuteFunction = std::function<bool(const QString& verb, const QString& target)>;
ShellExecuteFunction& ShellExecuteHook();

bool OpenWithShell(const QString& target);
bool ExploreWithShell(const QString& folder);

} // namespace quenbrook
