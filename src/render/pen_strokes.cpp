// Drawing and compiling free-hand strokes and pin outlines.
#include "render/pen_strokes.h"

#include "render/draw_style.h"

namespace varn3d {

void DrawPenStrokes(const PenStrokes& strokes, const PenLook& look) {
    glDisable(GL_LIGHTING);
    glLineWidth(LineWidthOf(look.Width));
    ApplyLineStipple(look.LineStyle);
    SetColor(Opaque(look.Colour));
    bool open = false;
    // A strip opens at the first point and again after each point with its end flag set. For
    // example, five points flagged at index 2 give strips 0–2 and 3–4. Points beyond the length of
    // Ends count as unflagged.
    for (size_t i = 0; i < strokes.Points.size(); ++i) {
        if (!open) glBegin(GL_LINE_STRIP);
        open = true;
        const TPos& p = strokes.Points[i];
        glVertex3f(p.x, p.y, p.z);
        if (i < strokes.Ends.size() && strokes.Ends[i]) {
            glEnd();
            open = false;
        }
    }
    // This closes the last strip when its final point had no end flag.
    if (open) glEnd();
    // Stipple is switched off here as the header promises, whatever style was applied.
    glDisable(GL_LINE_STIPPLE);
}

void CompilePenStrokes(GLuint list, const PenStrokes& strokes, const PenLook& look) {
    glNewList(list, GL_COMPILE);
    DrawPenStrokes(strokes, look);
    glEndList();
}

void CompilePinOutline(GLuint list, int left, int top, int right, int bottom, int height,
                       const TColor& colour) {
    glNewList(list, GL_COMPILE);
    glLineWidth(1);
    SetColor(Opaque(colour));
    glBegin(GL_LINE_LOOP);
    // Mouse y grows downward and GL window y grows upward. For example, height 600 and top 100
    // give y = 500.
    glVertex2i(left, height - top);
    glVertex2i(right, height - top);
    glVertex2i(right, height - bottom);
    glVertex2i(left, height - bottom);
    glEnd();
    glEndList();
}

}  // namespace varn3d
