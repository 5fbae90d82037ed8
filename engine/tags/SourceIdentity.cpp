#include "SourceIdentity.h"

#include "MidiFile.h"

#include <glib.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace quenbrook {
namespace {

// The folder of `path` resolved through its links, the file's own name kept: a linked song is known by
// the name it was given.
fs::path RealFolderOf(const std::string& path)
{
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    if (char* resolved = realpath(folder.c_str(), nullptr)) {
        fs::path real = resolved;
        std::free(resolved);
        return real;
    }
    std::error_code error;
    return fs::absolute(folder, error).lexically_normal();
}

} // namespace

std::string ContentHash(std::span<const std::uint8_t> bytes)
{
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size());
    std::string text = hex;
    g_free(hex);
    return text;
}

std::string SourceContentHash(const std::string& source)
{
    return ContentHash(ReadMidiBytes(source));
}

std::string SourcePathFrom(const std::string& source, const std::string& mp3Path)
{
    const fs::path sourcePath = RealFolderOf(source) / fs::path(source).filename();
    return sourcePath.lexically_relative(RealFolderOf(mp3Path)).string();
}

} // namespace quenbrook
