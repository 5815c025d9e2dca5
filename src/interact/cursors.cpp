// The cursor table.
#include "interact/cursors.h"

namespace varn3d {
namespace {

// One cursor per kind, optionally narrowed to a subtype.
struct CursorRow {
    int Kind, SubKind;  // SubKind 0 = any subtype
    CursorId Cursor;
};

// First match wins, so subtype rows stand before their kind's general row.
constexpr CursorRow kCursorRows[] = {
    {1, 0, CursorId::Dot},      {2, 0, CursorId::Line},   {3, 0, CursorId::Circle},
    {4, 0, CursorId::Plane},    {5, 0, CursorId::Loca},   {6, 0, CursorId::Solid},
    {7, 0, CursorId::Face},     {8, 0, CursorId::Block},  {9, 0, CursorId::Face},
    {10, 2, CursorId::Image},   {10, 0, CursorId::Text},  {11, 1, CursorId::Var},
    {11, 2, CursorId::Func},    {11, 0, CursorId::Size},  {12, 0, CursorId::Size},
    {13, 0, CursorId::Iterate}, {14, 0, CursorId::Trace}, {15, 0, CursorId::Line},
    {16, 0, CursorId::Curve},   {17, 2, CursorId::View},  {17, 0, CursorId::Path},
    {18, 0, CursorId::Marker},  {19, 0, CursorId::Curve},
};

}  // namespace

// Walks the rows in order and returns the first match. Kind 10 with SubKind 2 gives Image, while
// Kind 10 with any other SubKind falls through to Text. A kind with no row gives Default.
CursorId CursorForObject(const TmyObject& object) {
    for (const CursorRow& row : kCursorRows) {
        if (row.Kind == object.Kind && (row.SubKind == 0 || row.SubKind == object.SubKind)) {
            return row.Cursor;
        }
    }
    return CursorId::Default;
}

}  // namespace varn3d
