/*
 * Hands out the two web page addresses fixed by build-time macros.
 */
#include "WebLinks.h"

namespace quenbrook {

QString HomePageUrl()
{
    return QStringLiteral(QUENBROOK_HOME_PAGE_URL);
}

QString ProEditionUrl()
{
    return QStringLiteral(QUENBROOK_PRO_EDITION_URL);
}

} // namespace quenbrook
