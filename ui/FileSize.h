#pragma once

#include <QString>

#include <cstdint>

namespace quenbrook {

struct TFileSize
{
    std::int32_t Size = 0; // bytes; files of 2 GiB and more read as the largest 32-bit size
    QString Error;         // why the file could not be measured, for a person; empty on success
};

// Measures a file to be listed without ever blocking or changing it: only regular files are opened, and
// only for reading, so a read-only file is fine while a folder, a FIFO or a device is refused.
TFileSize MeasureFileSize(const QString& path);

#ifndef _WIN32
// Why a file could not be opened, for a person, from the system's error number, in MeasureFileSize's words.
QString FileErrorText(int error);
#endif

} // namespace quenbrook
