// The construction tools as data: for every tool, what each step accepts under the mouse,
// what a pick does next, which hint it shows, and how the right button ends it. A new
// kind of tool adds rows here; the tool machine only reads them.
#pragma once

#include <array>
#include <vector>

#include "document/object.h"
#include "interact/kind_classes.h"

namespace varn3d {

// What a pick at a step does once it is stored.
enum class Then {
    Continue,
    Done,
    DoneIfPicked,           // done when the pick's kind is in EffectKinds, else continue
    ContinueIfBothPoints,   // both picks points: continue, else done
    ContinueIfSameCarrier,  // both picks bound to the same carrier: continue, else done
    ContinueWithCtrl,       // Ctrl held: continue, else done
    Bind,                   // the point tool becomes a point bound to the pick; done
    OrderByKind,            // the two parents ordered lower kind first; done
    TwoVectors,             // the lines become the vectors of slots 3 and 4; done
    ThirdToSlot3,           // the third pick moves to slot 3; done
    ThirdToSlot4,           // the third pick moves to slot 4; done
    ThirdAsReference,       // the third pick moves to slot 3 and sets mode 5; done
    CurveIfBody,            // either pick a solid or surface: an intersection curve; done
    NormalOnTopView,        // on the locked top view the Z axis is the normal: done
    PlanePair,              // two points: a 3-point plane, continue; else done, line second
    Vertex,                 // one more vertex; at the tool's maximum it finishes
    Member,                 // one more member; at the tool's maximum it finishes
};

using ObjectFilter = bool (*)(const TmyObject&);

// Accepted kinds, valid when the first pick's kind (kNoPick before it) is in `First`.
struct Acceptance {
    KindMask First = 0;
    KindMask Kinds = 0;
    ObjectFilter Also = nullptr;
};

struct PromptPiece {
    KindMask First = 0;
    const char* Key = nullptr;
};

// A hint: Head, then the first piece whose First holds the first pick's kind (or
// Otherwise), then Tail. Keys name rows of the prompt table; null keys add nothing.
struct StepPrompt {
    const char* Head = nullptr;
    std::array<PromptPiece, 2> Pieces{};
    const char* Otherwise = nullptr;
    const char* Tail = nullptr;
};

struct StepRule {
    std::array<Acceptance, 3> Accepts{};
    bool OnCurve = false;  // a line or curve picked here carries a new bound point
    Then Effect = Then::Done;
    KindMask EffectKinds = 0;
    StepPrompt Prompt;
};

// Tools that share a kind and subtype differ by a flag, mode or style of the object.
enum class Variant {
    Any,
    Plain,
    Inverted,
    ModeBelow2,
    ModeFrom2,
    ModeCoordinates,
    StyleZero,
    StyleSet
};

// Whether `object` is of the variant.
bool VariantMatches(Variant which, const TmyObject& object);

// FinishMembers: a chain of members ends at the right button from MinFinishPicks picks on,
// or at once when its first member is a plane.
enum class RightButton { Cancel, FinishPolygon, FinishVertices, FinishMembers };

struct ToolRule {
    int Kind = 0, SubKind = 0;
    Variant Which = Variant::Any;
    std::vector<StepRule> Steps;  // the last rule repeats for tools that pick vertices
    int FixedSlot = -1;           // every pick goes to this slot instead of slot clickCount
    int FirstSlot = 0;            // otherwise pick k goes to slot FirstSlot + k
    bool MakesItself = false;     // an empty click turns the object itself into a free point
    bool BindsOnLines = false;    // new points bind to lines, circles, planes at any step
    bool ShowsHint = true;
    // The object stands where the mouse is, in window pixels, and is placed by a click;
    // its editor in the window completes it.
    bool PlacedOnScreen = false;
    RightButton Right = RightButton::Cancel;
    int MinFinishPicks = 0;  // the right button finishes from this many picks on
    int MaxPicks = 0;        // vertex tools finish by themselves at this many picks
    int VertexCodeBase = 0;  // Width holds base + vertex count
    int VertexLead = 0;      // vertices counted beyond the picks, from two picks on
};

// The rule of the tool building `object`, or null when no tool builds it.
const ToolRule* FindToolRule(const TmyObject& object);

// The rule for a step (0 = nothing picked yet); vertex tools repeat their last step.
const StepRule* StepAt(const ToolRule& rule, int step);

// The accepted kinds at `step` after a first pick of kind `firstKind` (0 = none yet).
const Acceptance* AcceptanceAt(const StepRule& step, int firstKind);

// The rows of the table, for checks over every tool.
const std::vector<ToolRule>& ToolRules();

}  // namespace varn3d
