// The object record: one construction object, or one reserved scene row, of a page.
// A copyable value; display lists, textures, controls and timers live outside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/kinds.h"
#include "document/pos.h"

namespace varn3d {

inline constexpr int kKindCount = 20;     // kinds 1..20
inline constexpr int kSubKindCount = 19;  // subtypes 1..19
inline constexpr int kSlotCount = 49;     // parent slots per object
inline constexpr int kLayerCount = 24;    // layers per page
inline constexpr int kCutterCount = 6;    // clipping planes per object
inline constexpr int kStringCount = 4;    // managed strings per object
inline constexpr int kFirstObjectRow = 11;
inline constexpr int kMaxObjectId = 999;
inline constexpr int kSuppressedTag = 1000;  // DelTag of an object suppressed while reading

struct TColor {
    float r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(const TColor&, const TColor&) = default;
};

struct TCutter {
    int32_t Id = 0;    // plane object number; 0 = unused
    int32_t Row = 0;   // resolved row of the plane; 0 = none
    int32_t Side = 0;  // 0 none, 1 keep the positive side, 2 keep the negative side
};

// An embedded picture: its type text and its bytes as hexadecimal text.
struct TsImage {
    std::string Type;
    std::string Hex;
};

struct TmyObject {
    int32_t Id = 0;
    int32_t ListNo = 0;
    int32_t Kind = 0;
    int32_t SubKind = 0;
    std::string Tag;
    std::string TagFont;
    int32_t TagSize = 0;
    int32_t TagColor = 0;
    std::string TagStyle;  // bold, italic, underline, strike-out as '0'/'1'
    int32_t TagScreenX = 0, TagScreenY = 0;
    int32_t TagPixW = 0, TagPixH = 0;
    std::array<float, 4> TagPos{};
    float ScreenX = 0, ScreenY = 0;

    TPos Pos, RuleX, RuleY, Param, Param1, RuleZ, PlaneEq, TransVec, AuxPos;
    std::array<TPos, kSlotCount> SlotPos{};

    TColor Color, ColorB;
    int32_t ColorVMode = 0;
    float ColorVMin = 0, ColorVMax = 0;
    float Size = 0, Width = 0, Shape3 = 0, Angle = 0, Thick = 0, Angle0 = 0;
    int32_t Style = 0;
    int32_t BaseRow = 0;
    int32_t TraceSlot = 0, TraceLen = 0;
    std::array<int32_t, kSlotCount> Parents{};
    std::array<int32_t, kSlotCount> Links{};
    bool Invert = false, Return = false, Shadow = false, Sected = false, Degree = false,
         NoSel = false, Rand = false;
    float ScanU = 0, ScanV = 0;
    float TagTexS = 0, TagTexT = 0;
    std::array<bool, kLayerCount> ObjShow{};
    std::array<bool, kLayerCount> TagShow{};
    std::array<bool, kLayerCount> RunFlags{};
    std::array<std::string, kStringCount> Strs;
    std::array<TCutter, kCutterCount> Cutters{};
    bool Undefined = false;
    bool Locked = false, Mask = false;
    bool Reversing = false;
    bool Trace = false;
    bool Dirty = false;
    bool Marked = false;
    bool Selected = false;
    int32_t DelTag = 0;
    int32_t AuxInt1 = 0, AuxInt2 = 0;
    int32_t DepMark = 0;
    TsImage Image;

    // Param1's W carries the main colour as read from a file; its fifth value is the
    // negative-side length of the Z axis in the scene row.
    float& ColorNum() { return Param1.w; }
    float& AuxValue() { return Param1.tag; }
    // Kinds 1, 2, 10 and 11 call the third point slot their slope.
    TPos& Slope() { return RuleY; }

    bool Alive() const { return DelTag == 0; }
};

}  // namespace varn3d
