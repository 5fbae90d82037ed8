#include "Albums.h"

#include "BatchWorkers.h"
#include "LoudnessMeter.h"
#include "Mp3TagWriter.h"
#include "NormalisingGain.h"
#include "UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>

namespace quenbrook::cli {
namespace {

// The folder a song's album is named by.
std::string AlbumOf(const BatchJob& job)
{
    const std::size_t slash = job.source.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : job.source.substr(0, slash + 1);
}

} // namespace

void Albums::Measure(std::deque<BatchJob>& jobs, int workers, const AudioEngineSettings& settings,
                     double targetLufs, std::mutex& lock, const std::function<bool()>& cancelled,
                     double timeoutSeconds)
{
    RunWorkers(
        jobs, workers, settings, lock, cancelled, [](AudioEngine&) {},
        [&](AudioEngine& engine, BatchJob& job, std::unique_lock<std::mutex>& held) {
            held.unlock();
            // A song's time limit holds here too: one that takes too long to measure adds nothing to its
            // album, and its conversion then fails on the same limit.
            const auto deadline = std::chrono::steady_clock::now() +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(timeoutSeconds));
            const auto stop = [&] {
                return cancelled() || (timeoutSeconds > 0 && std::chrono::steady_clock::now() > deadline);
            };
            const auto level = engine.MeasureFile(job.source, stop);
            held.lock();
            Album& album = albums_[AlbumOf(job)];
            if (level) {
                album.blockEnergies.insert(album.blockEnergies.end(), level->blockEnergies.begin(),
                                           level->blockEnergies.end());
                album.truePeak = std::max(album.truePeak, level->peak);
            }
        });
    for (auto& [folder, album] : albums_)
        album.gainDb = NormalisingGainDb(GatedLoudness(album.blockEnergies), album.truePeak, targetLufs);
}

Albums::Album* Albums::Find(const BatchJob& job)
{
    const auto album = albums_.find(AlbumOf(job));
    return album == albums_.end() ? nullptr : &album->second;
}

// The album's gain and peak describe its MP3s as written, as the track values do.
std::vector<std::string> Albums::WriteTags(bool cancelled)
{
    std::vector<std::string> problems;
    for (auto& [folder, album] : albums_) {
        std::vector<double> energies;
        double peak = 0;
        for (const Song& song : album.songs) {
            if (!song.written)
                continue;
            energies.insert(energies.end(), song.written->blockEnergies.begin(),
                            song.written->blockEnergies.end());
            peak = std::max(peak, song.written->peak);
        }
        const auto loudness = GatedLoudness(energies);
        for (Song& song : album.songs) {
            std::optional<ReplayGain> replayGain = song.tag.replayGain;
            if (replayGain && loudness && !cancelled) {
                replayGain->albumGainDb = -18.0 - *loudness;
                replayGain->albumPeak = peak;
            }
            try {
                WriteMp3Tag(song.tag.destination, song.tag.tags, replayGain, song.tag.file);
            } catch (const std::exception& error) {
                problems.push_back(
                    UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "%1: the MP3 has no tags: %2"),
                             {song.tag.destination, error.what()}));
            }
        }
    }
    return problems;
}

} // namespace quenbrook::cli
