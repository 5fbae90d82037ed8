#pragma once

#include <QString>

#include <stdexcept>

namespace quenbrook {

// An error for a person to read. Handlers throw it; the error box shows it.
class TError : public std::runtime_error
{
  public:
    explicit TError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

} // namespace quenbrook
