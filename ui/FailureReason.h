#pragma once

#include <QString>

namespace quenbrook {

// What a failed list item tells the user about its conversion. `engineError` is the engine's own account
// (its LastError); `cancelled` that the user stopped the batch during this file. A missing output folder is
// named as such, since the encoder's complaint about it ("Can't init outfile") does not say why.
QString FailureReason(const QString& source, const QString& destination, const QString& engineError,
                      bool cancelled);

} // namespace quenbrook
