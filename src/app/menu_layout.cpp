// The menu tree and the available items.
#include "app/menu_layout.h"

#include <algorithm>
#include <array>
#include <string>

#include "interact/commands.h"

namespace varn3d {
namespace {

// One menu and its items: the parent's component name and the children as one space-separated
// string, which Build splits.
struct Branch {
    std::string_view Parent;
    std::string_view Children;  // space separated, "-" a separator
};

// Menus and their items in display order.
constexpr std::array kBranches = {
    Branch{"", "menFile menEdit menView menConst menTrans menSize menAnother"},
    Branch{"menFile", "menNew menOpen menSave menSaveAs - menSaveImage - menPage - menExit"},
    Branch{"menPage", "menPageNew menPageClone menPageOpen menPageDelete - menPageRename"},
    Branch{"menEdit",
           "menUndo menRedo - menObjCopy menObjPaste menObjDel menPaintDel - menControl - "
           "menObjAll menSelDad menSelSon - menImage menJoin menMoveID - menProp"},
    Branch{"menControl", "menHide menAnimation menMove menSeries menLinkNet"},
    Branch{"menView",
           "menDotStyle menLineStyle menFont menColor - menObjHide menObjHideTag menLabel - "
           "menTrace menTraceDel - menSpin menAll menSport menStart - menMax menPers menLock - "
           "menStatus menTools menPages menMenuOnBottom"},
    Branch{"menDotStyle",
           "menDotSize1 menDotSize2 menDotSize3 menDotSize4 menDotSize5 - menDotSize6 "
           "menDotSize7 menDotSize8 menDotSize9"},
    Branch{"menLineStyle",
           "menWidth1 menWidth2 menWidth3 menWidth4 menWidth5 - menWidth7 menWidth8 menWidth9"},
    Branch{"menPers", "menX menY menZ menXYZ"},
    Branch{"menConst",
           "menDot menLine menCircle menCurve - menPlane menPolygon - menSphere menSphere3D "
           "menCone menTable menSolid - menFace"},
    Branch{"menDot", "men11 men12 men13 men14 men15"},
    Branch{"menLine", "men21 men27 men28 - men23 men24 men25 men29 men26_2 - menVector"},
    Branch{"menVector", "menVector0 menVector1 menVector2 menVector3 menVector4"},
    Branch{"menCircle", "men31 men32 men33 men34"},
    Branch{"menCurve", "menFuncCurve men26 men51 men171 - men191 men192 men193"},
    Branch{"menPlane", "men42 men43 men44 men45"},
    Branch{"menPolygon",
           "menPoly03 menPoly04 menPoly05 menPoly06 menPoly08 menPoly10 menPoly12 menPolyN - "
           "menPoly99 menPoly0"},
    Branch{"menTable",
           "menTable3 menTable4 menTable5 menTable6 menTable8 menTable10 menTable12 menTableN "
           "- menTable0"},
    Branch{"menSolid", "menSolid1 menSolid2 menSolid3 menSolid4 menSolid5 menSolid6 - menSolid65"},
    Branch{"menFace", "men71 men72 men74 menFuncFace"},
    Branch{"menTrans",
           "menMark3 menMark6 menMark7 menMark4 menMark5 menMark8 - men125 men121 men122 "
           "men123 men124 men126 men129 - men131 men128 men172"},
    Branch{"menSize",
           "men112 men111 - menSize08 menSize14 menSize03 menSize04 menSize13 - menSize05 "
           "menSize06 menSize07 menSize09 menSize15 menSize16 menSize17"},
    Branch{"menAnother", "menHelp menLanguage - menAbout"},
};

// The components MenuItemAvailable accepts, menus as well as items; a component not listed here,
// separators included, counts as unavailable.
constexpr std::array<std::string_view, 31> kAvailable = {
    "menFile",      "menEdit",       "menView",  "menConst", "menTrans",    "menSize",
    "menAnother",   "menNew",        "menOpen",  "menExit",  "menPage",     "menPageNew",
    "menPageClone", "menPageDelete", "menPers",  "menX",     "menY",        "menZ",
    "menMax",       "menStatus",     "menTools", "menPages", "menLanguage", "menAbout",
    "menHelp",      "menUndo",       "menRedo",  "menSave",  "menSaveAs",   "menTable",
    "menSolid",
};

// Walks kBranches in order and splits each Children string at single spaces, so entries keep
// display order: all menu-bar names first, then each branch's items in turn. Every name is looked
// up in the command table, separators included, and takes empty shortcuts when there is no
// command. The string_views point into string literals, which have static storage, so Parent and
// Component stay valid for the life of the program.
std::vector<MenuEntry> Build() {
    std::vector<MenuEntry> entries;
    for (const Branch& b : kBranches) {
        std::string_view rest = b.Children;
        while (!rest.empty()) {
            const size_t space = rest.find(' ');
            const std::string_view name = rest.substr(0, space);
            const CommandEntry* command = EntryOfComponent(name);
            // A doubled, leading or trailing space yields an empty name, which is skipped instead
            // of becoming an entry.
            if (!name.empty()) {
                entries.push_back({b.Parent, name, command ? command->Shortcut : "",
                                   command ? command->Shortcut2 : ""});
            }
            // With no space left, the name just taken was the whole rest, so the loop ends. For
            // example, "menX menY" gives "menX" with rest "menY", then "menY" with npos and an
            // empty rest.
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
    }
    return entries;
}

}  // namespace

// Built once, on the first call, as a function-local static, whose initialisation C++ makes
// thread-safe; later calls return the same vector.
const std::vector<MenuEntry>& MenuLayout() {
    static const std::vector<MenuEntry> entries = Build();
    return entries;
}

// A linear search over the fixed list.
bool MenuItemAvailable(std::string_view component) {
    return std::find(kAvailable.begin(), kAvailable.end(), component) != kAvailable.end();
}

}  // namespace varn3d
