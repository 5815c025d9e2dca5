// Tests of the text tables: kind names, reserved-row names, messages and the caption table,
// and the parser's handling of malformed lines.
#include "document/text_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace varn3d {
namespace {

using ::testing::IsEmpty;

// The three languages every table carries; each loop over it runs a check once for Simplified,
// Traditional and English.
constexpr Language kLanguages[] = {Language::Simplified, Language::Traditional, Language::English};
// Subtypes 7 to 12, 14 and 15, with 13 left out; ExpectedUsedSubtypes marks these as used for
// kinds 9, 15, 16, 17 and 19 even where the English list names none of them.
constexpr int kTransformedSubKinds[] = {7, 8, 9, 10, 11, 12, 14, 15};

// Length of `text` in the GBK code page the interface and the files use; nothing when a
// character has no GBK form.
std::optional<size_t> GbkLength(const std::string& text) {
    // iconv_open reports failure as (iconv_t)-1. Without a GBK converter every call returns
    // nothing, and the length check at 277 then fails for the first name it meets.
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // iconv takes a non-const char**, so it converts a copy rather than `text` itself.
    std::string input = text;
    // GBK never needs more bytes than UTF-8 for a character it can encode (ASCII 1 to 1, CJK 3 to
    // 2), so text.size() + 1 bytes always hold the result.
    std::string output(text.size() + 1, '\0');
    char* in = input.data();
    size_t inLeft = input.size();
    char* out = output.data();
    size_t outLeft = output.size();
    // iconv moves `in` and `out` forward and lowers both counts. It returns (size_t)-1 when a
    // character is invalid or has no GBK form.
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) return std::nullopt;
    // Bytes written are the buffer size minus what is left. For "交点" (6 UTF-8 bytes) the buffer is
    // 7, outLeft ends at 3, and the result is 4.
    return output.size() - outLeft;
}

// Reads the parsed table directly with kind - 1 and subKind - 1 and no range check. Callers must
// pass 1-based values within kKindCount and kSubKindCount, unlike KindName, which the test at 292
// shows returning "" outside them.
const TextTriple& KindTriple(int kind, int subKind) {
    return EmbeddedTextTables().KindNames[kind - 1][subKind - 1];
}

// A cell counts as used exactly when its Simplified name is non-empty. The grid tests below use
// this as their definition of an existing name.
bool IsUsed(int kind, int subKind) {
    return !KindName(Language::Simplified, kind, subKind).empty();
}

// A malformed row in either embedded table would show up here as a non-empty error list.
TEST(TextTables, EmbeddedTablesParseWithoutErrors) {
    EXPECT_THAT(EmbeddedTextTables().Errors, IsEmpty());
    EXPECT_THAT(EmbeddedPanelCaptions().Errors, IsEmpty());
}

// --- Kind names ---------------------------------------------------------------------------

struct EnglishKindCase {
    // 1-based coordinates into the kind-by-subtype grid.
    int Kind, SubKind;
    // The English text KindName must return for that cell.
    const char* Name;
};

// The English column as the program shows it, plain misspellings corrected.
constexpr EnglishKindCase kEnglishKindNames[] = {
    {1, 1, "Free Point"},
    {1, 2, "Bound Point"},
    {1, 3, "Closest Point"},
    {1, 4, "Intersection Point"},
    {1, 5, "Midpoint"},
    {1, 7, "Projective Point"},
    {1, 8, "Symmetrical Point"},
    {1, 9, "Rotate Point"},
    {1, 10, "Scale Point"},
    {1, 11, "Translate Point"},
    {1, 12, "Vector TransForm Point"},
    {1, 13, "Vertex"},
    {1, 14, "Custom Transform Point"},
    {1, 15, "Inversion Point"},
    {2, 1, "2-Points Line"},
    {2, 2, "Vector"},
    {2, 3, "Parallel Line"},
    {2, 4, "Perpendicular Line"},
    {2, 5, "MidLine"},
    {2, 6, "Intersection Line"},
    {2, 7, "Projective Line"},
    {2, 8, "Symmetrical Line"},
    {2, 9, "Rotate Line"},
    {2, 10, "Scale Line"},
    {2, 11, "Translate Line"},
    {2, 12, "Vector Transform Line"},
    {2, 13, "Edge Line"},
    {2, 14, "Custom Transform Line"},
    {2, 15, "Inversion Line"},
    {2, 19, "Tangent Line"},
    {3, 1, "Normal Circle"},
    {3, 2, "3-Points Circle"},
    {3, 3, "Normal Arc"},
    {3, 4, "3-Points Arc"},
    {3, 7, "Projective Circle"},
    {3, 8, "Symmetrical Circle"},
    {3, 9, "Rotate Circle"},
    {3, 10, "Scale Circle"},
    {3, 11, "Translate Circle"},
    {3, 12, "Vector TransForm Circle"},
    {3, 14, "Custom Transform Circle"},
    {3, 15, "Inversion Circle"},
    {4, 1, "3-Dot Plane"},
    {4, 2, "Plane"},
    {4, 3, "Parallel Plane"},
    {4, 4, "Perpendicular Plane"},
    {4, 5, "Middle Plane"},
    {4, 6, "Polygon"},
    {4, 7, "Projective Plane"},
    {4, 8, "Symmetrical Plane"},
    {4, 9, "Rotate Plane"},
    {4, 10, "Scale Plane"},
    {4, 11, "Translate Plane"},
    {4, 12, "Vector Transform Plane"},
    {4, 13, "Edge Line"},
    {4, 14, "Custom Transform Plane"},
    {5, 1, "Locus"},
    {5, 7, "Project Locus"},
    {5, 8, "Symmetrical Locus"},
    {5, 9, "Rotate Locus"},
    {5, 10, "Scale Locus"},
    {5, 11, "Translate Locus"},
    {5, 12, "Vector Transform Locus"},
    {5, 14, "Custom Transform Locus"},
    {5, 15, "Inversion Locus"},
    {6, 1, "Sphere"},
    {6, 2, "Cone"},
    {6, 3, "Polyhedron"},
    {6, 4, "Pyramid"},
    {6, 5, "Convex Polyhedron"},
    {6, 6, "3-Dot Sphere"},
    {6, 7, "Projective Solid"},
    {6, 8, "Symmetrical Solid"},
    {6, 9, "Rotate Solid"},
    {6, 10, "Scale Solid"},
    {6, 11, "Translate Solid"},
    {6, 12, "Vector Transform Solid"},
    {6, 14, "Custom Transform Sphere"},
    {6, 15, "Inversion Sphere"},
    {7, 1, "Rotate Surface"},
    {7, 2, "Rule Surface"},
    {7, 3, "Compound Surface"},
    {7, 4, "Locus Surface"},
    {7, 7, "Projective Surface"},
    {7, 8, "Symmetrical Surface"},
    {7, 9, "Rotate Surface"},
    {7, 10, "Scale Surface"},
    {7, 11, "Translate Surface"},
    {7, 12, "Vector Transform Surface"},
    {7, 14, "Custom Transform Surface"},
    {7, 15, "Inversion Surface"},
    {8, 1, "Merge/Detach"},
    {8, 2, "Mark Center"},
    {8, 3, "Mark Mirror"},
    {8, 4, "Mark Vector"},
    {8, 5, "Mark Distance"},
    {8, 6, "Mark Angle"},
    {8, 7, "Mark Ratio"},
    {8, 8, "Mark Axis"},
    {9, 1, "Equation Surface"},
    {9, 2, "Parametric Surface"},
    {9, 3, "General Surface"},
    {9, 4, "Parametric Surface"},
    {9, 5, "General Surface"},
    {9, 6, "Parametric Surface"},
    {9, 13, "Implicit Surface"},
    {10, 1, "Text"},
    {10, 2, "Image"},
    {11, 1, "Calculator"},
    {11, 2, "Parameter"},
    {11, 3, "Area"},
    {11, 4, "Volume"},
    {11, 5, "Distance"},
    {11, 6, "Angle"},
    {11, 7, "Ratio"},
    {11, 8, "Length"},
    {11, 9, "Slope"},
    {11, 10, "Coordinates X"},
    {11, 11, "Coordinates Y"},
    {11, 12, "Coordinates Z"},
    {11, 13, "Bound Value"},
    {11, 14, "Diameter"},
    {11, 15, "Coordinates"},
    {11, 16, "Vector"},
    {11, 17, "Vector Operations"},
    {12, 7, "Projection"},
    {12, 8, "Symmetry"},
    {12, 9, "Rotation"},
    {12, 10, "Dilation"},
    {12, 11, "Translation"},
    {12, 12, "Vector"},
    {12, 14, "Custom Translation"},
    {12, 15, "Inversion"},
    {13, 1, "Iteration"},
    {14, 1, "Animation"},
    {14, 2, "Movement"},
    {14, 3, "Hide/Show"},
    {14, 4, "Presentation"},
    {14, 6, "Link"},
    {15, 1, "Intersection Curve"},
    {16, 1, "Function Curve"},
    {16, 2, "Parametric Curve"},
    {16, 3, "Function Curve"},
    {16, 4, "Parametric Curve"},
    {16, 5, "Implicit Curve"},
    {16, 6, "Implicit Curve"},
    {17, 1, "Path"},
    {18, 1, "Marker of Line"},
    {18, 2, "Marker of Angle"},
    {19, 1, "Parabola"},
    {19, 2, "Ellipse"},
    {19, 3, "Hyperbola"},
    {20, 1, "Three-view drawings"},
};

// Each listed pair goes through KindName in English; the streamed kind and subtype identify the
// failing row.
TEST(KindNames, EnglishNamesStandAtTheirKindAndSubtype) {
    for (const EnglishKindCase& c : kEnglishKindNames) {
        EXPECT_EQ(KindName(Language::English, c.Kind, c.SubKind), c.Name)
            << "kind " << c.Kind << " subtype " << c.SubKind;
    }
}

// Which subtypes a kind uses: the named ones, the transformed images of the curve and
// surface kinds, the three-view copies, the equation and the path's three-view drawing.
std::set<std::pair<int, int>> ExpectedUsedSubtypes() {
    // A set, so a pair added twice counts once.
    std::set<std::pair<int, int>> used;
    // Example: kind 16 gets subtypes 1 to 6 from the list, then 7 to 12, 14 and 15 from the loop
    // below, 14 subtypes in all.
    for (const EnglishKindCase& c : kEnglishKindNames) used.insert({c.Kind, c.SubKind});
    for (int kind : {9, 15, 16, 17, 19}) {
        for (int subKind : kTransformedSubKinds) used.insert({kind, subKind});
    }
    // Subtype 18 is the three-view copy for these eight kinds; 284 checks its texts.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 9}) used.insert({kind, 18});
    used.insert({11, 19});
    used.insert({17, 2});
    return used;
}

// Checks both directions over the whole grid. Every expected pair must have a Simplified name, and
// every other cell must have none.
TEST(KindNames, ExactlyTheUsedSubtypesHaveNames) {
    const auto expected = ExpectedUsedSubtypes();
    for (int kind = 1; kind <= kKindCount; ++kind) {
        for (int subKind = 1; subKind <= kSubKindCount; ++subKind) {
            EXPECT_EQ(IsUsed(kind, subKind), expected.count({kind, subKind}) == 1)
                << "kind " << kind << " subtype " << subKind;
        }
    }
}

// Spot checks of the Chinese columns. Cells (4,6) and (10,1) expect the same text in both scripts.
TEST(KindNames, QuotedChineseNames) {
    struct Case {
        int Kind, SubKind;
        const char *Simplified, *Traditional;
    };
    const Case cases[] = {
        {1, 1, "自由点", "自由點"}, {1, 4, "交点", "交點"},         {2, 13, "棱边", "棱邊"},
        {4, 6, "多边形", "多边形"}, {6, 3, "正多面体", "正多面體"}, {10, 1, "文本", "文本"},
        {11, 2, "参数", "參數"},    {13, 1, "迭代", "疊代"},        {14, 1, "动画", "動畫"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindName(Language::Simplified, c.Kind, c.SubKind), c.Simplified);
        EXPECT_EQ(KindName(Language::Traditional, c.Kind, c.SubKind), c.Traditional);
    }
}

// For each used cell: Traditional is present, English is present unless the subtype is 18, and
// every language's text converts to GBK in at most 24 bytes. "Vector Transform Surface" is exactly
// 24 ASCII bytes.
TEST(KindNames, EveryNameHasItsLanguagesAndFitsTwentyFourGbkBytes) {
    for (int kind = 1; kind <= kKindCount; ++kind) {
        for (int subKind = 1; subKind <= kSubKindCount; ++subKind) {
            if (!IsUsed(kind, subKind)) continue;
            const TextTriple& name = KindTriple(kind, subKind);
            SCOPED_TRACE("kind " + std::to_string(kind) + " subtype " + std::to_string(subKind));
            EXPECT_FALSE(name.Traditional.empty());
            // English is empty exactly for the three-view copies (subtype 18) and present for
            // every other used subtype.
            EXPECT_EQ(name.English.empty(), subKind == 18);
            for (Language language : kLanguages) {
                const auto length = GbkLength(PickText(language, name));
                // ASSERT stops at the first text GBK cannot encode, so the next line never
                // dereferences an empty optional.
                ASSERT_TRUE(length.has_value()) << PickText(language, name);
                EXPECT_LE(*length, 24u) << PickText(language, name);
            }
        }
    }
}

// For these kinds subtype 18 expects the same characters in the Simplified and Traditional
// columns, and no English.
TEST(KindNames, ThreeViewCopiesCarryOnlyTheChineseName) {
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 9}) {
        EXPECT_EQ(KindName(Language::Simplified, kind, 18), "三视图") << kind;
        EXPECT_EQ(KindName(Language::Traditional, kind, 18), "三视图") << kind;
        EXPECT_EQ(KindName(Language::English, kind, 18), "") << kind;
    }
}

// Kinds run 1 to 20 and subtypes 1 to 19, so 0, 21 and 20 sit just past each end. INT_MIN and
// INT_MAX add the extremes; every language must give "".
TEST(KindNames, OutOfRangeKindsAndSubtypesAreEmpty) {
    const std::pair<int, int> cases[] = {{0, 1},   {21, 1},      {1, 0},       {1, 20},
                                         {-1, -1}, {INT_MIN, 1}, {1, INT_MAX}, {INT_MAX, INT_MIN}};
    for (const auto& [kind, subKind] : cases) {
        for (Language language : kLanguages) {
            EXPECT_EQ(KindName(language, kind, subKind), "") << kind << "/" << subKind;
        }
    }
}

// --- Reserved rows and messages -----------------------------------------------------------

TEST(ReservedRowNames, NameRowsOneToSevenInEveryLanguage) {
    // Rows 1 to 7 in order; row r is checked against names[r - 1], so the array must have
    // kNamedReservedRows entries.
    const TextTriple names[] = {
        {"原点 O", "原點 O", "Origin O"},      {"轴 OX", "軸 OX", "Axis OX"},
        {"轴 OY", "軸 OY", "Axis OY"},         {"轴 OZ", "軸 OZ", "Axis OZ"},
        {"平面 YOZ", "平面 YOZ", "Plane YOZ"}, {"平面 XOZ", "平面 XOZ", "Plane XOZ"},
        {"平面 XOY", "平面 XOY", "Plane XOY"},
    };
    for (int row = 1; row <= kNamedReservedRows; ++row) {
        for (Language language : kLanguages) {
            EXPECT_EQ(ReservedRowName(language, row), PickText(language, names[row - 1]))
                << "row " << row;
        }
    }
}

// Zero, negatives and rows from 8 up have no name in any language.
TEST(ReservedRowNames, OtherRowsAreEmpty) {
    for (int row : {INT_MIN, -1, 0, 8, 10, 11, INT_MAX}) {
        for (Language language : kLanguages) EXPECT_EQ(ReservedRowName(language, row), "") << row;
    }
}

// Leading and trailing spaces belong to the texts and differ between languages: Simplified keeps
// only the leading one, while Traditional and English keep both.
TEST(Messages, ObjectLimitKeepsItsSpaces) {
    const TextTriple& text = MessageText(MessageId::ObjectLimit);
    EXPECT_EQ(text.Simplified, " 对象数目超限！");
    EXPECT_EQ(text.Traditional, " 對象數目超限！ ");
    EXPECT_EQ(text.English, " The number of objects is over limit! ");
}

// Casts each index to MessageId, so the enumerators are taken to run from 0 in kMessageKeys order;
// the key names a failing message.
TEST(Messages, EveryMessageHasThreeTexts) {
    for (size_t i = 0; i < kMessageKeys.size(); ++i) {
        const TextTriple& text = MessageText(static_cast<MessageId>(i));
        for (Language language : kLanguages) {
            EXPECT_FALSE(PickText(language, text).empty()) << kMessageKeys[i];
        }
    }
}

// --- Every table ---------------------------------------------------------------------------

// A Chinese text written in Latin letters alone was never translated. Names and symbols
// that read the same in every language would be the exception; no entry needs one yet.
bool LeftUntranslated(const std::string& chinese) {
    // The parameter is unsigned char so that the bytes of multi-byte UTF-8 characters (0x80 and
    // above) count as non-ASCII. "Origin O" counts as all ASCII; "原点 O" does not.
    const auto ascii = [](unsigned char c) { return c < 0x80; };
    // An empty text is not counted as untranslated, so unused kind cells, whose texts are all
    // empty, pass.
    return !chinese.empty() && std::all_of(chinese.begin(), chinese.end(), ascii);
}

// Gathers a label and a pointer for every kind cell (used or not), each named reserved row, each
// message and each caption. Then it checks that neither Chinese column is pure ASCII.
TEST(TextTables, NoChineseTextIsLeftInEnglish) {
    std::vector<std::pair<std::string, const TextTriple*>> texts;
    const TextTables& tables = EmbeddedTextTables();
    for (int kind = 1; kind <= kKindCount; ++kind) {
        for (int subKind = 1; subKind <= kSubKindCount; ++subKind) {
            texts.emplace_back("kind " + std::to_string(kind) + "/" + std::to_string(subKind),
                               &KindTriple(kind, subKind));
        }
    }
    // Indexes ReservedRows from 0 but labels from 1, matching the row numbers ReservedRowName
    // takes.
    for (int row = 0; row < kNamedReservedRows; ++row) {
        texts.emplace_back("reserved row " + std::to_string(row + 1), &tables.ReservedRows[row]);
    }
    for (size_t i = 0; i < kMessageKeys.size(); ++i) {
        texts.emplace_back(std::string(kMessageKeys[i]), &tables.Messages[i]);
    }
    for (const CaptionEntry& entry : tables.Captions)
        texts.emplace_back(entry.Component, &entry.Text);
    for (const auto& [name, text] : texts) {
        EXPECT_FALSE(LeftUntranslated(text->Simplified)) << name << ": " << text->Simplified;
        EXPECT_FALSE(LeftUntranslated(text->Traditional)) << name << ": " << text->Traditional;
    }
}

// --- Caption table ------------------------------------------------------------------------

const CaptionEntry* FindCaption(std::string_view component, CaptionProperty property) {
    // Linear search that returns the first match; for a repeated component such as labColor only
    // its first entry is found.
    for (const CaptionEntry& entry : CaptionTable()) {
        if (entry.Component == component && entry.Property == property) return &entry;
    }
    return nullptr;
}

// Counts are indexed by the property's integer value, which assumes exactly three properties
// numbered 0 to 2.
TEST(CaptionTable, HoldsEveryCaptionHintAndItem) {
    int counts[3] = {};
    for (const CaptionEntry& entry : CaptionTable()) ++counts[static_cast<int>(entry.Property)];
    // Caption entries across all components.
    EXPECT_EQ(counts[static_cast<int>(CaptionProperty::Caption)], 335);
    // 84, the help texts of New, Open, Save, Undo and Redo, and the quick frustum over a
    // polygon.
    EXPECT_EQ(counts[static_cast<int>(CaptionProperty::Hint)], 90);
    // The ten cmbObjKind items listed at 482.
    EXPECT_EQ(counts[static_cast<int>(CaptionProperty::Item)], 10);
}

// No caption, hint or item may lack a text in any language.
TEST(CaptionTable, EveryEntryHasThreeTexts) {
    for (const CaptionEntry& entry : CaptionTable()) {
        for (Language language : kLanguages) {
            EXPECT_FALSE(PickText(language, entry.Text).empty()) << entry.Component;
        }
    }
}

// Exact triples, including leading spaces and where the accelerator sits. menLanguage shows each
// language's entry naming the others.
TEST(CaptionTable, QuotedTriplesAreExact) {
    struct Case {
        const char* Component;
        CaptionProperty Property;
        TextTriple Text;
    };
    const auto caption = CaptionProperty::Caption;
    const Case cases[] = {
        {"menFile", caption, {" 文件(&F)", " 文件(&F)", "&File"}},
        {"menEdit", caption, {" 编辑(&E)", " 編輯(&E)", "&Edit"}},
        {"menView", caption, {" 显示(&D)", " 顯示(&D)", "&Display"}},
        {"menConst", caption, {" 构造(&C)", " 構造(&C)", "&Construct"}},
        {"menTrans", caption, {" 变换(&T)", " 變換(&T)", "&Transform"}},
        {"menSize", caption, {" 数据(&N)", " 數據(&N)", "&Number"}},
        {"menAnother", caption, {" 帮助(&H)", " 幫助(&H)", "&Help"}},
        {"menNew", caption, {"新建 (&N) ", "新建(&N) ", "&New"}},
        {"menOpen", caption, {"打开 (&O)... ", "打開(&O)... ", "&Open..."}},
        {"menSave", caption, {"保存 (&S) ", "保存(&S) ", "Save(&S)"}},
        {"menLanguage", caption, {"中文(繁)/&English ", "&English/中文(简) ", "中文(简/繁) (&E) "}},
        {"menUndo", caption, {"撤销 (&U)", "撤銷 (&U)", "&Undo"}},
        {"menRedo", caption, {"恢复 (&R)", "恢復 (&R)", "&Redo"}},
        {"men11", caption, {"自由点 (&P)", "自由點 (&P)", "&Point"}},
        {"men31", caption, {"点法圆 (&C)", "點法圓 (&C)", "&Circle by Center+Normal"}},
        {"butPoint", CaptionProperty::Hint, {"点|构造点", "點|構造點", "Point|Construct Points"}},
        {"sgn1",
         CaptionProperty::Hint,
         {"若a<0则sgn(a)=-1, 若a=0则sgn(a)=0, 若a>0则sgn(a)=1",
          "若a<0則sgn(a)=-1, 若a=0則sgn(a)=0, 若a>0則sgn(a)=1",
          "If a<0 then sgn(a)=-1, if a=0 then sgn(a)=0, if a>0 then sgn(a)=1"}},
        {"cheAxis", caption, {"坐标系", "座標系", "Coordinate"}},
        {"butSaveDefault", caption, {"保存", "保存", "Save"}},
        {"butGetDefault", caption, {"恢复", "恢復", "Resume"}},
        {"Tab0", caption, {"对象", "對象", "Object"}},
        {"Tab1", caption, {"场景", "場景", "Scene"}},
    };
    // ASSERT stops before a missing component is dereferenced.
    for (const Case& c : cases) {
        const CaptionEntry* entry = FindCaption(c.Component, c.Property);
        ASSERT_NE(entry, nullptr) << c.Component;
        EXPECT_EQ(entry->Text.Simplified, c.Text.Simplified) << c.Component;
        EXPECT_EQ(entry->Text.Traditional, c.Text.Traditional) << c.Component;
        EXPECT_EQ(entry->Text.English, c.Text.English) << c.Component;
    }
}

// Spacing and accelerators as they were; plain misspellings corrected.
TEST(CaptionTable, EnglishTextsKeepTheirSpacingSpelledRight) {
    // Expected English captions with their odd spacing, doubled or trailing ampersands and "(&z)"
    // forms kept as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"menControl", "Action &Buttons"},
        {"men14", "&Intersection Point"},
        {"menSphere3D", "Sphere throug&h 3 Points"},
        {"men121", "&Project"},
        {"men131", "&Iterate..."},
        {"labSour", "Source"},
        {"tabPara", "Parameter Controller"},
        {"radNoWay", "Don't Repeat"},
        {"menMenuOnBottom", "Menu On Bottom&"},
        {"men23", "&Parall&el Line"},
        {"men128", "Custom Transform&"},
        {"menMoveID", "Order...(&z)"},
        {"menTable12", "1&2 Edge Table"},
        {"tabCalc", " Calculator..."},
        {"tabIterate", " Iterative Rule..."},
        {"pnlFPS", " Properties"},
        {"selWay1", "Distance"},
        {"cheWay", "Two-Way"},
        {"log1", "Common logarithm"},
    };
    // Only Caption entries are looked up here.
    for (const auto& [component, english] : cases) {
        const CaptionEntry* entry = FindCaption(component, CaptionProperty::Caption);
        ASSERT_NE(entry, nullptr) << component;
        EXPECT_EQ(entry->Text.English, english) << component;
    }
}

// labColor appears twice. The table keeps both entries in file order rather than letting the
// second replace the first.
TEST(CaptionTable, RepeatedComponentsKeepBothEntriesInOrder) {
    std::vector<std::string> labColor;
    for (const CaptionEntry& entry : CaptionTable()) {
        if (entry.Component == "labColor") labColor.push_back(entry.Text.English);
    }
    EXPECT_THAT(labColor, ::testing::ElementsAre("Color", "Parametric Color"));
}

// Every Item entry belongs to cmbObjKind, and the items keep their file order.
TEST(CaptionTable, ObjectKindItemsInOrder) {
    std::vector<std::string> items;
    for (const CaptionEntry& entry : CaptionTable()) {
        if (entry.Property != CaptionProperty::Item) continue;
        EXPECT_EQ(entry.Component, "cmbObjKind");
        items.push_back(entry.Text.English);
    }
    EXPECT_THAT(items, ::testing::ElementsAre("Point", "Line", "Circle", "Plane", "Solid", "Curve",
                                              "Surface", "Data", "Axis", "Tags"));
}

// The '|' must appear in all three texts or in none. butPoint has one in each language; sgn1 has
// none in any.
TEST(CaptionTable, HintsSplitAtTheBarInEveryLanguageOrInNone) {
    for (const CaptionEntry& entry : CaptionTable()) {
        if (entry.Property != CaptionProperty::Hint) continue;
        const bool bar = entry.Text.English.find('|') != std::string::npos;
        EXPECT_EQ(entry.Text.Simplified.find('|') != std::string::npos, bar) << entry.Component;
        EXPECT_EQ(entry.Text.Traditional.find('|') != std::string::npos, bar) << entry.Component;
    }
}

// Changes only ASCII capitals, so the UTF-8 bytes of Chinese text pass through unchanged.
std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The menu accelerator of a text, lower-cased: the character after the first '&', if any.
std::optional<std::string> Accelerator(const std::string& text) {
    // Only the first '&' counts: "&Parall&el Line" gives "&p".
    const size_t amp = text.find('&');
    // No accelerator when '&' is last or followed by a blank; "Menu On Bottom&" and "Custom
    // Transform&" yield none.
    if (amp == std::string::npos || amp + 1 >= text.size() || text[amp + 1] == ' ') {
        return std::nullopt;
    }
    // Keeps the '&' with its letter, so the search looks for "&e", not a bare "e" that could match
    // anywhere.
    return AsciiLower(text.substr(amp, 2));
}

// Accelerators ignore case, so "Ar&ea" and "面积(&E)" agree.
TEST(CaptionTable, ChineseCaptionsKeepTheEnglishAccelerator) {
    for (const CaptionEntry& entry : CaptionTable()) {
        // Computed before the property filter, but only Caption entries with an accelerator are
        // checked.
        const auto key = Accelerator(entry.Text.English);
        if (entry.Property != CaptionProperty::Caption || !key) continue;
        // Lowers the Chinese text too: "面积(&E)" becomes "面积(&e)", which contains the "&e" taken
        // from "Ar&ea".
        EXPECT_NE(AsciiLower(entry.Text.Simplified).find(*key), std::string::npos)
            << entry.Component;
        EXPECT_NE(AsciiLower(entry.Text.Traditional).find(*key), std::string::npos)
            << entry.Component;
    }
}

// --- Parser -------------------------------------------------------------------------------

enum class Table { Kinds, Reserved, Messages, Captions };

// Column-naming first lines; a table without one is reported, as the test at 608 shows.
const std::string kKindHeader = "kind\tsubtype\tsimplified\ttraditional\tenglish\n";
const std::string kMessageHeader = "key\tsimplified\ttraditional\tenglish\n";
const std::string kCaptionHeader = "component\tproperty\tsimplified\ttraditional\tenglish\n";

// A row for every message but the first, whose text the tests choose.
std::string OtherMessages(const char* lineEnd = "\n") {
    // Skips index 0. The fixture writes that message's row itself so tests can change or drop it.
    std::string rows;
    // Every other message gets "m" in all three languages; `lineEnd` lets the test at 622 build
    // CRLF files.
    for (size_t i = 1; i < kMessageKeys.size(); ++i)
        rows += std::string(kMessageKeys[i]) + "\tm\tm\tm" + lineEnd;
    return rows;
}

// Small well-formed tables; `extra` is appended to the one named by `table`.
struct Fixture {
    // One kind row at (1,1); tests read its English "c" to see that good rows still load.
    std::string Kinds = kKindHeader + "1\t1\ta\tb\tc\n";
    std::string Reserved = "row\tsimplified\ttraditional\tenglish\n";
    // The ObjectLimit row fills message 0, the index OtherMessages skips; tests expect
    // Messages[0].English to be "z".
    std::string Messages = kMessageHeader + "ObjectLimit\tx\ty\tz\n" + OtherMessages();
    std::string Captions = kCaptionHeader + "menFile\tcaption\ta\tb\tc\n";

    // Every named reserved row gets r, s and t, so ReservedRows[0] and [6] both read "t".
    Fixture() {
        for (int row = 1; row <= kNamedReservedRows; ++row) {
            Reserved += std::to_string(row) + "\tr\ts\tt\n";
        }
    }
    // Appends `extra` to the chosen table, then parses all four. The pointer array must follow the
    // Table enum's order. Parse changes the fixture, so each case builds a fresh one.
    TextTables Parse(Table table, const std::string& extra) {
        std::string* texts[] = {&Kinds, &Reserved, &Messages, &Captions};
        *texts[static_cast<int>(table)] += extra;
        // The tables are passed in the order kinds, reserved rows, messages, captions.
        return ParseTextTables({Kinds, Reserved, Messages, Captions});
    }
};

// The baseline: the unchanged fixture parses with no errors and fills the first kind cell, the
// seventh reserved row and one caption.
TEST(TextTableParser, WellFormedFixtureHasNoErrors) {
    const TextTables tables = Fixture().Parse(Table::Kinds, "");
    EXPECT_THAT(tables.Errors, IsEmpty());
    EXPECT_EQ(tables.KindNames[0][0].English, "c");
    EXPECT_EQ(tables.ReservedRows[6].English, "t");
    ASSERT_EQ(tables.Captions.size(), 1u);
}

// Each bad line must give exactly one error while the fixture's own rows still load. The cases
// cover out-of-range or non-numeric numbers, empty fields, a number too large, too few or too many
// fields, duplicates of existing rows, an unknown key or property, and an empty component.
TEST(TextTableParser, MalformedLineIsReportedAndSkipped) {
    const std::pair<Table, const char*> cases[] = {
        {Table::Kinds, "0\t1\ta\tb\tc\n"},
        {Table::Kinds, "21\t1\ta\tb\tc\n"},
        {Table::Kinds, "1\t0\ta\tb\tc\n"},
        {Table::Kinds, "1\t20\ta\tb\tc\n"},
        {Table::Kinds, "-1\t-1\ta\tb\tc\n"},
        {Table::Kinds, "1x\t2\ta\tb\tc\n"},
        {Table::Kinds, "\t2\ta\tb\tc\n"},
        {Table::Kinds, "99999999999999999999\t2\ta\tb\tc\n"},
        {Table::Kinds, "1\t2\ta\tb\n"},
        {Table::Kinds, "1\t2\ta\tb\tc\td\n"},
        {Table::Kinds, "1\t1\td\te\tf\n"},
        {Table::Kinds, "\t\n"},
        {Table::Reserved, "0\ta\tb\tc\n"},
        {Table::Reserved, "8\ta\tb\tc\n"},
        {Table::Reserved, "1\ta\tb\tc\n"},
        {Table::Reserved, "2\ta\tb\n"},
        {Table::Messages, "NoSuchMessage\ta\tb\tc\n"},
        {Table::Messages, "ObjectLimit\ta\tb\tc\n"},
        {Table::Messages, "ObjectLimit\ta\n"},
        {Table::Captions, "menEdit\ttooltip\ta\tb\tc\n"},
        {Table::Captions, "\tcaption\ta\tb\tc\n"},
        {Table::Captions, "menEdit\tcaption\ta\n"},
    };
    for (const auto& [table, line] : cases) {
        const TextTables tables = Fixture().Parse(table, line);
        EXPECT_EQ(tables.Errors.size(), 1u) << line;
        // The duplicate "1\t1\td\te\tf" does not replace the first row; cell (1,1) keeps "c".
        EXPECT_EQ(tables.KindNames[0][0].English, "c") << line;
        EXPECT_EQ(tables.ReservedRows[0].English, "t") << line;
        EXPECT_EQ(tables.Messages[0].English, "z") << line;
        // The rejected caption lines are not added, so the single fixture caption remains.
        EXPECT_EQ(tables.Captions.size(), 1u) << line;
    }
}

// Each fixture breaks one thing: the kinds header is gone, the ObjectLimit row is dropped, or the
// kinds text is empty. Each must give exactly one error.
TEST(TextTableParser, MissingHeaderOrRowsAreReported) {
    Fixture noHeader;
    noHeader.Kinds = "1\t1\ta\tb\tc\n";
    EXPECT_THAT(noHeader.Parse(Table::Kinds, "").Errors, ::testing::SizeIs(1));

    Fixture noMessage;
    noMessage.Messages = kMessageHeader + OtherMessages();
    EXPECT_THAT(noMessage.Parse(Table::Messages, "").Errors, ::testing::SizeIs(1));

    Fixture emptyKinds;
    emptyKinds.Kinds.clear();
    EXPECT_THAT(emptyKinds.Parse(Table::Kinds, "").Errors, ::testing::SizeIs(1));
}

// CRLF endings are stripped, spaces around fields are kept, and a last line without a line end is
// still read.
TEST(TextTableParser, KeepsSpacesAndAcceptsWindowsLineEnds) {
    Fixture fixture;
    fixture.Messages = "key\tsimplified\ttraditional\tenglish\r\nObjectLimit\t a \t b \t  c  \r\n" +
                       OtherMessages("\r\n");
    fixture.Kinds = kKindHeader + "1\t1\ta\tb\tc";  // no final line end
    const TextTables tables = fixture.Parse(Table::Kinds, "");
    EXPECT_THAT(tables.Errors, IsEmpty());
    EXPECT_EQ(tables.Messages[0].Simplified, " a ");
    EXPECT_EQ(tables.Messages[0].Traditional, " b ");
    EXPECT_EQ(tables.Messages[0].English, "  c  ");
    EXPECT_EQ(tables.KindNames[0][0].English, "c");
}

}  // namespace
}  // namespace varn3d
