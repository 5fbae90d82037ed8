// How long the window's thread goes without handling its events while the window converts a long song
// whose MP3 is measured and encoded again. A timer asks every 10 ms; the largest gap between two of its
// ticks is the worst stall a user could meet (a Cancel, a repaint, a drag of the window waits that long).
// The encoder is the real lame told to lift the level, so that the finishing passes through every phase.
// Then the song is converted again twice with Cancel pressed as the finishing reaches Measuring and
// EncodingAgain: how long from the press until the song is stopped (its stream freed) and until the
// progress window has closed.
// Usage: quenbrook-window-stall SONG [SOUNDFONT]   (prints the worst gap, overall and in each phase)

#include "AudioEngine.h"
#include "ErrorBox.h"
#include "LevelPhase.h"
#include "MainForm.h"
#include "MessageBox.h"
#include "ObservedEngine.h"
#include "ProgressForm.h"
#include "ShellOpen.h"
#include "SoundFontLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

namespace {

using namespace quenbrook;

const char* Name(std::optional<LevelPhase> phase)
{
    return phase ? LevelPhaseName(*phase) : "before the song";
}

double LoadAverage()
{
    double load = -1;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1;
        std::fclose(file);
    }
    return load;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SONG [SOUNDFONT]\n", argv[0]);
        return 2;
    }
    QTemporaryDir folder;
    // The user's settings stay untouched; nothing is shown that would wait for a person.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QString said;
    MessageBoxHook() = [&](const QString& text, const QString&, unsigned, const QString& details) {
        said = text + (details.isEmpty() ? QString() : u'\n' + details);
        return 0;
    };
    ErrorBoxHook() = [&](const QString&, const QString& text) { said = text; };
    ShellExecuteHook() = [](const QString&, const QString&) { return true; };
    TSoundFontLoader::Hook() = [](AudioEngine&) {};

    const QString song = folder.filePath(QStringLiteral("song.mid"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), song)) {
        std::fprintf(stderr, "%s cannot be read\n", argv[1]);
        return 1;
    }
    const std::string lifting = folder.filePath(QStringLiteral("lame")).toStdString();
    std::ofstream(lifting) << "#!/bin/sh\nexec lame --scale 1.4 \"$@\"\n";
    QFile::setPermissions(QString::fromStdString(lifting),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    AudioEngineSettings settings;
    settings.soundFontPath = argc > 2 ? argv[2] : "/usr/share/sounds/sf2/TimGM6mb.sf2";
    settings.encoderPath = lifting;
    settings.loudnessTarget = -9; // peaks bound the gain, so the lifted MP3 is over the ceiling
    AudioEngine engine;
    engine.Start(settings);
    if (!engine.LoadSoundFont()) {
        std::fprintf(stderr, "the SoundFont cannot be loaded\n");
        return 1;
    }
    ObservedEngine observed(engine);
    std::optional<LevelPhase> phase;
    std::map<LevelPhase, int> pulls;
    observed.afterPull = [&](const std::string&, LevelPhase now) {
        phase = now;
        ++pulls[now];
    };

    TMainForm window{QStringList()};
    window.EngineHost().SetConversionEngine(&observed);
    window.show();
    window.WMDropFiles({song});

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 worst = 0;
    std::map<std::string, qint64> worstIn;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 gap = now - lastTick;
        lastTick = now;
        worst = std::max(worst, gap);
        qint64& inPhase = worstIn[Name(phase)];
        inPhase = std::max(inPhase, gap);
    });
    const double loadBefore = LoadAverage();
    QTimer::singleShot(0, [&] {
        clock.start();
        probe.start();
        window.btnConvertClick();
        probe.stop();
        application.quit();
    });
    application.exec();

    std::printf("%s: %s\n", argv[1], said.toUtf8().constData());
    std::printf("converted in %.1f s; load average %.2f before, %.2f after\n", clock.elapsed() / 1000.0,
                loadBefore, LoadAverage());
    for (const auto& [name, gap] : worstIn)
        std::printf("%-16s worst gap %5lld ms\n", name.c_str(), static_cast<long long>(gap));
    for (const auto& [state, count] : pulls)
        std::printf("%-16s %d pulls\n", Name(state), count);
    std::printf("worst stall of the window's thread: %lld ms (target <= 100 ms)\n",
                static_cast<long long>(worst));

    // A Cancel during the finishing: pressed as a person would, heard at the next pull.
    for (const LevelPhase target : {LevelPhase::Measuring, LevelPhase::EncodingAgain}) {
        window.WMDropFiles({song});
        QElapsedTimer sincePress;
        qint64 stoppedMs = -1;
        bool pressed = false;
        observed.afterPull = [&](const std::string&, LevelPhase now) {
            if (!pressed && now == target && ProgressForm != nullptr) {
                pressed = true;
                sincePress.start();
                QMetaObject::invokeMethod(ProgressForm->btnCancel, &QPushButton::click, Qt::QueuedConnection);
            }
        };
        observed.afterFree = [&] {
            if (pressed && stoppedMs < 0)
                stoppedMs = sincePress.elapsed();
        };
        QTimer::singleShot(0, [&] {
            window.btnConvertClick();
            application.quit();
        });
        application.exec();
        std::printf("Cancel in %-14s stopped the song after %lld ms, the window closed after %lld ms "
                    "(target <= 500 ms)%s\n",
                    Name(target), static_cast<long long>(stoppedMs),
                    static_cast<long long>(pressed ? sincePress.elapsed() : -1),
                    pressed ? "" : ": the phase was not reached");
        observed.afterFree = nullptr;
    }
    return worst <= 100 ? 0 : 3;
}
