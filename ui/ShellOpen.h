#pragma once

#include <QString>

#include <functional>

namespace quenbrook {

// Hands a target to the desktop: `verb` is "open" (a web address or a document, opened by its default
// handler) or "explore" (a folder, shown in the file manager). Failures are the desktop's to report.
// Tests replace it to record calls instead of opening anything.
using ShellExecuteFunction = std::function<void(const QString& verb, const QString& target)>;
ShellExecuteFunction& ShellExecuteHook();

void OpenWithShell(const QString& target);
void ExploreWithShell(const QString& folder);

} // namespace quenbrook
