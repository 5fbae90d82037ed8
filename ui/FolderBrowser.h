#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quenbrook {

// Shows a folder browser owned by `owner` with `prompt`, selecting `proposed` when it is not empty. The
// chosen folder without a trailing delimiter (except at a root), or nothing on Cancel. Tests replace it.
using FolderBrowserFunction =
    std::function<std::optional<QString>(QWidget* owner, const QString& prompt, const QString& proposed)>;
FolderBrowserFunction& FolderBrowserHook();

// A chosen folder as the edit shows it: native delimiters, no trailing delimiter except at a root.
QString BrowserResultPath(const QString& folder);

} // namespace quenbrook
