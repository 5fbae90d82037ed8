#pragma once

#include <QString>

namespace quenbrook {

// The maker's web pages, fixed when the program is built.
QString HomePageUrl();
QString ProEditionUrl();

} // namespace quenbrook
