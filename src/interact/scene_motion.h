// The scene motion: every bound point with a speed stepped on a 10 ms tick, and the
// point-by-point mode that reveals a locus one sample per tick.
#pragma once

#include "geometry/compute_context.h"
#include "interact/scheduler.h"

namespace varn3d {

class PlaybackHost;

class SceneMotion {
  public:
    SceneMotion(ComputeContext& compute, Scheduler& scheduler, SeededRandom& random,
                PlaybackHost& host);

    // 'd' point-by-point (again: pause and resume), 'e' motion on or off, 'f' stop.
    void Command(char code, bool refresh);
    void Tick();

    bool Running() const { return running_; }
    bool PointByPoint() const { return pointByPoint_; }
    int LocusStep() const { return locusStep_; }
    // The locus a point-by-point run reveals, 0 when none does.
    int RevealedLocus() const;

  private:
    struct Span {
        int First = 0, Last = 0, Locus = 0;
    };
    Span RowsToStep() const;
    void StartPointByPoint();
    // The flag and the timer change together, so they never disagree.
    void SetRunning(bool running);
    void Recompute(int first);

    ComputeContext& compute_;
    Scheduler& scheduler_;
    SeededRandom& random_;
    PlaybackHost& host_;
    bool running_ = false;
    bool pointByPoint_ = false;
    int locusStep_ = 0;
};

}  // namespace varn3d
