// Menu item names to tool commands, and the running tool's command.
#include "interact/tool_commands.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace varn3d {
namespace {

// A menu item or button name, with the tag and value it starts.
struct ValuedCommand {
    std::string_view Name;
    ToolCommand Command;
};

// The function tools open their dialog; they build through it, not by picking.
constexpr int kFunctionSurfaceTag = 10 * Kind::FunctionSurface + 1;
constexpr int kFunctionCurveTag = 10 * Kind::FunctionCurve + 1;

// Searched by exact name first. None of these names is "men" followed by digits alone, so the
// plain rule below could not read their values. The two function tools get tags built from their
// kinds, which FunctionToolKind maps back.
constexpr std::array kValuedCommands = {
    ValuedCommand{"menVector0", {22, 0}},
    ValuedCommand{"menVector1", {22, 1}},
    ValuedCommand{"menVector2", {22, 2}},
    ValuedCommand{"menVector3", {22, 3}},
    ValuedCommand{"menVector4", {22, 4}},
    ValuedCommand{"menPoly03", {46, 3}},
    ValuedCommand{"menPoly04", {46, 4}},
    ValuedCommand{"menPoly05", {46, 5}},
    ValuedCommand{"menPoly06", {46, 6}},
    ValuedCommand{"menPoly08", {46, 8}},
    ValuedCommand{"menPoly10", {46, 10}},
    ValuedCommand{"menPoly12", {46, 12}},
    ValuedCommand{"menPoly99", {46, 99}},
    ValuedCommand{"menPoly0", {46, 0}},
    ValuedCommand{"men26_2", {26, 0}},
    ValuedCommand{"menSphere", {61, 0}},
    ValuedCommand{"menSphere3D", {66, 0}},
    ValuedCommand{"menCone", {62, 0}},
    ValuedCommand{"menTable3", {64, 3}},
    ValuedCommand{"menTable4", {64, 4}},
    ValuedCommand{"menTable5", {64, 5}},
    ValuedCommand{"menTable6", {64, 6}},
    ValuedCommand{"menTable8", {64, 8}},
    ValuedCommand{"menTable10", {64, 10}},
    ValuedCommand{"menTable12", {64, 12}},
    ValuedCommand{"menTableN", {64, 103}},
    ValuedCommand{"menTable0", {64, 0}},
    ValuedCommand{"menSolid1", {63, 1}},
    ValuedCommand{"menSolid2", {63, 2}},
    ValuedCommand{"menSolid3", {63, 3}},
    ValuedCommand{"menSolid4", {63, 4}},
    ValuedCommand{"menSolid5", {63, 5}},
    ValuedCommand{"menSolid6", {63, 6}},
    ValuedCommand{"menSolid65", {65, 0}},
    ValuedCommand{"butTxt", {101, 0}},
    ValuedCommand{"menSize03", {113, 3}},
    ValuedCommand{"menSize04", {113, 4}},
    ValuedCommand{"menSize05", {113, 5}},
    ValuedCommand{"menSize06", {113, 6}},
    ValuedCommand{"menSize07", {113, 7}},
    ValuedCommand{"menSize08", {113, 8}},
    ValuedCommand{"menSize09", {113, 9}},
    ValuedCommand{"menSize13", {113, 13}},
    ValuedCommand{"menSize14", {113, 14}},
    ValuedCommand{"menSize15", {113, 15}},
    ValuedCommand{"menSize16", {113, 16}},
    ValuedCommand{"menSize17", {113, 17}},
    ValuedCommand{"menFuncFace", {kFunctionSurfaceTag, 0}},
    ValuedCommand{"menFuncCurve", {kFunctionCurveTag, 0}},
    ValuedCommand{"butPen", {181, 0}},
};

// The plain form is this prefix followed by one to three decimal digits, read as the tag with
// value 0.
constexpr std::string_view kPlainPrefix = "men";
constexpr size_t kMaxTagDigits = 3;

}  // namespace

std::optional<ToolCommand> ToolCommandOf(std::string_view component) {
    const auto valued = std::find_if(kValuedCommands.begin(), kValuedCommands.end(),
                                     [&](const ValuedCommand& c) { return c.Name == component; });
    if (valued != kValuedCommands.end()) return valued->Command;
    // A name outside the table that lacks the prefix, such as "butPen2", has no command.
    if (!component.starts_with(kPlainPrefix)) return std::nullopt;
    const std::string_view digits = component.substr(kPlainPrefix.size());
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Rejects "men", "men1234", and any name with a non-digit after the prefix, such as "menu".
    if (digits.empty() || digits.size() > kMaxTagDigits || !allDigits) return std::nullopt;
    int tag = 0;
    // At most three digits always fit an int, so the result of from_chars needs no check; "men045"
    // gives tag 45.
    std::from_chars(digits.data(), digits.data() + digits.size(), tag);
    return ToolCommand{tag, 0};
}

// Matches only the two tags built in the table above; every other tag, the plain ones included,
// gives 0.
int FunctionToolKind(const ToolCommand& command) {
    if (command.Tag == kFunctionSurfaceTag) return Kind::FunctionSurface;
    if (command.Tag == kFunctionCurveTag) return Kind::FunctionCurve;
    return 0;
}

std::optional<ToolCommand> ActiveToolCommand(const ToolState& state) {
    // A state that is not constructing gives no command, even while its tag and value fields are
    // still set.
    if (!state.constructing) return std::nullopt;
    return ToolCommand{state.toolTag, state.toolValue};
}

}  // namespace varn3d
