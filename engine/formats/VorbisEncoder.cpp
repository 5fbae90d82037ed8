/*
 * Encodes 16-bit interleaved PCM as Ogg Vorbis with libvorbis and libogg, writing pages straight
 * to the descriptor. The constructor sets up variable bit rate at the quality, queues the three
 * header packets and flushes them. Write converts each slice to per-channel floats, drains the
 * analysis into packets and writes the full pages libogg has. Close ends the input, drains the
 * rest, flushes the last page and frees the state through Drop, which open_ keeps from running
 * twice.
 */
#include "VorbisEncoder.h"

#include "FdWriter.h"

#include <vorbis/vorbisenc.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <unistd.h>

namespace quenbrook {

VorbisEncoder::VorbisEncoder(int fd, const std::string& name, double quality, int sampleRate, int channels)
    : InProcessEncoder(name, channels), fd_(fd), channels_(channels)
{
    if (lseek(fd_, 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot write " + name + ": " + std::strerror(errno));
    vorbis_info_init(&info_);
    // oggenc's -1 to 10 scale maps to libvorbis's -0.1 to 1.0, so quality 5 asks for 0.5.
    if (vorbis_encode_init_vbr(&info_, channels, sampleRate, static_cast<float>(quality / 10.0)) != 0) {
        // Only info_ has been set up at this point, and open_ is still false, so Drop will clear
        // nothing more.
        vorbis_info_clear(&info_);
        throw std::runtime_error("cannot encode " + name + " as Ogg Vorbis at quality " +
                                 std::to_string(quality));
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, SerialNumber);
    // This is set only once every structure that Drop clears has been initialised.
    open_ = true;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio starts on a page of its own: Ogg Vorbis players expect the three headers to end a page.
    WritePages(true);
}

VorbisEncoder::~VorbisEncoder()
{
    Drop();
}

void VorbisEncoder::WritePages(bool flush)
{
    ogg_page page;
    // pageout returns only pages libogg considers full and leaves a partial page queued. flush
    // empties the queue, which the headers and the end of the stream need.
    while (flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) {
        WriteAllTo(fd_, page.header, static_cast<std::size_t>(page.header_len), Name());
        WriteAllTo(fd_, page.body, static_cast<std::size_t>(page.body_len), Name());
    }
}

void VorbisEncoder::Write(const std::int16_t* samples, std::int64_t frames)
{
    // Frames go in at most 4096 at a time, so each request for analysis buffer space stays
    // bounded. For example, 10000 frames go in as 4096, 4096 and 1808.
    constexpr std::int64_t Slice = 4096;
    for (std::int64_t done = 0; done < frames;) {
        const int count = static_cast<int>(std::min(Slice, frames - done));
        float** buffer = vorbis_analysis_buffer(&dsp_, count);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < channels_; ++c)
                buffer[c][i] = samples[(done + i) * channels_ + c] / 32768.0f;
        vorbis_analysis_wrote(&dsp_, count);
        done += count;
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1)
                ogg_stream_packetin(&stream_, &packet);
        }
        WritePages(false);
    }
}

void VorbisEncoder::Close()
{
    // Writing zero frames tells libvorbis the input has ended, so the blocks it still holds, the
    // last partial one included, come out in the loop below.
    vorbis_analysis_wrote(&dsp_, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
        vorbis_analysis(&block_, nullptr);
        vorbis_bitrate_addblock(&block_);
        while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1)
            ogg_stream_packetin(&stream_, &packet);
    }
    WritePages(true);
    // Drop frees the state after a successful finish; if a page write above throws, the
    // destructor's Drop frees it instead.
    Drop();
}

void VorbisEncoder::Drop() noexcept
{
    if (!open_)
        return;
    open_ = false;
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
}

} // namespace quenbrook
