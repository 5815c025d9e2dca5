// Everything the interaction layer works on, owned by the window: the page's table and
// history, the recompute context, the camera, the projection services and the window's
// side of messages, hints and cursors.
#pragma once

#include "camera/view_state.h"
#include "document/history.h"
#include "document/language.h"
#include "document/messenger.h"
#include "document/object_table.h"
#include "geometry/compute_context.h"
#include "interact/interact_host.h"
#include "interact/view_services.h"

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
};

}  // namespace varn3d
