// Texturing the current object with a picture, or making a picture object of it.
#include "interact/picture_placement.h"

#include "computed/text_objects.h"
#include "document/append.h"
#include "document/kinds.h"

namespace varn3d {
namespace {

constexpr TColor kWhite{1, 1, 1, 1};

// Only these kinds take a picture as their fill; any other current object gets a new picture
// object instead.
bool TakesPictureFill(const TmyObject& o) {
    return o.Alive() && (o.Kind == Kind::Plane || o.Kind == Kind::Solid ||
                         o.Kind == Kind::Surface || o.Kind == Kind::FunctionSurface);
}

void Embed(TmyObject& o, const TsImage& picture) {
    o.Image = picture;
    (o.Kind == Kind::FunctionSurface ? o.Strs[3] : o.Strs[0]).clear();
    o.Color = o.ColorB = kWhite;
    o.Dirty = true;
}

std::optional<int> NewPictureObject(ObjectTable& table, TBackObj& history, const TsImage& picture,
                                    PicturePlace place, Messenger& messenger) {
    const int current = table.CurrentRow;
    // Whether the current row is a point is read before the append.
    const bool onPoint =
        table.IsObjectRow(current) && table[current].Alive() && table[current].Kind == Kind::Point;
    const std::optional<int> row = AppendObject(table, Kind::Text, TextSub::Picture, messenger);
    // When AppendObject finds no room there is no object, and nothing is recorded in the history.
    if (!row) return std::nullopt;
    TmyObject& o = table[*row];
    o.Size = 1;
    o.Pos.x = place.X;
    o.Pos.y = place.Y;
    o.ObjShow.fill(true);
    o.Selected = true;
    if (onPoint) {
        // The anchor is stored both by row and by object number.
        o.Parents[kTextAnchorSlot] = current;
        o.Links[kTextAnchorSlot] = table[current].Id;
        o.Slope().y = o.Slope().w = 0;  // right on the point
    }
    Embed(o, picture);
    // The object is recorded as a create step only after it is fully set up.
    RecordHistory(table, history, HistCreate, *row);
    return row;
}

}  // namespace

std::optional<int> PlacePicture(ObjectTable& table, TBackObj& history, const TsImage& picture,
                                PicturePlace place, Messenger& messenger) {
    const int row = table.CurrentRow;
    // No object row, or a kind that takes no picture fill, leads to a new picture object.
    if (!table.IsObjectRow(row) || !TakesPictureFill(table[row])) {
        return NewPictureObject(table, history, picture, place, messenger);
    }
    // The snapshot taken here and the committing snapshot after the change make one undo step.
    RecordHistory(table, history, HistSnapshot, row, {.Single = true});
    TmyObject& o = table[row];
    Embed(o, picture);
    o.Invert = true;  // the fill shows the picture
    RecordHistory(table, history, HistSnapshot, row, {.Single = true, .Commit = true});
    return row;
}

}  // namespace varn3d
