#include "BatchWorkers.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace quenbrook::cli {

void RunWorkers(std::deque<BatchJob>& jobs, int workers, const AudioEngineSettings& settings,
                std::mutex& lock, const std::function<bool()>& stopped,
                const std::function<void(AudioEngine&)>& prepare, const JobWork& work)
{
    const int count = std::max(1, std::min<int>(workers, static_cast<int>(jobs.size())));
    std::size_t next = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&] {
            AudioEngine engine;
            engine.Start(settings);
            prepare(engine);
            for (;;) {
                std::unique_lock held(lock);
                while (next < jobs.size() && jobs[next].state != BatchJob::State::Waiting)
                    ++next;
                if (next == jobs.size() || stopped())
                    return;
                work(engine, jobs[next++], held);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace quenbrook::cli
