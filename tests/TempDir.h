/*
 * Makes a uniquely named folder under the temporary directory on construction and removes it and
 * its contents on destruction; copies are deleted so one object owns that removal.
 */
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh folder for one test, removed afterwards.
class TempDir
{
  public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenbrook-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        std::error_code ignored;
        // Removal errors are swallowed so the destructor never throws.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};
