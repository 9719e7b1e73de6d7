#pragma once

#include <set>
#include <string>
#include <string_view>

// A fresh folder that is the working folder while the object lives, since both
// files of the system are looked up by bare name in the working folder.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

    static void WriteFile(const std::string& name, std::string_view bytes);
    static std::string ReadFile(const std::string& name);
    // The names of what `folder` holds.
    static std::set<std::string> Names(const std::string& folder);

  private:
    std::string previous_;
    std::string path_;
};
