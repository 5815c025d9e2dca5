// The command line of the window: a document path, optionally followed by "||" and
// option letters for embedded, read-only and borderless presentation.
#pragma once

#include <span>
#include <string>

namespace varn3d {

struct LaunchOptions {
    std::string Path;         // the document to open; empty for none
    bool Embedded = false;    // c
    bool ReadOnly = false;    // r
    bool Borderless = false;  // f
    // Embedded mode only:
    bool HideMainToolBars = false;  // m
    bool ToggleStatusBar = false;   // s
    bool ToggleToolBar = false;     // t
    bool TogglePageBar = false;     // p
    bool MenuAtBottom = false;      // b
};

struct OptionLetter {
    char Letter;
    bool LaunchOptions::*Flag;
    bool EmbeddedOnly;
    const char* Meaning;  // for the command-line help
};

// Every option letter, in the order the help lists them.
std::span<const OptionLetter> OptionLetters();

// Parses the whole (trimmed) argument text.
LaunchOptions ParseLaunchOptions(const std::string& argument);

}  // namespace varn3d
