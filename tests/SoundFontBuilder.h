#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace quenbrook {

inline void PutU16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

inline void PutText(std::vector<std::uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

// A RIFF chunk: its id, its size and its contents, padded to an even length.
inline std::vector<std::uint8_t> RiffChunk(const std::string& id, const std::vector<std::uint8_t>& body)
{
    std::vector<std::uint8_t> chunk;
    PutText(chunk, id);
    PutU32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2)
        chunk.push_back(0);
    return chunk;
}

// A SoundFont small enough to build in a test and valid until the test changes one of its parts: one
// preset (bank 1, program 0) of one instrument of one looped sample, a 1002 Hz sine, as
// tests/data/soundfonts/tiny.sf2. Every list's indices follow from the parts.
struct SoundFontBuilder
{
    struct Generator
    {
        std::uint16_t id;
        std::uint16_t amount;
    };
    struct Modulator
    {
        std::uint16_t source = 0x0502;  // CC 2 (breath), unipolar, positive, concave
        std::uint16_t destination = 48; // initialAttenuation
        std::int16_t amount = 100;
        std::uint16_t amountSource = 0;
        std::uint16_t transform = 0;
    };
    struct Sample
    {
        std::string name;
        std::uint32_t start, end, loopStart, loopEnd;
        std::uint16_t type = 1; // mono; 0x10 marks Ogg Vorbis data
    };

    std::uint16_t major = 2, minor = 1;
    std::vector<std::uint8_t> sampleData = SineWords();
    std::vector<Generator> presetGenerators{{41, 0}}; // instrument 0
    std::vector<Modulator> presetModulators;
    // Loops continuously, root key 60, sample 0 (sampleID last).
    std::vector<Generator> instrumentGenerators{{54, 1}, {58, 60}, {53, 0}};
    std::vector<Modulator> instrumentModulators;
    std::vector<Sample> samples{{"Sine", 0, 4400, 0, 4400}};

    // 100 periods of 44 16-bit samples, then the 46 zero samples that end every sample.
    static std::vector<std::uint8_t> SineWords()
    {
        std::vector<std::uint8_t> words;
        for (int i = 0; i < 4400 + 46; ++i)
            PutU16(words, i < 4400
                              ? static_cast<std::uint16_t>(std::lround(16000 * std::sin(2 * M_PI * i / 44)))
                              : 0);
        return words;
    }

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> info;
        PutText(info, "INFO");
        std::vector<std::uint8_t> version;
        PutU16(version, major);
        PutU16(version, minor);
        Append(info, RiffChunk("ifil", version));
        Append(info, RiffChunk("isng", {'E', 'M', 'U', '8', '0', '0', '0', 0}));
        Append(info, RiffChunk("INAM", {'T', 'e', 's', 't', 0, 0}));

        std::vector<std::uint8_t> sdta;
        PutText(sdta, "sdta");
        Append(sdta, RiffChunk("smpl", sampleData));

        std::vector<std::uint8_t> phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
        Header(phdr, "Sine", 0, 1, 0);
        Header(phdr, "EOP", 0, 0, 1);
        Bags(pbag, presetGenerators.size(), presetModulators.size());
        Modulators(pmod, presetModulators);
        Generators(pgen, presetGenerators);
        Name(inst, "Sine");
        PutU16(inst, 0);
        Name(inst, "EOI");
        PutU16(inst, 1);
        Bags(ibag, instrumentGenerators.size(), instrumentModulators.size());
        Modulators(imod, instrumentModulators);
        Generators(igen, instrumentGenerators);
        for (const Sample& sample : samples)
            SampleHeader(shdr, sample);
        SampleHeader(shdr, {"EOS", 0, 0, 0, 0, 0});

        std::vector<std::uint8_t> pdta;
        PutText(pdta, "pdta");
        for (const auto& [id, body] : {std::pair{"phdr", phdr},
                                       {"pbag", pbag},
                                       {"pmod", pmod},
                                       {"pgen", pgen},
                                       {"inst", inst},
                                       {"ibag", ibag},
                                       {"imod", imod},
                                       {"igen", igen},
                                       {"shdr", shdr}})
            Append(pdta, RiffChunk(id, body));

        std::vector<std::uint8_t> body;
        PutText(body, "sfbk");
        Append(body, RiffChunk("LIST", info));
        Append(body, RiffChunk("LIST", sdta));
        Append(body, RiffChunk("LIST", pdta));
        return RiffChunk("RIFF", body);
    }

  private:
    static void Append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more)
    {
        out.insert(out.end(), more.begin(), more.end());
    }
    static void Name(std::vector<std::uint8_t>& out, const std::string& name)
    {
        std::string padded = name;
        padded.resize(20, '\0');
        PutText(out, padded);
    }
    static void Header(std::vector<std::uint8_t>& out, const std::string& name, unsigned program,
                       unsigned bank, unsigned bag)
    {
        Name(out, name);
        PutU16(out, program);
        PutU16(out, bank);
        PutU16(out, bag);
        for (int i = 0; i < 3; ++i)
            PutU32(out, 0);
    }
    // One zone and the terminal bag.
    static void Bags(std::vector<std::uint8_t>& out, std::size_t generators, std::size_t modulators)
    {
        PutU16(out, 0);
        PutU16(out, 0);
        PutU16(out, static_cast<unsigned>(generators));
        PutU16(out, static_cast<unsigned>(modulators));
    }
    static void Modulators(std::vector<std::uint8_t>& out, const std::vector<Modulator>& modulators)
    {
        for (const Modulator& m : modulators)
            for (unsigned value :
                 {unsigned{m.source}, unsigned{m.destination}, unsigned(std::uint16_t(m.amount)),
                  unsigned{m.amountSource}, unsigned{m.transform}})
                PutU16(out, value);
        for (int i = 0; i < 5; ++i)
            PutU16(out, 0);
    }
    static void Generators(std::vector<std::uint8_t>& out, const std::vector<Generator>& generators)
    {
        for (const Generator& g : generators) {
            PutU16(out, g.id);
            PutU16(out, g.amount);
        }
        PutU32(out, 0);
    }
    static void SampleHeader(std::vector<std::uint8_t>& out, const Sample& sample)
    {
        Name(out, sample.name);
        for (std::uint32_t value : {sample.start, sample.end, sample.loopStart, sample.loopEnd, 44100u})
            PutU32(out, value);
        out.push_back(60); // original pitch
        out.push_back(0);  // correction
        PutU16(out, 0);    // link
        PutU16(out, sample.type);
    }
};

} // namespace quenbrook
