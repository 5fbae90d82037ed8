#pragma once

#include <string>
#include <string_view>

namespace quenbrook::cli {

// A file name made safe to print: valid UTF-8 stays as it is; control characters, the backslash and bytes
// that are not UTF-8 become backslash escapes, as `ls -b` shows them (\n, \t, \\, \303 ...), so a name can
// neither move the cursor nor break a line of output.
std::string EscapedName(std::string_view name);

// `line` cut to `columns` characters (UTF-8 sequences count as one), with "..." at the cut.
std::string FitToWidth(const std::string& line, int columns);

} // namespace quenbrook::cli
