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

// Whether the source known by `key` belongs to `shard`. The key is the source's path relative to the
// folder it was found in, or the path as it was named on the command line or in a list, so every machine
// given the same inputs puts each source in the same shard, whatever the order or the folder it runs in.
bool InShard(std::string_view key, const Shard& shard);

} // namespace quenbrook::cli
