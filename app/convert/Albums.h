#pragma once

#include "AudioEngine.h"
#include "BatchJob.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quenbrook::cli {

// --album: the songs of one source folder are an album. Every song is measured first and the album gets
// one gain; once all its songs are converted, their tags go in with the album's ReplayGain.
class Albums
{
  public:
    struct Song
    {
        DeferredTag tag;
        std::optional<SongLevel> written;
    };
    struct Album
    {
        std::vector<double> blockEnergies; // of every song measured, before the gain
        double truePeak = 0;
        std::optional<double> gainDb;
        std::vector<Song> songs; // added under the batch's lock as each is converted
    };

    // Measures the song of every waiting job on the batch's workers and gives each album the gain that
    // brings it to `targetLufs`. A song that cannot be measured has no share in its album.
    void Measure(std::deque<BatchJob>& jobs, int workers, const AudioEngineSettings& settings,
                 double targetLufs, std::mutex& lock, const std::function<bool()>& cancelled,
                 double timeoutSeconds = 0);
    bool Empty() const { return albums_.empty(); }
    // The album of `job`'s folder; none for a job that was not measured.
    Album* Find(const BatchJob& job);
    // Writes the tags of every album's songs, with the album's values unless the batch was cancelled (its
    // albums are incomplete). Returns the tags that could not be written, one message each.
    std::vector<std::string> WriteTags(bool cancelled);

  private:
    std::map<std::string, Album> albums_; // by source folder
};

} // namespace quenbrook::cli
