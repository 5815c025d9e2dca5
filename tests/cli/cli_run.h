// Running varn3d-cli as a black box: its exit status and what it printed on each stream.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace varn3d::testing {

struct CliResult {
    int Status = -1;
    std::string Out, Err;
};

inline std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the program with no display to be had and no runtime folder, while asking for a
// platform that would need one.
inline constexpr const char* kNoDisplay =
    "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb";

// `environment`, when given, is a command put before the program's (such as kNoDisplay).
inline CliResult RunCli(const std::vector<std::string>& arguments,
                        const std::string& environment = "") {
    char errPath[] = "/tmp/varn3d-cli-test-XXXXXX";
    close(mkstemp(errPath));
    std::string command = environment + " " + Quoted(VARN3D_CLI);
    for (const std::string& a : arguments) command += " " + Quoted(a);
    command += " 2>" + Quoted(errPath);
    CliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.Out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream err;
    err << std::ifstream(errPath).rdbuf();
    result.Err = err.str();
    std::remove(errPath);
    return result;
}

}  // namespace varn3d::testing
