#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace quenbrook {

// Which file a name was found to lead to.
struct ClaimIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
};

// The hidden names our output is made under; a run that was killed leaves them behind, and a later run
// removes those that no live process holds (RemoveLeftoverWorkFiles).
inline constexpr const char* WorkFilePrefix = ".quenbrook-part-";
inline constexpr const char* TagCopyPrefix = ".quenbrook-tag-";
// The hidden folder a song's stems are made in, beside its mix, held locked (flock) while in use.
inline constexpr const char* StemsStagingPrefix = ".quenbrook-stems-";

// A song's output while it is being made: a hidden file created new beside its final name, locked (flock)
// while it is in use, so that no other run takes it for a leftover. Nothing under the final name changes
// until Publish moves the finished file there in one rename; a file never published is removed again.
class OutputFile
{
  public:
    OutputFile() = default;
    // Throws std::runtime_error naming the folder when the file cannot be created.
    explicit OutputFile(const std::string& destination);
    ~OutputFile();
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    const std::string& Destination() const { return destination_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Puts the file under its final name. With `claim`, the name must still hold that very file, empty
    // (our own claim, made when names were handed out); it is replaced in one atomic exchange and nothing
    // else ever is. Without, the name must be free. Throws std::runtime_error saying why not; the file
    // then stays hidden and is removed with this object.
    void Publish(const std::optional<ClaimIdentity>& claim);
    bool Published() const { return published_; }

  private:
    void Discard() noexcept;

    std::string destination_;
    std::string path_;
    int fd_ = -1;
    int slot_ = -1; // in the table a second signal's handler removes unfinished files by
    bool published_ = false;
};

// Removes from `folder` the work files and tag copies (WorkFilePrefix, TagCopyPrefix) that runs of ours
// left when they were killed: regular files only, and only those no running process holds locked; and the
// hidden folders of stems (StemsStagingPrefix) no running process holds, with the regular files in them.
// Returns how many files and folders were removed.
int RemoveLeftoverWorkFiles(const std::string& folder) noexcept;

} // namespace quenbrook
