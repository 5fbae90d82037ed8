#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenbrook::cli {

// Shard `index` of `count` (1-based): one of `count` disjoint parts of a batch whose union is the whole.
struct Shard
{
    int index = 1;
    int count = 1;
};

// "K/N" with 1 <= K <= N; throws UsageError naming the problem.
Shard ParseShard(const std::string& text);

// 64-bit FNV-1a: the same on every machine, compiler and run, unlike std::hash.
std::uint64_t Fnv1a64(std::string_view bytes);

// What a source is known by for sharding: its path relative to the folder it was found in, or the path
// as it was named on the command line or in a list (only its file name when `nameOnly`: every named file
// goes straight into the output folder), without the extension. Every machine given the same inputs thus
// puts each source in the same shard, whatever the order or the folder it runs in; and sources that would
// compete for one MP3 name (a.mid and a.kar) share a shard, so that the names stay those of one run.
std::string ShardKey(std::string_view relativePath, bool nameOnly);

// Whether the source known by `key` belongs to `shard`.
bool InShard(std::string_view key, const Shard& shard);

} // namespace quenbrook::cli
