// Everything the interaction layer works on, owned by the window: the page's table and
// history, the recompute context, the camera, the projection services and the window's
// side of messages, hints and cursors.
#pragma once

#include "document/history.h"
#include "document/language.h"
#include "document/messenger.h"
#include "document/object_table.h"
#include "geometry/compute_context.h"
#include "interact/interact_host.h"
#include "interact/view_services.h"
#include "camera/view_state.h"

namespace varn3d {

struct InteractContext {
    ObjectTable& Table;
    TBackObj& History;
    ComputeContext& Compute;  // over the same table
    ViewState& View;
    ViewServices& Services;
    Messenger& Messages;
    InteractHost& Host;
    Language Lang = Language::Simplified;
    bool HintsShown = true;    // "显示提示" ticked
    bool LabelsShown = false;  // "显示标签" ticked: new points show their label
};

}  // namespace varn3d
