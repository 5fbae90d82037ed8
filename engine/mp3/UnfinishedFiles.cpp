#include "UnfinishedFiles.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <random>
#include <unistd.h>

namespace quenbrook {
namespace {

// Fixed slots and plain atomics only, for the signal handler. A slot is free, being filled, set, or taken
// by the handler (which ends the program).
enum SlotState : int { SlotFree, SlotFilling, SlotSet, SlotTaken };
struct Slot
{
    std::atomic<int> state{SlotFree};
    char path[PATH_MAX];
};
constexpr int SlotCount = 256;
Slot slots[SlotCount];

} // namespace

std::string RandomNameSuffix(std::size_t length)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string suffix(length, ' ');
    for (char& c : suffix)
        c = Letters[pick(generator)];
    return suffix;
}

int RegisterUnfinishedFile(const std::string& path) noexcept
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < SlotCount; ++i) {
        int expected = SlotFree;
        if (slots[i].state.compare_exchange_strong(expected, SlotFilling)) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            slots[i].state.store(SlotSet);
            return i;
        }
    }
    return -1;
}

void UnregisterUnfinishedFile(int slot) noexcept
{
    if (slot < 0)
        return;
    int expected = SlotSet;
    slots[slot].state.compare_exchange_strong(expected, SlotFree);
}

void RemoveUnfinishedFiles() noexcept
{
    for (Slot& slot : slots) {
        int expected = SlotSet;
        if (slot.state.compare_exchange_strong(expected, SlotTaken))
            unlink(slot.path);
    }
}

} // namespace quenbrook
