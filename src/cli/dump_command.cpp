// varn3d-cli dump: loads a document, recomputes each page and prints its object table as
// JSON, the form the black-box tests compare.
#include "cli/dump_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/open_document.h"
#include "document/pages.h"
#include "geometry/kind_routines.h"
#include "geometry/recompute.h"

namespace varn3d::cli {
namespace {

struct DumpOptions {
    std::string File;
    std::optional<int> Page;  // 1-based
};

std::optional<DumpOptions> ParseOptions(CommandArgs args, std::string& why) {
    DumpOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--page" && i + 1 < args.size()) {
            options.Page = PageNumber(args[++i], why);
            if (!options.Page) return std::nullopt;
        } else if (options.File.empty() && !args[i].starts_with("-")) {
            options.File = std::string(args[i]);
        } else {
            why = "unexpected argument '" + std::string(args[i]) + "'";
            return std::nullopt;
        }
    }
    if (options.File.empty()) {
        why = "no FILE to dump";
        return std::nullopt;
    }
    return options;
}

// A JSON writer that places the commas itself.
class Json {
  public:
    void Begin(char bracket) {
        Separate();
        out_ += bracket;
        first_.push_back(true);
    }
    void End(char bracket) {
        out_ += bracket;
        first_.pop_back();
    }
    void Key(std::string_view key) {
        String(key);
        out_ += ':';
        afterKey_ = true;
    }
    void String(std::string_view text) {
        Separate();
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }
    void Value(float value) {
        Separate();
        if (!std::isfinite(value)) {
            out_ += "null";
            return;
        }
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.append(buffer, result.ptr);
    }
    void Value(long value) {
        Separate();
        out_ += std::to_string(value);
    }
    void Value(bool value) {
        Separate();
        out_ += value ? "true" : "false";
    }
    void Value(const TPos& p) {
        Begin('[');
        for (const float v : {p.x, p.y, p.z, p.w, p.tag}) Value(v);
        End(']');
    }
    template <typename T>
    void Member(std::string_view key, const T& value) {
        Key(key);
        Value(value);
    }
    const std::string& Text() const { return out_; }

  private:
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!first_.empty()) {
            if (!first_.back()) out_ += ',';
            first_.back() = false;
        }
    }

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

void DumpObject(Json& json, const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    json.Begin('{');
    json.Member("row", long(row));
    json.Member("id", long(o.Id));
    json.Member("kind", long(o.Kind));
    json.Member("subKind", long(o.SubKind));
    json.Key("tag");
    json.String(o.Tag);
    json.Member("undefined", o.Undefined);
    json.Member("deleted", !o.Alive());
    json.Member("pos", o.Pos);
    json.Member("ruleX", o.RuleX);
    json.Member("ruleY", o.RuleY);
    json.Member("param", o.Param);
    json.Member("param1", o.Param1);
    json.Member("ruleZ", o.RuleZ);
    json.Member("planeEq", o.PlaneEq);
    json.Member("transVec", o.TransVec);
    json.Member("size", o.Size);
    json.Member("width", o.Width);
    json.Member("shape3", o.Shape3);
    json.Member("angle", o.Angle);
    json.Member("style", long(o.Style));
    json.Key("links");
    json.Begin('{');
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (o.Links[slot] != 0) json.Member(std::to_string(slot), long(o.Links[slot]));
    }
    json.End('}');
    json.Member("vertCount", long(table.RowVerts[row].size()));
    json.End('}');
}

void DumpPage(Json& json, Document& document) {
    ObjectTable& table = document.Table;
    ComputeContext context{table, StandardKindRoutines(), nullptr};
    RecomputePage(context);
    json.Begin('{');
    json.Key("name");
    json.String(document.Pages[document.CurrentPage].Name);
    json.Member("lastRow", long(table.LastRow));
    json.Key("objects");
    json.Begin('[');
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) DumpObject(json, table, row);
    json.End(']');
    json.End('}');
}

int RunDump(CommandArgs args) {
    std::string why;
    const std::optional<DumpOptions> options = ParseOptions(args, why);
    if (!options) return UsageError(kDumpCommand, why);
    Document document;
    if (!OpenDocument(options->File, document, Repairs::Refuse)) return 2;
    const int pages = int(document.Pages.size());
    if (options->Page && *options->Page > pages) {
        std::fprintf(stderr, "varn3d-cli: the document has no page %d\n", *options->Page);
        return 2;
    }
    Json json;
    json.Begin('{');
    json.Key("pages");
    json.Begin('[');
    for (int page = 0; page < pages; ++page) {
        if (options->Page && *options->Page != page + 1) continue;
        ShowPage(document, page);
        DumpPage(json, document);
    }
    json.End(']');
    json.End('}');
    std::printf("%s\n", json.Text().c_str());
    return 0;
}

}  // namespace

const Command kDumpCommand{"dump", "dump FILE [--page N]",
                           "print the object table of each page (or of page N) as JSON", RunDump};

}  // namespace varn3d::cli
