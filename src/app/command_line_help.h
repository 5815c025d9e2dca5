// The window program's answers to --help and --version: how to name a document and its
// option letters, and the version.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varn3d {

std::string HelpText();
std::string VersionText();

// The text --help or --version asks for, wherever it stands among the arguments; none
// when the window is to start.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args);

}  // namespace varn3d
