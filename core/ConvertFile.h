#pragma once

#include "ConversionEngine.h"
#include "ProgressProc.h"

#include <string>
#include <vector>

namespace quenbrook {

// The encoder's name as it appears in command lines and as the file looked for beside the executable.
#ifdef _WIN32
inline constexpr const char* EncoderProgramName = "lame.exe";
#else
inline constexpr const char* EncoderProgramName = "lame";
#endif

inline constexpr const char* EncoderOptions = "-V5";
inline constexpr int ConversionBlockSize = 20000;

// `lame -V5 - "destination"`: the text form of the encoder start, kept for display and logs.
std::string EncoderCommandLine(const std::string& options, const std::string& destination);
std::string EncoderCommandLine(const std::vector<std::string>& options, const std::string& destination);

// Converts one MIDI file into one MP3 file. `progressProc` is called once at position 0 before the encoder
// starts (a cancel there writes nothing) and after every block. True exactly when the stream was decoded to
// its end while the encoder kept running and the encoder then finished cleanly; false on every failure or
// cancel (the engine's LastError says why). The stream is released on every way out, also when `progressProc`
// throws; the exception then reaches the caller. `encoderOptions` replace "-V5" where the user chose another
// quality (the command line's --vbr, --bitrate). `destinationFd`, when not -1, is the destination created
// beforehand (a ClaimedDestination's file): the encoder writes through it instead of opening the name.
// `request` goes with the song to the engine (an album's gain).
bool ConvertFile(ConversionEngine& engine, const std::string& source, const std::string& destination,
                 TProgressProc progressProc,
                 const std::vector<std::string>& encoderOptions = {EncoderOptions}, int destinationFd = -1,
                 const SongRequest& request = {});

} // namespace quenbrook
