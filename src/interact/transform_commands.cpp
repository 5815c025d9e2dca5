// The Transform menu's image commands: an image of each selected object that has images,
// defined by the marks, recorded for undo and computed at once.
#include "interact/transform_commands.h"

#include "document/append.h"
#include "document/history.h"
#include "geometry/image_mapping.h"
#include "geometry/recompute.h"

namespace varn3d {

namespace {

// This row is the inversion centre when the mirror mark is not a point.
constexpr int kOriginRow = 1;
constexpr int kFirstImageTag = 121, kLastImageTag = 129;
constexpr int kImageTagOffset = 6;  // tag 121 makes subtype 7
constexpr int kInvertedPlaneStyle = 32;

// Spheres here include those built by inversion, which carry the inversion subtype under the solid
// kind.
bool IsSphere(const TmyObject& o) {
    return o.Kind == Kind::Solid &&
           (o.SubKind == SolidSub::Sphere || o.SubKind == SolidSub::ThreePointSphere ||
            o.SubKind == SubKind::Inversion);
}

bool IsPointOrLine(const TmyObject& o) { return o.Kind == Kind::Point || o.Kind == Kind::Line; }

// Inversion turns lines into circles and planes into spheres.
int ImageKind(int kind, int subKind) {
    // Every transformation except inversion keeps the source's kind; inversion maps a line to a
    // circle and a plane to a solid, and any other kind stays as it is.
    if (subKind != SubKind::Inversion) return kind;
    if (kind == Kind::Line) return Kind::Circle;
    if (kind == Kind::Plane) return Kind::Solid;
    return kind;
}

// Copies the marked rows into consecutive parent slots starting at `first`; marks that are empty
// write 0.
void SetSlots(TmyObject& image, int first, const std::array<int, kMarkedObjects>& rows) {
    for (int i = 0; i < kMarkedObjects; ++i) image.Parents[first + i] = rows[i];
}

void Define(TmyObject& image, const ObjectTable& table, const TransformMarks& marks,
            const TmyObject& source) {
    const auto rows = [&](MarkSlot slot) { return MarkedRows(marks, slot, table); };
    // This is the row of the first mirror mark, or 0 when it is unset or no longer found.
    // Projection and symmetry store it even when it is 0; the other cases test it first.
    const int mirror = rows(MarkSlot::Mirror)[0];
    const bool mirrorIsPoint = mirror > 0 && table[mirror].Kind == Kind::Point;
    switch (image.SubKind) {
        case SubKind::Projection:
            image.Parents[1] = mirror;
            SetSlots(image, 3, rows(MarkSlot::Ratio));
            image.Angle = 0;
            image.Shadow = false;
            break;
        case SubKind::Symmetry:
            image.Parents[1] = mirror;
            if (source.Kind == Kind::Circle || source.Kind == Kind::Plane) {
                image.Thick = -source.Thick;
            }
            break;
        case SubKind::Rotation:
            // Rotation takes its axis only from a point or line mirror; otherwise slot 1 keeps the
            // 0 set by ImageRecord.
            if (mirror > 0 && IsPointOrLine(table[mirror])) image.Parents[1] = mirror;
            SetSlots(image, 3, rows(MarkSlot::Angle));
            image.Angle = marks.RotationAngle;
            image.Degree = true;
            image.Shadow = false;
            break;
        case SubKind::Scaling:
            // Scaling takes only a point as its centre.
            if (mirrorIsPoint) image.Parents[1] = mirror;
            SetSlots(image, 3, rows(MarkSlot::Ratio));
            image.Angle = marks.ScaleRatio;
            break;
        case SubKind::Translation:
            // Translation and the vector transform fill slots from 1, not 3, and use no mirror.
            SetSlots(image, 1, rows(MarkSlot::Distance));
            image.TransVec = marks.TranslationVector;
            break;
        case SubKind::VectorTransform:
            SetSlots(image, 1, rows(MarkSlot::Vector));
            image.Angle = 1;
            image.Degree = false;
            break;
        case SubKind::CustomTransform: {
            const auto custom = rows(MarkSlot::Custom);
            // After ChooseMark, the custom mark holds the lower row first and the higher row
            // second.
            image.Parents[1] = custom[0];
            image.Parents[2] = custom[1];
            image.Angle = 3;
            image.Shape3 = 5;
            break;
        }
        case SubKind::Inversion:
            // Without a point mirror, the centre is the origin row.
            image.Parents[1] = mirrorIsPoint ? mirror : kOriginRow;
            image.Angle = 3;
            if (source.Kind == Kind::Plane) {
                image.Style = kInvertedPlaneStyle;
                image.Color.a = 1;
            }
            break;
        default:
            break;
    }
}

// A copy of the source under a new number and name, its image's kind and subtype.
TmyObject ImageRecord(const TmyObject& source, const TmyObject& fresh, int sourceRow) {
    // Starts from a full copy, so the image keeps the source's appearance and values. It then
    // takes its identity from the appended row and clears every link to other objects. The name
    // gains an apostrophe, so A becomes A'.
    TmyObject image = source;
    image.Id = fresh.Id;
    image.ListNo = fresh.ListNo;
    image.Kind = fresh.Kind;
    image.SubKind = fresh.SubKind;
    image.BaseRow = fresh.BaseRow;
    image.Tag = source.Tag + "'";
    image.Selected = image.Marked = image.Sected = false;
    image.Dirty = true;
    image.DelTag = 0;
    image.Undefined = false;
    image.Parents.fill(0);
    image.Links.fill(0);
    image.ObjShow.fill(true);
    image.Cutters = {};
    // Slot 0 always holds the source row, and Define fills the other slots.
    image.Parents[0] = sourceRow;
    return image;
}

void LinkSlots(const ObjectTable& table, TmyObject& image) {
    // Links holds the Id of the object in each parent row for slots 0 to 5; empty slots keep the 0
    // set by ImageRecord.
    for (int slot = 0; slot <= 5; ++slot) {
        if (image.Parents[slot] > 0) image.Links[slot] = table[image.Parents[slot]].Id;
    }
}

}  // namespace

int ImageSubKindOfTag(int tag) {
    // Tag 121 gives 1 + 6 = 7, tag 125 gives 11 and tag 129 gives 15.
    return tag >= kFirstImageTag && tag <= kLastImageTag ? tag % 10 + kImageTagOffset : 0;
}

bool CanHaveImage(const TmyObject& o, int imageSubKind) {
    switch (imageSubKind) {
        case SubKind::Inversion:
            return o.Kind == Kind::Point || o.Kind == Kind::Line || o.Kind == Kind::Circle ||
                   o.Kind == Kind::Plane || IsSphere(o);
        case SubKind::CustomTransform:  // lines, circles and planes map onto loci and surfaces
            return o.Kind == Kind::Point || o.Kind == Kind::Solid;
        default:
            return SubKind::IsAffineImage(imageSubKind) && MapsVertexByVertex(o.Kind);
    }
}

bool CanTransform(const ObjectTable& table, int row, int imageSubKind) {
    return table.IsObjectRow(row) && table[row].Alive() && CanHaveImage(table[row], imageSubKind);
}

void BecomeImage(ObjectTable& table, const TransformMarks& marks, int row) {
    TmyObject built = table[row];
    const int sourceRow = built.Parents[0];
    // A source row that is not a table row leaves the built object untouched.
    if (!table.IsRow(sourceRow)) return;
    const TmyObject source = table[sourceRow];
    // The image kind comes from the source's kind and the tool's subtype; for example, a line
    // under inversion becomes a circle.
    built.Kind = ImageKind(source.Kind, built.SubKind);
    TmyObject image = ImageRecord(source, built, sourceRow);
    Define(image, table, marks, source);
    // Mouse picks in slots 1 and 2 override what Define wrote there from the marks; slots that are
    // zero keep the marks.
    for (const int slot : {1, 2}) {
        if (built.Parents[slot] > 0) image.Parents[slot] = built.Parents[slot];
    }
    // Links are set only after the override, so each entry matches the final parent.
    LinkSlots(table, image);
    // The row keeps its place; only its record is replaced.
    table[row] = std::move(image);
}

std::vector<int> CreateImages(InteractContext& context, const TransformMarks& marks,
                              const Selection& selection, int tag) {
    ObjectTable& table = context.Table;
    const int subKind = ImageSubKindOfTag(tag);
    std::vector<int> created;
    for (const int row : selection.Rows) {
        if (!CanTransform(table, row, subKind)) continue;
        // The source is copied before the append, so the image is built from the record as it
        // stood.
        const TmyObject source = table[row];
        const auto made =
            AppendObject(table, ImageKind(source.Kind, subKind), subKind, context.Messages);
        if (!made) break;  // the object limit: the message is shown, nothing more is made
        TmyObject image = ImageRecord(source, table[*made], row);
        Define(image, table, marks, source);
        LinkSlots(table, image);
        table[*made] = std::move(image);
        // History records the row only once it holds the finished image.
        RecordHistory(table, context.History, HistCreate, *made);
        created.push_back(*made);
    }
    if (created.empty()) return created;
    // One recompute covers every new row, from the first one appended through the table's last
    // row.
    RecomputeRange(context.Compute, created.front(), table.LastRow);
    table.CurrentRow = created.back();
    context.Host.ObjectsChanged();
    context.Host.Refresh(true);
    return created;
}

}  // namespace varn3d
