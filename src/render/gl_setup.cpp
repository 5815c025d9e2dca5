// Fixed-function state: lights, materials, projection, modelview and fog.
#include "render/gl_setup.h"

#include "render/gl.h"

namespace varn3d {
namespace {

// One fixed-function light: its GL name, the grey level of its specular term, and the vector
// passed as GL_POSITION. A w of 0 in Direction makes the light directional, so the xyz give the
// direction the light comes from, not a place.
struct Light {
    GLenum Name;
    GLfloat Specular;
    GLfloat Direction[4];
};

// Every light gets the same ambient 0.2 and diffuse 0.5 grey, so the two lights differ only in
// specular strength and direction.
void SetupLight(const Light& light) {
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 0};
    const GLfloat diffuse[] = {0.5f, 0.5f, 0.5f, 0};
    const GLfloat specular[] = {light.Specular, light.Specular, light.Specular, 0};
    glLightfv(light.Name, GL_AMBIENT, ambient);
    glLightfv(light.Name, GL_DIFFUSE, diffuse);
    glLightfv(light.Name, GL_SPECULAR, specular);
    glLightfv(light.Name, GL_POSITION, light.Direction);
    glEnable(light.Name);
}

// Ambient and diffuse are set to white, but InitGLState enables GL_COLOR_MATERIAL for both faces,
// so glColor replaces them while drawing. Only the specular grey and the shininess of 30 set here
// stay in effect.
void SetupMaterial(GLenum face, GLfloat specular) {
    const GLfloat white[] = {1, 1, 1, 0};
    const GLfloat highlight[] = {specular, specular, specular, 0};
    glMaterialfv(face, GL_AMBIENT, white);
    glMaterialfv(face, GL_DIFFUSE, white);
    glMaterialfv(face, GL_SPECULAR, highlight);
    glMaterialf(face, GL_SHININESS, 30);
}

}  // namespace

// The identity must be loaded before the lights are placed, because GL_POSITION is transformed by
// the modelview current at that moment. The lights point opposite ways, (8,4,4) and (-8,-4,-4), so
// a face turned away from the stronger one is still lit by the weaker one.
void InitGLState() {
    glClearColor(0, 0, 0, 1);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    // Directional lights set under the identity modelview stay fixed to the eye.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    SetupLight({GL_LIGHT0, 0.55f, {8, 4, 4, 0}});
    SetupLight({GL_LIGHT1, 0.3f, {-8, -4, -4, 0}});
    SetupMaterial(GL_FRONT, 0.55f);
    SetupMaterial(GL_BACK, 0.6f);
    glEnable(GL_LIGHTING);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
}

// gluPickMatrix has to come before gluPerspective so it narrows the perspective volume to the pick
// window. Its viewport array must match the glViewport call. The function leaves GL_MODELVIEW
// current for the drawing that follows.
void LoadProjection(const ViewState& view, const PickWindow* pick) {
    glViewport(0, 0, view.Width, view.Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (pick != nullptr) {
        GLint viewport[4] = {0, 0, view.Width, view.Height};
        gluPickMatrix(pick->X, pick->Y, pick->Size, pick->Size, viewport);
    }
    gluPerspective(FieldOfView(view), AspectRatio(view), kNearPlane, FarPlane(view));
    glMatrixMode(GL_MODELVIEW);
}

// Fixed-function calls apply to vertices in reverse order. Points are turned about Z, then Y, then
// X, and only then pushed back by the eye distance and panned, so the pan moves the picture across
// the screen whatever the rotation.
void LoadModelview(const ViewState& view) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(view.viewPanX, view.viewPanY, -EyeDistance(view));
    glRotatef(view.viewRotX, 1, 0, 0);
    glRotatef(view.viewRotY, 0, 1, 0);
    glRotatef(view.viewRotZ, 0, 0, 1);
}

// The fog parameters are written even when fog is off, so turning it on later needs no other call.
// With an eye distance of 10, the fog starts at depth 10, the depth of the rotation centre, and
// fades linearly to 10 + 1.5·kFogDepth.
void UpdateFog(const ViewState& view, bool fogOn) {
    const double eye = EyeDistance(view);
    const GLfloat color[] = {view.backColor.r, view.backColor.g, view.backColor.b, 1};
    if (fogOn)
        glEnable(GL_FOG);
    else
        glDisable(GL_FOG);
    glFogfv(GL_FOG_COLOR, color);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glFogf(GL_FOG_START, GLfloat(eye));
    glFogf(GL_FOG_END, GLfloat(eye + 1.5 * kFogDepth));
}

// Polygon smoothing is not switched here; InitGLState only sets its hint.
void ApplySmoothing(bool smooth) {
    for (GLenum cap : {GL_LINE_SMOOTH, GL_POINT_SMOOTH}) {
        if (smooth)
            glEnable(cap);
        else
            glDisable(cap);
    }
    glShadeModel(smooth ? GL_SMOOTH : GL_FLAT);
}

}  // namespace varn3d
