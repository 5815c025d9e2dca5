// gl2ps writes to a stdio stream: a memory stream keeps the drawing off the disk. A frame
// too big for the feedback buffer is drawn again into a buffer twice the size.
#include "render/vector_export.h"

#include <gl2ps.h>

#include <cstdio>
#include <cstdlib>

#include "render/gl.h"

namespace varn3d {
namespace {

constexpr GLint kFirstBuffer = 1 << 20, kLargestBuffer = 1 << 28;

GLint Gl2psFormat(ExportFormat format) {
    switch (format) {
        case ExportFormat::Svg:
            return GL2PS_SVG;
        case ExportFormat::Pdf:
            return GL2PS_PDF;
        default:
            return GL2PS_EPS;
    }
}

// One attempt with a feedback buffer of `size` floats; the gl2ps state of the end.
GLint DrawPage(SceneRenderer& renderer, GLint format, GLint size, std::string& bytes) {
    char* data = nullptr;
    size_t length = 0;
    FILE* stream = open_memstream(&data, &length);
    if (stream == nullptr) return GL2PS_ERROR;
    GLint viewport[4] = {0, 0, renderer.View().Width, renderer.View().Height};
    const GLint options = GL2PS_SILENT | GL2PS_BEST_ROOT | GL2PS_DRAW_BACKGROUND;
    GLint state = gl2psBeginPage("Varn3D", "Varn3D", viewport, format, GL2PS_BSP_SORT, options,
                                 GL_RGBA, 0, nullptr, 0, 0, 0, size, stream, "scene");
    if (state == GL2PS_SUCCESS) {
        renderer.SetLabelTextSink([](const std::string& text, int pixelSize) {
            gl2psText(text.c_str(), "Helvetica", GLshort(pixelSize));
        });
        renderer.RenderFrame(FrameMode::Render);
        renderer.SetLabelTextSink(nullptr);
        state = gl2psEndPage();
    }
    std::fclose(stream);
    if (state == GL2PS_SUCCESS) bytes.assign(data, length);
    std::free(data);
    return state;
}

}  // namespace

std::string ExportVector(SceneRenderer& renderer, ExportFormat format, std::string& error) {
    std::string bytes;
    for (GLint size = kFirstBuffer; size <= kLargestBuffer; size *= 2) {
        const GLint state = DrawPage(renderer, Gl2psFormat(format), size, bytes);
        if (state == GL2PS_SUCCESS) return bytes;
        if (state != GL2PS_OVERFLOW) break;
    }
    error = "the scene could not be drawn as a vector drawing";
    return {};
}

}  // namespace varn3d
