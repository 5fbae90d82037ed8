#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quenbrook::smf {

// What the reader tells a person about skipped bytes. A file full of stray bytes must not flood the output.
class WarningList
{
  public:
    explicit WarningList(std::vector<std::string>& out) : out_(out) {}
    ~WarningList()
    {
        if (unlisted_ > 0)
            out_.push_back("and " + std::to_string(unlisted_) + " more skipped messages");
    }
    WarningList(const WarningList&) = delete;
    WarningList& operator=(const WarningList&) = delete;

    void add(std::string warning)
    {
        if (out_.size() < Listed)
            out_.push_back(std::move(warning));
        else
            ++unlisted_;
    }

  private:
    static constexpr std::size_t Listed = 20;
    std::vector<std::string>& out_;
    std::size_t unlisted_ = 0;
};

} // namespace quenbrook::smf
