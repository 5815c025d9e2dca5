// The OpenGL 1.1 and GLU declarations the renderer draws with, in one place.
// Every file of render/ includes this instead of the system headers.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>
