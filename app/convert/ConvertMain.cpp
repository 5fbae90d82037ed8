// quenbrook-convert: converts MIDI files to MP3 from the command line, with the engine, conversion loop and
// naming rules of the desktop program.

#include "AudioEngine.h"
#include "AudioFormat.h"
#include "BatchInputs.h"
#include "BatchRunner.h"
#include "ChosenSoundFont.h"
#include "CommandLine.h"
#include "DecodingStream.h"
#include "EncoderProcess.h"
#include "EscapedName.h"
#include "JobCount.h"
#include "Mp3TagWriter.h"
#include "ProgressDisplay.h"
#include "ReportHistory.h"
#include "ReportSummary.h"
#include "RunReport.h"
#include "SongPreparation.h"
#include "SoundFontLookup.h"
#include "SoundFontSynth.h"
#include "Translations.h"
#include "UserText.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <future>
#include <memory>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quenbrook;
using namespace quenbrook::cli;

namespace {

constexpr int ExitConverted = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;      // also: no usable SoundFont
constexpr int ExitBySignal = 128; // plus the signal's number: 130 for Ctrl-C

int ReportUsageError(const std::string& message)
{
    std::fprintf(stderr, "quenbrook-convert: %s\n%s\n", message.c_str(),
                 UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "Try 'quenbrook-convert --help'.")).c_str());
    return ExitUsage;
}

// Estimates each song's audio length so that the overall progress is weighted by it.
void Prepare(BatchJob& job, const AudioEngineSettings& engine)
{
    if (job.state != BatchJob::State::Waiting)
        return;
    try {
        // The song as the engine will play it: its loops laid out and its long silences shortened.
        const PlayableSong playable = PrepareSong(
            job.source,
            Playback{engine.loops, engine.fadeSeconds, engine.keepSilence, engine.gameLoop, engine.mix},
            AudioFormat::SampleRate);
        const FrameRange range = StreamLengthRange(playable.song, playable.silenceLimitFrames);
        job.estimatedBytes = range.longest * AudioFormat::BytesPerFrame;
        job.shortestFrames = range.shortest;
        job.longestFrames = range.longest;
    } catch (const std::exception&) {
        job.estimatedBytes = 0; // the conversion reports the problem in full
    }
}

// The first SIGINT, SIGTERM or SIGHUP cancels the batch; a second one ends the program at once. Only
// lock-free atomics and async-signal-safe calls are used here.
std::atomic<int> firstSignal{0};
std::atomic<std::int64_t> firstSignalAt{0};
std::atomic<BatchRunner*> runningBatch{nullptr};
// Translated before the handlers are set: a handler may not call into Qt.
std::string stoppedAtOnce;

// timeout(1) sends its signal to the program and again to its process group: the same signal twice within
// this time is one request, not a second one.
constexpr std::int64_t RepeatedDeliveryNs = 200'000'000;

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

extern "C" void OnStopSignal(int signal)
{
    // Before the batch exists nothing has started that would need finishing (the list may still be read
    // from a terminal).
    BatchRunner* runner = runningBatch.load();
    if (runner == nullptr)
        _exit(ExitBySignal + signal);
    if (firstSignal.load() == 0) {
        firstSignalAt.store(MonotonicNs());
        firstSignal.store(signal);
        runner->Cancel();
        return;
    }
    if (signal == firstSignal.load() && MonotonicNs() - firstSignalAt.load() < RepeatedDeliveryNs)
        return;
    EncoderProcess::KillAll();
    RemoveUnfinishedTagCopies();
    (void)!write(STDERR_FILENO, stoppedAtOnce.data(), stoppedAtOnce.size());
    _exit(ExitBySignal + signal);
}

void CatchStopSignals()
{
    stoppedAtOnce =
        "quenbrook-convert: " + UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "stopped at once")) + "\n";
    struct sigaction action
    {
    };
    action.sa_handler = OnStopSignal;
    // One handler at a time, so that a second signal is always seen as the second.
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// Why `path` cannot take the MP3s; empty when it can.
std::string OutputFolderProblem(const std::string& path)
{
    if (path.empty())
        return UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "--output-dir needs a folder name"));
    const std::string name = EscapedName(path);
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT
                   ? UserText(
                         QT_TRANSLATE_NOOP("quenbrook-convert", "the output folder \"%1\" does not exist"),
                         {name})
                   : UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "the output folder \"%1\": %2"),
                              {name, std::strerror(errno)});
    if (!S_ISDIR(info.st_mode))
        return UserText(
            QT_TRANSLATE_NOOP("quenbrook-convert", "the output folder \"%1\" is a file, not a folder"),
            {name});
    return {};
}

// --summarize: the final state of every song over many report files.
int SummarizeReports(const CommandLine& line)
{
    if (!line.summarize)
        return ReportUsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "--json goes with --summarize")));
    for (const std::string& option : line.given)
        if (option != "summarize" && option != "json")
            return ReportUsageError(
                UserText(QT_TRANSLATE_NOOP("quenbrook-convert",
                                           "--summarize takes only --json and report files, not --%1"),
                         {option}));
    if (line.inputs.empty())
        return ReportUsageError(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "--summarize needs the report files to read")));
    ReportSummary summary;
    try {
        summary = cli::Summarize(ReadReportHistories(line.inputs));
    } catch (const ReportError& error) {
        std::fprintf(stderr, "quenbrook-convert: %s\n", error.what());
        return ExitUsage;
    }
    const std::string text = line.json ? SummaryJson(summary) : SummaryText(summary);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return summary.AllDone() ? ExitConverted : ExitSomeFailed;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("quenbrook-convert");
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENBROOK_VERSION));
    // Scripts set LC_ALL=C to read the output: as with the system's other tools, a LANGUAGE list from the
    // desktop session does not override that.
    InstallTranslators(application, QStringLiteral("quenbrook-convert"),
                       MessagesLocaleIsC() ? Language::English : Language::Locale);

    CatchStopSignals();
    CommandLine line;
    try {
        line = ParseCommandLine(argc, argv);
    } catch (const cli::UsageError& error) {
        return ReportUsageError(error.what());
    }
    if (line.help) {
        std::fputs(HelpText().c_str(), stdout);
        return ExitConverted;
    }
    if (line.version) {
        std::printf("quenbrook-convert %s\n", QUENBROOK_VERSION);
        return ExitConverted;
    }
    if (line.summarize || line.json)
        return SummarizeReports(line);
    if (line.inputs.empty() && !line.hasFilesFrom)
        return ReportUsageError(UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "no files to convert")));
    if (line.nulSeparated && !line.hasFilesFrom)
        return ReportUsageError(UserText(QT_TRANSLATE_NOOP(
            "quenbrook-convert", "-0 separates the list of --files-from, which is not given")));

    const std::string appPath = QCoreApplication::applicationDirPath().toStdString() + "/";
    BatchOptions options;
    // A SoundFont that cannot render fails every file alike: say so once, before any work starts.
    try {
        options.engine.soundFontPath = !line.soundFont.empty() ? line.soundFont : FindSoundFont(appPath);
        SoundFontSynth::Verify(options.engine.soundFontPath);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quenbrook-convert: %s\n", error.what());
        return ExitUsage;
    }
    options.engine.encoderPath = FindEncoder(appPath);
    options.encoderOptions = line.encoderOptions;
    options.engine.output = line.output;
    options.engine.sampleRate = line.sampleRate;
    options.engine.mono = line.mono;
    options.engine.writeTags = line.writeTags;
    options.engine.keepSilence = line.keepSilence;
    options.engine.writeLrc = line.writeLrc;
    options.engine.loops = line.loops;
    options.engine.gameLoop = line.gameLoop;
    options.engine.fadeSeconds = line.fadeSeconds;
    options.engine.embeddedSoundFonts = line.embeddedSoundFonts;
    options.engine.sidecarSoundFonts = line.sidecarSoundFonts;
    options.engine.loudnessTarget = line.loudness;
    options.engine.mix = line.mix;
    options.engine.quality = line.quality;
    options.engine.effects = line.effects.value_or(EffectsMode::Default);
    if (line.quality == RenderQuality::Draft && line.effects && *line.effects != EffectsMode::Off)
        return ReportUsageError(UserText(QT_TRANSLATE_NOOP(
            "quenbrook-convert", "--quality draft renders without effects; leave out --effects")));
    if (line.album && !line.loudness)
        return ReportUsageError(UserText(QT_TRANSLATE_NOOP(
            "quenbrook-convert", "--album brings folders to a loudness, which --loudness off turns off")));
    options.album = line.album;
    if ((line.stemsEffectsFolded || line.stemsNormalised) && !line.stems)
        return ReportUsageError(UserText(QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            "--stems-effects and --stems-normalised choose how --stems are made; give --stems too")));
    if (line.stemsNormalised && !line.loudness)
        return ReportUsageError(UserText(QT_TRANSLATE_NOOP(
            "quenbrook-convert",
            "--stems-normalised brings stems to the loudness target, which --loudness off turns off")));
    options.engine.stems = StemsSettings{line.stems, line.stemsEffectsFolded, line.stemsNormalised};
    if (line.hasOutputFolder) {
        const std::string problem = OutputFolderProblem(line.outputFolder);
        if (!problem.empty())
            return ReportUsageError(problem);
        options.outputFolder = line.outputFolder;
    }

    options.skipExisting = line.skipExisting;
    options.timeoutSeconds = line.timeoutSeconds;
    std::unique_ptr<RunReport> report;
    if (line.hasReport) {
        try {
            report = std::make_unique<RunReport>(line.report, DescribeRun(options.engine.soundFontPath));
        } catch (const std::exception& error) {
            return ReportUsageError(error.what());
        }
    }

    const auto started = std::chrono::steady_clock::now();
    BatchInputs inputs;
    inputs.KeepShard(line.shard, line.hasOutputFolder);
    for (const std::string& input : line.inputs)
        inputs.Add(input);
    for (const std::string& list : line.filesFrom) {
        try {
            inputs.AddListedIn(list, line.nulSeparated);
        } catch (const std::exception& error) {
            return ReportUsageError(error.what());
        }
    }
    std::deque<BatchJob>& batch = inputs.Jobs();
    const int requestedJobs = line.jobs > 0 ? line.jobs : std::max(1, QThread::idealThreadCount());
    std::uint64_t songSoundFontBytes = 0; // looked for only where it can lower the count
    if (requestedJobs > 1 && batch.size() > 1) {
        std::vector<std::string> songs;
        for (const BatchJob& job : batch)
            songs.push_back(job.source);
        songSoundFontBytes =
            SongSoundFontBytes(songs, options.engine.embeddedSoundFonts, options.engine.sidecarSoundFonts);
    }
    const ChosenSoundFont soundFont = DescribeSoundFont(options.engine.soundFontPath);
    options.jobs =
        BatchJobCount(requestedJobs, batch.size(), AvailableMemory(), soundFont.bytes, songSoundFontBytes);

    BatchRunner runner(options);
    runningBatch.store(&runner);
    struct BatchGone
    {
        ~BatchGone() { runningBatch.store(nullptr); }
    } batchGone;
    for (BatchJob& job : batch)
        if (firstSignal.load() == 0)
            Prepare(job, options.engine);
    if (firstSignal.load() != 0)
        runner.Cancel();

    // The report on standard output takes the place of the "source -> destination" lines.
    const bool reportOnStdout = report && line.report == "-";
    ProgressDisplay display(reportOnStdout ? nullptr : stdout, stderr, IsDrawableTerminal(STDERR_FILENO),
                            line.quiet);
    display.SetSoundFontLine(SoundFontSummary(soundFont));
    std::mutex displayLock;
    bool reportFailed = false;
    auto finished = [&](const BatchJob& job) {
        std::lock_guard guard(displayLock);
        display.Finished(job);
        if (report && !report->Add(job) && !reportFailed) {
            reportFailed = true;
            std::fprintf(stderr, "quenbrook-convert: %s\n", report->Error().c_str());
        }
    };
    for (const BatchJob& job : batch)
        if (job.state == BatchJob::State::Failed)
            finished(job);

    // Only this thread takes the stop signals, so a first and a second one are handled in turn; the workers
    // and their encoders never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    auto running = std::async(std::launch::async, [&] { runner.Run(batch, finished); });
    pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
    while (running.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
        std::lock_guard guard(displayLock);
        display.Refresh(batch);
    }
    running.get();
    display.Close();
    for (const std::string& problem : runner.AlbumTagProblems())
        std::fprintf(stderr, "quenbrook-convert: %s\n", EscapedName(problem).c_str());

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (firstSignal.load() != 0) {
        if (report)
            for (const BatchJob& job : batch)
                if (job.state == BatchJob::State::Waiting || job.state == BatchJob::State::Running)
                    report->AddNotStarted(job);
        display.Unfinished(batch);
        display.Summary(batch, seconds);
        return ExitBySignal + firstSignal.load();
    }
    display.Summary(batch, seconds);
    for (const BatchJob& job : batch)
        if (job.state != BatchJob::State::Converted && job.state != BatchJob::State::Skipped)
            return ExitSomeFailed;
    return reportFailed ? ExitSomeFailed : ExitConverted;
}
