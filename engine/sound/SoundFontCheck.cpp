#include "SoundFontCheck.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// What FluidSynth 2.3.1's loader (src/sfloader/fluid_sffile.c, fluid_defsfont.c, fluid_sfont.c) lets
// through, and so what this walk is for:
// - Modulator destinations are not checked at all: fluid_zone_mod_import_sfont stores the 16-bit
//   destination in an unsigned char, and each voice adds the modulator's value to voice->gen[dest], an
//   array of GEN_LAST (63) entries. Any destination above 62 writes past the voice; 59 to 62 are
//   FluidSynth's own pitch and custom filter/balance generators, which SoundFonts leave unused. Links to
//   other modulators (bit 15) are unknown to it: the low byte is taken as a generator.
// - A sample flagged Ogg Vorbis in a SoundFont 2 file: fluid_sample_validate checks its end against the
//   sample data's size in bytes, while the voice reads the data as 16-bit words, up to twice past its end.
// - SF3 samples are decoded whole into what libsndfile reports (fluid_sffile_read_vorbis), unbounded.
// - The preset data's lists are read record by record with nothing but the chunk sizes to stop them.
// What it already refuses or repairs cleanly (the RIFF size, record sizes, monotonic bag indices, modulator
// sources and transforms, generator ids above 58, sample bounds, reversed loops) is checked here too where
// it is cheap, so that a refusal says why instead of "cannot be loaded".

namespace quenbrook {
namespace {

struct Refused
{
    std::string reason;
};

[[noreturn]] void Refuse(std::string reason)
{
    throw Refused{std::move(reason)};
}

std::string Format(const char* format, auto... values)
{
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::string Amount(std::uint64_t bytes)
{
    if (bytes >= (1ull << 30))
        return Format("%.1f GiB", static_cast<double>(bytes) / (1ull << 30));
    return Format("%.0f MiB", static_cast<double>(bytes) / (1ull << 20));
}

// The bank's bytes: a span in memory, or a file read piece by piece so that a sidecar's sample data is
// never read for the check.
class BankSource
{
  public:
    virtual ~BankSource() = default;
    virtual std::uint64_t Size() const = 0;
    // `length` bytes at `offset`, both within Size().
    virtual std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t length) = 0;
};

class MemorySource : public BankSource
{
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t length) override
    {
        return bytes_.subspan(static_cast<std::size_t>(offset), length);
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

class FileSource : public BankSource
{
  public:
    FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    std::uint64_t Size() const override { return size_; }
    std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t length) override
    {
        buffer_.resize(length);
        std::size_t done = 0;
        while (done < length) {
            const ssize_t got =
                pread(fd_, buffer_.data() + done, length - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                Refuse("cannot be read");
            done += static_cast<std::size_t>(got);
        }
        return buffer_;
    }

  private:
    int fd_;
    std::uint64_t size_;
    std::vector<std::uint8_t> buffer_;
};

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::string FourCc(std::span<const std::uint8_t> b, std::size_t at)
{
    std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
    for (char& c : id)
        if (c < 0x20 || c > 0x7E)
            c = '?';
    return id;
}

// A record's 20-byte name, printable.
std::string NameAt(std::span<const std::uint8_t> record)
{
    std::string name;
    for (std::size_t i = 0; i < 20 && record[i] != 0; ++i)
        name += record[i] >= 0x20 && record[i] < 0x7F ? static_cast<char>(record[i]) : '?';
    return name;
}

struct Chunk
{
    std::string id;
    std::uint64_t body = 0; // offset of its contents
    std::uint64_t size = 0;
    std::uint64_t End() const { return body + size; }
};

// Sub-lists of the preset data, in the order the format and FluidSynth require them.
struct ListKind
{
    const char* id;
    std::size_t recordBytes;
    bool mayBeEmpty;
};
constexpr ListKind PdtaLists[] = {{"phdr", 38, false}, {"pbag", 4, false},  {"pmod", 10, true},
                                  {"pgen", 4, true},   {"inst", 22, false}, {"ibag", 4, false},
                                  {"imod", 10, true},  {"igen", 4, true},   {"shdr", 46, false}};
enum ListIndex { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };

// Bag, generator and modulator indices are 16-bit: no list can usefully hold more records.
constexpr std::size_t MostRecords = 65536;

// What FluidSynth keeps of one zone (its table of GEN_LAST generators of 32 bytes) and of one generator or
// modulator record (the record, a list node and the allocator's share): an estimate, for the budget.
constexpr std::uint64_t ZoneBytes = 2048;
constexpr std::uint64_t RecordBytes = 64;

constexpr unsigned GenInstrument = 41, GenKeyRange = 43, GenVelRange = 44, GenSampleId = 53;
constexpr unsigned LastGenerator = 60;         // endOper, the SoundFont's last generator number
constexpr unsigned LastUsableDestination = 58; // overridingRootKey; FluidSynth's own generators follow

constexpr std::uint16_t SampleOggVorbis = 0x10, SampleRom = 0x8000;

struct MemoryRange
{
    std::span<const std::uint8_t> bytes;
    sf_count_t at = 0;
};

sf_count_t RangeLength(void* user)
{
    return static_cast<sf_count_t>(static_cast<MemoryRange*>(user)->bytes.size());
}

sf_count_t RangeSeek(sf_count_t offset, int whence, void* user)
{
    auto* range = static_cast<MemoryRange*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? range->at : RangeLength(user);
    const sf_count_t target = base + offset;
    if (target >= 0 && target <= RangeLength(user))
        range->at = target;
    return range->at;
}

sf_count_t RangeRead(void* into, sf_count_t count, void* user)
{
    auto* range = static_cast<MemoryRange*>(user);
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, RangeLength(user) - range->at));
    std::memcpy(into, range->bytes.data() + range->at, static_cast<std::size_t>(n));
    range->at += n;
    return n;
}

sf_count_t RangeTell(void* user)
{
    return static_cast<MemoryRange*>(user)->at;
}

// The frames and channels libsndfile reports for one compressed sample: what FluidSynth allocates.
std::pair<std::uint64_t, int> DecodedShape(std::span<const std::uint8_t> compressed, const std::string& name)
{
    MemoryRange range{compressed};
    SF_VIRTUAL_IO io{RangeLength, RangeSeek, RangeRead, nullptr, RangeTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &range);
    if (file == nullptr)
        Refuse("has a compressed sample '" + name + "' that cannot be decoded");
    sf_close(file);
    if (info.frames <= 0 || info.channels <= 0)
        return {0, 1};
    return {static_cast<std::uint64_t>(info.frames), info.channels};
}

class BankWalk
{
  public:
    BankWalk(BankSource& source, std::uint64_t budget) : source_(source), budget_(budget) {}

    std::uint64_t Run()
    {
        const std::uint64_t size = source_.Size();
        if (size < 12)
            Refuse(
                Format("is too short to be a SoundFont (%llu bytes)", static_cast<unsigned long long>(size)));
        const auto head = source_.Read(0, 12);
        if (FourCc(head, 0) != "RIFF" || FourCc(head, 8) != "sfbk")
            Refuse("is not a SoundFont (no RIFF sfbk header)");
        const std::uint64_t declared = std::uint64_t{U32(head, 4)} + 8;
        if (declared > size)
            Refuse(Format("is cut short: it declares %llu bytes and has %llu",
                          static_cast<unsigned long long>(declared), static_cast<unsigned long long>(size)));
        if (declared < size)
            Refuse(Format("has %llu bytes after its end", static_cast<unsigned long long>(size - declared)));

        const Chunk info = List(12, size, "INFO");
        const Chunk sdta = List(info.End(), size, "sdta");
        const Chunk pdta = List(sdta.End(), size, "pdta");
        ReadVersion(info);
        FindSampleData(sdta);
        ReadPresetData(pdta);
        CheckHeaders(Phdr, 24, Pbag, "preset");
        CheckHeaders(Inst, 20, Ibag, "instrument");
        CheckZones(Pbag, Pmod, Pgen, "preset");
        CheckZones(Ibag, Imod, Igen, "instrument");
        CheckSamples();
        Count(zones_ * ZoneBytes + records_ * RecordBytes);
        return cost_;
    }

  private:
    // A chunk's header at `at`, its contents within `end`.
    Chunk ChunkAt(std::uint64_t at, std::uint64_t end, const char* parent)
    {
        if (at + 8 > end)
            Refuse(Format("is cut short inside its '%s' chunk", parent));
        const auto head = source_.Read(at, 8);
        Chunk chunk{FourCc(head, 0), at + 8, U32(head, 4)};
        if (chunk.End() > end)
            Refuse(Format(
                "is cut short or damaged: a '%s' chunk of %llu bytes runs past the end of its '%s' chunk",
                chunk.id.c_str(), static_cast<unsigned long long>(chunk.size), parent));
        return chunk;
    }

    // A "LIST" chunk of the given type at `at`: its contents after the type.
    Chunk List(std::uint64_t at, std::uint64_t end, const char* type)
    {
        Chunk list = ChunkAt(at, end, "RIFF");
        if (list.id != "LIST" || list.size < 4 || FourCc(source_.Read(list.body, 4), 0) != type)
            Refuse(Format("is not laid out as a SoundFont: its '%s' list is missing", type));
        list.body += 4;
        list.size -= 4;
        return list;
    }

    void ReadVersion(const Chunk& info)
    {
        for (std::uint64_t at = info.body; at < info.End();) {
            const Chunk item = ChunkAt(at, info.End(), "INFO");
            if (item.id == "ifil" && item.size == 4) {
                const auto version = source_.Read(item.body, 4);
                major_ = U16(version, 0);
                minor_ = U16(version, 2);
            }
            at = item.End();
        }
    }

    // The sample data FluidSynth takes: "smpl", and "sm24" where it reads 24-bit samples (its
    // process_sdta).
    void FindSampleData(const Chunk& sdta)
    {
        if (sdta.size > 0) {
            smpl_ = ChunkAt(sdta.body, sdta.End(), "sdta");
            if (smpl_.id != "smpl")
                Refuse("has sample data that does not start with a 'smpl' chunk");
            if (major_ >= 2 && minor_ >= 4 && sdta.End() - smpl_.End() > 8) {
                const Chunk sm24 = ChunkAt(smpl_.End(), sdta.End(), "sdta");
                const std::uint64_t half = smpl_.size / 2 + (smpl_.size / 2) % 2;
                if (sm24.id == "sm24" && sm24.size == half)
                    sm24Bytes_ = sm24.size;
            }
        }
        if (smpl_.size < 2)
            Refuse("has no sample data");
    }

    void ReadPresetData(const Chunk& pdta)
    {
        std::uint64_t at = pdta.body;
        for (std::size_t i = 0; i < std::size(PdtaLists); ++i) {
            const ListKind& kind = PdtaLists[i];
            const Chunk chunk = ChunkAt(at, pdta.End(), "pdta");
            if (chunk.id != kind.id)
                Refuse(Format("has '%s' in its preset data where '%s' belongs", chunk.id.c_str(), kind.id));
            if (chunk.size % kind.recordBytes != 0)
                Refuse(Format("has a '%s' list of %llu bytes, not a whole number of %zu-byte records",
                              kind.id, static_cast<unsigned long long>(chunk.size), kind.recordBytes));
            const std::uint64_t records = chunk.size / kind.recordBytes;
            if (records == 0 && !kind.mayBeEmpty)
                Refuse(Format("has an empty '%s' list", kind.id));
            if (records > MostRecords)
                Refuse(Format("has a '%s' list of %llu records, more than a SoundFont can index", kind.id,
                              static_cast<unsigned long long>(records)));
            const auto bytes = source_.Read(chunk.body, static_cast<std::size_t>(chunk.size));
            lists_[i].assign(bytes.begin(), bytes.end());
            records_ += records;
            at = chunk.End();
        }
    }

    std::size_t Records(ListIndex list) const { return lists_[list].size() / PdtaLists[list].recordBytes; }

    std::span<const std::uint8_t> Record(ListIndex list, std::size_t index) const
    {
        const std::size_t bytes = PdtaLists[list].recordBytes;
        return std::span<const std::uint8_t>(lists_[list]).subspan(index * bytes, bytes);
    }

    // Presets and instruments: each names its first zone in the bag list; the last record ends the list.
    void CheckHeaders(ListIndex headers, std::size_t bagField, ListIndex bags, const char* what)
    {
        unsigned previous = 0;
        for (std::size_t i = 0; i < Records(headers); ++i) {
            const auto record = Record(headers, i);
            const unsigned bag = U16(record, bagField);
            if (bag < previous)
                Refuse(
                    Format("has its %ss' zones out of order at %s '%s'", what, what, NameAt(record).c_str()));
            if (bag >= Records(bags))
                Refuse(Format("has %s '%s' whose zones lie past the end of its zone list", what,
                              NameAt(record).c_str()));
            previous = bag;
        }
    }

    // Each zone's generators and modulators: indices in order and within their lists, modulators aimed at
    // generators that exist, generators that exist and index within their lists.
    void CheckZones(ListIndex bags, ListIndex mods, ListIndex gens, const char* what)
    {
        const std::size_t zones = Records(bags) - 1; // the last bag ends the list
        zones_ += zones;
        for (std::size_t z = 0; z <= zones; ++z) {
            const unsigned gen = U16(Record(bags, z), 0), mod = U16(Record(bags, z), 2);
            if (z > 0 && (gen < U16(Record(bags, z - 1), 0) || mod < U16(Record(bags, z - 1), 2)))
                Refuse(Format("has its %s zones' generators or modulators out of order", what));
            if (gen > Records(gens) || mod > Records(mods))
                Refuse(Format("has a %s zone whose generators or modulators lie past the end of their list",
                              what));
        }
        for (std::size_t z = 0; z < zones; ++z) {
            const unsigned modFirst = U16(Record(bags, z), 2), modEnd = U16(Record(bags, z + 1), 2);
            for (unsigned m = modFirst; m < modEnd; ++m)
                CheckDestination(U16(Record(mods, m), 2), m - modFirst, modEnd - modFirst, what);
            const unsigned genFirst = U16(Record(bags, z), 0), genEnd = U16(Record(bags, z + 1), 0);
            for (unsigned g = genFirst; g < genEnd; ++g)
                CheckGenerator(Record(gens, g), gens == Pgen);
        }
    }

    void CheckDestination(unsigned destination, unsigned own, unsigned zoneModulators, const char* what)
    {
        if (destination & 0x8000) {
            const unsigned target = destination & 0x7FFF;
            if (target >= zoneModulators || target == own)
                Refuse(Format("has a %s modulator linked to modulator %u of its zone, which does not exist",
                              what, target));
            // FluidSynth 2.3.1 does not know links and takes the low byte for a generator.
            destination &= 0xFF;
            if (destination > LastUsableDestination)
                Refuse(Format("has a %s modulator linked to modulator %u of its zone, which this synthesizer "
                              "would take for generator %u",
                              what, target, destination));
            return;
        }
        if (destination > LastGenerator)
            Refuse(Format("has a modulator aimed at generator %u, which does not exist", destination));
        if (destination > LastUsableDestination)
            Refuse(
                Format("has a modulator aimed at generator %u, which SoundFonts leave unused", destination));
    }

    void CheckGenerator(std::span<const std::uint8_t> record, bool inPreset)
    {
        const unsigned id = U16(record, 0);
        const unsigned amount = U16(record, 2);
        if (id > LastGenerator)
            Refuse(Format("has a generator numbered %u, which does not exist", id));
        if (id == GenKeyRange || id == GenVelRange) {
            const unsigned low = record[2], high = record[3];
            if (low > high || high > 127)
                Refuse(
                    Format("has a %s range of %u to %u", id == GenKeyRange ? "key" : "velocity", low, high));
        }
        if (inPreset && id == GenInstrument && amount + 1 >= Records(Inst))
            Refuse(Format("has a preset zone that plays instrument %u, which it does not have", amount));
        if (!inPreset && id == GenSampleId && amount + 1 >= Records(Shdr))
            Refuse(Format("has an instrument zone that plays sample %u, which it does not have", amount));
    }

    void CheckSamples()
    {
        const bool sf3 = major_ == 3; // FluidSynth decodes sample by sample only then
        if (!sf3)
            Count(smpl_.size + sm24Bytes_);
        const std::uint64_t words = smpl_.size / 2;
        std::set<std::pair<std::uint32_t, std::uint32_t>> counted; // FluidSynth's sample cache shares these
        for (std::size_t i = 0; i + 1 < Records(Shdr); ++i) {
            const auto record = Record(Shdr, i);
            const std::string name = NameAt(record);
            const std::uint32_t start = U32(record, 20), end = U32(record, 24);
            const std::uint32_t loopStart = U32(record, 28), loopEnd = U32(record, 32);
            const std::uint16_t type = U16(record, 44);
            if (type & SampleRom)
                continue; // FluidSynth ignores ROM samples
            const bool compressed = type & SampleOggVorbis;
            if (compressed && !sf3)
                Refuse("marks sample '" + name + "' as compressed, which only an SF3 SoundFont may");
            const std::uint64_t limit = compressed ? smpl_.size : words;
            if (start >= end || end > limit)
                Refuse(Format("has sample '%s' whose data (%u to %u) lies outside its sample data (%llu %s)",
                              name.c_str(), start, end, static_cast<unsigned long long>(limit),
                              compressed ? "bytes" : "samples"));
            std::uint64_t frames = end - start; // the loop's frame of reference
            if (compressed) {
                // FluidSynth hands libsndfile the bytes from start up to end (its source_end is end - 1,
                // read inclusively).
                const auto [decoded, channels] =
                    DecodedShape(source_.Read(smpl_.body + start, end - start), name);
                // A length libsndfile cannot tell comes back as the largest count: never multiplied.
                if (counted.insert({start, end}).second)
                    Count(decoded > budget_ ? budget_ + 1
                                            : decoded * static_cast<std::uint64_t>(channels) * 2);
                frames = decoded;
            } else if (sf3 && counted.insert({start, end}).second) {
                const std::uint64_t read = std::min<std::uint64_t>(end + 46, words) - start;
                Count(read * 2 + (sm24Bytes_ > 0 ? read : 0));
            }
            if (loopStart != loopEnd) {
                // Uncompressed loops count from the start of the sample data, compressed ones from the
                // sample's own start.
                const std::uint64_t first = compressed ? 0 : start, last = first + frames;
                if (loopStart < first || loopStart >= loopEnd || loopEnd > last)
                    Refuse(
                        Format("has sample '%s' whose loop (%u to %u) lies outside the sample (%llu to %llu)",
                               name.c_str(), loopStart, loopEnd, static_cast<unsigned long long>(first),
                               static_cast<unsigned long long>(last)));
            }
        }
    }

    void Count(std::uint64_t bytes)
    {
        cost_ += bytes;
        if (cost_ > budget_)
            Refuse("would take more than " + Amount(budget_) +
                   " of memory once loaded, the most a song's own SoundFont may take" +
                   (major_ == 3 ? " (its samples are decoded whole)" : ""));
    }

    BankSource& source_;
    std::uint64_t budget_;
    std::uint64_t cost_ = 0;
    unsigned major_ = 0, minor_ = 0;
    Chunk smpl_;
    std::uint64_t sm24Bytes_ = 0;
    std::vector<std::uint8_t> lists_[std::size(PdtaLists)];
    std::uint64_t zones_ = 0, records_ = 0;
};

SoundFontCheck Walk(BankSource& source, std::uint64_t budget)
{
    BankWalk walk(source, budget);
    try {
        return SoundFontCheck{{}, walk.Run()};
    } catch (const Refused& refused) {
        return SoundFontCheck{refused.reason, 0};
    }
}

} // namespace

SoundFontCheck CheckSoundFont(std::span<const std::uint8_t> bank, std::uint64_t budget)
{
    MemorySource source(bank);
    return Walk(source, budget);
}

SoundFontCheck CheckSoundFontFile(const std::string& path, std::uint64_t budget)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return SoundFontCheck{std::string("cannot be opened (") + std::strerror(errno) + ")", 0};
    struct stat info
    {
    };
    SoundFontCheck check;
    if (fstat(fd, &info) != 0)
        check.refusal = std::string("cannot be read (") + std::strerror(errno) + ")";
    else {
        FileSource source(fd, static_cast<std::uint64_t>(info.st_size));
        check = Walk(source, budget);
    }
    close(fd);
    return check;
}

} // namespace quenbrook
