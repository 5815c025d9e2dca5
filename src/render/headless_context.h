// An OpenGL compatibility context without any window: EGL on Mesa's surfaceless
// platform drawing into a framebuffer object. Used by the command line and the tests.
#pragma once

#include <QImage>
#include <memory>
#include <string>

namespace varn3d {

class HeadlessContext {
  public:
    // A current context with a width × height colour and depth buffer; null with a
    // reason in `error` when the platform offers none. The context that was current
    // before is current again once this one goes.
    static std::unique_ptr<HeadlessContext> Create(int width, int height, std::string& error);
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // What the framebuffer holds, top row first, opaque.
    QImage ReadImage() const;

  private:
    HeadlessContext() = default;
    bool Init(int width, int height, std::string& error);

    void* display_ = nullptr;
    void* context_ = nullptr;
    struct Previous {
        void* Display = nullptr;
        void* Context = nullptr;
        void* Draw = nullptr;
        void* Read = nullptr;
    } previous_;
    unsigned framebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace varn3d
