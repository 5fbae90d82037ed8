#include "NaturalOrder.h"

namespace quenbrook {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

unsigned char Folded(char c)
{
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// <0, 0 or >0 as `a` comes before, with or after `b`, leaving the bytes' tie aside.
int CompareNaturally(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t endA = i;
            std::size_t endB = j;
            while (endA < a.size() && IsDigit(a[endA]))
                ++endA;
            while (endB < b.size() && IsDigit(b[endB]))
                ++endB;
            std::string_view digitsA = a.substr(i, endA - i);
            std::string_view digitsB = b.substr(j, endB - j);
            while (digitsA.size() > 1 && digitsA.front() == '0')
                digitsA.remove_prefix(1);
            while (digitsB.size() > 1 && digitsB.front() == '0')
                digitsB.remove_prefix(1);
            // However long: a longer run without leading zeros is the larger number.
            if (digitsA.size() != digitsB.size())
                return digitsA.size() < digitsB.size() ? -1 : 1;
            if (const int order = digitsA.compare(digitsB); order != 0)
                return order;
            i = endA;
            j = endB;
            continue;
        }
        // A digit against anything else: no other byte lies between '0' and '9', so any digit stands for
        // the whole run.
        const unsigned char x = Folded(a[i]);
        const unsigned char y = Folded(b[j]);
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    const bool aLeft = i < a.size();
    const bool bLeft = j < b.size();
    return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

} // namespace

bool NaturallyBefore(std::string_view a, std::string_view b)
{
    if (const int order = CompareNaturally(a, b); order != 0)
        return order < 0;
    return a < b;
}

} // namespace quenbrook
