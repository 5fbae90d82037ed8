#include "SysExMessages.h"

#include <initializer_list>

namespace quenbrook {
namespace {

constexpr std::uint8_t UniversalNonRealTime = 0x7E;
constexpr std::uint8_t UniversalRealTime = 0x7F;
constexpr std::uint8_t Roland = 0x41;
constexpr std::uint8_t Yamaha = 0x43;
constexpr std::uint8_t RolandGsModel = 0x42;
constexpr std::uint8_t RolandDataSet = 0x12;
constexpr std::uint8_t YamahaXgModel = 0x4C;

bool Matches(const std::uint8_t* body, std::size_t length, std::size_t at,
             std::initializer_list<std::uint8_t> expected)
{
    if (length < at + expected.size())
        return false;
    for (std::uint8_t byte : expected)
        if (body[at++] != byte)
            return false;
    return true;
}

} // namespace

SysExEffect ReadSysEx(const std::uint8_t* body, std::size_t length)
{
    SysExEffect effect;
    if (length < 4)
        return effect;
    // 7E dev 09 01: GM System On; 09 03: GM2 System On.
    if (body[0] == UniversalNonRealTime && body[2] == 0x09 && (body[3] == 0x01 || body[3] == 0x03)) {
        effect.mode = SynthMode::Gm;
        return effect;
    }
    // 7F dev 04 01 ll mm: Master Volume, 14 bits.
    if (body[0] == UniversalRealTime && Matches(body, length, 2, {0x04, 0x01}) && length >= 6) {
        effect.masterLevel = ((body[5] & 0x7F) << 7 | (body[4] & 0x7F)) / 16383.0;
        return effect;
    }
    // 41 dev 42 12 aa aa aa data... checksum
    if (body[0] == Roland && Matches(body, length, 2, {RolandGsModel, RolandDataSet})) {
        if (Matches(body, length, 4, {0x40, 0x00, 0x7F, 0x00}) ||
            Matches(body, length, 4, {0x00, 0x00, 0x7F}))
            effect.mode = SynthMode::Gs; // GS Reset, or the later units' System Mode Set
        else if (Matches(body, length, 4, {0x40, 0x00, 0x04}) && length >= 9)
            effect.masterLevel = (body[7] & 0x7F) / 127.0;
        else if (length >= 9 && body[4] == 0x40 && (body[5] & 0xF0) == 0x10 && body[6] == 0x15) {
            // Parts count 10, 1..9, 11..16: block 0 is the drum part on channel 10.
            const int block = body[5] & 0x0F;
            effect.rhythmPartChannel = block == 0 ? 9 : block <= 9 ? block - 1 : block;
            effect.rhythmPartDrums = body[7] != 0;
        }
        return effect;
    }
    // 43 1n 4C aa aa aa data...
    if (body[0] == Yamaha && (body[1] & 0xF0) == 0x10 && body[2] == YamahaXgModel) {
        if (Matches(body, length, 3, {0x00, 0x00, 0x7E, 0x00}))
            effect.mode = SynthMode::Xg;
        else if (Matches(body, length, 3, {0x00, 0x00, 0x04}) && length >= 7)
            effect.masterLevel = (body[6] & 0x7F) / 127.0;
    }
    return effect;
}

} // namespace quenbrook
