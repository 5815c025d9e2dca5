// EGL surfaceless context creation and the framebuffer object it renders into.
#include "render/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "render/gl.h"

// After gl.h: the extension header needs its types.
#include <GL/glext.h>

namespace varn3d {
namespace {

// Framebuffer-object entry points, which the OpenGL 1.1 headers do not declare and which must be
// fetched at run time. Each is null if the driver lacks it.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers;
    PFNGLGENRENDERBUFFERSPROC GenRenderbuffers;
    PFNGLBINDRENDERBUFFERPROC BindRenderbuffer;
    PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers;
    PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus;

    // True only when all nine entry points were found; Init stops before generating any object
    // otherwise.
    bool Complete() const {
        return GenFramebuffers && BindFramebuffer && DeleteFramebuffers && GenRenderbuffers &&
               BindRenderbuffer && DeleteRenderbuffers && RenderbufferStorage &&
               FramebufferRenderbuffer && CheckFramebufferStatus;
    }
};

template <typename T>
T Proc(const char* name) {
    // Yields null for a name the implementation does not know, which Init and Complete test for.
    return reinterpret_cast<T>(eglGetProcAddress(name));
}

// A function-local static, so the lookup runs once, on the first call from Init after the new
// context is current. Later calls, including the destructor's, reuse those pointers.
const FramebufferCalls& Calls() {
    static const FramebufferCalls calls{
        Proc<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers"),
        Proc<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer"),
        Proc<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers"),
        Proc<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers"),
        Proc<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer"),
        Proc<PFNGLDELETERENDERBUFFERSPROC>("glDeleteRenderbuffers"),
        Proc<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage"),
        Proc<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer"),
        Proc<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus"),
    };
    return calls;
}

}  // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::Create(int width, int height,
                                                         std::string& error) {
    // On failure the partly built context is destroyed here, and its destructor releases whatever
    // Init had already made. The caller gets null, with the reason in error.
    std::unique_ptr<HeadlessContext> context(new HeadlessContext);
    if (!context->Init(width, height, error)) return nullptr;
    return context;
}

bool HeadlessContext::Init(int width, int height, std::string& error) {
    width_ = width;
    height_ = height;
    // The caller's current EGL state is recorded before anything is made current, so the
    // destructor can hand it back.
    previous_ = {eglGetCurrentDisplay(), eglGetCurrentContext(), eglGetCurrentSurface(EGL_DRAW),
                 eglGetCurrentSurface(EGL_READ)};
    const auto getDisplay = Proc<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
    if (getDisplay == nullptr) {
        error = "EGL has no platform displays";
        return false;
    }
    // A surfaceless display has no window or pbuffer, so all drawing must go into the framebuffer
    // object made below.
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "no surfaceless EGL display (is Mesa installed?)";
        return false;
    }
    display_ = display;
    // Desktop OpenGL, not OpenGL ES, has to be bound before eglCreateContext for the compatibility
    // profile to apply.
    eglBindAPI(EGL_OPENGL_API);
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // If no config matches, count stays 0 and the context is requested with EGL_NO_CONFIG_KHR
    // instead.
    eglChooseConfig(display, configAttribs, &config, 1, &count);
    // The compatibility profile keeps the fixed-function calls the renderer uses: lights, display
    // lists and glBegin.
    const EGLint contextAttribs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error = "no OpenGL compatibility context";
        return false;
    }
    context_ = context;
    const FramebufferCalls& fb = Calls();
    if (!fb.Complete()) {
        error = "the OpenGL driver has no framebuffer objects";
        return false;
    }
    // The framebuffer stays bound after Init, so every later draw and glReadPixels use it.
    fb.GenFramebuffers(1, &framebuffer_);
    fb.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    fb.GenRenderbuffers(1, &colorBuffer_);
    fb.BindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    fb.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    fb.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    fb.GenRenderbuffers(1, &depthBuffer_);
    fb.BindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // One combined depth-24 and stencil-8 buffer is attached to both the depth and the stencil
    // points.
    fb.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    fb.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                               depthBuffer_);
    if (fb.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the framebuffer object is incomplete";
        return false;
    }
    // With no default framebuffer, drawing and reading must name the colour attachment explicitly.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, width, height);
    return true;
}

// The GL objects are deleted while this context is still current. Only then is the previous
// context, or none, made current and this one destroyed.
HeadlessContext::~HeadlessContext() {
    if (context_ != nullptr) {
        const FramebufferCalls& fb = Calls();
        if (framebuffer_ != 0) fb.DeleteFramebuffers(1, &framebuffer_);
        if (colorBuffer_ != 0) fb.DeleteRenderbuffers(1, &colorBuffer_);
        if (depthBuffer_ != 0) fb.DeleteRenderbuffers(1, &depthBuffer_);
        if (previous_.Context != EGL_NO_CONTEXT) {
            eglMakeCurrent(previous_.Display, previous_.Draw, previous_.Read, previous_.Context);
        } else {
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        eglDestroyContext(display_, context_);
    }
    // The display stays initialised: EGL does not count its users, and another context
    // of this process may still be drawing on it.
}

QImage HeadlessContext::ReadImage() const {
    QImage image(width_, height_, QImage::Format_RGBA8888);
    // Four bytes per RGBA pixel make each row a multiple of 4 bytes, so no padding is added: a
    // width of 3 gives 12-byte rows, the same stride QImage uses.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // glReadPixels returns the bottom row first, so the image is flipped vertically. Conversion to
    // RGB32 then makes every pixel opaque.
    image = image.mirrored(false, true);
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace varn3d
