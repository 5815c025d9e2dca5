// The renderer of one window or off-screen context: the camera, the per-row lists and
// textures, the frame in its fixed pass order, and picking. It hears the dispatcher's
// recomputed rows and rebuilds exactly their lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "camera/view_state.h"
#include "document/language.h"
#include "document/object_table.h"
#include "document/scene_switches.h"
#include "geometry/compute_context.h"
#include "render/bitmap_font.h"
#include "render/frame_state.h"
#include "render/pictures.h"
#include "render/row_gl.h"

namespace varn3d {

struct PickResult {
    int Row = -1;           // a row (≥ 1), a pin name (> 1000), or −1
    std::vector<int> Hits;  // the candidate rows in hit order
};

class SceneRenderer : public RecomputeListener, public GenerationSink {
  public:
    explicit SceneRenderer(ObjectTable& table);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // With the context current: the one-time state and the bitmap-font lists.
    void InitGL();
    // With the context current: every list and texture this renderer made.
    void ReleaseGL();

    ObjectTable& Table() { return table_; }
    ViewState& View() { return view_; }
    const ViewState& View() const { return view_; }
    FrameState& Frame() { return frame_; }
    GlObjects& Gl() { return gl_; }
    const BitmapFont& Font() const { return font_; }

    // Where the pictures of image objects named by file are found, and who hears of one
    // that cannot be read.
    void SetPictureSource(PictureSource source) { pictures_ = std::move(source); }

    // Camera, background and scene rows from the scene-settings row.
    void ApplySceneSettings();

    // Fog, the origin, axes and coordinate planes (computed by `routines` where given),
    // the arrow head, the grid and the tick marks.
    void RebuildSceneLists(const KindRoutines* routines);

    // The lists of one row, or of every object row.
    void CompileRow(int row);
    void CompileObjectRows();
    void RowRecomputed(int row, bool listsOnly) override;
    // An iteration's generations and a three-view drawing's copies go into the owner's
    // main list, drawn by each row's emitter.
    void BeginGenerations(int owner) override;
    void DrawGenerationRow(int owner, int row) override;
    void DrawProjectionLine(int owner, const TPos& from, const TPos& to, int32_t style) override;
    void EndGenerations(int owner) override;

    void Resize(int width, int height);
    // Reloads projection and viewport.
    void RefreshView();

    void RenderFrame(FrameMode mode, bool advanceFlash = false);

    // The locus at `row` shows its first `count` samples; row 0 shows every locus whole.
    // The lists follow at the next frame, where the context is current.
    void SetLocusReveal(int row, int count);

    // The object under window position (x, y), y counted from the top.
    PickResult PickAt(int x, int y);

    // Frames per second, when the read-out is on; `clock` gives milliseconds.
    void SetClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }
    int Fps() const { return fps_.Fps(); }

    // The interface language of the texts the scene shows (value labels).
    void SetLanguage(Language language) { language_ = language; }
    // While set (a vector capture), name labels are handed to `sink` as text, with the
    // raster position and colour set where the label starts, instead of being drawn as
    // pictures, and the depth-only faces are left out.
    using LabelTextSink = std::function<void(const std::string& text, int pixelSize)>;
    void SetLabelTextSink(LabelTextSink sink) { labelText_ = std::move(sink); }

  private:
    friend class FramePainter;

    ObjectTable& table_;
    GlObjects gl_;
    ViewState view_;
    FrameState frame_;
    int staleReveal_[2] = {};  // rows whose lists wait for the reveal's next frame
    BitmapFont font_;
    FpsCounter fps_;
    PictureSource pictures_;
    std::function<int64_t()> clock_;
    Language language_ = Language::Simplified;
    LabelTextSink labelText_;
};

}  // namespace varn3d
