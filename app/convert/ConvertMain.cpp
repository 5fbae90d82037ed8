// quenbrook-convert: converts MIDI files to MP3 from the command line, with the engine, conversion loop and
// naming rules of the desktop program.

#include "AudioEngine.h"
#include "BatchRunner.h"
#include "FilePaths.h"
#include "JobCount.h"
#include "MidiFile.h"
#include "ProgressDisplay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <future>
#include <unistd.h>

using namespace quenbrook;
using namespace quenbrook::cli;

namespace {

constexpr int ExitConverted = 0;
constexpr int ExitSomeFailed = 1;
constexpr int ExitUsage = 2;

int UsageError(const QString& message)
{
    std::fprintf(stderr, "quenbrook-convert: %s\nTry 'quenbrook-convert --help'.\n", qPrintable(message));
    return ExitUsage;
}

bool HasMidiExtension(const std::string& path)
{
    return AsciiLowerCase(ExtractFileExt(path)) == ".mid";
}

// Refuses what cannot be converted before any work starts, and estimates each song's audio length so that
// the overall progress is weighted by it.
void Prepare(BatchJob& job)
{
    if (!HasMidiExtension(job.source)) {
        job.error = "not a MIDI file name (it must end in .mid)";
        job.state = BatchJob::State::Failed;
        return;
    }
    try {
        const MidiSong song = ReadMidiFile(job.source);
        job.estimatedBytes = (song.endSample + 10LL * DefaultSampleRate) * 4;
    } catch (const std::exception&) {
        job.estimatedBytes = 0; // the conversion reports the problem in full
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("quenbrook-convert");
    QCoreApplication::setApplicationVersion(QStringLiteral(QUENBROOK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription("Converts MIDI files (.mid) to MP3 files.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption outputDir({"o", "output-dir"},
                                       "Write every MP3 into <dir> (default: beside each source).", "dir");
    const QCommandLineOption jobs({"j", "jobs"},
                                  "Convert <n> files at a time (default: the number of cores).", "n",
                                  QString::number(std::max(1, QThread::idealThreadCount())));
    const QCommandLineOption soundFont("soundfont",
                                       "Render with the SoundFont <file> (default: midi.sf2 beside "
                                       "this program).",
                                       "file");
    const QCommandLineOption quiet({"q", "quiet"}, "Print nothing but errors.");
    parser.addOptions({outputDir, jobs, soundFont, quiet});
    parser.addPositionalArgument("files", "The MIDI files to convert.", "FILE...");
    if (!parser.parse(QCoreApplication::arguments()))
        return UsageError(parser.errorText());
    if (parser.isSet("help")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return ExitConverted;
    }
    if (parser.isSet("version")) {
        std::printf("quenbrook-convert %s\n", QUENBROOK_VERSION);
        return ExitConverted;
    }

    bool jobsValid = false;
    const int jobCount = parser.value(jobs).toInt(&jobsValid);
    if (!jobsValid || jobCount < 1)
        return UsageError("--jobs needs a whole number of at least 1, not \"" + parser.value(jobs) + "\"");
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return UsageError("no files to convert");

    const std::string appPath = QCoreApplication::applicationDirPath().toStdString() + "/";
    BatchOptions options;
    options.engine.soundFontPath =
        parser.isSet(soundFont) ? parser.value(soundFont).toStdString() : appPath + "midi.sf2";
    options.jobs = BatchJobCount(jobCount, static_cast<std::size_t>(files.size()), AvailableMemory(),
                                 FileBytes(options.engine.soundFontPath));
    options.engine.encoderPath = FindEncoder(appPath);
    if (parser.isSet(outputDir)) {
        const QString folder = parser.value(outputDir);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return UsageError("the output folder \"" + folder + "\" does not exist");
        options.outputFolder = folder.toStdString();
    }

    std::deque<BatchJob> batch;
    for (const QString& file : files)
        batch.emplace_back().source = file.toStdString();
    for (BatchJob& job : batch)
        Prepare(job);

    const bool terminal = isatty(STDOUT_FILENO) != 0;
    ProgressDisplay display(stdout, terminal, parser.isSet(quiet));
    for (const BatchJob& job : batch)
        if (job.state == BatchJob::State::Failed)
            display.Finished(job);

    BatchRunner runner(options);
    std::mutex displayLock;
    auto finished = [&](const BatchJob& job) {
        std::lock_guard guard(displayLock);
        display.Finished(job);
    };
    auto running = std::async(std::launch::async, [&] { runner.Run(batch, finished); });
    while (running.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
        std::lock_guard guard(displayLock);
        display.Refresh(batch);
    }
    running.get();
    display.Close();

    for (const BatchJob& job : batch)
        if (job.state != BatchJob::State::Converted)
            return ExitSomeFailed;
    return ExitConverted;
}
