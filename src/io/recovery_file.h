// Recovery files: the pages of a document with unsaved changes, kept in the user's state
// folder with the path of the user's own file and the time they were written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/document_file.h"
#include "io/file_problem.h"
#include "io/sgf_content.h"

namespace varn3d {

inline constexpr int kRecoveryFormat = 1;

struct RecoveryHeader {
    std::string DocumentPath;  // the user's own file; empty for a document never saved
    std::int64_t SavedAt = 0;  // seconds since 1970, UTC

    friend bool operator==(const RecoveryHeader&, const RecoveryHeader&) = default;
};

// "$XDG_STATE_HOME/varn3d/recovery", else "$HOME/.local/state/varn3d/recovery"; empty
// when neither is set.
std::string RecoveryFolder(const char* xdgStateHome, const char* home);
std::string RecoveryFolderFromEnvironment();

// Seconds between autosaves: `environment` (VARN3D_AUTOSAVE_SECONDS, for tests) when it
// is a whole number from 1 to an hour, else the setting.
int AutosaveSeconds(const char* environment, int setting);

// A short header, then `pages` (the pages written in the document format). The header
// carries their length and checksum, so a file cut short or altered is known for damaged.
std::string RecoveryBytes(const RecoveryHeader& header, std::string_view pages);

// "Recovery files: " and the folder, for --help.
std::string RecoveryFolderLine(Language language);

struct RecoveryRead {
    RecoveryHeader Header;               // as far as it could be read
    std::optional<SgfContent> Content;   // nothing when damaged or from a newer version
    std::optional<FileProblem> Problem;  // why there is no content
    std::vector<FileProblem> Repairs;    // what reading the pages left out or repaired
};

// Reads the bytes of the recovery file `file` (named in the problems).
RecoveryRead ReadRecovery(std::string_view bytes, const std::string& file,
                          const TmyObject& defaults);

// Puts recovered pages into the document: it takes the user's own path again (or none)
// and counts as modified until it is saved.
FileOutcome RestoreRecovered(Document& document, RecoveryRead read, const TmyObject& defaults);

}  // namespace varn3d
