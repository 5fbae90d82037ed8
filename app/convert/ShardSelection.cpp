/*
 * ParseShard reads "K/N" into a 1-based Shard, ShardKey reduces a source path to the key it is
 * sharded by, and InShard hashes that key with Fnv1a64, mixes the bits and compares the remainder
 * by N with K - 1. Only the key and N decide, so each key falls in exactly one of the N shards on
 * any machine.
 */
#include "ShardSelection.h"

#include "CommandLine.h"
#include "UserText.h"

#include <QtGlobal>

#include <charconv>

namespace quenbrook::cli {
namespace {

constexpr int MaxShards = 1'000'000;

// from_chars must use up the whole text, which rejects "", " 3", "+3" and "3x"; a value too large
// for int sets an error. A leading "-" parses and is refused by the range check.
bool ParseWhole(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

Shard ParseShard(const std::string& text)
{
    // "3/8" gives index 3 of 8; "3/8/2" fails because "8/2" is not a whole number, and text
    // without a slash fails at once.
    const std::size_t slash = text.find('/');
    Shard shard;
    if (slash == std::string::npos || !ParseWhole(std::string_view(text).substr(0, slash), shard.index) ||
        !ParseWhole(std::string_view(text).substr(slash + 1), shard.count))
        throw UsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                       "--shard needs K/N, shard K of N counted from 1 (as 3/8), not \"%1\""),
                     {text}));
    if (shard.count < 1 || shard.count > MaxShards || shard.index < 1 || shard.index > shard.count)
        throw UsageError(UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert", "--shard %1: K must be from 1 to N, and N from 1 to %2"),
            {text, std::to_string(MaxShards)}));
    return shard;
}

std::uint64_t Fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Example: "songs/a.mid" gives "songs/a", and with nameOnly "x/a.kar" gives "a". The dot must come
// after the first character of the name, so "songs/.hidden" and "dir.x/file" keep their dots.
std::string ShardKey(std::string_view relativePath, bool nameOnly)
{
    const std::size_t slash = relativePath.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    if (nameOnly)
        relativePath.remove_prefix(nameStart);
    const std::size_t dot = relativePath.rfind('.');
    if (dot != std::string_view::npos && dot > (nameOnly ? 0 : nameStart))
        relativePath = relativePath.substr(0, dot);
    return std::string(relativePath);
}

// FNV-1a alone spreads the last bytes of a key poorly ("songs/a", "songs/e" and "songs/i" all share a
// shard of 4, whether by remainder or by the upper bits): MurmurHash3's 64-bit finalizer mixes every bit
// of it into every other before the remainder is taken.
bool InShard(std::string_view key, const Shard& shard)
{
    std::uint64_t mixed = Fnv1a64(key);
    mixed ^= mixed >> 33;
    mixed *= 0xff51afd7ed558ccdULL;
    mixed ^= mixed >> 33;
    mixed *= 0xc4ceb9fe1a85ec53ULL;
    mixed ^= mixed >> 33;
    // The remainder runs from 0 to N - 1 while K runs from 1 to N: shard 3/8 takes the keys whose
    // remainder is 2.
    return static_cast<int>(mixed % static_cast<std::uint64_t>(shard.count)) == shard.index - 1;
}

} // namespace quenbrook::cli
