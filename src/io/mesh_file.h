// Triangle meshes on disk: STL (text or binary) and Wavefront OBJ, in scene units.
#pragma once

#include <string>
#include <vector>

#include "geometry/solid_mesh.h"

namespace varn3d {

enum class MeshFormat { StlText, StlBinary, Obj };

// The file's bytes; OBJ shares each vertex between the faces that meet at it.
std::string MeshBytes(const std::vector<Triangle>& triangles, MeshFormat format);

// Written through a temporary file and a rename, like documents; false with `error` set.
bool WriteMeshFile(const std::string& path, const std::vector<Triangle>& triangles,
                   MeshFormat format, std::string& error);

}  // namespace varn3d
