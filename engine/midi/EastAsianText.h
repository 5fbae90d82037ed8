#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenbrook {

// The double-byte encodings Japanese, Chinese and Korean sequencers wrote MIDI text in.
enum class EastAsianEncoding {
    ShiftJis, // Windows code page 932
    Gbk,      // GB2312 and its GBK extension
    EucKr,
};

// The encoding all of a song's texts are in, judged together (a lyric syllable is too short to tell), or
// none when no candidate passes strict checks: every text decodes without error, and into nothing but the
// characters of that language (kana, Hangul or Han ideographs, their punctuation and full-width forms); no
// double-byte character sits inside a Latin word, where the bytes are far likelier accented letters; and
// Shift-JIS needs kana before Korean and Chinese are tried (Japanese text is full of kana). When every text
// is ASCII or valid UTF-8 there is nothing to detect.
std::optional<EastAsianEncoding> DetectEastAsianEncoding(const std::vector<std::string_view>& texts);

// The text in UTF-8; nothing when it is not valid in that encoding.
std::optional<std::string> DecodeEastAsian(std::string_view bytes, EastAsianEncoding encoding);

} // namespace quenbrook
