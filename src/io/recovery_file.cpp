// Recovery files: writing them with their checksum, reading and checking them, and
// restoring their pages into a document.
#include "io/recovery_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "io/settings_file.h"
#include "io/sgf_reader.h"

namespace varn3d {
namespace {

constexpr std::string_view kMagic = "Varn3D recovery ";
constexpr std::string_view kEnd = "\r\n";
constexpr int kHeaderLines = 4;

// 64-bit FNV-1a over the body bytes; it catches a file that was cut short or altered, and Hex
// writes it as 16 zero-padded hex digits.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Paths are bytes: line breaks, other control bytes and "%" are written as %XX.
std::string EscapePath(std::string_view path) {
    std::string out;
    for (const unsigned char c : path) {
        // Escaping "%" itself keeps the text reversible: "%41" inside a path is written "%2541"
        // and reads back unchanged, and a newline becomes "%0A", so the path cannot break its
        // CRLF-ended header line.
        if (c < 0x20 || c == 0x7F || c == '%') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::optional<std::string> UnescapePath(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        const char* first = text.data() + i + 1;
        // A "%" needs two hex digits after it, in either case; a trailing "%", or "%G1" or "%1G",
        // makes the whole path unreadable.
        if (i + 3 > text.size() || std::from_chars(first, first + 2, value, 16).ptr != first + 2) {
            return std::nullopt;
        }
        out += char(value);
        i += 2;
    }
    return out;
}

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be the number: leading spaces, a plus sign or trailing characters make
    // it no number, and an empty text is refused too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

// The header's lines and where the body starts; nothing when there are too few lines.
struct Split {
    std::vector<std::string_view> Lines;
    std::string_view Body;
};

std::optional<Split> SplitHeader(std::string_view bytes) {
    Split split;
    // Each header line ends in CRLF, and fewer than four such lines means there is no header;
    // whatever follows the fourth line is the body, which may contain CRLF of its own.
    for (int line = 0; line < kHeaderLines; ++line) {
        const size_t end = bytes.find(kEnd);
        if (end == std::string_view::npos) return std::nullopt;
        split.Lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + kEnd.size());
    }
    split.Body = bytes;
    return split;
}

// The value after a line's six-character key, when the key is `key`.
std::optional<std::string_view> Value(std::string_view line, std::string_view key) {
    // Keys are padded to six characters ("Path  ", "Body  "), so the value always starts at the
    // seventh character.
    if (line.size() < 6 || line.substr(0, key.size()) != key) return std::nullopt;
    return line.substr(6);
}

// The path (absolute, or empty for a document never saved) and the time.
std::optional<RecoveryHeader> ReadHeader(const std::vector<std::string_view>& lines) {
    const auto path = Value(lines[1], "Path  ");
    const auto saved = Value(lines[2], "Saved ");
    if (!path || !saved) return std::nullopt;
    std::optional<std::string> decoded = UnescapePath(*path);
    const auto savedAt = WholeNumber<std::int64_t>(*saved);
    // Only an absolute path, or none, is accepted, so a restored document never takes a path
    // relative to the current folder.
    if (!decoded || (!decoded->empty() && decoded->front() != '/')) return std::nullopt;
    if (!savedAt || *savedAt < 0) return std::nullopt;
    return RecoveryHeader{std::move(*decoded), *savedAt};
}

// Keeps whatever header was already read, drops any content, and gives the file name with the
// reason in parentheses.
RecoveryRead Problem(RecoveryRead read, MessageId message, const std::string& file,
                     const std::string& reason) {
    read.Content.reset();
    read.Problem = FileProblem{message, file + " (" + reason + ")"};
    return read;
}

}  // namespace

std::string RecoveryFolder(const char* xdgStateHome, const char* home) {
    // XDG_STATE_HOME counts only when it is an absolute path; otherwise HOME is used when it is
    // not empty, and with neither set the folder is empty.
    if (xdgStateHome && xdgStateHome[0] == '/')
        return std::string(xdgStateHome) + "/varn3d/recovery";
    if (home && home[0] != '\0') return std::string(home) + "/.local/state/varn3d/recovery";
    return {};
}

std::string RecoveryFolderFromEnvironment() {
    return RecoveryFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

int AutosaveSeconds(const char* environment, int setting) {
    const auto seconds = environment ? WholeNumber<int>(environment) : std::nullopt;
    // An environment value that is not a whole number from 1 to kMaxAutosaveSeconds falls back to
    // the setting, which is clamped in turn: a setting of 0 gives 1 second.
    if (seconds && *seconds >= 1 && *seconds <= kMaxAutosaveSeconds) return *seconds;
    return std::clamp(setting, 1, kMaxAutosaveSeconds);
}

std::string RecoveryFolderLine(Language language) {
    return ProblemText({MessageId::RecoveryFolder, RecoveryFolderFromEnvironment()}, language);
}

std::string RecoveryBytes(const RecoveryHeader& header, std::string_view body) {
    std::string out;
    out.reserve(body.size() + 256);
    // Four CRLF-ended lines (the magic with the format, the escaped path, the time, and the body's
    // length followed by its checksum), then the body as given.
    out.append(kMagic).append(std::to_string(kRecoveryFormat)).append(kEnd);
    out.append("Path  ").append(EscapePath(header.DocumentPath)).append(kEnd);
    out.append("Saved ").append(std::to_string(header.SavedAt)).append(kEnd);
    out.append("Body  ").append(std::to_string(body.size())).append(" ");
    out.append(Hex(Checksum(body))).append(kEnd);
    return out.append(body);
}

RecoveryRead ReadRecovery(std::string_view bytes, const std::string& file,
                          const TmyObject& defaults) {
    RecoveryRead read;
    const std::optional<Split> split = SplitHeader(bytes);
    // Checks run from the outside in: header shape, format, header fields, length, checksum,
    // pages, version; the first one that fails decides the problem.
    if (!split || !split->Lines[0].starts_with(kMagic)) {
        return Problem(std::move(read), MessageId::RecoveryDamaged, file, "no recovery header");
    }
    const auto format = WholeNumber<int>(split->Lines[0].substr(kMagic.size()));
    if (!format || *format < 1) {
        return Problem(std::move(read), MessageId::RecoveryDamaged, file, "bad format number");
    }
    if (*format > kRecoveryFormat) {
        return Problem(std::move(read), MessageId::RecoveryNewer, file,
                       "format " + std::to_string(*format));
    }
    const std::optional<RecoveryHeader> header = ReadHeader(split->Lines);
    const auto body = Value(split->Lines[3], "Body  ");
    const size_t space = body ? body->find(' ') : std::string_view::npos;
    if (!header || space == std::string_view::npos) {
        return Problem(std::move(read), MessageId::RecoveryDamaged, file, "bad header");
    }
    // The header is stored before the body checks, so a caller still learns the path and time of a
    // damaged file.
    read.Header = *header;
    const auto length = WholeNumber<size_t>(body->substr(0, space));
    const auto checksum = WholeNumber<std::uint64_t>(body->substr(space + 1), 16);
    // Length is compared before the checksum, so a file that ends early is reported as cut short
    // rather than as a checksum mismatch.
    if (!length || *length != split->Body.size()) {
        return Problem(std::move(read), MessageId::RecoveryDamaged, file, "cut short");
    }
    if (!checksum || *checksum != Checksum(split->Body)) {
        return Problem(std::move(read), MessageId::RecoveryDamaged, file, "checksum");
    }
    SgfReadResult pages = ReadSgf(split->Body, {"", defaults});
    if (!pages.Content) {
        return Problem(std::move(read), MessageId::RecoveryDamaged, file, "unreadable pages");
    }
    // Version texts compare as texts of five characters.
    if (pages.Content->Version > std::string_view(VARN3D_VERSION)) {
        return Problem(std::move(read), MessageId::RecoveryNewer, file,
                       "version " + pages.Content->Version);
    }
    read.Content = std::move(pages.Content);
    // Repairs made while reading the pages travel with the content into the restore outcome.
    read.Repairs = std::move(pages.Problems);
    return read;
}

FileOutcome RestoreRecovered(Document& document, RecoveryRead read, const TmyObject& defaults) {
    if (!read.Content) {
        FileOutcome refused;
        // With no content nothing is adopted: the outcome is not done and carries the reason, when
        // there is one.
        if (read.Problem) refused.Problems.push_back(*read.Problem);
        return refused;
    }
    FileOutcome outcome =
        AdoptContent(document, std::move(*read.Content), read.Header.DocumentPath, defaults);
    // The outcome's problems are replaced by the repairs made while reading the recovery file.
    outcome.Problems = std::move(read.Repairs);
    // Marked modified after adopting, so the restored pages count as unsaved until they are saved.
    MarkModified(document);
    return outcome;
}

}  // namespace varn3d
