#pragma once

#include <string>

// The folder part of `path`: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// The last part of `path`, after its last slash.
std::string NameOf(const std::string& path);
