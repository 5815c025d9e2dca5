// Copying a selection with its ancestors and member blocks, and pasting it renumbered.
#include "document/object_clipboard.h"

#include <algorithm>
#include <unordered_map>

#include "document/kinds.h"
#include "document/links.h"
#include "document/members.h"
#include "document/naming.h"
#include "document/object_ids.h"

namespace varn3d {
namespace {

using IdMap = std::unordered_map<int32_t, int32_t>;

// Parents stand before their children, so one pass downwards reaches every ancestor.
std::vector<bool> MarkCopied(const ObjectTable& table, const std::vector<int>& selectedRows) {
    std::vector<bool> marked(size_t(table.LastRow) + 1, false);
    auto mark = [&](int row) {
        if (table.IsObjectRow(row)) marked[size_t(row)] = true;
    };
    for (const int row : selectedRows) mark(row);
    for (int row = table.LastRow; row >= kFirstObjectRow; --row) {
        if (!marked[size_t(row)]) continue;
        mark(MemberOwner(table, row));
        const int members = OwnedMemberRows(table, row);
        for (int k = 1; k <= members; ++k) mark(row + k);
        for (const int32_t parent : table[row].Parents) mark(parent);
    }
    return marked;
}

// Each link is looked up once in the map of the original numbers, so a number handed
// out to one copy is never taken for the original number of another.
void Renumber(TmyObject& o, const IdMap& ids) {
    for (int32_t& link : o.Links) {
        if (const auto it = ids.find(link); it != ids.end()) link = it->second;
    }
    for (TCutter& cutter : o.Cutters) {
        if (const auto it = ids.find(cutter.Id); it != ids.end()) cutter.Id = it->second;
    }
}

void Deselect(ObjectTable& table) {
    for (int row = 1; row <= table.LastRow; ++row) {
        table[row].Selected = false;
        table[row].Marked = false;
    }
}

// One undo step, however many history entries the rows need.
void RecordCreation(const ObjectTable& table, TBackObj& history, PastedRows rows) {
    HistoryGroup group(history);
    for (int last = rows.Last; last >= rows.First; last -= kHistItems) {
        const int count = std::min(kHistItems, last - rows.First + 1);
        RecordHistory(table, history, HistCreate, last, {.Count = count});
    }
}

}  // namespace

TObjType CopyObjects(const ObjectTable& table, const std::vector<int>& selectedRows) {
    const std::vector<bool> marked = MarkCopied(table, selectedRows);
    TObjType buffer;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (marked[size_t(row)] && table[row].Alive()) buffer.push_back(table[row]);
    }
    return buffer;
}

std::optional<PastedRows> PasteObjects(ObjectTable& table, TBackObj& history,
                                       const TObjType& buffer, Messenger& messenger) {
    if (buffer.empty()) return std::nullopt;
    const int count = int(buffer.size());
    const PastedRows rows{table.LastRow + 1, table.LastRow + count};
    if (count > kMaxObjectId || rows.Last > kMaxObjectId || rows.Last >= table.Capacity()) {
        messenger.Show(MessageId::ObjectLimit);
        return std::nullopt;
    }
    const std::optional<int> first = AllocateIds(table, count, messenger);
    if (!first) return std::nullopt;
    IdMap ids;
    for (int i = 0; i < count; ++i) ids.try_emplace(buffer[size_t(i)].Id, *first + i);

    Deselect(table);
    for (int i = 0; i < count; ++i) {
        const int row = rows.First + i;
        BlankRow(table, row);
        TmyObject& o = table[row];
        o = buffer[size_t(i)];
        Renumber(o, ids);
        o.Id = *first + i;
        o.BaseRow = row;
        o.Selected = true;
        o.Marked = false;
        o.Dirty = true;
        if (o.Kind == Kind::Point && o.SubKind == PointSub::Free) {
            o.Pos.x += 1;
            o.Pos.y += 1;
        }
        table.LastRow = row;  // default names look at the rows up to this one
        AssignDefaultName(table, row);
    }
    ResolveLinks(table, table.LastRow);
    table.CurrentRow = rows.Last;
    RecordCreation(table, history, rows);
    return rows;
}

}  // namespace varn3d
