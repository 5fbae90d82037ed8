#include "Destinations.h"

#include "AudioFormat.h"
#include "ExistingMp3.h"
#include "FileNaming.h"
#include "FilePaths.h"
#include "OutputFile.h"
#include "StemNames.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace quenbrook::cli {
namespace {

// Creates the folders of `subfolder` under `base` that do not exist yet, adding each to `created`; touches
// nothing else. Empty when all are there, else why not.
std::string MakeSubfolders(const std::string& base, const std::string& subfolder,
                           std::vector<std::string>& created)
{
    std::string path = base;
    if (!path.empty() && path.back() != '/')
        path += '/';
    for (std::size_t start = 0; start < subfolder.size();) {
        const std::size_t end = subfolder.find('/', start);
        path += subfolder.substr(start, end - start) + "/";
        start = end == std::string::npos ? subfolder.size() : end + 1;
        if (mkdir(path.c_str(), 0777) == 0)
            created.push_back(path);
        else if (errno != EEXIST)
            return "cannot create the folder \"" + path + "\": " + std::strerror(errno);
        struct stat info
        {
        };
        if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return "cannot create the folder \"" + path + "\": something else has that name";
    }
    return {};
}

// Whether the encoder left the claimed file as it was created.
bool IsEmptyFile(const ClaimedDestination& claim)
{
    struct stat info
    {
    };
    return fstat(claim.file.Get(), &info) == 0 && info.st_size == 0;
}

} // namespace

std::string Destinations::PlainName(const BatchJob& job) const
{
    std::string folder = outputFolder_;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return DestinationCandidate(job.source, ExtractFileName(job.source), outputFolder_.empty(),
                                folder + job.outputSubfolder, HostDelimiters, FormatExtension(format_));
}

bool Destinations::SkipFinished(BatchJob& job)
{
    if (!writeTags_ && job.longestFrames <= 0)
        return false; // the song cannot be read: its conversion says why
    FinishedMp3Query query;
    query.plainName = PlainName(job);
    query.source = job.source;
    query.tagged = writeTags_;
    query.format = format_;
    // lame's Info frame counts whole frames: the length it gives may be off by part of one.
    constexpr std::int64_t Slack = 1152;
    query.shortestFrames = job.shortestFrames - Slack;
    query.longestFrames = job.longestFrames + Slack;
    query.taken = &skippedInto_;
    FinishedMp3Search search = FindFinishedMp3(query);
    job.warnings = std::move(search.passedOver);
    if (!search.found)
        return false;
    skippedInto_.insert(search.found->path);
    job.destination = search.found->path;
    job.position = job.size = search.found->frames * AudioFormat::BytesPerFrame;
    if (format_ != OutputFormat::Mp3)
        job.skippedBecause = writeTags_
                                 ? "already converted: the file's tags name this file and its present content"
                                 : "already converted: a whole file of a length this song can have "
                                   "(without tags a file cannot name its source)";
    else
        job.skippedBecause = writeTags_
                                 ? "already converted: the MP3's tag names this file and its present content"
                                 : "already converted: a whole MP3 of a length this song can have (without "
                                   "tags an MP3 cannot name its source)";
    job.state = BatchJob::State::Skipped;
    return true;
}

ClaimedDestination Destinations::Claim(const BatchJob& job)
{
    if (!outputFolder_.empty()) {
        const std::string problem = MakeSubfolders(outputFolder_, job.outputSubfolder, createdFolders_);
        if (!problem.empty()) {
            ClaimedDestination unclaimed;
            unclaimed.error = problem;
            return unclaimed;
        }
    }
    if (!stems_)
        return ClaimUniqueFileName(PlainName(job), IsNameTaken, HostDelimiters, resume_);
    const auto takenWithStems = [](const std::string& path) {
        struct stat info
        {
        };
        return IsNameTaken(path) || lstat(StemsFolderFor(path).c_str(), &info) == 0;
    };
    return ClaimUniqueFileName(PlainName(job), takenWithStems, HostDelimiters, resume_);
}

void Destinations::RemoveLeftovers(const std::deque<BatchJob>& jobs) const
{
    std::set<std::string> folders;
    for (const BatchJob& job : jobs) {
        const std::string destination = PlainName(job);
        const std::size_t slash = destination.find_last_of('/');
        folders.insert(slash == std::string::npos ? std::string() : destination.substr(0, slash + 1));
    }
    for (const std::string& folder : folders)
        RemoveLeftoverWorkFiles(folder);
}

bool Destinations::KeepUnwritten(ClaimedDestination& claim)
{
    if (claim.path.empty() || !IsEmptyFile(claim))
        return false;
    claim.file.Reset(); // a batch of thousands of failures must not run out of descriptors
    unwrittenClaims_.push_back(std::move(claim));
    return true;
}

void Destinations::Finish()
{
    for (const ClaimedDestination& claim : unwrittenClaims_)
        ReleaseUnwrittenClaim(claim);
    unwrittenClaims_.clear();
    // A folder this run created for songs that then failed holds nothing: it goes again, the deepest
    // first. rmdir takes only empty folders, so nothing anyone put there is lost.
    for (auto folder = createdFolders_.rbegin(); folder != createdFolders_.rend(); ++folder)
        rmdir(folder->c_str());
    createdFolders_.clear();
}

} // namespace quenbrook::cli
