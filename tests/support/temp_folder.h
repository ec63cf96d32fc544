// A fresh temporary folder that a test works in: the current directory while it lives, removed
// with everything in it afterwards.
#pragma once

#include <string>

namespace zu::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return folder; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string folder;
    std::string previous;
};

}  // namespace zu::testing
