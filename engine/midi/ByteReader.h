#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quenbrook {

// A cursor over bytes whose every read is bounded by the bytes actually present. A read that would pass the
// end yields nothing and leaves the cursor where it was, so damaged input can never be read out of bounds.
// Multi-byte values are assembled byte by byte: no unaligned or type-punned access.
class ByteReader
{
  public:
    // `origin` is where these bytes sit in the whole input, so positions in messages mean something.
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t origin = 0)
        : bytes_(bytes), origin_(origin)
    {
    }

    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    std::size_t offset() const { return origin_ + pos_; }

    std::optional<std::uint8_t> peek() const
    {
        if (atEnd())
            return std::nullopt;
        return bytes_[pos_];
    }

    std::optional<std::uint8_t> u8()
    {
        if (atEnd())
            return std::nullopt;
        return bytes_[pos_++];
    }

    std::optional<std::uint16_t> u16be()
    {
        const auto b = bytes(2);
        if (!b)
            return std::nullopt;
        return static_cast<std::uint16_t>(((*b)[0] << 8) | (*b)[1]);
    }

    std::optional<std::uint32_t> u32be()
    {
        const auto b = bytes(4);
        if (!b)
            return std::nullopt;
        return (std::uint32_t{(*b)[0]} << 24) | (std::uint32_t{(*b)[1]} << 16) |
               (std::uint32_t{(*b)[2]} << 8) | std::uint32_t{(*b)[3]};
    }

    std::optional<std::uint32_t> u32le()
    {
        const auto b = bytes(4);
        if (!b)
            return std::nullopt;
        return (std::uint32_t{(*b)[3]} << 24) | (std::uint32_t{(*b)[2]} << 16) |
               (std::uint32_t{(*b)[1]} << 8) | std::uint32_t{(*b)[0]};
    }

    // Exactly `count` bytes, or nothing if fewer are left.
    std::optional<std::span<const std::uint8_t>> bytes(std::size_t count)
    {
        if (count > remaining())
            return std::nullopt;
        const auto result = bytes_.subspan(pos_, count);
        pos_ += count;
        return result;
    }

    // Up to `count` bytes: whatever is there when the input ends early.
    std::span<const std::uint8_t> upTo(std::size_t count)
    {
        const std::size_t n = count < remaining() ? count : remaining();
        const auto result = bytes_.subspan(pos_, n);
        pos_ += n;
        return result;
    }

    // True when the next bytes are `tag` (e.g. a chunk name); consumes them only then.
    bool consumeTag(std::string_view tag)
    {
        if (tag.size() > remaining())
            return false;
        for (std::size_t i = 0; i < tag.size(); ++i) {
            if (bytes_[pos_ + i] != static_cast<std::uint8_t>(tag[i]))
                return false;
        }
        pos_ += tag.size();
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t origin_ = 0;
    std::size_t pos_ = 0;
};

} // namespace quenbrook
