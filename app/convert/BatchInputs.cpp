#include "BatchInputs.h"

#include "FilePaths.h"
#include "SongFolderWalk.h"
#include "UserText.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace quenbrook::cli {
namespace {

// One spelling for every way of naming a file ("x.mid", "./x.mid", a path through a linked folder).
std::string IdentityOf(const std::string& path)
{
    if (char* resolved = realpath(path.c_str(), nullptr)) {
        std::string identity = resolved;
        std::free(resolved);
        return identity;
    }
    std::error_code error;
    return fs::absolute(path, error).lexically_normal().string();
}

std::string ReadAll(std::FILE* in)
{
    std::string text;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, got);
    return text;
}

// The first bytes of a regular file (never a pipe or device, whose reading could block); fewer when it is
// shorter or cannot be read.
std::string FileHead(const std::string& path, std::size_t bytes)
{
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    std::string head(bytes, '\0');
    const ssize_t got = pread(fd, head.data(), head.size(), 0);
    close(fd);
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return head;
}

// macOS keeps a file's metadata beside it on foreign disks as "._name" (AppleDouble): "._song.mid" holds
// no music, whatever its name says.
bool IsAppleDouble(const std::string& path)
{
    return ExtractFileName(path).rfind("._", 0) == 0 &&
           FileHead(path, 4) == std::string_view("\x00\x05\x16\x07", 4);
}

} // namespace

bool HasMidiContent(const std::string& path)
{
    // Pipes and devices are never opened: reading one could block or consume someone else's data.
    const std::string head = FileHead(path, 12);
    const std::string_view bytes(head);
    return bytes.substr(0, 4) == "MThd" || (bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "RMID");
}

void BatchInputs::Add(const std::string& path)
{
    struct stat info
    {
    };
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        AddFolder(path);
    } else if (IsAppleDouble(path)) {
        AddFailure(path, "macOS metadata (an AppleDouble \"._\" file), not a MIDI file");
    } else if (IsSongName(path)) {
        AddJob(path, {}, path, true); // the conversion says what is wrong with it, if anything
    } else if (HasMidiContent(path)) {
        AddJob(path, {}, path, true);
    } else if (access(path.c_str(), F_OK) != 0) {
        AddFailure(path, std::strerror(errno));
    } else {
        AddFailure(path, "not a MIDI file (the name does not end in .mid, .midi, .kar or .rmi, and the "
                         "content is not MIDI)");
    }
}

void BatchInputs::AddListedIn(const std::string& listPath, bool nulSeparated)
{
    std::FILE* in = listPath == "-" ? stdin : std::fopen(listPath.c_str(), "rbe");
    if (in == nullptr)
        throw std::runtime_error(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "cannot read the list \"%1\": %2"),
                     {listPath, std::strerror(errno)}));
    errno = 0;
    std::string text = ReadAll(in);
    const bool failed = std::ferror(in) != 0;
    const int readError = errno;
    if (in != stdin)
        std::fclose(in);
    if (failed)
        throw std::runtime_error(
            UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "cannot read the list \"%1\": %2"),
                     {listPath, readError == EISDIR
                                    ? UserText(QT_TRANSLATE_NOOP("quenbrook-convert", "it is a folder"))
                                    : std::string(std::strerror(readError))}));
    // Editors on Windows begin UTF-8 text with a byte-order mark; it is no part of the first name.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    const char separator = nulSeparated ? '\0' : '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        std::string path = text.substr(start, end - start);
        if (!nulSeparated && !path.empty() && path.back() == '\r')
            path.pop_back();
        if (!path.empty())
            Add(path);
        start = end + 1;
    }
}

// Every song under `root` (see WalkSongFolder), each with the folder it sits in relative to `root`; what
// cannot be read there fails at its place.
void BatchInputs::AddFolder(const std::string& root)
{
    const std::vector<SongFolderEntry> found = WalkSongFolder(root);
    if (found.empty())
        AddFailure(root, "a folder with no MIDI files (.mid, .midi, .kar, .rmi) in it");
    for (const SongFolderEntry& entry : found) {
        if (entry.kind == SongFolderEntry::Kind::Song)
            AddJob(entry.path, ExtractFilePath(entry.relative, PosixDelimiters), entry.relative, false);
        else
            AddFailure(entry.path, ProblemText(entry), entry.relative.empty() ? entry.path : entry.relative);
    }
}

void BatchInputs::AddJob(const std::string& path, const std::string& outputSubfolder,
                         const std::string& relativePath, bool named)
{
    // A file named twice lands in the shard of its first naming, the same on every machine.
    if (!seen_.insert(IdentityOf(path)).second ||
        !InShard(ShardKey(relativePath, named && flatOutput_), shard_))
        return;
    BatchJob& job = jobs_.emplace_back();
    job.source = path;
    job.outputSubfolder = outputSubfolder;
}

void BatchInputs::AddFailure(const std::string& path, const std::string& error, const std::string& keyPath)
{
    if (!InShard(ShardKey(keyPath.empty() ? path : keyPath, false), shard_))
        return;
    BatchJob& job = jobs_.emplace_back();
    job.source = path;
    job.error = error;
    job.state = BatchJob::State::Failed;
}

} // namespace quenbrook::cli
