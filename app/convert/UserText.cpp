#include "UserText.h"

#include <QCoreApplication>

namespace quenbrook::cli {

std::string UserText(const char* english, std::initializer_list<std::string_view> args)
{
    const std::string text = QCoreApplication::translate("quenbrook-convert", english).toStdString();
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int number = at + 1 < text.size() ? text[at + 1] - '0' : 0;
        if (text[at] == '%' && number >= 1 && static_cast<std::size_t>(number) <= args.size()) {
            filled += *(args.begin() + (number - 1));
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

} // namespace quenbrook::cli
