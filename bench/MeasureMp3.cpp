// Prints each MP3's integrated loudness, true peak and sample peak as a decoder plays it:
//   LUFS dBTP dBFS path
// The loudness figures of docs/benchmarks.md come from here. A .wav file written by
// quenbrook-render-only --wav (16-bit stereo, 44-byte header) is measured as it is, which shows how far
// encoding moves the peaks.

#include "LoudnessMeter.h"
#include "TruePeakMeter.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// An empty result, or a peak of zero, prints as -200 so each line keeps four columns; a peak of
// 0.5 gives 20·log10(0.5) ≈ -6.02.
void Print(const quenbrook::LoudnessMeter& loudness, const quenbrook::TruePeakMeter& truePeak,
           double samplePeak, const char* path)
{
    const auto result = loudness.Result();
    const auto db = [](double x) { return x > 0 ? 20 * std::log10(x) : -200.0; };
    std::printf("%.2f %.2f %.2f %s\n", result ? result->integratedLufs : -200.0, db(truePeak.Peak()),
                db(samplePeak), path);
}

void MeasureWav(const char* path)
{
    // Assumes 16-bit stereo at 44100 Hz after the 44-byte header, which is skipped unread.
    std::ifstream in(path, std::ios::binary);
    in.seekg(44);
    std::vector<std::int16_t> samples(1 << 14);
    quenbrook::LoudnessMeter loudness(44100, 2);
    quenbrook::TruePeakMeter truePeak;
    double samplePeak = 0;
    // A short final read fails but still sets gcount, so the last partial block is measured too; 4
    // bytes make one frame, so 1000 leftover bytes give 250 frames.
    while (in.read(reinterpret_cast<char*>(samples.data()), samples.size() * 2) || in.gcount() > 0) {
        const auto frames = static_cast<std::int64_t>(in.gcount() / 4);
        loudness.Add(samples.data(), frames);
        truePeak.Add(samples.data(), frames);
        for (std::int64_t s = 0; s < 2 * frames; ++s)
            samplePeak = std::max(samplePeak, std::fabs(samples[s] / 32768.0));
    }
    Print(loudness, truePeak, samplePeak, path);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: quenbrook-measure-mp3 FILE.mp3...\n");
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::size_t length = std::strlen(argv[i]);
        // Only names ending in ".wav" (with at least one character before it) bypass the decoder.
        if (length > 4 && std::strcmp(argv[i] + length - 4, ".wav") == 0) {
            MeasureWav(argv[i]);
            continue;
        }
        int error = 0;
        mpg123_handle* handle = mpg123_new(nullptr, &error);
        // Forcing float and stereo makes every read interleaved stereo floats, which matches the
        // two-channel meters below.
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_FORCE_STEREO, 0.0);
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_open(handle, argv[i]) != MPG123_OK ||
            mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) {
            std::fprintf(stderr, "%s: cannot decode\n", argv[i]);
            mpg123_delete(handle);
            ++failures;
            continue;
        }
        quenbrook::LoudnessMeter loudness(static_cast<int>(rate), 2);
        quenbrook::TruePeakMeter truePeak;
        std::vector<float> buffer(1 << 14);
        double samplePeak = 0;
        for (;;) {
            size_t bytes = 0;
            // The bytes of each read are measured before its status is checked, so data returned
            // along with the last status still counts.
            const int status = mpg123_read(handle, buffer.data(), buffer.size() * sizeof(float), &bytes);
            const auto frames = static_cast<std::int64_t>(bytes / sizeof(float) / 2);
            loudness.Add(buffer.data(), frames);
            truePeak.Add(buffer.data(), frames);
            for (std::int64_t s = 0; s < 2 * frames; ++s)
                samplePeak = std::max<double>(samplePeak, std::fabs(buffer[s]));
            // Reading goes on only while the status is OK or reports a new format; any other
            // status, the end of the stream included, ends this file.
            if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
                break;
        }
        mpg123_close(handle);
        mpg123_delete(handle);
        Print(loudness, truePeak, samplePeak, argv[i]);
    }
    // Exit status 1 when any MP3 could not be opened; .wav files never count as failures.
    return failures == 0 ? 0 : 1;
}
