// The lists of texts and pictures: the picture as a textured rectangle in window pixels
// from the origin, and its outline as the highlight. The overlay pass moves them to where
// the object stands on screen.
#include "computed/text_objects.h"
#include "render/list_context.h"
#include "render/text_pictures.h"

namespace varn3d {
namespace {

constexpr float kOutlineWidth = 2;

void Rectangle(GLenum mode, float w, float h) {
    glBegin(mode);
    glVertex2f(0, 0), glVertex2f(w, 0), glVertex2f(w, h), glVertex2f(0, h);
    glEnd();
}

void EmitPicture(const RowGl& names, float w, float h) {
    if (names.ImageTex == 0 || w <= 0 || h <= 0) return;
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, names.ImageTex);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glColor4f(1, 1, 1, 1);
    const float s = names.ImageTexS, t = names.ImageTexT;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2f(0, 0);
    glTexCoord2f(s, 0), glVertex2f(w, 0);
    glTexCoord2f(s, t), glVertex2f(w, h);
    glTexCoord2f(0, t), glVertex2f(0, h);
    glEnd();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

void CompileTextLists(ListContext& c, int row) {
    static const PictureSource kNoFolder;
    EnsureTextTexture(c.Table, row, c.Gl, c.Table[1].Links[0],
                      c.Pictures != nullptr ? *c.Pictures : kNoFolder);
    const ScreenRect size = TextSize(c.Table[row]);
    const float w = float(size.W), h = float(size.H);
    const RowGl& names = c.Gl[row];
    CompileList(c.Gl.Ensure(row, ListSlot::Main), [&] { EmitPicture(names, w, h); });
    CompileList(c.Gl.Ensure(row, ListSlot::High), [&] {
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        const TColor& colour = c.Highlight();
        glColor4f(colour.r, colour.g, colour.b, 1);
        glLineWidth(kOutlineWidth);
        Rectangle(GL_LINE_LOOP, w, h);
    });
}

}  // namespace varn3d
