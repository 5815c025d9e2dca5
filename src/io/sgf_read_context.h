// Shared by the parts of the document reader: the line source, the fields that end the
// reading when they do not parse, and the state of the page being read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/pages.h"
#include "io/file_problem.h"

namespace varn3d {

// Thrown inside the reader when the file cannot be read on; ReadSgf catches it.
struct SgfReadError {
    std::string Detail;
};
[[noreturn]] void FailRead(std::string detail);

// The lines of a file, CR LF or LF ended. Every line but picture data is limited in
// length, so a damaged file cannot make one field swallow the rest of the file.
class SgfLines {
  public:
    explicit SgfLines(std::string_view bytes) : rest_(bytes) {}
    std::optional<std::string_view> Next(bool payload = false);
    // The next line; the reading ends when there is none, saying what was expected.
    std::string_view Expect(std::string_view expected, bool payload = false);
    int Number() const { return number_; }

  private:
    std::string_view rest_;
    int number_ = 0;
};

// The six-character key of a line, trailing spaces removed ("Mask", "Tag", "Image").
std::string_view LineKey(std::string_view line);

// Fields at 1-based columns. Numbers are clamped to what the writer can write, so that
// a document read and written again keeps the values it was read with.
float ReadF9(std::string_view line, size_t column);
float ReadNumber(std::string_view line, size_t column, size_t width);
int ReadI4(std::string_view line, size_t column, size_t width = 4);
int ReadColor(std::string_view line, size_t column);
// Text from the column on (or `maxBytes` of it on disk), as UTF-8.
std::string ReadText(std::string_view line, size_t column, size_t maxBytes = std::string::npos);

// Version texts compare as texts, as the files' versions always have.
struct VersionText {
    std::string Text;
    bool Below(std::string_view version) const { return Text < version; }
    bool AtMost(std::string_view version) const { return Text <= version; }
};

enum class IdState : uint8_t { Free, Taken, LeftOut };

struct PageState {
    PageState(ObjectTable& table, const VersionText& version, std::vector<FileProblem>& problems)
        : Table(table), Version(version), Problems(problems) {}

    ObjectTable& Table;
    const VersionText& Version;
    std::vector<FileProblem>& Problems;
    bool FirstPage = false;
    PageSlot Slot;  // name and number; rows when finished
    int LayerMax = 0;
    int CurrentLayer = 0;
    std::optional<SpinSettings> Spin;
    std::array<IdState, kMaxObjectId + 1> Ids{};

    void Note(const std::string& detail) { Problems.push_back({MessageId::FileDamaged, detail}); }
};

// Scene lines up to "End", into rows 0 to 7 and the page state.
void ReadScene(SgfLines& lines, PageState& page);

// Object records up to "Finish", from row 11 on; LastRow follows.
void ReadObjects(SgfLines& lines, PageState& page);

}  // namespace varn3d
