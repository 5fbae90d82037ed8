#pragma once

#include "FileDescriptor.h"
#include "FileNaming.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace quenbrook {

// A destination created empty and exclusively by this process, so no other converter (another window, another
// command-line run) can pick the same name between the choice and the encoder's first write.
struct ClaimedDestination
{
    std::string path;  // empty when no name could be claimed
    std::string error; // why not, for a person
    dev_t device = 0;  // which file we created, so that only that one is ever removed again
    ino_t inode = 0;
    // The created file itself, open for reading and writing. The encoder writes through it, never through
    // the name, which anyone who may write to the folder could turn into a link meanwhile.
    FileDescriptor file;
};

// Claims the first name among `fileName` and its numbered forms that `isTaken` does not reject and that can
// be created new: a name that appears on disk meanwhile (EEXIST) moves on to the next number; any other
// failure to create stops with the reason. Every claim is held locked (flock) while its descriptor is open.
// With `takeOverLeftClaims` (a resume), an empty regular file that no live run holds locked counts as a
// claim a killed run left under that name, and is taken over rather than passed by.
ClaimedDestination ClaimUniqueFileName(const std::string& fileName,
                                       const NameTakenTest& isTaken = IsNameTaken,
                                       std::string_view delimiters = HostDelimiters,
                                       bool takeOverLeftClaims = false);

// Gives a claim back after a failed conversion when the file is still empty and still the one we created;
// anything the encoder wrote stays. True when the file was removed.
bool ReleaseUnwrittenClaim(const ClaimedDestination& claim);

} // namespace quenbrook
