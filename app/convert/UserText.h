#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quenbrook::cli {

// A text of the converter for a person, in the user's language. The English text is marked with
// QT_TRANSLATE_NOOP("quenbrook-convert", "...") where it is written, so that lupdate finds it; %1, %2...
// are replaced by `args` as bytes, because names given on the command line need not be UTF-8. Under
// English or C the text is the one written.
std::string UserText(const char* english, std::initializer_list<std::string_view> args = {});

// The same for a text that counts something: `count` chooses the language's form for that number (Qt's
// numerus forms) and stands for %n in it.
std::string UserCountText(const char* english, long long count,
                          std::initializer_list<std::string_view> args = {});

} // namespace quenbrook::cli
