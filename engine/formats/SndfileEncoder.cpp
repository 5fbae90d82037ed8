/*
 * Writes WAV or FLAC through libsndfile onto the caller's descriptor. The constructor rewinds the
 * descriptor, picks the container and sample subtype from the settings, fixes the float and peak
 * options, and adds a loop for WAV and a compression level for FLAC. After that, Write appends
 * 16-bit frames, Close finishes the file and reports any error, and Drop closes it without
 * reporting. sf_open_fd is given SF_FALSE, so after sf_close the descriptor still belongs to the
 * caller.
 */
#include "SndfileEncoder.h"

#include <sndfile.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace quenbrook {
namespace {

// Int16, and any value outside the enum, gives 16-bit PCM.
int SubtypeOf(SampleStorage storage)
{
    switch (storage) {
    case SampleStorage::Int24:
        return SF_FORMAT_PCM_24;
    case SampleStorage::Float32:
        return SF_FORMAT_FLOAT;
    case SampleStorage::Int16:
        break;
    }
    return SF_FORMAT_PCM_16;
}

} // namespace

SndfileEncoder::SndfileEncoder(int fd, const std::string& name, const OutputSettings& settings,
                               int sampleRate, int channels, const std::optional<LoopRegion>& loop)
    : InProcessEncoder(name, channels)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    if (settings.format == OutputFormat::Flac)
        info.format = SF_FORMAT_FLAC | SubtypeOf(settings.flacSamples);
    else
        info.format = SF_FORMAT_WAV | SubtypeOf(settings.wavSamples);
    if (lseek(fd, 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot write " + name + ": " + std::strerror(errno));
    file_ = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    if (file_ == nullptr)
        throw std::runtime_error("cannot write " + name + ": " + sf_strerror(nullptr));
    // A float WAV's PEAK chunk holds the time it was written: two runs would differ in those bytes.
    sf_command(file_, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
    // 16-bit samples into a float file as fractions of full scale, not as their integer values.
    sf_command(file_, SFC_SET_SCALE_INT_FLOAT_WRITE, nullptr, SF_TRUE);
    if (loop && settings.format == OutputFormat::Wav) {
        // libsndfile's loop end is the frame after the loop; it writes the smpl chunk's inclusive last frame.
        SF_INSTRUMENT instrument{};
        // These set middle C with the full MIDI key and velocity range, the fields the instrument
        // chunk carries beside the loop.
        instrument.basenote = 60;
        instrument.velocity_hi = instrument.key_hi = 127;
        instrument.loop_count = 1;
        instrument.loops[0].mode = SF_LOOP_FORWARD;
        instrument.loops[0].start = static_cast<unsigned>(loop->start);
        // A loop starting at 1000 with length 500 is passed as end 1500, which libsndfile stores
        // as last frame 1499.
        instrument.loops[0].end = static_cast<unsigned>(loop->start + loop->length);
        if (sf_command(file_, SFC_SET_INSTRUMENT, &instrument, sizeof instrument) != SF_TRUE) {
            // The handle is closed before throwing, because a constructor that throws never runs
            // the destructor's Drop.
            Drop();
            throw std::runtime_error("cannot mark the loop in " + name);
        }
    }
    if (settings.format == OutputFormat::Flac) {
        // flac's 0 to 8 scale becomes libsndfile's 0.0 to 1.0 level, so 5 gives 0.625.
        double level = settings.flacCompression / 8.0;
        sf_command(file_, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
}

SndfileEncoder::~SndfileEncoder()
{
    Drop();
}

void SndfileEncoder::Write(const std::int16_t* samples, std::int64_t frames)
{
    if (sf_writef_short(file_, samples, frames) != frames)
        throw std::runtime_error("cannot write " + Name() + ": " + sf_strerror(file_));
}

void SndfileEncoder::Close()
{
    // An error already recorded on the handle is preferred as the reason; otherwise the close's
    // return code is turned into text.
    sf_write_sync(file_);
    const int error = sf_error(file_);
    const std::string why = error != SF_ERR_NO_ERROR ? sf_strerror(file_) : "";
    const int closed = sf_close(file_);
    // The handle is cleared before any throw, so the destructor's Drop does not close it a second
    // time.
    file_ = nullptr;
    if (!why.empty() || closed != 0)
        throw std::runtime_error("cannot finish " + Name() + ": " +
                                 (why.empty() ? sf_error_number(closed) : why));
}

void SndfileEncoder::Drop() noexcept
{
    if (file_ != nullptr)
        sf_close(file_);
    file_ = nullptr;
}

} // namespace quenbrook
