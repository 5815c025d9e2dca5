// varn3d-cli play: buttons clicked and the scene set moving on a clock that runs for a
// given time, then the page printed as dump prints it.
#include "cli/play_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/arguments.h"
#include "cli/dump_command.h"
#include "cli/open_document.h"
#include "computed/kind_routines.h"
#include "computed/seeded_random.h"
#include "geometry/recompute.h"
#include "interact/button_lists.h"
#include "interact/manual_clock.h"
#include "interact/playback.h"

namespace varn3d::cli {
namespace {

// A day of playback is more than any check of a worksheet needs.
constexpr int64_t kMaxMs = 86'400'000;

// Filled argument by argument by ReadOption. Presses keep their command-line order, and Ms stays
// empty until --ms parses, which ParseOptions requires.
struct PlayOptions {
    std::string File;
    int Page = 0;  // 1-based; 0 = the page the document opens on
    std::vector<std::string> Presses;
    bool Motion = false;
    std::optional<int64_t> Ms;
};

// The whole text must parse as an integer in 0..kMaxMs. "-5" fails the lower bound and "1.5" stops
// at the dot, so both set why.
std::optional<int64_t> Milliseconds(std::string_view text, std::string& why) {
    int64_t ms = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (error == std::errc{} && end == text.data() + text.size() && ms >= 0 && ms <= kMaxMs)
        return ms;
    why = "--ms " + std::string(text) + ": a time from 0 to " + std::to_string(kMaxMs) + " ms";
    return std::nullopt;
}

// i is the loop index of ParseOptions. Options that take a value advance it past that value, so
// the loop's own ++i lands on the next option. The missing-value check runs first, so args[++i]
// never reads past the end.
bool ReadOption(CommandArgs args, size_t& i, PlayOptions& options, std::string& why) {
    const std::string_view arg = args[i];
    const bool valued = arg == "--page" || arg == "--press" || arg == "--ms";
    if (valued && i + 1 >= args.size()) {
        why = std::string(arg) + " needs a value";
        return false;
    }
    if (arg == "--page") {
        const std::optional<int> page = PageNumber(args[++i], why);
        // On a bad number Page is reset to 0, but the false return stops parsing anyway.
        options.Page = page.value_or(0);
        return page.has_value();
    }
    if (arg == "--ms") return (options.Ms = Milliseconds(args[++i], why)).has_value();
    if (arg == "--press") {
        options.Presses.emplace_back(args[++i]);
    } else if (arg == "--motion") {
        options.Motion = true;
    } else if (options.File.empty() && !arg.starts_with("-")) {
        options.File = std::string(arg);
    } else {
        why = "unexpected argument '" + std::string(arg) + "'";
        return false;
    }
    return true;
}

std::optional<PlayOptions> ParseOptions(CommandArgs args, std::string& why) {
    PlayOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!ReadOption(args, i, options, why)) return std::nullopt;
    }
    // FILE and --ms are both required; when both are missing, the message names only the file.
    if (options.File.empty() || !options.Ms) {
        why = options.File.empty() ? "no FILE to play" : "no --ms T to play for";
        return std::nullopt;
    }
    return options;
}

// Page links switch pages between clicks, never inside one.
class LinkQueue : public PlaybackHost {
  public:
    // Only one link is held: a second link queued before Take replaces the first.
    void QueuePageLink(int page, int pressId) override { pending_ = {page, pressId}; }
    // Take hands over the pending link and leaves none behind, so each link is followed at most
    // once.
    std::optional<std::pair<int, int>> Take() { return std::exchange(pending_, std::nullopt); }

  private:
    std::optional<std::pair<int, int>> pending_;
};

// Member order matters. Compute and Engine are built from Doc, Clock, Random and Links in their
// initializers, and members are initialized in declaration order, so each must stay below the
// members it uses.
struct Player {
    explicit Player(Document& document) : Doc(document) {}

    Document& Doc;
    ComputeContext Compute{Doc.Table, StandardKindRoutines()};
    ManualClock Clock;
    SplitMixRandom Random;
    LinkQueue Links;
    Playback Engine{Doc, Compute, Clock, Random, Links};

    // Recompute comes first, so anything AutoStart sets going sees the page's current geometry.
    void Activate(const PageActivation& activation) {
        RecomputePage(Compute);
        Engine.AutoStart(activation.AutoStart);
    }

    // Runs after a click, not from QueuePageLink itself, so the page changes only once the press
    // and release are both done. The new page is recomputed and auto-started before ArriveByLink
    // receives the press id.
    void FollowLink() {
        const auto link = Links.Take();
        if (!link) return;
        const std::optional<PageActivation> activation = SwitchPage(Doc, link->first);
        if (!activation) return;
        Activate(*activation);
        Engine.ArriveByLink(link->second);
    }

    bool Click(const std::string& tag) {
        const ObjectTable& table = Doc.Table;
        // The first control button, in row order, whose Tag equals the text is clicked; later
        // buttons with the same tag are never reached.
        for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
            if (!IsControlButton(table, row) || table[row].Tag != tag) continue;
            Engine.Press(row);
            Engine.Release(row);
            FollowLink();
            return true;
        }
        std::fprintf(stderr, "varn3d-cli: no button '%s' on the page\n", tag.c_str());
        return false;
    }
};

int RunPlay(CommandArgs args) {
    std::string why;
    const std::optional<PlayOptions> options = ParseOptions(args, why);
    if (!options) return UsageError(kPlayCommand, why);
    Document document;
    PageActivation activation;
    if (!OpenDocumentPage(options->File, options->Page, document, &activation)) return 2;
    Player player{document};
    // Connected before Activate and before any click, so timer callbacks from auto-start, presses
    // or motion reach the engine once the clock advances.
    player.Clock.OnFire([&](int key) { player.Engine.Tick(key); });
    player.Activate(activation);
    // Every click happens at clock time 0, before AdvanceTo. A missing button stops the run with
    // status 2 and prints no JSON.
    for (const std::string& tag : options->Presses) {
        if (!player.Click(tag)) return 2;
    }
    if (options->Motion) player.Engine.Motion().Command('e', false);
    player.Clock.AdvanceTo(*options->Ms);
    JsonWriter json;
    json.Begin('{');
    json.Key("pages");
    json.Begin('[');
    // One page wrapped in {"pages":[...]} gives the same shape dump prints, so readers of dump
    // output can read this too. The false argument is the geometry flag of DumpPage.
    DumpPage(json, document, false);
    json.End(']');
    json.End('}');
    std::printf("%s\n", json.Text().c_str());
    return 0;
}

}  // namespace

const Command kPlayCommand{"play", "play FILE [--page N] [--press TAG]... [--motion] --ms T",
                           "click the buttons named by their captions, run the clock for T ms "
                           "(with --motion the scene moves too) and print the page as dump does",
                           RunPlay};

}  // namespace varn3d::cli
